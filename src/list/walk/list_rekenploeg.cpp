#include "list/walk/list_rekenploeg.h"

#include "platform/worker_scope.h"

#include <algorithm>

#include <pthread.h>

namespace velmo::list {

namespace {

// A moment's pause in a loop that looks for a change another thread makes. The processor is
// handed to any other thread that wants it (on a busy machine the thread this one waits for
// may be that thread), and kept otherwise.
inline void even_wachten() { std::this_thread::yield(); }

// Looks until `klaar` holds or `kijktijd` is up; true when it held.
template <typename Klaar>
bool even_kijken(std::chrono::microseconds kijktijd, Klaar &&klaar)
{
    const auto einde = std::chrono::steady_clock::now() + kijktijd;
    for (unsigned n = 1;; ++n) {
        if (klaar())
            return true;
        even_wachten();
        if (n % 4 == 0 && std::chrono::steady_clock::now() >= einde)
            return klaar();
    }
}

}  // namespace

Rekenploeg::~Rekenploeg()
{
    stoppen_.store(true);
    bellen(draden_.size());
    for (std::thread &draad : draden_)
        draad.join();
}

void Rekenploeg::starten(std::size_t helpers)
{
    while (draden_.size() < helpers) {
        const std::size_t nummer = draden_.size();
        Bel &bel = bellen_.emplace_back();
        draden_.emplace_back([this, nummer, &bel, rust = rust_.load()] { draaien(nummer, bel, rust); });
    }
}

void Rekenploeg::bellen(std::size_t helpers)
{
    // What the thread is woken for was written before: a thread that goes to sleep after this
    // look sees it, one that went to sleep before is signalled.
    for (std::size_t i = 0; i < helpers && i < bellen_.size(); ++i) {
        Bel &bel = bellen_[i];
        if (bel.slaapt.load()) {
            bel.stand.fetch_add(1);
            bel.stand.notify_one();
        }
    }
}

void Rekenploeg::wekken(int draden)
{
    const std::size_t helpers = std::size_t(std::max(draden, 1)) - 1;
    if (helpers == 0)
        return;
    starten(helpers);
    wekken_tot_.store(helpers);
    rust_bij_wekken_.store(rust_.load());
    wekker_.fetch_add(1);
    bellen(helpers);
}

void Rekenploeg::rusten() { rust_.fetch_add(1); }

std::size_t Rekenploeg::slapend()
{
    std::size_t slapers = 0;
    for (const Bel &bel : bellen_)
        slapers += bel.slaapt.load() ? 1 : 0;
    return slapers;
}

bool Rekenploeg::nemen(std::size_t &item)
{
    item = volgende_.load();
    while (item < beschikbaar_.load())
        if (volgende_.compare_exchange_weak(item, item + 1))
            return true;
    return false;
}

void Rekenploeg::openen(int draden, std::function<void(std::size_t)> werk)
{
    const std::size_t helpers = std::size_t(std::max(draden, 1)) - 1;
    platform::begin_pool_batch();
    starten(helpers);
    // No thread is inside a batch now: the last one closed only when every thread had left.
    werk_ = std::move(werk);
    beschikbaar_.store(0);
    stromend_.store(true);
    helpers_ = helpers;
    volgende_.store(0, std::memory_order_relaxed);
    open_ = 2 * ++ronde_ + 1;
    rust_bij_batch_.store(rust_.load());
    stand_.store(open_);
    bellen(helpers);
}

void Rekenploeg::toevoegen()
{
    beschikbaar_.fetch_add(1);
    if (stroom_wachtenden_.load() > 0) {
        stroom_signaal_.fetch_add(1);
        stroom_signaal_.notify_one();
    }
}

void Rekenploeg::volgend_item_afwachten()
{
    const auto er_is_iets = [this] { return volgende_.load() < beschikbaar_.load() || !stromend_.load(); };
    if (even_kijken(stroom_kijktijd, er_is_iets))
        return;
    // Counted before looking once more, so that an item handed over meanwhile either is seen
    // here or signals this thread.
    stroom_wachtenden_.fetch_add(1);
    const std::uint32_t signaal = stroom_signaal_.load();
    if (!er_is_iets())
        stroom_signaal_.wait(signaal);
    stroom_wachtenden_.fetch_sub(1);
}

bool Rekenploeg::een_doen()
{
    std::size_t i = 0;
    if (open_ == 0 || !nemen(i))
        return false;
    werk_(i);
    return true;
}

void Rekenploeg::sluiten(bool afbreken)
{
    if (open_ == 0)
        return;
    stromend_.store(false);
    if (stroom_wachtenden_.load() > 0) {
        stroom_signaal_.fetch_add(1);
        stroom_signaal_.notify_all();
    }
    for (std::size_t i = 0; nemen(i);)
        if (!afbreken)
            werk_(i);
    stand_.store(open_ + 1);
    // A thread that came in after the close leaves at once; one still doing an item is
    // waited for, looking first, then asleep.
    if (!even_kijken(kijktijd_, [this] { return binnen_.load() == 0; })) {
        std::unique_lock lock(slot_);
        wacht_ = true;
        klaar_.wait(lock, [this] { return binnen_.load() == 0; });
        wacht_ = false;
    }
    open_ = 0;
    werk_ = nullptr;
}

std::uint64_t Rekenploeg::wachten(std::size_t nummer, Bel &bel, std::uint64_t gezien, std::uint64_t rust)
{
    std::uint64_t stand = 0;
    const auto voor_mij = [&] {
        stand = stand_.load();
        return (stand & 1) != 0 && stand != gezien && nummer < helpers_.load(std::memory_order_relaxed);
    };
    for (;;) {
        bool uitgerust = false;
        if (even_kijken(kijktijd_, [&] {
                uitgerust = rust_.load() != rust;
                return stoppen_.load() || voor_mij() || uitgerust;
            })
            && !uitgerust)
            return stoppen_.load() ? 0 : stand;
        // Asleep from here: what the caller writes to wake this thread after the mark is seen
        // below or signals it (both sides look after they write).
        const std::uint64_t wekker = wekker_.load();
        for (;;) {
            const std::uint32_t signaal = bel.stand.load();
            bel.slaapt.store(true);
            // Told to rest, a batch may still have opened meanwhile.
            const bool stoppen = stoppen_.load();
            const bool batch = !stoppen && voor_mij();
            const bool gewekt = !stoppen && !batch && wekker_.load() != wekker && nummer < wekken_tot_.load();
            if (stoppen || batch || gewekt) {
                bel.slaapt.store(false);
                if (stoppen)
                    return 0;
                if (batch)
                    return stand;
                break;
            }
            bel.stand.wait(signaal);
            bel.slaapt.store(false);
            gewekt_.fetch_add(1, std::memory_order_relaxed);
        }
        rust = rust_bij_wekken_.load();
        // Woken for a batch that is coming: look for it for a while.
    }
}

void Rekenploeg::meedoen(std::size_t nummer, std::uint64_t stand)
{
    binnen_.fetch_add(1);
    // Still the batch it saw: the caller does not close it before this thread has left.
    if (stand_.load() == stand && nummer < helpers_.load(std::memory_order_relaxed)) {
        const std::function<void(std::size_t)> &werk = werk_;
        for (std::size_t i = 0;;) {
            if (nemen(i)) {
                werk(i);
                continue;
            }
            // The caller is still handing items over: the next one is looked for a moment, then
            // waited for asleep. Once it has stopped, what it handed over last may still be there.
            if (stromend_.load()) {
                volgend_item_afwachten();
                continue;
            }
            if (!nemen(i))
                break;
            werk(i);
        }
    }
    if (binnen_.fetch_sub(1) == 1) {
        std::lock_guard lock(slot_);
        if (wacht_)
            klaar_.notify_one();
    }
}

void Rekenploeg::draaien(std::size_t nummer, Bel &bel, std::uint64_t rust)
{
    pthread_setname_np(pthread_self(), platform::pool_thread_name);
    std::uint64_t gezien = 0;
    for (;;) {
        const std::uint64_t stand = wachten(nummer, bel, gezien, rust);
        if (stand == 0)
            return;
        gezien = stand;
        // A rest asked for after this batch opened counts; one from before it does not.
        rust = rust_bij_batch_.load();
        meedoen(nummer, stand);
    }
}

Rekenploeg &rekenploeg()
{
    static Rekenploeg ploeg;
    return ploeg;
}

}  // namespace velmo::list
