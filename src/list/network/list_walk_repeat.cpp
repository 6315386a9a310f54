// The second walk of a pair, not walked where that is exact. The input compared is what a walk
// reads: its own parameters (mode, level flags, impedances, supply currents), the kast record,
// the supply's, the station's and the busbar's records, the run state, the notice flags, the
// walk's totals, counters, trays and margin, the largest fault current so far (only as far as the
// walk could raise it), the search word (only where the walk leaves it as found), and for every
// row it enters (`rijen_van_walk`: its boards' rows and the rows of other boards it cannot pass
// as known, with the supply row of its own board) whether the row is complete, its cells, what
// the reader keeps of its records and the records of its parameter set; and the export rows it
// will write over. Numbers are compared bit for bit; where in doubt the walk is walked.
//
// The output walk of a lowest board is always walked (it writes the board's texts), but the
// sizing of each of its rows, most of its cost, is taken from the board's last short-circuit
// walk of pass 3 where the walk's input (its flags but the output's, impedances, supply currents,
// the records beside the rows, the parameter sets and the notice flags) and the row's (its
// records as the reading left them, its cells and what the reading handed the sizing, under a
// 128-bit key) are the same: the sizing's changes to the row's records, its largest values and
// its power are kept per row, and the 0.5 s curve points of the walk.
#include "list/network/list_walk_repeat.h"

#include "list/cells/list_cell_helpers.h"
#include "list/run/list_sizing_memo.h"
#include "list/run/list_zuded_run.h"
#include "list/walk/list_row_kept.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/field_descriptor.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/record_fields.h"
#include "platform/message_run.h"
#include "platform/user_interaction.h"
#include "platform/worker_scope.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"

#include <QHash>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace velmo::list {

namespace {

// -1: the environment decides.
std::atomic<int> replay_aan{-1};
std::atomic<int> controle_aan{-1};
std::atomic<int> telling_overgeslagen{0};
std::atomic<int> telling_gecontroleerd{0};
std::atomic<int> uitvoer_aan{-1};
std::atomic<int> telling_uitvoer{0};
std::atomic<int> telling_maten{0};
std::atomic<int> telling_maten_gecontroleerd{0};

std::mutex &afwijking_slot()
{
    static std::mutex m;
    return m;
}

std::function<void(const QString &)> &afwijking_melden()
{
    static std::function<void(const QString &)> melden;
    return melden;
}

bool omgeving(const char *naam, bool standaard)
{
    const QByteArray waarde = qgetenv(naam);
    if (waarde.isEmpty())
        return standaard;
    return waarde != "0";
}

bool replay_staat_aan()
{
    const int aan = replay_aan.load();
    // On unless turned off (VELMO_WALK_REPEAT=0), to hold runs with and without it side by side.
    return aan < 0 ? omgeving("VELMO_WALK_REPEAT", true) : aan == 1;
}

bool uitvoer_staat_aan()
{
    const int aan = uitvoer_aan.load();
    return replay_staat_aan() && (aan < 0 ? omgeving("VELMO_OUTPUT_WALK_REPEAT", true) : aan == 1);
}

bool controle_staat_aan()
{
    const int aan = controle_aan.load();
    return aan < 0 ? omgeving("VELMO_WALK_REPLAY_CHECK", false) : aan == 1;
}

void afwijking(const QString &wat)
{
    std::function<void(const QString &)> melden;
    {
        const std::lock_guard<std::mutex> slot(afwijking_slot());
        melden = afwijking_melden();
    }
    if (melden)
        melden(wat);
    else
        qFatal("A board walk not walked differs from walking it: %s", qPrintable(wat));
}

template <class T>
bool zelfde_bits(const T &a, const T &b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class R>
bool zelfde(const R &a, const R &b)
{
    return model::same_field_values(model::describe<R>(), &a, &b);
}

struct RecordsVijf {
    model::lijst1 basis;
    model::lijst2 zlk, zlk_r2;
    model::lijst5 schakeling, schakeling_r2;

    void nemen(const model::lijst1 &b, const model::lijst2 &z, const model::lijst2 &z2, const model::lijst5 &sch,
               const model::lijst5 &sch2)
    {
        basis = b;
        zlk = z;
        zlk_r2 = z2;
        schakeling = sch;
        schakeling_r2 = sch2;
    }
    void van_rij(int r)
    {
        const model::DataModel &dm = std::as_const(model::data_model());
        nemen(dm.basis_geg_grid[r], dm.zlk_grid[r], dm.zlk_grid_r2[r], dm.schakeling_grid[r], dm.schakeling_grid_r2[r]);
    }
    void van_paramset(int p)
    {
        const model::DataModel &dm = std::as_const(model::data_model());
        nemen(dm.basis_geg_paramset[p], dm.zlk_paramset[p], dm.zlk_paramset_r2[p], dm.schakeling_paramset[p],
              dm.schakeling_paramset_r2[p]);
    }

    bool zelfde_als(const RecordsVijf &o) const
    {
        return zelfde(basis, o.basis) && zelfde(zlk, o.zlk) && zelfde(zlk_r2, o.zlk_r2)
            && zelfde(schakeling, o.schakeling) && zelfde(schakeling_r2, o.schakeling_r2);
    }
};

// Where a record's texts lie and the runs of bytes between them that its fields fill (padding
// left out), from its field table, once per record type.
struct Indeling {
    std::vector<std::pair<std::size_t, std::size_t>> stukken;  // offset, length
    std::vector<std::size_t> teksten;                           // offsets of the QStrings
};

void indelen(const model::RecordDescriptor &d, const char *rec, std::size_t basis, Indeling &uit)
{
    for (const model::FieldDescriptor &f : d.fields) {
        const int n = f.element_count();
        const auto *eerste = static_cast<const char *>(f.first_element(const_cast<char *>(rec)));
        const std::size_t plek = basis + std::size_t(eerste - rec);
        if (f.type == model::FieldType::Text) {
            for (int i = 0; i < n; ++i)
                uit.teksten.push_back(plek + std::size_t(i) * f.element_size);
        } else if (f.type == model::FieldType::Record) {
            for (int i = 0; i < n; ++i)
                indelen(f.nested(), eerste + std::size_t(i) * f.element_size, plek + std::size_t(i) * f.element_size, uit);
        } else {
            uit.stukken.emplace_back(plek, f.element_size * std::size_t(n));
        }
    }
}

template <class R>
const Indeling &indeling()
{
    static const Indeling i = [] {
        Indeling uit;
        const auto record = std::make_unique<R>();
        indelen(model::describe<R>(), reinterpret_cast<const char *>(record.get()), 0, uit);
        std::sort(uit.stukken.begin(), uit.stukken.end());
        std::vector<std::pair<std::size_t, std::size_t>> samen;
        for (const auto &stuk : uit.stukken) {
            if (!samen.empty() && samen.back().first + samen.back().second == stuk.first)
                samen.back().second += stuk.second;
            else
                samen.push_back(stuk);
        }
        uit.stukken = std::move(samen);
        return uit;
    }();
    return i;
}

// A row's five records kept as plain data: the numbers' bytes and the texts' characters in
// buffers of their own, so that keeping a walk's rows neither copies nor shares their texts
// (a shared text costs the next walk that writes it a copy).
struct PlatteRij {
    std::vector<unsigned char> bytes;
    std::u16string tekens;
    std::vector<qsizetype> lengtes;  // of each text, -1 for a null one

    struct Plek {
        std::size_t b = 0, t = 0, l = 0;
    };

    void maken(int r)
    {
        bytes.clear();
        tekens.clear();
        lengtes.clear();
        const model::DataModel &dm = std::as_const(model::data_model());
        maken(indeling<model::lijst1>(), &dm.basis_geg_grid[r]);
        maken(indeling<model::lijst2>(), &dm.zlk_grid[r]);
        maken(indeling<model::lijst2>(), &dm.zlk_grid_r2[r]);
        maken(indeling<model::lijst5>(), &dm.schakeling_grid[r]);
        maken(indeling<model::lijst5>(), &dm.schakeling_grid_r2[r]);
    }
    // The row's records hold what was kept.
    bool zelfde(int r) const
    {
        const model::DataModel &dm = std::as_const(model::data_model());
        Plek p;
        return zelfde(indeling<model::lijst1>(), &dm.basis_geg_grid[r], p)
            && zelfde(indeling<model::lijst2>(), &dm.zlk_grid[r], p)
            && zelfde(indeling<model::lijst2>(), &dm.zlk_grid_r2[r], p)
            && zelfde(indeling<model::lijst5>(), &dm.schakeling_grid[r], p)
            && zelfde(indeling<model::lijst5>(), &dm.schakeling_grid_r2[r], p);
    }
    // What was kept into the row's records; a text that already reads so is left alone.
    void zetten(int r) const
    {
        model::DataModel &dm = model::data_model();
        Plek p;
        zetten(indeling<model::lijst1>(), &dm.basis_geg_grid[r], p);
        zetten(indeling<model::lijst2>(), &dm.zlk_grid[r], p);
        zetten(indeling<model::lijst2>(), &dm.zlk_grid_r2[r], p);
        zetten(indeling<model::lijst5>(), &dm.schakeling_grid[r], p);
        zetten(indeling<model::lijst5>(), &dm.schakeling_grid_r2[r], p);
    }

private:
    static const QString &tekst(const void *rec, std::size_t plek)
    {
        return *reinterpret_cast<const QString *>(static_cast<const char *>(rec) + plek);
    }
    void maken(const Indeling &in, const void *rec)
    {
        const auto *van = static_cast<const unsigned char *>(rec);
        for (const auto &[plek, lengte] : in.stukken)
            bytes.insert(bytes.end(), van + plek, van + plek + lengte);
        for (const std::size_t plek : in.teksten) {
            const QString &q = tekst(rec, plek);
            lengtes.push_back(q.isNull() ? -1 : q.size());
            tekens.append(reinterpret_cast<const char16_t *>(q.utf16()), std::size_t(q.size()));
        }
    }
    bool tekst_zelfde(const QString &q, Plek &p) const
    {
        // By value, as the program compares texts: a null text reads as an empty one.
        const qsizetype lengte = std::max<qsizetype>(lengtes[p.l++], 0);
        const bool gelijk = q.size() == lengte
            && (lengte == 0 || std::memcmp(q.utf16(), tekens.data() + p.t, std::size_t(lengte) * sizeof(char16_t)) == 0);
        p.t += std::size_t(lengte);
        return gelijk;
    }
    bool zelfde(const Indeling &in, const void *rec, Plek &p) const
    {
        const auto *nu = static_cast<const unsigned char *>(rec);
        for (const auto &[plek, lengte] : in.stukken) {
            if (std::memcmp(nu + plek, bytes.data() + p.b, lengte) != 0)
                return false;
            p.b += lengte;
        }
        for (const std::size_t plek : in.teksten)
            if (!tekst_zelfde(tekst(rec, plek), p))
                return false;
        return true;
    }
    void zetten(const Indeling &in, void *rec, Plek &p) const
    {
        auto *naar = static_cast<unsigned char *>(rec);
        for (const auto &[plek, lengte] : in.stukken) {
            std::memcpy(naar + plek, bytes.data() + p.b, lengte);
            p.b += lengte;
        }
        for (const std::size_t plek : in.teksten) {
            QString &q = *reinterpret_cast<QString *>(naar + plek);
            const Plek voor = p;
            if (tekst_zelfde(q, p))
                continue;
            const qsizetype lengte = lengtes[voor.l];
            q = lengte < 0 ? QString() : QString(reinterpret_cast<const QChar *>(tekens.data() + voor.t), lengte);
        }
    }
};

RecordsVijf rij_records_nu(int r)
{
    const model::DataModel &dm = std::as_const(model::data_model());
    return {dm.basis_geg_grid[r], dm.zlk_grid[r], dm.zlk_grid_r2[r], dm.schakeling_grid[r], dm.schakeling_grid_r2[r]};
}

RecordsVijf paramset_records(int p)
{
    const model::DataModel &dm = std::as_const(model::data_model());
    return {dm.basis_geg_paramset[p], dm.zlk_paramset[p], dm.zlk_paramset_r2[p], dm.schakeling_paramset[p],
            dm.schakeling_paramset_r2[p]};
}

ListRow cellen_van(const ListCells &cells, int r)
{
    ListRow rij;
    cells.row_into(r, rij);
    return rij;
}

bool zelfde_cellen(const ListCells &cells, int r, const ListRow &rij)
{
    for (int c = 0; c < model::list_columns; ++c)
        if (cells.text(r, c) != rij[std::size_t(c)])
            return false;
    return true;
}

bool zelfde_run_state(const ListRunState &a, const ListRunState &b)
{
    return zelfde_bits(a.stop_direct, b.stop_direct) && zelfde_bits(a.number_of_errors_lijst, b.number_of_errors_lijst)
        && zelfde_bits(a.er_is_een_error, b.er_is_een_error) && zelfde_bits(a.print_de_energie_regel, b.print_de_energie_regel)
        && zelfde_bits(a.grootste_verbruiker_trafo, b.grootste_verbruiker_trafo)
        && zelfde_bits(a.grootste_verbruiker_nsa, b.grootste_verbruiker_nsa)
        && zelfde_bits(a.grootste_aanloopstroom_trafo, b.grootste_aanloopstroom_trafo)
        && zelfde_bits(a.grootste_aanloopstroom_nsa, b.grootste_aanloopstroom_nsa)
        && zelfde_bits(a.grootste_aanloopkw_trafo, b.grootste_aanloopkw_trafo)
        && zelfde_bits(a.grootste_aanloopkw_nsa, b.grootste_aanloopkw_nsa)
        && zelfde_bits(a.enkele_fos_naast_de_schakelkast, b.enkele_fos_naast_de_schakelkast)
        && zelfde_bits(a.vermogens_niet_optellen_ivm_istweedevelmo, b.vermogens_niet_optellen_ivm_istweedevelmo)
        && zelfde_bits(a.single_line_A0_ipv_A4, b.single_line_A0_ipv_A4)
        && zelfde_bits(a.single_line_alleen_3fasen, b.single_line_alleen_3fasen);
}

bool zelfde_goten(const GootRegister &a, const GootRegister &b)
{
    if (a.goot_aantal_niet_berekende_velmos != b.goot_aantal_niet_berekende_velmos || a.goten.size() != b.goten.size())
        return false;
    for (std::size_t i = 0; i < a.goten.size(); ++i) {
        const Goot &x = a.goten[i], &y = b.goten[i];
        if (x.gootnr != y.gootnr || !zelfde_bits(x.gootvulling, y.gootvulling)
            || !zelfde_bits(x.gootvulling_eenlaag, y.gootvulling_eenlaag)
            || !zelfde_bits(x.gootvulling_eenlaag2D, y.gootvulling_eenlaag2D)
            || !zelfde_bits(x.goot_velmogewicht, y.goot_velmogewicht))
            return false;
    }
    return true;
}

void meldingen_lezen(std::vector<int> &waarden)
{
    waarden.clear();
    for (int i = 0; i < model::notice_flag_count(); ++i) {
        const model::NoticeFlag flag = model::notice_flag_at(i);
        for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
            waarden.push_back(model::getoond(flag, e));
    }
}

void meldingen_zetten(const std::vector<int> &waarden)
{
    std::size_t k = 0;
    for (int i = 0; i < model::notice_flag_count(); ++i) {
        const model::NoticeFlag flag = model::notice_flag_at(i);
        for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e, ++k)
            if (k < waarden.size() && model::getoond(flag, e) != waarden[k])
                model::zet_getoond(flag, waarden[k], e);
    }
}

// What a walk reads and writes beside the rows and the export rows, as it stands.
struct Stand {
    int paramset_nr_rij = 0;
    int ingevulde_regels = 0;
    ListRunState run;
    std::vector<int> meldingen;
    ListTotals totaal;
    int zonder_prijs = 0, script_type = 0;
    std::set<int> mislukt;
    QString kantlijn;
    GootRegister goten;
    double r_min = 0, x_min = 0;

    static Stand nu()
    {
        Stand s;
        s.lezen();
        return s;
    }
    void lezen()
    {
        const model::DataModel &dm = std::as_const(model::data_model());
        const ListZudedRun &lr = list_zuded_run();
        Stand &s = *this;
        s.paramset_nr_rij = dm.tabel_paramset_nr_rij;
        s.ingevulde_regels = model::program_state().ingevulde_regels_aantal;
        s.run = list_run_state();
        meldingen_lezen(s.meldingen);
        s.totaal = lr.printer_velmo_totaal;
        s.zonder_prijs = lr.eenvelmoprijs_konnietwordenberekend;
        s.script_type = lr.script_type;
        s.mislukt = lr.mislukte_regels;
        s.kantlijn = lr.kantlijn;
        s.goten = lr.goten;
        s.r_min = lr.R_voeding_stepup_UPS_min;
        s.x_min = lr.X_voeding_stepup_UPS_min;
    }
    // The first part that differs, or empty.
    QString verschil(const Stand &o) const
    {
        if (paramset_nr_rij != o.paramset_nr_rij)
            return QStringLiteral("current parameter set");
        if (ingevulde_regels != o.ingevulde_regels)
            return QStringLiteral("rows filled in");
        if (!zelfde_run_state(run, o.run))
            return QStringLiteral("run state");
        if (meldingen != o.meldingen)
            return QStringLiteral("notice flags");
        if (!zelfde_bits(totaal, o.totaal))
            return QStringLiteral("walk totals");
        if (zonder_prijs != o.zonder_prijs || script_type != o.script_type || mislukt != o.mislukt)
            return QStringLiteral("run counters");
        if (kantlijn != o.kantlijn || !zelfde_goten(goten, o.goten))
            return QStringLiteral("trays or margin");
        if (!zelfde_bits(r_min, o.r_min) || !zelfde_bits(x_min, o.x_min))
            return QStringLiteral("supply impedance");
        return {};
    }
    void zetten() const
    {
        model::DataModel &dm = model::data_model();
        ListZudedRun &lr = list_zuded_run();
        dm.tabel_paramset_nr_rij = paramset_nr_rij;
        model::program_state().ingevulde_regels_aantal = ingevulde_regels;
        list_run_state() = run;
        meldingen_zetten(meldingen);
        lr.printer_velmo_totaal = totaal;
        lr.eenvelmoprijs_konnietwordenberekend = zonder_prijs;
        lr.script_type = script_type;
        lr.mislukte_regels = mislukt;
        lr.kantlijn = kantlijn;
        lr.goten = goten;
        lr.R_voeding_stepup_UPS_min = r_min;
        lr.X_voeding_stepup_UPS_min = x_min;
    }
};

// The search word: every row's sizing names its row there, so a walk leaves the last one's; one
// that named none leaves what it found.
struct ZoekwoordNu {
    int aantal = 0;
    QString woord;
    static ZoekwoordNu nu() { return {services::aantal_opgegeven_zoek_woorden, services::opgegeven_zoek_woorden[1]}; }
    bool operator==(const ZoekwoordNu &o) const { return aantal == o.aantal && woord == o.woord; }
    void zetten() const
    {
        services::aantal_opgegeven_zoek_woorden = aantal;
        services::opgegeven_zoek_woorden[1] = woord;
    }
};

// The short-circuit working curve: a row's sizing writes the points it takes and reads none it
// did not write (the pool's rows start from any curve), so a walk leaves each point as its last
// row wrote it, or as it found it. Which points a walk writes is seen by filling the curve with a
// value no calculation makes before it walks, and putting back what it left so.
struct Curve {
    static constexpr int punten = 1001;
    std::array<double, punten> stroom{}, tijd{};
    std::array<bool, punten> stroom_geschreven{}, tijd_geschreven{};

    static constexpr std::uint64_t ongeschreven_bits = 0x7ff4c0ffee5eed01ULL;  // a quiet NaN of its own
    static bool ongeschreven(double v) { return std::bit_cast<std::uint64_t>(v) == ongeschreven_bits; }

    // Before the walk: the curve kept, and filled.
    static Curve vullen()
    {
        model::lijst_kortsluitstroom &k = model::data_model().kortsluitstroom_0_5sec;
        Curve c;
        for (int p = 0; p < punten; ++p) {
            c.stroom[std::size_t(p)] = k.stroom[p];
            c.tijd[std::size_t(p)] = k.tijd[p];
            k.stroom[p] = k.tijd[p] = std::bit_cast<double>(ongeschreven_bits);
        }
        return c;
    }
    // After it: the points it wrote taken, the others put back.
    void na_de_walk()
    {
        model::lijst_kortsluitstroom &k = model::data_model().kortsluitstroom_0_5sec;
        for (int p = 0; p < punten; ++p) {
            const std::size_t i = std::size_t(p);
            stroom_geschreven[i] = !ongeschreven(k.stroom[p]);
            tijd_geschreven[i] = !ongeschreven(k.tijd[p]);
            if (stroom_geschreven[i])
                stroom[i] = k.stroom[p];
            else
                k.stroom[p] = stroom[i];
            if (tijd_geschreven[i])
                tijd[i] = k.tijd[p];
            else
                k.tijd[p] = tijd[i];
        }
    }
    // The points the walk wrote, on the curve as it stands.
    void zetten() const
    {
        model::lijst_kortsluitstroom &k = model::data_model().kortsluitstroom_0_5sec;
        for (int p = 0; p < punten; ++p) {
            if (stroom_geschreven[std::size_t(p)])
                k.stroom[p] = stroom[std::size_t(p)];
            if (tijd_geschreven[std::size_t(p)])
                k.tijd[p] = tijd[std::size_t(p)];
        }
    }
    // The curve as it stands is the one `voor` would become.
    bool zelfde_na(const model::lijst_kortsluitstroom &voor) const
    {
        const model::lijst_kortsluitstroom &k = std::as_const(model::data_model()).kortsluitstroom_0_5sec;
        for (int p = 0; p < punten; ++p) {
            const std::size_t i = std::size_t(p);
            if (!zelfde_bits(k.stroom[p], stroom_geschreven[i] ? stroom[i] : voor.stroom[p])
                || !zelfde_bits(k.tijd[p], tijd_geschreven[i] ? tijd[i] : voor.tijd[p]))
                return false;
        }
        return true;
    }
};

// The largest short-circuit current of the run and its row: a row's current replaces it when
// greater, so a walk that raised it leaves its own largest where that is above the run's.
struct GrootsteIk {
    double ik = 0;
    int regel = 0;
    static GrootsteIk nu()
    {
        const ListZudedRun &lr = list_zuded_run();
        return {lr.velmolijst_grootste_kortsluitstroom_list_grid, lr.velmolijst_grootste_kortsluitstroom_list_grid_regel};
    }
    bool operator==(const GrootsteIk &o) const { return zelfde_bits(ik, o.ik) && regel == o.regel; }
};

// What the earlier walk did to a value it may only have overwritten (`voor` to `na`), for a
// walk that finds `nu`: where the earlier walk left it as found, this one must find the same.
template <class T>
bool overschrijving_past(const T &voor, const T &na, const T &nu)
{
    return !(na == voor) || nu == voor;
}

// A row the walk enters, as it was before the walk.
struct RijInvoer {
    int r = 0;
    int ingevuld = 0;  // `model::regel_u5_is_ingevuld`: only a complete row (0) is read
    ListRow cellen;
    VorigeUitkomst vorig{};
    int paramset = 0;
};

struct Paramset {
    int p = 0;
    RecordsVijf records;
};

// The walk's own parameters and the records beside the rows it reads.
struct WalkInvoer {
    int modus = 0;
    std::array<double, 8> waarden{};
    std::array<bool, 7> vlaggen{};
    int laatste = 0, ingevuld_na = 0, taal = 0;
    bool trafo_verbonden = false, prijzen = false;
    model::lijst55 kast;
    RecordsVijf voeding, trafo;
    model::lijst31 rail;

    void lezen(const ListWalk &w)
    {
        const model::DataModel &dm = std::as_const(model::data_model());
        const model::ProgramState &ps = model::program_state();
        WalkInvoer &i = *this;
        i.modus = w.modus;
        i.waarden = {w.r_voeding_stepup_ups_max, w.x_voeding_stepup_ups_max, w.r_voeding_stepup_ups_min,
                     w.x_voeding_stepup_ups_min, w.kortsluitvermogen_voeding_max, w.kortsluitvermogen_voeding_min,
                     w.kortsluitvermogen_voeding_max_onbegrensd, w.kortsluitvermogen_voeding_min_onbegrensd};
        i.vlaggen = {w.filter_0delaag, w.filter_1stelaag, w.filter_2delaag, w.maten_behouden, w.spanningsvraag,
                     w.uitvoer_vervalt, w.printertotaal_wissen};
        i.laatste = laatste_regel_van_walk();
        i.taal = services::taal;
        i.trafo_verbonden = ps.trafomodule_verbonden_netwerk;
        i.prijzen = ps.berekenen_incl_prijsinformatie;
        i.kast = dm.kast;
        i.voeding.nemen(dm.basis_geg_supply, dm.zlk_supply, dm.zlk_supply_r2, dm.schakeling_supply, dm.schakeling_supply_r2);
        i.trafo.nemen(dm.basis_geg_trafo, dm.zlk_trafo, dm.zlk_trafo_r2, dm.schakeling_trafo, dm.schakeling_trafo_r2);
        i.rail = dm.rail;
    }
    bool zelfde_als(const WalkInvoer &o) const
    {
        return modus == o.modus && zelfde_bits(waarden, o.waarden) && vlaggen == o.vlaggen && laatste == o.laatste
            && ingevuld_na == o.ingevuld_na && taal == o.taal && trafo_verbonden == o.trafo_verbonden
            && prijzen == o.prijzen && zelfde(kast, o.kast) && voeding.zelfde_als(o.voeding) && trafo.zelfde_als(o.trafo)
            && zelfde(rail, o.rail);
    }
};

RijInvoer rij_invoer(const ListCells &cells, int r)
{
    const model::DataModel &dm = std::as_const(model::data_model());
    RijInvoer rij;
    rij.r = r;
    rij.ingevuld = model::regel_u5_is_ingevuld(cells.table(), r);
    if (rij.ingevuld == 0) {
        rij.paramset = geheel_getal(cells.text(r, kolom::param)).value_or(0);
        cells.row_into(r, rij.cellen);
        rij.vorig = VorigeUitkomst::van(dm.basis_geg_grid[r], dm.zlk_grid[r], dm.schakeling_grid[r], dm.schakeling_grid_r2[r]);
    }
    return rij;
}

// The rows that feed the walk's boards and that it passes as known: the run sizes them between
// the walks, and a later walk of the board enters them when that made them unknown.
std::vector<RijInvoer> voedingsrijen(const ListWalk &w, const ListCells &cells, const std::vector<RijInvoer> &betreden)
{
    const model::lijst55 &kast = std::as_const(model::data_model()).kast;
    std::vector<int> regels;
    if (w.filter_1stelaag && kast.codenr_1stelaag >= 1 && kast.codenr_1stelaag <= 150)
        regels.push_back(kast.coden_1stelaag_gridregel[kast.codenr_1stelaag]);
    if (w.filter_2delaag && kast.codenr_2delaag >= 1 && kast.codenr_2delaag <= 150)
        regels.push_back(kast.coden_2delaag_gridregel[kast.codenr_2delaag]);
    std::vector<RijInvoer> rijen;
    for (const int r : regels) {
        if (r < 1 || r > laatste_regel_van_walk()
            || std::any_of(betreden.begin(), betreden.end(), [r](const RijInvoer &b) { return b.r == r; }))
            continue;
        rijen.push_back(rij_invoer(cells, r));
    }
    return rijen;
}

// Which rows the walk enters and what it reads of each; false where a row makes the walk one
// to walk in any case (a trunk row reads other rows, a row without a parameter set stops it).
bool rijen_lezen(ListWalk &w, ListCells &cells, std::vector<RijInvoer> &rijen, std::vector<Paramset> &paramsets)
{
    std::vector<int> nummers;
    if (!rijen_van_walk(w, cells, nummers))
        return false;
    const model::DataModel &dm = std::as_const(model::data_model());
    rijen.resize(nummers.size());
    std::set<int> sets;
    for (std::size_t i = 0; i < nummers.size(); ++i) {
        const int r = nummers[i];
        RijInvoer &rij = rijen[i];
        rij.r = r;
        rij.ingevuld = model::regel_u5_is_ingevuld(cells.table(), r);
        rij.paramset = 0;
        if (rij.ingevuld == 0) {
            if (rij_is_stamvelmo(cells, r) >= 1)
                return false;
            const std::optional<int> p = geheel_getal(cells.text(r, kolom::param));
            if (!p || *p < 1 || *p > model::max_paramset)
                return false;
            rij.paramset = *p;
            sets.insert(*p);
            cells.row_into(r, rij.cellen);
            rij.vorig = VorigeUitkomst::van(dm.basis_geg_grid[r], dm.zlk_grid[r], dm.schakeling_grid[r],
                                            dm.schakeling_grid_r2[r]);
        }
    }
    paramsets.resize(sets.size());
    std::size_t i = 0;
    for (const int p : sets) {
        paramsets[i].p = p;
        paramsets[i++].records.van_paramset(p);
    }
    return true;
}

// The rows the walk enters now against those the earlier walk entered, as that one found them. A
// row the earlier walk entered that this one passes as known (it was read since) must still
// hold what the earlier one read: the run knows it reads back as it stands, so the earlier
// walk's records are its records. A row this walk enters that the earlier one passed is not
// known to the replay: the walk is walked.
bool zelfde_rijen(const ListCells &cells, const std::vector<RijInvoer> &nu, const std::vector<RijInvoer> &toen)
{
    const model::DataModel &dm = std::as_const(model::data_model());
    std::size_t j = 0;
    for (const RijInvoer &b : toen) {
        if (j < nu.size() && nu[j].r == b.r) {
            const RijInvoer &a = nu[j++];
            if (a.ingevuld != b.ingevuld || a.paramset != b.paramset)
                return false;
            if (a.ingevuld == 0 && (!a.vorig.zelfde(b.vorig) || !zelfde_cellen(cells, a.r, b.cellen)))
                return false;
            continue;
        }
        if (j < nu.size() && nu[j].r < b.r)
            return false;
        const int r = b.r;
        if (model::regel_u5_is_ingevuld(cells.table(), r) != b.ingevuld)
            return false;
        if (b.ingevuld == 0
            && (!zelfde_cellen(cells, r, b.cellen)
                || !VorigeUitkomst::van(dm.basis_geg_grid[r], dm.zlk_grid[r], dm.schakeling_grid[r], dm.schakeling_grid_r2[r])
                        .zelfde(b.vorig)))
            return false;
    }
    return j == nu.size();
}

bool zelfde_paramsets(const std::vector<Paramset> &toen)
{
    const model::DataModel &dm = std::as_const(model::data_model());
    for (const Paramset &p : toen) {
        const RecordsVijf &r = p.records;
        if (!zelfde(dm.basis_geg_paramset[p.p], r.basis) || !zelfde(dm.zlk_paramset[p.p], r.zlk)
            || !zelfde(dm.zlk_paramset_r2[p.p], r.zlk_r2) || !zelfde(dm.schakeling_paramset[p.p], r.schakeling)
            || !zelfde(dm.schakeling_paramset_r2[p.p], r.schakeling_r2))
            return false;
    }
    return true;
}

void export_rijen_voor(int vanaf, std::size_t aantal, std::vector<std::pair<bool, ExportRij>> &rijen)
{
    const ListExportTable &tabel = list_zuded_run().lijst_velmo_export;
    rijen.resize(aantal);
    for (std::size_t i = 0; i < aantal; ++i) {
        const std::size_t index = std::size_t(vanaf) + 1 + i;
        rijen[i].first = index < tabel.rijen.size();
        if (rijen[i].first)
            rijen[i].second = tabel.rijen[index];
        else
            rijen[i].second = ExportRij{};
    }
}

bool zelfde_export_voor(const std::vector<std::pair<bool, ExportRij>> &toen)
{
    const ListExportTable &tabel = list_zuded_run().lijst_velmo_export;
    const std::size_t vanaf = std::size_t(std::max(tabel.lijst_velmo_export_rij, 0)) + 1;
    for (std::size_t i = 0; i < toen.size(); ++i) {
        const bool bestaat = vanaf + i < tabel.rijen.size();
        if (bestaat != toen[i].first || (bestaat ? tabel.rijen[vanaf + i] != toen[i].second : toen[i].second != ExportRij{}))
            return false;
    }
    return true;
}

// The outcome fields of a walk.
void walk_uitkomst_zetten(ListWalk &naar, const ListWalk &van)
{
    naar.uitkomst = van.uitkomst;
    naar.regels_geevalueerd = van.regels_geevalueerd;
    naar.aantal_motoren = van.aantal_motoren;
    naar.aantal_afsluiters = van.aantal_afsluiters;
    naar.aantal_voedingen = van.aantal_voedingen;
    naar.aantal_overig = van.aantal_overig;
    naar.aantal_instrumenten = van.aantal_instrumenten;
    naar.lca_co2_som = van.lca_co2_som;
    naar.kwh_som = van.kwh_som;
    naar.gestopt = van.gestopt;
}

bool zelfde_maxima(const WalkResults &a, const WalkResults &b)
{
    return zelfde_bits(a.uitkomst_1, b.uitkomst_1) && zelfde_bits(a.uitkomst_2, b.uitkomst_2)
        && zelfde_bits(a.uitkomst_3, b.uitkomst_3) && zelfde_bits(a.uitkomst_4, b.uitkomst_4)
        && zelfde_bits(a.uitkomst_5, b.uitkomst_5) && zelfde_bits(a.uitkomst_6, b.uitkomst_6)
        && zelfde_bits(a.uitkomst_7, b.uitkomst_7) && a.uitkomst_8 == b.uitkomst_8 && a.uitkomst_9 == b.uitkomst_9
        && zelfde_bits(a.uitkomst_10, b.uitkomst_10) && a.uitkomst_11 == b.uitkomst_11
        && a.uitkomst_12 == b.uitkomst_12 && a.uitkomst_13 == b.uitkomst_13;
}

bool zelfde_walk_uitkomst(const ListWalk &a, const ListWalk &b)
{
    return zelfde_maxima(a.uitkomst, b.uitkomst) && a.regels_geevalueerd == b.regels_geevalueerd
        && a.aantal_motoren == b.aantal_motoren && a.aantal_afsluiters == b.aantal_afsluiters
        && a.aantal_voedingen == b.aantal_voedingen && a.aantal_overig == b.aantal_overig
        && a.aantal_instrumenten == b.aantal_instrumenten && zelfde_bits(a.lca_co2_som, b.lca_co2_som)
        && zelfde_bits(a.kwh_som, b.kwh_som) && a.gestopt == b.gestopt;
}

// A row the walk entered, as the walk left it.
struct RijUitkomst {
    int r = 0;
    PlatteRij records;
    ListRow cellen;
};

}  // namespace

// The first walk of a pair: what it read and the part of what it left that is not in the rows.
struct WalkHerhaling::Eerste {
    WalkInvoer invoer;
    Stand stand_voor;
    ZoekwoordNu zoek_voor;
    GrootsteIk ik_voor;
    std::vector<RijInvoer> rijen;
    std::vector<Paramset> paramsets;
    std::vector<std::pair<bool, ExportRij>> export_voor;

    ListWalk walk;
    Stand stand_na;
    ZoekwoordNu zoek_na;
    Curve curve;
    GrootsteIk ik_na;
    std::vector<ExportRij> export_na;
    int export_tweede = 0;
    QStringList regels;
    int bereikt = 0;
    // The rows of other boards it entered, as it left them: the sizing between the two walks
    // writes the board's supply row.
    std::vector<RijUitkomst> voeding_na;
    bool geldig = false;
};

namespace {

// The five records of a row, as places in memory, in the order their layouts are listed.
using VijfPlekken = std::array<char *, 5>;

const std::array<const Indeling *, 5> &indelingen()
{
    static const std::array<const Indeling *, 5> i{&indeling<model::lijst1>(), &indeling<model::lijst2>(),
                                                   &indeling<model::lijst2>(), &indeling<model::lijst5>(),
                                                   &indeling<model::lijst5>()};
    return i;
}

VijfPlekken plekken(RowEvaluation &e)
{
    return {reinterpret_cast<char *>(&e.basis), reinterpret_cast<char *>(&e.zlk), reinterpret_cast<char *>(&e.zlk_r2),
            reinterpret_cast<char *>(&e.schakeling), reinterpret_cast<char *>(&e.schakeling_r2)};
}

VijfPlekken plekken(RecordsVijf &r)
{
    return {reinterpret_cast<char *>(&r.basis), reinterpret_cast<char *>(&r.zlk), reinterpret_cast<char *>(&r.zlk_r2),
            reinterpret_cast<char *>(&r.schakeling), reinterpret_cast<char *>(&r.schakeling_r2)};
}

QString &tekst_op(const VijfPlekken &p, std::size_t record, std::size_t plek)
{
    return *reinterpret_cast<QString *>(p[record] + plek);
}

// A 128-bit key of what a row's sizing reads of the row: its bytes and texts gathered, then
// hashed twice with Qt's hash under two seeds.
class Sleutelmaker {
public:
    Sleutelmaker() : buf_(buffer()) {}
    void bytes(const char *p, std::size_t n)
    {
        if (n_ + n > buf_.size())
            buf_.resize(std::max(buf_.size() * 2, n_ + n));
        std::memcpy(buf_.data() + n_, p, n);
        n_ += n;
    }
    void woord(std::uint64_t w) { bytes(reinterpret_cast<const char *>(&w), sizeof w); }
    void getal(double d) { woord(std::bit_cast<std::uint64_t>(d)); }
    // By value, as the program reads texts: a null text is an empty one.
    void tekst(const QString &t)
    {
        woord(std::uint64_t(t.size()));
        bytes(reinterpret_cast<const char *>(t.constData()), std::size_t(t.size()) * sizeof(char16_t));
    }
    std::array<std::uint64_t, 2> klaar() const
    {
        return {std::uint64_t(qHashBits(buf_.data(), n_, 0x243f6a8885a308d3ULL)),
                std::uint64_t(qHashBits(buf_.data(), n_, 0x13198a2e03707344ULL))};
    }

private:
    static std::vector<char> &buffer()
    {
        thread_local std::vector<char> b(std::size_t(1) << 15);
        return b;
    }
    std::vector<char> &buf_;
    std::size_t n_ = 0;
};

using RijSleutel = std::array<std::uint64_t, 2>;

// Everything of the row that its sizing reads: its five records as the reading left them, its
// cells, and what the reading handed the sizing beside them.
RijSleutel sleutel_van(RowEvaluation &e)
{
    Sleutelmaker m;
    const VijfPlekken p = plekken(e);
    const std::array<const Indeling *, 5> &in = indelingen();
    for (std::size_t i = 0; i < p.size(); ++i) {
        for (const auto &[plek, lengte] : in[i]->stukken)
            m.bytes(p[i] + plek, lengte);
        for (const std::size_t plek : in[i]->teksten)
            m.tekst(tekst_op(p, i, plek));
    }
    // The tray columns only the trays read, which take the row after its sizing; the output pass
    // writes "0" into an empty one before its walks.
    for (int c = 0; c < model::list_columns; ++c)
        if (c != kolom::traject1 && c != kolom::traject2)
            m.tekst(e.cells.text(e.row, c));
    for (const double d : {e.belasting, e.gelijktijdigheid, e.uren, e.noodvoeding})
        m.getal(d);
    m.woord(std::uint64_t(std::uint32_t(e.unet_voeding)) | std::uint64_t(std::uint32_t(e.doorsnedenr_vooraf)) << 32);
    m.woord(std::uint64_t(std::uint32_t(e.parallel_vooraf)) | std::uint64_t(e.maten_behouden) << 32
            | std::uint64_t(e.andere_zijde_fo) << 33);
    for (const QString *t : {&e.tag, &e.omschrijving, &e.reserve, &e.kast})
        m.tekst(*t);
    return m.klaar();
}

// The search word a sizing names (the last word, and whether any came with its count of one),
// seen by clearing it first: on a pool thread the word goes to the thread's scope, on the run's
// thread to the run's word, which a value no sizing names stands in for.
struct ZoekOpname {
    std::optional<QString> woord;
    bool telt = false;

    bool operator==(const ZoekOpname &o) const { return woord == o.woord && telt == o.telt; }
    void zetten() const
    {
        if (woord)
            services::zet_zoekwoord(*woord, telt);
    }

    class Rond {
    public:
        Rond() : scope_(platform::worker_scope())
        {
            if (scope_) {
                woord_ = scope_->search_word;
                telt_ = scope_->search_word_counted;
                scope_->search_word.reset();
                scope_->search_word_counted = false;
                return;
            }
            aantal_ = services::aantal_opgegeven_zoek_woorden;
            woord_ = services::opgegeven_zoek_woorden[1];
            services::aantal_opgegeven_zoek_woorden = geen_aantal;
            services::opgegeven_zoek_woorden[1] = geen_woord();
        }
        // What the sizing named; what it did not name is put back.
        ZoekOpname einde()
        {
            ZoekOpname z;
            if (scope_) {
                z.woord = scope_->search_word;
                z.telt = scope_->search_word_counted;
                if (!scope_->search_word)
                    scope_->search_word = woord_;
                scope_->search_word_counted = scope_->search_word_counted || telt_;
                return z;
            }
            z.telt = services::aantal_opgegeven_zoek_woorden != geen_aantal;
            if (!z.telt)
                services::aantal_opgegeven_zoek_woorden = aantal_;
            QString &nu = services::opgegeven_zoek_woorden[1];
            if (nu.isNull() || nu != geen_woord())
                z.woord = nu;
            else
                nu = woord_ ? *woord_ : QString();
            return z;
        }
        Rond(const Rond &) = delete;
        Rond &operator=(const Rond &) = delete;

    private:
        static constexpr int geen_aantal = -0x5eed;
        static const QString &geen_woord()
        {
            static const QString w = QStringLiteral("\u0001\u0002no search word\u0002\u0001");
            return w;
        }
        platform::WorkerScope *scope_;
        std::optional<QString> woord_;
        bool telt_ = false;
        int aantal_ = 0;
    };
};

// What a row's sizing changed in its records: runs of bytes (record, offset, length, the bytes
// after) and the texts it replaced (by their number over the five records).
struct RijMaat {
    int r = 0;
    bool geldig = false;
    RijSleutel sleutel{};
    std::vector<unsigned char> stukken;
    std::vector<std::pair<int, QString>> teksten;
    GrootsteVanRegel grootste;
    double motor_kw = 0;
    ZoekOpname zoek;
};

void stuk_toevoegen(std::vector<unsigned char> &uit, std::size_t record, std::size_t plek, const char *na, std::size_t lengte)
{
    const std::uint32_t kop[3] = {std::uint32_t(record), std::uint32_t(plek), std::uint32_t(lengte)};
    const auto *k = reinterpret_cast<const unsigned char *>(kop);
    uit.insert(uit.end(), k, k + sizeof kop);
    uit.insert(uit.end(), na, na + lengte);
}

// `voor` against the row's records now.
void verschil_nemen(RecordsVijf &voor, RowEvaluation &e, RijMaat &m)
{
    VijfPlekken oud = plekken(voor);
    const VijfPlekken nu = plekken(e);
    const std::array<const Indeling *, 5> &in = indelingen();
    m.stukken.clear();
    m.teksten.clear();
    int nummer = 0;
    for (std::size_t i = 0; i < nu.size(); ++i) {
        for (const auto &[plek, lengte] : in[i]->stukken) {
            const char *a = oud[i] + plek;
            const char *b = nu[i] + plek;
            if (std::memcmp(a, b, lengte) == 0)
                continue;
            // Runs a few equal bytes apart go together: writing an equal byte changes nothing.
            std::size_t j = 0;
            while (j < lengte) {
                if (j + 8 <= lengte) {
                    std::uint64_t x, y;
                    std::memcpy(&x, a + j, 8);
                    std::memcpy(&y, b + j, 8);
                    if (x == y) {
                        j += 8;
                        continue;
                    }
                }
                if (a[j] == b[j]) {
                    ++j;
                    continue;
                }
                std::size_t eind = j + 1, gelijk = 0;
                for (std::size_t t = eind; t < lengte && gelijk < 16; ++t) {
                    if (a[t] == b[t]) {
                        ++gelijk;
                    } else {
                        gelijk = 0;
                        eind = t + 1;
                    }
                }
                stuk_toevoegen(m.stukken, i, plek + j, b + j, eind - j);
                j = eind;
            }
        }
        for (const std::size_t plek : in[i]->teksten) {
            const QString &a = tekst_op(oud, i, plek);
            const QString &b = tekst_op(nu, i, plek);
            if (a.isNull() != b.isNull() || a != b)
                m.teksten.emplace_back(nummer, b);
            ++nummer;
        }
    }
    m.stukken.shrink_to_fit();
    m.teksten.shrink_to_fit();
}

// The kept changes into the records at `p`.
void verschil_toepassen(const RijMaat &m, const VijfPlekken &p)
{
    for (std::size_t i = 0; i < m.stukken.size();) {
        std::uint32_t kop[3];
        std::memcpy(kop, m.stukken.data() + i, sizeof kop);
        i += sizeof kop;
        std::memcpy(p[kop[0]] + kop[1], m.stukken.data() + i, kop[2]);
        i += kop[2];
    }
    if (m.teksten.empty())
        return;
    const std::array<const Indeling *, 5> &in = indelingen();
    std::size_t t = 0;
    int nummer = 0;
    for (std::size_t i = 0; i < p.size() && t < m.teksten.size(); ++i)
        for (const std::size_t plek : in[i]->teksten) {
            if (t < m.teksten.size() && m.teksten[t].first == nummer)
                tekst_op(p, i, plek) = m.teksten[t++].second;
            ++nummer;
        }
}

bool zelfde_grootste(const GrootsteVanRegel &a, const GrootsteVanRegel &b)
{
    return a.zekering_bepaald == b.zekering_bepaald && zelfde_bits(a.zekering, b.zekering) && a.instrument == b.instrument
        && a.veiligheidtype_volgnr == b.veiligheidtype_volgnr && zelfde_bits(a.magnetische_instelling, b.magnetische_instelling)
        && a.th_bev == b.th_bev && a.waarden_bepaald == b.waarden_bepaald && a.selectief == b.selectief
        && a.ik_telt == b.ik_telt && zelfde_bits(a.ik, b.ik) && zelfde_bits(a.nom_stroom, b.nom_stroom)
        && zelfde_bits(a.thermisch, b.thermisch) && zelfde_bits(a.thermisch_2x, b.thermisch_2x)
        && zelfde_bits(a.i200, b.i200) && zelfde_bits(a.i2_tijd, b.i2_tijd) && a.parallel == b.parallel
        && a.doorsnedenr == b.doorsnedenr;
}

// Two records the same bit for bit in every field's bytes, their texts by value: stricter than
// the program's comparison, and quicker than going through the field table for every record.
template <class R>
bool zelfde_bytes(const R &a, const R &b)
{
    const Indeling &in = indeling<R>();
    const auto *x = reinterpret_cast<const char *>(&a);
    const auto *y = reinterpret_cast<const char *>(&b);
    for (const auto &[plek, lengte] : in.stukken)
        if (std::memcmp(x + plek, y + plek, lengte) != 0)
            return false;
    for (const std::size_t plek : in.teksten)
        if (*reinterpret_cast<const QString *>(x + plek) != *reinterpret_cast<const QString *>(y + plek))
            return false;
    return true;
}

bool zelfde_vijf(const RecordsVijf &a, const RecordsVijf &b)
{
    return zelfde_bytes(a.basis, b.basis) && zelfde_bytes(a.zlk, b.zlk) && zelfde_bytes(a.zlk_r2, b.zlk_r2)
        && zelfde_bytes(a.schakeling, b.schakeling) && zelfde_bytes(a.schakeling_r2, b.schakeling_r2);
}

// The kast record without the numbers of the boards now calculated, while it lives.
class ZonderKastnummers {
public:
    explicit ZonderKastnummers(model::lijst55 &kast)
        : kast_(kast), nr1_(kast.codenr_1stelaag), nr2_(kast.codenr_2delaag)
    {
        kast.codenr_1stelaag = kast.codenr_2delaag = 0;
    }
    ~ZonderKastnummers()
    {
        kast_.codenr_1stelaag = nr1_;
        kast_.codenr_2delaag = nr2_;
    }
    ZonderKastnummers(const ZonderKastnummers &) = delete;
    ZonderKastnummers &operator=(const ZonderKastnummers &) = delete;

private:
    model::lijst55 &kast_;
    int nr1_, nr2_;
};

// The walk's input beside its rows that many boards share: kept once while it stays the same.
// The impedances, supply currents and the board numbers are each board's own, and the output's
// flag is left out (`gewoon`: the kast record without the board numbers).
struct UitvoerGedeeld {
    WalkInvoer invoer;
    std::vector<Paramset> paramsets;
    std::vector<int> meldingen;

    static std::array<bool, 7> gewone_vlaggen(std::array<bool, 7> v)
    {
        v[5] = false;
        return v;
    }
    // `i` (its kast record without the board numbers) shares this input.
    bool deelt(const WalkInvoer &i) const
    {
        const WalkInvoer &o = invoer;
        return i.modus == o.modus && gewone_vlaggen(i.vlaggen) == o.vlaggen && i.laatste == o.laatste
            && i.ingevuld_na == o.ingevuld_na && i.taal == o.taal && i.trafo_verbonden == o.trafo_verbonden
            && i.prijzen == o.prijzen && zelfde_bytes(i.kast, o.kast) && zelfde_vijf(i.voeding, o.voeding)
            && zelfde_vijf(i.trafo, o.trafo) && zelfde_bytes(i.rail, o.rail);
    }
    // The output walk `w` over `cells` reads this input now (the kast record's board numbers
    // left out while it compares), as `WalkInvoer::lezen` would take it.
    bool nu_zelfde(const ListWalk &w, const ListCells &cells) const
    {
        const WalkInvoer &o = invoer;
        const model::ProgramState &ps = model::program_state();
        model::DataModel &dm = model::data_model();
        const std::array<bool, 7> vlaggen = {w.filter_0delaag, w.filter_1stelaag, w.filter_2delaag, w.maten_behouden,
                                             w.spanningsvraag, false, w.printertotaal_wissen};
        const int laatste = laatste_regel_van_walk();
        if (w.modus != o.modus || vlaggen != o.vlaggen || laatste != o.laatste
            || model::regel_u5_is_ingevuld(cells.table(), laatste + 1) != o.ingevuld_na || services::taal != o.taal
            || ps.trafomodule_verbonden_netwerk != o.trafo_verbonden || ps.berekenen_incl_prijsinformatie != o.prijzen)
            return false;
        const ZonderKastnummers zonder(dm.kast);
        const model::DataModel &c = std::as_const(dm);
        const RecordsVijf &v = o.voeding, &t = o.trafo;
        return zelfde_bytes(c.kast, o.kast) && zelfde_bytes(c.basis_geg_supply, v.basis)
            && zelfde_bytes(c.zlk_supply, v.zlk) && zelfde_bytes(c.zlk_supply_r2, v.zlk_r2)
            && zelfde_bytes(c.schakeling_supply, v.schakeling) && zelfde_bytes(c.schakeling_supply_r2, v.schakeling_r2)
            && zelfde_bytes(c.basis_geg_trafo, t.basis) && zelfde_bytes(c.zlk_trafo, t.zlk)
            && zelfde_bytes(c.zlk_trafo_r2, t.zlk_r2) && zelfde_bytes(c.schakeling_trafo, t.schakeling)
            && zelfde_bytes(c.schakeling_trafo_r2, t.schakeling_r2) && zelfde_bytes(c.rail, o.rail);
    }
    bool zelfde_paramsets_als(const std::vector<Paramset> &o) const
    {
        if (paramsets.size() != o.size())
            return false;
        for (std::size_t i = 0; i < paramsets.size(); ++i)
            if (paramsets[i].p != o[i].p || !zelfde_vijf(paramsets[i].records, o[i].records))
                return false;
        return true;
    }
    // The parameter sets hold now what they held.
    bool paramsets_nu_zelfde() const
    {
        for (const Paramset &p : paramsets) {
            RecordsVijf nu;
            nu.van_paramset(p.p);
            if (!zelfde_vijf(nu, p.records))
                return false;
        }
        return true;
    }
};

// One lowest board's kept sizings.
struct UitvoerBord {
    std::shared_ptr<const UitvoerGedeeld> gedeeld;
    std::array<double, 8> waarden{};
    int codenr_1stelaag = 0, codenr_2delaag = 0;
    std::shared_ptr<const Curve> curve;
    std::vector<RijMaat> rijen;  // by row

    const RijMaat *zoek(int r) const
    {
        const auto it = std::lower_bound(rijen.begin(), rijen.end(), r, [](const RijMaat &m, int n) { return m.r < n; });
        return it != rijen.end() && it->r == r ? &*it : nullptr;
    }
};

bool eigen_records(const RowEvaluation &e)
{
    const model::DataModel &dm = std::as_const(model::data_model());
    const int r = e.row;
    return &e.basis == &dm.basis_geg_grid[r] && &e.zlk == &dm.zlk_grid[r] && &e.zlk_r2 == &dm.zlk_grid_r2[r]
        && &e.schakeling == &dm.schakeling_grid[r] && &e.schakeling_r2 == &dm.schakeling_grid_r2[r];
}

// A row whose sizing reads more than the row (the rows of its board behind a shared device), a
// UPS, a second zuded of the options: sized as always.
bool maat_te_bewaren(const RowEvaluation &e)
{
    const model::lijst5 &s = e.schakeling;
    return e.row >= 1 && e.row <= model::list_rows && !e.andere_zijde_fo && !e.maten_behouden && eigen_records(e)
        && !model::is_ss_achtergezamss(s) && !model::is_vsd_achtergezamfo(s) && !model::is_trafo_achtergezamtrafo(s)
        && !engineering::er_is_een_ups(s) && !heeft_extra_velmo(s);
}

}  // namespace

// The sizings kept for the lowest boards' output walks, and the memory the evaluator asks while
// a walk keeps or takes them.
struct WalkHerhaling::Uitvoer final : MaatGeheugen {
    enum class Soort { geen, bewaren, overnemen, controleren };
    Soort soort = Soort::geen;
    const ListWalk *walk = nullptr;
    std::vector<RijMaat> plaatsen;  // while a walk keeps: one for every row
    const UitvoerBord *bord = nullptr;
    std::array<std::unique_ptr<UitvoerBord>, 151> borden;
    std::shared_ptr<const UitvoerGedeeld> laatst_gedeeld;
    std::shared_ptr<const Curve> laatste_curve;
    // Of the output walk now on: whether the last row sized took its sizing over, and whether
    // any of its rows was sized as always.
    bool laatste_overgenomen = false, teruggevallen = false;
    int overgenomen = 0;

    bool bepalen(RowEvaluation &e, double &motor_kw, GrootsteVanRegel &w, const std::function<bool()> &stil) override
    {
        if (soort == Soort::geen || &e.walk != walk)
            return false;
        if (soort == Soort::bewaren) {
            if (!maat_te_bewaren(e))
                return false;
            RijMaat &m = plaatsen[std::size_t(e.row)];
            m.geldig = false;
            m.sleutel = sleutel_van(e);
            RecordsVijf voor;
            voor.nemen(e.basis, e.zlk, e.zlk_r2, e.schakeling, e.schakeling_r2);
            ZoekOpname::Rond zoek;
            bepaal_velmodoorsnede(e, motor_kw, &w);
            m.zoek = zoek.einde();
            if (!stil())
                return true;
            m.r = e.row;
            verschil_nemen(voor, e, m);
            m.grootste = w;
            m.motor_kw = motor_kw;
            m.geldig = true;
            return true;
        }
        const RijMaat *m = maat_te_bewaren(e) ? bord->zoek(e.row) : nullptr;
        if (m == nullptr || sleutel_van(e) != m->sleutel) {
            laatste_overgenomen = false;
            teruggevallen = true;
            return false;
        }
        laatste_overgenomen = true;
        ++overgenomen;
        if (soort == Soort::overnemen) {
            verschil_toepassen(*m, plekken(e));
            w = m->grootste;
            motor_kw = m->motor_kw;
            m->zoek.zetten();
            ++telling_maten;
            return true;
        }
        // Sized as always, and held against what taking the kept sizing over leaves.
        RecordsVijf verwacht;
        verwacht.nemen(e.basis, e.zlk, e.zlk_r2, e.schakeling, e.schakeling_r2);
        verschil_toepassen(*m, plekken(verwacht));
        ZoekOpname::Rond zoek_rond;
        bepaal_velmodoorsnede(e, motor_kw, &w);
        const ZoekOpname zoek = zoek_rond.einde();
        RecordsVijf nu;
        nu.nemen(e.basis, e.zlk, e.zlk_r2, e.schakeling, e.schakeling_r2);
        const QString kop = QStringLiteral("output walk %1/%2, row %3: ").arg(e.walk.stap_nr, e.walk.stap_aantal).arg(e.row);
        if (!stil())
            afwijking(kop + QStringLiteral("the sizing showed, named or stopped something"));
        else if (!nu.zelfde_als(verwacht))
            afwijking(kop + QStringLiteral("the records the sizing left"));
        else if (!zelfde_grootste(w, m->grootste) || !zelfde_bits(motor_kw, m->motor_kw))
            afwijking(kop + QStringLiteral("the row's largest values or power"));
        else if (!(zoek == m->zoek))
            afwijking(kop + QStringLiteral("the search word"));
        ++telling_maten_gecontroleerd;
        return true;
    }

    // Before a short-circuit walk of pass 3 whose sizings may be kept for board `b`.
    void begin_bewaren(const ListWalk &w)
    {
        plaatsen.clear();
        plaatsen.resize(std::size_t(model::list_rows) + 2);
        walk = &w;
        soort = Soort::bewaren;
        zet_maat_geheugen(this);
    }
    void einde()
    {
        zet_maat_geheugen(nullptr);
        soort = Soort::geen;
        walk = nullptr;
        bord = nullptr;
    }
    // The walk kept as a pair's first (`e`): its rows' sizings kept for board `b`.
    void bewaren(int b, WalkHerhaling::Eerste &e);
};

namespace {

bool zelfde_curve(const Curve &a, const Curve &b)
{
    return std::memcmp(a.stroom.data(), b.stroom.data(), sizeof a.stroom) == 0
        && std::memcmp(a.tijd.data(), b.tijd.data(), sizeof a.tijd) == 0 && a.stroom_geschreven == b.stroom_geschreven
        && a.tijd_geschreven == b.tijd_geschreven;
}

}  // namespace

void WalkHerhaling::Uitvoer::bewaren(int b, WalkHerhaling::Eerste &e)
{
    auto nieuw = std::make_unique<UitvoerBord>();
    for (RijMaat &m : plaatsen)
        if (m.geldig)
            nieuw->rijen.push_back(std::move(m));
    plaatsen = {};
    if (nieuw->rijen.empty())
        return;
    nieuw->waarden = e.invoer.waarden;
    nieuw->codenr_1stelaag = e.invoer.kast.codenr_1stelaag;
    nieuw->codenr_2delaag = e.invoer.kast.codenr_2delaag;
    {
        const ZonderKastnummers zonder(e.invoer.kast);
        if (!laatst_gedeeld || !laatst_gedeeld->deelt(e.invoer) || laatst_gedeeld->meldingen != e.stand_voor.meldingen
            || !laatst_gedeeld->zelfde_paramsets_als(e.paramsets)) {
            auto gedeeld = std::make_shared<UitvoerGedeeld>();
            gedeeld->invoer = e.invoer;
            gedeeld->invoer.waarden = {};
            gedeeld->invoer.vlaggen = UitvoerGedeeld::gewone_vlaggen(e.invoer.vlaggen);
            gedeeld->paramsets = e.paramsets;
            gedeeld->meldingen = e.stand_voor.meldingen;
            laatst_gedeeld = std::move(gedeeld);
        }
    }
    nieuw->gedeeld = laatst_gedeeld;
    if (!laatste_curve || !zelfde_curve(*laatste_curve, e.curve))
        laatste_curve = std::make_shared<const Curve>(e.curve);
    nieuw->curve = laatste_curve;
    borden[std::size_t(b)] = std::move(nieuw);
}

WalkHerhaling::WalkHerhaling() : eerste_(std::make_unique<Eerste>()), uitvoer_(std::make_unique<Uitvoer>()) {}
// A run that ends between the two walks notes no more.
WalkHerhaling::~WalkHerhaling() { wijzigingen_volgen(false); }

namespace {

// Only the short-circuit passes' walks, which write no printed text, never one that asks the
// voltage question, and never with the station coupled (its calculation writes the boards'
// supply rows between the walks).
bool kan_herhaald(const ListWalk &w)
{
    return replay_staat_aan() && w.uitvoer_vervalt && w.modus == modus::per_kast && !w.spanningsvraag
        && !model::program_state().trafomodule_verbonden_netwerk && !list_run_state().stop_direct;
}

struct RijenVoor {
    std::vector<RecordsVijf> records;
    std::vector<ListRow> cellen;
};

// The walk walked anyway: everything it left must be what not walking it leaves (`o` with the
// rows as they stood before, `rijen_na`), and every row it did not enter must only have taken
// its supply strengths.
void controleren(const WalkHerhaling::Eerste &o, const std::vector<RijUitkomst> &rijen_na, const ListWalk &w,
                 const ListCells &cells, const RijenVoor &voor, int export_vanaf, int tweede_vanaf,
                 qsizetype regels_vanaf, quint64 meldingen_vanaf)
{
    const QString kop = QStringLiteral("board walk %1/%2: ").arg(w.stap_nr, w.stap_aantal);
    if (platform::messages_on_this_thread() != meldingen_vanaf)
        return afwijking(kop + QStringLiteral("the walk raised a message"));
    if (!zelfde_walk_uitkomst(w, o.walk))
        return afwijking(kop + QStringLiteral("largest values or counters"));
    if (const QString d = Stand::nu().verschil(o.stand_na); !d.isEmpty())
        return afwijking(kop + d);
    const ListZudedRun &lr = list_zuded_run();
    const ListExportTable &tabel = lr.lijst_velmo_export;
    if (tabel.lijst_velmo_export_rij - export_vanaf != int(o.export_na.size())
        || tabel.lijst_velmo_export_rij_istweedevelmo - tweede_vanaf != o.export_tweede)
        return afwijking(kop + QStringLiteral("export rows written"));
    for (std::size_t i = 0; i < o.export_na.size(); ++i)
        if (tabel.rijen[std::size_t(export_vanaf) + 1 + i] != o.export_na[i])
            return afwijking(kop + QStringLiteral("export row %1").arg(export_vanaf + 1 + int(i)));
    if (lr.resultaat.mid(regels_vanaf) != o.regels)
        return afwijking(kop + QStringLiteral("result lines"));
    alle_uitgestelde_schrijven();
    std::vector<bool> betreden(std::size_t(model::list_rows) + 2, false);
    for (const RijUitkomst &rij : rijen_na) {
        betreden[std::size_t(rij.r)] = true;
        if (!rij.records.zelfde(rij.r))
            return afwijking(kop + QStringLiteral("records of row %1").arg(rij.r));
        if (!zelfde_cellen(cells, rij.r, rij.cellen))
            return afwijking(kop + QStringLiteral("cells of row %1").arg(rij.r));
    }
    for (std::size_t i = 0; i < voor.records.size(); ++i) {
        const int r = int(i) + 1;
        if (betreden[i + 1])
            continue;
        RecordsVijf verwacht = voor.records[i];
        if (r <= o.bereikt) {
            verwacht.basis.kortsluitvermogen_voeding_max = w.kortsluitvermogen_voeding_max;
            verwacht.basis.kortsluitvermogen_voeding_min = w.kortsluitvermogen_voeding_min;
            verwacht.basis.kortsluitvermogen_voeding_max_onbegrensd = w.kortsluitvermogen_voeding_max_onbegrensd;
            verwacht.basis.kortsluitvermogen_voeding_min_onbegrensd = w.kortsluitvermogen_voeding_min_onbegrensd;
        }
        const RecordsVijf nu = rij_records_nu(r);
        // A passed row that never held the walk's strengths keeps its own.
        if (!nu.zelfde_als(verwacht) && !nu.zelfde_als(voor.records[i]))
            return afwijking(kop + QStringLiteral("records of row %1, which the walk passed").arg(r));
        if (!zelfde_cellen(cells, r, voor.cellen[i]))
            return afwijking(kop + QStringLiteral("cells of row %1, which the walk passed").arg(r));
    }
}

}  // namespace

void WalkHerhaling::eerste(ListWalk &w, ListCells &cells, int bord)
{
    Eerste &e = *eerste_;
    e.geldig = false;
    wijzigingen_volgen(false);
    const bool voor_uitvoer = bord >= 1 && bord <= 150;
    if (voor_uitvoer)
        uitvoer_->borden[std::size_t(bord)].reset();
    const bool bewaren = voor_uitvoer && uitvoer_staat_aan();
    if (!kan_herhaald(w)) {
        list::lees_script(w, cells);
        return;
    }
    e.invoer.lezen(w);
    e.invoer.ingevuld_na = model::regel_u5_is_ingevuld(cells.table(), e.invoer.laatste + 1);
    if (!rijen_lezen(w, cells, e.rijen, e.paramsets)) {
        list::lees_script(w, cells);
        return;
    }
    e.stand_voor.lezen();
    ListZudedRun &lr = list_zuded_run();
    const int export_vanaf = lr.lijst_velmo_export.lijst_velmo_export_rij;
    const int tweede_vanaf = lr.lijst_velmo_export.lijst_velmo_export_rij_istweedevelmo;
    const qsizetype regels_vanaf = lr.resultaat.size();
    export_rijen_voor(export_vanaf, e.rijen.size(), e.export_voor);
    const quint64 meldingen_vanaf = platform::messages_on_this_thread();
    std::vector<RijInvoer> gepasseerd = voedingsrijen(w, cells, e.rijen);
    e.zoek_voor = ZoekwoordNu::nu();
    e.ik_voor = GrootsteIk::nu();
    e.curve = Curve::vullen();
    if (bewaren)
        uitvoer_->begin_bewaren(w);
    list::lees_script(w, cells);
    if (bewaren)
        uitvoer_->einde();
    e.curve.na_de_walk();

    // Kept only when it showed, asked and stopped nothing.
    const ListRunState &run = list_run_state();
    const bool stil = platform::messages_on_this_thread() == meldingen_vanaf && !w.gestopt && !run.stop_direct
        && run.number_of_errors_lijst == 0 && !run.er_is_een_error;
    const int geschreven = lr.lijst_velmo_export.lijst_velmo_export_rij - export_vanaf;
    if (!stil || geschreven < 0 || std::size_t(geschreven) > e.export_voor.size() || lr.resultaat.size() < regels_vanaf)
        return;
    const model::DataModel &dm = std::as_const(model::data_model());
    e.voeding_na.clear();
    for (RijInvoer &rij : gepasseerd) {
        if (rij.ingevuld != 0 || rij.paramset < 1 || rij.paramset > model::max_paramset
            || rij_is_stamvelmo(cells, rij.r) >= 1)
            return;
        // It passed the row as known: the supply strengths it left there are written first, so
        // that what is kept is the row as the walk left it.
        rij_gewijzigd(rij.r);
        RijUitkomst &na = e.voeding_na.emplace_back();
        na.r = rij.r;
        na.records.maken(rij.r);
        cells.row_into(rij.r, na.cellen);
        e.rijen.push_back(std::move(rij));
        if (std::none_of(e.paramsets.begin(), e.paramsets.end(),
                         [&](const Paramset &p) { return p.p == e.rijen.back().paramset; }))
            e.paramsets.push_back({e.rijen.back().paramset, paramset_records(e.rijen.back().paramset)});
    }
    std::sort(e.rijen.begin(), e.rijen.end(), [](const RijInvoer &a, const RijInvoer &b) { return a.r < b.r; });
    for (const RijInvoer &rij : e.rijen) {
        if (rij.ingevuld != 0)
            continue;
        // A UPS's sizing and a second zuded of the options work in records beside the row's.
        const model::lijst5 &s = dm.schakeling_grid[rij.r];
        if (engineering::er_is_een_ups(s) || heeft_extra_velmo(s))
            return;
    }
    e.export_voor.resize(std::size_t(geschreven));
    e.export_na.assign(lr.lijst_velmo_export.rijen.begin() + export_vanaf + 1,
                       lr.lijst_velmo_export.rijen.begin() + export_vanaf + 1 + geschreven);
    e.export_tweede = lr.lijst_velmo_export.lijst_velmo_export_rij_istweedevelmo - tweede_vanaf;
    e.regels = lr.resultaat.mid(regels_vanaf);
    e.walk = w;
    e.stand_na.lezen();
    e.zoek_na = ZoekwoordNu::nu();
    e.ik_na = GrootsteIk::nu();
    e.bereikt = e.invoer.laatste;
    e.geldig = true;
    if (bewaren)
        uitvoer_->bewaren(bord, e);
    // From here on every row written before the second walk is noted.
    wijzigingen_volgen(true);
}

void WalkHerhaling::tweede(ListWalk &w, ListCells &cells, int bord)
{
    Eerste &e = *eerste_;
    // Walked, it sizes the board's rows anew: the sizings kept from the first are no longer its last.
    const auto gewalkt = [&] {
        if (bord >= 1 && bord <= 150)
            uitvoer_->borden[std::size_t(bord)].reset();
        list::lees_script(w, cells);
    };
    const std::vector<int> gewijzigd = gevolgde_wijzigingen();
    wijzigingen_volgen(false);
    const bool had_eerste = e.geldig;
    e.geldig = false;
    if (!had_eerste || !kan_herhaald(w)) {
        gewalkt();
        return;
    }
    // Written since the first walk: only the rows of other boards it entered (the board's supply
    // row, which the sizing between writes), with their cells as it left them. The walk would
    // read such a row in full and so write it as the first walk did: its records are put back.
    bool ongewijzigd = true;
    for (const int r : gewijzigd) {
        const auto it = std::find_if(e.voeding_na.begin(), e.voeding_na.end(), [r](const RijUitkomst &v) { return v.r == r; });
        if (it == e.voeding_na.end()) {
            ongewijzigd = false;
            break;
        }
    }
    for (const RijUitkomst &v : e.voeding_na)
        ongewijzigd = ongewijzigd && zelfde_cellen(cells, v.r, v.cellen);
    WalkInvoer invoer;
    invoer.lezen(w);
    invoer.ingevuld_na = model::regel_u5_is_ingevuld(cells.table(), invoer.laatste + 1);
    std::vector<RijInvoer> rijen;
    std::vector<Paramset> paramsets;
    const bool gelijk = ongewijzigd && invoer.zelfde_als(e.invoer) && rijen_lezen(w, cells, rijen, paramsets)
        && e.stand_voor.verschil(Stand::nu()).isEmpty() && zelfde_rijen(cells, rijen, e.rijen)
        && zelfde_paramsets(e.paramsets) && zelfde_export_voor(e.export_voor)
        && overschrijving_past(e.zoek_voor, e.zoek_na, ZoekwoordNu::nu())
        // Left as found, the first walk's rows were none above it: nor are they above more.
        && (!(e.ik_na == e.ik_voor) || GrootsteIk::nu().ik >= e.ik_voor.ik);
    if (!gelijk) {
        gewalkt();
        return;
    }
    if (controle_staat_aan()) {
        // What not walking would leave in the rows is what they hold now.
        alle_uitgestelde_schrijven();
        std::vector<RijUitkomst> rijen_na;
        for (const RijInvoer &rij : e.rijen) {
            if (rij.ingevuld != 0)
                continue;
            const auto voeding = std::find_if(e.voeding_na.begin(), e.voeding_na.end(),
                                              [&rij](const RijUitkomst &v) { return v.r == rij.r; });
            if (voeding != e.voeding_na.end()) {
                rijen_na.push_back(*voeding);
                continue;
            }
            RijUitkomst &na = rijen_na.emplace_back();
            na.r = rij.r;
            na.records.maken(rij.r);
            cells.row_into(rij.r, na.cellen);
        }
        RijenVoor voor;
        const int tot = std::min(e.invoer.laatste + 1, model::list_rows);
        for (int r = 1; r <= tot; ++r) {
            voor.records.push_back(rij_records_nu(r));
            voor.cellen.push_back(cellen_van(cells, r));
        }
        ListZudedRun &lr = list_zuded_run();
        const int export_vanaf = lr.lijst_velmo_export.lijst_velmo_export_rij;
        const int tweede_vanaf = lr.lijst_velmo_export.lijst_velmo_export_rij_istweedevelmo;
        const qsizetype regels_vanaf = lr.resultaat.size();
        const quint64 meldingen_vanaf = platform::messages_on_this_thread();
        const GrootsteIk ik_voor = GrootsteIk::nu();
        const model::lijst_kortsluitstroom curve_voor = std::as_const(model::data_model()).kortsluitstroom_0_5sec;
        list::lees_script(w, cells);
        const QString kop = QStringLiteral("board walk %1/%2: ").arg(w.stap_nr, w.stap_aantal);
        if (!(ZoekwoordNu::nu() == e.zoek_na))
            afwijking(kop + QStringLiteral("the search word"));
        if (!e.curve.zelfde_na(curve_voor))
            afwijking(kop + QStringLiteral("the short-circuit working curve"));
        const GrootsteIk verwacht = !(e.ik_na == e.ik_voor) && e.ik_na.ik > ik_voor.ik ? e.ik_na : ik_voor;
        if (!(GrootsteIk::nu() == verwacht))
            afwijking(kop + QStringLiteral("the largest short-circuit current"));
        controleren(e, rijen_na, w, cells, voor, export_vanaf, tweede_vanaf, regels_vanaf, meldingen_vanaf);
        ++telling_gecontroleerd;
        return;
    }

    // Not walked: the rows hold what it would write; the rest of its outcome is the first's.
    platform::UserInteraction &user = platform::interaction();
    user.set_busy(true);
    walk_status_tonen(w);
    // The rows it passes get its supply strengths, written as the walk's would be.
    walk_overgenomen(w, e.bereikt);
    for (const RijUitkomst &v : e.voeding_na)
        if (!v.records.zelfde(v.r)) {
            rij_gewijzigd(v.r);
            v.records.zetten(v.r);
        }
    einde_walk_hergebruik();
    ListZudedRun &lr = list_zuded_run();
    ListExportTable &tabel = lr.lijst_velmo_export;
    for (const ExportRij &rij : e.export_na)
        tabel.rij(++tabel.lijst_velmo_export_rij) = rij;
    tabel.lijst_velmo_export_rij_istweedevelmo += e.export_tweede;
    lr.resultaat += e.regels;
    e.stand_na.zetten();
    e.zoek_na.zetten();
    e.curve.zetten();
    if (const GrootsteIk nu = GrootsteIk::nu(); !(e.ik_na == e.ik_voor) && e.ik_na.ik > nu.ik) {
        lr.velmolijst_grootste_kortsluitstroom_list_grid = e.ik_na.ik;
        lr.velmolijst_grootste_kortsluitstroom_list_grid_regel = e.ik_na.regel;
    }
    walk_uitkomst_zetten(w, e.walk);
    user.set_busy(false);
    ++telling_overgeslagen;
}

void WalkHerhaling::uitvoer(ListWalk &w, ListCells &cells, int bord)
{
    Uitvoer &u = *uitvoer_;
    std::unique_ptr<UitvoerBord> b;
    if (bord >= 1 && bord <= 150)
        b = std::move(u.borden[std::size_t(bord)]);
    if (!b || !uitvoer_staat_aan() || w.uitvoer_vervalt || w.modus != modus::per_kast || w.spanningsvraag
        || model::program_state().trafomodule_verbonden_netwerk || list_run_state().stop_direct) {
        list::lees_script(w, cells);
        return;
    }
    // The walk's input beside its rows, as the kept walk had it but for the output's flag.
    const std::array<double, 8> waarden = {w.r_voeding_stepup_ups_max, w.x_voeding_stepup_ups_max,
                                           w.r_voeding_stepup_ups_min, w.x_voeding_stepup_ups_min,
                                           w.kortsluitvermogen_voeding_max, w.kortsluitvermogen_voeding_min,
                                           w.kortsluitvermogen_voeding_max_onbegrensd,
                                           w.kortsluitvermogen_voeding_min_onbegrensd};
    const model::lijst55 &kast = std::as_const(model::data_model()).kast;
    std::vector<int> meldingen;
    meldingen_lezen(meldingen);
    const UitvoerGedeeld &toen = *b->gedeeld;
    if (!zelfde_bits(waarden, b->waarden) || kast.codenr_1stelaag != b->codenr_1stelaag
        || kast.codenr_2delaag != b->codenr_2delaag || meldingen != toen.meldingen || !toen.nu_zelfde(w, cells)
        || !toen.paramsets_nu_zelfde()) {
        list::lees_script(w, cells);
        return;
    }
    const bool controle = controle_staat_aan();
    u.soort = controle ? Uitvoer::Soort::controleren : Uitvoer::Soort::overnemen;
    u.walk = &w;
    u.bord = b.get();
    u.laatste_overgenomen = u.teruggevallen = false;
    u.overgenomen = 0;
    w.maten_overgenomen = true;
    // The curve points the walk writes are told from the others as in a pair's first walk.
    const Curve voor = Curve::vullen();
    zet_maat_geheugen(&u);
    list::lees_script(w, cells);
    const bool laatste = u.laatste_overgenomen, teruggevallen = u.teruggevallen;
    const int overgenomen = u.overgenomen;
    u.einde();

    // A row's sizing leaves each point it writes; the kept walk's points stand where its rows'
    // sizings were taken over, unless a row sized after the last of them wrote the point.
    model::lijst_kortsluitstroom &k = model::data_model().kortsluitstroom_0_5sec;
    const Curve &c = *b->curve;
    bool curve_zelfde = true;
    const auto punt = [&](double &nu_punt, double voor_punt, bool bewaard, double bewaard_punt) {
        const bool geschreven = !Curve::ongeschreven(nu_punt);
        if (controle) {
            if (!geschreven)
                nu_punt = voor_punt;
            // Every row sized as always: what taking them over would leave is the kept points.
            if (overgenomen > 0 && !teruggevallen && !zelfde_bits(nu_punt, bewaard ? bewaard_punt : voor_punt))
                curve_zelfde = false;
            return;
        }
        if (overgenomen > 0 && bewaard && (laatste || !geschreven))
            nu_punt = bewaard_punt;
        else if (!geschreven)
            nu_punt = voor_punt;
    };
    for (std::size_t p = 0; p < std::size_t(Curve::punten); ++p) {
        punt(k.stroom[p], voor.stroom[p], c.stroom_geschreven[p], c.stroom[p]);
        punt(k.tijd[p], voor.tijd[p], c.tijd_geschreven[p], c.tijd[p]);
    }
    if (!curve_zelfde)
        afwijking(QStringLiteral("output walk %1/%2: the short-circuit working curve").arg(w.stap_nr, w.stap_aantal));
    if (overgenomen > 0 && !controle)
        ++telling_uitvoer;
}

void zet_walk_herhaling(bool aan) { replay_aan = aan ? 1 : 0; }
void zet_uitvoer_herhaling(bool aan) { uitvoer_aan = aan ? 1 : 0; }
void zet_walk_herhaling_controle(bool aan) { controle_aan = aan ? 1 : 0; }
void walk_herhaling_standaard()
{
    replay_aan = -1;
    controle_aan = -1;
    uitvoer_aan = -1;
}

void zet_walk_herhaling_afwijking(std::function<void(const QString &)> melden)
{
    const std::lock_guard<std::mutex> slot(afwijking_slot());
    afwijking_melden() = std::move(melden);
}

WalkHerhalingTelling walk_herhaling_telling()
{
    return {telling_overgeslagen.load(), telling_gecontroleerd.load(), telling_uitvoer.load(), telling_maten.load(),
            telling_maten_gecontroleerd.load()};
}
void walk_herhaling_telling_wissen()
{
    telling_overgeslagen = 0;
    telling_gecontroleerd = 0;
    telling_uitvoer = 0;
    telling_maten = 0;
    telling_maten_gecontroleerd = 0;
}

}  // namespace velmo::list
