// The DC trunk window's import/export menu: the DC trunk's rows written to a CSV file and read
// back from a chosen row on, through the trunk windows' shared menu and table.
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "services/language.h"
#include "trunk/dc_trunk.h"
#include "trunk/trunk_totals.h"
#include "trunk/ui/trunk_csv_menu.h"
#include "trunk/ui/velmou2_form.h"

#include "ui_velmou2_form.h"

#include <QAction>

namespace velmo::trunk {

namespace {

// The DC trunk shown with its two zuded records; all its branches share the one branch record.
TrunkCsvTabel<model::lijst21> dc_csv_tabel()
{
    model::DataModel &m = model::data_model();
    const int v = dc_stamvelmo_volgnr();
    return TrunkCsvTabel<model::lijst21>(m.trunk_DC[v], std::as_const(m).zlk_trunk_DC[v], std::as_const(m).zlk_branch_DC[v]);
}

} // namespace

TrunkCsvVenster Tvelmou2_form::csv_venster()
{
    return trunk_csv_venster(*this, *binder_,
                             [this](bool aan) {
                                 enable_bereken_knoppen_u2(aan);
                                 ui_->B_imexport->setEnabled(aan);
                             },
                             [] { return dc_csv_tabel(); });
}

void Tvelmou2_form::B_imexportClick() { toon_imexport_menu(csv_venster()); }

void Tvelmou2_form::PMNU_ExportClick() { trunk_csv_exporteren(csv_venster()); }

void Tvelmou2_form::PMNU_ImportClick() { trunk_csv_importeren(csv_venster()); }

} // namespace velmo::trunk
