// The typed cells a run replaces are named at its end, from what to what: a power factor the
// calculation cannot take and a magnetic setting the row's device does not offer. A typed value
// the run calculates with stays as typed and is not named, and a standard motor's power factor,
// which its Options ask for, is not one of them.
#include "list/sizing/list_sizing_fixture.h"

#include "list/walk/list_parallel_walk.h"

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

class ListCellCorrections : public ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        installeer_velmolijst_vensters({.knoppen = {}, .resultaat_gereed_zetten = [](int) {}, .resultaat_tonen = [] {}});
        rollup_option = model::program_state().calculate_mainspower_of_subdistributors;
        model::program_state().calculate_mainspower_of_subdistributors = false;
        for (auto flag : network_tips)
            model::zet_getoond(flag, 1);
        fixtures::supply_of_25_kA_with_its_zuded();
    }
    void TearDown() override
    {
        zet_velmolijst_rekendraden(1);
        zet_velmolijst_pool_vanaf(64);
        model::program_state().calculate_mainspower_of_subdistributors = rollup_option;
        for (auto flag : network_tips)
            model::zet_getoond(flag, 0);
        installeer_velmolijst_vensters({});
        ListRowSizing::TearDown();
    }

    // Heaters on the set's gG fuse, each with what is typed in `cells`.
    void heater(int r, const char *tag, std::map<int, QString> cells)
    {
        row(r, tag, "F", "5", std::move(cells));
    }
    static std::map<int, QString> on_device(int serial, const char *magnetic)
    {
        return {{kolom::veiligheid, QString::number(serial)}, {kolom::magnetisch, QString::fromLatin1(magnetic)}};
    }

    // One run, every question answered with its first button; the notices shown.
    static std::vector<platform::MessageRequest> run(bool list_mode)
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        if (list_mode)
            user->answer_message(platform::ResultSecond, QStringLiteral("filled lines"));
        bereken_velmolijst(list_mode, false);
        std::vector<platform::MessageRequest> shown = user->messages();
        user->clear_script();
        return shown;
    }
    static std::vector<platform::MessageRequest> corrections(const std::vector<platform::MessageRequest> &shown)
    {
        std::vector<platform::MessageRequest> found;
        for (const auto &m : shown)
            if (m.key == QLatin1String("list.calc.cellen_gewijzigd"))
                found.push_back(m);
        return found;
    }

    bool rollup_option = false;
};

TEST_F(ListCellCorrections, OneNoticeNamesEachReplacedCellInBothModesOnOneAndEightThreads)
{
    // The fixed magnetic multiples of IEC 60898-1's instantaneous bands taken at their middle:
    // C 5 to 10 In gives 7.5, D 10 to 20 In gives 15; the motor protection breaker trips at 12.
    const double c_curve = (5.0 + 10.0) / 2, d_curve = (10.0 + 20.0) / 2;
    for (const bool list_mode : {true, false})
        for (const int threads : {1, 8}) {
            SCOPED_TRACE(testing::Message() << (list_mode ? "list mode" : "network mode") << ", " << threads << " threads");
            SetUp();
            zet_velmolijst_rekendraden(threads);
            zet_velmolijst_pool_vanaf(1);
            heater(1, "HE-1", {{kolom::cos, QStringLiteral("1")}});
            heater(2, "HE-2", {{kolom::cos, QStringLiteral("1,5")}});
            heater(3, "HE-3", on_device(201, "10"));
            heater(4, "HE-4", on_device(202, "10"));
            row(5, "P-5", "DOL", "4", on_device(237, "10"));
            heater(6, "HE-6", {{kolom::magnetisch, QStringLiteral("10")}});
            // Taken as typed: an adjustable breaker's setting, a power factor in another form.
            heater(7, "HE-7", on_device(240, "8"));
            heater(8, "HE-8", {{kolom::cos, QStringLiteral("0,9")}});
            // A motor whose Options ask for the standard power factor shows that one.
            row(9, "P-9", "DOL", "4", {{kolom::cos, QStringLiteral("1")}, {kolom::opties, QStringLiteral("0")}});
            // A setting left empty was not typed: the device's own is filled in without a word.
            heater(10, "HE-10", on_device(201, ""));

            const std::vector<platform::MessageRequest> notices = corrections(run(list_mode));
            ASSERT_FALSE(stopped());
            ASSERT_EQ(notices.size(), 1u);
            const platform::MessageRequest &n = notices.front();
            EXPECT_EQ(n.kind, 1);
            EXPECT_TRUE(n.line1.contains(QStringLiteral("changed cells as entered (6)"))) << n.line1.toStdString();
            const QStringList lines = n.line2.split(QLatin1Char('\n'));
            const QString mcb_c = services::input_number_text(c_curve), mcb_d = services::input_number_text(d_curve);
            EXPECT_EQ(lines, (QStringList{
                QStringLiteral("Line 1, tagnr. 'HE-1', column 'Cos' (9): 1 → 0.99 (a cos φ of exactly 1 is calculated as 0.99)"),
                QStringLiteral("Line 2, tagnr. 'HE-2', column 'Cos' (9): 1,5 → 0.85 (a cos φ outside 0.1 to 1 is calculated as 0.85)"),
                QStringLiteral("Line 3, tagnr. 'HE-3', column 'Magnetic' (14): 10 → ") + mcb_c
                    + QStringLiteral(" (the protection has a fixed magnetic setting)"),
                QStringLiteral("Line 4, tagnr. 'HE-4', column 'Magnetic' (14): 10 → ") + mcb_d
                    + QStringLiteral(" (the protection has a fixed magnetic setting)"),
                QStringLiteral("Line 5, tagnr. 'P-5', column 'Magnetic' (14): 10 → 12 (the protection has a fixed magnetic setting)"),
                QStringLiteral("Line 6, tagnr. 'HE-6', column 'Magnetic' (14): 10 → - (the protection has no magnetic setting)"),
            })) << n.line2.toStdString();
            // The table shows what was calculated with.
            EXPECT_EQ(cell(1, kolom::cos), QStringLiteral("0.99"));
            EXPECT_DOUBLE_EQ(basis(1).cosphi, 0.99);
            EXPECT_DOUBLE_EQ(basis(2).cosphi, 0.85);
            EXPECT_EQ(cell(3, kolom::magnetisch), mcb_c);
            EXPECT_DOUBLE_EQ(device(3).magnetische_instelling, c_curve);
            EXPECT_EQ(cell(7, kolom::magnetisch), QStringLiteral("8"));
            EXPECT_DOUBLE_EQ(device(7).magnetische_instelling, 8);
            EXPECT_EQ(cell(8, kolom::cos), QStringLiteral("0.90"));
            EXPECT_NE(cell(9, kolom::cos), QStringLiteral("0.99"));
            EXPECT_EQ(cell(10, kolom::magnetisch), mcb_c);
            EXPECT_NEAR(services::typed_number(cell(9, kolom::cos)).value_or(0), basis(9).cosphi, 0.0005);

            // The next run has nothing to say: the cells hold the values it calculates with.
            EXPECT_TRUE(corrections(run(list_mode)).empty());
        }
}

// In Dutch the notice and its lines are Dutch, and the cells take the decimal comma.
TEST_F(ListCellCorrections, TheNoticeIsInTheInterfaceLanguage)
{
    services::taal = 0;
    heater(1, "HE-1", {{kolom::cos, QStringLiteral("1")}});
    heater(2, "HE-2", on_device(201, "10"));
    const std::vector<platform::MessageRequest> notices = corrections(run(true));
    services::taal = 1;
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(notices.front().line1.startsWith(QStringLiteral("De berekening heeft ingevulde cellen gewijzigd (2)")));
    EXPECT_EQ(notices.front().line2.split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Regel 1, tagnr. 'HE-1', kolom 'Cos' (9): 1 → 0,99 "
                                          "(een cos φ van precies 1 wordt als 0,99 gerekend)"),
                           QStringLiteral("Regel 2, tagnr. 'HE-2', kolom 'Magnetic' (14): 10 → 7,5 "
                                          "(de beveiliging heeft een vaste magnetische instelling)")}));
}

}  // namespace
}  // namespace velmo::list
