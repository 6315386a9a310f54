// Files of versions 5.9.2 to 5.9.0, each told as its differences from the version after it (5.9.2
// from 6.0.0). Their efficiency classes are flags: true is class 3, anything else class 2.
#include "files/older/older_versions.h"
#include "files/older/place_file_layout.h"
#include "model/data_model.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace velmo::files {

namespace place_file {

using namespace layout;

namespace {

bool efficiency_class_of_flag(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text.compare(u"TRUE", Qt::CaseInsensitive) == 0 ? 3 : 2;
    return true;
}

QString efficiency_flag_text(const void* element)
{
    return *static_cast<const std::int32_t*>(element) == 3 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool drive_efficiency_of_flag(QStringView text, void* element)
{
    *static_cast<std::uint8_t*>(element) = text.compare(u"TRUE", Qt::CaseInsensitive) == 0 ? 3 : 2;
    return true;
}

QString drive_efficiency_flag_text(const void* element)
{
    return *static_cast<const std::uint8_t*>(element) == 3 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// 5.9.0 stored the external network's power in MVA; the program holds it in VA.
void external_power_in_va(ProjectSources& read) { read.model.rail.MVA_external *= 1000000.0; }

// The places of 5.9.1's thermal selectivity times in its reserve: twelve single places (the
// supply twice), sets 1 to 51 four times, the supply again.
struct ThermalPlaces {
    std::array<PlaceAt, 12> singles{PlaceAt{Place::afgaand},      PlaceAt{Place::voorbev},      PlaceAt{Place::trafo},
                                    PlaceAt{Place::MS},           PlaceAt{Place::generator, 1}, PlaceAt{Place::generator, 2},
                                    PlaceAt{Place::generator, 3}, PlaceAt{Place::generator, 4}, PlaceAt{Place::trunk, 0},
                                    PlaceAt{Place::branch, 0},    PlaceAt{Place::supply},       PlaceAt{Place::supply}};
    std::array<PlaceAt, 204> sets{};
    std::array<PlaceAt, 1> supply{PlaceAt{Place::supply}};
    ThermalPlaces()
    {
        for (int run = 0; run < 4; ++run)
            for (int i = 0; i < 51; ++i)
                sets[std::size_t(run * 51 + i)] = {Place::paramset, i + 1};
    }
};

const ThermalPlaces& thermal_places()
{
    static const ThermalPlaces places;
    return places;
}

Lines::iterator line_at(Lines& lines, const char* field)
{
    const auto at = std::find_if(lines.begin(), lines.end(),
                                 [&](const ProjectLine& l) { return std::string_view(l.field) == field; });
    if (at == lines.end())
        std::abort();  // a description naming a line it does not hold
    return at;
}

// A list row without the options column (5.9.1), and without the reserve column too (5.9.0).
constexpr std::array<std::int8_t, 23> row_columns_591{0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 13,
                                                      14, 15, 16, 17, 18, 22, 23, 24, -1, 25, 27};
constexpr std::array<std::int8_t, 22> row_columns_590{0,  1,  2,  4,  6,  7,  8,  9,  10, 11, 13,
                                                      14, 15, 16, 17, 18, 22, 23, 24, -1, 25, 27};

// No standard power factor flag in the base data, no smallest cross-section in the zuded, no
// generator short-circuit flag in the busbar, no parallel maximum among the list options; the
// efficiency classes as flags; nothing in the reserve.
const PlaceFile& file_592()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_600();
        take_lines(f.base.lines, {"motor_heeft_standaard_cos"});
        line_of(f.base.lines, "IE") = coded(line_of(f.base.lines, "IE"), efficiency_class_of_flag, efficiency_flag_text);
        for (LineRun* zuded : {&f.zuded_single, &f.zuded_others, &f.zuded_sets})
            take_lines(zuded->lines, {"doorsnedemin_gekozen"});
        take_lines(f.busbar.lines, {"rail.Generator_noshortcircuit"});
        ProjectLine& drive = line_of(f.tools.lines, "aandrijfrendement.IE");
        drive = coded(drive, drive_efficiency_of_flag, drive_efficiency_flag_text);
        take_lines(f.list_tail.lines, {"velmo_parallel_max"});
        f.trailing.clear();
        f.reserve_lines = 500;
        return f;
    }();
    return file;
}

// No short-circuit flag in the base data (two skipped whole numbers and six skipped reals in its
// place); no thermal selectivity time in the devices; no per-transformer flag or generator
// reactance in the busbar; no options column; the transformer module's links in the reserve, with
// the per-transformer flag and the thermal times.
const PlaceFile& file_591()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_592();
        take_lines(f.base.lines, {"doeGeenKortsluitberekening"});
        f.base.lines += dropped_integers(2);
        f.base.lines += dropped_reals(6);
        for (LineRun* devices : {&f.devices, &f.devices_sets})
            take_lines(devices->lines, {"tijd_thermisch_vanaf"});
        Lines late = take_lines(f.busbar.lines, {"rail.trafovelmo_berekenen_per_een_trafo"});
        take_lines(f.busbar.lines, {"rail.Uk_generator"});
        f.row_columns = row_columns_591;
        f.width_columns = 23;
        late += take_lines(f.list_tail.lines, {"trafomodule_verbonden_afgaand", "trafomodule_verbonden_stamvelmo_0",
                                               "trafomodule_verbonden_netwerk"});
        // The skipped text line that followed the links goes with them.
        const auto skipped = line_at(f.list_tail.lines, "kastvent.diepte") - 1;
        late.push_back(*skipped);
        f.list_tail.lines.erase(skipped);
        f.trailing.clear();
        add_trailing(f, "end: transformer module links", late);
        const ThermalPlaces& p = thermal_places();
        const Lines thermal = parse_lines("Rs:tijd_thermisch_vanaf");
        add_trailing(f, "end: thermal selectivity", thermal, p.singles);
        add_trailing(f, "end: thermal selectivity", thermal, p.sets);
        add_trailing(f, "end: thermal selectivity", thermal, p.supply);
        f.reserve_lines = 278;
        return f;
    }();
    return file;
}

// One skipped real fewer in the base data; the external network power in MVA; the motor
// contribution's starting current in the busbar; no reserve column; 216 reals not kept and the
// emergency flag of generator 1 (for generators 2 to 4 too) in the reserve.
const PlaceFile& file_590()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_591();
        Lines& base = f.base.lines;
        base.erase(base.begin() + 17);  // the real after the first skipped whole number
        line_of(f.busbar.lines, "rail.MVA_external").steps.after_read = external_power_in_va;
        Lines emergency = take_lines(f.busbar.lines, {"rail.generator_is_emergency[1]"});
        ProjectLine starting = take_line(f.list_tail.lines, "aanloopstroom_voor_terug_werking");
        f.busbar.lines.insert(line_at(f.busbar.lines, "rail.cosphi_installatie") + 2, starting);
        f.row_columns = row_columns_590;
        f.width_columns = 22;
        f.trailing.clear();
        Lines late = dropped_reals(216);
        late += emergency;
        add_trailing(f, "end: emergency generators", late);
        f.reserve_lines = 283;
        return f;
    }();
    return file;
}

}  // namespace

}  // namespace place_file

std::span<const ProjectSection> project_layout_592()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_592());
    return sections;
}

std::span<const ProjectSection> project_layout_591()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_591());
    return sections;
}

std::span<const ProjectSection> project_layout_590()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_590());
    return sections;
}

}  // namespace velmo::files
