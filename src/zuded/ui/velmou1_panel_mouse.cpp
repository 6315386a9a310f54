#include "zuded/ui/velmou1_panel_mouse.h"

#include "model/animation_setting.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_help.h"
#include "zuded/ui/velmou1_hints.h"

#include <QCursor>

namespace velmo::zuded {

namespace {

// The green channel of a Windows colour (0x00BBGGRR) sixteen steps darker.
constexpr int greener_shade = 0x1000;

void enter_starting_method(Tvelmou1_form &form)
{
    toekennen_velmou1_help(QStringLiteral("P_wijze_van_aanloop"));
    const model::ProgramState &g = model::program_state();
    if (!model::animatie() || g.advanced_version_advancedmode < 1)
        return;
    // The colour returns with the next refill of the panel colours.
    const int device = g.Kleur_schakeling != 0 ? g.Kleur_schakeling : g.Kleur_schakeling_default;
    platform::set_colour(form.require<QWidget>(QStringLiteral("P_wijze_van_aanloop")), device - greener_shade);
}

// The length field shows the entered length again (not the maximum length a calculation put
// there), unless the user is typing in it.
void enter_length(Tvelmou1_form &form)
{
    toekennen_velmou1_help(QStringLiteral("CbB_velmo_lengte"));
    if (!form.require<QWidget>(QStringLiteral("CbB_velmo_lengte"))->hasFocus())
        zet_CbB_velmo_lengte(form, false);
}

} // namespace

void install_velmou1_panel_mouse(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_mouse_enter(form.require<QWidget>(QStringLiteral("P_wijze_van_aanloop")), [f] { enter_starting_method(*f); });
    form.on_mouse_enter(form.require<QWidget>(QStringLiteral("CbB_velmo_lengte")), [f] { enter_length(*f); });
    for (const char *name : {"P_extra1", "P_extra2", "P_extra3"}) {
        QWidget *cable = form.require<QWidget>(QString::fromLatin1(name));
        cable->setCursor(Qt::PointingHandCursor);
        form.on_click(cable, [f] { f->doe_B_extravelmo_u1(1); });
    }
}

} // namespace velmo::zuded
