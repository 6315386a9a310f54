// The trunk wizard through the program's real path: the main menu opens the trunk window, its
// phase-system button sets up single-phase lamps to neutral at 240 V, and a project saved from
// it reopens after a New with the same connection way, voltages and Calculate results.
#include "shell/ui/main_menu_fixture.h"

#include "files/project_open.h"
#include "shell/ui/module_openers.h"
#include "trunk/ui/velmou42_form.h"
#include "texts/ui/window_texts.h"
#include "trunk/ui/velmou4_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace velmo::shell {
namespace {

class TrunkWizardPath : public MainMenuCommands {
protected:
    void TearDown() override
    {
        trunk::release_velmou42_form();
        trunk::release_velmou4_form();
        MainMenuCommands::TearDown();
    }
};

void wizard_kies(Form &form, const char *name, int index)
{
    auto *box = form.require<QComboBox>(QString::fromLatin1(name));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

void wizard_type(QWidget *target, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        edit->selectAll();
    for (const QChar c : text)
        platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(target, &out);
}

QStringList wizard_results(trunk::Tvelmou4_form &window)
{
    QStringList shown;
    for (const char *name : {"E_kw_totaal", "E_dU_totaal", "E_A_totaal", "E_fuse_main", "E_kriterium"})
        shown << window.require<QLineEdit>(QString::fromLatin1(name))->text();
    for (int n = 1; n <= 4; ++n)
        for (const QString &family : {QStringLiteral("E_doorsnede_sub_"), QStringLiteral("E_doorsnede_main_")})
            shown << window.require<QLineEdit>(family + QString::number(n))->text();
    return shown;
}

TEST_F(TrunkWizardPath, SaveNewOpenKeepsWhatTheWizardSet)
{
    model::zet_getoond(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening, 1);
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    for (int n = 1; n <= 4; ++n) {
        wizard_type(window.require<QLineEdit>(QStringLiteral("E_kw_sub_%1").arg(n)), QStringLiteral("0,5"));
        wizard_type(window.require<QLineEdit>(QStringLiteral("E_lengte_sub_%1").arg(n)), QStringLiteral("6"));
        wizard_type(window.require<QLineEdit>(QStringLiteral("E_lengte_main_%1").arg(n)), QStringLiteral("10"));
    }
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("velmou42_form"), [](Form &form) {
            wizard_kies(form, "CbB_aantallampenpermast", 0);
            wizard_kies(form, "CbB_aansluitingtussenwelkefasen", 0);
            QLineEdit *spanning = form.require<QComboBox>(QStringLiteral("CbB_spanning"))->lineEdit();
            spanning->setText(QStringLiteral("240"));
            Q_EMIT spanning->textEdited(spanning->text());
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        user->answer_message(platform::ResultFirst, QStringLiteral("connected between phase and neutral"));
        EXPECT_TRUE(platform::click(window, QStringLiteral("BB_fase_systeem")));
        EXPECT_EQ(driver.pending(), 0);
    }
    // A New and an Open build a new model: read it afresh each time.
    const auto m = [] { return std::cref(model::data_model()); };
    EXPECT_EQ(m().get().trunk[0].fase_nul_spanning, 240);
    EXPECT_EQ(m().get().basis_geg_branch[0].Unet, 240);
    EXPECT_EQ(window.require<QLabel>(QStringLiteral("L_Br_spanningstype2"))->text(), QStringLiteral("1x240 VAC"));
    const auto calculate = [&window] {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
        return wizard_results(window);
    };
    const QStringList before = calculate();
    EXPECT_NE(before[0], QStringLiteral(" -"));
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("wizard")), QStringLiteral(".zlk"), false));
    }
    new_through_the_menu();
    EXPECT_EQ(m().get().trunk[0].fase_nul_spanning, 230);
    EXPECT_FALSE(m().get().basis_geg_trunk[0].driefase_velmo_gebruikt_voor_1fasenul_permast);

    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("wizard")));
    terug_naar_berekening();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(m().get().trunk[0].fase_nul_spanning, 240);
    EXPECT_TRUE(m().get().basis_geg_trunk[0].driefase_velmo_gebruikt_voor_1fasenul_permast);
    EXPECT_TRUE(m().get().basis_geg_trunk[0].driefase_velmo_gebruikt_voor_1of2fase_permast);
    EXPECT_EQ(m().get().basis_geg_trunk[0].Unet, 417);
    EXPECT_EQ(m().get().basis_geg_branch[0].Unet, 240);
    EXPECT_FALSE(m().get().basis_geg_branch[0].fasen_is_3);
    EXPECT_EQ(m().get().zlk_branch[0].stroomvoerendeaders, 2);
    EXPECT_EQ(window.require<QLabel>(QStringLiteral("L_Br_spanningstype2"))->text(), QStringLiteral("1x240 VAC"));
    EXPECT_EQ(calculate(), before);
}

// The dialog's texts in each language: every row applies, the voltage list is the zuded
// window's, the three refilled lists show no choice until the wizard makes one.
TEST_F(TrunkWizardPath, TheDialogsScreenTextsApplyInEachLanguage)
{
    const char *dc[] = {"Systeem is gelijkspanning (LED lichtinstallatie bijvoorbeeld)",
                        "System is DC voltage (LED lighting installation e.g.)",
                        "System ist Gleichspannung (LED-Beleuchtungsanlage zum Beispiel)"};
    trunk::Tvelmou42_form &form = trunk::velmou42_form();
    auto *zuded_spanning = zuded::velmou1_form().require<QComboBox>(QStringLiteral("CbB_secundaire_trafo_spanning"));
    for (int language = 0; language <= 2; ++language) {
        SCOPED_TRACE(language);
        services::taal = language;
        const texts::ScreenTextReport report = texts::zet_teksten_van_venster(QStringLiteral("velmou42_form"));
        EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(report.rows_applied, 19);
        EXPECT_EQ(form.require<QCheckBox>(QStringLiteral("CB_is_DC"))->text(), QString::fromUtf8(dc[language]));
        auto *spanning = form.require<QComboBox>(QStringLiteral("CbB_spanning"));
        ASSERT_EQ(spanning->count(), zuded_spanning->count());
        for (int i = 0; i < spanning->count(); ++i)
            EXPECT_EQ(spanning->itemText(i), zuded_spanning->itemText(i));
        auto *type = form.require<QComboBox>(QStringLiteral("CbB_aftakkingIsmotor1"));
        EXPECT_EQ(type->count(), 6);
        EXPECT_EQ(type->maxVisibleItems(), 6);
        for (const char *name : {"CbB_aantallampenpermast", "CbB_aansluitingtussenwelkefasen", "CbB_aftakkingIsmotor1"})
            EXPECT_EQ(form.require<QComboBox>(QString::fromLatin1(name))->currentIndex(), -1) << name;
    }
    services::taal = 1;
}

} // namespace
} // namespace velmo::shell
