// Opening project files of older versions: what holds across the versions (the version list,
// the blocks of 7.1.1 and 7.1.0 alone, parameter-set import per version, unknown versions). Each
// version's own tests are in tests/files/older/v<version>/.
#include "files/older/older_fixture.h"
#include "files/project_values.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::files {

TEST(OlderVersions, VersionListAndTheVersionHandedOn)
{
    const std::span<const int> versions = older_file_versions();
    ASSERT_EQ(versions.size(), 76u);
    EXPECT_EQ(versions.front(), 760);
    EXPECT_EQ(versions.back(), 40);
    for (const auto& [line, handed] : {std::pair{760, 760}, {751, 751}, {750, 750}, {55, 550}, {54, 541},
                                       {541, 542}, {53, 530}, {40, 400}, {543, 543}})
        EXPECT_EQ(version_handed_on(line), handed) << line;
    EXPECT_TRUE(tells_wrong_version(621));
    EXPECT_TRUE(tells_wrong_version(601));
    EXPECT_FALSE(tells_wrong_version(620));
}

// The blocks of 7.1.1 and 7.1.0 on their own (7.1.0's also serves the older blocks): one block
// written in the layout and read back into a fresh project. 7.1.1: the intermittent-ground
// flag and kind, the tray flag, route 2 a copy of route 1; 7.1.0: the ship's periods' defaults and
// route 2 keeping what it held.
TEST_F(OlderProject, v711_v710_Blocks)
{
    struct Case {
        int version;
        const char* ground[2];  // grond_intermittend_keuze: the flag, then (7.1.1) the kind
        int ground_read;
        const char* period;     // schip_intermittend_tp (7.1.0)
        int period_read;
    };
    const Case cases[] = {
        {711, {"TRUE", "1"}, 2, nullptr, 0}, {711, {"tRuE", "0"}, 1, nullptr, 0},
        {711, {"FALSE", "1"}, 2, nullptr, 0}, {711, {"FALSE", "5"}, 0, nullptr, 0},
        {710, {"TRUE", nullptr}, 1, "0", 90},  {710, {"x", nullptr}, 0, "45", 45},
    };
    for (const Case& c : cases) {
        ProjectSection section = project_file_sections()[1];
        ASSERT_EQ(section.kind, SectionKind::Block);
        section.block = c.version == 711 ? &block_layout_711() : &block_layout_710();
        const std::span<const ProjectSection> layout{&section, 1};
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::DataModel& m = model::data_model();
        m.zlk_afgaand.parallel = 2;
        m.zlk_afgaand.schip_intermittend_ts = 0;
        platform::TextWriter out;
        const QString path = folder.filePath(QStringLiteral("block.txt"));
        ASSERT_TRUE(out.open(path));
        with_current_project(false, [&](ProjectSources& sources) { write_project(out, sources, layout); });
        ASSERT_TRUE(out.commit());
        QList<QByteArray> lines = bytes_of(path).split('\n');
        const LineFinder at = find_lines(layout);
        const int ground = at.file_line(&m.zlk_afgaand.grond_intermittend_keuze) - 1;  // no version line here
        lines[ground - 1] = QByteArray(c.ground[0]) + "\r";
        if (c.ground[1] != nullptr)
            lines[ground] = QByteArray(c.ground[1]) + "\r";
        if (c.period != nullptr)
            lines[at.file_line(&m.zlk_afgaand.schip_intermittend_tp) - 2] = QByteArray(c.period) + "\r";

        const std::unique_ptr<model::DataModel> read_into = model::make_data_model();
        read_into->zlk_afgaand_r2.parallel = 1;
        model::DefinitionGlobals definition = model::definition_globals();
        ReadProject read;
        platform::TextReader in;
        in.open_bytes(lines.join('\n'), platform::TextEncoding::Windows1252, path);
        const ReadOutcome outcome = load_project_file(in, layout, *read_into, definition, read, 1, 1.0);
        ASSERT_TRUE(outcome.ok()) << c.version << " line " << outcome.line << " " << outcome.field.toStdString();
        const model::DataModel& r = *read_into;
        EXPECT_EQ(r.zlk_afgaand.grond_intermittend_keuze, c.ground_read) << c.version << " " << c.ground[0];
        EXPECT_EQ(r.zlk_afgaand.lengte, 87.5);
        EXPECT_EQ(r.zlk_afgaand_r2.lengte, 12.5);
        if (c.version == 711) {
            EXPECT_EQ(r.zlk_afgaand_r2.parallel, 2) << "route 2 starts as route 1";
        } else {
            EXPECT_EQ(r.zlk_afgaand_r2.parallel, 1) << "route 2 keeps what it held";
            EXPECT_EQ(r.zlk_afgaand.schip_intermittend_tp, c.period_read) << c.period;
            EXPECT_EQ(r.zlk_afgaand.schip_intermittend_ts, 30);
        }
        EXPECT_EQ(r.schakeling_afgaand_r2.zekering, 80) << "the series device";
    }
}

// A parameter set exported by an older version imports through its block layout, after the
// conversion question; the corrections of its build change the imported set and nothing of the
// project (7.4.1: the laying methods renumbered, with their notice).
TEST_F(OlderProject, ParameterSetImportCorrectsTheImportedSetOnly)
{
    struct Case {
        int version;
        const char* build;
    };
    for (const Case& c : {Case{760, "7.6.0-12"}, Case{741, "7.4.1-12"}, Case{740, "7.4.0-20"}, Case{730, "7.3.0-20"},
                          Case{721, "7.2.1-20"}, Case{720, "7.2.0-70"}, Case{711, "7.1.1-64"}, Case{710, ""}}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::data_model().zlk_afgaand.afgeschermd = 2;
        model::data_model().zlk_afgaand.lengte = 55.5;
        model::data_model().zlk_afgaand.legwijze = 3;
        const QString build = QString::fromLatin1(c.build);
        const QList<QByteArray> project = write_older(QStringLiteral("older"), c.version, build).split('\n');
        const LineFinder lines = find_lines(*older_project_layout(c.version));
        const int first = lines.starts.value(QStringLiteral("single outgoing zuded")) + 1;
        const int after = lines.starts.value(QStringLiteral("upstream protection")) + 1;
        // 7.1.1 holds its build after the block; 7.1.0 none, a count of sets and the module
        // numbers after the block.
        QList<QByteArray> set{QByteArray::number(c.version) + "\r"};
        if (c.version >= 720)
            set.append(build.toLatin1() + "\r");
        set += c.version == 710 ? QList<QByteArray>{"1\r", "old set\r"} : QList<QByteArray>{"5\r", "51\r", "old set\r"};
        set += project.mid(first, after - first);
        if (c.version == 711)
            set.append(build.toLatin1() + "\r");
        if (c.version == 710)
            set += {"5\r", "51\r"};
        ASSERT_NO_FATAL_FAILURE(write_parameter_set_file(set));

        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        m.zlk_afgaand.afgeschermd = 2;  // current data: not corrected again
        m.zlk_afgaand.legwijze = 3;
        m.zlk_paramset[3].afgeschermd = 3;
        QString description;
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            if (c.version < 711)
                for (const char* notice : {"IEC 60287-1", "711-41", "711-42", "711-45"})
                    user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
            if (c.version < 720) {
                user->answer_message(platform::ResultFirst, QStringLiteral("720-60"));
                user->answer_message(platform::ResultFirst, QStringLiteral("720-62"));
            }
            if (c.version < 750)
                user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
            ASSERT_TRUE(read_parameter_set_file(folder.filePath(QStringLiteral("old.pmt")), 5, 51, false, description,
                                                {m.basis_geg_paramset[4], m.zlk_paramset[4], m.zlk_paramset_r2[4],
                                                 m.schakeling_paramset[4], m.schakeling_paramset_r2[4]}));
        }
        EXPECT_EQ(description, QStringLiteral("old set")) << c.version;
        EXPECT_EQ(m.zlk_paramset[4].lengte, 55.5) << c.version;
        // 7.1.0 has no build: its codes are raised by one first (builds before 7.1.1-49).
        EXPECT_EQ(m.zlk_paramset[4].afgeschermd, c.version == 710 ? 30 : 20) << c.version << ": screen codes times ten";
        EXPECT_EQ(m.zlk_paramset[4].legwijze, c.version < 750 ? 5 : 3) << c.version;
        EXPECT_EQ(m.zlk_afgaand.afgeschermd, 2) << c.version;
        EXPECT_EQ(m.zlk_afgaand.legwijze, 3) << c.version;
        EXPECT_EQ(m.zlk_paramset[3].afgeschermd, 3) << c.version;
    }
}

TEST_F(OlderProject, UnknownVersionsEndWithTheNoReaderMessageAndStopReadsNothing)
{
    // "30": a two-digit line as the oldest versions wrote them, of no version, tried after 6.2.1 and
    // 6.0.1 as the others.
    for (const char* first : {"762", "599", "seven", "30"}) {
        write_bytes(QStringLiteral("other"), QByteArray(first) + "\r\nrest\r\n");
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        user->answer_message(platform::ResultFirst, QStringLiteral("621"));
        user->answer_message(platform::ResultFirst, QStringLiteral("601"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Converting not possible"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("other"), 0)) << first;
    }
    set_older_project();
    write_older(QStringLiteral("older"), 760, QStringLiteral("7.6.0-45"));
    ASSERT_TRUE(test::make_shipped_new_project());
    model::data_model().zlk_afgaand.lengte = 4321;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultSecond, QStringLiteral("convert"));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("older"), 0));
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321);
}

// The user's own type rows, which older files hold in part or not at all (a user fuse's current
// limiting, a user zuded's sizes; in the oldest files every field): what a file does not hold an
// Open gives as a New followed by the same Open gives it, never as the project before had it.
TEST_F(OlderProject, UserTypeRowsAFileDoesNotHoldAreTheNewsNotThoseOfTheProjectBefore)
{
    for (const int version : {706, 660, 650, 642, 631, 602, 590, 581, 564, 563, 50, 44, 40}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(test::make_shipped_new_project());
        model::data_model().zlk_afgaand.lengte = 87.5;
        write_older(QStringLiteral("older"), version, QString());
        const auto opened = [this] {
            EXPECT_TRUE(open_older_answering_all());
            EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 87.5);
            return gather_project_values();
        };
        ASSERT_TRUE(test::make_shipped_new_project());
        const ProjectValues after_new = opened();

        ASSERT_TRUE(test::make_shipped_new_project());
        model::velmotypen()[1].omschr[1] = QStringLiteral("own construction of the project before");
        model::velmotypen()[1].kern_doorsnede[2] = 7.5;
        model::veiligheidtypen()[2].omschr[1] = QStringLiteral("own fuse of the project before");
        model::veiligheidtypen()[2].limiterend = 1 - model::veiligheidtypen()[2].limiterend;
        model::veiligheidtypen_user().user_punt_tijd[2][1][3] = 0.125;
        const ProjectValues after_other = opened();
        const QStringList differing =
            model::differing_fields(model::describe<ProjectValues>(), &after_new, &after_other);
        EXPECT_TRUE(differing.isEmpty()) << differing.join(QLatin1Char(' ')).toStdString();
    }
}

// A file before 7.3.0 holds no country: it opens in the country a New gives, the user's setting,
// not in that of the project open before, whose checks and conventions it would take over.
TEST_F(OlderProject, TheCountryAFileDoesNotHoldIsTheNewsNotThatOfTheProjectBefore)
{
    for (const int version : {706, 650, 590, 44}) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(test::make_shipped_new_project());
        write_older(QStringLiteral("older"), version, QString());
        const auto opened = [this] {
            EXPECT_TRUE(open_older_answering_all());
            return services::land;
        };
        ASSERT_TRUE(test::make_shipped_new_project());
        const int after_new = opened();
        ASSERT_TRUE(test::make_shipped_new_project());
        services::land = after_new == 2 ? 11 : 2;  // the project before was of another country
        EXPECT_EQ(opened(), after_new);
    }
}

}  // namespace velmo::files
