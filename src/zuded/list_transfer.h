#pragma once
// "Collect": the circuit of the single-zuded window handed over to the zuded list, as one row
// of the list table and the parameter set that row names. A tag the list already holds keeps
// its row and its set; a new tag takes the first empty row after the rows in use and the lowest
// parameter set that no row names.
#include <QString>

#include <functional>

namespace velmo::zuded {

// Where a circuit goes in the list.
struct ListPlace {
    int row = 0;            // 1..2000; 0 when there is no place
    int set = 0;            // 1..2000; for an existing row the number its "Param" cell holds
    bool existing = false;  // the row held the tag already
};

// The row whose tag equals `tag` (case ignored) over the whole table; 0 when none.
int list_row_of_tag(const QString &tag);
// The lowest parameter set no row names; 0 when every set is named.
int free_parameter_set();
// The place of `tag` by one search of the table; the rows in use must have been counted.
ListPlace list_place_of(const QString &tag);

// The records of the single zuded become parameter set `place.set` (a set without a
// description takes the tag as its description: the project keeps only described sets), and row
// `place.row` of the list describes the circuit; the texts of `language`.
void write_to_list(const ListPlace &place, int language);

// The button "Collect" of the single-zuded window: the notices, the question for the tag and
// the distributor, the checks, then `calculate` (the window's Calculate; true when it ran to
// its end) and the write. Nothing is written when the user stops, an answer is refused, the
// list has no place for the tag or the calculation fails.
void B_verzamelClick(const std::function<bool()> &calculate);

} // namespace velmo::zuded
