// The cross-section picture of the calculated zuded in the result panel: the cores in their
// colours inside the sheath (and screen), or side by side on their support when single-core
// cables lie flat, with the size and the parallel count beside it. The calculation chooses
// which shapes show and their colours; this places and rounds them in the room the panel keeps.
#include "zuded/ui/velmou1_state_ui.h"

#include "platform/ui/controls.h"
#include "platform/windows_colour.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QLayoutItem>
#include <QRegion>
#include <QWidget>

#include <array>
#include <cmath>
#include <numbers>

namespace velmo::zuded {

namespace {

// The cores round the centre, and the single cores laid flat, first core first.
std::array<QFrame *, 5> cores(const Velmou1Controls &ui) { return {ui.SH_1, ui.SH_2, ui.SH_3, ui.SH_4, ui.SH_5}; }
std::array<QFrame *, 5> flat_cores(const Velmou1Controls &ui)
{
    return {ui.SH_1_platvlak, ui.SH_2_platvlak, ui.SH_3_platvlak, ui.SH_4_platvlak, ui.SH_5_platvlak};
}

void round_shape(QWidget *shape, const QRect &place)
{
    shape->setGeometry(place);
    shape->setMask(QRegion(shape->rect(), QRegion::Ellipse));
}

void place_section_picture(Tvelmou1_form &form)
{
    QWidget *panel = form.ui().P_resultaat;
    auto *grid = qobject_cast<QGridLayout *>(panel->layout());
    QLayoutItem *room = grid ? grid->itemAtPosition(10, 0) : nullptr;
    if (!room)
        return;
    const QRect area = room->geometry();
    const int d = std::max(20, std::min(area.height() - 4, form.pixels(64)));
    const QRect sheath(area.left() + form.pixels(8), area.top() + (area.height() - d) / 2, d, d);
    const Velmou1Controls &ui = form.ui();

    // The screen shows as a ring round the filling.
    round_shape(ui.SH_afscherming, sheath);
    round_shape(ui.SH_vulling, sheath.adjusted(d / 12, d / 12, -d / 12, -d / 12));
    // The cores shown, round the centre of the sheath.
    QList<QWidget *> shown;
    for (QWidget *shape : cores(ui))
        if (!shape->isHidden())
            shown.append(shape);
    const int core = d * 3 / 10;
    const double reach = shown.size() > 1 ? d / 2.0 - core / 2.0 - d / 8.0 : 0;
    for (int i = 0; i < shown.size(); ++i) {
        const double angle = 2 * std::numbers::pi * i / shown.size() - std::numbers::pi / 2;
        const QPoint centre = sheath.center() + QPoint(int(std::lround(reach * std::cos(angle))), int(std::lround(reach * std::sin(angle))));
        round_shape(shown[i], QRect(centre.x() - core / 2, centre.y() - core / 2, core, core));
    }
    // Single-core cables laid flat: side by side on their support.
    const int flat = d / 3;
    int x = area.left() + form.pixels(8);
    for (QWidget *shape : flat_cores(ui)) {
        round_shape(shape, QRect(x, area.top() + form.pixels(8), flat, flat));
        x += flat + form.pixels(3);
    }
    int right = sheath.right();
    for (QWidget *shape : flat_cores(ui))
        if (!shape->isHidden())
            right = std::max(right, shape->geometry().right());
    ui.P_sh_ondersteuningenkeladerig->setGeometry(area.left() + form.pixels(4), area.top() + form.pixels(10) + flat,
                                                  right - area.left(), form.pixels(3));
    ui.SH_vulling->lower();
    ui.SH_afscherming->lower();
    // The size and the parallel count to the right of the picture.
    QWidget *size = ui.L_sh_mm2;
    QWidget *parallel = ui.L_sh_parallel;
    size->adjustSize();
    parallel->adjustSize();
    size->move(right + form.pixels(12), sheath.center().y() - size->height());
    parallel->move(right + form.pixels(12), sheath.center().y());
}

// Places the picture again whenever the panel's size or a shape's visibility changes.
class SectionPicture final : public QObject {
public:
    explicit SectionPicture(Tvelmou1_form &form) : QObject(&form), form(form)
    {
        // The sheath's filling and a copper screen; the cores take the colours the calculation gives.
        platform::set_colour(form.ui().SH_vulling, platform::colours::clSilver);
        platform::set_colour(form.ui().SH_afscherming, 0x3373B8);
        platform::set_colour(form.ui().P_sh_ondersteuningenkeladerig, platform::colours::clGray);
        form.ui().P_resultaat->installEventFilter(this);
        const Velmou1Controls &ui = form.ui();
        for (QWidget *shape : cores(ui))
            shape->installEventFilter(this);
        for (QWidget *shape : flat_cores(ui))
            shape->installEventFilter(this);
        for (QWidget *shape : std::initializer_list<QWidget *>{ui.SH_vulling, ui.SH_afscherming, ui.L_sh_mm2, ui.L_sh_parallel,
                                                                ui.P_sh_ondersteuningenkeladerig})
            shape->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // While the window is taken down its shapes still hide, but it is no zuded window any more.
        if (!qobject_cast<Tvelmou1_form *>(parent()))
            return false;
        if (type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide || type == QEvent::LayoutRequest) {
            if (!busy) {
                busy = true;
                place_section_picture(form);
                busy = false;
            }
        }
        return false;
    }

private:
    Tvelmou1_form &form;
    bool busy = false;
};

} // namespace

void install_section_picture(Tvelmou1_form &form) { new SectionPicture(form); }

} // namespace velmo::zuded
