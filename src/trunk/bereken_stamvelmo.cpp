#include "trunk/bereken_stamvelmo.h"

#include "engineering/zuded_price.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/places.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/conductor_temperature.h"
#include "sizing/impedance.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/upstream_impedance.h"
#include "sizing/voltage_drop.h"
#include "transformer/bereken_transformator.h"
#include "trunk/trunk_checks.h"
#include "trunk/trunk_print.h"
#include "trunk/trunk_result.h"
#include "trunk/trunk_run.h"
#include "trunk/trunk_short_circuit.h"
#include "trunk/trunk_totals.h"
#include "trunk/trunk_window_steps.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmo::trunk {

namespace {

int lopende_runs = 0;

// Steps 3 to 5: a trunk fed by the transformer module has the station calculated before and
// after its first sizing, and is sized a second time on the station as it then stands.
void dimensioneer(StamvelmoRun &run)
{
    model::DataModel &m = model::data_model();
    const bool gekoppeld = model::program_state().trafomodule_verbonden_stamvelmo[run.v];
    // The current the feed device must break and its trip value are this run's, or none where the
    // run does not work them out: the report prints them at the feeding point.
    model::lijst5 &voeding = m.schakeling_trunk[run.v];
    voeding.kortsluitvastheid_automaat = voeding.kortsluitvastheid_automaat_R = voeding.kortsluitvastheid_automaat_X = 0;
    voeding.Ikafschakel = 0;
    if (gekoppeld) {
        model::zet_getoond(model::NoticeFlag::getoond_trafomoduleverbonden_maartrafoteklein_u11, 0);
        m.basis_geg_trunk[run.v].kortsluitstroom_max = 0;
        m.trunk[run.v].main_zekering = 0.5;
        run.stop = !transformer::bereken_transformator(4, 0, QString(), false, 4, true);
        if (run.stop)
            return;
    }
    bereken_trunk_en_branch_velmos_incl_spanningsverlies_en_kortsluitstroom(run);
    if (run.stop || !gekoppeld)
        return;
    run.stop = !transformer::bereken_transformator(4, 0, QString(), false, 4, true);
    if (!run.stop)
        bereken_trunk_en_branch_velmos_incl_spanningsverlies_en_kortsluitstroom(run);
}

// One segment or branch zuded of the trunk: its length (m), cross-section row and parallel
// cables, which the trunk's own record holds for each segment and branch.
struct Stuk {
    double lengte = 0;
    int size = 0;
    int par = 1;
};

// Steps 7 to 9: price and mounting time of every segment and branch zuded; an error there is
// told and does not stop the calculation.
void prijs_en_montagetijd(const StamvelmoRun &run, double &prijs, double &tijd)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    const lijst41 &T = std::as_const(m.trunk)[v];
    const auto zuded = [&](const model::PlaceRecords &p, const Stuk &stuk, int context, int prijs_nr, int tijd_nr,
                           QStringView fout, int nr) {
        const lijst1 &b = *p.basis_geg;
        lijst2 &k = *p.zlk;
        lijst2 &k2 = *p.zlk_r2;
        const lijst5 &s = *p.schakeling;
        k.lengte = stuk.lengte;
        k.doorsnedenr = stuk.size;
        k.parallel = stuk.par;
        bool f = false;
        engineering::velmo_prijs(4, context, QString(), b, k, k2, s, prijs_nr, f);
        prijs += k.netto_prijs;
        if (!f) {
            engineering::velmo_montagetijd(4, context, QString(), b, k, k2, s, tijd_nr, f);
            if (!f)
                tijd += k.montage_tijd;
        }
        if (f)
            services::toon_bericht(fout, {QString::number(nr)});
    };
    for (int i = 1; i <= T.aantal_aftakkingen; ++i) {
        zuded(model::place_records(m, model::Place::trunk, v),
              {T.main_lengte[i], T.main_doorsnedenr[1][i], T.main_parallel[1][i]}, 41, 41321, 41322,
              u"trunk.doorsnede_fout.segment", i);
        if (T.sub_lengte[i] > 0.01 && T.sub_circuit[i] != 66)
            zuded(model::place_records(m, model::Place::branch, v),
                  {T.sub_lengte[i], T.sub_doorsnedenr[i], T.sub_parallel[i]}, 42 + i, 41323, 41324,
                  u"trunk.doorsnede_fout.aftakking", i);
    }
}

// Steps 10 and 11: one zuded's loss (kW) and voltage drop (%).
struct VerliesDrop {
    double verlies = 0;
    double du = 0;
};

// The current through one zuded. `du_stroom` is the current the drop is taken on (a segment's
// worst phase with the neutral's current in line with it); the conductor's temperature and loss
// follow `stroom`.
struct StukStroom {
    double stroom = 0;
    double du_stroom = 0;
    double cosphi = 0;
};

VerliesDrop verlies_en_drop(lijst1 &b, lijst2 &k, const lijst5 &s, const StukStroom &belasting, const Stuk &stuk,
                            int context, const std::array<int, 3> &nummers, bool &stop)
{
    const double stroom = belasting.stroom, du_stroom = belasting.du_stroom, cosphi = belasting.cosphi;
    const double lengte = stuk.lengte;
    const int size = stuk.size, par = stuk.par;
    // The messages' numbers: those of the conductor temperature's two steps, then the impedance's.
    const int temp_nr1 = nummers[0], temp_nr2 = nummers[1], imp_nr = nummers[2];
    b.nom_stroom = stroom;
    b.cosphi = cosphi;
    k.doorsnedenr = size;
    k.parallel = par;
    const int t = sizing::bepaal_ader_temp(4, context, QString(), k, s, b, {.size = size, .parallel = par,
        .current = stroom, .code1 = temp_nr1, .code2 = temp_nr2}, k.zlk_buitenkanttemp, stop);
    if (stop)
        return {};
    double r = 0, xl = 0, xc = 0, dielektrisch = 0;
    sizing::bepaal_impedantie({4, context, QString()}, sizing::geleider_fase, k, b, {.size = size, .parallel = par,
        .length = lengte,
        .temperature = static_cast<double>(t), .error_number = imp_nr}, {r, xl, xc, dielektrisch}, stop);
    // A star-delta start halves the resistance in the loss only: the drop is the one the zuded was
    // sized on, as the engine takes it, so that the total is the sum of the segments' drops.
    const double r_verlies = model::is_ster_d(s) ? r / 2 : r;
    const double fasen = b.fasen_is_3 ? 3 : 2;
    return {stroom * stroom * r_verlies * fasen / 1000,
            sizing::spanningsverlies_du({4, context, QString()}, b, du_stroom, cosphi, r, xl, xc, k.harmonischen, 56875)};
}

// With single-phase loads rotated over the phases, the phase whose drop to the neutral over
// all segments is the largest: each segment's drop shared by the phases' drop currents.
int slechtste_fase(const StamvelmoRun &run, const lijst41 &T, const lijst1 &BT)
{
    if (!BT.driefase_velmo_gebruikt_voor_1fasenul_permast)
        return 0;
    const SegmentFaseStromen s = fase_stromen_per_segment(T, BT);
    std::array<double, 4> du{};
    for (int w = 1; w <= T.aantal_aftakkingen && w <= 55; ++w) {
        const double I = spanningsverlies_stroom(run, T, w);
        if (I <= 0)
            continue;
        for (int p = 1; p <= 3; ++p) {
            const double fase = s.fase[p][w];
            const double anderen = s.fase[1][w] + s.fase[2][w] + s.fase[3][w] - fase;
            du[std::size_t(p)] += T.main_du[w] * (fase + std::max(0.0, fase - anderen / 2)) / I;
        }
    }
    int slechtste = 1;
    for (int p = 2; p <= 3; ++p)
        if (du[std::size_t(p)] > du[std::size_t(slechtste)])
            slechtste = p;
    return slechtste;
}

// Steps 6 to 15.
void resultaten(StamvelmoRun &run)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    lijst41 &T = m.trunk[v];
    lijst1 &BT = m.basis_geg_trunk[v];
    StamvelmoResultaat &r = stamvelmo_resultaat();
    r.kriterium = segment_kriterium(run.aantal_spanningsverlies, run.aantal_kortsluitlengte);
    double prijs = 0, tijd = 0;
    prijs_en_montagetijd(run, prijs, tijd);
    run.stop = false;

    const int n = T.aantal_aftakkingen;
    double verlies = 0, du_totaal = 0;
    for (int i = 1; i <= n; ++i) {
        const VerliesDrop s = verlies_en_drop(BT, m.zlk_trunk[v], m.schakeling_trunk[v],
                                              {T.main_stroom[i], spanningsverlies_stroom(run, T, i),
                                               run.cosphi_segment[i]},
                                              {T.main_lengte[i], T.main_doorsnedenr[1][i], T.main_parallel[1][i]}, 41,
                                              {22357, 40011, 97738}, run.stop);
        if (run.stop)
            return;
        verlies += s.verlies;
        du_totaal += s.du;
        if (T.sub_lengte[i] > 0.01 && T.sub_circuit[i] != 66) {
            // The shared branch device holds the last branch sized: this branch's start is its own.
            lijst5 tak = m.schakeling_branch[v];
            tak.circuit = T.sub_circuit[i];
            const VerliesDrop b = verlies_en_drop(m.basis_geg_branch[v], m.zlk_branch[v], tak,
                                                  {T.sub_stroom[i], T.sub_stroom[i], run.cosphi_aftakking[i]},
                                                  {T.sub_lengte[i], T.sub_doorsnedenr[i], T.sub_parallel[i]}, 42 + i,
                                                  {22358, 40012, 97739}, run.stop);
            if (run.stop)
                return;
            verlies += b.verlies;
        }
    }
    r.netto_prijs = services::afronden(prijs);
    r.montage_tijd = services::afronden(tijd);
    r.energie_verlies = verlies;
    r.spanningsverlies_stamvelmo = run.du_stamvelmo;
    r.min_kortsluitstroom_stamvelmo = run.ik_min_stamvelmo;
    r.kortsluitlengte_overschreden = run.afschakeling_niet_gehaald;
    if (!run.afschakeling_niet_gehaald && run.afschakeltijd_stamvelmo > 0) {
        r.afschakeltijd_stamvelmo = run.afschakeltijd_stamvelmo;
        r.ik_afschakel_stamvelmo = run.ik_afschakel_stamvelmo;
    }
    r.dU_totaal = du_totaal;
    r.du_fase = slechtste_fase(run, T, BT);
    r.A_totaal = T.main_stroom[1];

    // The branch points: each the far end of its segment, through the engine's fault
    // calculation as the trunk end; the drop over the extra cables at the trunk's design current.
    T.sub_dU_voedingspunt[0] = 0;
    lijst1 ontwerp = BT;
    ontwerp.nom_stroom = T.main_stroom[1];
    ontwerp.cosphi = run.cosphi_segment[1];
    double R = 0, X = 0;
    sizing::BovenstroomseSpanningsverliezen du;
    sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({4, 41, QString()}, ontwerp,
        m.zlk_trunk[v], m.schakeling_trunk[v], {.maximum = true, .voedingsautomaat = true,
        .contact_en_automaat = true}, {R, X, du, BT.RX_is_standaard, BT.RX}, run.stop);
    if (run.stop)
        return;
    r.du_extravelmos = du.extravelmo;
    for (int i = 1; i <= n; ++i) {
        lijst1 punt = BT;
        punt.nom_stroom = T.main_stroom[1];
        T.sub_Ik_voedingspunt[i] = BT.doeGeenKortsluitberekening ? 0 : kortsluitstroom_na_segment(run, i, true, punt, run.stop);
        if (run.stop)
            return;
        // The smallest current at the point too: a sub-trunk fed there must be protected for it.
        lijst1 punt_min = BT;
        punt_min.nom_stroom = T.main_stroom[1];
        T.sub_Ik_min_voedingspunt[i] =
            BT.doeGeenKortsluitberekening ? 0 : kortsluitstroom_na_segment(run, i, false, punt_min, run.stop, &r.ring_geopend[i]);
        if (run.stop)
            return;
        T.sub_dU_voedingspunt[i] = T.sub_dU_voedingspunt[i - 1] + T.main_du[i];
        // From the origin: what the branch's sizing took in front of the trunk, the segments to
        // its point and its own zuded; for a branch that feeds a sub-trunk, the point itself, the
        // feed's path at the trunk's current in front of it, which the sub-trunk's branches add
        // to theirs.
        if (T.sub_circuit[i] == 66)
            T.sub_du_vanaf_oorsprong[i] = du.stepup + du.ups + du.extravelmo + T.sub_dU_voedingspunt[i];
        else
            T.sub_du_vanaf_oorsprong[i] = T.sub_lengte[i] > 0.01
                                              ? run.du_pad_aftakking[i] + T.sub_dU_voedingspunt[i] + T.sub_du[i]
                                              : 0;
    }

    // A supply derived from the voltage drop gives no realistic short-circuit currents.
    const model::NoticeFlag vlag = model::NoticeFlag::getoond_u4_geenkortstuitvermogen_opgegeven;
    if (model::getoond(vlag) == 0 && v == 0 && T.sub_Ik_voedingspunt[1] > 15 && model::given_as_voltage_dip(BT)) {
        const int antwoord = services::toon_bericht(u"trunk.voeding_spanningsverlies");
        if (antwoord == 7)
            model::niet_meer_tonen(vlag);
        else if (antwoord == 2)
            if (const auto &stap = stamvelmo_venster_stappen().voedingskracht)
                stap();
    }
}

} // namespace

void bereken_stamvelmo(const QString &, bool vanuit_venster, const QString &titel, bool kort_rapport, bool, bool vanuit_lijst,
                       bool &stop)
{
    stop = false;
    // A wait's events may ask for a run while one is under way: it is refused.
    if (lopende_runs > 0) {
        stop = true;
        return;
    }
    struct Lopend {
        Lopend() { ++lopende_runs; }
        ~Lopend() { --lopende_runs; }
    } lopend;

    model::DataModel &m = model::data_model();
    StamvelmoRun run;
    run.v = m.stamvelmo_volgnr;
    run.vanuit_lijst = vanuit_lijst;
    if (!controleer_stamvelmo(run)) {
        stop = run.stop;
        if (stop)
            stamvelmo_zonder_resultaten(run.v);
        return;
    }
    testen_gelijkmatigheid(run);
    StamvelmoResultaat &r = stamvelmo_resultaat();
    r.m_totaal = bereken_totale_lengte_stamvelmo(false);
    lijst41 &T = m.trunk[run.v];
    T.totale_vermogen_stamvelmo = bereken_totale_vermogen_stamvelmo(run.v, T.totale_vermogen_stamvelmo_L1,
                                                                    T.totale_vermogen_stamvelmo_L2,
                                                                    T.totale_vermogen_stamvelmo_L3);
    r.kw_totaal = T.totale_vermogen_stamvelmo;
    dimensioneer(run);
    if (!run.stop)
        resultaten(run);
    // A print run ends with the report of its trunk; a run that stopped prints nothing.
    if (!run.stop && print_trunk())
        print_stamvelmo_rapport(run, titel, kort_rapport, vanuit_venster);
    stop = run.stop;
    if (stop)
        stamvelmo_zonder_resultaten(run.v);
}

void stamvelmo_zonder_resultaten(int v)
{
    wis_stamvelmo_resultaten(v);
    vergeet_stamvelmo_resultaat_van(v);
}

} // namespace velmo::trunk
