// The general and calculation settings windows and the CSV settings window, driven headless
// after a real New: what they show, what they store and what they refuse.
#include "files/csv_fields.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/settings_store.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/unit_conversion.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "dialogs/ui/Edit_DrieTweefasenkortsl_al_form.h"
#include "shell/ui/Instellingen_algemeen_al_form.h"
#include "shell/ui/Instellingen_berekening_al_form.h"
#include "shell/ui/vqmcsv_form.h"
#include "sizing/short_circuit_extremes.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cmath>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

using platform::Form;

// Runs the settings windows without a person at them: a test queues handlers on a ModalDriver and
// answers on the scripted user, then calls the menu function or form, and the handler works the
// window while that call blocks. Handlers and answers therefore have to be in place before the
// call. Results are checked in the settings store, in the global model and service state, and in
// the messages shown. The fixture points the store at a file in a temporary folder, and its
// helpers read and write the same key as the windows.
class SettingsWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_store = platform::SettingsStore::file_path();
        // The store has to point at the temporary file before the New project is made, so that
        // settings touched from here on stay out of the store that was in use.
        platform::SettingsStore::set_file_path(folder.filePath(QStringLiteral("velmo.ini")));
        ASSERT_TRUE(test::make_shipped_new_project());
        services::land = 0;
        services::versie_nummer = 761;
        // Language 1 and country 0, the latter equal to services::land above, keep the general
        // window quiet. A test that stores 0 and 2 instead has to answer one message for each.
        store("language", "1");
        store("country", "0");
    }
    // The path is static and outlives the fixture. It is put back here because the temporary
    // folder disappears when the fixture object is destroyed, after TearDown.
    void TearDown() override { platform::SettingsStore::set_file_path(saved_store); }

    // Gives the stored text as it is, so switches are compared as words such as "true" or "ja" and
    // numbers as strings.
    static QString setting(const char *name)
    {
        return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
    }
    static void store(const char *name, const char *value)
    {
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name),
                                    QString::fromLatin1(value));
    }
    // setText replaces the whole content and emits textChanged but not textEdited, so the field
    // changes without imitating single keystrokes.
    static void type(Form &form, const char *field, const char *text)
    {
        form.find<QLineEdit>(QString::fromLatin1(field))->setText(QString::fromUtf8(text));
    }
    // Qt emits activated only for a choice made by the user, so it is emitted by hand. The index
    // is set first, so that a slot reading currentIndex finds the new choice.
    static void choose(Form &form, const char *box, int index)
    {
        auto *combo = form.find<QComboBox>(QString::fromLatin1(box));
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }

    // gtest builds a new fixture object for each test, so each one starts with an empty folder and
    // thus an empty settings file.
    QTemporaryDir folder;
    QString saved_store;
    test::ScriptedScope user;
};

TEST_F(SettingsWindows, CalculationSettingsApplyTheValuesInRangeOnClosing)
{
    model::DataModel &m = model::data_model();
    model::ProgramState &s = model::program_state();
    // Read before any window opens, because the last row must end on exactly this value. That row
    // types a number 0.00000005 higher, half of the threshold named below.
    const double copper = s.elektrische_weerstand_coeff_Cu;
    // A resistivity that moves by less than 0.0000001 counts as unchanged.
    const std::string nearly_copper = QString::number(copper + 0.00000005, 'f', 8).replace(QLatin1Char('.'), QLatin1Char(',')).toStdString();
    // The value is a function so that it is read after the window has closed, while the expected
    // number is fixed when the table is built.
    struct Case {
        const char *field, *text;
        std::function<double()> value;
        double expected;
    };
    // The rows run in order on shared state, so a refused entry is checked against what an earlier
    // row left: 30 is taken as parallel count and 31 then leaves 30, 19,99 is taken and 20 leaves
    // 19.99. The array rows sample one element, such as [2000], to show that a setting reaches the
    // circuits and not just a global. Texts with a comma and with a point both occur.
    const std::vector<Case> cases = {
        {"E_maxparallel", "2", [&] { return s.velmo_parallel_max; }, double(s.velmo_parallel_max)},
        {"E_maxparallel", "30", [&] { return s.velmo_parallel_max; }, 30},
        {"E_maxparallel", "31", [&] { return s.velmo_parallel_max; }, 30},
        {"E_Imax_bij_magnvertraagd", "9,99", [&] { return s.Imax_bij_magnvertraagd; }, s.Imax_bij_magnvertraagd},
        {"E_Imax_bij_magnvertraagd", "150", [&] { return s.Imax_bij_magnvertraagd; }, 150},
        {"E_Imax_bij_magnvertraagd", "150.01", [&] { return s.Imax_bij_magnvertraagd; }, 150},
        {"E_terugwerking", "19,99", [&] { return s.terugwerking; }, 19.99},
        {"E_terugwerking", "20", [&] { return s.terugwerking; }, 19.99},
        {"E_tijd_thermisch_vanaf", "3", [&] { return m.schakeling_trunk[12].tijd_thermisch_vanaf; }, 7},
        {"E_tijd_magn_vanaf", "0,05", [&] { return m.schakeling_paramset[2000].tijd_magn_vanaf; }, 0.05},
        {"E_dumax_aanloop", "12,5", [&] { return m.zlk_branch[2000].dumax_motor_start; }, 12.5},
        {"E_dumax_aanloop", "x", [&] { return m.zlk_supply.dumax_motor_start; }, 12.5},
        {"E_R_cu", nearly_copper.c_str(), [&] { return s.elektrische_weerstand_coeff_Cu; }, copper},
    };
    // Each row opens and closes a window of its own, so a value is applied by that closing and not
    // by a later row.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.text);
        platform::ModalDriver driver;
        // Capturing the row by reference is sound because the menu call below returns only after
        // the handler has run.
        driver.expect(QStringLiteral("Instellingen_berekening_al_form"), [&c](Form &form) {
            type(form, c.field, c.text);
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        do_mnu_instellingen_berekening();
        // Without this check a refused row would also pass if the window had never opened, since
        // its expected value is the one already there.
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_DOUBLE_EQ(c.value(), c.expected);
    }
    EXPECT_EQ(setting("velmo_parallel_max"), QStringLiteral("30")) << "only the parallel count outlives the run";
    EXPECT_TRUE(user->messages().empty()) << "values out of range are ignored without a word";
}

TEST_F(SettingsWindows, AChangedResistivityIsAnnouncedOnceAndReachesTheCableTypes)
{
    // One answer is queued although both copper and aluminium are changed below, so a single
    // notice has to cover the two.
    user->answer_message(platform::ResultFirst, QStringLiteral("Note that you have set a differently specific electrical resistance"));
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        const QString shown = QString::number(model::program_state().elektrische_weerstand_coeff_Cu, 'f', 5);
        EXPECT_EQ(form.find<QLineEdit>(QStringLiteral("E_R_cu"))->text(), services::punt_naar_komma(shown))
            << "five decimals and the decimal sign of the window's other numbers";
        EXPECT_EQ(form.find<QLineEdit>(QStringLiteral("E_R_cu"))->text().contains(QLatin1Char(',')),
                  form.find<QLineEdit>(QStringLiteral("E_terugwerking"))->text().contains(QLatin1Char(',')));
        // One entry uses a comma and the other a point; both must be read as the decimal sign,
        // giving 0.0175 and 0.029.
        type(form, "E_R_cu", "0,0175");
        type(form, "E_R_al", "0.029");
        platform::click(form, QStringLiteral("B_close"));
    });
    do_mnu_instellingen_berekening();
    EXPECT_DOUBLE_EQ(model::program_state().elektrische_weerstand_coeff_Cu, 0.0175);
    EXPECT_DOUBLE_EQ(model::program_state().elektrische_weerstand_coeff_Al, 0.029);
    // Records that a copper row was found; a type table without one would otherwise let the loop
    // finish with nothing checked.
    bool copper_type_seen = false;
    // The table is counted from 1 up to and including velmotypen_aantal, and the search stops at
    // the first copper type.
    for (int row = 1; row <= model::velmotypen_aantal && !copper_type_seen; ++row)
        if (model::velmotypen()[row].kern_materiaal.text().toUpper() == QLatin1String("CU")) {
            // The cable type holds its own copy of the resistivity, so a new global value alone
            // would not be enough.
            EXPECT_DOUBLE_EQ(model::velmotypen()[row].soortelijke_weerstand_fase, 0.0175);
            copper_type_seen = true;
        }
    EXPECT_TRUE(copper_type_seen);
}

TEST_F(SettingsWindows, GeneralSettingsStoreEachChangeAtOnce)
{
    store("gradenCF", "True");
    // Level 1 already shows as yes, at index 1. Choosing yes again must still raise the stored
    // level to 2.
    store("advanced_version_advancedmode", "1");
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Instellingen_algemeen_al_form"), [](Form &form) {
        EXPECT_EQ(form.find<QComboBox>(QStringLiteral("CbB_degrees"))->currentIndex(), 0) << "True shows °C";
        EXPECT_EQ(form.find<QComboBox>(QStringLiteral("CbB_alwayssinglecablemoduleadvanced"))->currentIndex(), 1);
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_default_netspanning2"))->text(),
                  QStringLiteral("(set: 10kV / 400V / 50Hz / AC)"));
        choose(form, "CbB_degrees", 1);
        // The box already stands at index 1, so setCurrentIndex changes nothing here; the
        // activated signal sent by choose is what makes the window store the level.
        choose(form, "CbB_alwayssinglecablemoduleadvanced", 1);
        // The country number is not the position in the list, so 22 is converted to an item index
        // before it is chosen. The store must end up with the number again.
        choose(form, "CbB_land", services::Omzetten_land_naar_CbBoxitemnr_land(22));
        auto *backup = form.find<QCheckBox>(QStringLiteral("CB_backupmakenbyberekenen"));
        backup->click();
        // Read while the window is still open, which shows that the change is stored by the click
        // and not by closing. The expected word follows the box's new state, so the state it
        // started in does not matter.
        EXPECT_EQ(setting("backupmakenbyberekenen"), backup->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(do_mnu_instellingen_algemeen()) << "a new temperature unit needs the screen texts again";
    EXPECT_EQ(setting("gradenCF"), QStringLiteral("false"));
    EXPECT_FALSE(services::GradenCF_is_C);
    EXPECT_EQ(setting("advanced_version_advancedmode"), QStringLiteral("2")) << "yes stores the most detailed level";
    EXPECT_EQ(setting("country"), QStringLiteral("22"));
    EXPECT_EQ(services::land, 22);
}

TEST_F(SettingsWindows, AFileClickedInAFolderMakesItTheProjectsFolder)
{
    // This name stands for a project that has not been saved to a file, which is what lets the
    // project path follow the chosen folder at the end.
    services::projekt_filenaam = QStringLiteral("noname");
    const QString projects = folder.filePath(QStringLiteral("projects"));
    ASSERT_TRUE(QDir().mkpath(projects));
    // The two answers serve two clicks on the same button: first a file, then nothing, as when the
    // file dialog is cancelled. The file any.zlk is not created; just its folder counts.
    user->answer_file(QDir(projects).filePath(QStringLiteral("any.zlk")), QStringLiteral("click any"));
    user->answer_file(std::nullopt, QStringLiteral("click any"));
    platform::ModalDriver driver;
    driver.expect([&projects](Form &form) {
        platform::click(form, QStringLiteral("B_mydocs_alternatief"));
        // Checked between the two clicks, so it sees the result of the first alone; the checks
        // after the window closes show that the cancelled second click kept it.
        EXPECT_EQ(form.find<QLineEdit>(QStringLiteral("E_mydocs_alternatief"))->text(), projects);
        platform::click(form, QStringLiteral("B_mydocs_alternatief"));   // cancelled: nothing changes
        platform::click(form, QStringLiteral("B_close"));
    });
    do_mnu_instellingen_algemeen();
    EXPECT_EQ(setting("mydocs_alternatief_path"), projects);
    EXPECT_EQ(setting("mydocs_alternatief_janee"), QStringLiteral("ja"));
    EXPECT_EQ(services::dir_mijndocs, projects);
    EXPECT_EQ(services::projekt_filepath, projects) << "a project without a file yet goes there too";
}

TEST_F(SettingsWindows, GeneralSettingsNameAStoredLanguageAndCountryThatDiffer)
{
    // These replace the values from SetUp. In the messages below, 0 is named as Dutch and 2 as DE.
    store("language", "0");
    store("country", "2");
    user->answer_message(platform::ResultFirst, QStringLiteral("The set language in Velmo++ (Dutch) differs"));
    user->answer_message(platform::ResultFirst, QStringLiteral("The set country in Velmo++ (DE) differs"));
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        // The list text begins with a space, which is part of the item and has to be in the
        // comparison.
        EXPECT_EQ(form.find<QComboBox>(QStringLiteral("CbB_land"))->currentText(), QStringLiteral(" Germany"));
        platform::click(form, QStringLiteral("B_close"));
    });
    // No temperature unit was changed, so the caller is not asked to build the screen texts again.
    EXPECT_FALSE(do_mnu_instellingen_algemeen());
}

TEST_F(SettingsWindows, CsvWindowStoresItsSettingsWhenClosed)
{
    platform::ModalDriver driver;
    // The click on B_CSV opens the second window and returns after that one has closed, so both
    // handlers are queued before the first window opens.
    driver.expect(QStringLiteral("Instellingen_algemeen_al_form"),
                  [](Form &form) { platform::click(form, QStringLiteral("B_CSV")); platform::click(form, QStringLiteral("B_close")); });
    driver.expect(QStringLiteral("vqmcsv_form"), [](Form &form) {
        form.find<QCheckBox>(QStringLiteral("CB_surroundwithquotes"))->setChecked(false);
        form.find<platform::RadioGroup>(QStringLiteral("RG_decimalepuntkomma"))->set_item_index(1);
        form.find<QComboBox>(QStringLiteral("CbB_seperator"))->setCurrentText(QStringLiteral(";"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_mnu_instellingen_algemeen();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(setting("cvsquoates"), QStringLiteral("false"));
    EXPECT_EQ(setting("cvsitemindex"), QStringLiteral("1"));
    EXPECT_EQ(setting("cvsseperator"), QStringLiteral(";"));
    // The separator in use has to change with the closing itself, before the settings are loaded
    // again below.
    EXPECT_EQ(files::CSV_seperator, QLatin1Char(';'));
    // Reads the settings back from the store, so the two checks that follow cover the stored words
    // and not what the window left in memory.
    files::inladen_cvs_instellingen();
    EXPECT_FALSE(files::csv_settings().quotes);
    EXPECT_EQ(files::csv_settings().decimal_index, 1);
}

// A double quote encloses fields and cannot separate them: the window refuses it with a
// message, and the separator the user had stays.
TEST_F(SettingsWindows, CsvWindowRefusesTheDoubleQuoteAsSeparator)
{
    // A known separator is stored and then loaded, so that both the store and the value in use
    // have something to keep when the entry is refused.
    store("cvsseperator", ";");
    files::inladen_cvs_instellingen();
    user->answer_message(platform::ResultFirst, QStringLiteral("A double quote (\") encloses fields"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmcsv_form"), [](Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_seperator"))->setCurrentText(QStringLiteral("\""));
        platform::click(form, QStringLiteral("B_close"));
    });
    vqmcsv_form().show_settings();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(setting("cvsseperator"), QStringLiteral(";"));
    EXPECT_EQ(files::CSV_seperator, QLatin1Char(';'));
}

TEST_F(SettingsWindows, CsvNoticesComeUntilTheUserSaysNotAgainAndTheNextNewBringsThemBack)
{
    user->answer_message(platform::ResultSecond, QStringLiteral("Is the CSV format correct?"));
    user->answer_message(platform::ResultThird, QStringLiteral("empty lines in the .CSV are not allowed"));
    // The second button of the format question makes the call return false, which tells the
    // importer to stop.
    EXPECT_FALSE(do_tonen_info_CSV_format(true)) << "the import was cancelled";
    EXPECT_TRUE(do_tonen_info_CSV_format(false)) << "an export after not again: no question";

    // The third button of the format question leads to the CSV settings.
    files::inladen_cvs_instellingen();
    // The question can come back here because the CSV settings were loaded again just before; the
    // export above passed without it.
    user->answer_message(platform::ResultThird, QStringLiteral("Is the CSV format correct?"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmcsv_form"), [](Form &form) { platform::click(form, QStringLiteral("B_close")); });
    // Choosing the settings button still counts as going ahead: the call returns true once the CSV
    // window has closed.
    EXPECT_TRUE(do_tonen_info_CSV_format(false));
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(SettingsWindows, BackupAndRestoreRoundTripAndSkipWhatTheProgramWouldRefuse)
{
    // Three values that can be recognised later: an ordinary one, the one in the last pair of the
    // file, and a punctuation mark.
    store("Voltage_LS", "230");
    store("favo_velmo_40", "17");
    store("cvsseperator", ";");
    user->answer_file(folder.filePath(QStringLiteral("carry.txt")), QStringLiteral("_backup_velmopp_settings.dat"));
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        platform::click(form, QStringLiteral("B_backup_registry"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_mnu_instellingen_algemeen();

    // A .txt name is worked on as the same name with .dat.
    QFile written(folder.filePath(QStringLiteral("carry.dat")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(written.readAll()).split(QStringLiteral("\r\n"));
    // 1 + 2 × 128 + 1 = 258; the last piece is the empty text that split leaves after the final
    // line end.
    ASSERT_EQ(lines.size(), 258) << "the version line, 128 pairs and the end of the last line";
    EXPECT_EQ(lines[0], QStringLiteral("761"));
    // A name and its value stand on lines of their own, so the value is one line below its name.
    EXPECT_EQ(lines[lines.indexOf(QStringLiteral("Voltage_LS")) + 1], QStringLiteral("230"));
    EXPECT_EQ(lines[256], QStringLiteral("17"));
    // Closed so that the same object can be opened again below and read from the start.
    written.close();

    // Another account: other values, and a file edited by hand.
    store("Voltage_LS", "400");
    store("favo_velmo_40", "3");
    // The opposite of the FALSE in the backup, so a restore that took the file's original value
    // would show.
    store("proxy", "true");
    QByteArray edited = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    written.close();
    // Only the word is removed and its line stays, as a lost line would shift each later name onto
    // a value.
    edited.replace("proxy\r\nFALSE", "proxy\r\n");   // an empty value leaves the setting alone
    // Added after the final line end, so the pairs stay aligned: one name the program does not
    // know, and one known name with a value that is not a number.
    edited.append("no_such_setting\r\n1\r\nHz\r\nfifty\r\n");
    QFile hand(folder.filePath(QStringLiteral("hand.dat")));
    ASSERT_TRUE(hand.open(QIODevice::WriteOnly));
    hand.write(edited);
    // Closing writes the buffered bytes to disk before the restore reads the file.
    hand.close();

    user->answer_file(folder.filePath(QStringLiteral("hand.dat")), QStringLiteral("Restore the fixed settings"));
    // Both rejected pairs are expected in one message, the unknown one by name and the other with
    // its value.
    user->answer_message(platform::ResultFirst, QStringLiteral("no_such_setting, Hz = fifty"));
    driver.expect([](Form &form) {
        platform::click(form, QStringLiteral("B_restore_registry"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_mnu_instellingen_algemeen();
    EXPECT_EQ(setting("Voltage_LS"), QStringLiteral("230"));
    EXPECT_EQ(setting("favo_velmo_40"), QStringLiteral("17"));
    EXPECT_EQ(setting("cvsseperator"), QStringLiteral(";"));
    EXPECT_EQ(setting("proxy"), QStringLiteral("true"));
    EXPECT_EQ(setting("Hz"), QStringLiteral("50")) << "a bad value is skipped";
    // Looks for the name itself, since an unknown setting must not be created at all.
    EXPECT_FALSE(services::exist_value_in_key_from_registry(services::keyname_registry_tbv_generalsettings,
                                                            QStringLiteral("no_such_setting")));
}

// The short-circuit kind is chosen in its own dialog behind the calculation settings window;
// the engine's largest current follows the choice at once.
TEST_F(SettingsWindows, TheShortCircuitKindDialogSetsWhatTheEngineTakesAsLargestCurrent)
{
    model::ProgramState &s = model::program_state();
    // The kind lives in the global program state, so the value found here is put back at the end
    // for the tests that follow.
    const int stored = s.kortsluiting_is_driefasen_ipv_fasefase;
    // Picks `item` in the kind dialog as a user would, then leaves by Close or by the close box.
    const auto choose_kind = [](int item, bool close) {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Instellingen_berekening_al_form"), [item, close](Form &settings) {
            // The driver is fetched through current() because this handler captures just the item
            // and the way of closing. The inner handler must be queued before the click that opens
            // the dialog.
            platform::ModalDriver *inner = platform::ModalDriver::current();
            inner->expect(QStringLiteral("Edit_DrieTweefasenkortsl_al_form"), [item, close](Form &form) {
                auto *group = form.find<platform::RadioGroup>(QStringLiteral("RG_KiesDrieTweefasenkortsl"));
                ASSERT_NE(group, nullptr);
                ASSERT_EQ(group->items().size(), 4);
                // Clicks the radio button itself, so the signals of a real choice are sent. The
                // buttons are taken in child order, which has to match the item numbers.
                group->findChildren<QRadioButton *>().at(item)->click();
                if (close) {
                    EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
                } else
                    form.reject();
            });
            EXPECT_TRUE(platform::click(settings, QStringLiteral("B_kiesFasenKortsluiting")));
            EXPECT_TRUE(platform::click(settings, QStringLiteral("B_close")));
        });
        do_mnu_instellingen_berekening();
        EXPECT_EQ(driver.pending(), 0);
    };
    // The engine on the New project's single zuded, on a loop of 0.1 Ω.
    model::lijst1 basis = model::data_model().basis_geg_afgaand;
    // basis is a copy, so these supply values steer the calculation without changing the project.
    basis.Unet = 400;
    basis.fasen_is_3 = true;
    basis.acdc_is_ac = true;
    basis.keuze_kortsluitvermogen_voeding = 1;
    // Calculates anew at each call, so it sees the kind chosen last. The impedance parts 0.06 and
    // 0.08 give √(0.0036 + 0.0064) = 0.1 Ω.
    const auto largest = [&basis] {
        model::DataModel &m = model::data_model();
        return sizing::Bereken_grootste_kleinste_kortsluitstroom({1, 0, QString()}, 0.06, 0.08, basis,
            m.schakeling_afgaand, {.grootste = true, .terugwerking_stroom = 0, .deelstromen = false, .foutnummer = 1});
    };
    // The largest current of a supply given by its currents carries IEC 60909-0's c_max of 1.10.
    const double three_phase = 1.10 * 400 / std::sqrt(3.0) / 0.1;
    // The three-phase current is 440 / √3 / 0.1, about 2540 A. Item 2 then gives 2200 A and item 1
    // about 1270 A, while item 0 must give the same as item 3.
    const struct {
        int item;
        double share;   // of the three-phase current
    } cases[] = {{3, 1.0}, {2, std::sqrt(3.0) / 2}, {1, 0.5}, {0, 1.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        choose_kind(c.item, true);
        EXPECT_EQ(s.kortsluiting_is_driefasen_ipv_fasefase, c.item);
        EXPECT_NEAR(largest() / three_phase, c.share, 1e-6);
    }
    // The close box keeps the stored kind whatever was picked, and the next opening shows it.
    choose_kind(3, true);
    // Picks a kind other than the stored 3, as otherwise leaving by the close box could not be
    // told from storing.
    choose_kind(1, false);
    EXPECT_EQ(s.kortsluiting_is_driefasen_ipv_fasefase, 3);
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_DrieTweefasenkortsl_al_form"), [](Form &form) {
        EXPECT_EQ(form.find<platform::RadioGroup>(QStringLiteral("RG_KiesDrieTweefasenkortsl"))->item_index(), 3);
        form.reject();
    });
    dialogs::Edit_DrieTweefasenkortsl_al_form().show_modal();
    // Shows that the engine, too, still works with kind 3; the tolerance is relative, about 0.0025
    // A here.
    EXPECT_NEAR(largest(), three_phase, 1e-6 * three_phase);
    s.kortsluiting_is_driefasen_ipv_fasefase = stored;
}

// The calculation settings open the editor of the user's own zuded constructions with the
// number choice; a zuded in AWG is first set to mm², with the notice.
TEST_F(SettingsWindows, OwnConstructionsOpenFromTheCalculationSettings)
{
    model::lijst2 &zuded = model::data_model().zlk_afgaand;
    zuded.is_awg = 1;
    // This scope hides the fixture's member of the same name, so the answer below is queued on it.
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("only can handle mm²"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Instellingen_berekening_al_form"), [](Form &settings) {
        platform::ModalDriver::current()->expect(QStringLiteral("Edit_uservelmoopbouw_al_form"), [](Form &editor) {
            // Tests the panel's own hidden flag, which is what distinguishes opening with the
            // number choice.
            EXPECT_FALSE(editor.require<QWidget>(QStringLiteral("P_keuze_usernr"))->isHidden());
            EXPECT_TRUE(platform::click(editor, QStringLiteral("B_close")));
        });
        EXPECT_TRUE(platform::click(settings, QStringLiteral("B_uservelmoopbouw")));
        EXPECT_TRUE(platform::click(settings, QStringLiteral("B_close")));
    });
    do_mnu_instellingen_berekening();
    EXPECT_EQ(driver.pending(), 0);
    // zuded refers to the project's own record, so the change to mm² is seen to remain after both
    // windows have closed.
    EXPECT_EQ(zuded.is_awg, 0);
}

} // namespace
} // namespace velmo::shell
