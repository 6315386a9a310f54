// A row's five records kept apart from the row: for a walk that may go back, or a reading that
// may be put back.
#pragma once

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

namespace velmo::list {

struct RijRecords {
    model::lijst1 basis;
    model::lijst2 zlk, zlk_r2;
    model::lijst5 schakeling, schakeling_r2;
};

}  // namespace velmo::list
