// The conductor class and the superconducting factors of a zuded, driven headless: the entry a
// stored class opens on, what OK writes, what Cancel keeps.
#include "dialogs/ui/Edit_flexibel_al_form.h"
#include "dialogs/ui/Edit_supergeleidend_al_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "support/user_input.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class ConductorDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        zuded = model::data_model().zlk_afgaand;
    }
    void TearDown() override
    {
        release_Edit_flexibel_al_form();
        release_Edit_supergeleidend_al_form();
    }
    static platform::RadioGroup *classes(Form &form) { return form.require<platform::RadioGroup>(QStringLiteral("RG_flexibel")); }

    model::lijst2 zuded;
    test::ScriptedScope user;
};

TEST_F(ConductorDialogs, ClassOpensOnTheStoredCodeAndOkWritesTheChosen)
{
    model::tonen_getoond_tips_variabelen(false);
    const struct {
        int stored, shown_entry, chosen_entry, written;
    } cases[] = {
        {0, 0, -1, 2},    // not set reads as class 1 or 2; confirming writes 2
        {21, 1, -1, 21},
        {5, 2, 3, 6},
        {6, 3, 1, 21},
        {2, 0, 2, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", choose " << c.chosen_entry);
        release_Edit_flexibel_al_form();
        model::lijst2 k = zuded;
        k.flexibel = c.stored;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_flexibel_al_form"), [&c](Form &form) {
            EXPECT_EQ(classes(form)->item_index(), c.shown_entry);
            if (c.chosen_entry >= 0)
                classes(form)->set_item_index(c.chosen_entry);
            platform::click(form, QStringLiteral("B_close"));
        });
        doe_edit_flexibel_al(1, k);
        EXPECT_EQ(k.flexibel, c.written);
    }
}

// A class the list does not hold chooses no entry the first time; OK without a choice keeps it.
// Cancel keeps the class and still offers the tip on super-stranded conductors.
TEST_F(ConductorDialogs, UnlistedClassAndCancelKeepTheRecord)
{
    model::lijst2 k = zuded;
    k.flexibel = 1;
    {
        model::tonen_getoond_tips_variabelen(false);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_flexibel_al_form"), [](Form &form) {
            EXPECT_EQ(classes(form)->item_index(), -1);
            platform::click(form, QStringLiteral("B_close"));
        });
        doe_edit_flexibel_al(1, k);
        EXPECT_EQ(k.flexibel, 1);
    }
    model::reset_notice_flags();
    k.flexibel = 21;
    user->answer_message(platform::ResultFirst, QStringLiteral("super stranded"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_flexibel_al_form"), [](Form &form) {
        classes(form)->set_item_index(3);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    doe_edit_flexibel_al(1, k);
    EXPECT_EQ(k.flexibel, 21);
}

TEST_F(ConductorDialogs, SuperconductingFactorsAsTyped)
{
    const struct {
        const char *load, *impedance;
        bool ok;
        double stored_load, stored_impedance;
    } cases[] = {
        {"1,5", "0.25", true, 1.5, 0.25},
        {"abc", "0.3", true, 2.0, 0.3},  // no number: refused, the factor stays
        {"3", "0.1", false, 2.0, 0.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.load);
        model::lijst2 k = zuded;
        k.supergeleidend.faktor_load = 2;
        k.supergeleidend.faktor_impedantie = 0.5;
        platform::ModalDriver driver;
        if (qstrcmp(c.load, "abc") == 0)
            user->answer_message(platform::ResultFirst, QStringLiteral("\"abc\""));
        driver.expect(QStringLiteral("Edit_supergeleidend_al_form"), [&c](Form &form) {
            test::type_into(form, "E_faktor_load", QString::fromLatin1(c.load));
            test::type_into(form, "E_faktor_impedantie", QString::fromLatin1(c.impedance));
            platform::click(form, c.ok ? QStringLiteral("B_close") : QStringLiteral("B_cancel"));
        });
        EXPECT_EQ(doe_edit_supergeleidend(k), c.ok);
        EXPECT_DOUBLE_EQ(k.supergeleidend.faktor_load, c.stored_load);
        EXPECT_DOUBLE_EQ(k.supergeleidend.faktor_impedantie, c.stored_impedance);
    }
}

} // namespace
} // namespace velmo::dialogs
