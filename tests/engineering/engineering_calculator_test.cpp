// The calculator's evaluation as a user types: forgiving operands, "∞" where there is no result,
// the result's form falling with its magnitude and the decimal sign of the language.
#include "engineering/engineering_calculator.h"
#include "services/test_scopes.h"

#include <gtest/gtest.h>

namespace velmo::engineering {
namespace {

TEST(EngineeringCalculator, OperandsOperationsAndResultForm)
{
    const struct {
        const char *first, *second;
        int operation;
        const char *dutch;
    } cases[] = {
        {"12", "3", reken_maal, "36,000"},
        {"7", "2", reken_min, "5,000"},
        {"7", "2", reken_plus, "9,000"},
        {"7", "2", reken_gedeeld, "3,500"},
        {"2", "10", reken_macht, "1024,000"},
        {"pi", "2", reken_maal, "6,283"},
        {"Pi", "1", reken_maal, "3,142"},
        {"1,5e3", "1", reken_maal, "1500,000"},
        {" 1 000 ", "2", reken_maal, "2000,000"},
        {"100%", "230V", reken_maal, "23000,000"},
        {"400V", "", reken_plus, "400,000"},
        {"∞", "4", reken_plus, "4,000"},
        {"1000", "1000", reken_maal, "1,000E+06"},   // above 99999
        {"1", "2000", reken_gedeeld, "0,0005"},      // four decimals below 0.001
        {"1", "20000", reken_gedeeld, "0,00005"},    // five below 0.0001
        {"1", "200000", reken_gedeeld, "0,000005"},  // six below 0.00001
        {"0", "5", reken_maal, "0,000E+00"},         // zero lies below 0.000001
        {"0", "0", reken_gedeeld, "0,000E+00"},      // nothing to divide
        {"5", "0", reken_gedeeld, "∞"},              // no quotient: not a quotient of 0
        {"-5", "0", reken_gedeeld, "∞"},
        {"12ab", "3", reken_maal, "∞"},
        {"12", "3x", reken_maal, "∞"},
        {"inf", "3", reken_maal, "∞"},
        {"1e300", "1e300", reken_maal, "∞"},
    };
    ::LanguageScope dutch(0);
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 [%2] %3").arg(QString::fromUtf8(c.first)).arg(c.operation).arg(QString::fromUtf8(c.second)).toStdString());
        EXPECT_EQ(bereken_rekenmachine(QString::fromUtf8(c.first), QString::fromUtf8(c.second), c.operation, 3, 1),
                  QString::fromUtf8(c.dutch));
    }
}

TEST(EngineeringCalculator, EnglishKeepsThePointAndTheSlotKeepsTheValue)
{
    ::LanguageScope english(1);
    EXPECT_EQ(bereken_rekenmachine(QStringLiteral("12"), QStringLiteral("3"), reken_maal, 3, 4), QStringLiteral("36.000"));
    EXPECT_DOUBLE_EQ(rekenmachine_klembord(4), 36);
    EXPECT_DOUBLE_EQ(rekenmachine_laatste_resultaat(), 36);
    // No result leaves what was kept.
    EXPECT_EQ(bereken_rekenmachine(QStringLiteral("1"), QStringLiteral("0"), reken_gedeeld, 3, 4), QStringLiteral("∞"));
    EXPECT_DOUBLE_EQ(rekenmachine_klembord(4), 36);
}

} // namespace
} // namespace velmo::engineering
