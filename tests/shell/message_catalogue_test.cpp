#include "services/catalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace velmo::services;

// The shipped tables, as the program reads them: every area's table is compiled in, well formed,
// and holds every key the sources ask for.
TEST(MessageCatalogue, ShippedTablesAreSoundAndCompleteForTheSources)
{
    const QList<CatalogueTable> tables = catalogue_tables();
    const QStringList faults = catalogue_faults(tables);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();

    QSet<QString> compiled_in;
    for (const CatalogueTable &table : tables)
        compiled_in.insert(table.name);
    const QDir src(QStringLiteral(VELMO_SOURCE_CODE_DIR));
    for (const QString &area : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFile::exists(src.filePath(area + QStringLiteral("/messages.tsv")))) {
            EXPECT_TRUE(compiled_in.contains(area)) << area.toStdString();
        }

    const QRegularExpression call(QStringLiteral(
        R"re((?:set_texts|toon_bericht|bericht_teksten|catalogue_message|catalogue_text)\(\s*QStringLiteral\("([^"]+)"\))re"));
    // A key may also be chosen in code before the call (a helper's parameter, a variable): every
    // literal shaped as a key of a compiled-in area counts.
    const QRegularExpression literal(QStringLiteral(R"re((?:\bu|QStringLiteral\()"((?:%1)\.\w+\.[\w.]+)")re")
                                         .arg(QStringList(compiled_in.begin(), compiled_in.end()).join(u'|')));
    int keys = 0;
    QDirIterator files(src.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch &m : call.globalMatch(code)) {
            ++keys;
            EXPECT_NE(catalogue_row(m.captured(1)), nullptr) << m.captured(1).toStdString() << " in "
                                                             << file.fileName().toStdString();
        }
        for (const QRegularExpressionMatch &m : literal.globalMatch(code))
            EXPECT_NE(catalogue_row(m.captured(1)), nullptr) << m.captured(1).toStdString() << " in "
                                                             << file.fileName().toStdString();
    }
    EXPECT_GT(keys, 0);
}

// A message's buttons speak the message's language: no English or German message offers a
// Dutch caption, and no Dutch one the English Cancel, Yes or No.
TEST(MessageCatalogue, ButtonCaptionsAreInTheLanguageOfTheirMessage)
{
    const QSet<QString> dutch{QStringLiteral("niet meer tonen"), QStringLiteral("annuleren"), QStringLiteral("nee"),
                              QStringLiteral("nee, corrigeren"), QStringLiteral("gezien"), QStringLiteral("doe de wizard"),
                              QStringLiteral("verder"), QStringLiteral("weer op ja zetten"),
                              QStringLiteral("doorgaan")};
    const QSet<QString> english{QStringLiteral("cancel"), QStringLiteral("&cancel"), QStringLiteral("&yes"),
                                QStringLiteral("&no"), QStringLiteral("open help")};
    int captions = 0;
    for (const CatalogueTable &table : catalogue_tables())
        for (const CatalogueRow &row : table.rows)
            for (int language = 0; language <= 2; ++language)
                for (int field = 2; field < catalogue_fields; ++field) {
                    const QString caption = row.cells[language][field].trimmed().toLower();
                    if (caption.isEmpty())
                        continue;
                    ++captions;
                    if (language == 0)
                        EXPECT_FALSE(english.contains(caption) && caption != QLatin1String("open help"))
                            << row.key.toStdString() << ": " << caption.toStdString();
                    else
                        EXPECT_FALSE(dutch.contains(caption) || (language == 2 && english.contains(caption)))
                            << row.key.toStdString() << " (" << language << "): " << caption.toStdString();
                }
    EXPECT_GT(captions, 500);
}
