#pragma once
// What the supply drawings of the reports share: their number texts and the report font they are
// drawn in, whose box-drawing characters must be as wide as its blanks for the lines to meet.
#include <QString>

namespace velmo::print {

// No exponent, no rounding, no width.
QString display_text(double value);
// A largest fault current or its peak, as display_text but rounded up at its last figure: the
// devices must break it, so it never reads below the calculated value.
QString largest_text(double value);
// The exponent form above 2999.9, no rounding, no width.
QString exponent_text(double value);
// Rounded to a whole number, without decimals or blanks.
QString whole_text(double value);

// For its lifetime the report prints in the settings' report font at 10 points with the given
// line spacing; afterwards the previous font and spacing are back. A settings font whose
// box-drawing characters are not as wide as its blanks is replaced by the program's report font,
// so that the drawing's lines still meet.
class SchemaFont {
public:
    explicit SchemaFont(double spacing);
    ~SchemaFont();
    SchemaFont(const SchemaFont &) = delete;
    SchemaFont &operator=(const SchemaFont &) = delete;

private:
    QString m_name;
    int m_size = 10;
    double m_spacing = 1.1;
};

} // namespace velmo::print
