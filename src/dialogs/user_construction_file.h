#pragma once
// The exchange file of a user zuded construction (".ucf"): one value per line, a size row as
// its numbers on one line. Version 741 is written; 741 back to 705 are read.
#include "dialogs/user_construction.h"

#include <QStringList>
#include <optional>

namespace velmo::dialogs {

inline constexpr int ucf_current_version = 741;

// The 1033 lines of a version 741 file for what the editor shows.
QStringList ucf_lines(const UserConstructionForm &form);

// Whether a reader exists for the version.
bool ucf_version_readable(int version);

// Why a file could not be read: the line (1 onward) that does not have the form its version
// expects there.
struct UcfFault {
    int line = 0;
};

// Reads the lines of a file of `version` (line 1 its version) over `form`: what the version
// does not hold keeps what the form showed. A fault leaves `form` as it was.
std::optional<UcfFault> read_ucf(const QStringList &lines, int version, UserConstructionForm &form);

} // namespace velmo::dialogs
