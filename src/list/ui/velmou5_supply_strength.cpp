#include "list/ui/velmou5_supply_strength.h"

#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "engineering/supply_topology.h"
#include "list/run/list_supply_diagram.h"
#include "list/ui/list_parameter_set_commands.h"
#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_supply_diagram.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"

#include "ui_velmou5_form.h"
#include "ui_velmou5_supply_diagram.h"
#include "files/calculate_run.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <cmath>

namespace velmo::list {

namespace {

// With the transformer module feeding the list, its transformer or generator in the diagram
// opens that module too: said once, until declined.
void meld_trafo_klikbaar()
{
    if (!model::program_state().trafomodule_verbonden_netwerk || !model::mag_tonen(model::NoticeFlag::getoond_u5_trafoisklikbaar))
        return;
    QStringView key;
    if (engineering::er_is_een_trafo_u3())
        key = u"list.u5.klikbaar_transformator";
    else if (!engineering::aanwezige_generatoren().empty())
        key = u"list.u5.klikbaar_generator";
    else
        return;
    services::Boodschap notice;
    notice.set_texts(key);
    if (services::boodschap(notice) == platform::ResultSecond)
        model::zet_getoond(model::NoticeFlag::getoond_u5_trafoisklikbaar, 1);
}

} // namespace

QString voedingskracht_tekst_u5(double max_kA, double min_kA) { return voedingskracht_label(max_kA, min_kA); }

void B_instellen_voedingskracht_u5Click(Tvelmou5_form &window)
{
    // Also reached from the supply diagram's label while the button is locked: the supply's
    // strength is what a list run on its worker reads.
    if (files::project_wacht_op_berekening())
        return;
    window.bereken_knoppen_visible_u5(false, false, true, true, true, true);
    model::DataModel &m = model::data_model();
    model::lijst1 &base = m.basis_geg_supply;
    const bool coupled = model::program_state().trafomodule_verbonden_netwerk;
    if (!model::given_in_kA_or_by_station(base))
        model::set_supply_kind(base, coupled ? model::SupplyKind::station : model::SupplyKind::currents_in_kA);
    Ui::velmou5_form &ui = window.ui();
    const QPoint at = ui.B_instellen_voedingskracht_u5->mapToGlobal(QPoint(0, 0));
    const int left = at.x() - int(std::lround(services::schermfaktor * 200));
    const int top = at.y() + int(std::lround(services::schermfaktor * 70));
    // The list's supply is sized for its short-circuit currents: a voltage drop is refused and
    // the dialog comes back until another choice is made.
    for (;;) {
        dialogs::doe_Edit_voedingskracht(5, 50, QString(), left, top, base, m.zlk_supply, m.schakeling_supply, false);
        if (!model::given_as_voltage_dip(base))
            break;
        services::toon_bericht(u"list.u5.voedingskracht_spanningsdaling");
    }
    set_knop_supplyvelmo(window);
    meld_trafo_klikbaar();
    // The dialog may have coupled the station or changed the extra cables.
    zet_extravelmo_in_formu5(window);
    zet_schema(window);
    voedingsschema_u5(window).L_trafomodule_busbar_Ik_2->setText(voedingskracht_tekst_u5(base.kortsluitvermogen_voeding_max, base.kortsluitvermogen_voeding_min));
    window.grid().setFocus();
}

} // namespace velmo::list
