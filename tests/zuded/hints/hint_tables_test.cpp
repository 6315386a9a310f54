// The hint tables as data: every table reads without a fault, every hint has its Dutch, English
// and German text (the class answers of a country's rules are in that country's language only),
// and a language a table has no text for drops the piece.
#include "texts/text_columns.h"
#include "zuded/ui/hint_table.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

static void init_hint_tables_for_test() { Q_INIT_RESOURCE(hints); }

namespace velmo::zuded {
namespace {

TEST(HintTables, EveryHintHasTheThreeScreenLanguages)
{
    init_hint_tables_for_test();
    const QStringList files = QDir(QStringLiteral(":/hints")).entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    // A table in a language folder, or one left out of the resources, would never be read.
    const QDir sources(QStringLiteral(VELMO_SOURCE_CODE_DIR "/zuded/ui/hints"));
    EXPECT_EQ(sources.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name), files);
    EXPECT_TRUE(sources.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) << "tables in columns, not per language";
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(QStringLiteral(":/hints/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const texts::TextColumns table = texts::parse_text_columns(QString::fromUtf8(file.readAll()), QStringLiteral("hint"));
        EXPECT_TRUE(table.errors.isEmpty()) << table.errors.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(table.languages.mid(0, 3), (QStringList{QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de")}));
        EXPECT_FALSE(table.rows.isEmpty());
        for (const texts::TextColumnsRow &row : table.rows) {
            if (name == QLatin1String("fire_class.tsv") && row.key.startsWith(QLatin1String("country.")))
                continue;   // read in the country's language whatever the interface language
            for (const QString &language : {QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de")})
                EXPECT_TRUE(table.values(row, language).has_value()) << row.key.toStdString() << " lacks " << language.toStdString();
        }
    }
}

TEST(HintTables, ALanguageWithoutTextGivesNull)
{
    init_hint_tables_for_test();
    EXPECT_FALSE(hint_text(QStringLiteral("fire_class"), QStringLiteral("country.1"), 0).isEmpty());
    EXPECT_TRUE(hint_text(QStringLiteral("fire_class"), QStringLiteral("country.1"), 1).isNull()) << "a row of one language";
    EXPECT_TRUE(hint_text(QStringLiteral("load"), QStringLiteral("no_such_key"), 0).isNull());
    EXPECT_TRUE(hint_text(QStringLiteral("no_such_group"), QStringLiteral("country.1"), 0).isNull());
    EXPECT_TRUE(hint_text(QStringLiteral("fire_class"), QStringLiteral("set_class_1"), 3).isNull()) << "a table without French";
    EXPECT_TRUE(hint_text(QStringLiteral("fire_class"), QStringLiteral("set_class_1"), 9).isNull());
    EXPECT_EQ(hint_text(QStringLiteral("fire_class"), QStringLiteral("set_class_2"), 1), QStringLiteral(") yourself. "))
        << "blanks are part of a text";
}

} // namespace
} // namespace velmo::zuded
