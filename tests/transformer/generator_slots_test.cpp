// The checks before a station run: gaps between generators close one slot per run, and a
// step-up transformer smaller than its generator is raised to the generator's size.
#include "transformer/generator_slots.h"
#include "transformer/station_fixture.h"

#include "model/project_globals.h"

#include <array>

namespace velmo::transformer::fixtures {
namespace {

struct SlotCase {
    const char *name;
    bool part_on;
    // Both arrays count from 0 while the model's slots count from 1, so slot g is read at index g
    // - 1.
    std::array<int, 6> before, after;
};

TEST_F(StationProject, GapsBetweenGeneratorsCloseOneSlotPerRun)
{
    // A generator moves up at most one slot per run: in the third row 200 goes from slot 3 to 2
    // and 300 from 5 to 4, which leaves slot 3 empty.
    const SlotCase cases[] = {
        {"a generator two slots down moves up one", true, {0, 0, 400, 0, 0, 0}, {0, 400, 0, 0, 0, 0}},
        {"the next run closes the last gap", true, {0, 400, 0, 0, 0, 0}, {400, 0, 0, 0, 0, 0}},
        {"every gap closes in slot order", true, {100, 0, 200, 0, 300, 0}, {100, 200, 0, 300, 0, 0}},
        {"with the generator part off nothing moves", false, {0, 0, 400, 0, 0, 0}, {0, 0, 400, 0, 0, 0}},
    };
    model::DataModel &m = model::data_model();
    for (const SlotCase &c : cases) {
        SCOPED_TRACE(c.name);
        model::project_globals().trafoform_generator_is_actief = c.part_on ? 1 : 0;
        for (int g = 1; g <= 6; ++g) {
            m.rail.kVA_generator[g] = c.before[g - 1];
            // With no step-up in the slot, the raising rule has nothing to act on and only the
            // moves are tested.
            m.schakeling_generator[g].stepup.kVA = 0;
        }
        // Called once per case, since a second call would move 400 on from slot 2 to slot 1.
        check_values_u3();
        for (int g = 1; g <= 6; ++g)
            EXPECT_EQ(m.rail.kVA_generator[g], c.after[g - 1]) << "slot " << g;
    }
}

TEST_F(StationProject, AStepUpSmallerThanItsGeneratorIsRaised)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_generator_is_actief = 1;
    // Slots 1 and 2 are then filled without a gap, so neither generator moves away from the
    // step-up set for its slot.
    for (int g = 1; g <= 6; ++g)
        m.rail.kVA_generator[g] = 0;
    m.rail.kVA_generator[1] = 400;
    m.rail.kVA_generator[2] = 300;
    m.schakeling_generator[1].stepup.kVA = 250;
    m.schakeling_generator[2].stepup.kVA = 0; // no step-up: none is made
    check_values_u3();
    EXPECT_DOUBLE_EQ(m.schakeling_generator[1].stepup.kVA, 400);
    EXPECT_DOUBLE_EQ(m.schakeling_generator[2].stepup.kVA, 0);
}

} // namespace
} // namespace velmo::transformer::fixtures
