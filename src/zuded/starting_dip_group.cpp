// The starting-dip group: the supply path up to the zuded (supply, extra cables, step-up
// transformer, UPS) with the drops over it, and the voltage dip at the supply point while a
// motor starts.
#include "zuded/results_energy.h"

#include "engineering/circuit_kind.h"
#include "engineering/coupling_state.h"
#include "engineering/electrical_formulas.h"
#include "engineering/motor_starting.h"
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "print/single_zuded_figures.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/guarded_math.h"
#include "services/words.h"
#include "sizing/upstream_impedance.h"
#include "sizing/station_states.h"
#include "transformer/station_results.h"
#include "zuded/list_row_supply.h"
#include "zuded/result_text.h"

#include <algorithm>

namespace velmo::zuded {

namespace {

// The drops over the supply path go into the zuded record for the report and the windows; a list
// row's feeders count as its extra supply cables, at their own loads.
void bewaar_dalingen(const sizing::BovenstroomseSpanningsverliezen &du, model::lijst2 &k)
{
    k.du_over_extravelmo = du.extravelmo + afgaand_lijstpad().du_voor;
    k.du_over_extravelmo_tijdens_motor_start = du.extravelmo_start;
    k.du_over_extravelmo_tijdens_kortsluiting = du.extravelmo_kortsluiting;
    k.du_over_stepup = du.stepup;
    k.du_over_stepup_tijdens_motor_start = du.stepup_start;
    k.du_over_stepup_tijdens_kortsluiting = du.stepup_kortsluiting;
    k.du_over_ups = du.ups;
    k.du_over_ups_tijdens_motor_start = du.ups_start;
    k.du_over_ups_tijdens_kortsluiting = du.ups_kortsluiting;
}

// The dip (%) at the supply point when the motor starts, over what the running load already
// drops there: √3 (three-phase) × (Ia (R cos φs + X sin φs) − I (R cos φ + X sin φ)) / U.
double dip_bij_aanloop(const model::lijst1 &b, const model::lijst5 &s, double r, double x)
{
    if (b.Unet <= 0)
        return 0;
    const double ia = engineering::motor_aanloopstroom(4040, s, b);
    const double cos_s = engineering::cosinus_bij_aanloop(s, b);
    const double sin_s = engineering::sinus_bij_aanloop(s, b);
    const double sin_phi = services::cos_naar_sin(b.cosphi);
    double dip = ia * 100 * (cos_s * r + sin_s * x) / b.Unet - b.nom_stroom * 100 * (b.cosphi * r + sin_phi * x) / b.Unet;
    if (b.fasen_is_3)
        dip *= engineering::wortel3;
    return dip;
}

// The supply point and the zuded together drop 25 % or more while the motor starts.
void meld_grote_dip(double dip, double daling)
{
    const QString d = getal(dip, f1001), v = getal(daling, f1001);
    services::Boodschap m;
    m.kind = services::soort_waarschuwing;
    m.set_texts(QStringLiteral("zuded.motor_start.voltage_dip_high"), {d, v});
    services::boodschap(m);
}

} // namespace

void toon_aanloopdip_groep(AfgaandRun &run, AfgaandDisplay &display)
{
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_afgaand;
    model::lijst2 &k = m.zlk_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    const bool gevoed_door_trafo = engineering::trafomodule_is_verbonden(1);
    const sizing::ExtraImpedances lijstpad = afgaand_lijstpad();
    AanloopdipWaarden &w = run.waarden.aanloop;
    w = {};

    ExtraCablesWindowResults &u14 = display.velmou14;
    u14.dik_genoeg.visible = false;
    if (!gevoed_door_trafo) {
        u14.dudaling_kortsluitstroom1.text = QStringLiteral("dU(k) =") + run.waarden.voedingsdip_tekst + QStringLiteral(" %");
        u14.dudaling_kortsluitstroom2.text = QString();
    } else {
        // Fed by the station: its busbar current and short-circuit currents.
        u14.dudaling_kortsluitstroom1.text = transformer::busbar_stroom_tekst();
        u14.dudaling_kortsluitstroom2.text = transformer::busbar_kortsluitstroom_tekst();
    }

    // The supply path at the largest current, with the upstream device's breaker when the
    // upstream device is sized for selectivity without cascading.
    const bool met_voorbev = m.schakeling_voorbev.selektiviteit >= 1 && s.filiatie < 1;
    const double du_velmo_start = engineering::du_over_velmo_tijdens_motor_start(k, m.zlk_afgaand_r2);
    sizing::BovenstroomseSpanningsverliezen du;
    sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({1, 0, QString()}, b, k, s,
        {.r_extra = lijstpad.r_max, .x_extra = lijstpad.x_max, .motorstart = engineering::is_motor(s), .maximum = true,
        .du_velmo_motorstart = du_velmo_start, .voedingsautomaat = met_voorbev,
        .korte_melding = true}, {w.R_voeding, w.X_voeding, du, b.RX_is_standaard, b.RX}, run.stop);
    bewaar_dalingen(du, k);
    display.velmou12[Detail::aanloop_extracabinet].text = getal(k.du_over_extravelmo_tijdens_motor_start, f1001);
    display.velmou12[Detail::kortsluiting_extracabinet].text = getal(k.du_over_extravelmo_tijdens_kortsluiting, f1001);

    b.aanloop_sp_daling_in_MCC = 0;
    print::single_zuded_start_dips() = {};
    if (!engineering::is_motor(s))
        return;
    const bool driefasen_ac = b.acdc_is_ac && b.fasen_is_3;
    if ((gevoed_door_trafo && driefasen_ac) || model::given_in_kA(b) || afgaand_is_lijstregel())
        w.dip = dip_bij_aanloop(b, s, w.R_voeding, w.X_voeding);
    // The station's generators alone start the motor on their own source: its dip is checked
    // too, and the larger decides (on the grid the sets in parallel make it look small).
    const model::OperatingState *op_generatoren = sizing::generatoren_alleen_toestand(b);
    if (gevoed_door_trafo && driefasen_ac && op_generatoren && !run.stop) {
        double r = 0, x = 0, rx = b.RX;
        bool rx_standaard = b.RX_is_standaard;
        sizing::BovenstroomseSpanningsverliezen du_gen;
        sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({1, 0, QString()}, b, k,
            s, {.motorstart = true, .maximum = true, .du_velmo_motorstart = du_velmo_start,
            .voedingsautomaat = met_voorbev, .korte_melding = true, .toestand = op_generatoren},
            {r, x, du_gen, rx_standaard, rx}, run.stop);
        const double op_generatoren = dip_bij_aanloop(b, s, r, x);
        print::single_zuded_start_dips() = {w.dip, op_generatoren};
        w.dip = std::max(w.dip, op_generatoren);
    }
    b.aanloop_sp_daling_in_MCC = w.dip;
    display.velmou12[Detail::aanloop_spanningsdaling_voedingspunt].text = w.dip == 0 ? QStringLiteral(" ") + services::nvt() : getal(w.dip, f1001);
    display.velmou12[Detail::resultaat_du_velmo_aanloop].text = getal(du_velmo_start, f1001);
    if (w.dip + du_velmo_start > 24.999 && w.dip != 0)
        meld_grote_dip(w.dip, du_velmo_start);
}

} // namespace velmo::zuded
