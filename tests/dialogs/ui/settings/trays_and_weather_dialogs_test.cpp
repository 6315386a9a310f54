// The trays dialog and the wind, sun and dust dialog driven headless on a zuded of the shipped
// New: what shows for each answer, what OK stores and what Cancel keeps.
#include "dialogs/ui/Edit_aantalbanen_ernaastonder_al_form.h"
#include "dialogs/ui/Edit_stofwind_al_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/laying_factors.h"
#include "sizing/screen_derating.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class LayingDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        zuded = model::data_model().zlk_afgaand;
        zuded.legwijze = 7;
        zuded.configuratie = 4;
        zuded.naast_elkaar = 3;
        zuded.vertikaalgelegd = false;
        zuded.aantalbanen_eronder = zuded.aantalbanen_ernaast = 0;
        zuded.aantalbanen_eronder_afstandmeerminder = zuded.aantalbanen_ernaast_afstandmeerminder = 0;
        zuded.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
    }
    void TearDown() override
    {
        release_Edit_aantalbanen_ernaastonder_al_form();
        release_Edit_stofwind_al_form();
    }
    static QCheckBox *box(Form &form, const char *name) { return form.require<QCheckBox>(QString::fromLatin1(name)); }
    static bool shown(Form &form, const char *name) { return form.require<QWidget>(QString::fromLatin1(name))->isVisibleTo(&form); }
    static void pick(Form &form, const char *name, int index)
    {
        auto *list = form.require<QComboBox>(QString::fromLatin1(name));
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    static QSlider *slider(Form &form, const char *name) { return form.require<QSlider>(QString::fromLatin1(name)); }

    model::lijst2 zuded;
    test::ScriptedScope user;
};

// The factor shown is the sizing's for the answers given, and follows every change.
TEST_F(LayingDialogs, TraysFactorFollowsTheAnswers)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_aantalbanen_ernaastonder_al_form"), [this](Form &form) {
        const auto shows_factor_of = [this, &form](int below, int below_spacing) {
            model::lijst2 same = zuded;
            same.aantalbanen_eronder = below;
            same.aantalbanen_eronder_afstandmeerminder = below_spacing;
            EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_faktor"))->text(),
                      services::double_to_label(sizing::bereken_faktor_aantalbanen_ernaastonder(same), false, false, 0, 0));
            return sizing::bereken_faktor_aantalbanen_ernaastonder(same);
        };
        shows_factor_of(0, 0);
        pick(form, "CbB_aantalbanen_eronder", 1);
        const double one_below = shows_factor_of(1, 0);
        EXPECT_NEAR(one_below, 0.8346, 0.0001) << "three cables on a perforated tray, one tray below";
        // One tray below, none beside: only the below spacing pair and the air pair show.
        EXPECT_TRUE(shown(form, "CB_eronder_minderdan"));
        EXPECT_TRUE(shown(form, "CB_geenluchtstroom"));
        EXPECT_FALSE(shown(form, "CB_ernaast_minderdan"));
        box(form, "CB_eronder_meerdan")->click();
        box(form, "CB_eronder_minderdan")->click();
        EXPECT_FALSE(box(form, "CB_eronder_meerdan")->isChecked()) << "the pair excludes each other";
        EXPECT_NEAR(shows_factor_of(1, -1), 0.8070, 0.0001);
        platform::click(form, QStringLiteral("B_close"));
    });
    doe_aantalbanen_ernaastonder(1, zuded);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded.aantalbanen_eronder, 1);
    EXPECT_EQ(zuded.aantalbanen_eronder_afstandmeerminder, -1);
    EXPECT_EQ(zuded.aantalbanen_ernaast_afstandmeerminder, 0);
}

// What OK stores after the answers that hide boxes: a hidden answer is 0 whatever it was.
TEST_F(LayingDialogs, TraysHiddenAnswersAreStoredAsZero)
{
    const struct {
        const char *what;
        int legwijze;
        int below, beside;
        int pick_below, pick_beside;   // -1: leave the list
        bool notice;
    } cases[] = {
        {"in the ground", 6, 2, 1, -1, -1, true},
        {"both counts back to 0", 7, 2, 3, 0, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        zuded.legwijze = c.legwijze;
        zuded.aantalbanen_eronder = c.below;
        zuded.aantalbanen_ernaast = c.beside;
        zuded.aantalbanen_eronder_afstandmeerminder = 1;
        zuded.aantalbanen_ernaast_afstandmeerminder = -1;
        zuded.aantalbanen_ernaastonder_welgeenluchtstroom = 1;
        if (c.notice)
            user->answer_message(platform::ResultSecond, QStringLiteral("This setting is basically for cables above ground"));
        platform::ModalDriver driver;
        driver.expect([&c](Form &form) {
            if (c.pick_below >= 0)
                pick(form, "CbB_aantalbanen_eronder", c.pick_below);
            if (c.pick_beside >= 0)
                pick(form, "CbB_aantalbanen_ernaast", c.pick_beside);
            for (const char *name : {"CB_eronder_minderdan", "CB_eronder_meerdan", "CB_ernaast_minderdan", "CB_ernaast_meerdan",
                                     "CB_geenluchtstroom", "CB_welluchtstroom"})
                EXPECT_FALSE(shown(form, name)) << name;
            platform::click(form, QStringLiteral("B_close"));
        });
        doe_aantalbanen_ernaastonder(1, zuded);
        user.verify_done();
        EXPECT_EQ(zuded.aantalbanen_eronder_afstandmeerminder, 0);
        EXPECT_EQ(zuded.aantalbanen_ernaast_afstandmeerminder, 0);
        EXPECT_EQ(zuded.aantalbanen_ernaastonder_welgeenluchtstroom, 0);
    }
    // "niet meer tonen" was chosen: a later opening in the ground shows no notice.
    zuded.legwijze = 6;
    platform::ModalDriver driver;
    driver.expect([](Form &form) { platform::click(form, QStringLiteral("B_cancel")); });
    doe_aantalbanen_ernaastonder(1, zuded);
}

// Four trays beside and one below: the drawing shows three columns in two rows, the "etc."
// beside and the other example; Cancel after all that keeps the zuded.
TEST_F(LayingDialogs, TraysDrawingAndCancel)
{
    const model::lijst2 before = zuded;
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        EXPECT_FALSE(shown(form, "P_andervoorbeeld")) << "no trays beside: no other example";
        pick(form, "CbB_aantalbanen_ernaast", 4);
        pick(form, "CbB_aantalbanen_eronder", 1);
        for (int x = 1; x <= 3; ++x)
            for (int y = 0; y <= 2; ++y)
                EXPECT_EQ(shown(form, QStringLiteral("P_%1%2").arg(x).arg(y).toLatin1().constData()), y <= 1) << x << y;
        EXPECT_TRUE(shown(form, "L_etc1"));
        EXPECT_FALSE(shown(form, "L_etc2"));
        EXPECT_TRUE(shown(form, "P_andervoorbeeld"));
        EXPECT_FALSE(shown(form, "P_vert_banen"));
        box(form, "CB_welluchtstroom")->click();
        platform::click(form, QStringLiteral("B_cancel"));
    });
    doe_aantalbanen_ernaastonder(1, zuded);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded.aantalbanen_ernaast, before.aantalbanen_ernaast);
    EXPECT_EQ(zuded.aantalbanen_eronder, before.aantalbanen_eronder);
    EXPECT_EQ(zuded.aantalbanen_ernaastonder_welgeenluchtstroom, before.aantalbanen_ernaastonder_welgeenluchtstroom);
}

// Slider positions as opened and as stored; the factor the sizing then takes from the record.
TEST_F(LayingDialogs, WeatherSlidersAndTheFactorTheyGive)
{
    const struct {
        double stored;     // fraction in the record
        int opens_at;      // slider position shown
        double ok_stores;  // fraction after OK
    } cases[] = {{0.35, 35, 0.35}, {0.125, 12, 0.12}, {1.2, 100, 1.0}, {-0.5, 0, 0.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        zuded.eris_altijdwind = 1;
        zuded.eris_altijdwind_faktor = c.stored;
        zuded.eris_zon = zuded.eris_laagstof = 0;
        platform::ModalDriver driver;
        driver.expect([&c](Form &form) {
            EXPECT_EQ(slider(form, "TB_eris_altijdwind")->value(), c.opens_at);
            EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_eris_altijdwind2"))->text(), QString::number(c.opens_at) + QStringLiteral(" %"));
            platform::click(form, QStringLiteral("B_close"));
        });
        doe_edit_stofwind_al(1, zuded);
        EXPECT_DOUBLE_EQ(zuded.eris_altijdwind_faktor, c.ok_stores);
        double leg = 0;
        bool stop = false;
        const model::DataModel &m = model::data_model();
        sizing::bepaal_configuratie_factor(1, 0, QString(), 16, leg, m.basis_geg_afgaand, zuded, stop);
        EXPECT_NEAR(zuded.f_eris_windzonstof, 1 / (c.ok_stores * (zuded.eris_altijdwind_faktor_max - 1) + 1), 1e-12);
        // In the ground no wind, sun or dust factor applies.
        model::lijst2 buried = zuded;
        buried.legwijze = 6;
        sizing::bepaal_configuratie_factor(1, 0, QString(), 16, leg, m.basis_geg_afgaand, buried, stop);
        EXPECT_DOUBLE_EQ(buried.f_eris_windzonstof, 1.0);
    }
}

// Wind off with a fraction keeps both; the Default button and the hints; Cancel keeps all.
TEST_F(LayingDialogs, WeatherBoxesDefaultsAndCancel)
{
    zuded.eris_altijdwind = 0;
    zuded.eris_altijdwind_faktor = 0.35;
    zuded.eris_zon = zuded.eris_laagstof = 0;
    zuded.eris_zon_faktor = 0.4;
    {
        platform::ModalDriver driver;
        driver.expect([](Form &form) {
            EXPECT_FALSE(shown(form, "TB_eris_altijdwind"));
            EXPECT_FALSE(shown(form, "B_default"));
            box(form, "CB_eris_zon")->click();
            EXPECT_TRUE(shown(form, "TB_eris_zon"));
            EXPECT_TRUE(shown(form, "L_stofwind_effect"));
            EXPECT_TRUE(shown(form, "B_default"));
            box(form, "CB_eris_altijdwind")->click();
            box(form, "CB_eris_laagstof")->click();
            platform::click(form, QStringLiteral("B_default"));
            EXPECT_EQ(slider(form, "TB_eris_altijdwind")->value(), 100);
            EXPECT_EQ(slider(form, "TB_eris_laagstof")->value(), 90);
            EXPECT_EQ(slider(form, "TB_eris_zon")->value(), 40);
            slider(form, "TB_eris_zon")->setValue(25);
            EXPECT_EQ(slider(form, "TB_eris_zon")->toolTip(), QStringLiteral("factor set is 0.25 at scale of 0 - 1000 W/m²"));
            platform::click(form, QStringLiteral("B_cancel"));
        });
        const model::lijst2 before = zuded;
        doe_edit_stofwind_al(1, zuded);
        EXPECT_EQ(zuded.eris_zon, before.eris_zon);
        EXPECT_DOUBLE_EQ(zuded.eris_altijdwind_faktor, before.eris_altijdwind_faktor);
    }
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        box(form, "CB_eris_altijdwind")->click();
        box(form, "CB_eris_laagstof")->click();
        platform::click(form, QStringLiteral("B_default"));
        platform::click(form, QStringLiteral("B_close"));
    });
    doe_edit_stofwind_al(1, zuded);
    EXPECT_EQ(zuded.eris_altijdwind, 1);
    EXPECT_EQ(zuded.eris_laagstof, 1);
    EXPECT_EQ(zuded.eris_zon, 0);
    EXPECT_DOUBLE_EQ(zuded.eris_altijdwind_faktor, 1.0);
    EXPECT_DOUBLE_EQ(zuded.eris_laagstof_faktor, 0.9);
    EXPECT_DOUBLE_EQ(zuded.eris_zon_faktor, 0.4) << "a switched-off slider keeps its fraction";
}

} // namespace
} // namespace velmo::dialogs
