#pragma once
// The signals each load type occupies on the control system, read from the user's editable
// I/O template ("IO-typicals_NL.txt" and its English and German forms): per load-type number
// the digital inputs, digital outputs, analogue inputs and analogue outputs by name.
#include <QString>
#include <QStringList>

#include <array>
#include <map>

namespace velmo::list {

// The four signal groups, in the template's order.
enum class IoGroep { DI = 0, DO = 1, AI = 2, AO = 3 };
inline constexpr int io_groepen = 4;
inline constexpr int io_max_signalen = 20;      // per group of a load type
inline constexpr int io_signaal_lengte = 30;    // a signal name is cut to this

struct IoTypicals {
    // Signal names by load-type number and group.
    std::map<int, std::array<QStringList, io_groepen>> signalen;

    const QStringList &van(int typicalnr, int groep) const;
    // Any group of the load type holds a signal.
    bool heeft_signalen(int typicalnr) const;
};

// The run-wide table the last read template filled (`IOtypical`).
IoTypicals &io_typicals();

// "IO-typicals_NL.txt", "IO-typicals_EN.txt" or "IO-typicals_DE.txt" by language (English for
// any other).
QString io_template_naam(int taal);

// Reads the template at `path` into `table`, which is emptied first, so that a load type the
// template no longer lists has no signals. The first line must be the program's version
// number and six free lines follow; then per load type its code, a title line and the four
// groups, each ended by a line starting with "@" or ";". "END" ends the reading (it may stand
// in place of any group's end line). An empty line inside a group is skipped, and so is one
// where a code is expected. False after the message when the file cannot be read, its version
// is wrong, a code names no load type, or a group holds more than 20 signals.
bool lees_io_template(const QString &path, IoTypicals &table);

} // namespace velmo::list
