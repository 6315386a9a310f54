#pragma once
// The parameter-set form of the transformer station: one modal form that edits the zuded and
// protection device of the medium-voltage zuded, a transformer's zuded, a generator's zuded
// or the zuded of the generator sub-distribution. It works on the form's own working records
// (`basis_geg_u31` … `schakeling_u31_r2`) and their undo history; the caller copies a part's
// records in before showing it and takes them back after OK (`edit_station_paramset`).
#include "platform/ui/form.h"

#include <QString>

#include <memory>

namespace Ui {
class velmou31_form;
class base_data_panel;
class zuded_construction_panel;
class laying_panel;
class zuded_parameters_panel;
class protection_device_panel;
}

namespace velmo::dialogs {
class CircuitPanelHost;
}

namespace velmo::model {
class RecordBinder;
}

namespace velmo::transformer {

class Tvelmou31_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou31_form(QWidget *parent = nullptr);
    ~Tvelmou31_form() override;

    // The form's own controls; the circuit panels it places (base data, zuded construction,
    // laying, zuded parameters, protection) carry the rest.
    Ui::velmou31_form &ui() { return *ui_; }
    Ui::base_data_panel &base();
    Ui::zuded_construction_panel &construction();
    Ui::laying_panel &laying();
    Ui::zuded_parameters_panel &parameters();
    Ui::protection_device_panel &protection();
    model::RecordBinder &binder() { return *binder_; }

    // Prepares the form for the kind of circuit in `code` (31 medium voltage, 32 transformer,
    // 33 generator, 35 sub-distribution zuded) and sets `code` to the transformer window's 3.
    void init_u31(int &code);
    // Corrects out-of-range values of the working records.
    void check_values();

    // Every control from the working records, panel by panel; later fills set the visibility
    // the earlier ones left.
    void zet_alles_u31();
    void zet_basis_geg_u31();
    void zet_velmo_controls_u31();
    void zet_velmo_konstruktie_controls_u31();
    void zet_velmo_ligging_controls_u31();
    void zet_velmo_params_controls_u31();
    void zet_veiligheid_controls_u31();
    void zet_controls_in_de_grond_u31();
    void zet_MS_afgeschermd_nietcrossbonding_in_form_u31();
    // The fire class: a class the user set in input colours, else the one the country's rules
    // give, worked out from the stored answers, in result colours.
    void zet_brandklasse_u31();

    // Stores the working records as the newest undo state.
    void onthoud_parameters_u31();
    void IMG_undoClick();
    void zet_knoppen_u31_enabled(bool enabled);

    void B_importClick();
    void B_exportClick();

private:
    std::unique_ptr<Ui::velmou31_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
    std::unique_ptr<dialogs::CircuitPanelHost> host_;
    QString brandklasse_vraag_tekst_; // the fire class list's first item as the list has it
};

Tvelmou31_form &velmou31_form();
void release_velmou31_form();

// The panels' host: the working records as their place, the form's own work after a change.
std::unique_ptr<dialogs::CircuitPanelHost> make_velmou31_host(Tvelmou31_form &form);
// Places the form's own rows inside the panels they belong to and hides what the panels
// carry that this form does not show.
void arrange_velmou31_panels(Tvelmou31_form &form);
bool velmou31_shows(const QWidget &control);
// Binds the form's own inputs, and the panel inputs the panels leave to their window, to the
// working records.
void bind_velmou31_controls(Tvelmou31_form &form);
// The fire class list, the wizards, the fixed-section labels and the short-circuit overview.
void install_velmou31_actions(Tvelmou31_form &form);
// The help each control gives F1 when the mouse enters it.
void install_velmou31_help(Tvelmou31_form &form);

} // namespace velmo::transformer
