// The supply diagram's captions: transformer data, busbar, upstream protection and voltage.
#include "zuded/ui/velmou1_form.h"

#include "engineering/coupling_state.h"
#include "engineering/supply_topology.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/module_records.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "platform/ui/busy_cursor.h"
#include "services/language.h"
#include "services/number_text.h"
#include "transformer/station_results.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_lists.h"

namespace velmo::zuded {

void Tvelmou1_form::zet_images_en_teksten_inschema_linksboven()
{
    platform::BusyCursor busy;
    const model::DataModel &m = model::data_model();
    const model::ProgramState &ps = model::program_state();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const bool m1 = ps.advanced_version_advancedmode >= 1;
    const bool m2 = ps.advanced_version_advancedmode >= 2;
    const int j = services::taal;
    const char *const distributor[] = {"Verdeler", "Distributor", "Verteiler", "Distributeur", "Distribuidor"};
    // The station's figures and voltage are a list run's while one goes on on its worker: the
    // captions show what they showed and are drawn again as it ends.
    if (files::achtergrondrun_loopt()
        && (ps.trafomodule_verbonden_afgaand || engineering::er_is_een_stepup(m.schakeling_afgaand)))
        return;

    if (ps.trafomodule_verbonden_afgaand && !b.doeGeenKortsluitberekening) {
        QString data;
        const bool transformer = engineering::er_is_een_trafo_u3();
        if (transformer) {
            if (m.rail.aantal_trafos > 1)
                data = QString::number(m.rail.aantal_trafos) + QLatin1Char('x');
            data += QString::number(qRound(m.rail.kVA_trafo));
        }
        if (m.rail.aantal_generators >= 1) {
            int generators = 0;
            for (int i = 1; i <= 4; ++i)
                generators += m.rail.kVA_generator[i];
            if (transformer)
                data += QStringLiteral("+ ");
            data += QString::number(generators);
        }
        set_text(ui_->L_trafo_data_1, data + QStringLiteral(" kVA"));
        // The station's captions as its window shows them, from its last run.
        const std::optional<double> secondary = transformer::station_resultaat().imax_trafo_sec;
        set_text(ui_->L_trafo_data_2, !transformer ? QString()
                                   : secondary  ? services::double_to_label(*secondary, false, true, 0, 0) + QStringLiteral(" A")
                                                : QStringLiteral("? A"));
        set_text(ui_->L_iswelofniet_trafobeveiliging, transformer::hoofdschakelaar_ls_tekst());
        set_text(ui_->L_velmomodule_LS_busbar_Ik, transformer::busbar_kortsluitstroom_tekst());
        show_together({ui_->L_trafo_data_1, ui_->L_trafo_data_2, ui_->L_iswelofniet_trafobeveiliging,
                       ui_->L_velmomodule_LS_busbar_Ik, ui_->L_ingevoerdekA_of_trafokA, ui_->IMG_trafo,
                       ui_->IMG_rail_bovenste_deel}, m1);
        // Before the station has run there is no transformer current to show. It is a largest
        // current: rounded up at its last figure, as the station shows it.
        set_text(ui_->L_ingevoerdekA_of_trafokA, m.rail.Iktrafo > 0
                                                  ? services::double_to_label_naar_boven(m.rail.Iktrafo / 1000, false, 0, 0) + QStringLiteral(" kA")
                                                  : QStringLiteral("? kA"));
        const char *const main_distributor[] = {"Hoofdverdeler", "Main distributor", "Hauptverteiler", "Distributeur principal",
                                                "Distribuidor principal"};
        if (j >= 0 && j <= 4)
            set_text(ui_->L_HVK_busbar2, QString::fromUtf8(main_distributor[j]));
    } else if (!model::supply_point_by_own_path(b) || b.doeGeenKortsluitberekening) {
        show_together({ui_->L_velmomodule_LS_busbar_Ik, ui_->L_iswelofniet_trafobeveiliging, ui_->L_ingevoerdekA_of_trafokA,
                       ui_->L_trafo_data_1, ui_->L_trafo_data_2, ui_->IMG_trafo, ui_->IMG_rail_bovenste_deel}, false);
        if (j >= 0 && j <= 4)
            set_text(ui_->L_HVK_busbar2, QString::fromUtf8(distributor[j]));
    } else {
        const model::lijst5 &v = m.schakeling_voorbev;
        // A list row's board: its largest current as the list's path gives it, rounded up.
        const bool board = model::fed_by_list_board(b);
        set_text(ui_->L_ingevoerdekA_of_trafokA,
                 (board ? services::double_to_label_naar_boven(b.kortsluitvermogen_voeding_max, false, 0, 0)
                        : services::double_to_label(b.kortsluitvermogen_voeding_max, false, false, 0, 0))
                     + QStringLiteral(" kA"));
        ui_->L_ingevoerdekA_of_trafokA->setVisible(m1 && m.schakeling_afgaand.filiatie == 1 && v.selektiviteit >= 1);
        ui_->L_iswelofniet_trafobeveiliging->setVisible(m1 && v.selektiviteit >= 1);
        set_text(ui_->L_iswelofniet_trafobeveiliging, services::double_to_label(v.zekering, false, true, 0, 0) + QStringLiteral(" A"));
        const bool extra = engineering::er_is_een_extra_velmo(m.schakeling_afgaand) >= 1;
        ui_->L_velmomodule_LS_busbar_Ik->setVisible(m1 && !extra);
        set_text(ui_->L_velmomodule_LS_busbar_Ik, ui_->E_veiligheid_Icu->property("text").toString() +
                                                   QStringLiteral(" kA"));
        show_together({ui_->L_trafo_data_1, ui_->L_trafo_data_2, ui_->IMG_trafo, ui_->IMG_rail_bovenste_deel}, false);
        if (board && !b.kast_naam.trimmed().isEmpty())
            set_text(ui_->L_HVK_busbar2, b.kast_naam.trimmed());
        else if (j >= 0 && j <= 2)
            set_text(ui_->L_HVK_busbar2, QString::fromUtf8(distributor[j]));
    }

    ui_->B_totrafo->setEnabled(m2);
    const bool upstream = m1 && (ps.trafomodule_verbonden_afgaand || m.schakeling_voorbev.selektiviteit != 0);
    show_together({ui_->IMG_veiligheid_trafo, ui_->IMG_rail_onderste_deel, ui_->P_pijlvanaftrafo, ui_->L_pijlvanaftrafo1,
                   ui_->L_pijlvanaftrafo2}, upstream);
    const double u = engineering::trafomodule_is_verbonden(1) || engineering::er_is_een_stepup(m.schakeling_afgaand)
                         ? m.basis_geg_trafo.Unet
                         : b.Unet;
    const QString unit = b.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC");
    if (u <= 1001)
        set_text(ui_->L_U_HVK, services::double_to_label(u, false, true, 0, 0) + QStringLiteral(" V") + unit);
    else
        set_text(ui_->L_U_HVK, services::double_to_label(u / 1000, false, true, 0, 0) + QStringLiteral(" kV") + unit);
    ui_->L_U_HVK->setVisible(m1);
}

} // namespace velmo::zuded
