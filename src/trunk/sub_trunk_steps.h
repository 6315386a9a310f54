#pragma once
// The sub-trunk steps the AC and the DC trunk share, over the records of either: the AC trunks
// (`trunk`, lijst41) or the DC ones (`trunk_DC`, lijst21) with their base, switching and zuded
// records. Each window keeps its own trunk number; it is handed in.
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "services/catalogue.h"
#include "services/taskbar_progress.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_calculate.h"
#include "trunk/trunk_status.h"

#include <cmath>
#include <optional>
#include <utility>

namespace velmo::trunk {

// The code of a branch that feeds a sub-trunk, and the branch rows 1..55.
inline constexpr int sub_trunk_code = 66;
inline bool is_sub_trunk_nr(int nr) { return nr >= 1 && nr <= model::max_stamvelmo; }
inline bool is_aftakking_rij(int rij) { return rij >= 1 && rij <= 55; }
// A power below this is no power: the branch count and the sub-trunk rows use the same bound.
inline constexpr double geen_vermogen = 0.0001;
// What a sub-trunk branch carries while its sub-trunk has no power yet.
inline constexpr double sub_vermogen_zonder_last = 0.25;

// One kind of trunk's records.
template <class Trunk>
struct SubTrunkRecords {
    model::RowArray<Trunk> &trunk;
    model::RowArray<model::lijst1> &basis_trunk, &basis_branch;
    model::RowArray<model::lijst5> &schakeling_trunk, &schakeling_branch;
    model::RowArray<model::lijst2> &zlk_trunk, &zlk_branch;
};

inline SubTrunkRecords<model::lijst41> ac_sub_trunk_records(model::DataModel &m)
{
    return {m.trunk, m.basis_geg_trunk, m.basis_geg_branch, m.schakeling_trunk, m.schakeling_branch, m.zlk_trunk,
            m.zlk_branch};
}

inline SubTrunkRecords<model::lijst21> dc_sub_trunk_records(model::DataModel &m)
{
    return {m.trunk_DC,           m.basis_geg_trunk_DC, m.basis_geg_branch_DC, m.schakeling_trunk_DC,
            m.schakeling_branch_DC, m.zlk_trunk_DC,     m.zlk_branch_DC};
}

// The branch of main trunk `hoofd` that feeds sub-trunk `sub`; 0 when none does.
template <class Trunk>
int aftakking_bij_sub(const Trunk &hoofd, int sub)
{
    for (int n = 1; n <= 55; ++n)
        if (hoofd.sub_stamvelmonr_aftakking[n] == sub)
            return n;
    return 0;
}

// The load-type choice `code` of branch row `rij` of trunk `volgnr`: stored in that trunk; the
// sub-trunk code couples a sub-trunk (main trunk only: the number query, and `aanhaken` for the
// rest) and may open it, after which the window shows the sub-trunk and `volgnr` is its number.
template <class Trunk, class Aanhaken>
KoppelUitkomst sub_circuit_kiezen(model::RowArray<Trunk> &trunks, const int &volgnr, int rij, int code,
                                  const Aanhaken &aanhaken)
{
    KoppelUitkomst uitkomst;
    if (!is_aftakking_rij(rij))
        return uitkomst;
    const int t = volgnr;
    const Trunk &getoond = std::as_const(trunks)[t];
    const int oude_code = getoond.sub_circuit[rij];
    const int oud_nr = getoond.sub_stamvelmonr_aftakking[rij];
    if (code == sub_trunk_code && t != 0) {
        services::toon_bericht(u"trunk.sub.alleen_hoofdstamvelmo");
        code = oude_code;
    } else if (code == sub_trunk_code) {
        trunks[t].sub_circuit[rij] = sub_trunk_code;
        model::toon_melding(model::NoticeFlag::getoond_substamvelmo_eenmaligtegebruiken,
                            services::catalogue_message(u"trunk.sub.eenmalig"));
        const int s = aftakking_nr_opvragen(rij, aftakking_keuzeregels(std::as_const(trunks)[t]));
        trunks[t].sub_stamvelmonr_aftakking[rij] = s;
        if (s != 0) {
            trunks[s].werkelijkebelasting = std::as_const(trunks)[t].werkelijkebelasting;
            trunks[s].gelijktijdigheid = std::as_const(trunks)[t].gelijktijdigheid;
            uitkomst = aanhaken(t, s, rij, true);
        } else {
            code = oude_code;
            trunks[t].sub_stamvelmonr_aftakking[rij] = oud_nr;
        }
    }
    // After an opening the window shows the sub-trunk, whose own row is not the one chosen.
    if (volgnr == 0 || code != sub_trunk_code)
        trunks[volgnr].sub_circuit[rij] = code;
    return uitkomst;
}

// The branch rows of main trunk `v` that feed a sub-trunk: each gets the sub-trunk's total and
// phase powers from `totaal` (0.25 kW while it has none) and hands its branch protection to the
// sub-trunk's feed; a row whose number lies outside 1..2000 goes to `nummer_fout` and is left.
template <class Trunk, class Totaal, class Fout>
void sub_vermogens_zetten(const SubTrunkRecords<Trunk> &r, int v, const Totaal &totaal, const Fout &nummer_fout)
{
    Trunk &t = r.trunk[v];
    for (int n = 1; n <= t.aantal_aftakkingen; ++n) {
        if (t.sub_circuit[n] != sub_trunk_code)
            continue;
        const int s = t.sub_stamvelmonr_aftakking[n];
        if (!is_sub_trunk_nr(s)) {
            nummer_fout(n);
            continue;
        }
        double L1 = 0, L2 = 0, L3 = 0;
        const double kw = totaal(s, L1, L2, L3);
        t.sub_kw[n] = kw > geen_vermogen ? kw : sub_vermogen_zonder_last;
        t.sub_L1_kw[n] = L1;
        t.sub_L2_kw[n] = L2;
        t.sub_L3_kw[n] = L3;
        r.schakeling_trunk[s] = std::as_const(r.schakeling_branch)[v];
    }
}

// The start of coupling sub-trunk `b` to branch `c` of trunk `a`: a number outside the trunks
// or the rows is refused with its message (a number from a file may be anything; it is never
// used as an index), with `zichzelf_weigeren` also a trunk coupled to itself; else the notice
// that the main trunk is calculated first. False when refused.
inline bool koppeling_beginnen(int a, int b, int c, bool zichzelf_weigeren)
{
    if (!is_sub_trunk_nr(b) || !is_aftakking_rij(c) || a < 0 || a > model::max_stamvelmo || (zichzelf_weigeren && a == b)) {
        services::toon_bericht(u"trunk.sub.nummer_fout", {QString::number(c)});
        return false;
    }
    model::toon_melding(model::NoticeFlag::getoond_dehoofdstamvelmowordteerstnogevendoorgerekend,
                        services::catalogue_message(u"trunk.sub.eerst_doorrekenen", {QString::number(b), QString::number(c)}));
    return true;
}

// After the main trunk `a` was calculated for coupling sub-trunk `b` to its branch `c`: with
// `kopie_vragen` the copy-before-open question (`kopie_maken`, false when refused), the branch's
// description, the take-over question deciding whether `overnemen` copies the zuded too, and
// the opening, after which the window shows trunk `b` (`volgnr`).
template <class Trunk, class Kopie, class Overnemen>
KoppelUitkomst sub_trunk_openen(model::RowArray<Trunk> &trunks, int &volgnr, int a, int b, int c, bool kopie_vragen,
                                const Kopie &kopie_maken, const Overnemen &overnemen)
{
    KoppelUitkomst uitkomst;
    uitkomst.fuse_main_verouderd = true;
    if (kopie_vragen && !kopie_maken(b)) {
        uitkomst.gelukt = false;
        return uitkomst;
    }
    trunks[b].sub_omschr[0] = std::as_const(trunks)[a].sub_omschr[c];
    const int antwoord = services::toon_bericht(u"trunk.sub.overnemen");
    overnemen(a, b, c, antwoord == 1);
    zet_status(services::interface_text(u"trunk.status.sluiten_hoofd"));
    model::toon_melding(model::NoticeFlag::getoond_dehoofdstamvelmowordtnugesloteneneensubstamvelmo,
                        services::catalogue_message(u"trunk.sub.geopend", {QString::number(b), QString::number(c)}));
    volgnr = b;
    uitkomst.geopend = true;
    return uitkomst;
}

// The feed at branch `c` of trunk `a` becomes the supply of trunk `b`: base and switching
// records of trunk and branches (with `velmos_kopieren` their zuded too), the branches'
// protection choice, and the supply's strength from the branch point's currents.
template <class Trunk>
void sub_voeding_overnemen(const SubTrunkRecords<Trunk> &r, int a, int b, int c, bool velmos_kopieren)
{
    if (a < 0 || a > model::max_stamvelmo || !is_sub_trunk_nr(b) || !is_aftakking_rij(c) || a == b)
        return;
    r.basis_trunk[b] = std::as_const(r.basis_trunk)[a];
    r.basis_branch[b] = std::as_const(r.basis_branch)[a];
    r.schakeling_trunk[b] = std::as_const(r.schakeling_trunk)[a];
    r.schakeling_branch[b] = std::as_const(r.schakeling_branch)[a];
    const Trunk &van = std::as_const(r.trunk)[a];
    r.trunk[b].subs_met_beveiliging = van.subs_met_beveiliging;
    r.trunk[b].subs_met_beveiliging_is_wijzigbaar = false;
    if (velmos_kopieren) {
        r.zlk_trunk[b] = std::as_const(r.zlk_trunk)[a];
        r.zlk_branch[b] = std::as_const(r.zlk_branch)[a];
    }
    voeding_uit_aftakpunt(r.basis_trunk[b], van.sub_Ik_voedingspunt[c], van.sub_Ik_min_voedingspunt[c]);
}

// A Calculate of trunk `hoofd`, once it is calculated: each sub-trunk coupled at one of its
// branches in turn takes the feed at its branch point as now calculated (`overnemen`) and is
// calculated on it (`berekenen`, true when that ends the round), its number in the status.
// True when the round was ended.
template <class Trunk, class Overnemen, class Berekenen>
bool subs_voeden_en_berekenen(const model::RowArray<Trunk> &trunks, int hoofd, const Overnemen &overnemen,
                              const Berekenen &berekenen)
{
    const int n = trunks[hoofd].aantal_aftakkingen;
    for (int i = 1; i <= n; ++i) {
        const int s = gekoppelde_substamvelmo(trunks[hoofd], i);
        if (s == 0)
            continue;
        services::icontaskbarprograss_update(30 + 40 * static_cast<int>(std::nearbyint(double(i) / n)));
        zet_status(services::interface_text(u"trunk.status.sub", {QString::number(s)}));
        overnemen(hoofd, s, i, false);
        if (berekenen(s))
            return true;
    }
    return false;
}

// The summary of trunk `nr` after a run (see `stamvelmo_samenvatting`): for a sub-trunk the
// division over the phases of its branch of trunk 0, which then also gives it its total.
template <class Trunk>
QString samenvatting_van(model::RowArray<Trunk> &trunks, int nr, const QString &kriterium)
{
    const Trunk &t = std::as_const(trunks)[nr];
    std::optional<SamenvattingFasen> fasen;
    if (nr == 0) {
        fasen = SamenvattingFasen{t.totale_vermogen_stamvelmo_L1, t.totale_vermogen_stamvelmo_L2,
                                  t.totale_vermogen_stamvelmo_L3, t.totale_vermogen_stamvelmo};
    } else if (const int tak = aftakking_bij_sub(std::as_const(trunks)[0], nr)) {
        // A sub-trunk's power as its branch of the main trunk carries it.
        const Trunk &hoofd = std::as_const(trunks)[0];
        fasen = SamenvattingFasen{hoofd.sub_L1_kw[tak], hoofd.sub_L2_kw[tak], hoofd.sub_L3_kw[tak], hoofd.sub_kw[tak]};
    }
    // The total line shows the total before a sub-trunk takes its branch's.
    const QString s = samenvatting_tekst(t.totale_vermogen_stamvelmo, fasen, kriterium);
    if (nr != 0 && fasen)
        trunks[nr].totale_vermogen_stamvelmo = fasen->kw;
    return s;
}

// Close of sub-trunk `volgnr`, fed by branch `tak` of the main trunk (0: none found): after its
// notice the window shows the main trunk again, unless the user stays.
inline Sluiten sub_trunk_sluiten(int &volgnr, int tak)
{
    const int antwoord = model::toon_melding(
        model::NoticeFlag::getoond_subtrunk_wordt_gesloten,
        services::catalogue_message(u"trunk.sub.wordt_gesloten",
                                    {QString::number(volgnr), tak >= 1 ? QString::number(tak) : QStringLiteral("?")}));
    if (antwoord == 2)
        return Sluiten::blijven;
    volgnr = 0;
    return Sluiten::hoofdstamvelmo_tonen;
}

} // namespace velmo::trunk
