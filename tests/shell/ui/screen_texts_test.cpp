// The screen texts on the program's windows: a run per language through the real tables, the
// exact strings the main window and the help viewer get, a switch through all languages, and
// the language items of the main menu.
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "help/ui/vqmhelp_form.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "platform/ui/control_properties.h"
#include "platform/user_interaction.h"
#include "services/button_texts.h"
#include "services/language.h"
#include "shell/ui/Instellingen_algemeen_al_form.h"
#include "shell/ui/velmomnu_form.h"
#include "support/scripted.h"
#include "texts/screen_text_table.h"
#include "texts/ui/screen_texts.h"
#include "transformer/ui/velmou31_form.h"

#include <QAction>
#include <QComboBox>
#include <QMap>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

class ScreenTextsOnWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_language = services::taal;
        velmomnu_form();
        Instellingen_algemeen_al_form();
        help::vqmhelp_form();
        help::vqmhelpzieook_form();
    }
    void TearDown() override
    {
        services::taal = saved_language;
        // The main window is made again by the next test that needs it.
        release_velmomnu_form();
    }

    // The current value of every row any language sets on a window that exists.
    static QMap<QString, QString> shown_texts()
    {
        QMap<QString, QString> shown;
        for (const QString &language : {QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de")})
            for (const texts::RunStep &step : texts::screen_text_run())
                if (step.kind == texts::RunStep::Kind::Block)
                    for (const texts::ScreenTextRow &row : texts::screen_text_table(language, step.table).rows) {
                        const QString control = row.control == step.window ? QString() : row.control;
                        const platform::PropertyResult value = platform::get_property(step.window, control, row.property);
                        if (value.ok())
                            shown[step.window + QLatin1Char('.') + row.control + QLatin1Char('.') + row.property] =
                                value.value.toStringList().join(QLatin1Char('|')) + value.value.toString();
                    }
        return shown;
    }

    static QString text_of(const char *window, const char *control, const char *property)
    {
        return platform::get_property(QString::fromLatin1(window), QString::fromLatin1(control), QString::fromLatin1(property))
            .value.toString();
    }

    int saved_language = 1;
};

TEST_F(ScreenTextsOnWindows, ExactStringsOfEachLanguage)
{
    const QString b(1, QLatin1Char(' '));
    const struct {
        const char *window, *control, *property;
        QString nl, en, de;
    } golden[] = {
        {"velmomnu_form", "MNU_File1", "Caption", "Bestand", "File", "Datei"},
        {"velmomnu_form", "MNU_exit1", "Caption", "E&inde" + QString(58, u' ') + "Alt X", "E&xit" + QString(57, u' ') + "Alt+X",
         "Velmo++ beenden" + QString(38, u' ') + "Alt+F4"},
        {"velmomnu_form", "MNU_diverse_berekening", "Caption", "&Diverse..." + QString(30, u' '),
         "&Diverse..." + QString(34, u' '), "&Diverse..." + QString(31, u' ')},
        {"velmomnu_form", "MNU_Open1", "Caption", "&Inladen..." + QString(50, u' ') + "Ctrl O",
         "&Open..." + QString(50, u' ') + "Ctrl+O", QString::fromUtf8("Öffnen...") + QString(51, u' ') + "Ctrl+O"},
        {"velmomnu_form", "MNU_print_list_cables", "Caption", "Afdrukken velmolijst ", "Print zuded list ", "Velmoliste Drucken"},
        {"velmomnu_form", "SMNU_land_at", "Caption", "Oostenrijk", "Austria", QString::fromUtf8("Österreich")},
        {"velmomnu_form", "SB_save", "Hint", "Berekening opslaan (zonder naar een bestandsnaam te vragen)",
         "Save calculation (without a request for the filename)",
         "Berechnung speichern (ohne nach einem Dateinamen zu fragen)"},
        {"velmomnu_form", "IMG_velmo", "Hint", " Opent de module voor de berekening van een enkele velmo ",
         " Opens the zuded calculation module ", QString::fromUtf8(" Öffnet das Velmoberechnungsmodul ")},
        {"velmomnu_form", "velmomnu_form", "Caption", "", "", ""},
        {"vqmhelp_form", "vqmhelp_form", "Caption", QString(151, u' ') + "HELP", QString(151, u' ') + "HELP",
         QString(151, u' ') + "HILFE"},
        {"vqmhelp_form", "B_close", "Caption", "&Sluiten", "&Close", QString::fromUtf8("&Schließen")},
        {"vqmhelp_form", "B_close", "Hint", " Helpvenster sluiten ", " Close help window ", QString::fromUtf8(" Hilfefenster schließen ")},
        {"vqmhelp_form", "B_terug", "Caption", "&Terug", "&Back", QString::fromUtf8("&Zurück")},
        {"Instellingen_algemeen_al_form", "Instellingen_algemeen_al_form", "Caption", "Algemene instellingen",
         "General settings", "Allgemeine Einstellungen"},
        {"Instellingen_algemeen_al_form", "CbB_alwayssinglecablemoduleadvanced", "Text", " nee", " no", " nein"},
        {"Instellingen_algemeen_al_form", "CbB_land", "Text", QString::fromUtf8(" België"), " Belgium", " Belgien"},
        {"vqmhelpzieook_form", "vqmhelpzieook_form", "Caption", " Kies een ' Zie ook' item..",
         " Choose an ' See also' item..", QString::fromUtf8(" Wählen' Siehe auch' Item..")},
    };
    for (int language = 0; language <= 2; ++language) {
        services::taal = language;   // as the callers set it, for the generated country list
        const texts::ScreenTextReport report = texts::Zet_taal(language, -1);
        EXPECT_GT(report.rows_applied, 50);
        for (const auto &g : golden) {
            SCOPED_TRACE(std::string(g.control) + "." + g.property + " in language " + std::to_string(language));
            EXPECT_EQ(text_of(g.window, g.control, g.property), language == 0 ? g.nl : language == 1 ? g.en : g.de);
        }
        EXPECT_EQ(services::B_print_caption, language == 0 ? "Af&drukken" : language == 1 ? "&Print" : "&Ausdrucken")
            << "the shared button texts come first in every run";
        EXPECT_EQ(platform::get_property(QStringLiteral("Instellingen_algemeen_al_form"), QStringLiteral("CbB_land"),
                                         QStringLiteral("Items"))
                      .value.toStringList()
                      .size(),
                  11);
    }
}

TEST_F(ScreenTextsOnWindows, ASwitchThroughAllLanguagesLeavesWhatOneRunOfTheLastGives)
{
    texts::Zet_taal(0, -1);
    const QMap<QString, QString> dutch = shown_texts();
    texts::Zet_taal(1, -1);
    const QMap<QString, QString> english = shown_texts();
    EXPECT_NE(english, dutch);
    texts::Zet_taal(2, -1);
    texts::Zet_taal(0, -1);
    const QMap<QString, QString> again = shown_texts();
    ASSERT_EQ(again.keys(), dutch.keys());
    for (const QString &row : dutch.keys())
        EXPECT_EQ(again[row], dutch[row]) << row.toStdString();
}

TEST_F(ScreenTextsOnWindows, WindowsNotMadeAreSkippedAndListedAndOtherLanguagesChangeNothing)
{
    const texts::ScreenTextReport report = texts::Zet_taal(2, -1);
    EXPECT_TRUE(report.skipped_windows.contains(QStringLiteral("Kiesmodule_form")));
    EXPECT_FALSE(report.skipped_windows.contains(QStringLiteral("velmomnu_form")));
    const QMap<QString, QString> german = shown_texts();
    for (const int other : {3, 4, 5, -1}) {
        services::taal = other;
        const texts::ScreenTextReport none = texts::teksten_per_taal_inladen(-1);
        EXPECT_EQ(none.rows_applied, 0);
    }
    EXPECT_EQ(shown_texts(), german) << "French, Spanish and the sixth language keep the texts shown";
}

TEST_F(ScreenTextsOnWindows, TheLanguageItemsSwitchTheTextsAndTheProjectLanguage)
{
    model::reset_notice_flags();
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("Sprachwahl"));
    QAction *german = velmomnu_form().find<QAction>(QStringLiteral("SMNU_taal_de"));
    ASSERT_NE(german, nullptr);
    german->trigger();
    EXPECT_EQ(services::taal, 2);
    EXPECT_EQ(model::project_globals().taal_van_de_file, 2);
    EXPECT_EQ(text_of("velmomnu_form", "MNU_File1", "Caption"), QStringLiteral("Datei"));
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(velmomnu_form().windowTitle().isEmpty()) << "the title is written again after the run";
}

// Windows made in one language and then the language chosen from the main menu: what their
// own code wrote when they were made follows the change, and a caption the new language's
// table leaves to the window shows what the window shows at a start in that language.
TEST_F(ScreenTextsOnWindows, TheLanguageItemsRewordWhatWindowsBuiltBeforeTheChange)
{
    model::reset_notice_flags();
    services::taal = 2;
    texts::Zet_taal(2, -1);
    transformer::Tvelmou31_form &parameter_set = transformer::velmou31_form();
    dialogs::TEdit_veiligheidgegevens_al_form &device = dialogs::Edit_veiligheidgegevens_al_form();
    QComboBox *screens = parameter_set.find<QComboBox>(QStringLiteral("CbB_afscherming"));
    ASSERT_NE(screens, nullptr);
    screens->setCurrentIndex(2);
    ASSERT_EQ(screens->itemText(1), QStringLiteral("abgeschirmt HD 604"));
    ASSERT_EQ(text_of("Edit_veiligheidgegevens_al_form", "L_max_kortsluittijd2", "Caption"), QStringLiteral("Sek"));

    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("taal"));
    velmomnu_form().find<QAction>(QStringLiteral("SMNU_taal_nl"))->trigger();
    EXPECT_EQ(screens->itemText(1), QStringLiteral("afgeschermd HD 604"));
    EXPECT_EQ(screens->currentIndex(), 2) << "the list keeps its choice";
    EXPECT_EQ(text_of("Edit_veiligheidgegevens_al_form", "L_max_kortsluittijd2", "Caption"), QStringLiteral("sec"));

    user->answer_message(platform::ResultFirst, QStringLiteral("language"));
    velmomnu_form().find<QAction>(QStringLiteral("SMNU_taal_en"))->trigger();
    EXPECT_EQ(screens->itemText(1), QStringLiteral("screened HD 604"));
    EXPECT_EQ(text_of("Edit_veiligheidgegevens_al_form", "L_max_kortsluittijd2", "Caption"), QStringLiteral("sec"));
    (void)device;
    transformer::release_velmou31_form();
    dialogs::release_Edit_veiligheidgegevens_al_form();
}

} // namespace
} // namespace velmo::shell
