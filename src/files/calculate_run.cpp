#include "files/calculate_run.h"

#include "files/background_backup.h"
#include "platform/state_reset.h"
#include "services/catalogue.h"
#include "services/taskbar_progress.h"

#include <QThread>

#include <atomic>

namespace velmo::files {

namespace {

std::function<void()> &aanbod()
{
    static std::function<void()> installed;
    return installed;
}

// The thread the running Calculate is on, or null. Read from any thread; written by the
// claim and by the hand-over to a worker.
std::atomic<const void *> &running_on()
{
    static std::atomic<const void *> thread{nullptr};
    return thread;
}

const void *this_thread() { return QThread::currentThread(); }

const platform::StateReset reset{[] {
    aanbod() = nullptr;
    running_on() = nullptr;
}};

} // namespace

void installeer_opslaan_aanbod(std::function<void()> offer) { aanbod() = std::move(offer); }

void doe_check_naargebruiker_filenognietopgeslagen()
{
    if (aanbod())
        aanbod()();
}

bool berekening_loopt() { return running_on().load() != nullptr; }

bool berekening_elders_bezig()
{
    const void *thread = running_on().load();
    return thread != nullptr && thread != this_thread();
}

bool project_wacht_op_berekening()
{
    if (!berekening_elders_bezig())
        return false;
    services::toon_bericht(u"files.calculate_run.bezig");
    return true;
}

BerekeningOpDezeDraad::BerekeningOpDezeDraad()
    : vorige_(running_on().exchange(this_thread()))
{
}

BerekeningOpDezeDraad::~BerekeningOpDezeDraad() { running_on() = vorige_; }

CalculateRun::CalculateRun()
{
    const void *free = nullptr;
    claimed_ = running_on().compare_exchange_strong(free, this_thread());
    // A run waiting for the user on this thread drops the click silently (it is one of the
    // wait's events); a run going on elsewhere leaves the window free, so say why nothing happens.
    if (!claimed_ && free != this_thread())
        services::toon_bericht(u"files.calculate_run.bezig");
}

CalculateRun::~CalculateRun()
{
    if (claimed_)
        running_on() = nullptr;
}

void CalculateRun::begin() const
{
    doe_check_naargebruiker_filenognietopgeslagen();
    do_backup_inbackgroud_while_calculate();
}

void CalculateRun::finish(bool failed) const { services::icontaskbar_gereed_endaarna_pauzestand(true, failed); }

} // namespace velmo::files
