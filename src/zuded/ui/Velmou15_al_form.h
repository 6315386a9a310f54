#pragma once
// The economic cross-section chart: sweeps the permitted voltage drop of the single outgoing
// zuded or of the transformer's zuded, shows investment, energy and their sum per drop and
// reports the cheapest drop. The zuded's own permitted drop is back in its record whenever the
// window closes.
#include "platform/ui/form.h"
#include "zuded/eco_sweep.h"

#include <functional>
#include <memory>

namespace Ui {
class Velmou15_al_form;
}

namespace velmo::model {
class RecordBinder;
}

namespace velmo::zuded {

class EconomicChart;

class TVelmou15_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TVelmou15_al_form(QWidget *parent = nullptr);
    ~TVelmou15_al_form() override;

    // The inputs from the base data and the settings; the calculate button of the zuded swept
    // (the single outgoing one, or the transformer's).
    void vullen(bool afgaand = true);
    void zet_knoppen_visible_financieel_LCA();
    void B_bereken_zlk_afgaandClick();
    void B_bereken_zlk_trafoClick();
    void B_closeClick();

    EconomicChart &chart();
    const EcoResultaat &resultaat() const { return resultaat_; }
    // Told every drop tried, for the zuded window's own field.
    std::function<void(double)> toon_in_zuded_venster;

private:
    void zet_waarde_titel();
    // The sweep's points on the chart and its cheapest drop (or the error) in its field.
    void toon_resultaat();
    EcoResultaat resultaat_;
    bool afgaand_ = true;  // the single outgoing zuded is swept, else the transformer's
    std::unique_ptr<Ui::Velmou15_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;  // the base data's inputs
};

TVelmou15_al_form &Velmou15_al_form();
void release_Velmou15_al_form();

// Opens the window modally on the single outgoing zuded; `toon_dumax` shows a drop in the
// zuded window. The zuded's permitted drop is put back on every way out.
void doe_eco_grafic_u15(std::function<void(double)> toon_dumax);
// The same on the transformer's zuded, as the transformer window opens it.
void doe_eco_grafic_u15_trafo();

} // namespace velmo::zuded
