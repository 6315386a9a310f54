// The row set-up of the DC trunk window: the head, the rows' values, unit captions, result
// hints, visibility and load-type lists from the DC trunk shown; the ring, the branch numbers
// and the results of the last calculation. It writes only the controls whose text or state
// changes, since it runs on every activation, before and after every Calculate and after every
// load-type choice.
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "trunk/dc_trunk.h"
#include "trunk/ring_states.h"
#include "trunk/trunk_result.h"
#include "trunk/ui/load_type_texts.h"
#include "trunk/ui/trunk_row_setup.h"
#include "trunk/ui/trunk_window_twins.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/ring_return.h"
#include "trunk/ui/ring_return.h"

#include "ui_velmou2_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <cmath>

namespace velmo::trunk {

namespace {

constexpr int u2_lasttypen = 7;

QString u2_tekst(QStringView key, const QStringList &arguments = {}) { return services::catalogue_text(key, services::taal, arguments); }

} // namespace

void Tvelmou2_form::nummers_aftakkingen_vullen()
{
    const model::lijst21 &t = std::as_const(model::data_model().trunk_DC)[dc_stamvelmo_volgnr()];
    binder_->fill(ui_->SE_nummerfirstpole);
    for (int n = 1; n <= aantal_rijen; ++n)
        rij_zet_tekst(rij(n).label(Kolom::L_branchnr), QString::number(qint64(t.nummerfirstpole) + n - 1));
}

void Tvelmou2_form::teken_ring()
{
    const model::lijst21 &t = std::as_const(model::data_model().trunk_DC)[dc_stamvelmo_volgnr()];
    const bool ring = t.ring == 2;
    if (ui_->CB_ring->isChecked() != ring)
        ui_->CB_ring->setChecked(ring);
    // The ring comes back to a busbar only where there is one to draw: the transformer
    // module's, or a supply of known short-circuit power.
    const int v = dc_stamvelmo_volgnr();
    rij_zet_zichtbaar(ui_->IMG_rail_ring, ring && (model::program_state().trafomodule_verbonden_stamvelmo[std::size_t(v)]
                                                   || model::given_in_kA(std::as_const(model::data_model().basis_geg_trunk_DC)[v])));
    for (QWidget *stuk : {static_cast<QWidget *>(ui_->IMG_veiligheid_ring), static_cast<QWidget *>(ui_->IMG_stamvelmo0_ring),
                          static_cast<QWidget *>(ui_->IMG_stamvelmo1_ring), static_cast<QWidget *>(ui_->IMG_stamvelmo2_ring)})
        rij_zet_zichtbaar(stuk, ring);
    // The closing segment 56 exists only with ring switching.
    const Velmou4Rij &sluit = rij(aantal_rijen + 1);
    for (Kolom k : {Kolom::E_lengte_main, Kolom::E_doorsnede_main, Kolom::L_doorsnede_main, Kolom::E_omschr})
        rij_zet_zichtbaar(sluit[k], ring);
    rij_zet_zichtbaar(ui_->L_verklaring_laatste_stuk, ring);
    // The way back beside the rows, and the headings' bar up to it.
    ring_terugweg_->zet_zichtbaar(ring);
}

void Tvelmou2_form::vul_lasttypen()
{
    const int aantal = dc_stamvelmo_volgnr() == 0 ? u2_lasttypen : u2_lasttypen - 1;
    QStringList items;
    if (services::taal >= 0 && services::taal <= 2)
        for (int i = 0; i < aantal; ++i)
            // The sub-trunk item is the AC trunk's.
            items.append(u2_tekst(i == 6 ? ac_load_type_texts.key(6) : dc_load_type_texts.key(i)));
    const model::lijst21 &t = std::as_const(model::data_model().trunk_DC)[dc_stamvelmo_volgnr()];
    zet_lasttypen(rijen_, items, [&t](int n) { return dc_item_uit_circuit(t.sub_circuit[n]); });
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

    // A sub-trunk is told from the main trunk by its colours.
    zet_kaderkleuren(kaderpanelen_, hoofd);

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
    rij_zet_tekst(ui.L_tagnr_netwerklijst, uiterlijk.label);
    rij_zet_zichtbaar(ui.L_tagnr_netwerklijst, uiterlijk.sub);

    bool sub_zonder_nr = false;
    for (int n = 1; n <= aantal_rijen; ++n)
        sub_zonder_nr = sub_zonder_nr || (t.sub_circuit[n] == 66 && t.sub_stamvelmonr_aftakking[n] == 0);
    rij_zet_zichtbaar(ui.P_Sub_subnr, hoofd && sub_zonder_nr);
    rij_zet_tekst(ui.L_sec_v, QString::number(std::as_const(m.basis_geg_trunk_DC)[v].Unet) + QStringLiteral(" V DC"));
    // The parameters are edited from here on the main trunk; a sub-trunk's from its pictures.
    rij_zet_zichtbaar(ui.GB_editparameters, hoofd);

    nummers_aftakkingen_vullen();
    binder_->fill(ui.E_omschr0);
    // The load as stored: 80.5 % shows as 80,5, not rounded to 80.
    if (!binder_->is_editing(ui.E_werkelijkebelasting)) {
        const QString belasting = services::double_to_label_leesbaar(t.werkelijkebelasting * 100, true, false, 1);
        if (ui.E_werkelijkebelasting->text() != belasting)
            ui.E_werkelijkebelasting->setText(belasting);
    }
    rij_zet_veld(ui.E_gelijktijdigheid, services::double_to_label_opgegeven_nauwkeurig(t.gelijktijdigheid, 3, 1));

    sub_omschrijvingen_overnemen(t, std::as_const(m.trunk_DC));

    const QString eenheid = model::conductor_tables().sizes.mm2AWG_caption;
    rij_zet_tekst(ui.P_main_doorsnede, eenheid);
    rij_zet_tekst(ui.P_sub_doorsnede, eenheid);
    zet_rijen(rijen_, std::as_const(t), *binder_, RijenUiterlijk{.hoofd = hoofd, .schema_plaatjes = true, .eenheid = eenheid});
    vul_lasttypen();
    teken_ring();
    zet_status(1, u2_tekst(u"trunk.velmou4.scherm_bijgewerkt"));
}

void Tvelmou2_form::schermbijwerken_metberekendegegevens_u2(bool &fout)
{
    const DcResultaatTeksten teksten = dc_resultaat_teksten(dc_stamvelmo_volgnr(), fout);
    for (int n = 1; n <= aantal_rijen + 1; ++n) {
        const Velmou4Rij &r = rij(n);
        if (const auto &segment = teksten.zuded_segment[std::size_t(n)])
            rij_zet_veld(r.edit(Kolom::E_doorsnede_main), *segment);
        if (n > aantal_rijen)
            break;
        if (const auto &tak = teksten.zuded_tak[std::size_t(n)])
            rij_zet_veld(r.edit(Kolom::E_doorsnede_sub), *tak);
        rij_zet_veld(r.edit(Kolom::E_fuse_sub), teksten.zekering_tak[std::size_t(n)]);
    }
}

void Tvelmou2_form::zet_totalen(bool berekend)
{
    Ui::velmou2_form &ui = *ui_;
    const DcTotalen totalen = dc_totalen(dc_stamvelmo_volgnr());
    const auto waarde = [berekend](double value) {
        return berekend ? services::double_to_label(value, false, false, 0, 1) : QStringLiteral(" -");
    };
    rij_zet_veld(ui.E_kw_totaal, waarde(totalen.kw));
    rij_zet_veld(ui.E_A_totaal, waarde(totalen.stroom));
    rij_zet_veld(ui.E_m_totaal, waarde(totalen.lengte));
    rij_zet_veld(ui.E_dU_totaal, waarde(totalen.du));
    rij_zet_veld(ui.E_fuse_main, berekend && totalen.zekering > 0.0001 ? waarde(totalen.zekering)
                                                                         : QStringLiteral(" -"));
    // The run's summary in the rows' hint goes with the totals.
    if (!berekend)
        samenvatting_.forget(*ui.ScrollBox1);
    const auto kortsluiting = [berekend](const std::optional<double> &value) {
        return berekend && value ? services::double_to_label(*value, false, false, 0, 1) : QStringLiteral(" -");
    };
    // The largest current is what the trunk's devices must break: rounded up, never down.
    rij_zet_veld(ui.E_kortsluitstroom_max, berekend && totalen.ik_max
                                               ? services::double_to_label_naar_boven(*totalen.ik_max, false, 0, 1)
                                               : QStringLiteral(" -"));
    rij_zet_veld(ui.E_kortsluitstroom_min, kortsluiting(totalen.ik_min));
    // A ring's end: the open state its smallest current came from.
    const int n = std::as_const(model::data_model().trunk_DC)[dc_stamvelmo_volgnr()].aantal_aftakkingen;
    ui.E_kortsluitstroom_min->setToolTip(berekend && totalen.ik_min && n >= 1 && n <= 55
                                             ? ring_geopend_tekst(totalen.ring_geopend[std::size_t(n)])
                                             : QString());
    rij_zet_veld(ui.E_kriterium, berekend && !totalen.kriterium.isEmpty() ? totalen.kriterium : QStringLiteral(" -"));
}

bool Tvelmou2_form::clear_results(bool fout, bool streep)
{
    // The totals belong to the rows' results: they go with them.
    if (fout || streep)
        zet_totalen(false);
    return wis_rij_resultaten(rijen_, fout, streep);
}

} // namespace velmo::trunk
