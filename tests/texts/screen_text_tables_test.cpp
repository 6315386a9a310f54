// The screen-text tables as data: every table parses, the run names every table, and the three
// languages set the same controls so that a switch leaves no text behind.
#include "texts/screen_text_table.h"
#include "texts/text_columns.h"

#include <QDir>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

namespace velmo::texts {
namespace {

const QStringList screen_text_languages = {QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de")};

// Rows that one language sets and another does not. A row here keeps the text of the language
// shown before. The dialogs' own texts differ per language in what they set: the Dutch texts
// leave some labels and picture hints alone that the English and German ones name (and the
// other way round), or fill a list's edit field where the others name the box's caption.
const QSet<QString> rows_of_one_language = {
    "Edit_DCvoeding_al_form.L_afschakelwaarde_shorttime1.Caption",
    "Edit_DCvoeding_al_form.L_afschakelwaarde_veryshorttime1.Caption",
    "Edit_LCA_al_form.B_close.Hint",
    "Edit_flexibel_al_form.RG_flexibel.Caption",
    "Edit_levensduur_al_form.B_close.Hint",
    "Edit_uservelmoopbouw_al_form.L_velmomaxkortsltemp2.Caption",
    "Edit_uservelmoopbouw_al_form.L_warmtegeleidingscoefficient2.Caption",
    "Edit_veiligheidgegevens_al_form.IMG_copytoclipboard.Hint",
    "Edit_veiligheidgegevens_al_form.L_Tr_timeshift1.Caption",
    "Edit_veiligheidgegevens_al_form.L_Tr_timeshift2.Caption",
    "Edit_veiligheidgegevens_al_form.L_instantaneous3.Hint",
    "Edit_veiligheidgegevens_al_form.L_max_kortsluittijd2.Caption",
    "Edit_veiligheidgegevens_al_form.L_tripclass2.Caption",
    "Edit_velmogegevens_al_form.CbB_millikencompensatie.Caption",
    "Edit_velmogegevens_al_form.CbB_millikencompensatie.Text", "Edit_velmogegevens_al_form.IMG_copytoclipboard.Hint",
    "Edit_velmogegevens_al_form.L_maxtemps2.Hint",
    "Edit_voedingskracht_al_form.B_keuze_kortsluitvermogen_voeding_wizard.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_geperforeerdzonderdeksel.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_inbetonmetholte.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_indegrond1.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_indegrond2.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_indegrond3.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_indemuurmetholte.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_indemuurzonderholte.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_indezee.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_ineengeslotenkoker.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_ineenopenkoker.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_inprofieltegenwand1.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_inprofieltegenwand2.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_insysteemplafond.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_insysteemvloer.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_klampen.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_ladderbaan.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_nietgeperforeerdmetdeksel.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_nietgeperforeerdzonderdeksel.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_optrommel.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_opvloer.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_velmogebeugeldtegenmuur.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_is_velmogebeugeldtegenplafond.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_velmogebeugeldafstandtotmuur1.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_velmogebeugeldafstandtotmuur2.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_velmogebeugeldafstandtotplafond.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_velmogebeugeldinbuismetholte.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_velmogebeugeldinbuiszonderholte.Hint",
    "Wizard_legwijzeconfiguratie_al_form.IMG_drager_velmogebeugeldinbuiszonderholte_vrij.Hint",
    "Wizard_legwijzeconfiguratie_al_form.L_toelichting_soortgrond.Caption",
    "Wizard_naast_elkaar_al_form.B_calculate.Hint",
    "Wizard_schatten_kortsluitvermogen_al_form.CbB_trafogroottedirectopverdeler.Caption",
    "Wizard_schatten_kortsluitvermogen_al_form.CbB_trafogroottedirectopverdeler.Text",
    "Wizard_veiligheidkeuze_al_Form.L_vermogenstroom.Caption",
};

TEST(ScreenTextTables, EveryTableParsesAndTheRunNamesEveryTable)
{
    QStringList run_errors;
    const QList<RunStep> run = screen_text_run(&run_errors);
    EXPECT_TRUE(run_errors.isEmpty()) << run_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(std::count_if(run.begin(), run.end(), [](const RunStep &s) { return s.kind == RunStep::Kind::Step; }), 10)
        << "the loading splash announces ten steps";
    EXPECT_EQ(std::count_if(run.begin(), run.end(), [](const RunStep &s) { return s.kind == RunStep::Kind::Buttons; }), 1);

    QSet<QString> used;
    for (const RunStep &step : run)
        if (step.kind == RunStep::Kind::Block)
            used.insert(step.table);
    const QStringList names = table_names();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), used) << "every table is run, every run table exists";
    for (const QString &language : screen_text_languages) {
        SCOPED_TRACE(language.toStdString());
        for (const QString &name : names) {
            const ScreenTextTable table = screen_text_table(language, name);
            EXPECT_TRUE(table.errors.isEmpty()) << name.toStdString() << ": " << table.errors.join(QLatin1Char(' ')).toStdString();
            EXPECT_FALSE(table.rows.isEmpty()) << name.toStdString();
        }
        QSet<QString> shared;
        for (const auto &[key, text] : shared_texts(language))
            shared.insert(key);
        EXPECT_EQ(shared.size(), 15) << "twelve button texts and three splash titles";
        EXPECT_TRUE(shared.contains(QStringLiteral("B_reset_hint")));
    }
}

TEST(ScreenTextTables, TheThreeLanguagesSetTheSameControlsOfEveryWindow)
{
    // Per window over all its blocks, since a window may be served in two places of the run.
    QMap<QString, QMap<QString, QSet<QString>>> set_by;   // language -> window -> control.property
    for (const QString &language : screen_text_languages)
        for (const RunStep &step : screen_text_run())
            if (step.kind == RunStep::Kind::Block)
                for (const ScreenTextRow &row : screen_text_table(language, step.table).rows) {
                    const QString name = step.window + QLatin1Char('.') + row.control + QLatin1Char('.') + row.property;
                    if (!rows_of_one_language.contains(name))
                        set_by[language][step.window].insert(name);
                }
    for (const QString &window : set_by[QStringLiteral("nl")].keys())
        for (const QString &language : {QStringLiteral("en"), QStringLiteral("de")}) {
            const QSet<QString> &dutch = set_by[QStringLiteral("nl")][window];
            const QSet<QString> &other = set_by[language][window];
            EXPECT_EQ(QStringList((dutch - other).values()).join(QLatin1Char(' ')).toStdString(), "")
                << "set in Dutch only, against " << language.toStdString();
            EXPECT_EQ(QStringList((other - dutch).values()).join(QLatin1Char(' ')).toStdString(), "")
                << "set in " << language.toStdString() << " only";
        }
}

// Tables are added in columns; a table in a language folder or left out of the resources would
// never be read. devtools/screen_texts_to_columns.py moves per-language tables into columns.
TEST(ScreenTextTables, EveryTableInTheSourcesIsAResourceInColumns)
{
    const QString tables = QStringLiteral(VELMO_SOURCE_CODE_DIR "/texts/tables");
    for (const QString &language : screen_text_languages) {
        EXPECT_FALSE(QDir(tables + QLatin1Char('/') + language).exists()) << language.toStdString();
        EXPECT_FALSE(QDir(QStringLiteral(VELMO_SOURCE_CODE_DIR "/texts/lists/") + language).exists()) << language.toStdString();
    }
    QStringList in_sources = QDir(tables).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    in_sources.removeAll(QStringLiteral("run.tsv"));
    in_sources.removeAll(QStringLiteral("shared.tsv"));
    QStringList resources;
    for (const QString &name : table_names())
        resources.append(name + QStringLiteral(".tsv"));
    EXPECT_EQ(in_sources, resources);
}

TEST(ScreenTextTables, TheListWordingsHaveTheThreeLanguages)
{
    QMap<QString, QStringList> keys;   // language -> control.position of its rows
    for (const QString &language : screen_text_languages) {
        const ScreenTextTable table = list_text_table(language, QStringLiteral("velmou1_form"));
        EXPECT_TRUE(table.errors.isEmpty()) << table.errors.join(QLatin1Char(' ')).toStdString();
        for (const ScreenTextRow &row : table.rows)
            keys[language].append(row.control + QLatin1Char('.') + row.property);
    }
    EXPECT_FALSE(keys[QStringLiteral("nl")].isEmpty());
    EXPECT_EQ(keys[QStringLiteral("en")], keys[QStringLiteral("nl")]);
    EXPECT_EQ(keys[QStringLiteral("de")], keys[QStringLiteral("nl")]);
}

TEST(ScreenTextTables, CellsKeepTheirBlanksEscapesAndLanguages)
{
    const QString text = QStringLiteral(
        "# a comment\n"
        "key\tkind\tnl\ten\tde\n"
        "\n"
        "L_a.Caption\tscreen\t  two leading, one trailing \ttwee\tzwei\n"
        "L_b.Hint\tscreen\tfirst\\rsecond \\\\r\t\\-\t\\-\r\n"
        "CbB_c.Items\tscreen\t no\\| yes\t no\\|\\| yes\t\\-\n"
        "B_d.Caption\tscreen\t\t\t\n"
        "L_a.Caption.2\tscreen\t\\-\tlater\t\\-\n"
        "only.one\tscreen\tx\ty\n"
        "L_e\tscreen\tx\ty\tz\n"
        "L_f.Hint\tscreen\tx\\q\ty\tz\n"
        "L_g.Hint\tlist\tx\ty\tz\n"
        "L_a.Caption\tscreen\tagain\ty\tz\n");
    const ScreenTextTable dutch = parse_screen_text_table(text, QStringLiteral("nl"));
    ASSERT_EQ(dutch.rows.size(), 4);
    EXPECT_EQ(dutch.rows[0].values, QStringList{QStringLiteral("  two leading, one trailing ")});
    EXPECT_EQ(dutch.rows[1].values, QStringList{QStringLiteral("first\rsecond \\r")}) << "a CR LF line end is no text";
    EXPECT_EQ(dutch.rows[2].values, (QStringList{QStringLiteral(" no"), QStringLiteral(" yes")}));
    EXPECT_EQ(dutch.rows[3].values, QStringList{QString()}) << "an empty caption empties the control";
    EXPECT_EQ(dutch.rows[3].control, QStringLiteral("B_d"));
    EXPECT_EQ(dutch.rows[3].property, QStringLiteral("Caption"));
    ASSERT_EQ(dutch.errors.size(), 5) << dutch.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(dutch.errors[0].startsWith(QStringLiteral("line 9"))) << "too few cells";
    EXPECT_TRUE(dutch.errors[1].startsWith(QStringLiteral("line 11"))) << "an unknown escape";
    EXPECT_TRUE(dutch.errors[2].startsWith(QStringLiteral("line 12"))) << "another kind";
    EXPECT_TRUE(dutch.errors[3].startsWith(QStringLiteral("line 13"))) << "a key twice";
    EXPECT_TRUE(dutch.errors[4].startsWith(QStringLiteral("line 10"))) << "a key without property";

    // Each language runs its own rows in the table's order; "\-" leaves a row out.
    const ScreenTextTable english = parse_screen_text_table(text, QStringLiteral("en"));
    ASSERT_EQ(english.rows.size(), 4);
    EXPECT_EQ(english.rows[1].values, (QStringList{QStringLiteral(" no"), QString(), QStringLiteral(" yes")}));
    EXPECT_EQ(english.rows[3].values, QStringList{QStringLiteral("later")});
    EXPECT_EQ(english.rows[3].property, QStringLiteral("Caption")) << "the row number is no part of the property";
    EXPECT_EQ(parse_screen_text_table(text, QStringLiteral("de")).rows.size(), 2);
    EXPECT_TRUE(parse_screen_text_table(text, QStringLiteral("fr")).rows.isEmpty()) << "a language without column";
    EXPECT_EQ(screen_text_table(QStringLiteral("nl"), QStringLiteral("no_such_table")).errors.size(), 1);
}

} // namespace
} // namespace velmo::texts

namespace velmo::texts {
namespace {

// A family of like row controls is one row: "CB_x{2..4}" gives CB_x2, CB_x3 and CB_x4 in that
// order, each with the row's values; a range that counts down is an error, not an empty family.
TEST(ScreenTextTables, OneRowStandsForAFamilyOfRowControls)
{
    const QString text = QStringLiteral(
        "key\tkind\tnl\ten\tde\n"
        "CB_x1.Hint\tscreen\teen\tone\teins\n"
        "CB_x{2..4}.Hint\tscreen\t$copy:CB_x1.Hint\t$copy:CB_x1.Hint\t\\-\n"
        "CB_y{5..3}.Hint\tscreen\tx\ty\tz\n");
    const ScreenTextTable english = parse_screen_text_table(text, QStringLiteral("en"));
    QStringList controls;
    for (const ScreenTextRow &row : english.rows) {
        controls.append(row.control);
        EXPECT_EQ(row.property, QStringLiteral("Hint"));
    }
    ASSERT_EQ(controls, (QStringList{"CB_x1", "CB_x2", "CB_x3", "CB_x4"}));
    EXPECT_EQ(english.rows[3].values, QStringList{QStringLiteral("$copy:CB_x1.Hint")});
    ASSERT_EQ(english.errors.size(), 1);
    EXPECT_TRUE(english.errors[0].startsWith(QStringLiteral("line 4")));
    EXPECT_EQ(parse_screen_text_table(text, QStringLiteral("de")).rows.size(), 1) << "a language without the family's row";
}

} // namespace
} // namespace velmo::texts
