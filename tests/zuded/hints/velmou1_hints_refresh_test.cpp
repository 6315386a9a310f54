// The load, device and supply hints as the user meets them: fresh after the Calculate button,
// back to their not-calculated words as soon as an input changes, fresh again after the next
// Calculate.
#include "velmou1_hints_fixture.h"

#include "platform/ui/modal_driver.h"
#include "zuded/velmou1_state.h"

#include <QLineEdit>

namespace velmo::zuded::test_hints {
namespace {

// What the hints start with, fresh and stale.
struct Expected {
    const char *control, *fresh, *stale;
};
const Expected hints[] = {
    {"E_nom_stroom", " Ik max = ", "waiting for being calculated"},
    {"IMG_verbruiker", " Electric apparent power = 51 kVA ", "waiting for being calculated"},
    {"CbB_type_veiligheid", " In = 80 A  \r Ib = 73 A  \r", "waiting for being calculated"},
    {"CbB_aanraakveilig", " -  The calculated sustained time of short circuit is ", "waiting for being calculated"},
    {"B_instellen_voedingskracht", " The short circuit strength of the mains is set, and is \r based on maximum 25 kA, ",
     "not yet calculated"},
    {"CB_automaat_is_n50Hz_geschikt", " Check here if the breaker suits higher or lower frequencies ", "not yet calculated"},
};

void calculate()
{
    test::ScriptedScope user;
    test::answer_calculation_notices(*user);
    ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate")));
    ASSERT_TRUE(u1_is_berekend);
}

TEST_F(Velmou1Hints, CalculateMakesHintsFreshAndAnInputChangeStale)
{
    set_standard_feeder();
    calculate();
    for (const Expected &e : hints)
        EXPECT_TRUE(tip(e.control).startsWith(QString::fromUtf8(e.fresh))) << e.control << ": " << tip(e.control).toStdString();
    EXPECT_EQ(window().require<QLabel>(QStringLiteral("L_aanrakingsveilig_tijd"))->text().left(4), QStringLiteral("(0 -"));

    // The user types a power factor: the results no longer belong to the inputs (0,98 keeps
    // the feeder on its 80 A fuse).
    auto *cos = window().require<QLineEdit>(QStringLiteral("E_cosinus"));
    cos->selectAll();
    for (const QChar c : QStringLiteral("0,98"))
        platform::press_key(cos, c.unicode(), Qt::NoModifier, QString(c));
    ASSERT_FALSE(u1_is_berekend);
    for (const Expected &e : hints)
        EXPECT_EQ(tip(e.control), QString::fromUtf8(e.stale)) << e.control;
    EXPECT_EQ(window().require<QLabel>(QStringLiteral("L_aanrakingsveilig_tijd"))->text(), QStringLiteral("?"));
    // The power box keeps its explanation alone.
    EXPECT_TRUE(tip("CbB_kw").endsWith(QStringLiteral("the motor current \r\r")));

    calculate();
    EXPECT_TRUE(tip("CbB_type_veiligheid").startsWith(QStringLiteral(" In = 80 A  ")));
    EXPECT_TRUE(tip("E_nom_stroom").startsWith(QStringLiteral(" Ik max = ")));
    EXPECT_FALSE(tip("CbB_kw").endsWith(QStringLiteral("\r\r")));
}

} // namespace
} // namespace velmo::zuded::test_hints
