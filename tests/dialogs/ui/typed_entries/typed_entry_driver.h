#pragma once
// Typing into a number input of a dialog over a working copy and ending the dialog, as a user
// would: the keys go in over the selected text, then OK or Cancel. A text the field does not
// take is refused at OK with the binder's message; the dialog stays open showing the value the
// field kept, and a second OK closes it with that value.
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::test {

// Each suite opens its dialog on the shipped New, in English.
class TypedEntryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(make_shipped_new_project());
        services::taal = 1;
    }
    ScriptedScope user;
};

struct TypedEntry {
    const char *typed;
    bool refused;
    double value = 0; // what an accepted text stores
};

// The cases every number input meets; a field with bounds adds its out-of-range texts.
inline constexpr TypedEntry not_numbers[] = {{"12abc", true}, {"abc", true}, {"", true}};

// The edit a number is typed into: the control itself, or the edit of an editable list box.
inline QLineEdit *typed_edit(platform::Form &form, const char *control)
{
    QWidget *widget = form.require<QWidget>(QString::fromLatin1(control));
    if (auto *box = qobject_cast<QComboBox *>(widget))
        return box->lineEdit();
    return form.require<QLineEdit>(QString::fromLatin1(control));
}

inline void type_keys(platform::Form &form, const char *control, const QString &text)
{
    QLineEdit *edit = typed_edit(form, control);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        platform::press_key(edit, Qt::Key_Backspace);
    for (const QChar c : text)
        platform::press_key(edit, c.unicode(), Qt::NoModifier, QString(c));
}

// Types `entry` into `control` and ends with OK (`ok`) or Cancel; `shown_before` is the text the
// field showed, which a refusal brings back.
inline void enter_and_close(platform::Form &form, ScriptedScope &user, const char *control, const TypedEntry &entry, bool ok,
                            const char *cancel = "B_cancel")
{
    const QString shown_before = typed_edit(form, control)->text();
    if (entry.refused)
        user->answer_message(platform::ResultFirst, QStringLiteral("\"%1\"").arg(QString::fromLatin1(entry.typed).trimmed()));
    type_keys(form, control, QString::fromLatin1(entry.typed));
    if (ok || entry.refused) {
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        user.verify_done();
    }
    if (entry.refused) {
        EXPECT_EQ(form.modal_result(), platform::modal_none) << "a refused entry keeps the dialog open";
        EXPECT_EQ(typed_edit(form, control)->text(), shown_before);
        if (ok) {
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        }
    }
    if (!ok) {
        EXPECT_TRUE(platform::click(form, QString::fromLatin1(cancel)));
    }
}

} // namespace velmo::test
