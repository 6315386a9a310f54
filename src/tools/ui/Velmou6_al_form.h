#pragma once
// The ventilation window: the heat balance of a switchgear cabinet, the cooling of a
// transformer room and the air refresh of a room, on three pages. It holds no data of its own:
// its inputs edit the project's records, so it shows the project's values whenever it opens.
#include "platform/ui/form.h"

#include <functional>
#include <memory>

namespace Ui {
class Velmou6_al_form;
}

namespace velmo::model {
class RecordBinder;
}

namespace velmo::tools {

class TVelmou6_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TVelmou6_al_form(QWidget *parent = nullptr);
    ~TVelmou6_al_form() override;

    Ui::Velmou6_al_form &ui() { return *ui_; }

    void zet_kastvent_controls_in_form();
    void zet_transformatorkoeling_controls_in_form();
    void zet_verversdebiet_in_form();

    void B_bereken_kastventilatieClick();
    void B_Bereken_trafoventilatieClick();
    void B_calculate_verversdebietClick();
    // Prints the cabinet's heat balance after the print-job dialog, from a fresh calculation;
    // afterwards the window is calculated again and the last active window shown.
    void B_printClick();

    // What opening the window does: the last window becomes this one, every page is filled and
    // calculated.
    void FormActivate();

protected:
    bool event(QEvent *event) override;

private:
    void bind_cabinet();
    void bind_room();
    void bind_refresh();
    void show_cabinet_sources_of_air();
    void fill_transformer_sizes();

    std::unique_ptr<Ui::Velmou6_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
    bool activating_ = false;
};

TVelmou6_al_form &Velmou6_al_form();
void release_Velmou6_al_form();

// The main menu's cabinet-cooling command: opens the window beside the others.
void start_velmou6();
// The window on the cabinet's page, filled from the record and calculated, shown modally (the
// zuded list's result window hands it an energy balance's switchboard).
void toon_kastventilatie_modaal();

// What the window needs of the main window: its print commands for a module (0 none), its
// caption with the project's name, and the return to the calculation window used last.
struct Velmou6Shell {
    std::function<void(int module)> print_menu;
    std::function<void()> vensterkoppen_vernieuwen;
    std::function<void()> terug_naar_berekening;
};
void installeer_velmou6_shell(Velmou6Shell shell);

} // namespace velmo::tools
