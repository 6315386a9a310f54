// The three-level network fed by the transformer module (one transformer, which the station
// chooses for the load, and one 200 kVA generator at the main board), calculated once as the list
// window calculates it: the mains supply pages show the station as that run left it, the overviews
// list the station's transformer and generator as the supply side, and a board's current is the
// station's source through the board's zuded.
#include "list/overviews/recorded_report.h"
#include "list/overviews/three_level_network.h"

#include "engineering/transformer_coupling.h"
#include "list/report/list_board_overviews.h"
#include "list/report/list_mains_supply_pages.h"
#include "model/conductor_tables.h"
#include "model/project_globals.h"
#include "services/number_text.h"
#include "support/iec60228.h"

#include <cmath>
#include <utility>
#include <optional>

namespace velmo::list {
namespace {

using fixtures::record_report;
using fixtures::RecordedReport;

struct Coupled {
    RecordedReport pages, overviews;
    model::lijst31 rail;
    model::lijst1 db1;
    model::lijst2 db1_zuded;
    double db1_mm2 = 0;
    double r_source = 0, x_source = 0;  // the station's smaller source impedance at the busbar, Ω
    double trafo_zuded_end = 0, trafo_device = 0;  // A, the transformer zuded's far end and its device's place
    double generator_end = 0, generator_device = 0;  // A, the same of the generator's zuded
    bool generator_from_busbar = false;  // its zuded sized on the transformer side
    bool gestopt = true;
};

class CoupledNetwork : public fixtures::ThreeLevelNetwork {
protected:
    void SetUp() override
    {
        if (coupled())
            return;
        ListRowSizing::SetUp();
        coupling_ = true;
        calculate();
    }
    void TearDown() override
    {
        if (std::exchange(coupling_, false))
            engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
        ThreeLevelNetwork::TearDown();
    }
    static std::optional<Coupled> &coupled()
    {
        static std::optional<Coupled> c;
        return c;
    }
    static const Coupled &c() { return *coupled(); }

private:
    void calculate()
    {
        prepare_network();
        // The transformer zuded feeds the main board: the list has no supply zuded of its own.
        ASSERT_TRUE(fixtures::couple_the_station(200));

        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
        ASSERT_FALSE(stopped());

        Coupled r;
        const ListCells cells = project_cells();
        bool gestopt = false;
        r.pages = record_report(printen_hoofdvoeding_paginas);
        r.overviews =
            record_report([&] { printen_overzichten_per_kast(cells, list_zuded_run().lijst_velmo_export, gestopt); });
        user.verify_done();
        r.gestopt = gestopt;
        r.rail = model::data_model().rail;
        r.trafo_zuded_end = model::data_model().basis_geg_trafo.kortsluitstroom_max;
        r.trafo_device = model::data_model().schakeling_trafo.kortsluitvastheid_automaat;
        r.generator_end = model::data_model().basis_geg_generator[1].kortsluitstroom_max;
        r.generator_device = model::data_model().schakeling_generator[1].kortsluitvastheid_automaat;
        r.generator_from_busbar = model::data_model().basis_geg_generator[1].keuze_kortsluitvermogen_voeding == 1;
        r.db1 = basis(3);
        r.db1_zuded = zuded(3);
        r.db1_mm2 = model::conductor_tables().sizes.mm2AWG[std::clamp(zuded(3).doorsnedenr, 1, 31)];
        r.r_source = model::project_globals().r_MS_trafo_generator_MCC_min;
        r.x_source = model::project_globals().x_MS_trafo_generator_MCC_min;
        coupled() = std::move(r);
    }

    bool coupling_ = false;
};

// The pages show the busbar currents, the transformer and the generator as the coupled run left
// them (the station chose the transformer for the network's load): the secondary current is the
// chosen unit's rated current S / (√3 · 400 V), and the busbar's current lies within the bolted
// currents of the sources at 1.10 U (cmax) and the motors' back-feed.
TEST_F(CoupledNetwork, TheMainsPagesShowTheStationOfTheRun)
{
    ASSERT_TRUE(coupled());
    const RecordedReport &p = c().pages;
    ASSERT_GE(p.find(QStringLiteral("MAINS SUPPLY:    (transformer and generator)")), 0);
    const QString ik = p.at(p.find(QStringLiteral("Ik max/min"))).text.mid(44, 19).trimmed();
    // The largest rounded up, what the busbar's devices must break.
    EXPECT_EQ(ik, services::double_to_label_naar_boven(c().rail.Ik / 1000, false, 0, 0) + QStringLiteral(" / ") +
                      services::double_to_label(c().rail.Ik_min / 1000, false, false, 0, 0));
    const auto value = [&](const char *label) {
        return services::typed_number(p.at(p.find(QString::fromLatin1(label))).text.mid(44, 19)).value_or(0);
    };
    const double kva = value("Power transformer");
    EXPECT_EQ(kva, c().rail.kVA_trafo);
    const double in_t = kva * 1000 / (std::sqrt(3.0) * 400), in_g = 200e3 / (std::sqrt(3.0) * 400);
    EXPECT_NEAR(value("Secondary current transformer"), in_t, 0.5);
    ASSERT_GT(c().rail.Uk_trafo, 0);
    // The motors' back-feed comes on top (IEC 60909-0's motor group, as the station adds it).
    EXPECT_LT(c().rail.Ik, 1.10 * (in_t / (c().rail.Uk_trafo / 100) + in_g / 0.12) + c().rail.nom_stroom_rail);
    EXPECT_GT(c().rail.Ik, in_g);
    EXPECT_EQ(value("Power generator"), 200);
    EXPECT_EQ(p.count(QStringLiteral("GENERATOR ")), 1);
}

// The overviews' supply side is the station: the transformer's and the generator's device and
// zuded; then the boards. Without a supply zuded of the list the drop overview has no supply
// line (the run exported none).
TEST_F(CoupledNetwork, TheOverviewsStartWithTheStation)
{
    ASSERT_TRUE(coupled());
    const RecordedReport &o = c().overviews;
    const int protections = o.find(QStringLiteral("OVERVIEW PROTECTIONS"));
    const int drops = o.find(QStringLiteral("VOLTAGE LOSS AND SHORT CIRCUIT CURRENTS"));
    const int cables = o.find(QStringLiteral("OVERVIEW CABLES"));
    ASSERT_TRUE(protections >= 0 && drops > protections && cables > drops);

    EXPECT_GT(o.find(QStringLiteral("Transformerprotection device secondary"), protections), protections);
    const int generator = o.find(QStringLiteral("Generator"), protections);
    EXPECT_TRUE(generator > protections && generator < o.find(QStringLiteral("Distributor: DB1"), protections));

    const int rule = o.find(QString(83, QLatin1Char('_')), drops);
    ASSERT_GT(rule, drops);
    for (int i = rule + 1; i < o.find(QStringLiteral("Main distributor: MCC1"), drops); ++i)
        EXPECT_EQ(o.at(i).text, QString()) << i;

    const int sec = o.find(QStringLiteral("Transfo sec "), cables), gen = o.find(QStringLiteral("Generator "), cables);
    EXPECT_TRUE(sec > cables && gen > sec && gen < o.find(QStringLiteral("Main distributor: MCC1"), cables));
    EXPECT_EQ(o.count(QStringLiteral("Sub-distributor: SB1")), 2);
    EXPECT_FALSE(c().gestopt);
}

// The transformer's secondary device sits at the transformer: it must break the current there,
// which the network and the transformer feed (by hand at least c·U / (√3·(|Z_T| + |Z_Q|)), K_T up
// to 3 %), not the transformer zuded's far end.
TEST_F(CoupledNetwork, TheTransformersDeviceBreaksTheCurrentAtTheTransformer)
{
    ASSERT_TRUE(coupled());
    const RecordedReport &o = c().overviews;
    const int at = o.find(QStringLiteral("Transformerprotection device secondary"));
    const int icu = o.find(QStringLiteral("Icu  "), at);
    ASSERT_GT(at, 0);
    ASSERT_GT(icu, at);
    EXPECT_LT(icu, o.find(QStringLiteral("Distributor: DB1")));
    const double z_t = std::hypot(c().rail.trafo_R, c().rail.trafo_X);
    const double z_q = 1.10 * 400.0 * 400 / (c().rail.netvermogen_mva_max * 1e6);
    const double by_hand = 1.10 * 400 / (std::sqrt(3.0) * (1.03 * z_t + z_q));
    EXPECT_GE(c().trafo_device, by_hand);
    EXPECT_GT(c().trafo_device, c().trafo_zuded_end);
    EXPECT_EQ(o.at(icu).text.mid(44, 19).trimmed(),
              QStringLiteral("> ") + services::double_to_label_naar_boven(c().trafo_device / 1000, false, 0, 0));
}

// The generator's device: its zuded is sized on the stronger source at its ends, the
// transformer side or the generator itself. Fed from the busbar it sits on the busbar and must
// break the busbar's current, every source's together; else the generator's own at its place.
TEST_F(CoupledNetwork, TheGeneratorsDeviceBreaksTheCurrentAtItsPlace)
{
    ASSERT_TRUE(coupled());
    const RecordedReport &o = c().overviews;
    const int at = o.find(QStringLiteral("Generator"), o.find(QStringLiteral("OVERVIEW PROTECTIONS")));
    const int icu = o.find(QStringLiteral("Icu  "), at);
    ASSERT_GT(at, 0);
    ASSERT_GT(icu, at);
    ASSERT_LT(icu, o.find(QStringLiteral("Distributor: DB1")));
    const double printed =
        services::typed_number(o.at(icu).text.mid(44, 19).remove(QLatin1Char('>'))).value_or(0) * 1000;
    ASSERT_GT(c().generator_end, 0);
    EXPECT_GE(printed, c().generator_end);
    if (c().generator_from_busbar)
        EXPECT_GE(printed, c().rail.Ik);
    else
        EXPECT_GE(printed, c().generator_device);
}

// DB1's largest current by hand is the station's smaller source impedance at the busbar through
// DB1's zuded at 20 °C (IEC 60228, the reactance the calculation took), at c = cmax = 1.10:
// Ik = c·U / (√3·|Z_source + Z_zuded|). Its supply row's device sits on the busbar: its breaking
// capacity line is the busbar's largest current, as the station prints it, not DB1's.
TEST_F(CoupledNetwork, ABoardsCurrentIsTheStationsSourceThroughItsZuded)
{
    ASSERT_TRUE(coupled());
    const RecordedReport &o = c().overviews;
    const int at = o.find(QStringLiteral("Distributor: DB1"));
    const int icu = o.find(QStringLiteral("Icu  "), at);
    ASSERT_GT(icu, at);
    ASSERT_TRUE(test::iec60228_cu.count(c().db1_mm2)) << c().db1_mm2;
    const model::lijst2 &k = c().db1_zuded;
    const double r = test::iec60228_cu.at(c().db1_mm2) * k.lengte / 1000 / std::max(k.parallel, 1);
    const double by_hand = 1.10 * 400 / (std::sqrt(3.0) * std::hypot(c().r_source + r, c().x_source + k.zlk_XL));
    EXPECT_NEAR(c().db1.kortsluitstroom_max, by_hand, 0.02 * by_hand);
    EXPECT_EQ(o.at(icu).text.mid(44, 19).trimmed(),
              QStringLiteral("> ") + services::double_to_label_naar_boven(c().rail.Ik / 1000, false, 0, 0));
}

// The list's own supply zuded from the station's busbar to the main board: the coupled run sizes
// it on the station's current and calculates the network, as without it (the station's runs
// before the supply zuded is sized do not take its starting value for a device).
class CoupledNetworkWithSupplyZuded : public fixtures::ThreeLevelNetwork {
protected:
    void TearDown() override
    {
        if (std::exchange(coupling_, false))
            engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
        ThreeLevelNetwork::TearDown();
    }
    bool coupling_ = false;
};

TEST_F(CoupledNetworkWithSupplyZuded, TheRunCalculates)
{
    prepare_network();
    // A set that alone trips the whole list's supply fuse (a gG 250 needs 1650 A within 5 s).
    ASSERT_TRUE(fixtures::couple_the_station(500));
    coupling_ = true;
    model::project_globals().lijst_supplyvelmo_aanwezig = true;
    model::data_model().zlk_supply.lengte = 20;

    test::ScriptedScope user;
    bereken_velmolijst(false, false);
    user.verify_done();
    EXPECT_FALSE(stopped());
    const model::DataModel &dm = model::data_model();
    EXPECT_GT(dm.schakeling_supply.zekering, 0);
    EXPECT_GT(dm.basis_geg_supply.kortsluitstroom_max, 0);
    // The supply zuded's far end lies below the busbar.
    EXPECT_LT(dm.basis_geg_supply.kortsluitstroom_max, dm.rail.Ik);
    // The station's last run saw the supply zuded as sized: its device stands above it.
    EXPECT_GT(dm.schakeling_trafo.zekering, dm.schakeling_supply.zekering);
}

}  // namespace
}  // namespace velmo::list
