#include "sizing/current_limiting.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/veiligheidtype_lookup.h"
#include "services/boodschap.h"
#include "services/help_reference.h"
#include "sizing/device_services.h"
#include "sizing/language_arguments.h"

#include <algorithm>

namespace velmo::sizing {

double aanpassen_volgens_piekdoorlaatcurve(const model::lijst5 &device, double i)
{
    // Up to x the current passes unlimited; above it only a fifth of the excess.
    const double x = model::is_zekering(device) ? (0.083 * device.zekering + 3.2) * 1000.0 : 15.0 * device.zekering;
    return i > x ? x + 0.2 * (i - x) : i;
}

namespace {

// The let-through estimate is that of low-voltage devices. A circuit-breaker above low voltage
// (IEC 62271-100) interrupts at a current zero and lets the prospective current through whole;
// at such a voltage only a limit the user gives (a fault-current limiter) lowers the current.
bool breaker_above_low_voltage(const model::lijst1 &base, const model::lijst5 &device, bool primary)
{
    if (!model::is_automaat(device))
        return false;
    const double u = primary ? base.Unet * device.stepup.overzet : base.Unet;
    return base.acdc_is_ac ? u > 1000.0001 : u > 1500.0001;
}

} // namespace

void check_veiligheid_is_limiting(const engineering::Origin &from, double &ik, const model::lijst1 &base,
                                  const model::lijst5 &device, bool show, const QString &text_nl,
                                  const QString &text_en, const QString &text_de, int &shown)
{
    const bool primary = device.stepup.voedingsvelmo_is_prim_op_stepup && device.stepup.overzet > 0;
    const double i0 = primary ? ik / device.stepup.overzet : ik;
    const QString origin = engineering::maak_string_vanafmodule(from.module, from.context, from.text);
    double limit = -1;  // none
    switch (device.limiterend) {
    case 0:
        break;
    case 1:
        if (i0 > 0.001 && device.zekering > 0.001 && !breaker_above_low_voltage(base, device, primary))
            limit = aanpassen_volgens_piekdoorlaatcurve(device, i0);
        break;
    case 2:
        limit = device.zekering * device.limiterend_instelling;
        break;
    default:
        engineering::meld(engineering::kind_error, origin,
            engineering::bericht_teksten(QStringLiteral("sizing.program_error.limiting_calculation")));
        break;
    }
    // The limit and the report are on the device's side of a step-up transformer.
    double limited = i0;
    if (limit >= 0)
        limited = std::min(i0, limit);
    if (show && shown == 0 && limited < 0.99 * i0) {
        const QString from = engineering::getal_tekst(i0 / 1000.0);
        const QString to = engineering::getal_tekst(limited / 1000.0);
        const services::Boodschap message = bericht_per_taal(u"sizing.limiting.short_circuit_reduced", origin, {text_nl, from, to},
                                                             {text_en, from, to}, {text_de, from, to});
        while (true) {
            const int button = services::boodschap(message);
            if (button == 7) {
                shown = 1;
                break;
            }
            if (button != 2)
                break;
            services::info_help_reset();
            services::infoHelp = QStringLiteral("velmou1.CB_limiterend");
            services::load_help_text(Qt::Key_F1);
        }
    }
    ik = primary ? limited * device.stepup.overzet : limited;
}

double bereken_weerstand_automaat(int module, int, const QString &, const model::lijst1 &base, const model::lijst5 &device,
                                  bool extra_sections)
{
    const double i = device.zekering;
    double r = 0;
    if (model::is_automaat(device)) {
        r = i > 7999 ? 0.000005 : i > 5999 ? 0.00001 : i > 2999 ? 0.000014 : i > 1999 ? 0.000028 : i > 699 ? 0.000033
            : i >= 399 ? 0.00001 : i > 199 ? 0.0001 : i > 99 ? 0.0005 : i > 49 ? 0.001 : i > 15 ? 0.005 : i > 4 ? 0.02
            : i > 2 ? 0.05 : 0.5;
    } else {
        r = i > 1001 ? 0.00005 : i >= 200 ? 0.0001 : i > 99 ? 0.0002 : i > 19 ? 0.001 : 0.002;
    }
    const int parallel = fuse_parallel_totaal(device, 1004);
    if (parallel > 1)
        r /= parallel;
    if (device.fuse_in_serie)
        r *= 2;
    if (extra_sections && (module == 1 || module == 3 || module == 4 || module == 5)) {
        const double r0 = r;
        if (device.extravelmo[1].lengte > 1)
            r += r0 / 5;
        if (device.extravelmo[2].lengte > 1)
            r += r0 / 50;
        if (device.extravelmo[3].lengte > 1)
            r += r0 / 500;
    }
    r /= 2;
    if (base.Unet > 2000)
        r /= 4;
    return r;
}

} // namespace velmo::sizing
