#pragma once
// The smallest cross-section the sizing of a zuded may choose, as a size number of the zuded's
// own size system.
namespace velmo::model {

struct lijst2;

// `doorsnedemin_gekozen` becomes the first size number of the zuded's size system (`is_awg`)
// whose cross-section is at least `mm2`; above the largest size it becomes the largest. An
// unknown size system leaves the record as it is.
void instellen_doorsnedemin_gekozen(double mm2, lijst2 &zuded);

} // namespace velmo::model
