#pragma once
// What one calculation of the single outgoing zuded shows, kept apart from the windows: the
// single-zuded window's results as a typed value (`ZudedWindowResults`); what the run shows in
// the windows it opens or informs, by window and control name. The windows put these values on
// their controls after the run (and tests read them without a window). A control not named here
// keeps what it shows.
#include "zuded/zuded_window_results.h"

#include <QMap>
#include <QString>

namespace velmo::zuded {

// The windows a run writes into by control name.
enum class Venster {
    velmou12,     // the single-zuded window's result detail window
};

class AfgaandDisplay {
public:
    // The single-zuded window's results.
    ZudedWindowResults velmou1;
    // The extra supply cables window's.
    ExtraCablesWindowResults velmou14;
    // The device of a zuded coupled to the station, as the transformer window labels it.
    ControlWaarde trafo_zekering_afgaand;

    void text(Venster venster, const QString &control, const QString &value);
    void visible(Venster venster, const QString &control, bool value);
    void enabled(Venster venster, const QString &control, bool value);
    void width(Venster venster, const QString &control, int value);
    void hint(Venster venster, const QString &control, const QString &value);
    void colour(Venster venster, const QString &control, int value);

    // The text written to a control, or an empty text when none was.
    QString text_of(Venster venster, const QString &control) const;
    bool has(Venster venster, const QString &control) const;
    // Everything written to a control (all fields empty when nothing was).
    ControlWaarde of(Venster venster, const QString &control) const;
    const QMap<QString, ControlWaarde> &controls(Venster venster) const;

    void clear();

private:
    QMap<QString, ControlWaarde> windows_[1];
};

// The display of the last run, kept for the windows that open after it.
AfgaandDisplay &afgaand_display();

} // namespace velmo::zuded
