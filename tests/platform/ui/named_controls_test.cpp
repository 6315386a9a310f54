// The lookup of many names over one walk of a window finds what findChild finds, also where a
// name is used twice (a panel's own control under the window's, an action of the same name as a
// control) and after the window changed since the walk.
#include "platform/ui/named_controls.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace velmo::platform {
namespace {

struct NamedTree {
    std::unique_ptr<QWidget> top = std::make_unique<QWidget>();
    template <class T, class Parent> T *add(Parent *parent, const char *name)
    {
        T *object = new T(parent);
        object->setObjectName(QString::fromLatin1(name));
        return object;
    }
};

TEST(NamedControls, FindsWhatFindChildFinds)
{
    NamedTree w;
    // Deep first child: a panel holding a frame holding "E_len"; a later direct child is also
    // "E_len" and wins in findChild (direct children first).
    auto *panel = w.add<QWidget>(w.top.get(), "panel");
    auto *frame = w.add<QWidget>(panel, "frame");
    w.add<QLineEdit>(frame, "E_len");
    w.add<QLineEdit>(panel, "E_deep_twin");
    auto *other = w.add<QWidget>(w.top.get(), "other");
    w.add<QLineEdit>(w.top.get(), "E_len");
    // Two at the same depth below different children: the first child's subtree wins.
    w.add<QLabel>(frame, "L_twin");
    w.add<QLabel>(other, "L_twin");
    w.add<QLabel>(other, "E_deep_twin");
    // An action named like a control ahead of it.
    w.add<QAction>(w.top.get(), "B_go");
    w.add<QWidget>(panel, "B_go");

    NamedControls controls(w.top.get());
    for (const char *name : {"panel", "frame", "E_len", "E_deep_twin", "other", "L_twin", "B_go", "missing"}) {
        const QString n = QString::fromLatin1(name);
        EXPECT_EQ(controls.find(n), w.top->findChild<QObject *>(n)) << name;
        EXPECT_EQ(controls.find<QWidget>(n), w.top->findChild<QWidget *>(n)) << name;
        EXPECT_EQ(controls.find<QLabel>(n), w.top->findChild<QLabel *>(n)) << name;
    }
    EXPECT_NE(controls.find<QWidget>(QStringLiteral("B_go")), nullptr) << "the widget behind the action";
}

TEST(NamedControls, AnObjectGoneOrRenamedSinceTheWalkIsLookedUpAgain)
{
    NamedTree w;
    auto *first = w.add<QLineEdit>(w.top.get(), "E_a");
    auto *panel = w.add<QWidget>(w.top.get(), "panel");
    auto *second = w.add<QLineEdit>(panel, "E_a");
    auto *renamed = w.add<QLineEdit>(w.top.get(), "E_b");
    NamedControls controls(w.top.get());
    ASSERT_EQ(controls.find(QStringLiteral("E_a")), first);
    delete first;
    EXPECT_EQ(controls.find(QStringLiteral("E_a")), second);
    renamed->setObjectName(QStringLiteral("E_c"));
    EXPECT_EQ(controls.find(QStringLiteral("E_b")), nullptr);
}

TEST(NamedControls, AGoneWindowFindsNothing)
{
    NamedTree w;
    w.add<QLineEdit>(w.top.get(), "E_a");
    NamedControls controls(w.top.get());
    w.top.reset();
    EXPECT_EQ(controls.find(QStringLiteral("E_a")), nullptr);
    EXPECT_EQ(controls.find<QLineEdit>(QStringLiteral("E_a")), nullptr);
}

} // namespace
} // namespace velmo::platform
