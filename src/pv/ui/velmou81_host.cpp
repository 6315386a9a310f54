// The PV zuded parameter dialog's inputs: the circuit panels' rows on the dialog's working
// records, with what this dialog does after each (module 8 toward the shared dialogs, 81 for the
// favourites and the wizards), and the dialog's own rows for the panel inputs the panels leave
// to their window. Every accepted change ends with an undo step (the binder's) unless said.
#include "pv/ui/velmou81_form.h"

#include "dialogs/ui/Edit_aantalbanen_ernaastonder_al_form.h"
#include "dialogs/ui/Edit_brandveilig_al_form.h"
#include "dialogs/ui/Edit_flexibel_al_form.h"
#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "dialogs/ui/Edit_mantelparameters_al_form.h"
#include "dialogs/ui/Edit_naast_elkaar_ivmparallmeetellen_al_form.h"
#include "dialogs/ui/Edit_stofwind_al_form.h"
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "dialogs/ui/Wizard_velmokeuze_al_form.h"
#include "dialogs/ui/device_type_list.h"
#include "dialogs/ui/panels/circuit_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"
#include "dialogs/ui/zuded_type_list.h"
#include "engineering/fire_class.h"
#include "engineering/zuded_predicates.h"
#include "files/calculate_run.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/ui/record_binding.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "sizing/max_operating_temperature_rule.h"
#include "sizing/questions_fixed_sizes.h"
#include "sizing/questions_general.h"
#include "sizing/questions_ground.h"
#include "sizing/questions_limiting.h"
#include "sizing/questions_standard.h"
#include "sizing/temperature_checks.h"

#include "ui_velmou81_form.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velmo::pv {

namespace {

using dialogs::PanelInput;

// The PV array module toward the shared dialogs, and this dialog's own number for the
// favourites and the wizards.
constexpr int pv_module_u81 = 8;
constexpr int own_module_u81 = 81;

model::DataModel &u81() { return model::data_model(); }

void tweede_route_u81()
{
    model::DataModel &d = u81();
    dialogs::doe_edit_tweederoute_al(pv_module_u81, d.basis_geg_u81, d.zlk_u81, d.zlk_u81_r2, d.schakeling_u81);
}

// A type picked in the list opens the zuded data dialog; a cancel keeps the zuded as it was.
void velmotype_gekozen_u81(Tvelmou81_form &form, model::Change &change)
{
    model::DataModel &d = u81();
    const model::lijst2 kept = d.zlk_u81;
    form.ui().B_close->setFocus();
    const int chosen = form.construction().CbB_type_velmo->currentIndex();
    // A user's zuded construction makes its own sizes the active series, which a list run on its
    // worker reads: refused while one goes on.
    if (chosen >= 1 && chosen <= model::user_type_count && files::project_wacht_op_berekening()) {
        change.undo = false;
        dialogs::show_choice(*form.construction().CbB_type_velmo, d.zlk_u81.velmotype_volgnr);
        return;
    }
    if (!dialogs::do_opvragen_velmogegevens(pv_module_u81, 0, kept.velmotype_volgnr, chosen, d.basis_geg_u81, d.zlk_u81, d.schakeling_u81,
                                            false)) {
        d.zlk_u81 = kept;
        change.undo = false;
    }
    form.zet_alles_u81();
}

// The same for the device: the device data dialog decides, a cancel restores.
void veiligheidtype_gekozen_u81(Tvelmou81_form &form, model::Change &change)
{
    model::DataModel &d = u81();
    const model::lijst5 kept = d.schakeling_u81;
    form.ui().B_close->setFocus();
    const int chosen = form.protection().CbB_type_veiligheid->currentIndex();
    if (!dialogs::do_opvragen_veiligheidgegevens({pv_module_u81, 0, QString()}, kept.veiligheidtype_volgnr, chosen, {d.basis_geg_u81, d.zlk_u81, d.schakeling_u81}, false, false, false, false)) {
        d.schakeling_u81 = kept;
        change.undo = false;
    }
    form.zet_alles_u81();
}

// A typed maximum core temperature, or the type's own for the first entry or a text that is no
// entry of the list.
void max_kerntemperatuur_u81(Tvelmou81_form &form, model::Change &change)
{
    model::lijst2 &k = u81().zlk_u81;
    QComboBox *box = form.construction().CbB_max_core_temp;
    const int type = std::clamp(int(k.velmotype_volgnr), 0, 2000);
    const int item = box->findText(change.text);
    if (item >= 1)
        k.temp_core_maxbedrijfstemp =
            std::round(model::from_shown_unit(model::Unit::temperature, model::read_typed_number(box->itemText(item)).value));
    else
        k.temp_core_maxbedrijfstemp = model::velmotypen()[type].velmomaxbedrijfstemp;
    sizing::check_max_velmo_bedrijfs_temperatuur(pv_module_u81, 0, QString(), k);
    form.zet_velmo_konstruktie_controls_u81();
    form.zet_velmo_params_controls_u81();
}

std::function<void(model::Change &)> optie_stap_u81(Tvelmou81_form &form, PanelInput input)
{
    Tvelmou81_form *f = &form;
    switch (input) {
    case PanelInput::single_core:
        return [f](model::Change &) {
            model::lijst2 &k = u81().zlk_u81;
            const int by_type = model::velmotypen()[std::clamp(int(k.velmotype_volgnr), 0, 2000)].enkeladerig;
            if ((by_type == 1 && !k.een_aderig) || (by_type == 0 && k.een_aderig)) {
                services::toon_bericht(u"dialogs.single_core.not_for_type");
                k.een_aderig = by_type == 1;
            }
            f->zet_velmo_controls_u81();
        };
    case PanelInput::flexible:
        return [f](model::Change &) {
            dialogs::doe_edit_flexibel_al(pv_module_u81, u81().zlk_u81);
            f->ui().B_close->setFocus();
            f->zet_velmo_konstruktie_controls_u81();
        };
    case PanelInput::size_system:
        return [f](model::Change &) {
            model::lijst2 &k = u81().zlk_u81;
            // The size system of every place and the active series are what a list run reads:
            // refused while one goes on, the box showing the system as it is.
            if (files::project_wacht_op_berekening()) {
                dialogs::show_choice(*f->construction().CbB_AWG, k.is_awg);
                return;
            }
            k.is_awg = std::max(f->construction().CbB_AWG->currentIndex(), 0);
            if (k.velmotype_volgnr > 8)
                model::instellen_mm2_AWG(k.is_awg);
            f->zet_velmo_params_controls_u81();
        };
    case PanelInput::max_core_temperature: return [f](model::Change &change) { max_kerntemperatuur_u81(*f, change); };
    case PanelInput::sheath_parameters:
        return [f](model::Change &) {
            dialogs::doe_edit_mantelparameters_al(u81().zlk_u81);
            f->ui().B_close->setFocus();
            f->zet_velmo_controls_u81();
        };
    case PanelInput::spacing: return {};
    case PanelInput::flat:
    case PanelInput::spaced_bundles: return [f](model::Change &) { f->zet_velmo_ligging_controls_u81(); };
    case PanelInput::wind_sun_dust:
        return [f](model::Change &) {
            dialogs::doe_edit_stofwind_al(pv_module_u81, u81().zlk_u81);
            f->ui().B_close->setFocus();
            f->zet_velmo_ligging_controls_u81();
        };
    case PanelInput::double_laying:
        return [f](model::Change &change) {
            model::DataModel &d = u81();
            d.zlk_u81.dubbele_legwijze = change.value != 0;
            if (d.zlk_u81.dubbele_legwijze)
                tweede_route_u81();
            sizing::opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(d.zlk_u81, d.zlk_u81_r2);
            f->zet_alles_u81();
        };
    // Remembered, no refill: the box shows the dialog's answer at the next fill.
    case PanelInput::ducts: return [](model::Change &) { dialogs::doe_aantalbanen_ernaastonder(pv_module_u81, u81().zlk_u81); };
    case PanelInput::parallel_beside:
        return [f](model::Change &change) {
            if (change.value != 0)
                dialogs::doe__Edit_naast_elkaar_ivmparallmeetellen(1, u81().zlk_u81);
            else
                u81().zlk_u81.naast_elkaar_ivmparallmeetellen = 0;
            f->zet_velmo_params_controls_u81();
        };
    case PanelInput::ground_cyclic:
        return [](model::Change &change) {
            if (change.value != 0)
                dialogs::do_edit_grondcyclus(u81().zlk_u81, true);
        };
    case PanelInput::shorter_life:
        return [f](model::Change &change) {
            model::lijst2 &k = u81().zlk_u81;
            if (change.value != 0)
                sizing::doe_verwerken_korterelevensduur(pv_module_u81, 0, QString(), k, true);
            else
                k.korterelevensduur = 0;
            f->parameters().CB_korterelevensduur->setChecked(k.korterelevensduur > 0);
        };
    case PanelInput::panel_temperature:
        return [f](model::Change &change) {
            model::lijst5 &s = u81().schakeling_u81;
            QComboBox *box = f->protection().CbB_temp_panel;
            if (box->currentIndex() == 0 && change.text == box->itemText(0))
                s.temp_panel = 99;
            else
                s.temp_panel = std::round(model::from_shown_unit(model::Unit::temperature, model::read_typed_number(change.text).value));
        };
    case PanelInput::rule_80_percent:
        return [f](model::Change &) {
            f->protection().CB_prcnt80_is_nvt->setChecked(sizing::doe_opvragen_CB_prcnt80_is_nvt(u81().schakeling_u81));
        };
    default: return {};
    }
}

class Velmou81PanelHost final : public dialogs::CircuitPanelHost {
public:
    explicit Velmou81PanelHost(Tvelmou81_form &form) : form_(form) {}
    model::PlaceRecords place() override { return model::place_records(model::data_model(), model::Place::u81); }
    const dialogs::UnshownControls &unshown() const override { return velmou81_unshown(); }
    // The permitted drop is the array window's: this dialog shows it disabled.
    bool binds_itself(const QWidget *control) override { return control == form_.parameters().CbB_maxspanningsverlies; }
    bool binds_options() const override { return true; }
    // The fire and smoke class as a calculation window has it.
    std::optional<dialogs::FireClassChoice> fire_class() const override
    {
        return dialogs::FireClassChoice{.unsupported_country = u"pv.u81_brandklasse_land"};
    }
    std::function<void(model::Change &)> step(PanelInput input) override;

private:
    Tvelmou81_form &form_;
};

std::function<void(model::Change &)> Velmou81PanelHost::step(PanelInput input)
{
    Tvelmou81_form *f = &form_;
    switch (input) {
    case PanelInput::zuded_type: return [f](model::Change &change) { velmotype_gekozen_u81(*f, change); };
    case PanelInput::fire_class: return [f](model::Change &) { f->zet_velmo_konstruktie_controls_u81(); };
    case PanelInput::screen:
        return [f](model::Change &change) {
            model::lijst2 &k = u81().zlk_u81;
            if (!sizing::doe_verwerken_CbB_afscherming(f->construction().CbB_afscherming->currentIndex(), k)) {
                change.undo = false;
                return;
            }
            engineering::check_velmotypeisafgeschermd_maarisafgezet(k);
            f->zet_velmo_konstruktie_controls_u81();
        };
    case PanelInput::laying:
        return [f](model::Change &) {
            f->zet_controls_in_de_grond_81();
            f->zet_velmo_controls_u81();
        };
    case PanelInput::laying_r2:
        return [f](model::Change &) {
            tweede_route_u81();
            f->zet_controls_in_de_grond_81();
        };
    case PanelInput::configuration_r2: return [](model::Change &) { tweede_route_u81(); };
    case PanelInput::ambient_temperature:
        return [](model::Change &) {
            model::lijst2 &k = u81().zlk_u81;
            k.temp_amb = std::round(k.temp_amb);
            sizing::check_max_velmo_bedrijfs_temperatuur(pv_module_u81, 0, QString(), k);
        };
    case PanelInput::device_type: return [f](model::Change &change) { veiligheidtype_gekozen_u81(*f, change); };
    default: return optie_stap_u81(*f, input);
    }
}

void bind_knoppen_u81(Tvelmou81_form &form)
{
    Tvelmou81_form *f = &form;
    Ui::laying_panel &l = form.laying();
    Ui::zuded_construction_panel &c = form.construction();
    Ui::protection_device_panel &p = form.protection();

    form.ui().P_velmo_ligging->click_boxes_by_pictures(form);
    // The second route's own dialog; its changes are no step of this dialog.
    form.on_click(l.B_dubbele_legwijze, [f] {
        tweede_route_u81();
        f->zet_velmo_controls_u81();
    });
    form.on_click(l.B_velmo_legwijze_wizard, [f] {
        model::DataModel &d = u81();
        if (dialogs::do_Wizard_legwijzeconfiguratie(own_module_u81, 0, QString(), d.basis_geg_u81, d.zlk_u81, false, true,
                                                    f->x() - f->pixels(200)))
            f->zet_velmo_controls_u81();
        f->construction().CbB_type_velmo->setFocus();
    });
    form.on_click(l.B_grondweerstand_wizard, [f] {
        model::DataModel &d = u81();
        if (sizing::doe_wizards_grondweerstand(pv_module_u81, 0, QString(), d.basis_geg_u81, d.zlk_u81)) {
            f->zet_alles_u81();
            f->onthoud_parameters_u81();
        }
    });
    form.on_click(c.B_type_velmo_wizard, [f] {
        if (dialogs::do_Wizard_velmokeuze(own_module_u81, 0, QString(), u81().zlk_u81, true)) {
            f->zet_velmo_konstruktie_controls_u81();
            f->zet_velmo_params_controls_u81();
            f->onthoud_parameters_u81();
        }
        f->construction().CbB_type_velmo->setFocus();
    });
    const auto kies_velmo = [f](bool favourites) {
        model::DataModel &d = u81();
        const QPoint corner = f->mapToGlobal(QPoint(0, 0));
        if (dialogs::vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(favourites ? own_module_u81 : pv_module_u81, 0, d.basis_geg_u81,
                                                                         d.zlk_u81, d.schakeling_u81, corner.x() + f->pixels(40),
                                                                         corner.y(), true, favourites)) {
            f->zet_velmo_konstruktie_controls_u81();
            f->zet_velmo_ligging_controls_u81();
            f->onthoud_parameters_u81();
        }
    };
    form.on_click(c.B_type_velmo, [kies_velmo] { kies_velmo(false); });
    form.on_click(c.IMG_is_favoriet_velmo, [kies_velmo] { kies_velmo(true); });
    const auto kies_veiligheid = [f](bool favourites) {
        model::DataModel &d = u81();
        const QPoint corner = f->mapToGlobal(QPoint(0, 0));
        if (dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox({favourites ? own_module_u81 : pv_module_u81, 0, QString()},
                                                                              {d.basis_geg_u81, d.zlk_u81, d.schakeling_u81},
                                                                              corner.x() + f->pixels(40), corner.y(), false, false,
                                                                              false, favourites)) {
            if (favourites)
                f->zet_veiligheid_controls_u81();
            else
                f->zet_alles_u81();
            f->onthoud_parameters_u81();
        }
    };
    form.on_click(p.B_type_veiligheid, [kies_veiligheid] { kies_veiligheid(false); });
    form.on_click(p.IMG_is_favoriet_veiligheid, [kies_veiligheid] { kies_veiligheid(true); });

    // The standards menu: each item restricts the zuded to its standard (or lifts it).
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PMNU_Enormbeperkt"));
    // The items are the description's, named by the standards' own table; each is looked up
    // once and kept with the flag it shows.
    std::vector<std::pair<QAction *, bool model::lijst2::*>> items;
    for (const sizing::StandardMenuItem &standard : sizing::standard_menu_items()) {
        QAction *item = form.require<QAction>(QString::fromLatin1(standard.item));
        items.emplace_back(item, standard.flag);
        menu->addAction(item);
        const int code = standard.code;
        QObject::connect(item, &QAction::triggered, &form, [f, code] {
            // The standard sets the country and the program's copper resistivity, which a list
            // run on its worker reads: refused while one goes on.
            if (files::project_wacht_op_berekening())
                return;
            model::DataModel &d = u81();
            sizing::verwerk_alleen_volgens_E_norm(code, d.basis_geg_u81, d.zlk_u81);
            f->zet_alles_u81();
            f->onthoud_parameters_u81();
        });
    }
    QObject::connect(menu, &QMenu::aboutToShow, &form, [items = std::move(items)] {
        const model::lijst2 &k = u81().zlk_u81;
        for (const auto &[item, flag] : items)
            item->setChecked(k.*flag);
    });
    form.ui().B_Enormbeperkt->setMenu(menu);
}

} // namespace

std::unique_ptr<dialogs::CircuitPanelHost> make_velmou81_host(Tvelmou81_form &form) { return std::make_unique<Velmou81PanelHost>(form); }

void bind_velmou81_controls(Tvelmou81_form &form) { bind_knoppen_u81(form); }

} // namespace velmo::pv
