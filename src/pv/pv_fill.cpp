#include "pv/pv_fill.h"

#include "engineering/rating_series.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/tool_records.h"
#include "pv/pv_strings.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/value_query.h"

#include <cmath>
#include <optional>

namespace velmo::pv {

namespace {

constexpr int kleur_zuded_parameters = 23;
constexpr int kleur_pv = 8;
constexpr int knop_annuleren = 1;
constexpr int knop_stop = 7;

const QStringList lengtes = {"5",   "10",  "15",  "20",  "25",  "30",  "40",  "50",  "60",  "70",   "80",
                             "90",  "100", "120", "140", "160", "180", "200", "225", "250", "275",  "300",
                             "350", "400", "450", "500", "600", "700", "800", "900", "1000", "1100"};
const QStringList spanningsverliezen = {"0,5", "1", "1,5", "2", "2,3", "2,5", "3", "3,5",
                                        "4",   "4,5", "5", "6", "7", "8",   "9", "10"};

QString label(double v) { return services::double_to_label(v, false, false, 0, 0); }

// The notice before a query; false when the user cancels the command there.
bool uitleg(model::NoticeFlag flag, QStringView key, const QStringList &argumenten = {})
{
    return model::toon_melding(flag, services::catalogue_message(key, argumenten)) != knop_annuleren;
}

struct Vraag {
    QStringView titel, rij;
    QStringList argumenten = {}; // of the title and row texts
    QString eenheid = {};
    QStringList keuzes = {};
    int kleur = kleur_zuded_parameters;
    const char *help = "";
    double minimum = 0, maximum = 0;
    bool geheel = false;
};

// Asks until an accepted value or the user stops; `vooraf` gives the preset text of each query.
// `fout` shows the refusal of what was typed and answers whether to ask again.
std::optional<double> vraag_waarde(const Vraag &v, const std::function<QString()> &vooraf,
                                   const std::function<bool(double gelezen, const QString &getypt)> &fout)
{
    for (;;) {
        services::WaardeOpvragen q;
        q.set_title(v.titel, v.argumenten);
        services::WaardeRij &rij = q.rows[1];
        rij.shown = true;
        rij.set_left_label(v.rij, v.argumenten);
        rij.set_right_label(v.eenheid, v.eenheid, v.eenheid);
        rij.items = v.keuzes;
        rij.text = vooraf();
        q.cancel_shown = true;
        q.colour = engineering::bepaal_velmoform_kleur(kleur_pv, v.kleur);
        q.help_key = QString::fromLatin1(v.help);
        if (!services::do_vqmwaardeopvragen(q))
            return std::nullopt;
        const std::optional<double> gelezen = services::typed_number(q.rows[1].text);
        const bool geheel = !v.geheel || (gelezen && *gelezen == std::floor(*gelezen));
        if (gelezen && geheel && *gelezen >= v.minimum && *gelezen <= v.maximum)
            return *gelezen;
        if (!fout(gelezen.value_or(0), q.rows[1].text))
            return std::nullopt;
    }
}

model::lijst800 &array() { return model::data_model().PVarray; }

bool lengte_fout()
{
    return services::toon_bericht(u"pv.vullen.lengte_fout", {label(0.001)}) != knop_stop;
}

} // namespace

bool vullen_lengte(int niveau)
{
    const bool stam = niveau == 1;
    if (!uitleg(model::NoticeFlag::getoond_opvragen_PVarray_lengte1,
                stam ? u"pv.vullen.lengte1_uitleg" : u"pv.vullen.lengte2_uitleg"))
        return false;
    const Vraag v{.titel = stam ? u"pv.vullen.lengte1_titel" : u"pv.vullen.lengte2_titel",
                  .rij = stam ? u"pv.vullen.lengte1_rij" : u"pv.vullen.lengte2_rij",
                  .eenheid = QStringLiteral("m"),
                  .keuzes = lengtes,
                  .help = stam ? "PV_stamvelmo_lengte1" : "PV_stamvelmo_lengte2",
                  .minimum = 0.001,
                  .maximum = 20000};
    const std::optional<double> lengte =
        vraag_waarde(v, [] { return QString(); }, [](double, const QString &) { return lengte_fout(); });
    if (!lengte)
        return false;
    model::lijst800 &a = array();
    // String 1 has no trunk segment.
    for (int i = stam ? 2 : 1; i <= strengen(a); ++i)
        a.lengte[niveau][i] = *lengte;
    return true;
}

bool verdeel_dumax_stam(model::lijst800 &pv, double v)
{
    const int n = strengen(pv);
    const int k = combinerbox_stringnr(pv);
    if (pv.eris_een_combinerbox_stamvelmo && k >= 1) {
        pv.max_spanningsverlies_stamvelmo = v;
        pv.dumax[1][k] = v;
        return true;
    }
    // Only the segments of strings 2 to n receive a share, so only they weigh: the shares then
    // add up to the drop asked.
    double S = 0;
    for (int i = 2; i <= n; ++i)
        S += pv.lengte[1][i] * i;
    if (n >= 2 && !(S > 0))
        return false;
    pv.max_spanningsverlies_stamvelmo = v;
    for (int i = 2; i <= n; ++i)
        pv.dumax[1][i] = v * pv.lengte[1][i] * i / S;
    return true;
}

bool vullen_dumax_stam()
{
    model::lijst800 &a = array();
    const int n = strengen(a);
    double L = a.lengte[2][1];
    for (int i = 2; i <= n; ++i)
        L += a.lengte[1][i];
    if (!uitleg(model::NoticeFlag::getoond_opvragenmax_spanningsverlies_PV_stamvelmo1, u"pv.vullen.dumax1_uitleg",
                {label(L), QString::number(n)}))
        return false;
    const Vraag v{.titel = u"pv.vullen.dumax1_titel",
                  .rij = u"pv.vullen.dumax1_rij",
                  .eenheid = QStringLiteral("%"),
                  .keuzes = spanningsverliezen,
                  .help = "PV_stamvelmo_dumax",
                  .minimum = 0.01,
                  .maximum = 20};
    const std::optional<double> d = vraag_waarde(
        v, [&a] { return services::double_to_label(a.max_spanningsverlies_stamvelmo, false, false, 0, 1); },
        [](double, const QString &) { return services::toon_bericht(u"pv.vullen.dumax1_fout") != knop_stop; });
    if (!d)
        return false;
    model::toon_melding(model::NoticeFlag::getoond_opvragenmax_spanningsverlies_PV_stamvelmo2,
                        services::catalogue_message(u"pv.vullen.dumax1_verdeeld", {label(*d)}));
    if (!verdeel_dumax_stam(a, *d)) {
        // No segment has a length to weigh the shares by: nothing is written.
        lengte_fout();
        return false;
    }
    return true;
}

bool vullen_dumax_string()
{
    if (!uitleg(model::NoticeFlag::getoond_opvragenmax_spanningsverlies_PV_stringvelmo, u"pv.vullen.dumax2_uitleg"))
        return false;
    model::lijst800 &a = array();
    const Vraag v{.titel = u"pv.vullen.dumax2_titel",
                  .rij = u"pv.vullen.dumax2_rij",
                  .eenheid = QStringLiteral("%"),
                  .keuzes = spanningsverliezen,
                  .help = "PV_stringvelmo_dumax",
                  .minimum = 0.01,
                  .maximum = 20};
    const std::optional<double> d = vraag_waarde(
        v, [&a] { return services::double_to_label(a.dumax[2][1], false, false, 0, 1); },
        [](double gelezen, const QString &getypt) {
            const QString waarde = services::typed_number(getypt) ? label(gelezen) : getypt.trimmed();
            return services::toon_bericht(u"pv.vullen.dumax2_fout", {waarde}) != knop_stop;
        });
    if (!d)
        return false;
    for (int i = 1; i <= 36; ++i)
        a.dumax[2][i] = *d;
    return true;
}

bool vullen_panelen()
{
    model::lijst800 &a = array();
    const QString woord = s_pnloptmzr(a);
    if (!uitleg(model::NoticeFlag::getoond_opvragenmax_spanningsverlies_PV_stringvelmo, u"pv.vullen.panelen_uitleg", {woord}))
        return false;
    const Vraag v{.titel = u"pv.vullen.panelen_titel",
                  .rij = u"pv.vullen.panelen_rij",
                  .argumenten = {woord},
                  .eenheid = QStringLiteral("-"),
                  .kleur = kleur_pv,
                  .help = "PV_stringvelmo_dumax",
                  .minimum = 1,
                  .maximum = 1000,
                  .geheel = true};
    const std::optional<double> aantal = vraag_waarde(
        v, [] { return services::interface_text(u"pv.vullen.waarde_ingeven"); },
        [&woord](double, const QString &getypt) {
            return services::toon_bericht(u"pv.vullen.panelen_fout", {woord, getypt.trimmed()}) != knop_stop;
        });
    if (!aantal)
        return false;
    a.aantal_panelenperstreng.fill(int(*aantal));
    return true;
}

} // namespace velmo::pv
