#include "list/network/list_supply_closing_lines.h"

#include "list/rollup/list_power_rollup.h"
#include "list/run/list_result_text.h"
#include "list/run/list_zuded_run.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "platform/user_interaction.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"

#include <cmath>

namespace velmo::list {

namespace {

// The lines of these blocks exist in Dutch, English and German only.
bool taal_met_tekst() { return services::taal >= 0 && services::taal <= 2; }

QString t(QStringView key, const QStringList &arguments = {})
{
    return services::catalogue_text(key, services::taal, arguments);
}

QString d(double v) { return services::double_to_label(v, false, false, 0, 0); }
QString dr(double v) { return services::double_to_label(v, false, true, 0, 0); }


}  // namespace

void printen_L123(QStringList &regels)
{
    const model::DataModel &dm = model::data_model();
    const model::ProgramState &ps = model::program_state();
    const model::lijst1 &voeding = ps.trafomodule_verbonden_netwerk ? dm.basis_geg_trafo : dm.basis_geg_supply;
    if (!voeding.acdc_is_ac)
        return;
    const QString marge = print::marge_kantlijn(2);
    regels << QString() << QString() << marge << QStringLiteral("b");
    if (services::taal >= 0 && services::taal <= 5)
        regels << marge + t(u"list.closing.fasen_kop");
    regels << QStringLiteral("/b");
    if (ps.calculate_mainspower_of_subdistributors) {
        for (const QString &regel : board_rollup().kW_L123_s)
            regels << marge + regel;
        if (!board_rollup().getypt_vervangen.isEmpty() && taal_met_tekst())
            for (const QString &regel :
                 in_regels_van_de_tabel(t(u"list.closing.getypt_vervangen", {board_rollup().getypt_vervangen.join(QStringLiteral(", "))})))
                regels << marge + regel;
    } else {
        regels << marge;
        // In lines of the block's width, as the note beside it: the German one ran off the page.
        if (taal_met_tekst())
            for (const QString &regel : in_regels_van_de_tabel(t(u"list.closing.fasen_niet_berekend")))
                regels << marge + regel;
    }
}

void print_resultaat_naar_memo_aantallen(QStringList &regels, bool optie_1, bool optie_2, bool schrijven,
                                         const Aantallen &aantallen, double co2_kg, double kwh, double kwh_optie,
                                         const model::lijst1 &basis_geg_lokaal)
{
    if (taal_met_tekst())
        platform::interaction().set_status(t(u"list.closing.status"));
    if (!schrijven)
        return;
    const model::ProgramState &ps = model::program_state();
    const ListTotals &totaal = list_zuded_run().printer_velmo_totaal;
    const QString marge = print::marge_kantlijn(2);
    regels << marge;
    if (taal_met_tekst()) {
        regels << marge + t(u"list.closing.lengte") + QString::number(std::nearbyint(totaal.lengte), 'f', 0)
                + QStringLiteral(" [m]");
        if (ps.berekenen_incl_prijsinformatie) {
            // The price in the currency the settings give, as every other price of the program.
            regels << marge + t(u"list.closing.prijs") + d(services::afronden(totaal.prijs)) + QLatin1Char(' ')
                    + ps.currency_symbol;
            regels << marge + t(u"list.closing.montagetijd")
                    + services::double_to_label(services::afronden(totaal.montagetijd), true, true, 0, 0)
                    + t(u"trunk.rapport.uur");
        }
    }
    const double energie = optie_1 || optie_2 ? kwh_optie : kwh;
    regels << QString();
    add_aantallen(regels, marge, aantallen.motoren, aantallen.afsluiters, aantallen.voedingen, aantallen.instrumenten,
                  co2_kg, energie);
    if (model::data_model().zlk_supply.LCA_CO2.afdrukken && taal_met_tekst())
        regels << marge + t(u"list.closing.co2_energie", {services::sub2(), d(energie * ps.CO2_kg_per_kWh)});
    if (basis_geg_lokaal.kortsluitstroom_max > 0.0001) {
        regels << QString();
        if (taal_met_tekst()) {
            // The breaking capacity the device must have: never printed below the current.
            regels << marge + t(u"list.closing.icu")
                    + services::double_to_label_naar_boven(basis_geg_lokaal.kortsluitstroom_max / 1000, false, 0, 0)
                    + QStringLiteral(" kA maximum");
            regels << marge + QString(28, QLatin1Char(' ')) + d(basis_geg_lokaal.kortsluitstroom_min / 1000)
                    + QStringLiteral(" kA minimum");
        }
    }
}

void add_aantallen(QStringList &regels, const QString &marge, int motoren, int afsluiters, int voedingen,
                   int instrumenten, double co2_kg, double kwh)
{
    if (!taal_met_tekst())
        return;
    QString co2;
    if (co2_kg < 3999)
        co2 = dr(co2_kg) + QStringLiteral(" [kg CO2]");
    else if (co2_kg < 3999000)
        co2 = dr(co2_kg / 1000) + QStringLiteral(" [ton CO2]");
    else if (co2_kg < 3.999e9)
        co2 = dr(co2_kg / 1e6) + QStringLiteral(" [kton CO2]");
    else
        co2 = dr(co2_kg / 1e9) + QStringLiteral(" [Mton CO2]");
    co2 += t(u"list.closing.co2_velmos_waarom");
    regels << marge + t(u"list.closing.aantallen");
    regels << marge + t(u"list.closing.motoren") + QString::number(motoren);
    regels << marge + t(u"list.closing.afsluiters") + QString::number(afsluiters);
    regels << marge + t(u"list.closing.voedingen") + QString::number(voedingen);
    regels << marge + t(u"list.closing.instrumenten") + QString::number(instrumenten);
    if (kwh > 1)
        regels << marge + t(u"list.closing.dagenergie") + d(kwh) + QStringLiteral(" kWh");
    if (model::data_model().zlk_supply.LCA_CO2.afdrukken)
        regels << marge + t(u"list.closing.co2_velmos", {services::sub2()}) + co2;
}

}  // namespace velmo::list
