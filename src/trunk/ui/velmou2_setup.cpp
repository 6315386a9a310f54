// The row set-up of the DC trunk window: the head, the rows' values, unit captions, result
// hints, visibility and load-type lists from the DC trunk shown; the ring, the branch numbers
// and the results of the last calculation. It writes only the controls whose text or state
// changes, since it runs on every activation, before and after every Calculate and after every
// load-type choice.
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/ui/record_binding.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "trunk/dc_trunk.h"
#include "trunk/ui/velmou2_form.h"

#include "ui_velmou2_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

namespace velmo::trunk {

namespace {

constexpr int u2_fuchsia = 0xFF00FF;
constexpr int u2_creme = 0xF0FBFF;
constexpr int u2_lasttypen = 7;

QString u2_getal(double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); }
QString u2_tekst(QStringView key, const QStringList &arguments = {}) { return services::catalogue_text(key, services::taal, arguments); }

void u2_zet_tekst(QLabel *label, const QString &text)
{
    if (label && label->text() != text)
        label->setText(text);
}
void u2_zet_veld(QLineEdit *edit, const QString &text)
{
    if (edit && edit->text() != text)
        edit->setText(text);
}
void u2_zet_hint(QWidget *control, QString hint)
{
    // The texts break their lines with carriage returns; a tooltip breaks at newlines.
    hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (control && control->toolTip() != hint)
        control->setToolTip(hint);
}
void u2_zet_zichtbaar(QWidget *control, bool visible)
{
    if (control && control->isVisibleTo(control->parentWidget()) != visible)
        control->setVisible(visible);
}

} // namespace

void Tvelmou2_form::nummers_aftakkingen_vullen()
{
    const model::lijst21 &t = std::as_const(model::data_model().trunk_DC)[dc_stamvelmo_volgnr()];
    binder_->fill(ui_->SE_nummerfirstpole);
    for (int n = 1; n <= aantal_rijen; ++n)
        u2_zet_tekst(rij(n).label(Kolom::L_branchnr), QString::number(qint64(t.nummerfirstpole) + n - 1));
}

void Tvelmou2_form::teken_ring()
{
    const model::lijst21 &t = std::as_const(model::data_model().trunk_DC)[dc_stamvelmo_volgnr()];
    const bool ring = t.ring == 2;
    if (ui_->CB_ring->isChecked() != ring)
        ui_->CB_ring->setChecked(ring);
    // The closing segment 56 exists only with ring switching.
    const Velmou4Rij &sluit = rij(aantal_rijen + 1);
    for (Kolom k : {Kolom::E_lengte_main, Kolom::E_doorsnede_main, Kolom::L_doorsnede_main, Kolom::E_omschr})
        u2_zet_zichtbaar(sluit[k], ring);
    u2_zet_zichtbaar(ui_->L_verklaring_laatste_stuk, ring);
}

void Tvelmou2_form::vul_lasttypen()
{
    const int aantal = dc_stamvelmo_volgnr() == 0 ? u2_lasttypen : u2_lasttypen - 1;
    QStringList items;
    if (services::taal >= 0 && services::taal <= 2)
        for (int i = 0; i < aantal; ++i)
            items.append(u2_tekst(QStringLiteral("trunk.velmou2.lasttype.%1").arg(i)));
    for (int n = 1; n <= aantal_rijen; ++n) {
        auto *box = qobject_cast<QComboBox *>(rij(n)[Kolom::CB_aftakkingIsmotor]);
        bool gelijk = box->count() == items.size();
        for (int i = 0; gelijk && i < items.size(); ++i)
            gelijk = box->itemText(i) == items[i];
        if (!gelijk) {
            box->clear();
            box->addItems(items);
        }
    }
}

void Tvelmou2_form::zet_stamvelmo_controls()
{
    const platform::BusyCursor busy;
    model::DataModel &m = model::data_model();
    if (dc_stamvelmo_volgnr() < 0 || dc_stamvelmo_volgnr() > model::max_stamvelmo)
        dc_stamvelmo_volgnr() = 0;
    const int v = dc_stamvelmo_volgnr();
    const bool hoofd = v == 0;
    Ui::velmou2_form &ui = *ui_;
    zet_status(0, hoofd ? u2_tekst(u"trunk.velmou4.kop_hoofd") : u2_tekst(u"trunk.velmou4.kop_sub", {QString::number(v)}));
    zet_status(1, u2_tekst(u"trunk.velmou4.scherm_bijwerken"));

    // Another trunk shown: the rows show none of the one before's results.
    if (v != getoonde_trunk_) {
        getoonde_trunk_ = v;
        clear_results(false, true);
    }
    // The sub-trunk powers, the branch count and the totals before anything is shown.
    zet_dc_substamvelmo_vermogens(v);
    model::lijst21 &t = m.trunk_DC[v];

    const StamvelmoUiterlijk uiterlijk = dc_stamvelmo_uiterlijk();
    zet_subtrunk_uiterlijk(uiterlijk.sub);
    if (ui.BB_Close->text() != uiterlijk.sluiten_opschrift)
        ui.BB_Close->setText(uiterlijk.sluiten_opschrift);
    ui.BB_Close->setMinimumWidth(uiterlijk.sub ? ui.B_Calculate->sizeHint().width() + pixels(30) : 0);
    ui.E_omschr0->setReadOnly(!uiterlijk.omschrijving_bewerkbaar);
    ui.E_omschr0->setEnabled(uiterlijk.omschrijving_bewerkbaar);
    u2_zet_tekst(ui.L_tagnr_netwerklijst, uiterlijk.label);
    u2_zet_zichtbaar(ui.L_tagnr_netwerklijst, uiterlijk.sub);

    bool sub_zonder_nr = false;
    for (int n = 1; n <= aantal_rijen; ++n)
        sub_zonder_nr = sub_zonder_nr || (t.sub_circuit[n] == 66 && t.sub_stamvelmonr_aftakking[n] == 0);
    u2_zet_zichtbaar(ui.P_Sub_subnr, hoofd && sub_zonder_nr);
    u2_zet_tekst(ui.L_sec_v, QString::number(std::as_const(m.basis_geg_trunk_DC)[v].Unet) + QStringLiteral(" V DC"));
    // The scheme pictures open the trunk and branch parameter dialog, which this version lacks.
    u2_zet_zichtbaar(ui.IMG_veiligheid, false);

    nummers_aftakkingen_vullen();
    binder_->fill(ui.E_omschr0);
    if (!binder_->is_editing(ui.E_werkelijkebelasting)) {
        const QString belasting = services::double_to_label(t.werkelijkebelasting * 100, true, false, 0, 1);
        if (ui.E_werkelijkebelasting->text() != belasting)
            ui.E_werkelijkebelasting->setText(belasting);
    }
    u2_zet_veld(ui.E_gelijktijdigheid, services::double_to_label_opgegeven_nauwkeurig(t.gelijktijdigheid, 3, 1));

    // A sub-trunk row without a description of its own takes its sub-trunk's; a number outside
    // the trunks is followed nowhere.
    for (int n = 1; n <= aantal_rijen; ++n) {
        const int s = t.sub_stamvelmonr_aftakking[n];
        if (t.sub_circuit[n] == 66 && t.sub_omschr[n].isEmpty() && s >= 0 && s <= model::max_stamvelmo
            && !std::as_const(m.trunk_DC)[s].sub_omschr[0].isEmpty())
            t.sub_omschr[n] = std::as_const(m.trunk_DC)[s].sub_omschr[0];
    }

    const QString eenheid = model::conductor_tables().sizes.mm2AWG_caption;
    u2_zet_tekst(ui.P_main_doorsnede, eenheid);
    u2_zet_tekst(ui.P_sub_doorsnede, eenheid);
    const bool gelijktijdig_plain = std::abs(t.gelijktijdigheid - 1) < 0.0001;
    const bool met_ik = t.sub_ik_max[1] > 0.00001;
    const bool geen_voedingspunt = t.sub_Ik_voedingspunt[1] < 0.00001;
    const QString staart_beveiliging = geen_voedingspunt ? QStringLiteral(" (is ") + services::nvt() + QStringLiteral(") ") : QStringLiteral(" ");
    const QString staart_velmo = geen_voedingspunt ? QStringLiteral(" (is ") + services::nvt() + QStringLiteral(")") : QString();
    for (int n = 1; n <= aantal_rijen + 1; ++n) {
        const Velmou4Rij &r = rij(n);
        binder_->fill(r[Kolom::E_lengte_main]);
        binder_->fill(r[Kolom::E_omschr]);
        if (n > aantal_rijen)
            break;
        u2_zet_tekst(r.label(Kolom::L_doorsnede_main), eenheid);
        // A simultaneity of 0 has no current that is not simultaneous: the design current shows.
        const QString segment =
            gelijktijdig_plain
                ? u2_tekst(u"trunk.velmou4.hint_segment", {u2_getal(t.main_stroom[n]), u2_getal(t.main_du[n])})
                : u2_tekst(u"trunk.velmou4.hint_segment_gelijktijdig",
                           {u2_getal(t.main_stroom[n]),
                            u2_getal(t.gelijktijdigheid != 0 ? t.main_stroom[n] / t.gelijktijdigheid : t.main_stroom[n]),
                            u2_getal(t.main_du[n])});
        u2_zet_hint(r[Kolom::E_doorsnede_main], segment);
        u2_zet_hint(r[Kolom::E_lengte_main], segment);
        const bool sub = t.sub_circuit[n] == 66;
        for (Kolom k : {Kolom::E_kw_sub, Kolom::E_lengte_sub, Kolom::SE_Br_veiligheid_plus})
            binder_->fill(r[k]);
        u2_zet_tekst(r.label(Kolom::L_doorsnede_main_a), eenheid);
        const QString kA = u2_getal(t.sub_Ik_voedingspunt[n] / 1000);
        u2_zet_hint(r[Kolom::E_fuse_sub],
                    met_ik ? u2_tekst(u"trunk.velmou4.hint_beveiliging_ik", {u2_getal(t.sub_stroom[n]), u2_getal(t.sub_ik_max[n]),
                                                                              u2_getal(t.sub_ik_min[n]), kA, staart_beveiliging})
                           : u2_tekst(u"trunk.velmou4.hint_beveiliging", {u2_getal(t.sub_stroom[n]), kA, staart_beveiliging}));
        const QString velmo =
            met_ik ? u2_tekst(u"trunk.velmou4.hint_velmo_ik", {u2_getal(t.sub_stroom[n]), u2_getal(t.sub_du[n]), u2_getal(t.sub_ik_max[n]),
                                                               u2_getal(t.sub_ik_min[n]), kA, staart_velmo, t.sub_kriterium_keuze[n]})
                   : u2_tekst(u"trunk.velmou4.hint_velmo",
                              {u2_getal(t.sub_stroom[n]), u2_getal(t.sub_du[n]), kA, staart_velmo, t.sub_kriterium_keuze[n]});
        u2_zet_hint(r[Kolom::E_doorsnede_sub], velmo);
        u2_zet_hint(r[Kolom::IMG_branchvelmo], velmo);
        u2_zet_hint(r[Kolom::E_lengte_sub], u2_tekst(u"trunk.velmou4.hint_lengte", {u2_getal(t.sub_du[n])}));
        u2_zet_hint(r[Kolom::E_kw_sub], u2_tekst(u"trunk.velmou4.hint_kw", {u2_getal(t.sub_stroom[n]), u2_getal(t.sub_du[n]),
                                                                            u2_getal(t.sub_ik_max[n]), u2_getal(t.sub_ik_min[n]),
                                                                            t.sub_kriterium_keuze[n]}));
        // A sub-trunk row's power is its sub-trunk's total, not an entry.
        const int kleur = hoofd && sub ? u2_fuchsia : u2_creme;
        if (r[Kolom::E_kw_sub]->property("velmo_kleur").toInt() != kleur) {
            platform::set_colour(r[Kolom::E_kw_sub], kleur);
            r[Kolom::E_kw_sub]->setProperty("velmo_kleur", kleur);
        }
        u2_zet_tekst(r.label(Kolom::L_stamvelmonr_aftakking), QStringLiteral("--> ") + QString::number(t.sub_stamvelmonr_aftakking[n]));
        const bool beveiliging = t.subs_met_beveiliging && !sub;
        u2_zet_zichtbaar(r[Kolom::E_fuse_sub], beveiliging);
        u2_zet_zichtbaar(r[Kolom::SE_Br_veiligheid_plus], beveiliging);
        u2_zet_zichtbaar(r[Kolom::L_fuse_sub], beveiliging);
        // The scheme pictures open the parameter dialog, which this version lacks.
        u2_zet_zichtbaar(r[Kolom::IMG_br_fuse], false);
        u2_zet_zichtbaar(r[Kolom::IMG_branchvelmo], false);
        u2_zet_zichtbaar(r[Kolom::E_lengte_sub], !sub);
        u2_zet_zichtbaar(r[Kolom::L_lengte_sub], !sub);
        u2_zet_zichtbaar(r[Kolom::E_doorsnede_sub], t.sub_lengte[n] > 0 && !sub);
        u2_zet_zichtbaar(r[Kolom::L_doorsnede_main_a], t.sub_lengte[n] > 0 && !sub);
        u2_zet_zichtbaar(r[Kolom::L_stamvelmonr_aftakking], t.sub_stamvelmonr_aftakking[n] > 0 && sub);
    }
    vul_lasttypen();
    for (int n = 1; n <= aantal_rijen; ++n) {
        auto *box = qobject_cast<QComboBox *>(rij(n)[Kolom::CB_aftakkingIsmotor]);
        const int index = dc_item_uit_circuit(t.sub_circuit[n]);
        const int getoond = index < box->count() ? index : -1;
        if (box->currentIndex() != getoond)
            box->setCurrentIndex(getoond);
    }
    teken_ring();
    zet_status(1, u2_tekst(u"trunk.velmou4.scherm_bijgewerkt"));
}

void Tvelmou2_form::schermbijwerken_metberekendegegevens_u2(bool &fout)
{
    const DcResultaatTeksten teksten = dc_resultaat_teksten(dc_stamvelmo_volgnr(), fout);
    for (int n = 1; n <= aantal_rijen + 1; ++n) {
        const Velmou4Rij &r = rij(n);
        if (const auto &segment = teksten.zuded_segment[std::size_t(n)])
            u2_zet_veld(r.edit(Kolom::E_doorsnede_main), *segment);
        if (n > aantal_rijen)
            break;
        if (const auto &tak = teksten.zuded_tak[std::size_t(n)])
            u2_zet_veld(r.edit(Kolom::E_doorsnede_sub), *tak);
        u2_zet_veld(r.edit(Kolom::E_fuse_sub), teksten.zekering_tak[std::size_t(n)]);
    }
}

bool Tvelmou2_form::clear_results(bool fout, bool streep)
{
    QString marker;
    if (fout)
        marker = services::catalogue_text(u"trunk.velmou4.fout", services::taal);
    if (streep)
        marker = QStringLiteral(" -");
    if (!fout && !streep)
        return false;
    for (int n = 1; n <= aantal_rijen + 1; ++n) {
        u2_zet_veld(rij(n).edit(Kolom::E_doorsnede_main), marker);
        if (n <= aantal_rijen) {
            u2_zet_veld(rij(n).edit(Kolom::E_fuse_sub), marker);
            u2_zet_veld(rij(n).edit(Kolom::E_doorsnede_sub), marker);
        }
    }
    return true;
}

} // namespace velmo::trunk
