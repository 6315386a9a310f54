#include "trunk/trunk_calculate.h"

#include "engineering/shared_settings.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/program_state.h"
#include "services/taskbar_progress.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/calculate_press.h"
#include "trunk/sub_trunk.h"
#include "trunk/sub_trunk_steps.h"
#include "trunk/trunk_result.h"
#include "trunk/trunk_status.h"
#include "trunk/trunk_totals.h"
#include "trunk/trunk_window_steps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmo::trunk {

namespace {

constexpr int module_stamvelmo = 4;
// Above this a power is shown in MW.
constexpr double grootste_kw = 9999;

void voorbereiden() { zet_status(services::interface_text(u"trunk.status.voorbereiden")); }

// A pass whose trunk stops keeps none of its results: the window shows the press's.
void bereken(const char *pass, bool &stop)
{
    bereken_stamvelmo(QString::fromLatin1(pass), true, QString(), false, true, false, stop);
}

QString vermogen(double kw, bool mw, int breedte)
{
    return services::double_to_label(mw ? kw / 1000 : kw, false, false, breedte, 0) +
           (mw ? QStringLiteral(" MW") : QStringLiteral(" kW"));
}

// The three passes of a press from the trunk shown, which `hoofd` is set to once the notice on
// an older file has had its wizard: true when one stopped.
bool stamvelmo_passen(const StamvelmoBerekenStappen &stappen, int &hoofd)
{
    platform::UserInteraction &ui = platform::interaction();
    if (services::OudereVersie_ingeladen_ivm_u4) {
        services::OudereVersie_ingeladen_ivm_u4 = false;
        services::toon_bericht(u"trunk.oude_versie");
        doe_stap(stamvelmo_venster_stappen().wizard);
        ui.set_busy(true);
        voorbereiden();
    }

    model::DataModel &m = model::data_model();
    hoofd = m.stamvelmo_volgnr;
    bepaal_variabele_aantal_aftakkingen(m.trunk[hoofd]);
    {
        const model::lijst41 &t = std::as_const(m.trunk)[hoofd];
        for (int i = 1; i <= t.aantal_aftakkingen; ++i)
            if (const int s = gekoppelde_substamvelmo(t, i)) {
                m.trunk[s].subs_met_beveiliging = t.subs_met_beveiliging;
                m.trunk[s].subs_met_beveiliging_is_wijzigbaar = false;
            }
    }
    doe_stap(stappen.rijen_zetten);
    ui.set_busy(true);
    voorbereiden();
    const bool ander_soort = engineering::zet_huidigeberekeningstype_actief(module_stamvelmo);
    doe_stap(stappen.menu_bijwerken);
    model::lijst1 &voeding = m.basis_geg_trunk[hoofd];
    voeding.kortsluitvermogen_voeding_max_onbegrensd = voeding.kortsluitvermogen_voeding_max;
    voeding.kortsluitvermogen_voeding_min_onbegrensd = voeding.kortsluitvermogen_voeding_min;
    if (ander_soort)
        doe_stap(stamvelmo_venster_stappen().motor_toerentallen);

    services::icontaskbarprograss_update(10);
    bool stop = false;
    zet_status(services::interface_text(u"trunk.status.pass1"));
    bereken("1/3", stop);
    services::icontaskbarprograss_update(30);

    // The branches are read from the trunk the press started on, also while a sub-trunk is
    // being calculated; a sub-trunk that stops stops the press. A press that stops leaves each
    // sub-trunk it did not feed without the results of a run on the trunk as it was before.
    std::vector<int> gevoed;
    if (!stop)
        stop = subs_voeden_en_berekenen(std::as_const(m.trunk), hoofd, overnemen_fromtrunk_to_trunk, [&m, &gevoed](int s) {
            gevoed.push_back(s);
            const int bewaard = m.stamvelmo_volgnr;
            m.stamvelmo_volgnr = s;
            bool gestopt = false;
            bereken("2/3", gestopt);
            if (gestopt)
                services::toon_bericht(u"trunk.overflow");
            m.stamvelmo_volgnr = bewaard;
            return gestopt;
        });
    if (stop) {
        const model::lijst41 &t = std::as_const(m.trunk)[hoofd];
        // A trunk a file couples to itself keeps what its own stopped run left.
        for (int i = 1; i <= t.aantal_aftakkingen; ++i)
            if (const int s = gekoppelde_substamvelmo(t, i);
                s != 0 && s != hoofd && std::find(gevoed.begin(), gevoed.end(), s) == gevoed.end())
                wis_stamvelmo_resultaten(s);
        // A sub-trunk that stopped ends the press before the main trunk's last pass: its first
        // pass, on the sub-trunks' powers as they were, is no result either (the station's
        // diagram and a list that keeps the trunk's sizes would show it).
        if (!gevoed.empty())
            stamvelmo_zonder_resultaten(hoofd);
    }
    services::icontaskbarprograss_update(70);
    if (!stop) {
        zet_status(services::interface_text(u"trunk.status.pass3"));
        bereken("3/3", stop);
    }

    services::icontaskbarprograss_update(90);
    ui.set_busy(true);
    doe_stap(stappen.resultaten_tonen, stop);
    return stop;
}

} // namespace

StamvelmoBerekenUitkomst bereken_knop_stamvelmo(const StamvelmoBerekenStappen &stappen)
{
    int hoofd = 0;
    // The fault-current notice of a branch comes again on every press.
    const BerekenKnopSoort soort{.starthint = model::NoticeFlag::getoond_starthint_u4,
                                 .weer_melden = model::NoticeFlag::getoond_K2S2_I2t_kortsluit_u4u5,
                                 .venster = module_stamvelmo};
    return bereken_knop_verloop(
        stappen, soort, [&stappen, &hoofd] { return stamvelmo_passen(stappen, hoofd); },
        [&hoofd] {
            // The criterion is the trunk's own run's, " -" where that run gave none.
            const StamvelmoResultaat &r = stamvelmo_resultaat();
            return stamvelmo_samenvatting(hoofd, r.stamvelmo == hoofd ? r.kriterium : QStringLiteral(" -"));
        });
}

QString samenvatting_tekst(double totaal, const std::optional<SamenvattingFasen> &fasen, const QString &kriterium)
{
    QString s = QStringLiteral("\r") +
                services::interface_text(u"trunk.samenvatting.totaal", {vermogen(totaal, totaal > grootste_kw, 7)});
    if (fasen) {
        const bool mw = fasen->kw > grootste_kw;
        s += QStringLiteral("\r\r") + services::interface_text(u"trunk.fasen.verdeling");
        s += QStringLiteral("\r  L1 = ") + vermogen(fasen->L1, mw, 0);
        s += QStringLiteral("\r  L2 = ") + vermogen(fasen->L2, mw, 0);
        s += QStringLiteral("\r  L3 = ") + vermogen(fasen->L3, mw, 0);
    }
    s += QStringLiteral("\r") + services::interface_text(u"trunk.samenvatting.kriterium") + kriterium;
    return s;
}

QString stamvelmo_samenvatting(int nr, const QString &kriterium)
{
    if (nr < 0 || nr > model::max_stamvelmo)
        return QString();
    return samenvatting_van(model::data_model().trunk, nr, kriterium);
}

} // namespace velmo::trunk
