// The busbar line of a single-line page when the station feeds the list: the figures of the
// station's last run, which a coupled list run makes again, not what the station window showed
// when it was last filled (of a station since changed, or of the project an Open replaced).
#include "list/singleline/singleline_network_fixture.h"

#include "engineering/transformer_coupling.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "list/drawings/list_singleline.h"
#include "list/run/list_zuded_run.h"
#include "list/ui/velmou5_form.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "platform/user_interaction.h"
#include "services/dxf_drawing.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "transformer/station_results.h"
#include "transformer/ui/velmou3_form.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include <utility>

namespace velmo::list {
namespace {

class SingleLineStationBusbar : public fixtures::SingleLineNetwork {
protected:
    void SetUp() override
    {
        SingleLineNetwork::SetUp();
        services::versie_string = QStringLiteral("7.6.1-64");
    }
    void TearDown() override
    {
        if (std::exchange(coupled_, false))
            engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
        transformer::release_velmou3_form();
        SingleLineNetwork::TearDown();
    }
    // The network fed by the station's transformer and a generator of `kva`.
    void couple(int kva)
    {
        prepare_network();
        ASSERT_TRUE(fixtures::couple_the_station(kva));
        coupled_ = true;
    }
    // The station window as the user fills it: Calculate, then closed again.
    static void calculate_in_the_station_window()
    {
        transformer::start_trafo(true, false);
        transformer::Tvelmou3_form &window = transformer::velmou3_form();
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
        window.hide();
    }
    static void coupled_list_run()
    {
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
    }
    // The main board drawn on A4 from the list window's button; the busbar lines of its pages.
    std::string busbar_lines_of_the_single_line()
    {
        velmou5_form().bereken_knoppen_visible_u5(false, true, true, true, true, true);
        {
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("Velmoprinterinfo_al_form"),
                          [](platform::Form &form) { platform::click(form, QStringLiteral("B_next")); });
            test::ScriptedScope user;
            user->answer_values(QStringList{QStringLiteral("MCC1").leftJustified(14) + QLatin1Char(' ')});
            user->answer_message(platform::ResultFirst, QStringLiteral("Draw just supplies"));
            user->answer_message(platform::ResultSecond, QStringLiteral("Take only 3 phase field"));
            user->answer_message(platform::ResultFirst, QStringLiteral("The single-line diagram is created as a DXF file(s):"));
            EXPECT_TRUE(platform::click(velmou5_form(), QStringLiteral("BB_singleline")));
            user.verify_done();
        }
        QStringList found;
        for (const QString &name : QDir(folder.path()).entryList({QStringLiteral("*.dxf")}, QDir::Files)) {
            QFile page(folder.filePath(name));
            EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << name.toStdString();
            for (const QString &line : QString::fromUtf8(page.readAll()).split(QLatin1Char('\n')))
                if (line.contains(QLatin1String("In = ")) && line.contains(QLatin1String("Ik = ")))
                    found << line.trimmed();
            page.close();
            QFile::remove(folder.filePath(name));
        }
        return found.join(QLatin1String(" | ")).toStdString();
    }
    // What the busbar line must say after the station's last run.
    static std::string station_busbar_line()
    {
        return (transformer::busbar_spanning_tekst() + QStringLiteral("    ") + transformer::busbar_stroom_tekst()
               + QStringLiteral("       ") + transformer::busbar_kortsluitstroom_tekst()).toStdString();
    }

    bool coupled_ = false;
};

// The station with a 200 kVA generator calculated in its window and drawn; then an 800 kVA
// generator and a coupled list run: the page prints the busbar with the larger generator's
// share, which the window never showed.
TEST_F(SingleLineStationBusbar, AChangedStationAndACoupledRunPrintTheNewBusbar)
{
    couple(200);
    calculate_in_the_station_window();
    coupled_list_run();
    const std::string first = station_busbar_line();
    ASSERT_NE(first.find(" kA"), std::string::npos) << first;
    EXPECT_EQ(busbar_lines_of_the_single_line(), first);

    fixtures::one_generator(800);
    coupled_list_run();
    const std::string changed = station_busbar_line();
    ASSERT_NE(changed, first);
    EXPECT_EQ(busbar_lines_of_the_single_line(), changed);
}

// Project B (an 800 kVA generator) saved; A (a 200 kVA one) calculated in the station window
// and drawn; then the Open of B and a coupled list run: the page prints B's busbar, never A's.
TEST_F(SingleLineStationBusbar, AfterOpeningAnotherProjectThePagePrintsItsBusbar)
{
    couple(800);
    coupled_list_run();
    const std::string of_b = station_busbar_line();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("B")), QStringLiteral(".zlk"), false));
    }
    fixtures::one_generator(200);
    calculate_in_the_station_window();
    coupled_list_run();
    const std::string of_a = station_busbar_line();
    ASSERT_NE(of_a, of_b);
    EXPECT_EQ(busbar_lines_of_the_single_line(), of_a);

    // The program's Open: the project read in, the station's and the list's results forgotten.
    model::niet_meer_tonen(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("B"), 0));
    }
    transformer::vergeet_station_resultaten();
    vergeet_lijstberekening_u5();
    ASSERT_EQ(model::data_model().rail.kVA_generator[1], 800);
    coupled_list_run();
    EXPECT_EQ(station_busbar_line(), of_b);
    EXPECT_EQ(busbar_lines_of_the_single_line(), of_b);
}

}  // namespace
}  // namespace velmo::list
