// A busbar length beyond the 0 to 1000 m the station window takes, as a file from before that
// bound may hold it: it opens as 2 m with a notice naming the length the file held; a length
// within the bound opens as written and without a word.
#include "files/reading/project_open_fixture.h"

namespace velmo::files {

TEST_F(ProjectOpen, ABusbarLengthBeyondTheStationWindowsBoundOpensWithANotice)
{
    model::DataModel& m = model::data_model();
    m.rail.rail_lengte = 1000;
    const QList<QByteArray> lines = [&] {
        test::ScriptedScope quiet;
        EXPECT_TRUE(save(folder.filePath(QStringLiteral("written")), QStringLiteral(".zlk"), false));
        return lines_of(bytes_of(folder.filePath(QStringLiteral("written.zlk"))));
    }();
    const LinesOfField at = lines_of_field(&m.rail.rail_lengte);
    ASSERT_EQ(at.found.size(), 1);
    const int line = at.found.front();
    ASSERT_EQ(lines.value(line), "1000\r");

    const struct {
        const char* held;
        std::int32_t opened;
        bool notice;
    } cases[] = {
        {"1000", 1000, false},
        {"0", 0, false},
        {"1001", 2, true},
        {"25000", 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        QList<QByteArray> file = lines;
        file[line] = QByteArray(c.held) + '\r';
        write_file(QStringLiteral("station"), with_renewed_checksum(file));
        ASSERT_TRUE(test::fresh_shipped_new_project());
        test::ScriptedScope user;
        if (c.notice)
            user->answer_message(platform::ResultFirst, QStringLiteral("busbar length"));
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("station"), 0));
        EXPECT_EQ(model::data_model().rail.rail_lengte, c.opened);
        ASSERT_EQ(user->messages().size(), c.notice ? 1u : 0u);
        if (c.notice) {
            const platform::MessageRequest& told = user->messages().front();
            EXPECT_TRUE(told.line1.contains(QStringLiteral("busbar length of %1 m").arg(QLatin1String(c.held))))
                << told.line1.toStdString();
            EXPECT_TRUE(told.line1.contains(QStringLiteral("0 to 1000 m"))) << told.line1.toStdString();
            EXPECT_TRUE(told.line2.contains(QStringLiteral("calculated with 2 m"))) << told.line2.toStdString();
        }
    }
}

} // namespace velmo::files
