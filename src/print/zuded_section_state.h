#pragma once
// What the blocks of the zuded section share while one zuded is printed: the caller's arguments
// and its own copies of the records, the value width, the text being built, and the line layout
// of the route lines (prefix and separator), which differ for a zuded laid in two routes.
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <QString>

#include <array>

namespace velmo::print {

// Every line of the zuded section is printed in this column.
inline constexpr int zuded_section_column = 1;

struct ZudedSection {
    // The caller's arguments; the records are the section's own copies.
    int module = 0;
    int context = 0;
    QString origin;
    model::lijst1 base;
    model::lijst2 route1;
    model::lijst2 route2;
    model::lijst5 circuit;
    std::array<QString, 6> titles;
    double leakage_current = 0;  // A; 0 when the caller has none
    double power_loss = 0;       // W; 0 when the caller has none
    QString energy_loss_text;    // kWh per year, formatted by the caller
    QString co2_text;            // tonnes CO2, formatted by the caller
    bool cost = false;           // print the price indication
    bool results = false;        // the zuded has been calculated
    bool bold_length = false;    // the length value in bold
    int reference = 0;           // carried by the screen cross-section's messages

    // State of the blocks.
    static constexpr int value_width = 19;
    static constexpr int route_label_width = 40;
    QString work;         // the value of the current line
    QString line_prefix;  // before a route label: "" or " " for a zuded laid in two routes
    QString separator;    // between a route label and its value: " :  " or ":  "
    QString label;        // the label of the route's temperature line
    bool cross_section_error = false;

    struct Layout {
        QString prefix;
        QString separator;
    };
};

// The prefix and separator of a route line for a zuded laid in one route or in two.
ZudedSection::Layout route_layout(bool double_laying);

// The prefix and separator of a route line for a zuded laid in one route or in two; the value
// stands in the 45th column either way.
void set_route_layout(ZudedSection &section, bool double_laying);

// A route line: prefix, the label padded on the right to 40, separator, the value padded on the
// left to the value width, the unit as given.
QString route_line(const ZudedSection &section, const QString &label, const QString &value,
                   const QString &unit = QString());

// Prints a line of the section in its column, portrait.
void zuded_line(const QString &text);

// The calculated conductor temperatures at the design current and at overload and the surface
// temperature of one route; nothing without results or for a superconducting route. Sets the
// section's separator by the route's own `dubbele_legwijze`.
void printen_berekende_bedrijfstemperaturen(ZudedSection &section, const model::lijst2 &route);

} // namespace velmo::print
