// The DC trunk's Calculate press, its load codes, example, totals and sub-trunk powers; the
// sizing itself is in dc_calculate_sizing.cpp.
#include "trunk/dc_trunk.h"

#include "engineering/input_guards.h"
#include "engineering/shared_settings.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/taskbar_progress.h"
#include "trunk/branch_count.h"
#include "trunk/calculate_press.h"
#include "trunk/dc_sizing_steps.h"
#include "trunk/sub_trunk_steps.h"
#include "trunk/trunk_calculate.h"
#include "trunk/trunk_status.h"
#include "trunk/trunk_totals.h"

#include <utility>

namespace velmo::trunk {

namespace {

int dc_volgnr = 0;
const platform::StateReset dc_volgnr_reset{[] { dc_volgnr = 0; }};
// A branch linked outside the trunks is told once a run, not on every refill of the rows.
bool dc_nummer_fout_getoond = false;
const platform::StateReset dc_nummer_fout_reset{[] { dc_nummer_fout_getoond = false; }};

constexpr int dc_codes[] = {201, 202, 203, 211, 212, 221, sub_trunk_code};
// The trunk module's calculation type.
constexpr int dc_trunk_module = 4;

} // namespace

int &dc_stamvelmo_volgnr() { return dc_volgnr; }

int dc_sub_circuit_uit_item(int item) { return item >= 0 && item < 7 ? dc_codes[item] : 0; }

int dc_item_uit_circuit(int circuit)
{
    for (int i = 0; i < 7; ++i)
        if (dc_codes[i] == circuit)
            return i;
    return 0;
}

bool dc_telt_in_pass(int circuit, int pass)
{
    if (pass == 1)
        return circuit == 201;
    return circuit == 201 || circuit == 202 || circuit == 221;
}

bool dc_voorbeeld_in_lege_hoofdtrunk()
{
    model::DataModel &m = model::data_model();
    {
        const model::lijst21 &t = std::as_const(m.trunk_DC)[0];
        for (int i = 1; i <= 56; ++i)
            if (t.main_lengte[i] != 0 || (i <= 55 && (t.sub_kw[i] != 0 || t.sub_lengte[i] != 0)))
                return false;
    }
    model::lijst21 &t = m.trunk_DC[0];
    t.aantal_aftakkingen = 15;
    for (int i = 1; i <= 15; ++i) {
        t.main_lengte[i] = 5.0;
        t.sub_circuit[i] = 201;
        t.sub_kw[i] = 5.0;
        t.sub_lengte[i] = 5.0;
    }
    for (int i : {3, 4, 9})
        t.sub_circuit[i] = 202;
    t.sub_circuit[12] = 221;
    return true;
}

double bereken_totale_vermogen_stamvelmo_DC(int nr, double &L1, double &L2, double &L3)
{
    L1 = L2 = L3 = 0;
    if (nr < 0 || nr > model::max_stamvelmo)
        return 0;
    // Read only: asking for the total of a trunk never written creates no row of it.
    const model::lijst21 &t = std::as_const(model::data_model().trunk_DC)[nr];
    double totaal = 0;
    for (int j = 1; j <= 55; ++j) {
        const int c = t.sub_circuit[j];
        if (c == sub_trunk_code) {
            // Sub-trunks hang from the main trunk only; a number outside the trunks is not followed.
            const int s = t.sub_stamvelmonr_aftakking[j];
            if (nr == 0 && is_sub_trunk_nr(s)) {
                double s1 = 0, s2 = 0, s3 = 0;
                totaal += bereken_totale_vermogen_stamvelmo_DC(s, s1, s2, s3);
            }
        } else if (c != 211 && c != 212) {
            totaal += t.sub_kw[j];
        }
    }
    L1 = totaal;
    return totaal;
}

void zet_dc_substamvelmo_vermogens(int v)
{
    if (v < 0 || v > model::max_stamvelmo)
        return;
    model::DataModel &m = model::data_model();
    model::lijst21 &t = m.trunk_DC[v];
    bepaal_variabele_aantal_aftakkingen(t);
    t.fasenr_bij_verdelen_overdefasen = 0;
    if (v == 0)
        sub_vermogens_zetten(dc_sub_trunk_records(m), v, bereken_totale_vermogen_stamvelmo_DC, [](int n) {
            if (!std::exchange(dc_nummer_fout_getoond, true))
                services::toon_bericht(u"trunk.sub.nummer_fout", {QString::number(n)});
        });
    t.totale_vermogen_stamvelmo =
        bereken_totale_vermogen_stamvelmo_DC(v, t.totale_vermogen_stamvelmo_L1, t.totale_vermogen_stamvelmo_L2,
                                             t.totale_vermogen_stamvelmo_L3);
}

void zet_dc_basis_op_dc(int v)
{
    if (v < 0 || v > model::max_stamvelmo)
        return;
    model::DataModel &m = model::data_model();
    for (model::lijst1 *basis : {&m.basis_geg_trunk_DC[v], &m.basis_geg_branch_DC[v]}) {
        basis->acdc_is_ac = false;
        basis->fasen_is_3 = false;
    }
}

namespace {

// DC trunk `v` refused or stopped: none of its results stay, and a main trunk's sub-trunks, which
// it does not feed, keep none either. A press refused while another calculation holds the program
// touches nothing: that run is using the records.
void dc_zonder_resultaten(int v, bool geweigerd = false)
{
    if (geweigerd && files::berekening_loopt())
        return;
    wis_dc_resultaten(v);
    if (v != 0)
        return;
    const model::lijst21 &hoofd = std::as_const(model::data_model().trunk_DC)[0];
    for (int i = 1; i <= hoofd.aantal_aftakkingen; ++i)
        if (const int s = gekoppelde_substamvelmo(hoofd, i))
            wis_dc_resultaten(s);
}

// The sizing of a press on DC trunk `v`, after its sub-trunks' powers, then of its sub-trunks:
// true when a branch or a segment of trunk `v` could not be sized.
bool dc_passen(int v, const StamvelmoBerekenStappen &stappen)
{
    platform::UserInteraction &ui = platform::interaction();
    zet_dc_substamvelmo_vermogens(v);
    doe_stap(stappen.rijen_zetten);
    ui.set_busy(true);
    engineering::zet_huidigeberekeningstype_actief(dc_trunk_module);
    doe_stap(stappen.menu_bijwerken);
    services::icontaskbarprograss_update(10);
    zet_status(services::interface_text(u"trunk.status.pass1"));

    const DcStop stop = bereken_dc_segmenten_en_takken(v);
    const bool gestopt = stop.tak || stop.trunk;

    services::icontaskbarprograss_update(30);
    // Sub-trunks hang from the main trunk only; each is fed at its branch point as now calculated.
    // One that cannot be sized keeps its own stop, shown on its page and by its own Calculate, and
    // the others are still fed. A trunk that stopped keeps none of its results, neither of a run
    // before nor its own incomplete ones; a main trunk that stopped gives no feed: its sub-trunks
    // show nothing of a run on the main trunk as it was before.
    if (gestopt)
        dc_zonder_resultaten(v);
    else if (v == 0)
        subs_voeden_en_berekenen(std::as_const(model::data_model().trunk_DC), v, overnemen_dc_fromtrunk_to_trunk,
                                 [](int s) {
                                     zet_dc_substamvelmo_vermogens(s);
                                     const DcStop sub = bereken_dc_segmenten_en_takken(s);
                                     if (sub.tak || sub.trunk)
                                         wis_dc_resultaten(s);
                                     return false;
                                 });
    doe_stap(stappen.resultaten_tonen, gestopt);
    services::icontaskbarprograss_update(70);
    if (!gestopt)
        zet_status(services::interface_text(u"trunk.status.pass3"));
    services::icontaskbarprograss_update(90);
    ui.set_busy(true);
    return gestopt;
}

} // namespace

DcBerekenUitkomst bereken_knop_dc_stamvelmo(int v, const StamvelmoBerekenStappen &stappen)
{
    if (v < 0 || v > model::max_stamvelmo)
        return {};
    model::DataModel &m = model::data_model();
    // Refused before the passes, the trunk keeps none of a run before's results.
    if (std::as_const(m.basis_geg_trunk_DC)[v].Unet <= 0) {
        services::toon_bericht(u"trunk.dc.geen_spanning");
        dc_zonder_resultaten(v, true);
        return {};
    }
    // A supply kind the trunk has no source for (a list's, a station zuded's, a list row's) is
    // refused before the passes, never sized as a trunk without short circuit.
    const model::lijst1 &voeding = std::as_const(m.basis_geg_trunk_DC)[v];
    if (!voeding.doeGeenKortsluitberekening
        && !engineering::check_voeding_berekenbaar(dc_module, dc_voeding_context, QString(), voeding)) {
        dc_zonder_resultaten(v, true);
        return {};
    }
    const BerekenKnopSoort soort{
        .starthint = model::NoticeFlag::getoond_starthint_u2, .weer_melden = std::nullopt, .venster = dc_trunk_venster};
    // The summary ends in the criterion as the window shows it, " -" when the press stopped.
    bool gestopt = false;
    return bereken_knop_verloop(
        stappen, soort, [v, &stappen, &gestopt] { return gestopt = dc_passen(v, stappen); },
        [v, &m, &gestopt] {
            const QString kriterium = dc_totalen(v).kriterium;
            return samenvatting_van(m.trunk_DC, v, gestopt || kriterium.isEmpty() ? QStringLiteral(" -") : kriterium);
        });
}

} // namespace velmo::trunk
