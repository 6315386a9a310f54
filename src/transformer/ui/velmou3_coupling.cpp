// The three coupling buttons of the transformer window: the station becomes, or stops being,
// the supply of the single zuded, of trunk 0 and of the zuded list.
#include "transformer/ui/velmou3_form.h"

#include "engineering/engine_message.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_coupling.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "services/catalogue.h"
#include "services/number_text.h"

#include "ui_velmou3_form.h"

#include <QString>

#include <cmath>

namespace velmo::transformer {

namespace {

constexpr double wortel_drie = 1.73205080756888;

// The single zuded's step-up ratio; a ratio of 0 or less cannot divide the busbar voltage and
// is a program fault: reported, and taken as 1.
double overzet_van_afgaand()
{
    const double overzet = model::data_model().schakeling_afgaand.stepup.overzet;
    if (overzet > 0)
        return overzet;
    engineering::meld(engineering::kind_error, QString(),
                      engineering::bericht_teksten(u"transformer.velmou3.overzet_ongeldig", {QString::number(overzet)}));
    return 1;
}

KoppelingGevolgen &gevolgen()
{
    static KoppelingGevolgen installed;
    return installed;
}

void toon_in_hoofdvenster()
{
    if (gevolgen().toon_in_hoofdvenster)
        gevolgen().toon_in_hoofdvenster();
}

} // namespace

void zet_standaard_voeding_ongekoppeld()
{
    model::DataModel &m = model::data_model();
    const model::ProgramState &ps = model::program_state();
    const auto standaard = [](model::lijst1 &b) {
        b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_default;
        b.kortsluitvermogen_voeding_max_onbegrensd = b.kortsluitvermogen_voeding_default;
    };
    if (!ps.trafomodule_verbonden_stamvelmo[0]) {
        standaard(m.basis_geg_trunk[0]);
        standaard(m.basis_geg_branch[0]);
    }
    if (!ps.trafomodule_verbonden_netwerk)
        // The list's supply is the row of the first board of each of the two board levels.
        for (const int row : {m.kast.coden_1stelaag_gridregel[1], m.kast.coden_2delaag_gridregel[1]})
            if (row >= 1 && row <= model::max_stamvelmo)
                standaard(m.basis_geg_grid[row]);
}

void installeer_koppeling_gevolgen(KoppelingGevolgen installed) { gevolgen() = std::move(installed); }
const KoppelingGevolgen &koppeling_gevolgen() { return gevolgen(); }

void Tvelmou3_form::B_connect_trafo_met_afgaandClick()
{
    // The hint that pointed here has done its work.
    ui_->P_starthier41->hide();
    zet_hints(false);
    model::DataModel &m = model::data_model();
    model::ProgramState &ps = model::program_state();
    if (!ps.trafomodule_verbonden_afgaand && m.basis_geg_afgaand.doeGeenKortsluitberekening) {
        engineering::meld(engineering::kind_warning, QString(),
                          engineering::bericht_teksten(u"transformer.velmou3.afgaand_geen_kortsluitberekening"));
        return;
    }
    if (ps.trafomodule_verbonden_afgaand) {
        engineering::do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
    } else {
        model::lijst1 &afgaand = m.basis_geg_afgaand;
        const double overzet = overzet_van_afgaand();
        const double unet = afgaand.fasen_is_3 ? m.basis_geg_trafo.Unet / overzet : m.basis_geg_trafo.Unet / wortel_drie / overzet;
        afgaand.Unet = int(std::lround(unet));
        afgaand.freq = m.basis_geg_trafo.freq;
        engineering::do_verbonden_aanzetten(1, 0);
        ps.advanced_version_advancedmode = 2;
    }
    zet_verbonden_componenten();
    toon_in_hoofdvenster();
    if (gevolgen().afgaand_gewijzigd)
        gevolgen().afgaand_gewijzigd(ps.trafomodule_verbonden_afgaand);
}

void Tvelmou3_form::B_connect_trafo_met_stamvelmoClick()
{
    model::data_model().stamvelmo_volgnr = 0;
    zet_hints(false);
    if (model::program_state().trafomodule_verbonden_stamvelmo[0])
        engineering::do_verbonden_afzetten(4, model::SupplyKind::voltage_dip, -1);
    else
        engineering::do_trafomodule_verbinden(true, 4);
    zet_verbonden_componenten();
    toon_in_hoofdvenster();
}

void Tvelmou3_form::B_connect_trafo_met_netwerkClick()
{
    zet_hints(false);
    model::DataModel &m = model::data_model();
    model::ProgramState &ps = model::program_state();
    // A list without short-circuit calculation cannot take the station's supply: the user may
    // switch it on, or leave everything as it is.
    if (!ps.trafomodule_verbonden_netwerk && m.basis_geg_supply.doeGeenKortsluitberekening) {
        if (services::toon_bericht(u"transformer.velmou3.netwerk_geen_kortsluitberekening") != 1)
            return;
        m.basis_geg_supply.doeGeenKortsluitberekening = false;
    }
    if (ps.trafomodule_verbonden_netwerk) {
        engineering::do_verbonden_afzetten(5, model::SupplyKind::list_supply, 0);
        zet_verbonden_componenten();
        toon_in_hoofdvenster();
        return;
    }
    engineering::do_trafomodule_verbinden(true, 5);
    // The list already counts the load and efficiency of its own circuits, so they go to 100 %
    // with its power (the transfer sets them). A typed power keeps the factors it was typed with
    // until the list has a calculated load: at 100 % they would size the station on a figure
    // the list does not carry (500 kW typed at 80 % grew 630 kVA to 800 kVA).
    const std::optional<QStringList> taken =
        gevolgen().netwerk_vermogen_overnemen ? gevolgen().netwerk_vermogen_overnemen() : std::nullopt;
    if (taken && !taken->isEmpty())
        services::toon_bericht(u"transformer.velmou3.netwerk_vermogen_overgenomen", *taken);
    else if (!taken)
        services::toon_bericht(u"transformer.velmou3.netwerk_vermogen_zoals_ingevuld",
                               {services::double_to_label(m.basis_geg_trafo.kW, false, false, 0, 0).trimmed(),
                                QString::number(m.rail.gemiddelde_load_werktuigen),
                                QString::number(m.rail.gemiddeld_rendement_motoren)});
    zet_verbonden_componenten();
    zet_trafo_controls_in_form();
    toon_in_hoofdvenster();
    hide();
}

} // namespace velmo::transformer
