#pragma once
// The calculated zuded list printed as single zudeds: every complete row handed to the
// single-zuded calculation as the row transfer hands it and printed as that calculation's own
// report, one after the other on the open print job. The per-zuded pages of the result window
// print the list's sizing: a contents page first, the list's supply zuded a report of its own,
// a trunk row the trunk's report, every other row checked at the size, parallel count and
// device the list gave it (a page whose checks fail there says so). Every row as a single zuded
// (the list window's menu) sizes each row again on its own, without the network.
//
// A row whose calculation stops is not printed; the job goes on with the next row and says at
// its end which rows were left out (the contents page marks them too).
#include <QList>
#include <QString>

#include <functional>
#include <memory>

namespace velmo::model {
struct DataModel;
struct ProgramState;
}

namespace velmo::list {

// One calculation of the single zuded on its records as a printing run titled `titel`; with
// `afdrukken` its report, as a sheet of the list, onto the open print job, `voor_het_rapport`
// run first (a new page) once the calculation did not stop; `kosten`: the report's calculation
// information as the print-job dialog chose it.
// `maat_van_de_lijst`: the records hold the row as the list sized it, which the sheet checks
// and prints, never sizes again.
struct VelmobladOpdracht {
    QString titel;
    bool afdrukken = false;
    bool kosten = false;
    std::function<void()> voor_het_rapport;
    bool maat_van_de_lijst = false;
};
// The list cannot reach the single-zuded calculation: the shell installs it. False when the
// calculation stopped; nothing is printed then.
using VelmobladBerekening = std::function<bool(const VelmobladOpdracht &opdracht)>;

// What a job says in the list window's status bar as it goes.
using VelmobladStatus = std::function<void(const QString &text)>;

struct VelmobladenUitkomst {
    QList<int> niet_afgedrukt;  // the rows left out, 0 for the supply zuded
    bool trunk_gestopt = false; // a trunk calculation stopped
};

// The per-zuded pages onto the open report printer: the contents, the supply zuded when
// `met_voeding`, then every complete row (a trunk row through the trunk calculation's report).
// Each row is first calculated without printing, so that the contents can say which rows will
// not be printed.
VelmobladenUitkomst druk_velmobladen(bool met_voeding, bool kosten, const VelmobladBerekening &berekening,
                                     const VelmobladStatus &status);

// Every complete row calculated as a single zuded on its own, its report onto the open report
// printer, each after the first on a new page; the report header names the row's tag.
VelmobladenUitkomst druk_losse_velmos(bool kosten, const VelmobladBerekening &berekening, const VelmobladStatus &status);

// The rows left out, for the closing status ("3, 7"; "Mains" for the supply) in `taal`.
QString niet_afgedrukte_regels(const QList<int> &rows, int taal);

// Everything the transfers and the single-zuded calculations of a job change beside the print
// itself: the single zuded the engineer has open (its records, its coupling to the
// transformer, the display level its window shows), the station a coupled calculation runs,
// the trunk shown. The job's print choices (`printinfo` but its description) stay.
class EnkeleVelmoBewaard {
public:
    EnkeleVelmoBewaard();
    ~EnkeleVelmoBewaard();
    EnkeleVelmoBewaard(const EnkeleVelmoBewaard &) = delete;
    EnkeleVelmoBewaard &operator=(const EnkeleVelmoBewaard &) = delete;

private:
    struct Kopie;
    std::unique_ptr<Kopie> kopie_;
};

}  // namespace velmo::list
