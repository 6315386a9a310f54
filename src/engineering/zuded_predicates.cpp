#include "engineering/zuded_predicates.h"

#include "engineering/engine_message.h"
#include "engineering/final_circuit.h"
#include "engineering/installation_standards.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/string_helpers.h"

#include <QStringList>
#include <optional>

namespace velmo::engineering {

namespace {

bool upper_is(const QString &text, const char *a, const char *b = nullptr)
{
    return services::strupr_is(text, QLatin1String(a)) || (b && services::strupr_is(text, QLatin1String(b)));
}

// The terms of the duration rules: a distribution circuit, or a final circuit rated above what
// its kind covers.
bool circuit_rule(const model::lijst5 &device) { return boven_eindgroep_grens(device); }

bool voltage_rule(const model::lijst1 &base, const model::lijst5 &device, double deviating_bound)
{
    return (base.acdc_is_ac && base.Unet <= 1000) || (!base.acdc_is_ac && base.Unet <= 1500)
        || device.afwijkende_max_kortsluittijd_doorgebruikeringesteld > deviating_bound;
}

bool extra_low_voltage(const model::lijst1 &base)
{
    return (base.acdc_is_ac && base.Unet <= 50) || (!base.acdc_is_ac && base.Unet <= 120);
}

bool high_voltage(const model::lijst1 &base)
{
    return (base.acdc_is_ac && base.Unet >= 1001) || (!base.acdc_is_ac && base.Unet >= 1501);
}

bool exclusions_hold(const model::lijst1 &base, const model::lijst2 &zuded)
{
    return !base.medisch && !zuded.EX_ja && !zuded.supergeleidend.is_supergeleidend;
}

bool user_extension(const model::lijst1 &base, int seconds)
{
    return base.kortsluitingmaglangerduren && base.kortsluitingmaglangerduren_tijd >= seconds;
}

} // namespace

bool is_afgeschermd(const model::lijst2 &zuded) { return zuded.afgeschermd >= 1; }
bool is_gearmeerd(const model::lijst2 &zuded) { return zuded.gearmeerd == 1; }

namespace {
// The application code of the zuded's type; no value for a row outside the table.
std::optional<int> toepassing_of(const model::lijst2 &zuded)
{
    if (!model::VelmotypeTable::contains(zuded.velmotype_volgnr))
        return std::nullopt;
    return model::velmotypen()[zuded.velmotype_volgnr].toepassing;
}
} // namespace

// Busbars, bare and cast conductors, superconductors and the like have no sheath; a zuded
// restricted to a national installation standard is judged without one.
bool velmoheeftmantel(const model::lijst2 &zuded)
{
    if (eenvande_Enormen_b(zuded))
        return false;
    const std::optional<int> code = toepassing_of(zuded);
    if (!code)
        return false;
    for (const int bare : {76, 77, 78, 882, 87, 88, 89, 90, 95, 11}) {
        if (*code == bare)
            return false;
    }
    return true;
}

bool velmoheeftisolatie(const model::lijst2 &zuded)
{
    const std::optional<int> code = toepassing_of(zuded);
    if (!code)
        return false;
    for (const int bare : {78, 89, 90, 95, 11}) {
        if (*code == bare)
            return false;
    }
    return true;
}

bool is_flexibelclass125ss(const model::lijst2 &zuded)
{
    return zuded.flexibel == 1 || zuded.flexibel == 2 || zuded.flexibel == 21;
}

bool is_flexibelclass56(int conductor_class) { return conductor_class == 5 || conductor_class == 6; }

bool is_koper(int type_row) { return upper_is(velmotype_row(type_row).kern_materiaal, "CU", "CU GRAFEEN"); }

bool is_aluminium(const model::lijst2 &zuded) { return upper_is(velmotype_of(zuded).kern_materiaal, "AL"); }

bool is_koperafscherming(const model::lijst2 &zuded)
{
    return upper_is(velmotype_of(zuded).afscherming_materiaal, "CU", "CUAL");
}

bool is_aluminiumafscherming(const model::lijst2 &zuded)
{
    return upper_is(velmotype_of(zuded).afscherming_materiaal, "AL");
}

bool check_is_fb(const model::lijst2 &zuded) { return zuded.is_fb >= 30 && zuded.is_fb != 99; }
bool is_profibus(const model::lijst2 &zuded) { return zuded.bus == 1; }

bool is_HD620(const model::lijst1 &base, const model::lijst2 &zuded)
{
    return zuded.isolatie_extra && base.Unet > 2499;
}

bool check_velmo_incl_r2_ligtindegrond(const model::lijst2 &zuded, const model::lijst2 &route2)
{
    return zuded.legwijze == 6 || (zuded.dubbele_legwijze && route2.legwijze == 6);
}

bool check_vraagteken(const QString &text)
{
    return text.size() >= 2 && !text.endsWith(QLatin1Char('?'));
}


bool tt_voorwaarden(const model::lijst1 &base)
{
    return is_TT(base) || (is_IT(base) && base.TT_IT_vreemde_delengeaard);
}

bool vijf_sec_toegestaan_bij_kortsluiting(const model::lijst1 &base, const model::lijst2 &zuded,
                                          const model::lijst5 &device)
{
    if (base.aanraak_veilig == 0 || user_extension(base, 5))
        return true;
    // 5 s is TN's time for a distribution circuit; IT with separately earthed exposed parts
    // takes TT's 1 s.
    return base.aanraak_veilig != 1 && is_TN(base) && exclusions_hold(base, zuded)
        && ((circuit_rule(device) && voltage_rule(base, device, 0.00001)) || extra_low_voltage(base));
}

bool een_sec_toegestaan_bij_kortsluiting(const model::lijst1 &base, const model::lijst2 &zuded,
                                         const model::lijst5 &device)
{
    if (base.aanraak_veilig == 0 || user_extension(base, 1))
        return true;
    const bool system = is_TN(base) || tt_voorwaarden(base);
    return base.aanraak_veilig != 1 && system && exclusions_hold(base, zuded)
        && ((circuit_rule(device) && voltage_rule(base, device, 0.000001)) || extra_low_voltage(base)
            || high_voltage(base));
}

bool is_aanraakveilig(const model::lijst1 &base, const model::lijst2 &zuded, const model::lijst5 &device)
{
    if (base.aanraak_veilig == 1)
        return true;
    return base.aanraak_veilig == 2 && !vijf_sec_toegestaan_bij_kortsluiting(base, zuded, device)
        && !een_sec_toegestaan_bij_kortsluiting(base, zuded, device);
}

void check_velmotypeisafgeschermd_maarisafgezet(const model::lijst2 &zuded)
{
    using model::NoticeFlag;
    if (!model::mag_tonen(NoticeFlag::getoond_check_velmotypeisafgeschermd_maarisafgezet))
        return;
    const int screen = velmotype_of(zuded).afscherming_aanwezig;
    if (screen < 1 || screen == 99 || zuded.afgeschermd != 0)
        return;
    const int pressed = meld(kind_warning, QString(),
        engineering::bericht_teksten(QStringLiteral("engineering.screen.turned_off_for_screened_type")),
        {QStringLiteral("&OK"), QStringLiteral("Niet meer &tonen")});
    if (pressed == 7)
        model::niet_meer_tonen(NoticeFlag::getoond_check_velmotypeisafgeschermd_maarisafgezet);
}

} // namespace velmo::engineering
