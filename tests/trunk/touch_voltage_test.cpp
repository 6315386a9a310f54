// A fault at a branch end drives its current through the trunk's segments up to the branch point
// as well as through the branch: the prospective touch voltage divides over that whole loop from
// the supply, Ut = U0·ΣR_PE / (ΣR_L + ΣR_PE) (IEC 60364-4-41 411.4.4, the loop of the fault),
// with IEC 60228's R20 of plain copper for every conductor.
#include "trunk/trunk_fixture.h"

#include "model/device_type_settings.h"
#include "model/veiligheidtype_lookup.h"
#include "sizing/device_characteristic.h"
#include "trunk/trunk_run.h"
#include "trunk/trunk_short_circuit.h"

#include <cmath>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace velmo::trunk {
namespace aanraakspanning {

using fixtures::size_nr;
using fixtures::TrunkProject;

// IEC 60228 class 2 plain copper, Ω/km at 20 °C.
double r20(double mm2)
{
    static const std::map<double, double> table = {{2.5, 7.41}, {4, 4.61}, {6, 3.08},   {10, 1.83},
                                                   {16, 1.15},  {25, 0.727}, {35, 0.524}, {50, 0.387},
                                                   {70, 0.268}, {95, 0.193}, {120, 0.153}, {150, 0.124},
                                                   {185, 0.0991}, {240, 0.0754}};
    const auto it = table.find(mm2);
    EXPECT_NE(it, table.end()) << mm2 << " mm² is not in the test's table";
    return it == table.end() ? 0 : it->second;
}

double mm2(int size) { return model::conductor_tables().sizes.mm2AWG[size]; }

// The current at which branch 3's fuse, of the rating chosen, clears within 0.36 s.
double stroom_binnen_036(const model::lijst5 &apparaat, double zekering)
{
    model::lijst5 fuse = apparaat;
    fuse.zekering = zekering;
    bool stop = false;
    const double stroom = sizing::bereken_ik_veiligheid(4, 42, QString(), fuse, model::data_model().basis_geg_branch[0],
                                                        {.t = 0.36, .right = true}, stop);
    EXPECT_FALSE(stop);
    return stroom;
}

// The trunk and its branches TN at 400 V with the touch voltage judged for dry skin, fed from a
// 10 kA supply.
void tn_400_v_droog_uit_10_kA()
{
    model::DataModel &m = model::data_model();
    for (model::lijst1 *b : {&m.basis_geg_trunk[0], &m.basis_geg_branch[0]}) {
        b->fasen_is_3 = true;
        b->Unet = 400;
        b->stelsel = 1;
        b->aanraak_veilig = 2;
        b->lichaamsvochtigheid = 0;
    }
    model::lijst1 &bt = m.basis_geg_trunk[0];
    bt.keuze_kortsluitvermogen_voeding = 1;
    bt.kortsluitvermogen_voeding_max = bt.kortsluitvermogen_voeding_min = 10;
    bt.kortsluitvermogen_voeding_max_onbegrensd = bt.kortsluitvermogen_voeding_min_onbegrensd = 10;
}

// A TN 400 V trunk, a distribution circuit behind its gG 50 (5 s), whose segments carry a
// separate 6 mm² protective conductor; three 10 kW branches, final circuits behind gG 20 fuses of
// their own (Table 41.1: 0.4 s at U0 = 230 V), the last one 47 m long. Dry skin: 126 V to 200 V
// of touch voltage allow 0.36 s. The branch's own loop (4 mm² with an equal protective
// conductor) gives U0/2 = 115 V, which would allow the 0.4 s of the table; over the whole loop the
// 6 mm² of the segments, one conductor beside their cables, lifts it close to 200 V, and the fuse
// must clear the end's smallest current within 0.36 s, from 151.1 A on.
TEST_F(TrunkProject, ABranchEndsTouchVoltageTakesTheSegmentsInFrontOfIt)
{
    branches(3, 10, 60, 3);
    model::DataModel &m = model::data_model();
    model::lijst41 &t = trunk();
    t.main_lengte[3] = 40;
    t.sub_lengte[3] = 47;
    t.subs_met_beveiliging = true;
    tn_400_v_droog_uit_10_kA();
    m.zlk_trunk[0].aarde = 5;
    m.zlk_trunk[0].aardevastedoorsnedenr = size_nr(6);
    model::lijst5 &sb = m.schakeling_branch[0];
    sb.veiligheidtype_serienr = m.schakeling_trunk[0].veiligheidtype_serienr;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sb, true);
    model::apply_device_type_settings(sb);
    sb.is_eindgroep = 1;
    m.schakeling_trunk[0].is_eindgroep = 0;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(t.main_zekering, 50);
    ASSERT_EQ(t.sub_zekering[3], 20);
    ASSERT_EQ(m.zlk_branch[0].aarde, 1) << "the branch's protective conductor is its phase's";

    double r_l = 0, r_pe = 0;
    for (int w = 1; w <= 3; ++w) {
        const int p = t.main_parallel[1][w];
        r_l += r20(mm2(t.main_doorsnedenr[1][w])) * t.main_lengte[w] / p;
        // The separate protective conductor is the one conductor typed, beside all the cables.
        r_pe += r20(6) * t.main_lengte[w];
    }
    const double tak = r20(mm2(t.sub_doorsnedenr[3])) * t.sub_lengte[3] / t.sub_parallel[3];
    const double u0 = 400 / std::sqrt(3.0);
    const double ut = u0 * (r_pe + tak) / (r_l + r_pe + 2 * tak);
    ASSERT_GE(ut, 126);
    ASSERT_LT(ut, 201);
    // The branch's device was left with branch 3's touch voltage, the last it was checked on.
    EXPECT_NEAR(sb.aanraak_veilig_spanning_berekend, ut, 0.04 * ut);
    const double binnen_036 = stroom_binnen_036(sb, t.sub_zekering[3]);
    EXPECT_GE(t.sub_ik_min[3], binnen_036) << "the gG 20 clears the branch end's smallest current within 0.36 s";
}


// A branch with a device of its own behind a feed that reaches the trunk through an extra cable:
// the fault at the branch end drives its current through that cable as well, so the touch voltage
// divides over it too. 250 m of 95 mm² copper with a half-size PEN (50 mm², R_PE/R_L = 2) lifts
// the branch end's touch voltage from U0/2 (a 10 m 4 mm² branch and 10 m segments with
// protective conductors of their phase's size) to some 133 V: dry skin allows 0.36 s from 126 V
// on, less than the 0.4 s of Table 41.1 that the branch's final circuit takes below it.
TEST_F(TrunkProject, ABranchEndsTouchVoltageTakesTheFeedsExtraCable)
{
    constexpr double feed_m = 250;
    branches(3, 10, 10, 3);
    model::DataModel &m = model::data_model();
    model::lijst41 &t = trunk();
    t.sub_lengte[3] = 10;
    t.subs_met_beveiliging = true;
    tn_400_v_droog_uit_10_kA();
    model::lijst5 &st = m.schakeling_trunk[0];
    model::lijst514 &ev = st.extravelmo[1];
    ev.lengte = feed_m;
    ev.doorsnedenr = size_nr(95);
    ev.parallel = 1;
    ev.cu_ipv_al = true;
    ev.nul = 2;
    ev.adertemp = 20;
    ASSERT_EQ(model::conductor_tables().sections.mm2awg.nul_half_doorsnede[size_nr(95)], 50);
    model::lijst5 &sb = m.schakeling_branch[0];
    sb.veiligheidtype_serienr = st.veiligheidtype_serienr;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), sb, true);
    model::apply_device_type_settings(sb);
    sb.is_eindgroep = 1;
    st.is_eindgroep = 0;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(t.sub_zekering[3], 20);
    ASSERT_EQ(m.zlk_trunk[0].aarde, 1);
    ASSERT_EQ(m.zlk_branch[0].aarde, 1);

    double r_l = r20(95) * feed_m / 1000, r_pe = r20(50) * feed_m / 1000;
    for (int w = 1; w <= 3; ++w) {
        const double r = r20(mm2(t.main_doorsnedenr[1][w])) * t.main_lengte[w] / 1000 / t.main_parallel[1][w];
        r_l += r;
        r_pe += r;
    }
    const double tak = r20(mm2(t.sub_doorsnedenr[3])) * t.sub_lengte[3] / 1000 / t.sub_parallel[3];
    const double u0 = 400 / std::sqrt(3.0);
    const double ut = u0 * (r_pe + tak) / (r_l + r_pe + 2 * tak);
    ASSERT_GE(ut, 131) << "126 V with room for the running temperatures";
    ASSERT_LT(ut, 201);
    // Branch 3 is the last the branch device was checked on.
    EXPECT_NEAR(sb.aanraak_veilig_spanning_berekend, ut, 0.04 * ut);
    EXPECT_DOUBLE_EQ(sb.aanraak_veilig_toegestanetijd_berekend, 0.36);
    const double binnen_036 = stroom_binnen_036(sb, t.sub_zekering[3]);
    EXPECT_GE(t.sub_ik_min[3], binnen_036);
}

// A calculation asks the segments' resistances in front of a point at every sizing of the trunk
// and keeps them: what it takes from them follows every segment's size, count, length and
// temperature and the trunk's zuded and base records as they change during the run, as a run
// that kept nothing works them out. Three 40 m segments of 10 mm² copper at 70 °C: each
// 1.83 Ω/km (IEC 60228) × 0.04 km × (1 + 0.00393 × 50) = 0.0876 Ω.
TEST_F(TrunkProject, TheResistancesInFrontOfAPointFollowWhatChangedSinceTheyWereKept)
{
    branches(3, 10, 40, 5);
    tn_400_v_droog_uit_10_kA();
    model::DataModel &m = model::data_model();
    StamvelmoRun run;
    for (int w = 1; w <= 3; ++w) {
        run.segment_doorsnedenr[w] = size_nr(10);
        run.segment_parallel[w] = 1;
        run.segment_adertemp[w] = 70;
    }
    const auto kept = [&] {
        bool stop = false;
        const sizing::AanraakWeerstanden r = aanraak_voor_punt(run, 3, stop);
        EXPECT_FALSE(stop);
        return r;
    };
    const auto fresh = [&] {
        StamvelmoRun nieuw = run;
        nieuw.aanraak_bewaard.reset();
        nieuw.lussen_bewaard.reset();
        bool stop = false;
        const sizing::AanraakWeerstanden r = aanraak_voor_punt(nieuw, 3, stop);
        EXPECT_FALSE(stop);
        return r;
    };
    sizing::AanraakWeerstanden voor = kept();
    EXPECT_NEAR(voor.fase, 3 * 0.0876, 0.03 * 3 * 0.0876);
    EXPECT_EQ(kept().fase, voor.fase) << "asked again unchanged";

    struct Wijziging {
        const char *wat;
        std::function<void()> doen;
    };
    const std::vector<Wijziging> wijzigingen = {
        {"segment 2's size", [&] { run.segment_doorsnedenr[2] = size_nr(16); }},
        {"segment 3's length", [&] { m.trunk[0].main_lengte[3] = 60; }},
        {"segment 1's temperature", [&] { run.segment_adertemp[1] = 40; }},
        {"segment 2's count", [&] { run.segment_parallel[2] = 2; }},
        {"the zuded's protective conductor", [&] {
             m.zlk_trunk[0].aarde = 5;
             m.zlk_trunk[0].aardevastedoorsnedenr = size_nr(4);
         }},
        {"the base record's frequency", [&] { m.basis_geg_trunk[0].freq = 60; }},
    };
    for (const Wijziging &w : wijzigingen) {
        w.doen();
        const sizing::AanraakWeerstanden nu = kept(), verwacht = fresh();
        EXPECT_EQ(nu.fase, verwacht.fase) << w.wat;
        EXPECT_EQ(nu.terug, verwacht.terug) << w.wat;
        if (std::string_view(w.wat) != "the base record's frequency") {
            EXPECT_TRUE(nu.fase != voor.fase || nu.terug != voor.terug) << w.wat << " changed nothing";
        }
        voor = nu;
    }
}

} // namespace aanraakspanning
} // namespace velmo::trunk
