// The information button beside the zuded's screen: once a notice, then the overview of net
// screen cross-sections for the conductor and screen materials of the zuded's type, in the
// interface language; materials without an overview are told so.
#include "engineering/zuded_type_row.h"
#include "help/ui/vqmhelp_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_controls.h"

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class ScreenInfo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        help::set_help_picture_window({[this](const QString &, const QString &, const QString &, const QString &file) { shown << file; },
                                       {}});
    }
    void TearDown() override
    {
        help::set_help_picture_window({});
        services::taal = 1;
        release_velmou1_form();
    }
    // The first zuded type whose conductor and screen are of these materials; -1 when none.
    static int type_of(const QString &conductor, const QString &screen)
    {
        for (int row = 1; row < 5000; ++row) {
            const model::velmotype &t = engineering::velmotype_row(row);
            if (t.kern_materiaal.text().trimmed().toUpper() == conductor && t.afscherming_materiaal.text().trimmed().toUpper() == screen)
                return row;
        }
        return -1;
    }
    void click_info()
    {
        Tvelmou1_form &window = velmou1_form();
        window.ui().B_afscherming_info->setVisible(true);
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_afscherming_info")));
    }
    QStringList shown;
};

TEST_F(ScreenInfo, OverviewFollowsTheMaterialsAndTheLanguage)
{
    const struct {
        const char *conductor, *screen, *pair;
    } cases[] = {{"CU", "CU", "CuCu"}, {"CU", "CUAL", "CuCu"}, {"CU", "AL", "CuAl"}, {"AL", "CU", "AlCu"}, {"AL", "AL", "AlAl"}};
    test::ScriptedScope user;
    // The notice comes once; "niet meer tonen" keeps it away from then on.
    user->answer_message(platform::ResultSecond, QStringLiteral("overzicht van de netto doorsneden van de afscherming"));
    int found = 0;
    for (const auto &c : cases) {
        const int row = type_of(QString::fromLatin1(c.conductor), QString::fromLatin1(c.screen));
        if (row < 0)
            continue;   // the shipped types hold no such pair
        ++found;
        model::data_model().zlk_afgaand.velmotype_volgnr = row;
        for (const auto &[language, suffix] : {std::pair{0, "nl"}, std::pair{1, "en"}, std::pair{2, "de"}}) {
            services::taal = language;
            shown.clear();
            click_info();
            ASSERT_EQ(shown.size(), 1) << c.conductor << "/" << c.screen;
            EXPECT_EQ(shown[0], services::dir_pictures + QStringLiteral("/Crosssection_mm2_%1_overview_%2.png")
                                                         .arg(QString::fromLatin1(c.pair), QString::fromLatin1(suffix)));
        }
    }
    EXPECT_GE(found, 1);
    user.verify_done();
    EXPECT_FALSE(model::mag_tonen(model::NoticeFlag::getoond_B_afscherming_infoClick));

    // Materials without an overview (here a type number no row has, as a damaged file may hold)
    // are told so.
    model::data_model().zlk_afgaand.velmotype_volgnr = -1;
    services::taal = 1;
    shown.clear();
    user->answer_message(platform::ResultFirst, QStringLiteral("For this material is no data available"));
    click_info();
    user.verify_done();
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
} // namespace velmo::zuded
