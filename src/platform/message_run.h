#pragma once
// One Calculate or one print is a run: the checks it passes through may raise the same notice
// or question many times (a check group runs once for every size the sizing loop tries, and
// again for each pass of a coupled station). Within a run the user sees each message once; an
// identical message asked again gets the answer the user gave the first time, so a question's
// choice still applies wherever the run asks it. A run is its thread's: a calculation on a
// worker and the user-interface thread each have their own.
#include "platform/user_interaction.h"

namespace velmo::platform {

// Opens a run for its lifetime. Runs nest: an inner one (the calculation a print starts) joins
// the outer one, and what was answered is forgotten when the outermost closes.
class MessageRun {
public:
    MessageRun();
    ~MessageRun();
    MessageRun(const MessageRun &) = delete;
    MessageRun &operator=(const MessageRun &) = delete;
};

// A run over many rows (the zuded list's calculation): the same notice raised for row after row
// differs only in its context line, which names the row. While a gathering is open on its thread
// such a notice is shown once, its later occurrences get the first answer, and the rows it was
// met for are counted. An error, warning, information or tip raised while a row is named
// (`GatheringRow`) is of one kind with those of the same catalogue key and line 1 (or key alone,
// `kind_by_key`): shown for the first row, its later rows named at the end, whatever figures of
// their own its second line holds; the rows also join such a notice met before where no row was
// named (the rows' parameter set); a question is asked for its row. Opens a run as well.
class MessageGathering {
public:
    struct Gathered {
        QString line1;  // as shown, in the interface language
        int rows = 0;   // distinct rows (or context lines) it was met with
        QStringList names;  // the rows named while it was met, in the order met
        // Each named row's own text (line 1 and 2), beside `names`, where the rows' texts
        // differ: the figures a row needs mending by, which its folded box did not show.
        QStringList texts;
    };
    MessageGathering();
    ~MessageGathering();
    MessageGathering(const MessageGathering &) = delete;
    MessageGathering &operator=(const MessageGathering &) = delete;
    // The notices met for more than one row, in the order they were first shown.
    QList<Gathered> repeated() const;

private:
    MessageRun run_;
    MessageGathering *outer_ = nullptr;
};

// Names the row whose messages a gathering meets during its lifetime (the row's tag).
class GatheringRow {
public:
    explicit GatheringRow(const QString &name);
    ~GatheringRow();
    GatheringRow(const GatheringRow &) = delete;
    GatheringRow &operator=(const GatheringRow &) = delete;

private:
    QString outer_;
};

// Names the circuit a calculation sizes (the single zuded) while it runs: the notices shown for
// it (information, warnings and tips) are kept by that name. A calculation the user started on
// the circuit shows each notice anew and keeps what it showed; a recalculation the user did not
// start on it (`UnaskedRecalculation`: the station's run, which sizes the coupled single zuded
// again) shows none of those again: each gives the answer given before, whatever its context
// line, and an error it showed once in the run is not shown again with another context line.
// Questions are asked as in any run.
class CircuitMessages {
public:
    explicit CircuitMessages(const QString &circuit);
    ~CircuitMessages();
    CircuitMessages(const CircuitMessages &) = delete;
    CircuitMessages &operator=(const CircuitMessages &) = delete;

private:
    QString outer_;
    int outer_mode_ = 0;
};

// Opened around a calculation of a circuit that another module starts: the circuit the
// calculation names is recalculated, not calculated at the user's request. `Notices::None`: a
// part of it done only for the other module's own check (the station sizes the zuded's device
// to judge its own against it, before the zuded knows its load): none of its notices is told,
// each answered with its first button; the circuit's own calculation tells them.
class UnaskedRecalculation {
public:
    enum class Notices { NotAgain, None };
    explicit UnaskedRecalculation(Notices notices = Notices::NotAgain);
    ~UnaskedRecalculation();
    UnaskedRecalculation(const UnaskedRecalculation &) = delete;
    UnaskedRecalculation &operator=(const UnaskedRecalculation &) = delete;

private:
    int outer_ = 0;
};

// A message held back (`HoldErrors`), with the row it was met for (empty where none was named).
struct HeldMessage {
    MessageRequest request;
    QString row;
};
using HeldMessages = QList<HeldMessage>;

// While it lives, the errors raised on this thread outside a worker scope that offer no choice
// are held, not shown: each gets the silent user's answer, and neither it nor that answer is kept
// in the run. For a step whose outcome may not stand (a network run's row sized on feeders a
// later pass re-sizes). An error that offers a choice is the user's: what was held is shown first
// and the scope holds no more, unless `hold_questions_too` said the step's outcome is known not
// to stand. Scopes nest: the innermost holds.
class HoldErrors {
public:
    HoldErrors();
    ~HoldErrors();
    HoldErrors(const HoldErrors &) = delete;
    HoldErrors &operator=(const HoldErrors &) = delete;
    // What it has held so far, taken out of it.
    HeldMessages take();
    // Whether it still holds (`release_held_errors` was not called in it).
    bool holding() const { return holding_; }

private:
    friend void release_held_errors();
    friend void hold_questions_too();
    friend int show_message_in_run(const MessageRequest &request);
    HeldMessages held_;
    HoldErrors *outer_ = nullptr;
    bool holding_ = true;
    bool questions_ = false;
};

// The step's outcome stands after all: the innermost scope's held errors are shown now and what
// the step raises from here on is shown as it comes, its answers used.
void release_held_errors();
// The step's outcome will not stand: the innermost scope, while it holds, holds the errors that
// offer a choice too, each given the silent answer.
void hold_questions_too();

// Shows held messages now, in the run as they would have been shown, each for its row; they
// count once, where they were raised.
void show_held(const HeldMessages &held);

// True while a run is open.
bool message_run_open();

// Shows the message through the installed interaction; within a run, a message with the same
// kind, texts and buttons as one already answered in it is not shown again and gives that
// answer. A press of the request's `again_button` (its help, after which the caller shows the
// message again) is not kept.
int show_message_in_run(const MessageRequest &request);

// The messages raised on this thread, shown or answered from what was kept, are counted; a row
// that could not be sized names the first one raised while it was sized as its reason.
quint64 messages_on_this_thread();
// The lines of a message as its box shows them.
struct RaisedMessage {
    QString line1;
    QString line2;
};
// The first message raised on this thread after `count` were, of the last few kept; empty when
// none was.
RaisedMessage first_message_after(quint64 count);

} // namespace velmo::platform
