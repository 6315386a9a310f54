// The hints of the zuded's service-duty options and of the mounting hours.
#include "hints_fixture.h"

#include "services/number_text.h"

#include <QLineEdit>

namespace velmo::zuded::test_hints {
namespace {

// Numbers as the hints write them.
QString number(double value) { return services::double_to_label(value, false, false, 0, 0); }

// A short-duty service names its example by the service time: 5 minutes a starter zuded, 30 a
// bow thruster, others none; an option that is off says so whatever the calculated state.
TEST_F(ZudedHints, ShortDutyAndShipServiceHints)
{
    calculate();
    model::lijst2 &k = records().zlk_afgaand;
    k.isboegschroef = true;
    k.f_isboegschroef = 1.5;
    const struct {
        int language;
        double minutes;
        const char *first_line;
    } cases[] = {
        {1, 5, " The service time is %1 minutes. (example: starter zuded). "},
        {1, 30, " The service time is %1 minutes. (example: bow thruster). "},
        {1, 10, " The service time is %1 minutes."},
        {0, 30, " De service tijd is %1 minuten. (voorbeeld: boegschroef). "},
        {2, 5, " Die Servicezeit ist %1 Minuten. (Beispiel: Startervelmo). "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first_line);
        services::taal = c.language;
        k.isboegschroef_tijd = c.minutes;
        zet_isboegschroef_hint(window(), true);
        const QStringList lines = hint("CB_isboegschroef").split(QLatin1Char('\r'));
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], QString::fromUtf8(c.first_line).arg(number(c.minutes)));
        EXPECT_TRUE(lines[1].endsWith(number(1.5) + QLatin1Char('.')));
    }
    // AWG sizes have no cooling time constant, so no minimum off time.
    services::taal = 1;
    k.is_awg = 1;
    zet_isboegschroef_hint(window(), true);
    EXPECT_FALSE(hint("CB_isboegschroef").contains(QStringLiteral("minimum off time")));

    const struct {
        bool on, calculated;
        const char *expected;
    } states[] = {
        {false, true, "nothing set"},
        {true, false, "not yet calculated"},
        {true, true, " the service time is %1 min. \r the time of no load is %2 min. \r The factor is %3"},
    };
    k.schip_intermittend_ts = 10;
    k.schip_intermittend_tp = 20;
    k.f_schip_intermittend = 1.2;
    for (const auto &c : states) {
        SCOPED_TRACE(c.expected);
        k.isboegschroef = c.on;
        k.schip_intermittend = c.on;
        zet_isboegschroef_hint(window(), c.calculated);
        zet_schip_intermittend_hint(window(), c.calculated);
        if (!c.on || !c.calculated) {
            EXPECT_EQ(hint("CB_isboegschroef"), QString::fromUtf8(c.expected));
        }
        const QString expected = QString::fromUtf8(c.expected);
        EXPECT_EQ(hint("CB_schip_intermittend"), expected.contains(QLatin1Char('%')) ? expected.arg(number(10), number(20), number(1.2)) : expected);
    }
}

// The service life: 0, 1 and 2 have their words; any other value leaves the hint alone.
TEST_F(ZudedHints, ServiceLifeHint)
{
    const struct {
        int language, life;
        const char *expected;
    } cases[] = {
        {1, 1, "set a shorter lifespan (~30 years)"},  {0, 2, "ingesteld is een langere levensduur (~50 jaar)"},
        {2, 0, "nichts eingestellt"},                  {2, 3, "nichts eingestellt"},
        {1, 2, "set a longer lifespan (~50 years)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.life);
        services::taal = c.language;
        records().zlk_afgaand.korterelevensduur = c.life;
        zet_korterelevensduur_hint(window());
        EXPECT_EQ(hint("CB_korterelevensduur"), QString::fromUtf8(c.expected));
    }
}

// 12 mounting hours at 50 an hour cost 600; with a zuded of 400 the investment is 1000. The
// euro sign comes only with the currency setting "EUR", in any case.
TEST_F(ZudedHints, MountingHoursWithCurrency)
{
    model::program_state().prijsmontageuur = 50;
    records().zlk_afgaand.montage_tijd = 12;
    records().zlk_afgaand.netto_prijs = 400;
    window().require<QLineEdit>(QStringLiteral("E_resultaat_montage_tijd"))->setText(QStringLiteral(" 12"));
    zet_montageuren_hint(window(), false);
    EXPECT_EQ(hint("E_resultaat_montage_tijd"), QStringLiteral("not yet calculated"));
    const struct {
        const char *currency, *sign;
    } cases[] = {{"eur", "€"}, {"USD", ""}, {"€", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.currency);
        model::program_state().currency_symbol = QString::fromUtf8(c.currency);
        zet_montageuren_hint(window(), true);
        const QString sign = QString::fromUtf8(c.sign);
        EXPECT_EQ(hint("E_resultaat_montage_tijd"),
                  QStringLiteral(" The number of hours to lay and connect the zuded is 12 hours. \r The cost price, at a hour price of ") + sign +
                      QStringLiteral(" 50, will result in ") + sign + QStringLiteral(" 600. \r The total investment for the zuded will then be ") +
                      sign + QStringLiteral(" 1000."));
    }
}

} // namespace
} // namespace velmo::zuded::test_hints
