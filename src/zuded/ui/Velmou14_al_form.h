#pragma once
// The substations dialog: up to three extra cables between the main supply board and the
// calculated zuded, each feeding a sub-distribution board. They only add impedance upstream;
// the dialog edits a working copy of the caller's records and hands it back on OK.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Velmou14_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst1;
struct lijst5;
}

namespace velmo::zuded {

class TVelmou14_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TVelmou14_al_form(QWidget *parent = nullptr);
    ~TVelmou14_al_form() override;

    // Fills the dialog for the calling place (module 1 the single zuded, 3 the transformer
    // module, 4 the trunk zuded, 5 the zuded list), from the working copy.
    void vul(int module, bool coupled, int focus);
    // The cross-section choices and the diagram labels of the three cables from the working copy.
    void zet_doorsneden_extravelmos_in_form();

private:
    void bind_cable(int i);
    std::unique_ptr<Ui::Velmou14_al_form> ui_;
    // The lengths, parallel counts and core temperatures, bound to the working copy: a text
    // that is no number is refused and OK waits until the entry is accepted.
    std::unique_ptr<model::RecordBinder> binder_;
};

TVelmou14_al_form &Velmou14_al_form();
void release_Velmou14_al_form();

// Shows the dialog modally for the caller's records; on OK both records receive the edited
// copies, on Cancel they keep their values (but for a cross-section number outside the series,
// which is corrected to 1 on opening). A length, parallel count or core temperature that is no
// number is refused and keeps its value. Focus 0 or 1 puts the cursor in the length of cable 1,
// 2 and 3 in those of cables 2 and 3.
void maak_u14_GeschiktVoor_u1_ipv_u4_u5(int module, model::lijst1 &basis, model::lijst5 &schakeling, bool coupled,
                                         int focus);

// The dialog's refresh of the diagram, for callers outside it.
void zet_doorsneden_extravelmos_in_form();

} // namespace velmo::zuded
