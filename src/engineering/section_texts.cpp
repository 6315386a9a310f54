#include "engineering/section_texts.h"

#include "engineering/conductor_sections.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/conductor_tables.h"
#include "model/velmotype.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/words.h"

#include <cmath>

namespace velmo::engineering {

namespace {

// Fixed point without leading blanks: whole above 2.99, one decimal above 0.99, else two.
QString section_format(double value)
{
    const int decimals = value > 2.99 ? 0 : value > 0.99 ? 1 : 2;
    return QString::number(value, 'f', decimals);
}

QString general_format(double value) { return services::double_to_label(value, false, false, 0, 0); }

QString count_x(int count) { return QString::number(count) + QLatin1Char('x'); }

struct SizeQuery {
    int module;
    int context;
    const QString &origin;
    const model::lijst2 &zuded;
    bool copper;
    bool &error;

    double neutral(int &parallel) const
    {
        return bepaal_nul_doorsnede_bij_fasedoorsnede({module, context, origin}, zuded.nul, zuded.velmotype_volgnr,
                                                      zuded.doorsnedenr, zuded.nulvastedoorsnedenr, parallel,
                                                      copper, error);
    }
    double earth(int &parallel) const
    {
        return bepaal_aarde_doorsnede_bij_fasedoorsnede({module, context, origin}, zuded.aarde, zuded.velmotype_volgnr,
                                                        zuded.doorsnedenr, zuded.aardevastedoorsnedenr, parallel,
                                                        copper, error);
    }
};

QString user_construction_text(const model::lijst1 &base, const model::lijst2 &zuded)
{
    const model::velmotype &type = velmotype_of(zuded);
    const int n = zuded.doorsnedenr;
    QString text;
    if (zuded.parallel >= 2)
        text += QString::number(zuded.parallel) + QStringLiteral("x (");
    if (base.fasen_is_3)
        text += QStringLiteral("3x");
    text += section_format(model::conductor_tables().sizes.mm2AWG[n]);
    if (type.aarde_aanwezig >= 1)
        text += QLatin1Char('+') + section_format(type.aarde_doorsnede[n]);
    if (type.nul_aanwezig >= 1)
        text += QLatin1Char('+') + section_format(type.nul_doorsnede[n]);
    if (type.afscherming_aanwezig >= 2)
        text += QLatin1Char('/') + section_format(type.afscherming_doorsnede[n]);
    if (zuded.parallel >= 2)
        text += QLatin1Char(')');
    return text;
}

QString single_phase_text(const SizeQuery &q, const model::lijst1 &base)
{
    const model::lijst2 &k = q.zuded;
    const QString s = general_format(model::conductor_tables().sizes.mm2AWG[k.doorsnedenr]);
    const QString label = model::conductor_tables().sizes.mm2AWG_s[k.doorsnedenr];
    auto grouped = [](int count, const QString &inner) {
        return count != 1 ? QString::number(count) + QStringLiteral(" x (") + inner + QStringLiteral(") ") : inner;
    };
    if (k.nul <= 1 && k.aarde <= 1) {
        const QString prefix = k.parallel >= 2 ? QString::number(k.parallel) + QStringLiteral("x ") : QString();
        return prefix + count_x(tel_aantal_aders(k, base, true)) + label;
    }
    // A conductor laid once beside the set of cables stands outside the bracket.
    QString inside = s, outside;
    int parallel = k.parallel;
    auto add = [&](int laid, const QString &size) {
        if (laid < k.parallel)
            outside += QStringLiteral("+ ") + size;
        else
            inside += QLatin1Char('+') + size;
    };
    const int neutrals = aantal_geleiders_van_keuze(k, k.nul, k.parallel);
    const int earths = aantal_beschermingsgeleiders(k, k.parallel);
    if (k.nul >= 2 && k.aarde <= 1) {
        if (k.aarde == 1)
            inside += QLatin1Char('+') + s;
        const QString n = general_format(q.neutral(parallel));
        add(neutrals, n);
        return grouped(parallel, inside) + outside;
    }
    if (k.nul <= 1) {
        if (k.nul == 1)
            inside += QLatin1Char('+') + s;
        const QString a = general_format(q.earth(parallel));
        add(earths, a);
        return grouped(parallel, inside) + outside;
    }
    int earth_parallel = k.parallel;
    const QString a = general_format(q.earth(earth_parallel));
    add(earths, a);
    const QString n = general_format(q.neutral(parallel));
    add(neutrals, n);
    return grouped(parallel, inside) + outside;
}

QString three_phase_multi_core_text(const SizeQuery &q, const model::lijst1 &base)
{
    const model::lijst2 &k = q.zuded;
    int parallel = k.parallel;
    QString extra;
    auto append = [&](int choice, double size) {
        if (choice == 4)
            size /= 3;
        if (!extra.isEmpty())
            extra += QLatin1Char('+');
        extra += (choice == 4 ? QStringLiteral("3x") : QString()) + section_format(size);
    };
    if (k.nul >= 2)
        append(k.nul, q.neutral(parallel));
    // A protective conductor laid once beside the set stands outside the bracket.
    const bool earth_once = k.aarde >= 2 && k.parallel >= 2 && aantal_beschermingsgeleiders(k, k.parallel) == 1;
    QString earth_outside;
    if (earth_once) {
        int earth_parallel = k.parallel;
        earth_outside = QLatin1Char('+') + section_format(q.earth(earth_parallel));
    } else if (k.aarde >= 2) {
        append(k.aarde, q.earth(parallel));
    }
    const int cores = tel_aantal_aders(k, base, true) - (k.nul >= 2 ? 1 : 0) - (k.aarde >= 2 ? 1 : 0);
    QString text;
    if (parallel >= 2)
        text += count_x(parallel) + QLatin1Char('(');
    text += count_x(cores) + model::conductor_tables().sizes.mm2AWG_s[k.doorsnedenr];
    if (!extra.isEmpty())
        text += QLatin1Char('+') + extra;
    if (parallel >= 2)
        text += QLatin1Char(')');
    return text + earth_outside;
}

QString three_phase_single_core_text(const SizeQuery &q)
{
    const model::lijst2 &k = q.zuded;
    const QString label = model::conductor_tables().sizes.mm2AWG_s[k.doorsnedenr];
    const QString r = k.parallel >= 2 ? count_x(k.parallel) : QString();
    QString text = r + QStringLiteral("3x") + label;
    auto append = [&](int choice, bool neutral) {
        if (choice <= 0)
            return;
        if (choice == 1) {
            text += QLatin1Char('+') + r + label;
        } else if (choice == 2) {
            int copy = k.parallel;
            const double size = neutral ? q.neutral(copy) : q.earth(copy);
            text += QLatin1Char('+') + (copy > 1 ? count_x(copy) : QString()) + section_format(size);
        } else {
            int copy = k.parallel;
            const double size = neutral ? q.neutral(copy) : q.earth(copy);
            const int laid = neutral ? aantal_geleiders_van_keuze(k, choice, copy) : aantal_beschermingsgeleiders(k, copy);
            text += QLatin1Char('+') + (laid > 1 ? count_x(laid) : QString()) + section_format(size);
        }
    };
    append(k.nul, true);
    append(k.aarde, false);
    return text;
}

} // namespace

int tel_aantal_aders(const model::lijst2 &zuded, const model::lijst1 &base, bool count_neutral_and_earth)
{
    if (!base.fasen_is_3)
        return 2 + (zuded.aarde >= 1 ? 1 : 0);
    int cores = 3;
    if (count_neutral_and_earth)
        cores += (zuded.nul >= 1 ? 1 : 0) + (zuded.aarde >= 1 ? 1 : 0);
    return cores;
}

QString maak_string_van_velmo_doorsnede(int module, int context, const QString &origin, int error_number,
                                        const model::lijst1 &base, const model::lijst2 &zuded,
                                        const model::lijst5 &, bool, bool &error)
{
    int size_number = zuded.doorsnedenr;
    if (!model::check_doorsnedenr(module, context, origin, error_number, 1362, 0, size_number, true)) {
        error = true;
        return services::catalogue_text(u"services.word.fout", services::taal);
    }
    QString text;
    const int row = zuded.velmotype_volgnr;
    if (row >= 1 && row <= 8) {
        text = user_construction_text(base, zuded);
    } else {
        const SizeQuery query{module, context, origin, zuded, is_koper(row), error};
        if (!base.fasen_is_3)
            text = single_phase_text(query, base);
        else if (!zuded.een_aderig)
            text = three_phase_multi_core_text(query, base);
        else
            text = three_phase_single_core_text(query);
        if (zuded.afgeschermd >= 1) {
            model::lijst2 copy = zuded;
            const QString screen = section_format(bepaal_afscherming_doorsnede_bij_fasedoorsnede(
                module, context, origin, copy, zuded.doorsnedenr, 8111, error_number));
            if (!screen.isEmpty())
                text += QLatin1Char('/') + screen;
        }
    }
    if (services::taal == 1)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    else
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString maak_string_van_doorsnede_extravelmo(const model::lijst5 &device, int n)
{
    if (!device.extravelmo.contains(n))
        return QString();
    const model::lijst514 &extra = device.extravelmo[n];
    if (extra.lengte <= 0 || extra.doorsnedenr < 1 || extra.doorsnedenr > 31)
        return QString();
    QString text = QString::number(extra.lengte) + QStringLiteral(" m, ");
    if (extra.parallel > 1)
        text += QString::number(extra.parallel) + QStringLiteral(" /");
    return text + general_format(model::conductor_tables().sizes.mm2AWG[extra.doorsnedenr]) + QLatin1Char(' ')
        + model::conductor_tables().sizes.mm2AWG_caption;
}

double lengte_beide_routes(const model::lijst2 &route1, const model::lijst2 &route2)
{
    return route1.lengte + (route1.dubbele_legwijze ? route2.lengte : 0.0);
}

double maak_lengte_vandubbelelengte(const model::lijst2 &route1, const model::lijst2 &route2)
{
    double length = lengte_beide_routes(route1, route2);
    if (route1.is_awg != 0 && route1.is_awg != 3)
        length = services::m_to_ft(length);
    return length;
}

QString lengte_met_eenheid(const model::lijst2 &route1, const model::lijst2 &route2, bool heel)
{
    const double metres = lengte_beide_routes(route1, route2);
    const double shown = services::GradenCF_is_C ? metres : services::m_to_ft(metres);
    const QString number = heel ? QString::number(int(std::nearbyint(shown))) : services::double_to_label(shown, false, false, 0, 0);
    return number + QLatin1Char(' ') + services::m_ft_string();
}

} // namespace velmo::engineering
