// The report of one trunk: the driver that the calculation calls in print mode, the sub-trunk
// heading and the text sections from the supply down to the notes on the branches.
#include "trunk/trunk_print.h"

#include "engineering/circuit_texts.h"
#include "engineering/motor_starting.h"
#include "engineering/protection_texts.h"
#include "engineering/report_header.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/module_records.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheid_range.h"
#include "print/dc_supply_section.h"
#include "print/drive_section.h"
#include "print/earthing_section.h"
#include "print/extra_cables_section.h"
#include "print/fire_class_section.h"
#include "print/fire_retention_section.h"
#include "print/inrush_section.h"
#include "print/load_section.h"
#include "print/motor_section.h"
#include "print/protection_device_section.h"
#include "print/report_lines.h"
#include "print/supply_point_section.h"
#include "print/text_printer.h"
#include "print/ups_stepup_section.h"
#include "print/zuded_section.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "sizing/short_circuit_currents.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_report_lines.h"
#include "trunk/trunk_result.h"
#include "trunk/trunk_run.h"
#include "trunk/trunk_totals.h"

#include <cmath>

namespace velmo::trunk {

namespace {

using namespace rapport;

const StamvelmoPrintOpdracht *huidige_opdracht = nullptr;

std::array<QString, 6> titels(const char16_t *key) { return print::titles_of(print::LanguageTexts{key}); }

void aansluiting(const StamvelmoRun &run)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    const QString leeg;
    if (v >= 1) {
        label_regel(u"trunk.rapport.aangesloten_op", services::int_to_label(zoek_aftakkingnr_bij_substamvelmo(v), 19, 0));
        return;
    }
    if (model::program_state().trafomodule_verbonden_stamvelmo[v]) {
        const model::lijst31 &rail = m.rail;
        const auto vorm = [](double x) { return services::double_to_label(x, true, false, 0, 0); };
        const QString trafo = QString::number(rail.aantal_trafos) + QStringLiteral(" x ") +
            (rail.kVA_trafo < 12001 ? vorm(rail.kVA_trafo) + QStringLiteral(" [kVA]")
                                    : vorm(rail.kVA_trafo * 0.001) + QStringLiteral(" [MVA]"));
        label_regel(u"transformer.station_report.toc_transformer", tekstveld(trafo));
        if (rail.aantal_generators >= 1) {
            // Every slot with a rating, joined by "+" whichever slot comes first.
            QStringList gen;
            for (int i = 1; i <= 6; ++i)
                if (rail.kVA_generator[i] >= 1)
                    gen << QString::number(rail.kVA_generator[i]);
            label_regel(u"transformer.station_report.toc_generator", tekstveld(gen.join(QLatin1Char('+'))),
                        QStringLiteral(" [kVA]"));
        }
    }
    print::printen_extra_velmos_opgegeven(4, 41, leeg, m.schakeling_trunk[v]);
    print::printen_extra_velmos_berekend({4, 41, leeg}, m.basis_geg_trunk[v], m.zlk_trunk[v], m.schakeling_trunk[v],
                                         stamvelmo_resultaat().du_extravelmos.value_or(0), 0, 0);
    print::printen_ups_en_stepuptrafo(4, 41, leeg, m.basis_geg_trunk[v], m.schakeling_trunk[v]);
}

void hoofdvelmo(const StamvelmoRun &run, bool vanuit_venster, bool kosten)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    const QString leeg;
    regel();
    regel();
    kop(u"trunk.rapport.hoofdvelmo", true);
    // A copy: the feed device prints at the first segment's current, and a print leaves the
    // calculation's records as they are.
    model::lijst1 B = std::as_const(m.basis_geg_trunk)[v];
    const model::lijst5 &S = m.schakeling_trunk[v];
    if (stamvelmo_hoofdbeveiliging_getoond(v, vanuit_venster)) {
        B.nom_stroom = std::as_const(m.trunk)[v].main_stroom[1];
        print::ProtectionDeviceFlags flags;
        flags.trafomodule_verbonden = model::program_state().trafomodule_verbonden_stamvelmo[v];
        // The breaking capacity the calculation worked out at the trunk's start, whatever feeds it.
        flags.print_breaking_at_place = true;
        print::printen_beveiliging({4, 41, leeg}, B, m.zlk_trunk[v], S, S, titels(u"trunk.rapport.veiligheid"), flags, leeg, true);
        print::printen_softstarter(4, 41, leeg, S);
        print::printen_frequentieomvormer(4, 41, leeg, B, m.zlk_trunk[v], S, 0);
    }
    print::printen_velmo(4, 41, leeg, B, m.zlk_trunk[v], m.zlk_trunk_r2[v], S,
        {.titles = titels(u"print.single_zuded_report.t_zuded"), .energy_loss_text = leeg, .co2_text = leeg,
        .cost = kosten, .bold_length = true, .reference = 766987});
    print::printen_CPR(4, 41, leeg, m.zlk_trunk[v], {});
    print::printen_functiebehoud_en_ex(4, 41, leeg, m.zlk_trunk[v], S);
}

bool met_lengte(const model::lijst41 &T, int i) { return T.sub_lengte[i] > 0.01; }

void aftakking_secties(const StamvelmoRun &run, bool kosten)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    const QString leeg;
    const model::lijst41 &T = std::as_const(m).trunk[v];
    // Copies: each branch prints with its own power, current and kind.
    model::lijst1 Bb = std::as_const(m.basis_geg_branch)[v];
    model::lijst2 &Kb = m.zlk_branch[v];
    model::lijst5 Sb = std::as_const(m.schakeling_branch)[v];
    const int n = T.aantal_aftakkingen;
    bool lengte = false;
    for (int i = 1; i <= n; ++i)
        lengte = lengte || met_lengte(T, i);
    if (!lengte)
        return;
    regel();
    regel();
    kop(u"trunk.rapport.aftakkingen_algemeen", true);
    print::printen_aarding_gegevens_deel1(4, 41, leeg, {}, Bb, Kb, m.zlk_branch_r2[v], Sb);
    // The branches are fed by the trunk's supply: its figures as the trunk's own block prints
    // them, the station's where the trunk is coupled to it, with the branches' own voltage.
    {
        model::lijst1 voeding = Bb;
        const model::lijst1 &BT = std::as_const(m.basis_geg_trunk)[v];
        model::set_supply_kind(voeding, model::supply_kind(BT));
        voeding.kortsluitvermogen_voeding_max = BT.kortsluitvermogen_voeding_max;
        voeding.kortsluitvermogen_voeding_min = BT.kortsluitvermogen_voeding_min;
        voeding.kortsluit_spanningsdaling_voeding = BT.kortsluit_spanningsdaling_voeding;
        voeding.RX = BT.RX;
        voeding.RX_is_standaard = BT.RX_is_standaard;
        print::printen_voedingspunt(4, 42, leeg, voeding, Kb, std::as_const(m.schakeling_trunk)[v],
                                    titels(u"print.single_zuded_report.t_feeding_point"),
                                    model::program_state().trafomodule_verbonden_stamvelmo[v], true);
    }
    print::printen_motor_gegevens(4, 42, leeg, Bb, Kb, Sb, false, false);
    print::printen_statischmetinschakel_gegevens(4, 42, leeg, Bb, Kb, Sb, false, false);
    print::printen_overigevoeding_gegevens(4, 42, leeg, Bb, Kb, Sb, false, false);
    if (T.subs_met_beveiliging) {
        // The branches' shared device: its type and cabinet, not one rating for all of them.
        print::ProtectionDeviceFlags flags;
        flags.print_instellingen = false;
        print::printen_beveiliging({4, 42, leeg}, Bb, Kb, Sb, Sb, titels(u"trunk.rapport.veiligheid"), flags, leeg, false);
        // Each branch device breaks the current where it sits, not the shared block's one figure.
        if (!m.basis_geg_trunk[v].doeGeenKortsluitberekening)
            for (int i = 1; i <= n && i <= 55; ++i)
                if (met_lengte(T, i) && T.sub_circuit[i] != 66)
                    kortsluitvastheid_aftakking(T.nummerfirstpole - 1 + i, T.sub_Ik_voedingspunt[i]);
    }
    print::printen_softstarter(4, 42, leeg, Sb);
    print::printen_frequentieomvormer(4, 42, leeg, Bb, Kb, Sb, 0);
    print::printen_velmo(4, 42, leeg, Bb, Kb, m.zlk_branch_r2[v], Sb,
        {.titles = titels(u"print.single_zuded_report.t_zuded"), .energy_loss_text = leeg, .co2_text = leeg,
        .cost = kosten, .reference = 68768});
    print::printen_CPR(4, 42, leeg, Kb, {});

    // Per branch, as soon as one branch with a length is a motor.
    bool motor = false;
    for (int i = 1; i <= n; ++i)
        motor = motor || (met_lengte(T, i) && model::is_motor(T.sub_circuit[i]));
    if (!motor)
        return;
    regel();
    regel();
    kop(u"trunk.rapport.per_aftakking");
    for (int i = 1; i <= n; ++i) {
        if (!met_lengte(T, i))
            continue;
        Bb.kW = T.sub_kw[i];
        Bb.nom_stroom = T.sub_stroom[i];
        Sb.circuit = T.sub_circuit[i];
        regel();
        regel(tekst(u"trunk.rapport.aftakking") + QString::number(i) + QLatin1Char(':'));
        if (model::is_motor(Sb.circuit)) {
            const int breed = services::taal == 3 ? 40 : 41;
            label_regel(u"trunk.rapport.as_vermogen", waardeveld(T.sub_kw[i]), QStringLiteral("   [kW]"), breed);
            label_regel(u"trunk.rapport.aanloop", tekstveld(engineering::maak_string_van_aanloop_circuit(Sb, true)));
            const double ia = engineering::motor_aanloopstroom(3128, Sb, Bb);
            label_regel(u"trunk.rapport.startstroom", waardeveld(Bb.nom_stroom > 0 ? ia / Bb.nom_stroom : 0),
                        QStringLiteral("   (Ia/In)"));
        } else if (Bb.kW < 1990) {
            label_regel(u"trunk.rapport.vermogen", waardeveld(Bb.kW), QStringLiteral("   [kW]"));
        } else {
            label_regel(u"trunk.rapport.vermogen", waardeveld(Bb.kW / 1000), QStringLiteral("   [MW]"));
        }
    }
}

void aangesloten(const StamvelmoRun &run)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    const model::lijst41 &T = std::as_const(m).trunk[v];
    const model::lijst1 &B = m.basis_geg_trunk[v];
    model::lijst5 Sb = std::as_const(m.schakeling_branch)[v];
    regel();
    regel();
    kop(u"trunk.rapport.aangesloten");
    if (services::taal < 0 || services::taal > 2)
        return;
    const char16_t *soort = B.eenfase_velmo_gebruikt_voor_1fasenul_permast      ? u"trunk.rapport.last_1fase"
        : B.driefase_velmo_gebruikt_voor_1fasenul_permast                       ? u"trunk.rapport.last_3f_1fasenul"
        : B.driefase_velmo_gebruikt_voor_1fasefase_permast                      ? u"trunk.rapport.last_3f_1fasefase"
        : B.driefase_velmo_gebruikt_voor_2fasenul_permast                       ? u"trunk.rapport.last_3f_2fasenul"
        : B.driefase_velmo_gebruikt_voor_2fasefase_permast                      ? u"trunk.rapport.last_3f_2fasefase"
        // Without a connection flag the trunk's own phases tell: a single-phase trunk has
        // single-phase loads.
        : !B.fasen_is_3                                                         ? u"trunk.rapport.last_1fase"
                                                                                : u"trunk.rapport.last_3fase";
    const QString last = tekst(soort);
    if (last.size() >= 26)
        regel(tekst(u"trunk.rapport.type_belasting_kort") + last);
    else
        label_regel(u"trunk.rapport.type_belasting", tekstveld(last));
    bool gelijk = true;
    for (int i = 2; i <= T.aantal_aftakkingen; ++i)
        gelijk = gelijk && T.sub_circuit[i] == T.sub_circuit[1];
    if (gelijk) {
        Sb.circuit = T.sub_circuit[1];
        label_regel(u"trunk.rapport.alle_aftakkingen", tekstveld(engineering::maak_string_van_aanloop_circuit(Sb, false)));
    }
    label_regel(u"trunk.rapport.werkelijke_belasting", waardeveld(T.werkelijkebelasting), QStringLiteral(" %"));
    if (T.gelijktijdigheid < 0.99)
        label_regel(u"trunk.rapport.gelijktijdigheid", tekstveld(services::double_to_label_opgegeven_nauwkeurig(T.gelijktijdigheid, 3, 0)));
    else
        label_regel(u"trunk.rapport.gelijktijdigheid", afgerond_veld(T.gelijktijdigheid));
    print::printen_functiebehoud_en_ex(4, 42, QString(), m.zlk_branch[v], Sb);
}

void prijs_secties()
{
    if (services::taal < 0 || services::taal > 2)
        return;
    const StamvelmoResultaat &r = stamvelmo_resultaat();
    regel();
    kop(u"trunk.rapport.prijs");
    const auto ca = [](double x) { return tekstveld(QStringLiteral("≈") + QString::number(std::llround(services::afronden(x)))); };
    label_regel(u"trunk.rapport.prijs_totaal", ca(r.netto_prijs.value_or(0)), QStringLiteral(" EUR"));
    label_regel(u"trunk.rapport.montage_uren", ca(r.montage_tijd.value_or(0)), tekst(u"trunk.rapport.uur"));
}

// The smallest fault current at the trunk's end, in kA as every other short-circuit line of the
// report prints its currents, in every language: whole kA would print 2 kA against 2 kA for
// 2.4 kA against 1.6 kA, so kA keep two decimals (10 A), three below 1 kA (1 A). It is the
// current the device must clear, so it is rounded down, never shown above what was worked out
// beside the current the device needs (rounded up); in the decimal sign of the report's
// language like the figure beside it.
QString stroom_tekst(double ik)
{
    const int decimalen = ik < 1000 ? 3 : 2;
    const double stap = ik < 1000 ? 1 : 10;
    const double afgerond = std::floor(ik / stap + 1e-9) * stap;
    return services::punt_naar_komma(QString::number(afgerond / 1000, 'f', decimalen)) + QStringLiteral(" [kA]");
}

// The current the device needs to clear is a requirement, at least so much: rounded up, in kA
// as the fault current beside it.
QString benodigde_stroom_tekst(double ik)
{
    return services::double_to_label_naar_boven(ik / 1000, false, 0, 0) + QStringLiteral(" [kA]");
}

void kortsluitlengte(const StamvelmoRun &run)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    const model::lijst41 &T = std::as_const(m).trunk[v];
    const model::lijst1 &B = m.basis_geg_trunk[v];
    const model::lijst5 &S = m.schakeling_trunk[v];
    const int taal = services::taal;
    regel();
    regel();
    regel();
    kop(u"trunk.rapport.kortsluitlengte");
    if (taal < 0 || taal > 2)
        return;
    if (T.met_ondersteunende_aarde) {
        const QString weerstand = QString::number(m.zlk_trunk[v].aardverspreidingsweerstand, 'f', 2).rightJustified(4);
        regel(tekst(u"trunk.rapport.aarde_weerstand") + weerstand + QStringLiteral("  [Ω]"));
        regel(tekst(u"trunk.rapport.aarde_halverwege"));
    }
    // Without a short-circuit calculation nothing was checked at the trunk's end: no disconnection
    // "in order" at 0 A.
    if (!model::is_UPS_kw(S.circuit) && !model::is_PV_kw(S.circuit) && !B.doeGeenKortsluitberekening) {
        const double eind = run.ik_min_stamvelmo;
        if (run.afschakeling_niet_gehaald) {
            regel(tekst(u"trunk.rapport.kortsluit_overschreden") + stroom_tekst(eind) + QLatin1Char(')'));
        } else {
            const QString tijd = taal == 0 ? getal(run.afschakeltijd_stamvelmo)
                                           : QString::number(run.afschakeltijd_stamvelmo, 'f', 1).rightJustified(3);
            const QStringList args{tijd, stroom_tekst(eind), benodigde_stroom_tekst(run.ik_afschakel_stamvelmo)};
            // German takes three report lines for what Dutch and English say in two.
            for (const QString &text : tekst_met(u"trunk.rapport.kortsluit_in_orde", args).split(QLatin1Char('\n')))
                regel(text);
            if (!model::program_state().trafomodule_verbonden_stamvelmo[v]) {
                regel(tekst(u"trunk.rapport.selectiviteit"));
                if (model::given_as_voltage_dip(B))
                    label_regel(u"trunk.rapport.voeding_spanning", getal(B.kortsluit_spanningsdaling_voeding), QStringLiteral(" %"));
                else if (model::given_in_kA(B))
                    label_regel(u"trunk.rapport.voeding_kortsluit", getal(B.kortsluitvermogen_voeding_max), QStringLiteral(" [kA]"));
            }
        }
    }
    const int n = T.aantal_aftakkingen;
    if (!B.doeGeenKortsluitberekening) {
        // The largest current is what the trunk's devices must break: rounded up, never down.
        label_regel(u"zuded.Velmou12_form.see_also_maximum_current",
                    services::double_to_label_naar_boven(B.kortsluitstroom_max / 1000, false, 0, 0), QStringLiteral(" [kA]"));
        // The conductor temperatures of these currents, as every route's report states them:
        // 20 °C for the largest, θe of the trunk's type for the smallest (IEC 60909-0).
        if (n >= 1 && n <= 56) {
            const double te = sizing::kortsluit_temperatuur(m.zlk_trunk[v], false, run.segment_adertemp[n],
                                                            run.segment_doorsnedenr[n]);
            const auto graden = [](double c) { return services::GradenCF_is_C ? c : services::CtoF(c); };
            const QString eenheid = QLatin1Char(' ') + services::Cls_frht_string();
            label_regel(u"print.short_circuit_section.l_calculated_at_max", getal(graden(20)), eenheid);
            label_regel(u"print.short_circuit_section.l_calculated_at_min", getal(graden(te)), eenheid);
        }
    }
    label_regel(u"trunk.rapport.du_hoofdvelmo", getal(run.du_stamvelmo), QStringLiteral(" %"));
    regel(tekst(u"trunk.rapport.du_aftakking") + getal(m.zlk_branch[v].dumax) + QStringLiteral(" %"));
    if (model::given_as_voltage_dip(B)) {
        regel();
        for (const QString &line : tekst(u"trunk.rapport.opmerking_voeding").split(QLatin1Char('\n')))
            regel(line);
    }
}

void aftakking_info(const StamvelmoRun &run)
{
    const model::lijst41 &T = std::as_const(model::data_model()).trunk[run.v];
    if (T.subs_met_beveiliging || services::taal < 0 || services::taal > 2)
        return;
    regel();
    regel();
    kop(u"trunk.rapport.info_aftakkingen");
    const model::lijst5 &S = std::as_const(model::data_model().schakeling_trunk)[run.v];
    const QString text = tekst_met(u"trunk.rapport.info_aftakkingen_tekst",
        {engineering::parallel_voorvoegsel(model::fuse_parallel_totaal(S, 67855)) + getal(T.main_zekering)});
    for (const QString &line : text.split(QLatin1Char('\n')))
        regel(line);
}

} // namespace

const StamvelmoPrintOpdracht *print_trunk() { return huidige_opdracht; }

PrintTrunk::PrintTrunk(const StamvelmoPrintOpdracht &job) { huidige_opdracht = &job; }

PrintTrunk::~PrintTrunk() { huidige_opdracht = nullptr; }

bool stamvelmo_hoofdbeveiliging_getoond(int v, bool vanuit_venster)
{
    return !(vanuit_venster && v >= 1 && std::as_const(model::data_model()).trunk[v].subs_met_beveiliging);
}

void kopje_subvelmo_nr_of_omschrijving(int a)
{
    if (a >= 1)
        kopje_subvelmo_nr_of_omschrijving(a, std::as_const(model::data_model()).trunk[a].sub_omschr[0]);
}

void kopje_subvelmo_nr_of_omschrijving(int a, const QString &omschrijving)
{
    if (a < 1)
        return;
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    QString naam = omschrijving;
    QString nummer;
    if (naam.size() <= 1 && tekst(u"trunk.rapport.sub_nummer", nummer))
        naam = nummer + QString::number(a);
    regel();
    QString kop_tekst;
    if (tekst(u"trunk.rapport.sub_kop", kop_tekst)) {
        print::TextPrinter *pagina = print::current_text_printer();
        printer->set_bold(true);
        if (pagina)
            pagina->printer_styleunderline(true);
        regel(kop_tekst + naam);
        if (pagina)
            pagina->printer_styleunderline(false);
        printer->set_bold(false);
    }
    regel();
}

TrunkRapportBron<model::lijst41> ac_rapport_bron(const StamvelmoRun &run, bool vanuit_venster)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    TrunkRapportBron<model::lijst41> bron(v, m.trunk[v], std::as_const(m).trunk[0], m.basis_geg_trunk[v], m.basis_geg_branch[v],
                                          m.zlk_trunk[v], m.zlk_branch[v], m.schakeling_trunk[v], m.schakeling_branch[v]);
    bron.cosphi_aftakking = &run.cosphi_aftakking;
    bron.du_stamvelmo = run.du_stamvelmo;
    bron.totale_lengte = [] { return bereken_totale_lengte_stamvelmo(false); };
    if (v >= 1)
        bron.sub_omschrijving = std::as_const(m).trunk[v].sub_omschr[0];
    bron.hoofdbeveiliging = stamvelmo_hoofdbeveiliging_getoond(v, vanuit_venster);
    bron.voedingsschema = v == 0;
    bron.branchomschr = huidige_opdracht && huidige_opdracht->branchomschr;
    // The totals the window shows, when they are this trunk's.
    const StamvelmoResultaat &r = stamvelmo_resultaat();
    if (r.stamvelmo == v) {
        bron.dU_totaal = r.dU_totaal;
        bron.kortsluitstroom_max = r.kortsluitstroom_max;
        bron.kortsluitstroom_min = r.kortsluitstroom_min;
        bron.A_totaal = r.A_totaal;
    }
    return bron;
}

void print_stamvelmo_secties(const StamvelmoRun &run, const QString &titel, bool vanuit_venster)
{
    model::DataModel &m = model::data_model();
    const int v = run.v;
    const QString leeg;
    const bool kosten = huidige_opdracht && huidige_opdracht->kosten;
    engineering::print_header_velmoberekening(1, true, 14, titel);
    print::printen_voedingspunt(4, 41, leeg, m.basis_geg_trunk[v], m.zlk_trunk[v], m.schakeling_trunk[v],
                                titels(u"print.single_zuded_report.t_feeding_point"),
                                model::program_state().trafomodule_verbonden_stamvelmo[v], true);
    print::printen_DCvoeding(4, 41, leeg, m.basis_geg_trunk[v], m.zlk_trunk[v], m.schakeling_trunk[v],
                             titels(u"trunk.rapport.voedingsapparaat"));
    aansluiting(run);
    print::printen_aarding_gegevens_deel1(4, 41, leeg, {}, m.basis_geg_trunk[v], m.zlk_trunk[v], m.zlk_trunk_r2[v],
                                          m.schakeling_trunk[v]);
    hoofdvelmo(run, vanuit_venster, kosten);
    aftakking_secties(run, kosten);
    aangesloten(run);
    if (kosten)
        prijs_secties();
    kortsluitlengte(run);
    aftakking_info(run);
}

void print_stamvelmo_rapport(const StamvelmoRun &run, const QString &titel, bool kort_rapport, bool vanuit_venster)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    if (!kort_rapport) {
        print_stamvelmo_secties(run, titel, vanuit_venster);
        nieuwe_pagina();
        kopje_subvelmo_nr_of_omschrijving(run.v);
        regel();
        print_stamvelmo_tabellen(run);
    }
    print_stamvelmo_schema(run, titel, kort_rapport, vanuit_venster);
}

} // namespace velmo::trunk
