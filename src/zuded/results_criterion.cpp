// The criterion, mechanics and upstream-device groups of the single-zuded results.
#include "zuded/results_load_device.h"

#include "engineering/zuded_dimensions.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/number_text.h"
#include "services/words.h"
#include "zuded/result_text.h"

#include <algorithm>
#include <cmath>

namespace velmo::zuded {

using services::double_to_label;

namespace {

// Earthing resistances that keep a fault at 50 V touch voltage for 30 mA and 300 mA devices.
constexpr double max_aarding_30mA = 50 / 0.030;
constexpr double max_aarding_300mA = 50 / 0.300;

} // namespace

int bargraaf_breedte(int niveau)
{
    // The bar never runs past its background: a level above 100 % fills it.
    const double binnen = bargraaf_achtergrond_breedte - 8;
    return std::max(1, int(std::nearbyint(std::clamp(niveau, 0, 100) * binnen / 100.0)));
}

void toon_kriterium(AfgaandDisplay &display)
{
    const model::lijst202 &grens = model::data_model().zlk_afgaand.kriteriumgrens;
    const int niveau = grens.i_keuze == 1   ? grens.thermisch_niveau
                       : grens.i_keuze == 2 ? grens.kortsluitlengte_niveau
                       : grens.i_keuze == 3 ? grens.spanningsverlies_niveau
                                            : 0;
    display.velmou1.keuze.text = QLatin1Char(' ') + grens.s_keuze;
    display.velmou1.bargraaf.width = bargraaf_breedte(niveau);
}

void toon_kriterium_groep(const AfgaandRun &, AfgaandDisplay &display)
{
    const model::DataModel &m = model::data_model();
    const model::lijst2 &k = m.zlk_afgaand;
    const model::lijst5 &s = m.schakeling_afgaand;
    toon_kriterium(display);

    display.velmou12[Detail::aanraakspanning].text = double_to_label(s.aanraak_veilig_spanning_berekend, true, true, 0, 1);
    display.velmou12[Detail::afschakeltijd].text = double_to_label(s.aanraak_veilig_toegestanetijd_berekend, true, false, 0, 1);
    for (Detail name : {Detail::max_aardingsweerstand1_label, Detail::max_aardingsweerstand2_label, Detail::max_aardingsweerstand})
        display.velmou12[name].visible = s.aardlek;
    if (s.aardlek)
        display.velmou12[Detail::max_aardingsweerstand].text = double_to_label(max_aarding_30mA, true, false, 0, 0) + QLatin1Char('/') +
                         double_to_label(max_aarding_300mA, true, false, 0, 0);
    display.velmou12[Detail::voltage_on_neutral].text = k.nul >= 1 ? double_to_label(k.Spanning_op_de_nul, false, false, 0, 1) : services::nvt();
}

void toon_mechanica_groep(AfgaandRun &, AfgaandDisplay &display)
{
    const model::DataModel &m = model::data_model();
    const model::lijst1 &b = m.basis_geg_afgaand;
    const model::lijst2 &k = m.zlk_afgaand;
    // A limit the pull must stay under: never shown above its value.
    display.velmou12[Detail::trekkracht].text =
        services::double_to_label_naar_beneden(engineering::velmo_trekkracht({1, 0, QString()}, b, k, 4577), true, 0, 1);
    display.velmou12[Detail::velmogewicht].text = double_to_label(engineering::velmo_gewicht(1, 0, QString(), b, k, false), true, true, 0, 1);
    display.velmou12[Detail::velmogewicht_incl_isolatie].text = double_to_label(engineering::velmo_gewicht(1, 0, QString(), b, k, true), true, true, 0, 1);
    for (Detail name : {Detail::velmogewicht2_label, Detail::velmogewicht_incl_isolatie2_label, Detail::trekkracht2_label})
        display.velmou12[name].text = QStringLiteral("kg");
}

void toon_voorbev_groep(const AfgaandRun &, AfgaandDisplay &display)
{
    const model::DataModel &m = model::data_model();
    const model::ProgramState &state = model::program_state();
    const model::lijst5 &sv = m.schakeling_voorbev;
    const bool trafo_beveiliging = state.afgaande_voorbev_is_trafo_beveiliging;
    if (sv.zekering > 0.0001 && !(trafo_beveiliging && state.trafomodule_verbonden_afgaand)) {
        display.velmou1.zekering_voorbev.text = sv.fuse_plus == 0 ? QStringLiteral(">=") + double_to_label(sv.zekering, false, false, 0, 0)
                                                                  : double_to_label(sv.zekering, false, false, 0, 1);
        if (sv.fuse_parallel_ivm_met_fuse_out_of_range > 1) {
            display.velmou1.parallel_buiten_bereik_label.visible = true;
            display.velmou1.parallel_buiten_bereik.visible = true;
            display.velmou1.parallel_buiten_bereik.text = services::int_to_label(sv.fuse_parallel_ivm_met_fuse_out_of_range, 0, 1);
        }
    } else if (trafo_beveiliging) {
        display.velmou1.zekering_voorbev.text = QStringLiteral(">=") + double_to_label(m.schakeling_trafo.zekering, false, false, 0, 0);
    } else if (sv.selektiviteit >= 1) {
        // No size of the upstream type is selective: said in words, never an earlier size.
        if (const auto tekst = in_interface_language(u"zuded.result.voorbev_niet_selectief"))
            display.velmou1.zekering_voorbev.text = *tekst;
    }
}

} // namespace velmo::zuded
