#pragma once
// The choice of the rating of a circuit's protection device from the current it must carry.
#include "engineering/message_origin.h"
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// Sets `device.zekering`: the smallest rating of the device's series that covers `current`
// (times the 80 % factor, divided by `divisor` when `divide` is set, and by the cabinet
// factor), then, with `full`, raised until the device carries the motor start; then the extra
// steps and minimums the record asks for and a type's fixed rating. Beyond the series the
// zuded's decision is marked as set by the device, the user is told and `stop` is set; the
// rating is then 0.
void bepaal_zekering(const engineering::Origin &origin, bool full, double current, model::lijst5 &device,
                     const model::lijst1 &base, model::lijst2 &zuded, double divisor, bool divide, bool &stop);

// For a fuse series of several makes: moves the position to a rating that the make's file
// offers, adding fuses in parallel when it offers none large enough.
void doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat(const engineering::Origin &origin,
                                                             int &position, double margin, const model::lijst1 &base,
                                                             model::lijst2 &zuded, model::lijst5 &device,
                                                             int error_number, bool &stop);

// One step of the searches that raise an upstream device until it is selective with the device
// below it (the single zuded's upstream device, a board's supply device): the rating at
// `position` of the device's size range, then moved to a rating the make's file offers
// (`doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat`, margin 0.001).
void zekering_op_rang(int module, int context, const QString &text, int &position, const model::lijst1 &base,
                      model::lijst2 &zuded, model::lijst5 &device, int error_number, bool &stop);

// "Needed size of the fuse is not available".
void melden_overflow_fuse(int module, int context, const QString &text, const model::lijst5 &device);

} // namespace velmo::sizing
