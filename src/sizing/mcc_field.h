#pragma once
// The size of a circuit's field in a motor control centre, from the dimension table of the
// chosen MCC system, and the panel height and width of that system.
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo::sizing {

// Field size of a circuit of `circuit` code with `design_current` A in the system `system`
// (file `MCCdimensions_<system>.dat` of the general data folder); the panel height and width
// go into the switchboard record. Instruments, actuators and signals have no field: 0, with no
// file read. A file that cannot be read (reported; the command is abandoned, the program goes
// on) gives 0, a current beyond the table 999; both set `error`, which is only ever set.
int afmeting_MCC_veld(const QString &system, int circuit, double design_current, bool &error);

// The same from the table's lines as `lees_mcc_tabel` read them once, for a run that asks for
// the fields of many circuits.
int afmeting_MCC_veld(const QStringList &table, int circuit, double design_current, bool &error);
// The lines of `MCCdimensions_<system>.dat`; nothing after the file error is reported.
std::optional<QStringList> lees_mcc_tabel(const QString &system);

// The column of the dimension table for a circuit code: 1 to 7, 0 for circuits without a field.
int mcc_kolom(int circuit);

} // namespace velmo::sizing
