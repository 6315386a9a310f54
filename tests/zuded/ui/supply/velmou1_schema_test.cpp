// The single-line schema of the zuded window as shortcuts: a click on each element opens its
// dialog, list or menu; the hand cursor shows where a click acts.
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/scripted_interaction.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/velmou1_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

class ZudedSchema : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::program_state().advanced_version_advancedmode = 2;
        model::data_model().schakeling_voorbev.selektiviteit = 1;
        window().zet_alles_u1_met_standaardwaarden();
        // The tips and notices the dialogs show on the way are not what these cases are about.
        user.set_failure_handler([](const QString &) {});
        previous = platform::install_interaction(&user);
    }
    void TearDown() override
    {
        platform::install_interaction(previous);
        release_velmou1_form();
    }

    static Tvelmou1_form &window() { return velmou1_form(); }
    static QWidget *control(const char *name) { return window().require<QWidget>(QString::fromLatin1(name)); }
    static void click(QWidget *target)
    {
        const QPointF at(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
    static void enter(QWidget *target)
    {
        QEnterEvent event(QPointF(1, 1), QPointF(1, 1), target->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(target, &event);
    }
    // The windows the click opens, each closed with Cancel.
    static QStringList opened_by_click(const char *name)
    {
        platform::ModalDriver driver;
        QStringList opened;
        for (int i = 0; i < 4; ++i)
            driver.expect([&opened](Form &form) {
                opened << form.objectName();
                auto *cancel = form.cancel_button() ? form.cancel_button() : form.findChild<QAbstractButton *>(QStringLiteral("B_cancel"));
                if (cancel && cancel->isVisible())
                    cancel->click();
                else
                    form.set_modal_result(platform::modal_cancel);
            });
        click(control(name));
        driver.clear_steps();
        return opened;
    }
    static QString popped_menu()
    {
        QString shown;
        for (QMenu *menu : window().findChildren<QMenu *>())
            if (menu->isVisible()) {
                shown = menu->objectName();
                menu->hide();
            }
        return shown;
    }

    platform::ScriptedInteraction user;
    platform::UserInteraction *previous = nullptr;
};

TEST_F(ZudedSchema, EachElementOpensWhatBelongsToIt)
{
    const struct {
        const char *element, *opens;
    } cases[] = {
        {"IMG_veiligheid_trafo", "Edit_veiligheidgegevens_al_form"},
        {"P_rail_in_MCC", "Edit_voedingskracht_al_form"},
        {"L_instellen_voedingskracht1", "Edit_voedingskracht_al_form"},
        {"L_instellen_voedingskracht3", "Edit_voedingskracht_al_form"},
        {"P_rail_extravelmo", "Velmou14_al_form"},
        {"IMG_velmo_extravelmo2", "Velmou14_al_form"},
        {"L_extravelmo_voltagedrop_prim2", "Velmou14_al_form"},
        {"L_extravelmo_voltagedrop_sec3", "Velmou14_al_form"},
        {"IMG_veiligheid", "vqmlistbox_form"},
        {"L_veiligheid_inschema", "vqmlistbox_form"},
        {"IMG_veiligheid_r2", "vqmlistbox_form"},
        {"L_veiligheid_inschema_r2", "vqmlistbox_form"},
        {"IMG_onderstevelmo", "vqmlistbox_form"},
        {"L_doorsnede", "vqmlistbox_form"},
        {"IMG_afgaandevelmo_achtergrond", "vqmlistbox_form"},
        {"IMG_bovenstevelmo", "vqmlistbox_form"},
        {"L_aanrakingsveilig_tijd", "Edit_alleswatmetafs_tijd_temakenheeft_al_form"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.element);
        enter(control(c.element));
        const QStringList opened = opened_by_click(c.element);
        ASSERT_FALSE(opened.isEmpty());
        EXPECT_EQ(opened.first(), QString::fromLatin1(c.opens));
        EXPECT_EQ(control(c.element)->cursor().shape(), Qt::PointingHandCursor);
    }
}

// Without selectivity and without a transformer link the upstream device is only a picture.
TEST_F(ZudedSchema, UpstreamDeviceActsOnlyWithSelectivity)
{
    model::DataModel &m = model::data_model();
    m.schakeling_voorbev.selektiviteit = 0;
    const model::lijst5 before = m.schakeling_voorbev_vorig;
    QWidget *picture = control("IMG_veiligheid_trafo");
    enter(picture);
    EXPECT_NE(picture->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(opened_by_click("IMG_veiligheid_trafo").isEmpty());
    EXPECT_EQ(m.schakeling_voorbev_vorig.veiligheidtype_volgnr, before.veiligheidtype_volgnr);

    m.schakeling_voorbev.selektiviteit = 1;
    enter(picture);
    EXPECT_EQ(picture->cursor().shape(), Qt::PointingHandCursor);
    // Cancelled: the record the back button restores is as it was.
    m.schakeling_voorbev_vorig.veiligheidtype_volgnr = 3;
    EXPECT_FALSE(opened_by_click("IMG_veiligheid_trafo").isEmpty());
    EXPECT_EQ(m.schakeling_voorbev_vorig.veiligheidtype_volgnr, 3);
    // The window's cursor is never the one that changes.
    EXPECT_EQ(window().cursor().shape(), Qt::ArrowCursor);
}

// The second route's device list, cancelled, leaves that device as it was.
TEST_F(ZudedSchema, SecondRouteDeviceCancelledStaysAsItWas)
{
    model::DataModel &m = model::data_model();
    m.schakeling_afgaand_r2.veiligheidtype_volgnr = 2;
    m.schakeling_afgaand_r2.zekering = 63;
    m.schakeling_afgaand.zekering = 200;
    EXPECT_EQ(opened_by_click("IMG_veiligheid_r2"), QStringList({"vqmlistbox_form"}));
    EXPECT_EQ(m.schakeling_afgaand_r2.veiligheidtype_volgnr, 2);
    EXPECT_DOUBLE_EQ(m.schakeling_afgaand_r2.zekering, 63);
}

// With the supply strength to be estimated, the busbar opens the estimate with its introduction
// even when the user chose not to see it again; whatever the user answers there, the choice
// stays as it was before the click.
TEST_F(ZudedSchema, BusbarOpensTheEstimateWithItsIntroduction)
{
    const auto flag = model::NoticeFlag::getoond_wizard_kortsluitvermogen_voeding;
    const struct {
        int before;
        int answer;
    } cases[] = {{1, platform::ResultFirst}, {0, platform::ResultThird}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        model::data_model().basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 0;
        window().zet_alles_u1();
        ASSERT_FALSE(control("P_voeding")->isHidden());
        model::zet_getoond(flag, c.before);
        user.answer_message(c.answer, QStringLiteral("wizard to estimate the strength"));
        EXPECT_EQ(opened_by_click("P_rail_in_MCC"), QStringList({"Wizard_schatten_kortsluitvermogen_al_form"}));
        EXPECT_EQ(user.pending(), 0) << "the introduction was shown";
        EXPECT_EQ(model::getoond(flag), c.before);
    }
}

// The load picture's menu ticks the load type in use; only a motor or generator shows the hand.
TEST_F(ZudedSchema, LoadPictureMenu)
{
    const struct {
        int circuit, item;
        const char *ticked;
        bool hand;
    } cases[] = {
        {10, 0, "PMNU_motor", true},
        {50, 1, "PMNU_statisch_stroom", false},
        {62, 5, "PMNU_generator", true},
        {60, 6, "PMNU_PV", false},
    };
    const char *const items[] = {"PMNU_motor",           "PMNU_statisch_stroom", "PMNUstatischkw", "PMNU_voedinginschakel",
                                 "PMNUdesignverlichting", "PMNU_generator",       "PMNU_PV"};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ticked);
        model::data_model().schakeling_afgaand.circuit = c.circuit;
        window().zet_alles_u1();
        ASSERT_EQ(window().require<QComboBox>(QStringLiteral("CbB_belastingtype"))->currentIndex(), c.item);
        QWidget *picture = control("IMG_verbruiker");
        enter(picture);
        EXPECT_EQ(picture->cursor().shape() == Qt::PointingHandCursor, c.hand);
        click(picture);
        EXPECT_EQ(popped_menu(), QStringLiteral("PMNU_belastingtype"));
        for (const char *item : items)
            EXPECT_EQ(window().require<QAction>(QString::fromLatin1(item))->isChecked(), qstrcmp(item, c.ticked) == 0) << item;
    }
}

TEST_F(ZudedSchema, FlatLayingToggles)
{
    // Single-core cables of a high voltage may be laid flat.
    model::lijst2 &k = model::data_model().zlk_afgaand;
    k.een_aderig = true;
    model::data_model().basis_geg_afgaand.Unet = 110000;
    window().zet_alles_u1();
    QWidget *picture = control("IMG_platvlakgelegd");
    ASSERT_FALSE(picture->isHidden());
    const bool before = k.platvlakgelegd;
    click(picture);
    EXPECT_EQ(k.platvlakgelegd, !before);
    EXPECT_EQ(window().require<QCheckBox>(QStringLiteral("CB_platvlakgelegd"))->isChecked(), !before);
    click(picture);
    EXPECT_EQ(k.platvlakgelegd, before);
}

// A double click on a starting-method picture opens the settings of the method in use.
TEST_F(ZudedSchema, StartingMethodDoubleClick)
{
    model::data_model().schakeling_afgaand.circuit = 10;
    window().zet_alles_u1();
    auto *method = window().require<QComboBox>(QStringLiteral("CbB_wijze_van_aanlopen"));
    method->setCurrentIndex(4);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    platform::ModalDriver driver;
    for (int i = 0; i < 3; ++i)
        driver.expect([](Form &form) { form.set_modal_result(platform::modal_cancel); });
    QApplication::sendEvent(control("Img_wijze_van_aanloop2"), &twice);
    driver.clear_steps();
    EXPECT_EQ(method->currentIndex(), 3) << "FO sec opens the FO prim settings";
}

} // namespace
} // namespace velmo::zuded
