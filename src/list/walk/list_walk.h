// The one walk over the zuded list that every calculation and output of the list uses
// (`lees_script`): it reads each complete row into the row's five working records, with its
// checks, corrections and questions, and hands the rows of the walk's boards to the evaluator
// of its mode. The walk's parameters and results are one value, `ListWalk`.
#pragma once

#include "list/cells/list_cells.h"
#include "sizing/extra_impedances.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <vector>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}  // namespace velmo::model

namespace velmo::list {

// Modes of a walk; any other number reads the rows without evaluating them.
namespace modus {
inline constexpr int per_kast = 1;       // list calculation of one board level
inline constexpr int optellen = 2;       // power roll-up to the sub-distributors
inline constexpr int energie = 3;        // energy balance
inline constexpr int singleline = 4;     // single-line diagram
inline constexpr int mccfront = 5;       // switchboard front view
inline constexpr int iolijst = 6;        // I/O list
inline constexpr int gehele_lijst = 11;  // list calculation, whole-list pass
}  // namespace modus

// The running results that the zuded evaluator keeps for the list calculation.
struct WalkResults {
    double uitkomst_1 = 0, uitkomst_2 = 0, uitkomst_3 = 0, uitkomst_4 = 0, uitkomst_5 = 0, uitkomst_6 = 0,
           uitkomst_7 = 0;
    int uitkomst_8 = 0, uitkomst_9 = 0;
    double uitkomst_10 = 0;
    int uitkomst_11 = 0, uitkomst_12 = 0, uitkomst_13 = 0;
};

struct ListWalk {
    int modus = 0;
    // Extra source impedance (maximum and minimum case) of a step-up or UPS supply, ohm.
    double r_voeding_stepup_ups_max = 0, x_voeding_stepup_ups_max = 0;
    double r_voeding_stepup_ups_min = 0, x_voeding_stepup_ups_min = 0;
    // The minimum case's on the coupled station's generators alone, where they can feed alone.
    sizing::GeneratorenPaar voeding_gen_min{};
    // The drop (%) at load from the list's origin to the walk's board (network mode; the feeders'
    // own drops), held with each row's own where a standard limits the total.
    double du_voor = 0;
    // The pair for the largest current holds the motors that feed back into the walk's board,
    // its own rows' among them (network mode): a row adds none of its own.
    bool motoren_in_paar = false;
    // What the supply row of a board with motors behind it takes in place of the walk's pair for
    // the largest current (network mode), by the row's number: the walk's board without the
    // motors behind the row, and those motors at the row's far end. Empty where no board the walk
    // feeds has motors.
    struct Voedingsrijpad {
        double r_max = 0, x_max = 0;
        sizing::Motoren motoren_eind{};
    };
    QHash<int, Voedingsrijpad> voedingsrij_paden;
    // The supply short-circuit values every row's base record takes.
    double kortsluitvermogen_voeding_max = 0, kortsluitvermogen_voeding_min = 0;
    double kortsluitvermogen_voeding_max_onbegrensd = 0, kortsluitvermogen_voeding_min_onbegrensd = 0;
    // Level flags: rows of the main board, of the level-1 board and of the level-2 board now
    // calculated (`kast.codenr_1stelaag`, `codenr_2delaag`) belong to the walk.
    bool filter_0delaag = false, filter_1stelaag = false, filter_2delaag = false;
    bool maten_behouden = false;  // the evaluator keeps the sizes of sub-distributor supply rows
    bool spanningsvraag = false;  // ask the voltage question in this walk
    QString status_nl, status_en, status_de;
    QString stap_nr, stap_aantal;  // shown behind the status in modes 1 and 2
    // The run's progress (0..100) shown as the walk starts, by a run that counted its walks;
    // below 0 the step numbers' share is shown.
    int voortgang = -1;
    // With `voortgang`: where the bar stands when the walk has read its last row; it moves on
    // with the rows. Below `voortgang` the bar stays where the walk's start put it.
    int voortgang_tot = -1;
    bool printertotaal_wissen = true;
    // The run drops this walk's export rows and result lines (the short-circuit passes of a
    // network run, whose output the output pass writes anew): the evaluator composes no texts.
    bool uitvoer_vervalt = false;
    // The run hands the rows the sizings of an earlier walk with their input: they are walked on
    // the run's own thread, where taking a sizing over costs less than handing it to the pool.
    bool maten_overgenomen = false;

    // Results, cleared at the start of every walk.
    WalkResults uitkomst;
    int regels_geevalueerd = 0;
    int aantal_motoren = 0, aantal_afsluiters = 0, aantal_voedingen = 0, aantal_overig = 0, aantal_instrumenten = 0;
    double lca_co2_som = 0, kwh_som = 0;
    // The motors of the rows the walk sized that feed a fault back (IEC 60909-0 3.8), at the rows'
    // voltage referred by power; in the order of the rows.
    sizing::Motoren motoren{};
    // The walk was stopped by a question, an unreadable motor table or an evaluator.
    bool gestopt = false;
};

// One row handed to an evaluator: its records, its cells and the walk it belongs to.
struct RowEvaluation {
    int row = 0;
    ListWalk &walk;
    model::lijst1 &basis;
    model::lijst2 &zlk;
    model::lijst2 &zlk_r2;
    model::lijst5 &schakeling;
    model::lijst5 &schakeling_r2;
    int doorsnedenr_vooraf = 0;  // the zuded's cross-section number and parallel count before
    int parallel_vooraf = 0;     // the row was read (0 for the roll-up)
    double belasting = 0, gelijktijdigheid = 0, uren = 0, noodvoeding = 0;
    int unet_voeding = 0;  // the main supply's voltage when the walk started
    QString tag, omschrijving, reserve, kast;
    bool maten_behouden = false;
    bool andere_zijde_fo = false;  // the zuded on the other side of a frequency converter
    // Cleared by the evaluator on entry; set on an overflow or a stop.
    bool &gestopt;
    ListCells &cells;  // the table the walk reads
    // The level-1 and level-2 board codes in capitals of the walk that sizes the row
    // (`WalkState::kasten_laag12`): whether the row feeds a board is then one lookup.
    const QSet<QString> *kasten_laag12 = nullptr;
};

// The jobs that evaluate a walk's rows; the list calculation and the outputs install theirs.
enum class Evaluator { velmo, energie, singleline_A0, singleline_A4, mccfront, iolijst };
using EvaluatorFunction = std::function<void(RowEvaluation &)>;
void set_list_evaluator(Evaluator evaluator, EvaluatorFunction function);
const EvaluatorFunction &list_evaluator(Evaluator evaluator);
// Asked before each row a walk hands to the zuded evaluator: true stops the run at that row as a
// Stop does. The list window's run installs its Cancel here; empty asks nothing.
void set_velmo_annulering(std::function<bool()> gevraagd);
bool velmo_annulering_gevraagd();

// Closes the transformer module's window; every walk runs it at its start (on the user-interface
// thread when the walk is on a worker). The shell installs it; unset, nothing closes.
void installeer_trafovenster_sluiten(std::function<void()> sluiten);
// On the user-interface thread, as a background run starts (true: the window closes now, and
// the run's walks leave it be, for no command opens it while the run goes on) and ends (false).
void trafovenster_dicht_voor_run(bool begin);

// The path in front of the walk's rows, as each of them is sized behind it.
sizing::ExtraImpedances lijstbron_van_walk(const ListWalk &walk);
// The path in front of the walk's row `rij`: the walk's, or a board's supply row's own
// (`ListWalk::voedingsrij_paden`).
sizing::ExtraImpedances lijstbron_van_rij(const ListWalk &walk, int rij);

// Walks rows 1 to `stringgrid_regels_aantal` (row 1 at least) of `cells`.
void lees_script(ListWalk &walk, ListCells &cells);
// Over the program's list table.
void lees_script(ListWalk &walk);
// The status line and progress a walk shows as it starts.
void walk_status_tonen(const ListWalk &walk);
// The rows 1 to the last that `walk` over `cells` would enter now, in order: the rows of its
// boards, and those of other boards it cannot pass as known (`list_row_reuse`). False when the
// run knows no rows, so that the walk would enter every one.
bool rijen_van_walk(ListWalk &walk, ListCells &cells, std::vector<int> &rijen);

}  // namespace velmo::list
