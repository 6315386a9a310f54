#pragma once
// The small questions and tips that input windows put to the user after a change: the
// cross-section search limits, the supply choice box, the high-voltage flat laying tip, the
// generator tip, the super-stranded tip and the arc-flash print question.
#include <cstdint>

namespace velmo::model {
struct lijst2;
enum class SupplyKind : std::int32_t;
}

namespace velmo::sizing {

// The laying panels offer bundles at a distance only for parallel or grouped cables without a
// spacing chosen.
bool bundelsopafstand_visible(const model::lijst2 &zuded);

// Keeps the chosen smallest and largest cross-section of the search in order; false (after an
// error message) when it had to correct one of them, and the caller refills its size boxes.
bool check_min_max_gekozen_doorsnede(bool max_gewijzigd, model::lijst2 &zuded);

// The supply dialog's short-circuit choice box lists the kinds a user gives in their stored order:
// the voltage dip, the currents in kA, the station and the DC unit at items 0 to 3. Any other
// item gives the currents in kA; the kinds the list and transformer calculations write, and a
// handed list row's, show as the currents in kA.
model::SupplyKind keuze_uit_CbB_keuze_kortsluitvermogen_voeding(int item_index);
int keuze_naar_CbB_keuze_kortsluitvermogen_voeding(model::SupplyKind keuze);

// Tip on single-core high-voltage cables laid in triangle; always about the single-zuded
// window's records, whichever window asks.
void melden_getoond_hsvelmos_flat_altijd1D();
void tip_generator_weinig_kortsluitvermogen();
void tonen_tip_getoond_flexible_versus_ss(const model::lijst2 &zuded);

// Asks whether the arc-flash calculation goes into the printed results.
void check_vlamboog_printen();

} // namespace velmo::sizing
