// The row evaluator of the list calculation: every ordinary row sized, its price and mounting
// time when the run includes prices, rows linked to a trunk through the trunk calculation, its
// export record and result lines, and the walk's totals of length, current, power, energy
// and price.
#include "list/run/list_zuded_run.h"
#include "list/cells/list_cell_helpers.h"

#include "engineering/conductor_loss.h"
#include "engineering/converter_input.h"
#include "engineering/input_guards.h"
#include "engineering/zuded_price.h"
#include "list/walk/list_board_rollup.h"
#include "list/walk/list_hierarchy.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "list/checks/list_table_checks.h"
#include "list/run/list_parallel_rows.h"
#include "list/run/list_result_text.h"
#include "list/run/list_sizing_memo.h"
#include "list/run/list_trunk_row.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/size_indexed.h"
#include "sizing/list_row_source.h"
#include "platform/message_run.h"
#include "platform/user_interaction.h"
#include "services/guarded_math.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"
#include "transformer/transformer_impedance.h"

#include <cmath>
#include <optional>

namespace velmo::list {

namespace {

constexpr double wortel_drie = 1.7320508075688772;

// A trunk row's price is the trunk calculation's.
void prijs_en_montagetijd(RowEvaluation &e, bool prijzen)
{
    model::lijst2 &K = e.zlk;
    const bool geldig = K.doorsnedenr >= 1 && K.doorsnedenr <= model::max_size_nr;
    if (!model::program_state().berekenen_incl_prijsinformatie || !geldig || !prijzen) {
        K.netto_prijs = 0;
        K.montage_tijd = 0;
        return;
    }
    const QString tag = s_tagnr(e.cells, e.row);
    // A zuded without a price is counted and the row goes on.
    bool fout = false;
    engineering::velmo_prijs(module_lijst, plaats_regel, tag, e.basis, K, e.zlk_r2, e.schakeling, 51356, fout);
    if (fout)
        ++list_zuded_run().eenvelmoprijs_konnietwordenberekend;
    fout = false;
    engineering::velmo_montagetijd(module_lijst, plaats_regel, tag, e.basis, K, e.zlk_r2, e.schakeling, 51357, fout);
    if (fout)
        ++list_zuded_run().eenvelmoprijs_konnietwordenberekend;
}

struct Groep {
    double &stroom, &kw, &kwh, &kvar, &kva;
};

Groep groep(ListTotals &t, bool ups, bool pv)
{
    if (ups)
        return {t.stroomtotaal_gelijktijdig_klemmen_UPS, t.kWtotaal_gelijktijdig_klemmen_UPS,
                t.kWhtotaal_gelijktijdig_klemmen_UPS, t.kVArtotaal_gelijktijdig_klemmen_UPS,
                t.kVAtotaal_gelijktijdig_klemmen_UPS};
    if (pv)
        return {t.stroomtotaal_gelijktijdig_klemmen_PV, t.kWtotaal_gelijktijdig_klemmen_PV,
                t.kWhtotaal_gelijktijdig_klemmen_PV, t.kVArtotaal_gelijktijdig_klemmen_PV,
                t.kVAtotaal_gelijktijdig_klemmen_PV};
    return {t.stroomtotaal_gelijktijdig_klemmen, t.kWtotaal_gelijktijdig_klemmen, t.kWhtotaal_gelijktijdig_klemmen,
            t.kVArtotaal_gelijktijdig_klemmen, t.kVAtotaal_gelijktijdig_klemmen};
}

// A single-phase row's active power on the phases its L123 cell names.
void per_fase(ListTotals &t, const QString &fasen, double kw)
{
    const QString f = fasen.trimmed().toUpper();
    const bool l1 = f == QLatin1String("L1"), l2 = f == QLatin1String("L2"), l3 = f == QLatin1String("L3");
    const bool l12 = f == QLatin1String("L12"), l13 = f == QLatin1String("L13"), l23 = f == QLatin1String("L23");
    if (!(l1 || l2 || l3 || l12 || l13 || l23)) {
        t.kWtotaal_gelijktijdig_klemmen_L1 += kw / 3;
        t.kWtotaal_gelijktijdig_klemmen_L2 += kw / 3;
        t.kWtotaal_gelijktijdig_klemmen_L3 += kw / 3;
        return;
    }
    t.kWtotaal_gelijktijdig_klemmen_L1 += l1 ? kw : (l12 || l13) ? kw / 2 : 0;
    t.kWtotaal_gelijktijdig_klemmen_L2 += l2 ? kw : (l12 || l23) ? kw / 2 : 0;
    t.kWtotaal_gelijktijdig_klemmen_L3 += l3 ? kw : (l13 || l23) ? kw / 2 : 0;
}

void totalen(RowEvaluation &e, bool tweede_velmo)
{
    ListTotals &t = list_zuded_run().printer_velmo_totaal;
    model::lijst1 &B = e.basis;
    const model::lijst2 &K = e.zlk;
    const model::lijst5 &S = e.schakeling;
    const double U = B.Unet;
    double i = B.nom_stroom * e.belasting * e.gelijktijdigheid;
    if (K.parallel >= 1 && e.belasting > 0.001 && B.kW > 0) {
        const double ib = B.nom_stroom * e.belasting;
        // The zuded's loss as a share of what the row draws; zlk_R holds its parallel cables
        // together already.
        const double r = engineering::geleiderverlies_w(ib, K.zlk_R, B, S) / (B.kW * 1000 * e.belasting);
        i *= 1 + r;
    }
    i *= transformer::bereken_verliezen_voor_berekening_trafo(model::data_model().rail, false);
    const double cos = B.cosphi;
    // A converter draws from the board at its own power factor, with its losses where it stands
    // ahead of the zuded, as the single zuded counts it.
    const engineering::SupplySide voeding = engineering::fo_voedingszijde(S, i, cos);
    const double ip = i * voeding.losses;
    const double it = voeding.current;
    const double sin = B.acdc_is_ac ? services::cos_naar_sin(cos) : 0;
    const bool generator = model::is_generator_kw(S), pv = model::is_PV_kw(S), ups = model::is_UPS(S);
    if (generator || pv) {
        t.stroomtotaal_gelijktijdig_klemmen += 0.07;
        t.kWtotaal_gelijktijdig_klemmen += 0.1;
        t.kVArtotaal_gelijktijdig_klemmen += 0.1;
        t.kVAtotaal_gelijktijdig_klemmen += 0.1;
        t.kWtotaal_gelijktijdig_klemmen_L1 += 0.03;
        t.kWtotaal_gelijktijdig_klemmen_L2 += 0.03;
        t.kWtotaal_gelijktijdig_klemmen_L3 += 0.03;
    }
    t.lengte += K.lengte;
    if (generator || tweede_velmo)
        return;
    int ud = e.unet_voeding;
    engineering::check_spanning_delen_door_nul(9922, 0, ud, u"list.size.spanning_totaal");
    const int p = std::clamp(geheel_getal(e.cells.text(e.row, kolom::param)).value_or(1), 1, model::max_stamvelmo);
    t.harmonischen_gelijktijdig_klemmen += std::as_const(model::data_model().zlk_paramset)[p].harmonischen / 100.0
        * (B.fasen_is_3 ? wortel_drie : 1) * U * ip * cos / 1000;
    if (B.fasen_is_3) {
        Groep g = groep(t, ups, pv && !ups);
        g.stroom += U * it / ud;
        g.kw += wortel_drie * U * ip * cos / 1000;
        g.kwh += e.uren * wortel_drie * U * ip * cos / 1000;
        g.kvar += wortel_drie * U * ip * sin / 1000;
        g.kva += wortel_drie * U * ip / 1000;
        if (!pv && !ups) {
            t.kWtotaal_gelijktijdig_klemmen_L1 += wortel_drie * U * ip * cos / 3000;
            t.kWtotaal_gelijktijdig_klemmen_L2 += wortel_drie * U * ip * cos / 3000;
            t.kWtotaal_gelijktijdig_klemmen_L3 += wortel_drie * U * ip * cos / 3000;
        }
        return;
    }
    if (!pv && !ups && !B.acdc_is_ac)
        B.cosphi = 1.0;
    const double c = B.cosphi;
    Groep g = groep(t, ups, pv && !ups);
    g.stroom += it / wortel_drie * U / ud;
    g.kw += U * ip * c / 1000;
    g.kwh += U * e.uren * ip * c / 1000;
    g.kvar += U * ip * sin / 1000;
    g.kva += U * ip / 1000;
    if (!pv && !ups)
        per_fase(t, e.cells.text(e.row, kolom::l123), U * ip * c / 1000);
}

void na_de_maat(RowEvaluation &e, double motor_kw, bool prijzen)
{
    ListRunState &run = list_run_state();
    // Sized: an earlier walk's refusal of it no longer stands.
    list_zuded_run().voorlopig_mislukt.erase(e.row);
    lijstbron_vastleggen(e.row, lijstbron_van_rij(e.walk, e.row), e.basis);
    prijs_en_montagetijd(e, prijzen);
    if (run.stop_direct)
        return;
    if (!export_en_resultaatregels(e, motor_kw)) {
        e.gestopt = true;
        return;
    }
    const bool tweede_velmo = run.vermogens_niet_optellen_ivm_istweedevelmo;
    totalen(e, tweede_velmo);
    // The row's motors feed a fault at its board back; a second zuded of the row is no motor more.
    if (!tweede_velmo)
        e.walk.motoren += sizing::motoren_van_circuit(e.basis, e.schakeling);
    if (model::program_state().berekenen_incl_prijsinformatie && !tweede_velmo) {
        ListTotals &t = list_zuded_run().printer_velmo_totaal;
        t.prijs += e.zlk.netto_prijs;
        t.montagetijd += e.zlk.montage_tijd;
    }
}

// List mode does not size the boards' supplies for the user to judge: in each of its walks (the
// roll-up's too) the row that feeds a sub-distributor is sized without boxes of its own (each
// question takes its default answer); when it cannot be sized it is marked in the result and
// named with the others at the end.
class StilleVoedingsrij {
public:
    explicit StilleVoedingsrij(const RowEvaluation &e)
        : aan_(board_rollup().is_lijst_domberekenen
               && (zoek_kastnr_bij_kastnaam(1, e.tag) > 0 || zoek_kastnr_bij_kastnaam(2, e.tag) > 0))
    {
        if (aan_)
            vorige_ = platform::install_thread_interaction(&platform::silent_interaction());
    }
    ~StilleVoedingsrij()
    {
        if (aan_)
            platform::install_thread_interaction(vorige_);
    }
    StilleVoedingsrij(const StilleVoedingsrij &) = delete;
    StilleVoedingsrij &operator=(const StilleVoedingsrij &) = delete;

private:
    bool aan_ = false;
    platform::UserInteraction *vorige_ = nullptr;
};

// The run's memory of sizings takes this walk's: its largest values are kept apart and go into
// the walk's as the sizing adds them; the trays take the row once it is sized.
bool maat_uit_geheugen(RowEvaluation &e, double &motor_kw, quint64 meldingen_voor)
{
    MaatGeheugen *geheugen = maat_geheugen();
    if (geheugen == nullptr)
        return false;
    const auto stil = [&] {
        return platform::messages_on_this_thread() == meldingen_voor && !e.gestopt && e.zlk.doorsnedenr != 0;
    };
    GrootsteVanRegel w;
    if (!geheugen->bepalen(e, motor_kw, w, stil))
        return false;
    GrootsteAfgaand g = grootste_afgaand(e.walk.uitkomst);
    tel_grootste_zekering(g, w);
    tel_grootste_waarden(g, w, e.row);
    if (!e.gestopt && e.zlk.doorsnedenr != 0)
        goten_vullen(e);
    return true;
}

}  // namespace


void evaluate_script_velmo(RowEvaluation &e)
{
    ListRunState &run = list_run_state();
    e.gestopt = false;
    list_zuded_run().script_type = 1;
    e.zlk.max_afstand = model::data_model().zlk_supply.max_afstand;
    // A row whose sizes are kept shows its power as it stands.
    double motor_kw = e.basis.kW;
    // The row's errors are gathered by kind over the run and named by its tag.
    const QString tag = s_tagnr(e.cells, e.row);
    const platform::GatheringRow genoemd(tag.isEmpty() ? s_rij(e.row) : tag);
    const int stamvelmo = rij_is_stamvelmo(e.cells, e.row);
    if (stamvelmo >= 1) {
        if (!stamvelmo_regel_berekenen(e, stamvelmo))
            return;
        motor_kw = e.basis.kW;
    } else if (!e.maten_behouden) {
        const quint64 meldingen_voor = platform::messages_on_this_thread();
        // Sized again: whatever an earlier walk found for it is no verdict now.
        list_zuded_run().voorlopig_mislukt.erase(e.row);
        std::optional<platform::HoldErrors> voorlopig;
        if (voorlopige_walk(e.walk))
            voorlopig.emplace();
        {
            const StilleVoedingsrij stil(e);
            if (!maat_uit_geheugen(e, motor_kw, meldingen_voor))
                bepaal_velmodoorsnede_tijdens_evaluate_script_velmo(e, motor_kw);
        }
        const bool mislukt = e.gestopt || e.zlk.doorsnedenr == 0;
        // A refusal on what the feeders leave (their drop, their fault loop: the sizing did not
        // let its errors through) waits for the walks on the final feeders; a stop, and what the
        // row raised beside a size, stand.
        const bool wacht = voorlopig && voorlopig->holding() && mislukt && !run.stop_direct;
        if (voorlopig && !wacht)
            platform::show_held(voorlopig->take());
        if (mislukt) {
            const QString tag_cel = s_tagnr(e.cells, e.row);
            services::aantal_opgegeven_zoek_woorden = 1;
            services::opgegeven_zoek_woorden[1] = tag_cel;
            // The user's Stop in one of the row's messages ends the run; otherwise the row fails
            // alone: it keeps no size, the run names it at its end and the other rows go on.
            if (run.stop_direct) {
                services::icontaskbar_foutstand();
                e.gestopt = true;
                return;
            }
            e.gestopt = false;
            e.zlk.doorsnedenr = 0;
            e.zlk.parallel = 0;
            // It keeps the path it was refused behind: a copy to the single zuded is fed as the
            // list fed it, never by what an earlier walk (the roll-up's, of no source) left.
            lijstbron_vastleggen(e.row, lijstbron_van_walk(e.walk), e.basis);
            if (wacht)
                list_zuded_run().voorlopig_mislukt[e.row] = voorlopig->take();
            else {
                services::icontaskbar_foutstand();
                list_zuded_run().mislukte_regels.insert(e.row);
            }
            // It stays in the result, marked, with the message that stopped it.
            niet_berekende_regel(e, motor_kw, reden_in_woorden(platform::first_message_after(meldingen_voor)));
            return;
        }
    }
    na_de_maat(e, motor_kw, stamvelmo < 1);
}

void velmo_regel_afronden(RowEvaluation &e, double motor_kw) { na_de_maat(e, motor_kw, true); }

void lijstbron_vastleggen(int row, const sizing::ExtraImpedances &bron, const model::lijst1 &basis)
{
    model::DataModel &dm = model::data_model();
    model::lijst_regelbron b = sizing::als_regelbron(bron, model::program_state().trafomodule_verbonden_netwerk);
    // The board's strength as the row is sized: a later walk that only reads the row writes its own.
    b.kortsluitvermogen_voeding_max = basis.kortsluitvermogen_voeding_max;
    b.kortsluitvermogen_voeding_min = basis.kortsluitvermogen_voeding_min;
    b.kortsluitvermogen_voeding_max_onbegrensd = basis.kortsluitvermogen_voeding_max_onbegrensd;
    b.kortsluitvermogen_voeding_min_onbegrensd = basis.kortsluitvermogen_voeding_min_onbegrensd;
    if (row == 0)
        dm.lijstbron_supply = b;
    else if (row >= 1 && row <= model::max_stamvelmo)
        dm.lijstbron_grid[row] = b;
}

void installeer_list_calculation()
{
    set_list_evaluator(Evaluator::velmo, evaluate_script_velmo);
    installeer_parallelle_rijen();
    set_trunk_group_checks(stamvelmo_en_groep_checks);
}

}  // namespace velmo::list
