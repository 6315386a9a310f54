#include "platform/ui/rounded_shape.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace velmo::platform;

namespace {

// The outline is the widget's mask: the corners are cut by quarter ellipses of the given size,
// the middle and the edges' centres stay, and the outline follows a resize.
TEST(RoundedShape, CornersAreCutByTheirEllipsesAndFollowTheSize)
{
    const struct {
        int corner_width, corner_height;
        bool keeps_5_5;
    } cases[] = {
        // (5, 5) lies inside a corner ellipse 30 by 33 and outside one 40 by 44.
        {30, 33, true},
        {40, 44, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.corner_width << " x " << c.corner_height);
        QWidget widget;
        widget.resize(200, 100);
        widget.show();
        set_rounded_shape(&widget, c.corner_width, c.corner_height);
        const QRegion mask = widget.mask();
        ASSERT_FALSE(mask.isEmpty());
        EXPECT_TRUE(widget.rect().contains(mask.boundingRect()));
        EXPECT_FALSE(mask.contains(QPoint(0, 0)));
        EXPECT_FALSE(mask.contains(QPoint(199, 99)));
        EXPECT_TRUE(mask.contains(QPoint(100, 50)));
        EXPECT_TRUE(mask.contains(QPoint(100, 1)));
        EXPECT_TRUE(mask.contains(QPoint(1, 50)));
        EXPECT_EQ(mask.contains(QPoint(5, 5)), c.keeps_5_5);

        widget.resize(400, 60);
        EXPECT_TRUE(widget.mask().contains(QPoint(300, 30)));
        EXPECT_FALSE(widget.mask().contains(QPoint(399, 0)));
    }
}

TEST(RoundedShape, ALaterCallGivesTheNewCorners)
{
    QWidget widget;
    widget.resize(200, 100);
    widget.show();
    set_rounded_shape(&widget, 40, 44);
    set_rounded_shape(&widget, 30, 33);
    EXPECT_TRUE(widget.mask().contains(QPoint(5, 5)));
    // The earlier corners no longer come back with a resize.
    widget.resize(200, 101);
    EXPECT_TRUE(widget.mask().contains(QPoint(5, 5)));
}

} // namespace
