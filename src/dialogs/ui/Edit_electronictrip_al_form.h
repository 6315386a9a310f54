#pragma once
// The electronic trip settings dialog: the current and time points of a definite-time trip
// unit, the bandwidth of its current settings and three notes for the commissioning engineer,
// with the characteristic drawn. It has no cancel: however it closes, the fields go back into
// the device record.
#include "platform/ui/form.h"

#include <memory>

class QLineEdit;

namespace Ui {
class Edit_electronictrip_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst5;
}

namespace velmo::dialogs {

class TEdit_electronictrip_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_electronictrip_al_form(QWidget *parent = nullptr);
    ~TEdit_electronictrip_al_form() override;
    // The fields from the record, the panel's colour and the drawing.
    void fill(const model::lijst5 &device);
    // The fields into the record, after refusing a text left that is no number; a bandwidth out
    // of range is reported and becomes 5 %.
    void store(model::lijst5 &device);

private:
    void note_changed(int number);
    void range_hint(QLineEdit *edit);
    void draw();

    std::unique_ptr<Ui::Edit_electronictrip_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_electronictrip_al_form &Edit_electronictrip_al_form();
void release_Edit_electronictrip_al_form();

// Shows the dialog on `schakeling` and writes every field back when it closes, however it is
// closed.
void do_Edit_electronictrip(model::lijst5 &schakeling);

} // namespace velmo::dialogs
