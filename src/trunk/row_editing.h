#pragma once
// Editing a trunk's rows column by column: a value copied one row down, a column shifted up or
// down from a row, a whole branch row inserted or deleted. Row N holds segment N and branch N
// (1..55); row 56 has only the ring's closing segment and a description, row 0 the trunk's own
// description. What would fall off the end of a column when it holds data is refused, naming
// the row, so that no length, power or description is lost without a word. Both trunk records
// (the AC lijst41 and the DC lijst21, whose row fields have the same names) are edited alike.
#include "model/data_model.h"

namespace velmo::trunk {

// The columns a copy-down button fills from the row above.
enum class KopieKolom { main_lengte, sub_lengte, sub_circuit, sub_fuse_plus, sub_kw };

// Copies row `r` of the column to row r + 1 for r = 1..54 (the closing segment 56 is never
// written); false for any other row. A load type is copied as it is, a sub-trunk code without
// its sub-trunk number.
template <class Trunk>
bool kopieer_omlaag(Trunk &t, KopieKolom kolom, int r);

// Copies description `r` to r + 1 with its last number or letter raised ("Lamp 09" gives
// "Lamp 10", "Kast A" gives "Kast B") for r = 1..54; false for any other row.
template <class Trunk>
bool kopieer_omschrijving_omlaag(Trunk &t, int r);

// What a shift or an insertion did: done, nothing (the row lies outside the operation's range),
// or refused because the row `rij` at the end would be lost while it holds data.
struct RijBewerking {
    enum Uitkomst { gedaan, niets, geweigerd } uitkomst = niets;
    int rij = 0;
};

// Segment lengths from row `a`: up (a = 2..55) overwrites row a - 1 and empties row 55, down
// (a = 1..55) empties row a and moves the rest one row down into the closing segment 56, which
// is refused when segment 56 has a length.
template <class Trunk>
RijBewerking schuif_main_lengte(Trunk &t, int a, bool omhoog);

// Descriptions from row `r`: up (r = 2..55) overwrites description r - 1 and empties 55 (56
// stays), down (r = 0..55) empties r and moves the rest down to 56, refused when description 56
// holds text.
template <class Trunk>
RijBewerking schuif_omschrijvingen(Trunk &t, int r, bool omhoog);

// Inserts an empty branch row at `a` (1..55): rows a..54 move one row down with their segment
// and branch lengths, power, load type, sub-trunk link, protection step, description and phase
// restart (the AC record only); refused when row 55 holds data. Row a is emptied, its calculated sizes included.
template <class Trunk>
RijBewerking aftakkingtussenvoegen(Trunk &t, int a);

// Deletes branch row `a` (1..55): rows a + 1..55 move one row up as above and row 55 is emptied.
template <class Trunk>
RijBewerking aftakkingverwijderen(Trunk &t, int a);

#define VELMO_ROW_EDITING_EXTERN(Trunk)                                                                            \
    extern template bool kopieer_omlaag(Trunk &, KopieKolom, int);                                                 \
    extern template bool kopieer_omschrijving_omlaag(Trunk &, int);                                                \
    extern template RijBewerking schuif_main_lengte(Trunk &, int, bool);                                           \
    extern template RijBewerking schuif_omschrijvingen(Trunk &, int, bool);                                        \
    extern template RijBewerking aftakkingtussenvoegen(Trunk &, int);                                              \
    extern template RijBewerking aftakkingverwijderen(Trunk &, int);
VELMO_ROW_EDITING_EXTERN(model::lijst41)
VELMO_ROW_EDITING_EXTERN(model::lijst21)
#undef VELMO_ROW_EDITING_EXTERN

} // namespace velmo::trunk
