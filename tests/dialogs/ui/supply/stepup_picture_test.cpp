// The one-line picture of the step-up transformer dialog: each extra zuded's length beside the
// side of the transformer it lies on, the protection device on its side, both following the
// user's choice of side; OK stores the sides chosen.
#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "dialogs/ui/known_supply_fixture.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class StepupPicture : public fixtures::KnownSupply {
protected:
    void SetUp() override
    {
        KnownSupply::SetUp();
        if (HasFatalFailure())
            return;
        model::data_model().basis_geg_trafo.Unet = 400;
        model::data_model().basis_geg_trafo.fasen_is_3 = true;
        basis.Unet = 400;
        basis.fasen_is_3 = true;
        schakeling.stepup = {};
        schakeling.stepup.kVA = 100;
        schakeling.stepup.voedingsvelmo_is_prim_op_stepup = true;
        schakeling.stepup.bevlgng_is_prim_op_stepup = false;
        // The first and the third extra zuded are there, the second is not.
        for (model::lijst514 &extra : schakeling.extravelmo)
            extra = {};
        schakeling.extravelmo[1].lengte = 40;
        schakeling.extravelmo[1].doorsnedenr = 10;
        schakeling.extravelmo[1].parallel = 1;
        schakeling.extravelmo[3].lengte = 25;
        schakeling.extravelmo[3].doorsnedenr = 6;
        schakeling.extravelmo[3].parallel = 2;
    }
    void TearDown() override { release_Edit_stepuptrafo_al_form(); }

    static bool shown(Form &form, const QString &name) { return form.require<QWidget>(name)->isVisibleTo(&form); }
    static QString text(Form &form, const QString &name) { return form.require<QLabel>(name)->text(); }
    static void choose(Form &form, const char *group, int item)
    {
        auto *radio = form.require<platform::RadioGroup>(QString::fromLatin1(group));
        radio->set_item_index(item);
        Q_EMIT radio->user_changed();
    }
    // The extra zudeds' labels and the device on the side they lie on, and on no other.
    static void expect_sides(Form &form, bool cables_primary, bool device_primary)
    {
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            const bool used = i != 2;
            const QString prim = QStringLiteral("L_extravelmo%1_prim").arg(i);
            const QString sec = QStringLiteral("L_extravelmo%1_sec").arg(i);
            EXPECT_EQ(shown(form, prim), used && cables_primary);
            EXPECT_EQ(shown(form, sec), used && !cables_primary);
        }
        for (const char *name : {"IMG_fuse_prim", "L_zekering_prim"})
            EXPECT_EQ(shown(form, QString::fromLatin1(name)), device_primary) << name;
        for (const char *name : {"IMG_fuse_sec", "L_zekering_sec"})
            EXPECT_EQ(shown(form, QString::fromLatin1(name)), !device_primary) << name;
    }
};

TEST_F(StepupPicture, ExtraCablesAndDeviceFollowTheirSide)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_stepuptrafo_al_form"), [](Form &form) {
        // Both sides carry each cable's length and size; only its own side shows it.
        for (const char *side : {"prim", "sec"}) {
            SCOPED_TRACE(side);
            const QString first = text(form, QStringLiteral("L_extravelmo1_%1").arg(QLatin1String(side)));
            const QString third = text(form, QStringLiteral("L_extravelmo3_%1").arg(QLatin1String(side)));
            EXPECT_TRUE(first.startsWith(QStringLiteral("40 m, "))) << first.toStdString();
            EXPECT_FALSE(first.contains(QLatin1Char('/'))) << "a single cable";
            EXPECT_TRUE(third.startsWith(QStringLiteral("25 m, 2 /"))) << third.toStdString();
            EXPECT_NE(first.mid(6), third.mid(9)) << "each line shows its own size";
            EXPECT_TRUE(text(form, QStringLiteral("L_extravelmo2_%1").arg(QLatin1String(side))).isEmpty());
        }
        expect_sides(form, true, false);
        choose(form, "RG_voedingsvelmo_is_prim_op_stepup", 1);
        expect_sides(form, false, false);
        choose(form, "RG_bevlgng_is_prim_op_stepup", 0);
        expect_sides(form, false, true);
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(do_stepup(1, 0, QString(), basis, zlk, schakeling, false, 0));
    EXPECT_EQ(driver.pending(), 0);
    user.verify_done();
    EXPECT_FALSE(schakeling.stepup.voedingsvelmo_is_prim_op_stepup);
    EXPECT_TRUE(schakeling.stepup.bevlgng_is_prim_op_stepup);
    EXPECT_FALSE(schakeling.stepup.UPS_is_prim_op_stepup);
}

// Fed by the station, the dialog shows the station's calculated largest current (held in A) in
// kA, its last figure rounded up: the devices behind the transformer must break it.
TEST_F(StepupPicture, TheStationsLargestCurrentIsShownInKiloampsRoundedUp)
{
    basis.keuze_kortsluitvermogen_voeding = 2;
    const struct {
        double amperes;
        const char *text;
    } cases[] = {{3645.35, "Ik = 3.7 kA"}, {23460, "Ik = 24 kA"}, {16000, "Ik = 16.0 kA"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.amperes);
        model::data_model().basis_geg_trafo.kortsluitstroom_max = c.amperes;
        platform::ModalDriver driver;
        QString shown;
        driver.expect(QStringLiteral("Edit_stepuptrafo_al_form"), [&shown](Form &form) {
            shown = text(form, QStringLiteral("L_Ik1"));
            platform::click(form, QStringLiteral("B_close"));
        });
        ASSERT_TRUE(do_stepup(1, 0, QString(), basis, zlk, schakeling, false, 0));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(shown, QString::fromLatin1(c.text));
        release_Edit_stepuptrafo_al_form();
    }
    user.verify_done();
}

} // namespace
} // namespace velmo::dialogs
