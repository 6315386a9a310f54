#pragma once
// Sub-trunks: a branch of the main trunk (trunk 0) that feeds a trunk of its own, numbered
// 1..2000. Turning a branch into such a feeder, opening the sub-trunk in the trunk window, the
// hand-over of the feed from the main trunk's calculation, the branch rows' sub-trunk powers,
// and Close back to the main trunk. Questions and notices go through the message channel;
// what the window must show afterwards comes back as a value.
#include <QString>
#include <QStringList>

namespace velmo::model {
struct lijst1;
struct lijst21;
struct lijst41;
}

namespace velmo::trunk {

// The circuit code of a load-type item: 0..5 give 51, 10, 20, 30, 40, 52; item 6 (offered on the
// main trunk only) the sub-trunk code 66; no item (-1) or any other gives 0.
int sub_circuit_uit_item(int item);

// What a coupling or an opening did.
struct KoppelUitkomst {
    bool gelukt = true;     // false: the numbers were refused or the copy-before-open question was
    bool geopend = false;   // the window now shows the sub-trunk (`stamvelmo_volgnr`)
    bool fuse_main_verouderd = false; // the main trunk was calculated: its shown device is " ?"
};

// The load-type setter of branch row `rij` (1..55) for the chosen item: stores the circuit code
// in the shown trunk; item 6 couples a sub-trunk (the number query, the copy-before-open
// question, the take-over question and the hand-over) and may open it. The window then runs
// its row set-up.
KoppelUitkomst bepaal_sub_circuit_uit_CB_aftakkingIsmotorIndex(int rij, int item);

// The 55 lines of the sub-trunk number query: " n   (description of branch n)".
QStringList aftakking_keuzeregels(const model::lijst41 &trunk);
QStringList aftakking_keuzeregels(const model::lijst21 &trunk);

// Asks which sub-trunk branch `rij` feeds: a line chosen gives its number, a typed whole number
// 1..2000 that number; 0 when the query was cancelled or the typed text was no such number
// ("Verkeerde keuze").
int aftakking_nr_opvragen(int rij);
// The same with the query's lines given.
int aftakking_nr_opvragen(int rij, const QStringList &keuzeregels);

// Couples sub-trunk `b` to branch `c` of trunk `a` and opens it: the main trunk is calculated
// first (a branch without power yet counts 0.25 kW), with `kopie_vragen` the copy-before-open
// question, the sub-trunk takes the branch's description, the take-over question decides
// whether the zuded follow, and the feed is handed over. A number outside 1..2000 is reported
// and opens nothing. The branch link label calls it with `kopie_vragen` false.
KoppelUitkomst aanhaken_sub_stamvelmo(int a, int b, int c, bool kopie_vragen);

// The feed at branch `c` of trunk `a` becomes the supply of trunk `b`: base and switching data
// of trunk and branches (with `velmos_kopieren` their zuded too), the branches' protection
// choice, and the supply's strength from the branch point's currents (`voeding_uit_aftakpunt`).
void overnemen_fromtrunk_to_trunk(int a, int b, int c, bool velmos_kopieren);

// The supply of a sub-trunk fed at a branch point whose largest and smallest short-circuit
// currents (A) are `ik_max` and `ik_min`: a supply of known strength, the point's largest as
// its largest and its smallest (the largest when none was computed) as its smallest. The AC and
// the DC sub-trunk both take their feed this way.
void voeding_uit_aftakpunt(model::lijst1 &voeding, double ik_max, double ik_min);

// The sub-trunk that branch `rij` of `trunk` feeds: its number when the branch has the sub-trunk
// code and a number within 1..2000, else 0. A number from a file may be anything: only this one
// is used as an index.
int gekoppelde_substamvelmo(const model::lijst41 &trunk, int rij);
int gekoppelde_substamvelmo(const model::lijst21 &trunk, int rij);

// The branch of trunk 0 that feeds sub-trunk `sub`; 0 when none does.
int zoek_aftakkingnr_bij_substamvelmo(int sub);

// The branch rows of the main trunk that feed a sub-trunk, before the rows are shown: each gets
// the sub-trunk's total power and phase powers (0.25 kW when it has none) and passes its branch
// protection on to the sub-trunk's feed; a row whose number lies outside 1..2000 is reported
// and left alone. Then the trunk's own total and phase totals. On a sub-trunk only its totals.
void zet_substamvelmo_vermogens();

// How the window looks for the trunk it shows.
struct StamvelmoUiterlijk {
    bool sub = false;                 // a sub-trunk of the main trunk: Close returns to trunk 0
    int sub_nr = 0;
    int aftakking = 0;                // the branch of trunk 0 feeding it; 0 none
    QString sluiten_opschrift;        // the Close button's caption
    QString label;                    // the sub-trunk caption; empty on the main trunk
    bool omschrijving_bewerkbaar = true; // a sub-trunk's description is its branch's
};
StamvelmoUiterlijk stamvelmo_uiterlijk();
// The look of sub-trunk `sub` (0 or `is_sub` false: the main trunk's) fed by branch `aftakking`
// (0 none) whose description is `omschrijving`.
StamvelmoUiterlijk stamvelmo_uiterlijk_voor(bool is_sub, int sub, int aftakking, const QString &omschrijving);

// Close of the trunk window.
enum class Sluiten {
    venster_sluiten,      // the main trunk (or a trunk not opened as a sub-trunk) was shown
    hoofdstamvelmo_tonen, // a sub-trunk was shown: trunk 0 is shown again
    blijven,              // the user cancelled in the closing notice
};
Sluiten sluiten_stamvelmo();

} // namespace velmo::trunk
