// A row's five records kept apart from the row: for a walk that may go back, or a reading that
// may be put back.
#pragma once

#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <utility>

namespace velmo::list {

struct RijRecords {
    model::lijst1 basis;
    model::lijst2 zlk, zlk_r2;
    model::lijst5 schakeling, schakeling_r2;
};

// Row `r`'s own five records.
struct RecordsVanRij {
    model::lijst1 &basis;
    model::lijst2 &zlk, &zlk_r2;
    model::lijst5 &schakeling, &schakeling_r2;
};

inline RecordsVanRij records_van_rij(int r)
{
    model::DataModel &dm = model::data_model();
    return {dm.basis_geg_grid[r], dm.zlk_grid[r], dm.zlk_grid_r2[r], dm.schakeling_grid[r], dm.schakeling_grid_r2[r]};
}

// The same, only read: a row never written is not made by reading it.
struct RecordsVanRijGelezen {
    const model::lijst1 &basis;
    const model::lijst2 &zlk, &zlk_r2;
    const model::lijst5 &schakeling, &schakeling_r2;
};

inline RecordsVanRijGelezen records_van_rij_gelezen(int r)
{
    const model::DataModel &dm = std::as_const(model::data_model());
    return {dm.basis_geg_grid[r], dm.zlk_grid[r], dm.zlk_grid_r2[r], dm.schakeling_grid[r], dm.schakeling_grid_r2[r]};
}

// The five records of `van` into `naar`: a place's, or a row's own.
template <class Naar, class Van>
void records_kopieren(Naar &&naar, const Van &van)
{
    naar.basis = van.basis;
    naar.zlk = van.zlk;
    naar.zlk_r2 = van.zlk_r2;
    naar.schakeling = van.schakeling;
    naar.schakeling_r2 = van.schakeling_r2;
}

// The five records of `a` and `b` change places.
template <class A, class B>
void records_ruilen(A &&a, B &&b)
{
    using std::swap;
    swap(a.basis, b.basis);
    swap(a.zlk, b.zlk);
    swap(a.zlk_r2, b.zlk_r2);
    swap(a.schakeling, b.schakeling);
    swap(a.schakeling_r2, b.schakeling_r2);
}

}  // namespace velmo::list
