#include "model/arc_flash_records.h"

#include "platform/state_reset.h"

namespace velmo::model {

namespace {
lijst1 &record()
{
    static lijst1 basis;
    return basis;
}
const platform::StateReset reset{[] { record() = lijst1{}; }};
} // namespace

lijst1 &basis_geg_wizard_vlamboog() { return record(); }

} // namespace velmo::model
