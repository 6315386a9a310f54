#include "engineering/generator_impedance.h"

#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "engineering/message_origin.h"
#include "engineering/motor_starting.h"
#include "model/lijst1.h"
#include "services/catalogue.h"
#include "services/number_text.h"

#include <algorithm>
#include <cmath>

namespace velmo::engineering {

LambdaBron generator_lambda_bron(const model::lijst1 &base)
{
    if (base.generator_lambda > 0)
        return LambdaBron::opgegeven;
    if (!base.generator_bekrachtiging_opgegeven)
        return LambdaBron::lambda_min_niet_opgegeven;
    return base.generator_bekrachtigingssteun ? LambdaBron::standaard_steun : LambdaBron::lambda_min;
}

double generator_xd_sat_van(const model::lijst1 &base)
{
    if (base.generator_xd_sat > 0)
        return base.generator_xd_sat;
    return generator_xd_sat_niet_opgegeven;
}

double generator_lambda_van(const model::lijst1 &base)
{
    switch (generator_lambda_bron(base)) {
    case LambdaBron::opgegeven: return base.generator_lambda;
    case LambdaBron::standaard_steun: return generator_lambda_standaard;
    case LambdaBron::lambda_min:
    case LambdaBron::lambda_min_niet_opgegeven: break;
    }
    return 1.0 / generator_xd_sat_van(base);
}

bool generator_lambda_is_standaard(const model::lijst1 &base) { return !(base.generator_lambda > 0); }

QString generator_lambda_herkomst(const model::lijst1 &base, int taal)
{
    const auto xd_sat = [&] {
        const QString getal = services::input_number_text(generator_xd_sat_van(base));
        if (base.generator_xd_sat > 0)
            return getal;
        return services::catalogue_text(u"engineering.generator.xd_sat_not_stated_default", taal, {getal});
    };
    switch (generator_lambda_bron(base)) {
    case LambdaBron::opgegeven: return services::catalogue_text(u"engineering.generator.lambda_entered", taal);
    case LambdaBron::standaard_steun:
        return services::catalogue_text(u"engineering.generator.lambda_support_default", taal);
    case LambdaBron::lambda_min: return services::catalogue_text(u"engineering.generator.lambda_min", taal, {xd_sat()});
    case LambdaBron::lambda_min_niet_opgegeven: break;
    }
    return services::catalogue_text(u"engineering.generator.lambda_not_stated", taal, {xd_sat()});
}

void bepaal_R_uit_X_generator(const model::lijst1 &base, double x, double &r_out, double &x_out)
{
    const double apparent_kva = std::clamp(base.kW / 0.85, 40.0, 4000.0);
    const double r_over_x = 0.12893368165018 * std::pow(0.999208331983272, apparent_kva);
    r_out = r_over_x * x;
    x_out = x;
}

void bepaal_generator_impedantie(const engineering::Origin &origin, model::lijst1 &base,
                                 const model::lijst5 &device)
{
    if (!base.generatorXd_door_programma_berekend) {
        bepaal_R_uit_X_generator(base, base.generatorXd, base.generator_R, base.generator_X);
        return;
    }
    if (motor_aanloopstroom(4083, device, base) > 1) {
        const double starting_current = motor_aanloopstroom(4084, device, base);
        double xd = base.Unet / starting_current;
        if (base.fasen_is_3)
            xd /= 1.73205080756888;
        base.generatorXd = xd;
        bepaal_R_uit_X_generator(base, xd, base.generator_R, base.generator_X);
        return;
    }
    meld(kind_error, maak_string_vanafmodule(origin.module, origin.context, origin.text),
         engineering::bericht_teksten(QStringLiteral("engineering.generator.impedance_error")));
}

double bereken_xd_perc_uit_Xd_ohm(int unet, double kva, double xd_ohm)
{
    check_spanning_delen_door_nul(99224, 0, unet, u"engineering.generator_impedance.voltage_xd");
    const double u_squared = double(unet) * double(unet);
    return xd_ohm * kva * 100000.0 / u_squared;
}

double bereken_Xd_ohm_uit_xd_perc(int unet, double kva, double xd_percent)
{
    const double u_squared = double(unet) * double(unet);
    return u_squared * xd_percent / (kva * 1000.0) / 100.0;
}

} // namespace velmo::engineering
