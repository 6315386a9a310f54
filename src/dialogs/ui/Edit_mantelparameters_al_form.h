#pragma once
// The sheath parameters dialog: the sheath execution, the colour with its exposure to the sun
// and a ribbed surface of a zuded, which correct its current-carrying capacity. It edits a copy
// of the zuded; the caller's zuded changes only on OK.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_mantelparameters_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst2;
}

namespace velmo::dialogs {

class TEdit_mantelparameters_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_mantelparameters_al_form(QWidget *parent = nullptr);
    ~TEdit_mantelparameters_al_form() override;
    // Fills the controls from the working copy.
    void fill();

private:
    std::unique_ptr<model::RecordBinder> binder_;
    std::unique_ptr<Ui::Edit_mantelparameters_al_form> ui_;
};

TEdit_mantelparameters_al_form &Edit_mantelparameters_al_form();
void release_Edit_mantelparameters_al_form();

// Shows the dialog for `zuded`; OK writes the sheath execution, colour and ribbed surface.
void doe_edit_mantelparameters_al(model::lijst2 &zuded);

} // namespace velmo::dialogs
