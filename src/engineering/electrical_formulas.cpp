#include "engineering/electrical_formulas.h"

#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "engineering/message_origin.h"
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "services/language.h"
#include "services/number_text.h"

#include <algorithm>
#include <cmath>

namespace velmo::engineering {

namespace {

// What the formulas tell the voltage guard they were doing (text rows of the catalogue).
constexpr char16_t texts_kw[] = u"engineering.electrical_formulas.voltage_kw";
constexpr char16_t texts_kva[] = u"engineering.electrical_formulas.voltage_kva";
constexpr char16_t texts_current[] = u"engineering.electrical_formulas.voltage_current";

void guard_voltage(int error_number, int message_number, int &unet, const char16_t *subject_key)
{
    check_spanning_delen_door_nul(error_number, message_number, unet, QStringView(subject_key));
}

double kappa(double r_over_x)
{
    // No circuit has a negative resistance: below 0 the ratio is taken as 0, so that κ stays
    // at its purely inductive limit of about 2 instead of growing without bound.
    if (r_over_x < 0)
        r_over_x = 0;
    // IEC 60909-0 (55).
    return 1.02 + 0.98 * std::exp(-3 * r_over_x);
}

double kappa_with_floor(const engineering::Origin &origin, double r_over_x)
{
    const double k = kappa(r_over_x);
    if (k >= 1.00001)
        return k;
    meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text),
         engineering::bericht_teksten(QStringLiteral("engineering.peak_factor.not_above_one")));
    return 1.4;
}

} // namespace

double schat_RX_uit_vermogen_in_kA(int ka)
{
    static constexpr struct { int above; double rx; } steps[] = {
        {100, 0.07}, {60, 0.1}, {40, 0.2}, {25, 0.3}, {11, 0.5}, {8, 0.7}, {6, 1.0}, {3, 3.0}};
    for (const auto &s : steps) {
        if (ka > s.above)
            return s.rx;
    }
    return 6.0;
}

double bereken_stootfaktor_uit_R_gedeeldoor_X(int module, int context, double r_over_x)
{
    return kappa_with_floor({module, context, QString()}, r_over_x);
}

double stootfaktor_uit_R_en_X(const engineering::Origin &origin, double r, double x, bool acdc_is_ac)
{
    if (!acdc_is_ac)
        return 1;
    if (x < 1e-8) {
        const QString nr = QString::number(origin.context);
        MessageTexts t = engineering::bericht_teksten(QStringLiteral("engineering.peak_factor.division_by_zero"), {nr});
        t.lines[3][0] = QStringLiteral("Erreur n° ") + nr + QStringLiteral(". Division par zéro lors du calcul du facteur de crête.");
        t.lines[3][1] = QStringLiteral("Le facteur est donc maintenant fixé à 1,4.");
        t.lines[4][0] = QStringLiteral("Error n.º ") + nr + QStringLiteral(". División por cero al calcular el factor de cresta.");
        t.lines[4][1] = QStringLiteral("Por eso el factor se fija ahora en 1,4.");
        t.lines[5][0] = QStringLiteral("Errore n. ") + nr + QStringLiteral(". Divisione per zero nel calcolo del fattore di picco.");
        t.lines[5][1] = QStringLiteral("Il fattore viene quindi impostato a 1,4.");
        meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text), t);
        return 1.4;
    }
    return kappa_with_floor(origin, r / x);
}

double trafo_impedantiecorrectie(double x_per_unit, double cmax)
{
    return 0.95 * cmax / (1 + 0.6 * x_per_unit);
}

double generator_impedantiecorrectie(double xd_per_unit, double cmax, double cos_phi_rated)
{
    const double sin_phi = std::sqrt(std::max(0.0, 1 - cos_phi_rated * cos_phi_rated));
    return cmax / (1 + xd_per_unit * sin_phi);
}

double bereken_stroom_uit_kW_en_U(double watt, int &unet, double cosphi, bool fasen_is_3, bool acdc_is_ac,
                                  bool skip_cos_check, int message_number)
{
    double cos_local = cosphi;
    if (acdc_is_ac && !skip_cos_check)
        check_arbeidsfactor(0, 0, cos_local, message_number);
    guard_voltage(99223, message_number, unet, texts_current);
    if (fasen_is_3)
        return watt / unet / wortel3 / cos_local;
    if (acdc_is_ac)
        return watt / unet / cos_local;
    return watt / unet;
}

double bereken_stroom_uit_kVA_en_U(double va, int unet, bool fasen_is_3, bool, bool, int message_number)
{
    int u = unet;
    guard_voltage(99224, message_number, u, texts_current);
    return fasen_is_3 ? va / u / wortel3 : va / u;
}

double kW_uit_I_en_U(double stroom, int &unet, double &cosphi, bool fasen_is_3, bool acdc_is_ac, int message_number)
{
    if (acdc_is_ac)
        check_arbeidsfactor(0, 0, cosphi, message_number);
    guard_voltage(99225, message_number, unet, texts_kw);
    if (fasen_is_3)
        return stroom * unet * wortel3 * cosphi / 1000;
    if (acdc_is_ac)
        return stroom * unet * cosphi / 1000;
    return unet * stroom / 1000;
}

double kVA_uit_I_en_U(double stroom, int &unet, bool fasen_is_3, int message_number)
{
    guard_voltage(99226, message_number, unet, texts_kva);
    return fasen_is_3 ? stroom * unet * wortel3 : stroom * unet;
}

QString omzetten_ingevoerde_cos(const QString &entered, double &cosphi, bool acdc_is_ac)
{
    if (!acdc_is_ac) {
        cosphi = 0.99;
    } else {
        const QString text = services::komma_naar_punt(entered).trimmed();
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok && value >= 0.1 && value <= 1)
            cosphi = value;
        else
            cosphi = 0.85;
    }
    return services::double_to_label_opgegeven_nauwkeurig(cosphi, 3, 0);
}

int omrekenen_1_naar_3fase_spanning(int u)
{
    return int(std::nearbyint(u * wortel3 + 1.15));
}

int omrekenen_3_naar_1fase_spanning(int u)
{
    return int(std::nearbyint(u / wortel3 - 0.5));
}

void bepaal_RX_uit_Z(int module, int context, double z, double &r, double &x, model::lijst1 &basis, int message_number)
{
    double rx = basis.RX;
    if (!check_RX_is_standaard_op_RXis0(rx) && basis.RX_is_standaard) {
        const QString nr = QString::number(message_number);
        // The module is named in the language the message box shows.
        const QString name = modulenr_naar_tekst(module, services::taal == 0 || services::taal == 2 ? services::taal : 1);
        meld(kind_warning, maak_string_vanafmodule(module, context, QString()),
             bericht_teksten(QStringLiteral("engineering.program_error.rx_calculation_reset"), {nr, name}));
        basis.RX_is_standaard = true;
        rx = 0;
    }
    if (check_RX_is_standaard_op_RXis0(rx))
        basis.RX_is_standaard = true;
    if (basis.RX_is_standaard) {
        if (module == 1 || module == 4 || module == 5) {
            rx = schat_RX_uit_vermogen_in_kA(int(std::nearbyint(basis.kortsluitvermogen_voeding_max)));
        } else if (module == 3) {
            // The station's medium-voltage network: nothing is known of it but its short-circuit
            // power, so IEC 60909-0 (6.2) takes R_Q = 0.1·X_Q.
            rx = rx_netvoeding_onbekend;
        } else {
            const QString nr = QString::number(message_number);
            meld(kind_information, maak_string_vanafmodule(module, context, QString()),
                 engineering::bericht_teksten(QStringLiteral("engineering.program_error.rx_calculation"), {nr}));
            rx = 0.1;
        }
    } else if (model::fed_by_dc_unit(basis)) {
        rx = 5;
    }
    splits_Z_met_RX(z, rx, r, x);
}

void splits_Z_met_RX(double z, double rx, double &r, double &x)
{
    x = z / std::sqrt(rx * rx + 1);
    r = std::sqrt(std::max(0.0, z * z - x * x));
}

double bereken_stootfaktor_uit_R_en_X(int module, int context, const QString &origin_text, double r, double x,
                                      const model::lijst1 &basis)
{
    return stootfaktor_uit_R_en_X({module, context, origin_text}, r, x, basis.acdc_is_ac);
}

double bereken_trafo_impedantiecorrectie()
{
    const model::DataModel &m = model::data_model();
    const double u = m.basis_geg_trafo.Unet;
    const double s = m.rail.kVA_trafo * 1000;
    if (u < 1 || s < 1 || m.rail.trafo_X <= 0 || m.rail.trafo_X >= 1e29 || m.rail.Cmax_spanning <= 0)
        return 1;
    return trafo_impedantiecorrectie(m.rail.trafo_X * s / (u * u), m.rail.Cmax_spanning);
}

double bereken_kW_uit_I_en_U(model::lijst1 &basis, int message_number)
{
    return kW_uit_I_en_U(basis.nom_stroom, basis.Unet, basis.cosphi, basis.fasen_is_3, basis.acdc_is_ac, message_number);
}

double bereken_kVA_uit_I_en_U(model::lijst1 &basis, int message_number)
{
    return kVA_uit_I_en_U(basis.nom_stroom, basis.Unet, basis.fasen_is_3, message_number);
}

double bereken_stroom_uit_kW_basis_geg(int module, int context, const QString &, const model::lijst1 &basis,
                                       int message_number)
{
    double cos = basis.cosphi;
    int unet = basis.Unet;
    if (basis.acdc_is_ac)
        check_arbeidsfactor(module, context, cos, message_number);
    guard_voltage(99222, message_number, unet, texts_current);
    const double watt = basis.kW * 1000;
    if (basis.fasen_is_3)
        return watt / unet / cos / wortel3;
    if (basis.acdc_is_ac)
        return watt / unet / cos;
    return watt / unet;
}

QString omzetten_ingevoerde_cos(const QString &entered, double &cosphi, const model::lijst1 &basis)
{
    return omzetten_ingevoerde_cos(entered, cosphi, basis.acdc_is_ac);
}

} // namespace velmo::engineering
