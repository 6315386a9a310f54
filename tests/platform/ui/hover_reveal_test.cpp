// Auxiliary buttons show while the mouse is over their panel or the focus is inside it, and only
// while the reveal applies; veiled, they keep their room, their own visibility and their clicks.
#include "platform/ui/hover_reveal.h"

#include "platform/ui/modal_driver.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmo::platform {
namespace {

void send(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

struct Window {
    QWidget window;
    QWidget *panel = new QWidget(&window);
    QWidget *other = new QWidget(&window);
    QLineEdit *field = new QLineEdit(panel);
    QPushButton *tool = new QPushButton(QStringLiteral("..."), panel);
    QLineEdit *outside = new QLineEdit(other);
    bool applies = true;

    Window()
    {
        auto *row = new QHBoxLayout(panel);
        row->addWidget(field);
        row->addWidget(tool);
        auto *columns = new QHBoxLayout(&window);
        columns->addWidget(panel);
        columns->addWidget(other);
        new QHBoxLayout(other);
        other->layout()->addWidget(outside);
        new HoverReveal({panel}, {tool}, [this] { return applies; });
    }
};

TEST(HoverReveal, TheMouseOverThePanelShowsTheButtons)
{
    Window w;
    w.window.show();
    const struct {
        bool applies;
        QEvent::Type event;
        bool shown;
    } steps[] = {{true, QEvent::Enter, true}, {true, QEvent::Leave, false}, {true, QEvent::Enter, true},
                 {true, QEvent::Leave, false}, {false, QEvent::Leave, true}, {false, QEvent::Enter, true},
                 {true, QEvent::Leave, false}};
    EXPECT_TRUE(veiled(w.tool)) << "veiled from the start";
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        w.applies = steps[step].applies;
        send(w.panel, steps[step].event);
        EXPECT_EQ(veiled(w.tool), !steps[step].shown) << "step " << step;
    }
}

// A veiled button keeps its room in the layout and stays visible to the layout, Tab and clicks;
// what the window hides stays hidden when the mouse comes.
TEST(HoverReveal, AVeiledButtonKeepsItsPlaceAndItsOwnVisibility)
{
    Window w;
    w.window.resize(400, 60);
    w.window.show();
    const QRect place = w.tool->geometry();
    ASSERT_TRUE(veiled(w.tool));
    EXPECT_TRUE(w.tool->isVisible());
    int clicks = 0;
    QObject::connect(w.tool, &QPushButton::clicked, [&clicks] { ++clicks; });
    send(w.panel, QEvent::Enter);
    EXPECT_EQ(w.tool->geometry(), place);
    w.tool->click();
    EXPECT_EQ(clicks, 1);

    w.tool->hide();
    send(w.panel, QEvent::Leave);
    send(w.panel, QEvent::Enter);
    EXPECT_TRUE(w.tool->isHidden()) << "the reveal does not show what the window hid";
}

// Tab from the panel's field lands on the button, which is shown while the focus is there.
TEST(HoverReveal, TheFocusInsideThePanelShowsTheButtons)
{
    Window w;
    w.window.show();
    QApplication::setActiveWindow(&w.window);
    w.outside->setFocus();
    ASSERT_TRUE(w.outside->hasFocus());
    EXPECT_TRUE(veiled(w.tool));
    w.field->setFocus();
    EXPECT_FALSE(veiled(w.tool)) << "the focus in the panel shows its buttons";
    press_key(w.field, Qt::Key_Tab);
    EXPECT_TRUE(w.tool->hasFocus()) << "Tab reaches the button";
    EXPECT_FALSE(veiled(w.tool));
    w.outside->setFocus();
    EXPECT_TRUE(veiled(w.tool)) << "the focus gone, the button veils again";
}

} // namespace
} // namespace velmo::platform
