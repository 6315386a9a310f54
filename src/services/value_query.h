#pragma once
// The general dialog that asks for up to four values: per row a label left, a combo box and a
// label right, with the texts of every language; the dialog shows the interface language's.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace velmo::services {

// Language positions of the texts: Dutch, English, German, French, Spanish.
inline constexpr int waarde_talen = 5;
using Meertalig = std::array<QString, waarde_talen>;

struct WaardeRij {
    bool shown = false;
    bool pick_only = false;   // otherwise the combo box also accepts typed text
    Meertalig left_label;
    Meertalig right_label;
    Meertalig hint;           // empty: the left label of the same language
    QStringList items;        // the choice list
    QString text;             // the combo box's text: preset before, the answer after OK

    void set_left_label(const QString &nl, const QString &en, const QString &de);
    void set_right_label(const QString &nl, const QString &en, const QString &de);
    void set_hint(const QString &nl, const QString &en, const QString &de);
    // The same from a text row of the catalogue (Dutch, English and German), with its arguments.
    void set_left_label(QStringView key, const QStringList &arguments = {});
    void set_right_label(QStringView key, const QStringList &arguments = {});
    void set_hint(QStringView key, const QStringList &arguments = {});
};

struct WaardeOpvragen {
    Meertalig title;
    std::array<WaardeRij, 4> rows;
    bool cancel_shown = false;
    int colour = 0;           // Windows colour value; 0 or less: near white
    QString help_key;         // middle part of the combo boxes' help keys
    int focus_row = 0;        // 0: the first shown row; 1..4: that row, when it is shown

    void set_title(const QString &nl, const QString &en, const QString &de);
    void set_title(QStringView key, const QStringList &arguments = {});
};

// The middle part of the help keys of the current use ("vqmwaardeopvragen." + it + ".1").
extern QString vqmwaardeopvragen_helpvolgstring;

// Shows the dialog; true when it was closed with OK, and then every row's text holds the
// combo box's text. A hidden row is emptied (items and text). In a language without texts
// (other than 0..4) the title, labels and hints of the previous use stay.
bool do_vqmwaardeopvragen(WaardeOpvragen &query);

} // namespace velmo::services
