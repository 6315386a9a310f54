#include "sizing/capacity.h"

#include "sizing/conductor_temperature.h"
#include "sizing/laying_factors.h"
#include "sizing/table_current.h"

#include "engineering/circuit_kind.h"
#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/size_indexed.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/words.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

QString capacity_number(double value)
{
    return services::double_to_label(value, true, false, 0, 0);
}

QString plain_number(double value)
{
    return services::double_to_label(value, false, false, 0, 0);
}

void report_not_available(const QString &subject, double design_current, double needed, double table)
{
    const QString second = QStringLiteral("(Ib = ") + plain_number(design_current) + QStringLiteral(" A, Iz = ")
        + plain_number(needed) + QStringLiteral(" A, Itabel = ") + plain_number(table) + QStringLiteral(" A)");
    engineering::meld(engineering::kind_error, subject,
        engineering::bericht_teksten(QStringLiteral("sizing.zuded.not_available_in_size"), {second}));
}

void report_protection_too_large(const QString &subject, double needed, double rating, double table, int parallel)
{
    const QString i2 = QStringLiteral("I") + services::sub2();
    const QString iz = (parallel > 1 ? QString::number(parallel) + QStringLiteral("x") : QString())
        + capacity_number(table);
    const QString rn = capacity_number(needed);
    const QString device = plain_number(rating);
    engineering::meld(engineering::kind_error, subject,
        engineering::bericht_teksten(QStringLiteral("sizing.fuse.too_large_for_zuded"), {i2, rn, device, iz}));
}

void report_size_out_of_range(const QString &subject, int size)
{
    const QString number = QString::number(size) + QLatin1Char(')');
    engineering::meld(engineering::kind_error, subject,
        engineering::bericht_teksten(QStringLiteral("sizing.program_error.cross_section_number"), {number}));
}

QString thermal_criterion_text(bool exhausted)
{
    return services::interface_text(exhausted ? u"sizing.caption.max_thermal_load_exhausted" : u"sizing.caption.max_thermal_load");
}

} // namespace

int ex_klasse_grens(int temperature_class)
{
    constexpr int limits[] = {450, 300, 200, 135, 100, 85};
    return temperature_class >= 1 && temperature_class <= 6 ? limits[temperature_class - 1] : 1000;
}

void tabel_52(int module, int context, const QString &origin, double current, model::lijst2 &k,
              const model::lijst1 &b, const model::lijst5 &device, double extra_factor, bool &stop)
{
    // Built only for a message: composing it has side effects on the search words.
    const auto subject = [&] { return engineering::maak_string_vanafmodule(module, context, origin); };
    k.kriteriumgrens.thermisch_niveau = 999;
    const int saved_naast_elkaar = k.naast_elkaar;
    if (k.naast_elkaar_ivmparallberekend >= 1)
        k.naast_elkaar = k.naast_elkaar_ivmparallberekend;

    const int s0 = engineering::is_instrument(device) ? 1 : k.doorsnedemin_gekozen;
    const auto required_table_current = [&]() {
        double leg_faktor = 0;
        double r = current / bepaal_configuratie_factor(module, context, origin, s0, leg_faktor, b, k, stop);
        if (extra_factor > 0.0001)
            r *= extra_factor;
        return r;
    };
    const auto ex_holds = [&](int size, int parallel) {
        if (!k.EX_ja)
            return true;
        const int t = bepaal_ader_temp(module, context, origin, k, device, b, {.size = size, .parallel = parallel,
            .current = b.nom_stroom, .code1 = 22341, .code2 = 11021}, k.zlk_buitenkanttemp, stop);
        return t < ex_klasse_grens(k.EX_Tnr);
    };

    double required = required_table_current();
    const int parallel_max = std::max(model::definition_globals().velmo_parallel_max, 1);
    const int size_max = std::min(k.doorsnedemax_gekozen, model::max_size_nr);
    int s = s0;
    int n = k.parallel >= 1 ? k.parallel : 1;
    double t = 0;
    double previous = 0;
    double per_cable = required / n;
    bool ex_ok = true;
    bool searched = false;
    if (!stop) {
        for (;; ++n) {
            t = 0;
            if (k.schip_intermittend || k.isboegschroef)
                required = required_table_current();
            if (stop)
                break;
            per_cable = required / n;
            searched = true;
            for (s = s0;; ++s) {
                previous = t;
                t = zoek_stroom_in_tabel_52_op(module, context, origin, s, b, k, device, 63111);
                ex_ok = ex_holds(s, n);
                if (stop)
                    break;
                if ((ex_ok && t + 0.001 >= per_cable) || s >= size_max)
                    break;
            }
            // The explosion check cannot be met by more cables once the ambient itself reaches
            // the class limit: the count stops at the largest permitted.
            const bool more = (t + 0.001 < per_cable || !ex_ok) && n < parallel_max;
            if (!more || stop)
                break;
        }
    }

    if (!stop || !searched) {
        double leg_faktor = 0;
        k.iz_velmo_tabelA52_config_en_legfaktoren =
            stop ? 0.001
                 : t * bepaal_configuratie_factor(module, context, origin, s, leg_faktor, b, k, stop);
    } else {
        k.iz_velmo_tabelA52_config_en_legfaktoren = 0.001;
    }

    if (!stop) {
        if (std::abs(t) <= 0.001) {
            report_not_available(subject(), b.nom_stroom, per_cable, t);
            stop = true;
        } else {
            const bool exhausted = per_cable > t + 0.001 || !ex_ok;
            if (exhausted) {
                stop = true;
                engineering::zet_voortgang_fout();
                report_protection_too_large(subject(), per_cable, device.zekering, t, n);
                k.kriteriumgrens.s_keuze = thermal_criterion_text(true);
                k.kriteriumgrens.i_keuze = 1;
            }
            if (s < 1 || s > model::max_size_nr) {
                report_size_out_of_range(subject(), s);
                stop = true;
            } else {
                if (k.doorsnedenr < s || k.parallel < n) {
                    k.doorsnedenr = s;
                    k.parallel = n;
                    k.kriteriumgrens.s_keuze = thermal_criterion_text(false);
                    k.kriteriumgrens.i_keuze = 1;
                }
                // Where the requirement lies within the step from the previous size; equal
                // table currents of two sizes leave no step to measure.
                const double step = t - previous;
                const int level = std::abs(step) > 1e-9 ? int(std::nearbyint(100 * (per_cable - previous) / step)) : 100;
                k.kriteriumgrens.thermisch_niveau = std::max(level, 1);
            }
        }
    } else if (!searched) {
        report_not_available(subject(), b.nom_stroom, per_cable, t);
    }

    if (stop) {
        k.doorsnedenr = s0;
        k.parallel = 0;
    }
    k.naast_elkaar = saved_naast_elkaar;
}

} // namespace velmo::sizing
