#include "model/places.h"

#include "model/data_model.h"

namespace velmo::model {

namespace {

constexpr PlaceInfo place_table[] = {
    {Place::afgaand, "afgaand", 0, 0, 1},
    {Place::afgaand_vorig, "afgaand_vorig", 0, 0, 1},
    {Place::afgaand_prim_fo, "afgaand_prim_fo", 0, 0, 1},
    {Place::afgaand_sec_fo, "afgaand_sec_fo", 0, 0, 1},
    {Place::voorbev, "voorbev", 0, 0, 1},
    {Place::voorbev_vorig, "voorbev_vorig", 0, 0, 1},
    {Place::trafo, "trafo", 0, 0, 3},
    {Place::MS, "MS", 0, 0, 3},
    {Place::generator, "generator", 1, max_generator, 3},
    {Place::gensub, "gensub", 0, 0, 3},
    {Place::u31, "u31", 0, 0, 0},
    {Place::u31_default, "u31_default", 0, 0, 0},
    {Place::trunk, "trunk", 0, max_stamvelmo, 4},
    {Place::branch, "branch", 0, max_stamvelmo, 4},
    {Place::trunk_DC, "trunk_DC", 0, max_stamvelmo, 2},
    {Place::branch_DC, "branch_DC", 0, max_stamvelmo, 2},
    {Place::grid, "grid", 0, max_stamvelmo, 5},
    {Place::paramset, "paramset", 1, max_paramset, 5},
    {Place::supply, "supply", 0, 0, 5},
    {Place::u51, "u51", 0, 0, 0},
    {Place::u51_default, "u51_default", 0, 0, 0},
    {Place::pvarray1, "pvarray1", 0, 0, 8},
    {Place::pvarray2, "pvarray2", 0, 0, 8},
    {Place::u81, "u81", 0, 0, 0},
    {Place::u17, "u17", 1, 4, 0},
    {Place::calculator, "calculator", 0, 0, 0},
};

template <class A1, class A2, class A5>
PlaceRecords element(int i, A1& basis, A2& zlk, A2& zlk_r2, A5& schakeling, A5& schakeling_r2)
{
    return {&basis[i], &zlk[i], &zlk_r2[i], &schakeling[i], &schakeling_r2[i]};
}

void check_single(int index)
{
    if (index != 0)
        detail::report_index_out_of_range(index, 0, 0);
}

}  // namespace

std::span<const PlaceInfo> all_places()
{
    return place_table;
}

const PlaceInfo& place_info(Place place)
{
    return place_table[static_cast<int>(place)];
}

PlaceRecords place_records(DataModel& m, Place place, int i)
{
    switch (place) {
    case Place::generator:
        return element(i, m.basis_geg_generator, m.zlk_generator, m.zlk_generator_r2, m.schakeling_generator,
                       m.schakeling_generator_r2);
    case Place::trunk:
        return element(i, m.basis_geg_trunk, m.zlk_trunk, m.zlk_trunk_r2, m.schakeling_trunk, m.schakeling_trunk_r2);
    case Place::branch:
        return element(i, m.basis_geg_branch, m.zlk_branch, m.zlk_branch_r2, m.schakeling_branch,
                       m.schakeling_branch_r2);
    case Place::trunk_DC:
        return element(i, m.basis_geg_trunk_DC, m.zlk_trunk_DC, m.zlk_trunk_DC_r2, m.schakeling_trunk_DC,
                       m.schakeling_trunk_DC_r2);
    case Place::branch_DC:
        return element(i, m.basis_geg_branch_DC, m.zlk_branch_DC, m.zlk_branch_DC_r2, m.schakeling_branch_DC,
                       m.schakeling_branch_DC_r2);
    case Place::grid:
        return element(i, m.basis_geg_grid, m.zlk_grid, m.zlk_grid_r2, m.schakeling_grid, m.schakeling_grid_r2);
    case Place::paramset:
        return element(i, m.basis_geg_paramset, m.zlk_paramset, m.zlk_paramset_r2, m.schakeling_paramset,
                       m.schakeling_paramset_r2);
    case Place::u17: return {&m.basis_geg_u17[i], &m.zlk_u17[i], nullptr, &m.schakeling_u17[i], nullptr};
    default: break;
    }
    check_single(i);
    switch (place) {
    case Place::afgaand:
        return {&m.basis_geg_afgaand, &m.zlk_afgaand, &m.zlk_afgaand_r2, &m.schakeling_afgaand,
                &m.schakeling_afgaand_r2};
    case Place::afgaand_vorig:
        return {nullptr, &m.zlk_afgaand_vorig, &m.zlk_afgaand_vorig_r2, &m.schakeling_afgaand_vorig, nullptr};
    case Place::afgaand_prim_fo:
        return {&m.basis_geg_afgaand_prim_fo, &m.zlk_afgaand_prim_fo, &m.zlk_afgaand_prim_fo_r2,
                &m.schakeling_afgaand_prim_fo, nullptr};
    case Place::afgaand_sec_fo:
        return {&m.basis_geg_afgaand_sec_fo, &m.zlk_afgaand_sec_fo, &m.zlk_afgaand_sec_fo_r2,
                &m.schakeling_afgaand_sec_fo, nullptr};
    case Place::voorbev:
        return {&m.basis_geg_voorbev, &m.zlk_voorbev, &m.zlk_voorbev_r2, &m.schakeling_voorbev,
                &m.schakeling_voorbev_r2};
    case Place::voorbev_vorig: return {nullptr, nullptr, nullptr, &m.schakeling_voorbev_vorig, nullptr};
    case Place::trafo:
        return {&m.basis_geg_trafo, &m.zlk_trafo, &m.zlk_trafo_r2, &m.schakeling_trafo, &m.schakeling_trafo_r2};
    case Place::MS: return {&m.basis_geg_MS, &m.zlk_MS, &m.zlk_MS_r2, &m.schakeling_MS, &m.schakeling_MS_r2};
    case Place::gensub:
        return {&m.basis_geg_gensub, &m.zlk_gensub, &m.zlk_gensub_r2, &m.schakeling_gensub,
                &m.schakeling_gensub_r2};
    case Place::u31: return {&m.basis_geg_u31, &m.zlk_u31, &m.zlk_u31_r2, &m.schakeling_u31, &m.schakeling_u31_r2};
    case Place::u31_default:
        return {&m.basis_geg_u31_default, &m.zlk_u31_default, &m.zlk_u31_r2_default, &m.schakeling_u31_default,
                nullptr};
    case Place::supply:
        return {&m.basis_geg_supply, &m.zlk_supply, &m.zlk_supply_r2, &m.schakeling_supply,
                &m.schakeling_supply_r2};
    case Place::u51: return {&m.basis_geg_u51, &m.zlk_u51, &m.zlk_u51_r2, &m.schakeling_u51, &m.schakeling_u51_r2};
    case Place::u51_default:
        return {&m.basis_geg_u51_default, &m.zlk_u51_default, &m.zlk_u51_r2_default, &m.schakeling_u51_default,
                nullptr};
    case Place::pvarray1:
        return {&m.basis_geg_pvarray1, &m.zlk_pvarray1, &m.zlk_pvarray1_r2, &m.schakeling_pvarray1,
                &m.schakeling_pvarray1_r2};
    case Place::pvarray2:
        return {&m.basis_geg_pvarray2, &m.zlk_pvarray2, &m.zlk_pvarray2_r2, &m.schakeling_pvarray2,
                &m.schakeling_pvarray2_r2};
    case Place::u81: return {&m.basis_geg_u81, &m.zlk_u81, &m.zlk_u81_r2, &m.schakeling_u81, nullptr};
    case Place::calculator: return {&m.basis_geg_calculator, nullptr, nullptr, nullptr, nullptr};
    default: return {};
    }
}

namespace {

// The rows written in any of the five arrays each get all five records and the change; then the
// records the unwritten rows share take it.
template <class A1, class A2, class A5>
void each_row(A1& basis, A2& zlk, A2& zlk_r2, A5& schakeling, A5& schakeling_r2, const PlaceChange& change)
{
    // Plain bytes, not std::vector<bool>: a New walks every place's rows, and each bit access
    // of a vector<bool> is a call of its own in an unoptimised build.
    std::vector<unsigned char> marks(A1::count, 0);
    unsigned char* const written = marks.data();
    const auto mark = [written](long i) { written[i - A1::low] = 1; };
    basis.for_each_written(mark);
    zlk.for_each_written(mark);
    zlk_r2.for_each_written(mark);
    schakeling.for_each_written(mark);
    schakeling_r2.for_each_written(mark);
    for (int i = A1::low; i <= A1::high; ++i)
        if (written[i - A1::low])
            change(element(i, basis, zlk, zlk_r2, schakeling, schakeling_r2));
    auto b = basis.unwritten();
    auto z = zlk.unwritten();
    auto z2 = zlk_r2.unwritten();
    auto s = schakeling.unwritten();
    auto s2 = schakeling_r2.unwritten();
    change({&b, &z, &z2, &s, &s2});
    basis.set_unwritten(b);
    zlk.set_unwritten(z);
    zlk_r2.set_unwritten(z2);
    schakeling.set_unwritten(s);
    schakeling_r2.set_unwritten(s2);
}

}  // namespace

void for_each_place_row(DataModel& m, Place place, const PlaceChange& change)
{
    switch (place) {
    case Place::trunk:
        return each_row(m.basis_geg_trunk, m.zlk_trunk, m.zlk_trunk_r2, m.schakeling_trunk, m.schakeling_trunk_r2,
                        change);
    case Place::branch:
        return each_row(m.basis_geg_branch, m.zlk_branch, m.zlk_branch_r2, m.schakeling_branch,
                        m.schakeling_branch_r2, change);
    case Place::trunk_DC:
        return each_row(m.basis_geg_trunk_DC, m.zlk_trunk_DC, m.zlk_trunk_DC_r2, m.schakeling_trunk_DC,
                        m.schakeling_trunk_DC_r2, change);
    case Place::branch_DC:
        return each_row(m.basis_geg_branch_DC, m.zlk_branch_DC, m.zlk_branch_DC_r2, m.schakeling_branch_DC,
                        m.schakeling_branch_DC_r2, change);
    case Place::grid:
        return each_row(m.basis_geg_grid, m.zlk_grid, m.zlk_grid_r2, m.schakeling_grid, m.schakeling_grid_r2, change);
    case Place::paramset:
        return each_row(m.basis_geg_paramset, m.zlk_paramset, m.zlk_paramset_r2, m.schakeling_paramset,
                        m.schakeling_paramset_r2, change);
    default: break;
    }
    const PlaceInfo& info = place_info(place);
    for (int i = info.low; i <= info.high; ++i)
        change(place_records(m, place, i));
}

void for_each_place_in_group(DataModel& m, PlaceGroup group, const PlaceChange& change)
{
    using enum Place;
    const auto members = [&](std::initializer_list<Place> places) {
        for (Place place : places)
            for_each_place_row(m, place, change);
    };
    switch (group) {
    case PlaceGroup::single_zuded: return members({afgaand, voorbev});
    case PlaceGroup::transformer_module: return members({trafo, generator, gensub, MS});
    case PlaceGroup::trunk_cables: return members({trunk, branch});
    case PlaceGroup::zuded_list: return members({supply, paramset});
    }
}

namespace {
template <class R>
void copy_record(const R* from, R* to)
{
    if (from && to && from != to)
        *to = *from;
}
}  // namespace

void copy_place(const PlaceRecords& from, const PlaceRecords& to)
{
    copy_record(from.basis_geg, to.basis_geg);
    copy_record(from.zlk, to.zlk);
    copy_record(from.zlk_r2, to.zlk_r2);
    copy_record(from.schakeling, to.schakeling);
    copy_record(from.schakeling_r2, to.schakeling_r2);
}

}  // namespace velmo::model
