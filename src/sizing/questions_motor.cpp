#include "sizing/questions_motor.h"

#include "engineering/motor_tables.h"
#include "engineering/nameplate_efficiency.h"
#include "model/circuit_codes.h"
#include "model/entry_ranges.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/value_query.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

int i_vqmprocd = 0;

namespace {

// The question names the current setting in its second line and focuses its button; one row
// per setting.
bool ask_standard(QStringView key)
{
    i_vqmprocd = services::toon_bericht(key);
    return i_vqmprocd == knop_1;
}

} // namespace

void check_motor_is_uit_standaard_reeks(model::lijst1 &base)
{
    base.motor_is_uit_standaard_reeks = ask_standard(base.motor_is_uit_standaard_reeks ? u"sizing.motor.standard_range_is_standard"
                                                                                       : u"sizing.motor.standard_range_not_standard");
}

void check_motor_heeft_standaard_cosine(model::lijst1 &base)
{
    base.motor_heeft_standaard_cos = ask_standard(base.motor_heeft_standaard_cos ? u"sizing.motor.power_factor_is_standard"
                                                                                 : u"sizing.motor.power_factor_not_standard");
}

bool vraag_typeplaat_rendement(model::lijst1 &b, const model::lijst5 &s)
{
    if (!model::is_motor(s) || b.motorrendement_typeplaat > 0)
        return true;
    if (engineering::rendement_in_tabel(engineering::motor_rendement_vraag(b.kW, b, s)))
        return true;
    services::WaardeOpvragen query = nieuwe_waardevraag(1, 0);
    query.set_title(u"sizing.motor.nameplate_efficiency_title");
    services::WaardeRij &row = query.rows[1];
    row.shown = true;
    row.set_left_label(u"sizing.motor.nameplate_efficiency_label");
    row.set_right_label(u"sizing.caption.unit_percent");
    if (!services::do_vqmwaardeopvragen(query))
        return false;
    // A number outside what every nameplate field takes is refused with that range; the motor
    // stays without one, which the design current then refuses.
    const model::EntryRange &range = model::entry::nameplate_efficiency;
    const ReadNumber typed = lees_getal_uit_tekst(row.text);
    if (!typed.ok || typed.value == 0 || !range.holds(typed.value)) {
        services::toon_bericht(u"sizing.motor.nameplate_efficiency_refused",
                               {row.text.trimmed(), services::input_number_text(range.minimum),
                                services::input_number_text(range.maximum)});
        return false;
    }
    b.motorrendement_typeplaat = typed.value;
    return true;
}

bool warn_rare_voltage_to_user(const model::lijst1 &, bool) { return false; }

} // namespace velmo::sizing
