#pragma once
// The calculation settings window: the working values that steer every calculation of this
// run (the start times of the curve ranges, the time-delayed magnetic release, the parallel
// cables, the motor-start voltage drop and back-feed, the conductor resistivities and their
// corrections). It applies all its fields when it is closed.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Instellingen_berekening_al_form;
}

namespace velmo::shell {

class TInstellingen_berekening_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TInstellingen_berekening_al_form(QWidget *parent = nullptr);
    ~TInstellingen_berekening_al_form() override;

    // Fills the fields from the current values.
    void fill();
    // Checks each field and applies those in range; out-of-range values are ignored.
    void B_closeClick();

private:
    QString filled_R_cu, filled_R_al;   // the resistivity texts as the window was filled
    std::unique_ptr<Ui::Instellingen_berekening_al_form> ui_;
};

// The window, made on first use and kept for the run.
TInstellingen_berekening_al_form &Instellingen_berekening_al_form();

// Fills the window and shows it modally (the Options menu's calculation settings).
void do_mnu_instellingen_berekening();

} // namespace velmo::shell
