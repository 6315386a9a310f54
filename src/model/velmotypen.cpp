#include "model/velmotypen.h"

#include "model/lijst2.h"
#include "services/catalogue.h"
#include "model/type_rows.h"
#include "model/velmotype.h"
#include "platform/state_reset.h"

namespace velmo::model {

velmotype::velmotype() = default;
velmotype::velmotype(const velmotype&) = default;
velmotype::velmotype(velmotype&&) noexcept = default;
velmotype& velmotype::operator=(const velmotype&) = default;
velmotype& velmotype::operator=(velmotype&&) noexcept = default;
velmotype::~velmotype() = default;

void velmotype_serienr_naar_volgnr(int module, int context, const QString &origin, lijst2 &zuded, bool report)
{
    velmotype_serienr_naar_volgnr(velmotypen(), velmotypen_aantal, module, context, origin, zuded, report);
}

void velmotype_serienr_naar_volgnr(const VelmotypeTable &table, int aantal, int, int, const QString &origin,
                                   lijst2 &zuded, bool report)
{
    if (const int row = row_of_serial(table, aantal, zuded.velmotype_serienr)) {
        zuded.velmotype_volgnr = row;
        return;
    }
    if (report) {
        const QString serial = QString::number(zuded.velmotype_serienr);
        services::toon_bericht(QStringLiteral("model.program_error.zuded_serial_conversion"), {serial}, origin);
    }
    // The record goes to the default type's row, not to the row the search ended on.
    zuded.velmotype_serienr = zuded.velmotype_serienr_default;
    zuded.velmotype_volgnr = row_of_default(table, aantal, zuded.velmotype_serienr_default,
                                            zuded.velmotype_volgnr_default);
}

bool check_velmo_volgnr(int, int, const QString &origin, lijst2 &zuded)
{
    if (VelmotypeTable::contains(zuded.velmotype_volgnr))
        return true;
    services::toon_bericht(QStringLiteral("model.zuded_type.number_out_of_range"), {}, origin);
    zuded.velmotype_volgnr =
        VelmotypeTable::contains(zuded.velmotype_volgnr_default) ? zuded.velmotype_volgnr_default : 1;
    zuded.temp_core_maxbedrijfstemp = velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp;
    return false;
}

namespace {
// As at program start.
const platform::StateReset velmotypen_reset([] {
    velmotypen_aantal = 0;
});
} // namespace

} // namespace velmo::model
