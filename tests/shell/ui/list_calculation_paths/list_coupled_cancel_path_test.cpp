// A network run fed by the transformer station, cancelled through the list window: the station's
// window, its report and the main board's specification sheet show after Cancel what they showed
// before the click, also where the run's question changed the station (the question's answer goes
// back with the rest of the run) and where a station input was typed and not yet calculated. The
// question can keep the station's larger transformer; coupling the list again asks as the run's
// question does; a cancelled run ends without its summary of notices.
#include "shell/ui/list_window_path_fixture.h"

#include "files/project_writer.h"
#include "list/specs/list_spec_rows.h"
#include "list/walk/list_hierarchy.h"
#include "list/walk/list_walk.h"
#include "model/field_descriptor.h"
#include "model/operating_states.h"
#include "model/record_fields.h"
#include "model/supply_choice.h"
#include "platform/recording_desktop.h"
#include "platform/ui/modal_driver.h"
#include "shell/ui/held_list_run.h"
#include "sizing/questions_general.h"
#include "support/user_input.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"
#include "transformer/ui/velmou3_form.h"
#include "trunk/trunk_result.h"
#include "trunk/ui/velmou4_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShowEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace velmo::shell {
namespace {

// Holds the list's zuded evaluator on the run's thread at the first row for which `at` says so
// (its row and how many times that row was evaluated before, this one counted), before it sizes
// the row or, `na` set, after; until let go, at the latest when it goes.
class HeldAtARow {
public:
    explicit HeldAtARow(std::function<bool(int row, int times)> at, bool na = false)
        : at_(std::move(at)), evaluator_(list::list_evaluator(list::Evaluator::velmo))
    {
        list::set_list_evaluator(list::Evaluator::velmo, [this, na](list::RowEvaluation &e) {
            if (na)
                evaluator_(e);
            {
                std::unique_lock guard(lock_);
                const int times = ++times_[e.row];
                if (!reached_ && at_(e.row, times)) {
                    reached_ = true;
                    signal_.notify_all();
                    signal_.wait(guard, [this] { return released_; });
                }
            }
            if (!na)
                evaluator_(e);
        });
    }
    ~HeldAtARow()
    {
        release();
        list::set_list_evaluator(list::Evaluator::velmo, evaluator_);
    }
    // This thread answers the run's calls until the run stands at its row.
    bool wait_until_held()
    {
        const QDeadlineTimer deadline(std::chrono::minutes(2));
        while (!deadline.hasExpired() && list::velmolijst_run_loopt()) {
            {
                const std::lock_guard guard(lock_);
                if (reached_)
                    return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        const std::lock_guard guard(lock_);
        return reached_;
    }
    void release()
    {
        {
            const std::lock_guard guard(lock_);
            released_ = true;
        }
        signal_.notify_all();
    }

private:
    const std::function<bool(int, int)> at_;
    const list::EvaluatorFunction evaluator_;
    std::mutex lock_;
    std::condition_variable signal_;
    std::map<int, int> times_;
    bool reached_ = false, released_ = false;
};

class ListCoupledCancelPath : public ListWindowPath {
protected:
    void SetUp() override
    {
        ListWindowPath::SetUp();
        ASSERT_TRUE(folder.isValid());
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("plant");
        services::font_printer_default = QStringLiteral("Courier New");
        previous_desktop = platform::install_desktop(&desktop);
        rollup_option = model::program_state().calculate_mainspower_of_subdistributors;
        model::program_state().calculate_mainspower_of_subdistributors = false;
        open();
        add_two_boards();
        // The boards as the list's commands build them from this table (an Insert, a run), which
        // the main board's sheet and the station read before any run: not the boards of an
        // earlier test's list, which a New keeps.
        model::bepaal_aantal_regels_in_de_tabel();
        bool stopped = false;
        ASSERT_TRUE(list::kast_kiezen(list::ListCells(), false, false, stopped));
        ASSERT_FALSE(stopped);
        ASSERT_EQ(list::zoek_kastnr_bij_kastnaam(0, QStringLiteral("MDP")), 1);
        model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 1);
    }
    void TearDown() override
    {
        model::program_state().calculate_mainspower_of_subdistributors = rollup_option;
        model::program_state().trafomodule_verbonden_netwerk = false;
        transformer::release_velmou3_form();
        platform::install_desktop(previous_desktop);
        model::reset_project_globals();
        ListWindowPath::TearDown();
    }
    transformer::Tvelmou3_form &station()
    {
        menu_item("MNU_Trafo_berekening")->trigger();
        return transformer::velmou3_form();
    }
    // The station typed at 1000 kW and calculated in its window, then coupled to the list with
    // the power as typed (the list has no calculated load yet).
    void station_of_1000_kw()
    {
        model::project_globals().trafoform_trafo_is_actief = 1;
        transformer::Tvelmou3_form &window = station();
        test::type_into(window, "E_kw", QStringLiteral("1000"));
        ASSERT_EQ(model::data_model().basis_geg_trafo.kW, 1000);
        calculate_station();
        user->answer_message(platform::ResultFirst, QStringLiteral("stays 1000 kW as entered"));
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_netwerk")));
        user.verify_done();
        ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
        // The coupling closed the station's window: the list window comes forward.
        list::velmou5_form().FormActivate();
    }
    void calculate_station()
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(transformer::velmou3_form(), QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
    }
    // The load a network run of the list left for the station, at the list's power factor 0.85,
    // that asks `kw` of the station once its own loss factors are divided out.
    static void list_load_for(double kw)
    {
        model::lijst31 rail = model::data_model().rail;
        rail.gemiddelde_load_werktuigen = 100;
        rail.gemiddeld_rendement_motoren = 100;
        const double f = transformer::bereken_verliezen_voor_berekening_trafo(rail, true);
        ASSERT_GT(f, 1);
        list::overdrachtswaarden() = {.totaal_kw = int(std::floor(kw * f)), .arbeidsfactor = 85};
        ASSERT_EQ(list::hele_kw_naar_boven(list::overdrachtswaarden().totaal_kw / f), kw);
    }
    // Every text, tip and state the station's window shows, control by control.
    QStringList station_shown()
    {
        transformer::Tvelmou3_form &window = station();
        QStringList shown;
        for (QWidget *c : window.findChildren<QWidget *>()) {
            if (c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            QString text;
            if (auto *edit = qobject_cast<QLineEdit *>(c))
                text = edit->text();
            else if (auto *label = qobject_cast<QLabel *>(c))
                text = label->text();
            else if (auto *box = qobject_cast<QComboBox *>(c))
                text = box->currentText();
            else if (auto *button = qobject_cast<QAbstractButton *>(c))
                text = button->text();
            shown << c->objectName() + QLatin1Char('=') + text + QStringLiteral(" | ") + c->toolTip()
                         + (c->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        }
        window.hide();
        return shown;
    }
    // The station's report as the window prints it, less its date and time.
    QString station_report()
    {
        for (const QString &old : QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            QFile::remove(folder.filePath(old));
        transformer::Tvelmou3_form &window = station();
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](platform::Form &form) {
            form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(1);
            platform::click(form, QStringLiteral("B_next"));
        });
        lenient();
        user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file"));
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_print")));
        strict();
        EXPECT_EQ(user->pending(), 0);
        user->clear_script();
        window.hide();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
        EXPECT_EQ(pdfs.size(), 1);
        if (pdfs.isEmpty())
            return {};
        QStringList lines = test::pdf_text(folder.filePath(pdfs.first())).split(QLatin1Char('\n'));
        static const QRegularExpression when(QStringLiteral("\\d{1,2}[-/.]\\d{1,2}[-/.]\\d{2,4}|\\d{1,2}:\\d{2}"));
        lines.removeIf([](const QString &line) { return when.match(line).hasMatch(); });
        return lines.join(QLatin1Char('\n'));
    }
    // The main board's specification sheet's busbar current and short-circuit current, as the
    // sheet takes them from the calculated list.
    static QString main_board_sheet()
    {
        model::SpecSheets sheets = model::list_table().SwitchboardSpecs;
        list::rail_waarden_overnemen(sheets, 1, QStringLiteral("MDP"), false);
        return QStringLiteral("I %1 A, Ik %2 kA").arg(sheets.text(1, 35), sheets.text(1, 36));
    }
    // The list window's busbar labels, which repeat the station's.
    static QString list_busbar()
    {
        list::Tvelmou5_form &list_window = list::velmou5_form();
        return list_window.require<QLabel>(QStringLiteral("L_trafomodule_busbar_Ik_1"))->text() + QStringLiteral(" / ")
               + list_window.require<QLabel>(QStringLiteral("L_trafomodule_busbar_Ik_2"))->text();
    }
    // The project as Save writes it, the window that was last active aside: the test's own
    // opening of the station's window sets that whenever the window's activation arrives.
    static QString project_text()
    {
        model::ProjectGlobals &g = model::project_globals();
        const int last = std::exchange(g.laatste_form_dat_aktief_was, 0);
        const QString text = files::backup_text();
        g.laatste_form_dat_aktief_was = last;
        return text;
    }
    struct Shown {
        QStringList window;
        QString list_busbar;
        QString project;  // the project as Save writes it
        QString sheet;
        transformer::StationResults results;
        transformer::StationZudedResultaten zuded_results;
        double kw = 0, kva = 0, cosphi = 0, load = 0, efficiency = 0;
        int step = 0;
    };
    Shown shown()
    {
        const model::DataModel &m = model::data_model();
        return {station_shown(),
                list_busbar(),
                project_text(),
                main_board_sheet(),
                transformer::station_resultaat(),
                transformer::station_zuded_resultaat(),
                m.basis_geg_trafo.kW,
                m.rail.kVA_trafo,
                m.basis_geg_trafo.cosphi,
                double(m.rail.gemiddelde_load_werktuigen),
                double(m.rail.gemiddeld_rendement_motoren),
                m.rail.trafo_plus};
    }
    static void expect_same(const Shown &before, const Shown &after)
    {
        EXPECT_EQ(after.kw, before.kw);
        EXPECT_EQ(after.kva, before.kva);
        EXPECT_EQ(after.cosphi, before.cosphi);
        EXPECT_EQ(after.load, before.load);
        EXPECT_EQ(after.efficiency, before.efficiency);
        EXPECT_EQ(after.step, before.step);
        EXPECT_TRUE(after.results == before.results) << "the station's results";
        EXPECT_TRUE(after.zuded_results == before.zuded_results) << "the station's zuded results";
        EXPECT_EQ(after.sheet, before.sheet);
        EXPECT_EQ(after.list_busbar.toStdString(), before.list_busbar.toStdString());
        EXPECT_TRUE(after.project == before.project) << "the project Save writes";
        for (qsizetype i = 0; i < std::max(before.window.size(), after.window.size()); ++i)
            EXPECT_EQ(after.window.value(i).toStdString(), before.window.value(i).toStdString());
    }
    // "Velmo netwerk" pressed with the question answered `answer`; the run held at the row `at`
    // names, Cancel pressed there, and the run let go.
    void cancelled_at(std::function<bool(int, int)> at, int answer, const QString &question, bool na = false)
    {
        HeldAtARow held(std::move(at), na);
        user->clear_records();
        if (!question.isEmpty())
            user->answer_message(answer, question);
        lenient();  // the run's own notices
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        ASSERT_TRUE(held.wait_until_held()) << "the run reached its row";
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_velmolijst_annuleren")));
        held.release();
        wait_for_run();
        strict();
        EXPECT_EQ(user->pending(), 0) << "the question was asked";
        user->clear_script();
        if (question.isEmpty()) {
            EXPECT_EQ(shown_starting(QStringLiteral("The calculation of the zuded list fed by the transformer station")), 0);
        }
    }
    // How many of the messages since the last click began with `start`.
    long shown_starting(const QString &start)
    {
        const std::vector<platform::MessageRequest> &shown = user->messages();
        return std::count_if(shown.begin(), shown.end(), [&](const auto &m) { return m.line1.startsWith(start); });
    }
    // "Velmo netwerk" left alone, its question answered `answer`.
    void network_run(int answer, const QString &question)
    {
        lenient();
        user->answer_message(answer, question);
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        wait_for_run();
        strict();
        EXPECT_EQ(user->pending(), 0) << "the question was asked";
        user->clear_script();
    }
    // "Velmo netwerk" once more, where nothing is asked any more.
    void network_run_asking_nothing()
    {
        user->clear_records();
        lenient();
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        wait_for_run();
        strict();
        user->clear_script();
        for (const platform::MessageRequest &m : user->messages())
            if (m.line1.startsWith(QStringLiteral("The calculation of the zuded list fed by the transformer station")))
                ADD_FAILURE() << m.line1.toStdString();
    }
    // The zuded window open at its full display level, its zuded (not calculated yet: its device
    // at 0 A) coupled to the station in the station's window.
    zuded::Tvelmou1_form &coupled_single_zuded()
    {
        menu_item("MNU_velmo_berekening")->trigger();
        zuded::Tvelmou1_form &window = zuded::velmou1_form();
        lenient();
        window.require<QAction>(QStringLiteral("PMNU_advanced2"))->trigger();
        EXPECT_TRUE(platform::click(station(), QStringLiteral("B_connect_trafo_met_afgaand")));
        transformer::velmou3_form().hide();
        strict();
        user->clear_script();
        EXPECT_TRUE(model::program_state().trafomodule_verbonden_afgaand);
        return window;
    }
    // The zuded window shown again from the main menu, which fills it from its records.
    void show_zuded_window() { menu_item("MNU_velmo_berekening")->trigger(); }
    // Every text and tip of the zuded window's labels: the supply diagram's captions of the
    // station and the supply's among them.
    static QStringList zuded_shown()
    {
        QStringList shown;
        for (const QLabel *label : zuded::velmou1_form().findChildren<QLabel *>())
            if (!label->objectName().isEmpty() && !label->objectName().startsWith(QLatin1String("qt_")))
                shown << label->objectName() + QLatin1Char('=') + label->text() + QStringLiteral(" | ") + label->toolTip();
        return shown;
    }
    static QString zuded_caption(const char *name)
    {
        return zuded::velmou1_form().require<QLabel>(QString::fromLatin1(name))->text();
    }
    // The station's summary on the main window's diagram.
    QString main_diagram()
    {
        return menu_control<QLabel>("L_trafomodule_busbar_I")->text() + QStringLiteral(" / ")
               + menu_control<QLabel>("L_trafomodule_busbar_Ik")->text();
    }
    // "Velmo lijst": list mode uncouples the station, with its warning.
    void list_mode_run()
    {
        lenient();
        user->answer_message(platform::ResultFirst, QStringLiteral("The transformer module is now disconnected."));
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
        wait_for_run();
        strict();
        EXPECT_EQ(user->pending(), 0) << "the warning was shown";
        user->clear_script();
        ASSERT_FALSE(model::program_state().trafomodule_verbonden_netwerk);
    }
    // The run's own notices are answered as they come; the test's questions still are checked
    // by the answers they take.
    void lenient() { user->set_failure_handler([](const QString &) {}); }
    void strict()
    {
        user->set_failure_handler([](const QString &text) { ADD_FAILURE() << text.toStdString(); });
    }
    // A left click on a control that is no button, as the mouse gives it.
    static void left_click(QWidget *w)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
    static void wait_for_run()
    {
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (list::velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(list::velmolijst_run_loopt());
    }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
    bool rollup_option = false;
};

// The station typed at 1000 kW: a 1250 kVA unit. The list's load asks 588 kW, for which the
// program chooses a 1000 kVA unit: the run asks, Yes, and Cancel at the first row, at the last
// row of the first pass and in a later pass. After each the station's records, its results, its
// window, its report and the main board's sheet are what they were before the click: the 1250
// kVA unit's figures, never its current beside a 1000 kVA unit's fault current.
TEST_F(ListCoupledCancelPath, CancelAfterTheQuestionsYesPutsTheStationBackAsItWasShown)
{
    station_of_1000_kw();
    ASSERT_EQ(model::data_model().rail.kVA_trafo, 1250) << "1000 kW at the factors typed";
    list_load_for(588);
    // The report first: its print calculates the station, as the window's Calculate does.
    const QString report_before = station_report();
    const Shown before = shown();
    ASSERT_FALSE(report_before.isEmpty());
    ASSERT_TRUE(before.results.Ith.has_value());
    // The sheet takes the unit's rated current, In = 1250 kVA / (√3 · 400 V) = 1804 A, beside the
    // busbar's 1 s current, never rounded down.
    EXPECT_EQ(before.sheet, QStringLiteral("I 1804 A, Ik %1 kA").arg(std::ceil(*before.results.Ith / 1000)));
    const QString asked = QStringLiteral("power 1000 kW → 588 kW");
    const std::pair<const char *, std::function<bool(int, int)>> moments[] = {
        {"the first row", [](int, int) { return true; }},
        {"the last row of the first pass", [](int row, int) { return row == 5; }},
        {"a later pass", [](int row, int times) { return row == 2 && times == 2; }},
    };
    for (const auto &[moment, at] : moments) {
        SCOPED_TRACE(moment);
        cancelled_at(at, platform::ResultFirst, asked);
        EXPECT_FALSE(list::Velmou53_form().isVisible()) << "nothing of the cancelled run is shown";
        expect_same(before, shown());
    }
    EXPECT_EQ(station_report().toStdString(), report_before.toStdString());
    EXPECT_EQ(model::data_model().rail.kVA_trafo, 1250);

    // Left alone, the same run takes the question's change: 588 kW on a 1000 kVA unit.
    network_run(platform::ResultFirst, asked);
    EXPECT_EQ(model::data_model().basis_geg_trafo.kW, 588);
    EXPECT_EQ(model::data_model().rail.kVA_trafo, 1000);
    EXPECT_FALSE(transformer::station_resultaat() == before.results);
}

// A station input typed and not calculated (the medium-voltage network's short-circuit power),
// then a coupled run that asks nothing, cancelled: the window shows the typed input beside the
// results of the station's last Calculate, as before the click, not what the cancelled run
// calculated from it.
TEST_F(ListCoupledCancelPath, ATypedStationInputThenACancelledRunShowsWhatTheWindowShowedBefore)
{
    station_of_1000_kw();
    transformer::Tvelmou3_form &window = station();
    test::type_into(window, "E_netvermogen_MVA_max", QStringLiteral("100"));
    ASSERT_EQ(model::data_model().rail.netvermogen_mva_max, 100);
    window.hide();
    const Shown before = shown();
    cancelled_at([](int row, int) { return row == 5; }, 0, {});
    expect_same(before, shown());
    EXPECT_EQ(model::data_model().rail.netvermogen_mva_max, 100) << "the typed input stays";
}

// The question can keep the station's larger unit: "Keep transformer" takes the list's 588 kW and
// raises the station's choice by the one standard size between 1000 and 1250 kVA; No changes and
// starts nothing. Cancel puts
// that back with the rest; a run left alone calculates on the 1250 kVA unit, whose rated current
// the main board's sheet reads: 1804 A.
TEST_F(ListCoupledCancelPath, TheQuestionCanKeepTheStationsLargerTransformer)
{
    station_of_1000_kw();
    ASSERT_EQ(model::data_model().rail.kVA_trafo, 1250);
    ASSERT_EQ(model::data_model().rail.trafo_plus, 0);
    list_load_for(588);
    const Shown before = shown();
    const QString keep = QStringLiteral("keeps the 1250 kVA transformer (1 standard size(s) above what the load asks)");
    // No is the last button, which a box closed without a choice answers too: nothing starts.
    user->answer_message(platform::ResultThird, keep);
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    user.verify_done();
    EXPECT_FALSE(list::velmolijst_run_loopt());
    EXPECT_EQ(model::data_model().basis_geg_trafo.kW, 1000);
    EXPECT_EQ(model::data_model().rail.trafo_plus, 0);
    cancelled_at([](int, int) { return true; }, platform::ResultSecond, keep);
    expect_same(before, shown());

    network_run(platform::ResultSecond, keep);
    const model::DataModel &m = model::data_model();
    EXPECT_EQ(m.basis_geg_trafo.kW, 588);
    EXPECT_EQ(m.rail.trafo_plus, 1);
    EXPECT_EQ(m.rail.kVA_trafo, 1250);
    ASSERT_TRUE(transformer::station_resultaat().kva_trafo.has_value());
    EXPECT_EQ(*transformer::station_resultaat().kva_trafo, 1250);
    EXPECT_TRUE(main_board_sheet().startsWith(QStringLiteral("I 1804 A,"))) << main_board_sheet().toStdString();
    // The same load asks nothing more: the station keeps its unit.
    list_load_for(588);
    user->clear_records();
    lenient();
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    wait_for_run();
    strict();
    EXPECT_EQ(shown_starting(QStringLiteral("The calculation of the zuded list fed by the transformer station")), 0);
    EXPECT_EQ(m.rail.kVA_trafo, 1250);
}

// Cancel at every box of a coupled run, after the station's question: its No starts nothing, and
// Cancel in the run's own box on the board levels, after Yes or after "Keep transformer", ends the
// run as the Cancel button does. After each the station's records, results and window, the
// project and the main board's sheet are what they were before the click, and the next run asks
// the question again.
TEST_F(ListCoupledCancelPath, CancelAtEveryBoxOfACoupledRunLeavesTheStationAndItsQuestionAsBefore)
{
    station_of_1000_kw();
    list_load_for(588);
    const Shown before = shown();
    model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 0);
    const QString keep = QStringLiteral("keeps the 1250 kVA transformer (1 standard size(s) above what the load asks)");
    const QString levels = QStringLiteral("Info: Your installation comprises of 2 levels");
    struct Box {
        const char *name;
        int question;     // the question's answer
        bool levels_box;  // the run goes on to its box on the board levels, answered Cancel there
    };
    for (const Box &box : {Box{"No to the question", platform::ResultThird, false},
                           Box{"Yes, then Cancel in the levels box", platform::ResultFirst, true},
                           Box{"Keep transformer, then Cancel in the levels box", platform::ResultSecond, true}}) {
        SCOPED_TRACE(box.name);
        user->clear_records();
        user->answer_message(box.question, keep);
        if (box.levels_box)
            user->answer_message(platform::ResultFirst, levels);
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        wait_for_run();
        user.verify_done();
        EXPECT_FALSE(list::Velmou53_form().isVisible()) << "nothing of the cancelled run is shown";
        expect_same(before, shown());
        EXPECT_EQ(model::data_model().basis_geg_trafo.kW, 1000);
        EXPECT_EQ(model::data_model().rail.trafo_plus, 0);
    }
    // Left alone, the run takes the answer: the list's 588 kW on the unit the station keeps.
    model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 1);
    network_run(platform::ResultSecond, keep);
    EXPECT_EQ(model::data_model().basis_geg_trafo.kW, 588);
    EXPECT_EQ(model::data_model().rail.trafo_plus, 1);
}

// A list-mode run uncouples the station. Coupling it again, with the load the list's last network
// run left, asks as that run's question asks: No keeps the typed 1000 kW with the load and
// efficiency it was typed with; Yes takes 588 kW with both at 100 %.
TEST_F(ListCoupledCancelPath, CouplingAgainAfterAListModeRunAsksAsTheRunAsks)
{
    station_of_1000_kw();
    list_load_for(588);
    model::DataModel &m = model::data_model();
    const int load = m.rail.gemiddelde_load_werktuigen, efficiency = m.rail.gemiddeld_rendement_motoren;
    ASSERT_FALSE(load == 100 && efficiency == 100) << "typed with the program's own factors";
    ASSERT_NO_FATAL_FAILURE(list_mode_run());

    const QString asks = QStringLiteral("Coupling the transformer station to the zuded list changes the station: power 1000 kW → 588 kW");
    // No, the last button (after "Keep transformer").
    user->answer_message(platform::ResultThird, asks);
    ASSERT_TRUE(platform::click(station(), QStringLiteral("B_connect_trafo_met_netwerk")));
    user.verify_done();
    EXPECT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
    EXPECT_EQ(m.basis_geg_trafo.kW, 1000);
    EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, load);
    EXPECT_EQ(m.rail.gemiddeld_rendement_motoren, efficiency);

    ASSERT_TRUE(platform::click(station(), QStringLiteral("B_connect_trafo_met_netwerk")));  // uncouple
    ASSERT_FALSE(model::program_state().trafomodule_verbonden_netwerk);
    user->answer_message(platform::ResultFirst, asks);
    ASSERT_TRUE(platform::click(station(), QStringLiteral("B_connect_trafo_met_netwerk")));
    user.verify_done();
    EXPECT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
    EXPECT_EQ(m.basis_geg_trafo.kW, 588);
    EXPECT_DOUBLE_EQ(m.basis_geg_trafo.cosphi, 0.85);
    EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, 100);
    EXPECT_EQ(m.rail.gemiddeld_rendement_motoren, 100);
}

// A list-mode run uncouples the list from the station (with its warning). Coupled again, the
// station and the trunk coupled to it calculate as they did before that run: neither stops at the
// list's supply zuded, which the list has no more once coupled (list mode leaves it at its starting
// 2000 A, which no device on the busbar is selective with), and each gives what the same coupling
// gave before the list-mode run, with the same notices.
TEST_F(ListCoupledCancelPath, AfterAListModeRunTheStationAndTheCoupledTrunkCalculateAsBefore)
{
    station_of_1000_kw();
    // Trunk 1 with three branches of 20 kW, as the station's tests fill it, coupled to the station
    // in the station's window.
    model::lijst41 &t = model::data_model().trunk[0];
    for (int i = 1; i <= 3; ++i) {
        t.sub_kw[i] = 20;
        t.main_lengte[i] = 40;
        t.sub_lengte[i] = 10;
        t.sub_circuit[i] = 51;
    }
    t.aantal_aftakkingen = 3;
    t.werkelijkebelasting = 100;
    t.gelijktijdigheid = 1;
    t.ring = 1;
    lenient();
    ASSERT_TRUE(platform::click(station(), QStringLiteral("B_connect_trafo_met_stamvelmo")));
    strict();
    user->clear_script();
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_stamvelmo[0]);
    station().hide();
    network_run(platform::ResultFirst, QStringLiteral("changes the station"));

    const auto couple_the_list_again = [&] {
        lenient();
        user->answer_message(platform::ResultFirst,
                             QStringLiteral("Coupling the transformer station to the zuded list changes the station"));
        ASSERT_TRUE(platform::click(station(), QStringLiteral("B_connect_trafo_met_netwerk")));
        strict();
        user->clear_script();
        ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
    };
    struct Calculated {
        QStringList shown;  // the notices of the Calculate
        transformer::StationResults station;
        std::optional<double> trunk_device, trunk_ik_min, trunk_current;
        QString trunk_fuse;
    };
    // Calculate in the station's window, then in the trunk's.
    const auto calculate = [&] {
        Calculated c;
        user->clear_records();
        lenient();
        EXPECT_TRUE(platform::click(station(), QStringLiteral("B_calculate")));
        station().hide();
        c.station = transformer::station_resultaat();
        menu_item("MNU_trunk_berekening")->trigger();
        EXPECT_TRUE(platform::click(trunk::velmou4_form(), QStringLiteral("B_Calculate")));
        trunk::velmou4_form().hide();
        strict();
        user->clear_script();
        for (const platform::MessageRequest &m : user->messages())
            c.shown << m.line1 + QLatin1Char('|') + m.line2;
        const trunk::StamvelmoResultaat &t = trunk::stamvelmo_resultaat();
        c.trunk_device = t.zekeringsterkte;
        c.trunk_ik_min = t.min_kortsluitstroom_stamvelmo;
        c.trunk_current = t.A_totaal;
        c.trunk_fuse = t.fuse_main;
        return c;
    };
    // The list uncoupled and coupled again before the list-mode run: what both calculate then.
    ASSERT_TRUE(platform::click(station(), QStringLiteral("B_connect_trafo_met_netwerk")));
    ASSERT_FALSE(model::program_state().trafomodule_verbonden_netwerk);
    couple_the_list_again();
    const Calculated before = calculate();
    ASSERT_TRUE(before.station.Ith.has_value()) << before.shown.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(before.trunk_device.has_value()) << before.shown.join(QLatin1Char('\n')).toStdString();

    ASSERT_NO_FATAL_FAILURE(list_mode_run());
    // The list window in front again, as after the run: the list has its own supply zuded now.
    list::velmou5_form().FormActivate();
    ASSERT_TRUE(model::project_globals().lijst_supplyvelmo_aanwezig);

    couple_the_list_again();
    EXPECT_FALSE(model::project_globals().lijst_supplyvelmo_aanwezig) << "the station feeds the main board";
    const Calculated after = calculate();
    EXPECT_EQ(after.shown, before.shown);
    EXPECT_TRUE(after.station == before.station) << after.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(after.trunk_device, before.trunk_device);
    EXPECT_EQ(after.trunk_ik_min, before.trunk_ik_min);
    EXPECT_EQ(after.trunk_current, before.trunk_current);
    EXPECT_EQ(after.trunk_fuse, before.trunk_fuse);
    trunk::release_velmou4_form();
}

// The single zuded's records the station's calculation reads, its device among them (which the
// station sizes again to make the transformer's device selective with it), as they stand when
// made; `differs` names what has changed since.
class SingleZudedRecords {
public:
    QString differs() const
    {
        const model::DataModel &m = model::data_model();
        QStringList names;
        const auto fields = [&names](const model::RecordDescriptor &d, const void *a, const void *b, const char *name) {
            for (const QString &f : model::differing_fields(d, a, b))
                names << QLatin1String(name) + QLatin1Char('.') + f;
        };
        fields(model::describe<model::lijst1>(), &basis_, &m.basis_geg_afgaand, "basis_geg_afgaand");
        fields(model::describe<model::lijst2>(), &zuded_, &m.zlk_afgaand, "zlk_afgaand");
        fields(model::describe<model::lijst2>(), &zuded_r2_, &m.zlk_afgaand_r2, "zlk_afgaand_r2");
        fields(model::describe<model::lijst5>(), &device_, &m.schakeling_afgaand, "schakeling_afgaand");
        fields(model::describe<model::lijst5>(), &upstream_, &m.schakeling_voorbev, "schakeling_voorbev");
        return names.join(QLatin1Char(' '));
    }
    double device() const { return device_.zekering; }

private:
    const model::DataModel &m_ = model::data_model();
    const model::lijst1 basis_ = m_.basis_geg_afgaand;
    const model::lijst2 zuded_ = m_.zlk_afgaand;
    const model::lijst2 zuded_r2_ = m_.zlk_afgaand_r2;
    const model::lijst5 device_ = m_.schakeling_afgaand;
    const model::lijst5 upstream_ = m_.schakeling_voorbev;
};

// What a coupled network run owns of the station and the boards, as it stands when made: the
// station's records, results and operating states, the coupling, the list's supply and every
// row's supply records (the boards' among them). `differs` names what has changed since.
class StationAndBoards {
public:
    QString differs() const
    {
        const model::DataModel &m = model::data_model();
        QStringList names;
        const auto fields = [&names](const model::RecordDescriptor &d, const void *a, const void *b, const QString &name) {
            for (const QString &f : model::differing_fields(d, a, b))
                names << name + QLatin1Char('.') + f;
        };
        fields(model::describe<model::lijst1>(), &trafo_, &m.basis_geg_trafo, QStringLiteral("basis_geg_trafo"));
        fields(model::describe<model::lijst2>(), &trafo_zuded_, &m.zlk_trafo, QStringLiteral("zlk_trafo"));
        fields(model::describe<model::lijst5>(), &trafo_device_, &m.schakeling_trafo, QStringLiteral("schakeling_trafo"));
        fields(model::describe<model::lijst31>(), &rail_, &m.rail, QStringLiteral("rail"));
        fields(model::describe<model::lijst1>(), &supply_, &m.basis_geg_supply, QStringLiteral("basis_geg_supply"));
        for (int r = 1; r <= rows; ++r) {
            const QString row = QStringLiteral("[%1]").arg(r);
            fields(model::describe<model::lijst1>(), &grid_[r], &m.basis_geg_grid[r], QStringLiteral("basis_geg_grid") + row);
            fields(model::describe<model::lijst2>(), &grid_zuded_[r], &m.zlk_grid[r], QStringLiteral("zlk_grid") + row);
            fields(model::describe<model::lijst5>(), &grid_device_[r], &m.schakeling_grid[r], QStringLiteral("schakeling_grid") + row);
        }
        if (!(results_ == transformer::station_resultaat()))
            names << QStringLiteral("station_resultaat");
        if (!(zuded_results_ == transformer::station_zuded_resultaat()))
            names << QStringLiteral("station_zuded_resultaat");
        if (!(states_ == model::station_states()))
            names << QStringLiteral("station_states");
        if (coupled_ != model::program_state().trafomodule_verbonden_netwerk)
            names << QStringLiteral("trafomodule_verbonden_netwerk");
        return names.join(QLatin1Char(' '));
    }

private:
    static constexpr int rows = 6;  // the list's five rows and the one after them
    template <typename T>
    static std::array<T, rows + 1> rows_of(const model::RowArray<T> &all)
    {
        std::array<T, rows + 1> kept;
        for (int r = 1; r <= rows; ++r)
            kept[r] = all[r];
        return kept;
    }
    const model::DataModel &m_ = model::data_model();
    const model::lijst1 trafo_ = m_.basis_geg_trafo;
    const model::lijst2 trafo_zuded_ = m_.zlk_trafo;
    const model::lijst5 trafo_device_ = m_.schakeling_trafo;
    const model::lijst31 rail_ = m_.rail;
    const model::lijst1 supply_ = m_.basis_geg_supply;
    const std::array<model::lijst1, rows + 1> grid_ = rows_of(m_.basis_geg_grid);
    const std::array<model::lijst2, rows + 1> grid_zuded_ = rows_of(m_.zlk_grid);
    const std::array<model::lijst5, rows + 1> grid_device_ = rows_of(m_.schakeling_grid);
    const transformer::StationResults results_ = transformer::station_resultaat();
    const transformer::StationZudedResultaten zuded_results_ = transformer::station_zuded_resultaat();
    const model::OperatingStates states_ = model::station_states();
    const bool coupled_ = model::program_state().trafomodule_verbonden_netwerk;
};

// The station's window, opened and activated while a coupled network run calculates the station
// that feeds it (the run held there): opening says the calculation is still running, and the
// activation the window system still brings the hidden window reads and writes nothing the run
// owns: the station's records, results and coupling and the boards' supply rows stay as the run
// has them. After the run the window shows what the run left, the project and the station being
// those of the same run left alone.
TEST_F(ListCoupledCancelPath, TheStationsWindowActivatedDuringTheRunLeavesTheRunsStationAlone)
{
    station_of_1000_kw();
    // The first runs take the list's load into the station, as their questions ask: the unit at
    // the list's factors, then the list's power.
    network_run(platform::ResultFirst, QStringLiteral("changes the station"));
    network_run(platform::ResultFirst, QStringLiteral("power 1000 kW → 63 kW"));
    ASSERT_NO_FATAL_FAILURE(network_run_asking_nothing());
    const StationAndBoards left_alone;
    const Shown alone = shown();
    ASSERT_TRUE(alone.results.Ith.has_value());
    ASSERT_GE(model::data_model().kast.coden_2delaag_gridregel[1], 1) << "DB1's supply row";

    HeldAtAMoment held(list::VelmolijstRunMoment::station);
    user->clear_records();
    lenient();
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    ASSERT_TRUE(held.wait_until_held()) << "the run reached its station";
    const StationAndBoards at_the_station;
    user->clear_records();
    menu_item("MNU_Trafo_berekening")->trigger();
    transformer::Tvelmou3_form &window = transformer::velmou3_form();
    EXPECT_FALSE(window.isVisible());
    const std::vector<platform::MessageRequest> &notices = user->messages();
    EXPECT_EQ(std::count_if(notices.begin(), notices.end(),
                            [](const auto &m) { return m.line1.contains(QStringLiteral("A calculation is still running")); }),
              1);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(at_the_station.differs().toStdString(), std::string()) << "the window wrote into the run's records";
    held.release();
    wait_for_run();
    strict();
    user->clear_script();

    EXPECT_EQ(left_alone.differs().toStdString(), std::string()) << "against the run left alone";
    expect_same(alone, shown());
}

// The single zuded's supply dialog, where the zuded window stays open beside a coupled network
// run held as it calculates the station: choosing the transformer module, which couples the
// zuded and raises the station's power to carry it, says the calculation is still running and
// changes nothing; the run then leaves what it leaves alone.
TEST_F(ListCoupledCancelPath, CouplingTheSingleZudedDuringTheRunIsRefusedAndLeavesTheRunsStationAlone)
{
    station_of_1000_kw();
    // The first runs take the list's load into the station, as their questions ask: the unit at
    // the list's factors, then the list's power.
    network_run(platform::ResultFirst, QStringLiteral("changes the station"));
    network_run(platform::ResultFirst, QStringLiteral("power 1000 kW → 63 kW"));
    // The zuded window at its full display level, which shows the supply's panel, and a zuded
    // larger than the station: coupling it would raise the station's power.
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    ASSERT_TRUE(zuded_window.isVisible());
    lenient();
    zuded_window.require<QAction>(QStringLiteral("PMNU_advanced2"))->trigger();
    strict();
    user->clear_script();
    ASSERT_TRUE(zuded_window.require<QWidget>(QStringLiteral("B_instellen_voedingskracht"))->isVisible());
    model::data_model().basis_geg_afgaand.kW = 2000;
    ASSERT_FALSE(model::program_state().trafomodule_verbonden_afgaand);
    ASSERT_NO_FATAL_FAILURE(network_run_asking_nothing());
    const StationAndBoards left_alone;
    const Shown alone = shown();

    HeldAtAMoment held(list::VelmolijstRunMoment::station);
    lenient();
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    ASSERT_TRUE(held.wait_until_held()) << "the run reached its station";
    const StationAndBoards at_the_station;
    user->clear_records();
    // Yes to whatever asks, as a user who wants the coupling.
    for (int i = 0; i < 4; ++i)
        user->answer_message(platform::ResultFirst);
    std::optional<model::SupplyKind> chosen;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [&](platform::Form &form) {
        auto *box = form.require<QComboBox>(QStringLiteral("CbB_keuze_kortsluitvermogen_voeding"));
        const int item = sizing::keuze_naar_CbB_keuze_kortsluitvermogen_voeding(model::SupplyKind::station);
        box->setCurrentIndex(item);
        Q_EMIT box->activated(item);
        chosen = sizing::keuze_uit_CbB_keuze_kortsluitvermogen_voeding(box->currentIndex());
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(platform::click(zuded_window, QStringLiteral("B_instellen_voedingskracht")));
    EXPECT_EQ(driver.pending(), 0);
    const std::vector<platform::MessageRequest> &notices = user->messages();
    ASSERT_FALSE(notices.empty());
    EXPECT_TRUE(notices.front().line1.contains(QStringLiteral("A calculation is still running")))
        << notices.front().line1.toStdString();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_NE(*chosen, model::SupplyKind::station) << "the choice stays as it was";
    EXPECT_FALSE(model::program_state().trafomodule_verbonden_afgaand);
    EXPECT_EQ(at_the_station.differs().toStdString(), std::string()) << "the dialog wrote into the run's records";
    user->clear_script();  // the run's own notices answered as when it was left alone
    held.release();
    wait_for_run();
    strict();
    user->clear_script();
    EXPECT_EQ(left_alone.differs().toStdString(), std::string()) << "against the run left alone";
    expect_same(alone, shown());
}

// The same while the run goes on freely (not held, so that the thread checker sees the windows
// beside the worker's station and walks): the station's window activated and the main window
// shown again, as a restore from the taskbar shows it, over and over until the run ends. The run
// leaves what it leaves alone, and the main window's diagram shows the station as the run left it.
TEST_F(ListCoupledCancelPath, TheWindowsBesideAFreeCoupledRunLeaveItsStationAsARunAlone)
{
    station_of_1000_kw();
    // The first runs take the list's load into the station, as their questions ask: the unit at
    // the list's factors, then the list's power.
    network_run(platform::ResultFirst, QStringLiteral("changes the station"));
    network_run(platform::ResultFirst, QStringLiteral("power 1000 kW → 63 kW"));
    ASSERT_NO_FATAL_FAILURE(network_run_asking_nothing());
    const StationAndBoards left_alone;
    const QString diagram = main_diagram();
    const Shown alone = shown();
    ASSERT_FALSE(diagram.trimmed() == QStringLiteral("/")) << "the station's summary is shown";

    transformer::Tvelmou3_form &window = transformer::velmou3_form();
    QWidget &main = velmomnu_form();
    lenient();
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    const QDeadlineTimer deadline(std::chrono::minutes(5));
    while (list::velmolijst_run_loopt() && !deadline.hasExpired()) {
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        QShowEvent restored;
        QCoreApplication::sendEvent(&main, &restored);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_FALSE(list::velmolijst_run_loopt());
    strict();
    user->clear_script();
    EXPECT_EQ(left_alone.differs().toStdString(), std::string()) << "against the run left alone";
    EXPECT_EQ(main_diagram().toStdString(), diagram.toStdString());
    expect_same(alone, shown());
}

// The zuded window open beside a coupled network run, its zuded coupled to the station too. The
// run sizes the zuded's device again for the station's selectivity in a copy of its own: the
// zuded's records stay as the click left them while the run goes on, and the window, shown again
// meanwhile, shows the station as it showed it, though the run has changed the station by then
// (its question took the list's load: 1000 kVA for 1250 kVA). Cancel leaves the zuded's device at
// the 0 A of a zuded not calculated yet and the window as it was. A power typed during a run
// that completes stays, and the device the run sized on the load before is not written over it.
TEST_F(ListCoupledCancelPath, TheCoupledZudedsWindowBesideTheRunKeepsItsRecordsAndCancelLeavesItsDevice)
{
    station_of_1000_kw();
    list_load_for(588);
    zuded::Tvelmou1_form &window = coupled_single_zuded();
    const SingleZudedRecords at_the_click;
    ASSERT_LT(at_the_click.device(), 0.0001) << "the zuded is not calculated yet";
    const QStringList shown = zuded_shown();
    ASSERT_EQ(zuded_caption("L_trafo_data_1"), QStringLiteral("1250 kVA"));
    const transformer::StationResults results = transformer::station_resultaat();
    {
        HeldAtARow held([](int, int) { return true; });
        user->clear_records();
        user->answer_message(platform::ResultFirst, QStringLiteral("power 1000 kW → 588 kW"));
        lenient();
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        ASSERT_TRUE(held.wait_until_held()) << "the run reached its first row";
        ASSERT_EQ(model::data_model().rail.kVA_trafo, 1000) << "the run has calculated its station";
        ASSERT_FALSE(transformer::station_resultaat() == results);
        show_zuded_window();
        EXPECT_EQ(at_the_click.differs().toStdString(), std::string()) << "the run wrote into the zuded's records";
        EXPECT_EQ(zuded_shown().join(QLatin1Char('\n')).toStdString(), shown.join(QLatin1Char('\n')).toStdString());
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_velmolijst_annuleren")));
        held.release();
        wait_for_run();
        strict();
        user->clear_script();
    }
    EXPECT_EQ(at_the_click.differs().toStdString(), std::string()) << "after Cancel";
    EXPECT_EQ(zuded_shown().join(QLatin1Char('\n')).toStdString(), shown.join(QLatin1Char('\n')).toStdString());
    show_zuded_window();
    EXPECT_EQ(zuded_shown().join(QLatin1Char('\n')).toStdString(), shown.join(QLatin1Char('\n')).toStdString());

    {
        HeldAtARow held([](int, int) { return true; });
        user->answer_message(platform::ResultFirst, QStringLiteral("power 1000 kW → 588 kW"));
        lenient();
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        ASSERT_TRUE(held.wait_until_held()) << "the run reached its first row";
        test::type_into(window, "CbB_kw", QStringLiteral("30"));
        held.release();
        wait_for_run();
        strict();
        user->clear_script();
    }
    EXPECT_EQ(model::data_model().basis_geg_afgaand.kW, 30) << "the typed power stays";
    EXPECT_LT(model::data_model().schakeling_afgaand.zekering, 0.0001);
    EXPECT_EQ(zuded_caption("L_trafo_data_1"), QStringLiteral("1000 kVA")) << "the station the run left";
}

// A coupled run let go, the zuded window shown again while it goes on: the zuded's device is the
// one the station's selectivity sized it to (a coupled zuded not calculated yet has none before),
// as the run leaves it, and the window shows the station the run left without being shown again.
// The same run made again, left alone, changes nothing of the zuded, the window or the station
// and the boards.
TEST_F(ListCoupledCancelPath, ACompletedCoupledRunLeavesTheCoupledZudedsDeviceAsTheStationSizedIt)
{
    station_of_1000_kw();
    // The first runs take the list's load into the station, as their questions ask.
    network_run(platform::ResultFirst, QStringLiteral("changes the station"));
    network_run(platform::ResultFirst, QStringLiteral("power 1000 kW → 63 kW"));
    coupled_single_zuded();
    ASSERT_LT(model::data_model().schakeling_afgaand.zekering, 0.0001) << "the zuded is not calculated yet";
    {
        HeldAtARow held([](int, int) { return true; });
        lenient();
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
        ASSERT_TRUE(held.wait_until_held()) << "the run reached its first row";
        show_zuded_window();
        EXPECT_LT(model::data_model().schakeling_afgaand.zekering, 0.0001) << "not while the run goes on";
        held.release();
        wait_for_run();
        strict();
        user->clear_script();
    }
    const SingleZudedRecords after_the_run;
    EXPECT_GE(after_the_run.device(), model::data_model().basis_geg_afgaand.nom_stroom)
        << "the station sized the zuded's device for the zuded's current";
    EXPECT_EQ(zuded_caption("L_trafo_data_1"), QStringLiteral("100 kVA"));
    const QString shown = zuded_shown().join(QLatin1Char('\n'));
    show_zuded_window();
    EXPECT_EQ(zuded_shown().join(QLatin1Char('\n')).toStdString(), shown.toStdString())
        << "the window showed the station the run left";

    const StationAndBoards station_and_boards;
    ASSERT_NO_FATAL_FAILURE(network_run_asking_nothing());
    EXPECT_EQ(after_the_run.differs().toStdString(), std::string());
    EXPECT_EQ(station_and_boards.differs().toStdString(), std::string());
    EXPECT_EQ(zuded_shown().join(QLatin1Char('\n')).toStdString(), shown.toStdString());
}

// The same beside a coupled run going on freely (not held, so that the thread checker sees the
// zuded window beside the worker's station and the zuded's device it sizes again): the zuded
// window shown again, over and over until the run ends. The zuded, its window, the station and
// the boards are then those of the same run left alone.
TEST_F(ListCoupledCancelPath, TheCoupledZudedsWindowBesideAFreeCoupledRunLeavesWhatARunAloneLeaves)
{
    station_of_1000_kw();
    network_run(platform::ResultFirst, QStringLiteral("changes the station"));
    network_run(platform::ResultFirst, QStringLiteral("power 1000 kW → 63 kW"));
    coupled_single_zuded();
    ASSERT_NO_FATAL_FAILURE(network_run_asking_nothing());
    const SingleZudedRecords zuded_left_alone;
    ASSERT_GT(zuded_left_alone.device(), 0);
    const StationAndBoards left_alone;
    const QString shown = zuded_shown().join(QLatin1Char('\n'));

    lenient();
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    const QDeadlineTimer deadline(std::chrono::minutes(5));
    while (list::velmolijst_run_loopt() && !deadline.hasExpired()) {
        show_zuded_window();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ASSERT_FALSE(list::velmolijst_run_loopt());
    strict();
    user->clear_script();
    EXPECT_EQ(zuded_left_alone.differs().toStdString(), std::string()) << "against the run left alone";
    EXPECT_EQ(left_alone.differs().toStdString(), std::string()) << "against the run left alone";
    EXPECT_EQ(zuded_shown().join(QLatin1Char('\n')).toStdString(), shown.toStdString());
}

// Where the zuded is coupled, its window's choices that take the station's devices are refused
// while a coupled run goes on, each with the notice before anything changes: the box that makes
// its upstream device the transformer's (a copy of the transformer's device, which the run sizes)
// and the extra cables, whose dialog shows the station's transformer and zuded.
TEST_F(ListCoupledCancelPath, TheCoupledZudedsChoicesThatTakeTheStationAreRefusedDuringTheRun)
{
    station_of_1000_kw();
    zuded::Tvelmou1_form &window = coupled_single_zuded();
    // An upstream device chosen, for which the box shows.
    auto *selectivity = window.require<QComboBox>(QStringLiteral("CbB_selektiviteit"));
    lenient();
    selectivity->setCurrentIndex(1);
    Q_EMIT selectivity->activated(1);
    strict();
    user->clear_script();
    auto *box = window.require<QCheckBox>(QStringLiteral("CB_afgaande_voorbev_is_trafo_beveiliging"));
    ASSERT_TRUE(box->isVisible());
    ASSERT_FALSE(box->isChecked());
    ASSERT_FALSE(model::program_state().afgaande_voorbev_is_trafo_beveiliging);
    HeldAtARow held([](int, int) { return true; });
    lenient();
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    ASSERT_TRUE(held.wait_until_held()) << "the run reached its first row";
    strict();
    user->clear_script();
    const SingleZudedRecords zuded_records;
    const StationAndBoards station_and_boards;
    user->clear_records();
    for (int i = 0; i < 2; ++i)
        user->answer_message(platform::ResultFirst, QStringLiteral("A calculation is still running"));
    {
        platform::ModalDriver driver;
        EXPECT_TRUE(platform::click(window, QStringLiteral("CB_afgaande_voorbev_is_trafo_beveiliging")));
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_extravelmo")));
        EXPECT_TRUE(driver.answered().isEmpty()) << driver.answered().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(user->pending(), 0) << "each said so";
    EXPECT_EQ(user->messages().size(), 2u) << "and nothing was asked";
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(model::program_state().afgaande_voorbev_is_trafo_beveiliging);
    EXPECT_EQ(zuded_records.differs().toStdString(), std::string());
    EXPECT_EQ(station_and_boards.differs().toStdString(), std::string());
    lenient();
    held.release();
    wait_for_run();
    strict();
    user->clear_script();
}

// A list-mode run uncouples the list from the station on its worker. While it goes on, the zuded
// window's step-up transformer, which sets the station's primary side and reads the couplings,
// is refused with the notice before anything is asked: its button, its picture in the supply
// diagram and the button of the supply dialog, which itself still opens for the zuded's own
// supply. The zuded, the station and the coupling stay as the run has them.
TEST_F(ListCoupledCancelPath, TheStepUpIsRefusedWhileAListModeRunUncouplesTheStation)
{
    station_of_1000_kw();
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    lenient();
    window.require<QAction>(QStringLiteral("PMNU_advanced2"))->trigger();
    strict();
    user->clear_script();
    ASSERT_TRUE(window.require<QWidget>(QStringLiteral("B_stepup"))->isVisible());
    HeldAtARow held([](int, int) { return true; });
    lenient();
    user->answer_message(platform::ResultFirst, QStringLiteral("The transformer module is now disconnected."));
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
    ASSERT_TRUE(held.wait_until_held()) << "the run reached its first row";
    strict();
    ASSERT_EQ(user->pending(), 0) << "the run uncoupled the station";
    user->clear_script();
    const SingleZudedRecords zuded_records;
    const StationAndBoards station_and_boards;
    user->clear_records();
    for (int i = 0; i < 3; ++i)
        user->answer_message(platform::ResultFirst, QStringLiteral("A calculation is still running"));
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [](platform::Form &form) {
            platform::click(form, QStringLiteral("B_stepup"));
            platform::click(form, QStringLiteral("B_close"));
        });
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_stepup")));
        left_click(window.require<QWidget>(QStringLiteral("IMG_stepup_sec")));
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_instellen_voedingskracht")));
        EXPECT_EQ(driver.pending(), 0) << "the supply dialog opened";
        EXPECT_EQ(driver.answered(), QStringList{QStringLiteral("Edit_voedingskracht_al_form")}) << "and nothing else";
    }
    EXPECT_EQ(user->pending(), 0) << "each said so";
    EXPECT_EQ(user->messages().size(), 3u) << "and nothing was asked";
    EXPECT_EQ(zuded_records.differs().toStdString(), std::string());
    EXPECT_EQ(station_and_boards.differs().toStdString(), std::string());
    held.release();
    wait_for_run();
    user->clear_script();
    EXPECT_FALSE(model::program_state().trafomodule_verbonden_netwerk) << "the run uncoupled as ever";
}

// A network run cancelled as the rows of the sub-distributor have failed alike (their parameter set
// allows a drop of 0.1 %, which no size gives over 2 and 2.5 km; the board's supply then fails)
// ends without the end's summary of that notice and of the failed rows; the same run left alone
// ends with both. The first walk's refusals wait for walks on the final feeders: the cancelled run
// tells none of them, the run left alone tells them as its supply sizing ends it.
TEST_F(ListCoupledCancelPath, ACancelledRunEndsWithoutItsSummaryOfNotices)
{
    for (const auto &[r, length] : {std::pair{4, "2000"}, std::pair{5, "2500"}}) {
        ASSERT_TRUE(type(r, list::kolom::lengte, QString::fromLatin1(length)));
        model::data_model().zlk_paramset[cell(r, list::kolom::param).toInt()].dumax = 0.1;
    }
    const QString summary = QStringLiteral("These notices were shown once");
    const QString failed = QStringLiteral("Rows whose zuded could not be calculated");
    const QString notice = QStringLiteral("Not possible to calculate cross section for the allowed voltage loss");
    cancelled_at([](int row, int) { return row == 5; }, 0, {}, true);
    EXPECT_EQ(shown_starting(notice), 0) << "a refusal held for the final feeders, cancelled with the run";
    EXPECT_EQ(shown_starting(summary), 0);
    EXPECT_EQ(shown_starting(failed), 0);

    user->clear_records();
    lenient();
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    wait_for_run();
    strict();
    user->clear_script();
    EXPECT_EQ(shown_starting(notice), 1);
    EXPECT_EQ(shown_starting(summary), 1);
    EXPECT_EQ(shown_starting(failed), 1);
}

}  // namespace
}  // namespace velmo::shell

