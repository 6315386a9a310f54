/*
 * Couples branches of one trunk to trunks of their own and keeps power, feed and window appearance
 * in step. A load-type choice goes to a step function that gets the coupling routine as a
 * callback; that routine calculates the feeding trunk, then opens the sub-trunk with the feed
 * hand-over as a further callback. The shared state is the data model, above all stamvelmo_volgnr,
 * which selects the trunk that is calculated, totalled, drawn and closed. Code that changes it for
 * a calculation must put it back before the opening step reads it.
 */
#include "trunk/sub_trunk.h"

#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "platform/message_run.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/value_query.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/sub_trunk_steps.h"
#include "trunk/trunk_status.h"
#include "trunk/trunk_totals.h"

#include <QRegularExpression>

#include <utility>

namespace velmo::trunk {

namespace {

constexpr int hoofdstamvelmo = 0;
// The value the trunk window's module has in `laatste_form_dat_aktief_was`.
constexpr int trunk_module = 4;

} // namespace

int sub_circuit_uit_item(int item)
{
    // The position in this array is the item index, so reordering entries changes the code stored
    // for a choice. The bound 7 must follow the array's length; the lower bound catches -1, the
    // value for no selection.
    static constexpr int codes[] = {51, 10, 20, 30, 40, 52, sub_trunk_code};
    return item >= 0 && item < 7 ? codes[item] : 0;
}

KoppelUitkomst bepaal_sub_circuit_uit_CB_aftakkingIsmotorIndex(int rij, int item)
{
    model::DataModel &m = model::data_model();
    return sub_circuit_kiezen(m.trunk, m.stamvelmo_volgnr, rij, sub_circuit_uit_item(item), aanhaken_sub_stamvelmo);
}

namespace {

template <class Trunk>
QStringList keuzeregels_van(const Trunk &trunk)
{
    QStringList regels;
    regels.reserve(55);
    // Branch numbers start at 1, so element 0 is not listed. The number is filled in before the
    // description, so a percent sign typed in a description is not taken for a placeholder. Branch
    // 3 described as Pump gives " 3   (Pump)".
    for (int n = 1; n <= 55; ++n)
        regels << QStringLiteral(" %1   (%2)").arg(n).arg(trunk.sub_omschr[n]);
    return regels;
}

} // namespace

QStringList aftakking_keuzeregels(const model::lijst41 &trunk) { return keuzeregels_van(trunk); }
QStringList aftakking_keuzeregels(const model::lijst21 &trunk) { return keuzeregels_van(trunk); }

int aftakking_nr_opvragen(int rij)
{
    const model::DataModel &m = model::data_model();
    // Read through a const reference: the lines of trunks never written create no rows.
    return aftakking_nr_opvragen(rij, aftakking_keuzeregels(std::as_const(m.trunk)[m.stamvelmo_volgnr]));
}

int aftakking_nr_opvragen(int rij, const QStringList &keuzeregels)
{
    services::WaardeOpvragen vraag;
    vraag.set_title(u"trunk.sub.nummer.titel");
    vraag.cancel_shown = true;
    services::WaardeRij &keuze = vraag.rows[0];
    keuze.shown = true;
    keuze.set_left_label(u"trunk.sub.nummer.vraag", {QString::number(rij)});
    keuze.set_right_label(u"trunk.sub.nummer.toelichting");
    keuze.items = keuzeregels;
    keuze.text = services::interface_text(u"trunk.sub.nummer.keuze");
    if (!services::do_vqmwaardeopvragen(vraag))
        return 0;
    // The text is first compared with the whole lines. Index 0 is branch 1, hence the added 1:
    // picking the third line returns 3.
    const qsizetype regel = keuze.items.indexOf(keuze.text);
    if (regel >= 0)
        return static_cast<int>(regel) + 1;
    // Nine digits at most keep toInt within int range. " 12 " gives 12; "12a" does not match,
    // becomes 0 and is refused below like any number out of range.
    static const QRegularExpression getal(QStringLiteral("^\\s*(\\d{1,9})\\s*$"));
    const QRegularExpressionMatch match = getal.match(keuze.text);
    const int s = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (!is_sub_trunk_nr(s)) {
        services::toon_bericht(u"trunk.sub.verkeerde_keuze");
        return 0;
    }
    return s;
}

// Returns with gelukt false, before anything is calculated, when koppeling_beginnen refuses the
// numbers. Otherwise the calculation of trunk a must precede the opening, because the hand-over
// takes its currents from the branch point.
KoppelUitkomst aanhaken_sub_stamvelmo(int a, int b, int c, bool kopie_vragen)
{
    if (!koppeling_beginnen(a, b, c, false)) {
        return KoppelUitkomst{.gelukt = false};
    }
    model::DataModel &m = model::data_model();

    // The main trunk first, for the short-circuit current at the branch point. A branch that
    // already carries its sub-trunk's load keeps it: the feed must come from a main trunk sized
    // for that load.
    {
        const platform::MessageRun run;
        // The calculation is given no trunk number, so the selection is switched to a for its
        // duration. Without the restore afterwards, the opening step would start from a instead of
        // the trunk that was shown.
        const int bewaard = m.stamvelmo_volgnr;
        m.stamvelmo_volgnr = a;
        model::lijst41 &hoofd = m.trunk[a];
        // A branch at or below geen_vermogen gets the small placeholder load; a higher value stays
        // as it is.
        if (hoofd.sub_kw[c] <= geen_vermogen)
            hoofd.sub_kw[c] = sub_vermogen_zonder_last;
        // The branch point must lie within the branches calculated.
        bepaal_variabele_aantal_aftakkingen(hoofd);
        bool stop = false;
        bereken_stamvelmo(QString(), false, QString(), false, true, false, stop);
        m.stamvelmo_volgnr = bewaard;
    }
    return sub_trunk_openen(m.trunk, m.stamvelmo_volgnr, a, b, c, kopie_vragen,
                            check_makenkopie_stamvelmo_bevor_openen_stamvelmo_tbv_u4_u5, overnemen_fromtrunk_to_trunk);
}

void overnemen_fromtrunk_to_trunk(int a, int b, int c, bool velmos_kopieren)
{
    sub_voeding_overnemen(ac_sub_trunk_records(model::data_model()), a, b, c, velmos_kopieren);
}

void voeding_uit_aftakpunt(model::lijst1 &voeding, double ik_max, double ik_min)
{
    // The branch point's largest and smallest currents: taking the largest for both would leave
    // the sub-trunk's disconnection checked against a fault stronger than the point gives.
    const double ka = ik_max / 1000;
    // Zero or less means no smallest current is available, and the largest stands in. With 6000 A
    // and 2500 A the supply gets 6 and 2.5 kA; with 6000 A and 0 it gets 6 kA for both.
    const double ka_min = ik_min > 0 ? ik_min / 1000 : ka;
    model::set_supply_kind(voeding, model::SupplyKind::currents_in_kA);
    voeding.kortsluitvermogen_voeding_max = ka;
    voeding.kortsluitvermogen_voeding_min = ka_min;
    voeding.kortsluitvermogen_voeding_max_onbegrensd = ka;
    voeding.kortsluitvermogen_voeding_min_onbegrensd = ka_min;
}

namespace {

template <typename Trunk>
int gekoppelde_sub(const Trunk &trunk, int rij)
{
    // The row must be checked before it indexes the arrays below. The number counts only together
    // with the sub-trunk code: a row with code 10 and a leftover number 3 gives 0, and so does
    // code 66 with number 2500.
    if (!is_aftakking_rij(rij))
        return 0;
    const int s = trunk.sub_stamvelmonr_aftakking[rij];
    return trunk.sub_circuit[rij] == sub_trunk_code && is_sub_trunk_nr(s) ? s : 0;
}

} // namespace

int gekoppelde_substamvelmo(const model::lijst41 &trunk, int rij) { return gekoppelde_sub(trunk, rij); }

int gekoppelde_substamvelmo(const model::lijst21 &trunk, int rij) { return gekoppelde_sub(trunk, rij); }

// Searches trunk 0 whichever trunk is shown, so a feeding branch on another trunk is not found.
int zoek_aftakkingnr_bij_substamvelmo(int sub)
{
    return aftakking_bij_sub(std::as_const(model::data_model().trunk)[hoofdstamvelmo], sub);
}

void zet_substamvelmo_vermogens()
{
    model::DataModel &m = model::data_model();
    // An index out of range falls back to the main trunk, and the correction is written to the
    // shared model. It has to happen before the index is used to fetch the trunk.
    if (m.stamvelmo_volgnr < 0 || m.stamvelmo_volgnr > model::max_stamvelmo)
        m.stamvelmo_volgnr = hoofdstamvelmo;
    const int v = m.stamvelmo_volgnr;
    model::lijst41 &t = m.trunk[v];
    bepaal_variabele_aantal_aftakkingen(t);
    t.fasenr_bij_verdelen_overdefasen = 0;
    if (v == hoofdstamvelmo)
        sub_vermogens_zetten(ac_sub_trunk_records(m), v, bereken_totale_vermogen_stamvelmo, [](int n) {
            services::toon_bericht(u"trunk.sub.nummer_fout", {QString::number(n)});
        });
    // Runs after the branch rows received their sub-trunk powers, so the totals stored on the
    // trunk belong to the refreshed rows. The phase values come back through the reference
    // arguments.
    double L1 = 0, L2 = 0, L3 = 0;
    const double totaal = bereken_totale_vermogen_stamvelmo(v, L1, L2, L3);
    t.totale_vermogen_stamvelmo = totaal;
    t.totale_vermogen_stamvelmo_L1 = L1;
    t.totale_vermogen_stamvelmo_L2 = L2;
    t.totale_vermogen_stamvelmo_L3 = L3;
}

StamvelmoUiterlijk stamvelmo_uiterlijk()
{
    const model::DataModel &m = model::data_model();
    const int v = m.stamvelmo_volgnr;
    // The number alone does not make a sub-trunk view; the last active form must be the trunk
    // module too. Trunk 12 reached from another form therefore gets the main trunk's look, apart
    // from the Close caption handled below.
    const bool sub = is_sub_trunk_nr(v) && model::project_globals().laatste_form_dat_aktief_was == trunk_module;
    const int tak = sub ? zoek_aftakkingnr_bij_substamvelmo(v) : 0;
    StamvelmoUiterlijk u
        = stamvelmo_uiterlijk_voor(sub, v, tak, tak >= 1 ? std::as_const(m.trunk)[hoofdstamvelmo].sub_omschr[tak] : QString());
    // A trunk the list's row opens closes back to the list as its sub-trunk.
    if (!sub && is_sub_trunk_nr(v) && model::project_globals().laatste_form_dat_aktief_was == 52)
        u.sluiten_opschrift = services::interface_text(u"trunk.sub.sluiten_knop", {QString::number(v)});
    return u;
}

StamvelmoUiterlijk stamvelmo_uiterlijk_voor(bool is_sub, int sub_nr, int aftakking, const QString &omschr)
{
    StamvelmoUiterlijk u;
    u.sub = is_sub && is_sub_trunk_nr(sub_nr);
    // The remaining fields keep their defaults here: empty label, no branch, editable description.
    if (!u.sub) {
        u.sluiten_opschrift = services::interface_text(u"services.button.B_close_caption");
        return u;
    }
    u.sub_nr = sub_nr;
    u.aftakking = aftakking;
    const QString sub = QString::number(sub_nr);
    u.sluiten_opschrift = services::interface_text(u"trunk.sub.sluiten_knop", {sub});
    QString achtervoegsel;
    // Descriptions shorter than two characters are left out of the label. An unknown branch (0)
    // shows as a question mark without a description.
    if (u.aftakking >= 1 && omschr.size() >= 2)
        achtervoegsel = QStringLiteral(",   [") + omschr + QLatin1Char(']');
    u.label = services::interface_text(
        u"trunk.sub.label", {sub, u.aftakking >= 1 ? QString::number(u.aftakking) : QStringLiteral("?"), achtervoegsel});
    u.omschrijving_bewerkbaar = false;
    return u;
}

Sluiten sluiten_stamvelmo()
{
    model::DataModel &m = model::data_model();
    // Uses the same test as the window's appearance, so Close acts in line with the caption set
    // for a coupled sub-trunk. A trunk that merely has a sub-trunk number closes the window.
    if (!stamvelmo_uiterlijk().sub)
        return Sluiten::venster_sluiten;
    return sub_trunk_sluiten(m.stamvelmo_volgnr, zoek_aftakkingnr_bij_substamvelmo(m.stamvelmo_volgnr));
}

} // namespace velmo::trunk
