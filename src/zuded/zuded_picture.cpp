#include "zuded/zuded_picture.h"

#include "model/lijst1.h"
#include "model/lijst2.h"

namespace velmo::zuded {

namespace {

constexpr int land_japan = 30;
constexpr int size_series_japan = 3;

} // namespace

AderKleuren ader_kleuren(int land, const model::lijst2 &zuded)
{
    if (land == land_japan || zuded.is_awg == size_series_japan)
        // Black, red and blue phases with a white neutral, as Japanese three-phase cores run.
        return {0x000000, 0xFB0000, 0x0000FF, 0xFFFFFF, 0x008400, 0xFB0000, 0x000000};
    return {0x773C3C, 0x000000, 0xD2D2D2, 0x0F67F9, 0x00FF00, 0xFB0000, 0x000000};
}

void toon_velmo_plaatje(const model::lijst1 &base, const model::lijst2 &zuded, int land, AfgaandDisplay &display)
{
    const AderKleuren kleur = ader_kleuren(land, zuded);
    const bool aarde = zuded.aarde > 0 && zuded.aarde != 4;
    const bool nul = zuded.nul > 0;
    const bool plat = zuded.een_aderig && zuded.platvlakgelegd;
    ZudedWindowResults &u1 = display.velmou1;
    const auto ader = [&](int nr, unsigned rgb) {
        ControlWaarde &shape = (plat ? u1.aders_platvlak : u1.aders)[nr];
        shape.visible = true;
        shape.colour = bgr_van_rgb(rgb);
    };

    if (zuded.een_aderig)
        // The support under single-core cables (the window places it below the lowest core).
        u1.sh_ondersteuning.visible = true;

    if (!base.acdc_is_ac) {
        ader(1, kleur.dc_plus);
        ader(2, kleur.dc_min);
        if (aarde)
            ader(3, kleur.PE);
    } else if (base.fasen_is_3) {
        ader(1, kleur.L1);
        ader(2, kleur.L2);
        ader(3, kleur.L3);
        if (plat) {
            // Flat single-core cables have room for two more in a row.
            if (aarde && nul) {
                ader(4, kleur.PE);
                ader(5, 0x0F67F9);
            } else if (aarde) {
                ader(4, kleur.PE);
            } else if (nul) {
                ader(4, kleur.N);
            }
        } else {
            if (aarde)
                ader(4, kleur.PE);
            if (nul)
                ader(5, kleur.N);
        }
    } else {
        ader(1, kleur.L1);
        ader(2, kleur.N);
        if (aarde)
            ader(3, kleur.PE);
    }

    if (!zuded.een_aderig) {
        u1.sh_vulling.visible = true;
        if (zuded.afgeschermd > 0)
            u1.sh_afscherming.visible = true;
    }
}

} // namespace velmo::zuded
