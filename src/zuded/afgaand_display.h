#pragma once
// What one calculation of the single outgoing zuded shows, kept apart from the windows: the
// result groups compute from the records and write here by window and control name; the
// windows put these values on their controls after the run (and tests read them without a
// window). A control not named here keeps what it shows.
#include <QMap>
#include <QString>
#include <optional>

namespace velmo::zuded {

// The windows a run writes into.
enum class Venster {
    velmou1,      // the single-zuded window
    velmou12,     // its result detail window
    velmou14,     // the extra supply cables window
    trafo,        // the transformer window (the device label of a coupled zuded)
};

struct ControlWaarde {
    std::optional<QString> text;
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<int> width;       // design pixels (the criterion bar)
    std::optional<QString> hint;    // tooltip
    std::optional<int> colour;      // background or fill, as the colour settings hold it (0xBBGGRR)
};

class AfgaandDisplay {
public:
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
    QMap<QString, ControlWaarde> windows_[4];
};

// The display of the last run, kept for the windows that open after it.
AfgaandDisplay &afgaand_display();

} // namespace velmo::zuded
