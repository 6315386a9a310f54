#pragma once
// The files of 5.7.3 to 5.8.1: the tests every file of 5.0 to 5.8.1 runs, and the lines on which
// the format puts each version's sections. Two executables instantiate them, for 5.7.3 to 5.7.6
// and for 5.7.7 to 5.8.1, so that the versions run beside each other.
#include "files/older/flat_file_tests.h"

namespace velmo::files {

inline constexpr int flat_versions[] = {573, 574, 575, 576, 577, 580, 581};

// The file lines the format gives, per version in the order of flat_versions.
struct FormatLines {
    const char* section;
    std::array<int, 7> first;
};
inline const FormatLines format_lines[] = {
    {"zuded", {4008, 4008, 4008, 4008, 4010, 4010, 4010}},
    {"circuitry", {8488, 8488, 8488, 8328, 8330, 8330, 8490}},
    {"transformer module", {11386, 11386, 11386, 11226, 11228, 11228, 11549}},
    {"trunk table", {11428, 11428, 11428, 11276, 11278, 11278, 11599}},
    {"tool inputs", {11676, 11676, 11676, 11524, 11466, 11479, 11800}},
    {"list cells", {11740, 11740, 11740, 11660, 11602, 11615, 11936}},
    {"list supply zuded present", {29758, 30759, 31760, 32681, 33624, 33637, 33958}},
    {"cabinet and room cooling", {29781, 30782, 31783, 32705, 33648, 33661, 33982}},
    {"user protection characteristics", {29831, 30832, 31833, 32755, 33698, 33711, 34032}},
    {"reserve lines", {30159, 31160, 32428, 33123, 34077, 34169, 34438}},
    {"note pads", {30659, 31660, 32649, 33583, 34565, 34588, 34933}},  // the marker line
};

inline int index_of(int version) { return int(std::find(std::begin(flat_versions), std::end(flat_versions), version) - flat_versions); }

// The sections start on the lines the format gives, and the fixed part ends on its marker line.
TEST_P(FlatFile, SectionsLieOnTheFormatsLines)
{
    const LineFinder lines = find_lines(layout());
    const int v = index_of(version());
    for (const FormatLines& f : format_lines)
        EXPECT_EQ(lines.starts.value(QString::fromLatin1(f.section), -10) + 2, f.first[std::size_t(v)]) << f.section;
    EXPECT_EQ(lines.sizes.value(QStringLiteral("base data")), 160 * 25);
    const model::DataModel& m = model::data_model();
    EXPECT_EQ(lines.file_line(&m.basis_geg_afgaand.Unet), version() >= 577 ? 10 : 8);
    EXPECT_EQ(lines.file_line(&m.basis_geg_supply.Unet), (version() >= 577 ? 10 : 8) + 159 * 25);
    if (version() == 576) {
        EXPECT_EQ(lines.file_line(&m.printinfo.checked_by), 33083);
        EXPECT_EQ(lines.file_line(&m.schakeling_afgaand.extravelmo[1].lengte), 11570);
    }
    const int ring = version() == 577 ? 34075 : -8, selectivity = version() == 575 ? 32314 : -8,
              trips = version() == 580 ? 34112 : -8;
    EXPECT_EQ(lines.starts.value(QStringLiteral("trunk ring"), -10) + 2, ring);
    EXPECT_EQ(lines.starts.value(QStringLiteral("selectivity"), -10) + 2, selectivity);
    EXPECT_EQ(lines.starts.value(QStringLiteral("definite-time trips"), -10) + 2, trips);
}

}  // namespace velmo::files
