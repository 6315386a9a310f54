#pragma once
// The trays dialog: how many other trays with cables lie below and beside the zuded's own
// tray, their spacing and the air between them, with a drawing of the trays and the derating
// factor they give, both following every answer. It edits a copy of the zuded; the caller's
// zuded changes only on OK.
#include "platform/ui/form.h"

#include <memory>

class QCheckBox;

namespace Ui {
class Edit_aantalbanen_ernaastonder_al_form;
}

namespace velmo::model {
struct lijst2;
}

namespace velmo::dialogs {

class TEdit_aantalbanen_ernaastonder_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_aantalbanen_ernaastonder_al_form(QWidget *parent = nullptr);
    ~TEdit_aantalbanen_ernaastonder_al_form() override;
    // The controls from the working copy: ticks, which boxes show (a hidden answer becomes 0),
    // the drawing and the factor.
    void tonen_plaatjes_rechts();
    // The lists and the spacing boxes from the working copy, as the dialog opens.
    void vul(int module);

private:
    void spacing_clicked(QCheckBox *box, QCheckBox *other, int &answer, int ticked_value);

    std::unique_ptr<Ui::Edit_aantalbanen_ernaastonder_al_form> ui_;
};

TEdit_aantalbanen_ernaastonder_al_form &Edit_aantalbanen_ernaastonder_al_form();
void release_Edit_aantalbanen_ernaastonder_al_form();

// Shows the dialog for `zuded` of the calling module (which only colours the panel); OK copies
// the edited answers back, anything else leaves `zuded` as it was.
void doe_aantalbanen_ernaastonder(int module, model::lijst2 &zuded);

} // namespace velmo::dialogs
