#pragma once
// A list calculated through the list window's own runs, as a user does it: the shipped
// Network_demo.csv imported, or a three-level network of 32 rows typed into the table, and the
// steps that hand its rows on: the table's popup to the zuded window, its Calculate, the result
// window's per-zuded pages.
#include "shell/ui/main_menu_fixture.h"

#include "list/calculation/list_calculation_run.h"
#include "list/cells/list_cells.h"
#include "list/commands/list_table_csv.h"
#include "list/run/list_export_table.h"
#include "list/run/list_zuded_run.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_form.h"
#include "model/list_table.h"
#include "model/supply_choice.h"
#include "platform/text_reader.h"
#include "services/number_text.h"
#include "support/list_typed_row.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace velmo::shell {

// What a calculation gave one zuded: its size, its device and its currents.
struct Sized {
    int doorsnedenr = 0, parallel = 0, type = 0;
    double zekering = 0, stroom = 0, ik_max = 0, ik_min = 0, du = 0, du_ervoor = 0;

    static Sized of(const model::lijst1 &b, const model::lijst2 &k, const model::lijst5 &s)
    {
        return {k.doorsnedenr, k.parallel, s.veiligheidtype_volgnr, s.zekering, b.nom_stroom, b.kortsluitstroom_max,
                b.kortsluitstroom_min, k.du_over_velmo, k.du_over_extravelmo};
    }
    static Sized of_row(int r)
    {
        const model::DataModel &dm = std::as_const(model::data_model());
        return of(dm.basis_geg_grid[r], dm.zlk_grid[r], dm.schakeling_grid[r]);
    }
    static Sized of_single()
    {
        const model::DataModel &dm = model::data_model();
        return of(dm.basis_geg_afgaand, dm.zlk_afgaand, dm.schakeling_afgaand);
    }
};

// Equal as one calculation's figures: sizes and ratings exactly, the currents and drops to the
// last bits their sums may round.
inline void expect_same(const Sized &single, const Sized &list)
{
    EXPECT_EQ(single.doorsnedenr, list.doorsnedenr);
    EXPECT_EQ(single.parallel, list.parallel);
    EXPECT_EQ(single.type, list.type);
    EXPECT_EQ(single.zekering, list.zekering);
    EXPECT_NEAR(single.stroom, list.stroom, 1e-9 * list.stroom);
    EXPECT_NEAR(single.ik_max, list.ik_max, 1e-9 * list.ik_max);
    EXPECT_NEAR(single.ik_min, list.ik_min, 1e-9 * list.ik_min);
    EXPECT_NEAR(single.du, list.du, 1e-9);
    EXPECT_NEAR(single.du_ervoor, list.du_ervoor, 1e-9);
}

class ListHandover : public MainMenuCommands {
protected:
    void SetUp() override
    {
        MainMenuCommands::SetUp();
        services::taal = 1;
        for (int i = 0; i < model::notice_flag_count(); ++i)
            model::niet_meer_tonen(model::notice_flag_at(i), 1);
        menu_item("MNU_netwerk")->trigger();
    }

    static const QString &cell(int r, int column) { return model::list_table().cells[r][column]; }
    static int rows() { return model::program_state().stringgrid_regels_aantal; }

    // The shipped demonstration network (MCC1, DB1 on it, DB2 on DB1) with the shipped CSV
    // settings.
    static void network_demo()
    {
        platform::TextReader file;
        ASSERT_TRUE(file.open(QStringLiteral(VELMO_BIN_DIR "/Network_demo.csv")));
        QStringList lines;
        while (!file.at_end())
            lines << file.read_line();
        list::ListCells cells;
        const list::LijstCsvImport read =
            list::lijst_tabel_van_csv(cells, lines.join(QStringLiteral("\r\n")), true, QStringLiteral("Network_demo.csv"));
        ASSERT_EQ(read.laatste_rij, 12);
        list::velmou5_form().vernieuw_tabel();
    }

    // Three levels of 32 rows: the main board MDP feeds DB1 and DB2, which feed SB1 and SB2;
    // motors direct on line and star-delta, heaters, lighting and socket outlets on each.
    static void three_levels_32_rows()
    {
        const test::TypedListRow table[] = {
            {"P-101", "DOL", "15", "60", "MDP"},   {"P-102", "SD", "37", "90", "MDP"},
            {"H-101", "V", "24", "40", "MDP"},     {"L-101", "L", "3", "50", "MDP", "230", "1", "0.9"},
            {"K-101", "V", "3.5", "30", "MDP", "230", "1", "0.95"}, {"F-101", "DOL", "5.5", "35", "MDP"},
            {"DB1", "V", "90", "80", "MDP"},       {"DB2", "V", "60", "120", "MDP"},
            {"P-201", "DOL", "11", "45", "DB1"},   {"P-202", "DOL", "7.5", "55", "DB1"},
            {"H-201", "V", "12", "30", "DB1"},     {"L-201", "L", "2", "60", "DB1", "230", "1", "0.9"},
            {"K-201", "V", "3.5", "25", "DB1", "230", "1", "0.95"}, {"M-201", "DOL", "4", "40", "DB1"},
            {"SB1", "V", "30", "50", "DB1"},       {"P-301", "DOL", "11", "30", "DB2"},
            {"P-302", "SD", "18.5", "70", "DB2"},  {"H-301", "V", "9", "35", "DB2"},
            {"L-301", "L", "2.5", "45", "DB2", "230", "1", "0.9"}, {"K-301", "V", "3.5", "20", "DB2", "230", "1", "0.95"},
            {"M-301", "DOL", "3", "25", "DB2"},    {"SB2", "V", "20", "40", "DB2"},
            {"P-401", "DOL", "5.5", "25", "SB1"},  {"H-401", "V", "6", "20", "SB1"},
            {"L-401", "L", "1.5", "35", "SB1", "230", "1", "0.9"}, {"K-401", "V", "3", "15", "SB1", "230", "1", "0.95"},
            {"M-401", "DOL", "2.2", "30", "SB1"},  {"P-501", "DOL", "4", "30", "SB2"},
            {"H-501", "V", "4.5", "25", "SB2"},    {"L-501", "L", "1", "40", "SB2", "230", "1", "0.9"},
            {"K-501", "V", "2.5", "20", "SB2", "230", "1", "0.95"}, {"H-22", "V", "2", "35", "SB2"},
        };
        int r = 0;
        for (const test::TypedListRow &x : table)
            test::type_list_row(++r, x);
        ASSERT_EQ(r, 32);
        list::velmou5_form().vernieuw_tabel();
    }

    // Parameter set 1 held to IEC 60364 with three circuits side by side on a tray with one tray
    // below and one beside it (`trays`), which the zuded window does not offer under that
    // standard; without, on a tray of its own.
    static void trays(bool on)
    {
        model::lijst2 &set = model::data_model().zlk_paramset[1];
        set.is_IEC60364 = true;
        set.naast_elkaar = on ? 3 : 1;
        set.aantalbanen_eronder = on ? 1 : 0;
        set.aantalbanen_ernaast = on ? 1 : 0;
    }

    // "Velmo netwerk" or "Velmo lijst" as the list window's buttons run it, to the end; every row
    // sized unless `refused` rows may be left without a size.
    void calculate(bool network, bool refused = false)
    {
        user->set_failure_handler([](const QString &) {});
        model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 0);
        {
            ModalDriver driver;
            driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) { form.reject(); });
            ASSERT_TRUE(platform::click(list::velmou5_form(), network ? QStringLiteral("BB_bereken_velmolijst_netwerk")
                                                                       : QStringLiteral("B_bereken_velmolijst_lijst")));
            const QDeadlineTimer deadline(std::chrono::minutes(5));
            while (list::velmolijst_run_loopt() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            ASSERT_FALSE(list::velmolijst_run_loopt());
        }
        user->clear_script();
        ASSERT_EQ(list::Velmou53_form().modus(), network ? 51 : 5111);
        for (int r = 1; r <= rows() && !refused; ++r)
            ASSERT_GT(Sized::of_row(r).doorsnedenr, 0) << r;
    }

    // "Copy active row to single zuded calculation form" on row `r`; the zuded window it shows.
    static Form &copy_row(int r)
    {
        list::Tvelmou5_form &window = list::velmou5_form();
        window.zet_cursor(r, 0);
        window.require<QAction>(QStringLiteral("PMNU_overnemennaarafgaand"))->trigger();
        Form *zuded_window = Form::find_form(QStringLiteral("velmou1_form"));
        EXPECT_TRUE(zuded_window && zuded_window->isVisible());
        return *zuded_window;
    }
    static void calculate_window(Form &zuded_window)
    {
        ASSERT_TRUE(platform::click(zuded_window, QStringLiteral("B_calculate")));
    }
    static QString shown(Form &zuded_window, const char *control)
    {
        if (auto *edit = zuded_window.findChild<QLineEdit *>(QString::fromLatin1(control)))
            return edit->text();
        return zuded_window.require<QLabel>(QString::fromLatin1(control))->text();
    }

    // The export table row of the row tagged `tag`: the result window's cells.
    static int result_row(const QString &tag)
    {
        const list::ListExportTable &t = list::list_zuded_run().lijst_velmo_export;
        for (int x = 3; x <= t.lijst_velmo_export_rij; ++x)
            if (t.cel(x, 1).trimmed() == tag)
                return x;
        return -1;
    }
    static QString result_cell(const QString &tag, int column)
    {
        return list::list_zuded_run().lijst_velmo_export.cel(result_row(tag), column).trimmed();
    }
};

} // namespace velmo::shell
