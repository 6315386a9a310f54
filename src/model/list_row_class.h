#pragma once
// What a row of the zuded list's table holds, judged from its cells.

namespace velmo::model {

// 0 a complete row (tag, power or a trunk link, and board), 1 a tag without power or board,
// 2 power and board without a tag, 3 power only, 5 a description only, -1 anything else.
// Rows outside 1..2000 are -1.
int regel_u5_is_ingevuld(int row);

} // namespace velmo::model
