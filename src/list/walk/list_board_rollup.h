// What the power roll-up leaves for the walks after it and for the list calculation: which rows
// carry a board's power (a walk reads their factors as 0), the phase-balance overview and the
// hierarchy menu. The roll-up (`list/rollup/`) fills it; it stands here because the walk reads it.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace velmo::list {

// What one roll-up leaves for the list calculation and its result text.
struct BoardRollup {
    // Plain list calculation without the network: all rows are walked as one board.
    bool is_lijst_domberekenen = false;
    // The phase-balance overview (`kW_L123_s`), at most `max_regels` lines; emptied at each
    // start of a roll-up and kept until the next.
    QStringList kW_L123_s;
    static constexpr int max_regels = 900;
    // A roll-up ended: the list window offers its hierarchy view (`PMNU_toonhierarchie1`).
    bool hierarchie_menu_aan = false;
    // The tags (in capitals) of the rows this roll-up gave a board's power. Such a row's power
    // is counted in its board's own walk, so a walk reads its factors as 0 whatever the user
    // typed there; the typed factors stay in the cells. Empty when the option is off.
    QSet<QString> voedingsrijen;
    // The tags of the feeding rows whose typed power this roll-up replaced by their board's (a
    // row the roll-up before wrote is not among them): the result text says so once.
    QStringList getypt_vervangen;
    bool is_voedingsrij(const QString &tag) const { return !voedingsrijen.isEmpty() && voedingsrijen.contains(tag.toUpper()); }
};
BoardRollup &board_rollup();

}  // namespace velmo::list
