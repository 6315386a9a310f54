#pragma once
// What every window's Calculate does around its own run: the offer to save a project that was
// never saved, the background backup, the taskbar's end state, and the rule that the program
// calculates one thing at a time (a Calculate pressed while another run waits for the user, in
// one of its messages, is refused).
#include <functional>

namespace velmo::files {

// The shell installs the offer to save a project that was never saved; an empty function
// removes it. Until then Calculate goes on without asking.
void installeer_opslaan_aanbod(std::function<void()> aanbod);
// Runs the installed offer, if any.
void doe_check_naargebruiker_filenognietopgeslagen();

// True while a Calculate runs.
bool berekening_loopt();

class CalculateRun {
public:
    // Claims the one calculation; claimed() is false when another run holds it, and then the
    // caller does nothing.
    CalculateRun();
    ~CalculateRun();
    CalculateRun(const CalculateRun &) = delete;
    CalculateRun &operator=(const CalculateRun &) = delete;

    bool claimed() const { return claimed_; }
    // Before the run: the save offer, then the backup of the project as it is now.
    void begin() const;
    // After the run: the taskbar shows it ended, as failed or not.
    void finish(bool failed) const;

private:
    bool claimed_ = false;
};

} // namespace velmo::files
