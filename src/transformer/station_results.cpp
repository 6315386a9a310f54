#include "transformer/station_results.h"

#include "engineering/electrical_formulas.h"
#include "model/data_model.h"
#include "model/operating_states.h"
#include "model/project_globals.h"
#include "platform/state_reset.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/station_states.h"
#include "transformer/arc_flash_station_sources.h"
#include "transformer/station_zuded_results.h"

namespace velmo::transformer {

namespace {

int vergeten = 0;
int geschreven_taal = -1;
const platform::StateReset results_reset{[] {
    station_resultaat() = {};
    geschreven_taal = -1;
}};

QString getal(double value) { return services::double_to_label(value, false, false, 0, 0); }

} // namespace

StationResults &station_resultaat()
{
    static StationResults results;
    return results;
}

double gelijktijdige_stroom_van(model::lijst1 &trafo)
{
    return engineering::bereken_stroom_uit_kW_en_U(trafo.kW * 1000, trafo.Unet, trafo.cosphi, trafo.fasen_is_3,
                                                   trafo.acdc_is_ac, false, 31995);
}

void gelijktijdige_stroom_volgen()
{
    StationResults &r = station_resultaat();
    if (r.gelijktijdige_stroom)
        r.gelijktijdige_stroom = gelijktijdige_stroom_van(model::data_model().basis_geg_trafo);
}

int station_resultaten_vergeten() { return vergeten; }

int station_resultaten_taal() { return geschreven_taal; }

void vergeet_station_resultaten()
{
    ++vergeten;
    geschreven_taal = -1;
    station_resultaat() = {};
    station_zuded_resultaat() = {};
    vlamboog_bronnen_vergeten();
}

void reset_ms_resultaat()
{
    geschreven_taal = services::taal;
    StationResults &r = station_resultaat();
    r.ngr_laadstroom.reset();
    r.ngr_velmo_xc.reset();
    reset_ms_zuded_resultaat();
}

void reset_trafo_resultaat()
{
    geschreven_taal = services::taal;
    StationResults &r = station_resultaat();
    const bool generatoren = r.generatoren_berekend;
    const std::array<GeneratorResultaat, 7> rijen = r.generatoren;
    const GensubResultaat gensub = r.gensub;
    r = {};
    r.generatoren_berekend = generatoren;
    r.generatoren = rijen;
    r.gensub = gensub;
    reset_trafo_zuded_resultaat();
    vlamboog_bronnen_vergeten();
}

void reset_generator_resultaat()
{
    StationResults &r = station_resultaat();
    r.generatoren_berekend = false;
    // Criteria included: the run writes those of the generators it reaches, and a generator the
    // user removed must not keep those of a run before. The zuded's criterion shows the reset
    // marker until a run sizes it.
    r.generatoren = {};
    for (GeneratorResultaat &g : r.generatoren)
        g.keuze = QStringLiteral(" ?");
    r.gensub = {};
}

QString busbar_stroom_tekst()
{
    const StationResults &r = station_resultaat();
    if (!r.nom_stroom_rail)
        return QStringLiteral(" ? A");
    return QStringLiteral("In = ") + getal(*r.nom_stroom_rail) + QStringLiteral(" A");
}

std::optional<QString> busbar_grootste_stroom_ka_tekst()
{
    const StationResults &r = station_resultaat();
    if (!r.Ik)
        return std::nullopt;
    // What the busbar's devices must break: rounded up, never down.
    return services::double_to_label_naar_boven(*r.Ik / 1000, false, 0, 0);
}

QString busbar_kortsluitstroom_tekst()
{
    const StationResults &r = station_resultaat();
    const std::optional<QString> ik = busbar_grootste_stroom_ka_tekst();
    if (!ik || !r.Ik_min)
        return QStringLiteral(" ? kA");
    // Ik min keeps the nearest figure.
    return QStringLiteral("Ik = ") + *ik + QStringLiteral(" / ") + getal(*r.Ik_min / 1000) + QStringLiteral(" kA");
}

QString kleinste_stroom_toestand_tekst()
{
    const StationResults &r = station_resultaat();
    if (r.ik_min_op_generatoren) {
        model::OperatingState alleen;
        alleen.kind = model::StateKind::generators_alone;
        alleen.running = r.generatoren_alleen_set;
        return sizing::toestand_naam(alleen, services::taal);
    }
    const int n = r.ik_min_trafos_totaal.value_or(0);
    if (!r.ik_min_trafos_in_bedrijf || n < 2)
        return {};
    const int in_bedrijf = *r.ik_min_trafos_in_bedrijf;
    if (in_bedrijf < n) {
        model::OperatingState uit;
        uit.kind = model::StateKind::one_unit_out;
        uit.transformers = in_bedrijf;
        uit.transformers_total = n;
        return sizing::toestand_naam(uit, services::taal);
    }
    return services::catalogue_text(u"transformer.station_state.all_in", services::taal, {QString::number(n)});
}

QString busbar_spanning_tekst()
{
    const model::DataModel &m = model::data_model();
    const double unet = m.basis_geg_trafo.Unet;
    const double u = unet - (m.rail.dU_trafovelmo_plus_extra_velmos_plus_ups + m.zlk_trafo.du_over_velmo) / 100 * unet;
    return unet > 3000 ? getal(u / 1000).trimmed() + QStringLiteral(" kV") : getal(u).trimmed() + QStringLiteral(" V");
}

QString trafo_vermogen_tekst()
{
    const StationResults &r = station_resultaat();
    if (!r.kva_trafo)
        return QStringLiteral(" ?");
    if (*r.kva_trafo < 2401)
        return getal(*r.kva_trafo) + QStringLiteral(" kVA");
    return getal(*r.kva_trafo / 1000) + QStringLiteral(" MVA");
}

QString busbar_rx_tekst()
{
    // That of the busbar's whole source, the generators with the transformers, as the last run
    // found it.
    const std::optional<double> &rx = station_resultaat().RX;
    return QStringLiteral("R/X = ") + (rx ? getal(*rx).trimmed() : QStringLiteral(".."));
}

QString hoofdschakelaar_ls_tekst()
{
    const TrafoZudedResultaat &t = station_zuded_resultaat().trafo;
    return t.zekering_tekst && t.hoofdschakelaar ? QStringLiteral("≥ ") + *t.zekering_tekst + QStringLiteral(" A") : QString();
}

} // namespace velmo::transformer
