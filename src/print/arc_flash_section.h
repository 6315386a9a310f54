#pragma once
// The arc-flash block of the single-zuded report: for the location in front of the protection
// device and the one at the end of the zuded, the bolted current, the working distance and the
// protective clothing, then per installation part the gap, the incident energy by the method
// valid for the current, the risk class, the arcing current and the safe distance. Each
// location is recalculated from its record's inputs just before it is printed.
#include "engineering/arc_flash_side.h"
#include "engineering/message_origin.h"
#include "model/circuit_records_fwd.h"

#include <QString>

#include <vector>

namespace velmo::print {

// The time in which `device` clears an arcing current, read on the slow side of its own
// time-current curve (the longest it may take); the window and the report share it. Empty for a
// switch or a terminal, which have no curve of their own.
engineering::ArcClearingTime vlamboog_afschakeltijd_van_beveiliging(const model::lijst1 &base,
                                                                    const model::lijst5 &device);

// A device as the reader finds it in the installation: its type and rating.
QString vlamboog_beveiliging_tekst(const model::lijst5 &device);

// The station's incoming devices clear the arc in front of the circuit's device, whatever the
// single zuded's upstream record holds: the circuit is coupled to the station and fed by it, and
// its device sits on the station's busbar (`sizing::bevlgng_op_rail`) or its board is fed straight
// from the transformer as the user ticked it (`afgaande_voorbev_is_trafo_beveiliging`).
bool vlamboog_door_inkomende_bevlgng(const model::lijst1 &base, const model::lijst5 &device);

// The device that clears an arc in front of the circuit's own device `device`: the single zuded's
// upstream protection where one is set and rated by the calculation and the station's incoming
// devices do not clear it, else the station's transformer device where the circuit is fed by the
// station; none where neither is known.
const model::lijst5 *vlamboog_voorliggende_beveiliging(const model::lijst1 &base, const model::lijst5 &device);

// The operating states of the station's busbar for an arc in front of a device on it, each
// source with the device between it and the busbar (`engineering::station_vlamboog_bronnen`,
// the station's last run), each state named as the station's window and report name it
// (`sizing::toestand_naam`): where the station's incoming devices clear the arc, and where the
// circuit is coupled to the station with no upstream protection of its own known. Empty
// otherwise, and for a busbar of one source in one state (a single transformer), whose device
// carries the whole arc.
std::vector<engineering::ArcOperatingState> vlamboog_bordtoestanden(const model::lijst1 &base,
                                                                    const model::lijst5 &device);

// What clears the arc at `side`: at the end of the zuded (2) the circuit's own device, in front
// of it (1) the device upstream of it: where the station's incoming devices clear it
// (`vlamboog_door_inkomende_bevlgng`), each source's own device in every operating state of a
// busbar fed by sources in parallel, or the one transformer device, never the single zuded's
// upstream record. Where no upstream device is known, the slower of the circuit's own device and
// the side's clearing time from the calculation.
engineering::ArcClearing vlamboog_afschakeltijd_van_zijde(int side, const model::lijst1 &base,
                                                          const model::lijst5 &device);

void printen_vlamboogenergie(const engineering::Origin &origin, const model::lijst1 &base,
                             const model::lijst2 &zuded, const model::lijst5 &device);

} // namespace velmo::print
