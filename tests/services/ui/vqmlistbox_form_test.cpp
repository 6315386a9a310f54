#include "../test_scopes.h"
#include "platform/ui/control_properties.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "services/ui/vqmlistbox_form.h"
#include "support/scripted.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace velmo::services;
using namespace velmo::platform;

namespace {

// The list picker filled with marked items and their descriptions, as a type picker fills it.
class ListPicker : public ::testing::Test {
protected:
    ListPicker()
    {
        const QStringList items = {"  XLPE 3x2.5", "  Cable cu", "  CAB-alu", "  cabxyz", "  NYY cu", "* Cu flex"};
        form.list()->clear();
        form.list()->addItems(items);
        for (const QString &item : items)
            descriptions.append(QStringLiteral("about") + item);
    }

    void set_up(bool picker)
    {
        form.do_vqmlistbox_settings({438, 720, 0, 0, 0x00FFFFFF, QStringLiteral("-"), descriptions,
                                    QStringLiteral("Kies"), QStringLiteral("Choose"), QStringLiteral("Wählen"),
                                    -1, picker, true, true, false});
    }
    // Types the characters into the window as a user would.
    static void type(Form &f, const QString &text)
    {
        for (QChar c : text)
            press_key(f, Qt::Key_unknown, Qt::NoModifier, QString(c));
    }
    int row() const { return form.selected_index(); }
    QString label() const { return form.findChild<QLabel *>(QStringLiteral("Label1"))->text(); }
    QComboBox *search() const { return form.findChild<QComboBox *>(QStringLiteral("CbB_zoek")); }
    QPushButton *button(const char *name) const { return form.findChild<QPushButton *>(QString::fromLatin1(name)); }

    Tvqmlistbox_form &form = vqmlistbox_form();
    QStringList descriptions;
    LanguageScope english{1};
    velmo::test::ScriptedScope user;
    ModalDriver driver;
};

} // namespace

TEST_F(ListPicker, TypeAheadSkipsTheMarkingAndIgnoresCase)
{
    set_up(true);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("  Choose"));
    EXPECT_EQ(caption(button("B_close")), QStringLiteral("&Select"));
    EXPECT_EQ(label(), QString());
    driver.expect([&](Form &f) {
        type(f, QStringLiteral("ca"));
        EXPECT_EQ(row(), 1);
        EXPECT_EQ(label(), QStringLiteral("about  Cable cu"));
        type(f, QStringLiteral("bX"));
        EXPECT_EQ(row(), 3);
        // No item starts with the five letters: the selection stays.
        type(f, QStringLiteral("q"));
        EXPECT_EQ(row(), 3);
        // A sixth letter only starts again; the seventh begins a new word.
        type(f, QStringLiteral("x"));
        EXPECT_EQ(row(), 3);
        type(f, QStringLiteral("n"));
        EXPECT_EQ(row(), 4);
        // A space starts again as well.
        type(f, QStringLiteral(" c"));
        EXPECT_EQ(row(), 1);
        press_key(f, Qt::Key_Return);
    });
    EXPECT_EQ(form.show_modal(), modal_ok);
    EXPECT_EQ(row(), 1);
}

TEST_F(ListPicker, FindAndFindNextWalkTheMatches)
{
    set_up(true);
    driver.expect([&](Form &f) {
        ASSERT_TRUE(click(f, QStringLiteral("B_zoek")));
        EXPECT_TRUE(search()->isVisible());
        EXPECT_TRUE(f.focusWidget() == search() || search()->isAncestorOf(f.focusWidget()));
        search()->setEditText(QStringLiteral("cu"));
        ASSERT_TRUE(click(f, QStringLiteral("B_zoek")));
        EXPECT_EQ(row(), 1);
        EXPECT_TRUE(button("B_zoeknext")->isVisible());
        press_key(f, Qt::Key_F3);
        EXPECT_EQ(row(), 4);
        press_key(f, Qt::Key_F3);
        EXPECT_EQ(row(), 5);
        EXPECT_EQ(label(), QStringLiteral("about* Cu flex"));
        press_key(f, Qt::Key_F3);
        EXPECT_FALSE(button("B_zoeknext")->isVisible());
        EXPECT_EQ(row(), 5);
        // The same text twice goes into the history once.
        const int history = search()->count();
        EXPECT_GE(search()->findText(QStringLiteral("cu")), 0);
        ASSERT_TRUE(click(f, QStringLiteral("B_zoek")));
        EXPECT_EQ(search()->count(), history);
        ASSERT_TRUE(click(f, QStringLiteral("B_cancel")));
    });
    user->answer_message(ResultFirst, QStringLiteral("Nothing more to be found"));
    EXPECT_EQ(form.show_modal(), modal_cancel);
    // Cancel hands back no item, whatever was marked.
    EXPECT_EQ(row(), -1);
}

TEST_F(ListPicker, TypingInTheSearchBoxIsNoTypeAhead)
{
    set_up(true);
    driver.expect([&](Form &f) {
        press_key(f, Qt::Key_F, Qt::ControlModifier);
        ASSERT_TRUE(search()->isVisible());
        search()->setEditText(QString());
        type(f, QStringLiteral("nyy"));
        EXPECT_EQ(row(), -1);
        EXPECT_EQ(search()->currentText(), QStringLiteral("nyy"));
        // Enter in the search box searches instead of closing.
        press_key(f, Qt::Key_Return);
        EXPECT_EQ(row(), 4);
        EXPECT_EQ(f.modal_result(), modal_none);
        ASSERT_TRUE(click(f, QStringLiteral("B_close")));
    });
    EXPECT_EQ(form.show_modal(), modal_ok);
    EXPECT_EQ(row(), 4);
    EXPECT_GE(search()->findText(QStringLiteral("nyy")), 0);
}

TEST_F(ListPicker, InformationModeHasOnlyOk)
{
    set_up(false);
    form.do_vqmlistbox_settings({300, 400, 10, 20, 0x00FFFFFF, QStringLiteral("the hierarchy"), descriptions,
                                QStringLiteral("Kies"), QStringLiteral("Overview"), QStringLiteral("Wählen"),
                                -1, false, false, false, true});
    EXPECT_EQ(caption(button("B_close")), QStringLiteral("OK"));
    EXPECT_EQ(label(), QStringLiteral("the hierarchy"));
    EXPECT_TRUE(button("B_cancel")->isHidden());
    EXPECT_TRUE(button("B_zoek")->isHidden());
    driver.expect([&](Form &f) {
        EXPECT_EQ(f.focusWidget(), button("B_close"));
        press_key(f, Qt::Key_Return);
    });
    EXPECT_EQ(form.show_modal(), modal_ok);
}

TEST_F(ListPicker, ScreenTextsReachTheDescribedControlsByName)
{
    ASSERT_TRUE(set_property(QStringLiteral("vqmlistbox_form"), QStringLiteral("B_zoek"), QStringLiteral("Caption"),
                             QStringLiteral("&Suchen")).ok());
    EXPECT_EQ(caption(button("B_zoek")), QStringLiteral("&Suchen"));
    ASSERT_TRUE(set_property(QStringLiteral("vqmlistbox_form"), QStringLiteral("ListBox1"), QStringLiteral("Hint"),
                             QStringLiteral("a\rb")).ok());
    EXPECT_EQ(form.list()->toolTip(), QStringLiteral("a\nb"));
    EXPECT_EQ(set_property(QStringLiteral("vqmlistbox_form"), QStringLiteral("B_Zoek"), QStringLiteral("Caption"),
                           QStringLiteral("x")).error,
              PropertyError::UnknownControl);
}
