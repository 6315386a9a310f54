#pragma once
// The zuded list's parameter-set editor: one modal form that edits one of the list's 2000
// parameter sets (set mode) or the list's mains supply zuded (supply mode). It works on its own
// working records (`basis_geg_u51` … `schakeling_u51_r2`) and their undo history; the list
// window copies a set or the supply records in before showing it and takes them back after OK
// (list/ui/list_parameter_set_commands.h). Its panels, fillers and dialogs are those of the
// station's parameter-set form (dialogs/ui/parameter_set_form.h); the modes, the description
// and the set buttons are its own.
#include "dialogs/ui/parameter_set_form.h"

#include <memory>

namespace Ui {
class velmou51_form;
}

namespace velmo::list {

class Tvelmou51_form final : public dialogs::ParameterSetForm {
    Q_OBJECT
public:
    explicit Tvelmou51_form(QWidget *parent = nullptr);
    ~Tvelmou51_form() override;

    Ui::velmou51_form &ui() { return *ui_; }

    // The mode, set by the list window before the form is shown: the supply zuded of the list
    // (true) or a parameter set; and whether the table row names a device in series.
    bool gegevens_zijn_voor_voedingsvelmo_u5 = false;
    bool tweede_veiligheid_is_aanwezig_indetabel = false;

    // What the list window runs before showing the form: the controls each mode shows.
    void zet_basis_geg_u51_visible();
    void zet_zlk_u51_visible();
    void zet_veiligheid_controls_u51() { zet_veiligheid_controls(); }
    void zet_knoppen_u51_enabled(bool enabled);
    void inlezen_motor_kws_u51();

    // Activation, run by the list window as it shows the form: the voltage warning, the
    // corrections and every control from the records.
    void FormActivate();
    void check_values();
    void zet_alles() override;
    void zet_basis_geg_controls_u51();
    void zet_eindgroep_keuze();

    void B_importClick();
    void B_exportClick();
    void B_moveClick();
    void B_copy_fromClick();
    void B_delete_setClick();
    void B_set_vsdClick();

    std::function<void(model::Change &)> own_step(dialogs::PanelInput input) override;
    const dialogs::UnshownControls &unshown() const override;
    void na_velmo_params_controls() override;
    void na_veiligheid_controls() override;
    void geen_kortsluiting_gekozen(bool ticked) override;

private:
    std::unique_ptr<Ui::velmou51_form> ui_;
};

Tvelmou51_form &velmou51_form();
Tvelmou51_form *velmou51_form_if_made();
void release_velmou51_form();

// The list search of the starting time and current lists: the first item whose number reaches
// `value` (item 0, the standard, for 0 and for a value beyond the last item examined); items
// past `upper` end the search.
int kies_lijstwaarde(const QStringList &items, double value, double upper);

} // namespace velmo::list
