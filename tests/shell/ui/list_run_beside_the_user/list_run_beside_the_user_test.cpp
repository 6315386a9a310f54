// The list calculation on its worker while the user goes on working through the main window and
// the other windows: the run is held at its first row by the evaluator (never by a wait of some
// length), the user acts, and the run is let go. Open, the country, the language and the settings
// are refused with the notice and change nothing; a value typed in the zuded window meanwhile
// stays through Cancel, which puts back every program value the run changed; the run may end
// while the notice is on the screen; the trunk windows open beside it are locked until it ends.
#include "shell/ui/list_window_path_fixture.h"

#include "shell/ui/held_list_run.h"

#include "dialogs/user_construction.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "engineering/fire_class.h"
#include "engineering/transformer_coupling.h"
#include "files/calculate_run.h"
#include "files/project_writer.h"
#include "platform/settings_store.h"
#include "list/calculation/list_run_program_values.h"
#include "list/network/list_transformer_transfer.h"
#include "list/walk/list_walk.h"
#include "model/conductor_tables.h"
#include "model/field_descriptor.h"
#include "model/record_fields.h"
#include "model/list_rows.h"
#include "model/operating_states.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "pv/ui/velmou81_form.h"
#include "pv/ui/velmou8_form.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/ui/vqmprocg_form.h"
#include "shell/ui/Velmou9_form.h"
#include "support/user_input.h"
#include "tools/ui/Velmou6_al_form.h"
#include "tools/ui/Velmou7_form.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou4_form.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/Wizard_vlamboog_al_form.h"
#include "zuded/ui/velmou16_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QContextMenuEvent>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QLabel>
#include <QLayout>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <string_view>
#include <mutex>
#include <optional>
#include <utility>

namespace velmo::shell {
namespace {

// Holds the list's zuded evaluator at its first row (or the first from `from_row` on, when the
// rows before it have been sized) on the run's thread until let go; let go at the latest when it
// goes, so that no test leaves a run waiting.
class HeldRun {
public:
    explicit HeldRun(int from_row = 0) : evaluator_(list::list_evaluator(list::Evaluator::velmo))
    {
        list::set_list_evaluator(list::Evaluator::velmo, [this, from_row](list::RowEvaluation &e) {
            {
                std::unique_lock guard(lock_);
                if (!reached_ && e.row >= from_row) {
                    reached_ = true;
                    signal_.notify_all();
                    signal_.wait(guard, [this] { return released_; });
                }
            }
            evaluator_(e);
        });
    }
    ~HeldRun()
    {
        release();
        list::set_list_evaluator(list::Evaluator::velmo, evaluator_);
    }
    // This thread answers the run's calls until the run stands at its first row.
    bool wait_until_held()
    {
        const QDeadlineTimer deadline(std::chrono::minutes(2));
        while (!deadline.hasExpired()) {
            {
                const std::lock_guard guard(lock_);
                if (reached_)
                    return true;
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return false;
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
    const list::EvaluatorFunction evaluator_;
    std::mutex lock_;
    std::condition_variable signal_;
    bool reached_ = false, released_ = false;
};

// Every value of the program's state as it was when made, to say which of them have changed
// since: the definition file's and the project's values through their records' fields, the
// program's own beside them one by one.
class ProgramValues {
public:
    QStringList changed() const
    {
        const model::ProgramState &now = model::program_state();
        QStringList names;
        const auto add = [&names](const char *holder, const QString &path) {
            // "zekering.range[3]" is the value "zekering"
            names << QLatin1String(holder) + QLatin1Char('.') + path.section(QLatin1Char('['), 0, 0).section(QLatin1Char('.'), 0, 0);
        };
        for (const QString &path : model::differing_fields(model::describe<model::DefinitionGlobals>(),
                                                          static_cast<const model::DefinitionGlobals *>(&program_),
                                                          static_cast<const model::DefinitionGlobals *>(&now)))
            add("program_state", path);
        for (const QString &path : model::differing_fields(model::describe<model::ProjectGlobals>(), &project_, &model::project_globals()))
            add("project_globals", path);
        const auto series = [](const model::RatingSeries &a, const model::RatingSeries &b) {
            return a.aantal != b.aantal || a.range != b.range;
        };
        const model::ProgramState &was = program_;
        const std::pair<const char *, bool> own[] = {
            {"trafomodule_verbonden_afgaand", was.trafomodule_verbonden_afgaand != now.trafomodule_verbonden_afgaand},
            {"trafomodule_verbonden_stamvelmo", was.trafomodule_verbonden_stamvelmo != now.trafomodule_verbonden_stamvelmo},
            {"trafomodule_verbonden_netwerk", was.trafomodule_verbonden_netwerk != now.trafomodule_verbonden_netwerk},
            {"zekering", series(was.zekering, now.zekering)},
            {"zekering_trafo", series(was.zekering_trafo, now.zekering_trafo)},
            {"automaat", series(was.automaat, now.automaat)},
            {"weerstandcorrigerenvooriec60228", was.weerstandcorrigerenvooriec60228 != now.weerstandcorrigerenvooriec60228},
            {"aardenul_enkeladerig_werkelijkhalvedoorsnede",
             was.aardenul_enkeladerig_werkelijkhalvedoorsnede != now.aardenul_enkeladerig_werkelijkhalvedoorsnede},
            {"advanced_version_advancedmode", was.advanced_version_advancedmode != now.advanced_version_advancedmode},
            {"advanced_version_tochgrijs", was.advanced_version_tochgrijs != now.advanced_version_tochgrijs},
        };
        for (const auto &[name, differs] : own)
            if (differs)
                add("program_state", QString::fromLatin1(name));
        // The station's results, which its window, its report and the boards' sheets show.
        if (!(station_ == transformer::station_resultaat()))
            names << QStringLiteral("transformer.station_resultaat");
        if (!(station_zuded_ == transformer::station_zuded_resultaat()))
            names << QStringLiteral("transformer.station_zuded_resultaat");
        if (!(states_ == model::station_states()))
            names << QStringLiteral("model.station_states");
        names.removeDuplicates();
        return names;
    }

private:
    const model::ProgramState program_ = model::program_state();
    const model::ProjectGlobals project_ = model::project_globals();
    const transformer::StationResults station_ = transformer::station_resultaat();
    const transformer::StationZudedResultaten station_zuded_ = transformer::station_zuded_resultaat();
    const model::OperatingStates states_ = model::station_states();
};

class ListRunBesideTheUser : public ListWindowPath {
protected:
    void SetUp() override
    {
        ListWindowPath::SetUp();
        // No roll-up and its hierarchy window: the run goes straight to its walk.
        rollup_option = model::program_state().calculate_mainspower_of_subdistributors;
        model::program_state().calculate_mainspower_of_subdistributors = false;
        open();
        list::Tvelmou5_form &window = list::velmou5_form();
        grid().setCurrentIndex(window.tabel().index(0, 0));
        user->answer_values(QStringList{{}, QStringLiteral("MDP"), QStringLiteral("P-101"), {}},
                            QStringLiteral("Some data of the new line"));
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_invoegenregel")));
        grid().setCurrentIndex(window.tabel().index(1, 0));
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_copyrow")));
        user.verify_done();
        for (const auto &[r, tag, kw] : {std::tuple{2, "P-101", "15"}, std::tuple{3, "P-102", "7.5"}}) {
            ASSERT_TRUE(type(r, list::kolom::tag, QString::fromLatin1(tag)));
            ASSERT_TRUE(type(r, list::kolom::kw, QString::fromLatin1(kw)));
            ASSERT_TRUE(type(r, list::kolom::typical, QStringLiteral("DOL")));
            ASSERT_TRUE(type(r, list::kolom::lengte, QStringLiteral("50")));
            // The inserted row's C MCB has its own magnetic multiple: nothing for the run to name.
            ASSERT_TRUE(type(r, list::kolom::magnetisch, QStringLiteral("7.5")));
        }
    }
    void TearDown() override
    {
        if (own_row_before)
            model::velmotypen()[own] = *own_row_before;
        model::program_state().calculate_mainspower_of_subdistributors = rollup_option;
        ListWindowPath::TearDown();
    }
    // The list button (or another) pressed; the run stands at its first row when this returns.
    void start_held(HeldRun &held, const char *button = "B_bereken_velmolijst_lijst")
    {
        if (button == std::string_view("B_bereken_velmolijst_lijst"))
            user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
        ASSERT_TRUE(platform::click(list::velmou5_form(), QString::fromLatin1(button)));
        ASSERT_TRUE(held.wait_until_held());
        ASSERT_TRUE(list::velmolijst_run_loopt());
    }
    static void wait_for_run()
    {
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (list::velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_FALSE(list::velmolijst_run_loopt());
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
    // Rows 2 and 3 on a construction of the user's own in user row 3, as its editor stores it,
    // its sizes a tenth above the standard ones; the program's series is the standard one.
    void rows_on_own_construction()
    {
        model::SizeSystems &sizes = model::conductor_tables().sizes;
        const model::SizeSystems standard = sizes;
        own_row_before = model::velmotypen()[own];
        const int set = cell(2, list::kolom::param).toInt();
        ASSERT_EQ(cell(3, list::kolom::param).toInt(), set);
        dialogs::UserConstructionForm form = dialogs::vars_naar_editvelden(model::velmotypen()[own]);
        form.omschr = QStringLiteral("Own Cu XLPE");
        form.kern_materiaal = QStringLiteral("Cu");
        form.isolatie = QStringLiteral("XLPE");
        form.bron_warmtegeleidingscoefficient = 0;
        for (QStringList *lines : {&form.mm2, &form.mm2_aarde, &form.mm2_nul, &form.mm2_as, &form.buitendiameter, &form.gewicht, &form.prijs})
            lines->clear();
        for (int nr = 1; nr <= standard.doorsneden_aantal; ++nr) {
            for (QStringList *lines : {&form.mm2, &form.mm2_aarde, &form.mm2_nul, &form.mm2_as})
                lines->append(dialogs::size_line(std::round(standard.mm2AWG[nr] * 110) / 100));
            form.buitendiameter.append(dialogs::size_line(8 + 0.5 * nr));
            form.gewicht.append(dialogs::size_line(0.1 * nr));
            form.prijs.append(dialogs::size_line(2.25 * nr));
        }
        ASSERT_TRUE(dialogs::editvelden_naar_vars(form, own));
        // The rows' parameter set takes it as it is, as its type box gives it.
        model::DataModel &m = model::data_model();
        user->answer_message(platform::ResultFirst, QStringLiteral("self specified zuded constructions"));
        ASSERT_TRUE(dialogs::do_opvragen_velmogegevens(5, 0, m.zlk_paramset[set].velmotype_volgnr, own, m.basis_geg_paramset[set],
                                                       m.zlk_paramset[set], m.schakeling_paramset[set], false));
        user.verify_done();
        // Both make the construction's sizes active; the program's series is the standard one
        // again, as the zuded window's type gives it.
        sizes = standard;
    }
    // A standard zuded type of the kind of type row `row` (application, country, conductor), or 0.
    static int other_standard_type(int row)
    {
        const model::velmotype &now = model::velmotypen()[row];
        for (int r = model::user_type_count + 1; r <= model::velmotypen_aantal; ++r) {
            const model::velmotype &t = model::velmotypen()[r];
            if (r != row && t.serienr != 0 && t.toepassing == now.toepassing && t.land == now.land
                && t.kern_materiaal == now.kern_materiaal)
                return r;
        }
        return 0;
    }
    static constexpr auto still_running = "A calculation is still running";
    static constexpr int own = 3;
    bool rollup_option = false;
    std::optional<model::velmotype> own_row_before;
};

// Open asked while the run goes on says so before anything else: no file is chosen, the project
// is not offered for overwriting, no window closes. The run is let go while that notice is on
// the screen and ends there; the next messages reach the user as ever (under AddressSanitizer
// this was a use of the freed channel of the run).
TEST_F(ListRunBesideTheUser, OpenIsRefusedFirstAndTheRunMayEndWhileTheNoticeIsUp)
{
    HeldRun held;
    start_held(held);
    list::Tvelmou5_form &window = list::velmou5_form();
    bool ended_meanwhile = false;
    UserActingAt acting(*user, QString::fromLatin1(still_running), [&] {
        held.release();
        wait_for_run();
        ended_meanwhile = !list::velmolijst_run_loopt();
    });
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    menu_item("MNU_Open1")->trigger();
    EXPECT_TRUE(acting.acted());
    EXPECT_TRUE(ended_meanwhile) << "the run ended while the notice was up";
    user.verify_done();
    EXPECT_TRUE(window.isVisible()) << "the refused Open closed no window";
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_TRUE(list::Velmou53_form().isVisible()) << "the run went on to its result";
}

// The country and the language rewrite what the run reads: both are refused while it goes on,
// as are the settings windows and Save As, the menu's marks stay, and the run's result is in one
// size series.
TEST_F(ListRunBesideTheUser, CountryAndLanguageAreRefusedWhileTheRunGoesOn)
{
    const int land_before = services::land, taal_before = services::taal;
    HeldRun held;
    start_held(held);
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    menu_item("SMNU_land_us")->trigger();
    menu_item("SMNU_taal_de")->trigger();
    menu_item("MNU_instellingen_algemeen")->trigger();
    menu_item("MNU_instellingen_berekening")->trigger();
    // Save As says so before it asks for a file, as Save does.
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    menu_item("MNU_Saveas1")->trigger();
    EXPECT_EQ(services::land, land_before);
    EXPECT_EQ(services::taal, taal_before);
    EXPECT_FALSE(menu_item("SMNU_land_us")->isChecked());
    EXPECT_FALSE(menu_item("SMNU_taal_de")->isChecked());
    held.release();
    wait_for_run();
    user.verify_done();
    EXPECT_EQ(services::land, land_before);
    EXPECT_EQ(services::taal, taal_before);
    const QStringList shown = list::Velmou53_form().getoonde_regels();
    EXPECT_EQ(shown.filter(QStringLiteral("AWG")).size(), 0);
    EXPECT_GE(shown.filter(QStringLiteral("P-10")).size(), 2);
}

// New and the main window's prints (the list's, and the file pop-up's Print, which prints the
// window used last: here the list's outputs, whose own button the run locks) are refused while
// the run goes on: one notice each, no dialog or popup.
TEST_F(ListRunBesideTheUser, NewAndTheMainWindowsPrintsAreRefusedWhileTheRunGoesOn)
{
    const int language = services::taal;
    HeldRun held;
    start_held(held);
    QMenu *outputs = list::velmou5_form().findChild<QMenu *>(QStringLiteral("PMNU_imexport"));
    ASSERT_NE(outputs, nullptr);
    const std::pair<const char *, std::function<void()>> refused[] = {
        {"MNU_New1", [this] { menu_item("MNU_New1")->trigger(); }},
        {"MNU_print_list_cables", [this] { menu_item("MNU_print_list_cables")->trigger(); }},
        {"PMNU_afdrukken", [this] { menu_item("PMNU_afdrukken")->trigger(); }},
    };
    for (const auto &[name, action] : refused) {
        SCOPED_TRACE(name);
        platform::ModalDriver none;
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        action();
        user.verify_done();
        EXPECT_EQ(none.unexpected().join(QLatin1Char(' ')), QString()) << "no dialog opened";
        EXPECT_FALSE(outputs->isVisible()) << "the list's outputs stay closed";
        EXPECT_EQ(services::taal, language);
    }
    EXPECT_TRUE(list::velmou5_form().isVisible()) << "New closed no window";
    held.release();
    wait_for_run();
    user.verify_done();
}

// A power typed in the zuded window while the run goes on is the user's, not the run's: Cancel
// puts back what the run wrote and leaves the typed power in the record and in its control.
TEST_F(ListRunBesideTheUser, APowerTypedInTheZudedWindowDuringTheRunStaysThroughCancel)
{
    HeldRun held;
    start_held(held);
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    ASSERT_TRUE(zuded_window.isVisible());
    test::type_into(zuded_window, "CbB_kw", QStringLiteral("123.5"));
    ASSERT_EQ(model::data_model().basis_geg_afgaand.kW, 123.5);
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_velmolijst_annuleren")));
    held.release();
    wait_for_run();
    user.verify_done();
    EXPECT_EQ(model::data_model().basis_geg_afgaand.kW, 123.5) << "the typed power stays";
    EXPECT_EQ(zuded_window.require<QComboBox>(QStringLiteral("CbB_kw"))->currentText(), QStringLiteral("123.5"));
    EXPECT_FALSE(list::Velmou53_form().isVisible()) << "nothing of the cancelled run is shown";
}

// Settings set in the windows beside the list while the run goes on are the user's, which the
// run only reads: Cancel puts back what the run wrote and leaves the greatest drop typed in the
// load-variation window and the UPS option ticked in the details window. The details window's
// prices, which every row's price reads, take no keys meanwhile and show what they were.
TEST_F(ListRunBesideTheUser, SettingsOfTheWindowsBesideTheListStayThroughCancelAndThePricesAreRefused)
{
    model::ProgramState &ps = model::program_state();
    const double dumax_before = ps.dumax_eco, rate_before = ps.kwh_tarief, hourly_before = ps.prijsmontageuur;
    const int discount_before = ps.prijskorting;
    const bool ups_before = ps.UPS_mag_in_overload_tijdens_start;
    zuded::TVelmou12_form &details = zuded::Velmou12_form();
    details.show();
    const auto price_field = [&](const char *name) { return details.require<QLineEdit>(QString::fromLatin1(name)); };
    const QString rate_shown = price_field("E_prijs_per_kwh")->text();
    const QString discount_shown = price_field("E_velmoprijscorrectie")->text();
    HeldRun held;
    start_held(held);
    zuded::Tvelmou16_form &variations = zuded::velmou16_form();
    variations.show();
    test::type_into(variations, "CbB_maxspanningsverlies", QStringLiteral("2.5"));
    ASSERT_EQ(ps.dumax_eco, 2.5);
    test::tick_box(details, "CB_UPS_mag_in_overload_tijdens_start", !ups_before);
    ASSERT_EQ(ps.UPS_mag_in_overload_tijdens_start, !ups_before);
    for (const char *name : {"E_prijs_per_kwh", "E_prijsmontageuur", "E_velmoprijscorrectie"}) {
        SCOPED_TRACE(name);
        QLineEdit *edit = price_field(name);
        EXPECT_TRUE(edit->isReadOnly());
        edit->setFocus();
        edit->selectAll();
        for (const QChar c : QStringLiteral("17"))
            platform::press_key(edit, c.unicode(), Qt::NoModifier, QString(c));
        Q_EMIT edit->editingFinished();
    }
    EXPECT_EQ(ps.kwh_tarief, rate_before);
    EXPECT_EQ(ps.prijsmontageuur, hourly_before);
    EXPECT_EQ(ps.prijskorting, discount_before);
    EXPECT_EQ(price_field("E_prijs_per_kwh")->text(), rate_shown);
    EXPECT_EQ(price_field("E_velmoprijscorrectie")->text(), discount_shown);
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_velmolijst_annuleren")));
    held.release();
    wait_for_run();
    user.verify_done();
    EXPECT_EQ(ps.dumax_eco, 2.5) << "the typed drop stays";
    EXPECT_EQ(ps.UPS_mag_in_overload_tijdens_start, !ups_before) << "the ticked option stays";
    EXPECT_EQ(details.require<QCheckBox>(QStringLiteral("CB_UPS_mag_in_overload_tijdens_start"))->isChecked(), !ups_before);
    EXPECT_EQ(ps.kwh_tarief, rate_before);
    EXPECT_FALSE(price_field("E_prijs_per_kwh")->isReadOnly()) << "free again after the run";
    ps.dumax_eco = dumax_before;
    ps.UPS_mag_in_overload_tijdens_start = ups_before;
    zuded::release_velmou16_form();
    zuded::release_Velmou12_form();
}

// Cancel puts back the program's values and the station's results a run writes from one declared
// list. A run cancelled after the station was calculated for it leaves every value of the
// program's state and every result of the station as it was; every value and result a whole run
// changes, in list mode (which uncouples the station) and in network mode fed by the station, is
// in that list.
// The run's step is read whole beside its bar: the bar is as wide as the buttons, and a step such
// as "Estimating power for distributors: (1/3)" was cut there; its own line wraps within the
// buttons' column.
TEST_F(ListRunBesideTheUser, TheRunsStepIsShownWholeBesideItsBar)
{
    engineering::do_verbonden_aanzetten(5, 0);
    list::Tvelmou5_form &window = list::velmou5_form();
    window.FormActivate();
    model::bepaal_aantal_regels_in_de_tabel();
    HeldRun held;
    user->answer_message(platform::ResultFirst, QStringLiteral("changes the station: power 630 kW as entered"));
    start_held(held, "BB_bereken_velmolijst_netwerk");
    QCoreApplication::processEvents();
    // At the window's smallest.
    window.resize(window.minimumSizeHint());
    auto *step = window.findChild<QLabel *>(QStringLiteral("L_velmolijst_stap"));
    const auto *bar = window.findChild<QProgressBar *>(QStringLiteral("PB_velmolijst_voortgang"));
    ASSERT_TRUE(step && bar);
    EXPECT_TRUE(step->isVisible());
    EXPECT_FALSE(step->text().trimmed().isEmpty()) << "the run's step";
    EXPECT_EQ(bar->format(), QStringLiteral("%p%")) << "the bar carries its share only";
    const auto shown_whole = [&](const QString &text) {
        step->setText(text);
        // Each layout from the line's up to the window's takes its turn.
        for (int i = 0; i < 6; ++i)
            QCoreApplication::processEvents();
        return step->width() <= step->parentWidget()->width() && step->heightForWidth(step->width()) <= step->height();
    };
    EXPECT_TRUE(shown_whole(step->text())) << step->text().toStdString();
    const QString walk = services::catalogue_text(u"list.rollup.status_walk", 1) + QStringLiteral(": (1/3)");
    EXPECT_GT(bar->fontMetrics().horizontalAdvance(walk + QStringLiteral("  40%")), bar->width()) << "cut in the bar";
    EXPECT_TRUE(shown_whole(walk));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_velmolijst_annuleren")));
    held.release();
    wait_for_run();
    user.verify_done();
    EXPECT_FALSE(step->isVisible());
}

TEST_F(ListRunBesideTheUser, EveryProgramValueARunChangesIsOneCancelPutsBack)
{
    const QStringList put_back = list::programmawaarden_namen();
    const char *const network = "BB_bereken_velmolijst_netwerk";
    // The list coupled to the station as the station's window couples it, seen by the list
    // window as it comes forward; the rows counted as the run counts them as it starts.
    const auto couple = [] {
        engineering::do_verbonden_aanzetten(5, 0);
        list::velmou5_form().FormActivate();
        model::bepaal_aantal_regels_in_de_tabel();
    };
    // The coupled station's unit, sized for the typed power at the factors before the coupling,
    // grows with the factors at 100 %: each network run says so first (Cancel puts it back).
    const QString grows = QStringLiteral("changes the station: power 630 kW as entered");
    {
        couple();
        const ProgramValues before;
        HeldRun held;
        user->answer_message(platform::ResultFirst, grows);
        start_held(held, network);
        EXPECT_TRUE(before.changed().contains(QStringLiteral("project_globals.r_MS_trafo_generator_MCC_max")))
            << "the station was calculated for the run";
        EXPECT_TRUE(before.changed().contains(QStringLiteral("transformer.station_resultaat")));
        EXPECT_TRUE(before.changed().contains(QStringLiteral("model.station_states")));
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_velmolijst_annuleren")));
        held.release();
        wait_for_run();
        user.verify_done();
        EXPECT_EQ(before.changed().join(QLatin1Char(' ')), QString()) << "after Cancel";
    }
    for (const char *button : {"B_bereken_velmolijst_lijst", network}) {
        SCOPED_TRACE(button);
        couple();
        const ProgramValues before;
        if (button != network) {
            user->answer_message(platform::ResultFirst, QStringLiteral("The transformer module is now disconnected."));
            user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
        } else {
            user->answer_message(platform::ResultFirst, grows);
        }
        ASSERT_TRUE(platform::click(list::velmou5_form(), QString::fromLatin1(button)));
        wait_for_run();
        user.verify_done();
        const QStringList changed = before.changed();
        EXPECT_FALSE(changed.isEmpty());
        for (const QString &name : changed)
            EXPECT_TRUE(put_back.contains(name)) << name.toStdString() << " is written by the run and not put back by Cancel";
    }
}

// The walk closes the station's window as it starts, which does not open again meanwhile; the
// list window's close box does nothing while its run goes on (its Close button is off).
TEST_F(ListRunBesideTheUser, TheWalkClosesTheStationsWindowAndTheListWindowStaysWhileTheRunGoesOn)
{
    menu_item("MNU_Trafo_berekening")->trigger();
    ASSERT_TRUE(Form::find_form(QStringLiteral("velmou3_form")) && Form::find_form(QStringLiteral("velmou3_form"))->isVisible());
    list::Tvelmou5_form &window = list::velmou5_form();
    window.show();
    HeldRun held;
    start_held(held);
    EXPECT_FALSE(Form::find_form(QStringLiteral("velmou3_form"))->isVisible()) << "closed by the walk";
    EXPECT_FALSE(window.require<QWidget>(QStringLiteral("B_close"))->isEnabled());
    window.close();
    EXPECT_TRUE(window.isVisible());
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    menu_item("MNU_Trafo_berekening")->trigger();
    EXPECT_FALSE(Form::find_form(QStringLiteral("velmou3_form")) && Form::find_form(QStringLiteral("velmou3_form"))->isVisible());
    held.release();
    wait_for_run();
    user.verify_done();
    window.close();
    EXPECT_FALSE(window.isVisible()) << "closes once the run has ended";
}

// The list's supply and its diagram, which the run reads and sizes, are refused while it goes
// on, also where a label or a picture stands in for a locked button: the supply zuded's
// parameters, the station's picture, the supply's strength, the step-up, an extra cable, the
// options, and the main window's extra cables of the list and the trunk. Each says so once,
// opens nothing, and leaves the list window locked and the supply as it was.
TEST_F(ListRunBesideTheUser, TheListsSupplyAndItsDiagramAreRefusedWhileTheRunGoesOn)
{
    list::Tvelmou5_form &window = list::velmou5_form();
    ASSERT_TRUE(window.require<QWidget>(QStringLiteral("B_edit_sypply_Cabledata"))->isVisible()) << "the list has its own supply";
    HeldRun held;
    start_held(held);
    // As the run holds it at its first row.
    const model::lijst1 supply = model::data_model().basis_geg_supply;
    const auto in_list = [&window](const char *name) { return [&window, name] { left_click(window.require<QWidget>(QString::fromLatin1(name))); }; };
    const auto in_main = [this](const char *name) { return [this, name] { left_click(menu_control<QWidget>(name)); }; };
    const std::pair<const char *, std::function<void()>> refused[] = {
        {"B_edit_sypply_Cabledata", [&window] { window.require<QPushButton>(QStringLiteral("B_edit_sypply_Cabledata"))->click(); }},
        {"IMG_trafo1", in_list("IMG_trafo1")},
        {"L_trafomodule_busbar_Ik_2", in_list("L_trafomodule_busbar_Ik_2")},
        {"IMG_stepup1", in_list("IMG_stepup1")},
        {"L_extravelmo_voltagedrop1a", in_list("L_extravelmo_voltagedrop1a")},
        {"L_seckanttrafo_inplaatje", in_list("L_seckanttrafo_inplaatje")},
        {"P_extrastation2", in_main("P_extrastation2")},
        {"P_extrastation3", in_main("P_extrastation3")},
    };
    for (const auto &[name, action] : refused) {
        SCOPED_TRACE(name);
        platform::ModalDriver none;
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        action();
        user.verify_done();
        EXPECT_EQ(none.unexpected().join(QLatin1Char(' ')), QString()) << "no dialog opened";
        EXPECT_FALSE(grid().isEnabled()) << "the list stays locked";
        EXPECT_FALSE(window.require<QWidget>(QStringLiteral("B_bereken_velmolijst_lijst"))->isEnabled());
    }
    const model::lijst1 &now = model::data_model().basis_geg_supply;
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst1>(), &supply, &now).join(QLatin1Char(' ')), QString());
    held.release();
    wait_for_run();
    user.verify_done();
}

// The result window of the run before stays on the screen while the next run goes on, which
// rewrites the result it shows: its export, prints, sheets, single-line diagram and the load to
// the station are refused until the run has ended, and what it shows stays.
TEST_F(ListRunBesideTheUser, TheResultWindowOfTheRunBeforeIsRefusedWhileTheNextRunGoesOn)
{
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("BB_bereken_velmolijst_netwerk")));
    wait_for_run();
    user.verify_done();
    list::TVelmou53_form &result = list::Velmou53_form();
    ASSERT_TRUE(result.isVisible());
    const QStringList shown = result.getoonde_regels();
    HeldRun held;
    start_held(held);
    const std::pair<const char *, std::function<void()>> refused[] = {
        {"B_export", [&] { EXPECT_TRUE(platform::click(result, QStringLiteral("B_export"))); }},
        {"PMNU_velmolijstprinten_beperkt", [&] { result.require<QAction>(QStringLiteral("PMNU_velmolijstprinten_beperkt"))->trigger(); }},
        {"B_velmobladen", [&] { EXPECT_TRUE(platform::click(result, QStringLiteral("B_velmobladen"))); }},
        {"BB_singleline", [&] { EXPECT_TRUE(platform::click(result, QStringLiteral("BB_singleline"))); }},
        {"B_ToTrafo", [&] { EXPECT_TRUE(platform::click(result, QStringLiteral("B_ToTrafo"))); }},
    };
    for (const auto &[name, action] : refused) {
        SCOPED_TRACE(name);
        platform::ModalDriver none;
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        action();
        user.verify_done();
        EXPECT_EQ(none.unexpected().join(QLatin1Char(' ')), QString()) << "no dialog opened";
        EXPECT_FALSE(QApplication::activeModalWidget());
        EXPECT_FALSE(Form::find_form(QStringLiteral("velmou3_form")) && Form::find_form(QStringLiteral("velmou3_form"))->isVisible());
    }
    EXPECT_EQ(result.getoonde_regels(), shown);
    held.release();
    wait_for_run();
    user.verify_done();
}

// A trunk window open as the run starts edits what the run reads (the AC trunk's records its
// rows are sized in, the supply): its inputs, Calculate, Save, Print and the import are locked
// while the run goes on and as they were after it, as the list window's; Close stays free.
TEST_F(ListRunBesideTheUser, TrunkWindowsOpenBesideTheRunAreLockedUntilItEnds)
{
    menu_control<QToolButton>("IMG_stamvelmo")->click();
    menu_control<QToolButton>("IMG_stamvelmo_DC")->click();
    const std::vector<platform::Form *> trunks{&trunk::velmou4_form(), &trunk::velmou2_form()};
    QStringList locked;
    for (const char *name : {"P_kop", "ScrollBox1", "B_Calculate", "IMG_save", "B_print", "B_imexport"})
        locked << QString::fromLatin1(name);
    std::vector<std::vector<bool>> before;
    for (platform::Form *form : trunks) {
        ASSERT_TRUE(form->isVisible()) << form->objectName().toStdString();
        before.emplace_back();
        for (const QString &name : locked)
            before.back().push_back(form->require<QWidget>(name)->isEnabled());
        EXPECT_TRUE(form->require<QWidget>(QStringLiteral("B_Calculate"))->isEnabled());
    }
    HeldRun held;
    start_held(held);
    for (platform::Form *form : trunks) {
        SCOPED_TRACE(form->objectName().toStdString());
        for (const QString &name : locked)
            EXPECT_FALSE(form->require<QWidget>(name)->isEnabled()) << name.toStdString();
        EXPECT_TRUE(form->require<QWidget>(QStringLiteral("BB_Close"))->isEnabled());
        // Coming forward while the run goes on leaves the lock and the records alone.
        form->activateWindow();
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->require<QWidget>(QStringLiteral("B_Calculate"))->isEnabled());
    }
    held.release();
    wait_for_run();
    user.verify_done();
    for (std::size_t f = 0; f < trunks.size(); ++f)
        for (qsizetype i = 0; i < locked.size(); ++i)
            EXPECT_EQ(trunks[f]->require<QWidget>(locked[i])->isEnabled(), before[f][std::size_t(i)])
                << trunks[f]->objectName().toStdString() << " " << locked[i].toStdString();
    trunk::release_velmou2_form();
    trunk::release_velmou4_form();
}

// The trunk windows' popup stays at hand while their rows are locked (a right click on the status
// line): its Calculate is refused there as the button would be, before it touches the window.
// The results the window showed and its status line stay as they were.
TEST_F(ListRunBesideTheUser, ATrunkCalculateChosenFromThePopupDuringTheRunLeavesTheWindowAsItWas)
{
    menu_control<QToolButton>("IMG_stamvelmo")->click();
    menu_control<QToolButton>("IMG_stamvelmo_DC")->click();
    const std::vector<platform::Form *> trunks{&trunk::velmou4_form(), &trunk::velmou2_form()};
    const auto shown = [](const platform::Form &form) {
        QStringList texts;
        for (const QLineEdit *field : form.findChildren<QLineEdit *>())
            texts << field->objectName() + QLatin1Char('=') + field->text();
        for (const QLabel *label : form.findChildren<QLabel *>())
            texts << label->objectName() + QLatin1Char('=') + label->text();
        return texts;
    };
    std::vector<QStringList> before;
    for (platform::Form *form : trunks)
        before.push_back(shown(*form));
    HeldRun held;
    start_held(held);
    for (std::size_t f = 0; f < trunks.size(); ++f) {
        platform::Form &form = *trunks[f];
        SCOPED_TRACE(form.objectName().toStdString());
        QLabel *status = form.require<QLabel>(QStringLiteral("L_statusbar1"));
        const QPoint at(status->width() / 2, status->height() / 2);
        QContextMenuEvent right_click(QContextMenuEvent::Mouse, at, status->mapToGlobal(at));
        QApplication::sendEvent(status, &right_click);
        auto *popup = form.findChild<QMenu *>(QStringLiteral("PopupMenu1"));
        ASSERT_TRUE(popup && popup->isVisible());
        QAction *calculate = form.findChild<QAction *>(QStringLiteral("PMNU_Calculate1"));
        ASSERT_TRUE(calculate && calculate->isEnabled());
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        popup->hide();
        calculate->trigger();
        user.verify_done();
        QStringList changed = shown(form);
        changed.removeIf([&](const QString &text) { return before[f].contains(text); });
        EXPECT_EQ(changed.join(QStringLiteral("; ")).toStdString(), "");
    }
    held.release();
    wait_for_run();
    user.verify_done();
    trunk::release_velmou2_form();
    trunk::release_velmou4_form();
}

// Close in the AC trunk window while the run goes on closes the window: the trunk number the run
// sets for its trunk rows is the run's, not a sub-trunk the window shows, and it stays as the run
// set it.
TEST_F(ListRunBesideTheUser, TheTrunkWindowClosedDuringTheRunClosesAndLeavesTheRunsTrunkNumber)
{
    // Row 3 feeds trunk 1, of two branches.
    model::lijst41 &linked = model::data_model().trunk[1];
    for (int i : {1, 2}) {
        linked.main_lengte[i] = 20;
        linked.sub_kw[i] = 5;
        linked.sub_lengte[i] = 15;
        linked.sub_circuit[i] = 51;
    }
    ASSERT_TRUE(type(3, list::kolom::typical, QStringLiteral("S")));
    ASSERT_TRUE(type(3, list::kolom::opties, QStringLiteral("10300")));
    menu_control<QToolButton>("IMG_stamvelmo")->click();
    trunk::Tvelmou4_form &ac = trunk::velmou4_form();
    ASSERT_TRUE(ac.isVisible());
    ASSERT_EQ(model::data_model().stamvelmo_volgnr, 0);
    ASSERT_EQ(model::project_globals().laatste_form_dat_aktief_was, 4);
    HeldAtAMoment held(list::VelmolijstRunMoment::na_laatste_schrijven);
    user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
    ASSERT_TRUE(held.wait_until_held());
    user.verify_done();
    ASSERT_EQ(model::data_model().stamvelmo_volgnr, 1);
    {
        platform::ModalDriver none;
        ASSERT_TRUE(platform::click(ac, QStringLiteral("BB_Close")));
        EXPECT_EQ(none.unexpected().join(QLatin1Char(' ')), QString()) << "no dialog opened";
    }
    user.verify_done();
    EXPECT_FALSE(ac.isVisible());
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 1);
    held.release();
    wait_for_run();
    user.verify_done();
    trunk::release_velmou4_form();
}

// The zuded window's options that change what every calculation reads are refused while the run
// goes on, as the settings windows are: the CO2 per kWh, the prices, the phases (which set every
// place's voltage, the list's supply too), the restriction to one standard (which sets the
// country and the copper resistivity), the display level (which decides the sizing's checks and
// questions), the grey option (in the window's menu, the main menu, and lifted by the same level
// again; the run's questions take their colours from it) and the prints whose dialog switches
// the language (the window's, the request form's, the Dutch fire-class page's). Nothing of them
// changes, and the feeder's result stays.
TEST_F(ListRunBesideTheUser, TheZudedWindowsProgramWideOptionsAreRefusedWhileTheRunGoesOn)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    ASSERT_TRUE(zuded_window.isVisible());
    // A calculated feeder shows the CO2 and price buttons.
    test::set_heating_feeder();
    zuded_window.zet_alles_u1();
    user->answer_message(platform::ResultThird, QStringLiteral("You have not yet saved the calculation"));
    ASSERT_TRUE(platform::click(zuded_window, QStringLiteral("B_calculate")));
    user.verify_done();
    const double co2 = model::program_state().CO2_kg_per_kWh;
    const int unet = model::data_model().basis_geg_supply.Unet;
    const bool three = model::data_model().basis_geg_afgaand.fasen_is_3;
    auto *phases = zuded_window.require<QComboBox>(QStringLiteral("CbB_aantalfasen"));
    const int phases_item = phases->currentIndex();
    const model::ProgramState &ps = model::program_state();
    const double copper = ps.elektrische_weerstand_coeff_Cu;
    const int country = services::land, language = services::taal, level = ps.advanced_version_advancedmode;
    const bool nen1010 = model::data_model().zlk_afgaand.is_NEN1010;
    const int touch = model::data_model().basis_geg_afgaand.aanraak_veilig;
    // The grey option on, as the user may have it: the same level chosen again lifts it.
    model::ProgramState &options = model::program_state();
    const int grey_before = options.advanced_version_tochgrijs;
    options.advanced_version_tochgrijs = 1;
    // The fire class under the Dutch rules, whose dialog prints its own page.
    model::data_model().zlk_afgaand.brandklassen.land = engineering::cpr_nl;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](platform::Form &form) { form.close(); });
    HeldRun held;
    start_held(held);
    // A print from a dialog of the zuded window: the dialog opens, its print opens nothing.
    const auto print_in = [](const char *dialog, const std::function<void()> &open, const char *print) {
        platform::ModalDriver host;
        host.expect(QString::fromLatin1(dialog), [print](platform::Form &form) {
            EXPECT_TRUE(platform::click(form, QString::fromLatin1(print)));
            form.close();
        });
        open();
        EXPECT_EQ(host.pending(), 0) << dialog;
        EXPECT_EQ(host.unexpected(), QStringList()) << "no print dialog from " << dialog;
    };
    const std::function<void()> refused[] = {
        [&] { EXPECT_TRUE(platform::click(zuded_window, QStringLiteral("B_CO2"))); },
        [&] { EXPECT_TRUE(platform::click(zuded_window, QStringLiteral("B_editvelmoprijsinfo"))); },
        [&] { test::choose_item(zuded_window, "CbB_aantalfasen", phases_item == 1 ? 0 : 1); },
        [&] { zuded_window.require<QAction>(QStringLiteral("PMNU_NEN1010"))->trigger(); },
        [&] { zuded_window.require<QAction>(QString::fromLatin1(level == 2 ? "PMNU_advanced1" : "PMNU_advanced2"))->trigger(); },
        [&] { zuded_window.require<QAction>(QStringLiteral("PMNU_advanced%1").arg(std::max(level, 1)))->trigger(); },
        [&] { zuded_window.require<QAction>(QStringLiteral("PMNU_tochgrijs"))->trigger(); },
        [&] { menu_item("MNU_tochgrijs")->trigger(); },
        [&] { zuded_window.require<QAction>(QStringLiteral("PMNU_afdrukken"))->trigger(); },
        // The graph draws the short-circuit curve the run writes.
        [&] { EXPECT_TRUE(platform::click(zuded_window, QStringLiteral("B_show_graphic"))); },
        [&] {
            print_in("Edit_aanvraagformulier_al_form",
                     [&] { zuded_window.require<QAction>(QStringLiteral("PMNU_aanvraagformulier_offerteaanvraag"))->trigger(); },
                     "B_print");
        },
        [&] {
            print_in("Edit_brandveilig_NL_al_form",
                     [&] { left_click(zuded_window.require<QWidget>(QStringLiteral("L_brand_en_rookklasse3"))); },
                     "B_print");
        },
    };
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        refused[i]();
        user.verify_done();
        EXPECT_FALSE(QApplication::activeModalWidget()) << "no dialog opened";
    }
    EXPECT_TRUE(zuded_window.require<QWidget>(QStringLiteral("B_print"))->isEnabled()) << "the feeder's result stays";
    EXPECT_FALSE(services::vqmprocg_form().isVisible()) << "no graph is drawn";
    EXPECT_EQ(driver.pending(), 1) << "the print dialog stays closed";
    driver.clear_steps();
    EXPECT_EQ(phases->currentIndex(), phases_item);
    EXPECT_EQ(model::data_model().basis_geg_afgaand.fasen_is_3, three);
    EXPECT_EQ(ps.elektrische_weerstand_coeff_Cu, copper);
    EXPECT_EQ(services::land, country);
    EXPECT_EQ(services::taal, language);
    EXPECT_EQ(model::data_model().zlk_afgaand.is_NEN1010, nen1010);
    EXPECT_EQ(model::data_model().basis_geg_afgaand.aanraak_veilig, touch);
    EXPECT_EQ(ps.advanced_version_advancedmode, level);
    EXPECT_EQ(ps.advanced_version_tochgrijs, 1);
    EXPECT_TRUE(menu_item("MNU_tochgrijs")->isChecked()) << "the marks show the option as it is";
    EXPECT_TRUE(zuded_window.require<QAction>(QStringLiteral("PMNU_tochgrijs"))->isChecked());
    held.release();
    wait_for_run();
    user.verify_done();
    EXPECT_EQ(model::program_state().CO2_kg_per_kWh, co2);
    EXPECT_EQ(model::data_model().basis_geg_supply.Unet, unet);
    options.advanced_version_tochgrijs = grey_before;
}

// The user's own construction picked while the run goes on, in the zuded window's type list or in
// the PV string zuded's, is refused with the notice before anything changes: neither the question
// nor the construction's editor comes up, the zuded keeps its type and the program's size series
// stays.
TEST_F(ListRunBesideTheUser, AUsersConstructionPickedInATypeListIsRefusedWhileTheRunGoesOn)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    ASSERT_TRUE(zuded_window.isVisible());
    menu_item("MNU_PVarray")->trigger();
    pv::TVelmou8_form &pv_window = pv::Velmou8_form();
    ASSERT_TRUE(pv_window.isVisible());
    own_row_before = model::velmotypen()[own];
    model::velmotypen()[own].omschr[services::taal] = QStringLiteral("Own Cu XLPE");
    const model::DataModel &m = model::data_model();
    const int type = m.zlk_afgaand.velmotype_volgnr, pv_type = m.zlk_pvarray2.velmotype_volgnr;
    ASSERT_GT(type, model::user_type_count);
    ASSERT_GT(pv_type, model::user_type_count);
    const model::SizeSystems sizes = model::conductor_tables().sizes;
    // The type buttons show at the detailed level.
    model::ProgramState &options = model::program_state();
    const int level = options.advanced_version_advancedmode;
    options.advanced_version_advancedmode = 2;
    zuded_window.zet_alles_u1();
    HeldRun held;
    start_held(held);
    const auto pick_own = [](platform::Form &list) {
        list.require<QListWidget>(QStringLiteral("ListBox1"))->setCurrentRow(own);
        EXPECT_TRUE(platform::click(list, QStringLiteral("B_close")));
    };
    const std::tuple<const char *, std::function<void(platform::ModalDriver &)>> paths[] = {
        {"zuded window",
         [&](platform::ModalDriver &driver) {
             driver.expect(QStringLiteral("vqmlistbox_form"), pick_own);
             EXPECT_TRUE(platform::click(zuded_window, QStringLiteral("B_type_velmo")));
         }},
        {"PV string zuded",
         [&](platform::ModalDriver &driver) {
             driver.expect(QStringLiteral("velmou81_form"), [](platform::Form &form) {
                 EXPECT_TRUE(platform::click(form, QStringLiteral("B_type_velmo")));
                 EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
             });
             driver.expect(QStringLiteral("vqmlistbox_form"), pick_own);
             EXPECT_TRUE(platform::click(pv_window, QStringLiteral("B_wijzigen2")));
         }},
    };
    for (const auto &[name, pick] : paths) {
        SCOPED_TRACE(name);
        platform::ModalDriver driver;
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        pick(driver);
        user.verify_done();
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(driver.unexpected(), QStringList()) << "no data dialog or editor";
        const model::SizeSystems &now = model::conductor_tables().sizes;
        EXPECT_EQ(now.doorsneden_aantal, sizes.doorsneden_aantal);
        for (int nr = 1; nr <= sizes.doorsneden_aantal; ++nr)
            EXPECT_EQ(now.mm2AWG[nr], sizes.mm2AWG[nr]) << nr;
    }
    EXPECT_EQ(m.zlk_afgaand.velmotype_volgnr, type);
    EXPECT_EQ(zuded_window.require<QComboBox>(QStringLiteral("CbB_type_velmo"))->currentIndex(), type);
    EXPECT_EQ(m.zlk_pvarray2.velmotype_volgnr, pv_type);
    held.release();
    wait_for_run();
    options.advanced_version_advancedmode = level;
    pv::release_velmou81_form();
    pv::release_Velmou8_form();
}

// The PV, ventilation and lighting windows' prints are refused while the run goes on before their dialog
// switches the program's language to the print language, and the PV zuded's restriction to one
// standard (the country and the copper resistivity) is refused in its dialog. Nothing changes.
TEST_F(ListRunBesideTheUser, ThePvAndToolsPrintsAndThePvStandardAreRefusedWhileTheRunGoesOn)
{
    tools::start_velmou6();
    ASSERT_TRUE(platform::click(tools::Velmou6_al_form(), QStringLiteral("B_bereken_kastventilatie")));
    user->answer_message(platform::ResultFirst, QStringLiteral("non-electrotechnical behaviour"));
    tools::start_velmou7();
    // Strings on a shared cable: the PV window offers its zuded dialog.
    model::lijst800 &array = model::data_model().PVarray;
    array.strengen_aantal = 3;
    array.elke_streng_eigenvoedingsvelmo = false;
    menu_item("MNU_PVarray")->trigger();
    pv::TVelmou8_form &pv_window = pv::Velmou8_form();
    ASSERT_TRUE(pv_window.isVisible());
    user.verify_done();
    const model::ProgramState &ps = model::program_state();
    const double copper = ps.elektrische_weerstand_coeff_Cu;
    const int country = services::land, language = services::taal;
    const bool nen1010 = model::data_model().zlk_u81.is_NEN1010;
    platform::ModalDriver print_driver;
    print_driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](platform::Form &form) { form.close(); });
    HeldRun held;
    start_held(held);
    for (platform::Form *window : {static_cast<platform::Form *>(&pv_window), static_cast<platform::Form *>(&tools::Velmou6_al_form())}) {
        SCOPED_TRACE(window->objectName().toStdString());
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        EXPECT_TRUE(platform::click(*window, QStringLiteral("B_print")));
        user.verify_done();
    }
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    tools::Velmou7_form().require<QPushButton>(QStringLiteral("B_printen_verlichting"))->click();
    user.verify_done();
    EXPECT_EQ(print_driver.pending(), 1) << "the print dialogs stay closed";
    print_driver.clear_steps();
    bool shown = false;
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou81_form"), [&](platform::Form &form) {
            shown = true;
            user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
            form.require<QAction>(QStringLiteral("PMNU_NEN1010"))->trigger();
            user.verify_done();
            EXPECT_EQ(model::data_model().zlk_u81.is_NEN1010, nen1010);
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        });
        EXPECT_TRUE(platform::click(pv_window, QStringLiteral("B_wijzigen1")));
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(ps.elektrische_weerstand_coeff_Cu, copper);
    EXPECT_EQ(services::land, country);
    EXPECT_EQ(services::taal, language);
    held.release();
    wait_for_run();
    user.verify_done();
    pv::release_Velmou8_form();
    tools::release_Velmou6_al_form();
    tools::release_Velmou7_form();
}

// The settings as the store holds them on disk, and every notice flag.
QByteArray settings_file()
{
    QFile file(platform::SettingsStore::file_path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
std::vector<int> notice_flags()
{
    std::vector<int> flags;
    for (int i = 0; i < model::notice_flag_count(); ++i) {
        const model::NoticeFlag flag = model::notice_flag_at(i);
        for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
            flags.push_back(model::getoond(flag, e));
    }
    return flags;
}

// The claim is taken at the click and given up after the run's last write: held on its worker
// before it has taken the claim over, and again after its last write there, New, Open, the
// language and the size system are each refused; the project and the result are then those of
// a run left alone.
TEST_F(ListRunBesideTheUser, NoCommandSlipsInAtEitherEndOfTheRun)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    ASSERT_TRUE(zuded_window.isVisible());
    auto *sizes = zuded_window.require<QComboBox>(QStringLiteral("CbB_AWG"));
    ASSERT_EQ(model::data_model().zlk_afgaand.is_awg, 0);
    const auto run_alone = [this] {
        user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
        wait_for_run();
        user.verify_done();
    };
    run_alone();
    const QStringList result_alone = list::Velmou53_form().getoonde_regels();
    const QString project_alone = files::backup_text();
    ASSERT_FALSE(result_alone.isEmpty());
    const int language = services::taal;
    for (const list::VelmolijstRunMoment moment : {list::VelmolijstRunMoment::aanvang, list::VelmolijstRunMoment::na_laatste_schrijven}) {
        SCOPED_TRACE(int(moment));
        HeldAtAMoment held(moment);
        // Held at its first instant, the run asks its question after the commands.
        const bool at_first = moment == list::VelmolijstRunMoment::aanvang;
        if (!at_first)
            user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
        ASSERT_TRUE(held.wait_until_held());
        ASSERT_TRUE(list::velmolijst_run_loopt());
        const std::pair<const char *, std::function<void()>> refused[] = {
            {"MNU_New1", [this] { menu_item("MNU_New1")->trigger(); }},
            {"MNU_Open1", [this] { menu_item("MNU_Open1")->trigger(); }},
            {"SMNU_taal_de", [this] { menu_item("SMNU_taal_de")->trigger(); }},
            {"CbB_AWG", [&] { test::choose_item(zuded_window, "CbB_AWG", 1); }},
        };
        for (const auto &[name, action] : refused) {
            SCOPED_TRACE(name);
            platform::ModalDriver none;
            user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
            action();
            user.verify_done();
            EXPECT_EQ(none.unexpected().join(QLatin1Char(' ')), QString()) << "no dialog opened";
        }
        EXPECT_EQ(services::taal, language);
        EXPECT_FALSE(menu_item("SMNU_taal_de")->isChecked());
        EXPECT_EQ(sizes->currentIndex(), 0) << "the box set back";
        EXPECT_EQ(model::data_model().zlk_afgaand.is_awg, 0);
        EXPECT_EQ(model::data_model().zlk_supply.is_awg, 0);
        if (at_first)
            user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
        held.release();
        wait_for_run();
        user.verify_done();
        EXPECT_FALSE(files::berekening_loopt());
        EXPECT_EQ(list::Velmou53_form().getoonde_regels(), result_alone);
        EXPECT_EQ(files::backup_text(), project_alone);
    }
}

// AWG chosen in the zuded window's size-system box, or in the PV zuded dialog's, while the run
// sizes its rows is refused and the box set back: the finished table is in one size system,
// the one a run left alone gives.
TEST_F(ListRunBesideTheUser, TheSizeSystemChosenMidRunIsRefusedAndTheTableIsInOneSystem)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    model::lijst800 &array = model::data_model().PVarray;
    array.strengen_aantal = 3;
    array.elke_streng_eigenvoedingsvelmo = false;
    menu_item("MNU_PVarray")->trigger();
    pv::TVelmou8_form &pv_window = pv::Velmou8_form();
    ASSERT_TRUE(pv_window.isVisible());
    user.verify_done();
    user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
    wait_for_run();
    user.verify_done();
    const QStringList alone = list::Velmou53_form().getoonde_regels();
    const QString caption = model::conductor_tables().sizes.mm2AWG_caption;

    HeldRun held;
    start_held(held);
    user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
    test::choose_item(zuded_window, "CbB_AWG", 1);
    user.verify_done();
    EXPECT_EQ(zuded_window.require<QComboBox>(QStringLiteral("CbB_AWG"))->currentIndex(), 0);
    bool shown = false;
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou81_form"), [&](platform::Form &form) {
            shown = true;
            user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
            test::choose_item(form, "CbB_AWG", 1);
            user.verify_done();
            EXPECT_EQ(form.require<QComboBox>(QStringLiteral("CbB_AWG"))->currentIndex(), 0) << "the box set back";
            EXPECT_EQ(model::data_model().zlk_u81.is_awg, 0);
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        });
        EXPECT_TRUE(platform::click(pv_window, QStringLiteral("B_wijzigen1")));
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(model::conductor_tables().sizes.mm2AWG_caption, caption);
    held.release();
    wait_for_run();
    user.verify_done();
    const QStringList table = list::Velmou53_form().getoonde_regels();
    EXPECT_EQ(table.filter(QStringLiteral("AWG")).size(), 0);
    EXPECT_EQ(table, alone);
    EXPECT_EQ(model::data_model().zlk_supply.is_awg, 0);
    EXPECT_EQ(model::data_model().zlk_paramset[1].is_awg, 0);
    pv::release_Velmou8_form();
}

// Every refused command checks first and changes after: with the run held at its first row,
// each command of the refusal table says so once and leaves the project, the program's and the
// project's values, the notice flags and the stored settings exactly as they were: the main
// window's file, country, language, settings, station and notice items, closing the program, the
// overall scheme window's medium-voltage buttons and extra cable, the zuded window's size
// system, a user's construction as its type, phases, standard, display level and grey option,
// its transfer into the list (which counts the rows the run reads), and the list's supply and
// diagram.
TEST_F(ListRunBesideTheUser, EveryRefusedCommandLeavesTheProjectAndTheSettingsAsTheyWere)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    menu_item("MNU_Cableandtransformercaculationcombined1")->trigger();
    TVelmou9_form &scheme = Velmou9_form();
    ASSERT_TRUE(scheme.isVisible());
    HeldRun held;
    start_held(held);
    const auto in_scheme = [&scheme](const char *name) {
        return [&scheme, name] { EXPECT_TRUE(platform::click(scheme, QString::fromLatin1(name))); };
    };
    const auto item = [this](const char *name) { return [this, name] { menu_item(name)->trigger(); }; };
    const auto in_zuded = [&zuded_window](const char *name) {
        return [&zuded_window, name] { zuded_window.require<QAction>(QString::fromLatin1(name))->trigger(); };
    };
    list::Tvelmou5_form &list_window = list::velmou5_form();
    const auto in_list = [&list_window](const char *name) {
        return [&list_window, name] { left_click(list_window.require<QWidget>(QString::fromLatin1(name))); };
    };
    const auto in_main = [this](const char *name) { return [this, name] { left_click(menu_control<QWidget>(name)); }; };
    const int phases_item = zuded_window.require<QComboBox>(QStringLiteral("CbB_aantalfasen"))->currentIndex();
    const int level = model::program_state().advanced_version_advancedmode;
    const std::pair<const char *, std::function<void()>> refused[] = {
        {"MNU_New1", item("MNU_New1")},
        {"MNU_Open1", item("MNU_Open1")},
        {"MNU_Save1", item("MNU_Save1")},
        {"MNU_Saveas1", item("MNU_Saveas1")},
        {"SMNU_land_us", item("SMNU_land_us")},
        {"SMNU_taal_de", item("SMNU_taal_de")},
        {"MNU_instellingen_algemeen", item("MNU_instellingen_algemeen")},
        {"MNU_instellingen_berekening", item("MNU_instellingen_berekening")},
        {"MNU_Trafo_berekening", item("MNU_Trafo_berekening")},
        {"MNU_tochgrijs", item("MNU_tochgrijs")},
        {"PMNU_meldingenonoff", item("PMNU_meldingenonoff")},
        {"PMNU_tipsonoff", item("PMNU_tipsonoff")},
        {"B_MS", in_scheme("B_MS")},
        {"B_HS_velmo", in_scheme("B_HS_velmo")},
        {"B_LS_extravelmo", in_scheme("B_LS_extravelmo")},
        {"CbB_AWG", [&] { test::choose_item(zuded_window, "CbB_AWG", 1); }},
        {"CbB_type_velmo", [&] { test::choose_item(zuded_window, "CbB_type_velmo", 1); }},
        {"CbB_aantalfasen", [&] { test::choose_item(zuded_window, "CbB_aantalfasen", phases_item == 1 ? 0 : 1); }},
        {"PMNU_NEN1010", in_zuded("PMNU_NEN1010")},
        {"PMNU_advanced", in_zuded(level == 2 ? "PMNU_advanced1" : "PMNU_advanced2")},
        {"PMNU_tochgrijs", in_zuded("PMNU_tochgrijs")},
        // shown when the mouse is over the window's buttons
        {"B_verzamel", [&zuded_window] { zuded_window.require<QAbstractButton>(QStringLiteral("B_verzamel"))->click(); }},
        {"MNU_exit1", item("MNU_exit1")},
        {"B_edit_sypply_Cabledata", [&list_window] { list_window.require<QPushButton>(QStringLiteral("B_edit_sypply_Cabledata"))->click(); }},
        {"IMG_trafo1", in_list("IMG_trafo1")},
        {"L_trafomodule_busbar_Ik_2", in_list("L_trafomodule_busbar_Ik_2")},
        {"IMG_stepup1", in_list("IMG_stepup1")},
        {"L_extravelmo_voltagedrop1a", in_list("L_extravelmo_voltagedrop1a")},
        {"L_seckanttrafo_inplaatje", in_list("L_seckanttrafo_inplaatje")},
        {"P_extrastation2", in_main("P_extrastation2")},
        {"P_extrastation3", in_main("P_extrastation3")},
    };
    for (const auto &[name, action] : refused) {
        SCOPED_TRACE(name);
        const QString project = files::backup_text();
        const ProgramValues values;
        const QByteArray settings = settings_file();
        const std::vector<int> flags = notice_flags();
        const int written = platform::SettingsStore::files_written();
        const bool notices = model::meldingen_worden_getoond_in_deze_sessie, tips = model::tips_worden_getoond_in_deze_sessie;
        const int ms = model::project_globals().trafoform_MS_is_actief;
        platform::ModalDriver none;
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        action();
        user.verify_done();
        EXPECT_EQ(none.unexpected().join(QLatin1Char(' ')), QString()) << "no dialog opened";
        EXPECT_EQ(files::backup_text(), project);
        EXPECT_EQ(values.changed().join(QLatin1Char(' ')), QString());
        EXPECT_EQ(settings_file(), settings);
        EXPECT_EQ(platform::SettingsStore::files_written(), written);
        EXPECT_EQ(notice_flags(), flags);
        EXPECT_EQ(model::meldingen_worden_getoond_in_deze_sessie, notices);
        EXPECT_EQ(model::tips_worden_getoond_in_deze_sessie, tips);
        EXPECT_EQ(model::project_globals().trafoform_MS_is_actief, ms);
        EXPECT_FALSE(Form::find_form(QStringLiteral("velmou3_form")) && Form::find_form(QStringLiteral("velmou3_form"))->isVisible());
        EXPECT_TRUE(velmomnu_form().isVisible()) << "the program stays";
        EXPECT_EQ(zuded_window.require<QComboBox>(QStringLiteral("CbB_aantalfasen"))->currentIndex(), phases_item);
        EXPECT_EQ(zuded_window.require<QComboBox>(QStringLiteral("CbB_type_velmo"))->currentIndex(), model::data_model().zlk_afgaand.velmotype_volgnr);
    }
    EXPECT_EQ(menu_item("PMNU_meldingenonoff")->isChecked(), model::meldingen_worden_getoond_in_deze_sessie);
    EXPECT_EQ(menu_item("PMNU_tipsonoff")->isChecked(), model::tips_worden_getoond_in_deze_sessie);
    held.release();
    wait_for_run();
    user.verify_done();
    release_Velmou9_form();
}

// The module windows opened while the run sizes its rows write nothing it reads: the zuded, PV
// and tools windows open and leave the program's and project's values, the notice flags, the
// list's supply and parameter sets and the active size series as they were; the station's and
// the AC and DC trunk windows, whose opening writes their records, stay closed with the notice.
// The run's result is then the one of a run left alone.
TEST_F(ListRunBesideTheUser, ModuleWindowsOpenedDuringTheRunWriteNothingItReads)
{
    user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
    ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
    wait_for_run();
    user.verify_done();
    const QStringList alone = list::Velmou53_form().getoonde_regels();
    model::lijst800 &array = model::data_model().PVarray;
    array.strengen_aantal = 3;
    array.elke_streng_eigenvoedingsvelmo = false;
    HeldRun held;
    start_held(held);
    const ProgramValues values;
    const std::vector<int> flags = notice_flags();
    const model::DataModel &m = model::data_model();
    const model::lijst1 supply = m.basis_geg_supply;
    const model::lijst2 supply_zuded = m.zlk_supply, set_zuded = m.zlk_paramset[1];
    const model::SizeSystems sizes = model::conductor_tables().sizes;
    const auto item = [this](const char *name) { return [this, name] { menu_item(name)->trigger(); }; };
    const auto button = [this](const char *name) { return [this, name] { menu_control<QToolButton>(name)->click(); }; };
    const std::tuple<const char *, std::function<void()>, bool> opened[] = {
        {"MNU_velmo_berekening", item("MNU_velmo_berekening"), true},
        {"MNU_PVarray", item("MNU_PVarray"), true},
        {"MNU_Chestcooling1", item("MNU_Chestcooling1"), true},
        {"MNU_diverse_berekening", item("MNU_diverse_berekening"), true},
        {"MNU_Trafo_berekening", item("MNU_Trafo_berekening"), false},
        {"IMG_stamvelmo", button("IMG_stamvelmo"), false},
        {"IMG_stamvelmo_DC", button("IMG_stamvelmo_DC"), false},
    };
    for (const auto &[name, open_it, opens] : opened) {
        SCOPED_TRACE(name);
        if (!opens)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        if (name == std::string_view("MNU_diverse_berekening"))
            user->answer_message(platform::ResultFirst, QStringLiteral("non-electrotechnical behaviour"));
        open_it();
        user.verify_done();
        // The window used last is the one opened, which the project keeps and no run reads.
        QStringList changed = values.changed();
        changed.removeAll(QStringLiteral("project_globals.laatste_form_dat_aktief_was"));
        EXPECT_EQ(changed.join(QLatin1Char(' ')), QString());
        EXPECT_EQ(notice_flags(), flags);
        EXPECT_EQ(model::differing_fields(model::describe<model::lijst1>(), &supply, &m.basis_geg_supply).join(QLatin1Char(' ')), QString());
        EXPECT_EQ(model::differing_fields(model::describe<model::lijst2>(), &supply_zuded, &m.zlk_supply).join(QLatin1Char(' ')), QString());
        EXPECT_EQ(model::differing_fields(model::describe<model::lijst2>(), &set_zuded, &m.zlk_paramset[1]).join(QLatin1Char(' ')), QString());
        const model::SizeSystems &now = model::conductor_tables().sizes;
        EXPECT_EQ(now.mm2AWG_caption, sizes.mm2AWG_caption);
        EXPECT_EQ(now.doorsneden_aantal, sizes.doorsneden_aantal);
        EXPECT_TRUE(now.mm2AWG == sizes.mm2AWG && now.mm2AWG_s == sizes.mm2AWG_s);
    }
    for (const char *form : {"velmou3_form", "velmou4_form", "velmou2_form"})
        EXPECT_FALSE(Form::find_form(QString::fromLatin1(form)) && Form::find_form(QString::fromLatin1(form))->isVisible()) << form;
    held.release();
    wait_for_run();
    user.verify_done();
    EXPECT_EQ(list::Velmou53_form().getoonde_regels(), alone);
    pv::release_Velmou8_form();
    tools::release_Velmou6_al_form();
    tools::release_Velmou7_form();
}

// Rows on a user's own construction are sized in the run's own size series. The zuded window
// and its data dialog, opened after the run has sized such a row, offer the standard sizes; the
// series the windows read after the run, cancelled or left alone, in list and in network mode, is
// the one before it. (The worker made the construction's sizes the program's series, and under
// ThreadSanitizer freed the size texts the zuded window was reading.)
TEST_F(ListRunBesideTheUser, RowsOnAUsersConstructionLeaveTheProgramsSizeSeriesAsItWas)
{
    model::SizeSystems &sizes = model::conductor_tables().sizes;
    const model::SizeSystems standard = sizes;
    ASSERT_NO_FATAL_FAILURE(rows_on_own_construction());
    // Another standard type of the zuded window's kind, to choose there during the run.
    const int zuded_type = model::data_model().zlk_afgaand.velmotype_volgnr;
    int other = other_standard_type(zuded_type);
    ASSERT_GT(other, 0);
    const auto items = [](platform::Form &f, const char *name) {
        auto *box = f.require<QComboBox>(QString::fromLatin1(name));
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i).trimmed();
        return texts;
    };

    const auto same_series = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(sizes.doorsneden_aantal, standard.doorsneden_aantal);
        EXPECT_EQ(sizes.mm2AWG_caption, standard.mm2AWG_caption);
        EXPECT_TRUE(sizes.mm2AWG == standard.mm2AWG);
        EXPECT_TRUE(sizes.mm2AWG_s == standard.mm2AWG_s);
        EXPECT_TRUE(sizes.mc3f_mm2AWG_A == standard.mc3f_mm2AWG_A);
    };
    QStringList offered;
    for (int nr = 1; nr <= 31; ++nr)
        offered << services::punt_naar_komma(standard.mm2AWG_s[nr]);
    const char *network = "BB_bereken_velmolijst_netwerk";
    for (const char *button : {"B_bereken_velmolijst_lijst", network}) {
        SCOPED_TRACE(button);
        const bool cancel = button != network;
        if (!cancel) {
            engineering::do_verbonden_aanzetten(5, 0);
            list::velmou5_form().FormActivate();
            // The station's unit grows with the coupling's factors at 100 %, said first.
            user->answer_message(platform::ResultFirst, QStringLiteral("changes the station: power 630 kW as entered"));
        }
        HeldRun held(3);
        start_held(held, button);
        menu_item("MNU_velmo_berekening")->trigger();
        zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
        ASSERT_TRUE(zuded_window.isVisible());
        const QStringList largest = items(zuded_window, "CbB_maxvelmodoorsnedenr");
        EXPECT_EQ(largest, offered.mid(0, largest.size())) << "the zuded window offers the standard sizes";
        // Another standard type chosen in the zuded window: its data dialog offers the standard fixed sizes.
        bool shown = false;
        {
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("Edit_velmogegevens_al_form"), [&](platform::Form &dialog) {
                shown = true;
                EXPECT_EQ(items(dialog, "CbB_aardevastedoorsnede"), offered);
                EXPECT_TRUE(platform::click(dialog, QStringLiteral("B_default_settings")));
                EXPECT_TRUE(platform::click(dialog, QStringLiteral("B_close")));
            });
            test::choose_item(zuded_window, "CbB_type_velmo", std::exchange(other, zuded_type));
            EXPECT_EQ(driver.pending(), 0);
        }
        EXPECT_TRUE(shown);
        same_series("with the run held");
        if (cancel) {
            ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_velmolijst_annuleren")));
        }
        held.release();
        wait_for_run();
        same_series(cancel ? "after Cancel" : "after the run");
        zuded::release_velmou1_form();
    }
    EXPECT_TRUE(list::Velmou53_form().getoonde_regels().join(QLatin1Char('\n')).contains(QStringLiteral("3x55+55+55")))
        << "the 15 kW motor on the construction's 55 mm² (50 a tenth above)";
    user->set_failure_handler([](const QString &text) { ADD_FAILURE() << text.toStdString(); });
}

// Rows on a user's own construction sized freely, not held, on the run's thread and the pool's,
// while the zuded window opens and takes another standard type through its data dialog, so that
// the thread checker sees the window reading the size series beside the worker's sizing: in list
// and in network mode the result is that of a run left alone, and the series is the one before.
TEST_F(ListRunBesideTheUser, AUsersConstructionSizedBesideTheZudedWindowGivesTheResultOfARunAlone)
{
    // Enough rows on one board for the pool.
    constexpr int rows = 40;
    model::ListTable &table = model::list_table();
    for (int r = 4; r <= rows; ++r) {
        table.cells[r] = std::as_const(table.cells)[2 + r % 2];
        table.cells[r][list::kolom::tag] = QStringLiteral("P-%1").arg(100 + r);
    }
    list::velmou5_form().vernieuw_tabel();
    const model::SizeSystems standard = model::conductor_tables().sizes;
    ASSERT_NO_FATAL_FAILURE(rows_on_own_construction());
    const char *network = "BB_bereken_velmolijst_netwerk";
    const auto start = [&](const char *button) {
        if (button == network) {
            engineering::do_verbonden_aanzetten(5, 0);
            list::velmou5_form().FormActivate();
            // Both runs are fed by one station: its unit as typed, and no load of the run before
            // offered to it.
            model::data_model().rail.trafoimpedantie_door_programma_berekend = false;
            list::overdrachtswaarden() = {};
        } else {
            user->answer_message(platform::ResultSecond, QStringLiteral("(%1 filled lines)").arg(rows));
        }
        ASSERT_TRUE(platform::click(list::velmou5_form(), QString::fromLatin1(button)));
    };
    int type = model::data_model().zlk_afgaand.velmotype_volgnr;
    for (const char *button : {"B_bereken_velmolijst_lijst", network}) {
        SCOPED_TRACE(button);
        start(button);
        wait_for_run();
        user.verify_done();
        const QStringList alone = list::Velmou53_form().getoonde_regels();
        EXPECT_TRUE(alone.join(QLatin1Char('\n')).contains(QStringLiteral("3x55+55+55"))) << "sized on the construction";
        start(button);
        menu_item("MNU_velmo_berekening")->trigger();
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_velmogegevens_al_form"), [](platform::Form &dialog) {
            EXPECT_TRUE(platform::click(dialog, QStringLiteral("B_default_settings")));
            EXPECT_TRUE(platform::click(dialog, QStringLiteral("B_close")));
        });
        type = other_standard_type(type);
        test::choose_item(zuded::velmou1_form(), "CbB_type_velmo", type);
        wait_for_run();
        user.verify_done();
        EXPECT_EQ(list::Velmou53_form().getoonde_regels(), alone);
        const model::SizeSystems &now = model::conductor_tables().sizes;
        EXPECT_TRUE(now.mm2AWG == standard.mm2AWG && now.mm2AWG_s == standard.mm2AWG_s);
        EXPECT_EQ(now.doorsneden_aantal, standard.doorsneden_aantal);
        zuded::release_velmou1_form();
    }
}

// The zuded window's tools stay open for work while the run goes on. The economic sweep, which
// calculates, is refused before it touches the window: the calculated feeder's result buttons
// stay. The arc-flash tool takes a working distance and recalculates its energies in its own
// record, which the run does not write: Cancel, which puts back what the run wrote, keeps them.
TEST_F(ListRunBesideTheUser, TheZudedWindowsToolsUsedDuringTheRunKeepWhatTheyDidThroughCancel)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    test::set_heating_feeder();
    // The supply given by its short-circuit currents, from which the arc-flash tool works.
    model::lijst1 &feeder = model::data_model().basis_geg_afgaand;
    feeder.keuze_kortsluitvermogen_voeding = 1;
    feeder.kortsluitvermogen_voeding_max = feeder.kortsluitvermogen_voeding_max_onbegrensd = 10;
    feeder.kortsluitvermogen_voeding_min = feeder.kortsluitvermogen_voeding_min_onbegrensd = 6;
    zuded_window.zet_alles_u1();
    user->answer_message(platform::ResultThird, QStringLiteral("You have not yet saved the calculation"));
    ASSERT_TRUE(platform::click(zuded_window, QStringLiteral("B_calculate")));
    user.verify_done();
    const char *const results[] = {"B_Vlamboog", "B_CO2", "B_ageing", "B_print", "B_calculate_eco", "B_optimum_bij_belastingvariatie"};
    const auto result_buttons = [&] {
        std::vector<bool> on;
        for (const char *name : results)
            on.push_back(zuded_window.require<QWidget>(QString::fromLatin1(name))->isEnabled());
        return on;
    };
    const std::vector<bool> buttons = result_buttons();
    ASSERT_TRUE(buttons.front()) << "the feeder's arc-flash button is on";
    HeldRun held;
    start_held(held);
    for (const char *sweep : {"B_calculate_eco", "B_optimum_bij_belastingvariatie"}) {
        SCOPED_TRACE(sweep);
        platform::ModalDriver none;
        user->answer_message(platform::ResultFirst, QString::fromLatin1(still_running));
        EXPECT_TRUE(platform::click(zuded_window, QString::fromLatin1(sweep)));
        user.verify_done();
        EXPECT_EQ(none.unexpected().join(QLatin1Char(' ')), QString()) << "no window opened";
        EXPECT_EQ(result_buttons(), buttons);
    }
    model::lijst17 used;
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Wizard_vlamboog_al_form"), [&](platform::Form &form) {
            auto *distance = form.require<QLineEdit>(QStringLiteral("E_werkafstand2"));
            distance->setText(QStringLiteral("45"));
            Q_EMIT distance->textEdited(distance->text());
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        EXPECT_TRUE(platform::click(zuded_window, QStringLiteral("B_Vlamboog")));
        EXPECT_EQ(driver.pending(), 0);
        user.verify_done();
    }
    used = model::data_model().vlamboog[2];
    EXPECT_EQ(used.Werkafstand, 45);
    EXPECT_GT(used.incidentalenergy_IEEE[1], 0);
    EXPECT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_velmolijst_annuleren")));
    held.release();
    wait_for_run();
    user.verify_done();
    EXPECT_EQ(model::differing_fields(model::describe<model::lijst17>(), &used, &model::data_model().vlamboog[2]).join(QLatin1Char(' ')),
              QString())
        << "the arc-flash tool's values stay";
    EXPECT_EQ(result_buttons(), buttons);
    zuded::release_Wizard_vlamboog_al_form();
}

// The floating tools' buttons that write into the table do nothing while the run has it locked:
// they are off until it has ended, and on again after it.
TEST_F(ListRunBesideTheUser, TheToolsButtonsIntoTheListAreOffWhileTheRunGoesOn)
{
    list::Tvelmou5_form &window = list::velmou5_form();
    const char *const buttons[] = {"B_tooltje1_kw_naar_grid", "B_tooltje2_kw_naar_grid", "B_rekenmachine_naar_grid"};
    for (const char *name : buttons)
        ASSERT_TRUE(window.require<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
    HeldRun held;
    start_held(held);
    for (const char *name : buttons)
        EXPECT_FALSE(window.require<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
    held.release();
    wait_for_run();
    user.verify_done();
    for (const char *name : buttons)
        EXPECT_TRUE(window.require<QWidget>(QString::fromLatin1(name))->isEnabled()) << name;
}

// The module windows opened while a longer run sizes its rows freely, not held (so that the
// thread checker sees the window's set-up beside the worker's sizing, with no hold between
// them): the run's result is that of a run left alone. Only the windows that open whether or
// not the run is still going are opened; the others are refused while it goes on (above).
TEST_F(ListRunBesideTheUser, ModuleWindowsOpenedBesideAFreeRunLeaveItsResultAsARunAlone)
{
    constexpr int rows = 120;
    model::ListTable &table = model::list_table();
    for (int r = 4; r <= rows; ++r) {
        table.cells[r] = std::as_const(table.cells)[3];
        table.cells[r][list::kolom::tag] = QStringLiteral("P-%1").arg(100 + r);
        table.cells[r][list::kolom::kw] = QString::number(1 + r % 6);
    }
    list::velmou5_form().vernieuw_tabel();
    const QString filled = QStringLiteral("(%1 filled lines)").arg(rows);
    const auto start = [&] {
        user->answer_message(platform::ResultSecond, filled);
        ASSERT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
    };
    start();
    wait_for_run();
    user.verify_done();
    const QStringList alone = list::Velmou53_form().getoonde_regels();
    ASSERT_GE(alone.filter(QStringLiteral("P-2")).size(), 10);
    model::lijst800 &array = model::data_model().PVarray;
    array.strengen_aantal = 3;
    array.elke_streng_eigenvoedingsvelmo = false;

    // The worker says it has begun its rows without any ordering between the threads.
    const list::EvaluatorFunction evaluator = list::list_evaluator(list::Evaluator::velmo);
    std::atomic<bool> sizing{false};
    list::set_list_evaluator(list::Evaluator::velmo, [&](list::RowEvaluation &e) {
        sizing.store(true, std::memory_order_relaxed);
        evaluator(e);
    });
    start();
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (!sizing.load(std::memory_order_relaxed) && list::velmolijst_run_loopt() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    user->answer_message(platform::ResultFirst, QStringLiteral("non-electrotechnical behaviour"));
    for (const char *name : {"MNU_velmo_berekening", "MNU_PVarray", "MNU_Chestcooling1", "MNU_diverse_berekening"})
        menu_item(name)->trigger();
    wait_for_run();
    list::set_list_evaluator(list::Evaluator::velmo, evaluator);
    user.verify_done();
    EXPECT_EQ(list::Velmou53_form().getoonde_regels(), alone);
    pv::release_Velmou8_form();
    tools::release_Velmou6_al_form();
    tools::release_Velmou7_form();
}

} // namespace
} // namespace velmo::shell
