// A network run coupled to a station with a standby set: every row, and every board's supply
// zuded, is proven on the set alone as well as on the transformer, the board's smallest current
// on the set handed down to the rows below it.
//
// The set: 250 kVA at 400 V, x"d 12 %, no λ given (3): IrG = 250 kVA / (√3·400 V) = 360.8 A and
// a sustained current of 3·IrG = 1082.5 A at its terminals. Its source for a coupled circuit's
// smallest current is the station's (the loop share `z_loop` of its generators-alone state, held
// against IEC 60909-0 by the station's own tests); a fault at the end of a cable of phase and protective
// conductor at θe takes Ik1 = cmin·U/(√3·|Z_lus + 2·Z_cable|), cmin = 0.95.
#include "list/sizing/list_sizing_fixture.h"

#include "engineering/electrical_formulas.h"
#include "engineering/k_factor.h"
#include "engineering/transformer_coupling.h"
#include "engineering/zuded_dimensions.h"
#include "engineering/zuded_type_row.h"
#include "list/calculation/list_calculation.h"
#include "list/walk/list_parallel_walk.h"
#include "model/conductor_tables.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "support/station_generator.h"
#include "support/station_states.h"
#include "services/number_text.h"
#include "support/iec60228.h"

#include <cmath>
#include <complex>
#include <map>

namespace velmo::list {
namespace {

constexpr double sqrt3 = 1.7320508075688772;
const double i_rg = 250e3 / (sqrt3 * 400);  // 360.8 A

double cable_r(const model::lijst2 &k, double temp)
{
    const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
    EXPECT_TRUE(test::iec60228_cu.count(mm2)) << mm2 << " mm²";
    const double r20 = test::iec60228_cu.count(mm2) ? test::iec60228_cu.at(mm2) : 0;
    return r20 * (1 + test::alpha_iec60909 * (temp - 20)) * k.lengte / 1000 / std::max(k.parallel, 1);
}

// Half the loop of a cable at θe, its phase and an equal protective conductor.
std::complex<double> cable_at_theta_e(const model::lijst2 &k)
{
    const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
    const double theta_e = engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(k), mm2);
    return {cable_r(k, theta_e), k.zlk_XL};
}

class GeneratorsAloneNetwork : public fixtures::WholeListRun {
protected:
    void SetUp() override
    {
        WholeListRun::SetUp();
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 2; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
        model::DataModel &dm = model::data_model();
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_generator_is_actief = 1;
        test::one_generator(250);
        // Selectivity towards the station's devices is not the subject.
        dm.schakeling_paramset[1].selektiviteit = 0;
        dm.schakeling_supply.selektiviteit = 0;
        g.lijst_supplyvelmo_aanwezig = false;
        threads = velmolijst_rekendraden();
    }
    void TearDown() override
    {
        zet_velmolijst_rekendraden(threads);
        engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
        installeer_velmolijst_vensters({});
        WholeListRun::TearDown();
    }

    // MCC1 at the busbar with a heater of its own; DB1 fed from it over 30 m with a heater of 15 kW
    // over 40 m (Ib 25.5 A).
    void boards(const char *db1_heater_kw = "15")
    {
        const auto in_db1 = [](const char *length) {
            return std::map<int, QString>{{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QString::fromLatin1(length)},
                                          {kolom::opties, QStringLiteral("0")}};
        };
        row(1, "H-1", "V", "11", {{kolom::lengte, QStringLiteral("25")}, {kolom::opties, QStringLiteral("0")}});
        row(2, "DB1", "V", "40", {{kolom::lengte, QStringLiteral("30")}, {kolom::opties, QStringLiteral("0")}});
        row(3, "H-11", "V", db1_heater_kw, in_db1("40"));
        row(4, "H-12", "V", "5", in_db1("20"));
    }

    std::vector<platform::MessageRequest> network_run()
    {
        engineering::do_verbonden_aanzetten(5, 0);
        EXPECT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
        return calculate_recording(false);
    }

    QString text() const { return list_zuded_run().resultaat.join(QLatin1Char('\n')); }
    int threads = 1;
};

// Each row's smallest current is the smaller of the two operations, the set's; each is printed
// for the board DB1; by hand through both cables on the set's source. One thread and eight give
// the same run.
TEST_F(GeneratorsAloneNetwork, EveryRowAndBoardIsProvenOnTheSetAlone)
{
    boards();
    std::map<int, std::array<double, 3>> by_threads[2];
    for (int pass = 0; pass < 2; ++pass) {
        zet_velmolijst_rekendraden(pass == 0 ? 1 : 8);
        network_run();
        ASSERT_FALSE(stopped());
        EXPECT_TRUE(list_zuded_run().mislukte_regels.empty());
        for (int r = 1; r <= 4; ++r)
            by_threads[pass][r] = {basis(r).kortsluitstroom_min, basis(r).kortsluitstroom_min_generatoren,
                                   basis(r).kortsluitstroom_min_trafozijde};
    }
    EXPECT_EQ(by_threads[0], by_threads[1]);

    ASSERT_GT(std::abs(test::generators_alone().z_loop), 0) << "the set may feed alone";
    for (int r = 1; r <= 4; ++r) {
        const model::lijst1 &b = basis(r);
        SCOPED_TRACE(r);
        ASSERT_GT(b.kortsluitstroom_min_generatoren, 0);
        EXPECT_LT(b.kortsluitstroom_min_generatoren, 3 * i_rg) << "never above the set's sustained current";
        EXPECT_GT(b.kortsluitstroom_min_trafozijde, b.kortsluitstroom_min_generatoren);
        EXPECT_DOUBLE_EQ(b.kortsluitstroom_min, b.kortsluitstroom_min_generatoren);
    }

    // By hand: the set's loop share, then DB1's supply cable, then the heater's, within 3 % (the
    // devices' and connections' resistances).
    const std::complex<double> lus{test::generators_alone().z_loop.real(), test::generators_alone().z_loop.imag()};
    const std::complex<double> db1 = cable_at_theta_e(zuded(2)), h11 = cable_at_theta_e(zuded(3));
    const double at_db1 = 0.95 * 400 / (sqrt3 * std::abs(lus + 2.0 * db1));
    const double at_h11 = 0.95 * 400 / (sqrt3 * std::abs(lus + 2.0 * db1 + 2.0 * h11));
    EXPECT_NEAR(basis(2).kortsluitstroom_min_generatoren / at_db1, 1, 0.03);
    EXPECT_GT(basis(2).kortsluitstroom_min_trafozijde, 3 * basis(2).kortsluitstroom_min_generatoren);
    EXPECT_NEAR(basis(3).kortsluitstroom_min_generatoren / at_h11, 1, 0.03);

    // DB1's block prints both operations' smallest currents.
    const QString t = text();
    const auto ka = [](double a) { return services::double_to_label(a / 1000, false, false, 0, 0); };
    const qsizetype on_gen = t.indexOf(QStringLiteral("of it on the generators alone"));
    ASSERT_GE(on_gen, 0) << t.toStdString();
    EXPECT_TRUE(t.mid(on_gen, 60).contains(ka(basis(2).kortsluitstroom_min_generatoren)));
    const qsizetype on_trafo = t.indexOf(QStringLiteral("of it on the transformers"));
    ASSERT_GE(on_trafo, 0);
    EXPECT_TRUE(t.mid(on_trafo, 60).contains(ka(basis(2).kortsluitstroom_min_trafozijde)));

    // Without the set the rows are the transformer's alone again.
    model::project_globals().trafoform_generator_is_actief = 0;
    network_run();
    ASSERT_FALSE(stopped());
    for (int r = 1; r <= 4; ++r)
        EXPECT_EQ(basis(r).kortsluitstroom_min_generatoren, 0) << r;
    EXPECT_GT(basis(2).kortsluitstroom_min, 3 * i_rg);
    EXPECT_FALSE(text().contains(QStringLiteral("on the generators alone")));
}

// Three levels, MCC1 → DB1 → SB1: each board's smallest current on the set is handed down, every
// row below a board sees less than the board's own supply row, and SB1's block prints both
// operations too.
TEST_F(GeneratorsAloneNetwork, ThreeLevelsHandTheSetsCurrentDownBoardByBoard)
{
    boards();
    row(5, "SB1", "V", "10", {{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("25")},
                              {kolom::opties, QStringLiteral("0")}});
    row(6, "H-21", "V", "3", {{kolom::kast, QStringLiteral("SB1")}, {kolom::lengte, QStringLiteral("15")},
                              {kolom::opties, QStringLiteral("0")}});
    network_run();
    ASSERT_FALSE(stopped());
    EXPECT_TRUE(list_zuded_run().mislukte_regels.empty());
    const auto gen = [](int r) { return basis(r).kortsluitstroom_min_generatoren; };
    ASSERT_GT(gen(6), 0);
    EXPECT_LT(gen(2), 3 * i_rg);
    EXPECT_LT(gen(5), gen(2)) << "SB1's feeder behind DB1's";
    for (const int r : {3, 4, 5})
        EXPECT_LT(gen(r), gen(2)) << r;
    EXPECT_LT(gen(6), gen(5));
    const QString t = text();
    EXPECT_EQ(t.count(QStringLiteral("of it on the generators alone")), 2) << "DB1's and SB1's blocks";
}

// A 120 kW heater on DB1 takes a gG of 200 A or more, which needs 1250 A (200 A), 1650 A (250 A)
// or 2200 A (315 A) within 5 s (IEC 60269-1's gates); the set alone never gives more than
// 1082.5 A: no size protects the row there, it is not signed and the run says so, naming the
// gate and the current. On the transformer alone the same row is signed.
TEST_F(GeneratorsAloneNetwork, ARowTheSetCannotTripIsNotSigned)
{
    boards("120");
    const std::vector<platform::MessageRequest> shown = network_run();
    const std::map<int, int> gate_5s{{200, 1250}, {250, 1650}, {315, 2200}};
    const double rating = std::as_const(model::data_model().schakeling_grid)[3].zekering;
    ASSERT_TRUE(gate_5s.count(int(rating))) << rating;
    EXPECT_TRUE(list_zuded_run().mislukte_regels.count(3));
    EXPECT_LT(basis(3).kortsluitstroom_min, 3 * i_rg);
    bool told = false;
    for (const platform::MessageRequest &m : shown)
        told = told
            || (m.line2.contains(QString::number(gate_5s.at(int(rating))) + QStringLiteral(" A"))
                && m.line2.contains(QString::number(std::lround(basis(3).kortsluitstroom_min)) + QStringLiteral(" A")));
    EXPECT_TRUE(told) << "the gate and the current the set gives";

    model::project_globals().trafoform_generator_is_actief = 0;
    network_run();
    ASSERT_FALSE(stopped());
    EXPECT_FALSE(list_zuded_run().mislukte_regels.count(3));
}

// A set that runs grid-parallel only never feeds the installation alone: the rows are proven on
// the transformer alone, as without the set, and no minimum on the generators is kept or printed.
// The 120 kW heater the set alone could not trip (above) is then signed. Its largest currents
// still take the set beside the transformer, the strongest state.
TEST_F(GeneratorsAloneNetwork, AGridParallelSetGivesNoOperationOfItsOwn)
{
    boards("120");
    model::project_globals().trafoform_generator_is_actief = 0;
    network_run();
    ASSERT_FALSE(stopped());
    std::map<int, std::array<double, 2>> transformer_alone;
    for (int r = 1; r <= 4; ++r)
        transformer_alone[r] = {basis(r).kortsluitstroom_min, basis(r).kortsluitstroom_max};

    model::project_globals().trafoform_generator_is_actief = 1;
    model::data_model().basis_geg_generator[1].generator_netparallel = true;
    for (const int threads_used : {1, 8}) {
        SCOPED_TRACE(threads_used);
        zet_velmolijst_rekendraden(threads_used);
        network_run();
        ASSERT_FALSE(stopped());
        EXPECT_TRUE(list_zuded_run().mislukte_regels.empty()) << "the heater is signed on the transformer";
        for (int r = 1; r <= 4; ++r) {
            SCOPED_TRACE(r);
            EXPECT_EQ(basis(r).kortsluitstroom_min_generatoren, 0);
            EXPECT_NEAR(basis(r).kortsluitstroom_min / transformer_alone[r][0], 1, 1e-9);
            EXPECT_GT(basis(r).kortsluitstroom_max, transformer_alone[r][1]) << "the set feeds the largest current";
        }
        EXPECT_GT(basis(3).kortsluitstroom_min, 3 * i_rg);
        EXPECT_FALSE(text().contains(QStringLiteral("on the generators alone")));
    }
}

}  // namespace
}  // namespace velmo::list
