// Files of version 7.2.0, told as their differences from those of version 7.2.1.
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

// The tray count below was a flag: one tray or none.
bool trays_below_flag(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text.compare(u"TRUE", Qt::CaseInsensitive) == 0 ? 1 : 0;
    return true;
}

// The soil choice of a route stands some lines before the soil's resistivity, which it sets when
// the file holds none: the choice is kept in the resistivity's field until that line is read.
bool soil_choice(QStringView text, void* element)
{
    bool ok = false;
    const double choice = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(choice))
        return false;
    *static_cast<double*>(element) = choice;
    return true;
}

bool soil_resistivity(QStringView text, void* element)
{
    constexpr std::array<double, 13> by_choice = {0, 0.5, 0.8, 1, 1.5, 2, 2.5, 3, 4, 5, 6, 10, 20};
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    double& field = *static_cast<double*>(element);
    const double choice = field;
    field = value;
    if (value < 0.001 && choice >= 1 && choice <= 12 && choice == std::floor(choice))
        field = by_choice[static_cast<std::size_t>(choice)];
    return true;
}

// The line after the limiting code is the limiting value when the code is 2 or more.
bool limiting_value(QStringView text, void* element)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    auto& limiting = *static_cast<std::int32_t*>(element);
    if (limiting >= 2)
        limiting = value;
    return true;
}

// A declaration number "0" is the reserve line's fill: none given.
void no_declaration_number(void* record)
{
    QString& number = static_cast<model::lijst2*>(record)->DoPnr;
    if (number == u"0")
        number.clear();
}

// Route 1's declaration number stands in route 2's reserve lines; both routes hold it.
void declaration_number_of_both_routes(CircuitRecords records) { records.route1->DoPnr = records.route2->DoPnr; }

// ---- the block ------------------------------------------------------------------------------

struct Block720 {
    LineRun energy;
    LineRun route1;
    LineRun route2;
    LineRun circuitry;
    LineRun series;
};

LineRun energy_720(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(20, take_lines(l, {"incl_terugwerking_en_nauwkeurigheidspanning", "tag_nr", "kast_naam"}));
    return {newer.name, l, newer.record_type};
}

ProjectLine soil_choice_line()
{
    ProjectLine line{LineForm::Real, "grondweerstand_d"};
    line.steps.convert = soil_choice;
    return line;
}

LineRun route1_720(const LineRun& newer)
{
    Lines l = body_of(newer);
    take_lines(l, {"DoPnr", "naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren"});
    line_of(l, "aantalbanen_eronder").steps.convert = trays_below_flag;
    insert_after(l, "dubbele_legwijze", soil_choice_line());
    Lines reserve = take_lines(l, {"meerderebuizenindegrond", "korterelevensduur", "brandklassen.land",
                                   "brandklassen.bron", "brandklassen.Bouwklasse", "brandklassen.Sonderbauten",
                                   "brandklassen.Weitere_Zuordnung"});
    // The resistivity's first line in the body is now the soil choice's: take the second.
    ProjectLine resistivity{LineForm::Real, "grondweerstand_d"};
    resistivity.steps.convert = soil_resistivity;
    std::erase_if(l, [](const ProjectLine& line) {
        return std::strcmp(line.field, "grondweerstand_d") == 0 && line.steps.convert == nullptr;
    });
    reserve.push_back(resistivity);
    reserve.push_back(dropped_integer());  // a count, not kept
    reserve += take_lines(l, {"grondwaterwizard.diepte_funicu_capillair", "grondwaterwizard.diepte_grondwater",
                              "grondwaterwizard.diepte_velmos", "grondwaterwizard.regenval",
                              "grondwaterwizard.grondsoort_pendulair", "grondwaterwizard.grondsoort_funicu_capillair",
                              "grondwaterwizard.grondsoort_grondwater", "grondwaterwizard.grondsoort_backfill",
                              "grondwaterwizard.eris_backfill", "grondwaterwizard.printen"});
    l += reserve_region(20, reserve);
    return {newer.name, l, newer.record_type};
}

// Route 2 also holds route 1's grouping correction (off in both routes) and declaration number.
LineRun route2_720(const LineRun& newer)
{
    Lines l = body_of(newer);
    std::erase_if(l, [](const ProjectLine& line) { return std::strcmp(line.field, "grondweerstand_d") == 0; });
    insert_after(l, "grondvelmo_is_in_buis", soil_choice_line());
    Lines reserve = take_lines(l, {"meerderebuizenindegrond"});
    ProjectLine resistivity{LineForm::Real, "grondweerstand_d"};
    resistivity.steps.convert = soil_resistivity;
    reserve.push_back(resistivity);
    ProjectLine grouping{LineForm::Boolean, "naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren"};
    grouping.steps.then = grouping_correction_off;
    reserve.push_back(grouping);
    ProjectLine number{LineForm::Text, "DoPnr"};
    number.steps.then = no_declaration_number;
    reserve.push_back(number);
    l += reserve_region(20, reserve);
    return {newer.name, l, newer.record_type};
}

LineRun device_720(const LineRun& newer, bool series)
{
    Lines l = body_of(newer);
    // The whole-number line after the limiting code, dropped in 7.2.1.
    const auto code = std::find_if(l.begin(), l.end(), [](const ProjectLine& line) {
        return std::strcmp(line.field, "limiterend") == 0;
    });
    ProjectLine value{LineForm::Integer, "limiterend"};
    value.steps.convert = limiting_value;
    *(code + 1) = value;
    const Lines moved = series ? take_lines(l, {"instantaneous_instelling", "automaten_extendedrange",
                                                "automaat_is_n50Hz_geschikt",
                                                "userinstelling_correctie_automaat_DC_voor_therm",
                                                "userinstelling_correctie_automaat_DC_voor_magn",
                                                "userinstelling_correctie_automaat_n50Hz_voor_therm",
                                                "userinstelling_correctie_automaat_n50Hz_voor_magn"})
                               : take_lines(l, {"automaten_extendedrange", "instantaneous_instelling", "filiatie",
                                                "automaat_is_n50Hz_geschikt",
                                                "userinstelling_correctie_automaat_DC_voor_therm",
                                                "userinstelling_correctie_automaat_DC_voor_magn",
                                                "userinstelling_correctie_automaat_n50Hz_voor_therm",
                                                "userinstelling_correctie_automaat_n50Hz_voor_magn"});
    l += reserve_region(20, moved);
    return {newer.name, l, newer.record_type};
}

const Block720& block_720()
{
    static const Block720 b = [] {
        const BlockLayout& newer = block_layout_721();
        return Block720{energy_720(*newer.energy), route1_720(*newer.route1), route2_720(*newer.route2),
                        device_720(*newer.circuitry, false), device_720(*newer.series, true)};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

// The cabinet's simultaneity: below 1 (a fill line's 0) it is 100 %.
bool cabinet_simultaneity(QStringView text, void* element)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    *static_cast<std::int32_t*>(element) = value < 1 ? 100 : value;
    return true;
}

struct File720 {
    LineRun window_settings;
    LineRun user_protection;
    LineRun reserve;
};

LineRun user_protection_720(const LineRun& newer)
{
    Lines l = newer.lines;
    for (int t = 1; t <= 8; ++t)
        take_line(l, kept_name("user_protection[" + std::to_string(t) + "].arceren"));
    return {newer.name, l};
}

// The tail: the user protection types' hatching and the cabinet's simultaneity (below 1: 100),
// in a budget of 5000 lines.
LineRun reserve_720()
{
    Lines l;
    for (int t = 1; t <= 8; ++t)
        l += parse_lines("Iv:arceren", "user_protection[" + std::to_string(t) + "].");
    l += parse_lines("Im:kastvent.gelijktijdig");
    l.back().steps.convert = cabinet_simultaneity;
    l = reserve_region(5000, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

}  // namespace

const BlockLayout& block_layout_720()
{
    const Block720& b = block_720();
    const BlockLayout& newer = block_layout_721();
    static const BlockLayout block{&b.energy,  &b.route1, &b.route2, &b.circuitry, newer.series_marker,
                                   &b.series,  newer.end, nullptr,   nullptr,      nullptr,
                                   declaration_number_of_both_routes};
    return block;
}

std::span<const ProjectSection> project_layout_720()
{
    static const std::vector<ProjectSection> sections = [] {
        static File720 file;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_721()) {
            if (section.block != nullptr)
                section.block = &block_layout_720();
            if (is_section(section, "window settings and tool inputs")) {
                file.window_settings = without(*section.run, {"kastvent.gelijktijdig"});
                section.run = &file.window_settings;
            } else if (is_section(section, "user protection devices")) {
                file.user_protection = user_protection_720(*section.run);
                section.run = &file.user_protection;
            } else if (is_section(section, "reserve area")) {
                file.reserve = reserve_720();
                section.run = &file.reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
