#pragma once
// The trunk report: while a print job is set, the trunk calculation ends a run that did not stop
// with the report of its trunk on the open report printer, in the print language `taal`.
#include "model/checked_array.h"
#include "model/circuit_records_fwd.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace velmo::model {
struct lijst21;
struct lijst41;
}

namespace velmo::trunk {

struct StamvelmoRun;

struct StamvelmoPrintOpdracht {
    bool kosten = false;          // the price information is printed
    bool branchomschr = false;    // the branches' descriptions are printed (the schematic)
};

// The job of the print run (`print_trunk`), or nullptr outside it.
const StamvelmoPrintOpdracht *print_trunk();

// Sets the job for its lifetime.
class PrintTrunk {
public:
    explicit PrintTrunk(const StamvelmoPrintOpdracht &job);
    ~PrintTrunk();
    PrintTrunk(const PrintTrunk &) = delete;
    PrintTrunk &operator=(const PrintTrunk &) = delete;
};

// The report of the run's trunk: `titel` after the report's title, `kort_rapport` the schematic
// alone, `vanuit_venster` the trunk window's print (a sub-trunk's device then follows the
// branches' protection choice).
void print_stamvelmo_rapport(const StamvelmoRun &run, const QString &titel, bool kort_rapport, bool vanuit_venster);

// The heading that introduces sub-trunk `a` (its description, or its number); nothing for the
// main trunk. The first form reads the AC trunk's description.
void kopje_subvelmo_nr_of_omschrijving(int a);
void kopje_subvelmo_nr_of_omschrijving(int a, const QString &omschrijving);

// What the tables and the schematic read of one trunk, for the AC and the DC trunk records
// alike (`Trunk` is the record type).
template <typename Trunk>
struct TrunkRapportBron {
    TrunkRapportBron(int nr, Trunk &trunk, const Trunk &hoofdtrunk, model::lijst1 &basis, const model::lijst1 &basis_tak,
                     model::lijst2 &zuded, model::lijst2 &zuded_tak, const model::lijst5 &schakeling, model::lijst5 &schakeling_tak)
        : v(nr), T(trunk), hoofd(hoofdtrunk), B(basis), Bb(basis_tak), K(zuded), Kb(zuded_tak), S(schakeling), Sb(schakeling_tak)
    {
    }
    int v = 0;                 // the trunk number; 0 the main trunk
    Trunk &T;
    const Trunk &hoofd;        // the main trunk of the same kind (a sub-trunk's power)
    model::lijst1 &B;
    const model::lijst1 &Bb;
    model::lijst2 &K;
    model::lijst2 &Kb;
    const model::lijst5 &S;
    model::lijst5 &Sb;
    // The module and contexts the size texts are reported under; a branch adds its row.
    int module = 4;
    int context_trunk = 41;
    int context_tak = 42;
    // Whether the calculation gives voltage drops, short-circuit currents and power factors; "-"
    // stands where it does not.
    bool wisselstroom = true;
    // A DC trunk has its voltage drops without the rest.
    bool met_spanningsverlies = false;
    bool toont_spanningsverlies() const { return wisselstroom || met_spanningsverlies; }
    const model::PArray<double, 1, 56> *cosphi_aftakking = nullptr;
    double du_stamvelmo = 0;   // % over the segments
    std::function<double()> totale_lengte;  // m over the segments
    QString sub_omschrijving;  // a sub-trunk's own description (its headings)
    bool hoofdbeveiliging = true;   // the feed device is drawn
    bool voedingsschema = false;    // the supply schema stands above the schematic
    bool branchomschr = false;      // the branches' descriptions are printed
    // The totals under the schematic; " -" where absent.
    std::optional<double> dU_totaal, kortsluitstroom_max, kortsluitstroom_min, A_totaal;
    // A DC ring's state per point (see `DcTotalen::ring_geopend`); the AC trunk's is its run's result.
    std::optional<std::array<int, 56>> ring_geopend;
};

// Parts of the report, in their order.
void print_stamvelmo_secties(const StamvelmoRun &run, const QString &titel, bool vanuit_venster);
void print_stamvelmo_tabellen(const StamvelmoRun &run);
void print_stamvelmo_schema(const StamvelmoRun &run, const QString &titel, bool kort_rapport, bool vanuit_venster);
// The AC trunk of a calculation run.
TrunkRapportBron<model::lijst41> ac_rapport_bron(const StamvelmoRun &run, bool vanuit_venster);
// The segment and branch tables and the schematic of any trunk.
template <typename Trunk>
void print_trunk_tabellen(const TrunkRapportBron<Trunk> &bron);
template <typename Trunk>
void print_trunk_schema(const TrunkRapportBron<Trunk> &bron, const QString &titel, bool kort_rapport);

// The report of DC trunk `v` (its parameters, tables and schematic) on the open report printer,
// `titel` after the report's title.
void print_dc_stamvelmo_rapport(int v, const QString &titel, bool branchomschr);

// The main device is shown in the report unless a sub-trunk printed from the trunk window has
// branches with their own devices.
bool stamvelmo_hoofdbeveiliging_getoond(int v, bool vanuit_venster);

} // namespace velmo::trunk
