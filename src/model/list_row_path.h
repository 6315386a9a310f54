#pragma once
// Whether the path a zuded list row was sized behind (`lijst_regelbron`) is one: a row the list
// gave none (an earlier build handed a refused row over so) has no source in front of its board.
#include "model/module_records.h"

namespace velmo::model {

// The list gave a path in front of the board, for the largest and for the smallest current.
inline bool pad_bekend(const lijst_regelbron &bron)
{
    return bron.r_max + bron.x_max > 0 && bron.r_min + bron.x_min > 0;
}

} // namespace velmo::model
