#include "model/program_state.h"

#include "platform/state_reset.h"

namespace velmo::model {

namespace {

[[gnu::cold, gnu::noinline]] ProgramState &made_state()
{
    static ProgramState state;
    return state;
}

} // namespace

// The state is made apart, so that the millions of reads of a list run pass only the guard of a
// reference and save no registers for the making.
ProgramState &program_state()
{
    static ProgramState &state = made_state();
    return state;
}

namespace {
// As at program start.
const platform::StateReset program_state_reset([] {
    program_state() = ProgramState{};
});
} // namespace

} // namespace velmo::model
