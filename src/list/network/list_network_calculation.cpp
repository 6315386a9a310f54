// Network mode of the list calculation. A thicker supply zuded raises the short-circuit currents
// below it, while the outgoing cables below a board set the protection and so the size of the
// board's supply zuded: the walks and sizings are repeated in a fixed number of passes per
// depth; only the output pass is made again, where its own sizings left a feeder other than the
// rows behind it were walked on.
#include "list/network/list_network_calculation.h"

#include "engineering/coupling_state.h"
#include "engineering/electrical_formulas.h"
#include "list/walk/list_hierarchy.h"
#include "list/rollup/list_power_rollup.h"
#include "list/run/list_result_text.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_run_state.h"
#include "list/network/list_drop_ahead.h"
#include "list/network/list_output_walk_repeat.h"
#include "list/network/list_supply_closing_lines.h"
#include "list/network/list_supply_result_block.h"
#include "list/network/list_supply_zuded.h"
#include "list/network/list_walk_repeat.h"
#include "list/walk/list_walk.h"
#include "list/run/list_zuded_run.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "platform/user_interaction.h"
#include "print/text_printer.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"
#include "sizing/chosen_size.h"
#include "sizing/motor_contribution.h"
#include "sizing/selectivity.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/upstream_impedance.h"
#include "transformer/bereken_transformator.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <cmath>
#include <utility>

namespace velmo::list {

namespace {

using Ik4 = std::array<double, 4>;  // kA: max, min, max and min unlimited

// Resistance and reactance in front of a walk or a sizing, for the maximum and the minimum case.
// On the coupled station's generators alone the minimum case has a pair of its own (`gen`), the
// same supply cables in series: a board's smallest current on each operation is handed down.
// The drop at load from the list's origin goes down with it: each cable's own at its own load.
// For the largest current the motors that feed back into a board are in parallel at it (IEC
// 60909-0 3.8): `motoren_in_paar` where the pair holds the board's own, `motoren_eind` those a
// board's supply zuded has at its far end.
struct Impedantie {
    double r_max = 0, x_max = 0, r_min = 0, x_min = 0;
    sizing::GeneratorenPaar gen{};
    double du = 0;  // %
    bool motoren_in_paar = false;
    sizing::Motoren motoren_eind{};
    // The pairs of the supply rows of the boards with motors the walk's board feeds.
    QHash<int, ListWalk::Voedingsrijpad> voedingsrijen{};
    // With a zuded in series (the main supply zuded, a board's supply zuded).
    Impedantie plus(const Impedantie &z) const
    {
        return {r_max + z.r_max, x_max + z.x_max, r_min + z.r_min, x_min + z.x_min,
                {gen.bekend, gen.r + z.r_min, gen.x + z.x_min}, du + z.du};
    }
    sizing::ExtraImpedances extra() const
    {
        return {r_max, x_max, r_min, x_min, gen, du, motoren_in_paar, motoren_eind};
    }
    // A supply zuded's pair with the motors at its far end.
    Impedantie met_eind(const sizing::Motoren &m) const
    {
        Impedantie z = *this;
        z.motoren_in_paar = false;
        z.motoren_eind = m;
        return z;
    }
};

// Which values of a set go into the maxima.
struct Samenvoeging {
    bool zekering = false;  // the rating with the data of its device
    bool kortsluitstroom = true;
    bool nom_stroom = true;
    bool stromen = true;  // the four device currents
    bool velmo = true;    // the largest zuded
};

// Each value of `van` replaces the stored one when it is greater; the largest zuded is the one
// with more parallel cables, or the larger single one.
void samenvoegen(WalkResults &in, WalkResults van, Samenvoeging s)
{
    GrootsteAfgaand a = grootste_afgaand(in);
    const GrootsteAfgaand b = grootste_afgaand(van);
    if (s.zekering && b.zekering > a.zekering) {
        a.zekering = b.zekering;
        a.veiligheidtype_volgnr = b.veiligheidtype_volgnr;
        a.fuse_plus = b.fuse_plus;
        a.magnetische_instelling = b.magnetische_instelling;
        a.th_bev = b.th_bev;
    }
    if (s.kortsluitstroom)
        a.kortsluitstroom_max = std::max(a.kortsluitstroom_max, b.kortsluitstroom_max);
    if (s.nom_stroom)
        a.nom_stroom = std::max(a.nom_stroom, b.nom_stroom);
    if (s.stromen) {
        a.ik_thermisch = std::max(a.ik_thermisch, b.ik_thermisch);
        a.ik_thermisch_2x = std::max(a.ik_thermisch_2x, b.ik_thermisch_2x);
        a.ik_200s = std::max(a.ik_200s, b.ik_200s);
        a.ik_I2_tijd = std::max(a.ik_I2_tijd, b.ik_I2_tijd);
    }
    if (s.velmo && (b.parallel > a.parallel || (a.parallel == 1 && b.doorsnedenr > a.doorsnedenr))) {
        a.parallel = b.parallel;
        a.doorsnedenr = b.doorsnedenr;
    }
}

bool geldige_regel(int r) { return r >= 1 && r <= model::max_stamvelmo; }

class NetwerkBerekening {
public:
    NetwerkBerekening(Rekenstand &run, ListCells &cells, const std::function<void(int)> &resultaat_gereed)
        : run_(run), cells_(cells), dm_(model::data_model()), kast_(model::data_model().kast), lr_(list_zuded_run()),
          gereed_(resultaat_gereed)
    {
    }
    bool uitvoeren();

private:
    // The steps every case shares; false when the run ends.
    bool opening();
    bool twee_lagen();
    // The steps of two levels: the pass behind the source, the pass behind the main supply
    // zuded and the output pass, each over the sub-distributors and then the main board.
    bool twee_pass_bron();
    bool twee_pass_herhalen();
    bool twee_uitvoer();
    bool twee_uitvoer_kast(int k);
    void nom_stroom_van_walk(int k);
    static constexpr Samenvoeging eigen_rijen_twee_{.zekering = false};
    static constexpr Samenvoeging alles_twee_{.zekering = true};
    bool drie_lagen();
    // The steps of three levels: the passes and, within each, a lowest-level board k under
    // first-level board i, and a first-level board's own rows.
    bool drie_pass_bron();
    bool drie_pass_bron_kast(int i, int k);
    bool drie_pass_bron_laag1(int i);
    bool drie_pass_herhalen(int pass);
    bool drie_pass_herhalen_kast(int i, int k);
    bool drie_uitvoer();
    bool drie_uitvoer_kast(int i, int k);
    bool drie_uitvoer_laag1(int i);
    bool drie_uitvoer_hoofdkast();
    void drie_lagen_afsluiten();
    const QString &f_code(int i) const { return kast_.coden_1stelaag[i]; }
    int f_regel(int i) const { return kast_.coden_1stelaag_gridregel[i]; }
    const QString &l_code(int k) const { return kast_.coden_2delaag[k]; }
    int l_regel(int k) const { return kast_.coden_2delaag_gridregel[k]; }
    // Lowest-level board k is fed from first-level board i.
    bool onder(int k, int i) const
    {
        return kast_.coden_2delaag_voedingvan[k].toUpper() == f_code(i).toUpper();
    }
    Impedantie F(int i) const { return velmo(f_regel(i)); }
    // Every merge of three levels collects the design current too, as two levels do: without
    // it the first-level and main supply devices would be chosen for 0 A downstream.
    static constexpr Samenvoeging alles_drie_{.zekering = true};
    bool een_laag();

    bool doorgaan() const { return !run_.run_fout && !list_run_state().stop_direct; }
    // The drop in front of the supply zuded is taken at the supply's load once the run has sized
    // the supply zuded: before that its current is not yet the network's.
    Impedantie U() const
    {
        return {run_.r_max, run_.x_max, run_.r_min, run_.x_min, run_.gen_min,
                voeding_gedimensioneerd_ ? spanningsverlies_voor_de_voeding() : 0.0};
    }
    Impedantie M() const
    {
        Impedantie voeding = velmo(model::place_records(dm_, model::Place::supply));
        // Without a supply zuded of its own the list's main board is the station's busbar.
        if (!met_voeding_ || !voeding_gedimensioneerd_)
            voeding.du = 0;
        return U().plus(voeding);
    }
    // A sized supply zuded in front of the rows behind it, as the engine takes any zuded: half
    // its fault loop, cold and over the phase conductors for the largest current, the weakest
    // loop at θe with its connections and its device for the smallest. A failed impedance ends
    // the run.
    Impedantie velmo(const model::PlaceRecords &z) const;
    Impedantie velmo(int r) const
    {
        if (!geldige_regel(r))
            return {};
        return velmo(model::place_records(dm_, model::Place::grid, r));
    }
    const model::lijst2 &zuded(int r) const { return std::as_const(dm_.zlk_grid)[r]; }
    Ik4 bron() const { return {run_.bron_Ik[0], run_.bron_Ik[1], run_.bron_Ik[2], run_.bron_Ik[3]}; }
    void zet_bron(const Ik4 &ik) { std::copy(ik.begin(), ik.end(), run_.bron_Ik); }
    // The main board's strength is the main supply zuded's far end's from here on.
    void zet_bron_van_voeding()
    {
        zet_bron(ik_van_voeding());
        bron_van_voeding_ = true;
    }

    // The motors that feed back into each board (IEC 60909-0 3.8): its own rows' as the board's
    // last walk of this run sized them, and those of the boards below it, each board's as a
    // group with its cables at the board above, its supply zuded left out (on the safe side; so a
    // board's path does not follow the other boards' feeders from pass to pass); what they make
    // of the pairs in front of the boards, each board in parallel with its motors, a board's
    // supply row without its own board's, which it has at its far end.
    sizing::Motoren &motoren_van_walk(const char *vlaggen);
    sizing::Motoren onder_laag1(int i) const;
    sizing::Motoren onder_hoofd() const;
    // The motors the list's origin feeds, as a group there.
    void motoren_publiceren() const;
    // `z` with `m` in parallel at its end where they count; `in_paar`: they hold the walk's
    // board's rows' own.
    Impedantie met_motoren(Impedantie z, const sizing::Motoren &m, bool in_paar) const;
    // The main board behind the path `voor`, with the pairs of the supply rows it feeds.
    Impedantie hoofd_pad(const Impedantie &voor) const;
    // In front of the supply row on the main board of a board with the motors `onder`.
    Impedantie hoofd_zonder(const Impedantie &voor, const sizing::Motoren &onder) const;
    // Two levels: lowest-level board k, with its supply zuded in the path or not.
    Impedantie twee_laag2_pad(const Impedantie &voor, int k, bool met_voeding) const;
    // Three levels: at first-level board i's busbar without its own motors, and its pair; in
    // front of lowest-level board k's supply row on it, and k's pair.
    Impedantie drie_laag1_voor(const Impedantie &voor, int i, bool met_voeding) const;
    Impedantie drie_laag1_pad(const Impedantie &voor, int i, bool met_voeding) const;
    Impedantie drie_laag2_voor(const Impedantie &voor, int i, int k, bool met_f) const;
    Impedantie drie_laag2_pad(const Impedantie &voor, int i, int k, bool met_f, bool met_l) const;
    // The main board's strength behind `voor`: the source's, with the motors at the board where
    // it is not the main supply zuded's far end's (which holds them) or the station's (whose
    // busbar counts them).
    Ik4 hoofd_sterkte(const Impedantie &voor) const;
    // The line under a board's rows in the output that says whether the motors `m` feeding back
    // into it count in its largest currents (`pad` the walk's pair).
    void motoren_regel(const sizing::Motoren &m, const Impedantie &pad);
    // The supply record a board fed straight from the source prints its Icu from: the source
    // currents this run used. The supply zuded's own record then holds what an earlier run, or
    // none, left in it.
    model::lijst1 gebruikte_voeding() const { return list::gebruikte_voeding(dm_.basis_geg_supply, run_.bron_Ik); }
    // The result window made ready for the output pass: what the short-circuit passes wrote
    // is dropped.
    void resultaat_gereed()
    {
        if (gereed_)
            gereed_(1);
        uitvoer_van_run_beginnen();
    }

    // W: a walk over the rows of the boards its five flags name (main board, first-level board
    // now calculated, lowest-level board now calculated, keep the sizes of sub-distributor supply
    // rows, ask the voltage question).
    bool walk(const char *vlaggen, const Impedantie &z, const Ik4 &ik, int stap, int aantal, bool doorsneden);
    // The same, as the first or the second of two walks of one board with the same flags and
    // only its supply zuded's sizing between (`WalkHerhaling`).
    // The output walk of a board takes the sizings kept from its last walk of pass 3 where their
    // input is the same; `bord` names the board whose sizings are kept or taken
    // (`is_uitvoer_bord`). `laatste` is such a last walk that is no pair's first.
    enum class Paar { geen, eerste, tweede, laatste, uitvoer };
    bool walk(const char *vlaggen, const Impedantie &z, const Ik4 &ik, int stap, int aantal, bool doorsneden, Paar paar,
              int bord = 0);
    // S: the supply zuded of row `regel` (0: the main supply zuded) sized against `maxima`. A
    // board's supply row is a row of the board that feeds it: `aan_begin` holds the currents
    // there, which every walk since overwrote with those of the board it walked.
    bool grootte(int regel, int code, const Impedantie &z, const WalkResults &maxima, const QString &kastcode,
                 const Ik4 &aan_begin = {});
    // A feeder as the rows behind it are walked on it: its size, its half loops and drop ahead of
    // them, its device and the currents it leaves at the board it feeds.
    struct Voeding {
        int doorsnedenr = 0, parallel = 0;
        std::array<double, 5> lus{};  // Ω: largest R and X, smallest R and X; % drop
        Ik4 ik{};
        double zekering = 0;
        bool operator==(const Voeding &) const = default;
    };
    // Every board's feeder by its supply row, 0 the list's own supply zuded.
    std::map<int, Voeding> voedingen() const;
    // The output pass, again where its own sizings (each after the walks of the rows behind it)
    // left a feeder other than the rows were walked on: the run as it stood before the pass, the
    // feeders' currents handed down, and each feeder sized from where it ended (`vloer_`), so that
    // it can only grow; until the rows are judged on the feeders that stand.
    // `bron_van_voeding`: the walks take the source's currents from the main supply zuded.
    bool uitvoer_tot_de_voedingen_staan(const std::function<bool()> &uitvoer, bool bron_van_voeding);
    std::map<int, sizing::GekozenMaat> vloer_;
    bool een_laag_uitvoer();
    Ik4 ik_van_regel(int r) const;
    Ik4 ik_van_voeding() const;
    // The values of a sized supply zuded that go into the maxima above its board.
    WalkResults voeding_set(int r) const;
    bool vermogen();       // P
    bool trafo();          // T
    void grootte_check(int r, const QString &kastcode);  // C
    // The walks this depth makes, counted from the hierarchy before the first (the output pass's
    // optional walks counted as made), and those begun: each walk's start shows its share of
    // the run from where the start steps left the bar.
    int geplande_walks() const;
    int walks_gepland_ = 1, walks_begonnen_ = 0, voortgang_vanaf_ = 0;
    void hoofdvoeding_gegevens(bool met_voeding, bool asymmetrie_van_walk, bool cosphi_begrenzen);
    void harmonischen_van_voeding();
    void asymmetrie_van_hoofdkast();
    bool eigen_regels() const
    {
        return laatste_.aantal_motoren + laatste_.aantal_afsluiters + laatste_.aantal_voedingen
                   + laatste_.aantal_instrumenten
               > 0;
    }
    Aantallen aantallen() const
    {
        return {laatste_.aantal_motoren, laatste_.aantal_afsluiters, laatste_.aantal_voedingen,
                laatste_.aantal_instrumenten};
    }
    void blok_voeding(bool optie_1, int r, int code);
    void blok_extra_velmos(int code);
    // The counts block; its Icu is that of `voeding`, the supply of the board just printed.
    void blok_aantallen(bool optie_1, bool optie_2, double kwh_niveau, const model::lijst1 &voeding);
    // The record of a board's supply row as this run left it, or the source where the row is none.
    model::lijst1 voeding_van_regel(int r) const
    {
        return geldige_regel(r) ? std::as_const(dm_.basis_geg_grid)[r] : gebruikte_voeding();
    }
    void lijn_n() { lr_.resultaat << QStringLiteral("n"); }
    void dunne_voeding_melden();

    Rekenstand &run_;
    ListCells &cells_;
    model::DataModel &dm_;
    model::lijst55 &kast_;
    ListZudedRun &lr_;
    const std::function<void(int)> &gereed_;
    bool eigen_regels_hoofdkast_ = false;  // the main board has consumers of its own
    bool eigen_regels_laag1_ = false;      // a first-level board has consumers of its own
    bool met_voeding_ = false;  // the list has a main supply zuded of its own
    ListWalk laatste_;          // the last walk with its counters
    WalkHerhaling herhaling_;   // a second walk of a board that would write what is there
    SupplyResult uit_;          // what the last supply sizing gave
    bool voeding_gedimensioneerd_ = false;  // the list's supply zuded sized in this run
    std::array<Ik4, 151> kast_Ik_{};   // at each lowest-level board
    std::array<Ik4, 151> laag1_Ik_{};  // at each first-level board
    double co2_som_ = 0, kwh_som_ = 0;
    std::array<double, 151> kwh_niveau_{};
    QStringList dunne_voeding_;
    // Three levels: the first-level and lowest-level boards and the main board, as the run
    // found them.
    int drie_m_ = 0, drie_n_ = 0;
    int pass_ = 0;  // the pass now on
    // Two levels: the sub-distributors, the main board and the station's coupling as the run
    // found them.
    int twee_n_ = 0;
    QString twee_hoofdkast_;
    bool twee_trafo_verbonden_ = false;
    QString drie_hoofdkast_;
    sizing::Motoren motoren_hoofd_;
    std::array<sizing::Motoren, 151> motoren_laag1_{}, motoren_laag2_{};
    bool bron_van_voeding_ = false;
};

sizing::Motoren &NetwerkBerekening::motoren_van_walk(const char *vlaggen)
{
    if (kast_.aantal_lagen < 2 || vlaggen[0] == '1')
        return motoren_hoofd_;
    if (vlaggen[2] == '1')
        return motoren_laag2_[std::size_t(std::clamp(kast_.codenr_2delaag, 0, 150))];
    return motoren_laag1_[std::size_t(std::clamp(kast_.codenr_1stelaag, 0, 150))];
}

sizing::Motoren NetwerkBerekening::onder_laag1(int i) const
{
    sizing::Motoren m = motoren_laag1_[std::size_t(i)];
    for (int k = 1; k <= drie_n_; ++k)
        if (onder(k, i))
            m += motoren_laag2_[std::size_t(k)];
    return m;
}

sizing::Motoren NetwerkBerekening::onder_hoofd() const
{
    sizing::Motoren m = motoren_hoofd_;
    if (kast_.aantal_lagen == 2)
        for (int k = 1; k <= twee_n_; ++k)
            m += motoren_laag2_[std::size_t(k)];
    else if (kast_.aantal_lagen == 3)
        for (int i = 1; i <= drie_m_; ++i)
            m += onder_laag1(i);
    return m;
}

void NetwerkBerekening::motoren_publiceren() const
{
    const sizing::Motoren m = onder_hoofd();
    model::ProjectGlobals &g = model::project_globals();
    g.lijst_motoren_u = m.u;
    g.lijst_motoren_y_r = m.y.real();
    g.lijst_motoren_y_x = m.y.imag();
    g.lijst_motoren_s_rm = m.s_rm;
}

Impedantie NetwerkBerekening::met_motoren(Impedantie z, const sizing::Motoren &m, bool in_paar) const
{
    const model::lijst1 &v = dm_.basis_geg_supply;
    bool geteld = false;
    const std::complex<double> met =
        sizing::bron_met_motoren({z.r_max, z.x_max}, m, v.Unet, sizing::spanningsfactor(true, v), geteld);
    z.r_max = met.real();
    z.x_max = met.imag();
    z.motoren_in_paar = in_paar && geteld;
    return z;
}

Impedantie NetwerkBerekening::hoofd_zonder(const Impedantie &voor, const sizing::Motoren &onder) const
{
    return met_motoren(voor, sizing::zonder(onder_hoofd(), onder), false);
}

Impedantie NetwerkBerekening::hoofd_pad(const Impedantie &voor) const
{
    Impedantie z = met_motoren(voor, onder_hoofd(), true);
    const auto voedingsrij = [&](int regel, const sizing::Motoren &onder) {
        if (onder.leeg() || !geldige_regel(regel))
            return;
        const Impedantie rest = hoofd_zonder(voor, onder);
        z.voedingsrijen.insert(regel, {rest.r_max, rest.x_max, onder});
    };
    if (kast_.aantal_lagen == 2)
        for (int k = 1; k <= twee_n_; ++k)
            voedingsrij(l_regel(k), motoren_laag2_[std::size_t(k)]);
    else if (kast_.aantal_lagen == 3)
        for (int i = 1; i <= drie_m_; ++i)
            voedingsrij(f_regel(i), onder_laag1(i));
    return z;
}

Impedantie NetwerkBerekening::twee_laag2_pad(const Impedantie &voor, int k, bool met_voeding) const
{
    const sizing::Motoren &onder = motoren_laag2_[std::size_t(k)];
    Impedantie z = hoofd_zonder(voor, onder);
    if (met_voeding)
        z = z.plus(velmo(l_regel(k)));
    return met_motoren(z, onder, true);
}

Impedantie NetwerkBerekening::drie_laag1_voor(const Impedantie &voor, int i, bool met_voeding) const
{
    Impedantie z = hoofd_zonder(voor, onder_laag1(i));
    return met_voeding ? z.plus(F(i)) : z;
}

Impedantie NetwerkBerekening::drie_laag1_pad(const Impedantie &voor, int i, bool met_voeding) const
{
    Impedantie z = met_motoren(drie_laag1_voor(voor, i, met_voeding), onder_laag1(i), true);
    for (int k = 1; k <= drie_n_; ++k) {
        const sizing::Motoren &van_k = motoren_laag2_[std::size_t(k)];
        if (!onder(k, i) || van_k.leeg() || !geldige_regel(l_regel(k)))
            continue;
        const Impedantie rest = drie_laag2_voor(voor, i, k, met_voeding);
        z.voedingsrijen.insert(l_regel(k), {rest.r_max, rest.x_max, van_k});
    }
    return z;
}

Impedantie NetwerkBerekening::drie_laag2_voor(const Impedantie &voor, int i, int k, bool met_f) const
{
    return met_motoren(drie_laag1_voor(voor, i, met_f), sizing::zonder(onder_laag1(i), motoren_laag2_[std::size_t(k)]),
                       false);
}

Impedantie NetwerkBerekening::drie_laag2_pad(const Impedantie &voor, int i, int k, bool met_f, bool met_l) const
{
    Impedantie z = drie_laag2_voor(voor, i, k, met_f);
    if (met_l)
        z = z.plus(velmo(l_regel(k)));
    return met_motoren(z, motoren_laag2_[std::size_t(k)], true);
}

void NetwerkBerekening::motoren_regel(const sizing::Motoren &m, const Impedantie &pad)
{
    if (m.leeg())
        return;
    const model::lijst1 &v = dm_.basis_geg_supply;
    const auto getal = [](double x) { return services::double_to_label(x, false, false, 0, 0).trimmed(); };
    const QString irm = getal(sizing::nominale_stroom_bij(m, v.Unet, true));
    const QString marge = print::marge_kantlijn(2);
    if (pad.motoren_in_paar) {
        const double ikm = sizing::motoren_deelstroom(m, v.Unet, sizing::spanningsfactor(true, v), 0);
        lr_.resultaat << marge + services::catalogue_text(u"list.net.motoren_geteld", services::taal,
            {irm, services::double_to_label_naar_boven(ikm / 1000, false, 0, 0).trimmed()});
    } else {
        lr_.resultaat << marge + services::catalogue_text(u"list.net.motoren_weggelaten", services::taal, {irm});
    }
}

Ik4 NetwerkBerekening::hoofd_sterkte(const Impedantie &voor) const
{
    Ik4 ik = bron();
    if (bron_van_voeding_ || model::program_state().trafomodule_verbonden_netwerk)
        return ik;
    const Impedantie met = met_motoren(voor, onder_hoofd(), true);
    const double zonder = std::hypot(voor.r_max, voor.x_max), z = std::hypot(met.r_max, met.x_max);
    if (z > 0 && zonder > z) {
        ik[0] *= zonder / z;
        ik[2] *= zonder / z;
    }
    return ik;
}

Impedantie NetwerkBerekening::velmo(const model::PlaceRecords &z) const
{
    bool stop = false;
    const engineering::Origin origin{module_lijst, 50, QString()};
    const sizing::KortsluitLus max = sizing::kortsluit_halve_lus_bovenstrooms(origin, *z.basis_geg, *z.zlk, *z.zlk_r2,
                                                                             *z.schakeling, true, stop);
    sizing::KortsluitLus min = sizing::kortsluit_halve_lus_bovenstrooms(origin, *z.basis_geg, *z.zlk, *z.zlk_r2,
                                                                       *z.schakeling, false, stop);
    // The connections at both ends and the device at the start lie in the smallest loop of
    // every row behind the zuded, as in the zuded's own; a zuded of no size is not there.
    if (!stop && (min.r > 0 || min.x > 0)) {
        double rx = 0;
        bool rx_standaard = false;
        sizing::BovenstroomseSpanningsverliezen du;
        sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad(
            origin, *z.basis_geg, *z.zlk, *z.schakeling, {.maximum = false, .contact_en_automaat = true},
            {min.r, min.x, du, rx_standaard, rx}, stop);
    }
    if (stop)
        run_.run_fout = true;
    return {max.r, max.x, min.r, min.x, {}, z.zlk->du_over_velmo};
}

bool NetwerkBerekening::walk(const char *vlaggen, const Impedantie &z, const Ik4 &ik, int stap, int aantal,
                             bool doorsneden)
{
    return walk(vlaggen, z, ik, stap, aantal, doorsneden, Paar::geen);
}

bool NetwerkBerekening::walk(const char *vlaggen, const Impedantie &z, const Ik4 &ik, int stap, int aantal,
                             bool doorsneden, Paar paar, int bord)
{
    ListWalk w;
    w.modus = modus::per_kast;
    w.r_voeding_stepup_ups_max = z.r_max;
    w.x_voeding_stepup_ups_max = z.x_max;
    w.r_voeding_stepup_ups_min = z.r_min;
    w.x_voeding_stepup_ups_min = z.x_min;
    w.voeding_gen_min = z.gen;
    w.du_voor = z.du;
    w.motoren_in_paar = z.motoren_in_paar;
    w.voedingsrij_paden = z.voedingsrijen;
    w.kortsluitvermogen_voeding_max = ik[0];
    w.kortsluitvermogen_voeding_min = ik[1];
    w.kortsluitvermogen_voeding_max_onbegrensd = ik[2];
    w.kortsluitvermogen_voeding_min_onbegrensd = ik[3];
    w.filter_0delaag = vlaggen[0] == '1';
    w.filter_1stelaag = vlaggen[1] == '1';
    w.filter_2delaag = vlaggen[2] == '1';
    w.maten_behouden = vlaggen[3] == '1';
    w.spanningsvraag = vlaggen[4] == '1';
    const QStringView key = doorsneden ? u"list.net.doorsneden" : u"list.net.kortsluitstromen";
    w.status_nl = services::catalogue_text(key, 0);
    w.status_en = services::catalogue_text(key, 1);
    w.status_de = services::catalogue_text(key, 2);
    w.stap_nr = QString::number(stap);
    w.stap_aantal = QString::number(aantal);
    w.voortgang = std::min(99, voortgang_vanaf_ + (100 - voortgang_vanaf_) * walks_begonnen_++ / walks_gepland_);
    w.uitvoer_vervalt = !doorsneden;
    // Each walk's totals are its own: the power check adds them to the run's sums once.
    if (w.printertotaal_wissen)
        lr_.printer_velmo_totaal = {};
    if (paar == Paar::eerste)
        herhaling_.eerste(w, cells_, bord);
    else if (paar == Paar::laatste)
        herhaling_.eerste(w, cells_, bord, false);
    else if (paar == Paar::tweede)
        herhaling_.tweede(w, cells_, bord);
    else if (paar == Paar::uitvoer)
        herhaling_.uitvoer(w, cells_, bord);
    else
        lees_script(w, cells_);
    lr_.walk_maxima = w.uitkomst;
    laatste_ = w;
    if (w.gestopt)
        run_.run_fout = true;
    else
        motoren_van_walk(vlaggen) = w.motoren;
    return doorgaan();
}

bool NetwerkBerekening::grootte(int regel, int code, const Impedantie &z, const WalkResults &maxima,
                                const QString &kastcode, const Ik4 &aan_begin)
{
    bool stop = false;
    const sizing::ExtraImpedances bron = z.extra();
    const auto vloer = vloer_.find(std::max(regel, 0));
    const sizing::GekozenMaat vanaf = vloer == vloer_.end() ? sizing::GekozenMaat{} : vloer->second;
    if (regel == 0) {
        bereken_velmo_main_of_supply(0, code, bron, maxima, uit_, model::place_records(dm_, model::Place::supply),
                                     kastcode, stop, vanaf);
        voeding_gedimensioneerd_ = voeding_gedimensioneerd_ || !stop;
    } else {
        if (!geldige_regel(regel))
            return doorgaan();
        // The supply strength bounds the zuded's currents from its start on, as that board's
        // walk bounds its rows'.
        rij_gewijzigd(regel);
        model::lijst1 &b = dm_.basis_geg_grid[regel];
        b.kortsluitvermogen_voeding_max = aan_begin[0];
        b.kortsluitvermogen_voeding_min = aan_begin[1];
        b.kortsluitvermogen_voeding_max_onbegrensd = aan_begin[2];
        b.kortsluitvermogen_voeding_min_onbegrensd = aan_begin[3];
        bereken_velmo_main_of_supply(regel, code, bron, maxima, uit_,
                                     model::place_records(dm_, model::Place::grid, regel), kastcode, stop, vanaf);
    }
    if (stop)
        run_.run_fout = true;
    return doorgaan();
}

std::map<int, NetwerkBerekening::Voeding> NetwerkBerekening::voedingen() const
{
    std::map<int, Voeding> v;
    const auto stand = [&](const model::PlaceRecords &p) {
        const Impedantie z = velmo(p);
        const model::lijst1 &b = *p.basis_geg;
        return Voeding{p.zlk->doorsnedenr, p.zlk->parallel, {z.r_max, z.x_max, z.r_min, z.x_min, z.du},
                       {b.kortsluitstroom_max, b.kortsluitstroom_min, b.kortsluitstroom_max_onbegrensd,
                        b.kortsluitstroom_min_onbegrensd}, p.schakeling->zekering};
    };
    const auto regel = [&](int r) {
        if (geldige_regel(r))
            v[r] = stand(model::place_records(dm_, model::Place::grid, r));
    };
    for (int i = 1; i <= std::min(kast_.coden_1stelaag_aantal, 150); ++i)
        regel(kast_.coden_1stelaag_gridregel[i]);
    for (int k = 1; k <= std::min(kast_.coden_2delaag_aantal, 150); ++k)
        regel(kast_.coden_2delaag_gridregel[k]);
    if (met_voeding_)
        v[0] = stand(model::place_records(dm_, model::Place::supply));
    return v;
}

bool NetwerkBerekening::uitvoer_tot_de_voedingen_staan(const std::function<bool()> &uitvoer, bool bron_van_voeding)
{
    const ZudedRunStand begin;
    const std::array<double, 151> kwh = kwh_niveau_;
    const double co2 = co2_som_, kwh_som = kwh_som_;
    const QStringList dun = dunne_voeding_;
    // Each round raises a feeder, within the sizes and counts there are; a feeder that changes
    // without growing cannot settle so.
    constexpr int rondes = 8;
    for (int ronde = 1;; ++ronde) {
        const std::map<int, Voeding> gelopen = voedingen();
        if (!doorgaan() || !uitvoer())
            return false;
        const std::map<int, Voeding> nu = voedingen();
        if (!doorgaan())
            return false;
        if (nu == gelopen)
            break;
        if (ronde == rondes) {
            QStringList kasten;
            for (const auto &[r, stand] : nu)
                if (const auto was = gelopen.find(r); was == gelopen.end() || !(was->second == stand))
                    kasten << (r == 0 ? kast_.coden_0delaag : cells_.text(r, kolom::tag));
            services::boodschap(services::catalogue_message(u"list.net.voedingen_niet_vast",
                                                            {kasten.join(QStringLiteral(", "))}));
            list_run_state().stop_direct = true;
            return false;
        }
        vloer_.clear();
        for (const auto &[r, stand] : nu)
            vloer_[r] = {stand.doorsnedenr, stand.parallel};
        begin.terugzetten();
        kwh_niveau_ = kwh;
        co2_som_ = co2;
        kwh_som_ = kwh_som;
        dunne_voeding_ = dun;
        // The boards take the currents their feeders now leave them, as after a pass's sizings.
        for (int k = 1; k <= std::min(kast_.coden_2delaag_aantal, 150); ++k)
            if (geldige_regel(l_regel(k)))
                kast_Ik_[std::size_t(k)] = ik_van_regel(l_regel(k));
        for (int i = 1; i <= std::min(kast_.coden_1stelaag_aantal, 150); ++i)
            if (geldige_regel(f_regel(i)))
                laag1_Ik_[std::size_t(i)] = ik_van_regel(f_regel(i));
        if (met_voeding_ && voeding_gedimensioneerd_ && bron_van_voeding)
            zet_bron(ik_van_voeding());
        resultaat_gereed();
    }
    vloer_.clear();
    return true;
}

Ik4 NetwerkBerekening::ik_van_regel(int r) const
{
    if (!geldige_regel(r))
        return bron();
    const model::lijst1 &b = std::as_const(dm_.basis_geg_grid)[r];
    return {b.kortsluitstroom_max / 1000, b.kortsluitstroom_min / 1000, b.kortsluitstroom_max_onbegrensd / 1000,
            b.kortsluitstroom_min_onbegrensd / 1000};
}

Ik4 NetwerkBerekening::ik_van_voeding() const
{
    const model::lijst1 &b = dm_.basis_geg_supply;
    return {b.kortsluitstroom_max / 1000, b.kortsluitstroom_min / 1000, b.kortsluitstroom_max_onbegrensd / 1000,
            b.kortsluitstroom_min_onbegrensd / 1000};
}

WalkResults NetwerkBerekening::voeding_set(int r) const
{
    WalkResults set;
    if (!geldige_regel(r))
        return set;
    GrootsteAfgaand g = grootste_afgaand(set);
    const model::lijst5 &s = std::as_const(dm_.schakeling_grid)[r];
    const model::lijst1 &b = std::as_const(dm_.basis_geg_grid)[r];
    g.zekering = s.zekering;
    g.veiligheidtype_volgnr = s.veiligheidtype_volgnr;
    g.fuse_plus = s.fuse_plus;
    g.magnetische_instelling = s.magnetische_instelling;
    g.th_bev = s.th_bev;
    // The supply row's device sits at the upstream board: judged at the current there.
    g.kortsluitstroom_max = sizing::selectiviteit_kortsluitstroom({5, 52, QString()}, b,
        std::as_const(dm_.zlk_grid)[r], std::as_const(dm_.zlk_grid_r2)[r], s,
        model::program_state().trafomodule_verbonden_netwerk);
    g.nom_stroom = b.nom_stroom;
    g.ik_thermisch = uit_.voeding_ik_thermisch;
    g.ik_thermisch_2x = uit_.voeding_ik_thermisch_2x;
    g.ik_200s = uit_.voeding_ik_200s;
    g.ik_I2_tijd = uit_.voeding_ik_I2_tijd;
    // The largest zuded of the walk just made.
    WalkResults walk_set = laatste_.uitkomst;
    const GrootsteAfgaand w = grootste_afgaand(walk_set);
    g.doorsnedenr = w.doorsnedenr;
    g.parallel = w.parallel;
    return set;
}

bool NetwerkBerekening::vermogen()
{
    check_kW_PV_en_optellen_bij_supply();
    return doorgaan();
}

bool NetwerkBerekening::trafo()
{
    if (!model::program_state().trafomodule_verbonden_netwerk)
        return doorgaan();
    // The station counts the list's motors at its busbar as this run knows them now.
    motoren_publiceren();
    if (!station_tussen_de_walks(voeding_gedimensioneerd_)) {
        list_run_state().stop_direct = true;
    } else if (!bron_van_voeding_ && !onder_hoofd().leeg()) {
        // The main board is the busbar: its largest currents are the busbar's with these motors,
        // not those the run opened with (an earlier run's motors, or none), so that a run gives
        // what the run before it gave.
        const Ik4 nu = bron_sterkte();
        run_.bron_Ik[0] = nu[0];
        run_.bron_Ik[2] = nu[2];
    }
    return doorgaan();
}

void NetwerkBerekening::grootte_check(int r, const QString &kastcode)
{
    WalkResults walk_set = laatste_.uitkomst;
    const double afgaand = grootste_afgaand(walk_set).zekering;
    const model::lijst5 &s = geldige_regel(r) ? std::as_const(dm_.schakeling_grid)[r] : dm_.schakeling_supply;
    check_verschil_in_afgaand_en_voedingvelmogrootte(s.selektiviteit, s.zekering, afgaand, kastcode);
}

int NetwerkBerekening::geplande_walks() const
{
    if (kast_.aantal_lagen == 2)
        return 4 * std::min(kast_.coden_2delaag_aantal, 150) + 3;
    if (kast_.aantal_lagen == 3) {
        const int m = std::min(kast_.coden_1stelaag_aantal, 150);
        const int n = std::min(kast_.coden_2delaag_aantal, 150);
        int paren = 0;  // level-2 boards under each level-1 board
        for (int i = 1; i <= m; ++i)
            for (int k = 1; k <= n; ++k)
                if (kast_.coden_2delaag_voedingvan[k].toUpper() == kast_.coden_1stelaag[i].toUpper())
                    ++paren;
        // Pass 1 and passes 2 and 3: two walks per board pair, one per level-1 board, one of
        // the main board; the output pass one of each.
        return 3 * (2 * paren + m + 1) + (paren + m + 1);
    }
    return 2;
}

// Items 1 and 2 of the main supply data: the power the main supply zuded carries and its current.
void NetwerkBerekening::hoofdvoeding_gegevens(bool met_voeding, bool asymmetrie_van_walk, bool cosphi_begrenzen)
{
    model::lijst1 &v = dm_.basis_geg_supply;
    const RunTotals &t = lr_.totalen;
    if (met_voeding) {
        if (t.kW > t.kW_PV && t.kW > t.kW_UPS) {
            v.kW = t.kW;
            v.kVA = t.kVA;
        } else if (t.kW > t.kW_UPS) {
            v.kW = t.kW_PV;
            v.kVA = t.kVA_PV;
        } else {
            v.kW = t.kW_UPS;
            v.kVA = t.kVA_UPS;
        }
        if (v.kVA > 0.001) {
            v.cosphi = v.kW / v.kVA;
            if (cosphi_begrenzen && v.cosphi > 0.999)
                v.cosphi = 0.99;
        }
        v.nom_stroom = engineering::bereken_stroom_uit_kW_basis_geg(module_lijst, 50, QString(), v, 5662);
    }
    if (asymmetrie_van_walk) {
        // The largest deviation of one phase from a third of the power, as a share of the total.
        const ListTotals &p = lr_.printer_velmo_totaal;
        const double derde = p.kWtotaal_gelijktijdig_klemmen / 3;
        const double d = std::max({std::abs(derde - p.kWtotaal_gelijktijdig_klemmen_L1),
                                   std::abs(derde - p.kWtotaal_gelijktijdig_klemmen_L2),
                                   std::abs(derde - p.kWtotaal_gelijktijdig_klemmen_L3)});
        // Without power there is no asymmetry.
        v.asymmetrie = t.kW > 0.001 ? int(std::lround(d / t.kW * 100)) : 0;
    } else if (met_voeding) {
        asymmetrie_van_hoofdkast();
    }
}

// Item 3: the asymmetry of the main board's own rows, weighted by their power.
void NetwerkBerekening::asymmetrie_van_hoofdkast()
{
    const QString hoofdkast = kast_.coden_0delaag.toUpper();
    double p = 0, a = 0;
    const int n = std::min(model::program_state().stringgrid_regels_aantal, model::list_rows);
    for (int r = 1; r <= n; ++r) {
        if (cells_.text(r, kolom::kast).toUpper() != hoofdkast)
            continue;
        const model::lijst1 &b = std::as_const(dm_.basis_geg_grid)[r];
        p += b.kW;
        a += b.asymmetrie / 100.0 * b.kW;
    }
    // Rows without power have no asymmetry to weigh.
    dm_.basis_geg_supply.asymmetrie = std::abs(p) > 1e-9 ? int(std::lround(a / p * 100)) : 0;
}

// Item 5: the harmonics share of the supply and the transformer derating it asks.
void NetwerkBerekening::harmonischen_van_voeding()
{
    RunTotals &t = lr_.totalen;
    if (t.kW > 0.001) {
        dm_.zlk_supply.harmonischen = int(std::lround(t.kW_harmonischen / t.kW * 100 / 10));
        dm_.basis_geg_supply.derating = int(std::lround(t.kW_harmonischen / t.kW * 43));
        return;
    }
    services::boodschap(services::catalogue_message(
        u"list.net.vermogen_nul", {services::double_to_label(t.kW_harmonischen, false, false, 0, 0)}));
    dm_.zlk_supply.harmonischen = 0;
    t.kW = t.kW_harmonischen;
}

void NetwerkBerekening::blok_voeding(bool optie_1, int r, int code)
{
    if (r == 0) {
        print_resultaat_naar_memo_mainvelmo_voor_script_velmo(lr_.resultaat, false, true, true, uit_.selectiviteit_tekst,
                                                              uit_.fout_tekst,
                                                              {dm_.basis_geg_supply, dm_.zlk_supply, dm_.zlk_supply_r2,
                                                               dm_.schakeling_supply},
                                                              code);
        return;
    }
    if (!geldige_regel(r))
        return;
    print_resultaat_naar_memo_mainvelmo_voor_script_velmo(
        lr_.resultaat, optie_1, false, false, uit_.selectiviteit_tekst, uit_.fout_tekst,
        {std::as_const(dm_.basis_geg_grid)[r], std::as_const(dm_.zlk_grid)[r], std::as_const(dm_.zlk_grid_r2)[r],
         std::as_const(dm_.schakeling_grid)[r]},
        code);
}

void NetwerkBerekening::blok_extra_velmos(int code)
{
    print_resultaat_naar_memo_mainvelmo_voor_script_velmo(lr_.resultaat, false, false, !met_voeding_, QString(),
                                                          QString(),
                                                          {dm_.basis_geg_supply, dm_.zlk_supply, dm_.zlk_supply_r2,
                                                           dm_.schakeling_supply},
                                                          code);
}

void NetwerkBerekening::blok_aantallen(bool optie_1, bool optie_2, double kwh_niveau, const model::lijst1 &voeding)
{
    print_resultaat_naar_memo_aantallen(lr_.resultaat, optie_1, optie_2, true, aantallen(), co2_som_, kwh_som_,
                                        kwh_niveau, voeding);
}

void NetwerkBerekening::dunne_voeding_melden()
{
    if (dunne_voeding_.isEmpty())
        return;
    const QStringView voor = dunne_voeding_.size() == 1 ? u"list.net.verdeler_een" : u"list.net.verdeler_meer";
    const QString kasten = services::interface_text(voor) + dunne_voeding_.join(QLatin1Char('/'));
    services::boodschap(services::catalogue_message(u"list.net.dunne_voeding", {kasten}));
    // The result window's search finds the boards named.
    services::aantal_opgegeven_zoek_woorden = 1;
    services::opgegeven_zoek_woorden[1] = kasten;
}

bool NetwerkBerekening::opening()
{
    const model::ProgramState &ps = model::program_state();
    zet_bron_Ik(run_);
    bool rollup_gestopt = false;
    // The output pass starts the export rows and result lines afresh.
    vul_vermogen_1stekastlaag_in(rollup_gestopt, cells_, true);
    if (rollup_gestopt)
        run_.run_fout = true;
    if (!doorgaan())
        return false;
    if (!run_.zonder_info && model::getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5) == 0) {
        const QStringView key = kast_.aantal_lagen == 2 ? u"list.net.lagen_2"
                              : kast_.aantal_lagen == 3 ? u"list.net.lagen_3"
                                                        : u"list.net.lagen_1";
        const int antwoord = services::boodschap(
            services::catalogue_message(key, {QString::number(ps.stringgrid_regels_aantal)}));
        if (antwoord == platform::ResultFirst) {
            list_run_state().geannuleerd_in_melding = true;
            return false;
        }
        if (antwoord == platform::ResultThird)
            model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 1);
    }
    platform::interaction().set_busy(true);
    return true;
}

bool NetwerkBerekening::uitvoeren()
{
    met_voeding_ = model::project_globals().lijst_supplyvelmo_aanwezig;
    if (kast_.allekasten && !kast_.er_is_een_tweede_laag && kast_.coden_1stelaag_aantal == 0
        && kast_.coden_2delaag_aantal >= 1)
        kast_.aantal_lagen = 2;
    else if (kast_.allekasten && kast_.er_is_een_tweede_laag)
        kast_.aantal_lagen = 3;
    else
        kast_.aantal_lagen = 1;
    if (!opening())
        return false;
    walks_gepland_ = std::max(1, geplande_walks());
    walks_begonnen_ = 0;
    // From where the start steps and the roll-up left the bar.
    voortgang_vanaf_ = std::clamp(services::icontaskbar_getoond(), 0, 99);
    const bool gelukt = kast_.aantal_lagen == 2 ? twee_lagen() : kast_.aantal_lagen == 3 ? drie_lagen() : een_laag();
    // What the station coupled to the list counts at its busbar, as this run left the boards.
    if (gelukt)
        motoren_publiceren();
    return gelukt;
}

bool NetwerkBerekening::twee_lagen()
{
    twee_n_ = std::min(kast_.coden_2delaag_aantal, 150);
    twee_hoofdkast_ = kast_.coden_0delaag;
    twee_trafo_verbonden_ = model::program_state().trafomodule_verbonden_netwerk;
    lr_.velmolijst_grootste_kortsluitstroom_list_grid = 0;
    lr_.velmolijst_grootste_kortsluitstroom_list_grid_regel = 0;
    lr_.lijst_velmo_export.tellers_resetten();
    do_reset_protection_and_fuse_plus();
    variabelen_nivo_1_resetten(1, true);
    if (!twee_pass_bron())
        return false;
    variabelen_nivo_1_resetten(1, false);
    lr_.lijst_velmo_export.tellers_resetten();
    do_reset_protection_and_fuse_plus();
    if (!twee_pass_herhalen()
        || !uitvoer_tot_de_voedingen_staan([this] { return twee_uitvoer(); }, !twee_trafo_verbonden_))
        return false;
    printen_L123(lr_.resultaat);
    goten_printen();
    dunne_voeding_melden();
    services::icontaskbar_basis = 100;
    services::icontaskbarprograss_update(0);
    return doorgaan();
}

// Two levels, pass 1: each sub-distributor behind the source alone, then the main board.
bool NetwerkBerekening::twee_pass_bron()
{
    for (int k = 1; k <= twee_n_; ++k) {
        kast_.codenr_2delaag = k;
        reset_mains_en_supply_velmo();
        variabelen_nivo_2_resetten();
        if (!walk("00101", twee_laag2_pad(U(), k, false), bron(), 1, 7, false) || !vermogen())
            return false;
        if (!grootte(l_regel(k), 89100, hoofd_zonder(U(), motoren_laag2_[std::size_t(k)])
                .met_eind(motoren_laag2_[std::size_t(k)]), lr_.walk_maxima, l_code(k), hoofd_sterkte(U())))
            return false;
        kast_Ik_[k] = ik_van_regel(l_regel(k));
        grootte_check(l_regel(k), l_code(k));
        if (!doorgaan() || !trafo())
            return false;
        samenvoegen(lr_.laag_maxima[1], voeding_set(l_regel(k)), alles_twee_);
        lr_.lijst_velmo_export.tellers_resetten();
        variabelen_nivo_2_resetten();
        if (!walk("00100", twee_laag2_pad(U(), k, true), kast_Ik_[k], 2, 7, false) || !trafo())
            return false;
    }
    variabelen_nivo_2_resetten();
    if (!walk("10000", hoofd_pad(U()), hoofd_sterkte(U()), 3, 7, false))
        return false;
    eigen_regels_hoofdkast_ = eigen_regels();
    samenvoegen(lr_.laag_maxima[1], lr_.walk_maxima, eigen_rijen_twee_);
    if (!vermogen())
        return false;
    hoofdvoeding_gegevens(met_voeding_, false, true);
    if (met_voeding_) {
        if (!grootte(0, 89104, U().met_eind(onder_hoofd()), lr_.laag_maxima[1], twee_hoofdkast_))
            return false;
        if (!twee_trafo_verbonden_)
            zet_bron_van_voeding();
    }
    harmonischen_van_voeding();
    return trafo();
}

// Sub-distributor k's supply row takes the largest design current of the walk just made.
void NetwerkBerekening::nom_stroom_van_walk(int k)
{
    if (!geldige_regel(l_regel(k)))
        return;
    WalkResults walk_set = laatste_.uitkomst;
    rij_gewijzigd(l_regel(k));
    double &i = dm_.basis_geg_grid[l_regel(k)].nom_stroom;
    i = std::max(i, grootste_afgaand(walk_set).nom_stroom);
}

// Two levels, pass 2: behind the main supply zuded.
bool NetwerkBerekening::twee_pass_herhalen()
{
    for (int k = 1; k <= twee_n_; ++k) {
        kast_.codenr_2delaag = k;
        variabelen_nivo_2_resetten();
        variabelen_nivo_2_resetten();
        if (!walk("00100", twee_laag2_pad(M(), k, true), kast_Ik_[k], 4, 7, false))
            return false;
        nom_stroom_van_walk(k);
        if (!grootte(l_regel(k), 89106, hoofd_zonder(M(), motoren_laag2_[std::size_t(k)])
                .met_eind(motoren_laag2_[std::size_t(k)]), lr_.walk_maxima, l_code(k), hoofd_sterkte(M())))
            return false;
        kast_Ik_[k] = ik_van_regel(l_regel(k));
        samenvoegen(lr_.laag_maxima[1], voeding_set(l_regel(k)), alles_twee_);
    }
    kast_.codenr_1stelaag = 1;
    variabelen_nivo_2_resetten();
    if (!walk("10000", hoofd_pad(M()), hoofd_sterkte(M()), 5, 7, false))
        return false;
    samenvoegen(lr_.laag_maxima[1], lr_.walk_maxima, eigen_rijen_twee_);
    if (met_voeding_) {
        if (!grootte(0, 89108, U().met_eind(onder_hoofd()), lr_.laag_maxima[1], twee_hoofdkast_))
            return false;
        if (!twee_trafo_verbonden_)
            zet_bron_van_voeding();
    }
    return trafo();
}

// Two levels, the output pass: each sub-distributor with its supply zuded, then the main board.
bool NetwerkBerekening::twee_uitvoer()
{
    resultaat_gereed();
    lr_.lijst_velmo_export.tellers_resetten();
    goten_lezen_uit_grid(cells_);
    kwh_niveau_[1] = 0;
    for (int k = 1; k <= twee_n_; ++k)
        if (!twee_uitvoer_kast(k))
            return false;
    lijn_n();
    printer_script_velmo_header_zetten(twee_hoofdkast_, cells_, false);
    variabelen_nivo_2_resetten();
    const sizing::Motoren motoren = onder_hoofd();
    const Impedantie pad = hoofd_pad(M());
    if (!walk("10000", pad, hoofd_sterkte(M()), 7, 7, true))
        return false;
    printer_script_velmo_footer_zetten();
    motoren_regel(motoren, pad);
    kwh_niveau_[1] += laatste_.kwh_som;
    samenvoegen(lr_.laag_maxima[1], lr_.walk_maxima, alles_twee_);
    blok_extra_velmos(90002);
    if (met_voeding_) {
        if (!grootte(0, 89112, U().met_eind(onder_hoofd()), lr_.laag_maxima[1], twee_hoofdkast_))
            return false;
        blok_aantallen(false, true, kwh_niveau_[1], dm_.basis_geg_supply);
        blok_voeding(false, 0, 90004);
    }
    return true;
}

// The output pass for sub-distributor k.
bool NetwerkBerekening::twee_uitvoer_kast(int k)
{
    kast_.codenr_2delaag = k;
    printer_script_velmo_header_zetten(l_code(k), cells_, false);
    variabelen_nivo_2_resetten();
    const sizing::Motoren motoren = motoren_laag2_[std::size_t(k)];
    const Impedantie pad = twee_laag2_pad(M(), k, true);
    if (!walk("00100", pad, kast_Ik_[k], 6, 7, true))
        return false;
    printer_script_velmo_footer_zetten();
    motoren_regel(motoren, pad);
    WalkResults walk_set = laatste_.uitkomst;
    nom_stroom_van_walk(k);
    if (!grootte(l_regel(k), 89110, hoofd_zonder(M(), motoren_laag2_[std::size_t(k)])
            .met_eind(motoren_laag2_[std::size_t(k)]), lr_.walk_maxima, l_code(k), hoofd_sterkte(M())))
        return false;
    if (geldige_regel(l_regel(k))) {
        co2_som_ += zuded(l_regel(k)).LCA_CO2.emissie_totaal;
        kwh_som_ += std::as_const(dm_.basis_geg_grid)[l_regel(k)].kWh;
        // An outgoing zuded three or more sizes above the board's supply zuded.
        if (grootste_afgaand(walk_set).doorsnedenr - zuded(l_regel(k)).doorsnedenr > 2 && dunne_voeding_.size() < 3)
            dunne_voeding_ << l_code(k);
    }
    samenvoegen(lr_.laag_maxima[1], voeding_set(l_regel(k)), alles_twee_);
    blok_voeding(model::definition_globals().show_info_mains_cables_in_list, l_regel(k), 90001);
    if (k < twee_n_)
        lijn_n();
    return true;
}

bool NetwerkBerekening::drie_lagen()
{
    drie_m_ = std::min(kast_.coden_1stelaag_aantal, 150);
    drie_n_ = std::min(kast_.coden_2delaag_aantal, 150);
    drie_hoofdkast_ = kast_.coden_0delaag;
    variabelen_nivo_0_resetten(true);
    lr_.lijst_velmo_export.tellers_resetten();
    do_reset_protection_and_fuse_plus();
    if (!drie_pass_bron())
        return false;
    for (int pass = 2; pass <= 3; ++pass)
        if (!drie_pass_herhalen(pass))
            return false;
    if (!uitvoer_tot_de_voedingen_staan([this] { return drie_uitvoer(); }, true))
        return false;
    drie_lagen_afsluiten();
    return doorgaan();
}

// Pass 1: every board behind the source alone.
bool NetwerkBerekening::drie_pass_bron()
{
    for (int i = 1; i <= drie_m_; ++i) {
        kast_.codenr_1stelaag = i;
        variabelen_nivo_1_resetten(i, true);
        laag1_Ik_[i] = bron();
        for (int k = 1; k <= drie_n_; ++k)
            if (onder(k, i) && !drie_pass_bron_kast(i, k))
                return false;
        if (!drie_pass_bron_laag1(i))
            return false;
    }
    variabelen_nivo_2_resetten();
    if (!walk("10000", hoofd_pad(U()), hoofd_sterkte(U()), 4, 11, false))
        return false;
    eigen_regels_hoofdkast_ = eigen_regels();
    if (!vermogen())
        return false;
    samenvoegen(lr_.hoofdkast_maxima, lr_.walk_maxima, alles_drie_);
    hoofdvoeding_gegevens(met_voeding_, false, false);
    if (met_voeding_) {
        if (!grootte(0, 89204, U().met_eind(onder_hoofd()), lr_.hoofdkast_maxima, drie_hoofdkast_))
            return false;
        zet_bron_van_voeding();
    }
    harmonischen_van_voeding();
    lr_.lijst_velmo_export.tellers_resetten();
    // Pass 2 sizes the main supply zuded on what it finds itself, as pass 3 and the output pass
    // do: pass 1 saw every board behind the source alone and walked the main board's rows
    // without keeping the first-level supply rows' sizes. What it left would give the boards a
    // main supply zuded other than the one the output pass prints.
    variabelen_nivo_0_resetten(false);
    return true;
}

// Pass 1 for lowest-level board k under first-level board i.
bool NetwerkBerekening::drie_pass_bron_kast(int i, int k)
{
    kast_.codenr_2delaag = k;
    reset_mains_en_supply_velmo();
    kast_Ik_[k] = bron();
    variabelen_nivo_2_resetten();
    if (!walk("00101", drie_laag2_pad(U(), i, k, false, false), kast_Ik_[k], 1, 11, false))
        return false;
    if (geldige_regel(l_regel(k)) && zuded(l_regel(k)).lengte <= 0) {
        rij_gewijzigd(l_regel(k));
        dm_.zlk_grid[l_regel(k)].lengte = 1;
    }
    if (!grootte(l_regel(k), 89200, drie_laag2_voor(U(), i, k, false).met_eind(motoren_laag2_[std::size_t(k)]),
                 lr_.walk_maxima, l_code(k), laag1_Ik_[i]))
        return false;
    kast_Ik_[k] = ik_van_regel(l_regel(k));
    samenvoegen(lr_.laag_maxima[std::size_t(i)], voeding_set(l_regel(k)), alles_drie_);
    grootte_check(l_regel(k), l_code(k));
    if (!doorgaan())
        return false;
    lr_.lijst_velmo_export.tellers_resetten();
    return trafo() && walk("00100", drie_laag2_pad(U(), i, k, false, true), kast_Ik_[k], 2, 11, false) && vermogen()
           && trafo();
}

// Pass 1 for first-level board i's own rows and its supply zuded.
bool NetwerkBerekening::drie_pass_bron_laag1(int i)
{
    variabelen_nivo_2_resetten();
    if (!walk("01010", drie_laag1_pad(U(), i, false), laag1_Ik_[i], 3, 11, false))
        return false;
    if (eigen_regels())
        eigen_regels_laag1_ = true;
    if (!vermogen())
        return false;
    samenvoegen(lr_.laag_maxima[std::size_t(i)], lr_.walk_maxima, alles_drie_);
    if (!grootte(f_regel(i), 89202, hoofd_zonder(U(), onder_laag1(i)).met_eind(onder_laag1(i)),
                 lr_.laag_maxima[std::size_t(i)], f_code(i), hoofd_sterkte(U())))
        return false;
    laag1_Ik_[i] = ik_van_regel(f_regel(i));
    samenvoegen(lr_.hoofdkast_maxima, voeding_set(f_regel(i)), alles_drie_);
    return true;
}

// Passes 2 and 3: behind the main supply zuded and the first-level supply cables; the main
// supply zuded is sized again after pass 2 only.
bool NetwerkBerekening::drie_pass_herhalen(int pass)
{
    pass_ = pass;
    for (int i = 1; i <= drie_m_; ++i) {
        kast_.codenr_1stelaag = i;
        variabelen_nivo_1_resetten(i, false);
        for (int k = 1; k <= drie_n_; ++k)
            if (onder(k, i) && !drie_pass_herhalen_kast(i, k))
                return false;
        variabelen_nivo_2_resetten();
        // Pass 3's walk of the board is the last before its output walk: its sizings are kept.
        const Paar paar = pass == 3 ? Paar::laatste : Paar::geen;
        if (!walk("01010", drie_laag1_pad(M(), i, true), laag1_Ik_[i], 7, 11, false, paar, uitvoer_bord_laag1(i)))
            return false;
        samenvoegen(lr_.laag_maxima[std::size_t(i)], lr_.walk_maxima, alles_drie_);
        if (!grootte(f_regel(i), 89210, hoofd_zonder(M(), onder_laag1(i)).met_eind(onder_laag1(i)),
                     lr_.laag_maxima[std::size_t(i)], f_code(i), hoofd_sterkte(M())))
            return false;
        laag1_Ik_[i] = ik_van_regel(f_regel(i));
        samenvoegen(lr_.hoofdkast_maxima, voeding_set(f_regel(i)), alles_drie_);
    }
    variabelen_nivo_2_resetten();
    if (!walk("10010", hoofd_pad(M()), hoofd_sterkte(M()), 8, 11, false))
        return false;
    samenvoegen(lr_.hoofdkast_maxima, lr_.walk_maxima, alles_drie_);
    if (pass == 2) {
        if (met_voeding_) {
            if (!grootte(0, 89212, U().met_eind(onder_hoofd()), lr_.hoofdkast_maxima, drie_hoofdkast_))
                return false;
            zet_bron_van_voeding();
        }
        lr_.lijst_velmo_export.tellers_resetten();
    } else {
        resultaat_gereed();
    }
    variabelen_nivo_0_resetten(false);
    return true;
}

// Passes 2 and 3 for lowest-level board k under first-level board i.
bool NetwerkBerekening::drie_pass_herhalen_kast(int i, int k)
{
    kast_.codenr_2delaag = k;
    variabelen_nivo_2_resetten();
    // Pass 3's walks of the board are the last before its output walk: their sizings are kept.
    const int bord = pass_ == 3 ? k : 0;
    if (!walk("00100", drie_laag2_pad(M(), i, k, true, true), kast_Ik_[k], 5, 11, false, Paar::eerste, bord))
        return false;
    if (!grootte(l_regel(k), 89208, drie_laag2_voor(M(), i, k, true).met_eind(motoren_laag2_[std::size_t(k)]),
                 lr_.walk_maxima, l_code(k), laag1_Ik_[i]))
        return false;
    kast_Ik_[k] = ik_van_regel(l_regel(k));
    samenvoegen(lr_.laag_maxima[std::size_t(i)], voeding_set(l_regel(k)), alles_drie_);
    if (!trafo())
        return false;
    variabelen_nivo_2_resetten();
    return walk("00100", drie_laag2_pad(M(), i, k, true, true), kast_Ik_[k], 6, 11, false, Paar::tweede, bord)
           && trafo();
}

// The output pass; the trays are read as with one and two levels, or their table would stay
// empty.
bool NetwerkBerekening::drie_uitvoer()
{
    goten_lezen_uit_grid(cells_);
    for (int i = 1; i <= drie_m_; ++i) {
        kast_.codenr_1stelaag = i;
        variabelen_nivo_1_resetten(i, false);
        for (int k = 1; k <= drie_n_; ++k)
            if (onder(k, i) && !drie_uitvoer_kast(i, k))
                return false;
        if (eigen_regels_laag1_ && !drie_uitvoer_laag1(i))
            return false;
    }
    if (eigen_regels_hoofdkast_ && !drie_uitvoer_hoofdkast())
        return false;
    for (int i = 1; i <= drie_m_; ++i)
        kwh_niveau_[0] += kwh_niveau_[std::size_t(i)];
    if (met_voeding_) {
        if (!grootte(0, 89214, U().met_eind(onder_hoofd()), lr_.hoofdkast_maxima, drie_hoofdkast_))
            return false;
        blok_aantallen(true, true, kwh_niveau_[0], dm_.basis_geg_supply);
        blok_voeding(false, 0, 90008);
    }
    return true;
}

// The output pass for lowest-level board k under first-level board i.
bool NetwerkBerekening::drie_uitvoer_kast(int i, int k)
{
    kast_.codenr_2delaag = k;
    printer_script_velmo_header_zetten(l_code(k), cells_, false);
    variabelen_nivo_2_resetten();
    const sizing::Motoren motoren = motoren_laag2_[std::size_t(k)];
    const Impedantie pad = drie_laag2_pad(M(), i, k, true, true);
    if (!walk("00100", pad, kast_Ik_[k], 9, 11, true, Paar::uitvoer, k))
        return false;
    printer_script_velmo_footer_zetten();
    motoren_regel(motoren, pad);
    if (!grootte(l_regel(k), 89216, drie_laag2_voor(M(), i, k, true).met_eind(motoren_laag2_[std::size_t(k)]),
                 lr_.walk_maxima, l_code(k), laag1_Ik_[i]))
        return false;
    samenvoegen(lr_.laag_maxima[std::size_t(i)], voeding_set(l_regel(k)), alles_drie_);
    blok_aantallen(false, true, kwh_niveau_[std::size_t(i)], voeding_van_regel(l_regel(k)));
    blok_voeding(model::definition_globals().show_info_mains_cables_in_list, l_regel(k), 90005);
    lijn_n();
    return true;
}

// The output pass for first-level board i's own rows and its supply zuded.
bool NetwerkBerekening::drie_uitvoer_laag1(int i)
{
    printer_script_velmo_header_zetten(f_code(i), cells_, false);
    variabelen_nivo_2_resetten();
    const sizing::Motoren motoren = onder_laag1(i);
    const Impedantie pad = drie_laag1_pad(M(), i, true);
    if (!walk("01010", pad, laag1_Ik_[i], 10, 11, true, Paar::uitvoer, uitvoer_bord_laag1(i)))
        return false;
    printer_script_velmo_footer_zetten();
    motoren_regel(motoren, pad);
    kwh_niveau_[std::size_t(i)] += laatste_.kwh_som;
    samenvoegen(lr_.laag_maxima[std::size_t(i)], lr_.walk_maxima, alles_drie_);
    if (!grootte(f_regel(i), 89218, hoofd_zonder(M(), onder_laag1(i)).met_eind(onder_laag1(i)),
                 lr_.laag_maxima[std::size_t(i)], f_code(i), hoofd_sterkte(M())))
        return false;
    // As after every sizing of a first-level supply zuded: the main supply zuded sized
    // last stays selective towards it.
    samenvoegen(lr_.hoofdkast_maxima, voeding_set(f_regel(i)), alles_drie_);
    blok_aantallen(true, true, kwh_niveau_[std::size_t(i)], voeding_van_regel(f_regel(i)));
    blok_voeding(model::definition_globals().show_info_mains_cables_in_list, f_regel(i), 90006);
    if (i < drie_m_)
        lijn_n();
    return true;
}

// The output pass for the main board's own rows.
bool NetwerkBerekening::drie_uitvoer_hoofdkast()
{
    kast_.codenr_1stelaag = 1;
    lijn_n();
    variabelen_nivo_2_resetten();
    printer_script_velmo_header_zetten(drie_hoofdkast_, cells_, false);
    const sizing::Motoren motoren = onder_hoofd();
    const Impedantie pad = hoofd_pad(M());
    if (!walk("10010", pad, hoofd_sterkte(M()), 11, 11, true))
        return false;
    printer_script_velmo_footer_zetten();
    motoren_regel(motoren, pad);
    samenvoegen(lr_.hoofdkast_maxima, lr_.walk_maxima, alles_drie_);
    print_resultaat_naar_memo_aantallen(lr_.resultaat, true, false, !met_voeding_, aantallen(), co2_som_, kwh_som_,
                                        kwh_niveau_[0], gebruikte_voeding());
    blok_extra_velmos(90007);
    return true;
}

// The phases' and trays' tables, and once per session the note that three levels may find no
// optimal supply zuded.
void NetwerkBerekening::drie_lagen_afsluiten()
{
    printen_L123(lr_.resultaat);
    goten_printen();
    if (model::getoond(model::NoticeFlag::getoond_3nivos_velmolijst_geenoplossing_mogelijk) < 1) {
        model::zet_getoond(model::NoticeFlag::getoond_3nivos_velmolijst_geenoplossing_mogelijk,
                           model::getoond(model::NoticeFlag::getoond_3nivos_velmolijst_geenoplossing_mogelijk) + 1);
        services::boodschap(services::catalogue_message(u"list.net.drie_lagen_einde"));
    }
    services::icontaskbar_basis = 100;
    services::icontaskbarprograss_update(0);
}

bool NetwerkBerekening::een_laag()
{
    const QString kastcode = kast_.coden_2delaag[1];
    kast_.codenr_2delaag = 1;
    reset_mains_en_supply_velmo();
    lr_.lijst_velmo_export.tellers_resetten();
    do_reset_protection_and_fuse_plus();
    variabelen_nivo_1_resetten(1, true);
    variabelen_nivo_2_resetten();

    if (!walk("00100", hoofd_pad(U()), hoofd_sterkte(U()), 1, 2, false) || !vermogen())
        return false;
    hoofdvoeding_gegevens(met_voeding_, true, false);
    harmonischen_van_voeding();
    if (met_voeding_) {
        if (!grootte(0, 89300, U().met_eind(onder_hoofd()), lr_.walk_maxima, kastcode))
            return false;
        zet_bron_van_voeding();
    }
    // Without a supply zuded of its own the board's supply protection is the transformer's.
    const model::lijst5 &voeding = met_voeding_ ? dm_.schakeling_supply : dm_.schakeling_trafo;
    WalkResults walk_set = laatste_.uitkomst;
    check_verschil_in_afgaand_en_voedingvelmogrootte(voeding.selektiviteit, voeding.zekering,
                                                     grootste_afgaand(walk_set).zekering, kastcode);
    if (!doorgaan())
        return false;

    if (!trafo())
        return false;
    resultaat_gereed();
    if (!uitvoer_tot_de_voedingen_staan([this] { return een_laag_uitvoer(); }, true))
        return false;
    printen_L123(lr_.resultaat);
    goten_printen();
    services::icontaskbar_basis = 100;
    services::icontaskbarprograss_update(0);
    return doorgaan();
}

// One level, the output walk of the board and the main supply zuded after it.
bool NetwerkBerekening::een_laag_uitvoer()
{
    const QString kastcode = kast_.coden_2delaag[1];
    lr_.lijst_velmo_export.tellers_resetten();
    kwh_niveau_[1] = 0;
    goten_lezen_uit_grid(cells_);
    printer_script_velmo_header_zetten(kastcode, cells_, false);
    const sizing::Motoren motoren = onder_hoofd();
    const Impedantie pad = hoofd_pad(M());
    if (!walk("11100", pad, hoofd_sterkte(M()), 2, 2, true))
        return false;
    kwh_niveau_[1] += laatste_.kwh_som;
    printer_script_velmo_footer_zetten();
    motoren_regel(motoren, pad);
    print_resultaat_naar_memo_aantallen(lr_.resultaat, false, false, !met_voeding_, aantallen(), co2_som_, kwh_som_,
                                        kwh_niveau_[1], gebruikte_voeding());
    blok_extra_velmos(90009);
    if (met_voeding_) {
        if (!grootte(0, 89302, U().met_eind(onder_hoofd()), lr_.walk_maxima, kastcode))
            return false;
        zet_bron_van_voeding();
        blok_aantallen(false, true, kwh_niveau_[1], dm_.basis_geg_supply);
        blok_voeding(false, 0, 90010);
    }
    return true;
}

}  // namespace

bool station_tussen_de_walks(bool lijstvoeding_gedimensioneerd)
{
    model::DataModel &dm = model::data_model();
    // What the station's calculation reads of the list: the boards' supply rows the main board
    // feeds (the transformer's and the sets' devices are made selective with them), the list's
    // supply zuded and the table's board column. It writes no row of the list (neither its
    // records nor its cells) and no parameter set, so the rows the walks know stay known; the
    // boards' supply rows get the supply strengths the walks left them before it reads them. A
    // row it came to write would be said to change here first (`rij_gewijzigd`).
    voedingsrijen_schrijven();
    // Before the list's supply zuded is sized its device holds the run's starting value, which no
    // device on the busbar can be selective with: the station sees it as not sized yet (0 A)
    // until the run has sized it.
    model::lijst5 &voeding = dm.schakeling_supply;
    const double begin = voeding.zekering;
    const bool nog_niet = model::project_globals().lijst_supplyvelmo_aanwezig && !lijstvoeding_gedimensioneerd;
    if (nog_niet)
        voeding.zekering = 0;
    const bool gelukt = transformer::bereken_transformator(module_lijst, 0, QString(), false, module_lijst, true);
    if (nog_niet)
        voeding.zekering = begin;
    return gelukt;
}

void netwerk_tips(const ListCells &cells)
{
    using model::NoticeFlag;
    const NoticeFlag kortsluit = NoticeFlag::getoond_velmolijstberekening_onderlingebeinvloedingkortsluitstromen;
    const NoticeFlag selectief = NoticeFlag::getoond_velmolijstberekening_onderlingebeinvloedingselektiviteit;
    const NoticeFlag velden = NoticeFlag::getoond_eenverdelermoetminimaal_tweeaftakkingenhebben;
    model::toon_melding(kortsluit, services::catalogue_message(u"list.net.tip_kortsluitstromen"));
    // The selectivity tip first appears in the run after the one whose tip was put away.
    if (model::getoond(kortsluit) == 2)
        model::toon_melding(selectief, services::catalogue_message(u"list.net.tip_selectiviteit"));
    if (model::getoond(kortsluit) == 1)
        model::zet_getoond(kortsluit, 2);
    if (model::getoond(velden) == 0 && testje_of_er_meerdere_kasten_zijn(cells))
        model::toon_melding(velden, services::catalogue_message(u"list.net.tip_twee_velden"));
}

namespace {

// The hook the calling thread holds, or null (`StationHaakOpDezeDraad`).
thread_local const std::function<void()> *station_haak = nullptr;

}  // namespace

StationHaakOpDezeDraad::StationHaakOpDezeDraad(std::function<void()> haak)
    : haak_(std::move(haak)), vorige_(std::exchange(station_haak, &haak_))
{
}

StationHaakOpDezeDraad::~StationHaakOpDezeDraad() { station_haak = vorige_; }

bool netwerk_trafo_voorbereiden()
{
    model::ProgramState &ps = model::program_state();
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    if (ps.trafomodule_verbonden_netwerk) {
        model::zet_getoond(model::NoticeFlag::getoond_trafomoduleverbonden_maartrafoteklein_u11, 0);
        bool gelukt = false;
        {
            // The station is calculated for the list alone, not for the calculations coupled to
            // it: this thread holds the list apart, the program's coupling (which the windows
            // read) stays as it is.
            const engineering::NetwerkLosOpDezeDraad los;
            if (station_haak && *station_haak)
                (*station_haak)();
            gelukt = transformer::bereken_transformator(module_lijst, 0, QString(), false, 0, true);
        }
        // A busbar without a supply has its station uncouple everything it feeds (and say so);
        // the run goes on coupled.
        if (!ps.trafomodule_verbonden_netwerk)
            ps.trafomodule_verbonden_netwerk = true;
        model::set_supply_kind(supply, model::SupplyKind::station);
        if (!gelukt) {
            list_run_state().stop_direct = true;
            return false;
        }
    }
    if (ps.trafomodule_verbonden_netwerk && !model::fed_by_station(supply)) {
        services::boodschap(services::catalogue_message(u"list.net.programmafout_trafo"));
        model::set_supply_kind(supply, model::SupplyKind::station);
    }
    return true;
}

bool netwerkmodus(Rekenstand &run, ListCells &cells, const std::function<void(int)> &resultaat_gereed)
{
    uitvoer_van_run_beginnen();  // nothing of an earlier run is shown with this one
    // Every walk judges the rows on feeders a later sizing may change: their refusals wait for
    // the run's end (`voorlopig_mislukt`).
    list_zuded_run().netwerk_loopt = true;
    const auto einde = qScopeGuard([] { list_zuded_run().netwerk_loopt = false; });
    return NetwerkBerekening(run, cells, resultaat_gereed).uitvoeren();
}

void harmonischen_printen(QStringList &regels)
{
    const int taal = services::taal;
    if (taal < 0 || taal > 2)
        return;
    const RunTotals &t = list_zuded_run().totalen;
    const QString marge = print::marge_kantlijn(2);
    // Without power there are no harmonics to relate (the supply's share is guarded alike).
    const double aandeel = t.kW > 0.001 ? t.kW_harmonischen / t.kW : 0;
    regels << QString() << QString();
    regels << marge + services::catalogue_text(u"list.net.harm_kop", taal);
    regels << marge + services::catalogue_text(u"list.net.harm_aandeel", taal)
            + services::double_to_label(t.kW_harmonischen, true, false, 0, 0) + QStringLiteral(" [kW]");
    regels << marge + services::catalogue_text(u"list.net.harm_procent", taal)
            + services::int_to_label(int(std::lround(aandeel * 100)), 0, 0) + QStringLiteral(" %");
    regels << marge + services::catalogue_text(u"list.net.harm_derating", taal)
            + services::int_to_label(int(std::lround(aandeel * 43)), 0, 0) + QStringLiteral(" %");
}

}  // namespace velmo::list
