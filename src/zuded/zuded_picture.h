#pragma once
// The cross-section picture of the zuded in the single-zuded window: which core shapes show
// and in which colour, for the circuit and the zuded's earth and neutral.
#include "zuded/afgaand_display.h"

namespace velmo::model {
struct lijst1;
struct lijst2;
} // namespace velmo::model

namespace velmo::zuded {

// Core colours as 0xRRGGBB.
struct AderKleuren {
    unsigned L1, L2, L3, N, PE, dc_plus, dc_min;
};

// The display holds colours as the colour settings do (0xBBGGRR).
constexpr int bgr_van_rgb(unsigned rgb)
{
    return int(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

// The palette of the country and the zuded's size series: Japan (land 30) and the Japanese size
// series have their own.
AderKleuren ader_kleuren(int land, const model::lijst2 &zuded);

// Shows and colours the core shapes (`SH_1`..`SH_5`, or `SH_1_platvlak`.. for single-core
// cables laid flat), the filler and screen of a multi-core zuded and the support panel of
// single-core cables. Shapes not concerned keep their state.
void toon_velmo_plaatje(const model::lijst1 &base, const model::lijst2 &zuded, int land, AfgaandDisplay &display);

} // namespace velmo::zuded
