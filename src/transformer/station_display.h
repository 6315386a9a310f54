#pragma once
// What a station run shows on the transformer window, kept apart from the window: the station's
// calculations write here by control name, the window puts the values on its controls after the
// run, and tests read them without a window. A control not named here keeps what it shows.
#include <QMap>
#include <QString>
#include <optional>

namespace velmo::transformer {

struct StationControl {
    std::optional<QString> text;  // text or caption
    std::optional<QString> hint;  // tooltip
    std::optional<int> level;     // a bar's level in percent of its background
};

class StationDisplay {
public:
    void text(const QString &control, const QString &value) { controls_[control].text = value; }
    void hint(const QString &control, const QString &value) { controls_[control].hint = value; }
    void level(const QString &control, int value) { controls_[control].level = value; }

    // The text written to a control, or an empty text when none was.
    QString text_of(const QString &control) const;
    bool has(const QString &control) const { return controls_.contains(control); }
    StationControl of(const QString &control) const { return controls_.value(control); }
    const QMap<QString, StationControl> &controls() const { return controls_; }
    void clear() { controls_.clear(); }

private:
    QMap<QString, StationControl> controls_;
};

// The display of the last station run.
StationDisplay &station_display();

} // namespace velmo::transformer
