#pragma once
// The DC trunk: a main zuded from a DC supply in up to 56 segments with up to 55 branches, each
// branch a load, a feeder, a battery or the feed of a DC sub-trunk of its own (1..2000). The DC
// trunks live in `trunk_DC` and the DC records of the same number; the project file holds them
// after its note pads. The DC window keeps its own current trunk number: the AC
// trunk window's `stamvelmo_volgnr` is not touched here.
#include "model/circuit_records_fwd.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_calculate.h"

#include <QString>

#include <array>
#include <optional>

namespace velmo::model {
struct lijst21;
}

namespace velmo::trunk {

// The DC window's number in `laatste_form_dat_aktief_was`, apart from the AC trunk window's 4,
// so that a project saved in the DC window opens in it again.
constexpr int dc_trunk_venster = 2;
// The report kind of the DC trunk's print: its PDF is named apart from the AC trunk's.
constexpr int dc_trunk_rapport = 20;

// The DC trunk the DC window shows: 0 the main DC trunk, 1..2000 a sub-trunk.
int &dc_stamvelmo_volgnr();

// The largest short-circuit current (A) where DC trunk starts, the place of its feed device;
// 0 when it cannot be worked out.
double dc_grootste_stroom_aan_begin(const model::lijst1 &basis, const model::lijst2 &zuded, const model::lijst5 &beveiliging);

// The load codes of a DC branch and their place in the load-type list: 201, 202, 203 loads on
// always, conditionally or sometimes; 211 grid feeder; 212 sun or wind feeder; 221 battery;
// 66 sub-trunk (item 6, main trunk only). Any other item gives 0, any other code item 0.
int dc_sub_circuit_uit_item(int item);
int dc_item_uit_circuit(int circuit);

// Whether pass 1 (the loads that are always on) or pass 2 (also the conditional loads and the
// batteries) counts a branch of `circuit` in the power its segments carry.
bool dc_telt_in_pass(int circuit, int pass);

// The example a first opening shows: 15 branches of 5 kW on 5 m branch zuded and 5 m segments,
// rows 3, 4 and 9 conditional loads, row 12 a battery. Only into a main DC trunk without any
// power or length: what the user entered is never written over. True when written.
bool dc_voorbeeld_in_lege_hoofdtrunk();

// Total power in kW of DC trunk `nr`: the plain sum of its branch powers (feeders excepted) and,
// for the main trunk, of its sub-trunks. A DC trunk has no phases: the whole power is L1's share.
double bereken_totale_vermogen_stamvelmo_DC(int nr, double &L1, double &L2, double &L3);

// Before DC trunk `v` is shown: its branch count from the powers, on the main trunk every
// sub-trunk branch's power from its sub-trunk (0.25 kW while it has none) and the branch
// protection handed to each sub-trunk (a number outside 1..2000 is reported and left alone),
// and the trunk's own total.
void zet_dc_substamvelmo_vermogens(int v);

// The base records of DC trunk `v` and its branches as DC circuits: not AC and without phases,
// so a zuded has its two poles (and the earth) and is sized on two loaded conductors. The
// records start as copies of the AC trunk's defaults, three-phase AC; the voltage is kept.
void zet_dc_basis_op_dc(int v);

// The sizing of DC trunk `v` (its branches at the trunk's supply voltage): each branch's current
// P / U, its device from the branch type's
// ratings (In >= Ib) and its zuded by the overload rule (In <= Iz, I2 <= 1.45 Iz), the capacity
// table and the branch zuded's voltage-drop limit; then the segments in two passes, behind the
// feed device chosen for the current at the supply, each raised for its share of the trunk's
// drop limit (2·I·R/U at the conductor's running temperature); then the short circuit at the
// far end where the supply gives its strength, in the base record of the trunk. A ring is sized
// a second time fed through its closing segment, and its points proven on both open states and
// the closed ring (see the trunk notes). A size that no step can find is reported by the engine
// and stops. The supply voltage must be above 0. The two
// stop flags are handed back with the number of segments the drop raised.
struct DcStop {
    bool tak = false;
    bool trunk = false;
    int spanningsverlies = 0;  // segments the drop raised
    int kortsluitlengte = 0;   // segments raised for the short circuit at the far end or the let-through
};
DcStop bereken_dc_segmenten_en_takken(int v);

// DC trunk `v` without the results of its last calculation, as before its first: currents, drops,
// device ratings, criteria and short-circuit currents. Its inputs are kept, and its sizes,
// which the window and the print show only after a calculation.
void wis_dc_resultaten(int v);

// One Calculate press on DC trunk `v` with the window's steps (empty ones are skipped): the
// branch count, the sizing, on the main trunk each coupled sub-trunk calculated on the feed at
// its branch point, the row set-up and the summary of the rows area (its last line the
// criterion the window shows). A supply voltage of 0 or below is refused with a message before
// anything is calculated, and the press gives back what a press that another calculation held
// does (`uitgevoerd` false); `gestopt` says a branch or a segment of trunk `v` could not be sized.
// A trunk refused or stopped keeps none of its results (`wis_dc_resultaten`), nor, on the main
// trunk, do its sub-trunks; a sub-trunk that stops keeps none of its own.
using DcBerekenUitkomst = StamvelmoBerekenUitkomst;
DcBerekenUitkomst bereken_knop_dc_stamvelmo(int v, const StamvelmoBerekenStappen &stappen);

// The result texts of DC trunk `v` as the rows show them: a branch's zuded and protection rating,
// a segment's zuded; absent where the row keeps what it shows (no size, no length, a segment
// beyond the branch count or below the smallest allowed size). A ring's closing segment that
// was never sized shows "-". `fout` becomes true when a size lies outside the size series.
struct DcResultaatTeksten {
    std::array<std::optional<QString>, 56> zuded_tak;     // [1..55]
    std::array<QString, 56> zekering_tak;                  // [1..55]
    std::array<std::optional<QString>, 57> zuded_segment;  // [1..56]
};
DcResultaatTeksten dc_resultaat_teksten(int v, bool &fout);

// The totals of DC trunk `v` after its calculation: the total power in kW, the current at the
// supply (segment 1's) in A, the trunk's length in m (the ring's closing segment with a ring),
// the voltage drop over the trunk in %, the feed device's rating in A and the far end's largest
// and smallest short-circuit currents in kA (absent without a fault calculation).
struct DcTotalen {
    double kw = 0;
    double stroom = 0;
    double lengte = 0;
    double du = 0;
    double zekering = 0;
    std::optional<double> ik_max, ik_min;
    QString kriterium;  // what decided the segments of the last calculation of `v`; empty before one
    // A closed ring: per point 1..55 the segment the ring was opened at for its smallest current
    // (56 the closing segment), [n] the end's; 0 for an open trunk.
    std::array<int, 56> ring_geopend{};
};
// Kept by the sizing for the totals: how many segments of DC trunk `v` the drop and the short
// circuit raised, and a ring's state per point (see `DcTotalen::ring_geopend`).
void onthoud_dc_kriterium(int v, int spanningsverlies, int kortsluitlengte, const std::array<int, 56> &ring_geopend = {});
// As before DC trunk `v`'s first calculation: no criterion.
void vergeet_dc_kriterium(int v);
DcTotalen dc_totalen(int v);

// Sub-trunks of the main DC trunk, as the AC trunk's (see sub_trunk.h) on the DC records.
// The load-type choice of branch `rij` of the shown DC trunk.
KoppelUitkomst bepaal_dc_sub_circuit_uit_item(int rij, int item);
// Couples DC sub-trunk `b` to branch `c` of DC trunk `a` and opens it: the main trunk is
// calculated first, then the copy-before-open question (with `kopie_vragen`), the take-over
// question and the hand-over.
KoppelUitkomst aanhaken_dc_sub_stamvelmo(int a, int b, int c, bool kopie_vragen);
// The feed at branch `c` of DC trunk `a` becomes DC trunk `b`'s supply: base and switching
// records of trunk and branches (with `velmos_kopieren` their zuded too), the branches'
// protection choice, and the supply's strength from the branch point's currents as the AC
// sub-trunk takes it (`voeding_uit_aftakpunt`).
void overnemen_dc_fromtrunk_to_trunk(int a, int b, int c, bool velmos_kopieren);
// Before DC trunk `nr` is opened: open it as it is, or copy another DC trunk into it first.
bool check_makenkopie_dc_stamvelmo_bevor_openen(int nr);
// The branch of the main DC trunk that feeds DC sub-trunk `sub`; 0 when none does.
int zoek_dc_aftakkingnr_bij_substamvelmo(int sub);
// How the DC window looks for the DC trunk it shows.
StamvelmoUiterlijk dc_stamvelmo_uiterlijk();
// Close of the DC window: a sub-trunk returns to the main DC trunk after its notice.
Sluiten sluiten_dc_stamvelmo();

} // namespace velmo::trunk
