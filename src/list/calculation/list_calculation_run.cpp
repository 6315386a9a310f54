// The list calculation on a worker thread: what the user-interface thread does before the run
// (the checks, the lock, the copies), what the worker runs, and the end on the user-interface
// thread (corrections written in, or on Cancel everything put back).
#include "list/calculation/list_calculation_run.h"

#include "list/network/list_transformer_transfer.h"

#include "files/calculate_run.h"
#include "list/calculation/list_run_program_values.h"
#include "list/network/list_network_calculation.h"
#include "list/rollup/list_power_rollup.h"
#include "list/walk/list_run_state.h"
#include "list/walk/list_walk.h"
#include "list/run/list_zuded_run.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/list_table.h"
#include "platform/background_task.h"
#include "platform/state_reset.h"
#include "platform/thread_interaction.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "transformer/station_single_zuded.h"

#include <QCoreApplication>

#include <atomic>
#include <memory>
#include <optional>

namespace velmo::list {

namespace {

VelmolijstRunVensters &run_vensters()
{
    static VelmolijstRunVensters installed;
    return installed;
}

// Everything a run needs beside the program's own state, shared by the user-interface thread
// and the worker. Only `geannuleerd` is written while both run.
struct AchtergrondRun {
    std::atomic<bool> geannuleerd{false};
    bool door_annuleren_gestopt = false;  // the worker's: a row saw Cancel and stopped the run
    bool domberekenen = true;
    // The worker's: the run ended without its result after writing over the records.
    bool resultaat_vervallen = false;
    std::unique_ptr<files::CalculateRun> claim;
    std::unique_ptr<platform::ThreadInteraction> interactie;  // the worker's channel, its alone
    // The cells the walks read and correct; the table as it was when the run started.
    std::unique_ptr<model::ListTable> cellen;
    std::unique_ptr<model::ListTable> tabel_vooraf;
    // The conductor tables the run sizes in: the series each row makes active is the run's,
    // never the one the windows read.
    std::unique_ptr<model::ConductorTables> tabellen;
    // The records the run writes as they were, put back after Cancel.
    std::unique_ptr<RunRecords> records_vooraf;
    RunProgrammawaarden programmawaarden_vooraf;
    ListZudedRun uitvoer_vooraf;
    BoardRollup rollup_vooraf;
    // The single zuded, whose window stays open beside the run, as the station a network run
    // calculates reads it (and sizes its device again in): the run's own copy, taken at the
    // click, and the records as they were then.
    std::unique_ptr<transformer::StationEnkeleVelmo> enkele_velmo;
    std::unique_ptr<transformer::StationEnkeleVelmo> enkele_velmo_vooraf;
    std::function<void()> daarna;  // after a run that completed
};

std::shared_ptr<AchtergrondRun> &lopende_run()
{
    static std::shared_ptr<AchtergrondRun> run;
    return run;
}

std::function<void(VelmolijstRunMoment)> &run_haak()
{
    static std::function<void(VelmolijstRunMoment)> haak;
    return haak;
}

const platform::StateReset run_reset{[] {
    run_vensters() = {};
    lopende_run().reset();
    run_haak() = {};
}};

QObject *ui_object() { return QCoreApplication::instance(); }

// The driver's window parts, each passed on to the window's on the user-interface thread. The
// result window is made ready only when the result is shown, so that a run that is cancelled
// leaves the text it shows as it was; whether a run that stopped leaves it is known only at the
// end, when Cancel may have put the records back.
VelmolijstVensters vensters_via_ui(std::shared_ptr<int> soort, AchtergrondRun &run)
{
    VelmolijstVensters v;
    v.knoppen = [](bool netwerk, bool berekend) {
        platform::run_on_ui_thread([&] {
            if (run_vensters().vensters.knoppen)
                run_vensters().vensters.knoppen(netwerk, berekend);
        });
    };
    v.resultaat_gereed_zetten = [soort](int gevraagd) { *soort = gevraagd; };
    v.resultaat_vervallen = [&run] { run.resultaat_vervallen = true; };
    v.resultaat_tonen = [soort] {
        platform::run_on_ui_thread([&] {
            if (*soort != 0 && run_vensters().vensters.resultaat_gereed_zetten)
                run_vensters().vensters.resultaat_gereed_zetten(*soort);
            if (run_vensters().vensters.resultaat_tonen)
                run_vensters().vensters.resultaat_tonen();
        });
    };
    return v;
}

// The worker's side: the driver over the copy of the cells, with the calculation held on the
// worker's thread. True when Cancel stopped it (the button, or Cancel in a box of the run); a
// Cancel that came after the last row leaves the run as it ended.
bool op_de_worker(AchtergrondRun &run, bool domberekenen, bool zonder_info,
                  const std::function<void(VelmolijstRunMoment)> &haak)
{
    if (haak)
        haak(VelmolijstRunMoment::aanvang);
    {
        const files::BerekeningOpDezeDraad hier;
        const model::TabellenVanDeRun tabellen(*run.tabellen);
        // Only this thread talks through the hand-off: what the user-interface thread installs
        // meanwhile (the loading splash of an Open it refuses, a test's user) stays its own.
        struct Kanaal {
            explicit Kanaal(platform::UserInteraction *eigen) { platform::install_thread_interaction(eigen); }
            ~Kanaal() { platform::install_thread_interaction(nullptr); }
        } const kanaal(run.interactie.get());
        const StationHaakOpDezeDraad station(haak ? std::function<void()>([&haak] { haak(VelmolijstRunMoment::station); })
                                                  : std::function<void()>());
        const transformer::EnkeleVelmoOpDezeDraad enkele_velmo(*run.enkele_velmo);
        ListCells cells(*run.cellen);
        bereken_velmolijst(domberekenen, zonder_info, cells);
    }
    if (haak)
        haak(VelmolijstRunMoment::na_laatste_schrijven);
    // Cancel in a box of the run is the Cancel button's: what the run wrote goes back.
    return run.door_annuleren_gestopt || list_run_state().geannuleerd_in_melding;
}

// The corrections the walks made in the copy, written into the table.
void correcties_inschrijven(const AchtergrondRun &run)
{
    model::ListTable &tabel = model::list_table();
    for (int r = 0; r <= model::list_rows; ++r)
        for (int c = 0; c < model::list_columns; ++c) {
            const QString &nieuw = std::as_const(run.cellen->cells)[r][c];
            if (nieuw != std::as_const(run.tabel_vooraf->cells)[r][c])
                tabel.cells[r][c] = nieuw;
        }
}

// What the station's calculation did to the single zuded in the run's copy (its device sized
// again), written into the zuded's records as a run on the calling thread leaves it; not where
// the user changed them meanwhile in the zuded window, whose values stay.
void enkele_velmo_inschrijven(const AchtergrondRun &run)
{
    const transformer::StationEnkeleVelmo &z = *run.enkele_velmo;
    model::DataModel &m = model::data_model();
    if (!transformer::gelijk(transformer::enkele_velmo_nemen(m), *run.enkele_velmo_vooraf))
        return;
    m.basis_geg_afgaand = z.basis;
    m.zlk_afgaand = z.zlk;
    m.zlk_afgaand_r2 = z.zlk_r2;
    m.schakeling_afgaand = z.schakeling;
    m.schakeling_voorbev = z.voorbev;
}

// After Cancel: what the run wrote (the records and the program's and project's values of
// `list_run_program_values`) as it was when the run started; the other windows' records and the
// settings as they are now.
void terugzetten(AchtergrondRun &run)
{
    records_terugzetten(model::data_model(), std::move(*run.records_vooraf));
    programmawaarden_terugzetten(run.programmawaarden_vooraf);
    list_zuded_run() = std::move(run.uitvoer_vooraf);
    board_rollup() = std::move(run.rollup_vooraf);
}

// The end on the user-interface thread, whatever ended the run. A run that failed outright
// (`fout`: what it threw) leaves the project as Cancel does, and says why.
void afsluiten(const std::shared_ptr<AchtergrondRun> &run, bool door_annuleren_gestopt, const QString &fout)
{
    // A run that did not complete after the user pressed Cancel ends as cancelled, whatever
    // stopped it (a board's supply sizing that failed after the Cancel, say); a run that
    // completed before it saw the Cancel keeps its result.
    const bool voltooid = fout.isEmpty() && !door_annuleren_gestopt && velmolijst_laatst_voltooid();
    const bool geannuleerd = door_annuleren_gestopt || (run->geannuleerd.load() && !voltooid);
    set_velmo_annulering({});
    installeer_velmolijst_vensters(run_vensters().vensters);
    if (geannuleerd || !fout.isEmpty()) {
        terugzetten(*run);
    } else {
        correcties_inschrijven(*run);
        enkele_velmo_inschrijven(*run);
        // The records stay as the stopped run left them: the result of the run before no
        // longer matches them.
        if (run->resultaat_vervallen && run_vensters().vensters.resultaat_vervallen)
            run_vensters().vensters.resultaat_vervallen();
    }
    if (!fout.isEmpty()) {
        if (run_vensters().vensters.knoppen)
            run_vensters().vensters.knoppen(!run->domberekenen, true);
        services::boodschap(services::catalogue_message(u"list.calc.mislukt", {fout}));
    }
    files::achtergrondrun_geeindigd();
    trafovenster_dicht_voor_run(false);
    if (run_vensters().voortgang_tonen)
        run_vensters().voortgang_tonen(false);
    if ((geannuleerd || !fout.isEmpty()) && run_vensters().teruggezet)
        run_vensters().teruggezet();
    if (run_vensters().klaar)
        run_vensters().klaar();
    // Given up after the last write to the project and the windows: until here every command
    // that would replace or rewrite them is refused.
    run->claim.reset();
    lopende_run().reset();
    if (voltooid && !geannuleerd && run->daarna)
        run->daarna();
}

}  // namespace

void installeer_velmolijst_run_vensters(VelmolijstRunVensters vensters)
{
    run_vensters() = std::move(vensters);
    // A run started by the driver itself (on this thread) uses the window's parts directly.
    if (!lopende_run())
        installeer_velmolijst_vensters(run_vensters().vensters);
}

bool velmolijst_run_loopt() { return lopende_run() != nullptr; }

void zet_velmolijst_run_haak(std::function<void(VelmolijstRunMoment)> haak) { run_haak() = std::move(haak); }

void annuleer_velmolijst_berekening()
{
    if (lopende_run())
        lopende_run()->geannuleerd = true;
}

bool start_velmolijst_berekening(bool domberekenen, bool zonder_info, std::function<void()> daarna)
{
    if (lopende_run() || velmolijst_berekening_loopt()) {
        services::boodschap(services::catalogue_message(u"list.calc.al_bezig"));
        return false;
    }
    // What a network run would change in the station that feeds it is asked first: a refused
    // change starts nothing. The answer is written after the copies are taken, so that Cancel
    // puts it back with the rest of the run.
    std::optional<StationWijziging> wijziging;
    StationAntwoord antwoord = StationAntwoord::overnemen;
    if (!domberekenen) {
        wijziging = station_wijziging_bepalen();
        antwoord = station_wijziging_vragen(*wijziging, false);
        if (antwoord == StationAntwoord::niet)
            return false;
    }
    auto run = std::make_shared<AchtergrondRun>();
    run->claim = std::make_unique<files::CalculateRun>();
    if (!run->claim->claimed())
        return false;
    run->claim->voor_worker();
    lopende_run() = run;
    run->domberekenen = domberekenen;
    run->daarna = std::move(daarna);
    // Nothing may change the list while the copies are made and the run reads them.
    if (run_vensters().vensters.knoppen)
        run_vensters().vensters.knoppen(!domberekenen, false);
    if (run_vensters().voortgang_tonen)
        run_vensters().voortgang_tonen(true);
    // The windows beside the list that edit what the run reads lock their commands.
    files::achtergrondrun_begint();
    trafovenster_dicht_voor_run(true);

    // The rows are counted here, where the window reads the count: the worker only reads it.
    model::bepaal_aantal_regels_in_de_tabel();
    run->cellen = std::make_unique<model::ListTable>(model::list_table());
    run->tabel_vooraf = std::make_unique<model::ListTable>(model::list_table());
    run->tabellen = std::make_unique<model::ConductorTables>(model::conductor_tables());
    run->records_vooraf = records_bewaren(model::data_model());
    run->programmawaarden_vooraf = programmawaarden_bewaren();
    run->uitvoer_vooraf = list_zuded_run();
    run->rollup_vooraf = board_rollup();
    run->enkele_velmo = std::make_unique<transformer::StationEnkeleVelmo>(transformer::enkele_velmo_nemen(model::data_model()));
    run->enkele_velmo_vooraf = std::make_unique<transformer::StationEnkeleVelmo>(*run->enkele_velmo);
    if (wijziging)
        station_wijziging_toepassen(*wijziging, antwoord);

    run->interactie = std::make_unique<platform::ThreadInteraction>(ui_object());
    run->interactie->on_progress = [](int procent, platform::ProgressState) {
        if (run_vensters().voortgang)
            run_vensters().voortgang(procent);
    };
    run->interactie->on_status = [](const QString &tekst) {
        if (run_vensters().stap)
            run_vensters().stap(tekst);
    };
    installeer_velmolijst_vensters(vensters_via_ui(std::make_shared<int>(0), *run));
    // Cancel is seen before each row the walks size: the run stops there as after a Stop.
    set_velmo_annulering([deze = run.get()] {
        if (!deze->geannuleerd.load())
            return false;
        deze->door_annuleren_gestopt = true;
        return true;
    });

    platform::run_in_background(
        ui_object(),
        [run, domberekenen, zonder_info, haak = run_haak()] { return op_de_worker(*run, domberekenen, zonder_info, haak); },
        [run](const platform::TaskResult<bool> &uitkomst) { afsluiten(run, uitkomst.value.value_or(false), uitkomst.error); });
    return true;
}

}  // namespace velmo::list
