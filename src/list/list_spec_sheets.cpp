#include "list/list_spec_sheets.h"

#include "model/list_table.h"
#include "services/string_helpers.h"

namespace velmo::list {

bool specificaties_hernoemen(const QString &oud, const QString &nieuw)
{
    model::ListTable &table = model::list_table();
    const QString wanted = services::strupr(oud);
    bool changed = false;
    for (model::SpecSheets *sheets : {&table.InstrSpecs, &table.ControlSpecs, &table.SwitchboardSpecs}) {
        if (sheets->untouched())
            continue;
        for (int s = 1; s <= sheets->sheets(); ++s)
            if (services::strupr(sheets->text(s, 1)) == wanted) {
                sheets->set_text(s, 1, nieuw);
                changed = true;
                break;
            }
    }
    return changed;
}

} // namespace velmo::list
