#include "services/catalogue.h"
#include "test_scopes.h"

#include <QHash>
#include <gtest/gtest.h>

#include <algorithm>

using namespace velmo::services;

namespace {

const QString header = QStringLiteral("key\tkind\tbox\tfocus\tnl\ten\tde\tfr\tes\tl6\n");

QStringList faults_of(const QString &rows)
{
    return catalogue_faults({parse_catalogue_table(QStringLiteral("area"), header + rows)});
}

} // namespace

TEST(Catalogue, PlaceholdersAreFilledInOnePass)
{
    const struct {
        const char *text;
        QStringList arguments;
        const char *filled;
    } cases[] = {
        {"Fout %1 bij %2.", {"7", "P-1"}, "Fout 7 bij P-1."},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"5% over %1", {"x"}, "5% over x"},
        {"%%1 stays", {"x"}, "%1 stays"},
        {"an argument's own %1 stays: %1", {"%1"}, "an argument's own %1 stays: %1"},
        {"%10 and %1", {"a", "", "", "", "", "", "", "", "", "j"}, "j and a"},
        {"missing %3", {"a"}, "missing "},
        {"ends in %", {}, "ends in %"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fill_placeholders(QString::fromUtf8(c.text), c.arguments), QString::fromUtf8(c.filled)) << c.text;
}

TEST(Catalogue, FaultsOfRowsAreFound)
{
    const QString good = QStringLiteral("area.a.1\tmessage\terror\t1\tFout %1\\|regel 2\tError %1\\|line 2\tFehler %1\\|Zeile 2\t\t\t\n");
    EXPECT_TRUE(faults_of(good).isEmpty()) << faults_of(good).join(u'\n').toStdString();
    const QString without_german = QStringLiteral("area.t.1\ttext\t\t\t fase\t phase\t\\-\t\t\t\n");
    EXPECT_TRUE(faults_of(without_german).isEmpty()) << faults_of(without_german).join(u'\n').toStdString();

    const struct {
        const char *what;
        const char *rows;
    } cases[] = {
        {"a language lacks", "area.a.1\tmessage\t\t\tFout\tError\t\t\t\t\n"},
        {"a second line lacks", "area.a.1\tmessage\t\t\tFout\\|twee\tError\tFehler\\|zwei\t\t\t\n"},
        {"same texts", "area.a.1\tmessage\t\t\tFout\tError\tFehler\t\t\t\narea.a.2\tmessage\t\t\tFout\tError\tFehler\t\t\t\n"},
        {"same key", "area.a.1\tmessage\t\t\tFout\tError\tFehler\t\t\t\narea.a.1\tmessage\t\t\tA\tB\tC\t\t\t\n"},
        {"placeholders differ", "area.a.1\tmessage\t\t\tFout %1\tError\tFehler %1\t\t\t\n"},
        {"too few cells", "area.a.1\tmessage\t\t\tFout\tError\tFehler\n"},
        {"unknown kind", "area.a.1\twhisper\t\t\tFout\tError\tFehler\t\t\t\n"},
        {"unknown box", "area.a.1\tmessage\tshout\t\tFout\tError\tFehler\t\t\t\n"},
        {"focus out of range", "area.a.1\tmessage\t\t4\tFout\tError\tFehler\t\t\t\n"},
        {"unknown escape", "area.a.1\tmessage\t\t\tFout\\x\tError\tFehler\t\t\t\n"},
        {"six fields", "area.a.1\tquestion\t\t\tA\\|B\\|C\\|D\\|E\\|F\tA\tA\t\t\t\n"},
        {"fields in a text", "area.a.1\ttext\t\t\tA\\|B\tA\tA\t\t\t\n"},
        {"key of another area", "other.a.1\tmessage\t\t\tFout\tError\tFehler\t\t\t\n"},
        {"key without area", "loose\tmessage\t\t\tFout\tError\tFehler\t\t\t\n"},
        {"notice without its flag", "area.a.1\tnotice\t\t\tLet op\\|\\|OK\\|Annuleren\tNote\tHinweis\t\t\t\n"},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(faults_of(QString::fromUtf8(c.rows)).isEmpty()) << c.what;
    EXPECT_FALSE(catalogue_faults({parse_catalogue_table(QStringLiteral("area"), good)}).isEmpty()) << "no header";
}

// The program shows Dutch, English and German: two areas' rows of one kind and box that read the
// same in those are one text. Another English, another kind, a field's value list or one area's
// own two rows are not.
TEST(Catalogue, TwoAreasDoNotHoldOneTextTwice)
{
    const struct {
        const char *what;
        const char *area_rows;
        const char *other_rows;
        bool fault;
    } cases[] = {
        {"same but for French", "area.a.1\ttext\t\t\tLengte\tLength\tLänge\tLongueur\t\t\n",
         "other.b.1\ttext\t\t\tLengte\tLength\tLänge\t\t\t\n", true},
        {"same message", "area.a.1\tmessage\terror\t1\tTe klein.\tToo small.\tZu klein.\t\t\t\n",
         "other.b.1\tmessage\terror\t1\tTe klein.\tToo small.\tZu klein.\t\t\t\n", true},
        {"another English", "area.a.1\ttext\t\t\tVoeding\tSupply\tEinspeisung\t\t\t\n",
         "other.b.1\ttext\t\t\tVoeding\tPower supply\tEinspeisung\t\t\t\n", false},
        {"another kind", "area.a.1\tmessage\t\t\t%1\t%1\t%1\t\t\t\n", "other.b.1\ttext\t\t\t%1\t%1\t%1\t\t\t\n",
         false},
        {"a value list", "area.value.ups.0\ttext\t\t\tgeen\tnone\tkein\taucun\t\t\n",
         "other.b.1\ttext\t\t\tgeen\tnone\tkein\t\t\t\n", false},
        {"one area's two rows",
         "area.a.1\ttext\t\t\tLengte\tLength\tLänge\tLongueur\t\t\narea.a.2\ttext\t\t\tLengte\tLength\tLänge\t\t\t\n",
         "other.b.1\ttext\t\t\tBreedte\tWidth\tBreite\t\t\t\n", false},
    };
    for (const auto &c : cases) {
        const QStringList faults = catalogue_faults({parse_catalogue_table(QStringLiteral("area"), header + QString::fromUtf8(c.area_rows)),
                                                     parse_catalogue_table(QStringLiteral("other"), header + QString::fromUtf8(c.other_rows))});
        EXPECT_EQ(!faults.isEmpty(), c.fault) << c.what << ": " << faults.join(u'\n').toStdString();
    }
}

TEST(Catalogue, CellsBecomeTheLinesAndCaptionsOfTheBox)
{
    const CatalogueTable table = parse_catalogue_table(
        QStringLiteral("area"),
        header + QStringLiteral("area.a.1\tnotice\twarning\t2\tEen\\\\twee\\|tab\\there\\|OK\\|niet meer tonen\tOne\tEins\t\t\t\n"));
    ASSERT_EQ(table.rows.size(), 1);
    const CatalogueRow &row = table.rows[0];
    EXPECT_EQ(row.kind, TextKind::notice);
    EXPECT_EQ(row.box, soort_waarschuwing);
    EXPECT_EQ(row.focus, 2);
    EXPECT_EQ(row.cells[0][0], QStringLiteral("Een\\twee"));
    EXPECT_EQ(row.cells[0][1], QStringLiteral("tab\there"));
    EXPECT_EQ(row.cells[0][3], QStringLiteral("niet meer tonen"));
    EXPECT_EQ(row.cells[1][0], QStringLiteral("One"));
    EXPECT_TRUE(row.cells[1][2].isEmpty());
}

// A window text in the interface language: Dutch and German have their own, every other language
// (French, Spanish, a language not set yet) reads the English one.
TEST(Catalogue, InterfaceTextFallsBackToEnglish)
{
    const struct {
        int language;
        const char *text;
    } cases[] = {{0, "Kast: K1"}, {1, "Cabinet: K1"}, {2, "Schrank: K1"}, {3, "Cabinet: K1"}, {4, "Cabinet: K1"}, {-1, "Cabinet: K1"}};
    for (const auto &c : cases) {
        LanguageScope language(c.language);
        EXPECT_EQ(interface_text(u"services.dxf.caption_cabinet", {QStringLiteral("K1")}), QString::fromUtf8(c.text)) << c.language;
    }
}

TEST(Catalogue, AKeyRewrittenInPlaceFindsItsOwnRow)
{
    // Two keys of one length, the second written over the first in the same characters: a
    // lookup that went by the place alone would give the first key's row again.
    QString first, second;
    QHash<qsizetype, QString> by_length;
    for (const CatalogueTable &table : catalogue_tables()) {
        for (const CatalogueRow &row : table.rows) {
            const auto other = by_length.constFind(row.key.size());
            if (other != by_length.constEnd() && *other != row.key && first.isEmpty()) {
                first = *other;
                second = row.key;
            }
            by_length.insert(row.key.size(), row.key);
        }
    }
    ASSERT_FALSE(first.isEmpty());
    QString key(first.size(), Qt::Uninitialized);
    std::copy(first.cbegin(), first.cend(), key.begin());
    const QChar *place = key.constData();
    ASSERT_NE(catalogue_row(key), nullptr);
    EXPECT_EQ(catalogue_row(key)->key, first);
    std::copy(second.cbegin(), second.cend(), key.begin());
    ASSERT_EQ(key.constData(), place);
    ASSERT_NE(catalogue_row(key), nullptr);
    EXPECT_EQ(catalogue_row(key)->key, second);
}
