// The threads the walks of the list calculation size their rows on. A walk hands the pool one
// batch per group of rows, a row at a time as it reads them, each row a few tens of
// microseconds to size, and batches follow each other
// closely: waking a sleeping thread for every batch costs about as much as a small batch. So a
// thread that has finished a batch, or has been told that one is coming, looks for the next one
// for a short while (at most `wachttijd_wakker`, handing the processor to any other thread that
// wants it at every look) before it goes to sleep, unless told that none is coming, and the
// calling thread wakes only the sleeping threads a batch is for, each by a signal of its own (a
// pool started for more threads by an earlier run wakes none of the others). Nothing looks
// longer than that: after a run every thread sleeps.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmo::list {

class Rekenploeg {
public:
    // How long a thread that is awake looks for a batch before it sleeps.
    static constexpr std::chrono::microseconds wachttijd_wakker{300};

    Rekenploeg() = default;
    // A pool whose threads look for `kijktijd` before they sleep (the tests take one long
    // enough that only a rest puts them to sleep).
    explicit Rekenploeg(std::chrono::microseconds kijktijd) : kijktijd_(kijktijd) {}
    ~Rekenploeg();
    Rekenploeg(const Rekenploeg &) = delete;
    Rekenploeg &operator=(const Rekenploeg &) = delete;

    // A batch whose items come one at a time while the caller goes on with its own work (a
    // walk reads its next rows while the pool sizes the rows read before). `openen` opens it
    // for up to `draden` threads, the caller's included, with no item yet, and raises
    // platform::pool_batch; `toevoegen` makes the next item (0, 1, ...) available to the pool
    // threads that are awake, its input written before; `sluiten` closes it: the caller takes
    // the items left in turn with the pool, or with `afbreken` leaves them undone, and waits
    // only for the threads still doing one. Threads are started when first needed and kept.
    // Only one thread hands the pool its batches.
    void openen(int draden, std::function<void(std::size_t)> werk);
    void toevoegen();
    void sluiten(bool afbreken = false);
    // In such a batch: the caller does one item no thread has taken yet; false when there is none.
    bool een_doen();

    // A batch for up to `draden` threads is about to come: the sleeping ones wake and look
    // for it, so that their waking overlaps the caller's work before it.
    void wekken(int draden);

    // No batch is coming soon (a walk has ended): the threads that look for one stop looking
    // and sleep, so that they keep no processor busy while the run does other work.
    void rusten();

    // The threads started so far, and the times one of them was woken from its sleep (for
    // the tests and the benchmark).
    std::size_t draden() const { return draden_.size(); }
    // The threads asleep now (for the tests).
    std::size_t slapend();
    std::uint64_t gewekt() const { return gewekt_.load(std::memory_order_relaxed); }

private:
    // A pool thread's own signal: raised to wake it, while it sleeps.
    struct Bel {
        std::atomic<std::uint32_t> stand{0};
        std::atomic<bool> slaapt{false};
    };
    void starten(std::size_t helpers);
    // Wakes the threads below `helpers` that sleep.
    void bellen(std::size_t helpers);
    // `rust`: the rests asked for when the thread was started; a later one puts it to sleep.
    void draaien(std::size_t nummer, Bel &bel, std::uint64_t rust);
    // Until a batch other than `gezien` is open or the pool stops (then 0); sleeps once the
    // time to look is up or a rest is asked for after `rust`, unless woken for a coming batch.
    std::uint64_t wachten(std::size_t nummer, Bel &bel, std::uint64_t gezien, std::uint64_t rust);
    void meedoen(std::size_t nummer, std::uint64_t stand);
    // Inside an open batch: until there is an item to take or the caller hands over no more.
    void volgend_item_afwachten();
    // Takes the next available item; false when none is available now.
    bool nemen(std::size_t &item);

    // Odd while a batch is open: 2 * batch number + 1; even when it is closed.
    std::atomic<std::uint64_t> stand_{0};
    // Raised by `wekken`: a sleeping thread below `wekken_tot_` wakes to look for a batch.
    std::atomic<std::uint64_t> wekker_{0};
    // Raised by `rusten`: a thread that looks for a batch stops looking. A rest counts for a
    // thread from the moment that it was started, woken or handed a batch, not from when it
    // got round to looking (a rest asked for in between would be missed).
    std::atomic<std::uint64_t> rust_{0};
    std::atomic<std::uint64_t> rust_bij_wekken_{0};  // `rust_` when the last wake-up was asked
    std::atomic<std::uint64_t> rust_bij_batch_{0};   // `rust_` when the open batch opened
    std::atomic<std::size_t> wekken_tot_{0};
    std::atomic<std::size_t> volgende_{0};
    std::atomic<std::size_t> binnen_{0};  // threads inside the open or closing batch
    std::atomic<bool> stoppen_{false};
    std::atomic<std::uint64_t> gewekt_{0};
    // Written by the caller before the batch opens, read by a thread that is inside it.
    std::function<void(std::size_t)> werk_;
    // The items available so far; while `stromend_`, more may follow.
    std::atomic<std::size_t> beschikbaar_{0};
    std::atomic<bool> stromend_{false};
    std::uint64_t open_ = 0;  // the stand of the open batch, 0 while none is open
    // A pool thread inside the open batch that finds no item looks for one this long, then
    // sleeps until the caller signals a new item or the close: the caller may be a while reading
    // the next row, and a thread that kept looking would take a processor the caller may need.
    static constexpr std::chrono::microseconds stroom_kijktijd{50};
    std::atomic<std::uint32_t> stroom_signaal_{0};
    std::atomic<int> stroom_wachtenden_{0};
    std::atomic<std::size_t> helpers_{0};  // the threads below it take part
    std::uint64_t ronde_ = 0;

    std::mutex slot_;
    std::condition_variable klaar_;
    const std::chrono::microseconds kijktijd_ = wachttijd_wakker;
    bool wacht_ = false;       // under slot_: the caller sleeps until the batch is empty
    // One per thread, by its number; only the caller adds to them, and a thread keeps its own.
    std::deque<Bel> bellen_;
    std::vector<std::thread> draden_;
};

// The one pool of the walks.
Rekenploeg &rekenploeg();

}  // namespace velmo::list
