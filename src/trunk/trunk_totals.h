#pragma once
// Small shared operations on a trunk's records: its total power and the share of each phase,
// its total segment length, the copy of another trunk before one is opened, and the place of a
// branch's load kind in the branch rows' load-type lists.
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace velmo::model {
enum class Place;
struct lijst21;
struct lijst41;
}

namespace velmo::trunk {

// The factor of the trunk's real load (`werkelijkebelasting` is kept in percent).
double belastingsfactor(const model::lijst41 &trunk);

// Total power in kW of trunk `nr` (its loads and, for trunk 0, its sub-trunks) with each
// phase's share (without the load and simultaneity factors) in L1..L3. Starts the trunk's
// phase counter at 0 and leaves it where the rotation ended.
double bereken_totale_vermogen_stamvelmo(int nr, double &L1, double &L2, double &L3);

// Total segment length in m of the current trunk; with `met_ring` a ring's closing segment
// counts too. A trunk of two or more branches without any length gets 5 m on segment 1.
double bereken_totale_lengte_stamvelmo(bool met_ring);

// Before trunk `nr` is opened: open it as it is, or copy another trunk into it first. True:
// go on and open it.
bool check_makenkopie_stamvelmo_bevor_openen_stamvelmo_tbv_u4_u5(int nr);

// The branches in use: the highest row from 55 down to 2 with a power above 0.0001 kW, else 1.
void bepaal_variabele_aantal_aftakkingen(model::lijst41 &trunk);
void bepaal_variabele_aantal_aftakkingen(model::lijst21 &trunk);

// The question before a trunk `nr` is opened and, for a copy, the number of the trunk to copy
// from, whose own description `omschrijving` gives: 0 to open it as it is, the number to copy
// from, or nothing when the user cancelled or gave a wrong number.
std::optional<int> kies_kopie_bron(int nr, const std::function<QString(int)> &omschrijving);

// The ten records of trunk `van` and its branches (`trunk` and `branch`: the AC or the DC
// places) copied into those of trunk `naar`.
void kopieer_trunk_records(model::Place trunk, model::Place branch, int van, int naar);

// The question before trunk `nr` of `trunks` (the AC or the DC trunk records, with their
// places `trunk` and `branch`) is opened, and the copy it asks for: the source's trunk record
// with `nr`'s own description, and its ten records. False when the user cancelled.
template <class Trunks>
bool kopie_maken_voor_openen(Trunks &trunks, model::Place trunk, model::Place branch, int nr)
{
    const auto &bronnen = std::as_const(trunks);
    const std::optional<int> bron = kies_kopie_bron(nr, [&bronnen](int i) { return bronnen[i].sub_omschr[0]; });
    if (!bron)
        return false;
    const int s = *bron;
    if (s == 0 || s == nr)
        return true;
    const QString omschr = bronnen[nr].sub_omschr[0];
    trunks[nr] = bronnen[s];
    trunks[nr].sub_omschr[0] = omschr;
    kopieer_trunk_records(trunk, branch, s, nr);
    return true;
}

// The position of a circuit code in the branch load-type list (0 for any code not offered).
int bepaal_CB_aftakkingIsmotorIndex_uit_circuit(int circuit);

} // namespace velmo::trunk
