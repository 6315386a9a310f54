#pragma once
// The estimate of a supply's short-circuit strength from facts that are usually known: where the
// circuit is connected, the size of the transformer, distributor or grid connection, an extra
// mains zuded and whether the protection limits the current. Each answer is an item index, -1
// while unanswered.
namespace velmo::model {
struct lijst1;
}

namespace velmo::dialogs {

struct KortsluitSchatting {
    int aansluiting = -1;        // 0 direct on the main distributor, 1 in the installation, 2 a regulated supply
    double trafo_kVA = 0;        // the transformer size for a direct connection; 0 none chosen
    int aangesloten = -1;        // in the installation: 0 a distributor, 1 a grid connection
    int grootte_verdeler = -1;   // 0 very large .. 4 a 63 A lamp distributor
    int netaansluiting = -1;     // 0 "<80 A" .. 6 ">6300 kVA"
    int afstand = -1;            // 0 not long, 1 long (unanswered counts as long)
    int extravelmo = -1;         // 0 no, 1 short thick, 2 not long, 3 long
    int limiterend = -1;         // 0 no, 1 yes
};

// The transformer sizes offered for a direct connection, in kVA.
inline constexpr int trafo_groottes[] = {50, 100, 160, 250, 400, 500, 630, 800, 1000, 1250, 1600, 2000, 3000};

// Writes the estimate into `basis` as known short-circuit currents (`model::SupplyKind::currents_in_kA`): the maximum I in
// kA, the minimum 0.8 × I, the same unlimited values and the R/X that goes with I. A transformer
// on the main distributor gives the largest current IEC 60909-0 allows for its size at the
// circuit's voltage, read from the standard transformer table. A regulated
// supply (`model::SupplyKind::dc_unit`) is left alone; an answer that gives no size keeps the stored maximum.
void berekenen_geschat_kortsluitvermogen(const KortsluitSchatting &answers, model::lijst1 &basis);

} // namespace velmo::dialogs
