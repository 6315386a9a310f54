#pragma once
// What the supply diagram above the list shows, decided from the records alone: the list's own
// supply (its supply zuded, a step-up transformer or UPS, up to three extra cables with their
// substations) or the transformer module's medium-voltage busbar with its transformers and
// generators. The window only applies the decision to its pictures and labels.
#include "model/supply_choice.h"

#include <QString>

#include <array>
#include <optional>

namespace velmo::model {
struct DataModel;
}

namespace velmo::list {

// The picture of the step-up or UPS symbol.
enum class StepupPlaatje { geen, stepup, ups };

// One generator of the station: its cable to the medium-voltage busbar or to the low-voltage
// busbar, its symbol, and its two labels.
struct GeneratorZichtbaar {
    bool velmo_ms = false;
    bool velmo = false;
    bool symbool = false;
    bool labels = false;
};

// Which elements of the diagram show; the window maps each member to its controls.
struct SchemaZichtbaar {
    std::array<bool, 5> trafo{};    // transformer k (1..4) with its cable
    bool ms_zijde = false;          // the medium-voltage busbar, the transformer busbar and their labels
    bool trafo_velmo = false;       // the transformer zuded to the main distributor
    std::array<bool, 4> extravelmo_beeld{};  // the line through extra cable n (1..3)
    bool tbv_generatoren = false;   // the generators' busbar beside the transformer zuded
    bool mainsvelmo = false;        // the list's own supply zuded with its size and length
    bool verdeler_bovengrid = false;
    bool stepup_spanningen = false;  // the step-up transformer's two voltages
    bool ups_beeld = false;
    bool stepup_beeld = false;
    bool velmo_ups_stepup = false;
    bool busbar_ik_1 = false;
    bool busbar_ik_2 = false;
    bool rail_g_ms = false;  // the generators' medium-voltage busbar
    std::array<GeneratorZichtbaar, 7> generator{};  // generator k (1..6)
};

// The labels' new texts; a label left empty keeps the text it has.
struct SchemaTeksten {
    std::optional<QString> stepup_v_prim;    // the step-up's primary voltage
    std::optional<QString> stepup_v_sec;     // its secondary voltage
    std::optional<QString> supplyvoltage;    // the list's supply voltage
    std::optional<QString> overdimensionering;
    std::optional<QString> primkanttrafo;    // the transformers' medium voltage
    std::optional<QString> seckanttrafo;     // their low voltage
    std::optional<QString> doorsnede_trafovelmo;
    std::optional<QString> kva_trafo;
    std::array<std::optional<QString>, 7> generator{};  // generator k's (1..6) power
};

struct VoedingsSchema {
    SchemaZichtbaar zichtbaar;
    SchemaTeksten tekst;
    // Design pixels right of the supply zuded's image for the elements that move sideways.
    int trafo_velmo_links = 0;
    int doorsnede_trafovelmo_links = 0;
    StepupPlaatje stepup_plaatje = StepupPlaatje::geen;
    // The busbar's short-circuit label sits under the transformer busbar (else above the main
    // distributor).
    bool busbar_ik_onder_rail = false;
    // The supply voltage field of the list options dialog.
    QString supply_unet;
};

// The extra supply cables (index 1..3): whether each is there, with its labels and substation,
// and the size text of its first label (its second is emptied).
struct ExtraVelmoSchema {
    std::array<bool, 4> aanwezig{};
    std::array<QString, 4> doorsnede{};
};

// The transformer window's texts of its zuded to the main distributor, which the diagram
// repeats.
struct TrafoVelmoTeksten {
    QString lengte;
    QString doorsnede;
};

// The whole diagram (`zet_schema`) in language `taal`.
VoedingsSchema bepaal_schema_u5(const model::DataModel &m, const TrafoVelmoTeksten &trafovelmo, int taal);
// The extra cables' labels and substation panels (`zet_extravelmo_in_formu5`).
ExtraVelmoSchema bepaal_extravelmo_u5(const model::DataModel &m);

// "10 kV" for a whole number of kilovolts, else two decimals with a point ("10.50 kV").
QString middenspanning_tekst(double volt);
// "630 kVA" up to 2400 kVA, "2.401 MVA" above (every figure), prefixed "2 x " for two or more
// transformers.
QString trafo_vermogen_tekst(int kva, int aantal);

// The supply kind a transformer command leaves: the currents in kA and the station stay, any
// other becomes the station when the module feeds the list, else the currents in kA.
model::SupplyKind kortsluitvermogen_keuze_voor_trafo(model::SupplyKind keuze, bool trafomodule_verbonden);

// What a completed run leaves in the diagram: the busbar's short-circuit current, the main
// supply zuded's size and length (after a network run that sized it) and the voltage drop over
// each extra supply cable (index 1..3; empty when not calculated).
struct SchemaNaRun {
    QString busbar_ik_1, busbar_ik_2;
    QString doorsnede_mainsvelmo, lengte_mainsvelmo;
    std::array<QString, 4> extravelmo_du;
};
// Read at the end of a completed run (`netwerk`: a network run) from the records it left.
SchemaNaRun bepaal_schema_na_run(const model::DataModel &m, bool netwerk);

// The list supply's short-circuit strength: "25 kA" when maximum and minimum differ by less
// than 0.05 kA, else "25 / 20 kA (max/min)"; each current as it was set, unrounded.
QString voedingskracht_label(double max_kA, double min_kA);

} // namespace velmo::list
