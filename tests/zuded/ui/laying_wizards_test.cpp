// The laying wizards opened from the single-zuded window as a user does, on the heating feeder
// of a New: what each hands back to the outgoing zuded and what Calculate then sizes with.
#include "dialogs/ui/Wizard_grondwaterpeil_al_form.h"
#include "dialogs/ui/ground_section.h"
#include "engineering/soil_factors.h"
#include "model/data_model.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "sizing/groundwater_wizard.h"
#include "sizing/questions_ground.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/velmou1_state.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

class LayingWizards : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        sizing::laatste_keer_wizard_velmoindegrond_gekozen = 0;
        dialogs::install_soil_wizards();   // as the program does at start
        test::set_heating_feeder();
    }
    void TearDown() override
    {
        release_velmou1_form();
        sizing::install_grond_wizards({}, {});
    }

    static Tvelmou1_form &window() { return velmou1_form(); }
    static model::lijst2 &zuded() { return model::data_model().zlk_afgaand; }

    static void pick(Form &form, const char *group, int item)
    {
        auto *g = form.require<platform::RadioGroup>(QString::fromLatin1(group));
        ASSERT_FALSE(g->isHidden()) << group << " is not asked";
        g->set_item_index(item);
        Q_EMIT g->user_changed();
    }
    static void type(Form &form, const char *edit, const QString &text)
    {
        auto *e = form.require<QLineEdit>(QString::fromLatin1(edit));
        e->setText(text);
        Q_EMIT e->textEdited(text);
    }
    static void mouse(QWidget *w, QEvent::Type kind, QPoint at)
    {
        QMouseEvent event(kind, at, w->mapToGlobal(at), Qt::LeftButton,
                          kind == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &event);
    }
};

// A buried feeder whose soil resistance was never given: the soil button offers the two
// wizards, the cross-section gives 0.8 K·m/W (the zuded in the capillary zone of fine sand)
// and Calculate sizes with it, without replacing it by the default.
TEST_F(LayingWizards, CrossSectionGivesTheSoilResistanceCalculateSizesWith)
{
    model::lijst2 &k = zuded();
    k.legwijze = 6;
    k.configuratie = 1;
    k.temp_amb = 20;
    k.grondvelmodiepte = 0.8;
    window().zet_alles_u1_met_standaardwaarden();
    k.grondweerstand_d = 0;

    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("You can choose from 2 wizards"));
    user->answer_message(platform::ResultFirst, QStringLiteral("You have to enter a value in one or more of the soil types."));
    user->answer_message(platform::ResultFirst, QStringLiteral("Should the ground data be printed"));
    platform::ModalDriver driver;
    // Confirmed before the answers are complete, the wizard names what is missing and stays.
    driver.expect(QStringLiteral("Wizard_grondwaterpeil_al_form"), [](Form &form) {
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_diepte_velmos"))->text().trimmed(), QStringLiteral("80"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    driver.expect(QStringLiteral("Wizard_grondwaterpeil_al_form"), [](Form &form) {
        // The shipped water table lies above the zuded: the layers above it are asked once it
        // lies deeper.
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("RG_pendulair"))->isHidden());
        type(form, "E_diepte_grondwater", QStringLiteral("200"));
        type(form, "E_diepte_funicu_capillair", QStringLiteral("30"));
        pick(form, "RG_regenval", 0);
        pick(form, "RG_pendulair", 0);
        pick(form, "RG_funicu_capillair", 5);
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_berekende_weerstand"))->text().toStdString(),
                  "Thermical soil resistance calculated as 0.80 K•m/W");
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_grondweerstand_wizard")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(k.grondweerstand_d, 0.8);
    EXPECT_DOUBLE_EQ(k.grondvelmodiepte, 0.8);
    EXPECT_TRUE(k.grondwaterwizard.printen);
    EXPECT_EQ(k.grondwaterwizard.berekende_grondsoort, sizing::zone_capillair);

    test::answer_calculation_notices(*user);
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_calculate")));
    EXPECT_TRUE(u1_is_berekend);
    EXPECT_DOUBLE_EQ(k.grondweerstand_d, 0.8);
    double rho = 0.8;
    EXPECT_DOUBLE_EQ(k.f_grondweerstand, engineering::grondweerstand_naar_factor(1, 0, QString(), rho));
}

// The zuded lying exactly at the water table is in no zone: the wizard refuses to confirm and
// Cancel then leaves the record as it was. Dragging the zuded up gives it a depth again.
TEST_F(LayingWizards, NoZoneIsNotConfirmedAndDraggingSetsTheDepth)
{
    model::lijst2 &k = zuded();
    k.legwijze = 6;
    k.grondweerstand_d = 1.2;
    k.grondvelmodiepte = 2.0;
    k.grondwaterwizard.regenval = 0;
    k.grondwaterwizard.grondsoort_pendulair = 0;
    k.grondwaterwizard.grondsoort_funicu_capillair = 5;
    k.grondwaterwizard.diepte_funicu_capillair = 30;
    k.grondwaterwizard.diepte_grondwater = 200;
    window().zet_alles_u1_met_standaardwaarden();
    const model::lijst2 before = k;

    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("2 wizards"));
    user->answer_message(platform::ResultFirst, QStringLiteral("No ground layer found."));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Wizard_grondwaterpeil_al_form"), [](Form &form) {
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    driver.expect(QStringLiteral("Wizard_grondwaterpeil_al_form"), [](Form &form) {
        QWidget *section = form.require<QWidget>(QStringLiteral("P_doorsnede"));
        section->resize(280, 440);
        auto *drawing = static_cast<dialogs::GroundSection *>(section);
        const QPoint at = drawing->zuded_rect().center();
        mouse(section, QEvent::MouseButtonPress, at);
        mouse(section, QEvent::MouseMove, QPoint(at.x(), 0));
        mouse(section, QEvent::MouseButtonRelease, QPoint(at.x(), 0));
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_diepte_velmos"))->text().trimmed(), QStringLiteral("5"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_Cancel")));
    });
    EXPECT_TRUE(platform::click(window(), QStringLiteral("B_grondweerstand_wizard")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_DOUBLE_EQ(k.grondweerstand_d, before.grondweerstand_d);
    EXPECT_DOUBLE_EQ(k.grondvelmodiepte, before.grondvelmodiepte);
}

} // namespace
} // namespace velmo::zuded
