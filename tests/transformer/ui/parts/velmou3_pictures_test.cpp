// The transformer window's reference-picture buttons: each stands where the part it concerns
// is on, hands its shipped picture and the picture window's captions over, carries its caption
// in the user's language, and gives its help reference when the mouse enters it.
#include "transformer/station_fixture.h"

#include "help/ui/vqmhelp_form.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "texts/ui/screen_texts.h"
#include "transformer/ui/velmou3_form.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>

#include <vector>

namespace velmo::transformer::fixtures {
namespace {

struct ShownPicture {
    QString nl, en, de, file;
};

class TransformerPictures : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        // The program's data folders as the build ships them.
        services::dir_pictures = QStringLiteral(VELMO_SOURCE_DATA_DIR) + QStringLiteral("/Pictures");
        services::dir_help = QStringLiteral(VELMO_SOURCE_DATA_DIR) + QStringLiteral("/Help");
        help::set_help_picture_window(
            {[this](const QString &nl, const QString &en, const QString &de, const QString &file) {
                 shown.push_back({nl, en, de, file});
             },
             [] {}});
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_MS_is_actief = 1;
        model::data_model().basis_geg_trafo.kW = 640;
    }
    void TearDown() override
    {
        help::set_help_picture_window({});
        services::dir_pictures = saved_pictures;
        services::dir_help = saved_help;
        services::info_help_reset();
        release_velmou3_form();
        StationProject::TearDown();
    }
    static Tvelmou3_form &open()
    {
        start_trafo(true, false);
        return velmou3_form();
    }
    static bool shows(const char *button)
    {
        Tvelmou3_form &window = velmou3_form();
        return window.require<QWidget>(QString::fromLatin1(button))->isVisibleTo(&window);
    }

    std::vector<ShownPicture> shown;
    const QString saved_pictures = services::dir_pictures;
    const QString saved_help = services::dir_help;
};

struct PictureCase {
    const char *button;
    const char *folder; // "Pictures" or "Help"
    const char *file;
    const char *title_nl, *title_en, *title_de;
    const char *caption_nl, *caption_en;
};

const PictureCase picture_cases[] = {
    {"B_show_knip_netbeheerder", "Pictures", "Netaansluitingen.png", "grens openbare net", "Border limit to common grid",
     "Grenze zu Öffentlich", "Grens openbaar net", "Grid boundary"},
    {"B_surge_arrestors", "Pictures", "ms-velmo-afscherming-afleiding.bmp",
     "Schema MS velmo afscherming en impedantie naar aarde", "Scheme MV zuded screening and impedance to earth",
     "Schema MS Velmo Armierung und Impedanze zu Erde", "Afscherming en afleiders MS velmo", "MV zuded screen and arresters"},
    {"B_show_bouwvormen", "Help", "BouwvormIEC61439.png", "Bouwvormen", "Switch board forms", "Schrank Forme",
     "Bouwvormen verdeler", "Switchboard forms"},
};

TEST_F(TransformerPictures, EachButtonShowsItsShippedPictureWithTheWindowsCaptions)
{
    Tvelmou3_form &window = open();
    for (const PictureCase &c : picture_cases) {
        SCOPED_TRACE(c.button);
        for (const int language : {0, 1}) {
            services::taal = language;
            texts::Zet_taal(language, -1);
            EXPECT_EQ(window.require<QPushButton>(QString::fromLatin1(c.button))->text(),
                      QString::fromUtf8(language == 0 ? c.caption_nl : c.caption_en));
            shown.clear();
            ASSERT_TRUE(platform::click(window, QString::fromLatin1(c.button)));
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].nl, QString::fromUtf8(c.title_nl));
            EXPECT_EQ(shown[0].en, QString::fromUtf8(c.title_en));
            EXPECT_EQ(shown[0].de, QString::fromUtf8(c.title_de));
            EXPECT_EQ(QFileInfo(shown[0].file).canonicalFilePath(),
                      QFileInfo(QStringLiteral(VELMO_SOURCE_DATA_DIR "/%1/%2").arg(QLatin1String(c.folder), QLatin1String(c.file)))
                          .canonicalFilePath());
            // A picture that reads, readable at full size and fitting a common screen.
            const QImage picture(shown[0].file);
            ASSERT_FALSE(picture.isNull()) << shown[0].file.toStdString();
            EXPECT_GE(picture.width(), 600);
            EXPECT_LE(picture.width(), 1100);
            EXPECT_GE(picture.height(), 400);
            EXPECT_LE(picture.height(), 750);
        }
    }
    EXPECT_TRUE(user->messages().empty());
}

// The grid boundary concerns a transformer that is there; the screen earthing the
// medium-voltage part; the switchboard forms the main busbar, which is always there.
TEST_F(TransformerPictures, TheButtonsShowWithTheirParts)
{
    const struct {
        bool trafo_part;
        double kw;
        bool ms_part;
        bool knip, surge;
    } cases[] = {
        {true, 640, true, true, true},
        {true, 640, false, true, false},
        // Without a transformer the window switches the medium-voltage part off too.
        {true, 0, true, false, false},
        {false, 640, false, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.trafo_part << ' ' << c.kw << ' ' << c.ms_part);
        model::project_globals().trafoform_trafo_is_actief = c.trafo_part ? 1 : 0;
        model::project_globals().trafoform_MS_is_actief = c.ms_part ? 1 : 0;
        model::data_model().basis_geg_trafo.kW = c.kw;
        open();
        EXPECT_EQ(shows("B_show_knip_netbeheerder"), c.knip);
        EXPECT_EQ(shows("B_surge_arrestors"), c.surge);
        EXPECT_TRUE(shows("B_show_bouwvormen"));
        release_velmou3_form();
    }
    // Switching the medium-voltage part off in the window takes its button along.
    model::project_globals().trafoform_trafo_is_actief = 1;
    model::project_globals().trafoform_MS_is_actief = 1;
    model::data_model().basis_geg_trafo.kW = 640;
    Tvelmou3_form &window = open();
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_activeer_hv")));
    EXPECT_FALSE(shows("B_surge_arrestors"));
}

// Entering a button makes its topic the one F1 opens, with the switchboard topics to see also
// and its picture, which the help viewer finds in the help folder.
TEST_F(TransformerPictures, EnteringAButtonGivesItsHelpTopicAndPicture)
{
    const struct {
        const char *button, *key, *picture;
    } cases[] = {
        {"B_show_knip_netbeheerder", "velmou3.B_show_knip_netbeheerder", "Netaansluitingen.png"},
        {"B_show_bouwvormen", "velmou3.B_show_bouwvormen", "BouwvormIEC61439.png"},
    };
    Tvelmou3_form &window = open();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        services::info_help_reset();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(window.require<QWidget>(QString::fromLatin1(c.button)), &enter);
        EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(c.key));
        EXPECT_EQ(services::infoHelp.image_filenaam[0], QString::fromLatin1(c.picture));
        EXPECT_TRUE(QFileInfo::exists(services::dir_help + QLatin1Char('/') + QString::fromLatin1(c.picture)));
        EXPECT_EQ(services::infoHelp.zie_ook[0].link, QStringLiteral("general.bouwvormIEC61439enNEMA"));
    }
}

} // namespace
} // namespace velmo::transformer::fixtures
