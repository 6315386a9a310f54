// "Export CSV" of the zuded window's print popup: the calculated zuded as a header line and a
// data line in the project's CSV settings, read back by the project's own CSV reader.
#include "files/csv_fields.h"
#include "model/combo_fillers.h"
#include "model/data_model.h"
#include "platform/recording_desktop.h"
#include "services/language.h"
#include "services/program_state.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/print_popup.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/zuded_csv_export.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

// The rows of a CSV text as the project's reader takes them.
QList<QStringList> csv_rows(const QString &text)
{
    files::CsvFieldReader reader(text);
    QList<QStringList> rows;
    QStringList row;
    int ends = 0;
    QString field;
    while (reader.read_letters_from_csv(ends, field)) {
        if (ends > 0) {
            rows.append(row);
            row.clear();
            ends = 0;
        } else {
            row.append(field);
        }
    }
    return rows;
}

QString file_text(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

class ZudedCsvExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        ASSERT_TRUE(folder.isValid());
        services::taal = 1;
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("heating");
        files::csv_settings() = {.quotes = true, .decimal_index = 0, .separator_text = QStringLiteral(";")};
        files::CSV_seperator = QLatin1Char(';');
        previous_desktop = platform::install_desktop(&desktop);
        test::set_heating_feeder();
        model::data_model().zlk_afgaand.lengte = 12.5;
        Tvelmou1_form &form = velmou1_form();
        form.zet_alles_u1();
        test::ScriptedScope user;
        test::answer_calculation_notices(*user);
        ASSERT_TRUE(form.B_calculateClick());
    }
    void TearDown() override
    {
        platform::install_desktop(previous_desktop);
        release_velmou1_form();
    }
    static void export_csv() { ASSERT_TRUE(test::click_print(velmou1_form(), QStringLiteral("PMNU_export_CSV"))); }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

TEST_F(ZudedCsvExport, NumbersTakeTheDecimalSignAndTextsRoundTrip)
{
    const QString panel = QStringLiteral("MCC;1 \"north\"");
    {
        test::ScriptedScope user;
        user->answer_values(QStringList{QStringLiteral("P.101"), panel}, QStringLiteral("Zuded runs from to?"));
        user->answer_message(platform::ResultSecond, QStringLiteral("following CSV file"));  // also the clipboard
        export_csv();
    }
    const QString text = file_text(folder.filePath(QStringLiteral("heating.csv")));
    const QList<QStringList> rows = csv_rows(text);
    ASSERT_EQ(rows.size(), 2) << text.toStdString();
    EXPECT_EQ(rows[0], zuded_csv_header(1));
    ASSERT_EQ(rows[1].size(), zuded_csv_columns) << text.toStdString();
    EXPECT_EQ(rows[1][0], QStringLiteral("P.101"));   // a tag is no number
    EXPECT_EQ(rows[1][1], panel);
    EXPECT_EQ(rows[1][2], QStringLiteral("50 kW"));
    EXPECT_EQ(rows[1][3], QStringLiteral("feeder"));
    EXPECT_EQ(rows[1][7], QStringLiteral("12,5 m"));
    EXPECT_EQ(rows[1][11], QStringLiteral("-"));      // no second route
    EXPECT_EQ(rows[1][15], QStringLiteral("80 A"));
    EXPECT_TRUE(text.contains(QStringLiteral(";\"12,5 m\";"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    // The clipboard takes the values as the window shows them, one a line.
    const QStringList copied = desktop.clipboard_text().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), zuded_csv_columns);
    EXPECT_EQ(copied[7], QStringLiteral("12.5 m"));
    EXPECT_EQ(copied[1], panel);
    EXPECT_EQ(model::data_model().basis_geg_afgaand.tag_nr, QStringLiteral("P.101"));
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("heating"));
}

// The header line has as many fields as the data line (no separator after its last name); a
// tag typed as a formula is read back as text, behind the apostrophe that keeps a spreadsheet
// from running it; a character the file cannot hold is named in one warning.
TEST_F(ZudedCsvExport, HeaderAndDataLineHaveTheSameFieldsAndAFormulaIsText)
{
    files::csv_settings() = {.quotes = false, .decimal_index = 0, .separator_text = QStringLiteral(";")};
    {
        test::ScriptedScope user;
        user->answer_values(QStringList{QStringLiteral("=1+1"), QStringLiteral("Ω bay → 2")});
        user->answer_message(platform::ResultSecond, QStringLiteral("following CSV file"));  // also the clipboard
        user->answer_message(platform::ResultFirst, QStringLiteral("cannot hold these characters"));
        export_csv();
        ASSERT_EQ(user->messages().size(), 2u);
        EXPECT_TRUE(user->messages().back().line1.contains(QStringLiteral(": Ω →")))
            << user->messages().back().line1.toStdString();
    }
    const QString text = file_text(folder.filePath(QStringLiteral("heating.csv")));
    const QStringList lines = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << text.toStdString();
    EXPECT_EQ(lines[0].count(QLatin1Char(';')), zuded_csv_columns - 1) << lines[0].toStdString();
    EXPECT_EQ(lines[1].count(QLatin1Char(';')), zuded_csv_columns - 1) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\"'=1+1\";? bay ? 2;"))) << lines[1].toStdString();
    const QList<QStringList> rows = csv_rows(text);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1][0], QStringLiteral("'=1+1"));
    EXPECT_EQ(rows[1][11], QStringLiteral("-")) << "the lone sign for none stays as it is";
    // Pasted from the clipboard, the tag is text too.
    const QStringList copied = desktop.clipboard_text().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
    ASSERT_EQ(copied.size(), zuded_csv_columns);
    EXPECT_EQ(copied[0], QStringLiteral("'=1+1"));
    EXPECT_EQ(copied[11], QStringLiteral("-"));
}

TEST_F(ZudedCsvExport, HeaderHasTheSeventeenNamesOfTheLanguage)
{
    const struct {
        int language;
        const char *panel, *second_laying;
    } cases[] = {{0, "Kastnaam", "Ligging 2de"}, {1, "Panel name", "Laying 2de"}, {2, "Schrankname", "Verlegung 2."},
                 {3, "Panel name", "Laying 2de"}};
    for (const auto &c : cases) {
        const QStringList names = zuded_csv_header(c.language);
        ASSERT_EQ(names.size(), zuded_csv_columns) << c.language;
        EXPECT_EQ(names[1], QString::fromUtf8(c.panel));
        EXPECT_EQ(names[11], QString::fromUtf8(c.second_laying));
    }
}

// The spacing columns name the spacing a route's laying offers, as its laying panel lists the
// choices: a route in the ground the ground's (touching, one diameter, 12.5, 25 and 50 cm, beyond
// that no grouping), one in the air the air's (at least two diameters), in the export's language;
// the file's code page has no "≥" and takes ">=", the clipboard the panel's text. The ground's
// 12.5 cm was exported as the air's "≥2D" (a "?" in the file) and its 25 and 50 cm as nothing.
TEST_F(ZudedCsvExport, TheSpacingColumnsNameTheChoicesOfTheRoutesLaying)
{
    constexpr int in_ground = 6, on_tray = 7;
    const struct {
        int language;
        int laying1, spacing1, laying2, spacing2;
        const char *shown1, *shown2;
    } cases[] = {
        {1, in_ground, 2, on_tray, 2, "12.5 cm", ">=2D (n/a)"},
        {0, in_ground, 2, on_tray, 2, "12,5 cm", ">=2D (n.v.t.)"},
        {2, in_ground, 3, on_tray, 1, "25 cm", "1D"},
        {1, in_ground, 4, on_tray, 0, "50 cm", "touching"},
        {0, in_ground, 5, on_tray, 0, ">50 cm (n.v.t.)", "tegen"},
        {2, in_ground, 0, on_tray, 2, "Gegen", ">=2D (n.z.)"},
        {1, on_tray, 2, in_ground, 3, ">=2D (n/a)", "25 cm"},
        {1, on_tray, 1, in_ground, 2, "1D", "12.5 cm"},
    };
    model::lijst2 &route1 = model::data_model().zlk_afgaand;
    model::lijst2 &route2 = model::data_model().zlk_afgaand_r2;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << c.language << ", spacings " << c.spacing1 << "/" << c.spacing2);
        services::taal = c.language;
        route1.legwijze = c.laying1;
        route1.onderlinge_afstand = c.spacing1;
        route1.naast_elkaar = 2;
        route1.dubbele_legwijze = true;
        route2.legwijze = c.laying2;
        route2.onderlinge_afstand = c.spacing2;
        route2.naast_elkaar = 2;
        QFile::remove(folder.filePath(QStringLiteral("heating.csv")));
        {
            test::ScriptedScope user;
            user->answer_values(QStringList{QStringLiteral("P1"), QStringLiteral("MCC")});
            user->answer_message(platform::ResultSecond);  // the file and the clipboard
            export_csv();
            EXPECT_EQ(user->messages().size(), 1u) << "no character is lost";
        }
        const QList<QStringList> rows = csv_rows(file_text(folder.filePath(QStringLiteral("heating.csv"))));
        ASSERT_EQ(rows.size(), 2);
        ASSERT_EQ(rows[1].size(), zuded_csv_columns);
        EXPECT_EQ(rows[1][10], QString::fromUtf8(c.shown1));
        EXPECT_EQ(rows[1][12], QString::fromUtf8(c.shown2));
        // The clipboard takes what the laying panel lists for the route's spacing.
        const QStringList copied = desktop.clipboard_text().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
        ASSERT_EQ(copied.size(), zuded_csv_columns);
        EXPECT_EQ(copied[10], model::toekennen_items_CbB_onderlinge_afstand(route1).value(c.spacing1));
        EXPECT_EQ(copied[12], model::toekennen_items_CbB_onderlinge_afstand(route2).value(c.spacing2));
        EXPECT_EQ(QString(copied[10]).replace(QStringLiteral("≥"), QStringLiteral(">=")), rows[1][10]);
    }
}

// Without a project name the file is chosen; the project keeps its name, and an existing file is
// replaced only when the user says so.
TEST_F(ZudedCsvExport, UnnamedProjectKeepsItsNameAndAsksBeforeReplacing)
{
    services::projekt_filenaam = QStringLiteral("noname");
    const QString chosen = folder.filePath(QStringLiteral("export"));
    const QString path = chosen + QStringLiteral(".csv");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    for (const bool replace : {false, true}) {
        test::ScriptedScope user;
        user->answer_values(QStringList{QStringLiteral("P1"), QStringLiteral("MCC")});
        user->answer_message(platform::ResultFirst, QStringLiteral("stored in a CSV file"));
        user->answer_file(chosen, QStringLiteral("CSV files (*.csv)"));
        user->answer_message(replace ? platform::ResultFirst : platform::ResultSecond, QStringLiteral("Overwrite?"));
        export_csv();
        const QString text = file_text(path);
        EXPECT_EQ(text.startsWith(QStringLiteral("\"Tagnr\";")), replace) << text.toStdString();
        EXPECT_EQ(text == QStringLiteral("old"), !replace);
    }
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("noname"));
    EXPECT_TRUE(desktop.clipboard_text().isEmpty());
}

// A file that cannot be made is reported and nothing goes to the clipboard.
TEST_F(ZudedCsvExport, UnwritableFileIsReported)
{
    services::projekt_filepath = folder.filePath(QStringLiteral("missing/folder"));
    {
        test::ScriptedScope user;
        user->answer_values(QStringList{QStringLiteral("P1"), QStringLiteral("MCC")});
        user->answer_message(platform::ResultSecond, QStringLiteral("following CSV file"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Error while file write"));
        export_csv();
    }
    EXPECT_TRUE(desktop.clipboard_text().isEmpty());
}

// Cancelling the question writes nothing; an empty tag and panel have become "-".
TEST_F(ZudedCsvExport, CancelledQuestionWritesNothing)
{
    model::lijst1 &b = model::data_model().basis_geg_afgaand;
    b.tag_nr.clear();
    b.kast_naam.clear();
    {
        test::ScriptedScope user;
        user->answer_values(std::nullopt);
        export_csv();
        ASSERT_EQ(user->value_queries().size(), 1u);
        EXPECT_EQ(user->value_queries().front().rows[0].text, QStringLiteral("-"));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("heating.csv"))));
    EXPECT_EQ(b.tag_nr, QStringLiteral("-"));
    EXPECT_EQ(b.kast_naam, QStringLiteral("-"));
}

} // namespace
} // namespace velmo::zuded
