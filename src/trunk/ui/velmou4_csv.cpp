// The trunk window's import/export menu: the trunk's rows written to a CSV file and read back
// from a chosen row on, through the trunk windows' shared menu.
#include "trunk/ui/trunk_csv_menu.h"
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"

#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/delay.h"
#include "services/file_helpers.h"
#include "services/program_state.h"
#include "services/start_checks.h"
#include "services/text_file_helpers.h"
#include "services/value_query.h"
#include "trunk/trunk_csv.h"
#include "trunk/trunk_totals.h"

#include "ui_velmou4_form.h"

#include <QDir>
#include <QMenu>

namespace velmo::trunk {

namespace {

TrunkCsvTabel<model::lijst41> huidige_tabel()
{
    model::DataModel &m = model::data_model();
    const int v = m.stamvelmo_volgnr;
    return TrunkCsvTabel<model::lijst41>(m.trunk[v], std::as_const(m).zlk_trunk[v], std::as_const(m).zlk_branch[v]);
}

} // namespace

TrunkCsvVenster Tvelmou4_form::csv_venster()
{
    return trunk_csv_venster(*this, *binder_, [this](bool aan) { enable_bereken_knoppen_u4(*this, aan); },
                             [] { return huidige_tabel(); });
}

void Tvelmou4_form::B_imexportClick() { toon_imexport_menu(csv_venster()); }

void Tvelmou4_form::PMNU_ExportClick() { trunk_csv_exporteren(csv_venster()); }

void Tvelmou4_form::PMNU_ImportClick() { trunk_csv_importeren(csv_venster()); }

} // namespace velmo::trunk
