// The base-data panel: the load and how its power is entered, voltage, phases, frequency,
// motor and starting data, earthing, touch safety and the supply's short-circuit choices.
#include "zuded/ui/velmou1_form.h"

#include "engineering/circuit_kind.h"
#include "engineering/circuit_texts.h"
#include "engineering/installation_standards.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "zuded/ui/velmou1_bindings.h"
#include "engineering/load_entry.h"
#include "zuded/hidden_inputs.h"
#include "zuded/ui/velmou1_lists.h"

#include "zuded/ui/velmou1_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace velmo::zuded {

void Tvelmou1_form::zet_basis_geg_controls_u1()
{
    platform::BusyCursor busy;
    // After an edit of this panel its hidden inputs take their plain values; the panel shows the
    // records as the calculation will take them, without writing them.
    if (corrects_records_)
        pas_verborgen_invoer_toe(Paneel::basis);
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::basis);
    const model::ProgramState &ps = model::program_state();
    const model::lijst1 &b = invoer.basis;
    const model::lijst5 &s = invoer.schakeling;
    const int level = ps.advanced_version_advancedmode;
    const bool m1 = level >= 1;
    const bool m2 = level >= 2;
    const model::DefinitionGlobals &g = ps;

    const bool freq_editable = !ps.trafomodule_verbonden_afgaand;
    set_text(ui_->L_resultaat_netto_prijs2, g.currency_symbol);

    auto *kw = ui_->CbB_kw;
    auto *current = ui_->E_nom_stroom;
    auto *cos = ui_->E_cosinus;
    const auto input_colours = [&g](QWidget *w) {
        platform::set_colour(w, g.Kleur_edit);
        platform::set_font_colour(w, g.Kleur_edit_font);
    };
    const auto result_colours = [&g](QWidget *w) {
        platform::set_colour(w, g.Kleur_resultaat_edit);
        platform::set_font_colour(w, g.Kleur_resultaat_edit_font);
    };
    const engineering::PowerEntry entry = engineering::invoer_is_kw_ipv_I(s.circuit);
    if (entry.applies) {
        if (entry.kw_input) {
            ui_->CbB_kw->setVisible(true);
            input_colours(kw);
            ui_->L_vermogen1->setVisible(true);
            ui_->L_vermogen2->setVisible(true);
            current->setReadOnly(true);
            result_colours(current);
            ui_->E_nom_stroom->setVisible(m1);
            ui_->L_stroomIb1->setVisible(m1);
            ui_->L_stroomIb2->setVisible(m1);
            cos->setReadOnly(false);
            input_colours(cos);
            if (entry.motor && b.motor_heeft_standaard_cos) {
                cos->setReadOnly(true);
                result_colours(cos);
            }
        } else {
            result_colours(kw);
            ui_->CbB_kw->setVisible(m1);
            ui_->L_vermogen1->setVisible(m1);
            ui_->L_vermogen2->setVisible(m1);
            current->setReadOnly(false);
            ui_->E_nom_stroom->setVisible(true);
            input_colours(current);
            ui_->L_stroomIb1->setVisible(true);
            ui_->L_stroomIb2->setVisible(true);
            cos->setReadOnly(false);
            input_colours(cos);
        }
    }
    binder().fill(kw);

    const bool motor = model::is_motor(s);
    QString power_caption;
    if (motor)
        power_caption = kies_tekst(u"zuded.caption.shaft_power");
    else if (model::is_generator_kw(s))
        power_caption = kies_tekst(u"zuded.caption.generator_power");
    else if (model::is_PV_kw(s))
        power_caption = kies_tekst(u"zuded.caption.pv_power_dc");
    else
        power_caption = kies_tekst(u"zuded.caption.e_power");
    if (!power_caption.isNull())
        set_text(ui_->L_vermogen1, power_caption);

    binder().fill(cos);
    binder().fill(current);

    int load_index = 2;
    if (model::is_PV_kw(s))
        load_index = 6;
    else if (model::is_generator_kw(s))
        load_index = 5;
    else if (model::is_voeding_kw_met_harmonischen(s))
        load_index = 4;
    else if (model::is_voeding_kw_met_inschakelstroom(s))
        load_index = 3;
    else if (model::is_voeding_kW(s))
        load_index = 2;
    else if (model::is_voeding_I(s))
        load_index = 1;
    else if (motor)
        load_index = 0;
    set_index(ui_->CbB_belastingtype, load_index);

    ui_->P_wijze_van_aanloop->setVisible(motor);
    ui_->CbB_wijze_van_aanlopen->setVisible(motor);
    ui_->Img_wijze_van_aanloop3->setVisible(m1);
    if (motor) {
        const int c = s.circuit;
        const bool split = invoer.fo_zijde != 0;
        int start = -1;
        if (split)
            start = 5;
        else if (c == 10)
            start = 0;
        else if (c == 20)
            start = 1;
        else if (c == 30)
            start = 2;
        else if (c == 40)
            start = 3;
        else if (c == 42)
            start = 4;
        else if (c == 13)
            start = 6;
        set_index(ui_->CbB_wijze_van_aanlopen, std::max(start, 0));
    }
    kw->setEditable(true);

    const bool stepup_or_ups = engineering::er_is_een_stepup(s) || engineering::er_is_een_ups(s);
    binder().fill(ui().CbB_secundaire_trafo_spanning);
    ui_->CbB_secundaire_trafo_spanning->setEnabled(freq_editable || stepup_or_ups);
    set_text(ui_->L_secundaire_trafo_spanning1, engineering::captionspanning_op_form(b));

    set_text(ui_->B_switch_phases, QString::fromUtf8(b.fasen_is_3 ? "► 1" : "► 3"));
    ui_->B_switch_phases->setVisible(b.acdc_is_ac && m2);
    set_text(ui_->B_switch_ACDC, QString::fromUtf8(b.acdc_is_ac ? "► DC" : "► AC"));
    ui_->B_switch_ACDC->setVisible(m2);
    ui_->B_doe_edit_DCinstellingen->setVisible(m2 && !b.acdc_is_ac);
    set_index(ui_->CbB_aantalfasen, !b.acdc_is_ac ? 2 : b.fasen_is_3 ? 1 : 0);

    ui_->L_cosinus1->setVisible(b.acdc_is_ac && m1);
    ui_->E_cosinus->setVisible(b.acdc_is_ac && m1);

    const bool freq_shown = b.acdc_is_ac && m2;
    ui_->L_freq1->setVisible(freq_shown);
    ui_->L_freq2->setVisible(freq_shown);
    ui_->CbB_freq->setVisible(freq_shown);
    binder().fill(ui().CbB_freq);
    ui_->CbB_freq->setEnabled(freq_editable);

    const bool inrush = model::is_voeding_kw_met_inschakelstroom(s);
    const bool time_shown = m1 && (motor || inrush);
    show_together({ui_->CbB_aanlooptijd, ui_->L_aanlooptijd1, ui_->L_aanlooptijd2}, time_shown);
    if (b.aanlooptijd < 0.0001)
        ui_->CbB_aanlooptijd->setCurrentIndex(0);
    else
        set_text(ui_->CbB_aanlooptijd, services::double_to_label(b.aanlooptijd, false, true, 0, 1));

    const bool start_current_shown = m1 && (motor || inrush || (model::is_generator_kw(s) && b.generatorXd_door_programma_berekend));
    show_together({ui_->CbB_aanloopstroom, ui_->L_aanloopstroom1, ui_->L_aanloopstroom2}, start_current_shown);
    if (b.aanloopstroom < 0.0001)
        ui_->CbB_aanloopstroom->setCurrentIndex(0);
    else
        set_text(ui_->CbB_aanloopstroom, services::double_to_label_extra_nauwkeurig(b.aanloopstroom, 0, 1));

    const QString start_caption = motor || model::is_generator_kw(s) ? kies_tekst(u"zuded.caption.starting_current")
                                                                     : kies_tekst(u"zuded.caption.inrush_current");
    const QString time_caption = motor || model::is_generator_kw(s) ? kies_tekst(u"zuded.caption.starting_time")
                                                                    : kies_tekst(u"zuded.caption.inrush_time");
    if (!start_caption.isNull()) {
        set_text(ui_->L_aanloopstroom1, start_caption);
        set_text(ui_->L_aanlooptijd1, time_caption);
    }

    // Motor data: each row for a motor only, from its level.
    const bool rpm_shown = motor && m1;
    show_together({ui_->CbB_rpm, ui_->L_rpm1, ui_->L_rpm2}, rpm_shown);
    binder().fill(ui().CbB_rpm);
    const bool ie_shown = motor && m2;
    ui_->CbB_IE->setVisible(ie_shown);
    ui_->L_IE->setVisible(ie_shown);
    // The list offers IE1 to IE4; a higher class is sized as IE4 and shown so.
    set_index(ui_->CbB_IE, std::clamp(int(b.IE), 1, 4) - 1);
    const bool plus_shown = motor && m1;
    show_together({ui_->SPIN_rendement_plus, ui_->L_rendement_plus1, ui_->L_rendement_plus3}, plus_shown);
    ui_->SPIN_rendement_plus->setValue(int(b.motorrendement_plus));
    ui_->B_Tool_motorrendement->setVisible(motor && m2);
    ui_->B_motor_is_uit_standaard_reeks->setVisible(motor && m2);
    const bool standard_cos_shown = motor && m2 && b.acdc_is_ac;
    ui_->B_cosinus_standaardmotor->setVisible(standard_cos_shown);

    const bool asym_shown = invoer.zuded.nul > 0 && b.fasen_is_3 && b.acdc_is_ac && m2 && !motor &&
                            !model::is_generator_kw(s) && !model::is_PV_kw(s);
    show_together({ui_->L_asymmetrie1, ui_->L_asymmetrie2, ui_->E_asymmetrie}, asym_shown);
    binder().fill(ui().E_asymmetrie);

    ui_->L_stroomstelsel->setVisible(m1);
    ui_->CbB_stroomstelsel->setVisible(m1);
    set_index(ui_->CbB_stroomstelsel, std::max(0, int(b.stelsel) - 1));
    if (m1) {
        QString hint = kies_tekst(u"zuded.caption.earthing_system_hint");
        if (!hint.isNull()) {
            hint += QStringLiteral("\r\r");
            if (model::is_TT(b))
                hint += kies_tekst(u"zuded.caption.grounding_resistance_set",
                                   {services::double_to_label(invoer.zuded.aardverspreidingsweerstand, false, false, 0, 0)});
            else
                hint += kies_tekst(u"zuded.caption.grounding_resistance_no_impact");
            ui_->CbB_stroomstelsel->setToolTip(hint);
        }
    }

    const bool touch_shown = m1;
    ui_->L_aanrakingsveilig->setVisible(touch_shown);
    ui_->CbB_aanraakveilig->setVisible(touch_shown);
    set_index(ui_->CbB_aanraakveilig, b.aanraak_veilig);
    const bool final_shown = m1 && b.aanraak_veilig == 2;
    ui_->L_is_eindgroep->setVisible(final_shown);
    ui_->CbB_is_eindgroep->setVisible(final_shown);
    set_index(ui_->CbB_is_eindgroep, s.is_eindgroep);
    ui_->B_tonen_info_kortsluiting_mag_langere_tijd_staan->setVisible(m2);
    ui_->L_aanrakingsveilig_tijd->setVisible(m1);

    ui_->P_motorscheidingslijn->setVisible(motor && m1);
    const bool start_shown = m1 && (motor || inrush);
    const bool next_to_motor = model::is_vsd_naastmotor(s);
    show_together({ui_->Img_wijze_van_aanloop1, ui_->L_wijze_van_aanloop1, ui_->L_wijze_van_aanloop2,
                   ui_->L_wijze_van_aanloop3}, start_shown && !next_to_motor);
    ui_->Img_wijze_van_aanloop2->setVisible(start_shown && next_to_motor);
    if (motor)
        ui_->L_wijze_van_aanloop1->setVisible(true);

    const bool sides_shown = invoer.fo_zijde >= 1 && m2 && model::is_vsd(s);
    ui_->RG_voorachterFO->setVisible(sides_shown);
    ui_->P_voorachterFO->setVisible(sides_shown);
    // The notice on the new side choice goes with the choice.
    if (!sides_shown)
        ui_->P_voorachterFO1->setVisible(false);
    if (sides_shown)
        ui_->RG_voorachterFO->set_item_index(invoer.fo_zijde == 2 ? 1 : 0);

    // The supply's short-circuit choices.
    ui_->P_voeding->setVisible(level >= 1);
    const bool sc = !b.doeGeenKortsluitberekening;
    ui_->L_keuze_kortsluitvermogen_voeding->setVisible(sc);
    ui_->L_instellen_voedingskracht1->setVisible(sc);
    const bool didt = model::automaat_is_dIdt(s);
    ui_->L_instellen_voedingskracht2->setVisible(sc && !didt);
    ui_->L_instellen_voedingskracht3->setVisible(sc && !didt);
    ui_->B_keuze_kortsluitvermogen_voeding_wizard->setVisible(m2 && sc && !model::fed_by_station(b));
    show_together({ui_->L_kortsluiting_spanningsdaling_voedingspunt1, ui_->L_kortsluiting_spanningsdaling_voedingspunt2,
                   ui_->E_kortsluiting_spanningsdaling_voedingspunt}, m1 && sc);
    const bool options_shown = m2 && level >= 1 && !engineering::eenvande_Enormen_b(invoer.zuded);
    ui_->CB_doegeenkortsluitberekening->setVisible(options_shown);
    ui_->CB_doegeenkortsluitberekening->setChecked(b.doeGeenKortsluitberekening);
    const bool longer_shown = options_shown && !b.doeGeenKortsluitberekening;
    ui_->CB_kortsluitingmaglangerduren->setVisible(longer_shown);
    ui_->CB_kortsluitingmaglangerduren->setChecked(b.kortsluitingmaglangerduren);
    if (longer_shown && b.kortsluitingmaglangerduren) {
        const QString caption = kies_tekst(u"zuded.caption.allow_short_circuit_time", {QString::number(b.kortsluitingmaglangerduren_tijd)});
        if (!caption.isNull())
            set_text(ui_->CB_kortsluitingmaglangerduren, caption);
    }
    const bool feedback_shown = m2 && !b.doeGeenKortsluitberekening;
    ui_->CB_incl_terugwerking_en_nauwkeurigheidspanning->setVisible(feedback_shown);
    ui_->CB_incl_terugwerking_en_nauwkeurigheidspanning->setChecked(b.incl_terugwerking_en_nauwkeurigheidspanning);
    ui_->L_pijlvanaf_HVK_c->setVisible(level >= 1);
}

} // namespace velmo::zuded
