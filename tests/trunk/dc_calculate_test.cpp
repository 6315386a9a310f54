// The DC trunk: currents P / U, every branch and every segment sized by the capacity table in the
// two passes of the load codes, the branch count, the totals and the sub-trunks' hand-over.
#include "trunk/trunk_fixture.h"
#include "trunk/ring_states.h"

#include "engineering/section_texts.h"
#include "model/conductor_tables.h"
#include "model/device_type_settings.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/definition_globals.h"
#include "model/field_descriptor.h"
#include "model/record_fields.h"
#include "model/notice_flags.h"
#include "model/places.h"
#include "model/project_globals.h"
#include "sizing/conductor_temperature.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/table_current.h"
#include "support/iec60228.h"
#include "trunk/branch_count.h"
#include "trunk/dc_trunk.h"
#include "trunk/keeping_printer.h"
#include "trunk/trunk_calculate.h"
#include "trunk/trunk_print.h"
#include "trunk/trunk_print_run.h"
#include "print/report_contents.h"
#include "services/number_text.h"

#include <QRegularExpression>
#include "trunk/trunk_totals.h"
#include "trunk/trunk_result.h"
#include "services/catalogue.h"
#include "services/language.h"

#include <memory>
#include <type_traits>

namespace velmo::trunk {
namespace {

using fixtures::TrunkProject;
using fixtures::verschillen;

class DcTrunk : public TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        dc_stamvelmo_volgnr() = 0;
        // A New keeps the DC trunks: each test starts from empty ones.
        for (int v = 0; v <= 5; ++v)
            m().trunk_DC[v] = model::lijst21{};
        m().basis_geg_trunk_DC[0].Unet = 230;
        m().basis_geg_branch_DC[0].Unet = 230;
        rows(0, 0, 0, 0);
    }
    static model::DataModel &m() { return model::data_model(); }
    static model::lijst21 &dc(int v = 0) { return m().trunk_DC[v]; }

    // `n` rows of code 201 with `kw` each, segments of `segment_m` and branch zuded of `tak_m`.
    static void rows(int n, double kw, double segment_m, double tak_m)
    {
        model::lijst21 &t = dc();
        for (int i = 1; i <= 56; ++i) {
            t.main_lengte[i] = i <= n ? segment_m : 0;
            if (i > 55)
                continue;
            t.sub_kw[i] = i <= n ? kw : 0;
            t.sub_lengte[i] = i <= n ? tak_m : 0;
            t.sub_circuit[i] = i <= n ? 201 : 0;
            t.sub_doorsnedenr[i] = t.sub_parallel[i] = 0;
        }
        t.aantal_aftakkingen = std::max(n, 1);
    }

    // The branches of trunk `v` behind shipped breakers of type `serial`, as the device dialog
    // chooses them.
    static void branch_breakers(int serial, int v = 0)
    {
        model::lijst5 &d = m().schakeling_branch_DC[v];
        d.veiligheidtype_serienr = serial;
        model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), d, true);
        model::apply_device_type_settings(d);
    }

    // `keys` gets the catalogue rows of the messages shown, `texts` their first lines.
    static DcStop calculate(int v = 0, QStringList *keys = nullptr, QStringList *texts = nullptr)
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        const DcStop stop = bereken_dc_segmenten_en_takken(v);
        for (const auto &shown : user->messages()) {
            if (keys)
                *keys << shown.key;
            if (texts)
                *texts << shown.line1;
        }
        return stop;
    }

    // Table current of `size` for the trunk's (or the branches') DC zuded as the sizing sees it.
    static double capacity(bool trunk, int size, int v = 0)
    {
        model::PlaceRecords r = model::place_records(m(), trunk ? model::Place::trunk_DC : model::Place::branch_DC, v);
        model::lijst2 zuded = *r.zlk;
        return sizing::zoek_stroom_in_tabel_52_op(2, 22, QString(), size, *r.basis_geg, zuded, *r.schakeling, 0);
    }

    // The size is the smallest whose capacity (one cable, with the laying's factor that the
    // sizing left in the record) carries the current.
    static void expect_smallest_size(bool trunk, int size, int parallel, double current)
    {
        ASSERT_EQ(parallel, 1);
        const model::lijst2 &zuded = *model::place_records(m(), trunk ? model::Place::trunk_DC : model::Place::branch_DC, 0).zlk;
        ASSERT_GE(size, zuded.doorsnedemin_gekozen);
        const double factor = zuded.iz_velmo_tabelA52_config_en_legfaktoren / capacity(trunk, size);
        ASSERT_GT(factor, 0.1);
        ASSERT_LE(factor, 1.0001);
        EXPECT_GE(capacity(trunk, size) * factor + 0.001, current) << "size " << size;
        if (size > zuded.doorsnedemin_gekozen) {
            EXPECT_LT(capacity(trunk, size - 1) * factor, current) << "size " << size - 1 << " would carry it";
        }
    }
};

// 10 kW at 230 V is 43.48 A; the branch and the feed get the devices their types rate for it
// (In >= Ib), and each zuded is the smallest size that carries what the overload rule asks of
// its device (In <= Iz, I2 <= 1.45 Iz).
TEST_F(DcTrunk, TheCurrentIsPowerOverVoltageAndTheSizeTheSmallestThatCarriesIt)
{
    rows(1, 10, 20, 15);
    const DcStop stop = calculate();
    EXPECT_FALSE(stop.tak);
    EXPECT_FALSE(stop.trunk);
    const model::lijst21 &t = dc();
    EXPECT_NEAR(t.sub_stroom[1], 43.478, 0.001);
    EXPECT_NEAR(t.main_kw[1], 10, 1e-9);
    EXPECT_NEAR(t.main_stroom[1], 43.478, 0.001);
    EXPECT_GE(t.sub_zekering[1], t.sub_stroom[1]);
    EXPECT_GE(t.main_zekering, t.main_stroom[1]);
    const model::lijst5 &tak = std::as_const(m().schakeling_branch_DC)[0];
    const model::lijst5 &voeding = std::as_const(m().schakeling_trunk_DC)[0];
    EXPECT_GE(tak.I2_div_145, tak.zekering);
    expect_smallest_size(false, t.sub_doorsnedenr[1], t.sub_parallel[1], tak.I2_div_145);
    expect_smallest_size(true, t.main_doorsnedenr[1][1], t.main_parallel[1][1], voeding.I2_div_145);
    // The far end's largest short-circuit current where the supply gives 25 kA: the source as
    // the resistance c·U / (2·Ik) per pole (a DC source has no reactance) and both poles of the
    // segment at 20 °C (IEC 60228 R20), Ik = c·U / (c·U / Ik + 2·R20), within 2 %; the smallest
    // at the supply's 5 kA, c min and the conductors at their end-of-fault temperature, below it.
    const model::lijst1 &bt = std::as_const(m().basis_geg_trunk_DC)[0];
    ASSERT_EQ(bt.keuze_kortsluitvermogen_voeding, 1);
    const double r20 = velmo::test::iec60228_cu.at(model::conductor_tables().sizes.mm2AWG[t.main_doorsnedenr[1][1]]) / 1000 * 20;
    const double cu = sizing::spanningsfactor(true, bt) * 230;
    const double ik_max = cu / (cu / (bt.kortsluitvermogen_voeding_max * 1000) + 2 * r20);
    ASSERT_TRUE(dc_totalen(0).ik_max.has_value());
    EXPECT_NEAR(*dc_totalen(0).ik_max * 1000, ik_max, 0.02 * ik_max);
    const double cu_min = sizing::spanningsfactor(false, bt) * 230;
    EXPECT_LT(*dc_totalen(0).ik_min * 1000, cu_min / (cu_min / (bt.kortsluitvermogen_voeding_min * 1000) + 2 * r20));
    EXPECT_GT(*dc_totalen(0).ik_min, 0);
}

// The report prints the real load as the user entered it: the DC record keeps 85 % as 0.85,
// which the coarse rounding printed as 80 %.
TEST_F(DcTrunk, TheReportPrintsTheRealLoadAsEntered)
{
    rows(2, 3, 20, 10);
    dc().werkelijkebelasting = 0.85;
    const DcStop stop = calculate();
    ASSERT_FALSE(stop.tak || stop.trunk);
    fixtures::KeepingPrinter printer;
    services::ReportPrinter *previous = services::install_report_printer(&printer);
    print_dc_stamvelmo_rapport(0, QString(), false);
    services::install_report_printer(previous);
    const QStringList load = printer.lines.filter(QStringLiteral("Percentage real load set to"));
    ASSERT_EQ(load.size(), 1) << printer.lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(load[0].endsWith(QStringLiteral(" 85 %"))) << load[0].toStdString();
}

// A DC supply that gives no strength leaves every current of the report "-", the schematic's
// supply line too: calculated again so, it printed the 4 kA of the run before.
TEST_F(DcTrunk, TheSchematicsSupplyStrengthIsNoneWhereTheSupplyGivesNone)
{
    rows(3, 3, 30, 10);
    model::lijst1 &bt = m().basis_geg_trunk_DC[0];
    ASSERT_EQ(bt.keuze_kortsluitvermogen_voeding, 1);
    bt.kortsluitvermogen_voeding_max = bt.kortsluitvermogen_voeding_max_onbegrensd = 4;
    const auto schematic = [] {
        fixtures::KeepingPrinter printer;
        services::ReportPrinter *previous = services::install_report_printer(&printer);
        print_dc_stamvelmo_rapport(0, QString(), false);
        services::install_report_printer(previous);
        return printer.lines;
    };
    ASSERT_FALSE(calculate().trunk);
    EXPECT_TRUE(schematic().contains(QStringLiteral("    Ik = 4.0 kA")));
    bt.keuze_kortsluitvermogen_voeding = 0;
    ASSERT_FALSE(calculate().trunk);
    const QStringList lines = schematic();
    EXPECT_TRUE(lines.contains(QStringLiteral("     Ik max  = - kA")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    Ik = - kA"))) << lines.filter(QStringLiteral("    Ik =")).join(u'|').toStdString();
}

// Printing reads the calculation's records and writes none: the feed device prints at the
// trunk's current without putting it into the trunk's base record, where a later Calculate or
// Save would find it.
TEST_F(DcTrunk, TheReportLeavesTheTrunksRecordsAsTheCalculationLeftThem)
{
    struct Case {
        const char *name;
        int loads;
        double kw, segment_m, tak_m;
    };
    const Case cases[] = {{"one load", 1, 10, 20, 15}, {"three loads", 3, 3, 30, 10}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rows(c.loads, c.kw, c.segment_m, c.tak_m);
        const DcStop stop = calculate();
        ASSERT_FALSE(stop.tak || stop.trunk);
        ASSERT_GT(dc().main_zekering, 0) << "the feed device is printed";
        const model::DataModel &dm = m();
        const auto trunk = std::make_unique<model::lijst21>(std::as_const(dm.trunk_DC)[0]);
        const auto basis = std::make_unique<model::lijst1>(std::as_const(dm.basis_geg_trunk_DC)[0]);
        const auto basis_tak = std::make_unique<model::lijst1>(std::as_const(dm.basis_geg_branch_DC)[0]);
        const auto zlk = std::make_unique<model::lijst2>(std::as_const(dm.zlk_trunk_DC)[0]);
        const auto zlk_r2 = std::make_unique<model::lijst2>(std::as_const(dm.zlk_trunk_DC_r2)[0]);
        const auto zlk_tak = std::make_unique<model::lijst2>(std::as_const(dm.zlk_branch_DC)[0]);
        const auto zlk_tak_r2 = std::make_unique<model::lijst2>(std::as_const(dm.zlk_branch_DC_r2)[0]);
        const auto schakeling = std::make_unique<model::lijst5>(std::as_const(dm.schakeling_trunk_DC)[0]);
        const auto schakeling_tak = std::make_unique<model::lijst5>(std::as_const(dm.schakeling_branch_DC)[0]);

        fixtures::KeepingPrinter printer;
        services::ReportPrinter *previous = services::install_report_printer(&printer);
        print_dc_stamvelmo_rapport(0, QString(), false);
        services::install_report_printer(previous);
        ASSERT_GT(printer.lines.size(), 10);

        QStringList changed;
        verschillen(changed, "trunk_DC", *trunk, std::as_const(dm.trunk_DC)[0]);
        verschillen(changed, "basis_geg_trunk_DC", *basis, std::as_const(dm.basis_geg_trunk_DC)[0]);
        verschillen(changed, "basis_geg_branch_DC", *basis_tak, std::as_const(dm.basis_geg_branch_DC)[0]);
        verschillen(changed, "zlk_trunk_DC", *zlk, std::as_const(dm.zlk_trunk_DC)[0]);
        verschillen(changed, "zlk_trunk_DC_r2", *zlk_r2, std::as_const(dm.zlk_trunk_DC_r2)[0]);
        verschillen(changed, "zlk_branch_DC", *zlk_tak, std::as_const(dm.zlk_branch_DC)[0]);
        verschillen(changed, "zlk_branch_DC_r2", *zlk_tak_r2, std::as_const(dm.zlk_branch_DC_r2)[0]);
        verschillen(changed, "schakeling_trunk_DC", *schakeling, std::as_const(dm.schakeling_trunk_DC)[0]);
        verschillen(changed, "schakeling_branch_DC", *schakeling_tak, std::as_const(dm.schakeling_branch_DC)[0]);
        EXPECT_TRUE(changed.isEmpty()) << changed.join(QStringLiteral(", ")).toStdString();
    }
}

// Three loads of 3 kW at 230 V DC, 30 m apart: every branch point is the far end of its segment
// with the segments before it in front, as the far end itself. The largest current by hand,
// Ik = c·U / (c·U / Ik_supply + 2·ΣR20) with IEC 60228's R20 for each pole of the segments up to
// the point, within 2 %; the smallest with c min, the supply's smallest current and the
// conductors at θe, the trunk type's short-circuit limit at its size (IEC 60364-4-43 Table 43A:
// 160 °C PVC, 250 °C XLPE), α = 0.00393 (IEC 60228), within 3 % and never above it (the feed
// device's resistance adds to that loop). The largest takes the loads' feedback the engine adds
// at every point. The last point is the far end, current for current.
TEST_F(DcTrunk, EachBranchPointTakesItsCurrentsAsTheFarEndDoes)
{
    rows(3, 3, 30, 5);
    ASSERT_FALSE(calculate().trunk);
    const model::lijst21 &t = dc();
    const model::lijst1 &bt = std::as_const(m().basis_geg_trunk_DC)[0];
    ASSERT_EQ(bt.keuze_kortsluitvermogen_voeding, 1);
    const model::lijst2 &kt = std::as_const(m().zlk_trunk_DC)[0];
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    const double cu_max = sizing::spanningsfactor(true, bt) * 230, cu_min = sizing::spanningsfactor(false, bt) * 230;
    double r20 = 0, r_e = 0;
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const int s = t.main_doorsnedenr[1][w];
        const double pool = velmo::test::iec60228_cu.at(sizes[s]) / 1000 * 30 / t.main_parallel[1][w];
        const double theta_e = sizing::kortsluit_temperatuur(kt, false, 0, s);
        ASSERT_TRUE(theta_e == 160 || theta_e == 250 || theta_e == 140) << theta_e;
        r20 += pool;
        r_e += pool * (1 + 0.00393 * (theta_e - 20));
        // The engine's feedback of the loads behind the point adds to the largest (as at the far end).
        const double terug = bt.incl_terugwerking_en_nauwkeurigheidspanning
                                 ? t.main_stroom[w] * model::definition_globals().terugwerking : 0;
        const double max = cu_max / (cu_max / (bt.kortsluitvermogen_voeding_max * 1000) + 2 * r20) + terug;
        const double min = cu_min / (cu_min / (bt.kortsluitvermogen_voeding_min * 1000) + 2 * r_e);
        EXPECT_NEAR(t.sub_Ik_voedingspunt[w], max, 0.02 * max);
        EXPECT_NEAR(t.sub_Ik_min_voedingspunt[w], min, 0.03 * min);
        EXPECT_LE(t.sub_Ik_min_voedingspunt[w], min * 1.001);
        if (w > 1) {
            EXPECT_LT(t.sub_Ik_voedingspunt[w], t.sub_Ik_voedingspunt[w - 1]);
        }
    }
    const DcTotalen totalen = dc_totalen(0);
    ASSERT_TRUE(totalen.ik_max && totalen.ik_min);
    EXPECT_NEAR(t.sub_Ik_voedingspunt[3], *totalen.ik_max * 1000, 1e-6 * t.sub_Ik_voedingspunt[3]);
    EXPECT_NEAR(t.sub_Ik_min_voedingspunt[3], *totalen.ik_min * 1000, 1e-6 * t.sub_Ik_min_voedingspunt[3]);

    // A segment that is not laid adds nothing: its point has the currents of the point before it.
    dc().main_lengte[2] = 0;
    ASSERT_FALSE(calculate().trunk);
    EXPECT_GT(t.sub_Ik_voedingspunt[1], 0);
    EXPECT_EQ(t.sub_Ik_voedingspunt[2], t.sub_Ik_voedingspunt[1]);
    EXPECT_EQ(t.sub_Ik_min_voedingspunt[2], t.sub_Ik_min_voedingspunt[1]);
    EXPECT_LT(t.sub_Ik_voedingspunt[3], t.sub_Ik_voedingspunt[2]);

    // Without a fault calculation the points have no currents.
    m().basis_geg_trunk_DC[0].doeGeenKortsluitberekening = true;
    ASSERT_FALSE(calculate().trunk);
    EXPECT_EQ(t.sub_Ik_voedingspunt[1], 0);
    EXPECT_EQ(t.sub_Ik_min_voedingspunt[1], 0);
}

// The end of each branch as the AC trunk takes its branch ends: the branch zuded behind its own
// device, the segments up to its branch point in front, fed by the trunk's supply. By hand,
// Ik = c·U / (c·U / Ik_supply + 2·(ΣR_segments + R_branch)) with IEC 60228's R20 per pole for
// the largest (within 2 %, with the loads' feedback the engine adds for the branch's current)
// and R at θe, α = 0.00393, for the smallest (within 3 % and never above it: the branch device
// and the connections add to that loop). A sub-trunk's branch has no end of its own.
// B breakers on the branches: a C16 not made for DC is sure to trip within 5 s only from
// 1.4 x 10 In = 224 A (the record's band 225 A), more than the 197 A left at branch 3's end,
// which no branch size can raise past the segments in front; a B16 needs 112 A.
// The report gives each device the breaking capacity of the place it sits: the feed device the
// supply's largest current at the trunk's start, each branch device the largest current at the
// end of its segment (2·R20 of the laid segments before it, IEC 60228), and the branch table's
// Ik max the same figure, not the smaller one at the branch's far end. Rounded up, never down.
TEST_F(DcTrunk, EachDevicePrintsTheBreakingCapacityOfTheTrunkPointItSitsAt)
{
    rows(3, 3, 30, 5);
    dc().subs_met_beveiliging = true;
    ASSERT_FALSE(calculate().trunk);
    const model::lijst21 &t = dc();
    const model::lijst1 &bt = std::as_const(m().basis_geg_trunk_DC)[0];
    ASSERT_EQ(bt.keuze_kortsluitvermogen_voeding, 1);
    fixtures::KeepingPrinter printer;
    services::ReportPrinter *previous = services::install_report_printer(&printer);
    print_dc_stamvelmo_rapport(0, QString(), false);
    services::install_report_printer(previous);
    const QString all = printer.lines.join(QLatin1Char('\n'));
    const auto printed = [&](const QString &label) {
        const QStringList found = printer.lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(label) + QStringLiteral(" *:  ")));
        EXPECT_EQ(found.size(), 1) << label.toStdString() << "\n" << all.toStdString();
        if (found.size() != 1)
            return 0.0;
        const QRegularExpressionMatch v = QRegularExpression(QStringLiteral(">=\\s*([0-9.]+)\\s+\\[kA\\]")).match(found[0]);
        EXPECT_TRUE(v.hasMatch()) << found[0].toStdString();
        return v.captured(1).toDouble() * 1000;
    };
    const double terug_per_a = bt.incl_terugwerking_en_nauwkeurigheidspanning ? model::definition_globals().terugwerking : 0;
    const double cu_max = sizing::spanningsfactor(true, bt) * 230;
    const double feed_hand = bt.kortsluitvermogen_voeding_max * 1000 + terug_per_a * t.main_stroom[1];
    // Two figures, the last rounded up.
    const auto step = [](double a) { return std::pow(10.0, std::floor(std::log10(a)) - 1); };
    const double feed = printed(QStringLiteral("Breaking capacity (Ics)"));
    EXPECT_GE(feed, feed_hand * 0.99);
    EXPECT_LE(feed, feed_hand * 1.01 + step(feed_hand));
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    double r20 = 0;
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        r20 += velmo::test::iec60228_cu.at(sizes[t.main_doorsnedenr[1][w]]) / 1000 * 30 / t.main_parallel[1][w];
        const double hand = cu_max / (cu_max / (bt.kortsluitvermogen_voeding_max * 1000) + 2 * r20) + terug_per_a * t.main_stroom[w];
        const int nummer = t.nummerfirstpole - 1 + w;
        const double branch = printed(QStringLiteral("Breaking capacity (Ics) branch ") + QString::number(nummer));
        EXPECT_GE(branch, t.sub_Ik_voedingspunt[w] - 1e-6) << "never rounded down";
        EXPECT_GE(branch, hand * 0.98);
        EXPECT_LE(branch, hand * 1.02 + step(hand));
        EXPECT_GT(branch, t.sub_ik_max[w]) << "the segment's end, not the branch's";
        // The branch table's row: "Ikmax/Ikmin" at the end.
        const QStringList row = printer.lines.filter(QRegularExpression(QStringLiteral("^ ") + QString::number(nummer).rightJustified(2) + QStringLiteral(" .*\\s([0-9.]+)/\\s*([0-9.]+)$")));
        ASSERT_FALSE(row.isEmpty()) << all.toStdString();
        const QRegularExpressionMatch ik = QRegularExpression(QStringLiteral("([0-9.]+)/\\s*([0-9.]+)$")).match(row.last());
        EXPECT_GE(ik.captured(1).toDouble() * 1000, hand * 0.98) << row.last().toStdString();
        EXPECT_LE(ik.captured(1).toDouble() * 1000, hand * 1.02 + step(hand)) << row.last().toStdString();
    }
}

TEST_F(DcTrunk, EachBranchEndTakesItsCurrentsAsTheAcTrunksBranchEnds)
{
    rows(3, 3, 30, 12);
    branch_breakers(200);
    dc().sub_circuit[2] = 66;
    dc().sub_stamvelmonr_aftakking[2] = 4;
    ASSERT_FALSE(calculate().trunk);
    const model::lijst21 &t = dc();
    const model::lijst1 &bt = std::as_const(m().basis_geg_trunk_DC)[0];
    ASSERT_EQ(bt.keuze_kortsluitvermogen_voeding, 1);
    const model::lijst2 &kt = std::as_const(m().zlk_trunk_DC)[0];
    const model::lijst2 &kb = std::as_const(m().zlk_branch_DC)[0];
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    const double cu_max = sizing::spanningsfactor(true, bt) * 230, cu_min = sizing::spanningsfactor(false, bt) * 230;
    const auto pool = [&](int size, double metres, int parallel, double theta_e) {
        const double r20 = velmo::test::iec60228_cu.at(sizes[size]) / 1000 * metres / parallel;
        return std::pair{r20, r20 * (1 + 0.00393 * (theta_e - 20))};
    };
    double seg20 = 0, seg_e = 0;
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const int s = t.main_doorsnedenr[1][w];
        const auto [r20, r_e] = pool(s, 30, t.main_parallel[1][w], sizing::kortsluit_temperatuur(kt, false, 0, s));
        seg20 += r20;
        seg_e += r_e;
        if (w == 2) {
            EXPECT_EQ(t.sub_ik_max[w], 0);
            EXPECT_EQ(t.sub_ik_min[w], 0);
            continue;
        }
        const int sb = t.sub_doorsnedenr[w];
        ASSERT_GE(sb, 1);
        const auto [b20, b_e] = pool(sb, 12, t.sub_parallel[w], sizing::kortsluit_temperatuur(kb, false, 0, sb));
        const double terug = bt.incl_terugwerking_en_nauwkeurigheidspanning
                                 ? t.sub_stroom[w] * model::definition_globals().terugwerking : 0;
        const double max = cu_max / (cu_max / (bt.kortsluitvermogen_voeding_max * 1000) + 2 * (seg20 + b20)) + terug;
        const double min = cu_min / (cu_min / (bt.kortsluitvermogen_voeding_min * 1000) + 2 * (seg_e + b_e));
        EXPECT_NEAR(t.sub_ik_max[w], max, 0.02 * max);
        EXPECT_NEAR(t.sub_ik_min[w], min, 0.03 * min);
        EXPECT_LE(t.sub_ik_min[w], min * 1.001);
        EXPECT_LT(t.sub_ik_max[w], t.sub_Ik_voedingspunt[w]) << "the branch zuded lies in the loop";
    }

    // Without a fault calculation the ends have no currents.
    m().basis_geg_trunk_DC[0].doeGeenKortsluitberekening = true;
    m().basis_geg_branch_DC[0].doeGeenKortsluitberekening = true;
    ASSERT_FALSE(calculate().trunk);
    EXPECT_EQ(t.sub_ik_max[1], 0);
    EXPECT_EQ(t.sub_ik_min[1], 0);
}

// A DC sub-trunk is fed at its branch point, not at the main trunk's supply: the main trunk's
// segments in front weaken its far end's fault. Its supply is the point's smallest current, so
// 1/Ik at its far end grows by what the longer main trunk adds to the point's loop, by hand
// Δ(1/Ik_min) = 2·ΔΣR_θe / (c min·U) with IEC 60228's R20 per pole, α = 0.00393, θe of the
// trunk type at each size (the supply, devices and the sub-trunk itself are the same in both).
// The sub-trunk's branches behind B breakers: a C10 not made for DC is sure to trip within 5 s
// only from 1.4 x 10 In = 140 A (the record's band 141 A), more than the 105 A at its branch
// ends; a B10 needs 70 A.
TEST_F(DcTrunk, ASubTrunkIsFedWithItsBranchPointsCurrents)
{
    const model::lijst2 &kt = std::as_const(m().zlk_trunk_DC)[0];
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    const double cu_min = sizing::spanningsfactor(false, std::as_const(m().basis_geg_trunk_DC)[0]) * 230;
    struct Uitkomst {
        double ik_min_eind = 0, r_hoofd = 0;
    };
    const auto met_hoofdtrunk = [&](double segment_m) {
        rows(3, 3, segment_m, 5);
        dc().sub_circuit[3] = 66;
        dc().sub_stamvelmonr_aftakking[3] = 1;
        dc().sub_kw[3] = 0.25;
        EXPECT_FALSE(calculate().trunk);
        const model::lijst21 &t = dc();
        Uitkomst u;
        for (int w = 1; w <= 3; ++w) {
            const int s = t.main_doorsnedenr[1][w];
            const double r20 = velmo::test::iec60228_cu.at(sizes[s]) / 1000 * segment_m / t.main_parallel[1][w];
            u.r_hoofd += r20 * (1 + 0.00393 * (sizing::kortsluit_temperatuur(kt, false, 0, s) - 20));
        }
        overnemen_dc_fromtrunk_to_trunk(0, 1, 3, true);
        const model::lijst1 &voeding = std::as_const(m().basis_geg_trunk_DC)[1];
        EXPECT_EQ(voeding.keuze_kortsluitvermogen_voeding, 1);
        EXPECT_DOUBLE_EQ(voeding.kortsluitvermogen_voeding_max, t.sub_Ik_voedingspunt[3] / 1000);
        EXPECT_DOUBLE_EQ(voeding.kortsluitvermogen_voeding_min_onbegrensd, t.sub_Ik_min_voedingspunt[3] / 1000);
        model::lijst21 &sub = dc(1);
        sub = model::lijst21{};
        for (int i = 1; i <= 2; ++i) {
            sub.sub_kw[i] = 2;
            sub.main_lengte[i] = 20;
            sub.sub_lengte[i] = 5;
            sub.sub_circuit[i] = 201;
        }
        sub.aantal_aftakkingen = 2;
        branch_breakers(200, 1);
        EXPECT_FALSE(calculate(1).trunk);
        u.ik_min_eind = std::as_const(m().basis_geg_trunk_DC)[1].kortsluitstroom_min;
        return u;
    };
    const Uitkomst kort = met_hoofdtrunk(5), lang = met_hoofdtrunk(25);
    ASSERT_GT(lang.ik_min_eind, 0);
    ASSERT_LT(lang.ik_min_eind, kort.ik_min_eind);
    const double hand = 2 * (lang.r_hoofd - kort.r_hoofd) / cu_min;
    EXPECT_NEAR(1 / lang.ik_min_eind - 1 / kort.ik_min_eind, hand, 0.03 * hand);
}

// Ten loads of 1 kW at 110 V DC, 20 m apart on a trunk of 200 m, each on 5 m of branch zuded:
// sized on its current alone the trunk dropped 54 %. Behind the feed's gG 100 A fuse (90.9 A)
// every segment needs Iz >= 1.6 x 100 / 1.45 = 110.3 A: at least 25 mm² (IEC 60364-5-52 B.52.3,
// XLPE, method C, two loaded conductors: 16 mm² 107 A, 25 mm² 138 A). The trunk's 5 % is shared
// by current times length: segment 1 carries 90.9 A over 20 m and may drop 5 × 10/55 = 0.91 %;
// 2·I·R/U with IEC 60228's 0.268 Ω/km for 70 mm² is 0.89 % at 20 °C and more when warm, 95 mm²
// (0.193 Ω/km) 0.64 % at 20 °C: 95 mm². Each drop is 2·I·R/U with R at the conductor's running
// temperature, within 1 %; together they stay within the 5 %. A branch of 9.09 A gets a C 10 A
// breaker and 1.5 mm² (24 A), 1.0 % over its 5 m at 20 °C.
// The far end's fault is left out: with these sizes one pole is 0.0645 Ω at 20 °C, the loop at
// XLPE's 250 °C 0.246 Ω, with the 5 kA supply's 0.022 Ω about 410 A, below the fuse's 492 A at
// 5 s, so a supply of this strength rightly stops the trunk.
TEST_F(DcTrunk, TheDropOfEachSegmentKeepsTheTrunkWithinItsLimit)
{
    m().basis_geg_trunk_DC[0].Unet = m().basis_geg_branch_DC[0].Unet = 110;
    m().basis_geg_trunk_DC[0].doeGeenKortsluitberekening = true;
    for (model::lijst2 *k : {&m().zlk_trunk_DC[0], &m().zlk_branch_DC[0]}) {
        k->aantalbanen_eronder = k->aantalbanen_ernaast = 0;  // alone on its tray
        k->dumax = 5;
    }
    rows(10, 1, 20, 5);
    const DcStop stop = calculate();
    ASSERT_FALSE(stop.trunk);
    ASSERT_FALSE(stop.tak);
    const model::lijst21 &t = dc();
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    EXPECT_DOUBLE_EQ(t.main_zekering, 100);
    EXPECT_DOUBLE_EQ(sizes[t.main_doorsnedenr[1][1]], 95);
    EXPECT_GT(stop.spanningsverlies, 0) << "the drop decided";
    double totaal = 0;
    model::lijst2 k = std::as_const(m().zlk_trunk_DC)[0];
    for (int w = 1; w <= 10; ++w) {
        SCOPED_TRACE(w);
        const double mm2 = sizes[t.main_doorsnedenr[1][w]];
        ASSERT_EQ(t.main_parallel[1][w], 1);
        EXPECT_GE(mm2, 25);
        EXPECT_NEAR(t.main_stroom[w], (11 - w) * 1000.0 / 110, 1e-9);
        double oppervlak = 0;
        bool fout = false;
        model::lijst1 b = std::as_const(m().basis_geg_trunk_DC)[0];
        b.nom_stroom = t.main_stroom[w];
        const int temp = sizing::bepaal_ader_temp(2, 211, QString(), k, m().schakeling_trunk_DC[0], b,
            {.size = t.main_doorsnedenr[1][w], .parallel = 1, .current = t.main_stroom[w], .use_current = true}, oppervlak, fout);
        const double r = velmo::test::iec60228_cu.at(mm2) / 1000 * 20 * (1 + 0.00393 * (temp - 20));
        EXPECT_NEAR(t.main_du[w], 100 * 2 * t.main_stroom[w] * r / 110, 0.01 * t.main_du[w]);
        totaal += t.main_du[w];
    }
    EXPECT_LE(totaal, 5.0001);
    EXPECT_GT(totaal, 2.5);
    EXPECT_NEAR(dc_totalen(0).du, totaal, 1e-9);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_DOUBLE_EQ(t.sub_zekering[i], 10) << i;
        EXPECT_DOUBLE_EQ(sizes[t.sub_doorsnedenr[i]], 1.5) << i;
        EXPECT_GT(t.sub_du[i], 100 * 2 * (1000.0 / 110) * 12.1e-3 * 5 / 110) << i;
        EXPECT_LT(t.sub_du[i], 1.1 * 100 * 2 * (1000.0 / 110) * 12.1e-3 * 5 / 110) << i;
    }
    // With the far end's fault checked the run stops: the smallest current (about 410 A, see
    // above) does not melt the feed's fuse within 5 s.
    m().basis_geg_trunk_DC[0].doeGeenKortsluitberekening = false;
    EXPECT_TRUE(calculate().trunk);
}

// Ten loads of 0.5 kW at 12 V over 2 km: segment 1 carries 417 A over 200 m and may drop
// 0.91 % of 12 V, 0.109 V, which asks for some 28 000 mm² of copper, more than ten parallel
// zudeds of the largest size. The engine says so and the run stops; nothing is reported as done.
TEST_F(DcTrunk, ADropNoSizeCanKeepIsReported)
{
    m().basis_geg_trunk_DC[0].Unet = m().basis_geg_branch_DC[0].Unet = 12;
    rows(10, 0.5, 200, 5);
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    const DcStop stop = bereken_dc_segmenten_en_takken(0);
    EXPECT_TRUE(stop.trunk);
    bool gemeld = false;
    for (const auto &m : user->messages())
        gemeld = gemeld || m.line1.contains(QStringLiteral("Not possible to calculate cross section for the allowed voltage loss"));
    EXPECT_TRUE(gemeld);
}

// The DC records start as copies of the AC trunk's three-phase defaults; a DC zuded has two
// poles and the earth and is sized on two loaded conductors. With the fixture's laying 6 mm²
// carries 58 A on two loaded conductors, not the 52 A of three (IEC 60364-5-52, XLPE, method C,
// Tables B.52.3 and B.52.5).
TEST_F(DcTrunk, ADcZudedIsSizedOnItsTwoPoles)
{
    ASSERT_TRUE(std::as_const(m().basis_geg_branch_DC)[0].fasen_is_3) << "the fixture's DC records are the AC defaults";
    rows(1, 40 * 0.230, 20, 15);
    calculate();
    for (const model::lijst1 *basis : {&std::as_const(m().basis_geg_trunk_DC)[0], &std::as_const(m().basis_geg_branch_DC)[0]}) {
        EXPECT_FALSE(basis->acdc_is_ac);
        EXPECT_FALSE(basis->fasen_is_3);
        EXPECT_EQ(basis->Unet, 230) << "the voltage is kept";
    }
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    int zes = 1;
    while (sizes[zes] < 6)
        ++zes;
    ASSERT_EQ(sizes[zes], 6);
    EXPECT_EQ(capacity(false, zes), 58);
    expect_smallest_size(false, dc().sub_doorsnedenr[1], dc().sub_parallel[1], 40);
    const model::PlaceRecords r = model::place_records(m(), model::Place::branch_DC, 0);
    EXPECT_EQ(engineering::tel_aantal_aders(*r.zlk, *r.basis_geg, true), 3);
}

// Rows 10 and 11 of 5 kW: segment 10 carries 10 kW, segment 11 5 kW.
TEST_F(DcTrunk, ASegmentCarriesEveryCountedLoadBehindIt)
{
    rows(11, 5, 10, 10);
    for (int i = 1; i <= 9; ++i)
        dc().sub_kw[i] = 0;
    calculate();
    EXPECT_NEAR(dc().main_kw[11], 5, 1e-9);
    EXPECT_NEAR(dc().main_kw[10], 10, 1e-9);
    EXPECT_NEAR(dc().main_stroom[10], 10000.0 / 230, 1e-9);
    EXPECT_NEAR(dc().main_kw[1], 10, 1e-9);
}

// The load codes and the passes: pass 1 counts the loads always on, pass 2 also the conditional
// loads and the batteries; sometimes-loads, feeders and sub-trunks add nothing, but every
// segment is sized with what lies behind it.
TEST_F(DcTrunk, TheSecondPassDecidesWhatEachSegmentCarries)
{
    struct Case {
        int code;
        bool pass1, pass2;
    };
    const Case cases[] = {{201, true, true}, {202, false, true}, {203, false, false}, {211, false, false},
                          {212, false, false}, {221, false, true}, {66, false, false}, {0, false, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(dc_telt_in_pass(c.code, 1), c.pass1) << c.code;
        EXPECT_EQ(dc_telt_in_pass(c.code, 2), c.pass2) << c.code;
    }
    // 201, 203, 201 of 5 kW: segments 3, 2 and 1 carry 5, 5 and 10 kW.
    rows(3, 5, 10, 10);
    dc().sub_circuit[2] = 203;
    for (int run = 0; run < 2; ++run) {
        calculate();
        EXPECT_NEAR(dc().main_kw[3], 5, 1e-9) << run;
        EXPECT_NEAR(dc().main_kw[2], 5, 1e-9) << run;
        EXPECT_NEAR(dc().main_kw[1], 10, 1e-9) << run;
        for (int i = 1; i <= 3; ++i) {
            EXPECT_GE(dc().main_doorsnedenr[1][i], 1) << "segment " << i << " sized";
            EXPECT_GE(dc().sub_doorsnedenr[i], 1) << "branch " << i << " sized";
        }
    }
    // A conditional load counts in pass 2, the one that decides.
    dc().sub_circuit[2] = 202;
    calculate();
    EXPECT_NEAR(dc().main_kw[2], 10, 1e-9);
    EXPECT_NEAR(dc().main_kw[1], 15, 1e-9);
}

// Every calculation starts from the smallest size: a lowered load gets the smaller zuded, and
// the same inputs give the same sizes whatever came before.
TEST_F(DcTrunk, ALoweredLoadGetsTheSmallerSize)
{
    rows(2, 20, 10, 10);  // 87 A a branch at 230 V: within the branches' MCB, which ends at 125 A
    calculate();
    const int groot_tak = dc().sub_doorsnedenr[1];
    const int groot_segment = dc().main_doorsnedenr[1][1];
    for (int i = 1; i <= 2; ++i)
        dc().sub_kw[i] = 2;
    calculate();
    EXPECT_LT(dc().sub_doorsnedenr[1], groot_tak);
    EXPECT_LT(dc().main_doorsnedenr[1][1], groot_segment);
    const int klein = dc().main_doorsnedenr[1][1];
    calculate();
    EXPECT_EQ(dc().main_doorsnedenr[1][1], klein);
}

// A supply of 0 V is refused before anything is divided by it; the trunk keeps no result.
TEST_F(DcTrunk, ASupplyOfZeroVoltsIsRefused)
{
    rows(2, 5, 10, 10);
    m().basis_geg_trunk_DC[0].Unet = 0;
    dc().sub_stroom[1] = -1;
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    const DcBerekenUitkomst uitkomst = bereken_knop_dc_stamvelmo(0, {});
    EXPECT_FALSE(uitkomst.uitgevoerd);
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->messages()[0].line1.contains(QStringLiteral("0 V"))) << user->messages()[0].line1.toStdString();
    // Nothing calculated (a current worked out on 0 V would be infinite), and nothing of a run
    // before kept as though it were this one's.
    EXPECT_EQ(dc().sub_stroom[1], 0);
}

// The press the AC and the DC window share, with what the DC hands in: its start-here hint put
// away, its own window number, and the AC's fault-current notice left as it was.
TEST_F(DcTrunk, APressPutsAwayTheDcHintsAndMarksTheDcWindow)
{
    rows(3, 5, 10, 10);
    model::project_globals().laatste_form_dat_aktief_was = 1;
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u2, 0);
    model::zet_getoond(model::NoticeFlag::getoond_K2S2_I2t_kortsluit_u4u5, 1);
    StamvelmoBerekenStappen stappen;
    std::vector<bool> knoppen;
    stappen.knoppen = [&knoppen](bool aan) { knoppen.push_back(aan); };
    test::ScriptedScope user;
    const DcBerekenUitkomst uitkomst = bereken_knop_dc_stamvelmo(0, stappen);
    ASSERT_TRUE(uitkomst.uitgevoerd);
    EXPECT_FALSE(uitkomst.gestopt);
    const QStringList statuses = user->statuses();
    ASSERT_FALSE(statuses.isEmpty());
    EXPECT_EQ(statuses.first(), QStringLiteral("Preparing calculation"));
    EXPECT_EQ(statuses.last(), QStringLiteral(" Calculation done, data on display updated"));
    EXPECT_EQ(knoppen, (std::vector<bool>{false, true}));
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, dc_trunk_venster);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_starthint_u2), 1);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_K2S2_I2t_kortsluit_u4u5), 1);
}

// A coupling with a number outside the trunks or the rows, or of a DC trunk to itself, is
// refused naming the branch, before the calculate-first notice; nothing is opened.
TEST_F(DcTrunk, ACouplingOutsideTheTrunksOrToItselfIsRefused)
{
    rows(3, 5, 10, 10);
    struct Case {
        int a, b, c;
    };
    for (const Case &k : {Case{3, 3, 2}, Case{0, 0, 2}, Case{0, 3, 56}}) {
        SCOPED_TRACE(testing::Message() << k.a << " " << k.b << " " << k.c);
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        const KoppelUitkomst uitkomst = aanhaken_dc_sub_stamvelmo(k.a, k.b, k.c, false);
        EXPECT_FALSE(uitkomst.gelukt);
        EXPECT_FALSE(uitkomst.geopend);
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_TRUE(user->messages()[0].line1.contains(QStringLiteral("on branch %1,").arg(k.c)))
            << user->messages()[0].line1.toStdString();
        EXPECT_EQ(dc_stamvelmo_volgnr(), 0);
    }
}

// The branch count: an entry raises it, never lowers it; the recount takes the last row with
// power.
TEST_F(DcTrunk, TheBranchCountRisesWithEntriesAndFollowsThePowers)
{
    dc().aantal_aftakkingen = 15;
    check_aantal_aftakkingen_tijdens_invoeren(dc(), 20);
    EXPECT_EQ(dc().aantal_aftakkingen, 20);
    check_aantal_aftakkingen_tijdens_invoeren(dc(), 3);
    EXPECT_EQ(dc().aantal_aftakkingen, 20);
    rows(0, 0, 0, 0);
    dc().sub_kw[55] = 1;
    bepaal_variabele_aantal_aftakkingen(dc());
    EXPECT_EQ(dc().aantal_aftakkingen, 55);
    dc().sub_kw[55] = 0.0001;
    bepaal_variabele_aantal_aftakkingen(dc());
    EXPECT_EQ(dc().aantal_aftakkingen, 1);
}

// The example goes only into an empty main trunk.
TEST_F(DcTrunk, TheExampleGoesOnlyIntoAnEmptyMainTrunk)
{
    ASSERT_TRUE(dc_voorbeeld_in_lege_hoofdtrunk());
    EXPECT_EQ(dc().aantal_aftakkingen, 15);
    EXPECT_EQ(dc().sub_circuit[3], 202);
    EXPECT_EQ(dc().sub_circuit[12], 221);
    EXPECT_DOUBLE_EQ(dc().sub_kw[15], 5);
    dc().sub_kw[2] = 7;
    EXPECT_FALSE(dc_voorbeeld_in_lege_hoofdtrunk());
    EXPECT_DOUBLE_EQ(dc().sub_kw[2], 7);
    rows(0, 0, 0, 0);
    dc().main_lengte[56] = 3;
    EXPECT_FALSE(dc_voorbeeld_in_lege_hoofdtrunk());
}

// The totals come from the DC records: loads and batteries count, feeders do not, a sub-trunk
// counts its own total; the AC trunk's totals are not involved.
TEST_F(DcTrunk, TheTotalPowerComesFromTheDcRecords)
{
    rows(4, 5, 10, 10);
    dc().sub_circuit[2] = 211;
    dc().sub_circuit[3] = 221;
    dc().sub_circuit[4] = 66;
    dc().sub_stamvelmonr_aftakking[4] = 3;
    dc(3).sub_kw[1] = 8;
    dc(3).sub_circuit[1] = 203;
    m().trunk[0].sub_kw[1] = 1000;
    zet_dc_substamvelmo_vermogens(0);
    EXPECT_DOUBLE_EQ(dc().sub_kw[4], 8);
    EXPECT_DOUBLE_EQ(dc().totale_vermogen_stamvelmo, 5 + 5 + 8);
    EXPECT_DOUBLE_EQ(dc().totale_vermogen_stamvelmo_L1, 18);
    EXPECT_DOUBLE_EQ(dc().totale_vermogen_stamvelmo_L2, 0);
}

// A ring not yet calculated has no size of its way back: it shows "-" and is no error. A ring
// without a closing length is refused before anything of it changes.
TEST_F(DcTrunk, AnUnsizedRingClosingSegmentIsNoError)
{
    rows(3, 5, 10, 10);
    dc().ring = 2;
    bool fout = false;
    const DcResultaatTeksten teksten = dc_resultaat_teksten(0, fout);
    EXPECT_FALSE(fout);
    ASSERT_TRUE(teksten.zuded_segment[56]);
    EXPECT_EQ(*teksten.zuded_segment[56], QStringLiteral("-"));
    QStringList keys;
    EXPECT_TRUE(calculate(0, &keys).trunk);
    EXPECT_TRUE(keys.contains(QStringLiteral("trunk.ring.sluitstuk_zonder_lengte"))) << keys.join(u' ').toStdString();
    EXPECT_EQ(dc().main_doorsnedenr[1][1], 0) << "nothing sized";
    EXPECT_EQ(dc().sub_zekering[2], 0);
}

// A DC ring of three 30 A loads at 110 V (3.3 kW each) behind the feed's gG 100 fuse, on
// segments of 6, 9 and 12 m and a closing segment back to the supply. Both poles of a way count
// (2·R), each segment's R from IEC 60228 (25 mm² 0.727 Ω/km at 20 °C), at 20 °C for the largest
// current and at the trunk type's θe (Table 43A) with α = 0.00393 for the smallest; the source is
// c·U / Ik of the supply as the DC trunk takes it.
class DcRing : public DcTrunk {
protected:
    void SetUp() override
    {
        DcTrunk::SetUp();
        m().basis_geg_trunk_DC[0].Unet = m().basis_geg_branch_DC[0].Unet = 110;
        // The drop does not decide: every segment is sized on the feed fuse's capacity alone.
        m().zlk_trunk_DC[0].dumax = 20;
        m().zlk_trunk_DC[0].aantalbanen_eronder = m().zlk_trunk_DC[0].aantalbanen_ernaast = 0;  // alone on its tray
        rows(3, 3.3, 0, 5);
        const double lengte[] = {6, 9, 12};
        for (int w = 1; w <= 3; ++w)
            dc().main_lengte[w] = lengte[w - 1];
        dc().ring = 2;
    }

    // One pole of segment w (Ω), as sized.
    static double pool(int w, bool warm)
    {
        const model::lijst21 &t = dc();
        const int s = t.main_doorsnedenr[1][w];
        const double r20 = velmo::test::iec60228_cu.at(model::conductor_tables().sizes.mm2AWG[s]) / 1000 * t.main_lengte[w] /
                           t.main_parallel[1][w];
        if (!warm)
            return r20;
        const double theta_e = sizing::kortsluit_temperatuur(std::as_const(m().zlk_trunk_DC)[0], false, 0, s);
        return r20 * (1 + 0.00393 * (theta_e - 20));
    }
    // The poles of the way to point w: through segments 1..w, or round through 56 and n..w + 1.
    static double weg(int w, bool rond, bool warm)
    {
        double r = 0;
        if (!rond) {
            for (int j = 1; j <= w; ++j)
                r += pool(j, warm);
            return r;
        }
        r = pool(56, warm);
        for (int j = 3; j > w; --j)
            r += pool(j, warm);
        return r;
    }
    static double cu(bool max) { return sizing::spanningsfactor(max, std::as_const(m().basis_geg_trunk_DC)[0]) * 110; }
    static double ik(bool max, double pool_r)
    {
        const model::lijst1 &bt = std::as_const(m().basis_geg_trunk_DC)[0];
        const double bron = (max ? bt.kortsluitvermogen_voeding_max : bt.kortsluitvermogen_voeding_min) * 1000;
        return cu(max) / (cu(max) / bron + 2 * pool_r);
    }
};

// The way back is sized: fed from its other end the closing segment carries all 90 A and, as
// every segment, what the gG 100 needs (Iz >= 1.6 x 100 / 1.45 = 110 A: 25 mm², IEC 60364-5-52
// B.52.3). Closed, each point's largest current is the two ways in parallel; its smallest is that
// of the ring opened beside it on the side that leaves the longer way: point 1 (6 m against
// 8 + 12 + 9 = 29 m) opened at segment 1, point 2 (15 m against 20 m) at segment 2, point 3
// (27 m against 8 m) at the closing segment. Each figure by hand within 2 % (largest, with the
// loads' feedback) and 3 % (smallest, never above: the feed fuse's resistance adds).
TEST_F(DcRing, EachPointTakesTheLargerClosedAndTheWeakerOpenState)
{
    dc().main_lengte[56] = 8;
    QStringList keys;
    const DcStop stop = calculate(0, &keys);
    ASSERT_FALSE(stop.trunk) << keys.join(u' ').toStdString();
    ASSERT_FALSE(stop.tak);
    const model::lijst21 &t = dc();
    const model::lijst1 &bt = std::as_const(m().basis_geg_trunk_DC)[0];
    ASSERT_EQ(bt.keuze_kortsluitvermogen_voeding, 1);
    EXPECT_DOUBLE_EQ(t.main_zekering, 100);
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    ASSERT_GE(t.main_doorsnedenr[1][56], 1) << "the way back is sized";
    EXPECT_DOUBLE_EQ(sizes[t.main_doorsnedenr[1][56]], 25);
    EXPECT_NEAR(t.main_stroom[56], 90, 1e-9);
    for (int w = 1; w <= 3; ++w)
        EXPECT_DOUBLE_EQ(sizes[t.main_doorsnedenr[1][w]], 25) << w;
    const int geopend[] = {1, 2, 56};
    const DcTotalen totalen = dc_totalen(0);
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const double heen20 = weg(w, false, false), rond20 = weg(w, true, false);
        const double terug = bt.incl_terugwerking_en_nauwkeurigheidspanning ? t.main_stroom[w] * model::definition_globals().terugwerking : 0;
        const double max = ik(true, heen20 * rond20 / (heen20 + rond20)) + terug;
        EXPECT_NEAR(t.sub_Ik_voedingspunt[w], max, 0.02 * max);
        EXPECT_GT(t.sub_Ik_voedingspunt[w], ik(true, std::min(heen20, rond20)) + terug) << "above either open state";
        const double min = std::min(ik(false, weg(w, false, true)), ik(false, weg(w, true, true)));
        EXPECT_NEAR(t.sub_Ik_min_voedingspunt[w], min, 0.03 * min);
        EXPECT_LE(t.sub_Ik_min_voedingspunt[w], min * 1.001);
        EXPECT_EQ(totalen.ring_geopend[std::size_t(w)], geopend[w - 1]);
    }
    // The end is point 3, its smallest from the ring opened at the closing segment.
    ASSERT_TRUE(totalen.ik_min && totalen.ik_max);
    EXPECT_NEAR(*totalen.ik_min * 1000, t.sub_Ik_min_voedingspunt[3], 1e-6 * t.sub_Ik_min_voedingspunt[3]);
    EXPECT_GE(*totalen.ik_max * 1000, t.sub_Ik_voedingspunt[3] - 1e-6);
    // Its length counts in the trunk's, and its size is shown.
    EXPECT_DOUBLE_EQ(totalen.lengte, 6 + 9 + 12 + 8);
    bool fout = false;
    const DcResultaatTeksten teksten = dc_resultaat_teksten(0, fout);
    ASSERT_TRUE(teksten.zuded_segment[56]);
    EXPECT_NE(*teksten.zuded_segment[56], QStringLiteral("-"));
    EXPECT_FALSE(fout);

    // The report prints the way back and, per point, the state its smallest current came from.
    fixtures::KeepingPrinter printer;
    services::ReportPrinter *previous = services::install_report_printer(&printer);
    print_dc_stamvelmo_rapport(0, QString(), false);
    services::install_report_printer(previous);
    const QString all = printer.lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(services::catalogue_text(u"trunk.rapport.ring_kleinste_kop", services::taal))) << all.toStdString();
    for (const QString &staat : {ring_geopend_tekst(1), ring_geopend_tekst(2), ring_geopend_tekst(56)})
        EXPECT_TRUE(all.contains(staat)) << staat.toStdString();
}

// The same ring closed by 200 m back to the supply: opened at segment 1, point 1 is fed round
// 200 + 12 + 9 = 221 m, one pole at 250 °C 0.31 Ω, and gets some 215 A, below the 290 A under
// which IEC 60269-1 lets a gG 100 run 10 s: the fuse does not clear it within 5 s. The run stops
// naming the point and the opened segment, where the trunk fed from one side (its far end 27 m
// out) is signed.
TEST_F(DcRing, APointTheOpenedRingLeavesUnprotectedStopsTheRun)
{
    dc().main_lengte[56] = 200;
    QStringList keys, texts;
    EXPECT_TRUE(calculate(0, &keys, &texts).trunk);
    const qsizetype bericht = keys.indexOf(QStringLiteral("trunk.ring.punt_niet_beveiligd"));
    ASSERT_GE(bericht, 0) << keys.join(u' ').toStdString();
    EXPECT_TRUE(texts[bericht].startsWith(QStringLiteral("Point 1 of the ring"))) << texts[bericht].toStdString();
    // The opened state by the name the report and the window give it.
    EXPECT_TRUE(texts[bericht].contains(QStringLiteral("with the ") + ring_geopend_tekst(1) + QStringLiteral(":"))) << texts[bericht].toStdString();
    EXPECT_FALSE(dc_totalen(0).ik_min) << "no smallest current is signed";
    // By hand on the sizes the passes chose (25 mm² each, as the gG 100 asks).
    const double rond = ik(false, weg(1, true, true));
    EXPECT_LT(rond, 290);
    EXPECT_GT(rond, 200);

    dc().ring = 1;
    keys.clear();
    ASSERT_FALSE(calculate(0, &keys).trunk) << keys.join(u' ').toStdString();
    EXPECT_GT(dc().sub_Ik_min_voedingspunt[3], 580 / 0.9);
}

// A branch the opened ring leaves unprotected: branch 1 carries 50 A (5.5 kW) behind its C 50
// breaker, the others 20 A, closed by 40 m. Through segment 1 point 1 gets about 2790 A, fed round
// over 40 + 12 + 9 = 61 m (the ring opened at segment 1) about 590 A, which still clears the feed's
// gG 100 within 5 s (IEC 60269-1: 580 A) but no size of the branch zuded proves behind the C 50:
// the run stops naming branch 1 and segment 1, where the trunk fed from one side is signed.
TEST_F(DcRing, ABranchTheOpenedRingLeavesUnprotectedStopsTheRun)
{
    dc().sub_kw[1] = 5.5;
    dc().sub_kw[2] = dc().sub_kw[3] = 2.2;
    dc().main_lengte[56] = 40;
    QStringList keys, texts;
    EXPECT_TRUE(calculate(0, &keys, &texts).trunk);
    const qsizetype bericht = keys.indexOf(QStringLiteral("trunk.ring.aftakking_niet_beveiligd"));
    ASSERT_GE(bericht, 0) << keys.join(u' ').toStdString();
    EXPECT_TRUE(texts[bericht].startsWith(QStringLiteral("Branch 1 of the ring"))) << texts[bericht].toStdString();
    // The opened state by the name the report and the window give it.
    EXPECT_TRUE(texts[bericht].contains(QStringLiteral("with the ") + ring_geopend_tekst(1) + QStringLiteral(":"))) << texts[bericht].toStdString();
    EXPECT_FALSE(keys.contains(QStringLiteral("trunk.ring.punt_niet_beveiligd"))) << "the trunk's own points hold";
    EXPECT_DOUBLE_EQ(dc().sub_zekering[1], 50);
    const double rond = ik(false, weg(1, true, true)), heen = ik(false, weg(1, false, true));
    EXPECT_GT(rond, 580);
    EXPECT_LT(rond, 0.25 * heen);

    dc().ring = 1;
    keys.clear();
    ASSERT_FALSE(calculate(0, &keys).trunk) << keys.join(u' ').toStdString();
    EXPECT_NEAR(dc().sub_Ik_min_voedingspunt[1], heen, 0.03 * heen);
    EXPECT_GT(dc().sub_ik_min[1], 2 * rond);
}

// A sub-trunk coupled to a branch: the main trunk is calculated first, the main trunk's records
// and its branch point's currents as the supply are handed over, the DC window's trunk number follows and the AC trunk's does not;
// Close brings the main trunk back after its notice.
TEST_F(DcTrunk, ASubTrunkIsCalculatedFromItsMainTrunkAndHandedBack)
{
    rows(8, 5, 10, 10);
    dc().sub_omschr[7] = QStringLiteral("pumps");
    model::lijst1 &voeding = m().basis_geg_trunk_DC[0];
    voeding.keuze_kortsluitvermogen_voeding = 1;
    voeding.kortsluitvermogen_voeding_max = 12.5;
    m().zlk_trunk_DC[3].lengte = 77;
    m().stamvelmo_volgnr = 0;
    KoppelUitkomst uitkomst;
    {
        test::ScriptedScope user;
        user->answer_values(QStringList{QStringLiteral(" 3   ()"), {}, {}, {}}, QStringLiteral("on branch nr 7"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Open trunk zuded nr. 3"));
        user->answer_message(platform::ResultSecond, QStringLiteral("Take over the zuded-parameters"));
        uitkomst = bepaal_dc_sub_circuit_uit_item(7, 6);
        ASSERT_EQ(user->value_queries().size(), 1u);
        EXPECT_EQ(user->value_queries()[0].rows[0].items[6], QStringLiteral(" 7   (pumps)"));
    }
    EXPECT_TRUE(uitkomst.geopend);
    EXPECT_EQ(dc_stamvelmo_volgnr(), 3);
    EXPECT_EQ(m().stamvelmo_volgnr, 0) << "the AC trunk window keeps its own trunk";
    EXPECT_EQ(dc().sub_circuit[7], 66);
    EXPECT_EQ(dc().sub_stamvelmonr_aftakking[7], 3);
    // Calculated first: the sub-trunk branch carries 0.25 kW, which no pass counts.
    EXPECT_DOUBLE_EQ(dc().sub_kw[7], 0.25);
    EXPECT_NEAR(dc().main_kw[1], 7 * 5, 1e-9);
    EXPECT_GE(dc().main_doorsnedenr[1][1], 1);
    // Fed at branch 7: its point's currents, weaker than the main trunk's 12.5 kA supply.
    EXPECT_EQ(m().basis_geg_trunk_DC[3].keuze_kortsluitvermogen_voeding, 1);
    EXPECT_DOUBLE_EQ(m().basis_geg_trunk_DC[3].kortsluitvermogen_voeding_max, dc().sub_Ik_voedingspunt[7] / 1000);
    EXPECT_DOUBLE_EQ(m().basis_geg_trunk_DC[3].kortsluitvermogen_voeding_min, dc().sub_Ik_min_voedingspunt[7] / 1000);
    EXPECT_LT(m().basis_geg_trunk_DC[3].kortsluitvermogen_voeding_max, 12.5);
    EXPECT_EQ(m().basis_geg_trunk_DC[3].Unet, 230);
    EXPECT_DOUBLE_EQ(m().zlk_trunk_DC[3].lengte, 77) << "no take-over keeps the sub-trunk's own zuded";
    EXPECT_EQ(dc(3).sub_omschr[0], QStringLiteral("pumps"));

    const StamvelmoUiterlijk u = dc_stamvelmo_uiterlijk();
    EXPECT_TRUE(u.sub);
    EXPECT_EQ(u.aftakking, 7);
    EXPECT_EQ(u.sluiten_opschrift, QStringLiteral("&Close sub 3"));

    // The close notice with its "niet meer tonen": the flag is set and the main trunk returns.
    model::zet_getoond(model::NoticeFlag::getoond_subtrunk_wordt_gesloten, 0);
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("subtrunk no. 3, connected to junction no. 7"));
        EXPECT_EQ(sluiten_dc_stamvelmo(), Sluiten::hoofdstamvelmo_tonen);
        EXPECT_EQ(user->messages().size(), 1u);
    }
    EXPECT_EQ(dc_stamvelmo_volgnr(), 0);
    dc_stamvelmo_volgnr() = 3;
    {
        test::ScriptedScope user;
        EXPECT_EQ(sluiten_dc_stamvelmo(), Sluiten::hoofdstamvelmo_tonen);
        EXPECT_TRUE(user->messages().empty());
    }
    EXPECT_EQ(sluiten_dc_stamvelmo(), Sluiten::venster_sluiten);
}

// The summary the AC and the DC window share: the total, in MW above 9,999 kW.
TEST_F(DcTrunk, TheSummaryShowsTheTotalAndTheShares)
{
    const QString kw = samenvatting_tekst(9999, SamenvattingFasen{9999, 0, 0, 9999}, QStringLiteral(" x"));
    EXPECT_TRUE(kw.contains(QStringLiteral("9999 kW"))) << kw.toStdString();
    const QString mw = samenvatting_tekst(10000, SamenvattingFasen{10000, 0, 0, 10000}, QStringLiteral(" x"));
    EXPECT_TRUE(mw.contains(QStringLiteral(" 10.0 MW"))) << mw.toStdString();
    EXPECT_TRUE(mw.contains(QStringLiteral("L1 = 10.0 MW"))) << mw.toStdString();
    EXPECT_TRUE(mw.endsWith(QStringLiteral(" Criterion:  x"))) << mw.toStdString();
}

// Every segment hangs behind the one feed device, which clears a fault just behind its start: a
// D breaker, which publishes no let-through, lets through Ik² over half a cycle there
// (IEC 60364-4-43 434.5.2, k = 143 for XLPE copper). From a supply of 25 kA the first segment
// takes 25 mm² (6 250 000 A²s against 16 mm²'s 5 234 944), the second, at the 10.3 kA behind 10 m
// of it, 10 mm² (1 054 000 against 6 mm²'s 736 164), the far end, at the 4.1 kA behind those,
// 4 mm² (171 000 against 2.5 mm²'s 127 806); the load alone needs 1.5 mm² for each. By hand per
// pole: the source c·U/(2·Ik) = 1.1·230/50 000 = 5.06 mΩ, 10 m of 25 mm² 7.27 mΩ and of 10 mm²
// 18.3 mΩ (IEC 60228 at 20 °C): 253 V / (2·12.33 mΩ) = 10.26 kA, 253 V / (2·30.63 mΩ) = 4.13 kA.
// The loads (3 x 0.4 kW, 5.2 A) take a D6: not made for DC it is sure to trip within 5 s from
// 1.4 x 20 In = 168 A (the record's band 168.8 A), which the far end reaches once its own
// segment is raised; the far end's check raises that segment alone, and a D8's 225 A lies
// beyond the 218 A that 20 m of 1.5 mm² in front leave there.
TEST_F(DcTrunk, EverySegmentHoldsWhatTheFeedBreakerLetsThroughAtItsStart)
{
    rows(3, 0.4, 10, 5);
    model::lijst5 &voeding = m().schakeling_trunk_DC[0];
    voeding.veiligheidtype_serienr = 202;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), voeding, true);
    model::apply_device_type_settings(voeding);
    const DcStop stop = calculate();
    ASSERT_FALSE(stop.tak || stop.trunk);
    EXPECT_EQ(dc().main_zekering, 6);
    const double verwacht[] = {25, 10, 4};
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(model::conductor_tables().sizes.mm2AWG[dc().main_doorsnedenr[1][i]], verwacht[i - 1]) << "segment " << i;
    EXPECT_NEAR(dc().sub_Ik_voedingspunt[1], 10300, 300);
    EXPECT_NEAR(dc().sub_Ik_voedingspunt[2], 4100, 200);
}

// A zuded raised for a fault after its drop was checked has the drop of the size it ends with:
// three 0.4 kW loads (1.739 A) on 10 m segments and 5 m branches behind a 6 A feed. The far
// end's 10 m segment goes from 1.5 to 4 mm² for the fault at its end; branch 1 from 1.5 to
// 10 mm² for what its breaker lets through just behind it, about 10.3 kA on DC, where no
// breaker is shown to limit: (10.3 kA)² over 10 ms, 1.06·10⁶ A²s, beyond 6 mm²'s k²S² of
// 7.4·10⁵ (k = 143). By hand u = 2 I R / U with IEC 60228's 4.61 and 1.83 Ω/km at 30 °C
// (α = 0.00393; 1.7 A does not warm them): 0.0725 % and 0.0144 %, where 1.5 mm² gave 0.191 %
// and 0.095 %.
TEST_F(DcTrunk, AZudedRaisedForItsShortCircuitHasTheDropOfItsSize)
{
    rows(3, 0.4, 10, 5);
    model::lijst5 &voeding = m().schakeling_trunk_DC[0];
    voeding.veiligheidtype_serienr = 202;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), voeding, true);
    model::apply_device_type_settings(voeding);
    ASSERT_FALSE(calculate().trunk);
    const model::lijst21 &t = dc();
    const auto &sizes = model::conductor_tables().sizes.mm2AWG;
    ASSERT_EQ(sizes[t.main_doorsnedenr[1][3]], 4);
    ASSERT_EQ(sizes[t.sub_doorsnedenr[1]], 10);
    ASSERT_EQ(t.main_parallel[1][3], 1);
    ASSERT_EQ(t.sub_parallel[1], 1);
    const double i = 400.0 / 230;
    const auto drop = [i](double ohm_per_km, double metres) {
        return 100 * 2 * i * ohm_per_km / 1000 * metres * (1 + 0.00393 * 10) / 230;
    };
    EXPECT_NEAR(t.main_du[3], drop(4.61, 10), 0.01 * drop(4.61, 10));
    EXPECT_NEAR(t.sub_du[1], drop(1.83, 5), 0.01 * drop(1.83, 5));
    // Each row names the fault at its end as what decided its size.
    EXPECT_TRUE(t.main_kriterium_keuze[3].contains(QStringLiteral("length"))) << t.main_kriterium_keuze[3].toStdString();
    EXPECT_TRUE(t.sub_kriterium_keuze[1].contains(QStringLiteral("length"))) << t.sub_kriterium_keuze[1].toStdString();
}

} // namespace
} // namespace velmo::trunk
namespace velmo::trunk {
namespace {

// A printed largest fault current is what the devices there must break: never rounded down. The
// branch points of three loads of 3 kW at 230 V DC, 30 m apart, carry about 2149, 1127 and
// 758 A (see above); the nearest figure printed the first as 2.1 kA. The smallest prints at the
// nearest figure. Both the segment table and the contents page take the point's currents.
TEST_F(DcTrunk, APrintedBranchPointsLargestCurrentIsNeverRoundedDown)
{
    rows(3, 3, 30, 5);
    ASSERT_FALSE(calculate().trunk);
    const model::lijst21 &t = dc();
    ASSERT_GT(t.sub_Ik_voedingspunt[1], 2100);
    ASSERT_LT(t.sub_Ik_voedingspunt[1], 2150);
    // Printed "max/min" in kA against the calculated currents: the largest at or above its
    // current, the smallest within half a unit of the figure it ends in.
    const auto check = [](const QString &paar, double max, double min) {
        const QStringList delen = paar.trimmed().split(QLatin1Char('/'));
        ASSERT_EQ(delen.size(), 2) << paar.toStdString();
        const double p_max = services::typed_number(delen[0]).value_or(-1);
        const double p_min = services::typed_number(delen[1]).value_or(-1);
        EXPECT_GE(p_max, max / 1000) << paar.toStdString();
        EXPECT_LE(p_max, max / 1000 * 1.05) << paar.toStdString();
        const int decimalen = delen[1].contains(QLatin1Char('.')) ? int(delen[1].size() - delen[1].indexOf(QLatin1Char('.')) - 1) : 0;
        EXPECT_NEAR(p_min, min / 1000, 0.5 * std::pow(10.0, -decimalen) + 1e-9) << paar.toStdString();
    };

    fixtures::KeepingPrinter printer;
    services::ReportPrinter *previous = services::install_report_printer(&printer);
    print_dc_stamvelmo_rapport(0, QString(), false);
    services::install_report_printer(previous);
    const int kop = int(printer.lines.indexOf(QRegularExpression(QStringLiteral("^OVERVIEW TRUNK SECTIONS"))));
    ASSERT_GE(kop, 0) << printer.lines.join(QLatin1Char('\n')).toStdString();
    for (int w = 1; w <= 3; ++w) {
        SCOPED_TRACE(w);
        const QString &regel = printer.lines[kop + 4 + w];
        const QRegularExpressionMatch paar = QRegularExpression(QStringLiteral("\\s(\\S+/\\S+)\\s")).match(regel);
        ASSERT_TRUE(paar.hasMatch()) << regel.toStdString();
        check(paar.captured(1), t.sub_Ik_voedingspunt[w], t.sub_Ik_min_voedingspunt[w]);
    }

    // The contents page names the feed of a sub-trunk coupled at branch 1 by that point's currents.
    dc().sub_circuit[1] = 66;
    dc().sub_stamvelmonr_aftakking[1] = 1;
    dc(1).aantal_aftakkingen = 1;
    const print::ReportContents inhoud = trunk_inhoud(t, std::as_const(m().basis_geg_trunk_DC)[0], std::as_const(m().trunk_DC), false);
    ASSERT_EQ(inhoud.parts.size(), 1u);
    const QRegularExpressionMatch paar = QRegularExpression(QStringLiteral("Ik max/min = (\\S+/\\S+) kA")).match(inhoud.parts[0].line);
    ASSERT_TRUE(paar.hasMatch()) << inhoud.parts[0].line.toStdString();
    check(paar.captured(1), t.sub_Ik_voedingspunt[1], t.sub_Ik_min_voedingspunt[1]);
}

// The report prints the feed device's conventional tripping current I2 with its I2 / 1.45: three
// loads of 3 kW at 230 V DC take a gG 40 A, whose conventional fusing current is 1.6 In = 64 A
// (IEC 60269-1, In >= 16 A), I2 / 1.45 = 44 A. The calculation kept I2 / 1.45 alone and the
// report printed I2 as 0.0 A.
TEST_F(DcTrunk, TheReportPrintsTheFeedFusesConventionalTrippingCurrent)
{
    rows(3, 3, 30, 5);
    ASSERT_FALSE(calculate().trunk);
    ASSERT_DOUBLE_EQ(dc().main_zekering, 40);
    fixtures::KeepingPrinter printer;
    services::ReportPrinter *previous = services::install_report_printer(&printer);
    print_dc_stamvelmo_rapport(0, QString(), false);
    services::install_report_printer(previous);
    const QStringList i2 = printer.lines.filter(QRegularExpression(QStringLiteral("^Tripping value overload I₂ ")));
    const QStringList i2_145 = printer.lines.filter(QRegularExpression(QStringLiteral("^Tripping value overload I₂/1.45 ")));
    ASSERT_EQ(i2.size(), 1) << printer.lines.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(i2_145.size(), 1);
    const auto waarde = [](const QString &regel) {
        return services::typed_number(regel.section(QLatin1Char(':'), 1).remove(QStringLiteral("[A]"))).value_or(-1);
    };
    EXPECT_NEAR(waarde(i2[0]), 64, 0.5) << i2[0].toStdString();
    EXPECT_NEAR(waarde(i2_145[0]), 64 / 1.45, 0.5) << i2_145[0].toStdString();
}

// A DC cable's return carries the line's whole current (IEC 60364-5-52 524.2.1): a half return
// on the trunk and the branches ("95+95+50") is sized, shown and kept at the line's size, with a
// notice, and the far end's smallest fault current is that of two full-size poles: below
// c·U / (c·U / Ik + 2·R20) of the segment at 20 °C with the supply's smallest 5 kA.
TEST_F(DcTrunk, AThinnerReturnIsTheLinesSize)
{
    rows(1, 10, 20, 15);
    for (model::lijst2 *k : {&m().zlk_trunk_DC[0], &m().zlk_trunk_DC_r2[0], &m().zlk_branch_DC[0], &m().zlk_branch_DC_r2[0]})
        k->nul = 2;
    model::zet_getoond(model::NoticeFlag::getoond_nul_als_1fase, 0);
    DcStop stop;
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        stop = bereken_dc_segmenten_en_takken(0);
        const auto &shown = user->messages();
        EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const auto &message) {
                      return message.line1.contains(QStringLiteral("was thinner than the line conductor"))
                             && message.line2.contains(QStringLiteral("524.2.1"));
                  }),
                  1);
    }
    ASSERT_FALSE(stop.trunk);
    ASSERT_FALSE(stop.tak);
    for (const model::lijst2 *k : {&m().zlk_trunk_DC[0], &m().zlk_trunk_DC_r2[0], &m().zlk_branch_DC[0], &m().zlk_branch_DC_r2[0]})
        EXPECT_EQ(k->nul, 1);
    const model::PlaceRecords r = model::place_records(m(), model::Place::trunk_DC, 0);
    bool error = false;
    const QString text = engineering::maak_string_van_velmo_doorsnede(2, 21, QString(), 1, *r.basis_geg, *r.zlk, *r.schakeling, false, error);
    EXPECT_FALSE(text.contains(QLatin1Char('+'))) << text.toStdString();
    const model::lijst1 &bt = std::as_const(m().basis_geg_trunk_DC)[0];
    const double r20 = velmo::test::iec60228_cu.at(model::conductor_tables().sizes.mm2AWG[dc().main_doorsnedenr[1][1]]) / 1000 * 20;
    const double cu_min = sizing::spanningsfactor(false, bt) * 230;
    ASSERT_TRUE(dc_totalen(0).ik_min.has_value());
    EXPECT_LT(*dc_totalen(0).ik_min * 1000, cu_min / (cu_min / (bt.kortsluitvermogen_voeding_min * 1000) + 2 * r20));
}

} // namespace
} // namespace velmo::trunk
