#include "list/walk/list_walk.h"

#include "list/walk/list_parallel_walk.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/program_state.h"
#include "model/shared_text.h"
#include "platform/message_run.h"
#include "platform/state_reset.h"
#include "platform/thread_interaction.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/dxf_drawing.h"
#include "services/language.h"
#include "services/taskbar_progress.h"

#include <algorithm>
#include <atomic>
#include <array>
#include <vector>

namespace velmo::list {

namespace {

std::array<EvaluatorFunction, 6> &evaluators()
{
    static std::array<EvaluatorFunction, 6> table;
    return table;
}

QString status_in_taal(const QString &nl, const QString &en, const QString &de)
{
    switch (services::taal) {
    case 0: return nl;
    case 1: return en;
    case 2: return de;
    default: return QString();
    }
}

void toon_status(const QString &text) { platform::interaction().set_status(text); }

// The level-1 and level-2 board codes in capitals. A network run walks some 850 times over the
// same boards, and making the set took as long as a lowest board's reading; the set is made
// again only when a code differs from the ones it was made from.
QSet<QString> kasten_laag12_van(const model::lijst55 &kast)
{
    struct Gemaakt {
        std::vector<QString> codes;  // level 1's, then level 2's, as they were
        int aantal1 = -1;
        QSet<QString> hoofdletters;
    };
    thread_local Gemaakt gemaakt;
    const int aantal1 = std::clamp(kast.coden_1stelaag_aantal, 0, 150);
    const int aantal = aantal1 + std::clamp(kast.coden_2delaag_aantal, 0, 150);
    const auto code = [&](int i) -> const QString & {
        return i < aantal1 ? kast.coden_1stelaag[i + 1] : kast.coden_2delaag[i - aantal1 + 1];
    };
    bool zelfde = gemaakt.aantal1 == aantal1 && int(gemaakt.codes.size()) == aantal;
    for (int i = 0; zelfde && i < aantal; ++i)
        zelfde = model::equal_text(code(i), gemaakt.codes[std::size_t(i)]);
    if (!zelfde) {
        gemaakt.codes.clear();
        gemaakt.hoofdletters.clear();
        for (int i = 0; i < aantal; ++i) {
            gemaakt.codes.push_back(code(i));
            gemaakt.hoofdletters.insert(code(i).toUpper());
        }
        gemaakt.aantal1 = aantal1;
    }
    return gemaakt.hoofdletters;
}

// The boards of the walk in capitals, as the kast record names them now.
void kasten_van_walk(WalkState &state)
{
    const model::lijst55 &kast = model::data_model().kast;
    state.kast0 = kast.coden_0delaag.toUpper();
    state.kasten_laag12 = kasten_laag12_van(kast);
    if (kast.codenr_1stelaag >= 0 && kast.codenr_1stelaag <= 150)
        state.kast1_actueel = kast.coden_1stelaag[kast.codenr_1stelaag].toUpper();
    if (kast.codenr_2delaag >= 0 && kast.codenr_2delaag <= 150)
        state.kast2_actueel = kast.coden_2delaag[kast.codenr_2delaag].toUpper();
}

}  // namespace

void walk_status_tonen(const ListWalk &walk)
{
    const QString suffix = walk.modus == modus::per_kast || walk.modus == modus::optellen
        ? QStringLiteral(" (") + walk.stap_nr + QLatin1Char('/') + walk.stap_aantal + QStringLiteral(")  ")
        : QString();
    toon_status(status_in_taal(walk.status_nl, walk.status_en, walk.status_de) + QStringLiteral(": ") + suffix);
    bool nr_ok = false, aantal_ok = false;
    const int nr = walk.stap_nr.toInt(&nr_ok);
    const int aantal = walk.stap_aantal.toInt(&aantal_ok);
    if (walk.voortgang >= 0)
        services::icontaskbar_voortgang(walk.voortgang);
    else if (nr_ok && aantal_ok && aantal > 0)
        services::icontaskbarprograss_update(100 * nr / aantal);
}

namespace {

void begin_walk(WalkState &state)
{
    ListWalk &walk = state.walk;
    ListRunState &run = list_run_state();
    walk.gestopt = false;
    run.print_de_energie_regel = false;
    walk.uitkomst = {};
    walk.regels_geevalueerd = 0;
    walk.aantal_motoren = walk.aantal_afsluiters = walk.aantal_voedingen = walk.aantal_overig =
        walk.aantal_instrumenten = 0;
    walk.lca_co2_som = walk.kwh_som = 0;
    walk.motoren = {};
    run.grootste_verbruiker_trafo = run.grootste_verbruiker_nsa = 0;
    run.grootste_aanloopstroom_trafo = run.grootste_aanloopstroom_nsa = 0;
    run.grootste_aanloopkw_trafo = run.grootste_aanloopkw_nsa = 0;
    state.unet_voeding = model::data_model().basis_geg_supply.Unet;

    kasten_van_walk(state);

    walk_status_tonen(walk);

    run.number_of_errors_lijst = 0;
    run.er_is_een_error = false;
    begin_walk_hergebruik(state);
}

// The end of a walk that ran to its loop test.
void end_walk(WalkState &state, int r)
{
    ListWalk &walk = state.walk;
    ListRunState &run = list_run_state();
    if (run.stop_direct)
        return;
    model::program_state().ingevulde_regels_aantal = r;
    if (run.number_of_errors_lijst >= 5) {
        toon_status(status_in_taal(QStringLiteral(" Gestopt na te veel fouten"), QStringLiteral(" Stopted after too many errors"),
                                   QStringLiteral(" Angehalten aufgrund zu vieler Fehler")));
        services::icontaskbar_foutstand();
        meld("list.walk.te_veel_fouten");
        run.stop_direct = true;
        return;
    }
    if (state.geteld == 0 && !walk.filter_0delaag && !walk.filter_1stelaag && !walk.filter_2delaag) {
        services::icontaskbar_foutstand();
        meld("list.walk.geen_regels");
        run.stop_direct = true;
        return;
    }
    if (run.number_of_errors_lijst > 0)
        toon_status(status_in_taal(QStringLiteral("          Gereed,   niet verder berekend ivm fouten"),
                                   QStringLiteral("          Ready,    not further calculated because of erros"),
                                   QStringLiteral("          Fertig,    nicht weiter berechnet weil Fehler")));
    if (walk.gestopt)
        toon_status(status_in_taal(QStringLiteral("          Gestopt"), QStringLiteral("          Stopped"),
                                   QStringLiteral("          Gestoppt")));
    if (state.geteld > 0 && walk.regels_geevalueerd == 0 && !walk.gestopt) {
        services::icontaskbar_foutstand();
        if (meld("list.walk.geen_tagnummers") == 2)
            run.stop_direct = true;
        else if (walk.modus == modus::singleline)
            services::dxf_footer();  // the single-line drawing is closed with what it holds
    }
}

}  // namespace

void set_list_evaluator(Evaluator evaluator, EvaluatorFunction function)
{
    evaluators()[static_cast<std::size_t>(evaluator)] = std::move(function);
}

const EvaluatorFunction &list_evaluator(Evaluator evaluator) { return evaluators()[static_cast<std::size_t>(evaluator)]; }

std::function<bool()> &velmo_annulering()
{
    static std::function<bool()> gevraagd;
    return gevraagd;
}

void set_velmo_annulering(std::function<bool()> gevraagd) { velmo_annulering() = std::move(gevraagd); }

namespace {

std::function<void()> &trafovenster_sluiten()
{
    static std::function<void()> installed;
    return installed;
}

const platform::StateReset trafovenster_reset{[] { trafovenster_sluiten() = {}; }};

}  // namespace

void installeer_trafovenster_sluiten(std::function<void()> sluiten) { trafovenster_sluiten() = std::move(sluiten); }

namespace {

// Set from a background run's start, where its window was closed, to its end.
std::atomic<bool> &trafovenster_dicht()
{
    static std::atomic<bool> dicht{false};
    return dicht;
}

}  // namespace

void trafovenster_dicht_voor_run(bool begin)
{
    if (begin && trafovenster_sluiten())
        trafovenster_sluiten()();
    trafovenster_dicht() = begin;
}

bool velmo_annulering_gevraagd()
{
    const std::function<bool()> &gevraagd = velmo_annulering();
    return gevraagd && gevraagd();
}

void lees_script(ListWalk &walk)
{
    ListCells cells;
    lees_script(walk, cells);
}

int laatste_regel_van_walk()
{
    // Row `laatste` + 1 is entered too: only its empty-field rule applies.
    return std::clamp(model::program_state().stringgrid_regels_aantal, 0, model::list_rows);
}

void voortgang_bij_regel(WalkState &state, int r)
{
    const ListWalk &walk = state.walk;
    if (walk.voortgang < 0 || walk.voortgang_tot <= walk.voortgang)
        return;
    const int laatste = std::max(laatste_regel_van_walk(), 1);
    const int waarde = walk.voortgang + (walk.voortgang_tot - walk.voortgang) * std::clamp(r, 0, laatste) / laatste;
    if (waarde <= state.voortgang_getoond)
        return;
    state.voortgang_getoond = waarde;
    services::icontaskbar_voortgang(waarde);
}

int lees_regels_vanaf(WalkState &state, int r, bool &gestopt_bij_regel)
{
    ListRunState &run = list_run_state();
    ListCells &cells = state.cells;
    const int laatste = laatste_regel_van_walk();
    while (run.number_of_errors_lijst < 5 && r <= laatste && !run.stop_direct) {
        r = volgende_rij_van_walk(state, r, laatste);
        voortgang_bij_regel(state, r);
        const int ingevuld = model::regel_u5_is_ingevuld(cells.table(), r);
        if (ingevuld == 1) {
            run.number_of_errors_lijst += 1;
            const QString tag = cells.text(r, kolom::tag);
            if (meld("list.walk.veld_leeg", {QString::number(r), tag}) == 2) {
                RowRead row;
                row.tag = tag;
                stop_bij_regel(row);
                gestopt_bij_regel = true;
                break;
            }
        }
        if (r > laatste || ingevuld != 0 || run.number_of_errors_lijst >= 5)
            continue;
        RowRead row;
        row.r = r;
        if (rij_van_andere_kast(state, row))
            continue;
        // The reader's errors of the row are gathered by kind over the run and named by its tag.
        const QString tag = cells.text(r, kolom::tag);
        const platform::GatheringRow genoemd(
            tag.isEmpty() ? services::catalogue_text(u"list.size.regel", services::taal) + QString::number(r) : tag);
        if (lees_regel_basis(state, row) == Flow::einde || lees_regel_typical(state, row) == Flow::einde
            || lees_regel_checks(state, row) == Flow::einde || evalueer_regel(state, row) == Flow::einde) {
            gestopt_bij_regel = true;
            break;
        }
    }
    return r;
}

bool rijen_van_walk(ListWalk &walk, ListCells &cells, std::vector<int> &rijen)
{
    WalkState state(walk, cells);
    kasten_van_walk(state);
    rijen.clear();
    const int laatste = laatste_regel_van_walk();
    const int aantal = rijen_te_bezoeken(state, laatste, &rijen);
    return aantal == int(rijen.size()) && (aantal > 0 || laatste == 0);
}

sizing::ExtraImpedances lijstbron_van_walk(const ListWalk &walk)
{
    return {walk.r_voeding_stepup_ups_max, walk.x_voeding_stepup_ups_max, walk.r_voeding_stepup_ups_min,
            walk.x_voeding_stepup_ups_min, walk.voeding_gen_min, walk.du_voor, walk.motoren_in_paar};
}

sizing::ExtraImpedances lijstbron_van_rij(const ListWalk &walk, int rij)
{
    sizing::ExtraImpedances bron = lijstbron_van_walk(walk);
    if (walk.voedingsrij_paden.isEmpty())
        return bron;
    const auto pad = walk.voedingsrij_paden.constFind(rij);
    if (pad == walk.voedingsrij_paden.cend())
        return bron;
    bron.r_max = pad->r_max;
    bron.x_max = pad->x_max;
    bron.motoren_in_paar = false;
    bron.motoren_eind = pad->motoren_eind;
    return bron;
}

void lees_script(ListWalk &walk, ListCells &cells)
{
    platform::UserInteraction &user = platform::interaction();
    user.set_busy(true);
    // The walk calculates with the station's records: its window closes, on its own thread. A
    // background run closed it as it started, and no command opens it while the run goes on:
    // its some 800 walks of a network run do not each wait for the user-interface thread.
    if (trafovenster_sluiten() && !trafovenster_dicht())
        platform::run_on_ui_thread(trafovenster_sluiten());
    WalkState state(walk, cells);
    begin_walk(state);
    bool gestopt_bij_regel = false;
    const int draden = velmolijst_rekendraden();
    const int r = draden > 1 && walk_kan_parallel(walk) ? lees_regels_parallel(state, draden, gestopt_bij_regel)
                                                        : lees_regels_vanaf(state, 0, gestopt_bij_regel);
    if (!gestopt_bij_regel)
        end_walk(state, r);
    einde_walk_hergebruik();
    user.set_busy(false);
}

}  // namespace velmo::list
