// Project files of versions 5.0 to 5.6.3: one value a line, found by position only, the circuit
// records in groups by kind, the module data, the list's cells and widths and the notes after a
// fixed run of lines. Each version's file is written by the test from its description; the
// lines the format gives are checked against it, the lines read back into their fields with
// the forms these versions wrote, and damage is refused.
#include "files/older/flat_file_tests.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"

namespace velmo::files {

namespace {

// The line of the marker before the notes: the fixed part of each version's file.
struct Anchors {
    int version;
    int marker;
    int list_cells, list_widths, transformer, trunk, protection;
};
const Anchors anchors[] = {
    {563, 16225, 799, 15799, 512, 542, 359},
    {562, 15877, 781, 15781, 504, 525, 351},
    {561, 15789, 711, 15711, 436, 455, 308},
    {560, 14788, 711, 14711, 436, 455, 308},
    {551, 14735, 662, 14662, 387, 406, 259},
    {55, 14690, 617, 14617, 340, 359, 212},
    {543, 14644, 612, 14612, 335, 354, 207},
    {542, 14606, 574, 14574, 297, 316, 206},
    {541, 10602, 574, 10574, 297, 316, 206},
    {54, 10555, 532, 10532, 256, 275, 201},
    {53, 9548, 532, 9532, 256, 275, 201},
    {52, 9537, 523, 9523, 256, 275, 201},
    {51, 9532, 518, 9518, 251, 270, 196},
    {50, 9483, 469, 9469, 204, 221, 171},
};

}  // namespace

// The sections start on the lines the format gives, and the fixed part ends on its marker line.
TEST_F(FlatProject, v500_563_SectionsLieOnTheFormatsLines)
{
    for (const Anchors& a : anchors) {
        SCOPED_TRACE(a.version);
        file_version = a.version;
        const LineFinder lines = find_lines(layout());
        const auto start = [&](const char* name) { return lines.starts.value(QString::fromLatin1(name), -10) + 2; };
        EXPECT_EQ(start("note pads"), a.marker) << "the marker line";
        EXPECT_EQ(start("list cells"), a.list_cells);
        EXPECT_EQ(start("list column widths"), a.list_widths);
        EXPECT_EQ(start("transformer module"), a.transformer);
        EXPECT_EQ(start("trunk table"), a.trunk);
        EXPECT_EQ(start("protection of the outgoing circuit"), a.protection);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::Values(563, 562, 561, 560, 551, 55, 543, 542, 541, 54, 53, 52, 51, 50),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
