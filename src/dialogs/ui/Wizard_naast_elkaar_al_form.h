#pragma once
// The side-by-side wizard: the engineer describes the real cables in the tray or route (load,
// simultaneity, length, thickness, sized for grouping or not) and the wizard proposes the
// number of loaded cables side by side that the grouping factor takes.
#include "platform/ui/form.h"

namespace velmo::model {
struct lijst2;
}

namespace velmo::dialogs {

class TWizard_naast_elkaar_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TWizard_naast_elkaar_al_form(QWidget *parent = nullptr);

    // Fills every control from the working copy, and reads them back into it.
    void vars_naar_form();
    void form_naar_vars();
    // Counts and shows each row's weight and the result.
    void bereken();
    void kleuren(int module);
    void Knoppen_schuiven_omlaagkopieren_weergeven(int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void gootplaatjes(int cables, bool bundled);
};

TWizard_naast_elkaar_al_form &Wizard_naast_elkaar_al_form();
void release_Wizard_naast_elkaar_al_form();

// Runs the wizard on a copy of the zuded record (route 1 or route 2); on OK the record takes
// the count in `naast_elkaar`, the wizard's block and possibly a new configuration.
bool doe_Wizard_naast_elkaar_al_form(int module, model::lijst2 &zuded);

} // namespace velmo::dialogs
