// The second walk of a pair, not walked where that is exact. The input compared is what a walk
// reads: its own parameters (mode, level flags, impedances, supply currents), the kast record,
// the supply's, the station's and the busbar's records, the run state, the notice flags, the
// walk's totals, counters, trays and margin, the largest fault current so far (only as far as the
// walk could raise it), the search word (only where the walk leaves it as found), and for every
// row it enters (`rijen_van_walk`: its boards' rows and the rows of other boards it cannot pass
// as known, with the supply row of its own board) whether the row is complete, its cells, what
// the reader keeps of its records and the records of its parameter set; and the export rows it
// will write over. Numbers are compared bit for bit; where in doubt the walk is walked.
// The first walk of pass 3's pair keeps its rows' sizings for the board's output walk
// (list_output_walk_repeat).
#include "list/network/list_walk_repeat.h"

#include "list/network/list_output_walk_repeat.h"
#include "list/network/list_walk_repeat_parts.h"

#include "list/cells/list_cell_helpers.h"
#include "list/run/list_zuded_run.h"
#include "list/walk/list_row_kept.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/field_descriptor.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/record_fields.h"
#include "platform/message_run.h"
#include "platform/user_interaction.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"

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

using namespace herhaling;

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

}  // namespace

namespace herhaling {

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

void uitvoer_geteld() { ++telling_uitvoer; }
void maat_geteld() { ++telling_maten; }
void maat_gecontroleerd_geteld() { ++telling_maten_gecontroleerd; }

}  // namespace herhaling

namespace {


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
    RecordsVijf v;
    v.van_rij(r);
    return v;
}

RecordsVijf paramset_records(int p)
{
    RecordsVijf v;
    v.van_paramset(p);
    return v;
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

}  // namespace

void herhaling::meldingen_lezen(std::vector<int> &waarden)
{
    waarden.clear();
    for (int i = 0; i < model::notice_flag_count(); ++i) {
        const model::NoticeFlag flag = model::notice_flag_at(i);
        for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
            waarden.push_back(model::getoond(flag, e));
    }
}

namespace {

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
    naar.motoren = van.motoren;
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

bool zelfde_motoren(const sizing::Motoren &a, const sizing::Motoren &b)
{
    return zelfde_bits(a.u, b.u) && zelfde_bits(a.y.real(), b.y.real()) && zelfde_bits(a.y.imag(), b.y.imag())
        && zelfde_bits(a.s_rm, b.s_rm);
}

bool zelfde_walk_uitkomst(const ListWalk &a, const ListWalk &b)
{
    return zelfde_maxima(a.uitkomst, b.uitkomst) && a.regels_geevalueerd == b.regels_geevalueerd
        && a.aantal_motoren == b.aantal_motoren && a.aantal_afsluiters == b.aantal_afsluiters
        && a.aantal_voedingen == b.aantal_voedingen && a.aantal_overig == b.aantal_overig
        && a.aantal_instrumenten == b.aantal_instrumenten && zelfde_bits(a.lca_co2_som, b.lca_co2_som)
        && zelfde_bits(a.kwh_som, b.kwh_som) && zelfde_motoren(a.motoren, b.motoren) && a.gestopt == b.gestopt;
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

WalkHerhaling::WalkHerhaling() : eerste_(std::make_unique<Eerste>()), uitvoer_(std::make_unique<UitvoerHerhaling>()) {}
// A run that ends between the two walks notes no more.
WalkHerhaling::~WalkHerhaling() { wijzigingen_volgen(false); }

namespace {

// Only the short-circuit passes' walks, which write no printed text, never one that asks the
// voltage question, and never with the station coupled (its calculation between the two walks
// writes the station's records and results anew, which the comparison of their input does not
// follow).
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

void WalkHerhaling::eerste(ListWalk &w, ListCells &cells, int bord, bool tweede_volgt)
{
    Eerste &e = *eerste_;
    e.geldig = false;
    wijzigingen_volgen(false);
    const bool voor_uitvoer = is_uitvoer_bord(bord);
    if (voor_uitvoer)
        uitvoer_->vergeten(bord);
    const bool bewaren = voor_uitvoer && uitvoer_staat_aan();
    if (!kan_herhaald(w) || (!tweede_volgt && !bewaren)) {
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
        uitvoer_->einde_bewaren();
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
    if (bewaren)
        uitvoer_->bewaren(bord, e.invoer, e.paramsets, e.stand_voor.meldingen, e.curve);
    if (!tweede_volgt)
        return;
    e.geldig = true;
    // From here on every row written before the second walk is noted.
    wijzigingen_volgen(true);
}

void WalkHerhaling::tweede(ListWalk &w, ListCells &cells, int bord)
{
    Eerste &e = *eerste_;
    // Walked, it sizes the board's rows anew: the sizings kept from the first are no longer its last.
    const auto gewalkt = [&] {
        if (is_uitvoer_bord(bord))
            uitvoer_->vergeten(bord);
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

void WalkHerhaling::uitvoer(ListWalk &w, ListCells &cells, int bord) { uitvoer_->uitvoer(w, cells, bord); }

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
