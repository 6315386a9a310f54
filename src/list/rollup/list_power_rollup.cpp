// The power roll-up of the sub-distributors: each board's rows are walked with the list's row
// evaluator, whose simultaneous totals of the walk are the board's power; the row feeding the
// board takes that power, then the boards above are walked with it.
#include "list/rollup/list_power_rollup.h"

#include "list/cells/list_cell_helpers.h"
#include "list/cells/list_cell_readers.h"
#include "list/walk/list_hierarchy.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_row_steps.h"
#include "list/walk/list_run_state.h"
#include "list/walk/list_walk.h"
#include "list/run/list_calculation_state.h"
#include "list/run/list_zuded_run.h"
#include "list/cells/load_type_codes.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/taskbar_progress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace velmo::list {

namespace {

constexpr double geen_vermogen = 0.0001;

// Apparent powers add as vectors: a board's kVA is √(ΣP² + ΣQ²) of its rows, never the plain sum
// of their kVA, which would give the feeding zuded a power factor its load does not have.
struct Sommen {
    double kw = 0, l1 = 0, l2 = 0, l3 = 0, kvar = 0, pv_kw = 0, pv_kvar = 0, ups_kw = 0, ups_kvar = 0, harm_kw = 0,
           asym_kw = 0;
    double kva() const { return std::hypot(kw, kvar); }
    double pv_kva() const { return std::hypot(pv_kw, pv_kvar); }
    double ups_kva() const { return std::hypot(ups_kw, ups_kvar); }
};

Sommen sommen_van(const ListTotals &t)
{
    Sommen s;
    s.kw = t.kWtotaal_gelijktijdig_klemmen;
    s.l1 = t.kWtotaal_gelijktijdig_klemmen_L1;
    s.l2 = t.kWtotaal_gelijktijdig_klemmen_L2;
    s.l3 = t.kWtotaal_gelijktijdig_klemmen_L3;
    s.kvar = t.kVArtotaal_gelijktijdig_klemmen;
    s.pv_kw = t.kWtotaal_gelijktijdig_klemmen_PV;
    s.pv_kvar = t.kVArtotaal_gelijktijdig_klemmen_PV;
    s.ups_kw = t.kWtotaal_gelijktijdig_klemmen_UPS;
    s.ups_kvar = t.kVArtotaal_gelijktijdig_klemmen_UPS;
    s.harm_kw = t.harmonischen_gelijktijdig_klemmen;
    return s;
}

void tel_fasen_op(Sommen &naar, const Sommen &van)
{
    naar.kw += van.kw;
    naar.l1 += van.l1;
    naar.l2 += van.l2;
    naar.l3 += van.l3;
}

// The reactive, PV and UPS powers; the active power is added with the phases.
void tel_kva_pv_ups_op(Sommen &naar, const Sommen &van)
{
    naar.kvar += van.kvar;
    naar.pv_kw += van.pv_kw;
    naar.pv_kvar += van.pv_kvar;
    naar.ups_kw += van.ups_kw;
    naar.ups_kvar += van.ups_kvar;
}

// A share of a board's power in whole percent (halves to even); 0 for a board without power.
int procent(double deel, double geheel) { return geheel > 0 ? int(std::nearbyint(deel / geheel * 100)) : 0; }

class Rollup {
public:
    Rollup(ListCells &cells, bool uitvoer_vervalt)
        : cells_(cells), kast_(model::data_model().kast), uitvoer_vervalt_(uitvoer_vervalt)
    {
    }

    void run(bool &gestopt);

private:
    enum class Verder { ja, einde, terug };

    // One walk over the rows the flags name; the walk totals are `totalen()` after it.
    Verder loop(int modus, bool laag0, bool laag1, bool laag2, int stap, int stappen, bool spanningsvraag = false);
    const ListTotals &totalen() const { return list_zuded_run().printer_velmo_totaal; }
    // Takes the parameter set and the cells of the row that feeds a board into its records.
    bool voedingsrij_overnemen(int rij, bool laag1);
    void kies_vermogen(int rij, const Sommen &s);
    void schrijf_voedingsrij(int rij, bool laag1);
    void pv_melding(int rij, const Sommen &walk);
    void do_L123(bool kop, int soort);
    void fout_en_stop(const char *key, int rij);
    void einde(bool gestopt);

    Verder plat();
    Verder twee_lagen();
    Verder drie_lagen();
    Verder enkele_kast();

    ListCells &cells_;
    model::lijst55 &kast_;
    const bool uitvoer_vervalt_;
    Sommen bord_, laag1_, hoofd_;
    int niveau_ = -1;  // the level whose board had no power, -1 for none
    bool overflow_getoond_ = false;
    bool pv_getoond_ = false;
    bool gestopt_ = false;
    // The feeding rows of the roll-up before this one (a row it wrote holds its figure).
    QSet<QString> vorige_voedingsrijen_;
    // The roll-up's walks, counted for its depth before the first, and those begun: they move
    // the run's bar on by up to a tenth from where it stood.
    int walks_gepland_ = 1, walks_begonnen_ = 0, voortgang_vanaf_ = 0;
};

Rollup::Verder Rollup::loop(int modus, bool laag0, bool laag1, bool laag2, int stap, int stappen, bool spanningsvraag)
{
    const model::lijst1 &voeding = model::data_model().basis_geg_supply;
    ListWalk w;
    w.modus = modus;
    w.filter_0delaag = laag0;
    w.filter_1stelaag = laag1;
    w.filter_2delaag = laag2;
    w.spanningsvraag = spanningsvraag;
    w.kortsluitvermogen_voeding_max = voeding.kortsluitvermogen_voeding_max;
    w.kortsluitvermogen_voeding_min = voeding.kortsluitvermogen_voeding_min;
    w.kortsluitvermogen_voeding_max_onbegrensd = voeding.kortsluitvermogen_voeding_max_onbegrensd;
    w.kortsluitvermogen_voeding_min_onbegrensd = voeding.kortsluitvermogen_voeding_min_onbegrensd;
    w.status_nl = services::catalogue_text(u"list.rollup.status_walk", 0);
    w.status_en = services::catalogue_text(u"list.rollup.status_walk", 1);
    w.status_de = services::catalogue_text(u"list.rollup.status_walk", 2);
    w.stap_nr = QString::number(stap);
    w.stap_aantal = QString::number(stappen);
    w.voortgang = std::min(100, voortgang_vanaf_ + 10 * std::min(walks_begonnen_++, walks_gepland_) / walks_gepland_);
    w.printertotaal_wissen = true;
    // Only the walk's totals count here: for a run that drops the export rows and result lines
    // afterwards, they are left uncomposed.
    w.uitvoer_vervalt = uitvoer_vervalt_;
    list_zuded_run().printer_velmo_totaal = {};
    lees_script(w, cells_);
    if (list_run_state().stop_direct)
        return Verder::terug;
    if (w.gestopt) {
        gestopt_ = true;
        return Verder::einde;
    }
    return Verder::ja;
}

void Rollup::fout_en_stop(const char *key, int rij)
{
    services::icontaskbar_foutstand();
    meld(key, {QString::number(rij), s_tagnr(cells_, rij)});
    gestopt_ = true;
    list_run_state().stop_direct = true;
}

bool Rollup::voedingsrij_overnemen(int rij, bool laag1)
{
    model::DataModel &dm = model::data_model();
    const std::optional<int> p = geheel_getal(cells_.text(rij, kolom::param));
    if (rij < 1 || rij > model::max_stamvelmo || !p || *p < 1 || *p > model::max_paramset) {
        fout_en_stop("list.rollup.verkeerde_referentie", rij);
        return false;
    }
    // The supply row's records and cells are written from here on, until the next walk reads it.
    rij_gewijzigd(rij);
    model::lijst1 &B = dm.basis_geg_grid[rij];
    model::lijst5 &S = dm.schakeling_grid[rij];
    B = std::as_const(dm.basis_geg_paramset)[*p];
    dm.zlk_grid[rij] = std::as_const(dm.zlk_paramset)[*p];
    dm.zlk_grid_r2[rij] = std::as_const(dm.zlk_paramset_r2)[*p];
    S = std::as_const(dm.schakeling_paramset)[*p];
    if (!laag1)
        dm.schakeling_grid_r2[rij] = std::as_const(dm.schakeling_paramset_r2)[*p];
    B.nom_stroom = model::program_state().minimum_ontwerpstroom;
    overnemen_fuse_geg_uit_stringgrid(cells_, rij, kolom::veiligheid, S, false);
    overnemen_fuse_geg_uit_stringgrid(cells_, rij, kolom::veiligheid2, dm.schakeling_grid_r2[rij], true);
    overnemen_spanning_geg_uit_stringgrid(cells_, rij, B);
    S.circuit = bepaal_typicalnr_uit_typicalcode(cells_.text(rij, kolom::typical));
    // A length that is no number stays the set's; the sizing walk reports the cell.
    if (const std::optional<double> lengte = getal(cells_.text(rij, kolom::lengte)))
        dm.zlk_grid[rij].lengte = *lengte;
    return true;
}

// The feeding zuded carries the largest of consumption, PV production and UPS supply.
void Rollup::kies_vermogen(int rij, const Sommen &s)
{
    model::lijst1 &B = model::data_model().basis_geg_grid[rij];
    if (s.kw > s.pv_kw && s.kw > s.ups_kw) {
        B.kW = s.kw;
        B.kVA = s.kva();
    } else if (s.kw > s.ups_kw) {
        B.kW = s.pv_kw;
        B.kVA = s.pv_kva();
    } else {
        B.kW = s.ups_kw;
        B.kVA = s.ups_kva();
    }
    B.cosphi = B.kVA > 0.01 ? B.kW / B.kVA : 0.86;
}

void Rollup::schrijf_voedingsrij(int rij, bool laag1)
{
    const model::DataModel &dm = model::data_model();
    const model::lijst1 &B = std::as_const(dm.basis_geg_grid)[rij];
    const int circuit = std::as_const(dm.schakeling_grid)[rij].circuit;
    // A power the user typed on the row gives way to its board's: the result says so once.
    const QString tag = cells_.text(rij, kolom::tag);
    if (const std::optional<double> getypt = services::typed_number(cells_.text(rij, kolom::kw));
        getypt && !vorige_voedingsrijen_.contains(tag.toUpper()) && std::fabs(*getypt - B.kW) > 0.005 * std::max(1.0, B.kW))
        board_rollup().getypt_vervangen << tag;
    // Every figure of the power: the next walk reads the row's power back from its cell, and a
    // shown 23 for 23.35 kW would size the feeding zuded on less than its board draws.
    cells_.set_text(rij, kolom::kw, services::input_number_text(B.kW));
    cells_.set_text(rij, kolom::cos, services::double_to_label_opgegeven_nauwkeurig(B.cosphi, 3, 0));
    if (!laag1)
        cells_.set_text(rij, kolom::spanning, services::input_number_text(B.Unet));
    QString typical;
    if (circuit == 34)
        typical = QStringLiteral("SS4");
    else if (circuit == 44)
        typical = services::interface_text(u"list.rollup.typical_fo4");
    else if (circuit == 74)
        typical = QStringLiteral("T4");
    else if (rij_is_stamvelmo(cells_, rij) >= 1)
        typical = QStringLiteral("S");
    else
        typical = services::interface_text(u"list.rollup.typical_voeding");
    cells_.set_text(rij, kolom::typical, typical);
    // The mark goes only where no factor was typed: a typed factor is the user's entry.
    for (int c = kolom::belasting; c <= kolom::noodvoeding; ++c)
        if (!services::typed_number(cells_.text(rij, c)))
            cells_.set_text(rij, c, QStringLiteral("∑"));
    board_rollup().voedingsrijen.insert(cells_.text(rij, kolom::tag).toUpper());
}

void Rollup::pv_melding(int rij, const Sommen &walk)
{
    using model::NoticeFlag;
    if (pv_getoond_ || model::getoond(NoticeFlag::getoond_netwerk_PVvermogen_groter_dan_verbruik_opeenpaneel) != 0
        || walk.pv_kw <= walk.kw)
        return;
    // Once per roll-up: every board with the same imbalance would ask again.
    pv_getoond_ = true;
    const int antwoord = meld("list.rollup.pv_groter", {cells_.text(rij, kolom::tag),
                                                        services::double_to_label(walk.kw, false, false, 0, 0),
                                                        services::double_to_label(walk.pv_kw, false, false, 0, 0)});
    if (antwoord == platform::ResultSecond)
        model::zet_getoond(NoticeFlag::getoond_netwerk_PVvermogen_groter_dan_verbruik_opeenpaneel, 1);
}

void Rollup::do_L123(bool kop, int soort)
{
    const Sommen &s = soort == 0 ? hoofd_ : soort == 1 ? laag1_ : bord_;
    if (!(s.l1 > geen_vermogen || s.l2 > geen_vermogen || s.l3 > geen_vermogen))
        return;
    // Not coarsely rounded: the sum must read as the sum of its phases (23 kW is no 20 kW).
    const auto getal_tekst = [](double v) { return services::double_to_label(v, false, false, 7, 0); };
    QString code;
    if (soort == 0)
        code = kast_.coden_0delaag;
    else if (soort == 1 && kast_.codenr_1stelaag >= 0 && kast_.codenr_1stelaag <= 150)
        code = kast_.coden_1stelaag[kast_.codenr_1stelaag];
    else if (soort == 2 && kast_.codenr_2delaag >= 0 && kast_.codenr_2delaag <= 150)
        code = kast_.coden_2delaag[kast_.codenr_2delaag];
    QStringList blok = {QStringLiteral("  ")};
    if (kop) {
        blok << services::interface_text(u"list.rollup.kop_verdeler", {code});
        blok << QStringLiteral("  ∑: ") + getal_tekst(s.kw) + QStringLiteral(" kW");
    }
    blok << QStringLiteral("  L1:") + getal_tekst(s.l1) + QStringLiteral(" kW")
         << QStringLiteral("  L2:") + getal_tekst(s.l2) + QStringLiteral(" kW")
         << QStringLiteral("  L3:") + getal_tekst(s.l3) + QStringLiteral(" kW");
    QStringList &regels = board_rollup().kW_L123_s;
    if (regels.size() + blok.size() <= BoardRollup::max_regels) {
        regels << blok;
        return;
    }
    // Once per roll-up: the boards after the first one that did not fit would ask again.
    if (!overflow_getoond_) {
        overflow_getoond_ = true;
        services::icontaskbar_foutstand();
        meld("list.rollup.overflow");
    }
}

Rollup::Verder Rollup::plat()
{
    kast_.codenr_2delaag = 1;
    bord_ = {};
    if (const Verder v = loop(modus::optellen, true, true, true, 1, 1); v != Verder::ja)
        return v;
    const Sommen t = sommen_van(totalen());
    tel_fasen_op(bord_, t);
    tel_kva_pv_ups_op(bord_, t);
    do_L123(false, 2);
    return Verder::ja;
}

Rollup::Verder Rollup::twee_lagen()
{
    kast_.aantal_lagen = 2;
    walks_gepland_ = std::min(kast_.coden_2delaag_aantal, 150) + 1;
    hoofd_ = laag1_ = bord_ = {};
    for (int w = 1; w <= std::min(kast_.coden_2delaag_aantal, 150); ++w) {
        bord_ = {};
        kast_.codenr_2delaag = w;
        if (const Verder v = loop(modus::optellen, false, false, true, 1, 1); v != Verder::ja)
            return v;
        const int rij = kast_.coden_2delaag_gridregel[w];
        if (!voedingsrij_overnemen(rij, false))
            return Verder::terug;
        const Sommen t = sommen_van(totalen());
        tel_fasen_op(bord_, t);
        tel_kva_pv_ups_op(bord_, t);
        tel_fasen_op(hoofd_, t);
        tel_kva_pv_ups_op(laag1_, t);
        laag1_.harm_kw += t.harm_kw;
        kies_vermogen(rij, bord_);
        if (bord_.kva() + bord_.pv_kva() < geen_vermogen) {
            model::data_model().basis_geg_grid[rij].kVA = 1.0;
            fout_en_stop("list.rollup.kva_nul", rij);
            services::aantal_opgegeven_zoek_woorden = 1;
            services::opgegeven_zoek_woorden[1] = s_tagnr(cells_, rij);
            return Verder::terug;
        }
        if (t.kw < geen_vermogen) {
            gestopt_ = true;
            niveau_ = 2;
            return Verder::einde;
        }
        do_L123(true, 2);
        model::data_model().zlk_grid[rij].harmonischen = procent(t.harm_kw, t.kw);
        schrijf_voedingsrij(rij, false);
    }
    if (const Verder v = loop(modus::per_kast, true, false, false, 2, 2); v != Verder::ja)
        return v;
    const Sommen t = sommen_van(totalen());
    tel_fasen_op(hoofd_, t);
    tel_kva_pv_ups_op(laag1_, t);
    laag1_.harm_kw += t.harm_kw;
    do_L123(true, 0);
    ListTotals &lijst = list_zuded_run().printer_velmo_totaal;
    lijst.kWtotaal_gelijktijdig_klemmen = hoofd_.kw;
    lijst.kVArtotaal_gelijktijdig_klemmen = laag1_.kvar;
    lijst.kVAtotaal_gelijktijdig_klemmen = std::hypot(hoofd_.kw, laag1_.kvar);
    lijst.kWtotaal_gelijktijdig_klemmen_PV = laag1_.pv_kw;
    lijst.kVAtotaal_gelijktijdig_klemmen_PV = laag1_.pv_kva();
    lijst.kWtotaal_gelijktijdig_klemmen_UPS = laag1_.ups_kw;
    lijst.kVAtotaal_gelijktijdig_klemmen_UPS = laag1_.ups_kva();
    lijst.harmonischen_gelijktijdig_klemmen = laag1_.harm_kw;
    return Verder::ja;
}

Rollup::Verder Rollup::drie_lagen()
{
    // Each level-1 board, each of their sub-distributors, and the main board's own rows.
    walks_gepland_ = std::max(1, std::min(kast_.coden_1stelaag_aantal, 150)) + 1;
    for (int k = 1; k <= std::min(kast_.coden_1stelaag_aantal, 150); ++k)
        for (int j = 1; j <= std::min(kast_.coden_2delaag_aantal, 150); ++j)
            if (kast_.coden_2delaag_voedingvan[j].toUpper() == kast_.coden_1stelaag[k].toUpper())
                ++walks_gepland_;
    kast_.aantal_lagen = 3;
    model::DataModel &dm = model::data_model();
    hoofd_ = {};
    for (int k = 1; k <= std::min(kast_.coden_1stelaag_aantal, 150); ++k) {
        kast_.codenr_1stelaag = k;
        laag1_ = {};
        const QString code1 = kast_.coden_1stelaag[k].toUpper();
        for (int j = 1; j <= std::min(kast_.coden_2delaag_aantal, 150); ++j) {
            if (kast_.coden_2delaag_voedingvan[j].toUpper() != code1)
                continue;
            kast_.codenr_2delaag = j;
            bord_ = {};
            if (const Verder v = loop(modus::per_kast, false, false, true, 1, 2); v != Verder::ja)
                return v;
            const Sommen t = sommen_van(totalen());
            const int rij = kast_.coden_2delaag_gridregel[j];
            if (!voedingsrij_overnemen(rij, false))
                return Verder::terug;
            pv_melding(rij, t);
            kies_vermogen(rij, t);
            if (t.kw < geen_vermogen) {
                gestopt_ = true;
                niveau_ = 3;
                return Verder::einde;
            }
            tel_fasen_op(hoofd_, t);
            tel_fasen_op(bord_, t);
            do_L123(true, 2);
            dm.zlk_grid[rij].harmonischen = procent(t.harm_kw, t.kw);
            schrijf_voedingsrij(rij, false);
            // The phases too: the level-1 board's overview shows its sub-distributors' load on
            // its phases, as its total does.
            tel_fasen_op(laag1_, t);
            tel_kva_pv_ups_op(laag1_, t);
            laag1_.harm_kw += t.harm_kw;
            laag1_.asym_kw += std::as_const(dm.basis_geg_grid)[rij].asymmetrie / 100.0 * t.kw;
        }
        if (const Verder v = loop(modus::per_kast, false, true, false, 2, 2); v != Verder::ja)
            return v;
        const Sommen t = sommen_van(totalen());
        const int rij = kast_.coden_1stelaag_gridregel[k];
        if (!voedingsrij_overnemen(rij, true))
            return Verder::terug;
        pv_melding(rij, t);
        tel_fasen_op(hoofd_, t);
        tel_fasen_op(laag1_, t);
        tel_kva_pv_ups_op(laag1_, t);
        if (laag1_.kva() < geen_vermogen) {
            services::icontaskbar_foutstand();
            meld("list.rollup.fout_5532");
        }
        kies_vermogen(rij, laag1_);
        do_L123(true, 1);
        model::lijst1 &B = dm.basis_geg_grid[rij];
        laag1_.asym_kw += B.asymmetrie / 100.0 * t.kw;
        laag1_.harm_kw += t.harm_kw;
        // A board without power has no share of asymmetry or harmonics.
        B.asymmetrie = procent(laag1_.asym_kw, laag1_.kw);
        dm.zlk_grid[rij].harmonischen = procent(laag1_.harm_kw, laag1_.kw);
        schrijf_voedingsrij(rij, true);
    }
    // The main board's own rows: its sum is the whole list's, as with two levels.
    if (const Verder v = loop(modus::per_kast, true, false, false, 2, 2); v != Verder::ja)
        return v;
    tel_fasen_op(hoofd_, sommen_van(totalen()));
    do_L123(true, 0);
    return Verder::ja;
}

Rollup::Verder Rollup::enkele_kast()
{
    kast_.aantal_lagen = 1;
    hoofd_ = {};
    if (const Verder v = loop(modus::per_kast, false, false, true, 1, 1, true); v != Verder::ja)
        return v;
    const Sommen t = sommen_van(totalen());
    if (t.kw < geen_vermogen) {
        gestopt_ = true;
        niveau_ = 1;
        return Verder::einde;
    }
    tel_fasen_op(hoofd_, t);
    do_L123(true, 0);
    return Verder::ja;
}

void Rollup::einde(bool gestopt)
{
    platform::UserInteraction &user = platform::interaction();
    if (!gestopt && model::program_state().hierarchie_tonen_na_berekening)
        Hierarchie_tonen();
    if (gestopt) {
        QString status = services::interface_text(u"list.rollup.status_onderbroken");
        if (niveau_ >= 0)
            status += services::interface_text(u"list.rollup.status_niveau", {QString::number(niveau_)});
        user.set_status(status);
        meld(niveau_ == 3 ? "list.rollup.geen_som" : "list.rollup.gestopt");
        Hierarchie_tonen();
    } else {
        user.set_status(services::interface_text(u"list.rollup.status_gereed"));
    }
    board_rollup().hierarchie_menu_aan = true;
}

void Rollup::run(bool &gestopt)
{
    model::DataModel &dm = model::data_model();
    model::ProgramState &ps = model::program_state();
    const int codenr1 = kast_.codenr_1stelaag, codenr2 = kast_.codenr_2delaag;
    board_rollup().kW_L123_s.clear();
    board_rollup().getypt_vervangen.clear();
    vorige_voedingsrijen_ = std::exchange(board_rollup().voedingsrijen, {});
    voortgang_vanaf_ = services::icontaskbar_getoond();

    // The parameter set's harmonics and asymmetry come back into every row before the walks.
    for (int r = 1; r <= model::max_stamvelmo; ++r) {
        const std::optional<int> p = geheel_getal(cells_.text(r, kolom::param));
        if (!p || *p < 1 || *p > model::max_paramset)
            continue;
        dm.zlk_grid[r].harmonischen = std::as_const(dm.zlk_paramset)[*p].harmonischen;
        dm.basis_geg_grid[r].asymmetrie = std::as_const(dm.basis_geg_paramset)[*p].asymmetrie;
    }

    model::lijst1 &voeding = dm.basis_geg_supply;
    if (ps.trafomodule_verbonden_netwerk) {
        const std::array<double, 4> ik = bron_sterkte();
        voeding.kortsluitvermogen_voeding_max = ik[0];
        voeding.kortsluitvermogen_voeding_min = ik[1];
        voeding.kortsluitvermogen_voeding_max_onbegrensd = ik[2];
        voeding.kortsluitvermogen_voeding_min_onbegrensd = ik[3];
    }

    Verder v = Verder::ja;
    if (board_rollup().is_lijst_domberekenen) {
        if (ps.trafomodule_verbonden_netwerk)
            voeding.nom_stroom = 0.01;
        v = plat();
    } else if (kast_.allekasten && !kast_.er_is_een_tweede_laag && kast_.coden_1stelaag_aantal == 0
               && kast_.coden_2delaag_aantal >= 1) {
        if (ps.trafomodule_verbonden_netwerk)
            voeding.nom_stroom = ps.minimum_ontwerpstroom;
        v = twee_lagen();
    } else if (kast_.allekasten && kast_.er_is_een_tweede_laag) {
        v = drie_lagen();
    } else {
        v = enkele_kast();
    }
    gestopt = gestopt_;
    if (v != Verder::terug)
        einde(gestopt_);
    kast_.codenr_1stelaag = codenr1;
    kast_.codenr_2delaag = codenr2;
}

}  // namespace

void vul_vermogen_1stekastlaag_in(bool &gestopt, ListCells &cells, bool uitvoer_vervalt)
{
    gestopt = false;
    if (!model::program_state().calculate_mainspower_of_subdistributors) {
        board_rollup().voedingsrijen.clear();
        return;
    }
    Rollup(cells, uitvoer_vervalt).run(gestopt);
}

void vul_vermogen_1stekastlaag_in(bool &gestopt)
{
    ListCells cells;
    vul_vermogen_1stekastlaag_in(gestopt, cells);
}

}  // namespace velmo::list
