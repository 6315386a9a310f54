#include "sizing/groundwater_wizard.h"

#include "model/lijst2.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"

namespace velmo::sizing {

namespace {

struct GrondwaterSoort {
    double droog;         // K·m/W, dry
    double onder_water;   // K·m/W, below the water table
    double capillair;     // cm, height of the capillary zone
    double funiculair;    // cm, height of the funicular zone
};

constexpr GrondwaterSoort grondwater_soorten[aantal_grondsoorten] = {
    {20.0, 1.65, 100, 200},   // humus
    {8.0, 1.65, 100, 200},    // sand, somewhat organic
    {6.0, 1.65, 20, 40},      // sand, coarse, gravel
    {5.0, 1.5, 50, 100},      // sand, coarse normal
    {5.0, 1.4, 100, 200},     // sand, medium
    {5.0, 1.3, 150, 300},     // sand, fine
    {3.0, 1.3, 180, 350},     // sand, fine and tamped
    {4.0, 2.0, 200, 400},     // clay
    {5.0, 3.0, 300, 600},     // loam
};

bool is_grondwater_soort(int kind) { return kind >= 0 && kind < aantal_grondsoorten; }
bool is_regenval_antwoord(int rain) { return rain >= 0 && rain <= 2; }

} // namespace

bool grondwater_antwoorden_compleet(const model::lijst230 &w)
{
    return is_regenval_antwoord(w.regenval) && is_grondwater_soort(w.grondsoort_pendulair) && is_grondwater_soort(w.grondsoort_funicu_capillair)
           && w.diepte_funicu_capillair > 0 && w.diepte_grondwater > 0;
}

bool waarden_ok_ingevuld(const model::lijst230 &w)
{
    bool ok = true;
    if (!is_regenval_antwoord(w.regenval) || !is_grondwater_soort(w.grondsoort_pendulair) || !is_grondwater_soort(w.grondsoort_funicu_capillair)) {
        services::toon_bericht(QStringLiteral("sizing.groundwater.soil_type_missing"));
        ok = false;
    }
    if (w.diepte_funicu_capillair <= 0 || w.diepte_grondwater <= 0) {
        services::toon_bericht(QStringLiteral("sizing.groundwater.soil_depth_missing"));
        ok = false;
    }
    return ok;
}

GrondwaterUitkomst bereken_grondwaterpeil(const model::lijst230 &w)
{
    GrondwaterUitkomst u;
    const double d_b = w.diepte_funicu_capillair;
    const double d_w = w.diepte_grondwater;
    const double d_c = w.diepte_velmos;
    const GrondwaterSoort onder = grondwater_soorten[is_grondwater_soort(w.grondsoort_funicu_capillair) ? w.grondsoort_funicu_capillair : 0];
    u.capillair_cm = onder.capillair;
    u.funiculair_cm = onder.funiculair;
    double r = 0;
    if (d_c < d_w) {
        u.zone = zone_pendulair;
        const int kind = d_c < d_b ? w.grondsoort_pendulair : w.grondsoort_funicu_capillair;
        u.kleur = d_c < d_b ? GrondKleur::bovenlaag : GrondKleur::onderlaag;
        if (is_grondwater_soort(kind))
            r = grondwater_soorten[kind].droog;
        if (w.eris_backfill && is_grondwater_soort(w.grondsoort_backfill))
            r = grondwater_soorten[w.grondsoort_backfill].droog;
        double h = d_w - d_c;
        if (h < onder.capillair + 1) {
            r *= 0.16;
            u.zone = zone_capillair;
            u.kleur = GrondKleur::capillair;
        } else {
            h -= onder.capillair;
            if (h > 0 && h < onder.funiculair + 1) {
                r *= 0.3;
                u.zone = zone_funiculair;
                u.kleur = GrondKleur::funiculair;
            }
        }
        static constexpr double regen_funiculair[3] = {0.6, 0.8, 1.0};
        static constexpr double regen_pendulair[3] = {0.3, 0.7, 1.0};
        if (is_regenval_antwoord(w.regenval)) {
            if (u.zone == zone_funiculair)
                r *= regen_funiculair[w.regenval];
            else if (u.zone == zone_pendulair)
                r *= regen_pendulair[w.regenval];
        }
    } else if (d_c > d_w) {
        u.zone = zone_grondwater;
        u.kleur = GrondKleur::grondwater;
        r = is_grondwater_soort(w.grondsoort_grondwater) ? grondwater_soorten[w.grondsoort_grondwater].onder_water : 0;
    }
    if (r < 0.001) {
        u.zone = zone_geen;
        r = 0;
    }
    u.weerstand = r;
    return u;
}

QString grondwater_zone_tekst(const model::lijst230 &w, const GrondwaterUitkomst &u)
{
    switch (u.zone) {
    case zone_pendulair:
        if (w.regenval == 0)
            return services::interface_text(QStringLiteral("sizing.caption.pendular_humid"));
        if (w.regenval == 1)
            return services::interface_text(QStringLiteral("sizing.caption.pendular_little_damp"));
        return services::interface_text(QStringLiteral("sizing.caption.dry_soil"));
    case zone_funiculair:
        return services::interface_text(QStringLiteral("sizing.caption.funicular_layer"));
    case zone_capillair:
        return services::interface_text(QStringLiteral("sizing.caption.capillary_layer"));
    case zone_grondwater:
        return services::interface_text(QStringLiteral("sizing.caption.in_ground_water"));
    default:
        return services::interface_text(QStringLiteral("sizing.caption.no_ground_layer"));
    }
}

QString grondwater_weerstand_tekst(double resistance)
{
    return services::interface_text(QStringLiteral("sizing.caption.soil_resistance_calculated"))
           + services::double_to_label(resistance, false, false, 0, 0) + QStringLiteral(" K•m/W");
}

bool bepaal_resultaat_wizard_grondwaterpeil(model::lijst2 &z)
{
    model::lijst230 &w = z.grondwaterwizard;
    const GrondwaterUitkomst u = bereken_grondwaterpeil(w);
    w.berekende_grondsoort = u.zone;
    if (u.zone == zone_geen) {
        services::toon_bericht(QStringLiteral("sizing.groundwater.no_ground_layer"));
        return false;
    }
    z.grondweerstand_d = u.weerstand;
    z.grondvelmodiepte = w.diepte_velmos / 100;
    return true;
}

} // namespace velmo::sizing
