// The circuit blocks of versions 7.1.1 and 7.1.0, told as their differences from the block of
// version 7.2.0.
#include "files/layout_building.h"
#include "files/older/older_versions.h"
#include "model/lijst2.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

// The intermittent-ground choice: a flag (1 or 0), then a whole number of which 1 means 2.
bool intermittent_ground_flag(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text.compare(u"TRUE", Qt::CaseInsensitive) == 0 ? 1 : 0;
    return true;
}

bool intermittent_ground_kind(QStringView text, void* element)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    if (value == 1)
        *static_cast<std::int32_t*>(element) = 2;
    return true;
}

// The ship's intermittent periods: 0 or less is the usual 90 and 30.
void ship_period_default(void* record)
{
    auto& zuded = *static_cast<model::lijst2*>(record);
    if (zuded.schip_intermittend_tp <= 0)
        zuded.schip_intermittend_tp = 90;
}

void ship_rest_default(void* record)
{
    auto& zuded = *static_cast<model::lijst2*>(record);
    if (zuded.schip_intermittend_ts <= 0)
        zuded.schip_intermittend_ts = 30;
}

std::vector<ProjectLine>::iterator line_at(Lines& l, const char* field)
{
    return std::find_if(l.begin(), l.end(),
                        [&](const ProjectLine& line) { return std::strcmp(line.field, field) == 0; });
}

// ---- 7.1.1 ----------------------------------------------------------------------------------

struct Block711 {
    LineRun energy;
    LineRun route1;
    LineRun route2;
    LineRun circuitry;
    LineRun series;
};

LineRun energy_711(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(20, take_lines(l, {"zonnepaneelomv.PV_geg_afdrukken"}));
    return {newer.name, l, newer.record_type};
}

LineRun route1_711(const LineRun& newer)
{
    Lines l = body_of(newer);
    line_of(l, "overdimensionering").steps = {};  // the grouping correction is not in the file
    const ProjectLine flat = take_line(l, "platvlakgelegd");
    insert_after(l, "MS_afgeschermd_nietcrossbonding", flat);
    ProjectLine kind{LineForm::Integer, "grond_intermittend_keuze"};
    kind.steps.convert = intermittent_ground_kind;
    line_of(l, "grond_intermittend_keuze").steps.convert = intermittent_ground_flag;
    insert_after(l, "grond_intermittend_keuze", kind);
    line_of(l, "grondweerstand_d") = dropped_integer();  // the soil choice, used by no line here
    Lines reserve = take_lines(l, {"brandklassen.printen", "aantalbanen_eronder", "naast_elkaar_ivmparallmeetellen",
                                   "corrigerenvoorhogebedrijfstemp"});
    // The four reals and the text after the fire-class print flag move to the reserve.
    const auto dropped = line_at(l, "brandklassen.vluchtweg") + 1;
    reserve.insert(reserve.end(), dropped, dropped + 5);
    l.erase(dropped, dropped + 5);
    l += reserve_region(20, reserve);
    return {newer.name, l, newer.record_type};
}

LineRun route2_711(const LineRun& newer)
{
    Lines l = body_of(newer);
    line_of(l, "grondweerstand_d") = dropped_integer();  // the soil choice
    l += reserve_region(20, {});
    return {newer.name, l, newer.record_type};
}

LineRun device_711(const LineRun& newer)
{
    Lines l = body_of(newer);
    take_lines(l, {"tijd_grafischweergeven_automaat_vanaf", "tijd_grafischweergeven_zekering_vanaf",
                   "tijd_selectiviteitstroomdoorlaat_zekering"});
    l += reserve_region(20, {});
    return {newer.name, l, newer.record_type};
}

const Block711& block_711()
{
    static const Block711 b = [] {
        const BlockLayout& newer = block_layout_720();
        return Block711{energy_711(*newer.energy), route1_711(*newer.route1), route2_711(*newer.route2),
                        device_711(*newer.circuitry), device_711(*newer.series)};
    }();
    return b;
}

// ---- 7.1.0 ----------------------------------------------------------------------------------

struct Block710 {
    LineRun energy;
    LineRun route1;
    LineRun series;
};

LineRun energy_710(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(20, {});
    return {newer.name, l, newer.record_type};
}

LineRun route1_710(const LineRun& newer)
{
    Lines l = body_of(newer);
    Lines reserve = take_lines(l, {"schip_intermittend", "schip_intermittend_tp", "schip_intermittend_ts",
                                   "brandklassen.vluchtweg"});
    reserve[1].steps.then = ship_period_default;
    reserve[2].steps.then = ship_rest_default;
    l += reserve_region(20, reserve);
    return {newer.name, l, newer.record_type};
}

// The series device has no limiting value after its limiting code.
LineRun series_710(const LineRun& newer)
{
    Lines l = body_of(newer);
    l.erase(line_at(l, "limiterend") + 1);
    l += reserve_region(20, {});
    return {newer.name, l, newer.record_type};
}

const Block710& block_710()
{
    static const Block710 b = [] {
        const BlockLayout& newer = block_layout_711();
        return Block710{energy_710(*newer.energy), route1_710(*newer.route1), series_710(*newer.series)};
    }();
    return b;
}

}  // namespace

const BlockLayout& block_layout_711()
{
    const Block711& b = block_711();
    const BlockLayout& newer = block_layout_720();
    static const BlockLayout block{&b.energy,           &b.route1, &b.route2, &b.circuitry,
                                   newer.series_marker, &b.series, newer.end};
    return block;
}

const BlockLayout& block_layout_710()
{
    const Block710& b = block_710();
    const BlockLayout& newer = block_layout_711();
    // Route 2 does not start as a copy of route 1: its other fields keep their values.
    static const BlockLayout block{&b.energy,  &b.route1, newer.route2, newer.circuitry, newer.series_marker,
                                   &b.series,  newer.end, nullptr,      nullptr,         nullptr,
                                   nullptr,    false};
    return block;
}

}  // namespace velmo::files
