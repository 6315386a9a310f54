// The parameter-set forms' rows outside the panels that both forms hold (the short-circuit
// options, the PV converter's efficiency, the time shift and selectivity of the device), and
// the buttons and labels of the panels that open a dialog: the fire class list, the zuded-type
// and soil wizards, the fixed-section labels, the second route, the pick lists of the device
// and zuded types and the electronic trip. They open the same shared dialogs as the
// single-zuded window, on the form's working records.
#include "dialogs/ui/parameter_set_form.h"

#include "dialogs/ui/Edit_brandveilig_al_form.h"
#include "dialogs/ui/Edit_electronictrip_al_form.h"
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "dialogs/ui/Wizard_velmokeuze_al_form.h"
#include "dialogs/ui/device_type_list.h"
#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/zuded_type_list.h"
#include "engineering/circuit_queries.h"
#include "engineering/fire_class.h"
#include "engineering/motor_starting.h"
#include "engineering/shared_settings.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/ui/record_binding.h"
#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/questions_fixed_sizes.h"
#include "sizing/questions_ground.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace velmo::dialogs {

namespace {

using model::Reading;

model::FieldRef ps_basis(ParameterSetForm *f, const char *path)
{
    return model::field_of([f]() -> model::lijst1 & { return *f->rec().basis_geg; }, path);
}
model::FieldRef ps_schakeling(ParameterSetForm *f, const char *path)
{
    return model::field_of([f]() -> model::lijst5 & { return *f->rec().schakeling; }, path);
}

void fixed_section_label(ParameterSetForm &form, QLabel *label, std::function<void(model::lijst2 &)> ask)
{
    ParameterSetForm *f = &form;
    form.on_click(label, [f, ask] {
        ask(*f->rec().zlk);
        f->zet_alles();
    });
}

} // namespace

void ParameterSetForm::second_route_dialog()
{
    const model::PlaceRecords r = rec();
    doe_edit_tweederoute_al(module(), *r.basis_geg, *r.zlk, *r.zlk_r2, *r.schakeling);
}

void ParameterSetForm::zet_brandklasse()
{
    QComboBox *box = construction().CbB_brand_en_rookklasse;
    // The first item shows the class the rules give; without one, what choosing it does.
    if (brandklasse_vraag_tekst_.isNull())
        brandklasse_vraag_tekst_ = box->itemText(0);
    show_fire_class(*box, *rec().zlk, {.question = brandklasse_vraag_tekst_, .typed_text = false});
}

void ParameterSetForm::bind_shared_rows()
{
    model::RecordBinder &b = *binder_;
    ParameterSetForm *f = this;
    if (own_rows_.geen_kortsluiting)
        b.bind({.control = own_rows_.geen_kortsluiting,
                .field = ps_basis(f, "doeGeenKortsluitberekening"),
                .reading = Reading::checked,
                .step = [f](model::Change &change) { f->geen_kortsluiting_gekozen(change.value != 0); }});
    if (own_rows_.terugwerking)
        b.bind({.control = own_rows_.terugwerking, .field = ps_basis(f, "incl_terugwerking_en_nauwkeurigheidspanning"), .reading = Reading::checked});
    if (own_rows_.langer)
        b.bind({.control = own_rows_.langer,
                .field = ps_basis(f, "kortsluitingmaglangerduren"),
                .reading = Reading::checked,
                .step = [f](model::Change &change) {
                    const model::PlaceRecords r = f->rec();
                    bool permitted = change.value != 0;
                    engineering::doe_opvragen_kortsluitingmaglangerduren(*r.basis_geg, *r.schakeling, permitted);
                    r.basis_geg->kortsluitingmaglangerduren = permitted;
                    f->zet_kortsluitopties();
                    change.undo = false;
                }});
    // Every typed efficiency is kept (an odd one is put right on the next opening); no undo
    // state for it.
    if (own_rows_.pv_rendement)
        b.bind({.control = own_rows_.pv_rendement,
                .field = ps_basis(f, "zonnepaneelomv.rendementomvormer"),
                .format = [](double v) { return services::double_to_label(v, false, false, 0, 2).trimmed(); },
                .marks_stale = false,
                .undo = false});
    if (own_rows_.tr)
        b.bind({.control = own_rows_.tr, .field = ps_schakeling(f, "Tr_timeshift"),
                .format = [](double v) { return services::input_number_text(v); }});
    if (own_rows_.selektiviteit)
        b.bind({.control = own_rows_.selektiviteit, .field = ps_schakeling(f, "selektiviteit"), .reading = Reading::item_index});
    if (auto *time = findChild<QWidget *>(QStringLiteral("CbB_selektiviteit_thermische_vanaftijd")))
        on_click(time, [f] {
            engineering::opvragen_CbB_selektiviteit_thermische_vanaftijd(f->module(), *f->rec().schakeling);
            f->onthoud_parameters();
        });
}

void ParameterSetForm::install_shared_actions()
{
    ParameterSetForm *f = this;
    // The second route's own dialog on this form's records and undo, as the route's lists do.
    on_click(laying().B_dubbele_legwijze, [f] {
        f->second_route_dialog();
        f->zet_velmo_controls();
    });
    on_click(laying().B_velmo_legwijze_wizard, [f] {
        const model::PlaceRecords r = f->rec();
        if (do_Wizard_legwijzeconfiguratie(1, 0, QString(), *r.basis_geg, *r.zlk, false, true, f->x() - f->pixels(200)))
            f->zet_alles();
        f->construction().CbB_type_velmo->setFocus();
        f->onthoud_parameters();
    });
    on_click(protection().B_electronictrip, [f] {
        do_Edit_electronictrip(*f->rec().schakeling);
        f->onthoud_parameters();
    });
    // The type lists of both devices and the zuded.
    const auto pick_device = [f](bool favourites, bool route2) {
        const model::PlaceRecords r = f->rec();
        model::lijst5 &device = route2 ? *r.schakeling_r2 : *r.schakeling;
        const model::lijst5 kept = device;
        if (route2) {
            const int own = device.veiligheidtype_volgnr;
            device = *r.schakeling;
            device.veiligheidtype_volgnr = own;
        }
        const QPoint corner = f->mapToGlobal(QPoint(0, 0));
        if (vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox({favourites ? f->favourites_module() : f->module(), 0, QString()},
                                                                     {*r.basis_geg, *r.zlk, device}, corner.x() + f->pixels(40), corner.y(),
                                                                     false, false, route2, favourites)) {
            if (!route2)
                f->zet_alles();
            f->onthoud_parameters();
        } else if (route2) {
            device = kept;
        }
    };
    on_click(protection().B_type_veiligheid, [pick_device] { pick_device(false, false); });
    on_click(protection().IMG_is_favoriet_veiligheid, [pick_device] { pick_device(true, false); });
    on_click(protection().B_type_veiligheid_r2, [pick_device] { pick_device(false, true); });
    const auto pick_zuded = [f](bool favourites) {
        const model::PlaceRecords r = f->rec();
        const QPoint corner = f->mapToGlobal(QPoint(0, 0));
        if (vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(favourites ? f->favourites_module() : f->module(), 0, *r.basis_geg, *r.zlk,
                                                                *r.schakeling, corner.x() + f->pixels(40), corner.y(), true, favourites)) {
            f->zet_alles();
            f->onthoud_parameters();
        }
    };
    on_click(construction().B_type_velmo, [pick_zuded] { pick_zuded(false); });
    on_click(construction().IMG_is_favoriet_velmo, [pick_zuded] { pick_zuded(true); });

    on_click(construction().B_type_velmo_wizard, [f] {
        if (do_Wizard_velmokeuze(f->own_number(), 0, QString(), *f->rec().zlk, true)) {
            f->zet_velmo_konstruktie_controls();
            f->zet_velmo_params_controls();
            f->onthoud_parameters();
        }
        f->construction().CbB_type_velmo->setFocus();
    });
    on_click(laying().B_grondweerstand_wizard, [f] {
        const model::PlaceRecords r = f->rec();
        if (sizing::doe_wizards_grondweerstand(f->module(), 0, QString(), *r.basis_geg, *r.zlk))
            f->zet_velmo_controls();
    });
    const int module_nr = module();
    fixed_section_label(*this, construction().L_afscherming_vast,
                        [module_nr](model::lijst2 &k) { sizing::melden_opvragen_afgeschermdisvastedoorsnede(module_nr, k); });
    fixed_section_label(*this, construction().L_aarde_vast, [](model::lijst2 &k) { sizing::melden_opvragen_aardeisvastedoorsnede(k); });
    fixed_section_label(*this, construction().L_nul_vast, [](model::lijst2 &k) { sizing::melden_opvragen_nulisvastedoorsnede(k); });
    on_click(base().B_tonen_info_kortsluiting_mag_langere_tijd_staan, [] { engineering::tonen_info_kortsluiting_mag_langere_tijd_staan(); });
}

} // namespace velmo::dialogs
