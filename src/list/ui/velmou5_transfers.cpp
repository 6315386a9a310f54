// The list window's transfers to the single-zuded window: the notices before them, the trunk
// window for a row linked to a trunk zuded, the transfer itself and the window shown.
#include "list/ui/velmou5_form.h"

#include "engineering/transformer_coupling.h"
#include "list/cells/list_cell_helpers.h"
#include "list/cells/list_cells.h"
#include "list/transfers/list_row_transfer.h"
#include "list/ui/list_trunk_window.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "trunk/ui/velmou4_form.h"


namespace velmo::list {

namespace {

// A notice with "Doorgaan", "cancel" and "niet meer tonen" while its flag allows it; false
// when the user chose cancel.
bool doorgaan_na(model::NoticeFlag flag, QStringView key, const QStringList &arguments = {})
{
    if (!model::mag_tonen(flag))
        return true;
    return model::toon_melding(flag, services::catalogue_message(key, arguments)) != 7;
}

// The single zuded shows every input it was given.
void volledige_weergave()
{
    model::program_state().advanced_version_advancedmode = 2;
}

// A row linked to a trunk zuded goes to the trunk window on that trunk, marked as the list's.
void open_stamvelmo_van_rij(int nummer, const QString &tag)
{
    const QString label = services::taal >= 0 && services::taal <= 2
        ? services::catalogue_text(u"list.transfer.stamvelmo_label", services::taal, {QString::number(nummer), tag})
        : QString();
    trunk::Tvelmou4_form &form = stamvelmo_venster_voor_lijst(nummer, label);
    form.show();
    form.raise();
    form.activateWindow();
}

}  // namespace

void Tvelmou5_form::PMNU_overnemennaarafgaandClick()
{
    const int rij = huidige_rij();
    const ListCells cells;
    const QString tag = cells.text(rij, kolom::tag);
    if (!lijst_is_domberekend()
        && !doorgaan_na(model::NoticeFlag::getoond_activeregel_naarvelmoberekeningsform1, u"list.transfer.actieve_regel", {tag}))
        return;
    if (!doorgaan_na(model::NoticeFlag::getoond_activeregel_naarvelmoberekeningsform2, u"list.transfer.doel"))
        return;
    if (const int stamvelmo = rij_is_stamvelmo(cells, rij); stamvelmo >= 1) {
        open_stamvelmo_van_rij(stamvelmo, tag);
        return;
    }
    volledige_weergave();
    if (check_op_stepup_tegelijk_in_afgaande_en_in_supply(false, rij, true) && uit_grid_overzetten_naar_afgaand(rij))
        velmou5_enkele_velmo_tonen();
}

void Tvelmou5_form::PMNU_overnemennaarafgaandverzameldClick()
{
    const int rij = huidige_rij();
    if (!doorgaan_na(model::NoticeFlag::getoond_activeregel_naarvelmoberekeningsform_verzameld, u"list.transfer.verzameld",
                     {ListCells().text(rij, kolom::tag)}))
        return;
    volledige_weergave();
    // The window opens also on a row it refused: it shows the records it has.
    uit_grid_overzetten_naar_afgaand(rij);
    velmou5_enkele_velmo_tonen();
}

void Tvelmou5_form::PMNU_voedingovernemennaarafgaandClick()
{
    doe_supply_velmo_overzetten_naar_afgaand(services::taal);
    model::DataModel &dm = model::data_model();
    // After a run it arrives behind the source by the path the list took (the station's in it):
    // neither coupled nor given the supply's strength again.
    if (dm.afgaand_maat_van_de_lijst) {
        volledige_weergave();
        velmou5_enkele_velmo_tonen();
        return;
    }
    if (model::program_state().trafomodule_verbonden_netwerk) {
        engineering::do_trafomodule_verbinden(false, 1);
    } else {
        engineering::do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
        model::lijst1 &b = dm.basis_geg_afgaand;
        const model::lijst1 &supply = dm.basis_geg_supply;
        b.kortsluitvermogen_voeding_max = supply.kortsluitvermogen_voeding_max;
        b.kortsluitvermogen_voeding_min = supply.kortsluitvermogen_voeding_min;
        b.kortsluitvermogen_voeding_max_onbegrensd = supply.kortsluitvermogen_voeding_max_onbegrensd;
        b.kortsluitvermogen_voeding_min_onbegrensd = supply.kortsluitvermogen_voeding_min_onbegrensd;
    }
    volledige_weergave();
    velmou5_enkele_velmo_tonen();
}

}  // namespace velmo::list
