// A wrapping row heading keeps the measures it works out for its text, font and width: a
// language switch or a zoom after the window asked for them must give the measures of the new
// text and font, as a heading made afresh with them gives.
#include "trunk/ui/wrapping_heading.h"

#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace velmo::trunk {
namespace {

// The measures of a heading made afresh with `kop`'s text and font, and QLabel's own height.
void expect_as_made_afresh(const WrappingHeading &kop)
{
    WrappingHeading vers;
    vers.setFont(kop.font());
    vers.setText(kop.text());
    EXPECT_EQ(kop.sizeHint(), vers.sizeHint());
    EXPECT_EQ(kop.minimumSizeHint(), vers.minimumSizeHint());
    EXPECT_EQ(kop.speling(), vers.speling());
    for (const int breedte : {kop.minimumSizeHint().width(), kop.sizeHint().width(), 2 * kop.sizeHint().width()})
        EXPECT_EQ(kop.heightForWidth(breedte), static_cast<const QLabel &>(kop).QLabel::heightForWidth(breedte)) << breedte;
}

TEST(WrappingHeading, ItsMeasuresFollowANewTextAndANewFont)
{
    WrappingHeading kop;
    kop.setText(QStringLiteral(" Nr"));
    const QSize kort = kop.sizeHint();
    const int kort_smal = kop.heightForWidth(kop.minimumSizeHint().width());
    expect_as_made_afresh(kop);

    // Another language: a longer heading of several words, which wraps at its narrowest.
    kop.setText(QStringLiteral(" Nummer der ersten Abzweigung"));
    EXPECT_GT(kop.sizeHint().width(), kort.width());
    EXPECT_GT(kop.heightForWidth(kop.minimumSizeHint().width()), kort_smal);
    EXPECT_GE(kop.heightForWidth(kop.minimumSizeHint().width()), 2 * kop.fontMetrics().lineSpacing());
    expect_as_made_afresh(kop);

    // A zoom: the larger font makes the one line wider and each line higher.
    const QSize gewoon = kop.sizeHint();
    QFont groter = kop.font();
    groter.setPointSizeF(groter.pointSizeF() * 1.5);
    kop.setFont(groter);
    EXPECT_GT(kop.sizeHint().width(), gewoon.width());
    EXPECT_GT(kop.sizeHint().height(), gewoon.height());
    expect_as_made_afresh(kop);

    // What it gives up narrows its hint, never below its narrowest.
    const int een_regel = kop.sizeHint().width();
    kop.geef_ruimte(kop.speling() / 2);
    EXPECT_EQ(kop.sizeHint().width(), een_regel - kop.speling() / 2);
    kop.geef_ruimte(kop.speling() + 50);
    EXPECT_EQ(kop.sizeHint().width(), kop.minimumSizeHint().width());
}

} // namespace
} // namespace velmo::trunk
