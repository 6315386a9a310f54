#pragma once
// The user protection device file (.upd): one user characteristic as text lines, one value a
// line, exchanged between projects and computers. Version 751 is written; every version from
// 705 on is read. The file carries the editor's field texts as they stand.
#include "dialogs/user_characteristic.h"

#include <QStringList>
#include <optional>

namespace velmo::dialogs {

inline constexpr int upd_version = 751;

// The lines of a version 751 file for these fields.
QStringList upd_lines(const UserCharacteristicFields &fields);
// Reads the lines of a file of any version into a copy of `fields` (a flag the version does
// not carry keeps its state). Nothing when the version is unknown, the file ends before its
// version's last value, or a point's line holds no number from 0 to its limit (finite; the
// current at most 1e6 times the rating, the time at most 1e7 s): then `fault` names the line
// and the field.
std::optional<UserCharacteristicFields> parse_upd(const QStringList &lines, const UserCharacteristicFields &fields,
                                                 QString *fault = nullptr);
// Whether the first line names a version this program reads.
bool upd_version_known(const QString &first_line);
// What keeps the fields from being a characteristic, empty when nothing: on each side a point
// with a current but no time (or a time but no current), no point at all, or a time that rises
// with the current (a time-current curve falls).
QString upd_shape_fault(const UserCharacteristicFields &fields);

// Writes the file; false (after the write error's message) when it could not be written.
bool write_upd(const QString &name, const UserCharacteristicFields &fields);
// Reads the file into `fields`, with the program's messages: the open error, the wrong
// version, the question whether to convert an older version (true from "&OK"), an
// incomplete file, a damaged point naming its line and field, and a curve that is no
// time-current curve (upd_shape_fault), loaded only when the user says so. False, with
// `fields` unchanged, unless a characteristic was read.
bool import_upd(const QString &name, UserCharacteristicFields &fields);

} // namespace velmo::dialogs
