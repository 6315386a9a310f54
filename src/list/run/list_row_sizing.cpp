// The sizing of one ordinary row of the zuded list: the shared sizing engine for the load, the
// protection rating, the overload current and the cross-section, with what the list adds around
// it (end group, shared starters, the row's own larger rating, the device in series, minimum
// sizes and the largest values of the walk).
#include "list/run/list_zuded_run.h"

#include "engineering/design_load.h"
#include "engineering/final_circuit.h"
#include "engineering/input_guards.h"
#include "engineering/nameplate_efficiency.h"
#include "engineering/section_texts.h"
#include "list/walk/list_hierarchy.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/message_run.h"
#include "platform/worker_scope.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"
#include "sizing/cabinet_derating.h"
#include "sizing/device_characteristic.h"
#include "sizing/device_services.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/rating_rank.h"
#include "sizing/selectivity.h"
#include "sizing/short_circuit_extremes.h"
#include "sizing/sizing_loop.h"
#include "sizing/two_wire_return.h"
#include "transformer/transformer_impedance.h"

namespace velmo::list {

namespace {

struct Sizing {
    RowEvaluation &e;
    model::lijst1 &B;
    model::lijst2 &K;
    model::lijst5 &S;
    model::lijst5 &S2;
    bool &stop;
    QString tag;
    // The row's set says nothing of a final circuit: its load and rating decide.
    bool eindgroep_naar_belasting = false;
};

void zoekwoord(const ListCells &cells, int row) { services::zet_zoekwoord(s_tagnr(cells, row)); }

// The overrun message of a failed step, with the row, its tag and its description; Stop ends
// the run at once.
void overloop(const Sizing &z, const char *key)
{
    const int row = z.e.row;
    const QString omschrijving = s_omschr(z.e.cells, row);
    const QString d = omschrijving.size() > 1
        ? services::catalogue_text(u"list.size.omschrijving", services::taal) + omschrijving
        : QString();
    services::icontaskbar_foutstand();
    if (meld(key, {s_rij(row), s_tagnr(z.e.cells, row), d}) != 2)
        return;
    list_run_state().stop_direct = true;
    zoekwoord(z.e.cells, row);
}

// A step that failed ends the row's sizing after its overrun message, whatever the answer: the
// later steps would only work on the value that could not be determined. The evaluator then
// reports the row as failed; the run ends only on the user's Stop.
bool gemeld(const Sizing &z, const char *key)
{
    overloop(z, key);
    return true;
}

// Whether `code` in capitals (toUpper) is `hoofd`, already in capitals. A code of plain ASCII
// letters is compared as it stands: every row asks this of every board's code.
bool code_in_hoofdletters_is(const QString &hoofd, const QString &code)
{
    for (const QChar c : code)
        if (c.unicode() >= 0x80)
            return hoofd == code.toUpper();
    if (hoofd.size() != code.size())
        return false;
    for (qsizetype i = 0; i < code.size(); ++i) {
        char16_t u = code[i].unicode();
        if (u >= u'a' && u <= u'z')
            u = char16_t(u - 32);
        if (hoofd[i].unicode() != u)
            return false;
    }
    return true;
}

// The row is the supply row of a level-1 or level-2 board: its tag is the board's code.
bool voedt_onderverdeler(const RowEvaluation &e, const QString &tag_cel)
{
    const QString t = tag_cel.toUpper();
    if (e.kasten_laag12)
        return e.kasten_laag12->contains(t);
    const model::DataModel &dm = model::data_model();
    for (int i = 1; i <= dm.kast.coden_2delaag_aantal; ++i)
        if (code_in_hoofdletters_is(t, dm.kast.coden_2delaag[i]))
            return true;
    for (int i = 1; i <= dm.kast.coden_1stelaag_aantal; ++i)
        if (code_in_hoofdletters_is(t, dm.kast.coden_1stelaag[i]))
            return true;
    return false;
}

// Complete rows of the board of `row` (column 9), the row itself included.
int rijen_van_dezelfde_kast(const ListCells &cells, int row)
{
    const QString kast = cells.text(row, kolom::kast).toUpper();
    const int n = std::max(model::program_state().stringgrid_regels_aantal, 1);
    int aantal = 0;
    for (int i = 1; i <= std::min(n, model::list_rows); ++i)
        if (cells.text(i, kolom::kast).toUpper() == kast && model::regel_u5_is_ingevuld(cells.table(), i) == 0)
            ++aantal;
    return aantal;
}

void eindgroep(Sizing &z)
{
    const int row = z.e.row;
    if (row < 1) {
        z.S.is_eindgroep = 0;
        return;
    }
    ListCells &cells = z.e.cells;
    const QString tag_cel = cells.text(row, kolom::tag);
    int p = geheel_getal(cells.text(row, kolom::param)).value_or(0);
    if (!engineering::check_parameternummer(p, tag_cel)) {
        p = 1;
        cells.set_text(row, kolom::param, QStringLiteral("1"));
    }
    const model::lijst5 &set = std::as_const(model::data_model().schakeling_paramset)[p];
    z.S.is_eindgroep = set.is_eindgroep;
    // A set whose "no" nobody chose leaves it to the row: a socket-outlet or fixed load is a final
    // circuit, held to its disconnection time up to its rating (IEC 60364-4-41 411.3.2.2).
    z.eindgroep_naar_belasting = engineering::laat_eindgroep_aan_belasting(set);
    // The row's record says whose answer it holds: the checks do not tell the user of a choice
    // the program made.
    z.S.is_eindgroep_opgegeven = !z.eindgroep_naar_belasting;
    if (z.eindgroep_naar_belasting)
        z.S.is_eindgroep = engineering::eindgroep_naar_belasting(z.S);
    // The supply row of a sub-distributor feeds a board, not an end group.
    if (voedt_onderverdeler(z.e, tag_cel))
        z.S.is_eindgroep = 0;
    if (z.S.circuit < 50 && z.B.kW > 22.0)
        z.S.is_eindgroep = 0;
}

// A row its load made a final circuit is one only up to its kind's rating; above it, it is
// held to the distribution circuits' time, and its page says it is none.
void eindgroep_naar_zekering(Sizing &z)
{
    if (z.eindgroep_naar_belasting && z.S.is_eindgroep != engineering::eindgroep_niet && engineering::boven_eindgroep_grens(z.S))
        z.S.is_eindgroep = engineering::eindgroep_niet;
}

void gedeelde_apparaten(Sizing &z)
{
    const auto aantal = [&z](bool gedeeld) { return gedeeld ? rijen_van_dezelfde_kast(z.e.cells, z.e.row) : 1; };
    z.B.aantal_motoren_achter_de_ss = aantal(model::is_ss_achtergezamss(z.S));
    z.B.aantal_motoren_achter_de_fo = aantal(model::is_vsd_achtergezamfo(z.S));
    z.B.aantal_trafos_achter_de_trafo = aantal(model::is_trafo_achtergezamtrafo(z.S));
}

// Returns false when the user ended the run.
bool belasting(Sizing &z, double &motor_kw)
{
    const double in0 = z.B.nom_stroom;
    double pe = 0;
    engineering::kies_belasting(module_lijst, plaats_regel, z.tag, motor_kw, pe, z.B, z.K, z.S, z.stop);
    z.B.kW = motor_kw;
    if (!z.stop)
        engineering::meld_afwijkend_typeplaatrendement({module_lijst, plaats_regel, z.tag}, z.B, z.S);
    // A sub-distributor's supply row keeps the larger current that the roll-up of its board
    // gave it. Any other row is sized on its own load: the current it kept from an earlier
    // calculation would keep a row that now carries less at its old size.
    if (z.e.row >= 1 && voedt_onderverdeler(z.e, z.e.cells.text(z.e.row, kolom::tag)))
        z.B.nom_stroom = std::max(in0, z.B.nom_stroom);
    z.B.kWh += pe * z.e.uren * z.e.belasting * z.e.gelijktijdigheid
        * transformer::bereken_verliezen_voor_berekening_trafo(model::data_model().rail, false);
    return !(z.stop && gemeld(z, "list.size.vermogen"));
}

// A generator feeder is fed by the generator itself. IEC 60909-0 takes a low-voltage
// generator's resistance as 0.15 X''d, so the source is mainly reactive, and an entered X''d as
// K_G·Z_G, as the single zuded does. The source impedance is one conductor's, as every source's
// in front of a row: the engine counts it in the fault loop as it counts the supply's.
void generator_als_bron(Sizing &z, sizing::ExtraImpedances &bron)
{
    if (!model::is_generator_kw(z.S))
        return;
    const double k_g = z.B.generatorXd_door_programma_berekend ? 1.0 : sizing::generator_impedantiecorrectie_van(z.B);
    z.B.generatorXd_door_programma_berekend = true;
    const double x = z.B.generatorXd * k_g;
    const double r = 0.15 * x;
    if (r > bron.r_min || r > bron.r_max) {
        // The smallest current is the sustained one where that is the lower (IEC 60909-0).
        const std::complex<double> kleinste =
            sizing::generator_kleinste_bron(z.B, {r, x}, sizing::generator_nominale_stroom_van(z.B));
        bron.r_max = r;
        bron.x_max = x;
        bron.r_min = kleinste.real();
        bron.x_min = kleinste.imag();
        // Its own generator is its source on either operation.
        bron.gen_min = {};
    }
}

int rang(Sizing &z, model::lijst5 &s, double stroom, int plaats, int plaats_ophogen, bool melden)
{
    const double f = sizing::do_corr_voor_kasttemp(module_lijst, plaats_regel, QString(), s, true);
    int r = sizing::bepaal_zekering_rang_nummer({module_lijst, plaats_regel, z.tag}, s.veiligheidtype_volgnr,
                                                stroom / f, z.K, s, false, melden, plaats, z.stop);
    sizing::doe_fusesoort1_ophogen_indien_geselecteerd_niet_bestaat({module_lijst, plaats_regel, QString()}, r, 0.001,
                                                                    z.B, z.K, s, plaats_ophogen, z.stop);
    return r;
}

// The Options steps 106, 110 and 116 ask for a rating of at least 6, 10 or 16 A.
double minimum_van_optie(int fuse_plus)
{
    switch (fuse_plus) {
    case 106: return 6;
    case 110: return 10;
    case 116: return 16;
    default: return 0;
    }
}

bool veiligheid(Sizing &z)
{
    model::lijst5 &S = z.S;
    const double z0 = S.zekering;
    const int fp0 = S.fuse_plus;
    const int r1 = rang(z, S, z0, 17335, 17336, false);
    const double minimum = minimum_van_optie(fp0);
    if (minimum > 0)
        S.fuse_plus = 0;
    const bool inschakelstroom = model::is_motor(S) || model::is_voeding_kw_met_inschakelstroom(S);
    sizing::bepaal_zekering({module_lijst, plaats_regel, z.tag}, inschakelstroom, z.B.nom_stroom, S, z.B, z.K, 1.0,
                            S.stepup.bevlgng_is_prim_op_stepup, z.stop);
    if (minimum > 0 && S.zekering < minimum - 0.0001)
        S.zekering = minimum;
    S.fuse_plus = fp0;
    // The row's own rating is larger: it is kept, as the number of steps above the calculated one.
    if (z0 > S.zekering) {
        const int r2 = rang(z, S, S.zekering, 17337, 17338, true);
        S.zekering = z0;
        S.fuse_plus = std::max(r2 - r1, 0);
    }
    return !(z.stop && gemeld(z, "list.size.veiligheid"));
}

void serie_apparaat(Sizing &z)
{
    if (!z.S.fuse_in_serie)
        return;
    z.S2.zekering = z.S.zekering;
    z.S2.fuse_plus = z.S.fuse_plus;
    rang(z, z.S2, z.S2.zekering, 17337, 17339, true);
}

void grootste_zekering(Sizing &z, GrootsteVanRegel &w)
{
    w.zekering_bepaald = true;
    w.zekering = z.S.zekering / z.S.overzet_stroom_u5;
    w.instrument = model::is_instrument(z.S);
    w.veiligheidtype_volgnr = z.S.veiligheidtype_volgnr;
    w.magnetische_instelling = z.S.magnetische_instelling;
    w.th_bev = z.S.th_bev;
}

double i2_van(Sizing &z, const model::lijst5 &s)
{
    return sizing::bereken_ik_veiligheid(module_lijst, plaats_regel, QString(), s, z.B,
        {.t = sizing::tijd_overbelasting_I2_tijd(s), .th_index = s.th_bev, .thermal_shift = true,
         .result_factor = z.S.stepup.overzet, .apply_factor = z.S.stepup.bevlgng_is_prim_op_stepup, .e1 = 20011,
         .e2 = 1, .right = true}, z.stop);
}

bool overbelasting(Sizing &z)
{
    model::lijst5 &S = z.S;
    model::lijst5 &S2 = z.S2;
    S.I2_div_145 = sizing::bepaal_I2_div_145(module_lijst, plaats_regel, QString(), z.K, S, z.B, 33803, z.stop);
    if (!z.stop)
        S.I2 = i2_van(z, S);
    if (!z.stop && S.fuse_in_serie) {
        S2.I2_div_145 = sizing::bepaal_I2_div_145(module_lijst, plaats_regel, QString(), z.K, S2, z.B, 33803, z.stop);
        if (!z.stop)
            S2.I2 = i2_van(z, S2);
        if (!z.stop)
            S.I2_div_145 = sizing::I2_div_145_met_serie(S, S.I2_div_145, S2, S2.I2_div_145);
    }
    if (z.stop && gemeld(z, "list.size.iz"))
        return false;
    if (S.fuse_in_serie) {
        const double v = sizing::bepaal_I2_div_145(module_lijst, plaats_regel, QString(), z.K, S2, z.B, 33804, z.stop);
        if (z.stop && gemeld(z, "list.size.iz2"))
            return false;
        S.I2_div_145 = sizing::I2_div_145_met_serie(S, S.I2_div_145, S2, v);
    }
    return true;
}

// The zuded that feeds the row's board and that board, as the overrun message names them: the
// board's own supply row, the main supply zuded or the transformer's. A supply zuded not sized
// yet (a network run sizes a board's supply after its rows) has no size to name: "0x1.0mm²"
// would be a zuded nobody chose.
QString voedingsdeel(const Sizing &z)
{
    if (services::taal < 0 || services::taal > 2)
        return QString();
    const model::DataModel &dm = model::data_model();
    const model::lijst55 &kast = dm.kast;
    const bool trafo = model::program_state().trafomodule_verbonden_netwerk;
    QString b = zoek_kastnaam_bij_tagnr_in_grid(z.e.cells, z.e.cells.text(z.e.row, kolom::kast));
    const model::lijst2 *voeding = nullptr;
    if (!b.isEmpty()) {
        if (zoek_kastnr_bij_kastnaam(0, b) != 0) {
            if (trafo) {
                b = QStringLiteral("trafo");
                voeding = &dm.zlk_trafo;
            } else {
                b = kast.coden_0delaag;
                voeding = &dm.zlk_supply;
            }
        } else if (const int n = zoek_kastnr_bij_kastnaam(1, b); n != 0) {
            const int r = kast.coden_1stelaag_gridregel[n];
            if (r >= 1 && r <= model::list_rows)
                voeding = &std::as_const(dm.zlk_grid)[r];
        } else if (const int n = zoek_kastnr_bij_kastnaam(2, b); n != 0) {
            const int r = kast.coden_2delaag_gridregel[n];
            if (trafo && !kast.allekasten && !kast.er_is_een_tweede_laag && kast.coden_1stelaag_aantal == 0
                && kast.coden_2delaag_aantal == 1)
                voeding = &dm.zlk_trafo;
            else if (r >= 1 && r <= model::list_rows)
                voeding = &std::as_const(dm.zlk_grid)[r];
        }
    }
    QString e;
    if (voeding && voeding->parallel >= 1 && voeding->doorsnedenr >= 1 && voeding->doorsnedenr <= model::max_size_nr) {
        const model::SizeSystems &sizes = model::conductor_tables().sizes;
        e = (voeding->parallel == 1 ? QString() : QString::number(voeding->parallel) + QLatin1Char('x'))
            + sizes.mm2AWG_s[voeding->doorsnedenr] + sizes.mm2AWG_caption;
    }
    return services::interface_text(u"list.size.voedingsdeel", {e, b});
}

// No size met the criteria: the criterion, the row, the rating and the zuded that feeds the
// row's board, then the advice for the criteria the user can relax. Returns false when the
// user ended the run.
bool doorsnede_overloop(Sizing &z)
{
    const int row = z.e.row;
    // Refused for its drop or its fault loop, the row waits for the walks on the final feeders
    // (its errors held); refused for its load or its device, it is refused on any feeder and told
    // now, the user's Stop taken.
    const int criterium = z.K.kriteriumgrens.i_keuze;
    if (voorlopige_walk(z.e.walk) && (criterium == 2 || criterium == 3)) {
        platform::hold_questions_too();
    } else {
        platform::release_held_errors();
        services::icontaskbar_foutstand();
    }
    // Its first line holds the row's figures: the criterion tells one kind of overrun from another.
    services::Boodschap overloop = services::catalogue_message(
        u"list.size.doorsnede", {z.K.kriteriumgrens.s_keuze, s_rij(row), s_tagnr(z.e.cells, row),
                                 services::double_to_label(z.S.zekering, true, false, 0, 0), voedingsdeel(z)});
    overloop.key += QLatin1Char('#') + QString::number(z.K.kriteriumgrens.i_keuze);
    overloop.kind_by_key = true;
    services::boodschap(overloop);
    const char *advies = z.K.kriteriumgrens.i_keuze == 2 ? "list.size.advies_kortsluiting"
        : z.K.kriteriumgrens.i_keuze == 3              ? "list.size.advies_spanningsverlies"
                                                        : nullptr;
    if (advies == nullptr || meld(advies) != 2)
        return true;
    list_run_state().stop_direct = true;
    zoekwoord(z.e.cells, row);
    return false;
}

// The list checks the starting dip per motor zuded only; said once, until the user declines it.
void aanloop_melding(const Sizing &z)
{
    if (model::data_model().kast.aantal_lagen < 1
        || !z.K.kriteriumgrens.s_keuze.startsWith(QLatin1String("dU tijdens aanloop")))
        return;
    model::toon_melding(model::NoticeFlag::getoond_waarschuwing_dU_tijdens_aanloop_u5,
                        services::catalogue_message(u"list.size.dU_aanloop"));
}

void minimum_doorsneden(Sizing &z)
{
    const auto &mm2 = model::conductor_tables().sizes.mm2AWG;
    const auto ophogen = [&](double grens) {
        while (z.K.doorsnedenr >= 1 && z.K.doorsnedenr < model::max_size_nr && mm2[z.K.doorsnedenr] < grens)
            ++z.K.doorsnedenr;
    };
    if (model::is_instrumentdiscreet(z.S))
        ophogen(0.49999);
    if (model::is_motor(z.S) || model::is_voeding_kW(z.S))
        ophogen(0.99999);
}

double apparaatstroom(Sizing &z, double t, int code)
{
    return sizing::bereken_ik_veiligheid(module_lijst, plaats_regel, QString(), z.S, z.B,
        {.t = t, .converter_limit = true, .result_factor = z.S.stepup.overzet, .e1 = code, .e2 = 1, .right = true},
        z.stop) / z.S.overzet_stroom_u5;
}

void grootste_waarden(Sizing &z, GrootsteVanRegel &w)
{
    const model::lijst5 &S = z.S;
    w.waarden_bepaald = true;
    w.selectief = !z.B.doetnietmeeinselectiviteitnaarboven;
    w.ik_telt = !z.e.andere_zijde_fo && w.selectief;
    if (w.ik_telt) {
        // The supply device is judged at the current where this row's device sits, the board.
        double ik = sizing::selectiviteit_kortsluitstroom({module_lijst, plaats_regel, z.tag}, z.B, z.K, z.K, S,
                                                          model::program_state().trafomodule_verbonden_netwerk);
        if (model::is_vsd_achterfo(S))
            ik = std::min(ik, z.B.nom_stroom * S.freqomv.fo_kortsl_begrenzing);
        w.ik = ik / S.overzet_stroom_u5;
    }
    w.nom_stroom = z.B.nom_stroom / S.overzet_stroom_u5;
    // Each current is referred to the supply side once, through the step-up ratio.
    w.thermisch = apparaatstroom(z, S.tijd_thermisch_vanaf, 76802);
    w.thermisch_2x = apparaatstroom(z, 2 * S.tijd_thermisch_vanaf, 76802);
    w.i200 = apparaatstroom(z, 200, 76803);
    w.i2_tijd = apparaatstroom(z, sizing::tijd_overbelasting_I2_tijd(), 76803);
    w.parallel = z.K.parallel;
    w.doorsnedenr = z.K.doorsnedenr;
}

}  // namespace

void tel_grootste_zekering(GrootsteAfgaand &g, const GrootsteVanRegel &w)
{
    if (!w.zekering_bepaald)
        return;
    if (w.zekering > g.zekering && !(w.instrument && g.zekering < 0.01)) {
        g.zekering = w.zekering;
        g.veiligheidtype_volgnr = w.veiligheidtype_volgnr;
        g.fuse_plus = 0;
        g.magnetische_instelling = w.magnetische_instelling;
        g.th_bev = w.th_bev;
    }
}

void tel_grootste_waarden(GrootsteAfgaand &g, const GrootsteVanRegel &w, int row)
{
    if (!w.waarden_bepaald)
        return;
    if (w.ik_telt) {
        ListZudedRun &run = list_zuded_run();
        if (w.ik > run.velmolijst_grootste_kortsluitstroom_list_grid) {
            run.velmolijst_grootste_kortsluitstroom_list_grid = w.ik;
            run.velmolijst_grootste_kortsluitstroom_list_grid_regel = row;
        }
        g.kortsluitstroom_max = std::max(g.kortsluitstroom_max, w.ik);
    }
    g.nom_stroom = std::max(g.nom_stroom, w.nom_stroom);
    if (w.selectief) {
        g.ik_thermisch = std::max(g.ik_thermisch, w.thermisch);
        g.ik_thermisch_2x = std::max(g.ik_thermisch_2x, w.thermisch_2x);
        g.ik_200s = std::max(g.ik_200s, w.i200);
        g.ik_I2_tijd = std::max(g.ik_I2_tijd, w.i2_tijd);
    }
    if (w.parallel == g.parallel && g.doorsnedenr < w.doorsnedenr)
        g.doorsnedenr = w.doorsnedenr;
    if (g.parallel < w.parallel) {
        g.parallel = w.parallel;
        g.doorsnedenr = w.doorsnedenr;
    }
}

ListZudedRun &list_zuded_run()
{
    static ListZudedRun run;
    return run;
}

GrootsteAfgaand grootste_afgaand(WalkResults &u)
{
    return {u.uitkomst_1, u.uitkomst_2, u.uitkomst_3, u.uitkomst_4, u.uitkomst_5, u.uitkomst_6, u.uitkomst_7,
            u.uitkomst_8, u.uitkomst_9, u.uitkomst_10, u.uitkomst_11, u.uitkomst_12, u.uitkomst_13};
}

QString s_rij(int row)
{
    if (row <= 0)
        return {};
    return services::catalogue_text(u"list.size.regel", services::taal) + QString::number(row);
}

QString s_tagnr(const ListCells &cells, int row) { return row <= 0 ? QString() : cells.text(row, kolom::tag); }

QString s_omschr(const ListCells &cells, int row) { return row <= 0 ? QString() : cells.text(row, kolom::omschrijving); }

QString bepaal_velmodoorsnede_tijdens_evaluate_script_velmo(RowEvaluation &e, double &motor_kw)
{
    return bepaal_velmodoorsnede(e, motor_kw, nullptr);
}

QString bepaal_velmodoorsnede(RowEvaluation &e, double &motor_kw, GrootsteVanRegel *uitgesteld)
{
    Sizing z{e, e.basis, e.zlk, e.schakeling, e.schakeling_r2, e.gestopt, e.tag};
    GrootsteVanRegel eigen;
    GrootsteVanRegel &w = uitgesteld != nullptr ? *uitgesteld : eigen;
    sizing::ExtraImpedances bron = lijstbron_van_rij(e.walk, e.row);
    eindgroep(z);
    gedeelde_apparaten(z);
    if (!belasting(z, motor_kw))
        return {};
    generator_als_bron(z, bron);
    if (!veiligheid(z))
        return {};
    eindgroep_naar_zekering(z);
    serie_apparaat(z);
    grootste_zekering(z, w);
    if (uitgesteld == nullptr) {
        GrootsteAfgaand g = grootste_afgaand(e.walk.uitkomst);
        tel_grootste_zekering(g, w);
    }
    if (!overbelasting(z))
        return {};
    // A row's phases come from its cells: a single-phase or DC row takes its set's thinner
    // return at the line's size.
    sizing::terugleiders_op_lijnmaat_gemeld({module_lijst, plaats_regel, z.tag}, z.B, z.K, e.zlk_r2);
    sizing::bepaal_52_53_du({module_lijst, plaats_regel, z.tag}, bron, z.B, z.K, e.zlk_r2, z.S, z.S2,
                            model::program_state().trafomodule_verbonden_netwerk, z.stop);
    if (z.stop && !doorsnede_overloop(z))
        return {};
    if (z.K.doorsnedenr == 0)
        return {};
    aanloop_melding(z);
    minimum_doorsneden(z);
    const bool was_gestopt = z.stop;
    grootste_waarden(z, w);
    if (uitgesteld == nullptr) {
        GrootsteAfgaand g = grootste_afgaand(e.walk.uitkomst);
        tel_grootste_waarden(g, w, e.row);
    }
    z.stop = was_gestopt || z.stop;
    const QString tekst = engineering::maak_string_van_velmo_doorsnede(module_lijst, plaats_regel, z.tag, 67825, z.B,
                                                                       z.K, z.S, true, z.stop);
    if (z.stop) {
        services::zet_zoekwoord(s_tagnr(e.cells, e.row), false);
        // A row sized on the pool is sized again on the run's thread, in row order; there the
        // evaluator reports it and goes on with the next row.
        platform::refuse_on_worker();
        return {};
    }
    if (uitgesteld == nullptr)
        goten_vullen(e);
    return tekst;
}

}  // namespace velmo::list
