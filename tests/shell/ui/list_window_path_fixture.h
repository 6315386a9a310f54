#pragma once
// The zuded list window opened through the main window's list entry, with the steps its tests
// share: rows inserted through the insertion dialog, typing into the cells, the popup.
#include "platform/ui/modal_driver.h"
#include "shell/ui/main_menu_fixture.h"
#include "support/acting_user.h"
#include "support/pdf_text.h"

#include "list/calculation/list_calculation_run.h"
#include "list/cells/list_cells.h"
#include "list/checks/list_table_checks.h"
#include "list/ui/list_table_model.h"
#include "files/csv_fields.h"
#include "list/run/list_zuded_run.h"
#include "list/rollup/list_power_rollup.h"
#include "list/network/list_transformer_transfer.h"
#include "list/ui/Velmou53_form.h"
#include "transformer/transformer_impedance.h"
#include "list/ui/velmou5_form.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "model/definition_globals.h"
#include "model/list_table.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/project_globals.h"
#include "platform/ui/form.h"
#include "texts/ui/screen_texts.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QHeaderView>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTextBlock>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <cmath>
#include <functional>
#include <utility>

namespace velmo::shell {
namespace {

using test::UserActingAt;

class ListWindowPath : public MainMenuCommands {
protected:
    void SetUp() override
    {
        MainMenuCommands::SetUp();
        services::taal = 1;
        for (int i = 0; i < model::notice_flag_count(); ++i)
            model::niet_meer_tonen(model::notice_flag_at(i), 1);
        model::zet_getoond(model::NoticeFlag::getoond_starthint_u5, 0);
    }
    list::Tvelmou5_form &open()
    {
        QAction *item = menu_item("MNU_netwerk");
        EXPECT_TRUE(item->isEnabled());
        item->trigger();
        return list::velmou5_form();
    }
    static QTableView &grid() { return list::velmou5_form().grid(); }
    static const QString &cell(int row, int column) { return model::list_table().cells[row][column]; }
    static QLineEdit *editor() { return grid().viewport()->findChild<QLineEdit *>(); }
    static void key(QWidget *target, int k, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k, mods, text);
        QCoreApplication::sendEvent(target, &release);
    }
    // Types into a cell as a user does: the editor opens on the cell, takes the keys, Enter ends it.
    static bool type(int row, int column, const QString &text)
    {
        const QModelIndex at = list::velmou5_form().tabel().index(row - 1, column);
        grid().setCurrentIndex(at);
        grid().edit(at);
        QLineEdit *line = editor();
        if (!line)
            return false;
        line->selectAll();
        for (const QChar c : text)
            key(line, c.unicode(), Qt::NoModifier, QString(c));
        key(line, Qt::Key_Return);
        // The view takes the entry once the key's event is handled.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }
    // A two-row list typed into the table and calculated through the window's button; the
    // result window shows its text.
    void calculate_two_rows()
    {
        open();
        add_row(2, QStringLiteral("P-1"), QStringLiteral("15"), QStringLiteral("DOL"), QStringLiteral("80"));
        add_row(3, QStringLiteral("H-1"), QStringLiteral("30"), QStringLiteral("V"), QStringLiteral("50"));
        user->set_failure_handler([](const QString &) {});
        {
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("vqmlistbox_form"), [](platform::Form &form) { form.reject(); });
            ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
            const QDeadlineTimer deadline(std::chrono::minutes(5));
            while (list::velmolijst_run_loopt() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            ASSERT_FALSE(list::velmolijst_run_loopt());
        }
        user->clear_script();
        user->set_failure_handler([](const QString &text) { ADD_FAILURE() << text.toStdString(); });
        ASSERT_TRUE(list::Velmou53_form().isVisible());
        ASSERT_FALSE(list::Velmou53_form().resultaat_regels().isEmpty());
    }
    // A main board MDP with a 15 kW motor and sub-distributor DB1, which feeds two motors of
    // 7.5 and 5.5 kW: rows 2 to 5 typed into the table.
    void add_two_boards()
    {
        add_row(2, QStringLiteral("P-101"), QStringLiteral("15"), QStringLiteral("DOL"), QStringLiteral("80"));
        add_row(3, QStringLiteral("DB1"), QStringLiteral("40"), QStringLiteral("V"), QStringLiteral("30"));
        add_row(4, QStringLiteral("P-201"), QStringLiteral("7.5"), QStringLiteral("DOL"), QStringLiteral("25"));
        add_row(5, QStringLiteral("P-202"), QStringLiteral("5.5"), QStringLiteral("DOL"), QStringLiteral("35"));
        for (int r : {4, 5})
            ASSERT_TRUE(type(r, list::kolom::kast, QStringLiteral("DB1")));
    }
    // The first row inserted on the main board, the others copied from the row above; each
    // gets its tag, power, load type and length typed.
    void add_row(int r, const QString &tag, const QString &kw, const QString &typical, const QString &length)
    {
        list::Tvelmou5_form &window = list::velmou5_form();
        grid().setCurrentIndex(window.tabel().index(r - 2, 0));
        if (r == 2) {
            user->answer_values(QStringList{{}, QStringLiteral("MDP"), tag, {}}, QStringLiteral("Some data of the new line"));
            ASSERT_TRUE(platform::click(window, QStringLiteral("B_invoegenregel")));
        } else {
            ASSERT_TRUE(platform::click(window, QStringLiteral("B_copyrow")));
        }
        user.verify_done();
        ASSERT_TRUE(type(r, list::kolom::tag, tag));
        ASSERT_TRUE(type(r, list::kolom::kw, kw));
        ASSERT_TRUE(type(r, list::kolom::typical, typical));
        ASSERT_TRUE(type(r, list::kolom::lengte, length));
        // The magnetic setting as the row's device offers it: the run has no typed cell to
        // replace and name (its own test shows that it does).
        model::lijst5 device;
        device.veiligheidtype_serienr = cell(r, list::kolom::veiligheid).toInt();
        model::veiligheidtype_serienr_naar_volgnr(5, 0, QString(), device, false);
        if (model::automaat_heeft_magn_vaste_waarde(5, 0, QString(), device)) {
            ASSERT_TRUE(type(r, list::kolom::magnetisch,
                             services::input_number_text(model::veiligheidtypen()[device.veiligheidtype_volgnr].magnetisch)));
        }
    }
};

} // namespace
} // namespace velmo::shell
