#pragma once
// A calculated row of the zuded list, or the list's supply zuded, handed to the single-zuded
// calculation, so that the user can see in the detailed calculation why a zuded got its size.
// The row's working records become the single zuded's, adapted to the situation the list
// sized it in: the load kind, the supply and its short-circuit data, the upstream device and
// the chain of upstream cables as extra cables. Nothing goes back to the list.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::list {

// The row transfer: false (after the error message) for a row outside 1..2000 or an empty row;
// then no single-zuded record changes but the upstream device's protection step, which is 0
// after every transfer. A row the last run sized arrives as the list sized it: fed from its
// board by the path the list took (`model::SupplyKind::list_board`), with every
// input, its design current and its device as the list had them; the single zuded's Calculate
// checks that size and device. A row the run refused arrives the same way, behind the path it
// was refused behind, so that its Calculate meets what the list met. A row no run sized behind a
// path since the list was opened gets the supply's strength and the chain of upstream boards as
// extra cables.
bool uit_grid_overzetten_naar_afgaand(int row, bool unused = false);
// The same as a zuded of its own, as the single-zuded window would take the row without the
// list's path (the list window's every row on its own): the supply's strength, the chain of
// upstream boards as extra cables, the window's plain values for what it hides.
bool uit_grid_overzetten_naar_afgaand_als_eigen_velmo(int row);

// The protection step the single zuded needs to choose the list's device: the row's Options
// step (units digit 1 to 8 steps, 9 at least 16 A) or, when larger, the number of ratings the
// list's rating lies above the engine's own choice. `row` 0: the supply, which has no Options
// cell. The records are read, never changed; a stop of the engine only drops the comparison.
int ivm_overzetten_naar_afgaand_fuse_plus_instellen(int row, const model::lijst1 &basis, const model::lijst2 &zuded,
                                                    const model::lijst5 &device, bool &stop);

// The supply transfer: the list's supply zuded into the single zuded, described after the top
// board in `language` (0..5; another number leaves the description). After a network run that
// sized it, behind the source as the run took it (`model::SupplyKind::list_board`) and checked at its size.
void doe_supply_velmo_overzetten_naar_afgaand(int language);

// False (with the error when `report`) when a transformer feeder ("T" or "T4") would be
// transferred while the list's supply has a step-up transformer: the single zuded has room for
// one. `all_rows`: any row of the list; otherwise `row`.
bool check_op_stepup_tegelijk_in_afgaande_en_in_supply(bool all_rows, int row, bool report);

// The list was last calculated row by row (list mode), not as a network.
bool lijst_is_domberekend();

}  // namespace velmo::list
