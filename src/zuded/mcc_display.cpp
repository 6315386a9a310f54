// The MCC page of the result detail window: field height, energy loss in the switchboard, the
// short-circuit current of the rails and the force between them.
#include "zuded/impedance_display.h"

#include "engineering/data_file.h"
#include "engineering/electrical_formulas.h"
#include "model/circuit_codes.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "platform/file_paths.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/impedance.h"
#include "sizing/mcc_field.h"
#include "zuded/result_placeholders.h"
#include "zuded/result_sentences.h"

#include <algorithm>
#include <cmath>

namespace velmo::zuded {

namespace {

constexpr int mcc_lijst_fout = 944;
constexpr int mcc_impedantie_fout = 97761;
constexpr double mu0_over_2pi = 2e-7;   // H/m
constexpr int rail_punt = 196;          // the point of the short-circuit curve the rails carry


// The MCC system the dimension tables are read for: line 6 of the list of systems. A list that
// cannot be read or names none is reported and gives nothing; the calculation goes on without
// the MCC page (a missing data file must not end the program and lose the user's work).
std::optional<QString> mcc_systeem()
{
    const QString naam = QStringLiteral("Mccdimensions_list.dat");
    // Kept while the file is unchanged: every Calculate shows the MCC page. The name as it is
    // spelled is what the search in any case would find first, so a file of that name is read
    // without the search.
    QString bestand = platform::join_path(model::dir_data_alg, naam);
    bool afwezig = false;
    std::optional<QStringList> regels = engineering::lees_aanwezige_data_regels(bestand, mcc_lijst_fout, afwezig);
    if (afwezig) {
        const platform::ResolvedPath pad = platform::find_file(model::dir_data_alg, naam);
        if (!pad.path.isEmpty())
            bestand = pad.path;
        regels = engineering::lees_data_regels(bestand, mcc_lijst_fout);
    }
    if (!regels)
        return std::nullopt;
    const QString systeem = regels->value(5).trimmed();
    if (systeem.isEmpty()) {
        services::toon_bericht(u"zuded.mcc_display.list_without_type", {bestand});
        return std::nullopt;
    }
    return systeem;
}

} // namespace

std::optional<double> kracht_tussen_rails(double i, double lengte, double afstand)
{
    if (!(lengte > 0) || !(afstand > 0))
        return std::nullopt;
    return mu0_over_2pi * (std::sqrt(3.0) / 2) * i * i * lengte / afstand;
}

double mcc_energieverlies(double stroom, double r5, bool drie_fasen, double kw, int circuit, bool ac)
{
    const double p = std::max(kw, 0.0);
    double verlies = stroom * stroom * r5 * (drie_fasen ? 3 : 2) / 1000;
    verlies += p >= 200 ? 0.117 : p >= 50 ? 0.075 : p >= 25 ? 0.05 : 0.025;
    verlies += 0.001 * std::sqrt(2 * p) * (p >= 200 ? 2 : 1);
    if (model::is_motor(circuit)) {
        verlies += 0.005;
        verlies += p * 0.001 / 5 * (p <= 15 && !ac ? 3 : 1);
        verlies += 0.005;
        if (model::is_vsd_inkast(circuit))
            verlies += p * 0.03;
        verlies += 0.0001 + 0.003;
    }
    return verlies;
}

MccWaarden mcc_inbouw_data(AfgaandDisplay &display)
{
    MccWaarden w;
    const std::optional<QString> systeem = mcc_systeem();
    if (!systeem)
        return w;
    w.gelezen = true;
    w.systeem = *systeem;

    model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst2 &k = m.zlk_afgaand;
    const int circuit = m.schakeling_afgaand.circuit;
    const auto u12 = [&](Detail name, const QString &text) { display.velmou12[name].text = text; };

    w.hoogte = sizing::afmeting_MCC_veld(w.systeem, circuit, b.nom_stroom, w.fout);
    double r5 = 0, xl = 0, xc = 0, verlies = 0;
    if (!w.fout)
        sizing::bepaal_impedantie({1, 0, QString()}, sizing::geleider_fase, k, b, {.size = k.doorsnedenr,
            .parallel = k.parallel, .length = 5, .temperature = k.zlk_adertemp, .error_number = mcc_impedantie_fout},
            {r5, xl, xc, verlies}, w.fout);
    if (w.fout) {
        u12(Detail::mcc_inbouwhoogte, result_text(QStringLiteral("zuded.result.mcc_fout")));
        return w;
    }
    u12(Detail::mcc_inbouwhoogte, QLatin1Char(' ') + QString::number(w.hoogte).rightJustified(5, QLatin1Char(' ')));

    w.verlies_kW = mcc_energieverlies(b.nom_stroom, r5, b.fasen_is_3, b.kW, circuit, b.acdc_is_ac);
    u12(Detail::mcc_energy_loss, services::double_to_label(w.verlies_kW, true, true, 6, 1));
    w.Ik_rail_kA = m.kortsluitstroom_0_5sec.stroom[rail_punt] / 1000;
    u12(Detail::shortcircuitcurrent_rail, resultaat_getal(w.Ik_rail_kA));

    model::lijst31 &rail = m.rail;
    u12(Detail::length_of_rail_krachtberekening, services::double_to_label(rail.raillengte_ivmkrachtberekening * 100, true, false, 0, 1));
    if (rail.railgeleiderafstand_ivmkrachtberekening < 0.001)
        rail.railgeleiderafstand_ivmkrachtberekening = 0.001;
    u12(Detail::afstandrailgeleiders,
        services::double_to_label(rail.railgeleiderafstand_ivmkrachtberekening * 100, true, false, 0, 1));

    const double ik = b.kortsluitstroom_max;
    const double kappa = engineering::bereken_stootfaktor_uit_R_gedeeldoor_X(1, 0, b.RX);
    w.kracht = kracht_tussen_rails(ik, rail.raillengte_ivmkrachtberekening, rail.railgeleiderafstand_ivmkrachtberekening);
    w.kracht_piek = kracht_tussen_rails(kappa * std::sqrt(2.0) * ik, rail.raillengte_ivmkrachtberekening,
                                        rail.railgeleiderafstand_ivmkrachtberekening);
    u12(Detail::kracht_tgv_kortsluitstroom, w.kracht ? resultaat_getal(*w.kracht) : streepje);
    u12(Detail::kracht_tgv_kortsluitstroom_piek, w.kracht_piek ? resultaat_getal(*w.kracht_piek) : streepje);
    return w;
}

void toon_MCC_inbouw_data(AfgaandDisplay &display) { mcc_inbouw_data(display); }

} // namespace velmo::zuded
