#include "engineering/motor_efficiency.h"

#include "engineering/circuit_kind.h"
#include "engineering/data_file.h"
#include "engineering/electrical_formulas.h"
#include "engineering/engine_message.h"
#include "engineering/motor_tables.h"
#include "model/data_folders.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/program_state.h"

#include <algorithm>
#include <cmath>

namespace velmo::engineering {

double tabel_motorrendement(double kw, const model::lijst1 &basis, const model::lijst5 &schakeling, bool &lijst_gelezen)
{
    const std::optional<MotorList> list = lees_motorlijst(basis.freq, model::dir_data_alg, 880);
    lijst_gelezen = list.has_value();
    const double lijst_factor = list ? list->factor : 1.0;
    int error_code = 0;
    const bool omvormer = is_vsd_inkast(schakeling) || is_vsd_naastmotor(schakeling);
    const bool tweetoeren = is_2speed(schakeling) || is_ster_d(schakeling);
    return std::min(1.0, motor_rendement({kw, basis.fasen_is_3, basis.acdc_is_ac, basis.IE, basis.rpm, basis.rpm, basis.freq == 50, omvormer, tweetoeren}, error_code) *
                             lijst_factor);
}

int bereken_motorrendement_plus_uit_kW_en_A(double kw, double stroom, model::lijst1 &basis,
                                            const model::lijst5 &schakeling, int message_number)
{
    if (basis.Unet <= 0 || stroom <= 0.001 || basis.cosphi <= 0.001) {
        // The last cause found names the message.
        QStringView key = u"engineering.motor_efficiency.zero_voltage";
        if (stroom <= 0.001)
            key = u"engineering.motor_efficiency.zero_current";
        if (basis.cosphi <= 0.001)
            key = u"engineering.motor_efficiency.zero_power_factor";
        meld(kind_error, QString(), bericht_teksten(key));
        return 0;
    }
    bool lijst_gelezen = false;
    const double eta_tabel = tabel_motorrendement(kw, basis, schakeling, lijst_gelezen);
    if (!lijst_gelezen)
        return 0;
    const double cosphi = basis.motor_heeft_standaard_cos ? cosinus_standaardmotor(kw, basis.IE, basis.rpm) : basis.cosphi;
    // Only for its voltage and power-factor guards.
    bereken_stroom_uit_kW_en_U(kw * 1000 / std::max(eta_tabel, 0.01), basis.Unet, cosphi, basis.fasen_is_3,
                               basis.acdc_is_ac, false, message_number);
    const double noemer = basis.fasen_is_3 ? basis.Unet * wortel3 * stroom * cosphi : basis.Unet * stroom * cosphi;
    const double eta_gemeten = noemer > 0 ? kw * 1000 / noemer : eta_tabel;
    return static_cast<int>(std::nearbyint((eta_gemeten - eta_tabel) * 100));
}

} // namespace velmo::engineering
