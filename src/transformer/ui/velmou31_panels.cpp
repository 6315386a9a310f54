// The circuit panels of the station's parameter-set form: which of their inputs the form shows,
// and where the form's own inputs sit inside them. The form edits a transformer-station circuit,
// so it has no load, motor or upstream inputs; it has the station's own voltage list, the PV
// converter's efficiency and the short-circuit options.
#include "transformer/ui/velmou31_form.h"

#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"

#include "ui_velmou31_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QSet>

namespace velmo::transformer {

namespace {

// The panel inputs the form does not offer.
const QSet<QString> &not_shown_u31()
{
    static const QSet<QString> names = [] {
        QSet<QString> set;
        for (const char *name : {
                 // base data: the load, the motor and the network switches
                 "L_soortbelasting", "CbB_belastingtype", "B_doe_edit_DCinstellingen", "L_vermogen1", "CbB_kw", "L_vermogen2",
                 "B_Tool_motorrendement", "L_stroomIb1", "E_nom_stroom", "L_stroomIb2", "L_cosinus1", "E_cosinus",
                 "B_cosinus_standaardmotor", "CbB_secundaire_trafo_spanning", "B_switch_ACDC", "B_switch_phases", "L_rpm1", "CbB_rpm",
                 "L_rpm2", "B_motor_is_uit_standaard_reeks", "L_IE", "CbB_IE", "L_rendement_plus1", "SPIN_rendement_plus",
                 "L_rendement_plus3", "L_asymmetrie1", "E_asymmetrie", "L_asymmetrie2", "L_aanrakingsveilig_tijd", "L_is_eindgroep",
                 "CbB_is_eindgroep", "P_wijze_van_aanloop", "RG_voorachterFO", "P_voorachterFO",
                 // zuded construction
                 "B_type_velmo_vorig", "B_afscherming_info", "IMG_een_aderig", "B_wizard_enkeladerig", "L_mm2", "L_brand_en_rookklasse2",
                 "L_brand_en_rookklasse3", "CB_millikencompensatie",
                 // laying
                 "L_ligging1", "L_ligging2", "L_velmo_configuratie1", "L_velmo_configuratie2", "B_naast_elkaar_wizard", "IMG_platvlakgelegd",
                 "CB_eenaderig_bundelsopafstand", "IMG_eenaderig_bundelsopafstand", "CB_EX", "CB_eris_windzonstof", "L_mantelkleur",
                 "CbB_mantelkleur", "L_velmoofBedrading", "B_wizard_toepassing", "L_PVinfo", "B_wizardPV",
                 // zuded parameters
                 "L_stroomvoerendeaders", "CbB_stroomvoerendeaders", "L_aarde_buitenlangs_velmo", "CbB_aarde_buitenlangs_velmo",
                 "B_naar_max_afstand", "CB_kontinuebelasting_enmaximaal", "CB_correctieRth_bij_lagetemp", "CB_supergeleidend",
                 "CB_spanningsverlies_bij_stroom_iz", "P_parameterslevensduur1", "P_parameterslevensduur2",
                 // protection: the electronic-trip button stays hidden in this form
                 "B_electronictrip", "B_type_veiligheid_wizard", "B_type_veiligheid_vorig", "L_veiligheid", "E_zekeringsterkte",
                 "L_zekeringsterkte2", "CbB_instantaneous_r2", "L_veiligheid_ik1", "E_veiligheid_Icu", "L_veiligheid_ik2",
                 "CB_kleinerezekeringtoegestaan", "CB_filiatie", "L_zekeringsterkte_r2", "E_zekeringsterkte_r2",
                 "SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2"})
            set.insert(QString::fromLatin1(name));
        return set;
    }();
    return names;
}

// Moves the rows of `own` (a holder of the form's description) below the rows of `grid`, in
// the same columns, and removes the holder.
void append_rows(QGridLayout *grid, QWidget *own)
{
    auto *rows = static_cast<QGridLayout *>(own->layout());
    const int first = grid->rowCount();
    while (rows->count() > 0) {
        int row = 0, column = 0, row_span = 0, column_span = 0;
        rows->getItemPosition(0, &row, &column, &row_span, &column_span);
        QLayoutItem *item = rows->takeAt(0);
        if (QWidget *w = item->widget()) {
            grid->addWidget(w, first + row, column, row_span, column_span);
            delete item;
        } else if (QLayout *inner = item->layout()) {
            inner->setParent(nullptr);
            grid->addLayout(inner, first + row, column, row_span, column_span);
        } else {
            delete item;
        }
    }
    delete own;
}

} // namespace

bool velmou31_shows(const QWidget &control) { return !not_shown_u31().contains(control.objectName()); }

void arrange_velmou31_panels(Tvelmou31_form &form)
{
    Ui::velmou31_form &ui = form.ui();
    // The form's panels carry no captions: the heading names the part of the station.
    for (QGroupBox *panel : std::initializer_list<QGroupBox *>{ui.P_basis_geg, ui.P_velmo_konstruktie, ui.P_velmo_ligging,
                                                               ui.P_velmo_params, ui.P_schakeling})
        panel->setTitle(QString());
    // The station's voltage list stands where the panel has its voltage box.
    QGridLayout *base_rows = ui.P_basis_geg->findChild<QGridLayout *>(QStringLiteral("layout_basis_rows"));
    ui.P_basis_geg_u31->layout()->removeWidget(ui.CbB_spanning_u31);
    delete base_rows->replaceWidget(form.base().CbB_secundaire_trafo_spanning, ui.CbB_spanning_u31);
    append_rows(base_rows, ui.P_basis_geg_u31);
    // "only feeder" follows the neutral's fixed section.
    auto *construction = static_cast<QGridLayout *>(ui.P_velmo_konstruktie->layout());
    int row = 0, column = 0, row_span = 0, column_span = 0;
    construction->getItemPosition(construction->indexOf(form.construction().L_nul_vast), &row, &column, &row_span, &column_span);
    construction->addWidget(ui.L_nul2, row, column + 1);
    delete ui.P_velmo_konstruktie_u31;
    append_rows(static_cast<QGridLayout *>(ui.P_schakeling->layout()), ui.P_schakeling_u31);
}

} // namespace velmo::transformer
