#include "model/crosssection_tables.h"
#include "model/table_file_report.h"
#include "platform/recording_desktop.h"
#include "table_file_messages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace velmo::model;

namespace {

const QString source_dir = QStringLiteral(VELMO_SOURCE_DATA_DIR "/DataAlg");

using Messages = velmo::test::TableFileMessages;

// A copy of the authored tables in a temporary folder, to be spoilt by a test.
class TableFolder {
public:
    TableFolder()
    {
        const QDir source(source_dir);
        for (const QString &name : source.entryList({QStringLiteral("Crosssection_*.dat")}, QDir::Files))
            QFile::copy(source.filePath(name), dir.filePath(name));
    }
    QString path() const { return dir.path(); }
    QString file(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QByteArray &content) const
    {
        QFile f(file(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }

private:
    QTemporaryDir dir;
};

std::unique_ptr<CrossSectionTables> read_authored()
{
    auto tables = std::make_unique<CrossSectionTables>();
    Messages messages;
    EXPECT_TRUE(read_crosssection_tables(source_dir, *tables));
    EXPECT_TRUE(messages.list().empty());
    return tables;
}

QByteArray rows(int count, double value = 4)
{
    QByteArray text = "Phase_mm2 Value_mm2\r\n";
    for (int k = 1; k <= count; ++k)
        text += QByteArray::number(k) + ' ' + QByteArray::number(value + k) + " comment\r\n";
    return text;
}

} // namespace

TEST(CrossSectionTables, FileNamesAreBuiltFromTheirParts)
{
    EXPECT_EQ(crosssection_file_name("D", "mm2", "screen", "CuCu", "HD604", true),
              "D/Crosssection_mm2_screen_CuCu_HD604_sc.dat");
    EXPECT_EQ(crosssection_file_name("D", "AWG", "EarthNeutral", "", "half", false),
              "D/Crosssection_AWG_EarthNeutral_half.dat");
}

TEST(CrossSectionTables, EveryAuthoredFileParses)
{
    const QStringList names = QDir(source_dir).entryList({QStringLiteral("Crosssection_*.dat")}, QDir::Files);
    EXPECT_EQ(names.size(), 93);
    for (const QString &name : names) {
        Messages messages;
        CrossSectionTable table{};
        const int count = name.startsWith(QLatin1String("Crosssection_SWG")) ? 19 : 31;
        EXPECT_TRUE(crosssection_screenaardenul_inlezen(QDir(source_dir).filePath(name), count, table))
            << name.toStdString();
        for (int nr = 1; nr <= count; ++nr)
            EXPECT_GT(table[nr], 0) << name.toStdString() << " row " << nr;
    }
    read_authored();
}

TEST(CrossSectionTables, EarthTablesFollowTheProtectiveConductorRule)
{
    const auto t = read_authored();
    const struct { const CrossSectionTable *table; int nr; double expected; } cases[] = {
        {&t->mm2.aarde_thinnest_Cu_doorsnede, 11, 16},  // 16 mm²: S
        {&t->mm2.aarde_thinnest_Cu_doorsnede, 12, 16},  // 25 mm²: 16
        {&t->mm2.aarde_thinnest_Cu_doorsnede, 13, 16},  // 35 mm²: 16
        {&t->mm2.aarde_thinnest_Cu_doorsnede, 16, 50},  // 95 mm²: 47.5 up to 50
        {&t->mm2.nul_thinnest_Cu_doorsnede, 20, 120},   // neutral is the copy
        {&t->mm2.aarde_thinnest_Al_doorsnede, 12, 25},  // aluminium: not below 25
        {&t->mm2.nul_by3_doorsnede, 20, 95},
        {&t->AWG.aarde_thinnest_Cu_doorsnede, 13, 33.624},  // 1/0: 26.7 up to 2 AWG
        {&t->SWG.aarde_thinnest_Cu_doorsnede, 19, 70.1},    // 7/0: 63.5 up to 3/0
        {&t->jpn.aarde_thinnest_Cu_doorsnede, 10, 14},      // Japanese 14 mm², its own row
        {&t->jpn.aarde_thinnest_Cu_doorsnede, 13, 22},      // 38 mm²: 19 up to 22
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ((*c.table)[c.nr], c.expected) << "nr " << c.nr;

    // Outside mm² the single-core screens come from the plain files, and there is no neutral by3.
    EXPECT_EQ(t->AWG.afscherming_CuCu_thinnest_sc_doorsnede, t->AWG.afscherming_CuCu_thinnest_doorsnede);
    EXPECT_EQ(t->jpn.afscherming_AlCu_thinnest_sc_doorsnede, t->jpn.afscherming_AlCu_thinnest_doorsnede);
    EXPECT_NE(t->mm2.afscherming_CuCu_thinnest_sc_doorsnede, t->mm2.afscherming_CuCu_thinnest_doorsnede);
    EXPECT_DOUBLE_EQ(t->SWG.nul_by3_doorsnede[19], 0);
}

TEST(CrossSectionTables, SwitchingCopiesTheChosenSystem)
{
    auto t = read_authored();
    activate_crosssection_tables(*t, 0);
    EXPECT_EQ(t->mm2awg.afscherming_CuCu_HD603_sc_doorsnede, t->mm2.afscherming_CuCu_HD603_sc_doorsnede);
    EXPECT_EQ(t->mm2awg.nul_by3_doorsnede, t->mm2.nul_by3_doorsnede);

    activate_crosssection_tables(*t, 1);
    for (const CrossSectionTable *hd : {&t->mm2awg.afscherming_CuCu_HD604_doorsnede,
                                        &t->mm2awg.afscherming_CuCu_HD603_doorsnede,
                                        &t->mm2awg.afscherming_CuCu_HD604_sc_doorsnede,
                                        &t->mm2awg.afscherming_CuCu_HD603_sc_doorsnede})
        EXPECT_EQ(*hd, t->AWG.afscherming_CuCu_doorsnede);
    EXPECT_EQ(t->mm2awg.aarde_half_doorsnede, t->AWG.aarde_half_doorsnede);
    EXPECT_EQ(t->mm2awg.nul_by3_doorsnede, t->AWG.aarde_by3_doorsnede);

    activate_crosssection_tables(*t, 3);
    EXPECT_EQ(t->mm2awg.afscherming_AlSt_thinnest_doorsnede, t->jpn.afscherming_AlSt_thinnest_doorsnede);

    activate_crosssection_tables(*t, 2); // SWG: sizes 20 to 31 keep the Japanese values
    EXPECT_DOUBLE_EQ(t->mm2awg.aarde_thinnest_Cu_doorsnede[19], t->SWG.aarde_thinnest_Cu_doorsnede[19]);
    EXPECT_DOUBLE_EQ(t->mm2awg.aarde_thinnest_Cu_doorsnede[20], t->jpn.aarde_thinnest_Cu_doorsnede[20]);

    const CrossSectionSet before = t->mm2awg;
    activate_crosssection_tables(*t, 4);
    EXPECT_EQ(t->mm2awg.aarde_half_doorsnede, before.aarde_half_doorsnede);
}

TEST(CrossSectionTables, RowsMayCarryCommentsAndSwgNeedsNineteen)
{
    TableFolder folder;
    folder.write("t.dat", rows(19));
    CrossSectionTable table{};
    table[20] = 7;
    Messages messages;
    EXPECT_TRUE(crosssection_screenaardenul_inlezen(folder.file("t.dat"), 19, table));
    EXPECT_DOUBLE_EQ(table[1], 5);
    EXPECT_DOUBLE_EQ(table[19], 23);
    EXPECT_DOUBLE_EQ(table[20], 7);
    EXPECT_TRUE(messages.list().empty());
}

TEST(CrossSectionTables, AnUnreadableTableStopsWithTheMessageAndKeepsTheTables)
{
    const struct { const char *name; QByteArray content; int code; } cases[] = {
        {"Crosssection_mm2_EarthNeutral_Cu_thinnest.dat", {}, 2},         // missing
        {"Crosssection_SWG_screen_AlSt_thinnest.dat", {}, 2},
        {"Crosssection_mm2_screen_CuAl.dat", rows(31).replace("5 comment", "x5"), 106},
        {"Crosssection_AWG_EarthNeutral_half.dat", rows(31).replace("1 5 comment", "1"), 106},
        {"Crosssection_jpn_screen_AlCu.dat", rows(31).replace("3 7 ", "3 0 "), 106}, // 0 mm²
        {"Crosssection_mm2_EarthNeutral_by3.dat", rows(30), 100},           // a size short
        {"Crosssection_mm2_screen_CuCu_HD604.dat", "header only\r\n", 100},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TableFolder folder;
        if (c.content.isEmpty())
            QFile::remove(folder.file(c.name));
        else
            folder.write(c.name, c.content);
        auto tables = std::make_unique<CrossSectionTables>();
        Messages messages;
        velmo::platform::RecordingDesktop desktop;
        velmo::platform::Desktop *previous_desktop = velmo::platform::install_desktop(&desktop);
        EXPECT_FALSE(read_crosssection_tables(folder.path(), *tables));
        velmo::platform::install_desktop(previous_desktop);
        EXPECT_EQ(desktop.clipboard_text(), folder.file(c.name)) << "the message says the name was copied";
        ASSERT_EQ(messages.list().size(), 1u);
        EXPECT_EQ(messages.list()[0].kind, 3);
        const TableFileMessage expected = table_file_message(c.code, folder.file(c.name));
        EXPECT_EQ(messages.list()[0].line1, expected.en1);
        EXPECT_EQ(messages.list()[0].line2, expected.en2);
        // Nothing half-read is kept: every table is still as it was (zero).
        EXPECT_DOUBLE_EQ(tables->mm2.aarde_thinnest_Cu_doorsnede[1], 0);
        EXPECT_DOUBLE_EQ(tables->SWG.afscherming_CuCu_doorsnede[5], 0);
    }
}

TEST(CrossSectionTables, MessageNamesTheErrorThePlaceAndTheFile)
{
    const TableFileMessage m = table_file_message(2, "C:/v/DataAlg/x.dat");
    EXPECT_EQ(m.nl1, "Error 2: file not found, fout 886 tijdens bestand openen: ");
    EXPECT_EQ(m.nl2, "C:/v/DataAlg/x.dat.  (bestandsnaam is gekopieerd naar klembord)");
    EXPECT_EQ(m.en1, "Error 2: file not found, error 886 while file open: ");
    EXPECT_EQ(m.de1, "Error 2: file not found, Fehler 886 während des Öffnens der Datei: ");
    EXPECT_EQ(m.de2, "C:/v/DataAlg/x.dat.  (Dateiname wurde in die Zwischenablage kopiert)");
    EXPECT_EQ(table_file_message(106, "f").en1, "Error 106: Invalid numeric format, error 886 while file open: ");
}
