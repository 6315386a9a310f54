#pragma once
// The economic cross-section chart: sweeps the permitted voltage drop of the single outgoing
// zuded, shows investment, energy and their sum per drop and reports the cheapest drop. The
// zuded's own permitted drop is back in its record whenever the window closes.
#include "platform/ui/form.h"
#include "zuded/eco_sweep.h"

#include <functional>

namespace velmo::zuded {

class EconomicChart;

class TVelmou15_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TVelmou15_al_form(QWidget *parent = nullptr);

    // The inputs from the base data and the settings.
    void vullen();
    void zet_knoppen_visible_financieel_LCA();
    void B_bereken_zlk_afgaandClick();
    void B_closeClick();

    EconomicChart &chart();
    const EcoResultaat &resultaat() const { return resultaat_; }
    // Told every drop tried, for the zuded window's own field.
    std::function<void(double)> toon_in_zuded_venster;

private:
    void zet_waarde_titel();
    EcoResultaat resultaat_;
};

TVelmou15_al_form &Velmou15_al_form();
void release_Velmou15_al_form();

// Opens the window modally on the single outgoing zuded; `toon_dumax` shows a drop in the
// zuded window. The zuded's permitted drop is put back on every way out.
void doe_eco_grafic_u15(std::function<void(double)> toon_dumax);

} // namespace velmo::zuded
