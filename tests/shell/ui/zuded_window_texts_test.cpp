// The zuded window's screen texts through the real tables: made on first use it shows the texts
// of the language of the moment, every row reaches a control of the window, a later run in
// another language replaces them all, and Dutch after German leaves it as a first Dutch run.
#include "model/notice_flags.h"
#include "model/data_model.h"
#include "platform/ui/control_properties.h"
#include "platform/ui/controls.h"
#include "platform/user_interaction.h"
#include "services/language.h"
#include "shell/ui/coupling_diagram.h"
#include "shell/ui/velmomnu_form.h"
#include "start_options_fixture.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "texts/screen_text_table.h"
#include "texts/ui/screen_texts.h"
#include "zuded/ui/velmou1_form.h"

#include <QAction>
#include <QComboBox>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

// The form name under which the run's steps and get_property know the zuded window. The fixture
// compares it with the window of each step to pick that window's tables out of a run that covers
// other windows as well.
const QString zuded_window = QStringLiteral("velmou1_form");

// Reads a Caption only. The fixture's text_of below takes the property as well, for hints and
// lists. Control names are plain ASCII, so fromLatin1 is enough for them; the expected texts with
// umlauts need fromUtf8.
QString text_of_zuded(const char *control)
{
    return platform::get_property(QStringLiteral("velmou1_form"), QString::fromLatin1(control), QStringLiteral("Caption"))
        .value.toString();
}

// Gives each test a shipped new project and a main window, and puts the global language back
// afterwards. The zuded window is left out on purpose: a test first chooses the language and then
// makes the window, because what the window shows on first use is part of what is checked.
class ZudedWindowTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        saved_language = services::taal;
        velmomnu_form();   // some rows copy a hint of the main window
    }
    void TearDown() override
    {
        // Both windows outlive a test unless they are released, and a zuded window left open would
        // keep the next test from seeing a first use. It goes before the main window, the reverse
        // of the order in which they were made.
        zuded::release_velmou1_form();
        release_velmomnu_form();
        services::taal = saved_language;
    }

    // control.property -> the text the window should show after a run of `folder`: the last
    // literal row in run order (a copied or shared text is checked by value below).
    static QMap<QString, QString> expected_texts(const QString &folder)
    {
        // The map keeps one text per control and property. A later row overwrites an earlier one,
        // just as the later set overwrites the earlier in the window, so steps must be walked in
        // run order.
        QMap<QString, QString> expected;
        for (const texts::RunStep &step : texts::screen_text_run())
            if (step.kind == texts::RunStep::Kind::Block && step.window == zuded_window)
                for (const texts::ScreenTextRow &row : texts::screen_text_table(folder, step.table).rows) {
                    // For example L_soortbelasting.Caption. The test that uses the map cuts the
                    // key again at its last dot.
                    const QString key = row.control + QLatin1Char('.') + row.property;
                    // A first value that starts with $ refers to a text held elsewhere, so the row
                    // itself does not tell what will be shown. The key is removed and not just
                    // skipped: an earlier literal for the same property is overwritten in the
                    // window too, and expecting it would fail. A later literal puts the key back.
                    // value(0) gives an empty string for a row without values, which therefore
                    // counts as a literal empty text.
                    if (row.values.value(0).startsWith(QLatin1Char('$')))
                        expected.remove(key);
                    else
                        expected[key] = row.values.join(QLatin1Char('\n'));   // a list: its entries
                }
        return expected;
    }

    // The current value of every row that any language sets on the window.
    static QMap<QString, QString> shown_texts()
    {
        // Walks the tables of all three languages because a row may stand in one of them only. The
        // folder decides only which properties are read, never the text, which comes from the
        // window as it is now. Snapshots taken in different languages therefore have the same keys
        // and can be compared entry by entry.
        QMap<QString, QString> shown;
        for (const QString &folder : {QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de")})
            for (const texts::RunStep &step : texts::screen_text_run())
                if (step.kind == texts::RunStep::Kind::Block && step.window == zuded_window)
                    for (const texts::ScreenTextRow &row : texts::screen_text_table(folder, step.table).rows)
                        shown[row.control + QLatin1Char('.') + row.property] = text_of(row.control, row.property);
        return shown;
    }

    // Gives any property as one string, in the same form as expected_texts builds it, so that
    // captions, hints and item lists go through one comparison.
    static QString text_of(const QString &control, const QString &property)
    {
        const QVariant value = platform::get_property(zuded_window, control, property).value;
        // A list must be joined by hand: QVariant::toString gives an empty string for a list of
        // several entries. The separator has to be the line feed that expected_texts uses.
        return value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char('\n')) : value.toString();
    }

    // Starts at 1 because gtest runs TearDown even when SetUp stops at a fatal failure. If the
    // project could not be made, the language was not saved yet and this value is put back.
    int saved_language = 1;
};

// Each language gets a newly made window, so its texts must come from the making of the window and
// not from a switch while it was open.
TEST_F(ZudedWindowTexts, MadeOnFirstUseItShowsEveryRowOfTheLanguage)
{
    // The words are written out here because expected_texts reads the same tables as the program:
    // a row with a wrong text would agree with itself there. These few known words catch that, and
    // also a folder that is paired with the wrong language number.
    const struct {
        int language;
        const char *folder;
        QString load_label, supply_button, sub_boards, mounting_hours, close, info_hint;
    } cases[] = {
        {0, "nl", "Soort belasting", "Wijzig kortsluitvermogen", "Onderverdelers", "Montage uren", "&Sluiten",
         "informatie over de instellingen die samenhangen met een langer durende kortsluiting"},
        {1, "en", "Type of load", "Adjust mains shortcircuit", "&Subdistributors", "Mounting hours", "&Close",
         "info about the several settings related to longer short circuit"},
        {2, "de", "Art der Last", QString::fromUtf8("Ändern Kurzschlussleistung"), "Unterverteiler", "Montageaufwand",
         QString::fromUtf8("&Schließen"), QString::fromUtf8("Info über einige Einstellungen bezüglich längerer Kurzschlusszeit")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.folder);
        // The global and the argument of Zet_taal are set to the same language, since the window
        // made further down has no argument to learn it from.
        services::taal = c.language;
        texts::Zet_taal(c.language, -1);   // the start's run sets the shared button texts
        // From the second round on, the window of the previous language is still open and the run
        // above has already changed its texts. It is dropped here, so that the next call makes a
        // new one.
        zuded::release_velmou1_form();
        zuded::velmou1_form();

        const QMap<QString, QString> expected = expected_texts(QString::fromLatin1(c.folder));
        // Without a lower bound an empty map would let the loop below pass without checking a
        // single row.
        EXPECT_GT(expected.size(), 150);
        for (auto row = expected.cbegin(); row != expected.cend(); ++row) {
            // Undoes the joining of the key. For L_soortbelasting.Caption the dot is at index 16:
            // left(16) gives the control and mid(17) the property.
            const qsizetype dot = row.key().lastIndexOf(QLatin1Char('.'));
            EXPECT_EQ(text_of(row.key().left(dot), row.key().mid(dot + 1)), row.value()) << row.key().toStdString();
        }
        EXPECT_EQ(text_of(QStringLiteral("L_soortbelasting"), QStringLiteral("Caption")), c.load_label);
        EXPECT_EQ(text_of(QStringLiteral("B_instellen_voedingskracht"), QStringLiteral("Caption")), c.supply_button);
        EXPECT_EQ(text_of(QStringLiteral("B_extravelmo"), QStringLiteral("Caption")), c.sub_boards);
        EXPECT_EQ(text_of(QStringLiteral("L_resultaat_montage_tijd1"), QStringLiteral("Caption")), c.mounting_hours);
        EXPECT_EQ(text_of(QStringLiteral("B_close"), QStringLiteral("Caption")), c.close) << "the shared button text";
        EXPECT_EQ(text_of(QStringLiteral("B_tonen_info_kortsluiting_mag_langere_tijd_staan"), QStringLiteral("Hint")), c.info_hint)
            << "the second set replaces the first set's short hint";
        // The upstream device's rows copy what the first set gave the outgoing device.
        for (const char *pair : {"L_instantaneous", "CB_limiterend", "L_thermisch_instelbaar", "L_magnInstelbaar1"})
            EXPECT_EQ(text_of(QString::fromLatin1(pair) + QStringLiteral("_voorbev"), QStringLiteral("Caption")),
                      text_of(QString::fromLatin1(pair), QStringLiteral("Caption")))
                << pair;
        // Compared with each other and not with a literal, so the check holds in every language,
        // also when a row refers to a shared text and expected_texts has dropped it.
        EXPECT_EQ(text_of(QStringLiteral("L_instellen_voedingskracht1"), QStringLiteral("Hint")),
                  text_of(QStringLiteral("L_instellen_voedingskracht2"), QStringLiteral("Hint")));

        // A second run with the window open reports the rows it could not place. Only problems
        // that begin with velmou1_form. count here; those of the other windows are checked by the
        // LanguageRuns test after a full start, when their windows have been made.
        const texts::ScreenTextReport report = texts::Zet_taal(c.language, -1);
        for (const QString &problem : report.problems)
            EXPECT_FALSE(problem.startsWith(zuded_window + QLatin1Char('.'))) << problem.toStdString();
    }
}

// Guards against texts that one language sets and another does not: such a text would stay behind
// in German after the return to Dutch.
TEST_F(ZudedWindowTexts, DutchAfterGermanLeavesTheWindowAsAFirstDutchRun)
{
    // The language is chosen before the window is first made, so the snapshot below is that of a
    // window that has known only Dutch.
    services::taal = 0;
    texts::Zet_taal(0, -1);
    zuded::velmou1_form();
    const QMap<QString, QString> dutch = shown_texts();
    services::taal = 2;
    texts::Zet_taal(2, -1);
    const QMap<QString, QString> german = shown_texts();
    // Without this check the comparison at the end would also pass if a run changed nothing in an
    // open window.
    EXPECT_NE(german, dutch) << "an open window takes the new language";
    EXPECT_EQ(german.value(QStringLiteral("L_soortbelasting.Caption")), QStringLiteral("Art der Last"));
    services::taal = 0;
    texts::Zet_taal(0, -1);
    const QMap<QString, QString> again = shown_texts();
    // Compares entry by entry so that a failure names the control and property that kept another
    // text. Both snapshots read the same tables, so no key can be missing on one side.
    for (auto row = dutch.cbegin(); row != dutch.cend(); ++row)
        EXPECT_EQ(again.value(row.key()), row.value()) << row.key().toStdString();
}

// A language switch with the window open re-captions its panel titles and buttons; the English
// and German windows show none of the Dutch.
TEST_F(ZudedWindowTexts, ASwitchRecaptionsPanelTitlesAndButtons)
{
    // Set before the window is made and filled, so that zet_alles_u1 below already works with this
    // choice of supply.
    model::data_model().basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 1;
    services::taal = 0;
    texts::Zet_taal(0, -1);
    // The window is filled from the project once, in Dutch. After the switches below nothing but
    // Zet_taal is called, so new captions can only come from the language run itself.
    zuded::velmou1_form().zet_alles_u1();
    // Shows that the Dutch title really stood there, so the later checks see it replaced.
    EXPECT_EQ(text_of_zuded("P_schakeling"), QStringLiteral("Beveiliging"));
    const struct {
        int language;
        const char *supply, *device, *choose, *wizard, *three_phase;
    } cases[] = {
        {1, "Supply", "Protection device", "Choose...", "Wizard", "3 phase"},
        {2, "Einspeisung", "Schutzeinrichtung", "Auswählen...", "Assistent",
         "3 Phasen"},
    };
    // The window stays open all through: English comes after Dutch, and German after English.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        services::taal = c.language;
        texts::Zet_taal(c.language, -1);
        EXPECT_EQ(text_of_zuded("P_voeding"), QString::fromUtf8(c.supply));
        EXPECT_EQ(text_of_zuded("P_schakeling"), QString::fromUtf8(c.device));
        EXPECT_EQ(text_of_zuded("B_type_veiligheid"), QString::fromUtf8(c.choose));
        EXPECT_EQ(text_of_zuded("B_velmo_legwijze_wizard"), QString::fromUtf8(c.wizard));
        EXPECT_EQ(text_of_zuded("CB_tooltje2_3fase"), QString::fromUtf8(c.three_phase));
        // None of the window's captions is one of the Dutch ones.
        for (const QString &dutch : {QStringLiteral("Voeding"), QStringLiteral("Beveiliging"), QStringLiteral("Kiezen..."),
                                     QStringLiteral("3 fase"), QStringLiteral("Ligging"), QStringLiteral("Resultaat")})
            for (QWidget *control : zuded::velmou1_form().findChildren<QWidget *>())
                EXPECT_NE(platform::caption(control), dutch) << control->objectName().toStdString();
    }
}

// Through the started program: the language items reach an open zuded window, whose own
// captions (the voltage label, the display level's check mark) are written again over the
// run's placeholders, and the dialogs the start makes.
TEST(LanguageItems, ReachTheOpenZudedWindowAndTheDialogsMadeAtStart)
{
    // Declared first, so the documents folder exists until the test ends, after the windows have
    // been released.
    QTemporaryDir documents;
    const StartOptions options = returning_user_start(QStringLiteral("velmo-test-"), documents);
    test::ScriptedScope user;
    // Queued before the start, because the notice about the help key comes up while start_program
    // is still running.
    user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
    // The result only says that the program would go on to its event loop. The loop is not run
    // here; the test calls the windows directly.
    ASSERT_TRUE(start_program(options).run_event_loop);
    zuded::toon_velmou1();
    // The voltage label must have a caption of its own before any switch; otherwise the checks on
    // the placeholder below would say nothing about it being written again.
    ASSERT_FALSE(text_of_zuded("L_secundaire_trafo_spanning1").isEmpty());

    // Unlike the fixture's helper this one takes the window too. A window's own title is asked for
    // by giving the window's name as the control as well.
    const auto text_of = [](const char *window, const char *control, const char *property) {
        return platform::get_property(QString::fromLatin1(window), QString::fromLatin1(control), QString::fromLatin1(property))
            .value.toString();
    };
    // The first row has no menu item and checks the English that the start leaves behind. The rows
    // after it switch to German and then to Dutch in the same open windows. csv_items holds a
    // list's entries joined by a vertical bar.
    const struct {
        const char *item;      // empty: as the start leaves it
        const char *notice;    // a word of the notice that the language goes with the project
        QString load, advanced, next, csv_title, csv_items, graph_back, sub_boards, logo_title, sheath, touch;
    } cases[] = {
        {nullptr, nullptr, "Type of load", "&Advanced", "&Next >", "CSV settings", "comma|point", "< &Close", "Subdistributors", "Logo properties",
         " grey in the sun", "standard"},
        {"SMNU_taal_de", "Sprachwahl", "Art der Last", "&Erweitert", "&Weiter >", "CSV Einstellungen", "Komma|Punkt",
         QString::fromUtf8("< &Schließen"), "Zwischenverteiler", "Logo Eigenschaften", " Grau in der Sonne", "standard"},
        {"SMNU_taal_nl", "taalkeuze", "Soort belasting", "Ge&avanceerd", "&Volgende >", "CSV instellingen", "komma|punt",
         "< &Sluiten", "Onderverdelers", "Logo eigenschappen", " grijs in de zon", "standaard"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.load.toStdString());
        if (c.item) {
            // The flags remember notices across rounds. They are cleared before each switch so
            // that the language notice comes up again and takes the answer queued on the next
            // line.
            model::reset_notice_flags();
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.notice));
            // The item is looked up by its object name and triggered as a user would. The test
            // does not set services::taal before a switch: that is left to what the item does.
            QAction *item = velmomnu_form().find<QAction>(QString::fromLatin1(c.item));
            ASSERT_NE(item, nullptr);
            item->trigger();
        }
        EXPECT_EQ(text_of_zuded("L_soortbelasting"), c.load);
        // The table holds the word runtime for this label, as a mark that the window fills it in
        // itself. Seeing it here would mean that the window did not write its caption again after
        // the run.
        EXPECT_NE(text_of_zuded("L_secundaire_trafo_spanning1"), QStringLiteral("runtime"))
            << "the run's placeholder is replaced by the window's own caption";
        EXPECT_FALSE(text_of_zuded("L_secundaire_trafo_spanning1").isEmpty());
        // The caption is the translated word with something in front of it. This line checks the
        // word, and the inequality below checks that the part in front is still there: a caption
        // of exactly &Advanced would pass the first and fail the second.
        EXPECT_TRUE(text_of_zuded("B_advanced").endsWith(c.advanced)) << text_of_zuded("B_advanced").toStdString();
        EXPECT_NE(text_of_zuded("B_advanced"), c.advanced) << "the check-mark column stays";
        EXPECT_EQ(text_of("Velmoprinterinfo_al_form", "B_next", "Caption"), c.next);
        EXPECT_EQ(text_of("vqmcsv_form", "vqmcsv_form", "Caption"), c.csv_title);
        // Items is a list, for which the toString in text_of would give an empty string, so it is
        // joined here, for example to comma|point.
        EXPECT_EQ(platform::get_property(QStringLiteral("vqmcsv_form"), QStringLiteral("RG_decimalepuntkomma"),
                                         QStringLiteral("Items"))
                      .value.toStringList()
                      .join(QLatin1Char('|')),
                  c.csv_items);
        EXPECT_EQ(text_of("vqmprocg_form", "B_back", "Caption"), c.graph_back);
        // Lists the zuded window fills with the program's own words take the language too.
        const auto item_of = [](const char *box, int index) {
            // itemText counts from 0, so index 2 is the third entry. The entry is read by position
            // because its text differs per language.
            return zuded::velmou1_form().require<QComboBox>(QString::fromLatin1(box))->itemText(index);
        };
        EXPECT_EQ(item_of("CbB_mantelkleur", 2), c.sheath);
        EXPECT_EQ(item_of("CbB_aanraakveilig", 2), c.touch);
        EXPECT_EQ(text_of("vqmprinterlogo_form", "vqmprinterlogo_form", "Caption"), c.logo_title);
        Tonen_trafomodule_verbonden_en_extravelmo_in_velmomnu();   // as the main window's activation does
        // The main window has a wording of its own for these boards: in German Zwischenverteiler,
        // where the zuded window's button says Unterverteiler. The two expectations can't be
        // shared.
        EXPECT_EQ(text_of("velmomnu_form", "P_extrastation1", "Caption"), c.sub_boards) << "a refresh keeps the language";
    }

    // A plain TEST has no TearDown, so the windows, the command line and the language are put back
    // by hand for the tests that follow in the same process.
    zuded::release_velmou1_form();
    release_velmomnu_form();
    services::set_command_line_arguments({});
    services::taal = 1;
}

// Every row of every table reaches its window after a start, except the rows of controls
// these windows do not have yet, which each run lists and skips.
TEST(LanguageRuns, EveryRowReachesAWindowMadeAtStartOrIsAControlNotBuiltYet)
{
    // Each entry is window.control and is matched whole. The list permits a problem but does not
    // demand it: an entry whose control has been built since does not fail the test, while a
    // control that newly goes missing does. No entry names the zuded window, so all of its rows
    // must arrive.
    const QStringList not_built_yet = {
        // The main window names its module buttons by their own captions and has no popup menu.
        "velmomnu_form.L_PV", "velmomnu_form.L_distributie", "velmomnu_form.L_diverse", "velmomnu_form.L_file",
        "velmomnu_form.L_netwerk", "velmomnu_form.L_notes", "velmomnu_form.L_notitie", "velmomnu_form.L_omrekentool",
        "velmomnu_form.L_pv_array", "velmomnu_form.L_pv_single", "velmomnu_form.L_pv_size", "velmomnu_form.L_rekenmachine",
        "velmomnu_form.L_rekenmachines", "velmomnu_form.L_starthier1", "velmomnu_form.L_trafo", "velmomnu_form.L_trunk",
        "velmomnu_form.L_utilities", "velmomnu_form.L_ventilatie", "velmomnu_form.L_zoom", "velmomnu_form.L_zuded",
        "velmomnu_form.MNU_Cableandtransformercaculationcombined1", "velmomnu_form.MNU_opties", "velmomnu_form.PMNU_Exit",
        "velmomnu_form.PMNU_afdrukken", "velmomnu_form.PMNU_fileopen", "velmomnu_form.PMNU_filesave",
        "velmomnu_form.PMNU_filesaveas", "velmomnu_form.PMNU_lastfile0", "velmomnu_form.PMNU_netwerkberekening",
        "velmomnu_form.PMNU_new", "velmomnu_form.PMNU_stamvelmoberekening", "velmomnu_form.PMNU_trafoberekening",
        "velmomnu_form.PMNU_velmoberekening", "velmomnu_form.SMNU_land_es",
        // Heading labels, a setting and buttons the dialogs do not offer.
        "Instellingen_algemeen_al_form.L_info2", "Instellingen_berekening_al_form.L_info1",
        "Instellingen_berekening_al_form.L_kontaktweerstand", "Menu_updatebeheer_al_form.B_update",
        "Velmoprinterinfo_al_form.B_clipboard_is_tagname", "Velmoprinterinfo_al_form.B_filename_is_tagname",
        "vqmprinterlogo_form.B_test"};
    QTemporaryDir documents;
    const StartOptions options = returning_user_start(QStringLiteral("velmo-test-"), documents);
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
    ASSERT_TRUE(start_program(options).run_event_loop);
    // The start does not have to make this window. It is made here so that its rows have somewhere
    // to go; otherwise each of them would count as a problem.
    zuded::velmou1_form();
    for (int language = 0; language <= 2; ++language) {
        SCOPED_TRACE(language);
        services::taal = language;
        // The loop binds to a member of the returned report, which keeps the whole temporary
        // report alive until the loop ends. A function that returned a reference into it would not
        // do so.
        for (const QString &problem : texts::Zet_taal(language, -1).problems) {
            // Keeps the first two parts between dots: a problem that begins with
            // velmomnu_form.L_PV.Caption gives velmomnu_form.L_PV, the form of the entries above.
            const QString control = problem.section(QLatin1Char('.'), 0, 1);
            // Both conditions must hold. A listed control that is reported for another reason than
            // being absent still fails.
            EXPECT_TRUE(not_built_yet.contains(control) && problem.contains(QStringLiteral(": no control ")))
                << problem.toStdString();
        }
    }
    zuded::release_velmou1_form();
    release_velmomnu_form();
    services::set_command_line_arguments({});
    services::taal = 1;
}

// Dutch, then German, then Dutch again leaves every window made at start, and an open zuded
// window, as the first Dutch run left them.
TEST(LanguageRuns, DutchAfterGermanLeavesEveryWindowAsTheFirstDutchRun)
{
    QTemporaryDir documents;
    const StartOptions options = returning_user_start(QStringLiteral("velmo-test-"), documents);
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
    ASSERT_TRUE(start_program(options).run_event_loop);
    zuded::toon_velmou1();
    // Does what the fixture's shown_texts does, but for the windows of all block steps, and adds
    // the choice lists, whose entries the program words itself.
    const auto shown = [] {
        QMap<QString, QString> texts;
        for (const QString &folder : {QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de")})
            for (const texts::RunStep &step : texts::screen_text_run())
                if (step.kind == texts::RunStep::Kind::Block)
                    for (const texts::ScreenTextRow &row : texts::screen_text_table(folder, step.table).rows) {
                        // A row that names the window itself as its control is about the form,
                        // which get_property is asked for with an empty control name.
                        const QString control = row.control == step.window ? QString() : row.control;
                        const platform::PropertyResult value = platform::get_property(step.window, control, row.property);
                        // Rows that cannot be read, such as those of controls that do not exist,
                        // are left out of the snapshot. The value is written both as a list and as
                        // a string so that either kind gives text. A plain string then appears
                        // twice, Open as OpenOpen, which does no harm because snapshots are only
                        // compared with each other.
                        if (value.ok())
                            texts[step.window + QLatin1Char('.') + row.control + QLatin1Char('.') + row.property] =
                                value.value.toStringList().join(QLatin1Char('|')) + value.value.toString();
                    }
        // The zuded window's choice lists, worded by the program, and the item each shows.
        for (const QComboBox *box : zuded::velmou1_form().findChildren<QComboBox *>()) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items.append(box->itemText(i));
            // Index, shown text and entries in one string: a box with the entries Auto and
            // Standard that shows the second gives 1:Standard|Auto|Standard. A changed selection
            // is noticed this way even when the entries are the same.
            texts[QStringLiteral("velmou1_form.") + box->objectName() + QStringLiteral(".items")] =
                QString::number(box->currentIndex()) + QLatin1Char(':') + box->currentText() + QLatin1Char('|') + items.join(QLatin1Char('|'));
        }
        return texts;
    };
    const auto run = [](int language) {
        // teksten_per_taal_inladen is not told a language, so the global has to be set before it
        // is called.
        services::taal = language;
        texts::teksten_per_taal_inladen(-1);
    };
    run(0);
    const QMap<QString, QString> dutch = shown();
    // A lower bound, so that a start that made few windows cannot pass by comparing almost
    // nothing.
    EXPECT_GT(dutch.size(), 400) << "the windows made at start and the zuded window";
    run(2);
    const QMap<QString, QString> german = shown();
    EXPECT_NE(german, dutch);
    for (const char *list : {"CbB_max_core_temp", "CbB_temp_panel", "CbB_stroomvoerendeaders"}) {
        const QString key = QStringLiteral("velmou1_form.%1.items").arg(QString::fromLatin1(list));
        EXPECT_NE(german.value(key), dutch.value(key)) << list;
        // The bars on both sides make this an entry of the list: the shown text stands after a
        // colon, not after a bar, and cannot match by itself.
        EXPECT_TRUE(german.value(key).contains(QStringLiteral("|Standard|"))) << german.value(key).toStdString();
    }
    run(0);
    const QMap<QString, QString> again = shown();
    // The keys are compared first because value gives an empty string for a missing key, which
    // would look equal to a Dutch text that is empty.
    ASSERT_EQ(again.keys(), dutch.keys());
    for (auto row = dutch.cbegin(); row != dutch.cend(); ++row)
        EXPECT_EQ(again.value(row.key()), row.value()) << row.key().toStdString();
    zuded::release_velmou1_form();
    release_velmomnu_form();
    services::set_command_line_arguments({});
    services::taal = 1;
}

} // namespace
} // namespace velmo::shell
