// Opening project files through the program's own Open: a file is read in its own language, and
// the files of older builds get their corrections.
#include "files/reading/project_open_fixture.h"

namespace velmo::files {

// A file written in one language and opened in a program set to another is read in its own:
// the request form's colour texts and the list's decimal signs come through a second save.
TEST_F(ProjectOpen, AFileIsReadInItsOwnLanguage)
{
    const int program_language = services::taal;
    services::set_command_line_arguments({QStringLiteral("velmo"), QStringLiteral("quiet")});
    const struct {
        int file, program;
        const char* decimal;
    } cases[] = {{2, 0, "7,5"}, {1, 0, "7.5"}, {0, 1, "7,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.file << ", program " << c.program);
        const QString first = QStringLiteral("first%1").arg(c.file), second = QStringLiteral("second%1").arg(c.file);
        model::reset_notice_flags();
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = c.file;
        model::project_globals().taal_van_de_file = c.file;
        model::data_model().zlk_afgaand.aanvraagformulier.kleur3fasen[c.file] = QStringLiteral("colour of the file");
        model::list_table().cells[1][0] = QStringLiteral("M-1");
        model::list_table().cells[1][4] = QString::fromLatin1(c.decimal);
        {
            test::ScriptedScope quiet;
            ASSERT_TRUE(save(folder.filePath(first), QStringLiteral(".zlk"), false));
        }
        ASSERT_TRUE(bytes_of(folder.filePath(first + QStringLiteral(".zlk"))).contains("colour of the file"));

        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = c.program;
        model::project_globals().taal_van_de_file = c.program;
        {
            test::ScriptedScope quiet;
            ASSERT_TRUE(do_load(folder.path(), first, 0));
            ASSERT_TRUE(save(folder.filePath(second), QStringLiteral(".zlk"), false));
        }
        EXPECT_EQ(services::taal, c.file);
        EXPECT_EQ(model::data_model().zlk_afgaand.aanvraagformulier.kleur3fasen[c.file],
                  QStringLiteral("colour of the file"));
        EXPECT_EQ(model::list_table().cells[1][4], QString::fromLatin1(c.decimal));
        EXPECT_EQ(bytes_of(folder.filePath(second + QStringLiteral(".zlk"))),
                  bytes_of(folder.filePath(first + QStringLiteral(".zlk"))));
    }
    services::set_command_line_arguments(QCoreApplication::arguments());
    services::taal = program_language;
}

// A decimal sign typed against the language's own (a comma under English, a point under Dutch
// or German) is saved as typed, and Open shows the list's cells as they were saved.
TEST_F(ProjectOpen, TheListsCellsOpenAsTheyWereSaved)
{
    const int program_language = services::taal;
    services::set_command_line_arguments({QStringLiteral("velmo"), QStringLiteral("quiet")});
    for (const int language : {1, 0, 2}) {
        SCOPED_TRACE(language);
        const QChar typed = language == 1 ? QLatin1Char(',') : QLatin1Char('.');
        const auto number = [&](const char* whole, const char* decimals) {
            return QString::fromLatin1(whole) + typed + QString::fromLatin1(decimals);
        };
        const QString name = QStringLiteral("typed%1").arg(language);
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = language;
        model::project_globals().taal_van_de_file = language;
        auto& cells = model::list_table().cells[1];
        cells[0] = QStringLiteral("M-1");
        // kW, cos, magnetic, length and simultaneity
        const std::pair<int, QString> typed_cells[] = {
            {4, number("7", "5")}, {8, number("0", "85")}, {13, number("2", "5")}, {14, number("85", "5")}, {25, number("0", "5")}};
        for (const auto& [column, text] : typed_cells)
            cells[column] = text;
        {
            test::ScriptedScope quiet;
            ASSERT_TRUE(save(folder.filePath(name), QStringLiteral(".zlk"), false));
            ASSERT_TRUE(test::make_shipped_new_project());
            ASSERT_TRUE(do_load(folder.path(), name, 0));
        }
        for (const auto& [column, text] : typed_cells)
            EXPECT_EQ(model::list_table().cells[1][column], text) << "column " << column;
    }
    services::set_command_line_arguments(QCoreApplication::arguments());
    services::taal = program_language;
}

// A file of an older 7.6 build gets the screen codes and the list conversions; a current one
// keeps its values.
TEST_F(ProjectOpen, OlderBuildsGetTheScreenCodeAndListConversions)
{
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.afgeschermd = 3;
    m.zlk_MS.afgeschermd = 3;
    model::list_table().cells[4][18] = QStringLiteral("3");
    model::list_table().cells[5][18] = QStringLiteral("3.5");
    model::list_table().cells[4][0] = QStringLiteral("M-4");
    model::list_table().cells[4][26] = QStringLiteral("4000");
    QList<QByteArray> lines;
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("built")), QStringLiteral(".zlk"), false));
        lines = lines_of(bytes_of(folder.filePath(QStringLiteral("built.zlk"))));
    }
    struct Case {
        const char* build;
        int screen;
        const char* cell18;
        const char* cell26;
    };
    const Case cases[] = {
        {"7.6.0-5", 30, "30", "0"},
        {"7.6.0-39", 30, "30", "0"},
        {"7.6.0-40", 3, "3", "0"},
        {"7.6.1-0", 3, "3", "4000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        QList<QByteArray> changed = lines;
        changed[1] = QByteArray(c.build) + "\r";
        write_file(QStringLiteral("older"), with_renewed_checksum(changed));
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("older"), 0));
        EXPECT_EQ(model::data_model().zlk_afgaand.afgeschermd, c.screen);
        EXPECT_EQ(model::data_model().zlk_MS.afgeschermd, 3) << "the medium-voltage zuded keeps its code";
        EXPECT_EQ(model::list_table().cells[4][18], QString::fromLatin1(c.cell18));
        EXPECT_EQ(model::list_table().cells[5][18], QStringLiteral("3.5"));
        EXPECT_EQ(model::list_table().cells[4][26], QString::fromLatin1(c.cell26));
    }
}

}  // namespace velmo::files
