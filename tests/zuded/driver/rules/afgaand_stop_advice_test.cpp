// What a refused short circuit tells the user to change: the tip after the error names the
// device, the earth-leakage detection, the zuded or the supply, in the situation that raised it,
// and never the short-circuit check switched off, which would take away the only proof of the
// disconnection (in TT without a residual-current device the earth fault has no other).
#include "zuded/driver/afgaand_driver_fixture.h"

#include <algorithm>
#include <functional>

namespace velmo::zuded {
namespace {

// The names of the check as the tips used to offer it, in nl, en and de.
const char *const check_names[] = {"Geen berekening kortsluitlengte", "No shortcircuit length calculation",
                                   "Keine Kurzschlusslängenberechnung", "kortsluitlengte uit", "uncheck",
                                   "abwählen", "abkreuzen"};

TEST_F(AfgaandDriverTest, ARefusedShortCircuitSaysWhatToChangeInItsSituation)
{
    struct Case {
        const char *name;
        std::function<void()> set_up;
        const char *tip_key;
        const char *says;  // in English
    };
    const Case cases[] = {
        // TT without a residual-current device: the earth fault returns through RA = 10 Ω, some
        // 23 A, which no overcurrent device of this load clears in time.
        {"TT without a residual-current device",
         [this] {
             set_up_feeder(heater);
             base.stelsel = 2;
             zuded.aardverspreidingsweerstand = 10;
         },
         "sizing.short_circuit_length.suggest_rcd_tt",
         "in a TT system a residual-current device disconnects the earth fault (IEC 60364-4-41 411.5)"},
        // Behind a UPS that gives at most 60 A.
        {"behind a UPS", [this] { heater_behind_ups(60); }, "sizing.short_circuit_length.suggest_ups",
         "or choose a UPS that gives a larger short-circuit current"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.set_up();
        user->clear_records();
        user->set_failure_handler([](const QString &) {});
        EXPECT_FALSE(calculate());
        const auto &shown = user->messages();
        const auto tip = std::find_if(shown.begin(), shown.end(), [](const auto &m) {
            return m.key.startsWith(QStringLiteral("sizing.short_circuit_length.suggest"));
        });
        ASSERT_NE(tip, shown.end()) << [&] {
            QString all;
            for (const auto &m : shown)
                all += m.key + QStringLiteral(": ") + m.line1 + QLatin1Char('\n');
            return all.toStdString();
        }();
        EXPECT_EQ(tip->key, QString::fromLatin1(c.tip_key));
        EXPECT_TRUE(tip->line1.contains(QString::fromUtf8(c.says))) << tip->line1.toStdString();
        for (const auto &m : shown)
            for (const char *name : check_names)
                EXPECT_FALSE((m.line1 + m.line2).contains(QString::fromUtf8(name), Qt::CaseInsensitive))
                    << m.key.toStdString() << ": " << (m.line1 + m.line2).toStdString();
    }
}

} // namespace
} // namespace velmo::zuded
