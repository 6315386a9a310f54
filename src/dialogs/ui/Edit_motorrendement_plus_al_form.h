#pragma once
// The motor efficiency tool: from the shaft power and the nameplate current, by how many whole
// percent the motor's efficiency differs from that of a standard motor. It edits a copy of the
// base record; the caller's record changes unless the tool is cancelled.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_motorrendement_plus_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst1;
struct lijst5;
}

namespace velmo::dialogs {

class TEdit_motorrendement_plus_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_motorrendement_plus_al_form(QWidget *parent = nullptr);
    ~TEdit_motorrendement_plus_al_form() override;
    void vul(int module);
    // "Berekenen": the correction from the fields into the copy; false (the result shows "-")
    // when a field holds no number: a text typed so is refused first with the binder's message.
    bool bereken();
    // "Default": the current a standard motor of that power draws, then the calculation.
    void standaard();

private:
    std::unique_ptr<Ui::Edit_motorrendement_plus_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_motorrendement_plus_al_form &Edit_motorrendement_plus_al_form();
void release_Edit_motorrendement_plus_al_form();

void do_Tool_motorrendement(int module, model::lijst1 &base, const model::lijst5 &device);

} // namespace velmo::dialogs
