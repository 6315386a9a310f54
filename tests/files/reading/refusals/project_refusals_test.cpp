// Opening project files through the program's own Open: lines read otherwise than written,
// files of another version or none at all, the conversion error in German and a backup that
// cannot be written.
#include "files/reading/project_open_fixture.h"

namespace velmo::files {

// The lines whose reading differs from a plain reading of what the writer wrote.
TEST_F(ProjectOpen, LinesReadOtherwiseThanWritten)
{
    model::DataModel& m = model::data_model();
    auto& definition = const_cast<model::DefinitionGlobals&>(model::definition_globals());
    const std::int32_t new_ie = m.aandrijfrendement.IE;
    const double new_loss = m.rail.verliezen_schakelkast;
    const double new_ms_rx = m.basis_geg_MS.RX;
    m.basis_geg_afgaand.medisch = true;
    const int ie = lines_of_field(&m.aandrijfrendement.IE).found.value(0);
    const int trunk_shown = lines_of_field(&m.stamvelmo_volgnr).found.value(0);
    const int trafo_plus = lines_of_field(&m.rail.trafo_plus).found.value(0);
    const int impedance = lines_of_field(&m.rail.impedantiekorrektie).found.value(0);
    const int price = lines_of_field(&definition.prijs_kg_cu).found.value(0);
    const int loss = lines_of_field(&m.rail.verliezen_schakelkast).found.last();  // the reserve's line
    const int medical = lines_of_field(&m.basis_geg_afgaand.medisch).found.value(0);
    const LinesOfField width = lines_of_field(&model::list_table().column_width[3]);
    const int old_rx = width.starts.value(QStringLiteral("transformer module")) + 5;
    for (const int line : {ie, trunk_shown, trafo_plus, impedance, price, loss, medical, width.found.value(0)})
        ASSERT_GT(line, 3);

    QList<QByteArray> lines;
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("rules")), QStringLiteral(".zlk"), false));
        lines = lines_of(bytes_of(folder.filePath(QStringLiteral("rules.zlk"))));
    }
    ASSERT_EQ(lines[old_rx], QByteArray("0.0\r"));
    const QString setting_key = services::keyname_registry_tbv_generalsettings;
    const auto load_with = [&](const std::map<int, QByteArray>& changes, const QString& price_setting) {
        QList<QByteArray> changed = lines;
        for (const auto& [line, text] : changes)
            changed[line] = text + "\r";
        write_file(QStringLiteral("changed"), with_renewed_checksum(changed));
        services::write_to_registry(setting_key, QStringLiteral("prijs_kg_cu"), price_setting);
        test::ScriptedScope user;
        return do_load(folder.path(), QStringLiteral("changed"), 0);
    };

    ASSERT_TRUE(load_with({{ie, "2"}, {trunk_shown, "7"}, {trafo_plus, " 2.6E+0000"}, {old_rx, "0.5"},
                           {impedance, "0"}, {price, "0"}, {loss, "0"}, {medical, "FALSE"},
                           {width.found.value(0), "-3"}, {3, "9"}},
                          QStringLiteral("12.5")));
    EXPECT_EQ(model::data_model().aandrijfrendement.IE, 2);
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0) << "the trunk window starts at its own trunk";
    EXPECT_EQ(model::data_model().rail.trafo_plus, 3);
    EXPECT_EQ(model::data_model().basis_geg_MS.RX, 0.5) << "where older versions kept it";
    EXPECT_TRUE(model::data_model().rail.impedantiekorrektie) << "an older file's reserve line";
    EXPECT_EQ(model::definition_globals().prijs_kg_cu, 12.5) << "from the user's settings";
    EXPECT_EQ(model::data_model().rail.verliezen_schakelkast, new_loss);
    EXPECT_FALSE(model::data_model().basis_geg_afgaand.medisch);
    EXPECT_EQ(model::list_table().column_width[3], 5);
    EXPECT_EQ(model::project_globals().taal_van_de_file, 1) << "an unknown language becomes English";

    ASSERT_TRUE(load_with({{ie, "FALSE"}, {impedance, "FALSE"}, {price, " 5.00000000000000E-0004"}}, QStringLiteral("7")));
    EXPECT_EQ(model::data_model().aandrijfrendement.IE, new_ie) << "an older file's flag that names no class";
    EXPECT_EQ(model::data_model().basis_geg_MS.RX, new_ms_rx);
    EXPECT_FALSE(model::data_model().rail.impedantiekorrektie);
    EXPECT_EQ(model::definition_globals().prijs_kg_cu, 7);

    ASSERT_TRUE(load_with({{ie, "TRUE"}, {price, " 1.00000000000000E-0003"}}, QStringLiteral("7")));
    EXPECT_EQ(model::data_model().aandrijfrendement.IE, 3);
    EXPECT_EQ(model::definition_globals().prijs_kg_cu, 0.001) << "taken from the file";
    services::write_to_registry(setting_key, QStringLiteral("prijs_kg_cu"), QString());
}

// A file of another version: the wrong-version notice and the conversion question; no reader of
// an older version is part of the program, so the conversion ends in its error, and "Stop" ends
// it at once. The open project stays either way.
TEST_F(ProjectOpen, AnotherVersionIsNotReadAndKeepsTheOpenProject)
{
    // A two-digit line that no version had (read as 3.0, older than any file this program reads).
    write_file(QStringLiteral("older"), "30\r\n3.0-12\r\n");
    model::data_model().zlk_afgaand.lengte = 777;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Wrong version (30 in stead of 761)"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Program tries to convert from previous versions"));
        // The versions that share its first lines are tried too, each telling its own.
        user->answer_message(platform::ResultFirst, QStringLiteral("621"));
        user->answer_message(platform::ResultFirst, QStringLiteral("601"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Converting not possible"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("older"), 0));
    }
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Wrong version"));
        user->answer_message(platform::ResultSecond, QStringLiteral("Program tries to convert"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("older"), 0));
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 777);
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
}

// The conversion's error says in German too that converting is not possible.
TEST_F(ProjectOpen, TheConversionErrorHasItsSecondLineInGerman)
{
    write_file(QStringLiteral("older"), "30\r\n3.0-12\r\n");
    services::taal = 2;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst);
    user->answer_message(platform::ResultFirst);
    user->answer_message(platform::ResultFirst, QStringLiteral("621"));
    user->answer_message(platform::ResultFirst, QStringLiteral("601"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Kein alte Version gefunden."));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("older"), 0));
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages().back().line2, QStringLiteral("Konvertieren ist nicht möglich."));
}

// A file that is no project: larger than any project can be, it is refused before it is read;
// a long first line is shown only by its start.
TEST_F(ProjectOpen, FilesThatAreNoProjectAreRefusedWithoutReadingThemWhole)
{
    model::data_model().zlk_afgaand.lengte = 777;
    {
        QFile huge(folder.filePath(QStringLiteral("huge.zlk")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.write("761\r\n"));
        ASSERT_TRUE(huge.resize(largest_project_file_bytes + 1));  // sparse: no disk used
    }
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("larger than a calculation file can be (%1 MB)")
                                                        .arg(largest_project_file_bytes >> 20));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("huge"), 0));
    }
    write_file(QStringLiteral("one line"), QByteArray(1 << 20, 'x'));
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst,
                             QStringLiteral("Wrong version (") + QString(40, u'x') + QStringLiteral("… in stead of 761)"));
        user->answer_message(platform::ResultSecond, QStringLiteral("Program tries to convert"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("one line"), 0));
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 777);
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
}

// A file below the size bound whose start shows it is no project is refused once its start is
// read: the rest is never read (a file of 100 MB was read whole first). The bytes this process
// read are counted by the system.
TEST_F(ProjectOpen, AFileWhoseStartIsNoProjectIsRefusedBeforeItIsReadWhole)
{
    const auto bytes_read = [] {
        QFile io(QStringLiteral("/proc/self/io"));
        if (!io.open(QIODevice::ReadOnly))
            return qint64(-1);
        for (const QByteArray& line : io.readAll().split('\n'))
            if (line.startsWith("rchar:"))
                return line.mid(6).trimmed().toLongLong();
        return qint64(-1);
    };
    if (bytes_read() < 0)
        GTEST_SKIP() << "the system does not count the bytes a process reads";
    QByteArray utf16;
    for (int i = 0; i < 40; ++i)
        for (const char c : QByteArray("761\r\n"))
            utf16.append(c).append('\0');
    const struct {
        const char* name;
        QByteArray start;
        const char* told;
    } cases[] = {
        {"zero bytes after the version line", "761\r\n", "The file is no text"},
        {"one line of zero bytes", "x", "The file is no text"},
        {"UTF-16 without its mark", utf16, "UTF-16 text without a byte-order mark"},
    };
    constexpr qint64 size = qint64(100) << 20;
    ASSERT_LT(size, largest_project_file_bytes);
    model::data_model().zlk_afgaand.lengte = 777;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile file(folder.filePath(QStringLiteral("start.zlk")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(c.start), c.start.size());
            ASSERT_TRUE(file.resize(size));  // sparse: zero bytes, no disk used
        }
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QString::fromLatin1(c.told));
        const qint64 before = bytes_read();
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("start"), 0));
        EXPECT_LT(bytes_read() - before, qint64(1) << 20);
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 777);
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
}

// A backup that cannot be written is reported once its task is back, and frees the file commands.
TEST_F(ProjectOpen, ABackupThatCannotBeWrittenIsReported)
{
    services::projekt_filepath = folder.filePath(QStringLiteral("no such folder"));
    services::projekt_filenaam = QStringLiteral("plant");
    model::niet_meer_tonen(model::NoticeFlag::getoond_bijelkeberekeningwordteenbackupgemaakt);
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("TRUE"));
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Error while file write"));
        do_backup_inbackgroud_while_calculate();
        wait_for_file_work();
    }
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("FALSE"));
}

}  // namespace velmo::files
