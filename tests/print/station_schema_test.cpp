// The supply drawing of the reports on a recording canvas: the station above the main board and
// the elements between the board and a circuit, from a New with the station set by hand.
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/recording_canvas.h"
#include "print/station_schema.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "support/kept_new_project.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velmo::print {
namespace {

class StationSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        model::DataModel &dm = model::data_model();
        model::project_globals().trafoform_trafo_is_actief = 1;
        dm.rail.kVA_trafo = 630;
        dm.rail.aantal_trafos = 2;
        dm.rail.aantal_generators = 0;
        dm.basis_geg_MS.Unet = 10000;
        dm.basis_geg_trafo.Unet = 400;
        dm.zlk_trafo.doorsnedenr = 20;  // as a calculation leaves it
        dm.zlk_trafo.parallel = 2;
    }
    void TearDown() override
    {
        model::reset_project_globals();
        model::program_state().trafomodule_verbonden_netwerk = false;
    }
    template <class Print> static QStringList printed(Print print)
    {
        platform::RecordingCanvas canvas;
        TextPrinter printer(canvas);
        EXPECT_TRUE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("Courier New")));
        print();
        printer.sluit_de_printer();
        QStringList lines;
        for (const platform::DrawnText &t : canvas.texts())
            lines << t.text;
        return lines;
    }
    static QStringList station() { return printed([] { print_trafo_schema(0, 2, 0, 0, true, {}, {}); }); }
    static QStringList chain(const model::lijst5 &device, const model::lijst5 &series = {})
    {
        return printed([&] { print_veiligheid_stepup_ups_extravelmos(1, {}, {}, device, series, true); });
    }
};

TEST_F(StationSchema, UncoupledCircuitPrintsOnlyTheBoardWithItsOwnSupply)
{
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    supply.Unet = 400;
    supply.keuze_kortsluitvermogen_voeding = 1;
    supply.kortsluitvermogen_voeding_max = 25;
    const QStringList lines = printed([] { print_trafo_schema(5, 2, 0, 0, false, {}, {}); });
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("SCHEMATICAL"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("═════╧═══")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("═ 400 V  25 kA"))) << lines[1].toStdString();

    supply.keuze_kortsluitvermogen_voeding = 2;  // a supply not given as a known current
    EXPECT_TRUE(printed([] { print_trafo_schema(5, 2, 0, 0, false, {}, {}); })[1].endsWith(QStringLiteral("═ ")));
}

// The power each transformer zuded carries, and the conductors drawn straight without a change
// of voltage.
TEST_F(StationSchema, TransformerZudedPowerAndWindings)
{
    struct Case {
        const char *name;
        int mv_volt;
        bool per_transformer;
        double kva;
        const char *power;
        bool windings;
    };
    const Case cases[] = {
        {"summed", 10000, false, 630, "     │    (1260 kVA)", true},
        {"per transformer", 10000, true, 630, "     │    (630 kVA)", true},
        {"equal voltages carry one each", 400, false, 630, "     │    (630 kVA)", false},
        {"one volt apart is no change but sums", 401, false, 630, "     │    (1260 kVA)", false},
        {"above 9000 kVA in MVA", 10000, false, 5000, "     │    (10.0 MVA)", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::DataModel &dm = model::data_model();
        dm.basis_geg_MS.Unet = c.mv_volt;
        dm.rail.trafovelmo_berekenen_per_een_trafo = c.per_transformer;
        dm.rail.kVA_trafo = c.kva;
        const QStringList lines = station();
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.power).leftJustified(31))) << lines.join(u'\n').toStdString();
        EXPECT_EQ(lines.filter(QStringLiteral("(͡)")).size(), c.windings ? 1 : 0);
        EXPECT_EQ(lines.count(QStringLiteral("   │    │                 ")), c.windings ? 1 : 2);
        const QString volts = QStringLiteral("400 V").leftJustified(8);
        EXPECT_TRUE(lines.contains(c.windings ? QStringLiteral("  (_)  (_) ") + volts + QString(14, u' ')
                                              : QStringLiteral("   │    │ ") + volts + QString(13, u' ')));
    }
}

// The medium-voltage band's connected power is the external load and every transformer the
// station connects (the rating is one unit's), and the busbar line prints the short-circuit
// currents as the station report does: the figures a current keeps (a whole kA would drop the
// decimal of one below 20 kA), rounded up at the last of them, since the busbar must withstand
// and break them (7908 A reads 8.0 kA, a 26.4 kA peak 27 kAp).
TEST_F(StationSchema, ConnectedPowerCountsEveryTransformerAndTheBusbarCurrentsKeepTheirFigures)
{
    struct Case {
        const char *name;
        int transformers;
        double external_mva;
        double ik, ip;  // A
        const char *connected;
        const char *currents;
    };
    const Case cases[] = {
        {"one transformer", 1, 0, 12400, 26400, "0.63 MVA", "12.4kA  27kAp"},
        {"two transformers", 2, 0, 7908, 15400, "1.3 MVA", "8.0kA  15.4kAp"},
        {"three transformers and an external load", 3, 1.5, 16700, 35000, "3.4 MVA", "16.7kA  35kAp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::DataModel &dm = model::data_model();
        model::project_globals().trafoform_MS_is_actief = 1;
        dm.zlk_MS.doorsnedenr = 20;  // as a calculation leaves it
        dm.zlk_MS.parallel = 1;
        dm.rail.aantal_trafos = c.transformers;
        dm.rail.MVA_external = c.external_mva * 1e6;
        dm.rail.Ik = c.ik;
        dm.rail.Ip = c.ip;
        const QStringList lines = station();
        const QString text = lines.join(u'\n');
        EXPECT_TRUE(lines.contains(QStringLiteral("           │   Connected power: ") + QString::fromUtf8(c.connected)))
            << text.toStdString();
        EXPECT_EQ(lines.filter(QStringLiteral("A  ") + QString::fromUtf8(c.currents) + QStringLiteral("  -")).size(), 1)
            << text.toStdString();
    }
}

TEST_F(StationSchema, GeneratorsOnTheMainBoardFormTheirOwnColumn)
{
    model::DataModel &dm = model::data_model();
    model::project_globals().trafoform_generator_is_actief = 1;
    dm.rail.GeneratorsConnectedToMS = false;
    dm.rail.aantal_generators = 3;
    dm.rail.kVA_generator[1] = 500;
    dm.rail.kVA_generator[2] = 250;
    dm.rail.kVA_generator[3] = 100;
    for (int k = 4; k <= 6; ++k)
        dm.rail.kVA_generator[k] = 0;
    dm.schakeling_generator[1].stepup.kVA = 600;
    dm.schakeling_generator[1].circuit = 62;
    const QStringList lines = station();
    const QString text = lines.join(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("   │    │           ") + QString(13, u' ') + QStringLiteral("[T]")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(G) 500/250/100 kVA ")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("═════╧════════════════════════════╧ ")));
    // More than one generator: the column's zuded is a plain conductor, 31 + 4 characters in.
    const QStringList zuded = lines.filter(QStringLiteral("     /──── "));
    ASSERT_EQ(zuded.size(), 1);
    EXPECT_TRUE(zuded[0].endsWith(QStringLiteral("   │")));
    // The column's conductor stays in one place from the collecting bar down.
    const qsizetype bar = lines.indexOf(QRegularExpression(QStringLiteral(".*──┴─┬──┴───.*")));
    ASSERT_GE(bar, 0);
    EXPECT_EQ(lines[bar].indexOf(u'│', 21), 34);
    EXPECT_EQ(lines[bar + 1].lastIndexOf(u'│'), 34);
}

TEST_F(StationSchema, CircuitDevicesAndStepUpInTheOrderOfTheStepUpSettings)
{
    model::lijst5 device;
    device.circuit = 51;
    device.zekering = 80;
    device.fuse_parallel_ingesteld_door_gebruiker = 1;
    device.veiligheidtype_volgnr = 0;
    const QStringList fuse_or_breaker = chain(device);
    EXPECT_TRUE(fuse_or_breaker.contains(QStringLiteral("       ─┼─┼─ 80 A   ")) ||
                fuse_or_breaker.contains(QStringLiteral("        \\   80 A   ")))
        << fuse_or_breaker.join(u'\n').toStdString();

    // A step-up with the devices on its secondary side: the transformer comes first.
    device.stepup.kVA = 100;
    device.stepup.overzet = 0.5;
    device.stepup.bevlgng_is_prim_op_stepup = false;
    const QStringList secondary = chain(device);
    const qsizetype stepup = secondary.indexOf(QRegularExpression(QStringLiteral("\\s+STEPUP  \\(_\\)\\s+400V")));
    const qsizetype rating = secondary.indexOf(QRegularExpression(QStringLiteral(".* 80 A .*")));
    ASSERT_GE(stepup, 0) << secondary.join(u'\n').toStdString();
    EXPECT_LT(stepup, rating);
    EXPECT_TRUE(secondary.contains(QStringLiteral("                 (_)  800V")));
    EXPECT_FALSE(secondary.contains(QStringLiteral("      ───┴─────────┬────")));
    device.stepup.bevlgng_is_prim_op_stepup = true;
    const QStringList primary = chain(device);
    EXPECT_GT(primary.indexOf(QRegularExpression(QStringLiteral("\\s+STEPUP.*"))),
              primary.indexOf(QRegularExpression(QStringLiteral(".* 80 A .*"))));
    EXPECT_TRUE(primary.contains(QStringLiteral("      ───┴─────────┬────")));
}

} // namespace
} // namespace velmo::print
