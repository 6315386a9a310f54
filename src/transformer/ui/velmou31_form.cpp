#include "transformer/ui/velmou31_form.h"

#include "dialogs/ui/help_notes_popup.h"
#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"
#include "engineering/protection_texts.h"
#include "engineering/circuit_texts.h"
#include "engineering/installation_standards.h"
#include "engineering/laying_flags.h"
#include "engineering/soil_factors.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "files/parameter_set_file.h"
#include "model/circuit_codes.h"
#include "model/combo_fillers.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "model/undo_history.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/ui/record_binding.h"
#include "platform/ui/busy_cursor.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "texts/screen_text_table.h"
#include "texts/ui/window_texts.h"

#include "ui_velmou31_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace velmo::transformer {

namespace {

QPointer<Tvelmou31_form> &u31_pointer()
{
    static QPointer<Tvelmou31_form> form;
    return form;
}

QString taal3(const char *nl, const char *en, const char *de)
{
    switch (services::taal) {
    case 0: return QString::fromUtf8(nl);
    case 2: return QString::fromUtf8(de);
    default: return QString::fromUtf8(en);
    }
}

} // namespace

Tvelmou31_form::Tvelmou31_form(QWidget *parent)
    : ParameterSetForm(QStringLiteral("velmou31_form"), parent), ui_(std::make_unique<Ui::velmou31_form>())
{
    Ui::velmou31_form &ui = *ui_;
    setup_ui(ui);
    const dialogs::ParameterSetPanels panels{.base = ui.P_basis_geg,
                                             .construction = ui.P_velmo_konstruktie,
                                             .laying = ui.P_velmo_ligging,
                                             .parameters = ui.P_velmo_params,
                                             .protection = ui.P_schakeling,
                                             .undo = ui.IMG_undo,
                                             .close = ui.B_close,
                                             .help_notes = dialogs::help_notes_items(ui)};
    set_panels(panels);
    arrange_velmou31_panels(*this);
    vul_lijsten();
    ui.CbB_spanning_u31->addItems({QStringLiteral("230"), QStringLiteral("400"), QStringLiteral("420"), QStringLiteral("440"),
                                   QStringLiteral("480"), QStringLiteral("500"), QStringLiteral("525"), QStringLiteral("690"),
                                   QStringLiteral("1000")});
    install_panels({.place = model::Place::u31, .history = model::UndoWindow::u31, .module = 3, .own_number = 31,
                            .favourites_module = 31, .question_context = 33});
    bind_velmou31_controls(*this);
    install_velmou31_help(*this);
    on_click(ui.B_import, [this] { B_importClick(); });
    on_click(ui.B_export, [this] { B_exportClick(); });
    // OK hands back what the form shows.
    on_click(ui.B_close, [this] { zet_alles(); });
}

Tvelmou31_form::~Tvelmou31_form() = default;

void Tvelmou31_form::init_u31(int &code)
{
    platform::BusyCursor busy;
    Ui::velmou31_form &ui = *ui_;
    model::DataModel &m = model::data_model();
    ui.B_close->setFocus();
    const bool gensub = code == 35;
    if (gensub) {
        // The sub-distribution's device takes no part in the selectivity of the station.
        m.schakeling_gensub.selektiviteit = 0;
        m.schakeling_u31.selektiviteit = 0;
    }
    ui.L_selektiviteit->setVisible(!gensub);
    ui.CbB_selektiviteit->setVisible(!gensub);
    ui.CbB_selektiviteit_thermische_vanaftijd->setVisible(!gensub);
    const bool starting = code == 31 || (code == 33 && engineering::eriseen_Generator_is_niet_pv());
    if (!gensub)
        for (QWidget *w : std::initializer_list<QWidget *>{base().L_aanlooptijd1, base().L_aanlooptijd2, base().CbB_aanlooptijd,
                                                           base().L_aanloopstroom1, base().L_aanloopstroom2, base().CbB_aanloopstroom})
            w->setVisible(starting);
    code = 3;
    check_values();
    zet_alles();
}

void Tvelmou31_form::check_values()
{
    model::DataModel &m = model::data_model();
    double &rendement = m.basis_geg_u31.zonnepaneelomv.rendementomvormer;
    if (rendement < 0.1 || rendement > 1)
        rendement = 0.95;
    model::lijst5 &s = m.schakeling_u31;
    if (s.magnetische_instelling < 1 || s.magnetische_instelling > 1000.1)
        s.magnetische_instelling = 10;
    if (model::automaat_is_met_aardlek(3, 0, QString(), s, false))
        s.aardlek = true;
}

void Tvelmou31_form::zet_alles()
{
    zet_MS_afgeschermd_nietcrossbonding_in_form_u31();
    zet_basis_geg_u31();
    zet_velmo_controls();
    zet_veiligheid_controls();
    zet_controls_in_de_grond();
}

void Tvelmou31_form::zet_MS_afgeschermd_nietcrossbonding_in_form_u31()
{
    parameters().CB_MS_afgeschermd_nietcrossbonding->setVisible(model::data_model().basis_geg_u31.Unet > 2999);
}

void Tvelmou31_form::zet_basis_geg_u31()
{
    Ui::velmou31_form &ui = *ui_;
    model::lijst1 &b = model::data_model().basis_geg_u31;
    if (!binder().is_editing(base().CbB_aantalfasen))
        base().CbB_aantalfasen->setCurrentIndex(!b.acdc_is_ac ? 2 : b.fasen_is_3 ? 1 : 0);
    // The voltage the box holds: between phases, or phase to neutral for one phase and DC.
    base().L_secundaire_trafo_spanning1->setText(engineering::captionspanning_op_form(b));
    for (QWidget *w : std::initializer_list<QWidget *>{base().CbB_freq, base().CbB_stroomstelsel, base().CbB_aanraakveilig,
                                                       ui.CbB_spanning_u31, ui.CB_doeGeenKortsluitberekening,
                                                       ui.CB_incl_terugwerking_en_nauwkeurigheidspanning, ui.E_PVomvormerrendement,
                                                       base().CbB_is_eindgroep})
        binder().fill(w);
    zet_kortsluitopties();
    base().CbB_aanlooptijd->setCurrentIndex(b.aanlooptijd < 0.0001 ? 0 : -1);
    if (b.aanlooptijd >= 0.0001)
        base().CbB_aanlooptijd->setEditText(services::double_to_label(b.aanlooptijd, false, true, 0, 1).trimmed());
    // The first listed factor that is not below the stored one; standard beyond the list.
    int item = 0;
    if (b.aanloopstroom >= 0.0001) {
        for (int i = 1; i < base().CbB_aanloopstroom->count(); ++i) {
            const model::TypedValue v = model::read_typed_number(base().CbB_aanloopstroom->itemText(i));
            if (!v.valid || v.value > 14.999)
                break;
            if (v.value + 0.0001 >= b.aanloopstroom) {
                item = i;
                break;
            }
        }
    }
    base().CbB_aanloopstroom->setCurrentIndex(item);
    if (!base().CbB_aanloopstroom->isHidden() || !base().CbB_aanlooptijd->isHidden()) {
        base().CbB_aanlooptijd->setToolTip(taal3(" De inrushcurrent van de transformator is, 1ste cyclus: ",
                                             " The inrush current of the transformer is, first cycle: ",
                                             " Der Inrushstrom des Transformators ist, erste Zyclus: ") +
                                       services::double_to_label(model::data_model().rail.inrushcurrent_trafo, false, true, 0, 1).trimmed() +
                                       QStringLiteral(" A."));
    }
}

void Tvelmou31_form::zet_knoppen_u31_enabled(bool enabled)
{
    ui_->B_close->setEnabled(enabled);
    if (!ui_->B_cancel->isHidden())
        ui_->B_cancel->setEnabled(enabled);
}

void Tvelmou31_form::B_importClick()
{
    model::DataModel &m = model::data_model();
    zet_knoppen_u31_enabled(false);
    QString description;
    files::do_import_parameterset(3, 0, false, true, description,
                                  {m.basis_geg_u31, m.zlk_u31, m.zlk_u31_r2, m.schakeling_u31, m.schakeling_u31_r2});
    // A set from elsewhere is made a three-phase AC circuit of the station's own kind.
    model::lijst1 &b = m.basis_geg_u31;
    m.schakeling_u31.is_eindgroep = 0;
    b.stelsel = 1;
    b.aanraak_veilig = 2;
    b.acdc_is_ac = true;
    b.fasen_is_3 = true;
    b.doeGeenKortsluitberekening = false;
    model::set_supply_kind(b, model::SupplyKind::currents_in_kA);
    b.driefase_velmo_gebruikt_voor_1fasenul_permast = false;
    b.driefase_velmo_gebruikt_voor_1fasefase_permast = false;
    b.driefase_velmo_gebruikt_voor_2fasenul_permast = false;
    b.driefase_velmo_gebruikt_voor_2fasefase_permast = false;
    b.driefase_velmo_gebruikt_voor_3fase_permast = false;
    ui_->E_trajectomschrijving->setText(description);
    ui_->E_trajectomschrijving->setVisible(true);
    zet_alles();
    zet_knoppen_u31_enabled(true);
}

void Tvelmou31_form::B_exportClick()
{
    model::DataModel &m = model::data_model();
    files::do_export_parameterset(3, 0, false, ui_->E_trajectomschrijving->text(),
                                  {m.basis_geg_u31, m.zlk_u31, m.zlk_u31_r2, m.schakeling_u31, m.schakeling_u31_r2});
}

Tvelmou31_form &velmou31_form()
{
    QPointer<Tvelmou31_form> &form = u31_pointer();
    if (!form) {
        form = new Tvelmou31_form();
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_velmou31_form() { delete u31_pointer().data(); }

} // namespace velmo::transformer
