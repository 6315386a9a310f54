// The zuded's service-life dialog: what it takes from typed hours and load, that a tick
// recalculates at once, the temperature unit of its note, and that only Close hands back.
#include "model/data_model.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/unit_conversion.h"
#include "sizing/zuded_life_time.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/Edit_levensduur_al_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

void type(Form &form, const char *name, const QString &text)
{
    auto *edit = form.require<QLineEdit>(QString::fromLatin1(name));
    edit->setText(text);
    Q_EMIT edit->textEdited(text);
}

class ServiceLifeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A New of its own: earlier tests of this program may leave a core temperature or a
        // shorter-life setting in the model, which the dialog refuses to work with.
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        b = model::data_model().basis_geg_afgaand;
        k = model::data_model().zlk_afgaand;
        b.bedrijfs_uren = 4000;
        b.werkelijke_werktuig_belasting = 80;
        saved_unit = services::GradenCF_is_C;
    }
    void TearDown() override
    {
        services::GradenCF_is_C = saved_unit;
        release_Edit_levensduur_al_form();
    }
    model::lijst1 b;
    model::lijst2 k;
    bool saved_unit = true;
};

TEST_F(ServiceLifeDialog, TypedHoursAndLoadAreBoundedAndCloseHandsThemBack)
{
    test::ScriptedScope user;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_levensduur_al_form"), [](Form &form) {
        type(form, "E_bedrijfs_uren", QStringLiteral("9000"));
        type(form, "E_werkelijke_werktuig_belasting", QStringLiteral("150"));
        type(form, "E_20000h", QStringLiteral("0"));
        platform::click(form, QStringLiteral("B_close"));
    });
    const int hours_before = k.ageing.uren_maxbedrijfstemp_20000h;
    EXPECT_TRUE(do_levensduur(1, b, k));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(b.bedrijfs_uren, 8760);
    EXPECT_EQ(b.werkelijke_werktuig_belasting, 100);
    EXPECT_EQ(k.ageing.uren_maxbedrijfstemp_20000h, hours_before);

    driver.expect(QStringLiteral("Edit_levensduur_al_form"), [](Form &form) {
        type(form, "E_bedrijfs_uren", QStringLiteral("0,5"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(do_levensduur(1, b, k));
    EXPECT_EQ(b.bedrijfs_uren, 8760);
}

TEST_F(ServiceLifeDialog, ATickRecalculatesAndTheCloseBoxChangesNothing)
{
    k.ageing = model::lijst220{};
    const model::lijst1 b_before = b;
    const model::lijst2 k_before = k;
    k.ageing.erisUVstraling = true;
    const int with_uv = sizing::bereken_levensduur(0, 0, {}, b, k);
    k = k_before;
    test::ScriptedScope user;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_levensduur_al_form"), [with_uv](Form &form) {
        form.require<QCheckBox>(QStringLiteral("CB_erisUVstraling"))->click();
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_levensduur"))->text(), QString::number(with_uv));
        form.require<QCheckBox>(QStringLiteral("CB_afdrukken"))->click();
        // Closed otherwise than with Close.
    });
    EXPECT_FALSE(do_levensduur(1, b, k));
    EXPECT_FALSE(k.ageing.erisUVstraling);
    EXPECT_FALSE(k.ageing.afdrukken);
    EXPECT_EQ(b.bedrijfs_uren, b_before.bedrijfs_uren);
}

TEST_F(ServiceLifeDialog, TheNoteShowsTheTemperatureInTheUserUnit)
{
    services::GradenCF_is_C = false;
    k.temp_core_maxbedrijfstemp = 90;
    test::ScriptedScope user;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_levensduur_al_form"), [](Form &form) {
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_NB22"))->text(), QStringLiteral("194"));
        EXPECT_EQ(form.require<QLabel>(QStringLiteral("L_NB23"))->text(), QStringLiteral("°F"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_levensduur(1, b, k);
    EXPECT_EQ(driver.pending(), 0);
}

} // namespace
} // namespace velmo::zuded
