#include "zuded/ui/velmou1_hints.h"

#include "engineering/electrical_formulas.h"
#include "engineering/harmonics.h"
#include "engineering/installation_standards.h"
#include "engineering/motor_starting.h"
#include "engineering/motor_tables.h"
#include "engineering/nameplate_efficiency.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "services/number_text.h"
#include "services/words.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_hint_fragments.h"
#include "zuded/velmou1_state.h"

#include <cmath>

namespace velmo::zuded {

using namespace hint;

namespace {

QString load_text(const char *key) { return stuk("load", key); }

// The apparent power; a power factor of 0 has none, which the hint says with a question mark.
QString apparent_power(const model::lijst1 &b)
{
    return b.cosphi > 0 ? plain(b.kW / b.cosphi) : QStringLiteral("?");
}

} // namespace

void zet_CbB_kw(Tvelmou1_form &form, bool calculated)
{
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    QString text;
    if (calculated) {
        if (model::is_motor(s)) {
            int error_code = 0;
            // As the design current takes it: a typed nameplate's as it stands, else the table's with
            // the correction, which belongs to a table's value.
            const engineering::MotorRendementVraag motor = engineering::motor_rendement_vraag(b.kW, b, s);
            const bool nameplate = engineering::rendement_van_typeplaat(b.motorrendement_typeplaat);
            const double efficiency = nameplate ? b.motorrendement_typeplaat / 100
                                                : engineering::motor_rendement(motor, error_code) + b.motorrendement_plus * 0.01;
            text = load_text("power_label") + plain(engineering::bereken_kW_uit_I_en_U(b, 12525)) + QStringLiteral(" kW ");
            text += CR + load_text("efficiency_label") + services::double_to_label_extra_nauwkeurig(efficiency * 100, 0, 0);
            if (nameplate)
                text += load_text("efficiency_nameplate");
            else
                text += load_text(b.motorrendement_plus != 0 ? "efficiency_not_standard" : "efficiency_standard") + whole(b.IE)
                        + QStringLiteral(") ");
            text += CR + load_text("motor_current_label") + plain(b.nom_stroom) + QStringLiteral(" A ");
            text += CR + load_text("apparent_power_label") + apparent_power(b) + QStringLiteral(" kVA ");
        } else {
            text = load_text("apparent_power_label") + apparent_power(b) + QStringLiteral(" kVA ");
        }
        text += CR + CR + load_text("overdimensioning_label") + whole(m.zlk_afgaand.overdimensionering) + QStringLiteral(" % ");
        set_tip(form.ui().IMG_verbruiker, text);
    }
    set_tip(form.ui().CbB_kw, load_text("explanation") + text);
}

void zet_E_nom_stroom(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        set_tip(form.ui().E_nom_stroom, services::wachtopberekening());
        set_tip(form.ui().IMG_verbruiker, services::wachtopberekening());
        return;
    }
    model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    const bool motor = model::is_motor(s);

    QString current;
    if (model::given_as_voltage_dip(b))
        current = load_text("ik_max_not_shown");
    else
        // Ik max is what the devices must break: rounded up, never down; Ik min keeps the nearest figure.
        current = QStringLiteral(" Ik max = ") + services::double_to_label_naar_boven(b.kortsluitstroom_max / 1000, false, 0, 0)
                  + QStringLiteral(" kA  ") + CR
                  + QStringLiteral(" Ik min = ") + plain(b.kortsluitstroom_min / 1000) + QStringLiteral(" kA  ");
    if (motor || model::is_voeding_kw_met_inschakelstroom(s)) {
        const double start = engineering::motor_aanloopstroom(error_number(motor ? 4020 : 4023), s, b);
        current += CR + CR + load_text(motor ? "motor_current_label" : "design_current_label") + exponent(b.nom_stroom)
                   + QStringLiteral(" A ") + CR + load_text(motor ? "starting_current_label" : "inrush_current_label")
                   + plain(start) + QStringLiteral(" A ") + CR + load_text(motor ? "starting_time_label" : "inrush_time_label")
                   + plain(engineering::motor_aanlooptijd(s, b)) + QStringLiteral(" sec. ");
    }
    if (b.freq > 60)
        current += CR + CR + load_text("capacitive_current_label")
                   + exponent(stroom_incl_capacitieve_lekstroom_u1 - b.nom_stroom) + QStringLiteral(" A ");
    set_tip(form.ui().E_nom_stroom, current);

    QString load = tip(form.ui().IMG_verbruiker);
    load += CR + CR + load_text("design_current_label") + exponent(b.nom_stroom) + QStringLiteral(" A ");
    if (motor)
        load += CR + CR + load_text("dip_first") + CR + load_text("dip_second") + plain(b.aanloop_sp_daling_in_MCC)
                + QStringLiteral(" % ");
    load += CR + CR + current;
    set_tip(form.ui().IMG_verbruiker, load);
}

void zet_asymmetrie_hint(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        set_tip(form.ui().E_asymmetrie, services::tekst_nog_niet_berekend());
        return;
    }
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    set_tip(form.ui().E_asymmetrie, load_text("neutral_current_label") + plain(k.Stroom_door_de_nul) + QStringLiteral(" A ") + CR
                                      + load_text("neutral_voltage_label") + plain(k.Spanning_op_de_nul)
                                      + QStringLiteral(" V "));
}

void zet_harmonischen_hint(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        set_tip(form.ui().CbB_harmonischen, services::tekst_nog_niet_berekend());
        return;
    }
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst2 &k = m.zlk_afgaand;
    const double factor = engineering::bereken_faktor_hogere_harmonischen(k.doorsnedenr, b, k, false);
    QString text = load_text("factor_label") + plain(factor) + QStringLiteral(".  ");
    if ((k.nul == 0 || !b.fasen_is_3) && !engineering::eenvande_Enormen_b(k)) {
        const model::ProgramState &p = model::program_state();
        const struct {
            const char *key;
            double amplitude;
        } harmonics[] = {{"amplitude_3", p.harmonische3de},
                         {"amplitude_5", p.harmonische5de},
                         {"amplitude_7", p.harmonische7de},
                         {"amplitude_9", p.harmonische9de},
                         {"amplitude_11", p.harmonische11de}};
        text += CR + CR + load_text("skin_effect");
        for (const auto &h : harmonics)
            text += CR + load_text(h.key) + whole(int(std::lround(h.amplitude * 100))) + QStringLiteral(" %. ");
        text += CR + load_text("standard_note");
    }
    set_tip(form.ui().CbB_harmonischen, text);
    const QString caption = load_text(k.nul < 1 ? "caption_harmonics" : "caption_third");
    if (!caption.isNull())
        form.set_text(form.ui().L_harmonische1, caption);
}

} // namespace velmo::zuded
