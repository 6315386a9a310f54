#pragma once
// What the AC and the DC trunk's Calculate presses do alike: the program held for the run, the
// window's steps around the passes, the status texts and the progress at the start and the end.
#include "model/notice_flags.h"
#include "trunk/trunk_calculate.h"

#include <QString>

#include <functional>
#include <optional>

namespace velmo::trunk {

// What one trunk window's press sets apart from the other's.
struct BerekenKnopSoort {
    model::NoticeFlag starthint;                  // the window's start-here hints, put away by the press
    std::optional<model::NoticeFlag> weer_melden; // a notice told once a press, told again on this one
    int venster = 0;                              // the window's number in `laatste_form_dat_aktief_was`
};

// One press: nothing runs while another calculation holds the program (`uitgevoerd` false).
// `passen` calculates between the start and the close and says whether a pass stopped;
// `samenvatting` gives the hint of the rows area once the rows show the results.
StamvelmoBerekenUitkomst bereken_knop_verloop(const StamvelmoBerekenStappen &stappen, const BerekenKnopSoort &soort,
                                              const std::function<bool()> &passen,
                                              const std::function<QString()> &samenvatting);

} // namespace velmo::trunk
