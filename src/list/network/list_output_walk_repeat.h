// The output walk of a lowest board takes its rows' sizings from the board's walk of pass 3 where
// their input is the same (see list_output_walk_repeat.cpp); the board walk skip's pair keeps
// them as its first walk sizes the rows.
#pragma once

#include "list/cells/list_cells.h"
#include "list/network/list_walk_repeat_parts.h"
#include "list/walk/list_walk.h"

#include <memory>
#include <vector>

namespace velmo::list {

// The boards whose sizings are kept for their output walks are numbered as the lowest boards
// (1 to 150), then the first-level boards behind them.
inline constexpr int uitvoer_borden = 300;
inline constexpr int uitvoer_bord_laag1(int i) { return 150 + i; }
inline constexpr bool is_uitvoer_bord(int bord) { return bord >= 1 && bord <= uitvoer_borden; }

class UitvoerHerhaling {
public:
    UitvoerHerhaling();
    ~UitvoerHerhaling();
    UitvoerHerhaling(const UitvoerHerhaling &) = delete;
    UitvoerHerhaling &operator=(const UitvoerHerhaling &) = delete;

    // The sizings kept for board `bord` are dropped.
    void vergeten(int bord);
    // Around a walk whose rows' sizings are kept.
    void begin_bewaren(const ListWalk &walk);
    void einde_bewaren();
    // Those sizings kept for board `bord`, with the walk's input beside its rows and the curve
    // points it wrote.
    void bewaren(int bord, const herhaling::WalkInvoer &invoer, const std::vector<herhaling::Paramset> &paramsets,
                 const std::vector<int> &meldingen, const herhaling::Curve &curve);
    // The output walk of board `bord`, walked, its rows taking the kept sizings where they may.
    void uitvoer(ListWalk &walk, ListCells &cells, int bord);

private:
    struct Geheugen;
    std::unique_ptr<Geheugen> g_;
};

}  // namespace velmo::list
