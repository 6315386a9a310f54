#include "engineering/zuded_type_row.h"

#include "model/lijst2.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::engineering {

namespace {

// Apart, so that the sizing's millions of lookups of rows inside the table pass no guard of a
// static and save no registers for it.
[[gnu::cold, gnu::noinline]] const model::velmotype &empty_row()
{
    static const model::velmotype empty;
    return empty;
}

} // namespace

const model::velmotype &velmotype_row(int row)
{
    if (model::VelmotypeTable::contains(row)) [[likely]]
        return model::velmotypen()[row];
    return empty_row();
}

const model::velmotype &velmotype_of(const model::lijst2 &zuded)
{
    return velmotype_row(zuded.velmotype_volgnr);
}

} // namespace velmo::engineering
