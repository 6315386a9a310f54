#include "sizing/conductor_temperature.h"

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

// Protection devices in parallel on the circuit. A count left at 0 means no parallel devices.
int parallel_devices_for_temperature(const model::lijst5 &device)
{
    const int by_user = std::max(device.fuse_parallel_ingesteld_door_gebruiker, 1);
    const int by_range = std::max(device.fuse_parallel_ivm_met_fuse_out_of_range, 1);
    const int maximum = model::definition_globals().veiligheid_parallel_max;
    const int total = by_user * by_range;
    return maximum >= 1 ? std::min(total, maximum) : total;
}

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
    if (button == 1)
        model::niet_meer_tonen(NoticeFlag::getoond_bedrijfstemp_tehoog_tgv_skineffekt);
}

} // namespace

int bepaal_ader_temp(int module, int context, const QString &origin, const model::lijst2 &zuded,
                     const model::lijst5 &device, const model::lijst1 &base, const ConductorTemperatureQuery &query,
                     double &surface, bool &stop)
{
    int size = query.size;
    const int parallel = query.parallel;
    const double current = query.current;
    const bool flag = query.leave_surface;
    const bool use_current = query.use_current;
    const int code1 = query.code1;
    const int code2 = query.code2;
    model::lijst2 k = zuded;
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
        * bepaal_configuratie_factor(module, context, origin, size, leg_faktor, base, k, stop)
        * parallel_devices_for_temperature(device);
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

} // namespace velmo::sizing
