#pragma once
// The two factors of a superconducting zuded: the increased load it carries and its lowered
// impedance.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_supergeleidend_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst2;
}

namespace velmo::dialogs {

class TEdit_supergeleidend_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_supergeleidend_al_form(QWidget *parent = nullptr);
    ~TEdit_supergeleidend_al_form() override;

    Ui::Edit_supergeleidend_al_form &ui() { return *ui_; }
    model::RecordBinder &binder() { return *binder_; }

private:
    std::unique_ptr<Ui::Edit_supergeleidend_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_supergeleidend_al_form &Edit_supergeleidend_al_form();
void release_Edit_supergeleidend_al_form();

// True, with both factors written, on OK; a text that is no number is refused and its factor
// stays. Cancel leaves the zuded as it was.
bool doe_edit_supergeleidend(model::lijst2 &zuded);

} // namespace velmo::dialogs
