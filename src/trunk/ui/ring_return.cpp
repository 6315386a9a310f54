#include "trunk/ui/ring_return.h"

#include "platform/ui/form.h"
#include "transformer/ui/station_diagram.h"

#include <QEvent>
#include <QGridLayout>
#include <QWidget>

#include <algorithm>

namespace velmo::trunk {

RingTerugweg::RingTerugweg(platform::Form &form, QWidget &rijen, QWidget &kopbalk, QWidget &onder_sluitstuk,
                           QWidget &sluitstuk)
    : QObject(&rijen), form_(form), rijen_(rijen), kopbalk_(kopbalk), onder_sluitstuk_(onder_sluitstuk), sluitstuk_(sluitstuk)
{
    for (int nr = 3; nr <= 7; ++nr) {
        auto *stuk = new transformer::DiagramSymbol(&rijen);
        stuk->setObjectName(QStringLiteral("IMG_stamvelmo%1_ring").arg(nr));
        stuk->set_symbol(nr == 3 ? QStringLiteral("zuded_across") : QStringLiteral("zuded"));
        stuk->setAttribute(Qt::WA_TransparentForMouseEvents);
        stuk->hide();
        stukken_[std::size_t(nr - 3)] = stuk;
    }
    // The bar lies behind the headings, as wide as the ring's line asks: the rows' grid does
    // not size it.
    if (QLayout *layout = rijen.layout())
        layout->removeWidget(&kopbalk);
    kopbalk.lower();
    rijen.installEventFilter(this);
}

void RingTerugweg::zet_zichtbaar(bool ring)
{
    ring_ = ring;
    // The line beside the rows needs room right of the descriptions.
    if (QLayout *layout = rijen_.layout()) {
        QMargins marges = layout->contentsMargins();
        marges.setRight(form_.pixels(ring ? 24 : 9));
        layout->setContentsMargins(marges);
    }
    for (QWidget *stuk : stukken_)
        stuk->setVisible(ring);
    plaats();
}

bool RingTerugweg::eventFilter(QObject *watched, QEvent *event)
{
    // The layout places the rows after this filter has seen the event: place the pieces then.
    if (watched == &rijen_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        QMetaObject::invokeMethod(this, [this] { plaats(); }, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

QRect RingTerugweg::kopregel() const
{
    // The headings' line as the layout placed its items: the grid's cell measures are those of
    // its last height-for-width question, not of its last placing, once a heading wraps.
    const auto *grid = qobject_cast<QGridLayout *>(rijen_.layout());
    QRect regel;
    for (int kolom = 0; grid && kolom < grid->columnCount(); ++kolom)
        if (QLayoutItem *item = grid->itemAtPosition(0, kolom); item && !item->isEmpty())
            regel |= item->geometry();
    return regel;
}

void RingTerugweg::plaats()
{
    const int dik = std::max(2, form_.pixels(2)), breed = form_.pixels(12);
    // The line's left edge, in the room the right margin keeps free.
    const int x = rijen_.width() - form_.pixels(14);
    // The headings' bar reaches just past the line, or a little further without a ring.
    const QRect kop = kopregel();
    kopbalk_.setGeometry(0, kop.top(), std::max(0, x + form_.pixels(ring_ ? 13 : 25)), kop.height());
    kopbalk_.lower();
    if (!ring_)
        return;
    const int kop_onder = kop.bottom() + 1;
    const QRect sluit = sluitstuk_.geometry();
    const QRect onder = onder_sluitstuk_.geometry();
    const int y_terug = onder.bottom();
    const int x_begin = onder.center().x();
    stuk(3).setGeometry(x_begin, y_terug - breed / 2, std::max(0, x + dik - x_begin), breed);
    stuk(4).setGeometry(x - breed / 2 + dik / 2, sluit.bottom() + 1, breed, std::max(0, y_terug - sluit.bottom()));
    stuk(5).setGeometry(x - breed / 2 + dik / 2, sluit.top(), breed, sluit.height());
    stuk(6).setGeometry(x - breed / 2 + dik / 2, kop_onder, breed, std::max(0, sluit.top() - kop_onder));
    stuk(7).setGeometry(x - breed / 2 + dik / 2, 0, breed, kop_onder);
    for (QWidget *stuk : stukken_)
        stuk->raise();
}

} // namespace velmo::trunk
