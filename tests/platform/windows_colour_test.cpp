#include "platform/design_scale.h"
#include "platform/windows_colour.h"

#include <gtest/gtest.h>

using namespace velmo::platform;

TEST(WindowsColour, NamesNumbersAndShades)
{
    const struct { const char *text; int value; Rgb rgb; } cases[] = {
        {"clRed", 0x0000FF, {255, 0, 0}},
        {"clblue", 0xFF0000, {0, 0, 255}},
        {"CLLIME", 0x00FF00, {0, 255, 0}},
        {"clNavy", 0x800000, {0, 0, 128}},
        {"clSilver", 0xC0C0C0, {192, 192, 192}},
        {"clYellow", 0x00FFFF, {255, 255, 0}},
        {"clAqua", 0xFFFF00, {0, 255, 255}},
        {"clWhite", 0xFFFFFF, {255, 255, 255}},
        {"clBtnFace", static_cast<int>(0xFF00000F), {240, 240, 240}},
        {"clWindow", static_cast<int>(0xFF000005), {255, 255, 255}},
        {"clInfoBk", static_cast<int>(0xFF000018), {255, 255, 225}},
        {"$0080FF00", 0x80FF00, {0, 255, 128}},
        {"16645629", 16645629, {253, 253, 253}},   // the near white of the value dialog
        {"$FF00000F", static_cast<int>(0xFF00000F), {240, 240, 240}},
    };
    for (const auto &c : cases) {
        const std::optional<int> value = colour_from_text(QString::fromLatin1(c.text));
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(*value, c.value) << c.text;
        EXPECT_EQ(colour_rgb(*value), std::optional<Rgb>(c.rgb)) << c.text;
        if (c.text[0] != '$' && c.text[0] != '1') {
            EXPECT_EQ(colour_name(c.value).toLower(), QString::fromLatin1(c.text).toLower()) << c.text;
        }
    }
    EXPECT_EQ(windows_colour(255, 128, 0), 0x0080FF);   // orange of the warning symbol
    EXPECT_EQ(colour_from_text(QStringLiteral("clLtGray")), colours::clSilver);
    EXPECT_EQ(colour_name(colours::clSilver), QStringLiteral("clSilver"));
    EXPECT_FALSE(colour_rgb(colours::clNone).has_value());
    EXPECT_FALSE(colour_rgb(colours::clDefault).has_value());
    for (const char *bad : {"clPink", "", "$XYZ", "12a", "$1FFFFFFFF"})
        EXPECT_FALSE(colour_from_text(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(DesignScale, ScreenAndZoomFactorsRoundHalvesToEven)
{
    const double saved = screen_factor();
    const struct { double screen; double zoom; double design; int pixels; } cases[] = {
        {1.0, 1.0, 615, 615},   {1.25, 1.0, 615, 769},  {1.5, 1.0, 5, 8},   // 7.5 -> 8
        {1.5, 1.0, 3, 4},       // 4.5 -> 4
        {1.0, 1.25, 10, 12},    // 12.5 -> 12
        {1.0, 0.5, 5, 2},       // 2.5 -> 2
        {1.0, 0.5, 7, 4},       // 3.5 -> 4
        {2.0, 0.85, 150, 255},
    };
    for (const auto &c : cases) {
        set_screen_factor(c.screen);
        EXPECT_EQ(design_to_pixels(c.design, c.zoom), c.pixels) << c.screen << " " << c.zoom << " " << c.design;
    }
    set_screen_factor(0);
    EXPECT_EQ(screen_factor(), 1.0);
    set_screen_factor(1.5);
    EXPECT_EQ(pixels_to_design(design_to_pixels(201)), 201);
    set_screen_factor(saved);
}
