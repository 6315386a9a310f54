// The fire and smoke class dialogs driven headless as the user answers them: the stored answers
// checked as the dialog opens, one exclusive group answered hiding the others, the result box
// following every answer, and everything written back however the dialog is closed.
#include "dialogs/ui/Edit_brandveilig_al_form.h"
#include "engineering/fire_class.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "services/help_reference.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "support/scripted.h"

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class FireClassDialogs : public ::testing::Test {
protected:
    void SetUp() override { services::taal = 1; }
    void TearDown() override { release_Edit_brandveilig_al_forms(); }

    static platform::RadioGroup *group(Form &form, const char *name)
    {
        return form.require<platform::RadioGroup>(QString::fromLatin1(name));
    }
    static void pick(Form &form, const char *name, int item)
    {
        group(form, name)->set_item_index(item);
        Q_EMIT group(form, name)->user_changed();
    }
    static QString result(Form &form) { return form.require<QLineEdit>(QStringLiteral("E_brand_en_rookklasse"))->text(); }
    static bool shown(Form &form, const char *name) { return form.require<QWidget>(QString::fromLatin1(name))->isVisibleTo(&form); }

    model::lijst2 zuded;
};

TEST_F(FireClassDialogs, GermanStoredAnswersAreCutAndOneGroupHidesTheOthers)
{
    zuded.brandklassen.land = engineering::cpr_de;
    zuded.brandklassen.Sonderbauten = 25;
    zuded.brandklassen.Bouwklasse = 0;
    zuded.brandklassen.printen = false;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_brandveilig_DE_al_form"), [](Form &form) {
        EXPECT_EQ(group(form, "RG_Sonderbauten")->item_index(), 17);
        EXPECT_EQ(result(form), QStringLiteral("B2ca s1 d1 a1"));
        EXPECT_FALSE(shown(form, "RG_Bouwklasse"));
        EXPECT_FALSE(shown(form, "L_Klasse"));
        // Setting the print box from the record changed nothing; the user's click does.
        EXPECT_FALSE(form.require<QCheckBox>(QStringLiteral("CB_printen"))->isChecked());
        form.require<QCheckBox>(QStringLiteral("CB_printen"))->click();
        pick(form, "RG_Sonderbauten", 0);  // not applicable again: all groups come back
        EXPECT_TRUE(shown(form, "RG_Bouwklasse"));
        EXPECT_TRUE(shown(form, "RG_Weitere_Zuordnung"));
        EXPECT_EQ(result(form), QStringLiteral("-"));
        pick(form, "RG_Bouwklasse", 1);
        pick(form, "RG_vluchtweg", 0);
        EXPECT_EQ(result(form), QStringLiteral("Eca"));
        EXPECT_FALSE(shown(form, "RG_Sonderbauten"));
        form.reject();  // the window's close box
    });
    do_brandklassen_DE(zuded);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded.brandklassen.Bouwklasse, 1);
    EXPECT_EQ(zuded.brandklassen.Sonderbauten, 0);
    EXPECT_TRUE(zuded.brandklassen.printen);
}

TEST_F(FireClassDialogs, FrenchEstablishmentAndSpecialKindExcludeEachOther)
{
    zuded.brandklassen.Bouwklasse = 3;
    zuded.brandklassen.Sonderbauten = 5;
    zuded.brandklassen.Weitere_Zuordnung = 1;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_brandveilig_FR_al_form"), [](Form &form) {
        EXPECT_TRUE(shown(form, "RG_Sonderbauten"));  // both set, as a stored file can have them
        EXPECT_TRUE(shown(form, "RG_Weitere_Zuordnung"));
        EXPECT_EQ(result(form), QStringLiteral("Dca s2 d2 a2"));
        pick(form, "RG_Sonderbauten", 3);
        EXPECT_FALSE(shown(form, "RG_Weitere_Zuordnung"));
        EXPECT_EQ(result(form), QStringLiteral("Dca s2 d2 a2"));
        pick(form, "RG_Bouwklasse", 1);
        EXPECT_EQ(result(form), QStringLiteral("Cca s1 d1 a1"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_brandklassen_FR(zuded);
    EXPECT_EQ(zuded.brandklassen.Sonderbauten, 3);
    EXPECT_EQ(zuded.brandklassen.Weitere_Zuordnung, 0);
    EXPECT_EQ(zuded.brandklassen.Bouwklasse, 1);
}

TEST_F(FireClassDialogs, ABelgianAnswerClearsTheSpecialBuildingOfTheRecord)
{
    zuded.brandklassen.Sonderbauten = 5;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_brandveilig_BE_al_form"), [](Form &form) {
        pick(form, "RG_Bouwklasse", 2);
        EXPECT_EQ(result(form), QStringLiteral("Cca s1,d2,a1"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_brandklassen_BE(zuded);
    EXPECT_EQ(zuded.brandklassen.Bouwklasse, 2);
    EXPECT_EQ(zuded.brandklassen.Sonderbauten, 0);
}

TEST_F(FireClassDialogs, RiskGraphCorrectsAWrongStoredAnswerWithItsMessage)
{
    zuded.brandklassen.aantalvelmos = 4;
    zuded.brandklassen.land = engineering::cpr_fr;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("Something went wrong with the fire and smoke class estimation."));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_brandveilig_NEN8012_al_form"), [](Form &form) {
        EXPECT_EQ(group(form, "RG_aantalvelmos")->item_index(), 3);
        EXPECT_EQ(result(form), QStringLiteral("Eca"));
        pick(form, "RG_gebruikers", 3);
        EXPECT_EQ(result(form), QStringLiteral("Cca -s1,d1,a1"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_brandklassen_NEN8012(zuded);
    EXPECT_EQ(zuded.brandklassen.aantalvelmos, 3);
    EXPECT_EQ(zuded.brandklassen.gebruikers, 3);
    EXPECT_EQ(zuded.brandklassen.brandklasse_volgnr, 17);
    EXPECT_EQ(zuded.brandklassen.land, engineering::cpr_fr);
}

TEST_F(FireClassDialogs, HelpOfTheResultBoxAndTheDutchControls)
{
    model::niet_meer_tonen(model::NoticeFlag::getoond_nen8012_geenwetteljkebasis);
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_brandveilig_NL_al_form"), [](Form &form) {
        ASSERT_TRUE(platform::mouse_enter(form, QStringLiteral("E_brand_en_rookklasse")));
        EXPECT_EQ(services::infoHelp, QStringLiteral("velmou1.CbB_brand_en_rookklasse"));
        ASSERT_TRUE(platform::mouse_enter(form, QStringLiteral("CB_halogeenvrij")));
        EXPECT_EQ(services::infoHelp, QStringLiteral("Edit_brandveilig_NL_al.CB_halogeenvrij"));
        EXPECT_EQ(services::infoHelp.zie_ook[0].link, QStringLiteral("general.CPR"));  // the class box's topics stay
        platform::click(form, QStringLiteral("B_close"));
    });
    do_brandklassen_NL(zuded);
    EXPECT_EQ(driver.pending(), 0);
}

} // namespace
} // namespace velmo::dialogs
