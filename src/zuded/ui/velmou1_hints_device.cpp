#include "zuded/ui/velmou1_hints.h"

#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "print/motor_back_feed.h"
#include "print/single_zuded_figures.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/current_limiting.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/station_sources.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/list_row_supply.h"
#include "zuded/ui/velmou1_hint_fragments.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velmo::zuded {

using namespace hint;

namespace {

QString device_text(const char *key) { return stuk("device", key); }

// The current (A) at which the device trips within `seconds`, on the right side of its band.
double trip_current(const model::lijst5 &s, const model::lijst1 &b, double seconds, int error)
{
    bool stop = false;
    return sizing::bereken_ik_veiligheid(1, 13, QString(), s, b, sizing::rechterkant_bij(s, s, seconds, error, 1), stop);
}

QString kA(double amperes) { return plain(amperes / 1000) + QStringLiteral(" kA  "); }
// A largest fault current or its peak: the devices must break it, so its last figure is rounded
// up, never down. The smallest currents keep the nearest figure.
QString plain_max(double value) { return services::double_to_label_naar_boven(value, false, 0, 0); }
QString kA_max(double amperes) { return plain_max(amperes / 1000) + QStringLiteral(" kA  "); }

} // namespace

void zet_CbB_type_veiligheid_hint(Tvelmou1_form &form, bool calculated)
{
    const model::DataModel &m = model::data_model();
    const model::lijst5 &s = m.schakeling_afgaand;
    // The rating stays in the record: the hint only says that results are awaited.
    if (!calculated || s.zekering <= 0.001) {
        set_tip(form.ui().CbB_type_veiligheid, services::wachtopberekening());
        return;
    }
    const model::lijst1 &b = m.basis_geg_afgaand;

    QString ir;
    // Only a device with a thermal setting has a setting current to show.
    if (model::thermal_setting_in_use(s)) {
        double current = sizing::indexth_bev_naar_Ampinstelling(s.th_bev, true) * b.nom_stroom;
        if (s.stepup.bevlgng_is_prim_op_stepup && s.stepup.overzet != 0)
            current /= s.stepup.overzet;
        if (current > 0.001)
            ir = CR + QStringLiteral(" Ir = ") + plain(current) + QStringLiteral(" A");
    }
    QString ii;
    if (s.instantaneous >= 1)
        ii = CR + QStringLiteral(" Ii = ") + plain(s.instantaneous_instelling * s.zekering / 1000) + QStringLiteral(" kA");
    const QString factor = std::fabs(sizing::tijd_overbelasting_I2_factor() - 1.45) < 0.1 ? QStringLiteral("1.45")
                                                                                          : QStringLiteral("1.25");
    const QString correction = QStringLiteral("  (I") + services::sub2() + device_text("corrected_with")
                               + services::punt_naar_komma(factor) + QStringLiteral(" = ") + plain(s.I2_div_145)
                               + QStringLiteral(" A) ");

    const double im5 = trip_current(s, b, 5, 78671);
    const double im01 = trip_current(s, b, 0.1, 78672);
    const double shut_off = trip_current(s, b, s.tijd_selectiviteitstroomdoorlaat_zekering, 78673);
    const double ri = sizing::bereken_weerstand_automaat(1, 0, QString(), b, s, false) * 2000;

    QString text = QStringLiteral(" In = ") + exponent(s.zekering) + QStringLiteral(" A  ");
    text += CR + QStringLiteral(" Ib = ") + exponent(b.nom_stroom) + QStringLiteral(" A  ");
    text += CR + QStringLiteral(" I") + services::sub2() + QStringLiteral(" = ") + plain(s.I2) + QStringLiteral(" A")
            + correction;
    text += CR + ir + CR;
    text += QStringLiteral(" Im = ") + exponent(im5) + QStringLiteral(" A  (5 sec)  ") + CR + QStringLiteral(" Im = ")
            + exponent(im01 / 1000) + QStringLiteral(" kA  (0.1 sec)  ") + ii;
    text += CR + CR + QStringLiteral(" Ik max = ") + kA_max(b.kortsluitstroom_max) + CR + QStringLiteral(" Ik min = ")
            + kA(b.kortsluitstroom_min) + CR + QStringLiteral(" Ik asym 1 f = ") + kA_max(b.kortsluitstroom_max_asymmetrisch_1)
            + CR + QStringLiteral(" Ik asym 2 f = ") + kA_max(b.kortsluitstroom_max_asymmetrisch_2) + CR
            + device_text("fault_current_label") + kA(b.kortsluitstroom_foutstroom);
    text += CR + CR + QStringLiteral(" Ik shutt-off = ") + exponent(shut_off / 1000) + QStringLiteral(" kA  ");
    text += CR + QStringLiteral(" Ik ") + device_text("unlimited") + QStringLiteral(" = ") + kA_max(b.kortsluitstroom_max_onbegrensd)
            + CR + QStringLiteral(" Ik ") + device_text("limited") + QStringLiteral(" = ") + kA_max(b.kortsluitstroom_max);
    text += CR + CR + QStringLiteral(" Ri ~ ") + plain(ri) + QStringLiteral(" mΩ ") + CR + CR;
    // A motor behind a fuse: which device guards the zuded against overload.
    if (model::is_motor(s) && model::is_zekering(s)) {
        const model::lijst2 &k = m.zlk_afgaand;
        if (s.th_bev > 0 || s.berekenenopbasisIbipvI2)
            text += device_text("overload_by_relay")
                    + plain(k.iz_velmo_tabelA52_config_en_legfaktoren * std::max(1, k.parallel)) + QStringLiteral(" A");
        else
            text += device_text("overload_by_fuse");
        text += CR + CR;
    }
    // The cabinet-temperature hint as it stands now; the refresh sets that one after this one.
    text += tip(form.ui().CbB_temp_panel);
    set_tip(form.ui().CbB_type_veiligheid, text);
    set_tip(form.ui().E_zekeringsterkte, text);
}

void zet_E_veiligheid_Icu(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        set_tip(form.ui().E_veiligheid_Icu, services::tekst_nog_niet_berekend());
        return;
    }
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    const bool transformer_module = model::program_state().trafomodule_verbonden_afgaand;
    const double icu = s.kortsluitvastheid_automaat;
    const double r = s.kortsluitvastheid_automaat_R;
    const double x = s.kortsluitvastheid_automaat_X;

    QString text;
    if (!transformer_module) {
        // Whether the upstream device limits the supply's current by its impedance or by its
        // limiting function.
        const char *first = "clause_neither_1";
        const char *second = "clause_neither_2";
        if (m.schakeling_voorbev.selektiviteit >= 1 && s.filiatie < 1) {
            first = "clause_internal_1";
            second = "clause_internal_2";
        } else if (s.selektiviteit >= 1 && s.filiatie >= 1) {
            first = "clause_limiting_1";
            second = "clause_limiting_2";
        }
        text = device_text("short_circuit_label") + plain(b.kortsluitvermogen_voeding_max) + QStringLiteral(" kA, ") + CR + device_text(first)
               + CR + device_text(second);
        text += CR;
        // Without a breaking capacity there is no dip to show, and no line for it. A supply given
        // in kA, and a list row fed from its board, have the calculation's dip, which takes the
        // end's current over to a device on a step-up's primary; the record holds the dip the user
        // typed for the other choice.
        const double dip = model::supply_point_by_own_path(b) ? print::single_zuded_supply_dip() : b.kortsluit_spanningsdaling_voeding;
        if (icu > 0.001)
            text += CR + device_text("dip") + plain(dip) + QStringLiteral(" % ");
    }
    if (model::supply_point_current_known(b) && x > 1e-5) {
        if (transformer_module)
            text += CR;
        if (r > 1e-5) {
            text += CR;
            if (engineering::er_is_een_extra_velmo(s) > 0 || engineering::er_is_een_ups(s)
                || engineering::er_is_een_stepup(s))
                text += device_text("impedance_note");
        }
        text += CR + QStringLiteral("   R/X = ") + plain(r / x)
                + (b.RX_is_standaard && model::given_in_kA(b) ? device_text("estimated") : QStringLiteral(" "));
        text += CR + QStringLiteral("   R = ") + plain(r * 1000) + QStringLiteral(" mΩ") + CR + QStringLiteral("   X = ")
                + plain(x * 1000) + QStringLiteral(" mΩ") + CR + QStringLiteral("   Z = ")
                + plain(std::sqrt(r * r + x * x) * 1000) + QStringLiteral(" mΩ");
        const double inductance = b.freq > 0 ? x / (b.freq * 6.28318530718) : 0;
        // A loop without resistance never damps: its time constant is infinite (shown as ∞) and
        // the induced voltage tends to 0.
        const double tau = r > 0 ? inductance / r : std::numeric_limits<double>::infinity();
        const double kappa = engineering::bereken_stootfaktor_uit_R_en_X(1, 1, QString(), r, x, b);
        const int u_infinity = b.fasen_is_3 ? engineering::omrekenen_3_naar_1fase_spanning(b.Unet) : b.Unet;
        const double induced = std::isfinite(tau) && tau > 0 ? inductance * 0.632 * icu / tau : 0;
        text += CR + QStringLiteral("   Ƙ = ") + plain(kappa) + CR + QStringLiteral("   U = L*dI/dt = ") + plain(induced)
                + QStringLiteral(" V  ") + device_text("time_note") + whole(u_infinity) + QStringLiteral(" V)");
        text += CR + QStringLiteral("   τ  = ") + exponent(tau) + QStringLiteral(" sec ") + CR + QStringLiteral("   Ik = ")
                + plain_max(icu / 1000) + QStringLiteral(" kA ") + CR + QStringLiteral("   Ikp = ")
                + plain_max((transformer_module ? sizing::piek_gekoppeld(1, 1, b, s) : kappa * 1.4142135623731 * icu) / 1000)
                + QStringLiteral(" kA   (eff.) ");
    }
    // Where the motors that feed back count in these currents (IEC 60909-0 3.8).
    for (const QString &regel : print::motoren_terugwerking_regels(b, s, afgaand_lijstpad(), services::taal))
        text += CR + CR + regel;
    set_tip(form.ui().E_veiligheid_Icu, text);
}

} // namespace velmo::zuded
