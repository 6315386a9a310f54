#pragma once
// Editing a trunk's rows column by column: a value copied one row down, a column shifted up or
// down from a row, a whole branch row inserted or deleted. Row N holds segment N and branch N
// (1..55); row 56 has only the ring's closing segment and a description, row 0 the trunk's own
// description. What would fall off the end of a column when it holds data is refused, naming
// the row, so that no length, power or description is lost without a word.
#include "model/data_model.h"

namespace velmo::trunk {

// The columns a copy-down button fills from the row above.
enum class KopieKolom { main_lengte, sub_lengte, sub_circuit, sub_fuse_plus, sub_kw };

// Copies row `r` of the column to row r + 1 for r = 1..54 (the closing segment 56 is never
// written); false for any other row. A load type is copied as it is, a sub-trunk code without
// its sub-trunk number.
bool kopieer_omlaag(model::lijst41 &t, KopieKolom kolom, int r);

// Copies description `r` to r + 1 with its last number or letter raised ("Lamp 09" gives
// "Lamp 10", "Kast A" gives "Kast B") for r = 1..54; false for any other row.
bool kopieer_omschrijving_omlaag(model::lijst41 &t, int r);

// What a shift or an insertion did: done, nothing (the row lies outside the operation's range),
// or refused because the row `rij` at the end would be lost while it holds data.
struct RijBewerking {
    enum Uitkomst { gedaan, niets, geweigerd } uitkomst = niets;
    int rij = 0;
};

// Segment lengths from row `a`: up (a = 2..55) overwrites row a - 1 and empties row 55, down
// (a = 1..55) empties row a and moves the rest one row down into the closing segment 56, which
// is refused when segment 56 has a length.
RijBewerking schuif_main_lengte(model::lijst41 &t, int a, bool omhoog);

// Descriptions from row `r`: up (r = 2..55) overwrites description r - 1 and empties 55 (56
// stays), down (r = 0..55) empties r and moves the rest down to 56, refused when description 56
// holds text.
RijBewerking schuif_omschrijvingen(model::lijst41 &t, int r, bool omhoog);

// Inserts an empty branch row at `a` (1..55): rows a..54 move one row down with their segment
// and branch lengths, power, load type, sub-trunk link, protection step, description and phase
// restart; refused when row 55 holds data. Row a is emptied, its calculated sizes included.
RijBewerking aftakkingtussenvoegen(model::lijst41 &t, int a);

// Deletes branch row `a` (1..55): rows a + 1..55 move one row up as above and row 55 is emptied.
RijBewerking aftakkingverwijderen(model::lijst41 &t, int a);

} // namespace velmo::trunk
