// The graph buttons of the transformer window driven as a user would: the choice dialog with
// its boxes where the station's layout puts them, the choice kept in the project, the graph in
// the graph window, and the graph printed as a landscape PDF with its header block.
#include "transformer/station_fixture.h"

#include "files/project_open.h"
#include "files/project_writer.h"
#include "platform/recording_canvas.h"
#include "platform/ui/modal_driver.h"
#include "print/ui/graph_print.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "services/ui/vqmprocg_form.h"
#include "sizing/time_current_graph.h"
#include "transformer/station_graph.h"
#include "transformer/ui/velmou331_form.h"
#include "transformer/ui/velmou3_form.h"
#include "support/child_process.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace velmo::transformer::fixtures {
namespace {

using SGD = StationGraphDevice;

class StationGraphWindow : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        station({800, 6, 6000}, 20000, 500, 250);
        model::project_globals().trafoform_trafo_is_actief = 1;
        model::niet_meer_tonen(model::NoticeFlag::getoond_tijd_magn_vanaf);
    }
    void TearDown() override
    {
        release_velmou331_form();
        release_velmou3_form();
        StationProject::TearDown();
    }
    Tvelmou3_form &calculated()
    {
        start_trafo(true, false);
        Tvelmou3_form &window = velmou3_form();
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
        return window;
    }
    // The medium voltage active with a device, so that the graph offers a choice.
    static void medium_voltage_with_device()
    {
        model::project_globals().trafoform_MS_is_actief = 1;
        model::data_model().schakeling_MS = model::data_model().schakeling_trafo;
    }
    // Generator n present with a device of its own.
    static void generator(int n)
    {
        model::DataModel &m = model::data_model();
        model::project_globals().trafoform_generator_is_actief = 1;
        m.rail.kVA_generator[n] = 250;
        m.basis_geg_generator[n].kW = 200;
        m.schakeling_generator[n].zekering = 400;
    }
    static int top_of(Tvelmou331_form &form, const char *box)
    {
        return form.require<QCheckBox>(QString::fromLatin1(box))->geometry().top();
    }
};

TEST_F(StationGraphWindow, TooSmallATransformerDeviceDrawsNothing)
{
    Tvelmou3_form &window = calculated();
    model::data_model().schakeling_trafo.zekering = 0.1;
    user->answer_message(platform::ResultFirst, QStringLiteral("too small for graphics view"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_show_graphic")));
    EXPECT_FALSE(services::vqmprocg_form().isVisible());
}

TEST_F(StationGraphWindow, TheChoiceIsAskedKeptAndSavedWithTheProject)
{
    Tvelmou3_form &window = calculated();
    medium_voltage_with_device();
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou331_form"), [](platform::Form &form) {
            EXPECT_TRUE(form.find<QCheckBox>(QStringLiteral("CB_transformator"))->isChecked()) << "the New's choice";
            EXPECT_FALSE(form.find<QCheckBox>(QStringLiteral("CB_netwerk"))->isVisibleTo(&form));
            form.find<QCheckBox>(QStringLiteral("CB_transformator"))->setChecked(false);
            form.find<QCheckBox>(QStringLiteral("CB_ms"))->setChecked(true);
            platform::click(form, QStringLiteral("B_close"));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_show_graphic")));
        EXPECT_EQ(driver.pending(), 0);
    }
    const model::lijst31 &rail = model::data_model().rail;
    EXPECT_TRUE(rail.trafograph_ms_weergeven);
    EXPECT_FALSE(rail.trafograph_trafo_weergeven);
    EXPECT_TRUE(services::vqmprocg_form().isVisible());
    EXPECT_EQ(window.require<QPushButton>(QStringLiteral("B_show_graphic"))->text(), QStringLiteral("Refresh graphics"));

    // Cancel closes the graph and keeps the choice as it was.
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("velmou331_form"), [](platform::Form &form) {
            form.find<QCheckBox>(QStringLiteral("CB_transformator"))->setChecked(true);
            platform::click(form, QStringLiteral("B_cancel"));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_show_graphic")));
    }
    EXPECT_FALSE(services::vqmprocg_form().isVisible());
    EXPECT_FALSE(rail.trafograph_trafo_weergeven);

    // The ticks go into the project file and come back with it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::versie_string = QStringLiteral("7.6.1-64");
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("station")), QStringLiteral(".zlk"), false));
    }
    release_velmou3_form();
    ASSERT_TRUE(test::make_shipped_new_project());
    ASSERT_TRUE(model::data_model().rail.trafograph_trafo_weergeven) << "a New shows the transformer";
    services::taal = 1;
    user->answer_message(platform::ResultSecond, QStringLiteral("show all the tips again"));
    ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("station"), 0));
    EXPECT_TRUE(model::data_model().rail.trafograph_ms_weergeven);
    EXPECT_FALSE(model::data_model().rail.trafograph_trafo_weergeven);
}

// Where the boxes stand, counted in rows below the transformer box.
TEST_F(StationGraphWindow, BoxesKeepTheStationsPlaces)
{
    calculated();
    generator(1);
    model::project_globals().trafoform_gensub_is_actief = 1;
    model::program_state().trafomodule_verbonden_afgaand = true;
    Tvelmou331_form &form = velmou331_form();
    form.show();
    const auto rows_below_transformer = [&form](const char *box) {
        return double(top_of(form, box) - top_of(form, "CB_transformator")) / form.rij_hoogte();
    };

    // With the medium voltage the places are fixed: the room of generators 2 to 6 stays empty.
    medium_voltage_with_device();
    form.zet_keuzen(doe_instellen_keuzen_welke_veiligheden_u331());
    EXPECT_EQ(rows_below_transformer("CB_ms"), 1);
    EXPECT_EQ(rows_below_transformer("CB_generator1"), 2);
    EXPECT_EQ(rows_below_transformer("CB_gensub"), 8);
    EXPECT_EQ(rows_below_transformer("CB_afgaand"), 10);
    EXPECT_FALSE(form.require<QCheckBox>(QStringLiteral("CB_generator2"))->isVisibleTo(&form));

    // Without it the sub-distribution follows generator 1 directly.
    model::project_globals().trafoform_MS_is_actief = 0;
    form.zet_keuzen(doe_instellen_keuzen_welke_veiligheden_u331());
    EXPECT_EQ(rows_below_transformer("CB_generator1"), 1);
    EXPECT_EQ(rows_below_transformer("CB_gensub"), 2);
    EXPECT_EQ(rows_below_transformer("CB_afgaand"), 4);
    EXPECT_FALSE(form.require<QCheckBox>(QStringLiteral("CB_ms"))->isVisibleTo(&form));

    // A later generator takes the next row; the upstream device's row is kept for the trunk.
    generator(3);
    form.zet_keuzen(doe_instellen_keuzen_welke_veiligheden_u331());
    EXPECT_EQ(rows_below_transformer("CB_generator3"), 2);
    EXPECT_EQ(rows_below_transformer("CB_gensub"), 3);
    EXPECT_EQ(rows_below_transformer("CB_afgaand"), 5);
    form.hide();
}

TEST_F(StationGraphWindow, GraphPrintWritesALandscapePageWithItsHeader)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("station");
    model::data_model().printinfo.omschrijving = QStringLiteral("Main station");
    Tvelmou3_form &window = calculated();
    user->answer_message(platform::ResultSecond, QStringLiteral("saved as a PDF file"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_print_graphic")));
    EXPECT_TRUE(window.require<QPushButton>(QStringLiteral("B_print_graphic"))->isEnabled());
    const QString pdf = folder.filePath(QStringLiteral("station_graphics.pdf"));
    ASSERT_TRUE(QFile::exists(pdf));

    const test::ChildOutput info = test::run_child(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.finished);
    const QString infos = QString::fromUtf8(info.out);
    EXPECT_TRUE(infos.contains(QRegularExpression(QStringLiteral("Pages:\\s+1")))) << infos.toStdString();
    // A4 landscape: wider than high.
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+)")).match(infos);
    ASSERT_TRUE(size.hasMatch());
    EXPECT_GT(size.captured(1).toDouble(), size.captured(2).toDouble());

    const test::ChildOutput text = test::run_child(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.finished);
    const QString page = QString::fromUtf8(text.out);
    // The graph is drawn on the page as text and lines, not as a picture.
    EXPECT_TRUE(page.contains(QStringLiteral("Inom trafo"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Tagnr\\s+: Main station"))));
    EXPECT_TRUE(page.contains(QStringLiteral("Date")));
    EXPECT_FALSE(page.contains(QStringLiteral("Backup"))) << "no single zuded coupled: two header lines";
}

TEST_F(StationGraphWindow, PrintedGraphIsDrawnInsideItsPlaceAboveTheHeader)
{
    calculated();
    platform::RecordingCanvas canvas;
    print::GraphPrint page;
    page.graph_pixels = QSize(900, 620);
    page.header_lines = {QStringLiteral("Tagnr          : x"), QStringLiteral("Date           : y")};
    page.draw = [] { teken_station_grafiek(); };
    ASSERT_TRUE(print::print_graph_with_header(canvas, page));
    EXPECT_EQ(canvas.orientation(), platform::PageOrientation::Landscape);
    EXPECT_EQ(canvas.page_count(), 1);
    int left = canvas.page_width(), right = 0, top = canvas.page_height(), bottom = 0, rated = 0;
    for (const platform::DrawnLine &l : canvas.lines()) {
        left = std::min({left, l.x1, l.x2});
        right = std::max({right, l.x1, l.x2});
        top = std::min({top, l.y1, l.y2});
        bottom = std::max({bottom, l.y1, l.y2});
        rated += l.colour == sizing::graph_green && l.x1 == l.x2 && std::abs(l.y2 - l.y1) > canvas.page_height() / 3;
    }
    EXPECT_GT(canvas.lines().size(), 100) << "drawn as lines, not as a picture";
    EXPECT_TRUE(canvas.images().isEmpty());
    EXPECT_EQ(rated, 1) << "the transformer's rated current";
    EXPECT_GE(left, 0);
    EXPECT_LE(right, canvas.page_width());
    QStringList texts = canvas.texts_on_page(1);
    ASSERT_GE(texts.size(), 2);
    const platform::DrawnText &tag = *std::find_if(canvas.texts().begin(), canvas.texts().end(),
                                                   [](const platform::DrawnText &t) { return t.text.startsWith(QLatin1String("Tagnr")); });
    EXPECT_GT(tag.y, bottom) << "the header stands below the graph";
    EXPECT_LT(tag.y, canvas.page_height());
}

TEST_F(StationGraphWindow, GraphPrintOfAStoppedCalculationPrintsNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("station");
    Tvelmou3_form &window = calculated();
    // A load no standard transformer carries stops the run; this command adds no message.
    model::DataModel &m = model::data_model();
    m.rail.trafoimpedantie_door_programma_berekend = true;
    m.basis_geg_trafo.kW = 4000;
    m.rail.type_trafo = 1;
    user->answer_message(platform::ResultFirst, QStringLiteral("transformersize too large"));
    user->answer_message(platform::ResultFirst, QStringLiteral("too large for the program to select a transformer"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_print_graphic")));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(window.require<QPushButton>(QStringLiteral("B_print_graphic"))->isEnabled());
}

} // namespace
} // namespace velmo::transformer::fixtures
