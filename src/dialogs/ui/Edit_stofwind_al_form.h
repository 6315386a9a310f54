#pragma once
// The wind, sun and dust dialog: each effect switched on or off and its strength on a slider
// (a fraction 0 to 1 of its scale), which the sizing turns into the factor on the
// current-carrying capacity of cables in the open air. It edits a copy of the zuded; the
// caller's zuded changes only on OK.
#include "platform/ui/form.h"

#include <cstddef>
#include <memory>

namespace Ui {
class Edit_stofwind_al_form;
}

namespace velmo::model {
struct lijst2;
}

namespace velmo::dialogs {

class TEdit_stofwind_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_stofwind_al_form(QWidget *parent = nullptr);
    ~TEdit_stofwind_al_form() override;

    Ui::Edit_stofwind_al_form &ui() { return *ui_; }
    // Boxes and sliders from the working copy, as the dialog opens.
    void vul(int module);
    // Which sliders, labels and the Default button show, and the slider hints.
    void zet_componenten_stofwind();

private:
    void slider_moved(std::size_t effect);
    std::unique_ptr<Ui::Edit_stofwind_al_form> ui_;
};

TEdit_stofwind_al_form &Edit_stofwind_al_form();
void release_Edit_stofwind_al_form();

// Shows the dialog for `zuded`; OK writes the three switches and the three fractions (a
// fraction outside 0 to 1 comes back as the end of its slider).
void doe_edit_stofwind_al(int module, model::lijst2 &zuded);

} // namespace velmo::dialogs
