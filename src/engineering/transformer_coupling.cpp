#include "engineering/transformer_coupling.h"

#include "engineering/engine_message.h"
#include "engineering/shared_settings.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"

namespace velmo::engineering {

namespace {

void coupling_couple(model::lijst1 &place, bool &flag)
{
    flag = true;
    place.kortsluit_spanningsdaling_voeding = 0;
    model::set_supply_kind(place, model::SupplyKind::station);
}

// A supply given by its voltage dip needs a dip the calculation can use.
void check_spanningsdaingbijkortsluiting(model::lijst1 &place)
{
    if (model::given_as_voltage_dip(place)
        && (place.kortsluit_spanningsdaling_voeding < 10 || place.kortsluit_spanningsdaling_voeding > 99))
        place.kortsluit_spanningsdaling_voeding = 20;
}

void coupling_u1_afzetten(model::SupplyKind supply)
{
    model::lijst1 &place = model::data_model().basis_geg_afgaand;
    model::program_state().trafomodule_verbonden_afgaand = false;
    model::set_supply_kind(place, supply);
    place.kortsluit_spanningsdaling_voeding = place.kortsluit_spanningsdaling_voeding_default;
    check_spanningsdaingbijkortsluiting(place);
}

void coupling_u4_afzetten(model::SupplyKind supply, int trunk)
{
    model::DataModel &m = model::data_model();
    auto &flags = model::program_state().trafomodule_verbonden_stamvelmo;
    const int first = trunk >= 0 ? trunk : 0;
    const int last = trunk >= 0 ? trunk : model::max_stamvelmo;
    if (first > model::max_stamvelmo)
        return;
    for (int i = first; i <= last; ++i)
        flags[std::size_t(i)] = false;
    m.basis_geg_trunk.for_each_row(first, last, [supply](model::lijst1 &place) {
        model::set_supply_kind(place, supply);
        check_spanningsdaingbijkortsluiting(place);
    });
}

void coupling_u5_afzetten(model::SupplyKind supply)
{
    model::lijst1 &place = model::data_model().basis_geg_supply;
    model::program_state().trafomodule_verbonden_netwerk = false;
    model::set_supply_kind(place, supply);
    check_spanningsdaingbijkortsluiting(place);
}

} // namespace

void do_verbonden_aanzetten(int module, int trunk)
{
    model::DataModel &m = model::data_model();
    model::ProgramState &state = model::program_state();
    if (module < 0)
        module = 0;
    if (module == 0 || module == 1)
        coupling_couple(m.basis_geg_afgaand, state.trafomodule_verbonden_afgaand);
    if ((module == 0 || module == 4) && trunk >= 0 && trunk <= model::max_stamvelmo)
        coupling_couple(m.basis_geg_trunk[trunk], state.trafomodule_verbonden_stamvelmo[std::size_t(trunk)]);
    if (module == 0 || module == 5) {
        coupling_couple(m.basis_geg_supply, state.trafomodule_verbonden_netwerk);
        // Also where the list's window is not shown: the station must not be made selective
        // with a supply zuded the list no longer has (a list-mode run leaves it at its
        // starting value, 2000 A, which no device on the busbar is selective with).
        lijstvoeding_volgt_koppeling();
    }
}

void lijstvoeding_volgt_koppeling()
{
    model::project_globals().lijst_supplyvelmo_aanwezig = !model::program_state().trafomodule_verbonden_netwerk;
}

void do_verbonden_afzetten(int module, model::SupplyKind supply, int trunk)
{
    if (module < 0)
        module = 0;
    if (module == 0)
        trunk = -1;
    if (module == 0 || module == 1)
        coupling_u1_afzetten(supply);
    if (module == 0 || module == 4)
        coupling_u4_afzetten(supply, trunk);
    if (module == 0 || module == 5)
        coupling_u5_afzetten(supply);
}

void do_trafomodule_verbinden(bool show_notice, int module)
{
    do_verbonden_aanzetten(module, 0);
    if (!show_notice || model::getoond(model::NoticeFlag::getoond_trafo_verbonden_spanningengelijk) >= 1)
        return;
    model::zet_getoond(model::NoticeFlag::getoond_trafo_verbonden_spanningengelijk,
                       model::getoond(model::NoticeFlag::getoond_trafo_verbonden_spanningengelijk) + 1);
    model::DataModel &m = model::data_model();
    if (module == 4)
        zet_alle_spanningen_gelijk_nieuw(module, m.basis_geg_trunk[m.stamvelmo_volgnr],
                                         m.schakeling_trunk[m.stamvelmo_volgnr]);
    // The message names the calculation module that the coupling now influences.
    QStringView key = u"engineering.transformer_coupling.other_module";
    if (module == 1)
        key = u"engineering.transformer_coupling.zuded_module";
    else if (module == 4)
        key = u"engineering.transformer_coupling.trunk_module";
    else if (module == 5)
        key = u"engineering.transformer_coupling.network_module";
    meld(kind_information, QString(), bericht_teksten(key));
    meld(kind_information, QString(), engineering::bericht_teksten(QStringLiteral("engineering.transformer.protection_size_influence")));
    meld(kind_information, QString(), engineering::bericht_teksten(QStringLiteral("engineering.voltage.set_equal_to_transformer")));
}

void maak_type_backup_afgaande_beveiliging_gelijk_aan_trafobeveiliging()
{
    const model::ProgramState &ps = model::program_state();
    if (!ps.afgaande_voorbev_is_trafo_beveiliging || !ps.trafomodule_verbonden_afgaand)
        return;
    model::DataModel &m = model::data_model();
    m.schakeling_voorbev = m.schakeling_trafo;
}

} // namespace velmo::engineering
