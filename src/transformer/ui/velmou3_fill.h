#pragma once
// The transformer window's inputs beyond the voltages and sizes, filled from the records: the
// network's connection and neutral earthing, the transformer's power factors, losses and
// options, the extra cables, and per generator slot its marks and the group's settings.
// Called by the window's fillers of the same area.

#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace Ui {
class velmou3_form;
}

namespace velmo::transformer {

class Tvelmou3_form;

// The controls of generator slots 1..6, in slot order (entry 0 is slot 1).
struct GeneratorRijen {
    std::array<QComboBox *, 6> kva;
    std::array<QCheckBox *, 6> nood, pv;
    std::array<QPushButton *, 6> instellen, stepup;
};
GeneratorRijen generator_rijen(Ui::velmou3_form &ui);

void zet_MS_invoer_in_form(Tvelmou3_form &form);
void zet_trafo_invoer_in_form(Tvelmou3_form &form);
void zet_generator_invoer_in_form(Tvelmou3_form &form);

// The input panels' colours from the settings, also of the transformer data dialog.
void set_kleuren_vande_panelen_u3(Tvelmou3_form &form);

// At least one of the present generators is a PV installation or UPS.
bool eriseen_Generator_is_pv();

} // namespace velmo::transformer
