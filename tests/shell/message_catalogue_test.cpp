#include "engineering/value_texts.h"
#include "list/network/supply_selectivity_texts.h"
#include "services/catalogue.h"
#include "services/key_family.h"
#include "shell/ui/language_commands.h"
#include "trunk/ui/load_type_texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace velmo::services;

namespace {

struct SourceFile {
    QString name;
    QString code;
};

// The program's sources, read once for the tests of this file.
const QList<SourceFile> &program_sources()
{
    static const QList<SourceFile> sources = [] {
        QList<SourceFile> read;
        QDirIterator files(QStringLiteral(VELMO_SOURCE_CODE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            read.append({file.fileName(), QString::fromUtf8(file.readAll())});
        }
        return read;
    }();
    return sources;
}

} // namespace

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
    for (const SourceFile &file : program_sources()) {
        for (const QRegularExpressionMatch &m : call.globalMatch(file.code)) {
            ++keys;
            EXPECT_NE(catalogue_row(m.captured(1)), nullptr) << m.captured(1).toStdString() << " in "
                                                             << file.name.toStdString();
        }
        for (const QRegularExpressionMatch &m : literal.globalMatch(file.code))
            EXPECT_NE(catalogue_row(m.captured(1)), nullptr) << m.captured(1).toStdString() << " in "
                                                             << file.name.toStdString();
    }
    EXPECT_GT(keys, 0);
}

namespace {

// Every family of keys the program builds at run time from a pattern.
std::vector<KeyFamily> built_key_families()
{
    std::vector<KeyFamily> families(velmo::engineering::value_text_families.begin(),
                                    velmo::engineering::value_text_families.end());
    families.insert(families.end(), velmo::trunk::load_type_text_families.begin(),
                    velmo::trunk::load_type_text_families.end());
    families.push_back(velmo::shell::country_notices);
    families.push_back(velmo::list::supply_selectivity_texts);
    return families;
}

// The rows a family's pattern could name: a placeholder stands for digits where the family's
// values are numbers, else for letters, so a row beside the family ("aanloop.3relais") is not one.
QRegularExpression family_shape(const KeyFamily &family)
{
    const auto placeholder = [](std::span<const std::u16string_view> values) {
        const bool numbers = std::all_of(values.begin(), values.end(), [](std::u16string_view v) {
            return !v.empty() && std::all_of(v.begin(), v.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
        });
        return numbers ? QStringLiteral("[0-9]+") : QStringLiteral("[A-Za-z]+");
    };
    QString shape = QRegularExpression::escape(QString::fromUtf16(family.pattern.data(), qsizetype(family.pattern.size())));
    // The escaping leaves a backslash before each placeholder.
    shape.replace(QLatin1String("\\%1"), placeholder(family.first));
    shape.replace(QLatin1String("\\%2"), placeholder(family.second));
    return QRegularExpression(QRegularExpression::anchoredPattern(shape));
}

} // namespace

// A key built at run time is one of a family that lists every value it takes: each key a family
// can build has its row with Dutch, English and German, each row of a family's shape is one the
// family lists (else its text is never shown), and no source builds a key from any other pattern.
TEST(MessageCatalogue, KeysBuiltAtRunTimeHaveTheirRows)
{
    const std::vector<KeyFamily> families = built_key_families();
    const QList<CatalogueTable> tables = catalogue_tables();
    QSet<QString> patterns;
    int keys = 0;
    for (const KeyFamily &family : families) {
        const QString pattern = QString::fromUtf16(family.pattern.data(), qsizetype(family.pattern.size()));
        patterns.insert(pattern);
        const QStringList built = family.keys();
        EXPECT_FALSE(built.isEmpty()) << pattern.toStdString();
        for (const QString &key : built) {
            ++keys;
            const CatalogueRow *row = catalogue_row(key);
            EXPECT_NE(row, nullptr) << key.toStdString() << " (built from " << pattern.toStdString() << ")";
            if (!row)
                continue;
            for (int language = 0; language <= 2; ++language)
                EXPECT_TRUE(row->without[std::size_t(language)] || !catalogue_text(key, language).isEmpty())
                    << key.toStdString() << " has no text in language " << language;
        }
        const QRegularExpression shape = family_shape(family);
        for (const CatalogueTable &table : tables)
            for (const CatalogueRow &row : table.rows)
                if (shape.match(row.key).hasMatch()) {
                    EXPECT_TRUE(built.contains(row.key)) << row.key.toStdString() << " is no value of "
                                                         << pattern.toStdString();
                }
    }
    EXPECT_GT(keys, 150);

    QStringList areas;
    for (const CatalogueTable &table : tables)
        areas.append(table.name);
    // A literal of an area's key with a placeholder, or one cut off to be completed at run time.
    const QRegularExpression partial(
        QStringLiteral(R"re("((?:%1)\.[\w.%]*(?:%[0-9][\w.%]*|[._]))")re").arg(areas.join(u'|')));
    // The text helpers take the whole key; one given the rest of a key only would read nothing.
    const QRegularExpression helper(QStringLiteral(
        R"re(\b(?:value_text|result_text|station_word|word)\(\s*(?:[^()";]*\?\s*)?(?:QStringLiteral\(|u)"([^"]*)")re"));
    for (const SourceFile &file : program_sources()) {
        for (const QRegularExpressionMatch &m : partial.globalMatch(file.code))
            EXPECT_TRUE(patterns.contains(m.captured(1)))
                << m.captured(1).toStdString() << " in " << file.name.toStdString()
                << " builds keys at run time outside a services::KeyFamily";
        for (const QRegularExpressionMatch &m : helper.globalMatch(file.code))
            EXPECT_NE(catalogue_row(m.captured(1)), nullptr)
                << m.captured(1).toStdString() << " in " << file.name.toStdString() << " is not a whole key";
    }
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

// A catalogue row's text in Dutch, English and German, every field.
static QString in_three_languages(const char *key)
{
    const CatalogueRow *row = catalogue_row(QString::fromLatin1(key));
    EXPECT_NE(row, nullptr) << key;
    QString all;
    for (int language = 0; row && language < 3; ++language)
        for (const QString &field : row->cells[language])
            all += field + QLatin1Char('\n');
    return all;
}

// Every stop and notice that offered a check switched off now says what to change, in nl, en and
// de: the single zuded's tips after a refused short circuit, the trunk branch's, the list's advice
// after an overrun, the generator tips around the generator dialog and the device dialog's notice.
TEST(MessageCatalogue, NoFormerStopOffersACheckSwitchedOff)
{
    for (const char *key : {"sizing.short_circuit_length.suggest_magnetic_3x",
                            "sizing.short_circuit_length.suggest_adjustable_magnetic",
                            "sizing.short_circuit_length.suggest_lower_magnetic",
                            "sizing.short_circuit_length.suggest_smaller_device",
                            "sizing.short_circuit_length.suggest_rcd_tt", "sizing.short_circuit_length.suggest_ups",
                            "sizing.short_circuit_length.suggest_yyn", "sizing.short_circuit_length.suggestions",
                            "sizing.generator.little_short_circuit_current", "list.size.advies_kortsluiting",
                            "list.size.advies_spanningsverlies", "dialogs.device.no_magnetic_short_circuit_length",
                            "dialogs.caption.influences_short_circuit_length"}) {
        SCOPED_TRACE(key);
        const QString all = in_three_languages(key);
        // The check as the texts used to name it, to be ticked or switched off, in nl, en and de.
        for (const char *offered : {"[Geen berekening kortsluitlengte]", "[No shortcircuit length calculation]",
                                    "[Keine Kurzschlusslängenberechnung]", "kortsluitlengte uit", "kortsluitstroom berekening uit",
                                    "kortsluitbeveiliging uit", "kortsluitberekening uit", "uncheck", "turn off the short",
                                    "abwählen", "abkreuzen", "ausschalten", "deaktivieren"})
            EXPECT_FALSE(all.contains(QString::fromUtf8(offered), Qt::CaseInsensitive)) << offered;
        // What to change instead, in each language: the device, the earth-leakage detection, the
        // zuded or the supply.
        const CatalogueRow *row = catalogue_row(QString::fromLatin1(key));
        const QStringList changes[3] = {{"beveiliging", "automaat", "aardlek", "velmo", "voeding"},
                                        {"device", "breaker", "earth-leakage", "zuded", "supply"},
                                        {"Schutzeinrichtung", "Schalter", "Fehlerstrom", "Velmo", "Einspeisung"}};
        for (int language = 0; row && language < 3; ++language) {
            const QString text = row->cells[language][0] + row->cells[language][1];
            EXPECT_TRUE(std::any_of(changes[language].begin(), changes[language].end(),
                                    [&](const QString &word) { return text.contains(word); }))
                << language << ": " << text.toStdString();
        }
    }
    // Touch safety is no check to switch off either: the trunk branch's tip names the branch's
    // size and device.
    const QString trunk = in_three_languages("sizing.short_circuit_length.suggestions");
    EXPECT_FALSE(trunk.contains(QStringLiteral("touch safe"), Qt::CaseInsensitive));
    EXPECT_TRUE(trunk.contains(QStringLiteral("Raise the smallest size of the branches")));
}

// The generator notices, around the generator dialog and in the station, give their buttons in
// each language: the English and German cells caption every button the Dutch one does.
TEST(MessageCatalogue, GeneratorNoticesCaptionTheirButtonsInEachLanguage)
{
    const char16_t *const keys[] = {u"sizing.generator.little_short_circuit_current",
                                    u"dialogs.generator.short_circuit_from_starting_current",
                                    u"dialogs.generator.short_circuit_at_most_six_times",
                                    u"transformer.velmou3.generator_weinig_kortsluitstroom",
                                    u"transformer.velmou3.generator_kortsluiting_per_aggregaat"};
    for (const char16_t *key : keys) {
        const CatalogueRow *row = catalogue_row(key);
        ASSERT_NE(row, nullptr) << QString::fromUtf16(key).toStdString();
        for (int field = 2; field < catalogue_fields; ++field)
            for (int language = 1; language <= 2; ++language)
                EXPECT_EQ(row->cells[language][field].isEmpty(), row->cells[0][field].isEmpty())
                    << QString::fromUtf16(key).toStdString() << " language " << language << " caption " << field - 1;
    }
}
