// The short-circuit-strength group: the short-circuit current the zuded's device must be able
// to break at its own place, and the dip of the supply during a short circuit at the zuded's end.
#include "zuded/results_energy.h"

#include "engineering/circuit_kind.h"
#include "engineering/coupling_state.h"
#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "model/arc_flash_records.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "print/single_zuded_figures.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/breaking_capacity.h"
#include "sizing/current_limiting.h"
#include "sizing/motor_contribution.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/station_sources.h"
#include "sizing/transformer_limiting.h"
#include "sizing/upstream_impedance.h"
#include "sizing/ups_states.h"
#include "zuded/list_row_supply.h"
#include "zuded/result_text.h"

#include <algorithm>
#include <cmath>

namespace velmo::zuded {

namespace {

constexpr int grijs = 0xB0B0B0;

// The breaking capacity the device must have, rounded up as the report prints it: a device is
// chosen on the figure shown.
QString benodigd_tekst(double kA) { return services::double_to_label_naar_boven(kA, false, 0, 1); }

// The upstream device lowers the current: a current-limiting upstream breaker caps it at its
// limiting setting; otherwise cascading with it lets through what its curve lets through.
void begrens_door_voorbev(model::lijst1 &b, const model::lijst5 &s, model::lijst5 &sv, double &ik)
{
    if (sv.limiterend >= 2 && model::is_automaat(sv)) {
        // The cap is the rating times the limiting setting (× In), as the engine limits it.
        ik = std::min(ik, sv.zekering * sv.limiterend_instelling);
        return;
    }
    if (s.filiatie != 1)
        return;
    sv.filiatie = 1;
    const auto flag = model::NoticeFlag::getoond_limiterend_van_voorbeveiliging_heeft_Ik_omlaaggebracht;
    int shown = model::getoond(flag);
    const QStringView lead = u"zuded.breaking_capacity_group.upstream_limited";
    sizing::check_veiligheid_is_limiting({1, 0, QString()}, ik, b, sv, true, services::catalogue_text(lead, 0),
                                         services::catalogue_text(lead, 1), services::catalogue_text(lead, 2), shown);
    model::zet_getoond(flag, shown);
}

// The device sits on the primary of a step-up (or step-down) transformer of a known ratio.
bool op_primaire_zijde(const model::lijst5 &s)
{
    return engineering::er_is_een_stepup(s) && s.stepup.bevlgng_is_prim_op_stepup && s.stepup.overzet > 0;
}

// A device on the primary of a step-up transformer breaks a fault at its own terminals, ahead
// of the transformer: only the supply and what lies on the primary with it (the extra cables,
// the UPS) feed it. The impedance is referred to the zuded's side, as the rest of the path.
void voeding_tot_primaire_bevlgng(const model::DataModel &m, double &r, double &x)
{
    model::lijst1 b = m.basis_geg_afgaand;
    model::lijst5 s = m.schakeling_afgaand;
    s.stepup.R_stepup = s.stepup.X_stepup = 0;
    if (!s.stepup.voedingsvelmo_is_prim_op_stepup)
        engineering::do_clear_extravelmo(s);
    if (!s.stepup.UPS_is_prim_op_stepup)
        engineering::do_clear_ups(s);
    const bool met_voorbev = m.schakeling_voorbev.selektiviteit >= 1 && s.filiatie < 1;
    sizing::BovenstroomseSpanningsverliezen du;
    bool stop = false;
    r = x = 0;
    const sizing::ExtraImpedances lijstpad = afgaand_lijstpad();
    sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({1, 0, QString()}, b,
        m.zlk_afgaand, s, {.r_extra = lijstpad.r_max, .x_extra = lijstpad.x_max, .maximum = true, .voedingsautomaat = met_voorbev},
        {r, x, du, b.RX_is_standaard, b.RX}, stop);
}

// A motor's start took the supply path with its UPS running; the fault at the device comes from
// the mains through the UPS's bypass.
void voeding_door_bypass(const model::DataModel &m, double &r, double &x)
{
    model::lijst1 b = m.basis_geg_afgaand;
    const bool met_voorbev = m.schakeling_voorbev.selektiviteit >= 1 && m.schakeling_afgaand.filiatie < 1;
    sizing::BovenstroomseSpanningsverliezen du;
    bool stop = false;
    r = x = 0;
    const sizing::ExtraImpedances lijstpad = afgaand_lijstpad();
    sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({1, 0, QString()}, b,
        m.zlk_afgaand, m.schakeling_afgaand, {.r_extra = lijstpad.r_max, .x_extra = lijstpad.x_max, .maximum = true,
        .voedingsautomaat = met_voorbev}, {r, x, du, b.RX_is_standaard, b.RX}, stop);
}

// Supply given by its short-circuit current: the current over the supply path up to the
// device (kA).
double kortsluitvastheid_uit_voeding(AfgaandRun &run, model::lijst1 &b, model::lijst5 &s, model::lijst5 &sv)
{
    double r = run.waarden.aanloop.R_voeding, x = run.waarden.aanloop.X_voeding;
    const bool primair = op_primaire_zijde(s);
    // A motor's pair was taken in the UPS's state of its start; a fault at the device takes the
    // state of a largest current, the bypass.
    const model::OperatingStates ups = sizing::ups_toestanden(s);
    const bool andere_toestand = sizing::ups_toestand(ups, true, engineering::is_motor(s)) != sizing::ups_toestand(ups, true, false);
    if (primair)
        voeding_tot_primaire_bevlgng(model::data_model(), r, x);
    else if (andere_toestand)
        voeding_door_bypass(model::data_model(), r, x);
    const double z = std::hypot(r, x);
    // No impedance in front of the device gives no finite current: the value stays unknown.
    double ik = 0;
    if (z > 0)
        ik = b.fasen_is_3 ? b.Unet / engineering::wortel3 / z : b.Unet / z / 2;
    // The voltage factor belongs to the prospective current, before an upstream limiting
    // breaker caps it at what it lets through.
    ik = sizing::nauwkeurigheidnetspanningverrekenen(true, b, ik);
    // The motors the circuit feeds back at the device's place, in parallel with the path in
    // front (IEC 60909-0 3.8); they feed the fault past the upstream device.
    const double motoren = b.acdc_is_ac ? sizing::motoren_aandeel({r, x}, sizing::motoren_van_kring(b, s, afgaand_lijstpad()),
                                                                  b.Unet, b.fasen_is_3, ik)
                                        : 0.0;
    // Referred to the zuded's side; the primary carries it divided by the ratio U_prim/U_sec.
    if (primair)
        ik /= s.stepup.overzet;
    if (sv.selektiviteit >= 1)
        begrens_door_voorbev(b, s, sv, ik);
    ik /= 1000;
    // The user's multiple of the rating stays for other back-feed, where it gives more.
    const double terug = b.incl_terugwerking_en_nauwkeurigheidspanning ? s.zekering * model::program_state().terugwerking : 0.0;
    if (motoren > 0)
        ik += std::max(primair ? motoren / s.stepup.overzet : motoren, terug) / 1000;
    else if (b.incl_terugwerking_en_nauwkeurigheidspanning)
        ik += s.zekering * model::program_state().terugwerking / 1000;
    // A list row's device sits at its board: it breaks at least the board's largest current as
    // the list took it (with the motors of the board feeding back), as the list's own overview
    // holds its devices to.
    if (model::fed_by_list_board(b) && !primair)
        ik = std::max(ik, b.kortsluitvermogen_voeding_max);
    s.kortsluitvastheid_automaat = ik * 1000;
    s.kortsluitvastheid_automaat_R = r;
    s.kortsluitvastheid_automaat_X = x;
    return ik;
}

// Fed by the transformer module: the largest current at the device from the station, taken
// three-phase AC without a step-up, after the station's own current-limiting devices (kA). As
// every largest current, without the devices' and contacts' resistances (IEC 60909-0).
double kortsluitvastheid_uit_trafomodule(model::lijst1 &b, const model::lijst2 &k, model::lijst5 &s)
{
    const double overzet = s.stepup.overzet;
    const bool ac = b.acdc_is_ac, drie = b.fasen_is_3;
    // The circuit's own motors by its own phases, before the current is taken three-phase.
    const sizing::Motoren motoren = sizing::motoren_van_kring(b, s, afgaand_lijstpad());
    s.stepup.overzet = 1;
    b.acdc_is_ac = true;
    b.fasen_is_3 = true;
    double r = 0, x = 0;
    s.kortsluitvastheid_automaat = sizing::bereken_benodigde_kortsluitvastheid_automaat(1, 0, {}, r, x, b.nom_stroom,
        {b, k, s, motoren},
        model::program_state().trafomodule_verbonden_afgaand, 33311);
    sizing::check_veiligheid_is_limiting_trafomodule_naar_onderliggendemodulen(1, 0, QString(),
                                                                             s.kortsluitvastheid_automaat);
    // On the busbar the device breaks the busbar's current, the back-feed the station counts in it.
    s.kortsluitvastheid_automaat = sizing::grootste_stroom_gekoppeld(s, s.kortsluitvastheid_automaat);
    s.stepup.overzet = overzet;
    b.acdc_is_ac = ac;
    b.fasen_is_3 = drie;
    s.kortsluitvastheid_automaat_R = r;
    s.kortsluitvastheid_automaat_X = x;
    return s.kortsluitvastheid_automaat / 1000;
}

void meld_dip_fout(double icu, double ik_max, bool gevoed_door_trafo)
{
    const QString a = getal(icu, f0000), b = getal(ik_max, f0000);
    // Fed by the transformer module, the message names the likely cause.
    services::toon_bericht(gevoed_door_trafo ? u"zuded.breaking_capacity_group.dip_fault_transformer"
                                             : u"zuded.breaking_capacity_group.dip_fault",
                           {a, b});
}

// The supply dips by the share of the supply's own fault current that a fault at the zuded's
// end draws. The dip is a result of this run: the base record's dip is the user's input for a
// supply given by its dip, and a switch back to that choice must find it as typed.
void toon_voedingsdip(AfgaandRun &run, const model::lijst1 &b, const model::lijst5 &s, AfgaandDisplay &display)
{
    const bool gevoed_door_trafo = engineering::trafomodule_is_verbonden(1);
    QString text;
    if (s.kortsluitvastheid_automaat > 0.1 && b.kortsluitstroom_max > 0.1) {
        // Both currents on the device's side: a device on the primary carries the zuded's
        // current divided by the ratio.
        const bool primair = op_primaire_zijde(s);
        const double ik_eind = primair ? b.kortsluitstroom_max / s.stepup.overzet : b.kortsluitstroom_max;
        const double dip = ik_eind * 100 / s.kortsluitvastheid_automaat;
        text = getal(dip, f0001);
        run.waarden.kortsluiting.voedingsdip = dip;
        print::single_zuded_supply_dip() = dip;
    } else {
        text = services::fout();
        meld_dip_fout(s.kortsluitvastheid_automaat, b.kortsluitstroom_max, gevoed_door_trafo);
    }
    run.waarden.voedingsdip_tekst = text;
    display.velmou1.kortsluiting_spanningsdaling.text = QStringLiteral(" ") + text;
    display.velmou12[Detail::kortsluiting_spanningsdaling_voedingspunt].text = QStringLiteral(" ") + text;
    // The extra cables window shows the dip of this run, not one of an earlier run.
    if (!gevoed_door_trafo)
        display.velmou14.dudaling_kortsluitstroom1.text = QStringLiteral("dU(k) =") + text + QStringLiteral(" %");
}

} // namespace

void toon_kortsluitvastheid_groep(AfgaandRun &run, AfgaandDisplay &display)
{
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_afgaand;
    model::lijst5 &s = m.schakeling_afgaand;
    KortsluitvastheidWaarden &w = run.waarden.kortsluiting;
    w = {};
    print::single_zuded_supply_dip() = 0;  // until this run works out its own
    if (b.doeGeenKortsluitberekening)
        return;
    w.berekend = true;
    const int kleur = model::program_state().Kleur_resultaat_edit;
    switch (model::supply_kind(b)) {
    case model::SupplyKind::voltage_dip:
        display.velmou1.icu.colour = grijs;
        display.velmou1.icu.text = services::nvt();
        model::basis_geg_wizard_vlamboog().kortsluitstroom_max = 0;
        break;
    case model::SupplyKind::currents_in_kA:
    // A list row: the current at its board from the path the list took.
    case model::SupplyKind::list_board:
        w.benodigd_kA = kortsluitvastheid_uit_voeding(run, b, s, m.schakeling_voorbev);
        display.velmou1.icu.colour = kleur;
        display.velmou1.icu.text = benodigd_tekst(w.benodigd_kA);
        model::basis_geg_wizard_vlamboog().kortsluitstroom_max = w.benodigd_kA * 1000;
        toon_voedingsdip(run, b, s, display);
        break;
    case model::SupplyKind::station:
        if (model::project_globals().r_MS_trafo_generator_MCC_max > 0.00001) {
            w.benodigd_kA = kortsluitvastheid_uit_trafomodule(b, m.zlk_afgaand, s);
            display.velmou1.icu.colour = kleur;
            display.velmou1.icu.text = benodigd_tekst(w.benodigd_kA);
            model::basis_geg_wizard_vlamboog().kortsluitstroom_max = s.kortsluitvastheid_automaat;
        } else {
            // No station gives the current at the device: none, rather than one of an earlier run.
            model::basis_geg_wizard_vlamboog().kortsluitstroom_max = 0;
        }
        break;
    // No breaking duty from the supply: a DC unit's currents are its own, and the list's and
    // the station's own kinds are not the single zuded's to have.
    case model::SupplyKind::dc_unit:
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
        break;
    }
}

} // namespace velmo::zuded
