// The list's star-delta rows through the list's own run: the same two cables as the single zuded,
// from the one sizing engine. Hand bounds from IEC 60909-0, IEC 60228, IEC 60269-1 and IEC
// 60364-4-43 / 5-52.
#include "list/sizing/list_sizing_fixture.h"
#include "model/veiligheidtype_lookup.h"
#include "support/iec60228.h"

#include <cmath>
#include <complex>
#include <iterator>
#include <map>
#include <string>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

// IEC 60269-1 Table 3: the current that must melt a gG fuse within 5 s (A).
const std::map<double, double> gg_5s = {{25, 110}, {32, 150}, {40, 190},  {50, 250},  {63, 320},  {80, 425},
                                        {100, 580}, {125, 715}, {160, 950}, {200, 1250}, {250, 1650}};

// A 15 kW star-delta row over 220 m was signed with 2 × 6 mm² behind gG 32 at 166 A, where the
// loop through one cable gives about 112 A, below the 150 A a gG 32 needs within 5 s. Each row's
// smallest fault current at the motor is at most that of one cable's phase conductor and both
// protective conductors alone (c = 0.95, θe of the XLPE, 250 °C; the supply only lowers it),
// clears its fuse within 5 s, each cable carries the fuse's I2/1.45 over √3, and the running drop
// is the winding current's out and back, 2·(I/2)·(R cos φ + X sin φ) with the pair's R and X
// doubled for one cable.
TEST_F(ListRowSizing, AStarDeltaRowTakesItsTwoCablesAsTheSingleZudedDoes)
{
    struct Case {
        const char *kw, *length;
    };
    for (const Case c : {Case{"15", "220"}, Case{"15", "30"}, Case{"30", "150"}, Case{"55", "20"}}) {
        SCOPED_TRACE(testing::Message() << c.kw << " kW over " << c.length << " m");
        list_zuded_run() = {};
        row(1, "P-1", "SD", c.kw, {{kolom::lengte, QString::fromLatin1(c.length)}});
        size_list();
        const model::lijst1 &b = basis(1);
        const model::lijst2 &k = zuded(1);
        const model::lijst5 &s = device(1);
        ASSERT_TRUE(model::is_ster_d(s));
        ASSERT_TRUE(model::is_zekering(s));
        EXPECT_EQ(k.parallel, 2);
        const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
        ASSERT_TRUE(velmo::test::iec60228_cu.count(mm2)) << mm2;
        // The loop: one cable's phase and, as large up to 16 mm² (IEC 60364-5-54 Table 54.2), the
        // protective conductors of both.
        if (mm2 <= 16) {
            const double r_hot = velmo::test::iec60228_cu.at(mm2) / 1000 * k.lengte
                                 * (1 + velmo::test::alpha_iec60909 * (250 - 20));
            const double bound = 0.95 * 400 / std::sqrt(3.0) / (1.5 * r_hot);
            EXPECT_LE(b.kortsluitstroom_min, bound) << mm2 << " mm²";
            if (k.lengte > 100) {
                EXPECT_GT(b.kortsluitstroom_min, 0.9 * bound) << mm2 << " mm²";
            }
        }
        ASSERT_TRUE(gg_5s.count(s.zekering)) << s.zekering;
        EXPECT_GE(b.kortsluitstroom_min, gg_5s.at(s.zekering)) << mm2 << " mm² behind gG " << s.zekering;
        EXPECT_LE(s.aanraak_veilig_afschakeltijd_berekend, 5);
        EXPECT_GE(std::sqrt(3.0) * k.iz_velmo_tabelA52_config_en_legfaktoren, 1.6 * s.zekering / 1.45 - 1e-9);
        const double sine = std::sqrt(1 - b.cosphi * b.cosphi);
        const double du = 2 * (1.16 * b.nom_stroom / 2) * 2 * (k.zlk_R * b.cosphi + k.zlk_XL * sine) / 400 * 100;
        EXPECT_NEAR(k.du_over_velmo, du, 0.01 * du);
    }
}

// The list's star-delta rows through the window's run in list and in network mode, behind a
// supply of 10 kA with R/X 0.5 entered and no multiple of the user's for other back-feed: IEC
// 60909-0's largest current at the motor through both cables (c = 1.1, IEC 60228 at 20 °C,
// λ = 0.08 mΩ/m), in network mode with the list's supply zuded of 20 m in front, the motors
// feeding it back (3.8, Z_M = U²/(ratio·S_rM) at R/X 0.42, the ratio entered or 5, in delta once
// started, where they are more than 1 % of the current without them): in list mode each row's
// own at its terminals, in network mode the board's six at the board; and the start's drop through both cables in
// series at the star start, a third of the direct-on-line start (9.5 In, or the 7 entered in the
// parameter set), with one cable's R at the conductor temperature the result gives, within the
// set's 10 %.
class StarDeltaRows : public fixtures::WholeListRun {
protected:
    using Z = std::complex<double>;
    // A motor of rated current `i_rm` at 400 V and start ratio `ratio`: U²/(ratio·√3·U·I_rM).
    static Z motor(double ratio, double i_rm)
    {
        const double zm = 400 / (ratio * std::sqrt(3.0) * i_rm);
        return zm / std::sqrt(1 + 0.42 * 0.42) * Z{0.42, 1};
    }
    // The current at a point of half-loop `z` with that motor in parallel, where it counts.
    static double with_motor(Z z, Z z_m, double i_rm)
    {
        const double u0 = 400 / std::sqrt(3.0), without = 1.1 * u0 / std::abs(z);
        return i_rm > 0.01 * without ? 1.1 * u0 / std::abs(z * z_m / (z + z_m)) : without;
    }
    struct Row {
        const char *kw, *length;
        double cos_start;  // the power factor while starting the program takes for the power
    };
    static constexpr Row rows[] = {{"15", "20", 0.41},  {"30", "20", 0.36},  {"55", "20", 0.30},
                                   {"15", "100", 0.41}, {"30", "150", 0.36}, {"55", "200", 0.30}};

    void run(bool list_mode, double entered)
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        WholeListRun::SetUp();
        fixtures::supply_of_25_kA_with_its_zuded();
        model::DataModel &dm = model::data_model();
        for (model::lijst1 *supply : {&dm.basis_geg_paramset[1], &dm.basis_geg_supply}) {
            supply->kortsluitvermogen_voeding_max = supply->kortsluitvermogen_voeding_max_onbegrensd = 10;
            supply->kortsluitvermogen_voeding_min = supply->kortsluitvermogen_voeding_min_onbegrensd = 6;
            supply->RX = 0.5;
            supply->RX_is_standaard = false;
            supply->incl_terugwerking_en_nauwkeurigheidspanning = false;
        }
        dm.basis_geg_paramset[1].aanloopstroom = entered;
        dm.zlk_paramset[1].doeGeen_dumax_motor_start = false;
        dm.zlk_paramset[1].dumax_motor_start = 10;
        for (int r = 1; r <= int(std::size(rows)); ++r)
            row(r, "SD-" + std::to_string(r), "SD", rows[r - 1].kw,
                {{kolom::lengte, QString::fromLatin1(rows[r - 1].length)}});
        calculate_recording(list_mode);
        ASSERT_FALSE(stopped());
    }
    void row(int r, const std::string &tag, const char *typical, const char *kw, std::map<int, QString> changes)
    {
        ListRowSizing::row(r, tag.c_str(), typical, kw, std::move(changes));
    }
    // The supply in front of the row's zuded: 10 kA at R/X 0.5, and in network mode the list's
    // supply zuded.
    static std::pair<double, double> in_front(bool list_mode)
    {
        const double zq = 1.1 * 400 / std::sqrt(3.0) / 10000, xq = zq / std::sqrt(1.25);
        double r = 0.5 * xq, x = xq;
        if (!list_mode) {
            const model::lijst2 &supply = model::data_model().zlk_supply;
            const double mm2 = model::conductor_tables().sizes.mm2AWG[supply.doorsnedenr];
            r += velmo::test::iec60228_cu.at(mm2) / 1000 * supply.lengte / supply.parallel;
            x += 0.08e-3 * supply.lengte / supply.parallel;
        }
        return {r, x};
    }
};

TEST_F(StarDeltaRows, TheLargestCurrentTakesBothCablesAndTheStartBothInSeries)
{
    for (const bool list_mode : {true, false})
        for (const double entered : {0.0, 7.0}) {
            SCOPED_TRACE(testing::Message() << (list_mode ? "list mode" : "network mode") << ", entered " << entered);
            run(list_mode, entered);
            const auto [r_front, x_front] = in_front(list_mode);
            for (int r = 1; r <= int(std::size(rows)); ++r) {
                const Row &c = rows[r - 1];
                SCOPED_TRACE(testing::Message() << c.kw << " kW over " << c.length << " m");
                const model::lijst1 &b = basis(r);
                const model::lijst2 &k = zuded(r);
                ASSERT_TRUE(model::is_ster_d(device(r)));
                ASSERT_EQ(k.parallel, 2);
                const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
                const double length = k.lengte;
                const double u0 = 400 / std::sqrt(3.0);
                const auto cable = [&](int phase_conductors) {
                    return Z{velmo::test::iec60228_cu.at(mm2) / 1000 * length / phase_conductors,
                             0.08e-3 * length / phase_conductors};
                };
                const auto ik_max = [&](int phase_conductors) {
                    return 1.1 * u0 / std::abs(Z{r_front, x_front} + cable(phase_conductors));
                };
                const double ratio = entered > 0 ? entered : 5;
                double with_motors = 0;
                if (list_mode) {
                    const Z z = Z{r_front, x_front} + cable(2);
                    with_motors = with_motor(z, motor(ratio, b.nom_stroom), b.nom_stroom);
                } else {
                    // The board's six, their rated currents as the rows' design currents.
                    double i_rm = 0;
                    Z y{0, 0};
                    for (int q = 1; q <= int(std::size(rows)); ++q) {
                        i_rm += basis(q).nom_stroom;
                        y += 1.0 / motor(ratio, basis(q).nom_stroom);
                    }
                    const Z front{r_front, x_front};
                    const bool count = i_rm > 0.01 * 1.1 * u0 / std::abs(front);
                    const Z board = count ? 1.0 / (1.0 / front + y) : front;
                    with_motors = 1.1 * u0 / std::abs(board + cable(2));
                }
                EXPECT_NEAR(b.kortsluitstroom_max, with_motors, 0.015 * with_motors) << mm2 << " mm²";
                EXPECT_GT(b.kortsluitstroom_max, 1.15 * ik_max(1));
                const double star = (entered > 0 ? entered : 9.5) * b.nom_stroom / 3;
                const double r_one = velmo::test::iec60228_cu.at(mm2) / 1000 * length
                                     * (1 + velmo::test::alpha_cu * (k.zlk_adertemp - 20));
                const double sine = std::sqrt(1 - c.cos_start * c.cos_start);
                const double du = std::sqrt(3.0) * star * 2 * (r_one * c.cos_start + 0.08e-3 * length * sine) / 400 * 100;
                EXPECT_NEAR(k.du_over_velmo_tijdens_motor_start, du, 0.02 * du) << mm2 << " mm²";
                EXPECT_LE(k.du_over_velmo_tijdens_motor_start, 10);
            }
            WholeListRun::TearDown();
        }
}

} // namespace
} // namespace velmo::list
