#pragma once
// How the result groups of the single-zuded calculation write numbers and language texts.
#include "zuded/afgaand_display.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

namespace velmo::zuded {

// The four arguments after the value of `double_to_label`: exponent form allowed, coarse
// rounding, width, leading blanks.
struct Formaat {
    bool exponent;
    bool afronden;
    int breedte;
    int spaties;
};

QString getal(double value, Formaat formaat);

// The formats the result fields use, named by their four arguments.
inline constexpr Formaat f1001{true, false, 0, 1};
inline constexpr Formaat f1101{true, true, 0, 1};
inline constexpr Formaat f0101{false, true, 0, 1};
inline constexpr Formaat f0001{false, false, 0, 1};
inline constexpr Formaat f0000{false, false, 0, 0};
inline constexpr Formaat f1000{true, false, 0, 0};
inline constexpr Formaat f1051{true, false, 5, 1};
inline constexpr Formaat f1050{true, false, 5, 0};

// A text in the result detail window.
inline void toon_detail(AfgaandDisplay &display, Detail result, const QString &text)
{
    display.velmou12[result].text = text;
}

// The plain conversion of `value` in `width` characters with `decimals` decimals: a point,
// right-aligned, whatever the interface language.
QString str_vast(double value, int width, int decimals);

// The text of a catalogue key in the interface language when it is Dutch, English or German;
// nothing for the others (their controls keep what they show).
std::optional<QString> in_interface_language(QStringView key, const QStringList &arguments = {});

// The placeholders of empty results: two blanks and a minus, four blanks and a minus, and a
// blank, a minus and two blanks.
inline const QString streepje = QStringLiteral("  -");
inline const QString streepje_lang = QStringLiteral("    -");
inline const QString streepje_hs = QStringLiteral(" -  ");

} // namespace velmo::zuded
