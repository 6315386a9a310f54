#include "services/taskbar_progress.h"

#include "platform/user_interaction.h"
#include "platform/worker_scope.h"
#include "services/delay.h"

namespace velmo::services {

int icontaskbar_basis = 0;
int icontaskbar_stap_in_u11 = 0;
int icontaskbar_delay = 0;

namespace {

using platform::ProgressState;

// The display's state: a new value keeps the error state, and brings back a hidden bar.
ProgressState shown_state = ProgressState::None;
int shown_value = 0;

void show(int value, ProgressState state)
{
    if (platform::refuse_on_worker())
        return;
    shown_state = state;
    shown_value = value;
    platform::interaction().set_progress(value, state);
}

} // namespace

void icontaskbar_init(int base, int step, int delay)
{
    icontaskbar_basis = base;
    icontaskbar_stap_in_u11 = step;
    icontaskbar_delay = delay;
    show(0, ProgressState::Normal);
}

void icontaskbarprograss_update(int percentage)
{
    const ProgressState state = shown_state == ProgressState::None ? ProgressState::Normal : shown_state;
    show(icontaskbar_basis + percentage * icontaskbar_stap_in_u11, state);
    if (icontaskbar_delay > 0)
        pause_to_show(icontaskbar_delay);
}

void icontaskbar_foutstand() { show(shown_value, ProgressState::Error); }

void icontaskbar_gereed_endaarna_pauzestand(bool ready, bool failed)
{
    platform::interaction().set_busy(false);
    if (!ready)
        return;
    show(100, failed ? ProgressState::Error : ProgressState::None);
}

} // namespace velmo::services
