#include "engineering/design_load.h"

#include "engineering/circuit_kind.h"
#include "engineering/converter_input.h"
#include "engineering/electrical_formulas.h"
#include "model/data_folders.h"
#include "model/program_state.h"
#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "engineering/message_origin.h"
#include "engineering/motor_tables.h"
#include "engineering/nameplate_efficiency.h"
#include "model/data_model.h"

#include <algorithm>
#include <cmath>

namespace velmo::engineering {

namespace {

// The power factor is corrected in the record before the current is worked out, so that one
// bad power factor is reported once in this step (the formula would check its own copy and
// the record would be checked again afterwards).
double current_from(int module, int context, double watt, model::lijst1 &b, int message_number)
{
    if (b.acdc_is_ac)
        check_arbeidsfactor(module, context, b.cosphi, 0);
    return bereken_stroom_uit_kW_en_U(watt, b.Unet, b.cosphi, b.fasen_is_3, b.acdc_is_ac, true, message_number);
}

void correct_invalid_power(const engineering::Origin &origin, model::lijst1 &b)
{
    const QString limit = b.Unet > 100000 ? QStringLiteral("10000000") : QStringLiteral("450000");
    meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text),
         engineering::bericht_teksten(QStringLiteral("engineering.power.out_of_range_corrected"), {limit}));
    b.kW = 10;
}

// Returns false (after the message) when no standard motor size fits.
bool motor_load(const engineering::Origin &origin, double &kw, double &elektrisch_kw,
                model::lijst1 &b, model::lijst2 &k, const model::lijst5 &s, bool &stop)
{
    k.kriteriumgrens.motor_niveau = 999;
    // The standard series would round a power of zero or below up to its smallest motor
    // without a word: the power is corrected as the power check of the calculation does.
    if (b.motor_is_uit_standaard_reeks && !(b.kW >= 0.00009))
        correct_invalid_power(origin, b);
    kw = b.kW;
    double series_factor = 1;
    bool size_found = true;
    zoek_standaard_motor_uit_range(kw, series_factor, b.freq, b.motor_is_uit_standaard_reeks,
                                   model::dir_data_alg, stop, &size_found);
    // A request above the largest listed size keeps its power, so it is told apart by the search.
    if (stop || !size_found || b.kW > kw + 0.0001) {
        zet_voortgang_fout();
        meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text),
             engineering::bericht_teksten(QStringLiteral("engineering.motor.no_standard_size")));
        k.kriteriumgrens.s_keuze = QStringLiteral("Motor");
        k.kriteriumgrens.i_keuze = 4;
        stop = true;
        return false;
    }
    k.kriteriumgrens.motor_niveau = 0;
    if (b.motor_is_uit_standaard_reeks) {
        b.kW = kw;
    } else {
        series_factor = 1;
        kw = b.kW;
    }
    if (b.motor_heeft_standaard_cos)
        b.cosphi = is_vsd_naastmotor(s) ? s.freqomv.fo_arbeidsfactor : cosinus_standaardmotor(kw, b.IE, b.rpm);

    int error_code = 0;
    const MotorRendementVraag motor = motor_rendement_vraag(kw, b, s);
    // A typed nameplate efficiency is the motor's own; a motor no sourced table holds is sized on
    // it, and without it not at all.
    const std::optional<double> known = bekend_motorrendement(motor, b.motorrendement_typeplaat, error_code);
    const bool from_table = !rendement_van_typeplaat(b.motorrendement_typeplaat);
    if (!known) {
        zet_voortgang_fout();
        meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text),
             engineering::bericht_teksten(QStringLiteral("engineering.motor.nameplate_efficiency_needed"),
                                          {getal_tekst(kw), QString::number(toerental_naar_aantalpolen(b.rpm)),
                                           QString::number(b.freq)}));
        k.kriteriumgrens.s_keuze = QStringLiteral("Motor");
        k.kriteriumgrens.i_keuze = 4;
        stop = true;
        return false;
    }
    const double table_eta = *known;
    double eta = table_eta;
    if (is_vsd_naastmotor(s))
        eta *= fo_rendement_fractie(s.freqomv);
    // The series' multiplier and the user's correction belong to a table's value, not a nameplate's.
    if (from_table)
        eta = eta * series_factor + b.motorrendement_plus * 0.01;
    // The losses of a shared drive or starter belong to the feeder of that device.
    if (is_vsd_achtergezamfo(s) || is_ss_achtergezamss(s))
        eta = 1;
    eta = std::min(eta, 1.0);
    if (!(eta >= 0.01)) {
        // Only a large negative correction or a converter without efficiency gets here.
        const QString value = getal_tekst(eta);
        const QString used = getal_tekst(table_eta);
        meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text),
             engineering::bericht_teksten(QStringLiteral("engineering.motor.efficiency_too_small"), {value, used}));
        eta = table_eta;
    }
    elektrisch_kw = kw / eta;
    b.nom_stroom = current_from(origin.module, origin.context, elektrisch_kw * 1000, b, 76986);
    return true;
}

// PV array sized from its consumers; false (after the message) when a divisor is unusable.
bool pv_array_load(const engineering::Origin &origin, double &kw, double &elektrisch_kw,
                   model::lijst1 &b)
{
    const model::lijst77 &z = model::data_model().zonnepaneelopp;
    if (!(z.zon_zonuren_perdag > 0 && z.zon_omvormer_rendement > 0 && z.zon_accurendement > 0)) {
        zet_voortgang_fout();
        meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text),
             engineering::bericht_teksten(QStringLiteral("engineering.solar.efficiencies_must_be_positive")));
        return false;
    }
    kw = b.kW;
    const double daily = b.kW * z.zon_bedrijfsurenafnemers / z.zon_zonuren_perdag / z.zon_accurendement;
    elektrisch_kw = daily / z.zon_omvormer_rendement;
    b.nom_stroom = current_from(origin.module, origin.context, daily * 1000, b, 82312);
    return true;
}

} // namespace

void kies_belasting(int module, int context, const QString &origin_text, double &kw, double &elektrisch_kw,
                    model::lijst1 &b, model::lijst2 &k, const model::lijst5 &s, bool &stop)
{
    b.kWh = 0;
    if (is_motor(s)) {
        if (!motor_load({module, context, origin_text}, kw, elektrisch_kw, b, k, s, stop))
            return;
    } else if (is_voeding_kw_met_inschakelstroom(s)) {
        kw = elektrisch_kw = b.kW;
        b.nom_stroom = current_from(module, context, elektrisch_kw * 1000, b, 54621);
    } else if (is_voeding_I(s)) {
        b.kW = bereken_kW_uit_I_en_U(b, 8988);
        kw = elektrisch_kw = b.kW;
    } else if (is_PV_kw(s)) {
        kw = b.kW;
        elektrisch_kw = b.kW * b.zonnepaneelomv.rendementomvormer;
        b.nom_stroom = current_from(module, context, elektrisch_kw * 1000, b, 65765);
    } else if (is_generator_kw(s)) {
        kw = elektrisch_kw = b.kW;
        b.nom_stroom = current_from(module, context, elektrisch_kw * 1000, b, 2939);
    } else if (is_UPS_kw(s)) {
        kw = elektrisch_kw = b.kW;
        b.nom_stroom = current_from(module, context, elektrisch_kw * 1000, b, 2940);
    } else if (is_PV_I(s)) {
        if (!pv_array_load({module, context, origin_text}, kw, elektrisch_kw, b)) {
            stop = true;
            return;
        }
    } else {
        kw = elektrisch_kw = b.kW;
        b.nom_stroom = current_from(module, context, b.kW * 1000, b, 6876);
    }
    if (b.acdc_is_ac)
        check_arbeidsfactor(module, context, b.cosphi, 0);
    b.kVA = b.acdc_is_ac ? b.kW / b.cosphi : b.kW;
}

} // namespace velmo::engineering
