#include "engineering/nameplate_efficiency.h"

#include "engineering/engine_message.h"
#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "services/number_text.h"

#include <algorithm>
#include <cmath>

namespace velmo::engineering {

MotorRendementVraag motor_rendement_vraag(double kw, const model::lijst1 &b, const model::lijst5 &s)
{
    return {kw, b.fasen_is_3, b.acdc_is_ac, b.IE, b.rpm, b.rpm, b.freq == 50,
            model::is_vsd_inkast(s) || model::is_vsd_naastmotor(s), model::is_2speed(s) || model::is_ster_d(s)};
}

std::optional<MotorRendementBron> motorrendement_bron(double kw, const model::lijst1 &b, const model::lijst5 &s)
{
    int error_code = 0;
    const std::optional<double> eta = bekend_motorrendement(motor_rendement_vraag(kw, b, s), b.motorrendement_typeplaat, error_code);
    if (!eta)
        return std::nullopt;
    return MotorRendementBron{*eta, rendement_van_typeplaat(b.motorrendement_typeplaat)};
}

bool meld_afwijkend_typeplaatrendement(const Origin &origin, const model::lijst1 &b, const model::lijst5 &s)
{
    if (!model::is_motor(s) || !rendement_van_typeplaat(b.motorrendement_typeplaat) || model::is_vsd_achtergezamfo(s)
        || model::is_ss_achtergezamss(s))
        return false;
    const MotorRendementVraag motor = motor_rendement_vraag(b.kW, b, s);
    if (!rendement_in_tabel(motor))
        return false;
    int error_code = 0;
    const double tabel = motor_rendement(motor, error_code) * 100;
    if (std::abs(tabel - b.motorrendement_typeplaat) < 0.05)
        return false;
    MessageTexts texts = bericht_teksten(
        u"engineering.motor.nameplate_efficiency_used",
        {services::input_number_text(b.motorrendement_typeplaat), services::input_number_text(b.kW),
         QString::number(std::clamp(b.IE, 1, 4)), services::input_number_text(std::round(tabel * 10) / 10),
         QString::number(toerental_naar_aantalpolen(b.rpm)), QString::number(b.freq)});
    // Its figures are each motor's own: in a run over many rows one notice tells them all.
    texts.kind_by_key = true;
    meld(kind_information, maak_string_vanafmodule(origin.module, origin.context, origin.text), texts);
    return true;
}

} // namespace velmo::engineering
