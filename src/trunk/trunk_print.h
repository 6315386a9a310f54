#pragma once
// The trunk report: while a print job is set, the trunk calculation ends a run that did not stop
// with the report of its trunk on the open report printer, in the print language `taal`.
#include <QString>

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
// main trunk.
void kopje_subvelmo_nr_of_omschrijving(int a);

// Parts of the report, in their order.
void print_stamvelmo_secties(const StamvelmoRun &run, const QString &titel, bool vanuit_venster);
void print_stamvelmo_tabellen(const StamvelmoRun &run);
void print_stamvelmo_schema(const StamvelmoRun &run, const QString &titel, bool kort_rapport, bool vanuit_venster);

// The main device is shown in the report unless a sub-trunk printed from the trunk window has
// branches with their own devices.
bool stamvelmo_hoofdbeveiliging_getoond(int v, bool vanuit_venster);

} // namespace velmo::trunk
