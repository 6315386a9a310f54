// The ground water wizard's three depths, typed as a user would: a depth within its range is
// taken and the soil resistance follows it; one outside its range, or a text that is no number,
// is refused with a message naming the range and the copy keeps the depth it had; Cancel keeps
// the zuded's record.
#include "dialogs/ui/Wizard_grondwaterpeil_al_form.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "typed_entry_driver.h"

#include <QLabel>

namespace velmo::dialogs {
namespace {

class GroundwaterEntry : public test::TypedEntryTest {
protected:
    static void TearDownTestSuite() { release_Wizard_grondwaterpeil_al_form(); }
    // The worked example of the wizard: a humus top layer of 30 cm over fine sand, the water
    // table at 200 cm, the zuded at 80 cm and regular rain.
    static model::lijst2 example()
    {
        model::lijst2 k = model::data_model().zlk_afgaand;
        model::lijst230 &w = k.grondwaterwizard;
        w.regenval = 0;
        w.grondsoort_pendulair = 0;
        w.grondsoort_funicu_capillair = 5;
        w.eris_backfill = false;
        w.diepte_funicu_capillair = 30;
        w.diepte_grondwater = 200;
        k.grondvelmodiepte = 0.8;
        k.grondweerstand_d = 1.5;
        k.meerderebuizenindegrond = false;
        return k;
    }
};

TEST_F(GroundwaterEntry, DepthsTakeTheirRangeOnly)
{
    using Depth = double model::lijst230::*;
    const struct {
        const char *control;
        Depth depth;
        const char *typed;
        bool refused;
        double value;      // the depth taken
        double resistance; // K·m/W that confirming gives
        const char *range; // what the refusal says the field takes
    } cases[] = {
        // Funicular: 400 − 80 − 150 = 170 < 301, so 5.0 × 0.3 × 0.6.
        {"E_diepte_grondwater", &model::lijst230::diepte_grondwater, "400", false, 400, 0.9, nullptr},
        {"E_diepte_grondwater", &model::lijst230::diepte_grondwater, "5", true, 200, 0.8, "a number from 10 cm up"},
        {"E_diepte_grondwater", &model::lijst230::diepte_grondwater, "-300", true, 200, 0.8, "a number from 10 cm up"},
        {"E_diepte_grondwater", &model::lijst230::diepte_grondwater, "12abc", true, 200, 0.8, "a number from 10 cm up"},
        {"E_diepte_grondwater", &model::lijst230::diepte_grondwater, "", true, 200, 0.8, "a number from 10 cm up"},
        // The boundary lies above the water table at 200 cm.
        {"E_diepte_funicu_capillair", &model::lijst230::diepte_funicu_capillair, "50,5", false, 50.5, 0.8, nullptr},
        {"E_diepte_funicu_capillair", &model::lijst230::diepte_funicu_capillair, "250", true, 30, 0.8, "a number from 1 to 200 cm"},
        {"E_diepte_funicu_capillair", &model::lijst230::diepte_funicu_capillair, "0,5", true, 30, 0.8, "a number from 1 to 200 cm"},
        {"E_diepte_funicu_capillair", &model::lijst230::diepte_funicu_capillair, "abc", true, 30, 0.8, "a number from 1 to 200 cm"},
        // At 10 cm the zuded lies in the humus top layer, within the fine sand's funicular
        // reach: 190 − 150 = 40 < 301, so 20.0 × 0.3 × 0.6.
        {"E_diepte_velmos", &model::lijst230::diepte_velmos, "10", false, 10, 3.6, nullptr},
        {"E_diepte_velmos", &model::lijst230::diepte_velmos, "0", true, 80, 0.8, "a number from 1 cm up"},
    };
    for (const auto &c : cases)
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.control << " \"" << c.typed << (ok ? "\" OK" : "\" Cancel"));
            model::lijst2 zuded = example();
            const model::lijst2 before = zuded;
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("Wizard_grondwaterpeil_al_form"), [&](platform::Form &form) {
                test::enter_and_close(form, user, c.control, {c.typed, c.refused}, ok, "B_Cancel");
                if (c.refused) {
                    ASSERT_FALSE(user->messages().empty());
                    EXPECT_TRUE(user->messages().back().line2.contains(QLatin1String(c.range))) << user->messages().back().line2.toStdString();
                }
                if (ok)
                    user->answer_message(platform::ResultSecond, QStringLiteral("Should the ground data be printed"));
            });
            EXPECT_EQ(do_Wizard_grondwaterpeil(1, 0, QString(), model::data_model().basis_geg_afgaand, zuded), ok);
            EXPECT_EQ(driver.pending(), 0);
            user.verify_done();
            if (ok) {
                EXPECT_DOUBLE_EQ(zuded.grondwaterwizard.*c.depth, c.value);
                EXPECT_NEAR(zuded.grondweerstand_d, c.resistance, 1e-9);
            } else {
                EXPECT_DOUBLE_EQ(zuded.grondwaterwizard.*c.depth, before.grondwaterwizard.*c.depth);
                EXPECT_DOUBLE_EQ(zuded.grondweerstand_d, before.grondweerstand_d);
            }
        }
}

// The boundary's range follows the water table typed before it in the same opening.
TEST_F(GroundwaterEntry, TheBoundaryStaysAboveTheWaterTableTypedFirst)
{
    model::lijst2 zuded = example();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Wizard_grondwaterpeil_al_form"), [this](platform::Form &form) {
        test::type_keys(form, "E_diepte_grondwater", QStringLiteral("100"));
        user->answer_message(platform::ResultFirst, QStringLiteral("a number from 1 to 100 cm"));
        test::type_keys(form, "E_diepte_funicu_capillair", QStringLiteral("150"));
        platform::press_key(form, Qt::Key_Return);
        user.verify_done();
        EXPECT_EQ(form.modal_result(), platform::modal_none);
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_diepte_funicu_capillair"))->text().trimmed(), QStringLiteral("30"));
        platform::click(form, QStringLiteral("B_Cancel"));
    });
    EXPECT_FALSE(do_Wizard_grondwaterpeil(1, 0, QString(), model::data_model().basis_geg_afgaand, zuded));
    EXPECT_EQ(driver.pending(), 0);
}

} // namespace
} // namespace velmo::dialogs
