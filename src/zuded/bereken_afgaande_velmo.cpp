#include "zuded/bereken_afgaande_velmo.h"

#include "engineering/design_load.h"
#include "engineering/generator_impedance.h"
#include "engineering/input_guards.h"
#include "engineering/nameplate_efficiency.h"
#include "engineering/rating_series.h"
#include "files/calculate_run.h"
#include "model/arc_flash_records.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "platform/message_run.h"
#include "platform/user_interaction.h"
#include "print/single_zuded_figures.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "services/taskbar_progress.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/overload_rule.h"
#include "sizing/questions_motor.h"
#include "sizing/rating_choice.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/sizing_loop.h"
#include "transformer/bereken_transformator.h"
#include "transformer/station_hooks.h"
#include "zuded/afgaand_display.h"
#include "zuded/afgaand_hooks.h"
#include "zuded/fo_sides.h"
#include "zuded/impedance_display.h"
#include "zuded/list_row_supply.h"
#include "zuded/results_energy.h"
#include "zuded/results_load_device.h"
#include "zuded/selectiviteit_afgaand.h"
#include "zuded/velmou1_state.h"

#include <algorithm>
#include <cmath>

namespace velmo::zuded {

namespace {

constexpr int module_zuded = 1;
// The value of `escape_vqm` with which a caller asks for a run that calculates nothing.
constexpr int escape_niet_berekenen = 99;

// Where the run goes on after the calculating steps.
enum class Vervolg { tonen, gedeeltelijk_tonen, einde };

// A run nested in another (the transformer calculation runs the zuded once more) writes into
// the display the outer run is filling, so only the outermost run starts it afresh.
int lopende_runs = 0;

// A list row's size, count and rating are checked, not chosen again (`MaatVanDeRecords`).
bool maat_van_de_records = false;
sizing::GekozenMaat gekozen_maat{};
double laatste_nodige_zekering = 0;

// The rating the rules would choose for the device, on copies: the records keep the one given.
void nodige_zekering_bepalen(bool inschakelstroom, const model::lijst1 &b, const model::lijst2 &k,
                             const model::lijst5 &s)
{
    model::lijst5 eigen = s;
    model::lijst2 zuded = k;
    eigen.fuse_plus = 0;
    bool stop = false;
    sizing::bepaal_zekering({module_zuded, 0, QString()}, inschakelstroom, b.nom_stroom, eigen, b, zuded,
                            s.stepup.overzet, s.stepup.bevlgng_is_prim_op_stepup, stop);
    laatste_nodige_zekering = stop ? 0 : eigen.zekering;
}

struct Rit {
    AfgaandRun &run;
    model::DataModel &m;
    model::ProgramState &ps;
    AfgaandDisplay &display;

    void voortgang(int procent) const
    {
        if (run.voortgang_tonen)
            services::icontaskbarprograss_update(procent);
    }
    void foutstand() const
    {
        if (run.voortgang_tonen)
            services::icontaskbar_foutstand();
    }
};

void nom_stroom_orgs_bewaren(AfgaandRun &run, const model::lijst1 &b)
{
    stroom_incl_capacitieve_lekstroom_u1 = b.nom_stroom;
    print::single_zuded_loss_figures() = {};  // until this run shows its own
    run.bewaarde_nom_stroom = b.nom_stroom;
    run.bewaarde_kw = b.kW;
    run.orgs_bewaard = true;
}

void melding_fo_primair_niet_berekend()
{
    services::toon_bericht(QStringLiteral("zuded.program_error.before_converter_not_calculated"));
}

void melding_stroom_te_klein()
{
    services::toon_bericht(QStringLiteral("zuded.program_error.outgoing_current_too_small"));
}

// The marker behind the deciding criterion when the capacitive current made the zuded larger.
QString kap_stroom_marker()
{
    return services::catalogue_text(u"zuded.bereken_afgaande_velmo.cap_current", services::taal);
}

void keuze_marker_toevoegen(Rit &r)
{
    if (!r.run.keuze_toevoeging.isEmpty())
        r.display.velmou1.keuze_toevoeging = r.run.keuze_toevoeging;
}

// Conductor area of all parallel cables: what the second sizing of a long high-voltage zuded is
// compared with.
double totale_doorsnede(const model::lijst2 &k)
{
    const auto &mm2 = model::conductor_tables().sizes.mm2AWG;
    if (k.doorsnedenr < 1 || k.doorsnedenr > model::max_size_nr)
        return 0;
    return std::max(k.parallel, 1) * mm2[k.doorsnedenr];
}

void dimensioneringslus(Rit &r)
{
    model::DataModel &m = r.m;
    ++r.run.dimensioneringen;
    sizing::bepaal_52_53_du({.origin = {module_zuded, 0, r.run.vanaf_tekst},
                             .extra = afgaand_pad_ervoor(),
                             .coupled = afgaand_door_station_gevoed(),
                             .gekozen = maat_van_de_records ? gekozen_maat : sizing::GekozenMaat{}},
                            m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand,
                            m.schakeling_afgaand_r2, r.run.stop);
}

// The supply of a generator load is the generator itself: its fault current from its impedance.
void generator_als_voeding(model::lijst1 &b, const model::lijst5 &s)
{
    model::set_supply_kind(b, model::SupplyKind::currents_in_kA);
    engineering::bepaal_generator_impedantie({module_zuded, 0, QString()}, b, s);
    const double zg = std::hypot(b.generator_R, b.generator_X);
    // Without an impedance (the generator's data were refused) the supply keeps its values.
    if (!(zg > 1e-12))
        return;
    const double ik = b.fasen_is_3 ? b.Unet / 1732.0508075688801 / zg : b.Unet / 1000.0 / zg;
    // IEC 60909-0 takes an entered X"d's generator as Z_GK = K_G·Z_G, K_G = c_max / (1 + x"d·sin φrG),
    // for its largest and its smallest current. The engine turns the supply's currents back into
    // c·U/(√3·Ik) with the c of each, so c·U/(√3·Z_GK) gives Z_GK to both: the largest 1 + x"d·sin φrG
    // times the bare impedance's current, the smallest c_min/c_max of that. A reactance the program
    // worked out from the generator's starting current gives that current as it is.
    double ik_max = ik, ik_min = ik;
    if (!b.generatorXd_door_programma_berekend && b.Unet > 0) {
        const double k_g = sizing::generator_impedantiecorrectie_van(b);
        ik_max = sizing::spanningsfactor(true, b) * ik / k_g;
        ik_min = sizing::spanningsfactor(false, b) * ik / k_g;
    }
    // A fault the device clears after the subtransient decay sees the sustained current
    // λ·IrG (IEC 60909-0): the supply's smallest current is the lower of the two, given as the
    // supply strength whose half loop the engine forms, c·U0/Ik (c·U/(2·Ik) on one phase).
    const double z_aanhoudend =
        sizing::generator_aanhoudende_halve_lus(b, sizing::generator_nominale_stroom_van(b));
    if (z_aanhoudend > 0) {
        const double u = sizing::spanningsfactor(false, b) * b.Unet;
        const double ik_aanhoudend = b.fasen_is_3 ? u / 1.7320508075688772 / z_aanhoudend : u / (2 * z_aanhoudend);
        ik_min = std::min(ik_min, ik_aanhoudend / 1000);
    }
    b.kortsluitvermogen_voeding_max = ik_max;
    b.kortsluitvermogen_voeding_min = ik_min;
    b.kortsluitvermogen_voeding_max_onbegrensd = ik_max;
    b.kortsluitvermogen_voeding_min_onbegrensd = ik_min;
}

// One sizing pass: the zuded sized on the design current, then again on the current with its
// capacitive charging current when it is a long high-voltage zuded.
bool Bereken_doorsnede_en_kortsluitstroom_afgaande_velmo(Rit &r)
{
    model::DataModel &m = r.m;
    model::lijst1 &b = m.basis_geg_afgaand;
    model::lijst2 &k = m.zlk_afgaand;
    // Only the motor side of a split converter circuit lies behind the supply-side zuded.
    if (r.m.afgaand_is_in_prim_en_sec_fo != fo_motorzijde) {
        m.afgaand_is_in_prim_en_sec_fo_R = 0;
        m.afgaand_is_in_prim_en_sec_fo_Xl = 0;
    }
    if (model::is_generator_kw(m.schakeling_afgaand))
        generator_als_voeding(b, m.schakeling_afgaand);
    dimensioneringslus(r);
    if (!r.run.stop) {
        r.voortgang(50);
        const double stroom = toon_impedanties(b.nom_stroom, b, k, r.display);
        stroom_incl_capacitieve_lekstroom_u1 = stroom;
        b.nom_stroom = stroom;
        if (b.Unet > 1000 && k.lengte > 2000) {
            const double eerste = totale_doorsnede(k);
            dimensioneringslus(r);
            if (!r.run.stop && totale_doorsnede(k) > eerste * (1 + 1e-9)) {
                r.run.keuze_toevoeging = kap_stroom_marker();
                keuze_marker_toevoegen(r);
            }
        }
    }
    if (r.run.stop)
        r.foutstand();
    return !r.run.stop;
}

bool selectiviteit_doet_mee(const Rit &r)
{
    return r.m.afgaand_is_in_prim_en_sec_fo != fo_motorzijde && !r.ps.afgaande_voorbev_is_trafo_beveiliging;
}

// The transformer calculation of a zuded fed by the transformer module; false stops the run.
bool transformator_berekenen(Rit &r)
{
    if (transformer::bereken_transformator(module_zuded, 0, QString(), false, module_zuded, true))
        return true;
    r.run.stop = true;
    return false;
}

// Device in series with the zuded's own device: the smaller I2/1.45 of the two rules the zuded,
// of the devices that protect it.
bool serie_beveiliging(Rit &r)
{
    model::DataModel &m = r.m;
    model::lijst1 &b = m.basis_geg_afgaand;
    model::lijst5 &s = m.schakeling_afgaand;
    model::lijst5 &s2 = m.schakeling_afgaand_r2;
    bool &stop = r.run.stop;
    const bool inschakelstroom = model::is_motor(s) || model::is_voeding_kw_met_inschakelstroom(s);
    if (!maat_van_de_records)
        sizing::bepaal_zekering({module_zuded, 0, QString()}, inschakelstroom, b.nom_stroom, s2, b, m.zlk_afgaand,
                                s.stepup.overzet, s.stepup.bevlgng_is_prim_op_stepup, stop);
    if (stop)
        return false;
    toon_beveiliging_groep(r.run, r.display, true);
    const double i = sizing::bepaal_I2_div_145(module_zuded, 0, QString(), m.zlk_afgaand, s2, b, 33812, stop);
    if (stop)
        return false;
    s2.I2_div_145 = i;
    s.I2_div_145 = sizing::I2_div_145_met_serie(s, s.I2_div_145, s2, i);
    s2.I2 = sizing::bereken_ik_veiligheid(module_zuded, 0, QString(), s2, b, sizing::rechterkant_bij(s2, s, sizing::tijd_overbelasting_I2_tijd(s2), 20011, 1),
                                          stop);
    return !stop;
}

// The upstream device's conventional tripping current, which its block in the report prints
// with I2/1.45: its own band at the conventional time, asked quietly, as it sizes nothing here.
void voorbev_overbelasting(Rit &r)
{
    model::lijst5 &sv = r.m.schakeling_voorbev;
    sv.I2 = sv.I2_div_145 = 0;
    if (sv.selektiviteit < 1 || sv.zekering <= 0.0001)
        return;
    bool stop = false;
    sizing::DeviceCurrentRequest vraag =
        sizing::rechterkant_bij(sv, sv, sizing::tijd_overbelasting_I2_tijd(), 20011, 1);
    vraag.quiet = true;
    const double i2 = sizing::bereken_ik_veiligheid(module_zuded, 0, QString(), sv, r.m.basis_geg_afgaand, vraag, stop);
    if (!stop && i2 > 0) {
        sv.I2 = i2;
        sv.I2_div_145 = i2 / sizing::tijd_overbelasting_I2_factor();
    }
}

// From the load to the sized zuded and its upstream device.
Vervolg berekenen(Rit &r)
{
    AfgaandRun &run = r.run;
    model::DataModel &m = r.m;
    model::lijst1 &b = m.basis_geg_afgaand;
    model::lijst2 &k = m.zlk_afgaand;
    model::lijst5 &s = m.schakeling_afgaand;
    bool &stop = run.stop;

    if (r.m.afgaand_is_in_prim_en_sec_fo == fo_motorzijde && !m.afgaand_is_in_prim_en_sec_fo_primisberekend) {
        melding_fo_primair_niet_berekend();
        stop = true;
        return Vervolg::einde;
    }

    // A motor no sourced efficiency table holds is sized on its nameplate efficiency: asked here,
    // refused by the design current while it is not given.
    sizing::vraag_typeplaat_rendement(b, s);
    engineering::kies_belasting(module_zuded, 0, QString(), run.belasting_kw, run.elektrisch_kw, b, k, s, stop);
    nom_stroom_orgs_bewaren(run, b);
    if (stop)
        return Vervolg::einde;
    engineering::meld_afwijkend_typeplaatrendement({module_zuded, 0, QString()}, b, s);
    if (b.nom_stroom < 0.0001) {
        melding_stroom_te_klein();
        b.nom_stroom = 1;
    }
    // A motor of the standard series is sized on its own current; any other load may be
    // over-dimensioned by the percentage of the zuded.
    if (!(model::is_motor(s) && b.motor_is_uit_standaard_reeks) && k.overdimensionering != 0) {
        const double factor = 1 + k.overdimensionering / 100.0;
        b.kW *= factor;
        b.nom_stroom *= factor;
        run.belasting_kw *= factor;
        run.elektrisch_kw *= factor;
    }
    if (b.acdc_is_ac)
        engineering::check_arbeidsfactor(module_zuded, 0, b.cosphi, 0);
    toon_belasting_groep(run, r.display);
    r.voortgang(10);

    const bool inschakelstroom = model::is_motor(s) || model::is_voeding_kw_met_inschakelstroom(s);
    if (maat_van_de_records)
        nodige_zekering_bepalen(inschakelstroom, b, k, s);
    else
        sizing::bepaal_zekering({module_zuded, 0, QString()}, inschakelstroom, b.nom_stroom, s, b, k, s.stepup.overzet,
                                s.stepup.bevlgng_is_prim_op_stepup, stop);
    r.display.velmou1.keuze.text = QLatin1Char(' ') + k.kriteriumgrens.s_keuze;
    if (stop)
        return Vervolg::gedeeltelijk_tonen;
    toon_beveiliging_groep(run, r.display, false);
    s.I2_div_145 = sizing::bepaal_I2_div_145(module_zuded, 0, QString(), k, s, b, 33811, stop);
    if (stop)
        return Vervolg::einde;
    const double i2_tijd = sizing::tijd_overbelasting_I2_tijd(s);
    s.I2 = sizing::bereken_ik_veiligheid(module_zuded, 0, QString(), s, b, sizing::rechterkant_bij(s, s, i2_tijd, 20011, 1),
                                         stop);
    if (stop)
        return Vervolg::gedeeltelijk_tonen;
    if (s.fuse_in_serie && !serie_beveiliging(r))
        return Vervolg::gedeeltelijk_tonen;
    r.voortgang(20);
    // A printing run's wiring and report are written by the print command once the run is
    // over (the report's cabinet-wiring section and print::print_report_single_zuded).
    r.voortgang(25);

    const bool met_transformator = r.ps.trafomodule_verbonden_afgaand;
    if (met_transformator) {
        model::zet_getoond(model::NoticeFlag::getoond_trafomoduleverbonden_maartrafoteklein_u11, 0);
        b.kortsluitstroom_max = 0;
        if (!transformator_berekenen(r))
            return Vervolg::einde;
    }
    r.voortgang(30);
    if (!Bereken_doorsnede_en_kortsluitstroom_afgaande_velmo(r))
        return Vervolg::gedeeltelijk_tonen;
    if (selectiviteit_doet_mee(r) && m.schakeling_voorbev.selektiviteit >= 1)
        do_selectiviteit(run);
    if (met_transformator) {
        for (int pass = 0; pass < 2; ++pass) {
            if (!transformator_berekenen(r))
                return Vervolg::einde;
            if (!Bereken_doorsnede_en_kortsluitstroom_afgaande_velmo(r))
                return Vervolg::gedeeltelijk_tonen;
            if (selectiviteit_doet_mee(r))
                do_selectiviteit(run);
        }
    } else if (r.ps.voorbev_meetellen_in_kortsluitlengte_afgaand) {
        // The upstream device's size now counts in this zuded's short-circuit length.
        Bereken_doorsnede_en_kortsluitstroom_afgaande_velmo(r);
    }
    voorbev_overbelasting(r);
    r.voortgang(70);
    toon_velmo_groep(run, r.display);
    r.voortgang(75);
    return Vervolg::tonen;
}

// The results after the zuded is sized; after a stop only the criterion.
void tonen(Rit &r)
{
    AfgaandRun &run = r.run;
    model::DataModel &m = r.m;
    const model::lijst1 &b = m.basis_geg_afgaand;
    toon_kriterium_groep(run, r.display);
    keuze_marker_toevoegen(r);
    if (!run.stop) {
        toon_mechanica_groep(run, r.display);
        toon_voorbev_groep(run, r.display);
        nom_stroom_orgs_terugzetten(run);
        toon_voeding_energie_groep(run, r.display);
        if (!run.stop)
            toon_MCC_inbouw_data(r.display);
        toon_aanloopdip_groep(run, r.display);
        r.voortgang(80);
        if (!b.doeGeenKortsluitberekening)
            toon_kortsluitvastheid_groep(run, r.display);
        const bool hoogspanning = !run.stop && b.acdc_is_ac && b.fasen_is_3;
        toon_hoogspanning_groep(run, r.display, !hoogspanning);
        model::lijst8 &g = m.grafische_info;
        g.circuit = m.schakeling_afgaand.circuit;
        g.stroom = b.nom_stroom;
        g.zekering = m.schakeling_afgaand.zekering;
        g.zekering_voorbev = m.schakeling_voorbev.zekering;
        g.doorsnedenr = m.zlk_afgaand.doorsnedenr;
        g.parallel = m.zlk_afgaand.parallel;
        g.du_over_velmo = m.zlk_afgaand.du_over_velmo;
        r.voortgang(95);
    }
    bereken_middels_formules_IEC60287(r.display);
}

void starten(Rit &r)
{
    model::DataModel &m = r.m;
    model::lijst2 &k = m.zlk_afgaand;
    m.zlk_afgaand.kriteriumgrens.s_keuze.clear();
    m.zlk_voorbev.kriteriumgrens.s_keuze.clear();
    m.basis_geg_voorbev.freq = m.basis_geg_afgaand.freq;
    m.basis_geg_voorbev.acdc_is_ac = m.basis_geg_afgaand.acdc_is_ac;
    platform::interaction().set_busy(true);
    k.kriteriumgrens.motor_niveau = 999;
    k.kriteriumgrens.thermisch_niveau = 999;
    k.kriteriumgrens.spanningsverlies_niveau = 999;
    k.kriteriumgrens.kortsluitlengte_niveau = 999;
    if (lopende_runs == 1) {
        r.display.clear();
        r.display.taal = services::taal;
        // The arc's current at the device is this run's: none until its breaking capacity is
        // worked out, also when the run stops before.
        model::basis_geg_wizard_vlamboog().kortsluitstroom_max = 0;
    }
    toon_reset_groep(r.display);
    m.schakeling_voorbev.zekering = 0;
    m.schakeling_voorbev.I2 = m.schakeling_voorbev.I2_div_145 = 0;
    model::lijst5 &s = m.schakeling_afgaand;
    s.kortsluitvastheid_automaat = 0;
    s.kortsluitvastheid_automaat_R = 0;
    s.kortsluitvastheid_automaat_X = 0;
    r.run.stop = false;
    services::escape_vqm = 0;
}

void afsluiten(Rit &r, bool &resultaat)
{
    AfgaandRun &run = r.run;
    nom_stroom_orgs_terugzetten(run);
    resultaat = !run.stop;
    int &laatste = model::project_globals().laatste_form_dat_aktief_was;
    if (run.venster_actief)
        laatste = 1;
    // The result detail window's page, 12 plus the page, when it is open.
    const int pagina = detailvenster_open_pagina();
    if (pagina >= 0)
        laatste = 12 + pagina;
    if (run.stop) {
        services::escape_vqm = 1;
        resultaat = false;
        r.foutstand();
    }
    r.voortgang(100);
    platform::interaction().set_busy(false);
}

} // namespace

MaatVanDeRecords::MaatVanDeRecords() : vorige_(maat_van_de_records), vorige_maat_(gekozen_maat)
{
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    maat_van_de_records = true;
    gekozen_maat = {.doorsnedenr = k.doorsnedenr, .parallel = k.parallel};
    laatste_nodige_zekering = 0;
}

double MaatVanDeRecords::nodige_zekering() { return laatste_nodige_zekering; }

MaatVanDeRecords::~MaatVanDeRecords()
{
    maat_van_de_records = vorige_;
    gekozen_maat = vorige_maat_;
}

void nom_stroom_orgs_terugzetten(const AfgaandRun &run)
{
    // Before the load step saved them there is nothing to put back.
    if (!run.orgs_bewaard)
        return;
    model::lijst1 &b = model::data_model().basis_geg_afgaand;
    b.nom_stroom = run.bewaarde_nom_stroom;
    b.kW = run.bewaarde_kw;
}

void bereken_middels_formules_IEC60287(AfgaandDisplay &display)
{
    display.velmou1.iec60287.text = QString();
}

bool Bereken_afgaande_velmo(AfgaandRun &run)
{
    // A run going on on another thread (the list calculation) is using the shared records.
    if (files::berekening_elders_bezig())
        return false;
    // A run asked for from the events of a running one's wait (a second Calculate while the
    // first waits) is refused: it would calculate into the records the first one is using.
    // A nested run that the calculation itself starts does not come from a wait.
    if (lopende_runs > 0 && services::wacht_loopt())
        return false;
    struct Diepte {
        Diepte() { ++lopende_runs; }
        ~Diepte() { --lopende_runs; }
    } diepte;
    // Every candidate's device asks for the rating series: their files are checked once a run.
    const engineering::RatingSeriesEenmaal reeksen;
    // The sizing passes and station re-runs of one calculation show each message once.
    const platform::MessageRun message_run;
    // The station's run recalculates the coupled single zuded: what it told before it does not
    // tell again then.
    const platform::CircuitMessages circuit(transformer::coupled_single_zuded);
    Rit r{run, model::data_model(), model::program_state(), afgaand_display()};
    bool resultaat = true;
    // The wait lets the window show that a calculation runs; the silent runs (many in a row,
    // or without a window) have nothing to show.
    if (run.voortgang_tonen)
        services::pause_to_show(100);
    platform::interaction().set_busy(true);
    if (run.voortgang_tonen) {
        services::icontaskbar_init(0, 1, 0);
        r.voortgang(5);
    }
    // A caller that wants nothing calculated gets its records back untouched.
    if (services::escape_vqm != escape_niet_berekenen) {
        starten(r);
        if (berekenen(r) != Vervolg::einde)
            tonen(r);
    }
    afsluiten(r, resultaat);
    return resultaat;
}

bool Bereken_afgaande_velmo(bool venster_actief, const QString &vanaf_tekst, bool afdrukmodus, bool als_velmoblad,
                            bool voortgang_tonen)
{
    AfgaandRun run;
    run.venster_actief = venster_actief;
    run.vanaf_tekst = vanaf_tekst;
    run.afdrukmodus = afdrukmodus;
    run.als_velmoblad = als_velmoblad;
    run.voortgang_tonen = voortgang_tonen;
    return Bereken_afgaande_velmo(run);
}

} // namespace velmo::zuded
