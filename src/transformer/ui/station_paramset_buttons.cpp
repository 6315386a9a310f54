// The transformer window's three parameter-set buttons: the medium-voltage zuded, the
// transformer zuded, and a generator's zuded (with two or more generators the user picks one,
// or all of them at once).
#include "transformer/ui/station_paramset.h"

#include "engineering/supply_topology.h"
#include "engineering/transformer_coupling.h"
#include "model/data_model.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/value_query.h"
#include "transformer/generator_slots.h"
#include "transformer/ui/station_diagram.h"
#include "transformer/ui/velmou3_fill.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou3_form.h"

#include <QPushButton>

#include <vector>

namespace velmo::transformer {

namespace {

struct GeneratorKeuze {
    bool gekozen = false;
    bool alle = false;
    int generator = 1;
};

// The list question; item 1 is every generator (edited from the first present one), then each
// present generator.
GeneratorKeuze vraag_welke_generator()
{
    const model::lijst31 &rail = model::data_model().rail;
    services::WaardeOpvragen vraag;
    services::WaardeRij &rij = vraag.rows[0];
    rij.shown = true;
    rij.pick_only = true;
    rij.set_left_label(u"transformer.velmou3.welke_generator");
    rij.items << u31_tekst("transformer.velmou3.keuze_maken")
              << u31_tekst(eriseen_Generator_is_pv() ? "transformer.velmou3.alle_generatoren_pv"
                                                                  : "transformer.velmou3.alle_generatoren");
    // Each present generator under its own slot number.
    const std::vector<int> generatoren = engineering::aanwezige_generatoren();
    for (const int g : generatoren)
        rij.items << (rail.Generator_is_pv[g] ? QStringLiteral("  PV/UPS ") : QStringLiteral("  Generator ")) + QString::number(g);
    rij.text = rij.items.first();
    vraag.cancel_shown = true;
    vraag.set_title(u"transformer.velmou3.welke_generator");
    if (!services::do_vqmwaardeopvragen(vraag))
        return {};
    const int k = int(rij.items.indexOf(rij.text));
    if (k < 1 || k > int(generatoren.size()) + 1)
        return {};
    return {true, k == 1, generatoren[k == 1 ? 0 : std::size_t(k - 2)]};
}

} // namespace

void B_edit_MS_paramsetClick(Tvelmou3_form &window) { doe_B_edit_MS_paramsetClick(window, 0); }

void B_edit_trafo_paramsetClick(Tvelmou3_form &window)
{
    window.zet_hints(false);
    doe_B_edit_trafo_paramsetClick(window, 32, u31_tekst("transformer.velmou31.trafovelmo_met_beveiliging"), 0);
}

void B_edit_Generator_paramsetClick(Tvelmou3_form &window)
{
    window.zet_hints(false);
    schuiven_generatoren();
    engineering::stel_aantal_generatoren_vast();
    const int aantal = model::data_model().rail.aantal_generators;
    if (aantal < 1) {
        services::toon_bericht(u"transformer.velmou3.geen_generatorvermogen");
        return;
    }
    GeneratorKeuze keuze{true, false, engineering::aanwezige_generatoren().front()};
    if (aantal >= 2)
        keuze = vraag_welke_generator();
    if (!keuze.gekozen)
        return;
    doe_B_edit_Generator_paramset(window, keuze.alle, keuze.generator, "transformer.velmou31.velmo_en_beveiliging", 0);
    engineering::maak_type_backup_afgaande_beveiliging_gelijk_aan_trafobeveiliging();
    window.ui().B_calculate->setFocus();
    window.zet_generator_controls_in_form();
    zet_images_generators(window);
}

} // namespace velmo::transformer
