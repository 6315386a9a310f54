// The walks' pool hands out every item of a batch exactly once, to the caller and to the threads
// that are awake, whether they come straight from the batch before (still looking for work),
// were woken for a coming batch, or slept; no thread runs an item of a batch that has closed, and
// every item of a batch runs under that batch's number. Once a batch is over its threads sleep.
#include "list/walk/list_rekenploeg.h"

#include "platform/worker_scope.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace velmo::list {
namespace {

enum class Ervoor { niets, wekken, slapen };

// Items of a batch each counted where they ran; the counts live only as long as the batch, so
// an item run after its batch ended touches freed memory (which the sanitizer reports).
void batch(Rekenploeg &ploeg, int draden, std::size_t aantal)
{
    auto geteld = std::make_unique<std::atomic<int>[]>(aantal);
    auto onder = std::make_unique<std::uint64_t[]>(aantal);
    ploeg.openen(draden, [&](std::size_t i) {
        geteld[i].fetch_add(1);
        onder[i] = platform::pool_batch();
        // Long enough now and then for the other threads to come in.
        if (i % 7 == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(20));
    });
    // Every item at once, as a walk hands over rows it reads quickly.
    for (std::size_t i = 0; i < aantal; ++i)
        ploeg.toevoegen();
    ploeg.sluiten();
    const std::uint64_t deze = platform::pool_batch();
    for (std::size_t i = 0; i < aantal; ++i) {
        ASSERT_EQ(geteld[i].load(), 1) << "item " << i << " of " << aantal;
        ASSERT_EQ(onder[i], deze) << "item " << i << " of " << aantal;
    }
}

TEST(Rekenploeg, EveryItemOfEveryBatchIsDoneOnce)
{
    struct Geval {
        int draden;
        std::size_t aantal;
        Ervoor ervoor;
    };
    const Geval gevallen[] = {
        {1, 5, Ervoor::niets},   {8, 1, Ervoor::niets},   {8, 2, Ervoor::niets},  {8, 17, Ervoor::niets},
        {8, 192, Ervoor::niets}, {4, 17, Ervoor::wekken}, {8, 3, Ervoor::wekken}, {8, 17, Ervoor::slapen},
        {3, 40, Ervoor::slapen}, {8, 17, Ervoor::niets},
    };
    Rekenploeg ploeg;
    // Batch after batch, as the walks of a run hand them over: most find the threads still
    // looking from the batch before.
    for (int ronde = 0; ronde < 20; ++ronde) {
        for (const Geval &g : gevallen) {
            if (g.ervoor == Ervoor::wekken)
                ploeg.wekken(g.draden);
            else if (g.ervoor == Ervoor::slapen)
                std::this_thread::sleep_for(2 * Rekenploeg::wachttijd_wakker);
            batch(ploeg, g.draden, g.aantal);
            if (testing::Test::HasFatalFailure())
                return;
        }
    }
    EXPECT_EQ(ploeg.draden(), 7u);
}

// Items handed over one at a time while the caller works between them, now and then doing one
// itself: each one handed over is done once, under the batch's number, and its input written before it was handed over is what
// the item sees; closed early, an item is done at most once and none runs after the close.
TEST(Rekenploeg, ItemsHandedOverOneAtATimeAreEachDoneOnce)
{
    struct Geval {
        int draden;
        std::size_t aantal;
        bool afbreken;
    };
    const Geval gevallen[] = {{4, 0, false}, {4, 1, false}, {8, 17, false}, {2, 40, false},
                              {8, 192, false}, {1, 5, false}, {8, 30, true}, {4, 0, true}};
    Rekenploeg ploeg;
    for (int ronde = 0; ronde < 10; ++ronde) {
        for (const Geval &g : gevallen) {
            auto invoer = std::make_unique<std::size_t[]>(g.aantal + 1);
            auto geteld = std::make_unique<std::atomic<int>[]>(g.aantal + 1);
            auto gezien = std::make_unique<std::size_t[]>(g.aantal + 1);
            auto onder = std::make_unique<std::uint64_t[]>(g.aantal + 1);
            ploeg.openen(g.draden, [&](std::size_t i) {
                geteld[i].fetch_add(1);
                gezien[i] = invoer[i];
                onder[i] = platform::pool_batch();
            });
            const std::uint64_t deze = platform::pool_batch();
            std::size_t aangeboden = 0;
            for (; aangeboden < g.aantal; ++aangeboden) {
                if (g.afbreken && aangeboden == g.aantal / 2)
                    break;
                invoer[aangeboden] = 1000 + aangeboden;
                ploeg.toevoegen();
                // The walk reads its next row meanwhile, or takes a row over and sizes one no
                // thread has taken yet.
                if (aangeboden % 5 == 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(30));
                else if (aangeboden % 3 == 0)
                    ploeg.een_doen();
            }
            ploeg.sluiten(g.afbreken);
            ASSERT_FALSE(ploeg.een_doen());
            for (std::size_t i = 0; i < g.aantal; ++i) {
                const int verwacht = i < aangeboden ? 1 : 0;
                if (g.afbreken && i < aangeboden)
                    ASSERT_LE(geteld[i].load(), 1) << "item " << i << " of " << g.aantal;
                else
                    ASSERT_EQ(geteld[i].load(), verwacht) << "item " << i << " of " << g.aantal;
                if (geteld[i].load() == 1) {
                    ASSERT_EQ(gezien[i], 1000 + i) << "item " << i;
                    ASSERT_EQ(onder[i], deze) << "item " << i;
                }
            }
        }
    }
    // An ordinary batch follows as ever.
    batch(ploeg, 8, 17);
}

// Waits, however slow the machine, until every thread of the pool sleeps or a minute is over.
void tot_alle_slapen(Rekenploeg &ploeg)
{
    const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ploeg.slapend() < ploeg.draden() && std::chrono::steady_clock::now() < tot)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(Rekenploeg, TheThreadsSleepOnceABatchIsOver)
{
    Rekenploeg ploeg;
    batch(ploeg, 4, 30);
    // Once they have looked for work as long as they look, every thread sleeps.
    tot_alle_slapen(ploeg);
    EXPECT_EQ(ploeg.slapend(), ploeg.draden());
    // Asleep, they wake when a batch is said to come, and the batch has each item done once.
    const std::uint64_t gewekt = ploeg.gewekt();
    ploeg.wekken(4);
    const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ploeg.gewekt() == gewekt && std::chrono::steady_clock::now() < tot)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GT(ploeg.gewekt(), gewekt);
    batch(ploeg, 4, 30);
}

// Each of the pool's threads by its task number, with the lines of its status (Linux: /proc).
std::map<QString, QList<QByteArray>> stand_van_de_ploeg()
{
    std::map<QString, QList<QByteArray>> standen;
    const QDir taken(QStringLiteral("/proc/self/task"));
    for (const QString &taak : taken.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile naam(taken.filePath(taak + QStringLiteral("/comm")));
        if (!naam.open(QIODevice::ReadOnly) || naam.readAll().trimmed() != platform::pool_thread_name)
            continue;
        QFile stand(taken.filePath(taak + QStringLiteral("/status")));
        if (stand.open(QIODevice::ReadOnly))
            standen[taak] = stand.readAll().split('\n');
    }
    return standen;
}

// The context switches each of the pool's threads has made so far, by thread.
std::map<QString, long long> wissels_van_de_ploeg()
{
    std::map<QString, long long> wissels;
    for (const auto &[taak, regels] : stand_van_de_ploeg())
        for (const QByteArray &regel : regels)
            if (regel.startsWith("voluntary_ctxt_switches:"))
                wissels[taak] = regel.mid(regel.indexOf(':') + 1).trimmed().toLongLong();
    return wissels;
}

// The pool's threads each blocked in their sleep, their switches as they then stand: a thread
// counts itself asleep just before it blocks, and blocking is one switch more, so the count is
// taken only once no thread is running and two looks 10 ms apart agree.
std::map<QString, long long> wissels_van_de_stille_ploeg()
{
    const auto draait = [] {
        for (const auto &[taak, regels] : stand_van_de_ploeg())
            for (const QByteArray &regel : regels)
                if (regel.startsWith("State:") && !regel.contains("(sleeping)"))
                    return true;
        return false;
    };
    std::map<QString, long long> vorige = wissels_van_de_ploeg();
    const auto tot = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < tot) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::map<QString, long long> nu = wissels_van_de_ploeg();
        if (!draait() && nu == vorige)
            return nu;
        vorige = std::move(nu);
    }
    return vorige;
}

// A pool started for more threads (by a run on more) wakes only the threads a batch is for: the
// others sleep on without once being woken, and so leave the processors to those that work.
TEST(Rekenploeg, ABatchForFewerThreadsWakesNoneOfTheOthers)
{
    Rekenploeg ploeg;
    batch(ploeg, 8, 30);
    ploeg.rusten();
    tot_alle_slapen(ploeg);
    ASSERT_EQ(ploeg.slapend(), 7u);
    const std::map<QString, long long> voor = wissels_van_de_stille_ploeg();
    ASSERT_EQ(voor.size(), 7u);
    for (int i = 0; i < 20; ++i) {
        ploeg.wekken(3);
        batch(ploeg, 3, 30);
        ploeg.rusten();
        tot_alle_slapen(ploeg);
    }
    int gewekt = 0;
    for (const auto &[taak, wissels] : wissels_van_de_stille_ploeg())
        gewekt += wissels != voor.at(taak) ? 1 : 0;
    // The batches' two helpers, no more.
    EXPECT_LE(gewekt, 2);
    EXPECT_EQ(ploeg.draden(), 7u);
}

TEST(Rekenploeg, TheThreadsSleepWhenToldToRest)
{
    // Threads that look for a batch far longer than the test runs: only the rest puts them to
    // sleep.
    Rekenploeg ploeg(std::chrono::seconds(120));
    batch(ploeg, 4, 30);
    EXPECT_EQ(ploeg.slapend(), 0u);
    ploeg.rusten();
    tot_alle_slapen(ploeg);
    EXPECT_EQ(ploeg.slapend(), ploeg.draden());
    batch(ploeg, 4, 30);
}

}  // namespace
}  // namespace velmo::list
