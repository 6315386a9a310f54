#pragma once
// The results of the last PV array calculation as values, apart from any control: the PV array
// window shows them and the PV report prints them. Entries of strings beyond the array, and of
// trunk segments that were not sized, are 0 (their cross-sections empty).
#include "model/checked_array.h"

#include <QString>

namespace velmo::pv {

template <class T>
using PerNiveau = model::PArray<model::PArray<T, 1, 36>, 1, 2>; // [1 trunk, 2 string][string 1..36]

// The life-cycle totals over every zuded one run sized.
struct LcaTotalen {
    double gewicht_kern = 0;
    double gewicht_isolatie = 0;
    double gewicht_mantel = 0;
    double aanslag_materiaal_kern = 0;
    double aanslag_materiaal_isolatie = 0;
    double aanslag_materiaal_afscherming = 0;
    double aanslag_materiaal_mantel = 0;
    double emissie_transport = 0;
    double emissie_energieverlies = 0;
    bool operator==(const LcaTotalen &) const = default;
};

struct PvResultaat {
    PerNiveau<double> du_berekend{};   // % over each trunk segment [1][i] and string zuded [2][i], at the operating current
    PerNiveau<double> I_berekend{};    // A each carries in operation (Impp based)
    PerNiveau<double> I_ontwerp{};     // A each was sized for (1.25 x Isc on DC, see pv_strings.h; at least its device's rating)
    PerNiveau<QString> doorsnede{};    // the cross-section texts of the result boxes; empty, " -" or " 2x…"
    model::PArray<int, 1, 36> spanning{}; // V each string zuded was sized at (one panel's with micro inverters)
    double string_zekering = 0;        // A; the strings' gPV fuse rating, 0 without string fuses
    double kWopbrengst = 0;            // W after the inverter and the zuded losses, of the last run that gave one
    double paneelvermogen_opbrengst = 0; // W of one panel (Umpp x Impp) in that run: the yield tool takes the two together
    LcaTotalen lca;
    // The totals of the last run, as the window's result area shows them; a run that stops
    // leaves them empty.
    bool totalen_bereikt = false;      // the yield button shows from then on, until a New or an Open
    double langste_route = 0;          // m
    double du_langste_route = 0;       // %
    double piekvermogen = 0;           // W
    double verlies = 0;                // W in all zuded
    QString spanning_totaal;           // "408" or "340-408"
    QString stroom_totaal;             // " 35.4"
    QString langsteafstand;            // " 45"
    QString du_langstevelmo;           // " 0.8"
    QString kWtotaal;                  // " 12.03"
    QString verlies_eenheid;           // "W / %" or "kW / %"; empty when not computed
    QString verlies_tekst;             // " 96 / 0.8"
    QString opbrengst_tekst;           // "11.57 kW"
    // The interface language the run wrote its texts and figures in (-1: no run wrote them).
    int taal = -1;
};

PvResultaat &pv_resultaat();

// Forgets every result: a New or an opened project has not been calculated yet.
void vergeet_pv_resultaat();

} // namespace velmo::pv
