#pragma once
// The supply diagram above the list table (panel `P_voeding`): the pictures and labels of the
// list's supply drawn as the records say, the values of the last completed run, and the dialogs
// its elements open (the transformer window, the extra cables, the step-up or UPS, the supply
// zuded in the parameter-set editor, the supply strength and the list options).
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class velmou5_supply_diagram;
}

namespace velmo::list {

class Tvelmou5_form;

// The diagram's controls from their own description, placed in the list window's supply panel.
class Velmou5SupplyDiagram final : public QWidget {
    Q_OBJECT
public:
    explicit Velmou5SupplyDiagram(QWidget *parent = nullptr);
    ~Velmou5SupplyDiagram() override;
    Ui::velmou5_supply_diagram &ui() { return *ui_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::velmou5_supply_diagram> ui_;
};

Ui::velmou5_supply_diagram &voedingsschema_u5(Tvelmou5_form &window);

// The whole diagram from the records; the extra cables' labels and substations.
void zet_schema(Tvelmou5_form &window);
void zet_extravelmo_in_formu5(Tvelmou5_form &window);
// What the window does on activation: the supply zuded's button, the extra cables, the
// diagram and the busbar's short-circuit label.
void activeer_voedingsschema_u5(Tvelmou5_form &window);
// The supply's three buttons beside a diagram narrower than they are (a list on its own supply),
// where they cost the window no height, and under a wider one (a station, extra cables), where
// they cost it no width: the table keeps its rows in a small room either way.
void plaats_voedingsknoppen_u5(Tvelmou5_form &window);
// After a run ended (on the user-interface thread): the diagram again, since a run may uncouple
// the transformer module, and the values of a completed run.
void voedingsschema_na_run_u5(Tvelmou5_form &window);

// A New or an opened project has not been calculated: the diagram forgets the last run's values.
void vergeet_voedingsschema_resultaat();

// The commands of the diagram's elements.
void IMG_trafo1Click(Tvelmou5_form &window);
void doe_B_extravelmo_u5(Tvelmou5_form &window, int n);
void IMG_stepup1Click(Tvelmou5_form &window);
void L_trafomodule_busbar_Ik_2Click(Tvelmou5_form &window);

// The extra cables' dialog at zuded n (1..3) on the list's supply records; the program installs
// it at start.
void installeer_extravelmo_dialoog_u5(std::function<void(int n)> open);

// Wires the elements' clicks, hand cursors and help, and the panel's right click; called once
// by the window.
void verbind_voedingsschema_u5(Tvelmou5_form &window);

} // namespace velmo::list
