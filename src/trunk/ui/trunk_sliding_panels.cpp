#include "trunk/ui/trunk_sliding_panels.h"

#include "model/animation_setting.h"
#include "platform/ui/hover_reveal.h"

#include <QWidget>

namespace velmo::trunk {

void installeer_schuivende_knoppenpanelen(QWidget &venster)
{
    static const struct {
        const char *onder, *boven;
    } hoeken[] = {
        {"P_knoppenlinksboven_onder", "P_knoppenlinksboven_boven"},
        {"P_knoppen_rechtsboven_onder", "P_knoppen_rechtsboven_boven"},
    };
    for (const auto &hoek : hoeken) {
        auto *onder = venster.findChild<QWidget *>(QLatin1String(hoek.onder));
        auto *boven = venster.findChild<QWidget *>(QLatin1String(hoek.boven));
        // The upper part is veiled, not hidden: the corner keeps its size, so nothing below moves
        // when it slides in.
        if (onder && boven)
            new platform::HoverReveal({onder}, {boven}, [] { return model::animatie(); });
    }
}

} // namespace velmo::trunk
