#pragma once
// The earthing system of a circuit and what decides its allowed disconnection time: TN (with
// the TN-C or TN-S picture), TT or IT, earthed extraneous parts, touch safety with the body
// condition and a medical room, and the earth resistances. The dialog cannot be cancelled; on
// closing it makes the zuded's conductors agree with a TN-S choice.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_spanningsstelsel_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst1;
struct lijst2;
}

namespace velmo::dialogs {

class TEdit_spanningsstelsel_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_spanningsstelsel_al_form(QWidget *parent = nullptr);
    ~TEdit_spanningsstelsel_al_form() override;

    Ui::Edit_spanningsstelsel_al_form &ui() { return *ui_; }
    model::RecordBinder &binder() { return *binder_; }

    // The picture and the controls that depend on the system and on touch safety.
    void show_schema();

private:
    std::unique_ptr<Ui::Edit_spanningsstelsel_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_spanningsstelsel_al_form &Edit_spanningsstelsel_al_form();
void release_Edit_spanningsstelsel_al_form();

// Opens the dialog for the earthing system the caller's box shows (0 TN, 1 TT, 2 IT). The base
// data are always written back on closing; the zuded record is edited in place (its earth
// resistances, and a neutral or earth core added for TN-S). A resistance that is no number is
// refused and keeps its value.
void do_voorbereiden_en_openen_aanrakingsveilig(int module, int stelsel_index, model::lijst1 &basis,
                                                model::lijst2 &zlk);

} // namespace velmo::dialogs
