#include "trunk/ui/trunk_window_fit.h"
#include "trunk/ui/wrapping_heading.h"

#include "platform/ui/form.h"
#include "platform/ui/scroll_fit.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QSizePolicy>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace velmo::trunk {

namespace {

constexpr const char *kop_schuifvak_naam = "ScrollBoxKop";
// The branch rows a window keeps in sight, however small its room.
constexpr int minste_rijen = 10;

// The width the rows' panel gets in their scroll area `breedte` wide, beside the scroll bar
// its many rows always show.
int binnenbreedte(QScrollArea &vak, int breedte)
{
    return breedte - 2 * vak.frameWidth() - (vak.verticalScrollBar() ? vak.verticalScrollBar()->sizeHint().width() : 0);
}

// The width the rows' panel asks. Its grid's height at that width, which the panel's own hint
// holds too, is left out: the grid would work it out anew over its thousand items after each
// change of a heading.
int gevraagde_breedte(const QWidget &inhoud)
{
    const QLayout *layout = inhoud.layout();
    if (!layout)
        return inhoud.sizeHint().width();
    const QMargins rand = inhoud.contentsMargins();
    return layout->sizeHint().width() + rand.left() + rand.right();
}

// Rows wider than their room: the headings that wrap give up what the rows lack, shared out,
// so that the fields and choices of the rows keep their width as long as they can; with the
// room, they keep one line. A heading gives its column's width only where it sets it: a few
// passes share out what is still lacking.
void koppen_naar_ruimte(QScrollArea &vak, int breedte)
{
    QWidget *inhoud = vak.widget();
    const QList<WrappingHeading *> koppen = inhoud ? inhoud->findChildren<WrappingHeading *>() : QList<WrappingHeading *>();
    if (koppen.isEmpty())
        return;
    for (WrappingHeading *kop : koppen)
        kop->geef_ruimte(0);
    platform::settle_layouts(*inhoud);
    for (int ronde = 0; ronde < 3; ++ronde) {
        int tekort = gevraagde_breedte(*inhoud) - binnenbreedte(vak, breedte);
        QList<WrappingHeading *> gevers;
        for (WrappingHeading *kop : koppen)
            if (kop->afgestaan() < kop->speling())
                gevers.append(kop);
        if (tekort <= 0 || gevers.isEmpty())
            return;
        while (tekort > 0 && !gevers.isEmpty()) {
            const int deel = (tekort + int(gevers.size()) - 1) / int(gevers.size());
            for (qsizetype i = gevers.size() - 1; i >= 0; --i) {
                WrappingHeading *kop = gevers[i];
                const int neem = std::min({deel, tekort, kop->speling() - kop->afgestaan()});
                kop->geef_ruimte(kop->afgestaan() + neem);
                tekort -= neem;
                if (kop->afgestaan() >= kop->speling())
                    gevers.removeAt(i);
            }
        }
        platform::settle_layouts(*inhoud);
    }
}

// The height the rows' scroll area needs, `breedte` wide, to show the column headings and
// `rijen` branch rows: each branch takes two lines of the rows' grid (its segment half a row
// above it).
int hoogte_voor_rijen(QScrollArea &vak, int rijen, int breedte)
{
    QWidget *inhoud = vak.widget();
    const auto *grid = inhoud ? qobject_cast<const QGridLayout *>(inhoud->layout()) : nullptr;
    if (!grid || grid->rowCount() < 2)
        return 0;
    // The panel's hint once: each height at another width has its grid work out anew.
    const QSize hint = inhoud->sizeHint();
    const double per_regel = double(hint.height()) / grid->rowCount();
    // The headings' line is as high as a row, and the grid's spacing and margins add a little:
    // a branch and a half more cover them.
    const int regels = 2 * (rijen + 1) + 2;
    // Headings that wrap at the rows' width make their line that much higher: the rows below
    // do not wrap, so all the panel's growth at that width is theirs.
    int kop_groei = 0;
    if (inhoud->hasHeightForWidth()) {
        const int binnen = std::max(binnenbreedte(vak, breedte), inhoud->minimumSizeHint().width());
        kop_groei = std::max(0, inhoud->heightForWidth(binnen) - hint.height());
    }
    const int balk = vak.horizontalScrollBar() ? vak.horizontalScrollBar()->sizeHint().height() : 0;
    return int(per_regel * regels) + kop_groei + 2 * vak.frameWidth() + balk;
}

// How far down the panels above the rows reach to the bottom of the run's results (the part
// of the top corner that holds them and the options, `P_knoppenlinksboven_boven`), a few
// pixels included: the short-circuit currents, the power and the length are read there first.
int resultaten_onderkant(const QWidget &kop)
{
    const auto *resultaten = kop.findChild<QWidget *>(QStringLiteral("P_knoppenlinksboven_boven"));
    if (!resultaten || !resultaten->isVisibleTo(&kop))
        return 0;
    return resultaten->mapTo(&kop, QPoint(0, resultaten->height())).y() + resultaten->fontMetrics().height() / 2;
}

int volle_kop_hoogte(const QWidget &kop, int breedte)
{
    return kop.hasHeightForWidth() ? kop.heightForWidth(breedte) : kop.sizeHint().height();
}

} // namespace

void kop_schuifbaar_maken(QWidget &kop)
{
    QWidget *ouder = kop.parentWidget();
    auto *layout = ouder ? qobject_cast<QBoxLayout *>(ouder->layout()) : nullptr;
    if (!layout)
        return;
    const int plaats = layout->indexOf(&kop);
    if (plaats < 0)
        return;
    layout->removeWidget(&kop);
    auto *vak = new QScrollArea(ouder);
    vak->setObjectName(QLatin1String(kop_schuifvak_naam));
    vak->setFrameShape(QFrame::NoFrame);
    vak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vak->setWidgetResizable(true);
    vak->viewport()->setAutoFillBackground(false);
    vak->setWidget(&kop);
    kop.setAutoFillBackground(false);
    layout->insertWidget(plaats, vak);
}

void pas_trunkvenster_aan(QWidget &venster, QScrollArea &rijen, QSize room, const QList<QWidget *> &wijkend)
{
    // The rows as high as they ask within what the panels above and the buttons leave.
    QLayout *layout = venster.layout();
    rijen.setMinimumSize(0, 0);
    koppen_naar_ruimte(rijen, room.width() - 24);
    // The panels above first as high as they ask at the room's width.
    auto *kop_vak = venster.findChild<QScrollArea *>(QLatin1String(kop_schuifvak_naam));
    QWidget *kop = kop_vak ? kop_vak->widget() : nullptr;
    int kop_hoogte = 0;
    const auto kop_vol = [&] {
        if (!kop)
            return;
        // Measured on settled panels: a control shown or hidden since leaves their measures stale.
        platform::settle_layouts(*kop);
        kop_hoogte = volle_kop_hoogte(*kop, room.width() - 24);
        kop_vak->setFixedHeight(kop_hoogte);
        platform::settle_layouts(venster);
    };
    kop_vol();
    // What the panels above and the buttons take at the room's width, where they wrap.
    const auto boven_rijen = [&] {
        const int hoog = layout->hasHeightForWidth() ? std::max(layout->totalSizeHint().height(), layout->totalHeightForWidth(room.width()))
                                                     : layout->totalSizeHint().height();
        return hoog - rijen.sizeHint().height();
    };
    // A large zoom or a small screen: where, with the hints, the rows would keep less than a
    // third of the room or less than half of the room they have without them, the hints go and
    // the rows take their place.
    QList<QWidget *> getoond;
    for (QWidget *hint : wijkend)
        if (hint && !hint->isHidden())
            getoond.append(hint);
    if (!getoond.isEmpty()) {
        const int met = room.height() - boven_rijen();
        QList<QSizePolicy> plaatsen;
        for (QWidget *hint : std::as_const(getoond)) {
            plaatsen.append(hint->sizePolicy());
            QSizePolicy plaats = hint->sizePolicy();
            plaats.setRetainSizeWhenHidden(false);
            hint->setSizePolicy(plaats);
            hint->hide();
        }
        platform::settle_layouts(venster);
        const int zonder = room.height() - boven_rijen();
        if (met >= room.height() / 3 && 2 * met >= zonder) {
            for (qsizetype i = 0; i < getoond.size(); ++i) {
                getoond[i]->setSizePolicy(plaatsen[i]);
                getoond[i]->show();
            }
        } else {
            // One put away before kept its place: now they give it back together.
            for (QWidget *hint : wijkend) {
                if (!hint)
                    continue;
                QSizePolicy plaats = hint->sizePolicy();
                plaats.setRetainSizeWhenHidden(false);
                hint->setSizePolicy(plaats);
            }
        }
        platform::settle_layouts(venster);
    }
    kop_vol();
    QSize rest = layout->totalSizeHint() - rijen.sizeHint();
    // Still fewer than the least rows in sight: the panels above give up height and scroll.
    if (kop) {
        const int tekort = hoogte_voor_rijen(rijen, minste_rijen, room.width() - 24) - (room.height() - rest.height());
        if (tekort > 0) {
            // The run's results stay in view whole: the panels keep their height down to them.
            const int ondergrens = std::min(kop_hoogte, std::max(3 * kop_vak->fontMetrics().height(), resultaten_onderkant(*kop)));
            kop_vak->setFixedHeight(std::max(ondergrens, kop_hoogte - tekort));
            platform::settle_layouts(venster);
            rest = layout->totalSizeHint() - rijen.sizeHint();
        }
    }
    const QSize rijen_ruimte(room.width() - 24, std::max(120, room.height() - rest.height()));
    rijen.setMinimumSize(platform::scroll_area_size_for(rijen, rijen_ruimte));
    QSize wanted = layout->totalSizeHint().expandedTo(layout->totalMinimumSize());
    if (wanted.width() > room.width() && layout->hasHeightForWidth())
        wanted.setHeight(std::max(wanted.height(), layout->totalHeightForWidth(room.width())));
    venster.resize(wanted.boundedTo(room));
    rijen.setMinimumSize(0, 120);
}

void pas_trunkvenster_aan_scherm(QWidget &venster, QScrollArea &rijen, const QList<QWidget *> &wijkend)
{
    const QScreen *scherm = venster.screen();
    const QSize frame = platform::frame_decoration(venster);
    pas_trunkvenster_aan(venster, rijen, scherm ? scherm->availableGeometry().size() - frame : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                         wijkend);
    if (scherm)
        platform::keep_on_screen(venster);
}

void TrunkvensterPassing::passen(platform::Form &venster, QScrollArea &rijen, const QList<QWidget *> &wijkend)
{
    verborgen_gepast_ = QSize();
    if (!venster.isVisible()) {
        venster.winId();  // makes the native window
        verborgen_gepast_ = venster.screen_room();
    }
    pas_trunkvenster_aan_scherm(venster, rijen, wijkend);
}

void TrunkvensterPassing::bij_tonen(platform::Form &venster, QScrollArea &rijen, const QList<QWidget *> &wijkend)
{
    if (venster.isVisible() && std::exchange(verborgen_gepast_, QSize()) == venster.screen_room()) {
        platform::keep_on_screen(venster);
        return;
    }
    passen(venster, rijen, wijkend);
}

} // namespace velmo::trunk
