// What a calculation of the single zuded shows reaches the zuded window's named controls.
#include "sizing/feeder_fixture.h"

#include "platform/ui/controls.h"
#include "services/startup_state.h"
#include "zuded/afgaand_display.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/ui/afgaand_display_apply.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/zuded_window_shown.h"

#include <QLabel>
#include <QLineEdit>

namespace velmo::zuded {
namespace {

// Runs feeder calculations against the real zuded windows, on top of the shipped project and the
// base fixture's setup. The calculation fills the shared afgaand_display(), and the tests compare
// its names and values with the windows' controls. TearDown releases both windows before the base
// fixture cleans up, so the next test builds them anew.
class AfgaandDisplayOnWindow : public sizing::fixtures::FeederTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        FeederTest::SetUp();
        services::escape_vqm = 0;
        silence(model::NoticeFlag::getoond_zekering_veel_groter_als_ontwerpstroom);
        silence(model::NoticeFlag::getoond_zekering_grote_Iz_lagetemp);
    }
    void TearDown() override
    {
        release_velmou1_form();
        release_Velmou12_form();
        FeederTest::TearDown();
    }
};

// Every control a calculation of the typical feeders writes for the zuded window is one of the
// window's, so that a misspelt name cannot vanish silently.
TEST_F(AfgaandDisplayOnWindow, EveryControlTheRunWritesExists)
{
    Tvelmou1_form &window = velmou1_form();
    for (const auto &f : sizing::fixtures::loop_feeders) {
        SCOPED_TRACE(f.name);
        set_up_feeder(f);
        publish_single_zuded();
        ASSERT_TRUE(Bereken_afgaande_velmo(true, QString(), false, false, true));
        // Counts the names that pass the filter below. Without it, a run that wrote nothing would
        // check no name at all and still pass.
        int written = 0;
        for (const auto &[name, value] : zuded_window_controls(afgaand_display().velmou1))
            if (zuded_window_has(afgaand_display(), name)) {
                ++written;
                // An expectation rather than an assertion, so one run reports each misspelt name
                // with its feeder instead of stopping at the first.
                EXPECT_NE(window.control(name), nullptr) << name.toStdString();
            }
        EXPECT_GT(written, 0);
    }
}

// Every result the detail window's table names is one of its controls.
TEST_F(AfgaandDisplayOnWindow, EveryDetailResultHasItsControl)
{
    // No calculation runs here and nothing is filtered: each name in the table must exist, whether
    // or not a run would write it.
    TVelmou12_form &detail = Velmou12_form();
    for (const auto &[name, value] : detail_window_controls(afgaand_display().velmou12))
        EXPECT_NE(detail.control(name), nullptr) << name.toStdString();
}

TEST_F(AfgaandDisplayOnWindow, ValuesReachTheNamedControlsAndUnknownNamesAreSkipped)
{
    Tvelmou1_form &window = velmou1_form();
    AfgaandDisplay &display = afgaand_display();
    // The display is shared, so it is emptied first and only the values set below can reach the
    // window.
    display.clear();
    display.velmou1.keuze.text = QStringLiteral(" Thermal & more");
    display.velmou1.keuze.hint = QStringLiteral("first\rsecond");
    display.velmou1.keuze.enabled = false;
    display.velmou1.iec60287.text = QStringLiteral("formula");
    display.velmou1.iec60287.visible = false;
    display.velmou1.bargraaf.width = 40;
    // The three bytes are equal, so this grey reads the same in either byte order.
    display.velmou1.icu.colour = 0xB0B0B0;
    // Another window's values stay there.
    display.velmou12[Detail::cosinus].text = QStringLiteral("detail");
    const QString cosine_before = window.require<QLineEdit>(QStringLiteral("E_cosinus"))->text();

    toon_zuded_window_results(window, display.velmou1);

    auto *keuze = window.require<QLineEdit>(QStringLiteral("E_keuze"));
    EXPECT_EQ(keuze->text(), QStringLiteral(" Thermal & more"));
    EXPECT_EQ(platform::hint(keuze), QStringLiteral("first\rsecond"));
    EXPECT_FALSE(keuze->isEnabled());
    auto *formula = window.require<QLabel>(QStringLiteral("L_IEC60287"));
    EXPECT_EQ(formula->text(), QStringLiteral("formula"));
    // isHidden() looks at the label's own hide flag. isVisible() would be false here anyway, as
    // the test does not show the window. The text must arrive even though the label is hidden.
    EXPECT_TRUE(formula->isHidden());
    EXPECT_EQ(platform::design_geometry(window.require<QWidget>(QStringLiteral("P_bargraaf"))).width(), 40);
    EXPECT_EQ(platform::colour(window.require<QWidget>(QStringLiteral("E_veiligheid_Icu"))), 0xB0B0B0);
    EXPECT_EQ(window.require<QLineEdit>(QStringLiteral("E_cosinus"))->text(), cosine_before);
}

} // namespace
} // namespace velmo::zuded
