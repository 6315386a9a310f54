#pragma once
// Coupling the single zuded, a trunk or the zuded list to the transformer module: while
// coupled, its supply short-circuit data come from the transformer module's busbar.
#include "model/supply_choice.h"

namespace velmo::engineering {

// Module 1 the single zuded, 4 the trunk with number `trunk`, 5 the zuded list, 0 all three;
// any other number does nothing. The place's supply becomes the station's
// (`model::SupplyKind::station`) and its supply dip 0; the zuded list coupled has no supply zuded of its own.
void do_verbonden_aanzetten(int module, int trunk);

// The zuded list has a supply zuded of its own exactly while it is not coupled to the station,
// which feeds its main board otherwise.
void lijstvoeding_volgt_koppeling();

// Uncouples one calculation or, for module 0 (or a negative module), all of them including
// every trunk. `supply` becomes the place's supply kind; given as a voltage dip, a dip outside
// 10..99 % becomes 20 %. The single zuded first takes its default dip back. A negative trunk
// number uncouples every trunk.
void do_verbonden_afzetten(int module, model::SupplyKind supply, int trunk);

// Couples the calculation (trunk 0 for module 4) and, the first time `show_notice` is set,
// explains what the coupling does; for the trunk the trunk's voltage is spread to every place.
void do_trafomodule_verbinden(bool show_notice, int module);

// While the single zuded is coupled and its upstream protection is set to be the transformer's,
// the whole upstream device record becomes a copy of the transformer's low-voltage device, so the
// single zuded's selectivity always follows the station. Otherwise nothing changes.
void maak_type_backup_afgaande_beveiliging_gelijk_aan_trafobeveiliging();

} // namespace velmo::engineering
