#include "sizing/short_circuit_protection.h"
#include "services/catalogue.h"
#include "sizing/section_side_checks.h"

#include "sizing/conductor_temperature.h"
#include "sizing/device_characteristic.h"
#include "sizing/disconnection_time.h"
#include "sizing/primary_side_fault.h"
#include "sizing/selectivity.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/short_circuit_source.h"
#include "sizing/star_delta_cables.h"
#include "sizing/station_states.h"

#include "engineering/engine_message.h"
#include "engineering/supply_topology.h"
#include "engineering/k_factor.h"
#include "sizing/let_through_energy.h"
#include "sizing/let_through_rule.h"
#include "sizing/ups_states.h"
#include "engineering/message_origin.h"
#include "engineering/transformer_choice.h"
#include "engineering/transformer_coupling.h"
#include "engineering/zuded_dimensions.h"
#include "engineering/zuded_predicates.h"
#include "engineering/conductor_sections.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/operating_states.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/language.h"
#include "services/number_text.h"

#include <algorithm>
#include <cmath>

namespace velmo::sizing {

namespace {

// 2^(1/32): the time doubles every 32 heating steps.
constexpr double sc_time_step = 1.02189714865411;
// Equal steps of the heating up to the magnetic-trip time.
constexpr int sc_start_steps = 16;

QString sc_whole(double value)
{
    return QString::number(std::llround(value));
}

QString sc_label(double value)
{
    return services::double_to_label(value, false, false, 0, 0);
}

int sc_extra_cables_in_use(const model::lijst5 &device)
{
    int count = 0;
    for (int i = 1; i <= 3; ++i)
        if (device.extravelmo[i].lengte > 0)
            ++count;
    return count;
}

struct ScOutcome {
    int s = 0, p = 0, n = 0;
    double t = 0, i = 0, i_dev = 0, t1 = 0, t2 = 0;
    bool passed = false;
    // The rule below 0.1 s: what the device lets through against what the zuded withstands.
    bool let_through_failed = false;
    DoorlaatEnergie let_through;
    double prospective = 0, k = 0, k2s2 = 0;
    double protective_failed_mm2 = 0;  // the candidate's protective conductor held not (mm² a cable)
    double protective_mm2 = 0, protective_i2t = 0, protective_k2s2 = 0;  // what it held not
};

// The user may cut the coupling when the transformer module is too small for the load; false
// when the check is to end.
bool sc_transformer_large_enough(int module, const QString &origin, const model::lijst1 &base,
                                 const model::lijst5 &device, bool messages, bool &stop)
{
    const model::DataModel &m = model::data_model();
    // The zuded list's load holds the losses the station adds to its typed power (they are
    // divided out when the list's load is taken over): the station carries its power with them.
    const double losses = module == 5 ? engineering::station_verliesfactor(m.rail, true) : 1;
    double available = m.basis_geg_trafo.kW * (losses > 0 ? losses : 1);
    if (!m.rail.GeneratorsConnectedToMS && m.rail.aantal_generators >= 1)
        for (int g = 1; g <= 4; ++g)
            available += m.basis_geg_generator[g].kW;
    if (base.kW <= available || (module == 5 && (model::is_generator_kw(device) || model::is_UPS_kw(device))))
        return true;
    engineering::zet_voortgang_fout();
    if (messages && model::mag_tonen(model::NoticeFlag::getoond_trafomoduleverbonden_maartrafoteklein_u11)) {
        const QString need = sc_whole(base.kW), have = sc_whole(available);
        const int answer = services::boodschap(services::catalogue_message(
            QStringLiteral("sizing.transformer.too_small_for_short_circuit"), {need, have}, origin, engineering::kind_warning, 1));
        if (answer == 1) {
            engineering::do_verbonden_afzetten(0, model::SupplyKind::voltage_dip, m.stamvelmo_volgnr);
            return false;
        }
        if (answer == 2)
            model::niet_meer_tonen(model::NoticeFlag::getoond_trafomoduleverbonden_maartrafoteklein_u11);
    }
    stop = false;
    return true;
}

void sc_trunk_branch_failure(const QString &text, const QString &origin, const ScOutcome &r)
{
    const QString ik = sc_whole(r.i), idev = sc_whole(r.i_dev);
    engineering::meld(engineering::kind_error, origin,
        engineering::bericht_teksten(QStringLiteral("sizing.short_circuit_length.trunk_segment_failed"), {text, ik, idev}));
    services::Boodschap tip;
    tip.kind = services::soort_info;
    tip.context = origin;
    tip.set_texts(QStringLiteral("sizing.short_circuit_length.suggestions"));
    model::toon_melding(model::NoticeFlag::getoond_kortsluitstroomontoereikend6, tip);
}

// The protective conductor withstands less than the fault lets through at the largest size and
// count: what it withstands and what changes it.
void sc_protective_let_through_failure(const QString &origin, const model::lijst5 &device, const ScOutcome &r)
{
    const auto &names = model::veiligheidtypen()[std::clamp(device.veiligheidtype_volgnr, 1, 2000)].omschr;
    const QString rating = sc_label(device.zekering) + QStringLiteral(" A");
    engineering::meld(engineering::kind_error, origin,
                      engineering::bericht_teksten_per_taal(u"sizing.short_circuit_length.protective_let_through_too_large",
                                                            [&](int language) {
                                                                return QStringList{rating, names[std::clamp(language, 0, 6)],
                                                                                   sc_whole(r.protective_i2t),
                                                                                   sc_label(r.protective_mm2),
                                                                                   sc_whole(r.protective_k2s2)};
                                                            }));
}

// The criterion text of a zuded that no candidate protects.
QString sc_overflow_text(const model::lijst2 &zuded, const model::lijst5 &device, const ScOutcome &r,
                         double t_max_temp, bool two_routes)
{
    if (r.let_through_failed)
        return services::interface_text(u"sizing.short_circuit_length.overflow_let_through",
                                        {sc_whole(r.let_through.i2t), sc_whole(r.k2s2)});
    if (r.protective_failed_mm2 > 0)
        return services::interface_text(u"sizing.short_circuit_length.overflow_protective_let_through",
                                        {sc_whole(r.protective_i2t), sc_whole(r.protective_k2s2), sc_label(r.protective_mm2)});
    if (r.i_dev <= r.i)
        return services::interface_text(u"sizing.short_circuit_length.overflow_temperature",
                                        {sc_whole(two_routes ? std::max(r.t1, r.t2) : r.t1), sc_whole(t_max_temp)});
    const auto &area = model::conductor_tables().sizes.mm2AWG;
    return services::interface_text(
        model::is_automaat(device) ? u"sizing.short_circuit_length.overflow_breaker" : u"sizing.short_circuit_length.overflow_fuse",
        {sc_whole(r.i), sc_whole(r.i_dev), QString::number(model::definition_globals().velmo_parallel_max),
         sc_whole(area[std::clamp(zuded.doorsnedemax_gekozen, 1, 31)]), sc_label(device.zekering), sc_label(r.t),
         sc_whole(kortsluit_temperatuur(zuded, false, r.t1, r.s))});
}

// The supply path in front of the zuded alone: its smallest current, and whether that is the
// station's generators alone.
struct BronAlleen {
    double kleinste = 0;
    bool op_generatoren = false;
};

// Explains to the user why no zuded can be found and what may help.
void sc_explain_failure(const engineering::Origin &from, const QString &origin,
                        const model::lijst1 &base, const model::lijst2 &zuded, const model::lijst5 &device,
                        const ScOutcome &r, double t_max_temp, bool two_routes, BronAlleen bron_alleen)
{
    const double source_alone = bron_alleen.kleinste;
    using model::NoticeFlag;
    const bool too_hot = r.t1 > t_max_temp || (two_routes && r.t2 > t_max_temp);
    const QString rating = (device.fuse_parallel_ivm_met_fuse_out_of_range > 1
                                ? QString::number(device.fuse_parallel_ivm_met_fuse_out_of_range) + QStringLiteral("x")
                                : QString())
        + sc_label(device.zekering) + QStringLiteral(" A");
    const int row = std::clamp(device.veiligheidtype_volgnr, 1, 2000);
    const auto &names = model::veiligheidtypen()[row].omschr;
    const QString type_name = names[std::clamp(services::taal, 0, 6)];
    QString supply;
    if (model::given_in_kA(base))
        supply = services::interface_text(u"sizing.short_circuit_length.check_mains_strength",
                                          {sc_label(base.kortsluitvermogen_voeding_min)});
    else if (model::fed_by_dc_unit(base))
        supply = services::interface_text(u"sizing.short_circuit_length.supply_device_limited");
    const auto detail = [&](const QString &ending) {
        return services::interface_text(
                   too_hot ? u"sizing.short_circuit_length.shut_off_end_temperature" : u"sizing.short_circuit_length.shut_off_current",
                   {rating, type_name, sc_whole(r.i_dev), sc_whole(too_hot ? std::max(r.t1, r.t2) : r.i), sc_label(r.t),
                    sc_whole(too_hot ? t_max_temp : kortsluit_temperatuur(zuded, false, r.t1, r.s))})
            + ending;
    };
    const auto headline = [](int k) {
        const QString n = QString::number(k);
        return engineering::bericht_teksten(QStringLiteral("sizing.short_circuit_length.no_zuded"), {n});
    };
    // The error names the case; the tip after it suggests what may help, with the supply's remark.
    // A station's generator zuded has the station tell what may change for a set (its release,
    // its zuded, its sustained current): the tips here would offer the check switched off.
    const bool station_generator = from.module == 3 && model::is_generator_kw(device);
    // Behind a UPS the smallest current is the UPS's state, not the supply's.
    const model::OperatingStates ups = ups_toestanden(device);
    const model::OperatingState *op_ups = ups_toestand(ups, false, false);
    // Where the circuit's own supply or earthing decides, the tip says what changes there; no tip
    // offers a check switched off, since that would take away the proof of the disconnection.
    const bool rcd = model::automaat_is_met_aardlek(from.module, from.context, from.text, device, true);
    const QStringView situation = model::is_TT(base) && !rcd ? u"sizing.short_circuit_length.suggest_rcd_tt"
                                  : op_ups                    ? u"sizing.short_circuit_length.suggest_ups"
                                  : device.stepup.kVA >= 0.01 && device.stepup.schakelgroep == schakelgroep_Yyn
                                      ? u"sizing.short_circuit_length.suggest_yyn"
                                      : QStringView();
    const auto error_and_tip = [&](int k, const QString &detail_line, QStringView suggestion, NoticeFlag flag) {
        engineering::MessageTexts texts = headline(k);
        for (int language = 0; language < 3; ++language)
            texts.lines[language][1] = detail_line;
        engineering::meld(engineering::kind_error, origin, texts);
        if (!station_generator)
            model::toon_melding(flag, services::catalogue_message(situation.isEmpty() ? suggestion : situation, {supply}, origin));
    };
    const bool joint_parallel = zuded.parallel > 1 && device.parallel_gezamenlijk_beveiligd;
    // A supply the user gave by its short-circuit current (not a generator, UPS or step-up
    // transformer of the circuit's own) whose path alone gives less than the device needs: no
    // size of the zuded can reach it, and switching the check off is no way to a result. A fault
    // current is told rounded up, never down.
    // A list row fed from its board has a path in front that no size changes either: its board
    // is named.
    const bool board_supply = model::fed_by_list_board(base) && !too_hot && source_alone > 0 && source_alone <= r.i_dev;
    const bool given_supply = model::given_in_kA(base) && !model::is_generator_kw(device)
                              && !op_ups && device.stepup.kVA < 0.01;
    // A circuit coupled to the station whose smallest current is that of the generators alone,
    // beside the transformers or on an island (no transformer in use): the set and what it
    // sustains are named, what may change is said, and no check is offered to be switched off.
    const bool generatoren_kleiner = base.kortsluitstroom_min_generatoren > 0
                                     && base.kortsluitstroom_min_generatoren < base.kortsluitstroom_min_trafozijde;
    const model::OperatingState *op_generatoren = generatoren_kleiner ? generatoren_alleen_toestand(base) : nullptr;
    const model::OperatingState *eiland =
        !op_generatoren && model::fed_by_station(base) ? eiland_toestand() : nullptr;
    if (const model::OperatingState *toestand = op_generatoren ? op_generatoren : eiland; toestand && !too_hot) {
        engineering::meld(engineering::kind_error, origin,
                          engineering::bericht_teksten(QStringLiteral("sizing.short_circuit_length.generators_alone_too_weak"),
                                                       {engineering::generatorset_tekst(toestand->running),
                                                        sc_whole(std::ceil(toestand->sustained)),
                                                        sc_whole(std::ceil(op_generatoren ? base.kortsluitstroom_min_generatoren : r.i)), rating,
                                                        type_name, sc_whole(std::ceil(r.i_dev)), sc_label(r.t)}));
    } else if (board_supply) {
        engineering::meld(engineering::kind_error, origin,
                          engineering::bericht_teksten(QStringLiteral("sizing.short_circuit_length.board_alone_too_weak"),
                                                       {sc_whole(std::ceil(source_alone)), rating, type_name,
                                                        sc_whole(r.i_dev), sc_label(r.t), base.kast_naam}));
    } else if (given_supply && !too_hot && source_alone > 0 && source_alone <= r.i_dev) {
        // Where the station's generators alone give that current, a stronger supply is no way.
        engineering::meld(engineering::kind_error, origin,
                          engineering::bericht_teksten(bron_alleen.op_generatoren
                                                           ? QStringLiteral("sizing.short_circuit_length.generators_supply_point_too_weak")
                                                           : QStringLiteral("sizing.short_circuit_length.supply_alone_too_weak"),
                                                       {sc_whole(std::ceil(source_alone)), rating, type_name,
                                                        sc_whole(r.i_dev), sc_label(r.t)}));
    } else if (sc_extra_cables_in_use(device) > 0) {
        error_and_tip(1, detail(QStringLiteral(".")),
                      u"sizing.short_circuit_length.suggest_extra_zudeds",
                      NoticeFlag::getoond_kortsluitstroomontoereikend1);
    } else if (joint_parallel) {
        engineering::meld(engineering::kind_error, origin,
                          engineering::bericht_teksten(QStringLiteral("sizing.short_circuit_length.parallel_release_per_zuded"), {supply}));
    } else if (!model::automaat_is_magn_instelbaar(from.module, from.context, from.text, device)) {
        if (!rcd)
            error_and_tip(2, detail(QStringLiteral(".") + supply),
                          u"sizing.short_circuit_length.suggest_magnetic_3x",
                          NoticeFlag::getoond_kortsluitstroomontoereikend2);
        else
            error_and_tip(3, detail(QStringLiteral(".")),
                          u"sizing.short_circuit_length.suggest_adjustable_magnetic",
                          NoticeFlag::getoond_kortsluitstroomontoereikend3);
    } else if (device.magnetische_instelling >= 5 && device.magnetische_instelling != 1000) {
        error_and_tip(4, detail(QStringLiteral(".")),
                      u"sizing.short_circuit_length.suggest_lower_magnetic",
                      NoticeFlag::getoond_kortsluitstroomontoereikend4);
    } else {
        error_and_tip(5, detail(QStringLiteral(".")),
                      u"sizing.short_circuit_length.suggest_smaller_device",
                      NoticeFlag::getoond_kortsluitstroomontoereikend5);
        if (model::given_as_voltage_dip(base) && base.kortsluit_spanningsdaling_voeding > 50) {
            engineering::meld(engineering::kind_information, origin,
                              engineering::bericht_teksten(QStringLiteral("sizing.short_circuit_length.check_mains_voltage_drop"),
                                                           {sc_label(base.kortsluit_spanningsdaling_voeding)}));
        }
    }
    const auto inform = [&](QStringView key, const QStringList &arguments = {}) {
        engineering::meld(engineering::kind_information, origin, engineering::bericht_teksten(key, arguments));
    };
    if (model::is_TT(base) && base.nom_stroom > 26)
        inform(u"sizing.short_circuit_length.reason_tt_grounding", {sc_label(zuded.aardverspreidingsweerstand)});
    if (model::is_generator_kw(device))
        inform(u"sizing.short_circuit_length.reason_generator");
    // The smallest current's state behind a UPS: the UPS, bounded by its own current.
    if (op_ups)
        inform(u"sizing.short_circuit_length.reason_ups",
               {toestand_naam(*op_ups, services::taal), sc_whole(op_ups->ik_smallest)});
    if (device.stepup.kVA >= 0.01)
        inform(u"sizing.short_circuit_length.reason_stepup");
    // A protective conductor of the fixed size typed stays what it is whatever the zuded's size:
    // where it is thinner than the largest size the search took, a larger zuded does not help.
    const auto &sizes = model::conductor_tables().sizes;
    if (zuded.aarde == 5 && zuded.aardevastedoorsnedenr >= 1 && zuded.aardevastedoorsnedenr <= 31
        && zuded.aardevastedoorsnedenr < std::clamp(zuded.doorsnedemax_gekozen, 1, 31)) {
        inform(u"sizing.short_circuit_length.reason_fixed_protective",
               {sc_label(sizes.mm2AWG[zuded.aardevastedoorsnedenr]) + QLatin1Char(' ') + sizes.mm2AWG_caption});
    }
    toon_mogelijkprobleem_extraAardedraadweerstand_R(from.module, from.context, from.text, zuded);
}


// The fault calculation of one check over the supply path with the upstream pairs `extra`.
KortsluitBronContext source_context(const engineering::Origin &origin, const ExtraImpedances &extra,
                                    model::lijst2 &route1, model::lijst2 &route2, model::lijst5 &device,
                                    model::lijst1 &base, bool coupled, bool &stop)
{
    KortsluitBronContext ctx;
    ctx.module = origin.module;
    ctx.context = origin.context;
    ctx.text = origin.text;
    ctx.r_extra_min = extra.r_min;
    ctx.x_extra_min = extra.x_min;
    ctx.r_extra_max = extra.r_max;
    ctx.x_extra_max = extra.x_max;
    ctx.extra_gen_min = extra.gen_min;
    ctx.motoren = motoren_van_kring(base, device, extra);
    ctx.route1 = &route1;
    ctx.route2 = &route2;
    ctx.device = &device;
    ctx.base = &base;
    ctx.coupled = coupled;
    ctx.stop = &stop;
    return ctx;
}
} // namespace

void maak_zlk_en_zlk_r2_doorsneden_gelijk(int, int, const QString &, const model::lijst1 &, model::lijst2 &route1,
                                          model::lijst2 &route2, const model::lijst5 &, bool &)
{
    if (!route1.dubbele_legwijze)
        return;
    const auto takes_over = [](const model::lijst2 &from, const model::lijst2 &to) {
        return from.parallel > to.parallel || (from.parallel == to.parallel && from.doorsnedenr > to.doorsnedenr);
    };
    if (takes_over(route2, route1)) {
        route1.doorsnedenr = route2.doorsnedenr;
        route1.parallel = route2.parallel;
    }
    if (takes_over(route1, route2)) {
        route2.doorsnedenr = route1.doorsnedenr;
        route2.parallel = route1.parallel;
    }
}

void toon_mogelijkprobleem_extraAardedraadweerstand_R(int module, int context, const QString &text,
                                                      const model::lijst2 &route1)
{
    if (route1.extraAardedraadweerstand_R <= 1e-5)
        return;
    const QString r = sc_label(route1.extraAardedraadweerstand_R);
    engineering::meld(engineering::kind_warning, engineering::maak_string_vanafmodule(module, context, text),
                      engineering::bericht_teksten(QStringLiteral("sizing.short_circuit_length.extra_earth_resistance"), {r}));
}

double kortsluit_afschakelstroom(int module, int context, const model::lijst5 &device, const model::lijst1 &base)
{
    model::lijst5 checked = device;
    check_vanaf_tijd_karakteristieken(checked);
    bool stop = false;
    DeviceCurrentRequest vraag = rechterkant_bij(checked, checked, checked.tijd_magn_vanaf, 77329, 2);
    vraag.quiet = true;
    return bereken_ik_veiligheid(module, context, QString(), checked, base, vraag, stop);
}

namespace {

// The records a check starts from, kept to check again with the supply counted once.
struct CheckStart {
    model::lijst2 route1, route2;
    model::lijst5 device;
    model::lijst1 base;
};

// A supply given by its short-circuit current counts in both conductors of the fault loop, on
// the safe side. Where that convention raised the zuded's size for the short circuit, the
// criterion says so and names the size that holds with the supply counted once: the same check
// from the same start with the supply once in the loop, no messages, the shared curve kept.
void supply_twice_noted(const engineering::Origin &origin, const VoorDeZuded &voor, const CheckStart &start,
                        model::lijst2 &route1, bool coupled)
{
    const auto before = [](int s, int p, const model::lijst2 &k) {
        return p < k.parallel || (p == k.parallel && s < k.doorsnedenr);
    };
    if (route1.kriteriumgrens.i_keuze != 2 || !before(start.route1.doorsnedenr, std::max(1, start.route1.parallel), route1))
        return;
    const auto once = std::make_unique<CheckStart>(start);
    const model::lijst_kortsluitstroom curve = model::kortsluitstroom_werkcurve();
    bool stop = false;
    KortsluitBronContext ctx = source_context(origin, voor.extra, once->route1, once->route2, once->device, once->base,
                                              coupled, stop);
    ctx.aanraak_voor = voor.aanraak;
    ctx.voeding_eenmaal = true;
    const auto source = maak_kortsluitbron(ctx);
    tabel_53(origin, once->route1, once->route2, once->device, once->base, coupled, false, stop, *source);
    model::kortsluitstroom_werkcurve() = curve;
    if (stop || !before(once->route1.doorsnedenr, once->route1.parallel, route1))
        return;
    const auto &area = model::conductor_tables().sizes;
    const QString size = QString::number(once->route1.parallel) + QStringLiteral(" x ")
                         + area.mm2AWG_s[std::clamp(once->route1.doorsnedenr, 1, 31)].trimmed() + QLatin1Char(' ')
                         + area.mm2AWG_caption;
    route1.kriteriumgrens.s_keuze = services::interface_text(u"sizing.short_circuit_length.supply_twice_raised",
                                                             {route1.kriteriumgrens.s_keuze, size});
}

} // namespace

void tabel_53(const engineering::Origin &origin, const VoorDeZuded &voor, model::lijst2 &route1, model::lijst2 &route2,
              model::lijst5 &device, model::lijst1 &base, bool coupled, bool messages, bool &stop)
{
    // The convention applies to a supply given in kA of the circuit's own; a station coupled
    // enters its own loop once, and a list row has its path in front in the extra pair.
    const bool supply_in_ka = model::given_in_kA(base) && !coupled && base.acdc_is_ac
                              && origin.module != 5 && !base.doeGeenKortsluitberekening;
    std::unique_ptr<CheckStart> start;
    if (supply_in_ka)
        start = std::make_unique<CheckStart>(CheckStart{route1, route2, device, base});
    KortsluitBronContext ctx = source_context(origin, voor.extra, route1, route2, device, base, coupled, stop);
    ctx.aanraak_voor = voor.aanraak;
    const auto source = maak_kortsluitbron(ctx);
    tabel_53(origin, route1, route2, device, base, coupled, messages, stop, *source);
    if (start && !stop)
        supply_twice_noted(origin, voor, *start, route1, coupled);
}

namespace {

// The place a check works on: who asks, the zuded's two routes, its device and its circuit,
// whether the circuit is coupled to the station's transformer, whether a failure is told, and
// the calculation's stop flag.
struct CheckPlace {
    const engineering::Origin &from;
    model::lijst2 &route1;
    model::lijst2 &route2;
    model::lijst5 &device;
    model::lijst1 &base;
    bool coupled = false;
    bool messages = false;
    bool &stop;
};

// The check itself, in its steps: the fault currents at the start and the end of the zuded, the
// let-through rule, the heating of the conductors until the device clears, and the verdict.
// `raise`: the candidates climb from the present size and count until one passes, and a zuded
// none protects is reported; without it only the present size and count are checked, nothing is
// reported, and a device that does not protect them leaves in its record where its check ended
// (time, conductor temperature, tripping current).
class ProtectionCheck {
public:
    ProtectionCheck(const CheckPlace &place, KortsluitBron &source, bool raise)
        : from(place.from), route1(place.route1), route2(place.route2), device(place.device), base(place.base),
          coupled(place.coupled), messages(place.messages), stop(place.stop), source(source), raise(raise),
          origin(engineering::maak_string_vanafmodule(from.module, from.context, from.text))
    {
    }

    bool run()
    {
        keep_records();
        if (!start_temperatures() || without_heating() || !transformer_large_enough())
            return finished(false);
        prepare_candidates();
        if (!fault_current_at_start())
            return finished(false);
        r.s = std::max(s_start, 1);
        r.p = p_start;
        do {
            if (!fault_currents_of_candidate() || !heat_to_magnetic_time())
                return finished(false);
            if (!heat_until_cleared())
                return finished(false);
            r.passed = !stop && r.i_dev <= r.i && r.t1 <= t_max_temp && (!two || r.t2 <= t_max_temp)
                && r.t <= source.max_afschakeltijd(r.s, r.p, r.t1, r.t2) + 1e-6 && let_through_rule_holds();
        } while (!r.passed && !stop && r.n < 990 && raise && next_candidate());
        if (stop)
            return finished(false);
        return verdict();
    }

private:
    const engineering::Origin &from;
    model::lijst2 &route1;
    model::lijst2 &route2;
    model::lijst5 &device;
    model::lijst1 &base;
    const bool coupled;
    const bool messages;
    bool &stop;
    KortsluitBron &source;
    const bool raise;
    model::lijst_kortsluitstroom &curve = model::kortsluitstroom_werkcurve();
    const QString origin;

    model::lijst5 kept_device;
    int kept_group1 = 0, kept_group2 = 0;
    double i_dev = 0;
    const bool two = route1.dubbele_legwijze;
    int p_start = 1, s_start = 0;
    double offset = 0;
    ScOutcome r;

    int type_row = 0;
    double heat = 0, density = 0, t_max_temp = 0, non_adiabatic = 0;
    int s_max = 1, p_max = 1;
    bool joint = false;
    // mm² a cable of the protective conductor for which a cable was added; 0 for none.
    double protective_for_parallel = 0;
    double start_max = 0;
    // The candidate's largest current at the far end through one cable, what its k²S² is held
    // to: a star-delta motor's fault at one cable's terminals; the largest current otherwise.
    double far_end_max_one_cable = 0;

    // The heating of one candidate: the conductors' heat capacity, the step before, and the
    // loop's resistance at the last fault current.
    double capacity = 0, t_prev = 0, i_prev = 0, r_prev = 0, loop_r = 0;

    // The device record and the grouping counts as the check found them; the grouping counts for
    // parallel cables count while it runs.
    void keep_records()
    {
        device.aanraak_veilig_toegestanetijd_berekend = 0;
        device.aanraak_veilig_spanning_berekend = 0;
        kept_device = device;
        kept_group1 = route1.naast_elkaar;
        kept_group2 = route2.naast_elkaar;
        if (route1.naast_elkaar_ivmparallberekend >= 1)
            route1.naast_elkaar = route1.naast_elkaar_ivmparallberekend;
        if (route2.naast_elkaar_ivmparallberekend >= 1)
            route2.naast_elkaar = route2.naast_elkaar_ivmparallberekend;

        if (device.veiligheidtype_volgnr >= 1 && device.veiligheidtype_volgnr <= 2000
            && model::veiligheidtypen()[device.veiligheidtype_volgnr].aardlek == 1)
            device.aardlek = true;
        check_vanaf_tijd_karakteristieken(device);
    }

    // Every change to the device record but its touch-safety results and the tripping
    // current is undone, and the grouping counts are put back.
    bool finished(bool result)
    {
        const double spanning = device.aanraak_veilig_spanning_berekend;
        const double toegestaan = device.aanraak_veilig_toegestanetijd_berekend;
        const double afschakeltijd = device.aanraak_veilig_afschakeltijd_berekend;
        const double afschakeltemp = device.aanraak_veilig_afschakeltemp_berekend;
        device = kept_device;
        device.aanraak_veilig_spanning_berekend = spanning;
        device.aanraak_veilig_toegestanetijd_berekend = toegestaan;
        device.aanraak_veilig_afschakeltijd_berekend = afschakeltijd;
        device.aanraak_veilig_afschakeltemp_berekend = afschakeltemp;
        device.Ikafschakel = i_dev;
        route1.naast_elkaar = kept_group1;
        route2.naast_elkaar = kept_group2;
        return result;
    }

    double conductor_temperature(model::lijst2 &zuded, int s, int p, bool first, int code)
    {
        double surface = 0;
        const double t = bepaal_ader_temp(from.module, from.context, from.text, zuded, device, base, {.size = s, .parallel = p,
            .current = base.nom_stroom, .leave_surface = first, .code1 = code, .code2 = 11029}, surface, stop);
        if (!first && &zuded == &route1)
            route1.zlk_buitenkanttemp = surface;
        return t;
    }

    // The conductors' temperatures at the present size and count before the fault; false when
    // the calculation stopped.
    bool start_temperatures()
    {
        p_start = std::max(1, route1.parallel);
        s_start = route1.doorsnedenr;
        const double ta = conductor_temperature(route1, s_start, p_start, true, 77301);
        const double tb = conductor_temperature(route1, s_start, p_start, false, 77302);
        offset = tb - ta;
        r.t1 = tb;
        r.t2 = two ? conductor_temperature(route2, s_start, p_start, false, 77303) : r.t1;
        r.t = device.tijd_magn_vanaf;
        return !stop;
    }

    void direct_curve()
    {
        curve.tijd[0] = r.t;
        curve.stroom[0] = base.kortsluitstroom_min;
        curve.stroom[993] = r.t2;
        curve.stroom[996] = base.kortsluitstroom_max;
        curve.stroom[997] = r.t1;
        curve.stroom[998] = r.t1;
        curve.stroom[999] = 0;
    }

    // A switch or a terminal, a dI/dt breaker or a zuded whose fault is not calculated: its fault
    // currents without the heating; true when that ends the check.
    bool without_heating()
    {
        const bool didt = model::automaat_is_dIdt(device);
        const bool no_calculation = base.doeGeenKortsluitberekening
            || (base.Unet < model::definition_globals().waarde_melding_lagespanning_langevoedingsvelmos
                && (sc_extra_cables_in_use(device) > 0 || from.module == 5));
        if (!model::is_schakelaar_of_aansluitklem(device) && !didt && !no_calculation)
            return false;
        route1.kriteriumgrens.kortsluitlengte_niveau = 0;
        if (didt && !model::is_schakelaar_of_aansluitklem(device)) {
            base.kortsluitstroom_max = base.nom_stroom * 1.1;
            base.kortsluitstroom_min = base.nom_stroom * 1.1;
        } else {
            double loop = 0;
            base.kortsluitstroom_max = source.grootste(s_start, p_start, r.t1, r.t2, r.t);
            base.kortsluitstroom_min = source.kleinste(s_start, p_start, r.t1, r.t2, r.t, loop);
        }
        direct_curve();
        return true;
    }

    bool transformer_large_enough()
    {
        return !coupled || sc_transformer_large_enough(from.module, origin, base, device, messages, stop);
    }

    // The conductor's material and limits that every candidate shares.
    void prepare_candidates()
    {
        route1.kriteriumgrens.kortsluitlengte_niveau = 100;
        type_row = route1.velmotype_volgnr;
        heat = engineering::bepaal_soortelijke_warmte_geleider(type_row);
        density = engineering::bepaal_soortelijke_massa_geleider(type_row);
        t_max_temp = final_temperature(std::max(s_start, 1));
        s_max = std::clamp(route1.doorsnedemax_gekozen, 1, 31);
        p_max = model::definition_globals().velmo_parallel_max;
        non_adiabatic = model::definition_globals().niet_adiabatisch_faktor;
        joint = device.parallel_gezamenlijk_beveiligd;
    }

    // The type's short-circuit temperature; large PVC conductors are held lower.
    double final_temperature(int size) const
    {
        return double(engineering::kortsluit_eindtemperatuur(model::velmotypen()[type_row],
                                                             model::conductor_tables().sizes.mm2AWG[size]));
    }

    // Referred to the zuded's fault current: on a transformer's primary, what the device's lines
    // carry of an earth fault on the secondary.
    double device_current(double t, int error_number)
    {
        return bereken_ik_veiligheid(from.module, from.context, from.text, device, base,
                                     rechterkant_bij(device, device, t, error_number, 2), stop)
               * primaire_aardfout_deler(device, base);
    }

    // A fault just behind the device is the heaviest a breaker must clear (IEC 60364-4-43 434.5.2:
    // a fault at any point): its let-through rises with the current. The supply path in front of
    // the zuded is the same for every candidate. Never below the far end's largest current, which
    // a supply path of no impedance would leave at 0. False when the calculation stopped.
    bool fault_current_at_start()
    {
        const bool at_start = doorlaat_aan_begin(device, base, base.kortsluitstroom_max);
        start_max = at_start ? source.grootste_aan_begin(device.tijd_magn_vanaf) : 0;
        return !stop;
    }

    // The candidate's running temperatures and its largest and smallest fault currents at the far
    // end at the first time the device is asked; false when the calculation stopped or the
    // largest size has no cross-section.
    bool fault_currents_of_candidate()
    {
        r.n = 0;
        r.let_through_failed = false;
        r.protective_failed_mm2 = 0;
        r.t = device.tijd_magn_vanaf;
        t_max_temp = final_temperature(r.s);
        r.t1 = conductor_temperature(route1, r.s, r.p, true, 77304) + offset;
        r.t2 = two ? conductor_temperature(route2, r.s, r.p, true, 77305) + offset : r.t1;
        // A fuse, a relay or a trip unit is not held to the magnetic time: where it is allowed
        // less, it is asked at the allowed time.
        if (!stop && eigen_tijd_onder_magneettijd(device))
            r.t = eerste_afschakeltijd(device, source.max_afschakeltijd(r.s, r.p, r.t1, r.t2));
        loop_r = 0;
        if (!stop)
            base.kortsluitstroom_max = source.grootste(r.s, r.p, r.t1, r.t2, r.t);
        // The let-through is the device's: the circuit's own motors feed a fault at its end past it.
        far_end_max_one_cable = base.kortsluitstroom_max;
        if (!stop && twee_kabels_ster_driehoek(device, base))
            far_end_max_one_cable = source.grootste_door_een_kabel(r.s, r.p, r.t1, r.t2, r.t);
        else if (!stop && base.kortsluitstroom_max_motoren > 0)
            far_end_max_one_cable = source.grootste_door_apparaat(r.s, r.p, r.t1, r.t2, r.t);
        if (!stop)
            base.kortsluitstroom_min = source.kleinste(r.s, r.p, r.t1, r.t2, r.t, loop_r);
        if (stop)
            return false;
        r.i = joint ? base.kortsluitstroom_min / r.p : base.kortsluitstroom_min;
        curve.stroom[993] = r.t2;
        curve.stroom[996] = base.kortsluitstroom_max;
        curve.stroom[997] = r.t1;
        curve.stroom[998] = r.t1;

        const auto &area = model::conductor_tables().sizes.mm2AWG;
        const double a_max = area[s_max];
        if (a_max <= 1e-5) {
            if (messages)
                engineering::meld(engineering::kind_error, origin,
                    engineering::bericht_teksten(QStringLiteral("sizing.program_error.max_cross_section_zero")));
            stop = true;
            return false;
        }
        // The loop's energy over the mass of its phase and return conductors alike. A star-delta
        // motor's fault flows out through one cable of each pair and back over both cables'
        // protective conductors: with a return as large as the phase, its phase conductors heat
        // as the loop's energy over 1.5 times their own mass (more with a smaller return).
        const double conductors = twee_kabels_ster_driehoek(device, base)
                                      ? 1.5 * fasegeleiders_in_fout(device, base, r.p)
                                      : 2.0 * r.p;
        capacity = conductors * route1.lengte * area[r.s] * 1e-6 * density * heat
            * (1 + non_adiabatic * (a_max - area[r.s]) / a_max);
        t_prev = 0;
        i_prev = r.i;
        r_prev = loop_r;
        return true;
    }

    // The let-through rule besides the heating simulation (which starts from the running
    // temperature and may accept more).
    bool let_through_rule_holds()
    {
        DoorlaatToets toets;
        const bool holds = doorlaat_regel_houdt({from, route1, device, base, r.t}, r.s, r.p,
                                                std::max(start_max, far_end_max_one_cable), joint ? r.i : r.i / r.p, toets);
        r.prospective = toets.prospective;
        r.let_through = toets.let_through;
        r.k = toets.k;
        r.k2s2 = toets.k2s2;
        r.let_through_failed = toets.let_through_failed;
        r.protective_failed_mm2 = toets.protective_failed_mm2;
        r.protective_mm2 = toets.protective_mm2;
        r.protective_i2t = toets.protective_i2t;
        r.protective_k2s2 = toets.protective_k2s2;
        return holds;
    }

    // Heats the conductors from the previous time to `t_new` with the current and the
    // resistance taken at the middle of the step, then takes the fault current at the new
    // temperatures; false when the fault calculation stopped.
    bool heat_to(double t_new, double share = 1.0)
    {
        const double i_mid = 2 * r.i - i_prev;
        const double r_mid = 2 * loop_r - r_prev;
        const double energy = share * i_mid * i_mid * r_mid * (t_new - t_prev);
        r.t1 += energy / capacity;
        if (two)
            r.t2 += energy / capacity;
        i_prev = r.i;
        r_prev = loop_r;
        t_prev = t_new;
        r.t = t_new;
        const double i_min = source.kleinste(r.s, r.p, r.t1, r.t2, r.t, loop_r);
        if (stop)
            return false;
        r.i = joint ? i_min / r.p : i_min;
        return true;
    }

    // The fault lasts at least until the magnetic-trip time, the first time the device is
    // asked: the conductors heat over that time before it may clear, in small steps so that
    // the rising resistance is followed (IEC 60949's adiabatic heating). A device with a
    // published let-through lets no more energy through than that. False when the calculation
    // stopped.
    bool heat_to_magnetic_time()
    {
        const double t_start = r.t;
        double share = 1.0;
        const double i_device = joint ? r.i * r.p : r.i;
        if (i_device > 0 && t_start > 0) {
            if (const auto limited = gepubliceerde_doorlaat_i2t(device, base, i_device))
                share = std::min(1.0, *limited / (i_device * i_device * t_start));
        }
        {
            const VasteKandidaat vast(source);
            for (int step = 1; step <= sc_start_steps; ++step) {
                if (!heat_to(t_start * step / sc_start_steps, share))
                    return false;
            }
        }
        r.i_dev = i_dev = device_current(r.t, 77324);
        curve.tijd[0] = r.t;
        curve.stroom[0] = r.i;
        return true;
    }

    // The last step ends at the allowed time itself: a device that clears between the step
    // before and that time protects the zuded, and one that does not is judged, and told, at
    // that time. False when the calculation stopped.
    bool heat_until_cleared()
    {
        if (!(r.i_dev > r.i && r.t1 <= t_max_temp && (!two || r.t2 <= t_max_temp)))
            return true;
        const double t_allowed = source.max_afschakeltijd(r.s, r.p, r.t1, r.t2);
        const VasteKandidaat vast(source);
        while (r.t < t_allowed) {
            if (!heat_to(std::min(r.t * sc_time_step, t_allowed)))
                return false;
            r.i_dev = i_dev = device_current(r.t, 77325);
            ++r.n;
            curve.stroom[r.n] = r.i;
            curve.tijd[r.n] = r.t;
            if (r.i >= r.i_dev || r.t1 > t_max_temp || (two && r.t2 > t_max_temp) || r.n > 998 || stop)
                break;
        }
        return true;
    }

    // The size up to the largest allowed, then one cable more from just under half the size;
    // false when none is left.
    bool next_candidate()
    {
        if (r.s < s_max) {
            ++r.s;
            return true;
        }
        if (r.p < p_max) {
            // The largest size failed only by its protective conductor: the cable more is for it.
            if (r.protective_failed_mm2 > 0)
                protective_for_parallel = r.protective_failed_mm2;
            ++r.p;
            r.s = doorsnede_juistminderdande_helft_incl_dec(r.p, route1, device, 0) + 1;
            return true;
        }
        return false;
    }

    // What the check found: the candidate that passed as the zuded's size, or where the present
    // size's check ended, or the failure told.
    bool verdict()
    {
        note_the_run();
        if (r.passed)
            return take_passed();
        if (!raise) {
            device.aanraak_veilig_afschakeltijd_berekend = r.t;
            device.aanraak_veilig_afschakeltemp_berekend = r.t1;
            return finished(false);
        }
        return report_failure();
    }

    // A simulation that ran out of steps, a conductor near its limit where the fault may last
    // longer, and how near the device came to clearing the fault in time.
    void note_the_run()
    {
        if (r.n >= 990)
            engineering::meld(engineering::kind_error, origin,
                engineering::bericht_teksten(QStringLiteral("sizing.program_error.inform_supplier")));

        if (raise && base.kortsluitingmaglangerduren && route1.lengte < 20 && r.t1 > 0.7 * t_max_temp) {
            services::Boodschap tip;
            tip.kind = services::soort_tip;
            tip.context = origin;
            const QString time = QString::number(base.kortsluitingmaglangerduren_tijd);
            const QString length = sc_label(route1.lengte);
            const QString end = sc_whole(r.t1);
            tip.set_texts(QStringLiteral("sizing.short_circuit.end_temperature_high"), {time, length, end});
            model::toon_melding(model::NoticeFlag::getoond_kortsluitingmaglangerduren_hogetemp, tip);
        }

        if (r.i_dev <= r.i) {
            if (r.i_dev < 0.0001) {
                engineering::meld(engineering::kind_error, origin,
                    engineering::bericht_teksten(QStringLiteral("sizing.device.size_zero_restored")));
                r.i_dev = i_dev = 1;
            }
            const double level = std::round(100 - (r.i - r.i_dev) / r.i_dev * 100);
            route1.kriteriumgrens.kortsluitlengte_niveau = int(std::clamp(level, 0.0, 100.0));
        }
    }

    // The candidate that passed becomes the zuded's size and count; its clearing time and end
    // temperatures go to the circuit, the device and the curve.
    bool take_passed()
    {
        if (r.s > s_start || r.p > p_start) {
            route1.doorsnedenr = r.s;
            route1.parallel = r.p;
            maak_zlk_en_zlk_r2_doorsneden_gelijk(from.module, from.context, from.text, base, route1, route2, device, stop);
            route1.kriteriumgrens.s_keuze = services::interface_text(QStringLiteral("sizing.caption.short_circuit_length"));
            // A protective conductor smaller than the phases' (a fixed size) that needs more
            // cables in parallel than the phases would: the criterion says so.
            if (r.p > p_start && protective_for_parallel > 0)
                route1.kriteriumgrens.s_keuze = services::interface_text(
                    u"sizing.short_circuit_length.protective_parallel",
                    {route1.kriteriumgrens.s_keuze, sc_label(protective_for_parallel), QString::number(r.p)});
            route1.kriteriumgrens.i_keuze = 2;
        }
        curve.stroom[999] = r.n;
        curve.stroom[995] = r.t;
        curve.stroom[994] = r.t2;
        curve.stroom[998] = r.t1;
        base.kortsluitstroom_afschakeltijd = r.t;
        base.kortsluitstroom_afschakeltemp = r.t1;
        base.kortsluitstroom_afschakeltemp_r2 = r.t2;
        device.aanraak_veilig_afschakeltijd_berekend = r.t;
        device.aanraak_veilig_afschakeltemp_berekend = r.t1;
        return finished(true);
    }

    // No candidate protects the zuded: it keeps the size the caller gave it, is marked in its
    // criterion and stops the calculation, and the failure is told.
    bool report_failure()
    {
        if (from.context == 42)
            sc_trunk_branch_failure(from.text, origin, r);
        route1.kriteriumgrens.s_keuze = sc_overflow_text(route1, device, r, t_max_temp, two);
        route1.kriteriumgrens.i_keuze = 2;
        route1.kriteriumgrens.kortsluitlengte_niveau = 100;
        stop = true;
        engineering::zet_voortgang_fout();
        if (messages && r.let_through_failed)
            meld_doorlaat_te_groot(origin, device, r.s, r.p, {r.prospective, r.let_through, r.k, r.k2s2, true});
        else if (messages && r.protective_failed_mm2 > 0)
            sc_protective_let_through_failure(origin, device, r);
        else if (messages)
            sc_explain_failure(from, origin, base, route1, device, r, t_max_temp, two,
                               {source.kleinste_aan_begin(r.t), source.op_generatoren_alleen()});
        return finished(false);
    }
};

bool protection_check(const CheckPlace &place, KortsluitBron &source, bool raise)
{
    return ProtectionCheck(place, source, raise).run();
}

} // namespace

void tabel_53(const engineering::Origin &from, model::lijst2 &route1, model::lijst2 &route2,
              model::lijst5 &device, model::lijst1 &base, bool coupled, bool messages, bool &stop,
              KortsluitBron &source)
{
    protection_check({from, route1, route2, device, base, coupled, messages, stop}, source, true);
}

bool kortsluitbeveiliging_bij_maat(const engineering::Origin &from, model::lijst2 &route1, model::lijst2 &route2,
                                   model::lijst5 &device, model::lijst1 &base, bool coupled, KortsluitBron &source)
{
    bool stop = false;
    return protection_check({from, route1, route2, device, base, coupled, false, stop}, source, false) && !stop;
}

bool kortsluitbeveiliging_bij_maat(const engineering::Origin &origin, const ExtraImpedances &extra,
                                   model::lijst2 &route1, model::lijst2 &route2, model::lijst5 &device,
                                   model::lijst1 &base, bool coupled)
{
    bool stop = false;
    const auto source = maak_kortsluitbron(source_context(origin, extra, route1, route2, device, base, coupled, stop));
    return protection_check({origin, route1, route2, device, base, coupled, false, stop}, *source, false) && !stop;
}

} // namespace velmo::sizing
