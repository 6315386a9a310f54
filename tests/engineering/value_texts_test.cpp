#include "engineering/value_texts.h"

#include <gtest/gtest.h>

using namespace velmo::engineering;

// The value texts come from the catalogue rows "engineering.value.<key>": a language without a
// text and an unknown key read empty, blanks and the sixth column stay as they are.
TEST(ValueTexts, ReadFromTheCatalogueInEveryLanguage)
{
    const struct {
        const char *key;
        int language;
        const char *text;
    } cases[] = {
        {"spanningsniveau.UF.0", 0, "LAAGSPANNING"},
        {"spanningsniveau.UF.1", 2, "MITTELSPANNUNG"},
        {"spanningsniveau.UA.2", 4, "AV"},
        {"spanningsniveau.MF.0", 5, "Низкий напряжение"},
        {"spanning.caption.1", 1, "Voltage (phase-neutral)"},
        {"spanning.caption.1", 3, ""},
        {"spanning.caption.1", 6, ""},
        {"spanning.caption.1", -1, ""},
        {"no.such.key", 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(value_text(QString::fromUtf8(c.key), c.language), QString::fromUtf8(c.text)) << c.key << ' ' << c.language;
}
