// The load-type codes of the Typical column: number to code and description in each language,
// and any language's code back to its number.
#include "list/cells/load_type_codes.h"
#include "services/language.h"

#include <gtest/gtest.h>

namespace velmo::list {
namespace {

class LoadTypeCodes : public ::testing::Test {
protected:
    void TearDown() override { services::taal = 1; }
};

struct CodeCase {
    int number;
    int language;
    bool pad;
    bool io;
    bool found;
    const char *code;
    const char *description;  // nullptr: the caller's text stays
};

TEST_F(LoadTypeCodes, NumberToCodeAndDescription)
{
    services::taal = 0;
    const CodeCase cases[] = {
        {10, 0, false, false, true, "DOL", "direct aangedreven motor (idem M)"},
        {13, 0, true, false, true, "SR ", "motor met sleepring aanloop"},
        {51, 1, true, false, true, "F  ", "supply"},
        {51, 2, false, false, true, "E", "Anspeisung"},
        {30, 1, false, false, true, "SS", "motor is started via a softstarter "},
        {115, 0, false, false, true, "AD", "actuator discreet, veldrelais,"},
        {130, 0, false, true, true, "DI", "digitaal in,  geen transmitters etc en geen instr in de prijs"},
        {130, 0, false, false, true, "DI", "digitaal in,  geen transmitters etc"},
        {10, 0, false, true, true, "DOL", "direct aangedreven motor (idem M)"},  // no I/O text of its own
        {202, 2, false, false, true, "n.v.t.", "Last, may be off if there is not enough power"},
        {201, 1, false, false, true, "n.v.t.", "load, should always be able to operate"},
        {0, 0, false, false, false, "", nullptr},
        {14, 0, true, false, false, "   ", nullptr},
        {50, 1, false, false, false, "", nullptr},
        {230, 2, true, false, false, "   ", nullptr},
        {10, 3, false, false, false, "", nullptr},
    };
    for (const CodeCase &c : cases) {
        QString code = QStringLiteral("old"), description = QStringLiteral("kept");
        EXPECT_EQ(bepaal_typicalcode_uit_typicalnr(c.number, code, description, c.pad, c.io, c.language), c.found) << c.number;
        EXPECT_EQ(code.toStdString(), c.code) << c.number << " in " << c.language;
        EXPECT_EQ(description.toStdString(), c.description ? c.description : "kept") << c.number;
    }
}

TEST_F(LoadTypeCodes, TheNotApplicableCodeFollowsTheInterfaceLanguage)
{
    QString code, description;
    for (const auto &[language, expected] : {std::pair{0, "n.v.t."}, std::pair{1, "n/a"}, std::pair{2, "n.z."}}) {
        services::taal = language;
        for (int asked = 0; asked < 3; ++asked) {
            ASSERT_TRUE(bepaal_typicalcode_uit_typicalnr(221, code, description, false, false, asked));
            EXPECT_EQ(code.toStdString(), expected);
        }
    }
    services::taal = 0;
    EXPECT_EQ(bepaal_typicalnr_uit_typicalcode(QStringLiteral("n.v.t.")), 201);
    services::taal = 1;
    EXPECT_EQ(bepaal_typicalnr_uit_typicalcode(QStringLiteral("n.v.t.")), 0);
}

TEST_F(LoadTypeCodes, CodeOfAnyLanguageToNumber)
{
    services::taal = 1;
    const std::pair<const char *, int> cases[] = {
        {"sr", 13},  {"SR ", 13}, {" SR", 0},  {"DOL ", 0}, {"fc3", 43}, {"e1", 55},  {"V1", 15},
        {"IAA", 123}, {"AE-", 142}, {"Q", 0},  {"FO", 40},  {"FU", 40},  {"S", 66},   {"", 0},
        {" ", 0},    {"   ", 0},
    };
    for (const auto &[code, number] : cases)
        EXPECT_EQ(bepaal_typicalnr_uit_typicalcode(QString::fromUtf8(code)), number) << '"' << code << '"';
}

TEST_F(LoadTypeCodes, EveryLanguageHasTheSameNumbers)
{
    ASSERT_EQ(typical_nummers().size(), 55);
    for (int n : typical_nummers())
        for (int language = 0; language < 3; ++language) {
            QString code, description;
            EXPECT_TRUE(bepaal_typicalcode_uit_typicalnr(n, code, description, false, false, language));
            EXPECT_FALSE(code.isEmpty()) << n;
            EXPECT_FALSE(description.isEmpty()) << n;
        }
    services::taal = 0;
    const QStringList items = typical_lijst_items();
    ASSERT_EQ(items.size(), 55);
    // The feeder stands at index 18, where the insertion dialog proposes it.
    EXPECT_EQ(items[18].toStdString(), "V:   voeding");
    EXPECT_EQ(items[0].toStdString(), "DOL: direct aangedreven motor (idem M)");
}

} // namespace
} // namespace velmo::list
