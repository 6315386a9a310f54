// Files of version 6.5.0 and their circuit block, told as their differences from those of
// version 6.6.0. A 6.5.0 block names its zuded type by its row in the type table.
#include "files/layout_building.h"
#include "files/older/older_versions.h"
#include "model/lijst2.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

#include <QString>
#include <string>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- the block ------------------------------------------------------------------------------

// A conductor limit of 0 is that of the zuded type in the row read at the section's start; a row
// outside the table makes the line a bad value.
bool conductor_limit_of_row(void* record)
{
    auto& zuded = *static_cast<model::lijst2*>(record);
    if (zuded.temp_core_maxbedrijfstemp != 0)
        return true;
    const int row = zuded.velmotype_volgnr;
    if (row < 1 || row > model::max_velmotypen)
        return false;
    zuded.temp_core_maxbedrijfstemp = model::velmotypen()[row].velmomaxbedrijfstemp;
    return true;
}

struct Block650 {
    LineRun energy, route1, route1_rest, circuitry;
};

// The energy parameters hold the star-delta starting time's default; route 1 starts with the type's
// row, holds a line not kept in place of the flat laying flag, and keeps its insulation, fire
// classes and conductor limit in the reserve; the circuitry holds no magnetic tolerance.
const Block650& block_650()
{
    static const Block650 b = [] {
        const BlockLayout& newer = block_layout_660();
        Lines energy = body_of(*newer.energy);
        insert_after(energy, "aanlooptijd", parse_lines("I:aanlooptijd_ster_d_default").front());
        energy += reserve_region(10, {});
        Lines head = newer.route1->lines;
        line_of(head, "velmotype_serienr").field = "velmotype_volgnr";
        Lines rest = body_of(*newer.route1_rest);
        ProjectLine& flat = line_of(rest, "platvlakgelegd");
        flat = ProjectLine{LineForm::Zero};
        Lines reserve = take_lines(rest, {"isolatie_extra", "brandklassen.bezetting", "brandklassen.gebruikers",
                                          "brandklassen.bouwkundig", "brandklassen.brandgevaar"});
        reserve.push_back(ProjectLine{LineForm::Zero});  // a line not kept
        reserve += take_lines(rest, {"brandklassen.aantalvelmos", "temp_core_maxbedrijfstemp"});
        reserve.back().steps.checked_then = conductor_limit_of_row;
        rest += reserve_region(10, reserve);
        Lines device = body_of(*newer.circuitry);
        device += reserve_region(10, {});
        return Block650{{newer.energy->name, energy, newer.energy->record_type},
                        {newer.route1->name, head, newer.route1->record_type},
                        {newer.route1_rest->name, rest, newer.route1_rest->record_type},
                        {newer.circuitry->name, device, newer.circuitry->record_type}};
    }();
    return b;
}

}  // namespace

const BlockLayout& block_layout_650()
{
    const Block650& b = block_650();
    static const BlockLayout block = [&] {
        BlockLayout l = block_layout_660();
        l.energy = &b.energy;
        l.route1 = &b.route1;
        l.route1_rest = &b.route1_rest;
        l.circuitry = &b.circuitry;
        return l;
    }();
    return block;
}

// Five descriptions of each user protection type (no language slot 5), and twelve lines read and
// dropped after the load variations.
std::span<const ProjectSection> project_layout_650()
{
    static const std::vector<ProjectSection> sections = [] {
        static LineRun protection, tools;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_660()) {
            if (section.block != nullptr)
                section.block = &block_layout_650();
            if (is_section(section, "user protection devices")) {
                Lines l = section.run->lines;
                for (int k = 1; k <= 8; ++k) {
                    const std::string type = "user_protection[" + std::to_string(k) + "].omschr[";
                    line_of(l, kept_name(type + "0-5]")).field = kept_name(type + "0-4]");
                }
                protection = {section.run->name, l};
                section.run = &protection;
            } else if (is_section(section, "SIL, solar area, load variations, arc flash, calculator")) {
                Lines l = section.run->lines;
                l += Lines(12, ProjectLine{LineForm::Zero});
                tools = {section.run->name, l};
                section.run = &tools;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
