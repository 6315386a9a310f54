// The protection device choice: which questions the answers lead to and the device type they
// end in, for a feeder and for a motor, and that the shipped type list holds every proposal.
#include "dialogs/protection_choice.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "support/kept_new_project.h"

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

TEST(ProtectionChoice, AnswerPathsEndInTheirDeviceType)
{
    const struct {
        const char *name;
        ProtectionAnswers answers;
        double kw;
        bool motor;
        int serial;
        bool complete;
    } cases[] = {
        {"nothing answered", {}, 10, false, 0, false},
        {"fuse, not yet its kind", {0}, 10, false, 0, false},
        {"screw fuse", {0, 0}, 10, false, 1362, true},
        {"knife fuse", {0, 1}, 500, true, 136, true},
        {"very fast screw fuse", {0, 2}, 10, false, 138030, true},
        {"very fast knife fuse", {0, 3}, 10, false, 138032, true},
        {"feeder breaker, inrush not answered", {1}, 20, false, 0, false},
        {"feeder B breaker, earth leakage not answered", {1, -1, 0}, 20, false, 200, false},
        {"feeder B breaker", {1, -1, 0, 0}, 20, false, 200, true},
        {"feeder B breaker with earth leakage", {1, -1, 0, 1}, 20, false, 208, true},
        {"feeder C breaker", {1, -1, 1, 0}, 20, false, 201, true},
        {"feeder C breaker with earth leakage", {1, -1, 1, 1}, 20, false, 209, true},
        {"small motor: no further question", {1}, 22, true, 237, true},
        {"35 kW counts as large", {1, -1, -1, -1, 0}, 35, false, 240, true},
        {"large motor, electronic trip", {1, -1, -1, -1, 1}, 90, true, 241, true},
        {"large, kind not answered", {1, -1, 0, 1}, 90, false, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(protection_serial(c.answers, c.kw, c.motor), c.serial);
        EXPECT_EQ(protection_questions(c.answers, c.kw, c.motor).complete, c.complete);
    }
    // Only the questions of the path show; an earlier answer of another path stays unasked.
    const ProtectionQuestions large = protection_questions({1, 2, 0, 1}, 40, false);
    EXPECT_FALSE(large.fuse_kind || large.inrush || large.earth_leakage);
    EXPECT_TRUE(large.breaker_kind);
}

TEST(ProtectionChoice, ShippedTypeListHoldsEveryProposal)
{
    ASSERT_TRUE(test::fresh_shipped_new_project());
    for (const int serial : {1362, 136, 138030, 138032, 200, 208, 201, 209, 237, 240, 241}) {
        SCOPED_TRACE(serial);
        bool listed = false;
        for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
            listed = listed || model::veiligheidtypen()[row].serienr == serial;
        EXPECT_TRUE(listed);
        EXPECT_FALSE(protection_proposal(serial).text[1].isEmpty());
        EXPECT_FALSE(protection_proposal(serial).picture.isEmpty());
    }
}

} // namespace
} // namespace velmo::dialogs
