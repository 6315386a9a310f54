#pragma once
// The zuded's service-life dialog: the estimated life in years and what shortens it (hours
// per year, real load, hours at the maximum operating temperature, sunlight, vibration,
// humidity, coating), with the circuit's other settings that bear on it shown as ticked
// boxes. It works on copies of the circuit's records and hands them back on Close only.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_levensduur_al_form;
}

namespace velmo::model {
struct lijst1;
struct lijst2;
} // namespace velmo::model

namespace velmo::zuded {

class TEdit_levensduur_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_levensduur_al_form(QWidget *parent = nullptr);
    ~TEdit_levensduur_al_form() override;

    Ui::Edit_levensduur_al_form &ui() { return *ui_; }

    // Fills every control from the copies.
    void vullen();
    // The estimate of the copies, shown.
    void doe_de_levensduur_berekening();

private:
    std::unique_ptr<Ui::Edit_levensduur_al_form> ui_;
};

TEdit_levensduur_al_form &Edit_levensduur_al_form();
void release_Edit_levensduur_al_form();

// True when the user closed with Close: `base` and `zuded` then hold what the dialog set.
bool do_levensduur(int module, model::lijst1 &base, model::lijst2 &zuded);

} // namespace velmo::zuded
