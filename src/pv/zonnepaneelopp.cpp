#include "pv/zonnepaneelopp.h"

#include <limits>

namespace velmo::pv {

namespace {

// A value outside [lower, upper] (or no number at all) is wrong; the bounds are valid.
bool buiten(double value, double lower, double upper) { return !(value >= lower && value <= upper); }

// "0,65?" in Dutch and German, "0.65?" in English; the other languages show no mark.
std::optional<QString> factor_mark(const char *value, int taal)
{
    if (taal == 1)
        return QString::fromLatin1(value) + QLatin1Char('?');
    if (taal == 0 || taal == 2)
        return QString::fromLatin1(value).replace(QLatin1Char('.'), QLatin1Char(',')) + QLatin1Char('?');
    return std::nullopt;
}

} // namespace

void zonnepaneelopp_zonder_accu(model::lijst77 &z)
{
    if (z.zon_met_accu)
        return;
    z.zon_bedrijfsurenafnemers = z.zon_zonuren_perdag;
    z.zon_accurendement = 1;
}

ZonResultaat bereken_zonnepaneelopp(model::lijst77 &z, int taal, bool pv_voeding_op_stroom)
{
    zonnepaneelopp_zonder_accu(z);
    ZonResultaat r;
    const auto wrong = [&r](ZonVeld veld, std::optional<QString> tekst) { r.fouten.push_back({veld, std::move(tekst)}); };
    if (buiten(z.zon_Piekvermogenperpaneel, 1, std::numeric_limits<double>::infinity()))
        wrong(ZonVeld::piekvermogen_per_paneel, QStringLiteral(" ?"));
    if (buiten(z.zon_bedrijfsurenafnemers, 1, 10000)) {
        z.zon_bedrijfsurenafnemers = 1;
        wrong(ZonVeld::bedrijfsuren, QStringLiteral("  ?"));
    }
    if (buiten(z.zon_zonuren_perdag, 1, 10000)) {
        z.zon_zonuren_perdag = 1;
        wrong(ZonVeld::zonuren, QStringLiteral("  1"));
    }
    if (buiten(z.zon_opstelling, 0.1, 5)) {
        z.zon_opstelling = 1.35;
        wrong(ZonVeld::opstelling, QString::fromLatin1(taal == 1 ? "1.35" : "1,35"));
    }
    if (buiten(z.zon_slechtweerfaktor, 0.1, 1)) {
        z.zon_slechtweerfaktor = 0.65;
        wrong(ZonVeld::slechtweerfaktor, factor_mark("0.65", taal));
    }
    if (buiten(z.zon_accurendement, 0.1, 1)) {
        z.zon_accurendement = 0.8;
        wrong(ZonVeld::accurendement, factor_mark(" 0.8", taal));
    }
    if (buiten(z.zon_omvormer_rendement, 0.1, 1)) {
        z.zon_omvormer_rendement = 0.95;
        wrong(ZonVeld::omvormer_rendement, factor_mark("0.95", taal));
    }
    if (buiten(z.zon_paneel_rendement, 0.05, 0.5)) {
        z.zon_paneel_rendement = 0.15;
        wrong(ZonVeld::paneel_rendement, factor_mark("0.15", taal));
    }
    if (buiten(z.zon_aardelocatie, 0.4, 1)) {
        z.zon_aardelocatie = 0.9;
        wrong(ZonVeld::aardelocatie, factor_mark("0.9", taal));
    }

    r.accu_ontbreekt = pv_voeding_op_stroom && z.zon_accurendement == 1 && z.zon_bedrijfsurenafnemers > z.zon_zonuren_perdag;

    const double hs = z.zon_zonuren_perdag;
    const double hb = z.zon_bedrijfsurenafnemers;
    // The energy the consumers use in a day, Wh. Without battery it is what the yearly yield
    // wanted gives; with battery the consumers' power over their operating hours, and the
    // yearly yield follows from it before the panels are counted, so that panels and area
    // agree.
    double dag_Wh = 0;
    if (z.zon_met_accu) {
        dag_Wh = z.zon_gewenste_vermogen * hb;
        z.zon_opbrengstperjaar = dag_Wh * 365;
    } else {
        dag_Wh = z.zon_opbrengstperjaar / 365;
    }
    if (r.geldig()) {
        if (!z.zon_met_accu)
            z.zon_gewenste_vermogen = z.zon_opbrengstperjaar / hs / 365;
        const double P = z.zon_gewenste_vermogen;
        r.oppervlak = P * hb / hs / z.zon_accurendement / z.zon_opstelling / z.zon_slechtweerfaktor / z.zon_paneel_rendement
                      / z.zon_omvormer_rendement / z.zon_aardelocatie / zon_instraling;
        // The panel efficiency is not in it: the peak power is that of the panel's own area.
        const double W = z.zon_Piekvermogenperpaneel * z.zon_accurendement * z.zon_opstelling * z.zon_slechtweerfaktor
                         * z.zon_omvormer_rendement * z.zon_aardelocatie;
        r.aantal_panelen = z.zon_opbrengstperjaar / 365 / hs / W;
        r.piekvermogen = r.aantal_panelen * z.zon_Piekvermogenperpaneel;
    }
    r.opbrengst_per_dag = dag_Wh / 1000;
    r.opbrengst_per_jaar = r.opbrengst_per_dag * 365;
    r.co2_footprint = r.opbrengst_per_jaar * co2_ton_per_kWh;
    return r;
}

void zet_zon_standaard(model::lijst77 &z, ZonStandaard set)
{
    struct Waarden {
        double zonuren, slechtweer, locatie;
    };
    constexpr Waarden europa{6.0, 0.65, 0.8}, noord_afrika{6.0, 0.95, 1.0}, noordpool{2.0, 0.7, 0.5};
    const Waarden &w = set == ZonStandaard::europa ? europa : set == ZonStandaard::noord_afrika ? noord_afrika : noordpool;
    z.zon_zonuren_perdag = w.zonuren;
    z.zon_slechtweerfaktor = w.slechtweer;
    z.zon_aardelocatie = w.locatie;
}

} // namespace velmo::pv
