#pragma once
// The number inputs of a dialog that edits a working copy are bound to the copy: a text that is
// no number (or outside the field's bounds) is refused with the binder's message and the copy
// keeps the value it had. The copy is not the project, so a change marks nothing stale and
// stores no undo step. OK closes only once the entry still open is accepted; Cancel leaves the
// caller's records as they were, since only OK copies the working copy back, and it (or the
// close box) drops the entry still open unread, so a text it throws away is never refused.
#include <functional>
#include <memory>

class QAbstractButton;

namespace velmo::model {
class RecordBinder;
}

namespace velmo::platform {
class Form;
}

namespace velmo::dialogs {

std::unique_ptr<model::RecordBinder> working_copy_binder();

// `ok` no longer closes the form by its modal result alone: a refused entry keeps it open, also
// one that Enter ended. The buttons whose modal result is Cancel, and then the close box, drop
// the entry still open (a dialog without Cancel keeps it for its caller to end). Call it once
// the number inputs are bound.
// `accepted` runs once the entries are accepted, just before the form closes (a tool that
// recalculates on OK).
void close_when_entries_accepted(platform::Form &form, QAbstractButton *ok, model::RecordBinder &binder,
                                 std::function<void()> accepted = {});

} // namespace velmo::dialogs
