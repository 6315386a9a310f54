#include "transformer/generator_calculation.h"

#include "engineering/coupling_state.h"
#include "engineering/electrical_formulas.h"
#include "engineering/engine_message.h"
#include "engineering/generator_impedance.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_choice.h"
#include "engineering/zuded_predicates.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/zuded_routes.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/conductor_temperature.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/impedance.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/rating_rank.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/sizing_loop.h"
#include "transformer/own_side_duty.h"
#include "transformer/station_impedances.h"
#include "transformer/station_list_selectivity.h"
#include "transformer/station_results.h"
#include "transformer/station_single_zuded.h"
#include "transformer/station_zuded_texts.h"
#include "transformer/transformer_selectivity.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <utility>

namespace velmo::transformer {

namespace {

constexpr double generator_open = 1e30;
constexpr int circuit_pv_kw = 60;
constexpr int circuit_generator_kw = 62;
// R/X of an inverter's source impedance.
constexpr double rx_omvormer = 19;
constexpr int context_stepup = 32;
constexpr int kriterium_kortsluitlengte = 2;

// The text of a catalogue key in Dutch, English and German, for the criterion boxes.
struct DrieTalen {
    QString nl, en, de;
};
DrieTalen drie(QStringView key)
{
    return {services::catalogue_text(key, 0), services::catalogue_text(key, 1), services::catalogue_text(key, 2)};
}

QString in_taal(const QString &nl, const QString &en, const QString &de)
{
    switch (services::taal) {
    case 0: return nl;
    case 1: return en;
    case 2: return de;
    default: return QString();
    }
}

QString getal_generator(double value) { return services::double_to_label(value, false, false, 0, 1); }

// The engine sees the device on the generator's side of its step-up transformer when it sits on
// the busbar's side of it, and without a ratio when it sits on the generator's side. Both are
// back however the calculation ends.
class StepupZicht {
public:
    explicit StepupZicht(model::lijst5 &device)
        : device_(device), u(device.stepup.overzet), f0(device.stepup.bevlgng_is_prim_op_stepup)
    {
        device.stepup.bevlgng_is_prim_op_stepup = !f0;
        if (!f0)
            device.stepup.overzet = 1.0;
    }
    ~StepupZicht()
    {
        device_.stepup.bevlgng_is_prim_op_stepup = f0;
        device_.stepup.overzet = u;
    }
    StepupZicht(const StepupZicht &) = delete;
    StepupZicht &operator=(const StepupZicht &) = delete;

private:
    model::lijst5 &device_;

public:
    const double u;
    const bool f0;
};

// The user's extra size steps are left out while the device is chosen and made selective.
class ExtraStappenGenerator {
public:
    explicit ExtraStappenGenerator(model::lijst5 &device) : device_(device), saved_(device.fuse_plus)
    {
        device.fuse_plus = 0;
    }
    ~ExtraStappenGenerator() { device_.fuse_plus = saved_; }
    ExtraStappenGenerator(const ExtraStappenGenerator &) = delete;
    ExtraStappenGenerator &operator=(const ExtraStappenGenerator &) = delete;
    void terug() { device_.fuse_plus = saved_; }

private:
    model::lijst5 &device_;
    int saved_;
};

// The generator's device against every calculation the station feeds, no larger than
// `plafond` (0: no ceiling); `niet_selectief_met` names the calculations it is held below.
bool generator_selectief(int i, StationWorkingValues &w, model::lijst5 &s, const model::lijst1 &b,
                         const model::lijst2 &k, double plafond, QStringList &niet_selectief_met)
{
    model::DataModel &m = model::data_model();
    const model::ProgramState &g = model::program_state();
    QString kriterium;
    StationSelectiviteit sel{w, s, b, k, kriterium};
    sel.plafond = plafond;
    // `ik`: the largest prospective current where the downstream device sits.
    const auto check = [&](int context, const model::lijst1 &base, const model::lijst5 &device, double ik,
                           const BerekeningNaam &name) {
        QString result;
        SelectiviteitVoeding up{b, k, s, s.selektiviteit, false};
        up.plafond = plafond;
        if (controleer_selectiviteit_trafo({module_trafo, context, QString()}, {base, device, ik, name}, up, result,
                                           w.stop)
            || up.niet_selectief)
            vul_E_G_fusekriterium_text(i, result, result, result);
        if (up.niet_selectief)
            niet_selectief_met << in_taal(name.nl, name.en, name.de);
        return !w.stop;
    };

    if (g.trafomodule_verbonden_afgaand) {
        const EnkeleVelmoVoorStation z = enkele_velmo_voor_station();
        if (!check(context_generator, z.basis, z.schakeling, kortsluitstroom_bij_apparaat(z.basis, z.zlk, z.zlk_r2, z.schakeling),
                   station_naam(QStringLiteral("transformer.generator_calculation.naam_afgaand"))))
            return false;
    }

    if (m.stamvelmo_volgnr == 0 && g.trafomodule_verbonden_stamvelmo[0]) {
        const model::lijst41 &trunk = std::as_const(m.trunk)[0];
        const model::lijst5 &device = std::as_const(m.schakeling_trunk)[0];
        if (trunk.main_lengte[1] >= 1.0 && device.zekering > 0.0001
            && !check(41, std::as_const(m.basis_geg_trunk)[0], device,
                      kortsluitstroom_bij_apparaat(std::as_const(m.basis_geg_trunk)[0], std::as_const(m.zlk_trunk)[0],
                                                   std::as_const(m.zlk_trunk_r2)[0], device),
                      station_naam(QStringLiteral("transformer.station_zuded.naam_stamvelmo"))))
            return false;
    }

    if (!engineering::netwerk_verbonden())
        return true;
    const model::lijst55 &kast = m.kast;
    if (!kast.er_is_een_tweede_laag && kast.coden_1stelaag_aantal == 0 && kast.coden_2delaag_aantal >= 1) {
        if (!lijst_kasten(sel, kast.coden_2delaag, kast.coden_2delaag_gridregel, kast.coden_2delaag_aantal, 0, true,
                          QString()))
            return false;
        vul_E_G_fusekriterium_text(i, kriterium, kriterium, kriterium);
        niet_selectief_met << sel.niet_selectief_met;
    } else if (kast.er_is_een_tweede_laag) {
        if (!lijst_kasten(sel, kast.coden_1stelaag, kast.coden_1stelaag_gridregel, kast.coden_1stelaag_aantal, 0,
                          false, QString()))
            return false;
        vul_E_G_fusekriterium_text(i, kriterium, kriterium, kriterium);
        niet_selectief_met << sel.niet_selectief_met;
    } else {
        // No board to check: the device is at least that of the first sub-distributor's supply.
        const int r = kast.coden_2delaag_gridregel[1];
        if (r >= 1 && r <= model::max_stamvelmo && std::as_const(m.schakeling_grid)[r].zekering > s.zekering + 0.0001) {
            const DrieTalen t = drie(u"transformer.generator_calculation.naam_lijst");
            vul_E_G_fusekriterium_text(i, t.nl, t.en, t.de);
            s.zekering = std::as_const(m.schakeling_grid)[r].zekering;
        }
    }
    return true;
}

// The device's rating with the user's extra size steps, and its overload values.
bool generator_beveiliging(StationWorkingValues &w, ExtraStappenGenerator &extra, model::lijst1 &b,
                           model::lijst2 &k, model::lijst5 &s, GeneratorResultaat &res)
{
    extra.terug();
    const int count = std::max(1, sizing::haal_beveiliging_aantal_uit_range(s));
    int rank = std::clamp(sizing::bepaal_zekering_rang_nummer({module_trafo, context_generator, QString()},
                                                               s.veiligheidtype_volgnr, s.zekering, k, s, true, true,
                                                               17321, w.stop)
                              + s.fuse_plus,
                          1, count);
    s.zekering = sizing::haal_zekering_uit_range(rank, s);
    sizing::doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module_trafo, context_generator, QString()}, rank,
                                                                   0.001, b, k, s, 100036, w.stop);
    if (w.stop)
        return false;
    s.zekering = sizing::haal_zekering_uit_range(std::clamp(rank, 1, count), s);
    res.zekeringsterkte = getal_generator(s.zekering);
    s.I2_div_145 = sizing::bepaal_I2_div_145(module_trafo, context_generator, QString(), k, s, b, 33807, w.stop);
    if (w.stop)
        return false;
    s.I2 = sizing::bereken_ik_veiligheid(module_trafo, context_generator, QString(), s, b,
        {.t = sizing::tijd_overbelasting_I2_tijd(s), .th_index = s.th_bev, .thermal_shift = true,
        .result_factor = s.stepup.overzet, .apply_factor = s.stepup.bevlgng_is_prim_op_stepup, .e1 = 20011, .e2 = 1,
        .right = true}, w.stop);
    return !w.stop;
}

// The base data of the transformer side on the low-voltage busbar: the medium-voltage zuded's
// where the generators feed the medium voltage, else the transformer zuded's.
const model::lijst1 &trafozijde_basis()
{
    const model::DataModel &m = model::data_model();
    return m.rail.GeneratorsConnectedToMS && model::project_globals().trafoform_MS_is_actief == 1 ? m.basis_geg_MS
                                                                                                  : m.basis_geg_trafo;
}

// Whether the generator's zuded is checked against the transformer side, the stronger source on
// the low-voltage busbar, rather than against the generator's own source.
bool zuded_tegen_trafozijde(int i, double r_extra, const StationWorkingValues &w, const model::lijst5 &s)
{
    const double r_generator = r_extra + w.r_gen[i] + s.stepup.R_stepup;
    // The transformer side as the largest currents take it: its zudeds at 20 °C, without their
    // contacts and devices.
    const double r_trafozijde = w.r_net_max_ls + w.r_msverbinding_ls_koud + w.r_trafo + w.r_trafoverbinding_koud;
    return !model::data_model().rail.generator_is_emergency[i] && model::project_globals().trafoform_trafo_is_actief != 0
           && r_generator > r_trafozijde;
}

// Whether the generator's zuded and device are proven on the generator's own sustained current:
// where its own source is the one its zuded is checked against, and where the transformer side is
// the stronger but the set may feed the installation alone (a standby set: the state it exists
// for). A grid-parallel set beside the transformers never feeds alone; a PV source is sized
// without the check.
bool op_eigen_stroom_bewezen(int i, double r_extra, const StationWorkingValues &w, const model::lijst1 &b,
                             const model::lijst5 &s)
{
    if (model::is_PV_kw(s) || b.doeGeenKortsluitberekening)
        return false;
    return !zuded_tegen_trafozijde(i, r_extra, w, s) || !b.generator_netparallel;
}

// The generator's own smallest fault current at its terminals (A), with its step-up transformer
// where its device sits behind it.
double eigen_kleinste_stroom(int i, const StationWorkingValues &w, const model::lijst1 &b, const model::lijst5 &s,
                             double u, bool f0)
{
    double r = w.r_gen_kleinste[i], x = w.x_gen_kleinste[i];
    if (f0 || u <= 1.001) {
        r += s.stepup.R_stepup;
        x += s.stepup.X_stepup;
    }
    model::lijst1 kopie = b;
    return sizing::Bereken_grootste_kleinste_kortsluitstroom({module_trafo, context_generator, QString()}, r, x, kopie,
        s, {.grootste = false, .terugwerking_stroom = 0, .deelstromen = false, .foutnummer = 33319});
}

// The transformer side's smallest fault current (A) at the supply end of the generator's zuded, as
// its zuded's check takes that side: a supply of the side's smallest current in kA, in the loop
// the engine makes of any supply given so (Z = c·U0 / Ik, counted in both legs of an earth-fault
// loop).
double trafozijde_kleinste_stroom(const model::lijst1 &b, const model::lijst5 &s)
{
    const double ik = trafozijde_basis().kortsluitstroom_min;
    if (!(ik > 0) || b.Unet <= 0)
        return 0;
    model::lijst1 kopie = b;
    model::set_supply_kind(kopie, model::SupplyKind::currents_in_kA);
    const double z = sizing::spanningsfactor(false, kopie)
                     * (kopie.fasen_is_3 ? kopie.Unet / std::sqrt(3.0) / ik : kopie.Unet / ik / 2);
    return sizing::Bereken_grootste_kleinste_kortsluitstroom({module_trafo, context_generator, QString()}, 0, z, kopie,
        s, {.grootste = false, .terugwerking_stroom = 0, .deelstromen = false, .foutnummer = 33320});
}

// The smallest fault current (A) at the supply end of the generator's zuded that its device must
// clear within its zuded's time: the generator's own sustained current at its terminals where
// its zuded is proven on it (`eigen`), the transformer side's smallest at the busbar where its
// zuded is checked against that side, the smaller where both hold. A bound: the zuded only lowers
// it. 0 where no check applies.
struct Afschakelstroom {
    double stroom = 0;
    bool eigen = false;
};
Afschakelstroom kleinste_afschakelstroom(int i, double r_extra, const StationWorkingValues &w, const model::lijst1 &b,
                                         const model::lijst5 &s, double u, bool f0)
{
    if (model::is_PV_kw(s) || b.doeGeenKortsluitberekening)
        return {};
    Afschakelstroom a;
    if (zuded_tegen_trafozijde(i, r_extra, w, s))
        a.stroom = trafozijde_kleinste_stroom(b, s);
    if (op_eigen_stroom_bewezen(i, r_extra, w, b, s)) {
        const double eigen = eigen_kleinste_stroom(i, w, b, s, u, f0);
        if (eigen > 0 && (!(a.stroom > 0) || eigen < a.stroom))
            a = {eigen, true};
    }
    return a;
}

// The time within which the generator's zuded's disconnection is checked.
double toetstijd(const model::lijst1 &b, model::lijst2 &k, const model::lijst5 &s)
{
    return b.kortsluitingmaglangerduren                                 ? b.kortsluitingmaglangerduren_tijd
           : engineering::vijf_sec_toegestaan_bij_kortsluiting(b, k, s) ? 5.0
           : engineering::een_sec_toegestaan_bij_kortsluiting(b, k, s)  ? 1.0
                                                                        : s.tijd_magn_vanaf;
}

// The current (A) device `d` needs to switch off within `t`; 0 where it cannot be worked out.
double afschakelstroom_binnen(const model::lijst5 &d, const model::lijst1 &b, double t)
{
    sizing::DeviceCurrentRequest vraag = sizing::rechterkant_bij(d, d, t, 77326, 2);
    vraag.quiet = true;
    bool stop = false;
    model::lijst5 kopie = d;
    const double a = sizing::bereken_ik_veiligheid(module_trafo, context_generator, QString(), kopie, b, vraag, stop);
    return stop ? 0.0 : a;
}

QString heel_getal(double v) { return services::double_to_label(v, false, false, 0, 0); }

// A generator proven on its own sustained current whose device that current, at its terminals,
// cannot switch off within its zuded's time: no size of its zuded gives more. For a breaker with
// an adjustable magnetic release the program proposes the largest setting that current trips, in
// one question, once a run; taken, it is the device's setting. Otherwise the run stops with one
// message naming the generator, its current, what its device needs and what to change. False on
// that stop.
bool eigen_stroom_schakelt_af(int i, double r_extra, StationWorkingValues &w, const model::lijst1 &b,
                              model::lijst2 &k, model::lijst5 &s, double u, bool f0)
{
    if (!op_eigen_stroom_bewezen(i, r_extra, w, b, s))
        return true;
    const double ik = eigen_kleinste_stroom(i, w, b, s, u, f0);
    const double t = toetstijd(b, k, s);
    const auto nodig_bij = [&](double instelling) {
        model::lijst5 d = s;
        d.magnetische_instelling = instelling;
        return afschakelstroom_binnen(d, b, t);
    };
    const double nu = nodig_bij(s.magnetische_instelling);
    if (!(ik > 0) || !(nu > ik))
        return true;
    const bool instelbaar = model::automaat_is_magn_instelbaar(module_trafo, context_generator, QString(), s);
    double voorstel = 0, voorstel_nodig = 0;
    for (const double instelling : {10.0, 8.0, 7.0, 6.0, 5.0, 4.0, 3.0, 2.5, 2.0, 1.5}) {
        if (!instelbaar || voorstel > 0 || (s.magnetische_instelling < 1000 && instelling >= s.magnetische_instelling))
            continue;
        const double nodig = nodig_bij(instelling);
        if (nodig > 0 && nodig <= ik) {
            voorstel = instelling;
            voorstel_nodig = nodig;
        }
    }
    // A current the device needs is told rounded up, the set's current rounded down.
    if (voorstel > 0 && !w.magneet_voorgesteld[i]) {
        w.magneet_voorgesteld[i] = true;
        if (services::toon_bericht(u"transformer.generator_calculation.magneet_voorstel",
                                   {QString::number(i), heel_getal(s.zekering), heel_getal(std::ceil(nu)),
                                    heel_getal(t), heel_getal(std::floor(ik)), heel_getal(voorstel),
                                    heel_getal(std::ceil(voorstel_nodig))})
            == 1) {
            s.magnetische_instelling = voorstel;
            return true;
        }
    }
    // What may change: the setting declined; a breaker with an adjustable release where the
    // current reaches the lowest setting's tripping current with its +20 % (1.5 × 1.2 × In); or
    // the set's own current, by its excitation support or the maker's figure.
    const QStringView wijziging = voorstel > 0                            ? u"transformer.generator_calculation.wijzig_magneet"
                                  : !instelbaar && ik >= 1.8 * s.zekering ? u"transformer.generator_calculation.wijzig_automaat"
                                                                          : u"transformer.generator_calculation.wijzig_aanhoudend";
    const int type = std::clamp(s.veiligheidtype_volgnr, 1, 2000);
    services::boodschap(services::catalogue_message_per_language(
        u"transformer.generator_calculation.eigen_stroom_te_klein", [&](int taal) -> QStringList {
            return QStringList{QString::number(i), heel_getal(std::floor(ik)),
                               services::double_to_label(engineering::generator_lambda_van(b), false, false, 0, 0),
                               engineering::generator_lambda_herkomst(b, taal), heel_getal(s.zekering),
                               model::veiligheidtypen()[type].omschr[std::clamp(taal, 0, 6)], heel_getal(std::ceil(nu)),
                               heel_getal(t),
                               services::catalogue_text(wijziging, taal,
                                                        {heel_getal(voorstel), heel_getal(std::ceil(voorstel_nodig))})};
        }));
    w.stop = true;
    return false;
}

// The largest rating of the generator's device that `ik`, the smallest fault current at the
// supply end of its zuded, trips within the time its zuded's disconnection is checked at, from
// the rating chosen for its current up. 0 where no ceiling applies (no such current).
double grootste_afgeschakelde_rating(const model::lijst1 &b, model::lijst2 &k, const model::lijst5 &s, double ik)
{
    if (!(ik > 0))
        return 0;
    const double t = toetstijd(b, k, s);
    model::lijst5 d = s;
    bool stop = false;
    const int count = sizing::haal_beveiliging_aantal_uit_range(d);
    const int eerste = sizing::bepaal_zekering_rang_nummer({module_trafo, context_generator, QString()},
                                                           d.veiligheidtype_volgnr, s.zekering, k, d, true, false,
                                                           17322, stop);
    double plafond = s.zekering;
    for (int rank = std::max(eerste, 1); rank <= count && !stop; ++rank) {
        d.zekering = sizing::haal_zekering_uit_range(rank, d);
        if (d.zekering < s.zekering + 0.0001)
            continue;
        const double afschakel = afschakelstroom_binnen(d, b, t);
        if (!(afschakel > 0) || afschakel > ik)
            break;
        plafond = d.zekering;
    }
    return plafond;
}

// The zuded sized against the generator's own source, or against the transformer side when that
// is the stronger source on the low-voltage busbar; a set that may feed alone is proven on its own
// sustained current there too, the smaller current of the two deciding. Its largest current, and
// its device's breaking capacity, are at least what the other sources drive into a fault on its own
// side. A PV source is checked against the transformer side, and without transformers sized
// without the check: it gives too little fault current of its own.
bool generator_velmo(int i, double r_extra, double x_extra, StationWorkingValues &w, model::lijst1 &b,
                     model::lijst2 &k, model::lijst5 &s)
{
    model::DataModel &m = model::data_model();
    const QString tekst = QStringLiteral("generator") + QString::number(i);
    model::kopieer_zlk_naar_zlk_r2(k, m.zlk_generator_r2[i]);
    k.parallel = 0;

    double r_bron = r_extra, x_bron = x_extra;
    double r_bron_kleinste = r_extra, x_bron_kleinste = x_extra;
    sizing::GeneratorenPaar alleen{};
    s.kortsluitvastheid_automaat = 0;
    const bool pv = model::is_PV_kw(s);
    // A fault on the source's side of its device draws the other sources' current through it.
    const std::complex<double> eigen_zijde = eigen_zijde_bron(i, w);
    const double terugvoeding = eigen_zijde_stroom(i, w, b, s);
    w.ik_eigen_zijde[i] = terugvoeding;
    w.z_eigen_zijde[i] = eigen_zijde;
    const model::lijst1 &t = trafozijde_basis();
    // An inverter's zuded is checked on the transformers' currents, once they are worked out.
    const bool pv_tegen_trafozijde = pv && engineering::er_is_een_trafo_u3() && !m.rail.GeneratorsConnectedToMS
                                     && t.kortsluitstroom_min > 0;
    if ((!pv || pv_tegen_trafozijde) && !b.doeGeenKortsluitberekening) {
        if (pv_tegen_trafozijde || zuded_tegen_trafozijde(i, r_extra, w, s)) {
            b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_max_onbegrensd =
                std::max(t.kortsluitstroom_max, terugvoeding) / 1000;
            s.kortsluitvastheid_automaat = terugvoeding;
            b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_min_onbegrensd = t.kortsluitstroom_min / 1000;
            model::set_supply_kind(b, model::SupplyKind::currents_in_kA);
            // The set alone in front of its zuded, as an island's is: its sustained current.
            if (op_eigen_stroom_bewezen(i, r_extra, w, b, s))
                alleen = {true, r_extra + w.r_gen_kleinste[i], x_extra + w.x_gen_kleinste[i]};
        } else {
            // The engine adds the device's step-up transformer itself.
            model::set_supply_kind(b, model::SupplyKind::within_station);
            r_bron += w.r_gen[i];
            x_bron += w.x_gen[i];
            r_bron_kleinste += w.r_gen_kleinste[i];
            x_bron_kleinste += w.x_gen_kleinste[i];
            // The device sits at the generator: its own current there, a step-up's impedance left
            // out on the safe side; the other sources' through it where that is the larger.
            s.kortsluitvastheid_automaat =
                std::max(grootste_stroom_bij_bevlgng(context_generator, {r_bron, x_bron}, b, s, 0), terugvoeding);
        }
    }
    // The zuded's largest current comes from the stronger side.
    double r_max = r_bron, x_max = x_bron;
    if (model::fed_within_station(b) && terugvoeding > 0
        && std::abs(eigen_zijde) < std::abs(std::complex<double>{r_bron, x_bron})) {
        r_max = r_extra + eigen_zijde.real();
        x_max = x_extra + eigen_zijde.imag();
    }
    // Without the check (a PV source without transformers beside it gives too little fault
    // current for it) the device is still asked the other sources' current.
    s.kortsluitvastheid_automaat = std::max(s.kortsluitvastheid_automaat, terugvoeding);
    const bool zonder_kortsluiting = b.doeGeenKortsluitberekening;
    b.doeGeenKortsluitberekening = zonder_kortsluiting || (pv && !pv_tegen_trafozijde);
    sizing::bepaal_52_53_du({module_trafo, context_generator, tekst}, {.r_max = r_max, .x_max = x_max,
        .r_min = r_bron_kleinste, .x_min = x_bron_kleinste, .gen_min = alleen}, b, k, m.zlk_generator_r2[i], s,
        m.schakeling_generator_r2[i], false, w.stop);
    b.doeGeenKortsluitberekening = zonder_kortsluiting;
    if (w.stop) {
        if (k.kriteriumgrens.i_keuze == kriterium_kortsluitlengte)
            services::toon_bericht(u"transformer.generator_calculation.overloop", {QString::number(i)});
        return false;
    }
    return true;
}

// IEC 60909-0's K_G on the generator's impedance, with x"d per unit of its rating. A generating
// set's kVA rating is given at power factor 0.8 (ISO 8528-1).
double generator_correctie(const model::lijst1 &b, double kva)
{
    constexpr double cos_phi_generator = 0.8;
    if (b.Unet <= 0 || kva <= 0)
        return 1;
    const double xd_pu = b.generator_X * kva * 1000 / (double(b.Unet) * b.Unet);
    return engineering::generator_impedantiecorrectie(xd_pu, sizing::spanningsfactor(true, b), cos_phi_generator);
}

// The generator's source: its rated current and its own impedance at its terminals, an
// inverter's from its fault-current share, a machine's x"d with K_G. `s` is seen as
// `StepupZicht` shows it; the step-up's impedance is worked out into it.
struct GeneratorBron {
    double i_kva = 0;
    std::complex<double> z;
    // Behind the smallest currents, where the sustained current's impedance is the larger: as
    // one conductor in front of the generator's own zuded, and as Z1 in its chain at the busbar.
    std::complex<double> z_kleinste, z1_kleinste;
};
GeneratorBron generator_bron(int i, double u_trafo_c, model::lijst1 &b, model::lijst5 &s, bool f0, double u)
{
    const model::DataModel &m = model::data_model();
    const model::lijst31 &rail = m.rail;
    b.Unet = rail.GeneratorsConnectedToMS && model::project_globals().trafoform_MS_is_actief >= 1 ? m.basis_geg_MS.Unet
                                                                                                 : m.basis_geg_trafo.Unet;
    b.cosphi = m.basis_geg_trafo.cosphi;
    s.circuit = rail.Generator_is_pv[i] ? circuit_pv_kw : circuit_generator_kw;
    s.zekering = 0;
    GeneratorBron bron;
    bron.i_kva = engineering::bereken_stroom_uit_kVA_en_U(rail.kVA_generator[i] * 1000.0, b.Unet, true, true, false, 91912);
    b.nom_stroom = f0 ? bron.i_kva * u : bron.i_kva;

    engineering::bepaal_generator_impedantie({module_trafo, context_generator, QString()}, b, s);
    double r = 0, x = 0;
    if (model::is_PV_kw(s)) {
        // An inverter's fault current is a fixed share of its rated current, nearly resistive
        // (R/X 19). The record holds it in percent (120 for 1.2 times).
        const double veelvoud = rail.PV_kortsluitvermogen_pertentage / 100;
        const double z = veelvoud > 0 && bron.i_kva > 0 ? u_trafo_c / 1.73205080756888 / bron.i_kva / veelvoud
                                                        : generator_open;
        engineering::splits_Z_met_RX(z, rx_omvormer, r, x);
    } else {
        const double k_g = generator_correctie(b, rail.kVA_generator[i]);
        r = k_g * b.generator_R;
        x = k_g * b.generator_X;
    }
    bron.z = {r, x};
    const bool pv = model::is_PV_kw(s);
    bron.z_kleinste = pv ? bron.z : sizing::generator_kleinste_bron(b, bron.z, bron.i_kva);
    bron.z1_kleinste = pv ? bron.z : sizing::generator_kleinste_z1(b, bron.z, bron.i_kva);
    if (engineering::er_is_een_stepup(s)) {
        bool fout = false;
        engineering::berekenen_impedantie_stepup({module_trafo, context_stepup, QStringLiteral(" ")}, b, s, fout);
    }
    return bron;
}

// The generator's chain referred to the busbar: its source, its step-up transformer and its
// zuded, the zuded on the side of the step-up its device sits on.
std::complex<double> generator_keten(std::complex<double> bron, std::complex<double> zuded, const model::lijst5 &s,
                                     double u, bool f0)
{
    if (u <= 1.001)
        return bron + zuded;
    const std::complex<double> stepup{s.stepup.R_stepup, s.stepup.X_stepup};
    return f0 ? (bron + zuded) * (u * u) + stepup : bron * (u * u) + stepup + zuded;
}

// The generator's own largest and smallest short-circuit currents: at its terminals when the
// device sits on the busbar's side of a step-up, otherwise at the end of its zuded.
void generator_kortsluitstromen(int i, StationWorkingValues &w, model::lijst1 &b, const model::lijst2 &k,
                                const model::lijst5 &s, double u, bool f0)
{
    double r = w.r_gen[i], x = w.x_gen[i];
    double r_kleinste = w.r_gen_kleinste[i], x_kleinste = w.x_gen_kleinste[i];
    int nr_max = 33315, nr_min = 33316;
    if (f0 || u <= 1.001) {
        // The zuded at 20 °C for the largest current, its phase at θe for the smallest.
        r += s.stepup.R_stepup + w.r_genverbinding_koud[i];
        x += s.stepup.X_stepup + w.x_genverbinding_koud[i];
        r_kleinste += s.stepup.R_stepup + w.r_genverbinding_kleinste[i];
        x_kleinste += s.stepup.X_stepup + w.x_genverbinding_kleinste[i];
        nr_max = 33317;
        nr_min = 33318;
    }
    const QString tekst = QStringLiteral("generator");
    const double ik_max = sizing::Bereken_grootste_kleinste_kortsluitstroom({module_trafo, context_generator, tekst}, r,
        x, b, s, {.grootste = true, .terugwerking_stroom = b.nom_stroom, .deelstromen = false, .foutnummer = nr_max});
    w.ik_gen_max[i] = ik_max;
    b.kortsluitstroom_max = ik_max;
    b.kortsluitstroom_min = sizing::Bereken_grootste_kleinste_kortsluitstroom({module_trafo, context_generator, tekst},
        r_kleinste, x_kleinste, b, s, {.grootste = false, .terugwerking_stroom = b.nom_stroom, .deelstromen = false,
        .foutnummer = nr_min});
}

} // namespace

void vul_E_G_fusekriterium_text(int i, const QString &nl, const QString &en, const QString &de)
{
    if (i >= 1 && i <= model::max_generator)
        station_resultaat().generatoren[i].fusekriterium = in_taal(nl, en, de);
}

void vul_E_G_keuze_Text(int i, const QString &nl, const QString &en, const QString &de)
{
    if (i >= 1 && i <= model::max_generator)
        station_resultaat().generatoren[i].keuze = in_taal(nl, en, de);
}

void init_generator_voor_berekening_trafomodule(StationWorkingValues &w)
{
    model::DataModel &m = model::data_model();
    for (int i = 1; i <= model::max_generator; ++i) {
        w.r_gen[i] = w.x_gen[i] = generator_open;
        w.r_gen_kleinste[i] = w.x_gen_kleinste[i] = generator_open;
        w.r_genketen_kleinste[i] = w.x_genketen_kleinste[i] = generator_open;
        w.r_genverbinding[i] = w.x_genverbinding[i] = generator_open;
        w.r_genverbinding_koud[i] = w.x_genverbinding_koud[i] = generator_open;
        w.r_genverbinding_kleinste[i] = w.x_genverbinding_kleinste[i] = generator_open;
        w.xc_genverbinding[i] = w.diloss_genverbinding[i] = generator_open;
        w.i_gen_kva[i] = w.i_gen[i] = 0;
        m.schakeling_generator[i].zekering = 0;
    }
}

bool berekenen_generator(int i, double r_extra, double x_extra, StationWorkingValues &w)
{
    if (i < 1 || i > model::max_generator)
        return !w.stop;
    const model::ProjectGlobals &g = model::project_globals();
    if (!engineering::er_is_een_generator(i) || g.trafoform_generator_is_actief != 1) {
        w.r_gen[i] += w.r_genverbinding_koud[i];
        w.x_gen[i] += w.x_genverbinding_koud[i];
        w.r_genketen_kleinste[i] += w.r_genverbinding_kleinste[i];
        w.x_genketen_kleinste[i] += w.x_genverbinding_kleinste[i];
        return !w.stop;
    }
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_generator[i];
    model::lijst2 &k = m.zlk_generator[i];
    model::lijst5 &s = m.schakeling_generator[i];
    GeneratorResultaat &res = station_resultaat().generatoren[i];

    StepupZicht stepup(s);
    const double u = stepup.u;
    const bool f0 = stepup.f0;
    const GeneratorBron bron = generator_bron(i, w.u_trafo_c, b, s, f0, u);
    w.i_gen_kva[i] = bron.i_kva;
    w.r_gen[i] = bron.z.real();
    w.x_gen[i] = bron.z.imag();
    w.r_gen_kleinste[i] = bron.z_kleinste.real();
    w.x_gen_kleinste[i] = bron.z_kleinste.imag();
    w.r_genketen_kleinste[i] = bron.z1_kleinste.real();
    w.x_genketen_kleinste[i] = bron.z1_kleinste.imag();

    k.parallel = 0;
    k.doorsnedenr = k.doorsnedemin_gekozen - 1;
    k.kriteriumgrens.s_keuze.clear();
    k.kriteriumgrens.i_keuze = 0;
    ExtraStappenGenerator extra(s);

    const bool inrush = model::is_motor(s) || model::is_voeding_kw_met_inschakelstroom(s);
    sizing::bepaal_zekering({module_trafo, context_generator, QString()}, inrush, b.nom_stroom, s, b, k,
                            s.stepup.overzet, s.stepup.bevlgng_is_prim_op_stepup, w.stop);
    if (w.stop)
        return false;
    res.zekeringsterkte = engineering::zekering_naar_string_incl_dubbel(s, 1);
    // The device chosen for the current must clear a fault on the zuded on the set's own current
    // before selectivity may raise it, and again after the user's extra size steps.
    if (!eigen_stroom_schakelt_af(i, r_extra, w, b, k, s, u, f0))
        return false;

    if (engineering::trafomodule_verbonden_een() && s.selektiviteit >= selectiviteit_thermisch
        && w.connected_selectivity) {
        // Selectivity that would raise the device beyond what the smallest fault current on its
        // zuded trips is given up: the device keeps the largest rating that current trips, and
        // the user is told.
        QStringList niet_selectief_met;
        const Afschakelstroom afschakel = kleinste_afschakelstroom(i, r_extra, w, b, s, u, f0);
        if (!generator_selectief(i, w, s, b, k, grootste_afgeschakelde_rating(b, k, s, afschakel.stroom),
                                 niet_selectief_met))
            return false;
        if (!niet_selectief_met.isEmpty())
            services::toon_bericht(afschakel.eigen ? u"transformer.generator_calculation.niet_selectief"
                                                   : u"transformer.generator_calculation.niet_selectief_trafozijde",
                                   {QString::number(i), heel_getal(s.zekering),
                                    niet_selectief_met.join(QStringLiteral(", ")), heel_getal(std::floor(afschakel.stroom))});
    }
    if (!generator_beveiliging(w, extra, b, k, s, res))
        return false;
    if (!eigen_stroom_schakelt_af(i, r_extra, w, b, k, s, u, f0))
        return false;

    if (!generator_velmo(i, r_extra, x_extra, w, b, k, s))
        return false;
    vul_E_G_keuze_Text(i, k.kriteriumgrens.s_keuze, k.kriteriumgrens.s_keuze, k.kriteriumgrens.s_keuze);
    res.niveau = kriterium_niveau(k);

    // The zuded's values at its operating temperature.
    double buitenkant = k.zlk_buitenkanttemp;
    const int temperatuur = sizing::bepaal_ader_temp(module_trafo, context_generator, QString(), k, s, b,
        {.size = k.doorsnedenr, .parallel = k.parallel, .current = b.nom_stroom, .code1 = 22355, .code2 = 30001},
        buitenkant, w.stop);
    if (w.stop)
        return false;
    sizing::bepaal_impedantie({module_trafo, context_generator, QStringLiteral("generator") + QString::number(i)}, 0, k,
        b, {.size = k.doorsnedenr, .parallel = k.parallel, .length = k.lengte,
        .temperature = static_cast<double>(temperatuur),
        .error_number = 97733}, {w.r_genverbinding[i], w.x_genverbinding[i], w.xc_genverbinding[i],
        w.diloss_genverbinding[i]}, w.stop);
    // And its phase at 20 °C, which the largest currents take, and at θe, which the smallest
    // take, as a circuit's own fault loop takes it (IEC 60909-0: 50 Hz, a second route in series).
    const engineering::Origin origin{module_trafo, context_generator, QStringLiteral("generator") + QString::number(i)};
    const sizing::KortsluitLus koud =
        sizing::kortsluit_fasegeleider_bovenstrooms(origin, b, k, m.zlk_generator_r2[i], s, true, temperatuur, w.stop);
    w.r_genverbinding_koud[i] = koud.r;
    w.x_genverbinding_koud[i] = koud.x;
    const sizing::KortsluitLus kleinste =
        sizing::kortsluit_fasegeleider_bovenstrooms(origin, b, k, m.zlk_generator_r2[i], s, false, temperatuur, w.stop);
    w.r_genverbinding_kleinste[i] = kleinste.r;
    w.x_genverbinding_kleinste[i] = kleinste.x;
    if (w.stop) {
        res = {};
        return false;
    }

    generator_kortsluitstromen(i, w, b, k, s, u, f0);

    w.i_gen[i] = b.nom_stroom;
    bool fout = false;
    res.doorsnede = QStringLiteral(" ")
                    + engineering::maak_string_van_velmo_doorsnede(module_trafo, context_generator, QString(), 67819, b,
                                                                   k, s, false, fout);
    res.stroom = stroom_en_kortsluitstromen(b);
    res.spanning = getal_generator(b.Unet);

    const std::complex<double> keten =
        generator_keten({w.r_gen[i], w.x_gen[i]}, {w.r_genverbinding_koud[i], w.x_genverbinding_koud[i]}, s, u, f0);
    w.r_gen[i] = keten.real();
    w.x_gen[i] = keten.imag();
    const std::complex<double> keten_kleinste = generator_keten({w.r_genketen_kleinste[i], w.x_genketen_kleinste[i]},
        {w.r_genverbinding_kleinste[i], w.x_genverbinding_kleinste[i]}, s, u, f0);
    w.r_genketen_kleinste[i] = keten_kleinste.real();
    w.x_genketen_kleinste[i] = keten_kleinste.imag();
    return !w.stop;
}

std::complex<double> generatoren_aan_rail_zonder_zudeds(double u_trafo_c, int zonder)
{
    const model::DataModel &m = model::data_model();
    if (model::project_globals().trafoform_generator_is_actief != 1 || m.rail.GeneratorsConnectedToMS)
        return {open_zijde, 0};
    std::complex<double> y{0, 0};
    for (const int i : engineering::aanwezige_generatoren()) {
        if (i == zonder)
            continue;
        model::lijst1 b = m.basis_geg_generator[i];
        model::lijst5 s = m.schakeling_generator[i];
        StepupZicht stepup(s);
        const GeneratorBron bron = generator_bron(i, u_trafo_c, b, s, stepup.f0, stepup.u);
        const std::complex<double> z = generator_keten(bron.z, {0, 0}, s, stepup.u, stepup.f0);
        if (std::abs(z) > 1e-30 && std::abs(z) < 1e29)
            y += 1.0 / z;
    }
    if (std::abs(y) < 1e-30)
        return {open_zijde, 0};
    return 1.0 / y;
}

void bereken_generatoren(StationWorkingValues &w)
{
    model::DataModel &m = model::data_model();
    const std::vector<int> generatoren = engineering::aanwezige_generatoren();
    if (generatoren.empty())
        return;
    const DrieTalen stroom = drie(u"transformer.generator_calculation.generatorstroom");
    for (const int i : generatoren)
        vul_E_G_fusekriterium_text(i, stroom.nl, stroom.en, stroom.de);
    init_generator_voor_berekening_trafomodule(w);
    bool gelukt = true;
    for (auto i = generatoren.begin(); i != generatoren.end() && gelukt; ++i)
        gelukt = berekenen_generator(*i, 0, 0, w);
    if (gelukt) {
        station_resultaat().generatoren_berekend = true;
        return;
    }
    w.stop = true;
    for (const int i : generatoren) {
        const QString &keuze = m.zlk_generator[i].kriteriumgrens.s_keuze;
        vul_E_G_keuze_Text(i, keuze, keuze, keuze);
    }
    init_generator_voor_berekening_trafomodule(w);
    // Decided on the criterion's number, so that it holds in every interface language.
    for (const int i : generatoren)
        if (m.schakeling_generator[i].circuit != circuit_pv_kw
            && m.zlk_generator[i].kriteriumgrens.i_keuze == kriterium_kortsluitlengte)
            services::toon_bericht(u"transformer.generator_calculation.weinig_kortsluitstroom");
}

void rail_stroom_met_generatoren()
{
    model::DataModel &m = model::data_model();
    model::lijst31 &rail = m.rail;
    const std::vector<int> generatoren = engineering::aanwezige_generatoren();
    if (generatoren.empty())
        return;
    bool alle_nood = true;
    for (const int i : generatoren)
        alle_nood = alle_nood && rail.generator_is_emergency[i];
    const bool alle_tellen = alle_nood && !engineering::er_is_een_trafo_u3();
    double kva = 0;
    for (const int i : generatoren)
        if (alle_tellen || !rail.generator_is_emergency[i])
            kva += rail.kVA_generator[i];
    // The voltage of a present generator: an empty slot's record is not set for the run.
    rail.nom_stroom_rail += engineering::bereken_stroom_uit_kVA_en_U(
        kva * 1000, m.basis_geg_generator[generatoren.front()].Unet, true, true, false, 3343);
}

} // namespace velmo::transformer
