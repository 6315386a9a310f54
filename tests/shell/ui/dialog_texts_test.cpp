// The dialogs' screen texts through the real tables, with every dialog made after a start and
// the zuded window open (many rows copy its captions and lists): every row of every language
// reaches a control, and Dutch after German leaves each dialog as the first Dutch run.
#include "dialogs/ui/Edit_DCinstellingen_al_form.h"
#include "tools/ui/Edit_omrekentool_kWkVAI_al_form.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"
#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_DrieTweefasenkortsl_al_form.h"
#include "dialogs/ui/Edit_aantalbanen_ernaastonder_al_form.h"
#include "dialogs/ui/Edit_electronictrip_al_form.h"
#include "dialogs/ui/Edit_flexibel_al_form.h"
#include "dialogs/ui/Edit_generator_al_form.h"
#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "dialogs/ui/Edit_mantelparameters_al_form.h"
#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "dialogs/ui/Edit_naast_elkaar_ivmparallmeetellen_al_form.h"
#include "dialogs/ui/Edit_softstarter_al_form.h"
#include "dialogs/ui/Edit_spanningsstelsel_al_form.h"
#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "dialogs/ui/Edit_stofwind_al_form.h"
#include "dialogs/ui/Edit_supergeleidend_al_form.h"
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "dialogs/ui/Edit_userveiligheid_al_form.h"
#include "dialogs/ui/Edit_uservelmoopbouw_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "dialogs/ui/Wizard_enkeladerig_al_form.h"
#include "dialogs/ui/Wizard_grondwaterpeil_al_form.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "dialogs/ui/Wizard_naast_elkaar_al_form.h"
#include "dialogs/ui/Wizard_schatten_kortsluitvermogen_al_form.h"
#include "dialogs/ui/Wizard_toepassing_al_form.h"
#include "pv/ui/Wizard_PVkeuze_al_form.h"
#include "dialogs/ui/Wizard_veiligheidkeuze_al_Form.h"
#include "dialogs/ui/Wizard_velmokeuze_al_form.h"
#include "zuded/ui/Edit_LCA_al_form.h"
#include "zuded/ui/Edit_alleswatmetafs_tijd_temakenheeft_al_form.h"
#include "zuded/ui/Edit_levensduur_al_form.h"
#include "zuded/ui/Edit_aanvraagformulier_al_form.h"
#include "zuded/ui/Edit_velmoprijsinfo_al_form.h"
#include "zuded/ui/vqmpickdate_form.h"
#include "zuded/ui/Wizard_vlamboog_al_form.h"
#include "dialogs/ui/Edit_brandveilig_al_form.h"
#include "platform/ui/control_properties.h"
#include "platform/user_interaction.h"
#include "services/language.h"
#include "shell/ui/Velmou9_form.h"
#include "shell/ui/velmomnu_form.h"
#include "start_options_fixture.h"
#include "support/scripted.h"
#include "texts/screen_text_table.h"
#include "texts/ui/screen_texts.h"
#include "transformer/ui/velmou31_form.h"
#include "transformer/ui/velmou331_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

// Each call is made for its effect alone: the accessor brings its window into being and the
// returned form is dropped. Zet_taal in the test needs these windows present to have controls to
// write to. A dialog added here needs its release in `release_dialogs`, and a name that
// `is_dialog` accepts if its skipped rows and problems are to count as failures;
// `vqmpickdate_form`, for one, is made here but checked only through `language_checks`.
void make_dialogs()
{
    dialogs::Edit_DCinstellingen_al_form();
    dialogs::Edit_DCvoeding_al_form();
    dialogs::Edit_DrieTweefasenkortsl_al_form();
    dialogs::Edit_aantalbanen_ernaastonder_al_form();
    dialogs::Edit_electronictrip_al_form();
    dialogs::Edit_flexibel_al_form();
    dialogs::Edit_generator_al_form();
    dialogs::Edit_grondcyclus_al_form();
    dialogs::Edit_mantelparameters_al_form();
    dialogs::Edit_motorrendement_plus_al_form();
    dialogs::Edit_naast_elkaar_ivmparallmeetellen_al_form();
    dialogs::Edit_softstarter_al_form();
    dialogs::Edit_spanningsstelsel_al_form();
    dialogs::Edit_stepuptrafo_al_form();
    dialogs::Edit_stofwind_al_form();
    dialogs::Edit_supergeleidend_al_form();
    dialogs::Edit_tweederoute_al_form();
    dialogs::Edit_userveiligheid_al_form();
    dialogs::Edit_uservelmoopbouw_al_form();
    dialogs::Edit_veiligheidgegevens_al_form();
    dialogs::Edit_velmogegevens_al_form();
    dialogs::Edit_voedingskracht_al_form();
    dialogs::Edit_vsd_al_form();
    dialogs::Wizard_enkeladerig_al_form();
    dialogs::Wizard_grondwaterpeil_al_form();
    dialogs::Wizard_legwijzeconfiguratie_al_form();
    dialogs::Wizard_naast_elkaar_al_form();
    dialogs::Wizard_schatten_kortsluitvermogen_al_form();
    dialogs::Wizard_toepassing_al_form();
    pv::Wizard_PVkeuze_al_form();
    dialogs::Wizard_veiligheidkeuze_al_Form();
    dialogs::Wizard_velmokeuze_al_form();
    zuded::Edit_LCA_al_form();
    tools::Edit_omrekentool_kWkVAI_al_form();
    tools::Edit_rekenmachine_al_form();
    zuded::Edit_alleswatmetafs_tijd_temakenheeft_al_form();
    zuded::Edit_levensduur_al_form();
    zuded::Edit_velmoprijsinfo_al_form();
    zuded::Edit_aanvraagformulier_al_form();
    zuded::vqmpickdate_form();
    zuded::Wizard_vlamboog_al_form();
    Velmou9_form();
    transformer::velmou331_form();
    using dialogs::CprRegels;
    // This accessor takes the rule set as argument, so it is called once for each value listed,
    // where the other dialogs need one plain call.
    for (const CprRegels rules : {CprRegels::NL, CprRegels::NEN8012, CprRegels::FR, CprRegels::BE, CprRegels::EN, CprRegels::DE,
                                  CprRegels::AT})
        dialogs::Edit_brandveilig_al_form(rules);
    transformer::velmou31_form();
}

// Counterpart of `make_dialogs`, with one release for each accessor called there. The test calls
// it while the zuded window still exists and releases that window afterwards.
void release_dialogs()
{
    dialogs::release_Edit_DCinstellingen_al_form();
    dialogs::release_Edit_DCvoeding_al_form();
    dialogs::release_Edit_DrieTweefasenkortsl_al_form();
    dialogs::release_Edit_aantalbanen_ernaastonder_al_form();
    dialogs::release_Edit_electronictrip_al_form();
    dialogs::release_Edit_flexibel_al_form();
    dialogs::release_Edit_generator_al_form();
    dialogs::release_Edit_grondcyclus_al_form();
    dialogs::release_Edit_mantelparameters_al_form();
    dialogs::release_Edit_motorrendement_plus_al_form();
    dialogs::release_Edit_naast_elkaar_ivmparallmeetellen_al_form();
    dialogs::release_Edit_softstarter_al_form();
    dialogs::release_Edit_spanningsstelsel_al_form();
    dialogs::release_Edit_stepuptrafo_al_form();
    dialogs::release_Edit_stofwind_al_form();
    dialogs::release_Edit_supergeleidend_al_form();
    dialogs::release_Edit_tweederoute_al_form();
    dialogs::release_Edit_userveiligheid_al_form();
    dialogs::release_Edit_uservelmoopbouw_al_form();
    dialogs::release_Edit_veiligheidgegevens_al_form();
    dialogs::release_Edit_velmogegevens_al_form();
    dialogs::release_Edit_voedingskracht_al_form();
    dialogs::release_Edit_vsd_al_form();
    dialogs::release_Wizard_enkeladerig_al_form();
    dialogs::release_Wizard_grondwaterpeil_al_form();
    dialogs::release_Wizard_legwijzeconfiguratie_al_form();
    dialogs::release_Wizard_naast_elkaar_al_form();
    dialogs::release_Wizard_schatten_kortsluitvermogen_al_form();
    dialogs::release_Wizard_toepassing_al_form();
    pv::release_Wizard_PVkeuze_al_form();
    dialogs::release_Wizard_veiligheidkeuze_al_Form();
    dialogs::release_Wizard_velmokeuze_al_form();
    zuded::release_Edit_LCA_al_form();
    zuded::release_Edit_alleswatmetafs_tijd_temakenheeft_al_form();
    zuded::release_Edit_levensduur_al_form();
    zuded::release_Edit_velmoprijsinfo_al_form();
    zuded::release_Edit_aanvraagformulier_al_form();
    zuded::release_vqmpickdate_form();
    zuded::release_Wizard_vlamboog_al_form();
    release_Velmou9_form();
    transformer::release_velmou331_form();
    // One call covers the windows of all the rule sets that `make_dialogs` went through.
    dialogs::release_Edit_brandveilig_al_forms();
    transformer::release_velmou31_form();
    tools::release_Edit_omrekentool_kWkVAI_al_form();
    tools::release_Edit_rekenmachine_al_form();
}

// Lists and captions whose wording differs per language in more than the words: a list of
// another length than the design's, a "choose" entry, the index mark after "CO".
struct LanguageCheck {
    const char *window;
    const char *control;
    // "Items" selects the list form of the expected text in `shown_for_check`; with another name
    // the value is compared as plain text, so a DropDownCount of 15 is written "15".
    const char *property;
    // Indexed directly with the language number of the test's loop, so the order nl, en, de has to
    // stay 0, 1, 2. The texts are read as UTF-8, whereas the three names above are read as Latin-1
    // and must stay plain ASCII.
    const char *expected[3];   // nl, en, de; a list as its first entry, then "|", then its count
};
// Every row is checked in each of the four language passes, the second Dutch one included. The
// count after "|" catches a list that kept the length of another language: CbB_isolatie has 57
// entries in Dutch and English but 58 in German, so going back to Dutch must also drop the extra
// entry. Three equal texts state that the language makes no difference there. Leading spaces, as
// in " standaard", count in the comparison.
const LanguageCheck language_checks[] = {
    {"Edit_veiligheidgegevens_al_form", "CbB_max_kortsluittijd", "Items", {" standaard|30", " default|30", "Standard|30"}},
    {"Edit_veiligheidgegevens_al_form", "CbB_max_kortsluittijd", "DropDownCount", {"15", "15", "15"}},
    {"Edit_veiligheidgegevens_al_form", "CbB_met_aardlek", "Items", {"--kiezen--|3", "--choose--|3", "--w\u00e4hlen--|3"}},
    {"Edit_velmogegevens_al_form", "CbB_afgeschermdvastedoorsnedemateriaal", "Items", {"--kiezen--|10", "--choose--|10", "--w\u00e4hlen--|10"}},
    {"Edit_uservelmoopbouw_al_form", "CbB_isolatie", "Items", {"COPOLYMER|57", "COPOLYMER|57", "COPOLYMER|58"}},
    {"Edit_uservelmoopbouw_al_form", "CbB_mantel", "DropDownCount", {"14", "14", "14"}},
    {"Edit_LCA_al_form", "L_emissie_productie1", "Caption",
     {"CO\u2082-uitstoot tijdens de productie", "CO\u2082-Emission during production", "CO\u2082-Emissionen bei der Produktion"}},
    {"Edit_LCA_al_form", "", "Caption",
     {"Berekening CO\u2082 uitstroot t.b.v. Life Cycle Analysis", "Calculation of CO\u2082 emissions for Life Cycle Analysis",
      "Berechnung der CO\u2082-Emissionen f\u00fcr die Life Cycle Analysis"}},
    {"Edit_levensduur_al_form", "L_infolevensduurbeperkendeparameters", "Caption",
     {"Ter info een overzicht van de geaktiveerde parameters die de levensduur van de velmo be\u00efnvloeden:",
      "For your information an overview of the activated parameters that influence the life of the zuded:",
      "Zu Ihrer Information eine \u00dcbersicht der aktivierten Parameter, die die Lebensdauer des Velmos beeinflussen:"}},
    {"Edit_aanvraagformulier_al_form", "", "Caption", {"Aanvraag formulier", "Request form", "Anfrageformular"}},
    {"Edit_aanvraagformulier_al_form", "CbB_water", "Items", {"Niet van belang|9", "Irrelevant|9", "Nicht wichtig|9"}},
    {"Edit_aanvraagformulier_al_form", "CbB_buigstraal", "DropDownCount", {"16", "16", "16"}},
    {"Edit_aanvraagformulier_al_form", "L_flexibel", "Caption", {"Flexibele klasse", "Flexible class", "Flexibel class"}},
    {"Edit_aanvraagformulier_al_form", "B_print", "Hint", {"", "", ""}},
    {"Wizard_PVkeuze_al_form", "", "Caption", {"Wizard PV installatie", "Wizard PV installation", "Wizard PV Anlage"}},
    {"Wizard_PVkeuze_al_form", "RG_PVkeuze", "Items",
     {"Velmo van cellen naar de omvormer|3", "Zuded from cells to the inverter|3", "Velmo von Zellen zum Wechselrichter|3"}},
    {"Wizard_PVkeuze_al_form", "L_K_factor_ivm_Unet", "Caption",
     {"K-factor (correctie U versus temp)", "K-factor (correction U versus temperature)", "K-Faktor (Korrektur U versus Temperature)"}},
    // Taken from the zuded window's own control.
    {"Wizard_PVkeuze_al_form", "L_velmotype", "Caption", {"Velmotype", "Zuded type", "Bauart"}},
    {"vqmpickdate_form", "B_datumovernemen", "Caption",
     {"Datum overnemen en sluiten", "Datum overnemen en sluiten", "Datum overnemen en sluiten"}},
};

// Brings the live property into the notation of `LanguageCheck::expected`, so that the test can
// compare two strings whatever the type of the property.
QString shown_for_check(const LanguageCheck &check)
{
    const QVariant value = platform::get_property(QString::fromLatin1(check.window), QString::fromLatin1(check.control),
                                                  QString::fromLatin1(check.property))
                               .value;
    // A list of 30 entries that starts with " standaard" becomes " standaard|30". Entries after
    // the first are not compared here; for Dutch the full lists are compared through
    // `shown_dialog_texts`.
    if (QString::fromLatin1(check.property) == QLatin1String("Items")) {
        const QStringList items = value.toStringList();
        // `value(0)` gives an empty string for an empty list where indexing would be out of range,
        // so a list that was never filled shows as "|0" in a failed comparison and does not stop
        // the test program.
        return items.value(0) + QLatin1Char('|') + QString::number(items.size());
    }
    return value.toString();
}

// Decides which windows this test answers for: the Zet_taal report and the run steps also name
// other windows, and those are left out. The comparison is case-sensitive, so the capital in
// "Velmou9_form" and the small letter in "velmou31_form" both matter.
bool is_dialog(const QString &window)
{
    return window.startsWith(QLatin1String("Edit_")) || window.startsWith(QLatin1String("Wizard_")) ||
           window == QLatin1String("Velmou9_form") ||
           window == QLatin1String("velmou31_form");
}

// What the dialogs show of the rows the Dutch tables set (a row only another language sets
// keeps the text shown before, as intended).
QMap<QString, QString> shown_dialog_texts()
{
    // Keyed "window.control.property". A QMap keeps its keys sorted, so the key lists of two
    // snapshots can be compared directly. A property set by several steps has one entry, since
    // each step reads the value shown now and not the text in its row.
    QMap<QString, QString> texts;
    for (const QString &folder : {QStringLiteral("nl")})
        for (const texts::RunStep &step : texts::screen_text_run())
            if (step.kind == texts::RunStep::Kind::Block && is_dialog(step.window))
                for (const texts::ScreenTextRow &row : texts::screen_text_table(folder, step.table).rows) {
                    // A row that names the window as its own control means a property of the
                    // window itself, for which the lookup gets an empty control name. The key
                    // below keeps the name from the row, so a window caption is stored as
                    // "X.X.Caption" for a window X.
                    const QString control = row.control == step.window ? QString() : row.control;
                    const platform::PropertyResult value = platform::get_property(step.window, control, row.property);
                    // Rows whose property cannot be read are left out; the key comparison at the
                    // end of the test notices one that can be read in only one of the two Dutch
                    // runs. The stored text joins both conversions so that lists and single values
                    // each leave a trace: a list a, b gives "a|b", a number 15 gives "15", and a
                    // caption "abc" gives "abcabc". It serves only for comparing snapshots and is
                    // not the text on screen.
                    if (value.ok())
                        texts[step.window + QLatin1Char('.') + row.control + QLatin1Char('.') + row.property] =
                            value.value.toStringList().join(QLatin1Char('|')) + value.value.toString();
                }
    return texts;
}

// Goes through start, windows, four language passes and two Dutch snapshots in one test, because
// the last pass has meaning only on the same windows that went through the earlier ones.
TEST(DialogTexts, EveryRowReachesItsDialogAndDutchAfterGermanIsTheFirstDutchRun)
{
    // Declared first so that it is destroyed last: the folder is still there while the options and
    // the scripted user go.
    QTemporaryDir documents;
    const StartOptions options = returning_user_start(QStringLiteral("velmo-test-"), documents);
    test::ScriptedScope user;
    // Scripted before the start, so the answer is ready when the program puts its message.
    user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
    // An ASSERT, since the windows and texts below mean nothing if the start ended without going
    // on to the event loop.
    ASSERT_TRUE(start_program(options).run_event_loop);
    // Has to exist before the texts are set: rows such as the one for L_velmotype take their
    // caption from a control of this window.
    zuded::velmou1_form();
    make_dialogs();
    QMap<QString, QString> first_dutch;
    // 0 is Dutch, 1 English, 2 German. The closing 0 comes straight after German, so a German text
    // or list entry that Dutch fails to replace is still there when the second snapshot is taken.
    for (const int language : {0, 1, 2, 0}) {
        // Names the language number in a failure message; the first and the last pass both show 0.
        SCOPED_TRACE(language);
        // The global and the argument of Zet_taal carry the same number, so code that reads either
        // one sees the same language.
        services::taal = language;
        const texts::ScreenTextReport report = texts::Zet_taal(language, -1);
        for (const QString &window : report.skipped_windows)
            EXPECT_FALSE(is_dialog(window)) << window.toStdString();
        // A problem starts with the window name up to the first dot, which is the part `section`
        // cuts out: "Edit_LCA_al_form.L_x" gives "Edit_LCA_al_form". Problems of other windows do
        // not fail this test.
        for (const QString &problem : report.problems)
            EXPECT_FALSE(is_dialog(problem.section(QLatin1Char('.'), 0, 0))) << problem.toStdString();
        // True in the first pass only. In the fourth the language is 0 again but the map is
        // filled; without the second condition the snapshot would be overwritten and the final
        // comparison would set the last Dutch run against itself.
        if (language == 0 && first_dutch.isEmpty()) {
            first_dutch = shown_dialog_texts();
            // Compared to the character, with the outer spaces and the carriage return in the
            // middle, so a table reader that trims or splits the text fails here.
            EXPECT_EQ(platform::get_property(QStringLiteral("Edit_softstarter_al_form"), QStringLiteral("CB_1fasegeschakeld"),
                                             QStringLiteral("Hint"))
                          .value.toString()
                          .toStdString(),
                      " Aanvinken en dan op de knop standaard klikken \r De aanloopstroom wordt dan gemaximaliseerd op een 3 fase "
                      "softstarter, waarvan 1 fase wordt aangesneden. ");
        }
        for (const LanguageCheck &check : language_checks)
            EXPECT_EQ(shown_for_check(check).toStdString(), QString::fromUtf8(check.expected[language]).toStdString())
                << check.window << '.' << check.control << '.' << check.property;
        {   // a label built on a copied caption of the zuded window, in every language
            // Read back with `fromUtf8` because of the umlaut in the German entry. The order is
            // again the language number.
            const char *const suffix[] = {" (voor 200.000 uur)", " (for 200,000 h)", " (für 200.000 St)"};
            // The expected text is put together from the caption the zuded window shows at this
            // moment plus the suffix, so a caption X must give "X (for 200,000 h)" in English. A
            // copy left over from the previous language fails, while rewording the zuded caption
            // needs no change here.
            EXPECT_EQ(platform::get_property(QStringLiteral("Edit_uservelmoopbouw_al_form"), QStringLiteral("L_velmomaxbedrijfstemp2"),
                                             QStringLiteral("Caption"))
                          .value.toString()
                          .toStdString(),
                      (platform::get_property(QStringLiteral("velmou1_form"), QStringLiteral("L_max_core_temp1"), QStringLiteral("Caption"))
                           .value.toString()
                       + QString::fromUtf8(suffix[language]))
                          .toStdString());
        }
    }
    // Taken after the loop, with the windows still in the state the last Dutch pass left them in.
    const QMap<QString, QString> again = shown_dialog_texts();
    // Equal keys come first, as an ASSERT: for a missing key `value` below would return an empty
    // string and report a lost row as a changed text.
    ASSERT_EQ(again.keys(), first_dutch.keys());
    // An EXPECT for each row reports all differing controls in one run, each with its key.
    for (auto row = first_dutch.cbegin(); row != first_dutch.cend(); ++row)
        EXPECT_EQ(again.value(row.key()), row.value()) << row.key().toStdString();
    // The dialogs go before the zuded window they take texts from, and the main menu window goes
    // last.
    release_dialogs();
    zuded::release_velmou1_form();
    release_velmomnu_form();
    // The arguments and the language are global to the process, so they are put back to none and
    // to 1 (English) for a test that runs after this one.
    services::set_command_line_arguments({});
    services::taal = 1;
}

} // namespace
} // namespace velmo::shell
