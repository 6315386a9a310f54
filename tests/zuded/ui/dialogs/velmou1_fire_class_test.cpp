// The fire and smoke class box of the single-zuded window: a class set directly with the print
// question and the brittle-sheath tip; the top entry through the country question into the
// country's dialog; Spain refused; a cancelled question keeping the earlier class.
#include "engineering/fire_class.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "services/string_helpers.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/print_popup.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_hint_fragments.h"
#include "support/child_process.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

// The first list type whose sheath material (English) starts with `code`.
int type_with_sheath(const char *code)
{
    for (int row = 9; row <= model::velmotypen_aantal; ++row)
        if (services::strupr(model::velmotypen()[row].mantelmateriaal[1].text()).startsWith(QLatin1String(code)))
            return row;
    return 0;
}

class FireClassBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        test::set_heating_feeder();
        model::lijst2 &k = model::data_model().zlk_afgaand;
        k.brandklassen = {};
        k.brandklassen.land = engineering::cpr_nl;
        window().zet_alles_u1();
    }
    void TearDown() override { release_velmou1_form(); }

    static Tvelmou1_form &window() { return velmou1_form(); }
    static model::lijst210 &fire() { return model::data_model().zlk_afgaand.brandklassen; }
    static QComboBox *box() { return window().require<QComboBox>(QStringLiteral("CbB_brand_en_rookklasse")); }
    // A left click on a label of the window.
    static void click_label(const char *name)
    {
        QWidget *label = window().require<QWidget>(QString::fromLatin1(name));
        const QPointF inside(1, 1);
        QMouseEvent release(QEvent::MouseButtonRelease, inside, label->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(label, &release);
    }
    static void choose(int index)
    {
        box()->setCurrentIndex(index);
        Q_EMIT box()->activated(index);
    }
    // The country question answered with item `item` of its list, or cancelled (-1).
    static void country(test::ScriptedScope &user, int item)
    {
        if (item < 0) {
            user->answer_values(std::nullopt, QStringLiteral("CPR of which country"));
            return;
        }
        const QStringList items = services::land_keuzelijst() << QStringLiteral(" Risk graph");
        user->answer_values(QStringList{{}, items.value(item), {}, {}}, QStringLiteral("CPR of which country"));
    }
};

TEST_F(FireClassBox, ClassSetDirectlyAsksToPrintAndWarnsOfBrittleSheaths)
{
    struct Case { int item; const char *klasse; const char *sheath; bool tip; };
    const Case cases[] = {
        {1, "B2ca S1", "PVC", true},
        {5, "Cca S2", "PVC", true},
        {8, "Dca S2", "PVC", false},
        {12, "n/a", "PVC", false},
    };
    for (const Case &c : cases) {
        const int row = type_with_sheath(c.sheath);
        ASSERT_GT(row, 0) << c.sheath;
        model::data_model().zlk_afgaand.velmotype_volgnr = row;
        model::zet_getoond(model::NoticeFlag::getoond_Debrandklasseinhetafdrukkenvanhetresultaatmeenemen, 0);
        model::zet_getoond(model::NoticeFlag::getoond_ingesteldklasse_is_brossevelmo, 0);
        fire().printen = false;
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Include the fire class in the printing"));
        if (c.tip)
            user->answer_message(platform::ResultSecond, QStringLiteral("more brittle material"));
        choose(c.item);
        user.verify_done();
        EXPECT_EQ(fire().is_vast_ingesteld, 1) << c.klasse;
        EXPECT_EQ(fire().ingestelde_klasse, QString::fromUtf8(c.klasse));
        EXPECT_TRUE(fire().printen);
        EXPECT_EQ(box()->currentText(), QString::fromUtf8(c.klasse));
        EXPECT_TRUE(hint::tip(window().ui().CbB_brand_en_rookklasse)
                        .startsWith(QStringLiteral(" You submitted the CPR class (") + QString::fromUtf8(c.klasse) + QStringLiteral(") yourself. ")));
        EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_ingesteldklasse_is_brossevelmo), c.tip ? 1 : 0);
    }
}

TEST_F(FireClassBox, TopEntryTakesTheClassFromTheCountrysDialog)
{
    fire().is_vast_ingesteld = 1;
    fire().ingestelde_klasse = QStringLiteral("Dca S1");
    model::niet_meer_tonen(model::NoticeFlag::getoond_ingesteldklasse_is_brossevelmo);
    platform::ModalDriver driver;
    test::ScriptedScope user;
    country(user, 2);  // Germany
    driver.expect(QStringLiteral("Edit_brandveilig_DE_al_form"), [](Form &form) {
        auto *special = form.require<platform::RadioGroup>(QStringLiteral("RG_Sonderbauten"));
        special->set_item_index(10);  // hospitals
        Q_EMIT special->user_changed();
        EXPECT_EQ(form.require<QLineEdit>(QStringLiteral("E_brand_en_rookklasse"))->text(), QStringLiteral("B2ca s1 d1 a1"));
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("RG_Bouwklasse"))->isVisibleTo(&form));
        platform::click(form, QStringLiteral("B_close"));
    });
    choose(0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(fire().is_vast_ingesteld, 0);
    EXPECT_EQ(fire().land, engineering::cpr_de);
    EXPECT_EQ(fire().Sonderbauten, 10);
    EXPECT_EQ(window().require<QLabel>(QStringLiteral("L_brand_en_rookklasse3"))->text(), QStringLiteral("B2ca"));
    EXPECT_EQ(window().require<QLabel>(QStringLiteral("L_brand_en_rookklasse2"))->text(), QStringLiteral("DE"));
    EXPECT_EQ(engineering::bereken_brand_en_rookklasse_algemeen(fire(), 1), QStringLiteral("B2ca s1 d1 a1"));
    // The box's hint lists the German answers in German whatever the interface language.
    const QString tip = hint::tip(window().ui().CbB_brand_en_rookklasse);
    EXPECT_TRUE(tip.startsWith(QStringLiteral(" Sie haben eingestellt stehen: "))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QString::fromUtf8("\r  Sonderbauten:            Krankenhäuser \r"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("\r  Fluchtweg:                  no \r"))) << tip.toStdString();
    EXPECT_TRUE(tip.endsWith(QStringLiteral("Die Klasse ist :           B2ca s1 d1 a1 "))) << tip.toStdString();

    // The class label opens the stored country's dialog again.
    driver.expect(QStringLiteral("Edit_brandveilig_DE_al_form"), [](Form &form) {
        EXPECT_EQ(form.require<platform::RadioGroup>(QStringLiteral("RG_Sonderbauten"))->item_index(), 10);
        platform::click(form, QStringLiteral("B_close"));
    });
    click_label("L_brand_en_rookklasse3");
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(FireClassBox, SpainIsRefusedAndACancelledQuestionKeepsTheClass)
{
    fire().is_vast_ingesteld = 1;
    fire().ingestelde_klasse = QStringLiteral("Cca S1");
    window().zet_alles_u1();
    model::niet_meer_tonen(model::NoticeFlag::getoond_ingesteldklasse_is_brossevelmo);
    {
        test::ScriptedScope user;
        country(user, -1);
        choose(0);
    }
    EXPECT_EQ(fire().is_vast_ingesteld, 1);
    EXPECT_EQ(fire().ingestelde_klasse, QStringLiteral("Cca S1"));
    EXPECT_EQ(fire().land, engineering::cpr_nl);
    EXPECT_EQ(box()->currentText(), QStringLiteral("Cca S1"));
    {
        platform::ModalDriver driver;
        test::ScriptedScope user;
        country(user, 4);
        user->answer_message(platform::ResultFirst, QStringLiteral("ES and US is not supported here yet."));
        choose(0);
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_EQ(fire().is_vast_ingesteld, 1);
    EXPECT_EQ(fire().ingestelde_klasse, QStringLiteral("Cca S1"));
    EXPECT_EQ(fire().land, engineering::cpr_es);
}

TEST_F(FireClassBox, DutchDialogShowsTheRuleAsTheUserAnswers)
{
    model::niet_meer_tonen(model::NoticeFlag::getoond_nen8012_geenwetteljkebasis);
    model::niet_meer_tonen(model::NoticeFlag::getoond_ingesteldklasse_is_brossevelmo);
    fire().Gebruiksfunctie = 18;  // beyond the list: the last entry when the dialog opens
    platform::ModalDriver driver;
    test::ScriptedScope user;
    country(user, 0);
    driver.expect(QStringLiteral("Edit_brandveilig_NL_al_form"), [](Form &form) {
        EXPECT_EQ(form.require<platform::RadioGroup>(QStringLiteral("RG_Gebruiksfunctie"))->item_index(), 17);
        const auto pick = [&form](const char *group, int item) {
            auto *g = form.require<platform::RadioGroup>(QString::fromLatin1(group));
            g->set_item_index(item);
            Q_EMIT g->user_changed();
        };
        pick("RG_Gebruiksfunctie", 2);
        pick("RG_grenswaarden", 1);
        pick("RG_vrijgesteld", 1);
        auto *result = form.require<QLineEdit>(QStringLiteral("E_brand_en_rookklasse"));
        EXPECT_EQ(result->text(), QStringLiteral("Dca s2 d2 a3"));
        form.require<QCheckBox>(QStringLiteral("CB_halogeenvrij"))->click();
        EXPECT_EQ(result->text(), QStringLiteral("Dca s1 d2 a1 halogeenvrij"));
        form.require<QCheckBox>(QStringLiteral("CB_printen"))->click();
        platform::click(form, QStringLiteral("B_close"));
    });
    choose(0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(fire().Gebruiksfunctie, 2);
    EXPECT_TRUE(fire().halogeenvrij);
    EXPECT_TRUE(fire().printen);
    EXPECT_EQ(window().require<QLabel>(QStringLiteral("L_brand_en_rookklasse3"))->text(), QStringLiteral("Dca "));
}

TEST_F(FireClassBox, CountryLabelRunsTheBoxAgain)
{
    // The box on the top entry: the label asks for the country as the box does.
    test::ScriptedScope user;
    country(user, -1);
    click_label("L_brand_en_rookklasse2");
    user.verify_done();
    EXPECT_EQ(fire().is_vast_ingesteld, 0);
}

TEST_F(FireClassBox, DutchDialogPrintsItsOwnPage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("office");
    services::font_printer_default = QStringLiteral("Courier New");
    model::niet_meer_tonen(model::NoticeFlag::getoond_nen8012_geenwetteljkebasis);
    fire().Gebruiksfunctie = 10;
    fire().Grenswaarden = 1;
    fire().Vrijgesteld = 2;
    fire().halogeenvrij = true;
    const int interface_language = services::taal;
    platform::ModalDriver driver;
    test::ScriptedScope user;
    driver.expect(QStringLiteral("Edit_brandveilig_NL_al_form"), [](Form &form) {
        test::click_print(form);
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(1);  // English
        platform::click(form, QStringLiteral("B_next"));
    });
    const QString file = folder.filePath(QStringLiteral("office_fireclass.pdf"));
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file:"));
    click_label("L_brand_en_rookklasse3");
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(services::taal, interface_language);
    const test::ChildOutput tool = test::run_child(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}, 30000);
    ASSERT_TRUE(tool.finished);
    // Runs of blanks made one, so that matches do not depend on columns.
    const QString text = QString::fromUtf8(tool.out).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    EXPECT_TRUE(text.contains(QStringLiteral("Gebruiksfunctie:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("6. Kantoorfunctie")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zijde grenzend aan de binnenlucht: beschermde vluchtroute")));
    EXPECT_TRUE(text.contains(QStringLiteral("Halogeen vrij:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Wished fire limiting property of the zuded: Dca s1 d2 a1 halogeenvrij"))) << text.toStdString();
}

} // namespace
} // namespace velmo::zuded
