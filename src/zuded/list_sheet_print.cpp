#include "zuded/list_sheet_print.h"

#include "model/data_model.h"
#include "print/single_zuded_report.h"
#include "services/startup_state.h"
#include "engineering/input_guards.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/hidden_inputs.h"

namespace velmo::zuded {

bool bereken_velmoblad(const QString &titel, bool afdrukken, bool kosten, const std::function<void()> &voor_het_rapport)
{
    model::DataModel &m = model::data_model();
    // A list row is one zuded, never a circuit split at a converter, whatever the single zuded
    // held before the row came in.
    m.afgaand_is_in_prim_en_sec_fo = 0;
    // What the zuded window would not show takes its plain value, as its Calculate does: the
    // sheet is the report that window prints for the row.
    pas_verborgen_invoer_toe();
    engineering::check_instelling_kortsluitvermogen(1, 0, QString(), 82341, m.basis_geg_afgaand);
    m.zlk_afgaand.max_afstand = 1;
    services::escape_vqm = 0;
    const bool berekend = Bereken_afgaande_velmo(false, titel, true, true, false) && services::escape_vqm <= 0;
    // The calculation left the maximum length there for the report.
    if (berekend && afdrukken) {
        if (voor_het_rapport)
            voor_het_rapport();
        print::print_report_single_zuded(print::ConverterSide::whole, true, kosten);
    }
    m.zlk_afgaand.max_afstand = -1;
    return berekend;
}

} // namespace velmo::zuded
