// The colour convention window, opened from the zuded window's display-level menu: its samples
// show the colours the zuded window's panels have at the display level in use.
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/panel.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "texts/screen_text_table.h"
#include "texts/ui/screen_texts.h"
#include "zuded/ui/VelmoColorconvention_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QAction>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class ColourConvention : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::use_shipped_new_project();
        services::taal = 1;
    }
    void TearDown() override
    {
        release_velmou1_form();
        release_VelmoColorconvention_form();
        model::ProgramState &g = model::program_state();
        g.advanced_version_advancedmode = 0;
        g.advanced_version_tochgrijs = 0;
    }
};

constexpr const char *topic_samples[] = {"P_power", "P_zlk_ligging", "P_zlk_constructie", "P_zlk_params", "P_schakeling",
                                         "P_voorbeveiliging"};

// Opened from the menu at each level: the topic samples are grey exactly where the zuded
// window's panels are, the result sample always shows the result colours.
TEST_F(ColourConvention, SamplesFollowTheDisplayLevel)
{
    model::ProgramState &g = model::program_state();
    const int topic_colours[] = {g.Kleur_basis_geg, g.kleur_zlk_ligging, g.kleur_zlk_constructie, g.kleur_zlk_params,
                                 g.Kleur_schakeling, g.kleur_selectiviteit};
    const struct {
        int level;
        int grey;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("level %1 grey %2").arg(c.level).arg(c.grey).toStdString());
        g.advanced_version_advancedmode = c.level;
        g.advanced_version_tochgrijs = c.grey;
        const bool grey = c.level == 0 || c.grey == 1;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("VelmoColorconvention_form"), [&](platform::Form &form) {
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(platform::colour(form.find<QWidget>(QString::fromLatin1(topic_samples[i]))),
                          grey ? g.kleur_allgray : topic_colours[i])
                    << topic_samples[i];
            EXPECT_EQ(platform::colour(form.find<QWidget>(QStringLiteral("P_result"))), g.Kleur_resultaat_edit);
            EXPECT_TRUE(platform::click(form, QStringLiteral("OKButton")));
        });
        velmou1_form().require<QAction>(QStringLiteral("PMNU_colorconvention"))->trigger();
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_TRUE(driver.unexpected().isEmpty());
    }
    // The level's colours really differ, or the cases above prove nothing.
    EXPECT_NE(g.kleur_allgray, g.Kleur_schakeling);
}

// The screen texts name the topics in the user's language.
TEST_F(ColourConvention, CaptionsFromTheScreenTexts)
{
    TVelmoColorconvention_form &form = VelmoColorconvention_form();
    const struct {
        const char *folder;
        const char *power;
        const char *close;
    } languages[] = {{"nl", "Vlakken betreffende energie", "&Sluit"},
                     {"en", "Area's concerning energy", "&Close"},
                     {"de", "Oberflächen bezüglich Energie", "&Schließen"}};
    for (const auto &l : languages) {
        SCOPED_TRACE(l.folder);
        texts::ScreenTextReport report;
        texts::apply_screen_text_table(QStringLiteral("VelmoColorconvention_form"),
                                       texts::screen_text_table(QString::fromLatin1(l.folder), QStringLiteral("velmocolorconvention_form")),
                                       report);
        EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char(';')).toStdString();
        EXPECT_EQ(form.require<platform::Panel>(QStringLiteral("P_power"))->caption(), QString::fromUtf8(l.power));
        EXPECT_EQ(platform::caption(form.require<QWidget>(QStringLiteral("OKButton"))), QString::fromUtf8(l.close));
    }
}

} // namespace
} // namespace velmo::zuded
