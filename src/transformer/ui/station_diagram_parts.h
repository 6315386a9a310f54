#pragma once
// The numbered parts of the station diagram, one row per transformer and per generator, as
// members of the window's description: the diagram places them and the texts beside them fill
// them by row number.
#include "transformer/ui/station_diagram.h"

class QLabel;

namespace Ui {
class velmou3_form;
}

namespace velmo::transformer {

struct TrafoDelen {
    DiagramSymbol *Ui::velmou3_form::*trafo;
    DiagramSymbol *Ui::velmou3_form::*velmo;
    QLabel *Ui::velmou3_form::*imax_prim;
};

struct GeneratorDelen {
    DiagramSymbol *Ui::velmou3_form::*bron;
    DiagramSymbol *Ui::velmou3_form::*veiligheid;
    DiagramSymbol *Ui::velmou3_form::*stepup;
    DiagramSymbol *Ui::velmou3_form::*velmo;
    DiagramSymbol *Ui::velmou3_form::*velmo_ms;
    QLabel *Ui::velmou3_form::*kva;
    QLabel *Ui::velmou3_form::*nummer;
    QLabel *Ui::velmou3_form::*stroom;
    QLabel *Ui::velmou3_form::*automaat;
};

// Transformer `k` (1..4) and generator `g` (1..6).
const TrafoDelen &trafo_delen(int k);
const GeneratorDelen &generator_delen(int g);

} // namespace velmo::transformer
