#pragma once
// How the parallel cables of a circuit count as side by side: raise the side-by-side count once
// or until the number of parallel cables no longer changes, and whether the grouping factor is
// then raised 10 % less.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_naast_elkaar_ivmparallmeetellen_al_form;
}

namespace velmo::model {
struct lijst2;
}

namespace velmo::dialogs {

class TEdit_naast_elkaar_ivmparallmeetellen_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_naast_elkaar_ivmparallmeetellen_al_form(QWidget *parent = nullptr);
    ~TEdit_naast_elkaar_ivmparallmeetellen_al_form() override;

    Ui::Edit_naast_elkaar_ivmparallmeetellen_al_form &ui() { return *ui_; }
    // Keeps the two mode boxes exclusive and shows the correction only with a mode ticked.
    void zet_controls_Edit_naast_elkaar_ivmparallmeetellen();

private:
    std::unique_ptr<Ui::Edit_naast_elkaar_ivmparallmeetellen_al_form> ui_;
};

TEdit_naast_elkaar_ivmparallmeetellen_al_form &Edit_naast_elkaar_ivmparallmeetellen_al_form();
void release_Edit_naast_elkaar_ivmparallmeetellen_al_form();

// Always writes the record back: the chosen setting on OK, the counting switched off on Cancel.
void doe__Edit_naast_elkaar_ivmparallmeetellen(int module, model::lijst2 &zuded);

} // namespace velmo::dialogs
