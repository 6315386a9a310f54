#pragma once
// The PV inverter zuded wizard's rules over its working copies of the single zuded's records:
// the defaults of the three zuded kinds, the conversions between peak current and peak power,
// the raise of the conductor temperature for the low duty of PV cables, and what OK takes over
// (the DC zuded on 1.25 x Isc of its strings, the AC cables on the inverter's output at the grid's
// voltage, the DC voltage times K and the range checks).
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"


namespace velmo::pv {

// The zuded kinds, as the item index of the wizard's choice (-1: none chosen yet).
enum PVkeuze { pvkeuze_geen = -1, pvkeuze_dc = 0, pvkeuze_net = 1, pvkeuze_stand_alone = 2 };

// The load given as a current (A) or as a power (kW); the wizard uses only these two codes.
inline constexpr int pv_circuit_stroom = 50;
inline constexpr int pv_circuit_vermogen = 51;

// The four records the wizard works on.
struct PVkeuzeRecords {
    model::lijst1 basis;
    model::lijst2 zlk;
    model::lijst2 zlk_r2;
    model::lijst5 schakeling;
};

// The current the DC zuded from the panels is sized for: `piekstroom` shared by `strengen`
// strings in parallel, each of short-circuit current `isc` (STC). The PV array's own rule for a
// trunk that carries those strings, at least 1.25 x Isc of every string (IEC 60364-7-712), and
// never less than 1.25 x the array's operating current.
double pvkeuze_dc_ontwerpstroom(double piekstroom, double isc, int strengen);

// The array's operating current from the peak as typed: a power (kW) over the voltage as typed,
// without K (the cold raises the voltage, not the current); 0 without a voltage. A DC zuded this
// wizard wrote holds the current it was sized on, at least 1.25 x the operating current: shown
// again unchanged (`ontwerpstroom`), it stands for that operating current over 1.25.
double pvkeuze_dc_bedrijfsstroom(double piek, double spanning, bool vermogen, bool ontwerpstroom = false);

// A string's short-circuit current lies above its operating current: strings x Isc below the
// array's operating current cannot be the panels' and is refused.
bool pvkeuze_dc_isc_past(double bedrijfsstroom, double isc, int strengen);

// The permitted conductor temperature raised for the low duty of PV cables, by the band of the
// current limit `t`, from the type's own limit `tmax`.
int pvkeuze_verhoogde_temperatuur(int t, int tmax);

// Any load code other than a current becomes a power.
void pvkeuze_energie_invoer(model::lijst5 &schakeling);

// The DC zuded from the cells: one-phase, DC at the peak of the AC voltage, and its defaults.
void pvkeuze_dc_standaard(PVkeuzeRecords &r);
// The zuded type of the given serial number (context 0 or 8) with its own temperature limit.
void pvkeuze_velmotype(model::lijst2 &zlk, int serienr, int context);
// The AC cables behind the inverter (kind 1 or 2) and their defaults.
void pvkeuze_ac_standaard(PVkeuzeRecords &r, int kind);

// The grid the inverter feeds: its voltage (V, between the phases when three-phase) and phases.
struct PVnet {
    int Unet = 400;
    bool fasen_is_3 = true;
};

// An AC kind chosen for a zuded that holds the DC side (an earlier DC zuded of the wizard: the
// panels' voltage times K and their current): it starts from the AC side instead, at the grid's
// voltage and phases, with the inverter's output as a power: the panels' power (the voltage as
// typed times their operating current, the sized current over 1.25 where `ontwerpstroom`, or the
// peak power a DC zuded given by power holds) times the inverter's efficiency; K becomes 1.
void pvkeuze_ac_zijde(PVkeuzeRecords &r, const PVnet &net, bool ontwerpstroom);
// The settings of the whole calculation the setup changes beside the working copies: no
// selectivity asked of the upstream device and, for the DC and stand-alone kinds, the two
// notices on a small circuit with a non-adjustable thermal release kept away.
void pvkeuze_gedeelde_instellingen(int kind);

// The voltage (V) the AC cables' voltage field shows once three-phase is ticked (`drie_fasen`) or
// cleared: the field holds the voltage between the phases of a three-phase output, phase to
// neutral of a single-phase one. Either voltage of the grid's pair (`net_spanning` between its
// phases and its phase voltage), or else of 230/400 V, becomes the one of the phases chosen; any
// other voltage is one the user typed for the output and stays.
int pvkeuze_spanning_bij_fasen(int spanning, bool drie_fasen, int net_spanning);

// Power in kW of a current in A: U × I for DC, with the power factor (and √3 three-phase) for AC.
double pvkeuze_vermogen_uit_stroom(double stroom, double spanning, double cosphi, bool fasen_is_3, bool ac);
// Current in A of a power in kW at the whole voltage `spanning`; 0 at 1 V or less or a power
// factor of 0.001 or less.
double pvkeuze_stroom_uit_vermogen(double kW, int spanning, double cosphi, bool fasen_is_3, bool ac);

// What the user gave on OK, read from the fields (the yield factor: nothing for "n/a").
struct PVkeuzeInvoer {
    int keuze = pvkeuze_geen;
    double piek = 0;
    int spanning = 0;
    double k_factor = 1;
    double cosphi = 0;
    double isc = 0;   // DC: the short-circuit current (STC) of one string, A
    int strengen = 1; // DC: the strings in parallel the zuded carries
    bool piek_is_ontwerpstroom = false; // DC: the peak is the sized current of an earlier OK, unchanged
    bool fasen_is_3 = false;
    bool berekenenopbasisIbipvI2 = false;
    bool automaat_is_DC_geschikt = false;
};

struct PVkeuzeOvername {
    bool k_factor_fout = false; // K was out of 0.6..1.9 and became 1.0
    double ingevoerd = 0;       // the peak as given
    double overgenomen = 0;     // the load the zuded calculation takes (DC: its current in A)
};

// Writes what OK takes over into the working copies: the power factor, K, the phases and AC/DC,
// and the voltage: the DC zuded's × K, the AC cables' as typed (K belongs to the panels; an AC
// cable keeps K 1). The zuded's efficiency and yield factor stay as they are (out of range: 96 %
// and 100 %): the wizard does not offer them, since neither changes the zuded (a panel delivers
// its peak in full sun). The AC cables take the peak as given, at the voltage and phases of the
// inverter's output; the DC zuded takes the current of pvkeuze_dc_ontwerpstroom as its load.
PVkeuzeOvername pvkeuze_overnemen(PVkeuzeRecords &r, const PVkeuzeInvoer &invoer);

} // namespace velmo::pv
