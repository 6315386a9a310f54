#include "transformer/bereken_transformator.h"

#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_coupling.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "platform/message_run.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/startup_state.h"
#include "services/taskbar_progress.h"
#include "sizing/check_pass.h"
#include "transformer/generator_calculation.h"
#include "transformer/generator_subdistributor.h"
#include "transformer/generator_slots.h"
#include "transformer/station_cables.h"
#include "transformer/station_hooks.h"
#include "transformer/station_impedances.h"
#include "transformer/station_input_notices.h"
#include "transformer/station_report.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"

#include <algorithm>
#include <utility>

namespace velmo::transformer {

namespace {

constexpr int escape_niet_berekenen = 99;
constexpr int niveau_na_stop = 999;

int lopende_runs = 0;

// The list's run shows its own progress over its walks, from its start to its end: the station
// it calculates before and between them leaves the bar where the run has it.
bool eigen_voortgang(int calling_module) { return calling_module != 5 && calling_module != 0; }
bool voortgang_tonen = true;  // of the run under way

void voortgang(int stap)
{
    if (!voortgang_tonen)
        return;
    services::icontaskbar_basis += stap;
    services::icontaskbarprograss_update(0);
}

QString herberekening_tekst(bool tweede)
{
    switch (engineering::huidige_taal()) {
    case 0: return QStringLiteral("vanuit trafoberekening");
    case 2: return tweede ? QStringLiteral("vonaus Trafoberechnung") : QStringLiteral("vonaus trafoberechnung");
    default: return QStringLiteral("from transfo calculation");
    }
}

bool aanroeper_is_niet_gekoppeld(int calling_module)
{
    const model::ProgramState &ps = model::program_state();
    return (calling_module == 1 && !ps.trafomodule_verbonden_afgaand) ||
           (calling_module == 4 && !ps.trafomodule_verbonden_stamvelmo[0]) ||
           (calling_module == 5 && !engineering::netwerk_verbonden());
}

// The single zuded is first calculated on its own supply, so that its device is known when the
// station's devices are made selective against it.
void afgaand_eerst_ongekoppeld()
{
    model::ProgramState &ps = model::program_state();
    model::lijst1 &b = model::data_model().basis_geg_afgaand;
    ps.trafomodule_verbonden_afgaand = false;
    model::set_supply_kind(b, model::SupplyKind::voltage_dip);
    bereken_afgaande_velmo(true, QString(), false, true, true);
    ps.trafomodule_verbonden_afgaand = true;
    model::set_supply_kind(b, model::SupplyKind::station);
}

// The coupled single zuded and trunk on the station as it now stands.
bool gekoppelde_herberekening(bool run_connected, bool tweede, bool &stop)
{
    const model::ProgramState &ps = model::program_state();
    if (run_connected && ps.trafomodule_verbonden_afgaand &&
        !bereken_afgaande_velmo(false, herberekening_tekst(tweede), false, false, false)) {
        stop = true;
        return false;
    }
    if (run_connected && model::data_model().stamvelmo_volgnr == 0 && ps.trafomodule_verbonden_stamvelmo[0]) {
        stop = false;
        if (!bereken_stamvelmo(tweede ? QStringLiteral("2/2") : QStringLiteral("1/2"))) {
            stop = true;
            return false;
        }
    }
    return true;
}

// A station with neither transformer nor generator on the busbar cannot feed anything.
void rail_zonder_voeding()
{
    const model::lijst31 &rail = model::data_model().rail;
    if (!engineering::trafomodule_verbonden_een() || engineering::er_is_een_trafo_u3())
        return;
    if (rail.aantal_generators > 0 && !rail.GeneratorsConnectedToMS)
        return;
    services::boodschap(services::catalogue_message(u"transformer.busbar.no_supply", {}, QString(),
                                                    services::soort_fout, 1));
    engineering::do_verbonden_afzetten(-1, model::SupplyKind::voltage_dip, -1);
}

// An island (generators without a transformer) is fed by the sets that may feed alone, at the
// smallest running set: where none may, nothing feeds it and its smallest currents have no
// source. Refused with the sets named, before anything is calculated.
bool eiland_heeft_een_set_die_alleen_voedt()
{
    if (model::project_globals().trafoform_generator_is_actief != 1 || engineering::er_is_een_trafo_u3())
        return true;
    const std::vector<int> aanwezig = engineering::aanwezige_generatoren();
    if (aanwezig.empty() || !engineering::generatoren_die_alleen_mogen_voeden().empty())
        return true;
    engineering::zet_voortgang_fout();
    services::boodschap(services::catalogue_message(u"transformer.island.no_set_feeds_alone",
                                                    {engineering::generatorset_tekst(aanwezig)}, QString(),
                                                    services::soort_fout, 1));
    return false;
}

bool invoer_in_orde()
{
    model::DataModel &m = model::data_model();
    if (model::project_globals().trafoform_MS_is_actief == 1 &&
        !sizing::do_checks_prior_to_calculate_zuded({3, 31, QString()}, m.basis_geg_MS, m.zlk_MS, m.zlk_MS_r2,
                                                    m.schakeling_MS, m.schakeling_MS_r2, false, false))
        return false;
    if (!sizing::do_checks_prior_to_calculate_zuded({3, 32, QString()}, m.basis_geg_trafo, m.zlk_trafo, m.zlk_trafo_r2,
                                                    m.schakeling_trafo, m.schakeling_trafo_r2, false, false))
        return false;
    if (model::project_globals().trafoform_generator_is_actief != 1)
        return true;
    if (!eiland_heeft_een_set_die_alleen_voedt())
        return false;
    for (const int i : engineering::aanwezige_generatoren()) {
        m.basis_geg_generator[i].Unet = m.rail.GeneratorsConnectedToMS ? m.basis_geg_MS.Unet : m.basis_geg_trafo.Unet;
        if (!sizing::do_checks_prior_to_calculate_zuded({3, context_generator, QStringLiteral("generator") + QString::number(i)},
                                                        m.basis_geg_generator[i], m.zlk_generator[i],
                                                        m.zlk_generator_r2[i], m.schakeling_generator[i],
                                                        m.schakeling_generator_r2[i], false, false))
            return false;
    }
    return true;
}

// The generators on their own, then the sub-distributor zuded and the generators again through
// it. A failed generator leaves the stop set and the run goes on to the busbar, unless the
// sub-distributor zuded is to be sized on it.
bool generatoren(StationWorkingValues &w)
{
    if (model::data_model().rail.aantal_generators >= 1) {
        bereken_generatoren(w);
        if (!w.stop)
            voortgang(10);
    }
    rail_stroom_met_generatoren();
    if (!gensub_in_gebruik())
        return true;
    if (w.stop || !bereken_gensub(w)) {
        w.stop = true;
        return false;
    }
    bereken_generatoren(w);
    if (!w.stop)
        voortgang(10);
    return true;
}

bool berekenen(StationWorkingValues &w, bool run_connected, int calling_module)
{
    model::DataModel &m = model::data_model();
    if (calling_module == 3 && model::program_state().trafomodule_verbonden_afgaand)
        afgaand_eerst_ongekoppeld();
    model::zet_getoond(model::NoticeFlag::getoond_medisch_TNofTT_en_geen_aardlek, 0);
    if (aanroeper_is_niet_gekoppeld(calling_module))
        return true;
    if (services::escape_vqm == escape_niet_berekenen)
        return true;
    meld_aanraakveilig_niet_van_toepassing();
    meld_geen_3fase_ac();

    check_values_u3();
    for (int g = 1; g <= model::max_generator; ++g)
        m.basis_geg_generator[g].nom_stroom = 0;
    m.schakeling_trafo.zekering = 10;
    engineering::stel_aantal_generatoren_vast();
    rail_zonder_voeding();

    bool &stop = w.stop;
    stop = false;
    services::escape_vqm = 0;
    if (!invoer_in_orde()) {
        stop = true;
        return false;
    }
    voortgang(10);
    reset_ms_resultaat();
    reset_trafo_resultaat();
    reset_generator_resultaat();

    if (!bereken_station_voor_velmos(w)) {
        station_zuded_resultaat().trafo.fusekriterium = m.zlk_trafo.kriteriumgrens.s_keuze;
        return false;
    }
    voortgang(10);
    if (!gekoppelde_herberekening(run_connected, false, stop))
        return false;
    voortgang(10);
    if (!trafo_velmo_berekening(w)) {
        stop = true;
        return false;
    }
    voortgang(10);
    if (!gekoppelde_herberekening(run_connected, true, stop))
        return false;
    voortgang(10);
    MS_velmo_Berekening(w);
    if (stop)
        return false;
    voortgang(10);
    if (!trafo_velmo_berekening(w)) {
        stop = true;
        return false;
    }
    voortgang(10);
    MS_velmo_Berekening(w);
    if (stop)
        return false;
    voortgang(10);
    if (!generatoren(w))
        return false;
    bereken_station_rail(w);
    return !stop;
}

} // namespace

bool bereken_transformator(int module_nr, int context_nr, const QString &origin_text, bool run_connected,
                           int calling_module, bool connected_selectivity)
{
    // A run going on on another thread (the list calculation) is using the station's records.
    if (files::berekening_elders_bezig())
        return false;
    // One station run at a time: a run may only nest the station run of the coupled zuded it
    // re-runs itself, never one started from the events of a wait.
    if (lopende_runs > 1 || (lopende_runs > 0 && (run_connected || services::wacht_loopt())))
        return false;
    struct Diepte {
        Diepte() { ++lopende_runs; }
        ~Diepte() { --lopende_runs; }
    } diepte;
    // The station's zuded and generators, and the coupled zuded it re-runs, show each message once.
    const platform::MessageRun message_run;

    if (run_connected) {
        services::icontaskbarprograss_update(1);
        services::pause_to_show(100);
    }
    struct Voortgang {
        explicit Voortgang(bool tonen) : vooraf(std::exchange(voortgang_tonen, tonen)) {}
        ~Voortgang() { voortgang_tonen = vooraf; }
        const bool vooraf;
    } const voortgang_van_run(eigen_voortgang(calling_module));
    StationWorkingValues w;
    w.module_nr = module_nr;
    w.context_nr = context_nr;
    w.origin_text = origin_text;
    w.connected_selectivity = connected_selectivity;
    berekenen(w, run_connected, calling_module);
    // The print run of the transformer window ends with the report of what it calculated.
    if (!w.stop && run_connected && services::escape_vqm <= 0)
        if (const StationPrintJob *job = print_trafo(); job && job->run)
            job->run([with_info = job->with_calculation_info] { print_station_report(with_info); });
    if (w.stop) {
        model::lijst202 &k = model::data_model().zlk_trafo.kriteriumgrens;
        k.motor_niveau = k.thermisch_niveau = k.spanningsverlies_niveau = k.kortsluitlengte_niveau = niveau_na_stop;
    }
    if (voortgang_tonen) {
        services::icontaskbar_basis = 100;
        services::icontaskbarprograss_update(100);
    }
    if (run_connected)
        services::pause_to_show(100);
    return !w.stop;
}

} // namespace velmo::transformer
