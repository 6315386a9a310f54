// The breaker and relay kinds of the characteristic: curves from data files with a magnetic
// line, electronic trip units, inverse-time and definite-time relays, and the cap of every
// one of them by its magnetic or instantaneous trip.
#include "engineering/engine_message.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/veiligheid_range.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "sizing/cabinet_derating.h"
#include "sizing/characteristic_file.h"
#include "sizing/characteristic_steps.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

// A power of a base that is not positive gives 0, as the guarded power routine does.
double breaker_power(double base, double exponent)
{
    if (base <= 1e-15)
        return 0;
    return std::pow(base, exponent);
}

void breaker_notice(QStringView key)
{
    engineering::meld(engineering::kind_error, QString(), engineering::bericht_teksten(key));
}

// IEC 60898-1 Table 7: a miniature breaker above 32 A is sure to trip at 2.55 In only within
// 120 s, not the 60 s of the smaller ratings that the one curve of its file holds, and above 63 A
// at 1.45 In only within its conventional time of 2 h, not 1 h. The multiple it may need at t on
// the shape of that curve, through 120 s: I²t constant up to 2.55 In, then the straight log-log
// line to 1.45 In at the conventional time; from then on the file's 1.45 In holds (0 here).
double miniature_breaker_overload_above_32A(double t, double in)
{
    constexpr double t_255 = 120;
    const double t_145 = in > 63.0001 ? 7200 : 3600;
    if (t <= 0 || t >= t_145)
        return 0;
    if (t <= t_255)
        return 2.55 * std::sqrt(t_255 / t);
    return 2.55 * std::pow(t / t_255, std::log(1.45 / 2.55) / std::log(t_145 / t_255));
}

// Data-file kinds 4, 9, 20 and 85: the magnetic multiple of the first line into `m`, then the
// curve as multiples of the rating.
double breaker_file_multiple(KarakteristiekEvaluatie &e, double &m)
{
    const model::lijst5 &s = *e.device;
    const auto &rows = e.file->regels;
    double lookup = e.t0;
    if (e.kind == 9) {
        switch (s.Tripclass) {
        case 3: case 5: case 10: case 15: case 20: case 30: case 40: case 50:
            lookup = e.t0 * 10.0 / s.Tripclass;  // the file holds the class-10 curve
            break;
        default:
            break;
        }
    }
    if (!rows.empty() && (e.type->magnetisch != 0 || s.magnetische_instelling == 1000)) {
        const std::vector<double> &line = rows[0];
        for (std::size_t k = 0; k + 1 < line.size(); k += 2) {
            m = line[k + 1];
            if (line[k] + 0.0001 >= e.i_zek)
                break;
        }
    }
    if (s.Tr_timeshift >= 0 || e.kind == 9)
        lookup = std::max(lookup - s.Tr_timeshift, s.tijd_magn_vanaf);
    double r = curve_rows_multiple(e, 1, lookup, QStringLiteral("/4)"));  // the curve below the magnetic line
    // Above 32 A the right side is never less than the overload curve of its rating. Up to 5 s the
    // file holds 1000 In, above that curve, so the magnetic bound stays the right side there.
    if (e.right && !e.stop && e.i_zek > 32.0001 && model::is_installatieautomaat(s))
        r = std::max(r, miniature_breaker_overload_above_32A(lookup, e.i_zek)
                            * do_corr_voor_kasttemp(e.module, e.context, e.text, s, true));
    return r;
}

// Kind 5: the four points of the trip unit.
double electronic_trip_multiple(KarakteristiekEvaluatie &e)
{
    const model::lijst5 &s = *e.device;
    const double t = e.t0;
    double r = 0;
    if (t > s.dt_t4)
        r = s.dt_i4;
    else if (t > s.dt_t3)
        r = bereken_tussen_liggend_punt(e, t, s.dt_t3, s.dt_i2, s.dt_t4, s.dt_i4);
    else if (t > s.dt_t2)
        r = s.dt_i2;
    else if (t > s.dt_t1)
        r = bereken_tussen_liggend_punt(e, t, s.dt_t1, s.dt_i1, s.dt_t2, s.dt_i2);
    else
        r = s.dt_i1;
    return r * (1.0 + (e.right ? 1 : -1) * s.automaat_marge_electrtrip_release / 100.0);
}

// The operating multiple M of an inverse-time curve at time t with time setting tr.
double inverse_curve_multiple(int curve, double t, double tr, double k_value)
{
    struct Iec { double k, alpha, beta; };
    struct Ansi { double a, b, p; };
    static constexpr Iec iec[] = {{0.14, 0.02, 2.97}, {13.5, 1, 1.5}, {80, 2, 0.808}, {120, 1, 13.3}};
    static constexpr Ansi ieee[] = {{0.0515, 0.114, 0.02}, {19.61, 0.491, 2}, {28.2, 0.1217, 2}};
    static constexpr Ansi ansi[] = {{6.407, 0.025, 2}, {2.855, 0.0712, 2}, {0.0086, 0.0185, 0.02},
                                    {0.00172, 0.0037, 0.02}, {1.281, 0.005, 2}, {64.07, 0.25, 2},
                                    {28.55, 0.712, 2}, {0.086, 0.185, 0.02}};
    if (curve < 1 || curve == 19 || curve > 24)
        curve = 1;  // a number without formula: the curve-name texts fall back to normal inverse too
    if (curve <= 4) {
        const Iec &c = iec[curve - 1];
        return breaker_power(c.k / c.beta / t * tr + 1.0, 1.0 / c.alpha);
    }
    if (curve <= 7) {
        const Ansi &c = ieee[curve - 5];
        if (tr < 0.1) {
            tr = 0.1;
            breaker_notice(QStringLiteral("sizing.program_error.ieee_division_by_zero"));
        }
        double d = t / tr - c.b;
        if (d == 0.0)
            d = 0.0001;
        return breaker_power(c.a / d + 1.0, 1.0 / c.p);
    }
    if (curve <= 15) {
        const Ansi &c = ansi[curve - 8];
        double k_a = (14.0 * tr - 5.0) / 9.0;
        if (k_a < 0.001) {
            k_a = 1.0;
            breaker_notice(QStringLiteral("sizing.program_error.ansi_division_by_zero"));
        }
        const double d = std::max(0.0001, t / k_a - c.b);
        return breaker_power(c.a / d + 1.0, 1.0 / c.p);
    }
    switch (curve) {
    case 16:
        return k_value > 0 ? breaker_power(100.0 / t * tr, 1.0 / k_value) : 1.0;
    case 17:
        return (tr / t + 0.339) / 0.236;
    case 18:
        return std::pow(10.0, (5.8 - t / tr) / 1.35);
    default: {
        // I^a t = K: solved for the current.
        static constexpr double power_of_current[] = {0.5, 1, 2, 3, 4};
        return breaker_power(k_value / t * tr, 1.0 / power_of_current[curve - 20]);
    }
    }
}

QString breaker_number_text(double value)
{
    return engineering::getal_tekst(value);
}

} // namespace

double bereken_ik_automaat_soorten(KarakteristiekEvaluatie &e)
{
    const model::lijst5 &s = *e.device;
    const model::lijst1 &b = *e.base;
    const double sign = e.right ? 1.0 : -1.0;
    const auto band = [sign](double percent) { return 1.0 + sign * percent / 100.0; };
    const double t = e.t0;
    double m = 100000;
    double r = 0;
    bool electronic = false;
    switch (e.kind) {
    case 4: case 9: case 20: case 85:
        r = breaker_file_multiple(e, m);
        break;
    case 5:
        r = electronic_trip_multiple(e);
        electronic = true;
        break;
    case 10:
        if (s.instantaneous >= 1 && t < s.tijd_magn_vanaf) {
            r = s.instantaneous_instelling * band(s.automaat_tolerantie_instantaneous);
        } else {
            const int row_curve = e.type->inversetimetype;
            const int curve = row_curve == 99 || row_curve == 0 ? s.inversetimetype : row_curve;
            r = inverse_curve_multiple(curve, t, s.Tr_timeshift, s.inverse_k_waarde)
                * band(s.automaat_tolerantie_thermisch) * do_corr_voor_kasttemp(e.module, e.context, e.text, s, true);
        }
        break;
    case 16:
        r = s.magnetische_instelling * band(s.automaat_tolerantie_magnetisch);
        break;
    case 17:
        if (t > s.Tr_timeshift)
            r = (s.th_bev > 1 ? s.th_bev : 1.05) * band(s.automaat_tolerantie_thermisch);
        else
            r = s.magnetische_instelling * band(s.automaat_tolerantie_magnetisch);
        break;
    default:
        r = 1;
        breaker_notice(QStringLiteral("sizing.program_error.device_characteristic"));
        break;
    }
    if (e.stop)
        return 0;

    if (electronic) {
        // Its highest multiple is what the limiting setting must stay above.
        m = std::max(s.dt_i1, s.dt_i2) * (1.0 + sign * s.automaat_marge_electrtrip_release / 100.0);
        r = std::min(r, m);
    } else {
        const model::DefinitionGlobals &g = model::definition_globals();
        const bool breaker = model::is_automaat(s);
        const double magnetic = e.type->magnetisch;
        if (breaker && magnetic >= 2 && magnetic <= 98 && e.kind != 16 && t >= s.tijd_magn_vanaf)
            m = s.magnetische_instelling * band(s.automaat_tolerantie_magnetisch);
        if (t >= s.tijd_magn_vanaf && (s.magnetische_instelling == 1000 || e.kind == 16) && s.instantaneous == 0)
            m = 1000;
        if (s.instantaneous >= 1 && breaker && (t < s.tijd_magn_vanaf || s.magnetische_instelling == 1000))
            m = s.instantaneous_instelling * band(s.automaat_tolerantie_instantaneous);
        if ((!b.acdc_is_ac || b.freq < 17) && !s.automaat_is_DC_geschikt) {
            if (s.userinstelling_correctie_automaat_DC_voor_magn >= 0.001)
                m *= s.userinstelling_correctie_automaat_DC_voor_magn;
            else
                m *= e.i_zek < 62.9999 ? g.verschil_dc_ac_automaat_karakterstiekdeel_magn_tot63A
                                       : g.verschil_dc_ac_automaat_karakterstiekdeel_magn_vanaf63A;
        }
        if (b.acdc_is_ac && (b.freq < g.ondergrens_5060Hz || b.freq > g.bovengrens_5060Hz) && !s.automaat_is_n50Hz_geschikt) {
            if (s.userinstelling_correctie_automaat_n50Hz_voor_magn >= 0.001)
                m *= s.userinstelling_correctie_automaat_n50Hz_voor_magn;
            else if (b.freq > 0)
                m *= 0.602456916482586 * std::pow(static_cast<double>(b.freq), 0.136661703464957);
        }
        r = std::min(r, m);
    }
    if (s.limiterend >= 2 && m > s.limiterend_instelling) {
        const QString setting = breaker_number_text(s.limiterend_instelling);
        const QString shut_off = breaker_number_text(m);
        engineering::zet_voortgang_fout();
        engineering::meld(engineering::kind_error, e.origin(),
            engineering::bericht_teksten(QStringLiteral("sizing.limiting.below_max_shut_off"), {setting, shut_off}));
        e.stop = true;
        return 0;
    }
    if (!electronic)
        r = std::max(r, std::min(1.0, b.nom_stroom / e.i_zek));
    return r * e.i_zek;
}

} // namespace velmo::sizing
