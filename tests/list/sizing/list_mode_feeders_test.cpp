// List mode sizes no board's supply for the user to judge: a row feeding a sub-distributor that
// cannot be sized raises no boxes of its own; it stays in the result marked "not calculated" and
// the end of the run names it with the others.
#include "list/sizing/list_sizing_fixture.h"

#include "list/calculation/list_calculation.h"
#include "list/run/list_zuded_run.h"
#include "model/notice_flags.h"

#include <algorithm>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

class ListModeFeeders : public ListRowSizing {};

TEST_F(ListModeFeeders, AFeederThatCannotBeSizedRaisesNoBoxesAndIsNamedAtTheEnd)
{
    model::zet_getoond(model::NoticeFlag::getoond_dommelijstvoedingsvelmosnietkorrekt, 1);
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("60")}});
    // 30 km: no size keeps the voltage drop.
    row(2, "DB1", "V", "40", {{kolom::lengte, QStringLiteral("30000")}, {kolom::opties, QStringLiteral("0")}});
    row(3, "P-11", "DOL", "7.5", {{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("25")}});
    // The same fault on an ordinary row is told as it happens.
    row(4, "P-2", "DOL", "11", {{kolom::lengte, QStringLiteral("30000")}});

    const std::vector<platform::MessageRequest> shown = calculate_recording(true);
    ASSERT_FALSE(stopped());

    const auto names = [](const platform::MessageRequest &m, const char *tag) {
        return (m.line1 + m.line2 + m.context).contains(QString::fromLatin1(tag));
    };
    std::vector<platform::MessageRequest> about_db1, about_p2;
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(about_db1), [&](const auto &m) { return names(m, "DB1"); });
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(about_p2), [&](const auto &m) { return names(m, "P-2"); });
    // The end names both; of the row's own messages only the ordinary row's were shown.
    ASSERT_EQ(about_db1.size(), 1u) << [&] {
        QStringList l;
        for (const auto &m : about_db1)
            l << m.line1 + QStringLiteral(" | ") + m.context;
        return l.join(QLatin1Char('\n')).toStdString();
    }();
    EXPECT_TRUE(about_db1[0].line1.contains(QLatin1String("could not be calculated (2)"))) << about_db1[0].line1.toStdString();
    EXPECT_GT(about_p2.size(), 1u);

    EXPECT_EQ(list_zuded_run().mislukte_regels, (std::set<int>{2, 4}));
    const QStringList &text = list_zuded_run().resultaat;
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](const QString &l) {
        return l.contains(QStringLiteral("│DB1")) && l.contains(QLatin1String("not calculated"));
    })) << text.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(zuded(1).doorsnedenr, 0);
    EXPECT_GT(zuded(3).doorsnedenr, 0);
}

}  // namespace
}  // namespace velmo::list
