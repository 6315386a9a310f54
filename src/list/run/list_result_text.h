// The result text of a list run as lines held by the run (the result window shows and prints
// them): the head and the closing line of each board's result table, the one or two result
// lines of a row with its export record, and the zuded-tray table with the tray registry it is
// built on. A line that is exactly "n", "b" or "/b" is a control line: when printed it starts a
// new page, or switches bold type on or off.
#pragma once

#include "list/cells/list_cells.h"
#include "platform/message_run.h"

#include <QString>
#include <vector>

namespace velmo::list {

struct RowEvaluation;

// One zuded tray named in the route columns of the table, with the sums of the cables laid in it.
struct Goot {
    QString gootnr;                     // as the first row that named it wrote it, 6 characters at most
    double gootvulling = 0;             // mm², the squared outer diameters (cables in squares)
    double gootvulling_eenlaag = 0;     // mm, the outer diameters (one layer, touching)
    double gootvulling_eenlaag2D = 0;   // mm, twice the outer diameters (one layer, a diameter apart)
    double goot_velmogewicht = 0;       // kg/m
};

struct GootRegister {
    std::vector<Goot> goten;  // trays 1 to `goot_aantal()` at index 0 up
    int goot_aantal_niet_berekende_velmos = 0;
    int goot_aantal() const { return int(goten.size()); }
    // The tray of a route cell (compared in upper case, by its first 6 characters), or nullptr.
    Goot *zoek(const QString &cel);
};

// At the start of a run: the export table and the result text emptied, the export counters
// at 2, the indent of the result lines set and the tray sums cleared.
void uitvoer_van_run_beginnen();

// The head of the result table of board `kastcode` (empty for a run over the whole list), and
// rows 0 and 1 of the export table. `lijstmodus`: the run is a list-mode calculation, which
// notes that boards are not checked against each other when the table names several.
void printer_script_velmo_header_zetten(const QString &kastcode, const ListCells &cells, bool lijstmodus);
// List mode's note on its supply: every row is fed from the list's supply of `ik_max_ka` and
// `ik_min_ka` kA, which counts in both conductors of each fault loop.
void lijstmodus_voeding_noot(double ik_max_ka, double ik_min_ka);
// A note broken at blanks into lines of at most 80 characters, the width of the result's tables.
QStringList in_regels_van_de_tabel(const QString &tekst);
void printer_script_velmo_footer_zetten();

// The tray registry rebuilt from the route cells of the complete rows; an empty route cell
// becomes "0" in the table. The sums of the trays start at 0.
void goten_lezen_uit_grid(ListCells &cells);
void reset_gootvulling();
// Adds a sized zuded of `row` to the trays its route cells name; a zuded without an outer
// diameter is counted instead.
void goten_vullen(RowEvaluation &e);
// The tray table, when some registered tray is named other than "-".
void goten_printen();

// The row's export record and its result line, and the price line while the run includes
// prices (`motor_kw`: the motor power the sizing chose). False when the cross-section text
// failed: the record is then partly written and no line added.
bool export_en_resultaatregels(RowEvaluation &e, double motor_kw);
// A row that could not be sized keeps its place in the export table and the result text: its
// load as for every row and "not calculated" where the size stands; its result line adds
// `reden`, the message that stopped it, wrapped over as many lines of the table as it needs.
void niet_berekende_regel(RowEvaluation &e, double motor_kw, const QString &reden);
// The reason a message gives in words: its first line without the number of its case, then its
// second line, as the message box shows them.
QString reden_in_woorden(const platform::RaisedMessage &melding);

// Characters of a line of the result table, its margin and frame included.
inline constexpr int resultaat_breedte = 99;

}  // namespace velmo::list
