#pragma once
// The fixed set's dump held against its stored reference: one file per case in
// tests/data/fixed_set/, named "<suite>.<case>.txt". A line that differs fails the case, naming
// the first lines that moved. VELMO_FIXED_SET_RECORD=1 writes the run's dump as the reference
// instead (a deliberate change of a result is recorded that way, with its reason, in a commit of
// its own); VELMO_FIXED_SET_REFERENCE_DIR in the environment points elsewhere.
#include <QString>
#include <QStringList>

namespace velmo::test {

// The folder the references are read from and recorded to.
QString fixed_set_reference_dir();

// Empty when `now` holds the lines of `stored`; else what moved: the first lines that differ
// (their numbers, the stored and the new text), and the counts when they differ.
QString fixed_set_moved_lines(const QStringList &now, const QStringList &stored);

// Holds the dump of case `name` against its reference (or records it): a test failure naming
// the lines that moved, a missing or unreadable reference, or a reference that could not be
// written.
void hold_fixed_set_reference(const QString &name, const QString &dump);

} // namespace velmo::test
