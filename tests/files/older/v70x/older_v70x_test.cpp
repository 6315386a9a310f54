// Project files of versions 7.0.6 to 7.0.2: these versions' own cases, and for 7.0.6 the tests
// every older version runs (7.0.5 and 7.0.4 to 7.0.2 run them beside this executable).
#include "files/older/older_file_tests.h"
#include "model/conductor_tables.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::files {

namespace {

// The file line (1-based) of the reserve area's first line.
int reserve_start(const LineFinder& lines) { return lines.starts.value(QStringLiteral("reserve area")) + 2; }

}  // namespace

// 7.0.6: the options column's links to trunk zuded (10001 to 12000) become the trunk's number
// times 10000, read as the whole number the text starts with; other cells stay. The tail's
// largest size 0 is 20, the series' size count 0 is 31, the minimum network power is taken as read.
TEST_F(OlderProject, v706_OptionsColumnAndTail)
{
    set_older_project();
    struct Cell {
        const char* written;
        const char* read;
    };
    const Cell cells[] = {{"10000", "10000"},      {"10001", "10000"},   {"10500", "5000000"},
                          {"12000", "20000000"},   {"12001", "12001"},   {" 10002", "20000"},
                          {"10002a", "20000"},     {"", ""},             {"abc", "abc"},
                          {"-10005", "-10005"},    {"99999999999", "99999999999"}};
    model::ListTable& list = model::list_table();
    for (std::size_t i = 0; i < std::size(cells); ++i)
        list.cells[int(i) + 10][21] = QString::fromLatin1(cells[i].written);
    model::data_model().rail.netvermogen_mva_max = 500;
    model::data_model().rail.netvermogen_mva_min = 0;
    const QByteArray base = write_older(QStringLiteral("base"), 706, QString());
    const int tail = reserve_start(find_lines(project_layout_706()));
    struct Case {
        const char* largest;  // row 2's largest size
        const char* count;    // the series' size count
        int largest_read;
        int count_read;
    };
    for (const Case& c : {Case{"0", "0", 20, 31}, Case{"5", "12", 5, 12}}) {
        write_changed(base, {{tail + 3, c.largest}, {tail + 16, c.count}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 706)) << c.largest;
        }
        for (std::size_t i = 0; i < std::size(cells); ++i)
            EXPECT_EQ(model::list_table().cells[int(i) + 10][21], QString::fromLatin1(cells[i].read)) << cells[i].written;
        EXPECT_EQ(model::velmotypen()[2].doorsneden_max, c.largest_read);
        EXPECT_EQ(model::conductor_tables().sizes.doorsneden_aantal, c.count_read);
        EXPECT_EQ(model::data_model().rail.netvermogen_mva_min, 0) << "7.0.6 takes the minimum as read";
        EXPECT_EQ(model::data_model().rail.netvermogen_mva_max, 500);
    }
}

// The tail's converted numbers are range-checked: a bad one is refused with its line and field,
// and the open project stays.
TEST_F(OlderProject, v70x_TailNumbersOutsideTheirRangeAreRefused)
{
    struct Case {
        int version;
        int offset;  // from the tail's first line
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {706, 1, "32", "user_zuded[1].doorsneden_max"}, {706, 1, "-1", "user_zuded[1].doorsneden_max"},
        {706, 16, "x", "doorsneden_aantal"},           {706, 16, "", "doorsneden_aantal"},
        {705, 0, "100000001", "netvermogen_mva_min"},  {705, 0, "12.5", "netvermogen_mva_min"},
    };
    for (const int version : {706, 705}) {
        set_older_project();
        const QByteArray base = write_older(QStringLiteral("base"), version, QString());
        const int tail = reserve_start(find_lines(*older_project_layout(version)));
        for (const Case& c : cases) {
            if (c.version != version)
                continue;
            write_changed(base, {{tail + c.offset, c.text}});
            model::data_model().zlk_afgaand.lengte = 4321;
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(tail + c.offset));
            EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0)) << c.text;
            EXPECT_TRUE(user->messages().back().line1.contains(QString::fromLatin1(c.field)))
                << user->messages().back().line1.toStdString();
            EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321) << c.text;
        }
    }
}

// 7.0.5: the minimum network power is the tail's first line; below 1 it is the maximum.
TEST_F(OlderProject, v705_MinimumNetworkPower)
{
    set_older_project();
    model::data_model().rail.netvermogen_mva_max = 500;
    const QByteArray base = write_older(QStringLiteral("base"), 705, QString());
    const int tail = reserve_start(find_lines(project_layout_705()));
    for (const auto& [text, read] : {std::pair{"0", 500}, std::pair{"-3", 500}, std::pair{"12", 12}}) {
        write_changed(base, {{tail, text}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 705)) << text;
        }
        EXPECT_EQ(model::data_model().rail.netvermogen_mva_min, read) << text;
    }
}

// The emergency flags: one per generator from 7.0.3, one for generators 1 to 4 in 7.0.2; 7.0.4
// holds the block of generator 1 only (as long as the transformer's), 7.0.5 those of 1 to 4.
TEST_F(OlderProject, v70x_GeneratorFlagsAndBlocks)
{
    for (const int version : {705, 704, 703, 702}) {
        set_older_project();
        model::DataModel& m = model::data_model();
        const bool flags[] = {true, false, true, false};
        for (int g = 1; g <= 4; ++g) {
            m.rail.generator_is_emergency[g] = flags[g - 1];
            m.zlk_generator[g].lengte = 10 * g;
        }
        write_older(QStringLiteral("older"), version, QString());
        ASSERT_TRUE(test::make_shipped_new_project());
        model::data_model().rail.generator_is_emergency[5] = true;
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("older"), user, true, version)) << version;
        }
        const model::DataModel& read = model::data_model();
        for (int g = 1; g <= 4; ++g) {
            EXPECT_EQ(read.rail.generator_is_emergency[g], version == 702 ? flags[0] : flags[g - 1])
                << version << " generator " << g;
        }
        EXPECT_TRUE(read.rail.generator_is_emergency[5]) << "generators 5 and 6 are not in the file";
        EXPECT_EQ(read.zlk_generator[1].lengte, 10);
        if (version == 705) {
            for (int g = 2; g <= 4; ++g)
                EXPECT_EQ(read.zlk_generator[g].lengte, 10 * g) << " generator " << g;
        }
        const LineFinder lines = find_lines(*older_project_layout(version));
        EXPECT_EQ(lines.sizes.value(QStringLiteral("generators")),
                  lines.sizes.value(QStringLiteral("transformer")) * (version == 705 ? 4 : 1))
            << version;
    }
}

// A present trunk holds 56 points up to 7.0.4 and 42 from 7.0.3 down; the points beyond keep the
// New's values.
TEST_F(OlderProject, v70x_TrunkPoints)
{
    for (const int version : {704, 703}) {
        set_older_project();
        model::DataModel& m = model::data_model();
        m.trunk[9].sub_lengte[42] = 4.2;
        m.trunk[9].sub_lengte[43] = 4.3;
        m.trunk[9].sub_lengte[56] = 5.6;
        write_older(QStringLiteral("older"), version, QString());
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("older"), user, true, version)) << version;
        }
        const model::lijst41& trunk = model::data_model().trunk[9];
        EXPECT_EQ(trunk.sub_lengte[42], 4.2) << version;
        EXPECT_EQ(trunk.sub_lengte[43], version == 704 ? 4.3 : 0) << version;
        if (version == 704) {
            EXPECT_EQ(trunk.sub_lengte[56], 5.6);
        }
        EXPECT_EQ(trunk.sub_lengte[3], 4.5) << version;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(706),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
