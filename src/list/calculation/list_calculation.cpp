// The list calculation's driver: the start every run shares, list mode and the end of a run.
#include "list/calculation/list_calculation.h"

#include "engineering/input_guards.h"
#include "engineering/rating_series.h"
#include "engineering/transformer_coupling.h"
#include "files/background_backup.h"
#include "files/calculate_run.h"
#include "list/cells/list_cells.h"
#include "list/run/list_export_table.h"
#include "list/walk/list_cell_corrections.h"
#include "list/walk/list_hierarchy.h"
#include "list/walk/list_rekenploeg.h"
#include "list/network/list_network_calculation.h"
#include "list/rollup/list_power_rollup.h"
#include "list/run/list_result_text.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_run_preparation.h"
#include "list/walk/list_run_state.h"
#include "list/walk/list_walk.h"
#include "list/network/list_supply_closing_lines.h"
#include "list/checks/list_table_checks.h"
#include "list/run/list_calculation_state.h"
#include "list/network/list_transformer_transfer.h"
#include "list/run/list_zuded_run.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "platform/message_run.h"
#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/taskbar_progress.h"
#include "sizing/upstream_impedance.h"
#include "sizing/station_states.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <set>
#include <memory>
#include <optional>


namespace velmo::list {

namespace {

VelmolijstVensters &vensters()
{
    static VelmolijstVensters installed;
    return installed;
}
bool &loopt()
{
    static bool running = false;
    return running;
}
const platform::StateReset calculation_reset{[] {
    vensters() = {};
    loopt() = false;
}};

void status(QStringView key, const QStringList &arguments = {})
{
    // Other languages keep the status text they had.
    if (services::taal < 0 || services::taal > 2)
        return;
    platform::interaction().set_status(services::catalogue_text(key, services::taal, arguments));
}

int vraag(QStringView key, const QStringList &arguments = {})
{
    return services::boodschap(services::catalogue_message(key, arguments));
}

bool gestopt() { return list_run_state().stop_direct; }

// Step 5, list mode: the warning that boards are not coordinated. False when the user stops.
bool lijstmodus_waarschuwing(const ListCells &cells)
{
    using model::NoticeFlag;
    if (model::getoond(NoticeFlag::getoond_dommelijstvoedingsvelmosnietkorrekt) != 0
        || !testje_of_er_meerdere_kasten_zijn(cells))
        return true;
    const int antwoord = vraag(u"list.calc.lijstmodus_meerdere_kasten");
    if (antwoord == 1)
        return false;
    if (antwoord == 2)
        model::zet_getoond(NoticeFlag::getoond_dommelijstvoedingsvelmosnietkorrekt, 1);
    return true;
}

// Steps 8 to 12: every parameter set fed from the list's supply, the rows' design currents and
// the supply zuded's starting values.
void parametersets_en_voeding_voorbereiden()
{
    model::DataModel &dm = model::data_model();
    model::lijst1 &supply = dm.basis_geg_supply;
    for (int i = 1; i <= model::max_paramset; ++i)
        engineering::check_keuze_kortsluitsterkte_voeding_per_berekeningstype(5, 51, QString(), model::SupplyKind::list_supply, dm.basis_geg_paramset[i],
                                                                              false, 5001);
    if (!model::given_in_kA_or_by_station(supply))
        model::set_supply_kind(supply, model::SupplyKind::currents_in_kA);
    dm.stamvelmo_volgnr = 0;
    const double minimum = model::definition_globals().minimum_ontwerpstroom;
    for (int i = 1; i <= model::max_paramset; ++i) {
        model::lijst1 &b = dm.basis_geg_paramset[i];
        model::set_supply_kind(b, model::SupplyKind::list_supply);
        b.kortsluitvermogen_voeding_max = supply.kortsluitvermogen_voeding_max;
        b.kortsluitvermogen_voeding_min = supply.kortsluitvermogen_voeding_min;
        b.kortsluitvermogen_voeding_max_onbegrensd = supply.kortsluitvermogen_voeding_max_onbegrensd;
        b.kortsluitvermogen_voeding_min_onbegrensd = supply.kortsluitvermogen_voeding_min_onbegrensd;
        model::lijst5 &s = dm.schakeling_paramset[i];
        for (int c = 1; c <= 3; ++c)
            s.extravelmo[c] = dm.schakeling_supply.extravelmo[c];
        s.UPS = dm.schakeling_supply.UPS;
        b.nom_stroom = minimum;
    }
    const int n = std::min(model::program_state().stringgrid_regels_aantal, model::list_rows);
    for (int r = 1; r <= n; ++r)
        dm.basis_geg_grid[r].nom_stroom = 0.001;
    dm.zlk_supply.doorsnedenr = 31;
    dm.zlk_supply.parallel = 1;
    dm.schakeling_supply.zekering = 2000;
}

// Step 15: the impedances between the supply's strength and the rows (its step-up, UPS and
// extra cables), minimum case first. False when the calculation stopped on them.
bool bovenstroomse_impedanties(Rekenstand &run)
{
    model::DataModel &dm = model::data_model();
    model::lijst1 &supply = dm.basis_geg_supply;
    supply.kortsluitvermogen_voeding_max_onbegrensd = supply.kortsluitvermogen_voeding_max;
    supply.kortsluitvermogen_voeding_min_onbegrensd = supply.kortsluitvermogen_voeding_min;
    // The source in front of the supply point belongs here too: a row behind the list's supply
    // (`SupplyKind::list_supply`) meets the supply's strength only as an upper limit, so without the source's
    // impedance its smallest fault current came out far too high (behind a 5 kA supply 1907 A
    // where the circuit gives 1197 A).
    // The supply is evaluated through the single zuded's steps with the list's own coupling to
    // the station, passed in: the single zuded window's coupling and records, which the user
    // may be editing beside the run, are neither read nor written.
    const model::lijst1 &voeding = supply;
    const bool gekoppeld = model::program_state().trafomodule_verbonden_netwerk;
    bool stop = false;
    for (const bool maximum : {false, true}) {
        double r = 0, x = 0, rx = 0;
        bool rx_standaard = false;
        sizing::BovenstroomseSpanningsverliezen du;
        sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad(
            {1, 0, QString()}, voeding, dm.zlk_supply, dm.schakeling_supply,
            {.maximum = maximum, .station_gekoppeld = gekoppeld}, {r, x, du, rx_standaard, rx}, stop);
        (maximum ? run.r_max : run.r_min) = r;
        (maximum ? run.x_max : run.x_min) = x;
        if (stop)
            break;
    }
    run.gen_min = {};
    const model::OperatingState *op_generatoren = sizing::generatoren_alleen_toestand(voeding);
    if (!stop && gekoppeld && op_generatoren) {
        double r = 0, x = 0, rx = 0;
        bool rx_standaard = false;
        sizing::BovenstroomseSpanningsverliezen du;
        sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad(
            {1, 0, QString()}, voeding, dm.zlk_supply, dm.schakeling_supply,
            {.maximum = false, .station_gekoppeld = gekoppeld, .toestand = op_generatoren},
            {r, x, du, rx_standaard, rx}, stop);
        run.gen_min = {.bekend = !stop, .r = r, .x = x};
    }
    model::set_supply_kind(supply, model::SupplyKind::list_supply);
    return !stop;
}

// The bar over a run: the start's checks, then (list mode) the roll-up's walks and the walk over
// the rows, which moves it on row by row, then the printed result.
constexpr int voortgang_na_start = 5;
constexpr int voortgang_na_walk = 95;

// Step 19: the rows' sizes and ratings cleared, the run's sums at 0.
void regels_voorbereiden()
{
    model::DataModel &dm = model::data_model();
    const int n = std::min(model::program_state().stringgrid_regels_aantal, model::list_rows);
    for (int r = 1; r <= n; ++r) {
        dm.schakeling_grid[r].fuse_plus = 0;
        dm.schakeling_grid[r].zekering = 0;
        dm.zlk_grid[r].doorsnedenr = 0;
        dm.zlk_grid[r].parallel = 0;
        dm.zlk_grid_r2[r].doorsnedenr = 0;
        dm.zlk_grid_r2[r].parallel = 0;
    }
    ListZudedRun &run = list_zuded_run();
    run.totalen = {};
    run.hoofdkast_maxima = {};
    run.laag_maxima = {};
    run.walk_maxima = {};
    run.velmolijst_grootste_kortsluitstroom_list_grid = 0;
    run.velmolijst_grootste_kortsluitstroom_list_grid_regel = 0;
    run.eenvelmoprijs_konnietwordenberekend = 0;
    run.mislukte_regels.clear();
    run.voorlopig_mislukt.clear();
    // The start's checks are done: what follows is the walks' share of the bar.
    services::icontaskbar_voortgang(voortgang_na_start);
}

// Steps 1 to 19; false when the run ends before its mode starts.
bool start(Rekenstand &run, ListCells &cells)
{
    files::do_backup_inbackgroud_while_calculate();
    // A run on the worker had its rows counted on the window thread before it started; the
    // window reads the count while the run goes on.
    if (!files::berekening_op_worker())
        model::bepaal_aantal_regels_in_de_tabel();
    refresh_kolom_kw_versus_grid(cells);
    controleer_paramtersets(cells);
    status(u"list.calc.starten");
    if (run.domberekenen && !lijstmodus_waarschuwing(cells))
        return false;
    if (!run.domberekenen)
        netwerk_tips(cells);

    services::icontaskbar_init(0, 1, 0);
    list_run_state().stop_direct = false;
    // From here on the list counts as not calculated: what follows writes the records.
    run.schrijft_records = true;
    if (vensters().knoppen)
        vensters().knoppen(!run.domberekenen, false);
    model::zet_getoond(model::NoticeFlag::getoond_medisch_TNofTT_en_geen_aardlek, 0);

    model::ProgramState &ps = model::program_state();
    if (run.domberekenen && ps.trafomodule_verbonden_netwerk) {
        vraag(u"list.calc.trafo_los");
        engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
    }
    parametersets_en_voeding_voorbereiden();
    if (!run.domberekenen && !netwerk_trafo_voorbereiden())
        return false;
    if (!bovenstroomse_impedanties(run)) {
        run.run_fout = true;
        return false;
    }
    // The supply zuded lies behind the source; a network's sizing of it keeps its own.
    lijstbron_vastleggen(0, {run.r_max, run.x_max, run.r_min, run.x_min, run.gen_min}, model::data_model().basis_geg_supply);

    int ingevuld = 0;
    const int n = std::min(ps.stringgrid_regels_aantal, model::list_rows);
    for (int r = 1; r <= n; ++r)
        if (model::regel_u5_is_ingevuld(r) >= 0)
            ++ingevuld;
    if (ingevuld <= 1) {
        vraag(u"list.calc.te_weinig_regels");
        return false;
    }

    bool fout = false;
    if (!kast_kiezen(cells, false, false, fout) || fout || gestopt())
        return false;
    if (!diverse_checks_op_tabel_goedingevuld(run.domberekenen, false, cells) || gestopt())
        return false;
    if (!init_enkele_vars_u5(true) || gestopt())
        return false;
    status(u"list.calc.doorgaan");
    regels_voorbereiden();
    return true;
}

// Steps L1 to L5; false when the run stopped or failed.
bool lijstmodus(Rekenstand &run, ListCells &cells)
{
    bool rollup_gestopt = false;
    // The walk's export rows and result lines start afresh after the roll-up.
    vul_vermogen_1stekastlaag_in(rollup_gestopt, cells, true);
    if (rollup_gestopt || gestopt()) {
        run.run_fout = true;
        return false;
    }
    const int regels = model::program_state().stringgrid_regels_aantal;
    const bool meerdere = testje_of_er_meerdere_kasten_zijn(cells);
    if (vraag(meerdere ? u"list.calc.info_meerdere_kasten" : u"list.calc.info_een_kast", {QString::number(regels)}) == 1) {
        list_run_state().geannuleerd_in_melding = true;
        return false;
    }

    if (vensters().resultaat_gereed_zetten)
        vensters().resultaat_gereed_zetten(11);
    uitvoer_van_run_beginnen();
    goten_lezen_uit_grid(cells);
    zet_bron_Ik(run);
    lijstmodus_voeding_noot(run.bron_Ik[0], run.bron_Ik[1]);
    printer_script_velmo_header_zetten(QString(), cells, true);

    ListWalk walk;
    walk.modus = modus::gehele_lijst;
    walk.r_voeding_stepup_ups_max = run.r_max;
    walk.x_voeding_stepup_ups_max = run.x_max;
    walk.r_voeding_stepup_ups_min = run.r_min;
    walk.x_voeding_stepup_ups_min = run.x_min;
    walk.voeding_gen_min = run.gen_min;
    walk.kortsluitvermogen_voeding_max = run.bron_Ik[0];
    walk.kortsluitvermogen_voeding_min = run.bron_Ik[1];
    walk.kortsluitvermogen_voeding_max_onbegrensd = run.bron_Ik[2];
    walk.kortsluitvermogen_voeding_min_onbegrensd = run.bron_Ik[3];
    walk.filter_0delaag = walk.filter_1stelaag = walk.filter_2delaag = true;
    walk.maten_behouden = false;
    walk.spanningsvraag = true;
    walk.status_nl = services::catalogue_text(u"list.calc.gehele_lijst", 0);
    walk.status_en = services::catalogue_text(u"list.calc.gehele_lijst", 1);
    walk.status_de = services::catalogue_text(u"list.calc.gehele_lijst", 2);
    walk.stap_nr = QStringLiteral("1");
    walk.stap_aantal = QStringLiteral("3");
    walk.voortgang = std::clamp(services::icontaskbar_getoond(), 0, voortgang_na_walk);
    walk.voortgang_tot = voortgang_na_walk;
    lees_script(walk, cells);
    list_zuded_run().walk_maxima = walk.uitkomst;
    if (walk.gestopt)
        run.run_fout = true;
    if (run.run_fout || gestopt())
        return false;

    printer_script_velmo_footer_zetten();
    services::icontaskbar_voortgang(voortgang_na_walk);
    printen_L123(list_zuded_run().resultaat);
    goten_printen();
    services::icontaskbar_basis = 100;
    services::icontaskbarprograss_update(0);
    return true;
}

// How many rows a summary names before it ends in "…".
constexpr int genoemde_rijen = 10;

// The rows that failed, by their tags (the first ones), and how many.
QString mislukte_tags(const ListCells &cells)
{
    constexpr int genoemd = genoemde_rijen;
    QStringList tags;
    const std::set<int> &rijen = list_zuded_run().mislukte_regels;
    for (const int r : rijen) {
        if (tags.size() == genoemd) {
            tags << QStringLiteral("…");
            break;
        }
        const QString tag = s_tagnr(cells, r);
        tags << (tag.isEmpty() ? s_rij(r) : tag);
    }
    return tags.join(QStringLiteral(", "));
}

// The rows a network run's walks refused on what their feeders left them, and that no later
// walk or supply sizing sized: their refusal stands, told as it was met, also where the run
// stopped on something else. A run the user cancelled is put back whole and names none.
void voorlopige_weigeringen_afsluiten(bool vastleggen)
{
    ListZudedRun &lr = list_zuded_run();
    if (vastleggen)
        for (const auto &[row, gehouden] : lr.voorlopig_mislukt) {
            lr.mislukte_regels.insert(row);
            services::icontaskbar_foutstand();
            platform::show_held(gehouden);
        }
    lr.voorlopig_mislukt.clear();
}

// After the run: the rows that failed, the typed cells it changed, and each notice that was
// shown once for many rows with the number of rows it held for and, where the rows were named,
// which.
void run_samenvatten(const ListCells &cells, const platform::MessageGathering &meldingen)
{
    const std::set<int> &mislukt = list_zuded_run().mislukte_regels;
    if (!mislukt.empty())
        vraag(u"list.calc.regels_mislukt", {QString::number(mislukt.size()), mislukte_tags(cells)});
    cel_correcties_melden(cells);
    const QList<platform::MessageGathering::Gathered> herhaald = meldingen.repeated();
    if (herhaald.isEmpty())
        return;
    QStringList regels;
    for (const auto &g : herhaald) {
        QString tekst = g.line1.simplified();
        if (tekst.size() > 90)
            tekst = tekst.left(89) + QStringLiteral("…");
        if (g.names.isEmpty()) {
            regels << services::interface_text(u"list.calc.melding_regels", {tekst, QString::number(g.rows)});
            continue;
        }
        QStringList namen = g.names.mid(0, genoemde_rijen);
        if (g.names.size() > genoemde_rijen)
            namen << QStringLiteral("…");
        regels << services::interface_text(u"list.calc.melding_regels_namen",
                                           {tekst, QString::number(g.rows), namen.join(QStringLiteral(", "))});
        // Where the rows' own figures differ, each named row with its own text: the box showed
        // the first row's only.
        for (qsizetype i = 0; i < g.texts.size() && i < genoemde_rijen; ++i) {
            QString eigen = g.texts[i];
            if (eigen.size() > 200)
                eigen = eigen.left(199) + QStringLiteral("…");
            regels << services::interface_text(u"list.calc.melding_regel_eigen", {g.names.value(i), eigen});
        }
    }
    vraag(u"list.calc.meldingen_eenmaal", {regels.join(QStringLiteral("\n"))});
}

// Step C: the result window, the status.
void voltooien(const Rekenstand &run, const ListCells &cells)
{
    list_zuded_run().R_voeding_stepup_UPS_min = run.r_min;
    list_zuded_run().X_voeding_stepup_UPS_min = run.x_min;
    std::copy(std::begin(run.bron_Ik), std::end(run.bron_Ik), list_zuded_run().bron_Ik);
    if (!run.domberekenen)
        harmonischen_printen(list_zuded_run().resultaat);
    if (model::project_globals().lijst_supplyvelmo_aanwezig)
        lijst_velmo_export_rij_3_vullen_metsupply(list_zuded_run().lijst_velmo_export, !run.domberekenen);
    list_zuded_run().schema = bepaal_schema_na_run(model::data_model(), !run.domberekenen);
    if (vensters().resultaat_tonen)
        vensters().resultaat_tonen();
    const std::size_t mislukt = list_zuded_run().mislukte_regels.size();
    if (mislukt == 0)
        status(u"list.calc.gereed", {Kastcodevoorstatusbar()});
    else
        status(u"list.calc.gereed_met_fouten", {Kastcodevoorstatusbar(), QString::number(mislukt), mislukte_tags(cells)});
}

}  // namespace

void installeer_velmolijst_vensters(VelmolijstVensters v) { vensters() = std::move(v); }
bool velmolijst_berekening_loopt() { return loopt(); }

namespace {
std::atomic<bool> laatst_voltooid{false};
}  // namespace

bool velmolijst_laatst_voltooid() { return laatst_voltooid.load(); }

void bereken_velmolijst(bool domberekenen, bool zonder_info)
{
    ListCells cells;
    bereken_velmolijst(domberekenen, zonder_info, cells);
}

void bereken_velmolijst(bool domberekenen, bool zonder_info, ListCells &cells)
{
    // Asked for while a run goes on on another thread (the list's own background run included).
    if (files::berekening_elders_bezig() || loopt()) {
        vraag(u"list.calc.al_bezig");
        return;
    }
    loopt() = true;
    list_run_state().geannuleerd_in_melding = false;
    cel_correcties_wissen();
    // Whatever ends the run, the next one may start, and the walks' pool sleeps: no batch comes
    // before the next run.
    const std::unique_ptr<bool, void (*)(bool *)> vrijgeven(&loopt(), [](bool *running) {
        *running = false;
        rekenploeg().rusten();
    });
    // Every row's device asks for the rating series: their files are checked once a run.
    const engineering::RatingSeriesEenmaal reeksen;
    // A notice raised for row after row is shown once; the end of the run says for how many.
    const platform::MessageGathering meldingen;
    platform::interaction().set_busy(true);
    Rekenstand run;
    run.domberekenen = domberekenen;
    run.zonder_info = zonder_info;
    // The roll-up sums a plain list in one walk; the network sums board by board.
    board_rollup().is_lijst_domberekenen = domberekenen;
    bool voltooid = false;
    laatst_voltooid = false;
    if (start(run, cells)) {
        // The walks of a network run pass the unchanged rows of other boards without reading them
        // again. List mode walks the list too few times for that to pay: keeping what a row's first
        // reading would put back costs more than reading it once more.
        std::optional<RijHergebruik> hergebruik;
        if (!domberekenen)
            hergebruik.emplace();
        voltooid = domberekenen ? lijstmodus(run, cells) : netwerkmodus(run, cells, vensters().resultaat_gereed_zetten);
        voorlopige_weigeringen_afsluiten(voltooid || !(velmo_annulering_gevraagd() || list_run_state().geannuleerd_in_melding));
    }
    if (voltooid) {
        // Only a network run leaves a load for the transformer module.
        if (!domberekenen)
            overdrachtswaarden_van_netwerk_zetten();
        voltooien(run, cells);
    }
    laatst_voltooid = voltooid && !gestopt();
    // Step E: every run ends here, also after a stop or a failed check.
    if (gestopt())
        status(u"list.calc.gestopt");
    // A run that Cancel stopped is put back whole: no summary of rows and notices it dropped.
    if (laatst_voltooid || (!velmo_annulering_gevraagd() && !list_run_state().geannuleerd_in_melding))
        run_samenvatten(cells, meldingen);
    if (vensters().knoppen)
        vensters().knoppen(!domberekenen, true);
    // After the buttons: a run that ended without its result after it wrote over the records
    // leaves the list not calculated.
    if (!voltooid && run.schrijft_records && vensters().resultaat_vervallen)
        vensters().resultaat_vervallen();
    services::icontaskbar_gereed_endaarna_pauzestand(true, run.run_fout);
    platform::interaction().set_busy(false);
}

}  // namespace velmo::list
