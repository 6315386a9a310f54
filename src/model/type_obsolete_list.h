// The obsolete list of a type table: serial numbers of removed types with a description and
// a suggested replacement per language, and the serial numbers already reported in this run.
#pragma once

#include "model/checked_array.h"

#include <QString>
#include <array>
#include <cstdint>

namespace velmo::model {

inline constexpr int max_obsolete_types = 2000;

struct TypeObsoleteList {
    using Texts = std::array<QString, 7>;  // per language, slots 0 to 5 filled
    PArray<std::int32_t, 1, max_obsolete_types> serienr{};
    PArray<Texts, 1, max_obsolete_types> omschr{};
    PArray<Texts, 1, max_obsolete_types> suggestie{};
    std::int32_t aantal = 0;
    PArray<std::int32_t, 1, max_obsolete_types> getoond_geweest{};
    std::int32_t getoond_geweest_aantal = 0;

    // The entry of a serial number, 0 when there is none.
    int entry_of(std::int32_t serial) const;
};

// The information message on an entry whose first line is no marker line: a message of the
// catalogue with the entry's number (%1) and the line read (%2).
struct ObsoleteEntryFault {
    QString key;
    bool full_stop_after_line = true;
};

// Reads `file_name` in `folder` (7 header lines, entries of 15 lines, "END") into `list`. False when the file
// could not be opened (reported); a malformed entry is reported and reading goes on.
bool lees_obsolete_lijst(const QString &folder, const QString &file_name, TypeObsoleteList &list,
                        const ObsoleteEntryFault &fault);

// True when `serial` was reported since the last reset; otherwise records it (while there is
// room) and gives false.
bool check_obsolete_getoond_geweest(TypeObsoleteList &list, std::int32_t serial);

// The suggestion of `entry` in `language` as the removal notice shows it: wrapped for Dutch,
// English and German, as it stands for other languages, empty when it has 2 characters or fewer.
QString obsolete_suggestie_tekst(const TypeObsoleteList &list, int entry, int language);

} // namespace velmo::model
