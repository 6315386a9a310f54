#pragma once
// What one calculation of the single outgoing zuded shows in the single-zuded window, as values
// apart from any control: the result groups fill it, the window puts each value on the control
// that shows it (`zuded/ui/zuded_window_results_apply`), tests read it without a window. A
// member the run left empty leaves its control as it shows.
#include <QString>

#include <array>
#include <optional>

namespace velmo::zuded {

// What a run set of one shown result: its text, whether it shows, whether it takes input, its
// width (design pixels, the criterion bar), its hint and its colour (background or fill, as the
// colour settings hold it, 0xBBGGRR).
struct ControlWaarde {
    std::optional<QString> text;
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<int> width;
    std::optional<QString> hint;
    std::optional<int> colour;
};

struct ZudedWindowResults {
    // The load: its power (in the power box and in the schema), rated current and cos φ as the
    // calculation derived them, and the oversizing the user asked for.
    ControlWaarde kw, vermogen_in_schema, nom_stroom, cosinus, overdimensionering;
    // The device and, with a device in series, route 2's: its rating and the schema's caption.
    ControlWaarde zekering, zekering_r2, veiligheid_in_schema, veiligheid_in_schema_r2;
    // The upstream device's rating, and the parallel devices needed where one is out of range.
    ControlWaarde zekering_voorbev, parallel_buiten_bereik, parallel_buiten_bereik_label;
    // The breaking capacity needed at the device (coloured by the check).
    ControlWaarde icu;
    // The criterion that decided the size (its text without the marker below) and the
    // criterion bar.
    ControlWaarde keuze, bargraaf;
    // The marker behind the criterion when the capacitive current made the zuded larger.
    QString keuze_toevoeging;
    // The zuded: its construction (label, with the hint, and field), outer diameter, net price
    // and mounting time.
    ControlWaarde doorsnede_label, doorsnede, dikte, netto_prijs, montage_tijd;
    // The voltage dip at the supply point during the short circuit.
    ControlWaarde kortsluiting_spanningsdaling;
    // CO₂ per kWh of the losses, and its unit.
    ControlWaarde co2_kwh, co2_kwh_eenheid;
    // The extra supply cables' drops on the primary side and their breaking capacity.
    std::array<ControlWaarde, 3> extravelmo_du_prim;
    ControlWaarde extravelmo_icu;
    // The IEC 60287 notice.
    ControlWaarde iec60287;
    // The cross-section picture: the size and parallel captions, the core shapes 1..5 (round,
    // or laid flat; element 0 unused), filler, screen and the support of single-core cables.
    ControlWaarde sh_mm2, sh_parallel;
    std::array<ControlWaarde, 6> aders, aders_platvlak;
    ControlWaarde sh_vulling, sh_afscherming, sh_ondersteuning;

    // The criterion's text as the window shows it: with the marker behind it, once.
    QString keuze_tekst() const;
};

// What the run shows in the extra supply cables window: the zuded the cables feed (its length
// and construction) and its load, the supply's current and short-circuit currents or its dip
// during the fault, and whether the cables are thick enough.
struct ExtraCablesWindowResults {
    ControlWaarde lengte, constructie, vermogen;
    ControlWaarde dudaling_kortsluitstroom1, dudaling_kortsluitstroom2;
    ControlWaarde dik_genoeg;
};

} // namespace velmo::zuded
