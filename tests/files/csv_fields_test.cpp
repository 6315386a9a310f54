// The CSV settings and the field writers and reader: what a row becomes in the file, and that
// the reader gives back every field, whatever it holds.
#include "files/csv_fields.h"
#include "platform/settings_store.h"
#include "services/settings_access.h"

#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace velmo::files {
namespace {

class CsvFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_store = platform::SettingsStore::file_path();
        platform::SettingsStore::set_file_path(folder.filePath(QStringLiteral("velmo.ini")));
    }
    void TearDown() override { platform::SettingsStore::set_file_path(saved_store); }
    static void settings(bool quotes, int decimal, const QString &separator)
    {
        csv_settings() = CsvSettings{quotes, decimal, separator};
        opslaan_cvs_instellingen();
    }

    QTemporaryDir folder;
    QString saved_store;
};

TEST_F(CsvFields, MissingSettingsMeanQuotesCommaAndTab)
{
    inladen_cvs_instellingen();
    EXPECT_TRUE(csv_settings().quotes);
    EXPECT_EQ(csv_settings().decimal_index, 0);
    EXPECT_EQ(CSV_seperator, QLatin1Char('\t'));
    const struct { const char *text; char separator; } cases[] = {
        {"tab", '\t'}, {"TaB", '\t'}, {"space", ' '}, {"SPACE", ' '}, {";x", ';'}, {"", '\t'}, {",", ','}};
    for (const auto &c : cases)
        EXPECT_EQ(csv_separator_of(QString::fromLatin1(c.text)), QLatin1Char(c.separator)) << c.text;
}

TEST_F(CsvFields, ARowWithQuotesAndDecimalPoint)
{
    settings(true, 1, QStringLiteral(";"));
    QString row;
    QTextStream out(&row);
    write_letters_to_csv(out, QStringLiteral("A"), false);
    out << CSV_seperator;
    write_double_to_csv(out, 1.5);
    out << CSV_seperator;
    write_int_to_csv(out, 3);
    EXPECT_EQ(row, QStringLiteral("\"A\";\"1.5\";\"3\""));

    settings(false, 0, QStringLiteral("tab"));
    row.clear();
    write_letters_to_csv(out, QStringLiteral("1.25"), true);
    out << CSV_seperator;
    write_letters_to_csv(out, QStringLiteral("1.25"), false);
    out << CSV_seperator;
    // Only numbers get the decimal sign: a tag or a name with points keeps them.
    write_letters_to_csv(out, QStringLiteral("NYY-J 4x2.5"), true);
    EXPECT_EQ(row, QStringLiteral("1,25\t1.25\tNYY-J 4x2.5"));
}

TEST_F(CsvFields, WhatIsWrittenIsReadBack)
{
    const QStringList texts = {QStringLiteral("plain"), QStringLiteral("with;separator"), QStringLiteral("say \"hi\""),
                               QStringLiteral("two\nlines"), QString(), QStringLiteral("\"")};
    const struct { bool quotes; int decimal; const char *separator; } cases[] = {
        {true, 0, ";"}, {false, 0, ";"}, {false, 0, ","}, {true, 1, ","}, {false, 1, "tab"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.separator) + (c.quotes ? " quoted" : " bare") + (c.decimal ? " point" : " comma"));
        settings(c.quotes, c.decimal, QString::fromLatin1(c.separator));
        QString file;
        QTextStream out(&file);
        for (int row = 0; row < 2; ++row) {
            for (const QString &text : texts) {
                write_letters_to_csv(out, text, false);
                out << CSV_seperator;
            }
            write_double_to_csv(out, 12.5);   // with a decimal comma and the separator "," it must be quoted
            out << CSV_seperator;
            write_int_to_csv(out, -7);
            out << "\r\n";
        }

        CsvFieldReader in(file);
        for (int row = 0; row < 2; ++row) {
            int counter = 0;
            for (const QString &text : texts) {
                QString read = QStringLiteral("old");
                ASSERT_TRUE(in.read_letters_from_csv(counter, read));
                EXPECT_EQ(read, text);
            }
            double number = 0;
            int whole = 0;
            EXPECT_TRUE(in.read_double_from_csv(counter, number));
            EXPECT_DOUBLE_EQ(number, 12.5);
            EXPECT_TRUE(in.read_int_from_csv(counter, whole));
            EXPECT_EQ(whole, -7);
            EXPECT_EQ(counter, 0);
            QString end = QStringLiteral("old");
            EXPECT_TRUE(in.read_letters_from_csv(counter, end)) << "the row's line break";
            EXPECT_EQ(counter, 1);
            EXPECT_TRUE(end.isEmpty());
        }
        QString after = QStringLiteral("kept");
        int counter = 0;
        EXPECT_FALSE(in.read_letters_from_csv(counter, after));
        EXPECT_EQ(after, QStringLiteral("kept")) << "a read at the end leaves the variable alone";
    }
}

// A cell that a spreadsheet would run as a formula is written as text: quoted, with the
// apostrophe that spreadsheets take as "text" before it. A number with a sign is a number, and
// a lone sign (the exports' "-" for "none") cannot run: both stay as they are.
TEST_F(CsvFields, AFieldThatWouldRunAsAFormulaIsWrittenAsText)
{
    settings(false, 0, QStringLiteral(";"));
    const struct { const char *text, *written; bool is_number; } cases[] = {
        {"=1+1", "\"'=1+1\"", false},
        {"+A1", "\"'+A1\"", false},
        {"-2+3+cmd|' /C calc'!A0", "\"'-2+3+cmd|' /C calc'!A0\"", false},
        {"@SUM(A1:A9)", "\"'@SUM(A1:A9)\"", false},
        {"\t=1+1", "\"'\t=1+1\"", false},
        {"-5 kW", "\"'-5 kW\"", false},
        {"-5", "-5", false},
        {"+2.5", "+2,5", true},
        {"-0,75", "-0,75", false},
        {"-", "-", false},
        {"a=b", "a=b", false},
    };
    for (const auto &c : cases) {
        QString field;
        QTextStream out(&field);
        write_letters_to_csv(out, QString::fromUtf8(c.text), c.is_number);
        EXPECT_EQ(field, QString::fromUtf8(c.written)) << c.text;
    }
    QString row;
    QTextStream out(&row);
    write_int_to_csv(out, -7);
    out << CSV_seperator;
    write_double_to_csv(out, -12.5);
    EXPECT_EQ(row, QStringLiteral("-7;-12,5")) << "numbers stay numbers";
}

// A double quote encloses fields: it cannot be the separator. A stored one (an older settings
// file) gives the tab, and the settings show the tab.
TEST_F(CsvFields, TheDoubleQuoteIsRefusedAsSeparator)
{
    EXPECT_FALSE(csv_separator_allowed(QStringLiteral("\"")));
    EXPECT_TRUE(csv_separator_allowed(QStringLiteral(";")));
    EXPECT_EQ(csv_separator_of(QStringLiteral("\"")), QLatin1Char('\t'));
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("cvsseperator"),
                                QStringLiteral("\""));
    inladen_cvs_instellingen();
    EXPECT_EQ(CSV_seperator, QLatin1Char('\t'));
    EXPECT_EQ(csv_settings().separator_text, QStringLiteral("\t"));
}

TEST_F(CsvFields, ANumberFieldThatIsNoNumberChangesNothing)
{
    settings(false, 0, QStringLiteral(";"));
    CsvFieldReader in(QStringLiteral("abc;12,5;x"));
    int counter = 0;
    double value = 3;
    int whole = 4;
    EXPECT_FALSE(in.read_double_from_csv(counter, value));
    EXPECT_EQ(value, 3);
    EXPECT_TRUE(in.read_double_from_csv(counter, value));
    EXPECT_EQ(value, 12.5);
    EXPECT_FALSE(in.read_int_from_csv(counter, whole));
    EXPECT_EQ(whole, 4);
}

} // namespace
} // namespace velmo::files
