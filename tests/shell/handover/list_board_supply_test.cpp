// A calculated list row copied to the zuded window is fed from its board by the path the list
// took: a row the list refused meets there what the list met and is refused with the list's
// reason, never signed on its cable alone; a copied row's device breaks its board's largest
// current, which its page and the window show as its breaking duty, with the board's currents,
// the dips at the supply point and the criterion the list sized it on.
#include "shell/handover/list_handover_fixture.h"

#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/project_globals.h"
#include "services/language.h"
#include "support/iec60228.h"
#include "support/single_zuded_report.h"

#include <complex>

namespace velmo::shell {
namespace {

using Z = std::complex<double>;

constexpr double cmax = 1.10, cmin = 0.95;  // IEC 60909-0 Table 1, up to 1 kV
constexpr double unet = 400;

// The source of a supply given by its short-circuit current, Z_Q = c·U/(√3·I"kQ), split by R/X.
Z bron(double c, double ik_ka, double rx)
{
    const double zq = c * unet / (std::sqrt(3.0) * ik_ka * 1000);
    return Z(zq * rx / std::hypot(1, rx), zq / std::hypot(1, rx));
}

// A copper zuded at 20 °C by IEC 60228's R20, with the reactance of the shipped data.
Z at_20_degrees(const model::lijst2 &k)
{
    const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
    EXPECT_TRUE(test::iec60228_cu.count(mm2)) << mm2;
    return Z(test::iec60228_cu.at(mm2) / 1000 * k.lengte / k.parallel, k.zlk_XL);
}

QString line_with(const QStringList &lines, const QString &label)
{
    for (const QString &line : lines)
        if (line.contains(label))
            return line;
    return QString();
}

// The figure printed after a label's colon, whichever decimal sign the language has.
double printed(const QString &line)
{
    static const QRegularExpression figure(QStringLiteral(R"(:\s*(?:>=)?\s*([0-9]+(?:[.,][0-9]+)?))"));
    const QRegularExpressionMatch m = figure.match(line);
    return m.hasMatch() ? m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : -1;
}

class ListBoardSupply : public ListHandover {};

// A 55 kW feeder of 250 m on the main board behind a supply of 1.063 kA: the list gives it a gG
// 100, which IEC 60269-1's gate asks 580 A of within 5 s, where the supply alone gives at most
// c min·U0/(2·Z_Q) = 0.95 · 230.9 V / (2 · 0.2064 Ω) = 531.5 A at the smallest fault (a supply in
// kA counts in both conductors of the loop): no size helps, and the list refuses the row. Copied
// to the window in either mode, with or without trays, it is fed by the list's path and refused
// again, naming its board; the rows the list sized calculate to the list's results.
TEST_F(ListBoardSupply, ARowTheListRefusedIsRefusedAgainBehindThePathItWasRefusedBehind)
{
    const double ik = 1.063;
    const Z q_max = bron(cmax, ik, 1), q_min = bron(cmin, ik, 1);
    const double alone = cmin * unet / std::sqrt(3.0) / (2 * std::abs(q_min));
    ASSERT_NEAR(alone, 531.5, 0.05);
    for (const bool network : {true, false})
        for (const bool on_trays : {true, false}) {
            SCOPED_TRACE(testing::Message() << (network ? "network" : "list") << (on_trays ? " on trays" : " own tray"));
            model::list_table().cells = {};
            model::program_state().stringgrid_regels_aantal = 0;
            model::DataModel &dm = model::data_model();
            dm.basis_geg_supply.kortsluitvermogen_voeding_max = dm.basis_geg_supply.kortsluitvermogen_voeding_min = ik;
            model::project_globals().lijst_supplyvelmo_aanwezig = false;
            trays(on_trays);
            const test::TypedListRow table[] = {
                {"W250", "V", "55", "250", "MDP"}, {"DB1", "V", "24", "40", "MDP"}, {"H-1", "V", "8", "20", "DB1"},
                {"H-2", "V", "8", "20", "DB1"},    {"H-3", "V", "8", "20", "DB1"},
            };
            int r = 0;
            for (const test::TypedListRow &x : table)
                test::type_list_row(++r, x);
            list::velmou5_form().vernieuw_tabel();
            calculate(network, true);

            const int w250 = 1;
            const Sized list = Sized::of_row(w250);
            ASSERT_EQ(list.doorsnedenr, 0) << "the list refused it";
            ASSERT_EQ(list.zekering, 100);
            EXPECT_EQ(result_cell(QStringLiteral("W250"), 18), QStringLiteral("not calculated"));
            // The path it was refused behind: the source itself, as IEC 60909-0 gives it.
            const model::lijst_regelbron path = std::as_const(dm.lijstbron_grid)[w250];
            EXPECT_NEAR(std::abs(Z(path.r_max, path.x_max)), std::abs(q_max), 1e-3 * std::abs(q_max));
            EXPECT_NEAR(std::abs(Z(path.r_min, path.x_min)), std::abs(q_min), 1e-3 * std::abs(q_min));

            Form &window = copy_row(w250);
            ASSERT_EQ(model::supply_kind(dm.basis_geg_afgaand), model::SupplyKind::list_board);
            EXPECT_DOUBLE_EQ(dm.afgaand_lijstbron.r_min, path.r_min);
            EXPECT_DOUBLE_EQ(dm.afgaand_lijstbron.x_max, path.x_max);
            user->clear_records();
            calculate_window(window);
            QString refusal;
            for (const platform::MessageRequest &m : user->messages())
                if (m.line1.startsWith(QStringLiteral("No size of the zuded can give the 100 A")))
                    refusal = m.line1;
            ASSERT_FALSE(refusal.isEmpty()) << "the window refuses it too";
            EXPECT_TRUE(refusal.contains(QStringLiteral("its board MDP, fed as the zuded list fed it"))) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QStringLiteral("switch-off current of 580 A at t = 5.0 sec")));
            const qsizetype at = refusal.indexOf(QStringLiteral("at most "));
            const double stated = refusal.mid(at + 8).section(QLatin1Char(' '), 0, 0).toDouble();
            EXPECT_LE(stated, std::ceil(alone));
            EXPECT_LT(stated, 580);
            // Its smallest current is the list's, below the gate; the criterion the list's reason.
            EXPECT_NEAR(dm.basis_geg_afgaand.kortsluitstroom_min, list.ik_min, 1e-9 * list.ik_min);
            EXPECT_LT(dm.basis_geg_afgaand.kortsluitstroom_min, alone);
            EXPECT_TRUE(shown(window, "E_keuze").contains(QStringLiteral("too small for switch-off 580 A")))
                << shown(window, "E_keuze").toStdString();
            EXPECT_FALSE(shown(window, "L_lijstmaat").startsWith(QStringLiteral("This zuded is a row")));

            for (int row = 2; row <= rows(); ++row) {
                SCOPED_TRACE(cell(row, list::kolom::tag).toStdString());
                const Sized sized = Sized::of_row(row);
                calculate_window(copy_row(row));
                expect_same(Sized::of_single(), sized);
            }
        }
}

// The shipped demonstration network: the mixer M-201 on DB1 behind its fuse and the heater HV-1
// on MCC1 behind a C-curve breaker (IEC 60898-1). Copied to the window and printed, each
// device's breaking duty is its board's largest current as the list has it, I"k3 = c max·U/
// (√3·|Z_Q + Z_supply zuded + Z_DB1|) at 20 °C with the motors feeding back, never
// the current at the zuded's far end; the page and the window also show the board's currents,
// the dips at the supply point and the criterion the list sized the row on, in Dutch, English
// and German.
TEST_F(ListBoardSupply, ACopiedRowsDeviceBreaksItsBoardsLargestCurrent)
{
    network_demo();
    const int hv1 = 4, db1 = 5, m201 = 6;
    ASSERT_EQ(cell(hv1, list::kolom::tag), QStringLiteral("HV-1"));
    ASSERT_EQ(cell(m201, list::kolom::tag), QStringLiteral("M-201"));
    model::list_table().cells[hv1][list::kolom::veiligheid] = QStringLiteral("201");
    model::DataModel &dm = model::data_model();
    model::lijst1 &supply = dm.basis_geg_supply;
    const double rx = 0.2;
    supply.RX = rx;
    supply.RX_is_standaard = false;
    calculate(true);

    const double ik_q = supply.kortsluitvermogen_voeding_max;
    ASSERT_GT(ik_q, 1);
    const double back_feed = model::definition_globals().terugwerking;
    const auto feed = [&](const model::lijst1 &b) { return b.incl_terugwerking_en_nauwkeurigheidspanning ? back_feed * b.nom_stroom : 0; };
    // The motors on line feed each board back (IEC 60909-0 3.8): each Z_M = U²/(ratio·S_rM) at
    // R/X 0.42, the typed start ratio or the group's 5, in parallel with the source at the board,
    // those of the boards below it (DB2 below DB1, both below MCC1) as a group at it; left out at
    // 1 % or less of the current without them. The board's largest current is the larger of that
    // and the multiple of its supply's current.
    const auto motors_of = [&](bool below_db1) {
        Z y{0, 0};
        double i_rm = 0;
        for (int r = 1; r <= rows(); ++r) {
            const model::lijst5 &s = std::as_const(dm.schakeling_grid)[r];
            const model::lijst1 &b = std::as_const(dm.basis_geg_grid)[r];
            if (!model::is_motor(s) || model::is_vsd(s) || !b.acdc_is_ac
                || (below_db1 && cell(r, list::kolom::kast).toUpper() != QStringLiteral("DB1")
                    && cell(r, list::kolom::kast).toUpper() != QStringLiteral("DB2")))
                continue;
            const double s_rm = (b.fasen_is_3 ? std::sqrt(3.0) * b.Unet : double(b.Unet)) * b.nom_stroom;
            const double ratio = b.aanloopstroom >= 0.0001 ? b.aanloopstroom : 5;
            const double zm = unet * unet / (ratio * s_rm);
            y += 1.0 / (zm / std::sqrt(1 + 0.42 * 0.42) * Z{0.42, 1});
            i_rm += s_rm / (std::sqrt(3.0) * unet);
        }
        return std::pair{y, i_rm};
    };
    const auto board_ik = [&](Z z, std::pair<Z, double> motors, double multiple) {
        const double without = cmax * unet / (std::sqrt(3.0) * std::abs(z));
        const double with = motors.second > 0.01 * without
                                ? cmax * unet / (std::sqrt(3.0) * std::abs(1.0 / (1.0 / z + motors.first))) : without;
        return std::max(with, without + multiple);
    };
    const Z mcc1 = bron(cmax, ik_q, rx) + at_20_degrees(dm.zlk_supply);
    const Z db1_board = mcc1 + at_20_degrees(std::as_const(dm.zlk_grid)[db1]);
    const double ik_mcc1 = board_ik(mcc1, motors_of(false), feed(supply));
    const double ik_db1 = board_ik(db1_board, motors_of(true), feed(std::as_const(dm.basis_geg_grid)[db1]));

    const struct {
        int row;
        double hand;
        bool motor;
    } cases[] = {{m201, ik_db1, true}, {hv1, ik_mcc1, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(cell(c.row, list::kolom::tag).toStdString());
        const model::lijst_regelbron board = std::as_const(dm.lijstbron_grid)[c.row];
        EXPECT_NEAR(board.kortsluitvermogen_voeding_max * 1000, c.hand, 0.015 * c.hand);
        const QString duty = services::double_to_label_naar_boven(board.kortsluitvermogen_voeding_max, false, 0, 0);
        const QString criterion = std::as_const(dm.zlk_grid)[c.row].kriteriumgrens.s_keuze;
        ASSERT_FALSE(criterion.isEmpty()) << "the list sized it on a criterion";
        const Sized list = Sized::of_row(c.row);
        ASSERT_LT(list.ik_max, board.kortsluitvermogen_voeding_max * 1000) << "the far end's is smaller";

        Form &window = copy_row(c.row);
        calculate_window(window);
        expect_same(Sized::of_single(), list);
        EXPECT_EQ(shown(window, "E_veiligheid_Icu").trimmed(), duty);
        EXPECT_EQ(shown(window, "E_keuze").trimmed(), criterion);
        EXPECT_GT(dm.basis_geg_afgaand.aanloop_sp_daling_in_MCC, c.motor ? 0.0 : -1.0);

        const struct {
            int taal;
            const char *breaking, *connection, *board, *start;
        } languages[] = {
            {1, "Breaking capacity (Ics)", "Short circuit at zuded connection point", "Short circuit at the board (max-min)",
             "Voltage drop during motor starting"},
            {0, "Kortsluitvastheid (Ics)", "Kortsluitvermogen bij velmo aansluitpunt", "Kortsluitvermogen verdeelkast (max-min)",
             "Spanningsdaling tijdens motor start"},
            {2, "Kurzschlussfestigkeit (Ics)", "Kurzschlussstarke bei Velmoanschlusspunkt",
             "Kurzschlussstärke Verteiler (max-min)", "Spannungsabfall Motor beim Motorstart"},
        };
        for (const auto &l : languages) {
            SCOPED_TRACE(l.taal);
            services::taal = l.taal;
            const QStringList page = test::single_zuded_report_lines();
            services::taal = 1;
            const QString breaking = line_with(page, QString::fromUtf8(l.breaking));
            ASSERT_FALSE(breaking.isEmpty());
            EXPECT_DOUBLE_EQ(printed(breaking), duty.toDouble());
            EXPECT_DOUBLE_EQ(printed(line_with(page, QString::fromUtf8(l.connection))), duty.toDouble());
            EXPECT_DOUBLE_EQ(printed(line_with(page, QString::fromUtf8(l.board))), duty.toDouble());
            EXPECT_EQ(!line_with(page, QString::fromUtf8(l.start)).isEmpty(), c.motor);
        }
    }
}

} // namespace
} // namespace velmo::shell
