#include "sizing/upstream_impedance.h"

#include "sizing/ups_states.h"

#include "engineering/circuit_kind.h"
#include "engineering/coupling_state.h"
#include "engineering/electrical_formulas.h"
#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "engineering/message_origin.h"
#include "engineering/motor_starting.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_choice.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/data_model.h"
#include "model/operating_states.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "model/velmotype.h"
#include "sizing/primary_side_fault.h"
#include "sizing/short_circuit_currents.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/supply_path_services.h"

#include <cmath>
#include <memory>

namespace velmo::sizing {

namespace {

QString upstream_getal(double v) { return engineering::getal_tekst(v); }

void meld_motorstart_te_groot(int module, int context, const QString &origin_text, double totaal, double maximaal,
                              double bovenstrooms, bool kort)
{
    const QString tot = upstream_getal(totaal), max = upstream_getal(maximaal), up = upstream_getal(bovenstrooms);
    engineering::MessageTexts t;
    if (kort) {
        t = engineering::bericht_teksten(QStringLiteral("sizing.motor_start.voltage_drop_too_large"), {tot, max});
    } else {
        t = engineering::bericht_teksten(QStringLiteral("sizing.motor_start.voltage_drop_with_extra"), {max, tot, up});
    }
    engineering::zet_voortgang_fout();
    engineering::meld(engineering::kind_error, engineering::maak_string_vanafmodule(module, context, origin_text), t);
}

// One extra cable's route at `temperature`, as its impedance is asked.
// `fault`: the fault current's 50 Hz impedance, without the harmonic content the drops take,
// and above 20 °C (the smallest current's θe) with the fault's temperature coefficient.
ImpedanceQuery extra_cable_query(const model::lijst514 &cable, double temperature, bool fault = false)
{
    return {.size = cable.doorsnedenr, .parallel = cable.parallel, .length = static_cast<double>(cable.lengte),
            .temperature = temperature, .error_number = 97700, .fundamental = fault,
            .alpha_min = fault ? alpha_kortsluiting : 0.0};
}

} // namespace

int extravelmo_type(bool cu_ipv_al)
{
    for (int row = 11; row <= 101; ++row)
        if (engineering::is_koper(row) == cu_ipv_al)
            return row;
    return 101;
}

double kontaktweerstand_halve_lus(const engineering::Origin &origin, const model::lijst2 &zuded)
{
    return engineering::bereken_kontaktweerstand(origin.module, origin.context, origin.text, zuded) * 2 / 1.2;
}

double kontaktweerstand_halve_lus(const model::lijst2 &zuded, int s, int p)
{
    return engineering::bereken_kontaktweerstand(zuded, s, p) * 2 / 1.2;
}

void Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad(
    const engineering::Origin &origin, const model::lijst1 &basis_in,
    const model::lijst2 &zuded_in, const model::lijst5 &schakeling_in, const UpstreamImpedanceOptions &options,
    const UpstreamImpedanceOutputs &out, bool &stop)
{
    double &r = out.r;
    double &x = out.x;
    BovenstroomseSpanningsverliezen &du = out.du;
    bool &RX_is_standaard = out.RX_is_standaard;
    double &RX = out.RX;
    const double r_extra = options.r_extra;
    const double x_extra = options.x_extra;
    const bool motorstart = options.motorstart;
    const bool maximum = options.maximum;
    const double du_velmo_motorstart = options.du_velmo_motorstart;
    const bool voedingsautomaat = options.voedingsautomaat;
    const bool contact_en_automaat = options.contact_en_automaat;
    const bool korte_melding = options.korte_melding;
    // The DC trunk (2) has its supply as the other circuits have theirs.
    if (origin.module != 1 && origin.module != 2 && origin.module != 3 && origin.module != 4 && origin.module != 5)
        return;
    // The caller's records are only read: a step below that changes a record (a voltage of 0
    // put right, the supply's R/X, the UPS resistance, the grouping count of the parallel
    // cables) changes a copy of its own, taken here, when that step will run; the other calls,
    // one for every size the sizing tries, copy nothing.
    // The copies live on the heap: an empty std::optional of records this size is cleared on
    // every call.
    std::unique_ptr<model::lijst1> eigen_b;
    if (basis_in.Unet <= 0 || model::given_in_kA(basis_in))
        eigen_b = std::make_unique<model::lijst1>(basis_in);
    const model::lijst1 &b = eigen_b ? *eigen_b : basis_in;
    std::unique_ptr<model::lijst2> eigen_k;
    if (zuded_in.naast_elkaar_ivmparallberekend >= 1 && zuded_in.naast_elkaar != zuded_in.naast_elkaar_ivmparallberekend) {
        eigen_k = std::make_unique<model::lijst2>(zuded_in);
        eigen_k->naast_elkaar = zuded_in.naast_elkaar_ivmparallberekend;
    }
    const model::lijst2 &k = eigen_k ? *eigen_k : zuded_in;
    std::unique_ptr<model::lijst5> eigen_s;
    if (engineering::er_is_een_ups(schakeling_in))
        eigen_s = std::make_unique<model::lijst5>(schakeling_in);
    const model::lijst5 &s = eigen_s ? *eigen_s : schakeling_in;
    SupplyPathServices &svc = supply_path_services();

    du.extravelmo = du.extravelmo_start = du.extravelmo_kortsluiting = 0;
    stop = false;
    const double ratio = s.stepup.overzet != 0 ? s.stepup.overzet : 1.0;
    const double r2 = ratio * ratio;
    // The drops are taken at the zuded's own currents and voltage over impedances referred to
    // its side: a percentage is the same on either side of the step-up, so a primary-side
    // element's drop is √3·I_prim·Z_prim/U_prim = √3·I·(Z_prim/r²)/U.
    const double i_last = b.nom_stroom;
    const double i_start = engineering::is_motor(s) ? engineering::motor_aanloopstroom(4061, s, b) : i_last;
    const double i_kmin = b.kortsluitstroom_min;
    const double cos_start = engineering::cosinus_bij_aanloop(s, b);

    if (b.Unet <= 0)
        engineering::check_spanning_delen_door_nul(99241, 0, eigen_b->Unet, u"sizing.program_error.extra_impedance_voltage");

    r += r_extra;
    x += x_extra;
    if (contact_en_automaat && !options.zonder_kontakt)
        r += kontaktweerstand_halve_lus(origin, k);
    if (voedingsautomaat && model::given_in_kA(b)) {
        model::lijst5 voeding = s;
        voeding.zekering *= 8;
        r += svc.bereken_weerstand_automaat(b, voeding, true) / r2;
    }
    if (contact_en_automaat) {
        const double ra = svc.bereken_weerstand_automaat(b, s, true);
        r += s.stepup.bevlgng_is_prim_op_stepup ? ra / r2 : ra;
    }
    // The list's rows, and a row handed to the single zuded as the list sized it, have the whole
    // path in front in the extra pair (a handed row without one is refused before its
    // calculation, `engineering::check_voeding_berekenbaar`).
    if (origin.module == 5 || model::fed_by_list_board(b))
        return;

    auto du_at = [&](double stroom, double cosphi, double rr, double xx, int context_number) {
        return svc.spanningsverlies_du(origin, b, stroom, cosphi, rr, xx, 1e22, k.harmonischen,
                                       context_number);
    };
    if (r_extra > 1e-5) {
        // The extra impedance enters the loop as it is given, on the zuded's side.
        du.extravelmo += du_at(i_last, b.cosphi, r_extra, x_extra, 587651);
        if (motorstart)
            du.extravelmo_start += du_at(i_start, cos_start, r_extra, x_extra, 587652);
        du.extravelmo_kortsluiting += du_at(i_kmin, 0.999, r_extra, x_extra, 587653);
    }

    const bool gekoppeld = options.station_gekoppeld
                               ? *options.station_gekoppeld
                               : (origin.module == 1 || origin.module == 4 || origin.module == 5)
                                     && engineering::trafomodule_is_verbonden(origin.module);
    // The supply's own source.
    switch (model::supply_kind(b)) {
    case model::SupplyKind::station:
        if (gekoppeld) {
            const model::ProjectGlobals &st = model::project_globals();
            if (maximum && options.toestand) {
                // A motor's start on the generators alone: their own source, as an island's.
                r += options.toestand->z_largest.real() / r2;
                x += options.toestand->z_largest.imag() / r2;
            } else if (maximum) {
                r += st.r_MS_trafo_generator_MCC_min / r2;
                x += st.x_MS_trafo_generator_MCC_min / r2;
            } else if (options.toestand) {
                const bool lus = kleinste_stroom_is_fase_aarde();
                // As the transformers' pairs below: the loop takes the phase-to-earth share twice.
                r += (lus ? options.toestand->z_loop.real() / 2 : options.toestand->z_smallest.real()) / r2;
                x += (lus ? options.toestand->z_loop.imag() / 2 : options.toestand->z_smallest.imag()) / r2;
            } else if (kleinste_stroom_is_fase_aarde()) {
                // The station enters a phase-to-earth loop once, with its own return path
                // ((2·Z1 + Z0)/3); the loop takes what is added here twice, out and back.
                r += st.r_MS_trafo_generator_MCC_lus / 2 / r2;
                x += st.x_MS_trafo_generator_MCC_lus / 2 / r2;
            } else {
                r += st.r_MS_trafo_generator_MCC_max / r2;
                x += st.x_MS_trafo_generator_MCC_max / r2;
            }
        }
        break;
    case model::SupplyKind::currents_in_kA:
        if (!gekoppeld && !options.zonder_voeding) {
            if (b.kortsluitvermogen_voeding_max_onbegrensd < 0.001 || b.kortsluitvermogen_voeding_min_onbegrensd < 0.001) {
                engineering::zet_voortgang_fout();
                const QString waarden = QStringLiteral("(max/min = ") + upstream_getal(b.kortsluitvermogen_voeding_max_onbegrensd) +
                                        QStringLiteral("/") + upstream_getal(b.kortsluitvermogen_voeding_min_onbegrensd) +
                                        QStringLiteral(" [kA])");
                engineering::meld(engineering::kind_information,
                                  engineering::maak_string_vanafmodule(origin.module, origin.context, origin.text),
                                  engineering::bericht_teksten(QStringLiteral("sizing.short_circuit.strength_zero"), {waarden}));
                stop = true;
                return;
            }
            const double ik = maximum ? b.kortsluitvermogen_voeding_max_onbegrensd : b.kortsluitvermogen_voeding_min_onbegrensd;
            double z = b.fasen_is_3 ? (b.Unet / engineering::wortel3) / (ik * 1000) : b.Unet / (ik * 1000) / 2;
            // IEC 60909-0: Z_Q = c·U/(√3·I''kQ) with the c of the current it is derived from, so
            // that the current at the supply point is the given one again.
            z = nauwkeurigheidnetspanningverrekenen(maximum, b, z) / ratio;
            if (!b.acdc_is_ac) {
                // A DC source has no reactance: its whole impedance is resistance, which the DC loop counts.
                r += z;
            } else {
                double rs = 0, xs = 0;
                engineering::bepaal_RX_uit_Z(origin.module, origin.context, z, rs, xs, *eigen_b, 1100);
                RX_is_standaard = b.RX_is_standaard;
                RX = b.RX;
                r += rs;
                x += xs;
            }
        }
        break;
    // No source of their own here: a supply dip lowers the currents afterwards, a DC unit
    // bounds them afterwards, and the station's own zudeds have theirs in the extra pair.
    case model::SupplyKind::voltage_dip:
    case model::SupplyKind::dc_unit:
    case model::SupplyKind::within_station:
        break;
    // Returned above with the path in front in the extra pair: the list's own rows (module 5) and
    // a row handed to the single zuded. Another calculation refuses these kinds before it starts.
    case model::SupplyKind::list_supply:
    case model::SupplyKind::list_board:
        break;
    }

    du.stepup = du.stepup_start = du.stepup_kortsluiting = 0;
    if (engineering::er_is_een_stepup(s)) {
        // R and X are the transformer's own impedance at the circuit side (uk·U²/S): a phase's on
        // a three-phase secondary, the whole winding loop's on a single-phase one. The sum here
        // is of one conductor, which a single-phase loop takes out and back, so that loop gets
        // half; its drop is then |Z|·I/U, not √3·|Z|·I/U.
        const double deel = b.fasen_is_3 ? 1.0 : 0.5;
        const double zsu = std::hypot(s.stepup.R_stepup, s.stepup.X_stepup);
        const double fasen = (b.fasen_is_3 ? engineering::wortel3 : 1.0) * 100 / b.Unet;
        const double per_ampere = zsu * fasen;
        // At load the drop is the component in phase with the voltage, R cos φ + X sin φ, as a
        // cable's (IEC 60364-5-52 Annex G); |Z| would count the transformer's reactance as if the
        // load were reactive.
        const double cosphi = b.acdc_is_ac && b.cosphi > 0 && b.cosphi <= 1 ? b.cosphi : 1.0;
        du.stepup += (s.stepup.R_stepup * cosphi + s.stepup.X_stepup * std::sqrt(1 - cosphi * cosphi)) * fasen * b.nom_stroom;
        du.stepup_start += engineering::is_motor(s) ? per_ampere * engineering::motor_aanloopstroom(4062, s, b) : 0;
        du.stepup_kortsluiting += per_ampere * b.kortsluitstroom_min;
        // An earth fault behind a Yyn transformer meets its zero-sequence impedance.
        const double aardfout = maximum ? 1.0 : stepup_factor_in_aardfoutlus(s, b);
        r += deel * s.stepup.R_stepup * aardfout;
        x += deel * s.stepup.X_stepup * aardfout;
    }

    du.ups = du.ups_start = du.ups_kortsluiting = 0;
    if (engineering::er_is_een_ups(s)) {
        // The single zuded's own UPS keeps its resistance up to date for its window; a caller
        // with a record of its own leaves that window's records alone.
        if (!options.station_gekoppeld) {
            model::DataModel &m = model::data_model();
            engineering::bereken_R_UPS(m.schakeling_afgaand, m.basis_geg_afgaand);
        }
        // The working copy gets its own resistance from its own rating, not one left from an
        // earlier calculation.
        engineering::bereken_R_UPS(*eigen_s, b);
        // The UPS's drop is a share of its own voltage: the same share on either side of the
        // step-up.
        double d = -1;
        if (s.UPS.soort == 1)
            d = 4.0;
        else if (s.UPS.soort == 2)
            d = 2.0;
        if (d >= 0)
            du.ups = du.ups_start = du.ups_kortsluiting = d;
        // The UPS's state of this evaluation: its bypass adds nothing, the UPS its resistance.
        const model::OperatingStates ups = ups_toestanden(s);
        r += ups_toestand(ups, options.maximum, options.motorstart)->z_smallest.real();
    }

    if (engineering::er_is_een_extra_velmo(s) >= 1) {
        for (int i = 1; i <= 3; ++i) {
            const model::lijst514 &ev = s.extravelmo[i];
            if (ev.lengte <= 0)
                continue;
            model::lijst2 kw = k;
            kw.lengte = ev.lengte;
            kw.doorsnedenr = ev.doorsnedenr;
            kw.parallel = ev.parallel;
            kw.nul = ev.nul;
            kw.afgeschermd = ev.afscherming;
            kw.afgeschermdvastedoorsnedenr = ev.afgeschermdvastedoorsnedenr;
            kw.flexibel = ev.flexibel;
            kw.velmotype_volgnr = extravelmo_type(ev.cu_ipv_al);
            kw.temp_core_maxbedrijfstemp = engineering::velmotype_row(kw.velmotype_volgnr).velmomaxbedrijfstemp;
            // A cable on the step-up's primary side enters the loop referred to its secondary,
            // once, whichever side the circuit's device is on; so does its sub-distribution's
            // breaker.
            const bool op_primaire_zijde = s.stepup.voedingsvelmo_is_prim_op_stepup;
            auto impedantie = [&](int geleider, double temperatuur, double &rr, double &xx, bool fault = false) {
                svc.bepaal_impedantie(origin, geleider, kw, b, extra_cable_query(ev, temperatuur, fault), rr, xx, stop);
                if (op_primaire_zijde) {
                    rr /= r2;
                    xx /= r2;
                }
            };
            // The drops at the cable's operating temperature; the fault current meets it at 20 °C
            // for the largest current and at θe for the smallest, as the circuit's own zuded.
            const double t_kort = kortsluit_temperatuur(kw, maximum && !options.extravelmos_kleinste, ev.adertemp);
            double er = 0, ex = 0;
            if (maximum || (ev.nul <= 1 && ev.afscherming < 20)) {
                svc.bepaal_impedantie(origin, geleider_fase, kw, b, extra_cable_query(ev, ev.adertemp), er, ex, stop);
                if (op_primaire_zijde) {
                    er /= r2;
                    ex /= r2;
                }
                du.extravelmo += du_at(i_last, b.cosphi, er, ex, 587654);
                if (motorstart)
                    du.extravelmo_start += du_at(i_start, cos_start, er, ex, 587655);
                du.extravelmo_kortsluiting += du_at(i_kmin, 0.999, er, ex, 587656);
                svc.bepaal_impedantie(origin, geleider_fase, kw, b, extra_cable_query(ev, t_kort, true), er, ex, stop);
                if (op_primaire_zijde) {
                    er /= r2;
                    ex /= r2;
                }
            }
            if (!maximum && ev.nul >= 2) {
                double rp = 0, xp = 0, rn = 0, xn = 0;
                impedantie(geleider_fase, ev.adertemp, rp, xp);
                impedantie(geleider_nul, ev.adertemp, rn, xn);
                du.extravelmo += (du_at(i_last, b.cosphi, rp, xp, 587654) + du_at(i_last, b.cosphi, rn, xn, 587654)) / 2;
                impedantie(geleider_fase, t_kort, rp, xp, true);
                impedantie(geleider_nul, t_kort, rn, xn, true);
                er = (rp + rn) / 2;
                ex = (xp + xn) / 2;
            }
            if (!maximum && ev.afscherming >= 20) {
                // The loop over phase and screen, taken where it is the weaker one.
                double rp = 0, xp = 0, rsc = 0, xsc = 0;
                impedantie(geleider_fase, ev.adertemp, rp, xp);
                impedantie(geleider_afscherming, ev.adertemp, rsc, xsc);
                du.extravelmo += (du_at(i_last, b.cosphi, rp, xp, 587654) + du_at(i_last, b.cosphi, rsc, xsc, 587654)) / 2;
                impedantie(geleider_fase, t_kort, rp, xp, true);
                impedantie(geleider_afscherming, t_kort, rsc, xsc, true);
                er = std::max(er, (rp + rsc) / 2);
                ex = std::max(ex, (xp + xsc) / 2);
            }
            if (stop)
                return;
            r += er;
            x += ex;
            // The sub-distribution's breaker, as the circuit's own device: in the smallest
            // current, and in the largest only where the caller asks for the devices.
            if (!maximum || contact_en_automaat) {
                model::lijst5 verdeler = s;
                verdeler.zekering *= i == 1 ? 20 : i == 2 ? 200 : 2000;
                const double ra = svc.bereken_weerstand_automaat(b, verdeler, true);
                r += op_primaire_zijde ? ra / r2 : ra;
            }
        }
    }

    if (motorstart) {
        const double bovenstrooms = du.stepup_start + du.ups_start + du.extravelmo_start;
        const double totaal = du_velmo_motorstart + bovenstrooms;
        if (totaal > k.dumax_motor_start && !k.doeGeen_dumax_motor_start) {
            stop = true;
            const bool kort = korte_melding && !engineering::er_is_een_stepup(s) && engineering::er_is_een_extra_velmo(s) == 0;
            meld_motorstart_te_groot(origin.module, origin.context, origin.text, totaal, k.dumax_motor_start, bovenstrooms, kort);
        }
    }
}

} // namespace velmo::sizing
