// Where the printed graph and its header stand: the printer's dots per screen pixel taken as
// whole numbers, the established proportions kept, and never beyond the page.
#include "print/graph_print_layout.h"

#include <gtest/gtest.h>

namespace velmo::print {
namespace {

TEST(GraphPrintLayout, WholeDotsPerPixelAndTheEstablishedProportions)
{
    // A page large enough for the arrangement as it is.
    const QSize page(100000, 100000);
    const struct {
        int dpi, ppi, factor;
    } cases[] = {{600, 96, 6}, {600, 144, 4}, {300, 96, 3}, {72, 96, 1}};
    for (const auto &c : cases) {
        const GraphPrintLayout l = graph_print_layout(QSize(900, 620), QSize(900, 250), c.dpi, c.dpi, c.ppi, page);
        EXPECT_EQ(l.fx, c.factor) << c.dpi << "/" << c.ppi;
        EXPECT_EQ(l.fy, c.factor);
        const int f = c.factor;
        EXPECT_EQ(l.graph, QRect(QPoint(180 * f, 180 * f), QPoint(1080 * f - 1, 868 * f - 1))) << c.dpi << "/" << c.ppi;
        EXPECT_EQ(l.header, QRect(QPoint(180 * f, 1048 * f), QPoint(1080 * f - 1, 1218 * f - 1)));
    }
}

TEST(GraphPrintLayout, ASmallPageTakesTheArrangementSmaller)
{
    // A4 landscape at 600 dpi: the arrangement at 6 dots per pixel would end at 6480 × 7308.
    const QSize page(7016, 4961);
    const GraphPrintLayout l = graph_print_layout(QSize(900, 620), QSize(900, 250), 600, 600, 96, page);
    EXPECT_LE(l.header.bottom(), page.height());
    EXPECT_LE(std::max(l.graph.right(), l.header.right()), page.width());
    EXPECT_LT(l.graph.bottom(), l.header.top()) << "the header stays below the graph";
    EXPECT_NEAR(double(l.graph.width()) / l.graph.height(), 900.0 / 688, 0.01) << "the proportions stay";
}

} // namespace
} // namespace velmo::print
