// How many threads a walk sizes its rows on, from what the program or the setting says, and
// the way the walk reaches the rows sized in groups on the pool: the run installs it with its
// own evaluator (list/run/list_parallel_rows), for the walks that evaluator sizes.
#include "list/walk/list_parallel_walk.h"

#include "list/walk/list_walk.h"
#include "platform/settings_store.h"
#include "services/settings_access.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <optional>

namespace velmo::list {

namespace {

constexpr int max_rekendraden = 64;
// A board walk of a network run sizes some 20 to 40 rows; since it finds its rows without
// passing the others one by one, the pool pays from about 16 (the 2000-row benchmark's network
// run, 8 threads: 16 and 8 alike, 32 and more as slow as row by row).
constexpr int standaard_pool_vanaf = 16;

std::atomic<int> &pool_vanaf()
{
    static std::atomic<int> rijen{standaard_pool_vanaf};
    return rijen;
}

std::atomic<int> &ingestelde_draden()
{
    static std::atomic<int> aantal{0};
    return aantal;
}

// The threads the machine runs at once, at most the walk's limit.
int draden_van_de_machine() { return std::clamp(QThread::idealThreadCount(), 1, max_rekendraden); }

int draden_uit_instelling()
{
    const std::optional<QString> tekst =
        platform::SettingsStore::read(services::keyname_registry_tbv_generalsettings, QStringLiteral("Velmolijst_rekendraden"));
    if (!tekst || tekst->trimmed().isEmpty())
        return draden_van_de_machine();
    bool ok = false;
    const int aantal = tekst->trimmed().toInt(&ok);
    if (ok && aantal == 0)
        return draden_van_de_machine();
    // A value that is no thread count is not guessed at: the walk takes the sequential way.
    return ok && aantal >= 1 && aantal <= max_rekendraden ? aantal : 1;
}

// The evaluator whose walks the installed groups size, and the groups' walk.
struct ParallelleRijen {
    EvaluatorPointer evaluator = nullptr;
    ParallelRows rijen = nullptr;
};

ParallelleRijen &parallelle_rijen()
{
    static ParallelleRijen geinstalleerd;
    return geinstalleerd;
}

}  // namespace

int velmolijst_rekendraden()
{
    const int aantal = ingestelde_draden().load();
    return aantal >= 1 ? aantal : draden_uit_instelling();
}

int velmolijst_pool_vanaf() { return pool_vanaf().load(); }

void zet_velmolijst_pool_vanaf(int rijen) { pool_vanaf() = rijen >= 1 ? rijen : standaard_pool_vanaf; }

void zet_velmolijst_rekendraden(int aantal) { ingestelde_draden() = aantal >= 1 && aantal <= max_rekendraden ? aantal : 0; }

void set_parallel_rows(EvaluatorPointer evaluator, ParallelRows rows) { parallelle_rijen() = {evaluator, rows}; }

bool walk_kan_parallel(const ListWalk &walk)
{
    if (walk.modus != modus::per_kast && walk.modus != modus::optellen && walk.modus != modus::gehele_lijst)
        return false;
    if (walk.maten_overgenomen)
        return false;
    const ParallelleRijen &p = parallelle_rijen();
    const EvaluatorPointer *functie = list_evaluator(Evaluator::velmo).target<EvaluatorPointer>();
    return p.rijen != nullptr && functie != nullptr && *functie == p.evaluator;
}

int lees_regels_parallel(WalkState &state, int draden, bool &gestopt_bij_regel)
{
    return parallelle_rijen().rijen(state, draden, gestopt_bij_regel);
}

}  // namespace velmo::list
