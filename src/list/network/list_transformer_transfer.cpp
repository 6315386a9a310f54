// The list's total load handed to the transformer module, and an energy balance's switchboard
// to the cabinet ventilation.
#include "list/network/list_transformer_transfer.h"

#include "list/run/list_zuded_run.h"
#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/user_interaction.h"
#include "platform/state_reset.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "transformer/station_results.h"
#include "transformer/transformer_impedance.h"

#include <cmath>
#include <optional>

namespace velmo::list {

namespace {

const platform::StateReset transfer_values_reset{[] { overdrachtswaarden() = {}; }};

QString getal(double value) { return services::double_to_label(value, false, false, 0, 0); }

// The transformer's power for the list's load: the station's own loss factors divided out,
// whole kW as its field shows them, never less than the load.
double trafo_kw_van(int totaal_kw, const model::lijst31 &rail)
{
    const double f = transformer::bereken_verliezen_voor_berekening_trafo(rail, true);
    return hele_kw_naar_boven(f > 0 ? totaal_kw / f : totaal_kw);
}

// A loss factor as the per-cent text of the note (3 decimals, one last "0" dropped).
QString verlies(double factor)
{
    return services::double_to_label_opgegeven_nauwkeurig(factor > 0 ? 1 / factor : 0, 3, 0).trimmed();
}

// The list's load into the given station records, and the texts of the question and the note
// worked out from them.
TrafoTeksten vermogen_zetten(const Overdrachtswaarden &w, model::lijst31 &rail, model::lijst1 &trafo)
{
    // The list has counted the load and the efficiency of the machines already.
    rail.gemiddelde_load_werktuigen = 100;
    rail.gemiddeld_rendement_motoren = 100;
    trafo.kW = trafo_kw_van(w.totaal_kw, rail);
    trafo.derating = w.derating;
    rail.cosphi_installatie = w.arbeidsfactor / 100.0;
    trafo.cosphi = rail.cosphi_installatie;
    const double l = rail.verliezen_motorvelmos * rail.verliezen_tgv_hogere_harmonischen * rail.verliezen_schakelkast;
    return {.P = QString::number(w.totaal_kw) + QStringLiteral(" kW"),
            .T = getal(trafo.kW) + QStringLiteral(" kW"),
            .C = getal(rail.cosphi_installatie),
            .D = QString::number(trafo.derating) + QStringLiteral(" %"),
            .L = getal(l > 0 ? 1 / l : 0),
            .S = verlies(rail.verliezen_schakelkast),
            .H = verlies(rail.verliezen_tgv_hogere_harmonischen)};
}

}  // namespace

Overdrachtswaarden &overdrachtswaarden()
{
    static Overdrachtswaarden values;
    return values;
}

int hele_kw_naar_boven(double kw) { return int(std::ceil(kw - 1e-9)); }

void overdrachtswaarden_van_netwerk_zetten()
{
    const RunTotals &t = list_zuded_run().totalen;
    const model::lijst1 &supply = model::data_model().basis_geg_supply;
    Overdrachtswaarden &w = overdrachtswaarden();
    w.totaal_kw = hele_kw_naar_boven(t.kW);
    w.arbeidsfactor = int(std::nearbyint(t.cosphi * 100));
    w.asymmetrie = supply.asymmetrie;
    w.derating = supply.derating;
    w.harmonischen = int(std::nearbyint(t.kW_harmonischen));
}

TrafoTeksten trafo_teksten_bepalen(const Overdrachtswaarden &w)
{
    const model::DataModel &dm = model::data_model();
    model::lijst31 rail = dm.rail;
    model::lijst1 trafo = dm.basis_geg_trafo;
    return vermogen_zetten(w, rail, trafo);
}

TrafoTeksten vermogen_naar_trafomodule(const Overdrachtswaarden &w)
{
    model::DataModel &dm = model::data_model();
    const TrafoTeksten t = vermogen_zetten(w, dm.rail, dm.basis_geg_trafo);
    transformer::gelijktijdige_stroom_volgen();
    return t;
}

StationWijziging station_wijziging_bepalen()
{
    const model::DataModel &dm = model::data_model();
    StationWijziging z;
    // Without a transformer in the station (generators alone) there is no power or unit to take.
    if (!model::program_state().trafomodule_verbonden_netwerk || model::project_globals().trafoform_trafo_is_actief != 1
        || dm.basis_geg_trafo.kW < 1)
        return z;
    const Overdrachtswaarden &w = overdrachtswaarden();
    // The station as the run would take it, worked out on copies: nothing changes before the answer.
    model::lijst1 trafo = dm.basis_geg_trafo;
    model::lijst31 rail = dm.rail;
    z.lijst_last = w.totaal_kw > 0;
    if (z.lijst_last)
        vermogen_zetten(w, rail, trafo);
    z.oud_kw = dm.basis_geg_trafo.kW;
    z.nieuw_kw = trafo.kW;
    z.oud_kva = dm.rail.kVA_trafo;
    // A station never calculated has no size to change from.
    if (z.oud_kva > 1)
        z.nieuw_kva = transformer::gekozen_trafovermogen(trafo, rail);
    z.kw_anders = std::abs(z.nieuw_kw - z.oud_kw) >= 0.5;
    const bool kva_anders = z.nieuw_kva && std::abs(*z.nieuw_kva - z.oud_kva) >= 0.5;
    z.vragen = z.kw_anders || kva_anders;
    // A load that asks a smaller unit may keep the one the station has: the choice raised by the
    // standard sizes between them. Never a smaller unit than the load asks.
    if (kva_anders && *z.nieuw_kva < z.oud_kva) {
        for (int hoger = rail.trafo_plus + 1; hoger <= int(model::entry::transformer_step_up.maximum); ++hoger) {
            rail.trafo_plus = hoger;
            const std::optional<double> kva = transformer::gekozen_trafovermogen(trafo, rail);
            if (!kva || *kva > z.oud_kva + 0.5)
                break;
            if (std::abs(*kva - z.oud_kva) < 0.5) {
                z.houden_trafo_plus = hoger;
                break;
            }
        }
    }
    return z;
}

StationAntwoord station_wijziging_vragen(const StationWijziging &z, bool bij_koppelen)
{
    if (!z.vragen)
        return StationAntwoord::overnemen;
    const Overdrachtswaarden &w = overdrachtswaarden();
    const model::lijst31 &rail = model::data_model().rail;
    const bool houden = z.houden_trafo_plus.has_value();
    const QStringView sleutel = bij_koppelen ? (houden ? u"list.net.koppeling_wijzigt_houden" : u"list.net.koppeling_wijzigt")
                                             : (houden ? u"list.net.station_wijzigt_houden" : u"list.net.station_wijzigt");
    const int antwoord = services::boodschap(services::catalogue_message_per_language(sleutel, [&](int language) {
        const QString oud = getal(z.oud_kw).trimmed();
        const QString vermogen = z.kw_anders
            ? services::catalogue_text(u"list.net.station_kw_van_lijst", language,
                                       {oud, getal(z.nieuw_kw).trimmed(), QString::number(w.totaal_kw)})
            : services::catalogue_text(z.lijst_last ? u"list.net.station_kw_blijft" : u"list.net.station_kw_getypt",
                                       language, {oud});
        const QString grootte = !z.nieuw_kva ? services::catalogue_text(u"list.net.station_kva_onbekend", language)
            : std::abs(*z.nieuw_kva - z.oud_kva) >= 0.5
            ? services::catalogue_text(u"list.net.station_kva_van", language,
                                       {getal(z.oud_kva).trimmed(), getal(*z.nieuw_kva).trimmed()})
            : services::catalogue_text(u"list.net.station_kva_blijft", language, {getal(z.oud_kva).trimmed()});
        return QStringList{vermogen,
                           grootte,
                           getal(z.oud_kva).trimmed(),
                           QString::number(z.houden_trafo_plus.value_or(0) - rail.trafo_plus),
                           QString::number(rail.gemiddelde_load_werktuigen),
                           QString::number(rail.gemiddeld_rendement_motoren)};
    }));
    if (antwoord == platform::ResultFirst)
        return StationAntwoord::overnemen;
    // No is the last button: a box closed without a choice changes nothing.
    if (houden && antwoord == platform::ResultSecond)
        return StationAntwoord::trafo_houden;
    return StationAntwoord::niet;
}

void station_wijziging_toepassen(const StationWijziging &z, StationAntwoord antwoord)
{
    if (antwoord == StationAntwoord::niet)
        return;
    if (z.lijst_last && z.kw_anders)
        vermogen_naar_trafomodule(overdrachtswaarden());
    if (antwoord == StationAntwoord::trafo_houden && z.houden_trafo_plus)
        model::data_model().rail.trafo_plus = *z.houden_trafo_plus;
}

void asymmetrie_en_harmonischen_naar_trafomodule(const Overdrachtswaarden &w)
{
    model::DataModel &dm = model::data_model();
    model::lijst1 &trafo = dm.basis_geg_trafo;
    model::lijst2 &zuded = dm.zlk_trafo;
    trafo.asymmetrie = w.asymmetrie;
    if (trafo.asymmetrie > 0 && zuded.nul == 0) {
        const bool pen = zuded.aarde == 0;
        if (pen)
            zuded.aarde = 1;
        services::boodschap(services::catalogue_message_per_language(u"list.trafo.asymmetrie", [pen](int language) {
            return QStringList{pen ? services::catalogue_text(u"list.trafo.pen", language) : QString()};
        }));
    }
    // Without a load there is no share of harmonics.
    zuded.harmonischen = trafo.kW > 0.001 ? int(std::nearbyint(w.harmonischen / trafo.kW * 100)) : 0;
    trafo.cosphi = dm.rail.cosphi_installatie;
}

void kastventilatie_overzetten(const Overdrachtswaarden &w)
{
    model::lijst61 &k = model::data_model().kastvent;
    k.lengte = w.kastlengte / 1000.0;
    k.apartberekend = int(std::nearbyint(w.warmteverlies_kw * 1000));
    for (std::int32_t *count : {&k.aantal_computer, &k.aantal_ACsupply, &k.aantal_DCsupply, &k.aantal_contactor3w,
                                &k.aantal_contactor6w, &k.aantal_contactor10w, &k.aantal_contactor16w, &k.aantal_FO1,
                                &k.aantal_FO2, &k.aantal_FO3, &k.aantal_FO4, &k.aantal_hulprelais})
        *count = 0;
    k.signaallamp = false;
}

QStringList info_vermogen_versus_verliezen(const TrafoTeksten &t, int language, int derating)
{
    QStringList lines{QString(), QString()};
    if (language >= 0 && language <= 2) {
        const auto regels = [language](QStringView key, const QStringList &arguments) {
            return services::catalogue_text(key, language, arguments).split(QLatin1Char('\n'));
        };
        lines << regels(u"list.trafo.info", {t.P, t.T, t.L, t.S, t.H});
        if (derating > 1)
            lines << regels(u"list.trafo.info_derating", {t.D});
        lines << regels(u"list.trafo.info_nauwkeurigheid", {});
    }
    lines << QStringLiteral(" ");
    return lines;
}

}  // namespace velmo::list
