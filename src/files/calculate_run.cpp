#include "files/calculate_run.h"

#include "files/background_backup.h"
#include "platform/state_reset.h"
#include "services/taskbar_progress.h"

namespace velmo::files {

namespace {

std::function<void()> &aanbod()
{
    static std::function<void()> installed;
    return installed;
}

bool &running()
{
    static bool value = false;
    return value;
}

const platform::StateReset reset{[] {
    aanbod() = nullptr;
    running() = false;
}};

} // namespace

void installeer_opslaan_aanbod(std::function<void()> offer) { aanbod() = std::move(offer); }

void doe_check_naargebruiker_filenognietopgeslagen()
{
    if (aanbod())
        aanbod()();
}

bool berekening_loopt() { return running(); }

CalculateRun::CalculateRun()
    : claimed_(!running())
{
    if (claimed_)
        running() = true;
}

CalculateRun::~CalculateRun()
{
    if (claimed_)
        running() = false;
}

void CalculateRun::begin() const
{
    doe_check_naargebruiker_filenognietopgeslagen();
    do_backup_inbackgroud_while_calculate();
}

void CalculateRun::finish(bool failed) const { services::icontaskbar_gereed_endaarna_pauzestand(true, failed); }

} // namespace velmo::files
