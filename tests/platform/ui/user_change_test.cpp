#include "platform/ui/control_properties.h"
#include "platform/ui/form.h"
#include "platform/ui/memo.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/user_change.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace velmo::platform;

// Each control counts its user changes; program writes must leave the count alone, user
// input must raise it.
TEST(UserChange, ProgramWritesDoNotLookLikeUserEdits)
{
    Form form(QStringLiteral("change_form"));
    auto *edit = new QLineEdit(&form);
    auto *pick = new QComboBox(&form);
    auto *typed = new QComboBox(&form);
    auto *check = new QCheckBox(&form);
    auto *memo = new Memo(&form);
    auto *group = new RadioGroup(&form);
    auto *spin = new QSpinBox(&form);
    edit->setObjectName(QStringLiteral("E_lengte"));
    pick->addItems({QStringLiteral("a"), QStringLiteral("b")});
    typed->setEditable(true);
    typed->addItems({QStringLiteral("1"), QStringLiteral("2")});
    group->set_items({QStringLiteral("x"), QStringLiteral("y")});

    int edits = 0, picks = 0, types = 0, checks = 0, memos = 0, groups = 0, spins = 0;
    ASSERT_TRUE(on_user_change(edit, [&] { ++edits; }));
    ASSERT_TRUE(on_user_change(pick, [&] { ++picks; }));
    ASSERT_TRUE(on_user_change(typed, [&] { ++types; }));
    ASSERT_TRUE(on_user_change(check, [&] { ++checks; }));
    ASSERT_TRUE(on_user_change(memo, [&] { ++memos; }));
    ASSERT_TRUE(on_user_change(group, [&] { ++groups; }));
    ASSERT_TRUE(on_user_change(spin, [&] { ++spins; }));
    EXPECT_FALSE(on_user_change(new QWidget(&form), [] {}));

    // Program writes.
    edit->setText(QStringLiteral("12"));
    ASSERT_TRUE(set_property(QStringLiteral("change_form"), QStringLiteral("E_lengte"), QStringLiteral("Text"),
                             QStringLiteral("13")).ok());
    pick->setCurrentIndex(1);
    typed->setCurrentIndex(1);
    typed->setEditText(QStringLiteral("7"));
    check->setChecked(true);
    memo->setPlainText(QStringLiteral("regel"));
    memo->appendPlainText(QStringLiteral("nog een"));
    group->set_item_index(1);
    spin->setValue(3);
    EXPECT_EQ(edits + picks + types + checks + memos + groups + spins, 0);

    // The user.
    form.show();
    press_key(edit, Qt::Key_4, Qt::NoModifier, QStringLiteral("4"));
    Q_EMIT pick->activated(0);   // what the popup sends when the user picks an item
    press_key(typed->lineEdit(), Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
    check->click();
    press_key(memo, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    group->findChildren<QAbstractButton *>().first()->click();
    press_key(spin, Qt::Key_Up);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(types, 1);
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(memos, 1);
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(spin->value(), 4);
    EXPECT_EQ(edit->text(), QStringLiteral("134"));
    EXPECT_EQ(group->item_index(), 0);

    // A program write after a user edit is still a program write.
    edit->setText(QStringLiteral("1"));
    typed->setEditText(QStringLiteral("8"));
    spin->setValue(9);
    EXPECT_EQ(edits, 1);
    EXPECT_EQ(types, 1);
    EXPECT_EQ(spins, 1);
}
