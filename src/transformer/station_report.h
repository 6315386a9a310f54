#pragma once
// The printed report of the transformer station: the table of contents, the medium-voltage network
// and its zuded, the transformers with their installation data and secondary currents, the
// generators, the generator sub-distributor, the single-core arrangement and the supply drawing.
// The station calculation prints it at the end of a run of the transformer window while a print
// job is set.
#include <functional>

namespace velmo::transformer {

struct StationPrintJob {
    // Opens the print job, prints `report` on it and completes the document; false when the job
    // did not complete.
    std::function<bool(const std::function<void()> &report)> run;
    // The user's choice to include the calculation information in the zuded sections.
    bool with_calculation_info = false;
};

// The job of the print run (`print_trafo`), or nullptr outside it.
const StationPrintJob *print_trafo();

// Sets the job for its lifetime.
class PrintTrafo {
public:
    explicit PrintTrafo(const StationPrintJob &job);
    ~PrintTrafo();
    PrintTrafo(const PrintTrafo &) = delete;
    PrintTrafo &operator=(const PrintTrafo &) = delete;
};

// The report on the open report printer, in the print language `taal`, from the records and
// results of the last station run.
void print_station_report(bool with_calculation_info);

} // namespace velmo::transformer
