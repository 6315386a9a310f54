// Files of version 7.4.0, told as their differences from those of version 7.4.1.
#include "files/layout_building.h"
#include "files/older/older_versions.h"
#include "model/lijst2.h"

#include <QString>
#include <cstring>
#include <string>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

void unbundled_layers_at_least_1(void* record)
{
    model::lijst240& wizard = static_cast<model::lijst2*>(record)->wizard_naast_elkaar;
    if (wizard.meerderelagennietgebundeld == 0)
        wizard.meerderelagennietgebundeld = 1;
}

// A count of entered rows of 0 is the count of choices, read before the table.
void entered_rows_from_choices(void* record)
{
    model::lijst240& wizard = static_cast<model::lijst2*>(record)->wizard_naast_elkaar;
    if (wizard.aantal_ingevoerd == 0)
        wizard.aantal_ingevoerd = wizard.aantal_keuzen;
}

// ---- the block ------------------------------------------------------------------------------

struct Block740 {
    LineRun energy;
    LineRun route1;
    LineRun circuitry;
};

LineRun energy_740(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(40, {});
    return {newer.name, l, newer.record_type};
}

LineRun route1_740(const LineRun& newer)
{
    Lines l = body_of(newer);
    Lines reserve = take_lines(l, {"manteleigenschappen.mantelkleur", "correctieRth_bij_lagetemp",
                                   "wizard_naast_elkaar.meerderelagennietgebundeld",
                                   "wizard_naast_elkaar.aantal_ingevoerd"});
    reserve[2].steps.then = unbundled_layers_at_least_1;
    reserve[3].steps.then = entered_rows_from_choices;
    for (const char* form : {"uv", "water", "indegrond", "chemisch", "chemischestoffen", "mechbelasting", "trilling",
                             "dieren", "buigstraal", "materiaalarmering", "materiaalmantel", "kleur3fasen", "kleur1fase",
                             "kleurnul", "kleuraarde", "kleurschakel", "kleurmantel", "leverdatum", "leveradres",
                             "nadereinfo1", "nadereinfo2"})
        reserve.push_back(take_line(l, kept_name(std::string("aanvraagformulier.") + form)));
    reserve += take_lines(l, {"manteleigenschappen.mantelgeribbeldoppervlak", "aantalbanen_ernaast",
                              "aantalbanen_eronder_afstandmeerminder", "aantalbanen_ernaastonder_welgeenluchtstroom"});
    l += reserve_region(40, reserve);
    return {newer.name, l, newer.record_type};
}

LineRun circuitry_740(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(40, take_lines(l, {"stepup.keuze_RX_opgegeven", "stepup.R_stepup", "stepup.X_stepup"}));
    return {newer.name, l, newer.record_type};
}

const Block740& block_740()
{
    static const Block740 b = [] {
        const BlockLayout& newer = block_layout_741();
        return Block740{energy_740(*newer.energy), route1_740(*newer.route1), circuitry_740(*newer.circuitry)};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

struct File740 {
    LineRun transformer;
    LineRun window_settings;
    LineRun tool_windows;
    LineRun reserve;
};

// Four generators; the medium-voltage supply's R/X taken as read.
LineRun transformer_740(const LineRun& newer)
{
    Lines l = newer.lines;
    for (ProjectLine& line : l) {
        if (line.form == LineForm::Fixed && std::strcmp(line.fixed, "0.0") == 0)
            line = ProjectLine{LineForm::Real, "basis_geg_MS.RX", "", Scope::Model};
        for (const char* six : {"rail.kVA_generator[1-6]", "rail.Generator_is_pv[1-6]", "rail.generator_is_emergency[1-6]"})
            if (std::strcmp(line.field, six) == 0)
                line.field = kept_name(std::string(six, std::strlen(six) - 4) + "1-4]");
    }
    return {newer.name, l};
}

LineRun reserve_740()
{
    Lines l = reserve_region(100, parse_lines("Bm:PVarray.ismetoptimizers Rm:zonnepaneelopp.zon_Piekvermogenperpaneel "
                                              "Bm:PVarray.eris_een_combinerbox_stamvelmo Bm:PVarray.ismetmicroomvormers"));
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

}  // namespace

const BlockLayout& block_layout_740()
{
    const Block740& b = block_740();
    const BlockLayout& newer = block_layout_741();
    static const BlockLayout block{&b.energy,           &b.route1,    newer.route2, &b.circuitry,
                                   newer.series_marker, newer.series, newer.end};
    return block;
}

std::span<const ProjectSection> project_layout_740()
{
    static const std::vector<ProjectSection> sections = [] {
        static File740 file;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_741()) {
            if (section.block != nullptr)
                section.block = &block_layout_740();
            if (section.kind == SectionKind::GeneratorBlocks) {
                section.generators = 4;
            } else if (is_section(section, "transformer module")) {
                file.transformer = transformer_740(*section.run);
                section.run = &file.transformer;
            } else if (is_section(section, "window settings and tool inputs")) {
                file.window_settings = without(*section.run, {"PVarray.ismetoptimizers", "PVarray.ismetmicroomvormers",
                                                              "PVarray.eris_een_combinerbox_stamvelmo"});
                section.run = &file.window_settings;
            } else if (is_section(section, "SIL, solar area, load variations, arc flash, calculator")) {
                file.tool_windows = without(*section.run, {"zonnepaneelopp.zon_Piekvermogenperpaneel"});
                section.run = &file.tool_windows;
            } else if (is_section(section, "reserve area")) {
                file.reserve = reserve_740();
                section.run = &file.reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
