#pragma once
// The place of a required rating in the series of standard ratings that fits a device.
#include "engineering/message_origin.h"
#include <QString>

namespace velmo::model {
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// The 1-based position of the smallest rating of the device's series (fuses, transformer
// fuses or circuit breakers) that covers `current` within the selection margin. For a fuse type
// with its own list of sizes (kinds 1 and 31) its characteristic file must also offer the
// rating. When nothing suffices the zuded's decision is marked as set by the device (4), the
// error is shown when `show` is set (with a note during the selectivity check), `stop` is set
// and the position reached is returned.
int bepaal_zekering_rang_nummer(const engineering::Origin &origin, int type_row, double current,
                                model::lijst2 &zuded, model::lijst5 &device, bool selectivity, bool show,
                                int place_number, bool &stop);

} // namespace velmo::sizing
