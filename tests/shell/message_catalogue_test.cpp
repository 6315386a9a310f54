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
