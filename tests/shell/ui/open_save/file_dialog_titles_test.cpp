// Every file dialog the program opens, reached as a user reaches it and cancelled there: its
// title says what it does and its filter names the kind of file, in Dutch, English and German.
#include "dialogs/ui/Edit_userveiligheid_al_form.h"
#include "dialogs/ui/Edit_uservelmoopbouw_al_form.h"
#include "files/parameter_set_file.h"
#include "list/ui/Velmou53_form.h"
#include "list/ui/velmou5_form.h"
#include "print/ui/vqmprinterlogo_form.h"
#include "shell/ui/Instellingen_algemeen_al_form.h"
#include "shell/ui/main_menu_fixture.h"
#include "shell/ui/setup_download.h"
#include "trunk/ui/velmou4_form.h"

#include <array>
#include <functional>
#include <vector>

namespace velmo::shell {
namespace {

using Texts = std::array<const char *, 3>;   // Dutch, English, German

const Texts csv_files{"CSV-bestanden (*.csv)", "CSV files (*.csv)", "CSV-Dateien (*.csv)"};
const Texts settings_files{"instellingenbestanden (*.dat)", "settings files (*.dat)", "Einstellungsdateien (*.dat)"};
const Texts one_set{"parametersetbestanden (*.pmt)", "parameter set files (*.pmt)", "Parametersatzdateien (*.pmt)"};
const Texts every_set{"alle parametersets (*.pmts)", "all parameter sets (*.pmts)", "alle Parametersätze (*.pmts)"};
const Texts constructions{"eigen velmoconstructies (*.ucf)", "user zuded constructions (*.ucf)",
                          "eigene Velmokonstruktionen (*.ucf)"};
const Texts characteristics{"eigen veiligheidkarakteristieken (*.upd)", "user protection characteristics (*.upd)",
                            "eigene Schutz-Charakteristiken (*.upd)"};

struct Dialog {
    const char *what;
    std::function<void()> open;   // the user's way to it
    bool save;
    Texts title;
    Texts filter;
    // The answers on the way there that its messages' focused buttons do not give.
    std::function<void()> answers_first = [] {};
};

class FileDialogTitles : public MainMenuCommands {
protected:
    static void in_settings(const char *button)
    {
        // The language chosen there is the one the program shows, so the window says nothing of it.
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("language"),
                                    QString::number(services::taal));
        ModalDriver driver;
        driver.expect(QStringLiteral("Instellingen_algemeen_al_form"), [button](Form &form) {
            EXPECT_TRUE(platform::click(form, QString::fromLatin1(button)));
            platform::click(form, QStringLiteral("B_close"));
        });
        do_mnu_instellingen_algemeen();
        EXPECT_EQ(driver.pending(), 0);
    }
    static files::ParameterSet zuded_set()
    {
        model::DataModel &m = model::data_model();
        return {m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand, m.schakeling_afgaand_r2};
    }
    template <class Window> static void click(Window &window, const char *name)
    {
        EXPECT_TRUE(platform::click(window, QString::fromLatin1(name))) << name;
    }
    template <class Window> static void trigger(Window &window, const char *item)
    {
        window.template require<QAction>(QString::fromLatin1(item))->trigger();
    }
};

TEST_F(FileDialogTitles, EachSaysWhatItDoesAndOffersItsFilesInTheUsersLanguage)
{
    const Texts project_open_filter{"Velmo++ bestanden (*.zlk);;Velmo++ backupbestanden (*.bak)",
                                    "Velmo++ files (*.zlk);;Velmo++ backup files (*.bak)",
                                    "Velmo++ Dateien (*.zlk);;Velmo++ Sicherungsdateien (*.bak)"};
    // What the way to a dialog tells or asks besides (the CSV settings, a calculation's notices)
    // takes the button the box focuses; a file choice the script did not foresee fails.
    user->set_failure_handler([](const QString &text) {
        if (!text.startsWith(QLatin1String("Unexpected message")) && !text.startsWith(QLatin1String("Unexpected value query")))
            ADD_FAILURE() << text.toStdString();
    });
    // The user chose not to save the New: no calculation asks for it again.
    model::zet_getoond(model::NoticeFlag::getoond_filenogniet_opgeslagen, 3);
    QString description;
    const std::vector<Dialog> dialogs{
        {"project open", [this] { menu_item("MNU_Open1")->trigger(); }, false,
         {"Berekening inladen", "Open calculation", "Berechnung öffnen"}, project_open_filter},
        {"project save as", [] { save_as(); }, true,
         {"Berekening opslaan als", "Save calculation as", "Berechnung speichern unter"},
         {"Velmo++ bestanden (*.zlk)", "Velmo++ files (*.zlk)", "Velmo++ Dateien (*.zlk)"}},
        {"parameter set export", [] { files::do_export_parameterset(5, 51, false, QStringLiteral("set"), zuded_set()); },
         true, {"Parameterset exporteren", "Export parameter set", "Parametersatz exportieren"}, one_set},
        {"parameter sets export", [] { files::do_export_parameterset(5, 51, true, QStringLiteral("sets"), zuded_set()); },
         true, {"Alle parametersets exporteren", "Export all parameter sets", "Alle Parametersätze exportieren"}, every_set},
        {"parameter set import", [&description] { files::do_import_parameterset(5, 51, false, false, description, zuded_set()); },
         false, {"Parameterset importeren", "Import parameter set", "Parametersatz importieren"}, one_set},
        {"parameter sets import", [&description] { files::do_import_parameterset(5, 51, true, false, description, zuded_set()); },
         false, {"Alle parametersets importeren", "Import all parameter sets", "Alle Parametersätze importieren"}, every_set},
        {"settings backup", [] { in_settings("B_backup_registry"); }, true,
         {"Backup maken van de vaste instellingen", "Back up the fixed settings", "Feste Einstellungen sichern"},
         settings_files},
        {"settings restore", [] { in_settings("B_restore_registry"); }, false,
         {"Vaste instellingen herstellen uit een bestand", "Restore the fixed settings from a file",
          "Feste Einstellungen aus einer Datei wiederherstellen"},
         settings_files},
        {"folder for calculations", [] { in_settings("B_mydocs_alternatief"); }, false,
         {"Standaardmap voor berekeningen: klik een bestand in de map",
          "Standard folder for calculations: click any file in the folder",
          "Standardordner für Berechnungen: klicken Sie eine Datei im Ordner an"},
         {"alle bestanden (*)", "all files (*)", "alle Dateien (*)"}},
        {"setup download", [] { download_new_setup(QStringLiteral("7.6.1-65")); }, true,
         {"Nieuwe setup opslaan", "Save the new setup", "Neues Setup speichern"},
         {"programma's (*.exe)", "executables (*.exe)", "Programme (*.exe)"},
         [this] {
             user->answer_message(platform::ResultFirst);   // retrieve it
             user->answer_message(platform::ResultFirst);   // and install it oneself
         }},
        {"print logo", [] { click(print::vqmprinterlogo_form(), "B_logofilename"); }, false,
         {"Logo voor de afdruk kiezen", "Choose the logo for the printout", "Logo für den Ausdruck wählen"},
         {"logobestanden (*.jpg *.png)", "logo files (*.jpg *.png)", "Logodateien (*.jpg *.png)"}},
        {"user construction export", [] { click(dialogs::Edit_uservelmoopbouw_al_form(), "B_export"); }, true,
         {"Eigen velmoconstructie exporteren", "Export user zuded construction", "Eigene Velmokonstruktion exportieren"},
         constructions},
        {"user construction import", [] { click(dialogs::Edit_uservelmoopbouw_al_form(), "B_import"); }, false,
         {"Eigen velmoconstructie importeren", "Import user zuded construction", "Eigene Velmokonstruktion importieren"},
         constructions},
        {"user characteristic export", [] { click(dialogs::Edit_userveiligheid_al_form(), "B_export"); }, true,
         {"Eigen veiligheidkarakteristieken exporteren", "Export user protection characteristics",
          "Eigene Schutz-Charakteristik exportieren"},
         characteristics},
        {"user characteristic import", [] { click(dialogs::Edit_userveiligheid_al_form(), "B_import"); }, false,
         {"Eigen veiligheidkarakteristieken importeren", "Import user protection characteristics",
          "Eigene Schutz-Charakteristik importieren"},
         characteristics},
        {"zuded CSV export", [] { trigger(zuded::velmou1_form(), "PMNU_export_CSV"); }, true,
         {"Velmo exporteren naar CSV", "Export zuded to CSV", "Velmo nach CSV exportieren"}, csv_files,
         [this] {
             user->answer_values(QStringList{QStringLiteral("P1"), QStringLiteral("MCC")});   // from and to
             user->answer_message(platform::ResultFirst, QStringLiteral("CSV"));             // only to the file
         }},
        {"list CSV export", [] { trigger(list::velmou5_form(), "PMNU_Export"); }, true,
         {"Velmolijst exporteren naar CSV", "Export zuded list to CSV", "Velmoliste nach CSV exportieren"}, csv_files},
        {"list CSV import", [] { trigger(list::velmou5_form(), "PMNU_Import"); }, false,
         {"Velmolijst importeren uit CSV", "Import zuded list from CSV", "Velmoliste aus CSV importieren"}, csv_files},
        {"network result CSV export", [] { click(list::Velmou53_form(), "B_export"); }, true,
         {"Netwerkresultaat exporteren naar CSV", "Export network result to CSV", "Netzwerkergebnis nach CSV exportieren"},
         csv_files},
        {"trunk CSV export", [] { trigger(trunk::velmou4_form(), "PMNU_Export"); }, true,
         {"Stamvelmotabel exporteren naar CSV", "Export trunk table to CSV", "Stammvelmotabelle nach CSV exportieren"},
         csv_files},
        {"trunk CSV import", [] { trigger(trunk::velmou4_form(), "PMNU_Import"); }, false,
         {"Stamvelmotabel importeren uit CSV", "Import trunk table from CSV", "Stammvelmotabelle aus CSV importieren"},
         csv_files},
    };
    for (const Dialog &dialog : dialogs) {
        for (int language = 0; language <= 2; ++language) {
            SCOPED_TRACE(std::string(dialog.what) + " in language " + std::to_string(language));
            services::taal = language;
            user->clear_records();
            dialog.answers_first();
            user->answer_file(std::nullopt);
            dialog.open();
            user.verify_done();
            ASSERT_EQ(user->file_choices().size(), 1u);
            const platform::FileChoice &asked = user->file_choices().front();
            EXPECT_EQ(asked.save, dialog.save);
            EXPECT_EQ(asked.title.toStdString(), dialog.title[std::size_t(language)]);
            EXPECT_EQ(asked.filter.toStdString(), dialog.filter[std::size_t(language)]);
        }
    }
    services::taal = 1;
}

} // namespace
} // namespace velmo::shell
