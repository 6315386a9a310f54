#include "files/calculate_run.h"

#include "files/background_backup.h"
#include "platform/state_reset.h"
#include "services/catalogue.h"
#include "services/taskbar_progress.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <utility>
#include <vector>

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

// The claim is a worker's run (set at the claim, cleared at its release).
std::atomic<bool> &voor_een_worker()
{
    static std::atomic<bool> ja{false};
    return ja;
}

// True on the worker a running Calculate was moved to, for the life of the move.
thread_local bool op_worker = false;

// Whether the run holding the claim on `thread` is another's than the calling thread's: held
// elsewhere, or meant for a worker and not being run here by it.
bool claim_elders(const void *thread)
{
    if (thread == nullptr)
        return false;
    return thread != this_thread() || (voor_een_worker().load() && !op_worker);
}

// The windows locked while a run on a worker goes on; only the user-interface thread uses them.
struct Vergrendeling {
    QPointer<QObject> venster;
    std::function<void(bool)> vergrendelen;
};
std::vector<Vergrendeling> &vergrendelingen()
{
    static std::vector<Vergrendeling> installed;
    return installed;
}
bool &achtergrond()
{
    static bool loopt = false;
    return loopt;
}

void allen_vergrendelen(bool loopt)
{
    std::vector<Vergrendeling> &alle = vergrendelingen();
    std::erase_if(alle, [](const Vergrendeling &v) { return v.venster.isNull(); });
    // A lock may open or close windows: it works on a copy of the list.
    const std::vector<Vergrendeling> nu = alle;
    for (const Vergrendeling &v : nu)
        if (v.venster)
            v.vergrendelen(loopt);
}

const platform::StateReset reset{[] {
    aanbod() = nullptr;
    running_on() = nullptr;
    voor_een_worker() = false;
    vergrendelingen().clear();
    achtergrond() = false;
}};

} // namespace

void bij_achtergrondrun(QObject *venster, std::function<void(bool loopt)> vergrendelen)
{
    vergrendelingen().push_back({venster, vergrendelen});
    if (achtergrond())
        vergrendelen(true);
}

void achtergrondrun_begint()
{
    achtergrond() = true;
    allen_vergrendelen(true);
}

void achtergrondrun_geeindigd()
{
    if (!std::exchange(achtergrond(), false))
        return;
    allen_vergrendelen(false);
}

bool achtergrondrun_loopt() { return achtergrond(); }

void installeer_opslaan_aanbod(std::function<void()> offer) { aanbod() = std::move(offer); }

void doe_check_naargebruiker_filenognietopgeslagen()
{
    if (aanbod())
        aanbod()();
}

bool berekening_loopt() { return running_on().load() != nullptr; }

bool berekening_elders_bezig() { return claim_elders(running_on().load()); }

bool project_wacht_op_berekening()
{
    if (!berekening_elders_bezig())
        return false;
    services::toon_bericht(u"files.calculate_run.bezig");
    return true;
}

bool berekening_op_worker() { return op_worker; }

BerekeningOpDezeDraad::BerekeningOpDezeDraad()
    : vorige_(running_on().exchange(this_thread())), was_op_worker_(op_worker)
{
    op_worker = vorige_ != nullptr && vorige_ != this_thread();
}

BerekeningOpDezeDraad::~BerekeningOpDezeDraad()
{
    op_worker = was_op_worker_;
    running_on() = vorige_;
}

CalculateRun::CalculateRun()
{
    const void *free = nullptr;
    claimed_ = running_on().compare_exchange_strong(free, this_thread());
    // A run waiting for the user on this thread drops the click silently (it is one of the
    // wait's events); a run going on elsewhere leaves the window free, so say why nothing happens.
    if (!claimed_ && claim_elders(free))
        services::toon_bericht(u"files.calculate_run.bezig");
}

CalculateRun::~CalculateRun()
{
    if (!claimed_)
        return;
    voor_een_worker() = false;
    running_on() = nullptr;
}

void CalculateRun::voor_worker()
{
    if (claimed_)
        voor_een_worker() = true;
}

void CalculateRun::begin() const
{
    doe_check_naargebruiker_filenognietopgeslagen();
    do_backup_inbackgroud_while_calculate();
}

void CalculateRun::finish(bool failed) const { services::icontaskbar_gereed_endaarna_pauzestand(true, failed); }

} // namespace velmo::files
