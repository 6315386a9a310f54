// The short-circuit protection check against the adiabatic rules of IEC 60949 and
// IEC 60364-4-43 (k²S² >= I²t), with shipped zuded and device types of a New.
#include "short_circuit_fixture.h"

#include "model/definition_globals.h"
#include "model/field_descriptor.h"
#include "model/record_fields.h"
#include "sizing/record_copies.h"

#include <tuple>

namespace velmo::sizing::fixtures {

// Below 0.1 s every device is held to IEC 60364-4-43 434.5.2, k²S² >= I²t with the k of Table
// 43A (115 for PVC copper, 143 for XLPE copper), I²t at the largest prospective current at the
// zuded's start. B and C breakers up to 32 A let through the limits of energy-limiting class 3
// of IEC 60898-1 (Annex ZA of EN 60898-1); every other device is taken as not limiting the
// current: Ik² over half a cycle (10 ms at 50 Hz), since each of them operates within that at
// these currents. The smallest current (half the largest) clears each of them within 0.1 s.
// The energy-limiting classes are of AC breakers: on 220 V DC, with no current zero to cut the
// fault at, the same B and C breakers are held to the bound of a device that does not limit.
TEST_F(ShortCircuitTest, BelowATenthOfASecondEveryDeviceIsHeldToK2S2)
{
    const struct {
        int zuded_type;
        double k;
        int serial;
        double rating, largest_kA, let_through;
        bool dc = false;
    } cases[] = {
        {zuded_cu_pvc, 115, mcb_B, 16, 3, 15000},     {zuded_cu_pvc, 115, mcb_B, 16, 6, 35000},
        {zuded_cu_pvc, 115, mcb_C, 16, 6, 42000},     {zuded_cu_pvc, 115, mcb_B, 32, 6, 45000},
        {zuded_cu_pvc, 115, mcb_C, 32, 10, 108000},   {zuded_cu_xlpe, 143, mcb_B, 16, 6, 35000},
        {zuded_cu_pvc, 115, mcb_B, 40, 6, 360000},    {zuded_cu_pvc, 115, mcb_C, 63, 6, 360000},
        {zuded_cu_pvc, 115, mcb_D, 16, 6, 360000},    {zuded_cu_pvc, 115, mcb_D, 16, 3, 90000},
        {zuded_cu_xlpe, 143, mcb_D, 16, 6, 360000},   {zuded_cu_pvc, 115, gG_D, 16, 3, 90000},
        {zuded_cu_pvc, 115, gG_knife, 63, 6, 360000}, {zuded_cu_pvc, 115, mccb, 160, 10, 1000000},
        {zuded_cu_pvc, 115, mcb_C, 16, 6, 360000, true}, {zuded_cu_xlpe, 143, mcb_B, 32, 10, 1000000, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.serial << ", " << c.rating << " A, " << c.largest_kA << " kA"
                                        << (c.dc ? " DC" : ""));
        // The smallest size whose k²S² holds the let-through.
        double expected = 0;
        for (const double mm2 : {1.5, 2.5, 4.0, 6.0, 10.0, 16.0}) {
            if (c.let_through <= c.k * c.k * mm2 * mm2) {
                expected = mm2;
                break;
            }
        }
        feeder(c.zuded_type, 1.5, 10, c.largest_kA * 500, c.largest_kA * 1000);
        if (c.dc) {
            base.acdc_is_ac = false;
            base.fasen_is_3 = false;
            base.Unet = 220;
        }
        use_type(c.serial, c.rating);
        if (c.let_through == c.largest_kA * c.largest_kA * 1e6 * 0.01) {
            bool failed = false;
            ASSERT_LE(bereken_tijd_veiligheid(1, 0, QStringLiteral("F1"), device, base,
                {.current = c.largest_kA * 1000, .e1 = 1, .e2 = 2, .right = true, .t_min = 0.001, .t_max = 0.1},
                failed),
                      0.01)
                << "operates within half a cycle";
        }
        run();
        ASSERT_FALSE(stop);
        EXPECT_EQ(zuded.doorsnedenr, size_of(expected));
        EXPECT_EQ(zuded.parallel, 1);
        EXPECT_LE(curve().stroom[995], 0.1) << "cleared within 0.1 s";
    }
}

// A fault at any point of the zuded (434.5.2): where the smallest current at the far end is
// cleared only on the breaker's thermal side (after 0.1 s), the largest current just behind the
// breaker still trips it magnetically, and what it lets through there must stay within k²S².
// The MCCB does not limit the current: Ik² over half a cycle, 25 kA → 6 250 000 A²s. The far
// end's I²t over its disconnection time would have kept 10 mm².
// A miniature breaker has no such thermal clearing to lean on: IEC 60898-1 makes a D16 sure to
// trip within 5 s only from 20 In (the record's band 321.6 A); below that only 2.55 In within
// 60 s is sure. A far end of 240 A (15 In) is therefore not disconnected in time by any size:
// the run stops, on the fault that lasts beyond 5 s.
TEST_F(ShortCircuitTest, ASlowFarEndLeavesTheBreakerHeldToItsLetThroughBehindIt)
{
    feeder(zuded_cu_xlpe, 1.5, 10, 1200, 25000);
    use_type(mccb, 160);
    run();
    ASSERT_FALSE(stop);
    EXPECT_GT(curve().stroom[995], 0.1) << "the far end clears on the thermal side";
    EXPECT_EQ(zuded.doorsnedenr, size_of(25));  // 16 mm² 5 234 944, 25 mm² 12 780 625 A²s

    for (const int zuded_type : {zuded_cu_pvc, zuded_cu_xlpe}) {
        SCOPED_TRACE(zuded_type);
        feeder(zuded_type, 1.5, 10, 240, 6000);
        use_type(mcb_D, 16);
        run();
        EXPECT_TRUE(stop);
        const QString &why = zuded.kriteriumgrens.s_keuze;
        EXPECT_TRUE(why.contains(QStringLiteral("240 A too small for switch-off 322 A"))
                    || why.contains(QStringLiteral("shortcut length overflow")))
            << why.toStdString();
    }
}

// A protective conductor below Table 54.2 of IEC 60364-5-54 (16 mm² for a 16 mm² phase) holds
// the earth fault's let-through within its own k²S² (543.1.2): a D16 at 6 kA lets 360 000 A²s
// through, which a fixed 4 mm² conductor withstands not (143² × 4² = 327 184 A²s) and 6 mm² does
// (736 164 A²s). A fixed size is the one conductor typed, laid once beside the set: neither a
// larger phase nor parallel zudeds change it, so with 4 mm² no zuded holds and the criterion says
// it is the let-through. 16 mm², Table 54.2's own, needs no check of its own. A separate earth
// conductor beside the zuded (fixed to it, or 1 m away) takes a share no input gives: the
// conductor is held to the whole current all the same.
TEST_F(ShortCircuitTest, AProtectiveConductorBelowTable54_2IsHeldToItsOwnK2S2)
{
    for (const int separate : {0, 1, 2}) {
        for (const double pe_mm2 : {4.0, 6.0, 16.0}) {
            SCOPED_TRACE(testing::Message() << pe_mm2 << " mm² protective conductor, separate earth " << separate);
            feeder(zuded_cu_xlpe, 16, 10, 3000, 6000);
            zuded.aarde = 5;
            zuded.aardevastedoorsnedenr = size_of(pe_mm2);
            zuded.aarde_buitenlangs_velmo = separate;
            use_type(mcb_D, 16);
            run();
            if (pe_mm2 < 6) {
                EXPECT_TRUE(stop);
                const QString &why = zuded.kriteriumgrens.s_keuze;
                EXPECT_TRUE(why.contains(QStringLiteral("let-through I²t 360000 A²s > k²S² "))) << why.toStdString();
                EXPECT_TRUE(why.contains(QStringLiteral("A²s of the protective conductor (4.0 mm²)"))) << why.toStdString();
                continue;
            }
            ASSERT_FALSE(stop);
            EXPECT_GE(143.0 * 143.0 * pe_mm2 * pe_mm2, 360000.0);
            EXPECT_EQ(zuded.doorsnedenr, size_of(16)) << "the phase conductors already hold it";
            EXPECT_EQ(zuded.parallel, 1);
        }
    }
}

// A construction of the user's own with copper phases and an aluminium protective core (XLPE,
// 90 to 250 °C): the core is held to aluminium's k, 94 (IEC 60364-5-54 Table A.54.3), not the
// phases' 143, and Table 54.2's size grows by k1/k2 = 143/94 = 1.52.
// - a 6 mm² core beside every size, D16 at 6 kA (360 000 A²s): 94² × 6² = 318 096 A²s is too
//   little, one cable of any size fails; two cables share the fault, 94² × 12² = 1 272 384;
// - the core of Table 54.2's copper size (16 mm² for 25 and 35 mm², 25 for 50, 35 for 70) behind
//   a 160 A MCCB at 25 kA (6 250 000 A²s): 16 mm² is below 1.52 × 16 and holds 2 262 016 A²s,
//   25 mm² 5 522 500, 35 mm² 10 824 100: 70 mm².
TEST_F(ShortCircuitTest, AnAluminiumProtectiveCoreOfCopperPhasesIsHeldToItsOwnK)
{
    // Row 1 is the user's first construction; it is put back however the case ends.
    const struct Kept {
        model::velmotype row = model::velmotypen()[1];
        ~Kept() { model::velmotypen()[1] = row; }
    } kept;
    const auto &table_54_2 = model::conductor_tables().sections.mm2awg.aarde_thinnest_Cu_doorsnede;
    const struct {
        bool fixed_6;
        int serial;
        double rating, i_min, i_max, mm2;
        int parallel;
    } cases[] = {{true, mcb_D, 16, 3000, 6000, 6, 2}, {false, mccb, 160, 1200, 25000, 70, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serial);
        feeder(zuded_cu_xlpe, c.fixed_6 ? 16 : 1.5, 10, c.i_min, c.i_max);
        model::velmotype own = model::velmotypen()[zuded.velmotype_volgnr];
        own.serienr = 1;
        own.aarde_materiaal = QStringLiteral("AL");
        for (int i = 1; i <= 31; ++i)
            own.aarde_doorsnede[i] = c.fixed_6 ? std::min(area_of(i), 6.0) : table_54_2[i];
        model::velmotypen()[1] = own;
        zuded.velmotype_volgnr = zuded.velmotype_serienr = 1;
        zuded.aarde = 1;
        zuded.aarde_buitenlangs_velmo = 0;
        use_type(c.serial, c.rating);
        run();
        ASSERT_FALSE(stop);
        EXPECT_EQ(zuded.doorsnedenr, size_of(c.mm2));
        EXPECT_EQ(zuded.parallel, c.parallel);
    }
}

// Three 240 mm² Cu/XLPE cables with the earth reduced to the smallest size, 120 mm² (Table 54.2's
// S/2 of one cable), behind a 160 A MCCB at 200 kA, which does not limit the current: I²t =
// 200 000² × 0.01 = 4·10⁸ A²s. Laid once beside single-core cables the one 120 mm² is below the
// 3 × 120 mm² Table 54.2 asks of the set and is held to its own k²S², 143² × 120² = 2.94·10⁸ A²s:
// refused, and no more cables help, the earth staying one. As a core of each of three multi-core
// cables it is 3 × 120 mm², Table 54.2's own, and the phases' 143² × 720² = 1.06·10¹⁰ A²s hold.
TEST_F(ShortCircuitTest, AReducedEarthLaidOnceBesideSingleCoresIsHeldToItsOwnK2S2)
{
    const model::DefinitionGlobals kept = model::definition_globals();
    model::DefinitionGlobals three = kept;
    three.velmo_parallel_max = 4;
    model::publish_definition_globals(three);
    for (const bool single_core : {true, false}) {
        SCOPED_TRACE(single_core ? "single-core" : "multi-core");
        feeder(zuded_cu_xlpe, 240, 10, 10000, 200000);
        zuded.een_aderig = single_core;
        zuded.parallel = 3;
        zuded.aarde = 3;
        zuded.aarde_buitenlangs_velmo = 0;
        zuded.doorsnedemin_gekozen = zuded.doorsnedemax_gekozen = size_of(240);
        use_type(mccb, 160);
        bool failed = false;
        ASSERT_LE(bereken_tijd_veiligheid(1, 0, QStringLiteral("F1"), device, base,
            {.current = 200000, .e1 = 1, .e2 = 2, .right = true, .t_min = 0.001, .t_max = 0.1}, failed),
                  0.01)
            << "operates within half a cycle";
        run();
        EXPECT_EQ(stop, single_core);
        if (!single_core) {
            EXPECT_EQ(zuded.doorsnedenr, size_of(240));
            EXPECT_EQ(zuded.parallel, 3);
        }
    }
    model::publish_definition_globals(kept);
}

// A D16 breaker on 1.0 mm² and a B40 on 1.5 mm², both at 6 kA, are refused, and the user is told
// which device lets through how much.
TEST_F(ShortCircuitTest, ARefusedLetThroughNamesTheDeviceAndTheEnergy)
{
    const struct {
        int serial;
        double rating, mm2;
        const char *type;
        int k2s2;  // k of PVC copper from 70 to 160 °C, 114.8 (Table 43A: 115)
    } cases[] = {{mcb_D, 16, 1.0, "D MCB", 13187}, {mcb_B, 40, 1.5, "B MCB", 29672}};
    // One cable: the size alone is judged.
    const model::DefinitionGlobals kept = model::definition_globals();
    model::DefinitionGlobals single = kept;
    single.velmo_parallel_max = 1;
    model::publish_definition_globals(single);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        feeder(zuded_cu_pvc, c.mm2, 10, 500, 6000);
        use_type(c.serial, c.rating);
        zuded.doorsnedemin_gekozen = zuded.doorsnedemax_gekozen = size_of(c.mm2);
        user->answer_message(1, QStringLiteral("lets through more energy than the zuded withstands"));
        run(true);
        EXPECT_TRUE(stop);
        ASSERT_EQ(user->messages().size(), 1u);
        const QString detail = user->messages()[0].line2;
        for (const QString &part :
             {QStringLiteral("[%1] lets through I²t = 360000 A²s at the largest short-circuit current of 6")
                  .arg(QString::fromUtf8(c.type)),
              QStringLiteral("(no published let-through: taken as not current-limiting, Ik² × 0.01"),
              QStringLiteral("withstands k²S² = %1 A²s.").arg(c.k2s2)})
            EXPECT_TRUE(detail.contains(part)) << detail.toStdString() << "\n" << part.toStdString();
        EXPECT_TRUE(zuded.kriteriumgrens.s_keuze.contains(QStringLiteral("let-through I²t 360000 A²s")));
        user->clear_records();
    }
    model::publish_definition_globals(kept);
}

// Where the let-through is published the message says so: a B16 on 1.5 mm² at 10 kA lets through
// 70 000 A²s (class 3), more than 29 756 A²s.
TEST_F(ShortCircuitTest, APublishedLetThroughIsNamedAsSuch)
{
    feeder(zuded_cu_pvc, 1.5, 10, 500, 10000);
    use_type(mcb_B, 16);
    zuded.doorsnedemin_gekozen = zuded.doorsnedemax_gekozen = size_of(1.5);
    const model::DefinitionGlobals kept = model::definition_globals();
    model::DefinitionGlobals single = kept;
    single.velmo_parallel_max = 1;
    model::publish_definition_globals(single);
    user->answer_message(1, QStringLiteral("lets through I²t = 70000 A²s at the largest short-circuit current of 10"));
    run(true);
    model::publish_definition_globals(kept);
    EXPECT_TRUE(stop);
}

// A let-through table that cannot be read is told once, with its line, and the devices are then
// taken as not limiting the current: a B16 at 6 kA needs 6 mm² instead of 2.5 mm².
TEST_F(ShortCircuitTest, AnUnreadableLetThroughTableIsToldAndNoDeviceLimits)
{
    own_folder = std::make_unique<QTemporaryDir>();
    const QDir folder(own_folder->path());
    const QDir shipped(QStringLiteral(VELMO_SOURCE_DATA_DIR "/Protectiontypes"));
    for (const QString &name : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), folder.filePath(name)));
    QFile table(folder.filePath(QStringLiteral("Let_through.dat")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write("200,208  16  440   3000 15000   4500 x\r\n");
    table.close();
    model::dir_veiligheidtypen = folder.path();
    vergeet_veiligheidtype_karakteristieken();
    user->answer_message(1, QStringLiteral("holds a line that cannot be read"));
    for (int twice = 0; twice < 2; ++twice) {
        feeder(zuded_cu_pvc, 1.5, 10, 3000, 6000);
        use_type(mcb_B, 16);
        run();
        ASSERT_FALSE(stop);
        EXPECT_EQ(zuded.doorsnedenr, size_of(6));
    }
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("Let_through.dat, 1: 200,208")));
}

// A fault that a device clears at once, at its magnetic-trip time, still heats the conductor over
// that time. Here a breaker that does not limit the current, its magnetic release delayed to
// 0.1 s, clears 700 A on 2.5 mm² PVC copper: the end temperature is IEC 60949's adiabatic one,
// (θi + β)·e^(I²t / (K²S²)) − β with β = 234.5 K for copper and K² = σc(β + 20)/ρ20, σc =
// 3.45 J/(K·cm³), taken with the conductor's own resistance of IEC 60228 (7.41 Ω/km at 20 °C,
// ρ20 = 7.41 Ω/km × S), within 2 %. With the nominal resistivity (K = 226) the conductor would
// end a few degrees cooler: the simulation stays on the warm side of that.
TEST_F(ShortCircuitTest, AFaultClearedAtOnceHeatsTheConductorAsIec60949)
{
    feeder(zuded_cu_pvc, 2.5, 20, 700, 700);
    use_type(mccb, 40);  // magnetic release at most 10 In + 20 %: 480 A
    device.tijd_magn_vanaf = 0.1;
    zuded.doorsnedemax_gekozen = size_of(2.5);
    run();
    ASSERT_FALSE(stop);
    const auto &c = curve();
    EXPECT_EQ(c.stroom[999], 0) << "cleared at the magnetic-trip time";
    EXPECT_DOUBLE_EQ(c.stroom[995], 0.1);
    const double start = c.stroom[997];
    const double end = c.stroom[998];
    const double i2t = 700.0 * 700.0 * 0.1;
    const auto adiabatic = [&](double k2) { return (start + iec60949_beta_cu) * std::exp(i2t / (k2 * 2.5 * 2.5)) - iec60949_beta_cu; };
    const double own = adiabatic(3.45 * (iec60949_beta_cu + 20) / (7.41e-3 * 2.5));
    ASSERT_GT(own - start, 40) << "a real heating";
    EXPECT_NEAR(end, own, 0.02 * own);
    EXPECT_GE(end, adiabatic(iec60949_K_cu * iec60949_K_cu));
    EXPECT_DOUBLE_EQ(base.kortsluitstroom_afschakeltemp, end);
}

// Slower than 0.1 s the rule is I²t <= k²S² with Table 43A's k (143 for XLPE copper), which
// takes the conductor from its maximum operating temperature: 400 A through a 63 A gG fuse for
// about 1 s is 160 000 A²s, above 2.5 mm²'s 127 806 A²s, although the heating simulation,
// starting from the nearly unloaded conductor's temperature, stays below 250 °C.
TEST_F(ShortCircuitTest, SlowerClearingKeepsTheRuleWithTheTablesK)
{
    feeder(zuded_cu_xlpe, 2.5, 40, 400, 2000);
    use_type(gG_D, 63);
    zuded.doorsnedemin_gekozen = size_of(2.5);
    run();
    ASSERT_FALSE(stop);
    const double t = curve().stroom[995];
    ASSERT_GT(t, 0.8);
    EXPECT_EQ(zuded.doorsnedenr, size_of(4));
    EXPECT_LE(400.0 * 400.0 * t, 143.0 * 143.0 * 4 * 4);
}

// A zuded allowed to run warmer than its type starts a short circuit warmer, and Table 43A's k
// is that of the warmer start (K = 226, β = 234.5 K, to 160 °C for PVC copper):
// - set to 90 °C: k = 226 × √ln(394.5 / 324.5) = 99.7 (Table 43A's 90 °C PVC: 100), not 115. 350 A
//   through a 63 A gG fuse for about 3.5 s is some 425 000 A²s: 6 mm² holds 474 800 A²s at 115
//   but 358 100 at 100, so the warmer zuded needs 10 mm²;
// - a shorter life accepted runs it 10 % warmer, 77 °C: k = 109.7; 340 A for about 3.9 s is some
//   456 000 A²s, above 109.7² × 6² = 433 100 A²s: 10 mm² again.
// A lower limit (60 °C, a touch temperature) keeps the type's k.
TEST_F(ShortCircuitTest, AZudedAllowedToRunWarmerThanItsTypeHasTheKOfThatTemperature)
{
    const struct {
        int limit, shorter_life;
        double i_min, k_warm, mm2;
    } cases[] = {{60, 0, 350, 114.8, 6}, {70, 0, 350, 114.8, 6}, {90, 0, 350, 99.7, 10}, {70, 1, 340, 109.7, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << " °C, shorter life " << c.shorter_life);
        feeder(zuded_cu_pvc, 2.5, 40, c.i_min, 3000);
        use_type(gG_D, 63);
        zuded.temp_core_maxbedrijfstemp = c.limit;
        zuded.korterelevensduur = c.shorter_life;
        run();
        ASSERT_FALSE(stop);
        const double i2t = c.i_min * c.i_min * curve().stroom[995];
        ASSERT_LT(i2t, 114.8 * 114.8 * 6 * 6) << "6 mm² holds it from 70 °C";
        if (c.mm2 > 6) {
            ASSERT_GT(i2t, c.k_warm * c.k_warm * 6 * 6) << "and not from the warmer start";
        }
        EXPECT_EQ(zuded.doorsnedenr, size_of(c.mm2));
    }
}

// A fuse slow enough to let a 2.5 mm² conductor heat for a while: the simulated end temperature
// is the adiabatic one of IEC 60949 at the time the fuse clears.
TEST_F(ShortCircuitTest, EndTemperatureFollowsTheAdiabaticHeating)
{
    // The shipped settings heat adiabatically whatever the largest size the search may reach.
    // 4 mm² also meets IEC 60364-4-43's rule with Table 43A's k over the fuse's time of about
    // 1 s at 400 A (2.5 mm² would not: 400² A² · 1 s > 143² · 2.5² A²s).
    for (const double largest : {4.0, 630.0}) {
    SCOPED_TRACE(largest);
    feeder(zuded_cu_xlpe, 4, 40, 400, 2000);
    use_type(gG_D, 63);
    zuded.doorsnedemin_gekozen = size_of(4);
    zuded.doorsnedemax_gekozen = size_of(largest);
    run();
    ASSERT_FALSE(stop);
    EXPECT_EQ(zuded.doorsnedenr, size_of(4));
    const auto &c = curve();
    ASSERT_GT(c.stroom[999], 10) << "the fuse must not clear at once";
    const double t = c.stroom[995];
    const double start = c.stroom[997];
    const double end = c.stroom[998];
    // IEC 60949 adiabatic heating with the IEC 60228 resistance of the conductor (4.61 Ω/km at
    // 20 °C) and the volumetric heat of copper, 3.45 J/(K·cm³).
    const double predicted = (start + iec60949_beta_cu)
            * std::exp(400.0 * 400.0 * t * 4.61e-3 / ((iec60949_beta_cu + 20) * 3.45e6 * 4e-6))
        - iec60949_beta_cu;
    ASSERT_GT(predicted - start, 50) << "a real heating";
    EXPECT_NEAR(end, predicted, 1.5);
    EXPECT_DOUBLE_EQ(base.kortsluitstroom_afschakeltijd, t);
    EXPECT_DOUBLE_EQ(base.kortsluitstroom_afschakeltemp, end);
    EXPECT_DOUBLE_EQ(device.aanraak_veilig_afschakeltemp_berekend, end);
    // The fuse clears at 400 A at that time, not a step earlier.
    EXPECT_LE(device.Ikafschakel, 400);
    EXPECT_GT(c.stroom[0], 0);
    }
}

// IEC 60364-4-43: a conductor is protected when I²t <= k²S² (k = 115 for Cu/PVC).
TEST_F(ShortCircuitTest, BreakerClearingAtOnceProtectsAThinConductor)
{
    feeder(zuded_cu_pvc, 1.5, 20, 1500, 3000);
    use_type(mcb_B, 16);
    ASSERT_LT(1500.0 * 1500.0 * 0.01, 115.0 * 115.0 * 1.5 * 1.5);
    run();
    EXPECT_FALSE(stop);
    EXPECT_EQ(zuded.doorsnedenr, size_of(1.5));
    EXPECT_EQ(zuded.parallel, 1);
    EXPECT_EQ(curve().stroom[999], 0);
    EXPECT_DOUBLE_EQ(base.kortsluitstroom_afschakeltijd, 0.01);
}

TEST_F(ShortCircuitTest, LargeFuseOnAThinConductorRaisesTheSection)
{
    feeder(zuded_cu_pvc, 1.5, 20, 400, 3000);
    use_type(gG_D, 63);
    bool failed = false;
    const double t_15 = bereken_tijd_veiligheid(1, 0, QStringLiteral("F1"), device, base, {.current = 400, .e1 = 1,
        .e2 = 2, .right = true, .t_min = 0.01, .t_max = 100}, failed);
    ASSERT_NEAR(k_copper(70, 160), 115, 0.5);
    ASSERT_GT(400.0 * 400.0 * t_15, 2 * 115.0 * 115.0 * 1.5 * 1.5) << "well outside the rule at 1.5 mm²";
    run();
    ASSERT_FALSE(stop);
    EXPECT_GT(zuded.doorsnedenr, size_of(1.5));
    EXPECT_EQ(zuded.kriteriumgrens.s_keuze, QStringLiteral("Shortcut length"));
    EXPECT_EQ(zuded.kriteriumgrens.i_keuze, 2);
    // The conductor starts at its temperature at the design current, not at 70 °C.
    const double s = area_of(zuded.doorsnedenr);
    const double t = curve().stroom[995];
    const double k = k_copper(curve().stroom[997], 160);
    EXPECT_LE(400.0 * 400.0 * t, k * k * s * s);
}

// Below its conventional fusing current the fuse never clears within the time allowed: no
// size helps, the zuded keeps its size and the criterion says why.
TEST_F(ShortCircuitTest, FuseThatNeverClearsFailsTheZuded)
{
    feeder(zuded_cu_pvc, 1.5, 20, 100, 3000);
    use_type(gG_D, 63);
    zuded.doorsnedemax_gekozen = size_of(4);
    user->answer_message(1, QStringLiteral("Cannot calculate a zuded for the short circuit length. (2)"));
    user->answer_message(1, QStringLiteral("Suggestions: if necessary choose a device that clears this current within the time"));
    run(true);
    EXPECT_TRUE(stop);
    EXPECT_EQ(zuded.doorsnedenr, size_of(1.5));
    EXPECT_EQ(zuded.parallel, 1);
    EXPECT_TRUE(zuded.kriteriumgrens.s_keuze.startsWith(
        QStringLiteral("Calculation shortcut length overflow, (short circuit current 100 A too small for switch-off ")));
    // Both texts name the conductor temperature the smallest current is taken at: θe, PVC's 160 °C
    // (IEC 60364-4-43 Table 43A), not the temperature the conductor had reached.
    EXPECT_TRUE(zuded.kriteriumgrens.s_keuze.endsWith(QStringLiteral("the conductors at the end-of-fault temperature of 160 °C).")))
        << zuded.kriteriumgrens.s_keuze.toStdString();
    EXPECT_EQ(zuded.kriteriumgrens.kortsluitlengte_niveau, 100);
    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_TRUE(user->messages()[0].line2.startsWith(QStringLiteral("The shut-off value of the 63 A [")));
    EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("the short circuit current 100 A at t = ")))
        << user->messages()[0].line2.toStdString();
    EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("the end-of-fault temperature of 160 °C")))
        << user->messages()[0].line2.toStdString();
}

// A trunk's branch whose fault current its device cannot clear: the error names the branch and
// the currents, and the tip says what to change (the trunk's drop, the branches' smallest size,
// the branch's device or its earth-leakage detection), never touch safety or the check switched
// off.
TEST_F(ShortCircuitTest, ARefusedTrunkBranchSaysWhatToChange)
{
    feeder(zuded_cu_pvc, 1.5, 20, 100, 3000);
    use_type(gG_D, 63);
    zuded.doorsnedemax_gekozen = size_of(4);
    user->answer_message(1, QStringLiteral("The short circuit length could not be determined on branch 3 of the trunk zuded."));
    user->answer_message(1, QStringLiteral("Suggestions:"));
    stop = false;
    VasteKortsluitstroom given(given_currents());
    tabel_53({4, 42, QStringLiteral("branch 3")}, zuded, route2, device, base, false, false, stop, given);
    EXPECT_TRUE(stop);
    ASSERT_EQ(user->messages().size(), 2u);
    const QString tip = user->messages()[1].line2;
    EXPECT_TRUE(tip.contains(QStringLiteral("Raise the smallest size of the branches, choose for the branch a device that "
                                            "clears this current within the time")))
        << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("touch safe"), Qt::CaseInsensitive)) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("uncheck"), Qt::CaseInsensitive)) << tip.toStdString();
}

// A fault the device clears just before the allowed time is cleared in time. The gG 16 A needs
// 91.69 A at 1 s (its right side's point there, on the log-log line between the 0.4 s point
// 111.53 A and Imax(5 s) = 65 A of IEC 60269-1 Table 3); the heating steps from the magnetic time
// 0.1 s reach 0.9935 s (91.82 A needed) and then the allowed 1 s itself, where 91.75 A clears it.
// At 91 A it is not cleared by 1 s, and the message tells the current needed at that time.
TEST_F(ShortCircuitTest, AFuseIsJudgedAtTheAllowedTimeItself)
{
    const struct {
        double i_min;
        bool cleared;
    } cases[] = {{91.75, true}, {91, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.i_min);
        feeder(zuded_cu_pvc, 1.5, 20, c.i_min, 1000);
        use_type(gG_D, 16);
        device.tijd_magn_vanaf = 0.1;
        device.afwijkende_max_kortsluittijd_doorgebruikeringesteld = 1;
        if (!c.cleared) {
            user->answer_message(1, QStringLiteral("Cannot calculate a zuded for the short circuit length. (2)"));
            user->answer_message(1, QStringLiteral("Suggestions: if necessary choose a device that clears this current within the time"));
        }
        run(!c.cleared);
        EXPECT_EQ(stop, !c.cleared);
        EXPECT_NEAR(device.Ikafschakel, 91.69, 0.01);
        if (c.cleared) {
            EXPECT_EQ(zuded.doorsnedenr, size_of(1.5));
            EXPECT_DOUBLE_EQ(base.kortsluitstroom_afschakeltijd, 1);
        } else {
            ASSERT_EQ(user->messages().size(), 2u);
            EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("is 92 A, the short circuit current 91 A at t = 1.00 sec,")))
                << user->messages()[0].line2.toStdString();
        }
        user->clear_records();
    }
}

TEST_F(ShortCircuitTest, SilentWhenMessagesAreNotAllowed)
{
    feeder(zuded_cu_pvc, 1.5, 20, 100, 3000);
    use_type(gG_D, 63);
    zuded.doorsnedemax_gekozen = size_of(2.5);
    run(false);
    EXPECT_TRUE(stop);
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(ShortCircuitTest, SwitchLeavesTheZudedAlone)
{
    feeder(zuded_cu_pvc, 1.5, 20, 100, 3000);
    use_type(switch_disconnector, 63);
    run();
    EXPECT_FALSE(stop);
    EXPECT_EQ(zuded.doorsnedenr, size_of(1.5));
    EXPECT_EQ(zuded.kriteriumgrens.kortsluitlengte_niveau, 0);
    EXPECT_EQ(curve().stroom[999], 0);
    EXPECT_DOUBLE_EQ(curve().stroom[0], 100);
}

TEST_F(ShortCircuitTest, JointlyProtectedParallelCablesShareTheFaultCurrent)
{
    feeder(zuded_cu_pvc, 16, 20, 5000, 8000);
    use_type(gG_D, 100);
    zuded.parallel = 2;
    device.parallel_gezamenlijk_beveiligd = true;
    run();
    EXPECT_DOUBLE_EQ(curve().stroom[0], 2500);
}

TEST_F(ShortCircuitTest, TheCheckUndoesItsChangesToTheDevice)
{
    feeder(zuded_cu_pvc, 1.5, 20, 600, 3000);
    use_type(gG_D, 63);
    device.tijd_magn_vanaf = 0.001;  // raised to the 0.01 s floor inside the check only
    run();
    EXPECT_DOUBLE_EQ(device.tijd_magn_vanaf, 0.001);
    EXPECT_GT(device.Ikafschakel, 0);
}

// A load larger than the transformer module can feed: "Stop" cuts the coupling and ends the check.
TEST_F(ShortCircuitTest, TransformerTooSmallForTheLoadMayBeUncoupled)
{
    feeder(zuded_cu_pvc, 1.5, 20, 1500, 3000);
    use_type(mcb_B, 16);
    model::DataModel &m = model::data_model();
    const model::lijst1 kept_trafo = m.basis_geg_trafo, kept_place = m.basis_geg_afgaand;
    const auto kept_rail = m.rail;
    m.basis_geg_trafo.kW = 10;
    m.rail.aantal_generators = 0;
    model::program_state().trafomodule_verbonden_afgaand = true;
    base.kW = 100;
    user->answer_message(1, QStringLiteral("The transformer is only but (10 kW)."));
    stop = false;
    tabel_53({1, 0, QStringLiteral("F1")}, {}, zuded, route2, device, base, true, true, stop);
    EXPECT_FALSE(model::program_state().trafomodule_verbonden_afgaand);
    EXPECT_EQ(zuded.doorsnedenr, size_of(1.5));
    m.basis_geg_trafo = kept_trafo;
    m.basis_geg_afgaand = kept_place;
    m.rail = kept_rail;
}

TEST_F(ShortCircuitTest, DeviceInSeriesTakesTheCircuitDataOnly)
{
    model::lijst5 series = device;
    series.zekering = 125;
    series.circuit = 7;
    series.tijd_magn_vanaf = 0.2;
    device.circuit = 3;
    device.tijd_magn_vanaf = 0.05;
    device.zekering = 32;
    device.fuse_in_serie = false;
    kopieer_schakeling_naar_schakeling_r2(device, series);
    EXPECT_EQ(series.circuit, 7);
    device.fuse_in_serie = true;
    kopieer_schakeling_naar_schakeling_r2(device, series);
    EXPECT_EQ(series.circuit, 3);
    EXPECT_DOUBLE_EQ(series.tijd_magn_vanaf, 0.05);
    EXPECT_DOUBLE_EQ(series.zekering, 125);
}

// The computed currents of every step afresh: a source that keeps nothing over the heating
// steps of a candidate.
class EveryStepAfresh : public KortsluitBron {
public:
    explicit EveryStepAfresh(const KortsluitBronContext &c) : source_(c) {}
    double grootste(int s, int p, double t1, double t2, double t) override { return source_.grootste(s, p, t1, t2, t); }
    double grootste_aan_begin(double t) override { return source_.grootste_aan_begin(t); }
    double kleinste(int s, int p, double t1, double t2, double t, double &loop_r) override
    {
        return source_.kleinste(s, p, t1, t2, t, loop_r);
    }
    double max_afschakeltijd(int s, int p, double t1, double t2) override { return source_.max_afschakeltijd(s, p, t1, t2); }

private:
    BerekendeKortsluitstroom source_;
};

// Keeping the supply path over the heating steps changes nothing the check finds: the same
// records and the same heating curve as computing every step afresh, for a supply given in kA
// and for the list's rows (whose supply path stops before the supply).
TEST_F(ShortCircuitTest, TheSupplyPathKeptOverTheHeatingStepsChangesNothing)
{
    for (const int module : {1, 5}) {
        feeder(zuded_cu_pvc, 1.5, 60, 0, 0);
        use_type(gG_D, 63);
        base.keuze_kortsluitvermogen_voeding = 1;
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = 10;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = 6;
        const model::lijst1 b0 = base;
        const model::lijst2 k0 = zuded, k20 = route2;
        const model::lijst5 s0 = device;
        const auto check = [&](bool afresh) {
            base = b0;
            zuded = k0;
            route2 = k20;
            device = s0;
            stop = false;
            KortsluitBronContext c = given_currents();
            c.module = module;
            c.context = module == 5 ? 52 : 0;
            const auto kept = maak_kortsluitbron(c);
            EveryStepAfresh every(c);
            tabel_53({module, c.context, QStringLiteral("F1")}, zuded, route2, device, base, false, false, stop,
                     afresh ? static_cast<KortsluitBron &>(every) : *kept);
            return std::tuple{base, zuded, device, curve()};
        };
        const auto [b1, k1, s1, c1] = check(false);
        const auto [b2, k2, s2, c2] = check(true);
        ASSERT_FALSE(stop) << module;
        EXPECT_GT(c2.stroom[999], 16) << "the fault heats the conductor over many steps";
        EXPECT_GT(k2.doorsnedenr, size_of(1.5)) << module;
        EXPECT_EQ(model::differing_fields(model::describe<model::lijst1>(), &b1, &b2), QStringList()) << module;
        EXPECT_EQ(model::differing_fields(model::describe<model::lijst2>(), &k1, &k2), QStringList()) << module;
        EXPECT_EQ(model::differing_fields(model::describe<model::lijst5>(), &s1, &s2), QStringList()) << module;
        for (int i = 0; i <= 999; ++i) {
            ASSERT_EQ(c1.stroom[i], c2.stroom[i]) << module << " " << i;
            ASSERT_EQ(c1.tijd[i], c2.tijd[i]) << module << " " << i;
        }
    }
}

} // namespace velmo::sizing::fixtures

namespace velmo::sizing::fixtures {

// A final circuit in TT at `unet` behind a touch-safe curve, its protective and neutral
// conductors of the phase size and no earth electrode resistance, on given source currents of
// 10 and 6 kA: the device checked by the protection step.
class TTFinalCircuit : public ShortCircuitTest {
protected:
    void check_tt_final_circuit(int unet)
    {
        device.is_eindgroep = 1;
        base.Unet = unet;
        base.stelsel = 2;
        base.aanraak_veilig = 2;
        base.lichaamsvochtigheid = 0;
        base.TT_IT_vreemde_delengeaard = false;
        base.keuze_kortsluitvermogen_voeding = 1;
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = 10;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = 6;
        zuded.aarde = 1;
        zuded.nul = 1;
        zuded.aardverspreidingsweerstand = 0;
        const auto source = maak_kortsluitbron(given_currents());
        tabel_53({1, 0, QStringLiteral("F1")}, zuded, route2, device, base, false, false, stop, *source);
    }
};

// IEC 60364-4-41 Table 41.1, TT final circuits: 0.07 s for 230 V < U0 <= 400 V, 0.04 s above. A
// fuse has no magnetic time, so the check asks it at those times, not at the 0.1 s magnetic time
// of the shipped New. The right side of the gG 16 A runs through Imax(0.1 s) = 150 A of IEC
// 60269-1 Table 3 with I²t constant below it: 150 A × √(0.1 / 0.07) = 179.28 A, × √(0.1 / 0.04)
// = 237.17 A. A phase fault to the protective conductor of equal size with no earth electrode
// resistance: the touch voltage is half of U0, whose curve allows more; the table's time rules.
// A breaker trips at once from its magnetic time: B16, 5 In = 80 A, keeps the 0.1 s.
TEST_F(TTFinalCircuit, AFuseInTTIsAskedAtTable41_1sTimeBelowTheMagneticTime)
{
    struct Case {
        int serial, unet;
        double length, t, ia;
    } cases[] = {{gG_D, 690, 60, 0.07, 179.28}, {gG_D, 1000, 60, 0.04, 237.17}, {mcb_B, 690, 60, 0.1, 80}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.serial << ", " << c.unet << " V");
        feeder(zuded_cu_pvc, 1.5, c.length, 0, 0);
        use_type(c.serial, 16);
        device.tijd_magn_vanaf = 0.1;
        check_tt_final_circuit(c.unet);
        ASSERT_FALSE(stop);
        EXPECT_DOUBLE_EQ(device.aanraak_veilig_toegestanetijd_berekend, c.t);
        EXPECT_DOUBLE_EQ(base.kortsluitstroom_afschakeltijd, c.t);
        EXPECT_NEAR(device.Ikafschakel, c.ia, 0.01);
        EXPECT_GE(base.kortsluitstroom_min, device.Ikafschakel);
    }
}

// A relay and an electronic trip unit have a characteristic of their own below the 0.1 s
// magnetic time, so where Table 41.1 allows less (TT, 230 V < U0 <= 400 V: 0.07 s) they are
// asked at the allowed time, as a fuse is. The relay of the New, IEC normal inverse with
// Tr = 0.1 s: M = (0.14 / 2.97 × 0.1 / 0.07 + 1)^50 = 26.01, 16 A × 26.01 = 416.2 A (at 0.1 s it
// would be 10.0 × In, 160.1 A, reached only after the allowed time). The trip unit with its first
// point at 0.05 s, 10 In, and its short-time point at 0.2 s, 6 In: on the straight log-log line
// between them 8.834 In at 0.07 s, 141.3 A (7.746 In, 123.9 A at 0.1 s).
TEST_F(TTFinalCircuit, ARelayOrTripUnitInTTIsAskedAtTable41_1sTimeBelowTheMagneticTime)
{
    struct Case {
        int serial;
        double ia;
    } cases[] = {{relay, 416.18}, {electronic, 141.35}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.serial);
        feeder(zuded_cu_pvc, 1.5, 60, 0, 0);
        use_type(c.serial, 16);
        device.tijd_magn_vanaf = 0.1;
        device.Tr_timeshift = 0.1;
        device.inversetimetype = 1;
        device.instantaneous = 0;
        device.automaat_tolerantie_thermisch = 0;
        device.dt_t1 = 0.05;
        device.dt_i1 = 10;
        device.dt_t2 = 0.2;
        device.dt_i2 = 6;
        device.dt_t3 = 0.4;
        device.dt_t4 = 10;
        device.dt_i4 = 1.05;
        device.automaat_marge_electrtrip_release = 0;
        check_tt_final_circuit(690);
        ASSERT_FALSE(stop);
        EXPECT_DOUBLE_EQ(device.aanraak_veilig_toegestanetijd_berekend, 0.07);
        EXPECT_LE(base.kortsluitstroom_afschakeltijd, 0.07 + 1e-9);
        EXPECT_NEAR(device.Ikafschakel, c.ia, 0.05);
        EXPECT_GE(base.kortsluitstroom_min, device.Ikafschakel);
    }
}

} // namespace velmo::sizing::fixtures
