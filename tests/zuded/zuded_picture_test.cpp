// The cross-section picture of the zuded window: which cores show in which colour.
#include "model/lijst1.h"
#include "zuded/zuded_window_shown.h"
#include "model/lijst2.h"
#include "zuded/zuded_picture.h"

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

TEST(ZudedPicture, CoresByCircuitEarthNeutralAndPalette)
{
    // Lies outside the 24-bit colour range, so it cannot be confused with a real colour such as
    // the 0xFFFFFF in the last row.
    constexpr unsigned none = 0xFFFFFFFF;
    // Shapes fill up in order, so a colour's place depends on the other cores. With earth and
    // neutral, the flat case has 0x00FF00 on shape 4 and 0x0F67F9 on shape 5; without earth,
    // 0x0F67F9 moves up to shape 4. In single phase it sits on shape 2.
    const struct {
        const char *name;
        bool ac, three_phase, single_core, flat;
        int earth, neutral, land;
        unsigned core[5];  // colours of shapes 1..5; `none` when the shape is not touched
        bool filler;
    } cases[] = {
        {"four-core with earth", true, true, false, false, 1, 0, 0, {0x773C3C, 0x000000, 0xD2D2D2, 0x00FF00, none}, true},
        {"five-core", true, true, false, false, 1, 1, 0, {0x773C3C, 0x000000, 0xD2D2D2, 0x00FF00, 0x0F67F9}, true},
        {"earth outside (code 4)", true, true, false, false, 4, 1, 0, {0x773C3C, 0x000000, 0xD2D2D2, none, 0x0F67F9}, true},
        {"flat, earth and neutral", true, true, true, true, 1, 1, 0, {0x773C3C, 0x000000, 0xD2D2D2, 0x00FF00, 0x0F67F9}, false},
        {"flat, neutral only", true, true, true, true, 0, 1, 0, {0x773C3C, 0x000000, 0xD2D2D2, 0x0F67F9, none}, false},
        {"single phase", true, false, false, false, 1, 1, 0, {0x773C3C, 0x0F67F9, 0x00FF00, none, none}, true},
        {"DC", false, false, false, false, 0, 0, 0, {0xFB0000, 0x000000, none, none, none}, true},
        {"Japan", true, true, false, false, 1, 1, 30, {0x000000, 0xFB0000, 0x0000FF, 0x008400, 0xFFFFFF}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        model::lijst1 base;
        base.acdc_is_ac = c.ac;
        base.fasen_is_3 = c.three_phase;
        model::lijst2 zuded;
        zuded.een_aderig = c.single_core;
        zuded.platvlakgelegd = c.flat;
        zuded.aarde = c.earth;
        zuded.nul = c.neutral;
        // A fresh display for each case, so a shape set by an earlier case cannot pass for one set
        // now.
        AfgaandDisplay shown;
        toon_velmo_plaatje(base, zuded, c.land, shown);
        // Flat laying has its own set of shapes: i = 3 looks up SH_4_platvlak instead of SH_4.
        const QString suffix = c.flat ? QStringLiteral("_platvlak") : QString();
        for (int i = 0; i < 5; ++i) {
            const ControlWaarde shape = zuded_window_value(shown, QStringLiteral("SH_%1").arg(i + 1) + suffix);
            if (c.core[i] == none) {
                // Tests whether the optional is empty, not its value: a shape explicitly set to
                // hidden would fail here.
                EXPECT_FALSE(shape.visible) << i + 1;
            } else {
                EXPECT_EQ(shape.visible, std::optional<bool>(true)) << i + 1;
                EXPECT_EQ(shape.colour, std::optional<int>(bgr_van_rgb(c.core[i]))) << i + 1;
            }
        }
        // Looser than the core check: for the filler and the support, unset and hidden both count
        // as not shown.
        EXPECT_EQ(zuded_window_value(shown, QStringLiteral("SH_vulling")).visible.value_or(false), c.filler);
        EXPECT_EQ(zuded_window_value(shown, QStringLiteral("P_sh_ondersteuningenkeladerig")).visible.value_or(false),
                  c.single_core);
    }
}

} // namespace
} // namespace velmo::zuded
