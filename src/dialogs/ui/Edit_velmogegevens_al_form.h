#pragma once
// The zuded data dialog: a zuded type just chosen for a circuit is applied to the circuit's
// zuded. It shows the type's fixed properties, lets the user choose every property the type
// leaves open and works on a copy of the records; the caller's zuded changes only on OK.
#include "dialogs/zuded_data.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>

class QComboBox;

namespace velmo::model {
class RecordBinder;
}

namespace Ui {
class Edit_velmogegevens_al_form;
}

namespace velmo::dialogs {

class TEdit_velmogegevens_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_velmogegevens_al_form(QWidget *parent = nullptr);
    ~TEdit_velmogegevens_al_form() override;

    // Fills the window for the working records and shows it until every open choice is made
    // or the user cancels; true when confirmed, the working zuded then holding the choices.
    bool run(int module, int context, bool as_previous);

    // The fixed screen, earth and neutral controls, the screen material and the temperature
    // line for the working zuded.
    void weergeven_afgeschermdaardenul_vastewaarde();
    void B_vorigClick();
    void B_default_settingsClick();

private:
    void fill();
    void show_choices(const ZudedDataChoices &choices);
    ZudedDataChoices read_choices() const;
    bool typed_temperature_is_valid() const;
    void take_temperature(int module, int context);
    void show_sheath();
    void show_favourite();
    std::unique_ptr<Ui::Edit_velmogegevens_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_velmogegevens_al_form &Edit_velmogegevens_al_form();
void release_Edit_velmogegevens_al_form();

// The zuded data dialog for type row `new_row`, opened on copies of the caller's records;
// `as_previous` applies the previous zuded's choices at once (reopening on the zuded as it
// was). True when the user confirmed: `zuded` then holds the new type and the choices.
// False leaves `zuded` untouched (cancelled, a refused row).
bool do_opvragen_velmogegevens(int module, int context, int previous_row, int new_row, const model::lijst1 &base,
                               model::lijst2 &zuded, const model::lijst5 &device, bool as_previous);

// A construction of the user's own (type rows 1 to 8) makes its sizes the active series, and its
// editor writes those rows, which a list run on its worker reads: the program installs at start
// the refusal while such a run goes on (true, the user told so). Every window's way to one passes
// through the dialog above, which asks it before anything changes; without one it is taken.
void installeer_weigering_eigen_constructie(std::function<bool()> geweigerd);

} // namespace velmo::dialogs
