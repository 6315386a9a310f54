// The circuit blocks of versions 7.0.1 to 6.6.0 (no series device): one block of the single zuded
// written in the version's layout, lines changed, read back into a fresh project; and the
// parameter-set files of these versions imported through the program's import.
#include "files/older/older_block_fixture.h"

namespace velmo::files {

// Each version's conversions on the lines that carry them, and where its reserve lines lie.
TEST_F(OlderBlock, v672_to_v701_Conversions)
{
    struct Case {
        int version;
        const void* (*field)(const model::DataModel&);
        const char* text;
        double read;
    };
    using M = const model::DataModel&;
    const auto inverse = [](M m) -> const void* { return &m.schakeling_afgaand.inversetimetype; };
    const auto shift = [](M m) -> const void* { return &m.schakeling_afgaand.Tr_timeshift; };
    const auto minimum = [](M m) -> const void* { return &m.basis_geg_afgaand.kortsluitvermogen_voeding_min; };
    const auto drop = [](M m) -> const void* { return &m.basis_geg_afgaand.kortsluit_spanningsdaling_voeding; };
    const auto k_factor = [](M m) -> const void* { return &m.basis_geg_afgaand.zonnepaneelomv.K_factor_ivm_Unet; };
    const auto strings = [](M m) -> const void* { return &m.basis_geg_afgaand.zonnepaneelomv.strangen_aantal; };
    // In the written project: maximum supply current 250 kA, the default drop 20 %.
    const Case cases[] = {
        {701, inverse, "0", 1},       {701, inverse, "2", 2},        {700, shift, "0.5", 0},
        {700, shift, "1.0", 1.0},     {700, shift, "5.0", 0},        {700, shift, "4.9", 4.9},
        {700, shift, "7.5", 7.5},     {681, minimum, "0", 250},      {681, minimum, "0.001", 0.001},
        {681, drop, "0.5", 20},       {681, drop, "1.0", 1.0},       {680, k_factor, "0", 1.0},
        {680, k_factor, "0.0001", 1}, {680, k_factor, "0.0002", 0.0002}, {680, strings, "0", 1},
        {680, strings, "5", 5},     {672, k_factor, "0", 1.0},     {672, strings, "0", 1},
        {672, strings, "3", 3},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        m.basis_geg_afgaand.kortsluitvermogen_voeding_max = 250;
        m.basis_geg_afgaand.kortsluitvermogen_voeding_min = 9;
        m.basis_geg_afgaand.kortsluit_spanningsdaling_voeding_default = 20;
        m.basis_geg_afgaand.L123 = 2;
        LineFinder at;
        QList<QByteArray> lines = write_block(c.version, at);
        const int line = line_of(at, c.field(m));
        ASSERT_GT(line, 0) << c.version << " " << c.text;
        set_line(lines, line, c.text);
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        into->basis_geg_afgaand.kortsluit_spanningsdaling_voeding_default = 20;
        into->basis_geg_afgaand.kortsluitvermogen_voeding_max = 7;
        into->basis_geg_afgaand.kortsluitvermogen_voeding_min = 8;
        into->basis_geg_afgaand.L123 = 13;
        const ReadOutcome outcome = read_block(c.version, lines, *into);
        ASSERT_TRUE(outcome.ok()) << c.version << ": line " << outcome.line << " " << outcome.field.toStdString();
        const void* read = c.field(*into);
        const double value = c.field == +strings || c.field == +inverse ? double(*static_cast<const std::int32_t*>(read))
                                                                       : *static_cast<const double*>(read);
        EXPECT_DOUBLE_EQ(value, c.read) << c.version << " " << c.text;
        EXPECT_EQ(into->zlk_afgaand.lengte, m.zlk_afgaand.lengte) << c.version << ": the lines after it stay in step";
        if (c.version == 680) {
            // 6.8.0 holds no phase line and no supply currents: the record keeps its own.
            EXPECT_EQ(into->basis_geg_afgaand.L123, 13);
            EXPECT_EQ(into->basis_geg_afgaand.kortsluitvermogen_voeding_max, 7);
            EXPECT_EQ(into->basis_geg_afgaand.kortsluitvermogen_voeding_min, 8);
        }
    }
}

// The reserve lines that carry data follow the section's last line; route 1's flexibility
// follows its screen in 7.0.0 and lies in the reserve in 6.8.1.
TEST_F(OlderBlock, v672_to_v701_ReserveLinesLieAfterTheSection)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    const model::DataModel& m = model::data_model();
    const auto after_extra = [&](const LineFinder& at) { return line_of(at, &m.schakeling_afgaand.extravelmo[3].naam); };
    const auto after_energy = [&](const LineFinder& at) { return line_of(at, &m.basis_geg_afgaand.asymmetrie); };
    LineFinder at;
    write_block(701, at);
    EXPECT_EQ(line_of(at, &m.schakeling_afgaand.inversetimetype), after_extra(at) + 1);
    EXPECT_EQ(line_of(at, &m.schakeling_afgaand.fuse_in_serie), after_extra(at) + 2);
    EXPECT_FALSE(at.holds(&m.zlk_afgaand.afgeschermdvastedoorsnedenr));
    write_block(700, at);
    EXPECT_EQ(line_of(at, &m.schakeling_afgaand.Tr_timeshift), after_extra(at) + 1);
    EXPECT_EQ(line_of(at, &m.schakeling_afgaand.Tripclass), after_extra(at) + 2);
    EXPECT_FALSE(at.holds(&m.schakeling_afgaand.fuse_in_serie));
    EXPECT_EQ(line_of(at, &m.zlk_afgaand.flexibel), line_of(at, &m.zlk_afgaand.afgeschermd) + 1);
    write_block(681, at);
    EXPECT_EQ(line_of(at, &m.basis_geg_afgaand.kortsluitvermogen_voeding_min), after_energy(at) + 1);
    EXPECT_EQ(line_of(at, &m.basis_geg_afgaand.kortsluit_spanningsdaling_voeding), after_energy(at) + 2);
    EXPECT_EQ(line_of(at, &m.zlk_afgaand.flexibel), line_of(at, &m.zlk_afgaand.overdimensionering) + 1);
    EXPECT_EQ(line_of(at, &m.schakeling_afgaand.afwijkende_max_kortsluittijd_doorgebruikeringesteld),
              after_extra(at) + 1);
    EXPECT_EQ(line_of(at, &m.schakeling_afgaand.stepup.UPS_is_prim_op_stepup), after_extra(at) + 3);
    write_block(680, at);
    EXPECT_EQ(line_of(at, &m.basis_geg_afgaand.kortsluit_spanningsdaling_voeding),
              line_of(at, &m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding) + 1);
    EXPECT_EQ(line_of(at, &m.basis_geg_afgaand.zonnepaneelomv.strangen_aantal), after_energy(at) + 2);
    EXPECT_EQ(line_of(at, &m.schakeling_afgaand.automaat_is_DC_geschikt), after_extra(at) + 1);
    write_block(672, at);
    EXPECT_FALSE(at.holds(&m.schakeling_afgaand.automaat_is_DC_geschikt));
}

// 6.7.0: the supply drop and the MCC drop stand among route 1's lines after the parallel count
// and go into the energy parameters; the selectivity flag and the PV choice are in the energy
// reserve.
TEST_F(OlderBlock, v670_EnergyLinesInRoute1)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    LineFinder at;
    QList<QByteArray> lines = write_block(670, at);
    const int parallel_plus = line_of(at, &m.zlk_afgaand.parallel_plus);
    EXPECT_EQ(line_of(at, &m.basis_geg_afgaand.kortsluit_spanningsdaling_voeding), parallel_plus + 1);
    EXPECT_EQ(line_of(at, &m.basis_geg_afgaand.aanloop_sp_daling_in_MCC), parallel_plus + 2);
    EXPECT_EQ(line_of(at, &m.zlk_afgaand.aardverspreidingsweerstand), parallel_plus + 3);
    EXPECT_EQ(line_of(at, &m.basis_geg_afgaand.zonnepaneelomv.PVkeuze),
              line_of(at, &m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding) + 2);
    EXPECT_FALSE(at.holds(&m.schakeling_afgaand.extravelmo[1].lengte));
    set_line(lines, parallel_plus + 1, "17.5");
    const std::unique_ptr<model::DataModel> into = model::make_data_model();
    const ReadOutcome outcome = read_block(670, lines, *into);
    ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
    EXPECT_EQ(into->basis_geg_afgaand.kortsluit_spanningsdaling_voeding, 17.5);
    EXPECT_EQ(into->zlk_afgaand.lengte, m.zlk_afgaand.lengte);
    EXPECT_EQ(into->schakeling_afgaand.zekering, m.schakeling_afgaand.zekering);
}

// 6.6.0: the magnetic tolerance in the circuitry's reserve (below 5 is 5); route 1's conductor
// limit after its fire classes; no end line: the line after the circuitry's reserve is the
// caller's, whatever it holds.
TEST_F(OlderBlock, v660_ToleranceConductorLimitAndNoEndLine)
{
    for (const auto& [text, read] : {std::pair{"0", 5}, std::pair{"4", 5}, std::pair{"5", 5}, std::pair{"20", 20}}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        LineFinder at;
        QList<QByteArray> lines = write_block(660, at);
        const int tolerance = line_of(at, &m.schakeling_afgaand.automaat_tolerantie_magnetisch);
        EXPECT_EQ(tolerance, line_of(at, &m.schakeling_afgaand.is_eindgroep) + 1);
        EXPECT_EQ(line_of(at, &m.zlk_afgaand.temp_core_maxbedrijfstemp),
                  line_of(at, &m.zlk_afgaand.brandklassen.aantalvelmos) + 1);
        EXPECT_FALSE(at.holds(&m.schakeling_afgaand.UPS.Ik));
        EXPECT_EQ(at.count, tolerance + 9) << "the block ends with the circuitry's reserve";
        set_line(lines, tolerance, text);
        lines.insert(at.count, "end_of_do_load_basis_zlk_circuit_\r");  // the caller's next line
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        const ReadOutcome outcome = read_block(660, lines, *into);
        ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_EQ(into->schakeling_afgaand.automaat_tolerantie_magnetisch, read) << text;
        EXPECT_EQ(into->zlk_afgaand.temp_core_maxbedrijfstemp, m.zlk_afgaand.temp_core_maxbedrijfstemp);
    }
}

// A 7.0.1 block whose series flag is true still holds no series device: the line after the
// circuitry's reserve is the end line, and the series record keeps what it held.
TEST_F(OlderBlock, v701_SeriesFlagWithoutSeriesDevice)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    m.schakeling_afgaand.fuse_in_serie = true;
    m.schakeling_afgaand_r2.zekering = 63;
    LineFinder at;
    const QList<QByteArray> lines = write_block(701, at);
    EXPECT_FALSE(at.holds(&m.schakeling_afgaand_r2.zekering));
    const int end = at.fixed_lines.value(QStringLiteral("end_of_do_load_basis_zlk_circuit_")) + 1;
    EXPECT_EQ(end, line_of(at, &m.schakeling_afgaand.fuse_in_serie) + 8 + 1);
    const std::unique_ptr<model::DataModel> into = model::make_data_model();
    into->schakeling_afgaand_r2.zekering = 16;
    const ReadOutcome outcome = read_block(701, lines, *into);
    ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
    EXPECT_TRUE(into->schakeling_afgaand.fuse_in_serie);
    EXPECT_EQ(into->schakeling_afgaand_r2.zekering, 16);
}

// A parameter-set file of 7.0.1 to 6.5.0 imports through its version's block after the count of
// sets; 7.0.0 and older hold six description lines, the last of which is the set's. 6.8.1 and
// 6.7.1 wrote theirs in the block of 6.8.0 and 6.7.2.
TEST_F(OlderBlock, v650_to_v701_ParameterSetImport)
{
    struct Case {
        int version;
        int block;  // the layout its block is written in
        const char* count;
    };
    const Case cases[] = {{701, 701, "1"}, {700, 700, "1"}, {681, 680, "1"}, {680, 680, "1"},
                          {672, 672, "1"}, {671, 672, "1"}, {670, 670, "1"}, {660, 660, "1"}, {650, 650, "1"}, {700, 700, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        m.zlk_afgaand.lengte = 55.5;
        m.schakeling_afgaand.zekering = 125;
        LineFinder at;
        QList<QByteArray> block = write_block(c.block, at);
        block.removeLast();  // the empty text after the last line break
        QList<QByteArray> set{QByteArray::number(c.version) + "\r", QByteArray(c.count) + "\r"};
        if (c.version <= 700)
            set += {"first\r", "\r", "x\r", "y\r", "z\r"};
        set += "old set\r";
        set += block;
        ASSERT_NO_FATAL_FAILURE(write_parameter_set_file(set));

        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& project = model::data_model();
        project.zlk_paramset[4].lengte = 3;
        project.schakeling_paramset_r2[4].zekering = 35;
        const bool one = std::strcmp(c.count, "1") == 0;
        QString description;
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            if (one) {
                if (c.version < 660)  // the type reset of files before 6.6.0
                    user->answer_message(platform::ResultFirst, QStringLiteral("Up to version 6.5.0"));
                for (const char* n : {"3600 sec, better", "10E4 sec", "IEC 60287-1", "711-41", "711-42", "711-45",
                                      "720-60", "720-62", "In version 7.5.0"})
                    user->answer_message(platform::ResultFirst, QString::fromLatin1(n));
            } else {
                user->answer_message(platform::ResultFirst, QStringLiteral("more than 1 parameter set"));
            }
            EXPECT_EQ(read_parameter_set_file(folder.filePath(QStringLiteral("old.pmt")), 5, 51, false, description,
                                              {project.basis_geg_paramset[4], project.zlk_paramset[4],
                                               project.zlk_paramset_r2[4], project.schakeling_paramset[4],
                                               project.schakeling_paramset_r2[4]}),
                      one);
        }
        EXPECT_EQ(project.zlk_paramset[4].lengte, one ? 55.5 : 3.0);
        EXPECT_EQ(description, one ? QStringLiteral("old set") : QString());
        if (one) {
            EXPECT_EQ(project.schakeling_paramset[4].zekering, 125);
        }
        // No series device in these files: it starts as the device, as for an Open.
        EXPECT_EQ(project.schakeling_paramset_r2[4].zekering, one ? 125 : 35);
    }
}

// The type reset of a 6.5.0 set names the default device in the list's protection column when a
// project is opened; a set imported from such a file brings no list, and the open project's list
// stays as it was.
TEST_F(OlderBlock, v650_ParameterSetImportKeepsTheOpenList)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    LineFinder at;
    QList<QByteArray> block = write_block(650, at);
    block.removeLast();
    QList<QByteArray> set{"650\r", "1\r", "first\r", "\r", "x\r", "y\r", "z\r", "old set\r"};
    set += block;
    ASSERT_NO_FATAL_FAILURE(write_parameter_set_file(set));

    ASSERT_TRUE(test::make_shipped_new_project());
    model::ListTable& list = model::list_table();
    list.cells[3][0] = QStringLiteral("M-3");
    list.cells[3][11] = QStringLiteral("4711");
    model::DataModel& project = model::data_model();
    QString description;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Up to version 6.5.0"));
        for (const char* n : {"3600 sec, better", "10E4 sec", "IEC 60287-1", "711-41", "711-42", "711-45", "720-60",
                              "720-62", "In version 7.5.0"})
            user->answer_message(platform::ResultFirst, QString::fromLatin1(n));
        ASSERT_TRUE(read_parameter_set_file(folder.filePath(QStringLiteral("old.pmt")), 5, 51, false, description,
                                            {project.basis_geg_paramset[4], project.zlk_paramset[4],
                                             project.zlk_paramset_r2[4], project.schakeling_paramset[4],
                                             project.schakeling_paramset_r2[4]}));
    }
    EXPECT_EQ(description, QStringLiteral("old set"));
    EXPECT_EQ(model::list_table().cells[3][11], QStringLiteral("4711"));
}

}  // namespace velmo::files
