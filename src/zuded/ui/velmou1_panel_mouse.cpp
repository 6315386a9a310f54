#include "zuded/ui/velmou1_panel_mouse.h"

#include "model/animation_setting.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/hover_bevel.h"
#include "platform/ui/hover_reveal.h"
#include "services/boodschap.h"
#include "zuded/ui/velmou1_controls.h"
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
    platform::set_colour(form.ui().P_wijze_van_aanloop, device - greener_shade);
}

// The length field shows the entered length again (not the maximum length a calculation put
// there), unless the user is typing in it.
void enter_length(Tvelmou1_form &form)
{
    toekennen_velmou1_help(QStringLiteral("CbB_velmo_lengte"));
    if (!form.ui().CbB_velmo_lengte->hasFocus())
        zet_CbB_velmo_lengte(form, false);
}

// The auxiliary buttons of the window show only while the user is at their panel when the
// setting "Animatie" is on: the transformer, substation, step-up and UPS buttons at the supply
// (the window's left edge), the tool buttons at the end of the button bar, the zuded type's list,
// wizard and previous-type buttons, and the load's motor-efficiency tool.
void install_reveals(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    const Ui::velmou1_form &window = ui;
    const auto animated = [] { return model::animatie(); };
    new platform::HoverReveal({window.P_inschema, window.P_voeding}, {ui.B_totrafo, ui.B_extravelmo, ui.B_stepup, ui.B_UPS},
                              animated);
    new platform::HoverReveal({window.P_knoppen}, {ui.B_more_info, ui.B_verzamel, ui.B_tool, ui.B_aanvraagformulier}, animated);
    new platform::HoverReveal({window.P_velmo_konstruktie}, {ui.B_type_velmo, ui.B_type_velmo_wizard, ui.B_type_velmo_vorig},
                              animated);
    new platform::HoverReveal({window.P_basis_geg}, {ui.B_Tool_motorrendement}, animated);
    // The input panel under the mouse stands out with a raised edge; the load panel does not.
    new platform::HoverBevel({window.P_schakeling, window.P_velmo_params, window.P_velmo_konstruktie, window.P_voeding,
                              window.P_voorbeveiliging, ui.P_wijze_van_aanloop, window.P_velmo_ligging},
                             animated);
}

} // namespace

void install_velmou1_panel_mouse(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_mouse_enter(form.ui().P_wijze_van_aanloop, [f] { enter_starting_method(*f); });
    form.on_mouse_enter(form.ui().CbB_velmo_lengte, [f] { enter_length(*f); });
    for (QWidget *cable : {form.ui().P_extra1, form.ui().P_extra2, form.ui().P_extra3}) {
        cable->setCursor(Qt::PointingHandCursor);
        form.on_click(cable, [f] { f->doe_B_extravelmo_u1(1); });
    }
    install_reveals(form);
}

void tell_about_revealed_buttons()
{
    if (model::program_state().advanced_version_advancedmode < 1 || !model::animatie() ||
        !model::mag_tonen(model::NoticeFlag::getoond_knoppen_links_u1_visible))
        return;
    services::Boodschap notice;
    notice.set_texts(QStringLiteral("zuded.buttons.visible_on_hover"));
    notice.kind = services::soort_info;
    notice.focus = 2;
    model::toon_melding(model::NoticeFlag::getoond_knoppen_links_u1_visible, notice);
}

} // namespace velmo::zuded
