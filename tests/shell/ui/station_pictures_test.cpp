// The transformer window's reference pictures after a real start: the main menu's transformer
// item, a picture button, and the program's picture window showing the shipped picture under
// the caption of the user's language, or saying that the picture is missing.
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "shell/ui/program_start.h"
#include "shell/ui/velmomnu_form.h"
#include "shell/ui/vqminfoplaatje_form.h"
#include "start_options_fixture.h"
#include "support/scripted.h"
#include "transformer/ui/velmou3_form.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>

namespace velmo::shell {
namespace {

// Starts the whole program as a returning user, opens the transformer window through the main menu
// and clicks its picture buttons. The picture form is reached through its accessor, so the tests
// look at the same window that the buttons fill. Language, picture folder and project state are
// global, so what a test changes has to be put back.
class StationPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Built before the start because this call also writes the settings that spare the user
        // the first-run questions.
        const StartOptions options = returning_user_start(QStringLiteral("velmo-pictures-test-"), documents);
        user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
        ASSERT_TRUE(start_program(options).run_event_loop);
        user.verify_done();
        // Forgets the messages of the start itself, so that a later check for no messages covers
        // the button clicks alone.
        user->clear_records();
        // Set after the start and before the menu item is triggered, so that the window opens on
        // these values.
        model::project_globals().trafoform_trafo_is_actief = 1;
        model::project_globals().trafoform_MS_is_actief = 1;
        model::data_model().basis_geg_trafo.kW = 640;
        velmomnu_form().find<QAction>(QStringLiteral("MNU_Trafo_berekening"))->trigger();
    }
    void TearDown() override
    {
        vqminfoplaatje_form().hide();
        transformer::release_velmou3_form();
        release_velmomnu_form();
        services::set_command_line_arguments({});
        services::taal = 1;
        model::reset_notice_flags();
        model::reset_project_globals();
    }
    QTemporaryDir documents;
    test::ScriptedScope user;
};

TEST_F(StationPictures, AButtonShowsItsPictureInTheLanguageOfTheUser)
{
    transformer::Tvelmou3_form &station = transformer::velmou3_form();
    ASSERT_TRUE(station.isVisible());
    Tvqminfoplaatje_form &picture = vqminfoplaatje_form();
    // The first two rows use one button in both languages. The station window stays open between
    // them, so the caption must follow the language at the moment of the click.
    const struct {
        int language;
        const char *button, *title;
    } cases[] = {
        {1, "B_show_bouwvormen", "Switch board forms"},
        {0, "B_show_bouwvormen", "Bouwvormen"},
        {1, "B_surge_arrestors", "Scheme MV zuded screening and impedance to earth"},
        {0, "B_show_knip_netbeheerder", "grens openbare net"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        // Hidden first, so that being visible afterwards is the work of this click and not of the
        // previous row.
        picture.hide();
        services::taal = c.language;
        ASSERT_TRUE(platform::click(station, QString::fromLatin1(c.button)));
        EXPECT_TRUE(picture.isVisible());
        EXPECT_EQ(picture.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_FALSE(picture.image()->pixmap().isNull());
    }
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(StationPictures, AMissingPictureIsReportedAndNothingOpens)
{
    QTemporaryDir empty;
    // TearDown does not restore the picture folder, so the test saves it and puts it back itself.
    const QString saved = services::dir_pictures;
    services::dir_pictures = empty.path();
    user->answer_message(platform::ResultFirst, QStringLiteral("Netaansluitingen.png"));
    EXPECT_TRUE(platform::click(transformer::velmou3_form(), QStringLiteral("B_show_knip_netbeheerder")));
    EXPECT_FALSE(vqminfoplaatje_form().isVisible());
    services::dir_pictures = saved;
}

} // namespace
} // namespace velmo::shell
