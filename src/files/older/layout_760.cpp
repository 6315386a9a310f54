// Files of version 7.6.0, told as their differences from the current layout.
#include "files/layout_building.h"
#include "files/older/older_versions.h"
#include "model/lijst2.h"

#include <QString>
#include <cstring>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

// The spacing pair's body line holds one count for both trays.
void spacing_pair_from_body(void* record)
{
    auto& zuded = *static_cast<model::lijst2*>(record);
    zuded.aantalbanen_ernaast_afstandmeerminder = zuded.aantalbanen_eronder_afstandmeerminder;
}

// The pair's two reserve lines hold the two counts only when the body's count was 0 (the
// second count still holds it); else they are passed over, whatever they hold.
bool spacing_pair_in_reserve(const void* record)
{
    return static_cast<const model::lijst2*>(record)->aantalbanen_ernaast_afstandmeerminder == 0;
}

// A double laying description "0" is the reserve line's fill: no description given.
void unnamed_double_laying(void* record)
{
    QString& text = static_cast<model::lijst2*>(record)->dubbele_legwijze_omschr;
    if (text == u"0")
        text = QStringLiteral("?");
}

// The busbar impedance correction: on when the line is "0" (the fill) or "TRUE".
bool impedance_correction_flag(QStringView text, void* element)
{
    *static_cast<bool*>(element) = text == u"0" || text == u"TRUE";
    return true;
}

// The IEC 60228 resistance correction: on when the line is "0" or TRUE in any case.
bool iec60228_correction_flag(QStringView text, void* element)
{
    *static_cast<bool*>(element) = text == u"0" || text.compare(u"TRUE", Qt::CaseInsensitive) == 0;
    return true;
}

// ---- the block ------------------------------------------------------------------------------

Lines spacing_pair_reserve()
{
    Lines pair = parse_lines("I:aantalbanen_eronder_afstandmeerminder I:aantalbanen_ernaast_afstandmeerminder");
    for (ProjectLine& line : pair)
        line.steps.when = spacing_pair_in_reserve;
    return pair;
}

// The body of a route: the spacing pair's second count has no line of its own, and the double
// laying description moves to the reserve lines.
Lines route_body(const LineRun& current, ProjectLine& double_laying)
{
    Lines l = body_of(current);
    line_of(l, "aantalbanen_eronder_afstandmeerminder").steps.then = spacing_pair_from_body;
    take_line(l, "aantalbanen_ernaast_afstandmeerminder");
    double_laying = take_line(l, "dubbele_legwijze_omschr");
    double_laying.steps.then = unnamed_double_laying;
    return l;
}

struct Block760 {
    LineRun energy;
    LineRun route1;
    LineRun route2;
    LineRun circuitry;
    LineRun series_marker{"circuitry in series", {}};
    BlockLayout block{};
};

LineRun energy_760()
{
    Lines l = body_of(energy_parameters_run());
    take_line(l, "TT_IT_vreemde_delengeaard");
    l += reserve_region(40, {});
    return {"energy parameters", l, energy_parameters_run().record_type};
}

LineRun route1_760()
{
    ProjectLine double_laying{LineForm::Text};
    Lines l = route_body(zuded_route1_run(), double_laying);
    Lines reserve;
    for (const char* moved : {"millikencompensatie", "millikencompensatie_Ks", "ageing.verkeerdevochtigheid"})
        reserve.push_back(take_line(l, moved));
    reserve += spacing_pair_reserve();
    reserve.push_back(double_laying);
    reserve.push_back(take_line(l, "is_NEC"));
    for (const char* moved : {"LCA_CO2.kernrecyclebaar", "LCA_CO2.isolatierecyclebaar", "LCA_CO2.afschermingrecyclebaar",
                              "LCA_CO2.mantelrecyclebaar", "LCA_CO2.ishergebruik"})
        reserve.push_back(take_line(l, moved));
    l += reserve_region(40, reserve);
    return {"zuded route 1", l, zuded_route1_run().record_type};
}

LineRun route2_760()
{
    ProjectLine double_laying{LineForm::Text};
    Lines l = route_body(zuded_route2_run(), double_laying);
    Lines reserve = spacing_pair_reserve();
    reserve.push_back(double_laying);
    l += reserve_region(40, reserve);
    return {"zuded route 2", l, zuded_route2_run().record_type};
}

LineRun circuitry_760()
{
    Lines l = body_of(circuitry_run());
    l += reserve_region(40, {});
    return {"circuitry", l, circuitry_run().record_type};
}

const Block760& block_760()
{
    static const Block760 b = [] {
        Block760 made{energy_760(), route1_760(), route2_760(), circuitry_760()};
        return made;
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

struct File760 {
    LineRun header{"header",
                   parse_lines("Tv:versie_string 0 Ig:taal_van_de_file Iv:taal_van_de_printer Iv:land "
                               "Tm:printinfo.omschrijving Tm:printinfo.projektnaam Tm:printinfo.projektnummer "
                               "Tm:printinfo.engineer Tm:printinfo.checked_by Tm:printinfo.datum "
                               "Bm:printinfo.print_toelichting1 0")};
    LineRun reserve = reserve_760();

    static LineRun reserve_760()
    {
        Lines l = parse_lines("Bm:printinfo.print_omschrijvingen Bm:trunk[1-20].subsallestegelijkin "
                              "Bm:rail.impedantiekorrektie Rv:user_zuded[1-8].tan_d "
                              "Bv:weerstandcorrigerenvooriec60228 Ig:trafoform_gensub_is_actief");
        line_of(l, "rail.impedantiekorrektie").steps.convert = impedance_correction_flag;
        line_of(l, "weerstandcorrigerenvooriec60228").steps.convert = iec60228_correction_flag;
        l = reserve_region(project_reserve_lines, l);
        l.push_back(marker_line("end_of_all_data"));
        return {"reserve area", l};
    }
};

}  // namespace

const BlockLayout& block_layout_760()
{
    static const BlockLayout block{&block_760().energy,    &block_760().route1,        &block_760().route2,
                                   &block_760().circuitry, &block_760().series_marker, &series_device_run(),
                                   &block_end_run()};
    return block;
}

std::span<const ProjectSection> project_layout_760()
{
    static const File760 file;
    static const std::vector<ProjectSection> sections = [] {
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_file_sections()) {
            switch (section.kind) {
            case SectionKind::Block:
            case SectionKind::GeneratorBlocks:
            case SectionKind::TrunkBlocks:
            case SectionKind::ParamsetBlocks: section.block = &block_layout_760(); break;
            case SectionKind::TrunkEntries: section.branches_as_read = true; break;
            case SectionKind::ListCells:
                section.absent_column = 26;  // the operating hours
                section.cells_as_read = false;  // its number cells take the decimal sign of its language
                break;
            case SectionKind::ColumnWidths: section.columns = 27; break;
            case SectionKind::NotePads:
                section.kind = SectionKind::NotePadToEnd;
                section.marker_error = 31441;
                break;
            default: break;
            }
            if (is_section(section, "header"))
                section.run = &file.header;
            else if (is_section(section, "reserve area"))
                section.run = &file.reserve;
            else if (is_section(section, "end of note pads") || is_section(section, "DC trunks") ||
                     is_section(section, "note pad checksum"))
                continue;  // its files end with the note pad and hold no DC trunks
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
