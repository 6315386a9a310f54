#pragma once
// The binding of a window's input controls to the fields of the records they edit. A window
// lists, per panel, which control edits which field (named as the record's field table names
// it), how the control's text or state becomes the value (decimal comma, °F and ft to °C and m)
// and what runs after the write: the question, notice or refill the field asks for. One binder
// then fills the controls from the records and writes back on the user's own change only,
// never when the program fills a control.
#include "model/field_descriptor.h"
#include "model/record_fields.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class QWidget;

namespace velmo::model {

// One field of one record, reached through the record's field table. The record is fetched
// on every use, so a binding outlives a New or an Open that replaces the records' contents.
class FieldRef {
public:
    FieldRef() = default;
    // `path` names a field of the record, or a field of a nested record
    // ("manteleigenschappen.mantelkleur"). An unknown name is a program fault:
    // std::logic_error naming the record and the path.
    FieldRef(const RecordDescriptor &type, std::function<void *()> record, const char *path);

    explicit operator bool() const { return bool(record_); }
    double get() const;
    // Whole-number and byte fields take the value rounded, Boolean fields "not 0".
    void set(double value) const;
    FieldType type() const;

private:
    std::function<void *()> record_;
    std::vector<const FieldDescriptor *> chain_;
    void *element() const;
};

// The field `path` of the record that `get()` returns (a record with a field table).
template <class Get>
FieldRef field_of(Get get, const char *path)
{
    using R = std::remove_cvref_t<decltype(get())>;
    return FieldRef(describe<R>(), [get] { return static_cast<void *>(&get()); }, path);
}

// How the control's text or state becomes a value.
enum class Reading {
    number,         // the text as a real
    whole_number,   // the text as a whole number ("12.5" is no whole number)
    item_index,     // the chosen item of a choice box
    item_plus_one,  // the chosen item + 1
    checked,        // the state of a check box: 1 or 0
    spin_value,     // the value of a spin box
};

// The unit the control shows; the record holds metres and °C.
enum class Unit { none, length, temperature };

// What a text that is no valid number does.
enum class OnInvalid {
    store_read,     // store what was read up to the first wrong character (0 when nothing)
    ignore,         // store nothing; no stale mark and no undo step unless the step asks
    store_fallback, // beep, store and show the binding's fallback value
};

// The number a text holds up to its first wrong character, after the decimal comma became a
// point; `valid` is false when anything but blanks follows or nothing valid precedes it.
struct TypedValue {
    double value = 0;
    bool valid = false;
};
TypedValue read_typed_number(const QString &text);
TypedValue read_typed_whole_number(const QString &text);

// What the binder passes to a binding's step after the write; the step may change what follows.
struct Change {
    QWidget *control = nullptr;
    QString text;        // the control's text, as typed
    double value = 0;    // the value written, in the record's unit
    bool valid = true;   // false for a text that was no valid number
    bool marks_stale = true; // the window's results no longer belong to its inputs
    bool undo = true;        // store an undo step
};

struct FieldBinding {
    QWidget *control = nullptr;
    FieldRef field{};   // none: the step alone handles the change
    Reading reading = Reading::number;
    Unit unit = Unit::none;
    OnInvalid on_invalid = OnInvalid::store_read;
    double fallback = 0;
    QString fallback_text{}; // shown for store_fallback; empty: the fallback formatted
    // The text shown for the stored value (already in the control's unit); none: the value
    // with its decimals as far as they matter.
    std::function<QString(double shown)> format{};
    // Runs after the write (or instead of it, without a field).
    std::function<void(Change &)> step{};
    bool marks_stale = true;
    bool undo = true;
    // Only digits, the decimal comma and point and Backspace reach the field: no sign, no
    // letters (a typed character outside these is dropped).
    bool digits_only = false;
    // The step waits until the user has finished the entry (Enter, the focus leaves, or
    // finish_pending) while every key still writes the field: a notice or correction about
    // "400" should not come up at the "4".
    bool step_when_done = false;
    // A number beyond the 32-bit range of a whole-number field is not stored: the field keeps
    // its value and this runs instead of the step (to say so); none: the value is kept at the
    // field's bound.
    std::function<void(Change &)> out_of_range{};
};

// Drops every typed character but the digits, ',' and '.' on its way into the edit (or the
// edit of the choice box); keys that type nothing (arrows, Backspace, Enter) pass.
void install_number_key_filter(QWidget *control);

class RecordBinder {
public:
    // `mark_stale` and `store_undo` are the window's own: run after a step, in that order, as
    // the change asks.
    RecordBinder(std::function<void()> mark_stale, std::function<void()> store_undo);
    ~RecordBinder();
    RecordBinder(const RecordBinder &) = delete;
    RecordBinder &operator=(const RecordBinder &) = delete;

    // Adds a binding and hooks its control's user change. Editable number boxes lose their
    // inline completion, so that what the user types stays what is stored.
    void bind(FieldBinding binding);
    bool binds(const QWidget *control) const;
    // True while the user's change of this control runs: a refill leaves its text alone.
    bool is_editing(const QWidget *control) const { return control && control == editing_; }

    // The control shows its field as the record holds it, without running a handler.
    void fill(QWidget *control) const;
    void fill_all() const;

    // The value the control's text or state gives now, in the record's unit.
    std::optional<double> read(const QWidget *control) const;

    // Runs the steps still waiting for the end of an entry (before a calculation).
    void finish_pending();

    // Runs the control's change as if the user had made it (menu items that pick a value for
    // the user take this path).
    void user_changed(QWidget *control);

private:
    const FieldBinding *find(const QWidget *control) const;
    void changed(const FieldBinding &binding, bool done);
    void run_step(const FieldBinding &binding, Change &change);

    std::function<void()> mark_stale_;
    std::function<void()> store_undo_;
    std::vector<std::unique_ptr<FieldBinding>> bindings_;
    QWidget *editing_ = nullptr; // the control whose change runs now
    const FieldBinding *pending_ = nullptr; // typed into, its step not yet run
    Change pending_change_;
    // A window's controls outlive its binder (they go with the window's base), and a control
    // losing the focus then still finishes its entry: the binder ends its connections first.
    std::vector<QMetaObject::Connection> connections_;
};

// The value in the control's unit, and back, by the unit setting (°C with m, °F with ft).
double to_shown_unit(Unit unit, double value);
double from_shown_unit(Unit unit, double shown);

} // namespace velmo::model
