#pragma once
// Small routines on the PV array that its window, its calculation and its report share: the
// words for the elements of a string, the design current of a string, where the combiner box
// sits, the longest route from a panel to the inverter, and the two protection decisions
// (string fuses with their rating, surge protection). They read the array record (and the fuse
// rating series) only and report nothing.
#include <QString>

#include <functional>

namespace velmo::model {
struct lijst800;
struct RatingSeries;
}

namespace velmo::pv {

// The plural and singular word for the elements of a string in `language` (0 Dutch, 1 English,
// 2 German): panels, or optimizers when the array has them; empty for any other language.
QString s_pnloptmzr(const model::lijst800 &pv, int language);
QString s_pnloptmzr_ev(const model::lijst800 &pv, int language);
// The same in the interface language.
QString s_pnloptmzr(const model::lijst800 &pv);
QString s_pnloptmzr_ev(const model::lijst800 &pv);

// String k exists in the array (k <= `strengen_aantal`).
bool check_string_aanwezig(const model::lijst800 &pv, int k);

// The current of string k (1..36) in A: `Impp`, or with micro inverters the panel count of the
// string times `Impp`. A string number outside 1..36 gives 0.
double bereken_stroom_door_string(const model::lijst800 &pv, int k);

// The current the string zuded of string k, or the trunk segment that carries strings 1..k, is
// sized for. A panel keeps delivering its short-circuit current under strong light, so a DC
// string zuded must carry 1.25 x Isc of its string, and a trunk segment 1.25 x Isc of every
// string it carries (IEC 60364-7-712, 712.43 and 712.52) or, when it is faulted, of every string
// that joins the trunk beyond it, whichever are more. Micro inverters make the cables AC
// cables and optimizers limit the string current: then the string current itself counts. Never
// below the current the cable carries in operation.
double ontwerpstroom_string(const model::lijst800 &pv, int k);
double ontwerpstroom_segment(const model::lijst800 &pv, int k);

// The string number of the combiner box: 0 with own cables per string or without a combiner
// box, otherwise the last string n.
int combinerbox_stringnr(const model::lijst800 &pv);

// The number of strings the calculation takes: `strengen_aantal` kept within 0..36.
int strengen(const model::lijst800 &pv);

// After the number of strings was raised: each string of the array that has no panels yet
// takes the panel count of the string before it, so that a string added is calculated like
// its neighbour instead of stopping the calculation.
void vul_lege_strengen(model::lijst800 &pv);

// The route of string j to the inverter, summed over its cables of `per_zuded`(level, string):
// its string zuded, then with a combiner box the segment of the last string, on a shared trunk
// the segments from string j (string 1 has none) to string n; with own cables nothing more.
double route_van_string(const model::lijst800 &pv, int j, const std::function<double(int, int)> &per_zuded);
// The largest of these over strings 1 to n: every string takes the trunk beyond its own joint,
// so a long string zuded away from string 1 makes the longest route.
double grootste_route(const model::lijst800 &pv, const std::function<double(int, int)> &per_zuded);
// The longest route in m from a panel to the inverter.
double langste_route(const model::lijst800 &pv);

// A panel's largest short-circuit current, I_SC MAX = 1.25 x I_SC STC (IEC 62548, IEC 60364-7-712).
double isc_max(const model::lijst800 &pv);

// String overcurrent protection is needed when the other strings in parallel can feed more
// reverse current into a faulted string than its panels' maximum series fuse rating
// I_MOD_MAX_OCPR (`retour_stroom`): (N_S - 1) x I_SC MAX > I_MOD_MAX_OCPR (IEC 62548:2016, 6.5,
// string overcurrent protection; IEC 60364-7-712, 712.433), never with optimizers or micro
// inverters. The comparison is strict.
bool string_zekeringen_nodig(const model::lijst800 &pv);

// The rated current of the string fuses, gPV fuses to IEC 60269-6: the smallest standard fuse
// rating of `reeks` (the program's fuse rating series) with 1.5 x I_SC MOD <= In <= 2.4 x I_SC MOD
// and In <= I_MOD_MAX_OCPR (IEC 62548:2016, 6.5, sizing of string overcurrent protection), where
// I_SC MOD is the panel's I_SC STC. 0 when no fuses are needed or no rating lies in that range.
double string_zekering_gpv(const model::lijst800 &pv, const model::RatingSeries &reeks);
// The same on the series the program loaded.
double string_zekering_gpv(const model::lijst800 &pv);
// The largest rating a string fuse may have: 2.4 x I_SC MOD, and at most I_MOD_MAX_OCPR.
double string_zekering_hoogste(const model::lijst800 &pv);

// Surge protection is needed when the longest route exceeds the critical length for the
// lightning density: 115, 200 or 450 m divided by the strikes per year for a house, an open
// field or a building (`omgeving` 0, 1, 2); strictly longer only. Always when the array is
// closer than 0.5 m to the lightning conductor; never without strikes otherwise.
double kritieke_lengte(const model::lijst800 &pv); // 0 when there is none
bool overspanningsbeveiliging_nodig(const model::lijst800 &pv);

} // namespace velmo::pv
