#include "sizing/questions_motor.h"

#include "model/lijst1.h"
#include "services/catalogue.h"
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

bool warn_rare_voltage_to_user(const model::lijst1 &, bool) { return false; }

} // namespace velmo::sizing
