#pragma once
// What a user does in one input of a window, for the tests that drive windows by hand: a text
// typed key by key over what the control showed (the focus then leaves it), an item chosen, a
// box ticked.
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace velmo::test {

inline void type_into(platform::Form &form, const char *name, const QString &text)
{
    QWidget *target = form.require<QWidget>(QString::fromLatin1(name));
    QWidget *edit = target;
    if (auto *box = qobject_cast<QComboBox *>(target)) {
        box->lineEdit()->selectAll();
        edit = box->lineEdit();
    } else if (auto *line = qobject_cast<QLineEdit *>(target)) {
        line->selectAll();
    } else if (auto *spin = qobject_cast<QSpinBox *>(target)) {
        spin->selectAll();
    }
    for (const QChar c : text)
        platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &out);
}

inline void choose_item(platform::Form &form, const char *name, int index)
{
    auto *box = form.require<QComboBox>(QString::fromLatin1(name));
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

inline void tick_box(platform::Form &form, const char *name, bool checked)
{
    auto *box = form.require<QCheckBox>(QString::fromLatin1(name));
    box->setChecked(checked);
    Q_EMIT box->clicked(checked);
}

// One input's action, as a table of cases names it.
struct UserAction {
    enum Kind { typed, chosen, ticked } kind;
    const char *text = "";
    int item = 0;
};
inline UserAction typed(const char *text) { return {UserAction::typed, text}; }
inline UserAction chosen(int item) { return {UserAction::chosen, "", item}; }
inline UserAction ticked(bool on) { return {UserAction::ticked, "", on ? 1 : 0}; }

inline void act(platform::Form &form, const char *control, const UserAction &action)
{
    switch (action.kind) {
    case UserAction::typed: type_into(form, control, QString::fromLatin1(action.text)); break;
    case UserAction::chosen: choose_item(form, control, action.item); break;
    case UserAction::ticked: tick_box(form, control, action.item != 0); break;
    }
}

} // namespace velmo::test
