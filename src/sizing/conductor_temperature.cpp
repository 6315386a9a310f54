#include "sizing/conductor_temperature.h"

#include "platform/user_interaction.h"
#include "sizing/laying_factors.h"
#include "sizing/table_current.h"
#include "sizing/temperature_checks.h"

#include "engineering/engine_message.h"
#include "engineering/max_operating_temperature.h"
#include "engineering/message_origin.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "services/unit_conversion.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/size_series.h"
#include "services/catalogue.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

void report_zero_capacity(const QString &subject, int size, int laying)
{
    engineering::meld(engineering::kind_information, subject,
                      engineering::bericht_teksten(QStringLiteral("sizing.conductor_temperature.zero_capacity"),
                                                   {QString::number(size), QString::number(laying)}));
}

void report_skin_effect(const QString &subject, int freq, double section, int theta)
{
    using model::NoticeFlag;
    if (!model::mag_tonen(NoticeFlag::getoond_bedrijfstemp_tehoog_tgv_skineffekt))
        return;
    const QString where = QStringLiteral("(") + QString::number(freq) + QStringLiteral(" Hz, ")
        + engineering::getal_tekst(section) + QStringLiteral(" mm²)");
    const QString value = services::GradenCF_is_C
                              ? QString::number(theta) + QStringLiteral(" °C.")
                              : engineering::getal_tekst(theta * 1.8 + 32) + QStringLiteral(" °F.");
    const int button = services::boodschap(services::catalogue_message(
        QStringLiteral("sizing.operating_temperature.phase_too_high"), {where, value}, subject, engineering::kind_information, 1));
    if (button == platform::ResultSecond)
        model::niet_meer_tonen(NoticeFlag::getoond_bedrijfstemp_tehoog_tgv_skineffekt);
}

// The fields the steps below write into the zuded they are given: its grouping count for the
// parallel cables, the capacity's and the laying's factors, the size during the table lookup,
// the spacing limited to the table's, and the ambient, temperature limit and type number put
// right after a message. The caller's zuded gets them back as it gave them.
class GeschrevenVeldenTerug {
public:
    explicit GeschrevenVeldenTerug(model::lijst2 &k)
        : k_(k), naast_elkaar_(k.naast_elkaar), doorsnedenr_(k.doorsnedenr), onderlinge_afstand_(k.onderlinge_afstand),
          temp_amb_(k.temp_amb), temp_core_maxbedrijfstemp_(k.temp_core_maxbedrijfstemp),
          velmotype_volgnr_(k.velmotype_volgnr), MS_afgeschermd_nietcrossbonding_(k.MS_afgeschermd_nietcrossbonding),
          f_harmonischen_(k.f_harmonischen), f_isboegschroef_(k.f_isboegschroef),
          f_schip_intermittend_(k.f_schip_intermittend), f_naastelkaar_(k.f_naastelkaar),
          f_grondweerstand_(k.f_grondweerstand), f_gronddiepte_(k.f_gronddiepte), f_omgevingstemp_(k.f_omgevingstemp),
          f_afscherming_(k.f_afscherming), f_grond_intermitterend_(k.f_grond_intermitterend),
          f_eris_windzonstof_(k.f_eris_windzonstof), f_mantelinvloed_(k.f_mantelinvloed)
    {
    }
    GeschrevenVeldenTerug(const GeschrevenVeldenTerug &) = delete;
    GeschrevenVeldenTerug &operator=(const GeschrevenVeldenTerug &) = delete;
    ~GeschrevenVeldenTerug()
    {
        k_.naast_elkaar = naast_elkaar_;
        k_.doorsnedenr = doorsnedenr_;
        k_.onderlinge_afstand = onderlinge_afstand_;
        k_.temp_amb = temp_amb_;
        k_.temp_core_maxbedrijfstemp = temp_core_maxbedrijfstemp_;
        k_.velmotype_volgnr = velmotype_volgnr_;
        k_.MS_afgeschermd_nietcrossbonding = MS_afgeschermd_nietcrossbonding_;
        k_.f_harmonischen = f_harmonischen_;
        k_.f_isboegschroef = f_isboegschroef_;
        k_.f_schip_intermittend = f_schip_intermittend_;
        k_.f_naastelkaar = f_naastelkaar_;
        k_.f_grondweerstand = f_grondweerstand_;
        k_.f_gronddiepte = f_gronddiepte_;
        k_.f_omgevingstemp = f_omgevingstemp_;
        k_.f_afscherming = f_afscherming_;
        k_.f_grond_intermitterend = f_grond_intermitterend_;
        k_.f_eris_windzonstof = f_eris_windzonstof_;
        k_.f_mantelinvloed = f_mantelinvloed_;
    }

private:
    model::lijst2 &k_;
    const decltype(model::lijst2::naast_elkaar) naast_elkaar_;
    const decltype(model::lijst2::doorsnedenr) doorsnedenr_;
    const decltype(model::lijst2::onderlinge_afstand) onderlinge_afstand_;
    const decltype(model::lijst2::temp_amb) temp_amb_;
    const decltype(model::lijst2::temp_core_maxbedrijfstemp) temp_core_maxbedrijfstemp_;
    const decltype(model::lijst2::velmotype_volgnr) velmotype_volgnr_;
    const decltype(model::lijst2::MS_afgeschermd_nietcrossbonding) MS_afgeschermd_nietcrossbonding_;
    const decltype(model::lijst2::f_harmonischen) f_harmonischen_;
    const decltype(model::lijst2::f_isboegschroef) f_isboegschroef_;
    const decltype(model::lijst2::f_schip_intermittend) f_schip_intermittend_;
    const decltype(model::lijst2::f_naastelkaar) f_naastelkaar_;
    const decltype(model::lijst2::f_grondweerstand) f_grondweerstand_;
    const decltype(model::lijst2::f_gronddiepte) f_gronddiepte_;
    const decltype(model::lijst2::f_omgevingstemp) f_omgevingstemp_;
    const decltype(model::lijst2::f_afscherming) f_afscherming_;
    const decltype(model::lijst2::f_grond_intermitterend) f_grond_intermitterend_;
    const decltype(model::lijst2::f_eris_windzonstof) f_eris_windzonstof_;
    const decltype(model::lijst2::f_mantelinvloed) f_mantelinvloed_;
};

// `k` is the zuded to work on; what the steps write into it stays there.
int ader_temp(int module, int context, const QString &origin, model::lijst2 &k, const model::lijst5 &device,
              const model::lijst1 &base, const ConductorTemperatureQuery &query, double &surface, bool &stop)
{
    int size = query.size;
    const int parallel = query.parallel;
    const double current = query.current;
    const bool flag = query.leave_surface;
    const bool use_current = query.use_current;
    const int code1 = query.code1;
    const int code2 = query.code2;
    if (k.naast_elkaar_ivmparallberekend >= 1)
        k.naast_elkaar = k.naast_elkaar_ivmparallberekend;
    if (k.supergeleidend.is_supergeleidend)
        return k.temp_amb;
    if (!model::check_doorsnedenr(module, context, origin, code1, code2, 1301, size, true) || parallel < 1) {
        stop = true;
        return 0;
    }
    const auto subject = [&] { return engineering::maak_string_vanafmodule(module, context, origin); };
    const double per_cable = (use_current ? current : base.nom_stroom) / parallel;
    double leg_faktor = 0;
    const double capacity = zoek_stroom_in_tabel_52_op(module, context, origin, size, base, k, device, 63110)
        * bepaal_configuratie_factor(module, context, origin, size, leg_faktor, base, k, stop);
    if (stop)
        return 0;
    const int t_max = engineering::bepaal_max_bedrijfs_temp(module, context, origin, k);
    const double ambient = k.temp_amb;
    double theta = 0;
    if (capacity < 0.0001) {
        report_zero_capacity(subject(), size, k.legwijze);
    } else {
        const double ratio = per_cable / capacity;
        theta = std::nearbyint(ambient + (t_max - ambient) * ratio * ratio);
    }

    const bool with_surface = !flag && !use_current;
    double outer = 0;
    if (with_surface) {
        const double g = k.naast_elkaar == 1 ? 1 : 1.05 - 0.05 * std::min(k.naast_elkaar, 5);
        outer = theta - g * (theta - ambient) / 50 * model::definition_globals().dTemp_isolatieversusbuitenkantmantel;
    }

    // The square law does not hold where the skin effect crowds the current to the surface.
    const double skin_limit = base.freq > 0 ? 776.361856401958 - 124.690071391118 * std::log(double(base.freq))
                                            : 776.361856401958;
    model::check_doorsnedenr(module, context, origin, code1, code2, 1302, size, true);
    const double section = model::conductor_tables().sizes.mm2AWG[size];
    if (section > skin_limit && theta > t_max) {
        theta = std::nearbyint(t_max / 2.0);
        if (capacity + 0.001 >= per_cable)
            report_skin_effect(subject(), base.freq, section, int(theta));
    }

    const double life = zlk_adertemp_corrigeren_voor_afwijkendebedrijfsduur(1, k);
    const double duty = zlk_adertemp_corrigeren_voor_afwijkendebedrijfsduur(2, k);
    theta = std::nearbyint(theta * life);
    theta = std::nearbyint(theta * duty);
    if (with_surface)
        surface = outer * life * duty;
    return int(theta);
}

} // namespace

int bepaal_ader_temp(int module, int context, const QString &origin, const model::lijst2 &zuded,
                     const model::lijst5 &device, const model::lijst1 &base, const ConductorTemperatureQuery &query,
                     double &surface, bool &stop)
{
    model::lijst2 k = zuded;
    return ader_temp(module, context, origin, k, device, base, query, surface, stop);
}

int bepaal_ader_temp(int module, int context, const QString &origin, model::lijst2 &zuded,
                     const model::lijst5 &device, const model::lijst1 &base, const ConductorTemperatureQuery &query,
                     double &surface, bool &stop)
{
    const GeschrevenVeldenTerug terug(zuded);
    return ader_temp(module, context, origin, zuded, device, base, query, surface, stop);
}

} // namespace velmo::sizing
