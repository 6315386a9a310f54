#pragma once
// A trunk zuded of the list's own for the tests that link a row to one: trunk `n` made the New's
// trunk 0, its records and its branches' records, with `branches` branches of 10 kW.
#include "model/data_model.h"
#include "model/trunk_records.h"

#include <utility>

namespace velmo::test {

inline model::lijst41 &trunk_as_the_new_has_it(int n, int branches = 0)
{
    model::DataModel &dm = model::data_model();
    dm.trunk[n] = std::as_const(dm.trunk)[0];
    dm.basis_geg_trunk[n] = std::as_const(dm.basis_geg_trunk)[0];
    dm.zlk_trunk[n] = std::as_const(dm.zlk_trunk)[0];
    dm.zlk_trunk_r2[n] = std::as_const(dm.zlk_trunk_r2)[0];
    dm.schakeling_trunk[n] = std::as_const(dm.schakeling_trunk)[0];
    dm.schakeling_trunk_r2[n] = std::as_const(dm.schakeling_trunk_r2)[0];
    dm.basis_geg_branch[n] = std::as_const(dm.basis_geg_branch)[0];
    dm.zlk_branch[n] = std::as_const(dm.zlk_branch)[0];
    dm.zlk_branch_r2[n] = std::as_const(dm.zlk_branch_r2)[0];
    dm.schakeling_branch[n] = std::as_const(dm.schakeling_branch)[0];
    dm.schakeling_branch_r2[n] = std::as_const(dm.schakeling_branch_r2)[0];
    model::lijst41 &t = dm.trunk[n];
    if (branches > 0) {
        // Feeders of 10 kW, 20 m of trunk before each and 15 m of branch zuded.
        for (int i = 1; i <= 55; ++i) {
            t.sub_kw[i] = i <= branches ? 10 : 0;
            t.main_lengte[i] = i <= branches ? 20 : 0;
            t.sub_lengte[i] = i <= branches ? 15 : 0;
            t.sub_circuit[i] = 51;
        }
        t.aantal_aftakkingen = branches;
    }
    return t;
}

} // namespace velmo::test
