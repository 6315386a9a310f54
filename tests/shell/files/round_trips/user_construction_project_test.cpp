// A zuded construction of the user's own, defined in its editor from the zuded window's type
// box, is sized by Calculate like any other type and comes back with its result after Save,
// New and Open.
#include "dialogs/ui/Edit_uservelmoopbouw_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "engineering/zuded_dimensions.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo {
namespace {

struct Sized {
    int row = 0;
    QString size;
    double diameter = 0;
};

Sized calculate_own()
{
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    window.zet_alles_u1();
    {
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    }
    EXPECT_TRUE(zuded::u1_is_berekend);
    const model::DataModel &m = model::data_model();
    bool unused = false;
    return {m.zlk_afgaand.velmotype_volgnr, window.require<QLineEdit>(QStringLiteral("E_doorsnede"))->text(),
            engineering::velmo_dikte(1, 0, QString(), m.zlk_afgaand, m.basis_geg_afgaand, unused)};
}

TEST(UserConstructionProject, EditedConstructionIsSizedAndSurvivesSaveNewOpen)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    services::versie_string = QStringLiteral("7.6.1-64");
    services::taal = 1;
    QTemporaryDir folder;
    // 50 kW of heating at 400 V, cos φ 0.99: 72.9 A behind an 80 A gG fuse, 50 m on a tray.
    test::set_heating_feeder();
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    window.zet_alles_u1();

    // Construction 3 chosen in the type box and changed in its editor: copper, XLPE at 90 °C,
    // the standard mm² sizes and diameters of its own (23.74 mm at 16 mm²).
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_uservelmoopbouw_al_form"), [](platform::Form &form) {
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("P_keuze_usernr"))->isHidden());
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("B_cancel"))->isHidden());
        form.require<QLineEdit>(QStringLiteral("E_omschr"))->setText(QStringLiteral("Own Cu XLPE"));
        form.require<QComboBox>(QStringLiteral("CbB_kern_materiaal"))->setEditText(QStringLiteral("Cu"));
        form.require<platform::RadioGroup>(QStringLiteral("RG_bron_warmtegeleidingscoefficient"))->set_item_index(0);
        form.require<QComboBox>(QStringLiteral("CbB_isolatie"))->setEditText(QStringLiteral("XLPE"));
        form.require<QComboBox>(QStringLiteral("CbB_velmomaxbedrijfstemp"))->setEditText(QStringLiteral("90"));
        for (const char *absent : {"CbB_aarde_aanwezig", "CbB_nul_aanwezig", "CbB_afscherming_aanwezig", "CbB_armering_aanwezig",
                                   "CbB_enkeladerig", "CbB_functiebehoud", "CbB_isolatie_extra_laag"})
            form.require<QComboBox>(QString::fromLatin1(absent))->setCurrentIndex(0);
        ASSERT_TRUE(platform::click(form, QStringLiteral("B_default_mm2")));
        const QStringList sizes = form.require<QPlainTextEdit>(QStringLiteral("M_mm2"))->toPlainText().split(QLatin1Char('\n'));
        const int at16 = int(sizes.indexOf(QStringLiteral("16")));
        ASSERT_GE(at16, 0);
        QStringList diameters;
        for (int k = 0; k < sizes.size(); ++k)
            diameters.append(k == at16 ? QStringLiteral("23,74") : QString::number(8 + k));
        form.require<QPlainTextEdit>(QStringLiteral("M_buitendiameter"))->setPlainText(diameters.join(QLatin1Char('\n')));
        platform::click(form, QStringLiteral("B_close"));
    });
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("self specified zuded constructions"));
        auto *box = window.require<QComboBox>(QStringLiteral("CbB_type_velmo"));
        box->setCurrentIndex(3);
        Q_EMIT box->activated(3);
    }
    EXPECT_EQ(driver.pending(), 0);
    const model::velmotype &own = model::velmotypen()[3];
    EXPECT_EQ(own.omschr[1].text(), QStringLiteral("Own Cu XLPE"));
    EXPECT_EQ(own.velmomaxbedrijfstemp, 90);

    // By hand (IEC 60364-5-52, Cu/XLPE, three loaded conductors on a perforated tray, 30 °C):
    // 10 mm² carries 75 A, less than the 80 A fuse; 16 mm² carries 100 A. So three cores of
    // 16 mm² (the construction has no earth and no neutral).
    const Sized before = calculate_own();
    EXPECT_EQ(before.row, 3);
    EXPECT_EQ(before.size.trimmed(), QStringLiteral("3x16"));
    EXPECT_DOUBLE_EQ(before.diameter, 23.74);

    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("own")), QStringLiteral(".zlk"), false));
    }
    zuded::release_velmou1_form();
    dialogs::release_Edit_uservelmoopbouw_al_form();
    dialogs::release_Edit_velmogegevens_al_form();
    ASSERT_TRUE(test::make_shipped_new_project());
    ASSERT_NE(model::velmotypen()[3].omschr[1].text(), QStringLiteral("Own Cu XLPE"));
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("own"), 0));
    }
    EXPECT_EQ(model::velmotypen()[3].omschr[1].text(), QStringLiteral("Own Cu XLPE"));
    const Sized after = calculate_own();
    EXPECT_EQ(after.row, before.row);
    EXPECT_EQ(after.size, before.size);
    EXPECT_DOUBLE_EQ(after.diameter, before.diameter);
    zuded::release_velmou1_form();
}


// Editing a construction the zuded does not use leaves the zuded's own size range alone: the
// catalogue cable is sized as before.
TEST(UserConstructionProject, EditingAnotherConstructionKeepsTheZudedsSizes)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    services::taal = 1;
    test::set_heating_feeder();
    const int largest = model::data_model().zlk_afgaand.doorsnedemax_gekozen;
    const Sized before = calculate_own();
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_uservelmoopbouw_al_form"), [](platform::Form &form) {
        form.require<QPlainTextEdit>(QStringLiteral("M_mm2"))->setPlainText(QStringLiteral("1,5\n2,5\n4"));
        platform::click(form, QStringLiteral("B_close"));
    });
    ASSERT_TRUE(dialogs::voorbereiden_en_open_uservelmoopbouw_form(1, model::data_model().zlk_afgaand, 2, true));
    EXPECT_EQ(model::velmotypen()[2].doorsneden_max, 3);
    const Sized after = calculate_own();
    EXPECT_EQ(model::data_model().zlk_afgaand.doorsnedemax_gekozen, largest);
    EXPECT_EQ(after.size, before.size);
    zuded::release_velmou1_form();
    dialogs::release_Edit_uservelmoopbouw_al_form();
}

} // namespace
} // namespace velmo
