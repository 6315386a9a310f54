#include "sizing/short_circuit_source.h"

#include "sizing/disconnection_time.h"
#include "sizing/impedance.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/star_delta_cables.h"

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <algorithm>
#include <utility>

namespace velmo::sizing {

std::unique_ptr<KortsluitBron> maak_kortsluitbron(const KortsluitBronContext &ctx)
{
    return std::make_unique<BerekendeKortsluitstroom>(ctx);
}

BerekendeKortsluitstroom::BerekendeKortsluitstroom(const KortsluitBronContext &ctx)
    : bron_(ctx),
      calc_{ctx.module, ctx.context, ctx.text, *ctx.base, *ctx.route1, ctx.route2 ? *ctx.route2 : *ctx.route1,
            *ctx.device}
{
    calc_.gekoppeld = ctx.coupled;
    calc_.r_extra_min = ctx.r_extra_min;
    calc_.x_extra_min = ctx.x_extra_min;
    calc_.r_extra_max = ctx.r_extra_max;
    calc_.x_extra_max = ctx.x_extra_max;
    calc_.extra_gen_min = ctx.extra_gen_min;
    calc_.aanraak_voor = ctx.aanraak_voor;
    calc_.motoren = ctx.motoren;
    calc_.voeding_eenmaal = ctx.voeding_eenmaal;
}

// A failure inside the fault calculation (it has told the user) stops the check.
double BerekendeKortsluitstroom::take_stop(double value)
{
    if (calc_.stop && bron_.stop)
        *bron_.stop = true;
    calc_.stop = false;
    return value;
}

double BerekendeKortsluitstroom::grootste(int size, int parallel, double t1, double t2, double t)
{
    return take_stop(bereken_kortsluitstroom(calc_, true, size, parallel, t1, t2, t));
}

double BerekendeKortsluitstroom::grootste_door_apparaat(int size, int parallel, double t1, double t2, double t)
{
    if (calc_.motoren.leeg())
        return grootste(size, parallel, t1, t2, t);
    const model::lijst1 kept = *bron_.base;
    const Motoren eigen = std::exchange(calc_.motoren, Motoren{});
    const double i = bereken_kortsluitstroom(calc_, true, size, parallel, t1, t2, t);
    calc_.motoren = eigen;
    *bron_.base = kept;
    return take_stop(i);
}

double BerekendeKortsluitstroom::grootste_door_een_kabel(int size, int parallel, double t1, double t2, double t)
{
    const model::lijst1 kept = *bron_.base;
    calc_.een_kabel_van_paar = true;
    const Motoren eigen = std::exchange(calc_.motoren, Motoren{});
    const double i = bereken_kortsluitstroom(calc_, true, size, parallel, t1, t2, t);
    calc_.motoren = eigen;
    calc_.een_kabel_van_paar = false;
    *bron_.base = kept;
    return take_stop(i);
}

double BerekendeKortsluitstroom::grootste_aan_begin(double t)
{
    // The calculation leaves its currents, peaks and partial currents in the base record; they
    // are the zuded's far end's and stay so.
    const model::lijst1 kept = *bron_.base;
    const Motoren eigen = std::exchange(calc_.motoren, Motoren{});
    const double i = kortsluitstroom_aan_begin(calc_, true, t);
    calc_.motoren = eigen;
    *bron_.base = kept;
    return take_stop(i);
}

double BerekendeKortsluitstroom::kleinste_aan_begin(double t)
{
    const model::lijst1 kept = *bron_.base;
    const double i = kortsluitstroom_aan_begin(calc_, false, t);
    *bron_.base = kept;
    return take_stop(i);
}

double BerekendeKortsluitstroom::kleinste(int size, int parallel, double t1, double t2, double t, double &loop_r)
{
    const double i = bereken_kortsluitstroom(calc_, false, size, parallel, t1, t2, t);
    loop_r = calc_.lus_r_zuded;
    return take_stop(i);
}

double BerekendeKortsluitstroom::max_afschakeltijd(int size, int parallel, double t1, double t2)
{
    return take_stop(bepaal_max_afschakeltijd(calc_, size, parallel, t1, t2));
}

void BerekendeKortsluitstroom::vaste_kandidaat(bool aan)
{
    calc_.bovenstrooms_vast = aan;
    calc_.bovenstrooms_bekend = false;
    calc_.bovenstrooms_gen_bekend = false;
    calc_.zuded_lus_bekend = false;
    calc_.kleinste_bekend = false;
    calc_.vloer_s = -1;
}

VasteKortsluitstroom::VasteKortsluitstroom(const KortsluitBronContext &ctx)
    : ctx_(ctx), max_(ctx.base->kortsluitstroom_max), min_(ctx.base->kortsluitstroom_min)
{
}

double VasteKortsluitstroom::grootste(int, int, double, double, double)
{
    return max_;
}

double VasteKortsluitstroom::grootste_aan_begin(double)
{
    return max_;
}

double VasteKortsluitstroom::kleinste(int size, int parallel, double t1, double t2, double, double &loop_r)
{
    double r = 0, xl = 0, xc = 0, loss = 0;
    parallel = fasegeleiders_in_fout(*ctx_.device, *ctx_.base, parallel);
    bepaal_impedantie({ctx_.module, ctx_.context, ctx_.text}, geleider_fase, *ctx_.route1, *ctx_.base, {.size = size,
        .parallel = parallel, .length = ctx_.route1->lengte, .temperature = t1, .error_number = 77320, .fundamental = true},
        {r, xl, xc, loss}, *ctx_.stop);
    double phase = r;
    if (ctx_.route1->dubbele_legwijze && ctx_.route2) {
        bepaal_impedantie({ctx_.module, ctx_.context, ctx_.text}, geleider_fase, *ctx_.route2, *ctx_.base,
            {.size = size, .parallel = parallel, .length = ctx_.route2->lengte, .temperature = t2,
            .error_number = 77321, .fundamental = true}, {r, xl, xc, loss}, *ctx_.stop);
        phase += r;
    }
    loop_r = 2 * phase;
    return min_;
}

double VasteKortsluitstroom::max_afschakeltijd(int, int, double, double)
{
    const model::lijst1 &b = *ctx_.base;
    model::lijst5 &s = *ctx_.device;
    double t = b.kortsluitingmaglangerduren ? double(b.kortsluitingmaglangerduren_tijd) : 5.0;
    if (!b.kortsluitingmaglangerduren && s.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 1e-6)
        t = std::min(t, s.afwijkende_max_kortsluittijd_doorgebruikeringesteld);
    t = std::max(t, kortste_toegestane_tijd(s));
    s.aanraak_veilig_toegestanetijd_berekend = t;
    return t;
}

} // namespace velmo::sizing
