// Columns of panels stand side by side while the width holds them and go under each other
// where it does not, so that a zoomed window scrolls down and never sideways.
#include "platform/ui/column_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmo::platform {
namespace {

// A panel of a fixed width and height at the top of a column of its own, as a window's column is.
QFrame *add_column(QHBoxLayout &row, QWidget &parent, const char *name, int width, int height)
{
    auto *column = new QVBoxLayout;
    auto *panel = new QFrame(&parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFixedSize(width, height);
    column->addWidget(panel);
    column->addStretch();
    row.addLayout(column);
    return panel;
}

struct Columns {
    QWidget content;
    QFrame *supply = nullptr, *load = nullptr, *zuded = nullptr;
    ColumnLayout *layout = nullptr;

    Columns()
    {
        auto *row = new QHBoxLayout(&content);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        supply = add_column(*row, content, "supply", 300, 200);
        load = add_column(*row, content, "load", 250, 500);
        zuded = add_column(*row, content, "zuded", 320, 250);
        layout = make_column_wrap(content);
    }

    void lay_out(int width)
    {
        content.resize(width, layout->heightForWidth(width));
        layout->setGeometry(QRect(0, 0, width, layout->heightForWidth(width)));
    }
};

TEST(ColumnLayout, ColumnsThatFitStandSideBySideInTheirOrder)
{
    Columns c;
    c.lay_out(900);
    EXPECT_EQ(c.supply->y(), 0);
    EXPECT_EQ(c.load->y(), 0);
    EXPECT_EQ(c.zuded->y(), 0);
    EXPECT_LT(c.supply->x(), c.load->x());
    EXPECT_LT(c.load->x(), c.zuded->x());
    EXPECT_EQ(c.layout->sizeHint().width(), 300 + 250 + 320 + 2 * 10);
    EXPECT_EQ(c.layout->heightForWidth(900), 500);
}

TEST(ColumnLayout, AColumnThatDoesNotFitGoesUnderTheShortestAndOnlyTheHeightGrows)
{
    Columns c;
    // The row needs 890 pixels; two columns 650.
    c.lay_out(700);
    EXPECT_EQ(c.load->y(), 0);
    EXPECT_EQ(c.zuded->x(), c.supply->x());
    EXPECT_EQ(c.zuded->y(), 200 + 10);
    EXPECT_LE(c.load->geometry().right(), 699);
    EXPECT_EQ(c.layout->heightForWidth(700), 500);
    // One column under the other where not even two fit; the widest sets the least width.
    EXPECT_EQ(c.layout->minimumSize().width(), 320);
    EXPECT_EQ(c.layout->heightForWidth(400), 200 + 500 + 250 + 2 * 10);
}

// A scroll area of tall content (a window's inputs) beside another column keeps its short hint
// and scrolls itself; once under it in the same lane it takes its content's full height, so its
// controls are not clipped under the column that follows.
TEST(ColumnLayout, AScrollAreaUnderAnotherColumnTakesItsContentsFullHeight)
{
    QWidget content;
    auto *row = new QHBoxLayout(&content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto *inputs = new QScrollArea(&content);
    inputs->setWidgetResizable(true);
    auto *inner = new QFrame;
    inner->setMinimumSize(300, 1500);
    inputs->setWidget(inner);
    inputs->setMinimumWidth(320);
    row->addWidget(inputs);
    add_column(*row, content, "results", 400, 300);
    ColumnLayout *layout = make_column_wrap(content);
    const int full = 1500 + 2 * inputs->frameWidth();
    ASSERT_LT(inputs->sizeHint().height(), full);

    const auto lay_out = [&](int width) {
        const int height = layout->heightForWidth(width);
        content.resize(width, height);
        layout->setGeometry(QRect(0, 0, width, height));
    };
    lay_out(800);
    EXPECT_LT(inputs->height(), full);
    lay_out(500);
    EXPECT_EQ(inputs->height(), full);
    auto *results = content.findChild<QFrame *>(QStringLiteral("results"));
    EXPECT_GE(results->y(), inputs->geometry().bottom());
    EXPECT_EQ(layout->heightForWidth(500), full + 10 + 300);
}

} // namespace
} // namespace velmo::platform
