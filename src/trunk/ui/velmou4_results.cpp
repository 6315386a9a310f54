// Calculate in the trunk window and what it shows afterwards: the sizes and ratings of the rows,
// the totals and the feed's results, and the rows' results reset to " -" while they are stale.
#include "engineering/section_texts.h"
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "trunk/branch_device_text.h"
#include "trunk/ring_closing.h"
#include "trunk/trunk_calculate.h"
#include "trunk/ring_states.h"
#include "trunk/trunk_result.h"
#include "trunk/ui/trunk_row_setup.h"
#include "trunk/ui/velmou4_form.h"

#include "ui_velmou4_form.h"

#include <QLineEdit>
#include <QScrollArea>

namespace velmo::trunk {

namespace {

void zet_veld(QLineEdit *edit, const QString &text)
{
    if (edit && edit->text() != text)
        edit->setText(text);
}

QString waarde(const std::optional<double> &value)
{
    return value ? services::double_to_label(*value, false, false, 0, 1) : QStringLiteral(" -");
}

// The fault number a size out of range is reported with: one per branch row up to row 41, the
// number of row 41 beyond it, and one per segment.
int foutnummer_aftakking(int n) { return 67710 + std::min(n, 41); }
int foutnummer_segment(int n) { return 67759 + n; }

} // namespace

void Tvelmou4_form::schermbijwerken_metberekendegegevens_u4(bool &fout)
{
    model::DataModel &m = model::data_model();
    const int v = m.stamvelmo_volgnr;
    const model::lijst41 &t = std::as_const(m).trunk[v];
    model::lijst2 &zlk_branch = m.zlk_branch[v];
    model::lijst2 &zlk_trunk = m.zlk_trunk[v];
    const model::lijst1 &basis_branch = std::as_const(m).basis_geg_branch[v];
    const model::lijst1 &basis_trunk = std::as_const(m).basis_geg_trunk[v];
    const model::lijst5 &schakeling_branch = std::as_const(m).schakeling_branch[v];
    const model::lijst5 &schakeling_trunk = std::as_const(m).schakeling_trunk[v];
    for (int n = 1; n <= aantal_rijen; ++n) {
        zlk_branch.doorsnedenr = t.sub_doorsnedenr[n];
        zlk_branch.parallel = t.sub_parallel[n];
        zlk_branch.lengte = t.sub_lengte[n];
        if (zlk_branch.doorsnedenr >= 1 && zlk_branch.lengte > 0)
            zet_veld(rij(n).edit(Kolom::E_doorsnede_sub),
                      engineering::maak_string_van_velmo_doorsnede(4, 42, QString(), foutnummer_aftakking(n), basis_branch, zlk_branch,
                                                                   schakeling_branch, false, fout));
    }
    for (int n = 1; n <= aantal_rijen; ++n)
        zet_veld(rij(n).edit(Kolom::E_fuse_sub), tak_zekering_tekst(t, n));
    const int minimum = zlk_trunk.doorsnedemin_gekozen;
    for (int n = 1; n <= aantal_rijen; ++n) {
        zlk_trunk.doorsnedenr = t.main_doorsnedenr[1][n];
        zlk_trunk.parallel = t.main_parallel[1][n];
        if (zlk_trunk.doorsnedenr >= minimum && t.aantal_aftakkingen >= n)
            zet_veld(rij(n).edit(Kolom::E_doorsnede_main),
                      engineering::maak_string_van_velmo_doorsnede(4, 41, QString(), foutnummer_segment(n), basis_trunk, zlk_trunk,
                                                                   schakeling_trunk, false, fout));
    }
    // A closing segment no run sized (a ring refused for its length) keeps what it showed.
    if (t.ring == 2 && t.main_doorsnedenr[1][56] >= 1) {
        zlk_trunk.doorsnedenr = t.main_doorsnedenr[1][56];
        zlk_trunk.parallel = t.main_parallel[1][56];
        zet_veld(rij(56).edit(Kolom::E_doorsnede_main),
                  engineering::maak_string_van_velmo_doorsnede(4, 41, QString(), foutnummer_segment(56), basis_trunk, zlk_trunk,
                                                               schakeling_trunk, false, fout));
    }
}

bool Tvelmou4_form::clear_results(bool fout, bool streep)
{
    // The totals belong to the rows' results: they go with them.
    if (fout || streep)
        zet_totalen(false);
    return wis_rij_resultaten(rijen_, fout, streep);
}

void Tvelmou4_form::toon_uitkomst(bool gestopt)
{
    // A run refused or stopped left the trunk no results: the sizes its records keep are no
    // result of it.
    if (gestopt) {
        clear_results(false, true);
        return;
    }
    bool fout = false;
    schermbijwerken_metberekendegegevens_u4(fout);
    zet_totalen();
}

void Tvelmou4_form::resultaten_verouderd()
{
    vergeet_stamvelmo_resultaat();
    clear_results(false, true);
}

void Tvelmou4_form::zet_totalen(bool getoond)
{
    const StamvelmoResultaat &r = stamvelmo_resultaat();
    const bool eigen = getoond && r.stamvelmo == model::data_model().stamvelmo_volgnr;
    Ui::velmou4_form &ui = *ui_;
    const auto als_eigen = [eigen](const std::optional<double> &value) { return eigen ? value : std::nullopt; };
    zet_veld(ui.E_kw_totaal, waarde(als_eigen(r.kw_totaal)));
    zet_veld(ui.E_m_totaal, waarde(als_eigen(r.m_totaal)));
    zet_veld(ui.E_dU_totaal, waarde(als_eigen(r.dU_totaal)));
    // Single-phase loads on a three-phase trunk: the drop shown is that of the worst phase.
    ui.E_dU_totaal->setToolTip(eigen && r.du_fase >= 1
                                   ? services::interface_text(u"trunk.velmou4.du_fase", {QString::number(r.du_fase)})
                                   : QString());
    zet_veld(ui.E_A_totaal, waarde(als_eigen(r.A_totaal)));
    // The largest current is what the trunk's devices must break: rounded up, never down.
    const std::optional<double> ik_max = als_eigen(r.kortsluitstroom_max);
    zet_veld(ui.E_kortsluitstroom_max,
             ik_max ? services::double_to_label_naar_boven(*ik_max, false, 0, 1) : QStringLiteral(" -"));
    zet_veld(ui.E_kortsluitstroom_min, waarde(als_eigen(r.kortsluitstroom_min)));
    // A ring's end: the open state its smallest current came from.
    const int n = std::as_const(model::data_model().trunk)[model::data_model().stamvelmo_volgnr].aantal_aftakkingen;
    ui.E_kortsluitstroom_min->setToolTip(eigen && n >= 1 && n <= 55 ? ring_geopend_tekst(r.ring_geopend[std::size_t(n)])
                                                                    : QString());
    zet_veld(ui.E_kriterium, eigen ? r.kriterium : QStringLiteral(" -"));
    zet_veld(ui.E_fuse_main, eigen && !r.fuse_main.isEmpty() ? r.fuse_main : QStringLiteral(" -"));
    // By how much the trunk overruns its drop limit, width 4 with 2 decimals.
    const bool boven_grens = eigen && r.du_boven_grens.has_value();
    ui.L_mag_kleiner_aantal2->setText(
        boven_grens ? services::interface_text(u"trunk.velmou4.du_boven_grens",
                                               {QString::number(*r.du_boven_grens, 'f', 2).rightJustified(4)})
                    : QString());
    ui.L_mag_kleiner_aantal2->setVisible(boven_grens);
    ui.L_kortsluitlengteoverflow->setVisible(eigen && r.kortsluitlengte_overschreden);
    ui.E_fuse_main->setToolTip(eigen ? r.fuse_main_hint : QString());
    // The run's summary in the rows' hint goes with the totals.
    if (!eigen)
        samenvatting_.forget(*ui.ScrollBox1);
}

void Tvelmou4_form::B_CalculateClick()
{
    // A refused entry leaves nothing to calculate on what was typed.
    if (!binder_->finish_pending())
        return;
    Ui::velmou4_form &ui = *ui_;
    StamvelmoBerekenStappen stappen;
    stappen.knoppen = [this](bool aan) { enable_bereken_knoppen_u4(*this, aan); };
    stappen.rijen_zetten = [this] { zet_stamvelmo_controls(); };
    stappen.menu_bijwerken = [] { velmou4_print_menu(); };
    stappen.starthint_verbergen = [this] { starthier_u4_visible(*this); };
    stappen.resultaten_tonen = [this](bool gestopt) { toon_uitkomst(gestopt); };
    const StamvelmoBerekenUitkomst uitkomst = bereken_knop_stamvelmo(stappen);
    if (uitkomst.uitgevoerd) {
        samenvatting_.show(*ui.ScrollBox1, uitkomst.samenvatting.trimmed());
        if (uitkomst.gestopt && sluitstuk_zonder_lengte(std::as_const(model::data_model().trunk)[model::data_model().stamvelmo_volgnr]))
            toon_sluitstuk(rijen_, *ui.ScrollBox1);
    }
}

} // namespace velmo::trunk
