#include "shell/ui/coupling_diagram.h"

#include "engineering/coupling_state.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "shell/ui/settings_openers.h"
#include "shell/ui/velmomnu_form.h"
#include "transformer/station_results.h"

#include "ui_velmomnu_form.h"
#include "files/calculate_run.h"

#include <QLabel>
#include <QToolButton>

namespace velmo::shell {

namespace {

constexpr int diagram_black = 0x000000;
constexpr int diagram_grey = 0xD2D2D2;
constexpr int diagram_silver = 0xC0C0C0;
constexpr int diagram_white = 0xFFFFFF;

ExtraCablesDialog &extra_cables_dialog()
{
    static ExtraCablesDialog dialog;
    return dialog;
}

void diagram_line(QWidget *line, bool coupled)
{
    platform::set_colour(line, coupled ? diagram_black : diagram_grey);
}

// Silver with black text when the module has an extra supply zuded, white with silver text when not.
void diagram_station_used(platform::Panel *station, bool used)
{
    platform::set_colour(station, used ? diagram_silver : diagram_white);
    platform::set_font_colour(station, used ? diagram_black : diagram_silver);
}

void diagram_station(platform::Panel *station, const model::lijst5 &schakeling)
{
    diagram_station_used(station, engineering::er_is_een_extra_velmo(schakeling) >= 1);
}

bool any_extra_length(const model::lijst5 &schakeling)
{
    for (int cable = 1; cable <= 3; ++cable)
        if (schakeling.extravelmo[cable].lengte != 0)
            return true;
    return false;
}

} // namespace

void set_extra_cables_dialog(ExtraCablesDialog dialog) { extra_cables_dialog() = std::move(dialog); }

void Tonen_trafomodule_verbonden_en_extravelmo_in_velmomnu()
{
    // Without a main window (yet) there is nothing to redraw, and none is made for it.
    if (auto *main = qobject_cast<Tvelmomnu_form *>(platform::Form::find_form(QStringLiteral("velmomnu_form"))))
        toon_koppelschema(*main);
}

void toon_koppelschema(Tvelmomnu_form &main)
{
    Ui::velmomnu_form &ui = main.controls();
    const std::initializer_list<platform::Panel *> stations{ui.P_extrastation1, ui.P_extrastation2, ui.P_extrastation3};
    // The design caption until the first language run; after that the run's caption stays.
    for (platform::Panel *panel : stations)
        if (panel->caption().isEmpty())
            panel->set_caption(QStringLiteral("Onderverdelers"));
    // A list run on its worker writes the station's results and the supplies of the list and
    // the trunk: the diagram stays as it is and is drawn again as the run ends.
    if (files::achtergrondrun_loopt())
        return;
    if (!model::installed_data_model()) {
        // Before the first project: nothing is coupled and there are no extra cables.
        for (QWidget *line : std::initializer_list<QWidget *>{ui.P_singlelineVert_trafo, ui.P_singlelineHor_u1,
                                                               ui.P_singlelineVert_afgaand1, ui.P_singlelineHor_u4,
                                                               ui.P_singlelineVert_stamvelmo1, ui.P_singlelineHor_u5,
                                                               ui.P_singlelineVert_netwerk1})
            diagram_line(line, false);
        for (platform::Panel *station : stations)
            diagram_station_used(station, false);
        return;
    }
    const model::ProgramState &state = model::program_state();
    model::DataModel &m = model::data_model();
    const bool any = engineering::trafomodule_verbonden_een();
    const bool zuded = state.trafomodule_verbonden_afgaand;
    const bool trunk = state.trafomodule_verbonden_stamvelmo[0];
    const bool list = state.trafomodule_verbonden_netwerk;

    diagram_line(ui.P_singlelineVert_trafo, any);
    auto *busbar_I = ui.L_trafomodule_busbar_I;
    auto *busbar_Ik = ui.L_trafomodule_busbar_Ik;
    if (any) {
        // The station's last results themselves, as the transformer window shows them: the
        // summary follows every station run, New and Open whether or not that window is open.
        busbar_I->setText(transformer::busbar_stroom_tekst());
        busbar_Ik->setText(transformer::busbar_kortsluitstroom_tekst() + QStringLiteral("   ") +
                           transformer::trafo_vermogen_tekst());
    } else {
        busbar_I->clear();
        busbar_Ik->clear();
    }
    diagram_line(ui.P_singlelineHor_u1, zuded);
    diagram_line(ui.P_singlelineVert_afgaand1, zuded);
    diagram_station(ui.P_extrastation1, m.schakeling_afgaand);
    // The trunk's line carries the list's supply as well.
    diagram_line(ui.P_singlelineHor_u4, trunk || list);
    diagram_line(ui.P_singlelineVert_stamvelmo1, trunk);
    diagram_station(ui.P_extrastation2, m.schakeling_trunk[0]);
    diagram_line(ui.P_singlelineHor_u5, list);
    diagram_line(ui.P_singlelineVert_netwerk1, list);
    diagram_station(ui.P_extrastation3, m.schakeling_supply);
    ui.SB_extravelmo1->setAutoRaise(!any_extra_length(m.schakeling_afgaand));
    ui.SB_extravelmo4->setAutoRaise(!any_extra_length(m.schakeling_trunk[0]));
    ui.SB_extravelmo5->setAutoRaise(!any_extra_length(m.schakeling_supply));
}

void extra_supply_cables(Tvelmomnu_form &main, int module)
{
    // The trunk's and the list's supplies are what a list run on its worker reads and sizes.
    if (module != 1 && files::project_wacht_op_berekening())
        return;
    model::DataModel &m = model::data_model();
    model::ProgramState &state = model::program_state();
    model::lijst1 &base = module == 1 ? m.basis_geg_afgaand : module == 4 ? m.basis_geg_trunk[0] : m.basis_geg_supply;
    model::lijst5 &schakeling = module == 1 ? m.schakeling_afgaand : module == 4 ? m.schakeling_trunk[0] : m.schakeling_supply;
    const bool coupled = module == 1 ? state.trafomodule_verbonden_afgaand
                       : module == 4 ? state.trafomodule_verbonden_stamvelmo[0]
                                     : state.trafomodule_verbonden_netwerk;
    main.zet_mnu_formaat(0);
    if (extra_cables_dialog())
        extra_cables_dialog()(module, base, schakeling, coupled);
    else
        meld_nog_niet_beschikbaar();
    Tonen_trafomodule_verbonden_en_extravelmo_in_velmomnu();
    if (coupled || engineering::er_is_een_extra_velmo(schakeling) < 1)
        return;

    services::toon_bericht(module == 1   ? QStringLiteral("shell.coupling.outgoing_supply_not_coupled")
                           : module == 4 ? QStringLiteral("shell.coupling.trunk_supply_not_coupled")
                                         : QStringLiteral("shell.coupling.network_supply_not_coupled"));
}

} // namespace velmo::shell
