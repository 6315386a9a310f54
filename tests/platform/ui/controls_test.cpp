#include "platform/design_scale.h"
#include "platform/ui/controls.h"
#include "platform/ui/dock_layout.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "platform/windows_colour.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <climits>
#include <limits>

using namespace velmo::platform;

TEST(Controls, AcceleratorMarksAreRemovedAsShown)
{
    const struct { const char *caption; const char *shown; } cases[] = {
        {"&OK", "OK"}, {"O&penen", "Openen"}, {"Niet meer &tonen", "Niet meer tonen"},
        {"R&&D", "R&D"}, {"fout&", "fout&"}, {"", ""}, {"&&&Ja", "&Ja"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(strip_accelerators(QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown)) << c.caption;
}

TEST(Controls, ColoursReachThePalette)
{
    Form form(QStringLiteral("colour_form"));
    auto *panel = new Panel(&form);
    auto *button = new QPushButton(&form);
    set_colour(panel, colours::clSilver);
    set_colour(button, windows_colour(255, 128, 0));
    set_colour(&form, 16645629);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(192, 192, 192));
    EXPECT_EQ(button->palette().color(QPalette::Button), QColor(255, 128, 0));
    EXPECT_EQ(colour(&form), 16645629);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(253, 253, 253));
    set_font_colour(panel, colours::clBlue);
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(to_qcolor(colours::clBtnFace), QColor(240, 240, 240));
    EXPECT_EQ(from_qcolor(QColor(0, 0, 128)), colours::clNavy);
    EXPECT_EQ(from_qcolor(QColor(Qt::transparent)), colours::clNone);
}

// A control coloured again with the colours it has keeps following its panel in the roles it
// does not set, and takes the style's colour back on clDefault.
TEST(Controls, ColoursSetAgainStillFollowThePanel)
{
    Form form(QStringLiteral("recolour_form"));
    auto *panel = new Panel(&form);
    auto *edit = new QLineEdit(panel);
    for (int again = 0; again < 2; ++again) {
        set_colour(edit, colours::clYellow);
        set_font_colour(edit, colours::clBlue);
    }
    set_colour(panel, colours::clSilver);
    set_colour(edit, colours::clYellow);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0, 0, 255));
    EXPECT_EQ(edit->palette().color(QPalette::Window), QColor(192, 192, 192));
    set_colour(panel, colours::clWhite);
    EXPECT_EQ(edit->palette().color(QPalette::Window), QColor(255, 255, 255));
    set_colour(edit, colours::clDefault);
    EXPECT_EQ(edit->palette().color(QPalette::Base), QApplication::palette(edit).color(QPalette::Base));
    EXPECT_EQ(colour(edit), from_qcolor(QApplication::palette(edit).color(QPalette::Base)));
    // A colour the control shows only through its panel becomes its own when set.
    auto *inheriting = new QLineEdit(panel);
    QPalette yellow_base = panel->palette();
    yellow_base.setColor(QPalette::Base, QColor(255, 255, 0));
    panel->setPalette(yellow_base);
    set_colour(inheriting, colours::clYellow);
    QPalette white_base = panel->palette();
    white_base.setColor(QPalette::Base, QColor(255, 255, 255));
    panel->setPalette(white_base);
    EXPECT_EQ(inheriting->palette().color(QPalette::Base), QColor(255, 255, 0));
}

// Both colours in one step leave a control as the two steps do: the same colours, the same roles
// of its own (so that it follows its panel alike in the others), the same filled background.
TEST(Controls, BothColoursAtOnceAreTheTwoStepsInOne)
{
    const struct { int background, font; } cases[] = {
        {colours::clYellow, colours::clBlue}, {colours::clDefault, colours::clDefault},
        {colours::clNone, colours::clRed}, {windows_colour(255, 224, 224), colours::clDefault},
    };
    for (const auto &c : cases) {
        for (const bool label : {false, true}) {
            Form form(QStringLiteral("both_colours_form"));
            auto *panel = new Panel(&form);
            set_colour(panel, colours::clSilver);
            const auto make = [&]() -> QWidget * { return label ? static_cast<QWidget *>(new QLabel(panel)) : new QLineEdit(panel); };
            QWidget *two_steps = make();
            QWidget *one_step = make();
            set_colour(two_steps, c.background);
            set_font_colour(two_steps, c.font);
            set_colours(one_step, c.background, c.font);
            const auto same = [&](const char *when) {
                EXPECT_EQ(one_step->palette(), two_steps->palette()) << c.background << " " << label << " " << when;
                EXPECT_EQ(one_step->palette().resolveMask(), two_steps->palette().resolveMask()) << c.background << " " << when;
                EXPECT_EQ(colour(one_step), colour(two_steps)) << c.background << " " << when;
                EXPECT_EQ(one_step->autoFillBackground(), two_steps->autoFillBackground()) << c.background << " " << when;
            };
            same("set");
            set_colour(panel, colours::clWhite);
            same("after the panel's colour");
        }
    }
}

TEST(Controls, DesignGeometryFollowsScreenFactorAndZoom)
{
    const double saved = screen_factor();
    set_screen_factor(1.5);
    Form form(QStringLiteral("geometry_form"));
    auto *button = new QPushButton(&form);
    auto *label = new QLabel(&form);
    QFont font = label->font();
    font.setPointSize(10);
    label->setFont(font);
    set_design_geometry(button, 105, 125, 90, 25);
    EXPECT_EQ(button->geometry(), QRect(158, 188, 135, 38));   // 157.5 -> 158, 187.5 -> 188, 37.5 -> 38
    EXPECT_EQ(design_geometry(button), QRect(105, 125, 90, 25));
    set_design_left(button, 7);
    EXPECT_EQ(button->geometry(), QRect(10, 188, 135, 38));     // 10.5 -> 10

    form.scale_by(120);
    EXPECT_DOUBLE_EQ(form.zoom(), 1.2);
    EXPECT_EQ(button->geometry(), QRect(12, 226, 162, 46));     // 225.6 -> 226, 45.6 -> 46
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 12.0);
    set_design_geometry(label, 10, 10, 100, 20);                // later placements use the zoom too
    EXPECT_EQ(label->geometry(), QRect(18, 18, 180, 36));

    form.scale_by(1000000);                                     // the zoom stops at ten times
    EXPECT_DOUBLE_EQ(form.zoom(), 10.0);
    EXPECT_EQ(label->geometry(), QRect(150, 150, 1500, 300));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 100.0);
    set_screen_factor(saved);
}

// A panel under a style sheet (the zuded window's guide) takes its parent's font once only;
// a zoom scales its texts all the same, and a second zoom scales them once more, not twice.
TEST(Controls, AZoomScalesTheFontsUnderAStyleSheet)
{
    Form form(QStringLiteral("sheet_form"));
    auto *panel = new QFrame(&form);
    panel->setStyleSheet(QStringLiteral("QFrame { background-color: rgb(255, 181, 106); }"));
    auto *label = new QLabel(QStringLiteral("Guide"), panel);
    form.show();
    QApplication::processEvents();
    const double design = label->font().pointSizeF();
    ASSERT_GT(design, 0);
    form.scale_by(150);
    EXPECT_DOUBLE_EQ(panel->font().pointSizeF(), design * 1.5);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), design * 1.5);
    form.scale_by(200);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), design * 3);
}

TEST(Controls, RoundingStopsAtTheEndsOfInt)
{
    const struct { double value; int rounded; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {1e300, INT_MAX}, {-1e300, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), INT_MAX},
    };
    for (const auto &c : cases)
        EXPECT_EQ(round_half_even(c.value), c.rounded) << c.value;
}

TEST(Controls, DockedControlsShareTheParent)
{
    Form form(QStringLiteral("dock_form"));
    auto *top = new Panel(&form);
    auto *bottom = new Panel(&form);
    auto *left = new Panel(&form);
    auto *fill = new QLabel(&form);
    auto *free = new QPushButton(&form);
    top->resize(10, 75);
    bottom->resize(10, 28);
    left->resize(7, 10);
    free->setGeometry(300, 300, 20, 20);
    dock(fill, Dock::Fill);   // docked first, laid out last
    dock(top, Dock::Top);
    dock(bottom, Dock::Bottom);
    dock(left, Dock::Left);
    form.resize(438, 720);
    form.layout()->setGeometry(form.rect());
    EXPECT_EQ(top->geometry(), QRect(0, 0, 438, 75));
    EXPECT_EQ(bottom->geometry(), QRect(0, 692, 438, 28));
    EXPECT_EQ(left->geometry(), QRect(0, 75, 7, 617));
    EXPECT_EQ(fill->geometry(), QRect(7, 75, 431, 617));
    EXPECT_EQ(free->geometry(), QRect(300, 300, 20, 20));
}

TEST(Controls, RightClickOpensThePopupMenu)
{
    Form form(QStringLiteral("popup_form"));
    auto *image = new QLabel(&form);
    auto *menu = new QMenu(&form);
    menu->addAction(QStringLiteral("Aanvraagformulier"));
    set_popup_menu(image, menu);
    form.show();
    Q_EMIT image->customContextMenuRequested(QPoint(3, 3));
    EXPECT_TRUE(menu->isVisible());
    menu->hide();
    set_popup_menu(image, nullptr);
    Q_EMIT image->customContextMenuRequested(QPoint(3, 3));
    EXPECT_FALSE(menu->isVisible());
}
