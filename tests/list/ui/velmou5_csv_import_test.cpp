// The list window's CSV import as the user runs it: the question whether to overwrite, the file
// chosen, then the table filled from a spreadsheet's UTF-8 file with its BOM, its reference
// designations and accents as they were, and a file that gives no rows or stops on a fault
// refused with the list left as it was.
#include "list/reader/list_fixture.h"

#include "files/csv_fields.h"
#include "list/ui/velmou5_form.h"
#include "model/list_table.h"
#include "platform/user_interaction.h"
#include "support/scripted.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <optional>

namespace velmo::list {
namespace {

class ListCsvImportWindow : public fixtures::ListProject {
protected:
    void SetUp() override
    {
        fixtures::ListProject::SetUp();
        kept = files::csv_settings();
        kept_separator = files::CSV_seperator;
    }
    void TearDown() override
    {
        files::csv_settings() = kept;
        files::CSV_seperator = kept_separator;
        if (Tvelmou5_form *window = velmou5_form_if_made())
            delete window;
        installeer_velmou5_shell({});
    }
    // The import reads semicolon-separated fields, with or without quotes.
    static void semicolons(bool quotes)
    {
        files::csv_settings() = {.quotes = quotes, .decimal_index = 0, .separator_text = QStringLiteral(";")};
        files::CSV_seperator = QLatin1Char(';');
    }
    // An import of `path` that leaves the table unchanged, its mode question answered with
    // `mode` (First overwrites, Second appends); the last message it showed, if any.
    static std::optional<platform::MessageRequest> refused_import(const QString &path, platform::MessageResult mode)
    {
        test::ScriptedScope user;
        user->answer_message(mode, QStringLiteral("Overwrite existing lines"));
        user->answer_file(path, QStringLiteral("Import zuded list from CSV"));
        user->answer_message(platform::ResultFirst, QStringLiteral("the table is unchanged"));
        velmou5_form().PMNU_ImportClick();
        user.verify_done();
        if (user->messages().empty())
            return std::nullopt;
        return user->messages().back();
    }
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    files::CsvSettings kept;
    QChar kept_separator;
};

TEST_F(ListCsvImportWindow, AUtf8FileWithItsBomFillsTheTable)
{
    semicolons(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.csv"));
    ASSERT_NO_FATAL_FAILURE(
        write(path, "\xEF\xBB\xBFTag;Description\r\n\"'-Q1\";\"Pumpe S\xC3\xBC" "d\"\r\n\"'=A1+B2-Q1\";two\r\n"));
    cell(9, kolom::tag) = QStringLiteral("OLD");
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite existing lines"));
    user->answer_file(path, QStringLiteral("Import zuded list from CSV"));
    velmou5_form().PMNU_ImportClick();
    user.verify_done();
    EXPECT_EQ(cell(1, kolom::tag), QStringLiteral("-Q1"));
    EXPECT_EQ(cell(1, kolom::omschrijving), QString::fromUtf8("Pumpe Süd"));
    EXPECT_EQ(cell(2, kolom::tag), QStringLiteral("=A1+B2-Q1"));
    EXPECT_EQ(cell(9, kolom::tag), QString()) << "an overwrite replaces the list";
}

// Over a list of 300 rows, an Overwrite with a file that gives no rows or stops on a fault
// leaves every row; the message says what was read and that nothing was taken over.
TEST_F(ListCsvImportWindow, AFileThatGivesNoRowsOrStopsOnAFaultLeavesTheList)
{
    semicolons(true);
    struct Case {
        const char *what;
        QByteArray bytes;
        const char *said;  // in the message's second line
        const char *rows;  // the rows the file gave
    };
    const Case cases[] = {
        {"0 bytes", QByteArray(), "no rows", "gave 0 rows"},
        {"header only", "Tag;Description\r\n", "no rows", "gave 0 rows"},
        {"broken quote", "Tag;Description\r\nP-1;one\r\nP-2;two\r\nP-3;\"three\r\nP-4;four\r\n",
         "Line 4 opens a quote that is never closed", "gave 2 rows"},
        {"efficiency correction of 500", "Tag;Description\r\nP-1;one;;;5;;400;3;0,85;MDP;;;;;;;;;;500\r\n", "Line 2, column", "gave 1 rows"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.csv"));
    (void)velmou5_form();  // the window, once made, writes its headings into row 0
    for (int r = 1; r <= 300; ++r) {
        cell(r, kolom::tag) = QStringLiteral("M-%1").arg(r);
        cell(r, kolom::kw) = QStringLiteral("7.5");
        cell(r, kolom::kast) = QStringLiteral("MDP");
    }
    const model::ListTable before = model::list_table();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(write(path, c.bytes));
        const std::optional<platform::MessageRequest> said = refused_import(path, platform::ResultFirst);
        ASSERT_TRUE(said.has_value());
        EXPECT_TRUE(said->line1.contains(QString::fromLatin1(c.rows))) << said->line1.toStdString();
        EXPECT_TRUE(said->line2.contains(QString::fromLatin1(c.said))) << said->line2.toStdString();
        EXPECT_TRUE(model::list_table().cells == before.cells);
    }
}

// The export keeps every character the table holds, also those Windows-1252 has no place for
// (from a UTF-8 import, say): it is UTF-8 with its byte order mark, which the import reads back
// into the same cells.
TEST_F(ListCsvImportWindow, AnExportReadBackGivesEveryCharacterAgain)
{
    semicolons(true);
    cell(0, kolom::tag) = QStringLiteral("Tagnumber");
    cell(1, kolom::tag) = QString::fromUtf8("P-Ω1");
    cell(1, kolom::omschrijving) = QString::fromUtf8("Pomp ✓ 3 × 5,5 kW – Zürich „Nord“ 日本");
    cell(1, kolom::kw) = QStringLiteral("16.5");
    cell(1, kolom::kast) = QStringLiteral("MDP");
    const model::ListTable before = model::list_table();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    {
        test::ScriptedScope user;
        user->answer_file(path, QStringLiteral(""));
        user->answer_message(platform::ResultFirst, QStringLiteral("export list is created"));
        velmou5_form().PMNU_ExportClick();
        user.verify_done();
    }
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its byte order mark";
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("Pomp ✓ 3 × 5,5 kW – Zürich „Nord“ 日本").toUtf8()));
    EXPECT_FALSE(bytes.contains('?'));
    model::list_table().clear();
    cell(0, kolom::tag) = QStringLiteral("Tagnumber");
    {
        // An empty table has no lines to overwrite: the import asks nothing and fills it.
        test::ScriptedScope user;
        user->answer_file(path, QStringLiteral("Import zuded list from CSV"));
        velmou5_form().PMNU_ImportClick();
        user.verify_done();
    }
    EXPECT_EQ(cell(1, kolom::tag), before.cells[1][kolom::tag]);
    EXPECT_EQ(cell(1, kolom::omschrijving), before.cells[1][kolom::omschrijving]);
    EXPECT_EQ(cell(1, kolom::kw), QStringLiteral("16,5")) << "in the settings' decimal sign";
    EXPECT_EQ(cell(1, kolom::kast), QStringLiteral("MDP"));
}

// "After current lines" fills only free rows: a file that would reach a row further down, or a
// list with no room behind it (where the rows would start at the top), is refused with the
// row named and the list left as it was.
TEST_F(ListCsvImportWindow, AnAppendThatWouldOverwriteAFilledRowIsRefused)
{
    semicolons(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pumps.csv"));
    QByteArray bytes = "Tag;Description\r\n";
    for (int i = 1; i <= 10; ++i)
        bytes += "N-" + QByteArray::number(i) + ";new;;;5;;400;3;0,85;MDP\r\n";
    ASSERT_NO_FATAL_FAILURE(write(path, bytes));
    (void)velmou5_form();
    const auto fill = [](int r, const QString &tag) {
        cell(r, kolom::tag) = tag;
        cell(r, kolom::kw) = QStringLiteral("7.5");
        cell(r, kolom::kast) = QStringLiteral("MDP");
    };
    struct Case {
        const char *what;
        std::function<void()> list;
        const char *said;
    };
    const Case cases[] = {
        // Rows 1..12 and 20: the file's rows would run from 15 to 24.
        {"a row further down", [&] { for (int r = 1; r <= 12; ++r) fill(r, QStringLiteral("M-%1").arg(r));
                                     fill(20, QStringLiteral("FAR")); },
         "Line 20 of the table (tag FAR)"},
        // Every fourth row filled: no run of five free rows, the append would start at row 1.
        {"no room", [&] { for (int r = 1; r <= model::list_rows; r += 4) fill(r, QStringLiteral("K-%1").arg(r)); },
         "Line 1 of the table (tag K-1)"},
        // A remark under a board, which the start counts as a free row, is kept as well.
        {"a remark", [&] { for (int r = 1; r <= 12; ++r) fill(r, QStringLiteral("M-%1").arg(r));
                           cell(16, kolom::omschrijving) = QStringLiteral("spare room");
                           cell(16, kolom::kast) = QStringLiteral("MDP"); },
         "Line 16 of the table (tag )"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (int r = 1; r <= model::list_rows; ++r)
            for (int k = 0; k < model::list_columns; ++k)
                cell(r, k).clear();
        c.list();
        const model::ListTable before = model::list_table();
        const std::optional<platform::MessageRequest> said = refused_import(path, platform::ResultSecond);
        ASSERT_TRUE(said.has_value());
        EXPECT_TRUE(said->line2.contains(QString::fromLatin1(c.said))) << said->line2.toStdString();
        EXPECT_TRUE(model::list_table().cells == before.cells);
    }
}

// Single-phase and DC rows whose parameter set holds a half neutral (IEC 60364-5-52 524.2.1 asks
// a two-wire circuit's return at the line's size): the import names them in one notice; a
// three-phase row of the same set, and a single-phase row of a set at full size, are not named,
// and the set keeps its half neutral for the three-phase rows.
TEST_F(ListCsvImportWindow, TwoWireRowsOfASetWithAThinReturnAreNamedOnce)
{
    semicolons(false);
    model::DataModel &dm = model::data_model();
    dm.zlk_paramset[1].nul = 2;
    dm.zlk_paramset[2].nul = 1;
    dm.zlk_paramset_r2[2].nul = 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.csv"));
    // tag; description; -; -; kW; L123; U; phases; cos; board; ... set in column 16.
    const auto line = [](const char *tag, const char *u, const char *phases, const char *set) {
        return QByteArray(tag) + ";x;;;2;;" + u + ";" + phases + ";1;MDP;;;;;20;" + set + "\r\n";
    };
    ASSERT_NO_FATAL_FAILURE(write(path, "Tag;Description\r\n" + line("H-7", "230", "1", "1") + line("M-1", "400", "3", "1") +
                                            line("D-2", "220", "DC", "1") + line("H-8", "230", "1", "2") +
                                            line("", "230", "1", "1")));
    test::ScriptedScope user;
    user->answer_file(path, QStringLiteral("Import zuded list from CSV"));
    user->answer_message(platform::ResultFirst, QStringLiteral("neutral or return conductor is smaller"));
    velmou5_form().PMNU_ImportClick();
    user.verify_done();
    ASSERT_EQ(cell(4, kolom::tag), QStringLiteral("H-8"));
    const auto &shown = user->messages();
    const auto told = std::count_if(shown.begin(), shown.end(), [](const platform::MessageRequest &m) {
        return m.line1.contains(QStringLiteral("neutral or return conductor is smaller"));
    });
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(shown.back().line1.endsWith(QStringLiteral(": H-7, D-2, 5."))) << shown.back().line1.toStdString();
    EXPECT_EQ(dm.zlk_paramset[1].nul, 2);
}

} // namespace
} // namespace velmo::list
