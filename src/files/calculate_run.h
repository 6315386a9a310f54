#pragma once
// What every window's Calculate does around its own run: the offer to save a project that was
// never saved, the background backup, the taskbar's end state, and the rule that the program
// calculates one thing at a time (a Calculate pressed while another run waits for the user, in
// one of its messages, is refused). A run may go on on a worker thread (the list calculation):
// while it does, every calculation asked for on another thread is refused, and the drivers
// the run calls itself on its own thread nest in it.
#include <functional>

class QObject;

namespace velmo::files {

// A window that edits what a run on a worker reads (the list run) locks its commands while one
// goes on: `vergrendelen` is called on the user-interface thread with true as such a run starts
// and false when it has ended, and at once with true when a run is going on already. It is
// dropped with `venster`.
void bij_achtergrondrun(QObject *venster, std::function<void(bool loopt)> vergrendelen);
// The run's owner says so on the user-interface thread, before the worker starts and after it
// has ended.
void achtergrondrun_begint();
void achtergrondrun_geeindigd();
// Between the two (the user-interface thread's view).
bool achtergrondrun_loopt();

// The shell installs the offer to save a project that was never saved; an empty function
// removes it. Until then Calculate goes on without asking.
void installeer_opslaan_aanbod(std::function<void()> aanbod);
// Runs the installed offer, if any.
void doe_check_naargebruiker_filenognietopgeslagen();

// True while a Calculate runs.
bool berekening_loopt();
// True while a Calculate runs on another thread than the calling one: a driver asked for from
// here must refuse, because the run is using the records it would calculate into. A run meant
// for a worker counts as elsewhere from its claim to its release, also while the claim still
// sits on the user-interface thread before the worker takes it over and after it has handed it
// back: no command slips in at either end.
bool berekening_elders_bezig();

// True while a Calculate runs on another thread, after telling the user so: the project's own
// commands (New, Open, Save, closing the program) refuse then, since the run is writing the
// records they would write, read or replace.
bool project_wacht_op_berekening();

// True on the worker a running Calculate was moved to (below), for the life of the move.
bool berekening_op_worker();

// Moves the running Calculate to the calling thread (a worker the run continues on) for the
// life of the object, then back to the thread that held it.
class BerekeningOpDezeDraad {
public:
    BerekeningOpDezeDraad();
    ~BerekeningOpDezeDraad();
    BerekeningOpDezeDraad(const BerekeningOpDezeDraad &) = delete;
    BerekeningOpDezeDraad &operator=(const BerekeningOpDezeDraad &) = delete;

private:
    const void *vorige_;
    bool was_op_worker_;
};

class CalculateRun {
public:
    // Claims the one calculation; claimed() is false when another run holds it, and then the
    // caller does nothing. When the run holding it goes on on another thread, the user is
    // told that a calculation is running.
    CalculateRun();
    ~CalculateRun();
    CalculateRun(const CalculateRun &) = delete;
    CalculateRun &operator=(const CalculateRun &) = delete;

    bool claimed() const { return claimed_; }
    // The run goes on on a worker (the list run): from here until the claim is given up every
    // other command of this thread is refused as while the worker holds it.
    void voor_worker();
    // Before the run: the save offer, then the backup of the project as it is now.
    void begin() const;
    // After the run: the taskbar shows it ended, as failed or not.
    void finish(bool failed) const;

private:
    bool claimed_ = false;
};

} // namespace velmo::files
