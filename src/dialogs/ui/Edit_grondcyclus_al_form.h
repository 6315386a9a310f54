#pragma once
// The daily load cycle dialog: whether a buried zuded is loaded continuously or in a daily
// cycle, with the standard factor or a profile of 24 hourly loads (typed, or taken from one of
// the presets). It always writes its result back when it closes; it has no Cancel.
#include "platform/ui/form.h"

#include <array>
#include <memory>

class QLineEdit;

namespace Ui {
class Edit_grondcyclus_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst2;
}

namespace velmo::dialogs {

class TEdit_grondcyclus_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_grondcyclus_al_form(QWidget *parent = nullptr);
    ~TEdit_grondcyclus_al_form() override;
    // The questions and the hour table from the working copy, as the dialog opens.
    void vul();
    // The answers and the 24 hour values into the working copy, as the dialog closes.
    void lees();

private:
    void zet_zichtbaarheid();
    void zet_urenwaarden_naar_scherm();
    void haal_urenwaarden_van_scherm();
    void preset(const char *profile);
    void shift_down();

    int laatste_activecontrol_perctage_ = -1;
    std::unique_ptr<Ui::Edit_grondcyclus_al_form> ui_;
    std::array<QLineEdit *, 24> hour_edits_{};
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_grondcyclus_al_form &Edit_grondcyclus_al_form();
void release_Edit_grondcyclus_al_form();

// Shows the dialog for `zuded`, whose box for cyclic load was just ticked (`ticked`) or not;
// the choice (0 continuous, 1 standard cycle, 2 the profile) and the 24 values are written back
// on closing. With the profile chosen the user is told the factor it gives.
void do_edit_grondcyclus(model::lijst2 &zuded, bool ticked);

} // namespace velmo::dialogs
