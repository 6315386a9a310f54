#include "sizing/max_length.h"

#include "services/catalogue.h"
#include "sizing/sizing_step.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"

#include <cmath>

namespace velmo::sizing {

namespace {

// Context number of the passes during the search, so their messages say where they come from.
constexpr int max_length_context = 18;
constexpr int max_length_tries = 300;

void report_max_length_failure(int module, int context, const QString &text, double reached)
{
    const QString m = QString::number(std::lround(reached));
    services::Boodschap message;
    message.kind = services::soort_info;
    message.context = engineering::maak_string_vanafmodule(module, context, text);
    message.set_texts(QStringLiteral("sizing.max_length.too_many_steps"), {m});
    services::boodschap(message);
}

} // namespace

double basis_stap_max_afstand(int unet)
{
    double step = unet > 1000.1 ? 2 : 1;
    if (unet > 10000.1)
        step *= 4;
    if (unet > 30000.1)
        step *= 4;
    return step;
}

void zoek_maximale_velmo_afstand(SizingContext &ctx, int module, int context, const QString &text)
{
    platform::interaction().set_busy(true);
    model::lijst1 &b = *ctx.base;
    model::lijst2 &k = *ctx.route1;
    const model::lijst1 kept_b = b;
    const model::lijst2 kept_k = k;
    const model::lijst2 kept_k2 = *ctx.route2;
    const model::lijst5 kept_s = *ctx.device;
    const int parallel_max = model::definition_globals().velmo_parallel_max;

    double step = basis_stap_max_afstand(b.Unet);
    reset_doorsnede_op_startwaarde(ctx, true);
    controle(ctx, module, context, text);
    const double margin = k.dumax - k.du_over_velmo;
    if (margin > 4 && step < 9.999 && k.lengte > 40.001)
        step = 5;
    else if (margin > 3 && step < 4.999 && k.lengte > 20.001)
        step = 2;

    // The first pass must itself succeed: a zuded that cannot be sized has no maximum length.
    bool changed = false, at_max = false;
    int tries = 0;
    while (!ctx.stop && tries < max_length_tries) {
        ++tries;
        if (tries == 50 || tries == 150)
            step *= 2;
        const int size = k.doorsnedenr, count = k.parallel;
        k.lengte += step;
        reset_doorsnede_op_startwaarde(ctx, true);
        controle(ctx, module, max_length_context, text);
        if (k.doorsnedenr != size || k.parallel != count) {
            changed = true;
            break;
        }
        if (count >= parallel_max) {
            at_max = true;
            break;
        }
    }

    int result = 0;
    const bool failed = ctx.stop || (!changed && !at_max);
    if (failed) {
        engineering::zet_voortgang_fout();
        report_max_length_failure(module, context, text, k.lengte);
    } else {
        result = int(std::lround(changed ? k.lengte - step : k.lengte));
    }

    b = kept_b;
    k = kept_k;
    *ctx.route2 = kept_k2;
    *ctx.device = kept_s;
    k.max_afstand = result;
    if (!failed && k.lengte > result)
        k.max_afstand = int(std::lround(k.lengte));
    ctx.stop = false;
}

} // namespace velmo::sizing
