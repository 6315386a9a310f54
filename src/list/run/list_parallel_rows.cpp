// The rows of a walk in groups: each group is read in order on the run's thread, its ordinary
// rows are sized on the pool, each in its own records, while the rows after them are read, and
// the group is taken over in row order (records, largest values, trays, search word, price,
// export record, result lines, totals). The reading and the taking over run in a read-ahead
// scope and the sizing in a pool scope (platform::WorkerScope): anything that would show or set
// something shared there is refused, and the walk goes back to the state before the group and
// walks on one row at a time. A row the pool does not size (a trunk row, a row that keeps its
// sizes, a UPS, a second zuded of the options) closes its group and is evaluated on the run's
// thread after it.
#include "list/run/list_parallel_rows.h"

#include "engineering/supply_topology.h"
#include "list/cells/list_cell_helpers.h"
#include "list/run/list_sizing_memo.h"
#include "list/run/list_zuded_run.h"
#include "list/walk/list_curve_points.h"
#include "list/walk/list_parallel_walk.h"
#include "list/walk/list_rekenploeg.h"
#include "list/walk/list_row_records.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "platform/worker_scope.h"
#include "services/string_helpers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace velmo::list {

namespace {

// Rows sized together: enough to keep the threads busy, few enough that a group done again
// costs little. A group also closes once it keeps this many places of rows and of other boards'
// records (about 10 KB each): a walk over the whole list that sizes few of its rows (the power
// roll-up, a board's first walk among unknown rows) kept one for every row of the list, and
// where a group closes never changes the walk's outcome.
constexpr std::size_t groepsgrootte = 192;
// A walk's rows per pool thread: the walk reads on while the pool sizes, so a lowest board's
// 17 rows keep eight threads busy (the 2000-row benchmark's network run on 8 threads waits a
// third less for a group's last rows with 2 a thread than with 4; with 1 it waits longer).
constexpr int rijen_per_draad = 2;

// A search word kept by a scope, set as the work would have set it.
struct Zoekwoord {
    std::optional<QString> woord;
    bool telt = false;
    void neem(const platform::WorkerScope &scope)
    {
        woord = scope.search_word;
        telt = scope.search_word_counted;
    }
    void zet() const
    {
        if (!woord)
            return;
        if (telt)
            services::aantal_opgegeven_zoek_woorden = 1;
        services::opgegeven_zoek_woorden[1] = *woord;
    }
};

// A row the pool sizes: what the sizing adds to its records.
struct Maat {
    std::atomic<bool> klaar{false};  // sized: the walk may take it over
    double motor_kw = 0;
    GrootsteVanRegel grootste;
    bool geweigerd = false;
    Zoekwoord zoekwoord;
    CurvePunten curve;  // the points of the short-circuit working curve its sizing wrote
};

// For the tests: called on the thread that sizes a row of a group, before it sizes it.
std::function<void(int)> &pool_haak()
{
    static std::function<void(int)> haak;
    return haak;
}
std::atomic<bool> pool_haak_aan{false};

// One row of a group: its cells and records before it was read, the row as read, and the
// pool's work. On the way back every row of the group gets its cells and records back, so that
// a row the walk in order no longer reaches (it stops before it) is left as one thread leaves it.
// The row is read from its own records, as the walk in order reads it; the place keeps a copy
// of them.
struct GroepsRegel {
    RowRead row;
    ListRow cellen_vooraf;
    RijRecords records_vooraf;
    bool opzij = false;  // `records_vooraf` holds the records the row had
    Zoekwoord lezen;
    bool evalueren = false;  // the walk evaluates the row
    std::unique_ptr<Maat> maat;  // the pool sizes it

    // A place taken for row `r` (fresh or left by a group before): everything but the kept
    // cells and records, which are written before they are read, as a fresh place has it.
    void beginnen(int r, const ListCells &cells)
    {
        row = RowRead{};
        row.r = r;
        if (r >= 1 && r <= model::list_rows)
            cells.row_into(r, cellen_vooraf);
        opzij = false;
        lezen = {};
        evalueren = false;
        maat.reset();
    }
};

// The places of the groups, kept for the next group of the same thread, which is mostly the
// next walk's. The records and cells a place keeps mostly hold the texts of the parameter sets
// the next row holds too, and copying that row's into them leaves those texts alone
// (`model::assign_keeping_shared`): fresh ones would take every text anew and give it back at
// the group's end. Nothing a place holds is read before it is written.
template <class T>
struct VrijePlaatsen {
    std::vector<std::unique_ptr<T>> vrij;

    std::unique_ptr<T> nemen()
    {
        if (vrij.empty())
            return std::make_unique<T>();
        std::unique_ptr<T> p = std::move(vrij.back());
        vrij.pop_back();
        return p;
    }
    void teruggeven(std::unique_ptr<T> p)
    {
        if (p && vrij.size() < groepsgrootte)
            vrij.push_back(std::move(p));
    }
};

struct Plaatsen {
    VrijePlaatsen<GroepsRegel> regels;
    VrijePlaatsen<RijRecords> records;
};

Plaatsen &plaatsen()
{
    thread_local Plaatsen p;
    return p;
}

bool poolbaar(const WalkState &state, const RowRead &row)
{
    const ListWalk &walk = state.walk;
    if (walk.modus != modus::optellen && row.maten_behouden)
        return false;
    if (rij_is_stamvelmo(state.cells, row.r) >= 1)
        return false;
    const model::lijst5 &schakeling = std::as_const(model::data_model()).schakeling_grid[row.r];
    // A UPS's sizing works in the single zuded's records.
    if (engineering::er_is_een_ups(schakeling))
        return false;
    return !(walk.modus == modus::per_kast && heeft_extra_velmo(schakeling));
}

RowEvaluation evaluatie(WalkState &state, const RowRead &row, const RecordsVanRij &records, bool &gestopt)
{
    const bool vooraf = state.walk.modus != modus::optellen;
    return {row.r, state.walk, records.basis, records.zlk, records.zlk_r2, records.schakeling, records.schakeling_r2,
            vooraf ? row.doorsnedenr_vooraf : 0, vooraf ? row.parallel_vooraf : 0,
            row.belasting, row.gelijktijdigheid, row.uren, row.noodvoeding, state.unet_voeding,
            row.tag, row.omschrijving, row.reserve, state.cells.text(row.r, kolom::kast),
            false, false, gestopt, state.cells, &state.kasten_laag12};
}

// On a pool thread: the row sized in its own records, as the evaluator sizes it. No other
// thread reads or writes a row's records while the pool sizes it (a row's sizing reads no other
// row's, and the walk reads only the rows after it meanwhile), and the way back puts the
// records from before the reading back. The thread's curve is emptied first, so that the points
// this row writes are told from those its thread's earlier rows wrote.
void maat_op_pool(WalkState &state, const RowRead &row, Maat &m)
{
    if (pool_haak_aan.load(std::memory_order_acquire))
        pool_haak()(row.r);
    platform::WorkerScope scope(platform::WorkerScope::Kind::pool);
    model::lijst_kortsluitstroom &curve = model::kortsluitstroom_werkcurve();
    CurvePunten::leegmaken(curve);
    bool gestopt = false;
    RowEvaluation e = evaluatie(state, row, records_van_rij(row.r), gestopt);
    e.zlk.max_afstand = std::as_const(model::data_model()).zlk_supply.max_afstand;
    double motor_kw = e.basis.kW;
    // The run's memory of sizings may take or keep it (see list_sizing_memo.h).
    MaatGeheugen *geheugen = maat_geheugen();
    const auto stil = [&] { return !scope.refused() && !gestopt && e.zlk.doorsnedenr != 0; };
    if (geheugen == nullptr || !geheugen->bepalen(e, motor_kw, m.grootste, stil))
        bepaal_velmodoorsnede(e, motor_kw, &m.grootste);
    m.motor_kw = motor_kw;
    m.geweigerd = scope.refused() || gestopt || e.zlk.doorsnedenr == 0;
    m.zoekwoord.neem(scope);
    if (!m.geweigerd)
        m.curve.nemen(curve);
}

// The rows of the board filter of the walk, by the reader's rule, among `rijen` (the rows the
// walk would enter) or, without them, among all rows; the count decides the way the walk goes,
// never its outcome.
int rijen_van_de_walk(const WalkState &state, int laatste, const std::vector<int> *rijen)
{
    const ListWalk &walk = state.walk;
    if (walk.filter_0delaag && walk.filter_1stelaag && walk.filter_2delaag)
        return rijen ? int(rijen->size()) : laatste;
    // Compared without making a capital copy of every cell: the count only steers.
    const auto is = [](const QString &kast, const QString &code) { return kast.compare(code, Qt::CaseInsensitive) == 0; };
    const auto van_de_walk = [&](int r) {
        const QString &kast = state.cells.text(r, kolom::kast);
        return (walk.filter_0delaag && is(kast, state.kast0)) || (walk.filter_1stelaag && is(kast, state.kast1_actueel))
            || (walk.filter_2delaag && is(kast, state.kast2_actueel));
    };
    if (rijen)
        return int(std::count_if(rijen->begin(), rijen->end(), van_de_walk));
    int aantal = 0;
    for (int r = 1; r <= laatste; ++r)
        aantal += van_de_walk(r);
    return aantal;
}

enum class Afloop { verder, opnieuw, einde };

class RijenGroep {
public:
    RijenGroep(WalkState &state, int draden) : state_(state), draden_(draden), werk_(groepsgrootte) {}
    RijenGroep(const RijenGroep &) = delete;
    RijenGroep &operator=(const RijenGroep &) = delete;
    // However the walk leaves the group, no pool thread is still sizing one of its rows.
    ~RijenGroep() { stroom_sluiten(true); }

    bool leeg() const { return regels_.empty(); }
    bool vol() const { return gepoold_ >= groepsgrootte || regels_.size() + gekopieerd_ >= groepsgrootte; }

    // The row goes to the pool, which sizes it while the walk reads the rows after it. It is
    // handed over once the next row for the pool is read, or the group closes.
    void poolen(GroepsRegel &regel)
    {
        regel.maat = std::make_unique<Maat>();
        ++gepoold_;
        if (wachtend_)
            aanbieden();
        wachtend_ = &regel;
    }

    // The state before the row after `r` is entered: what the group's rows and their taking
    // over change beside the rows themselves.
    void begin(int r)
    {
        r_ = r;
        walk_ = state_.walk;
        geteld_ = state_.geteld;
        fase_teller_ = state_.fase_teller;
        motoren50_ = state_.motoren50;
        motoren60_ = state_.motoren60;
        run_ = list_run_state();
        zuded_.reset();
        paramset_nr_ = std::as_const(model::data_model()).tabel_paramset_nr_rij;
        aantal_zoekwoorden_ = services::aantal_opgegeven_zoek_woorden;
        zoekwoord_ = services::opgegeven_zoek_woorden[1];
        curve_ = std::make_unique<model::lijst_kortsluitstroom>(std::as_const(model::data_model()).kortsluitstroom_0_5sec);
    }

    // A row of another board passed inside the group (see list_row_reuse), with what it had
    // kept: the way back puts it back too, for a walk in order that stops before it.
    bool rij_van_andere_kast(RowRead &row)
    {
        const int r = row.r;
        const model::lijst1 &basis = std::as_const(model::data_model()).basis_geg_grid[r];
        andere_kasten_.push_back({r, {basis.kortsluitvermogen_voeding_max, basis.kortsluitvermogen_voeding_min,
                                      basis.kortsluitvermogen_voeding_max_onbegrensd,
                                      basis.kortsluitvermogen_voeding_min_onbegrensd},
                                  nullptr, std::nullopt});
        // Taken, with a free place left in their stead: the place holds the texts of some earlier
        // row's records, which are mostly those the next row's take again.
        return list::rij_van_andere_kast(state_, row, [this](RecordsVooraf &vooraf) {
            std::unique_ptr<RijRecords> records = plaatsen().records.nemen();
            std::swap(records, vooraf.records);
            andere_kasten_.back().records = std::move(records);
            if (vooraf.cellen)
                andere_kasten_.back().cellen = *vooraf.cellen;
            ++gekopieerd_;
        });
    }

    GroepsRegel &nieuwe_regel(int r)
    {
        std::unique_ptr<GroepsRegel> regel = plaatsen().regels.nemen();
        regel->beginnen(r, state_.cells);
        regels_.push_back(std::move(regel));
        return *regels_.back();
    }

    // The row's records kept for the way back, just before the row is read: the reading then
    // starts from the row's own records, as the walk in order does.
    void opzij(GroepsRegel &regel)
    {
        const int r = regel.row.r;
        records_kopieren(regel.records_vooraf, records_van_rij(r));
        regel.opzij = true;
    }

    // Takes the group over in row order, each row the pool sizes as soon as it is sized, while
    // the pool sizes the rows after it.
    Afloop afronden()
    {
        if (gepoold_ > 0) {
            // Taking the rows over writes the run's output: its stand is kept for the way back.
            zuded_.emplace();
            if (wachtend_)
                aanbieden();
        }
        for (const auto &g : regels_) {
            g->lezen.zet();
            if (g->maat) {
                afwachten(*g->maat);
                if (g->maat->geweigerd || !overnemen(*g))
                    return Afloop::opnieuw;
            } else if (g->evalueren) {
                // The row the pool does not size closes the group: nothing after it was read,
                // and every row before it is sized.
                RowRead row = g->row;
                stroom_sluiten(false);
                leegmaken();
                return evalueer_regel(state_, row) == Flow::einde ? Afloop::einde : Afloop::verder;
            }
        }
        // What a pool thread keeps between rows does not outlive the batch.
        stroom_sluiten(false);
        leegmaken();
        return Afloop::verder;
    }

    // Everything as before the group, then the rest of the walk one row at a time.
    int opnieuw(bool &gestopt_bij_regel)
    {
        stroom_sluiten(true);
        for (auto it = andere_kasten_.rbegin(); it != andere_kasten_.rend(); ++it) {
            if (it->records) {
                // Read in full before, so read in full again: known no longer.
                records_kopieren(records_van_rij(it->r), *it->records);
                if (it->cellen)
                    state_.cells.set_row(it->r, *it->cellen);
                rij_gewijzigd(it->r);
                continue;
            }
            model::lijst1 &basis = model::data_model().basis_geg_grid[it->r];
            basis.kortsluitvermogen_voeding_max = it->voeding[0];
            basis.kortsluitvermogen_voeding_min = it->voeding[1];
            basis.kortsluitvermogen_voeding_max_onbegrensd = it->voeding[2];
            basis.kortsluitvermogen_voeding_min_onbegrensd = it->voeding[3];
        }
        for (auto it = regels_.rbegin(); it != regels_.rend(); ++it) {
            GroepsRegel &g = **it;
            if (g.row.r < 1 || g.row.r > model::list_rows)
                continue;
            state_.cells.set_row(g.row.r, g.cellen_vooraf);
            if (g.opzij)
                records_ruilen(records_van_rij(g.row.r), g.records_vooraf);
        }
        leegmaken();
        state_.walk = walk_;
        state_.geteld = geteld_;
        state_.fase_teller = fase_teller_;
        state_.motoren50 = motoren50_;
        state_.motoren60 = motoren60_;
        list_run_state() = run_;
        if (zuded_)
            zuded_->terugzetten();
        model::data_model().tabel_paramset_nr_rij = paramset_nr_;
        services::aantal_opgegeven_zoek_woorden = aantal_zoekwoorden_;
        services::opgegeven_zoek_woorden[1] = zoekwoord_;
        model::data_model().kortsluitstroom_0_5sec = *curve_;
        return lees_regels_vanaf(state_, r_, gestopt_bij_regel);
    }

private:
    void aanbieden()
    {
        if (!stroom_open_) {
            rekenploeg().openen(draden_, [this](std::size_t i) {
                GroepsRegel &g = *werk_[i];
                maat_op_pool(state_, g.row, *g.maat);
                g.maat->klaar.store(true, std::memory_order_release);
            });
            stroom_open_ = true;
        }
        werk_[aangeboden_++] = wachtend_;
        rekenploeg().toevoegen();
        wachtend_ = nullptr;
    }

    // Until the pool has sized the row: the walk sizes rows no thread has taken meanwhile.
    static void afwachten(const Maat &m)
    {
        while (!m.klaar.load(std::memory_order_acquire))
            if (!rekenploeg().een_doen())
                std::this_thread::yield();
    }

    // The rows handed over are sized (or, with `afbreken`, those not yet begun are left) and no
    // pool thread is inside the batch any more.
    void stroom_sluiten(bool afbreken)
    {
        if (wachtend_ && !afbreken)
            aanbieden();
        wachtend_ = nullptr;
        if (stroom_open_)
            rekenploeg().sluiten(afbreken);
        stroom_open_ = false;
        aangeboden_ = 0;
    }

    void leegmaken()
    {
        Plaatsen &p = plaatsen();
        for (std::unique_ptr<GroepsRegel> &g : regels_)
            p.regels.teruggeven(std::move(g));
        for (AndereKast &a : andere_kasten_)
            p.records.teruggeven(std::move(a.records));
        regels_.clear();
        andere_kasten_.clear();
        gepoold_ = 0;
        gekopieerd_ = 0;
    }

    // The pool's outcome of one row taken over as the evaluator would have left it. False when
    // the taking over wanted to show or stop anything: the group is then done again in order.
    bool overnemen(GroepsRegel &g)
    {
        ListRunState &run = list_run_state();
        ListWalk &walk = state_.walk;
        const int r = g.row.r;
        Zoekwoord afronden_zoekwoord;
        bool ok = false;
        {
            platform::WorkerScope scope(platform::WorkerScope::Kind::read_ahead);
            run.vermogens_niet_optellen_ivm_istweedevelmo = false;
            ++walk.regels_geevalueerd;
            Maat &m = *g.maat;
            zuded_->voor_regel();
            model::DataModel &dm = model::data_model();
            RowEvaluation e = evaluatie(state_, g.row, records_van_rij(r), walk.gestopt);
            list_zuded_run().script_type = 1;
            walk.gestopt = false;
            GrootsteAfgaand grootste = grootste_afgaand(walk.uitkomst);
            tel_grootste_zekering(grootste, m.grootste);
            tel_grootste_waarden(grootste, m.grootste, r);
            goten_vullen(e);
            m.zoekwoord.zet();
            // In row order, as one thread leaves the curve.
            m.curve.zetten(dm.kortsluitstroom_0_5sec);
            velmo_regel_afronden(e, m.motor_kw);
            if (walk.modus == modus::per_kast) {
                tel_co2_en_kwh(walk, r);
                if (heeft_extra_velmo(dm.schakeling_grid[r]))
                    scope.refuse();
            }
            ok = !scope.refused() && !walk.gestopt && !run.stop_direct;
            afronden_zoekwoord.neem(scope);
        }
        if (ok)
            afronden_zoekwoord.zet();
        return ok;
    }

    WalkState &state_;
    int draden_;
    std::vector<std::unique_ptr<GroepsRegel>> regels_;
    // The rows handed to the pool, in the order handed over: as many places as a group can
    // pool, made before, for the pool's threads read them while the walk hands more over.
    std::vector<GroepsRegel *> werk_;
    std::size_t aangeboden_ = 0;
    GroepsRegel *wachtend_ = nullptr;  // pooled, not yet handed over
    bool stroom_open_ = false;
    // The rows of other boards passed inside the group: the supply strengths they had, or all
    // their records when they were read in full, with their cells when the reading wrote any.
    struct AndereKast {
        int r;
        std::array<double, 4> voeding;
        std::unique_ptr<RijRecords> records;
        std::optional<ListRow> cellen;
    };
    std::vector<AndereKast> andere_kasten_;
    std::size_t gepoold_ = 0;
    std::size_t gekopieerd_ = 0;  // the entries of `andere_kasten_` that keep records
    int r_ = 0;
    int paramset_nr_ = 0;
    ListWalk walk_;
    int geteld_ = 0, fase_teller_ = 0;
    std::optional<std::vector<double>> motoren50_, motoren60_;
    ListRunState run_;
    std::optional<ZudedRunStand> zuded_;
    int aantal_zoekwoorden_ = 0;
    QString zoekwoord_;
    std::unique_ptr<model::lijst_kortsluitstroom> curve_;
};

// Whether a walk goes to the pool at all, and on how many threads: a walk that sizes few rows
// is walked row by row, its rows being sized in less time than keeping them for the way back
// and handing them over takes. The rows the walk would visit are counted first: far fewer than
// the table's rows in a walk over one board, and never fewer than the board's own. 0: row by
// row.
int draden_voor_walk(WalkState &state, int draden)
{
    const int laatste = laatste_regel_van_walk();
    const int vanaf = velmolijst_pool_vanaf();
    std::vector<int> te_bezoeken;
    const int bezoeken = rijen_te_bezoeken(state, laatste, &te_bezoeken);
    if (bezoeken < vanaf)
        return 0;
    const int eigen = rijen_van_de_walk(state, laatste, std::size_t(bezoeken) == te_bezoeken.size() ? &te_bezoeken : nullptr);
    if (eigen < vanaf)
        return 0;
    // A thread wakes for a few rows at least: a board's walk wakes no more threads than its
    // rows keep busy, which on a busy machine would only wait on each other.
    return std::clamp(eigen / rijen_per_draad, 2, draden);
}

// What reading row `r` into the group gave.
enum class Gelezen { in_groep, overslaan, terug };

// Row `r` read into the group with the steps of the sequential walk; whatever they would show
// sends the walk back.
Gelezen regel_in_groep_lezen(WalkState &state, GroepsRegel &regel, RijenGroep &groep, int r, int laatste)
{
    ListRunState &run = list_run_state();
    ListCells &cells = state.cells;
    bool gelezen = true, overslaan = false;
    {
        platform::WorkerScope scope(platform::WorkerScope::Kind::read_ahead);
        if (model::regel_u5_is_ingevuld(cells.table(), r) == 1) {
            run.number_of_errors_lijst += 1;
            meld("list.walk.veld_leeg", {QString::number(r), cells.text(r, kolom::tag)});
        }
        if (!scope.refused()) {
            if (r > laatste || model::regel_u5_is_ingevuld(cells.table(), r) != 0 || run.number_of_errors_lijst >= 5) {
                overslaan = true;
            } else {
                groep.opzij(regel);
                if (lees_regel_basis(state, regel.row) == Flow::einde || lees_regel_typical(state, regel.row) == Flow::einde
                    || lees_regel_checks(state, regel.row) == Flow::einde)
                    gelezen = false;
            }
        }
        gelezen = gelezen && !scope.refused();
        regel.lezen.neem(scope);
    }
    if (!gelezen)
        return Gelezen::terug;
    return overslaan ? Gelezen::overslaan : Gelezen::in_groep;
}

// The end of a group as the walk in order would reach it: the walk goes on (-1), or ends at
// the row returned.
int groep_afgerond(RijenGroep &groep, Afloop afloop, int r, bool &gestopt_bij_regel)
{
    if (afloop == Afloop::opnieuw)
        return groep.opnieuw(gestopt_bij_regel);
    if (afloop == Afloop::einde) {
        gestopt_bij_regel = true;
        return r;
    }
    return -1;
}

int lees_regels_in_groepen(WalkState &state, int draden, bool &gestopt_bij_regel)
{
    ListRunState &run = list_run_state();
    ListCells &cells = state.cells;
    const int laatste = laatste_regel_van_walk();
    draden = draden_voor_walk(state, draden);
    if (draden == 0)
        return lees_regels_vanaf(state, 0, gestopt_bij_regel);
    // The pool's sleeping threads wake while the rows of the first group are read. Once the walk
    // is over they keep looking for a while: a network run's next walk follows within a board's
    // supply sizing, and waking every thread again for each of its some 800 walks cost the run's
    // thread more than the looking costs the others.
    rekenploeg().wekken(draden);
    RijenGroep groep(state, draden);
    int r = 0;
    while (run.number_of_errors_lijst < 5 && r <= laatste && !run.stop_direct) {
        // A group full of places closes between two rows, as one full of pooled rows does.
        if (groep.vol())
            if (const int einde = groep_afgerond(groep, groep.afronden(), r, gestopt_bij_regel); einde >= 0)
                return einde;
        // Known rows of other boards are passed without a visit, as in the walk in order (the
        // way back walks them again from the group's first row).
        const int vorige = r;
        r = volgende_rij_van_walk(state, r, laatste);
        voortgang_bij_regel(state, r);
        // A row of another board read in full without anything to show needs no place in the
        // group, only what it had kept for the way back.
        if (r <= laatste && model::regel_u5_is_ingevuld(cells.table(), r) == 0) {
            RowRead andere_kast;
            andere_kast.r = r;
            if (groep.leeg() ? rij_van_andere_kast(state, andere_kast) : groep.rij_van_andere_kast(andere_kast))
                continue;
        }
        if (groep.leeg())
            groep.begin(vorige);
        GroepsRegel &regel = groep.nieuwe_regel(r);
        const Gelezen gelezen = regel_in_groep_lezen(state, regel, groep, r, laatste);
        if (gelezen == Gelezen::terug)
            return groep.opnieuw(gestopt_bij_regel);
        if (gelezen == Gelezen::overslaan)
            continue;
        regel.evalueren = !(run.er_is_een_error || run.stop_direct || !regel.row.telt || run.number_of_errors_lijst >= 5);
        if (!regel.evalueren)
            continue;
        // The run's Cancel, asked before each row as the evaluator's walk asks it; the run is
        // put back as a whole, so the rows of the group are dropped.
        if (velmo_annulering_gevraagd()) {
            run.stop_direct = true;
            state.walk.gestopt = true;
            return r;
        }
        if (poolbaar(state, regel.row)) {
            groep.poolen(regel);
            if (!groep.vol())
                continue;
        }
        if (const int einde = groep_afgerond(groep, groep.afronden(), r, gestopt_bij_regel); einde >= 0)
            return einde;
    }
    const Afloop afloop = groep.afronden();
    if (afloop == Afloop::opnieuw)
        return groep.opnieuw(gestopt_bij_regel);
    gestopt_bij_regel = afloop == Afloop::einde;
    return r;
}

}  // namespace

void installeer_parallelle_rijen() { set_parallel_rows(evaluate_script_velmo, lees_regels_in_groepen); }

void zet_pool_maat_haak(std::function<void(int)> haak)
{
    pool_haak_aan.store(false, std::memory_order_release);
    pool_haak() = std::move(haak);
    if (pool_haak())
        pool_haak_aan.store(true, std::memory_order_release);
}

}  // namespace velmo::list
