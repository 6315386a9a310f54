// The row set-up of the trunk window: the head, the options, the rows' captions, hints,
// visibility and load-type lists from the trunk shown and its records. It writes only the
// controls whose text or state changes, since it runs on every activation, after every Calculate
// and after every load-type choice.
#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "model/program_state.h"
#include "model/rating_steps.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "trunk/ui/ring_return.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "transformer/station_results.h"
#include "trunk/branch_count.h"
#include "trunk/feed_short_circuit.h"
#include "trunk/phase_rotation.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_totals.h"
#include "trunk/ui/feed_display.h"
#include "trunk/ui/load_type_texts.h"
#include "trunk/ui/velmou4_editing.h"
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"
#include "trunk/ui/velmou4_wizard.h"
#include "trunk/ui/trunk_row_setup.h"
#include "trunk/ui/trunk_window_twins.h"

#include "ui_velmou4_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

#include <optional>

namespace velmo::trunk {

namespace {

constexpr int lasttypen = 7;
QString getal(double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); }

// Program writes that touch a control only when what it shows changes.
void zet_tekst(QLabel *label, const QString &text)
{
    if (label && label->text() != text)
        label->setText(text);
}
void zet_hint(QWidget *control, QString hint)
{
    // The texts break their lines with carriage returns; a tooltip breaks at newlines.
    hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (control && control->toolTip() != hint)
        control->setToolTip(hint);
}
void zet_zichtbaar(QWidget *control, bool visible)
{
    if (control && control->isVisibleTo(control->parentWidget()) != visible)
        control->setVisible(visible);
}

} // namespace

void Tvelmou4_form::bind_instellingen()
{
    Ui::velmou4_form &ui = *ui_;
    const auto trunk = []() -> model::lijst41 & { return huidige_trunk(); };
    const auto setup = [this](model::Change &) { zet_stamvelmo_controls(); };
    binder_->bind({.control = ui.E_omschr0, .field = model::field_of(trunk, "sub_omschr", 0), .reading = model::Reading::text,
                   .marks_stale = false, .undo = false});
    binder_->bind({.control = ui.CB_subsallestegelijkin, .field = model::field_of(trunk, "subsallestegelijkin"),
                   .reading = model::Reading::checked, .step = setup, .marks_stale = true, .undo = false});
    binder_->bind({.control = ui.CB_Grootsteplus1, .field = model::field_of(trunk, "grootsteplus1"),
                   .reading = model::Reading::checked, .step = setup, .marks_stale = true, .undo = false});
    binder_->bind({.control = ui.CB_subs_met_beveiliging, .field = model::field_of(trunk, "subs_met_beveiliging"),
                   .reading = model::Reading::checked, .step = setup, .marks_stale = true, .undo = false});
    binder_->bind({.control = ui.CB_mag_kleiner_check, .field = model::field_of(trunk, "mag_kleiner_check"),
                   .reading = model::Reading::checked,
                   .step = [this](model::Change &change) {
                       ui_->SPIN_mag_kleiner_aantal->setVisible(change.value != 0);
                       ui_->L_mag_kleiner_aantal->setVisible(change.value != 0);
                   },
                   .marks_stale = true, .undo = false});
    // The spin boxes take their fields' ranges from the binding, as the definition file's reader does.
    binder_->bind({.control = ui.SPIN_mag_kleiner_aantal, .field = model::field_of(trunk, "mag_kleiner_aantal"),
                   .reading = model::Reading::spin_value, .marks_stale = true, .undo = false});
    binder_->bind({.control = ui.CB_metondersteunendeaarde, .field = model::field_of(trunk, "met_ondersteunende_aarde"),
                   .reading = model::Reading::checked, .marks_stale = true, .undo = false});
    binder_->bind({.control = ui.SE_nummerfirstpole, .field = model::field_of(trunk, "nummerfirstpole"),
                   .reading = model::Reading::spin_value,
                   .step = [this](model::Change &) { nummers_aftakkingen_vullen(); },
                   .marks_stale = false, .undo = false});
    binder_->bind({.control = ui.SPIN_Tr_veiligheid_plus,
                   .field = model::field_of([]() -> model::lijst5 & {
                       model::DataModel &m = model::data_model();
                       return m.schakeling_trunk[m.stamvelmo_volgnr];
                   }, "fuse_plus"),
                   .reading = model::Reading::spin_value,
                   .step = [this](model::Change &change) {
                       resultaten_verouderd();
                       model::DataModel &m = model::data_model();
                       m.schakeling_trunk[m.stamvelmo_volgnr].fuse_plus = model::check_range_fuse_plus({4, 41, QString()}, change.text);
                       ui_->E_fuse_main->setText(QStringLiteral(" ?"));
                       zet_stamvelmo_controls();
                   },
                   .marks_stale = false, .undo = false});
    // The real load is read as every typed number ("1e3" is 1000 %, "80,5" 80.5 %): a negative
    // load or a text that is no number is refused where it is typed, with the range.
    binder_->bind({.control = ui.E_werkelijkebelasting,
                   .minimum = model::entry::real_load.minimum,
                   .maximum = model::entry::real_load.maximum,
                   .step = [this](model::Change &change) { huidige_trunk().werkelijkebelasting = change.value; },
                   .marks_stale = true, .undo = false, .number_entry = true, .step_when_done = true});
}

void Tvelmou4_form::nummers_aftakkingen_vullen()
{
    const model::lijst41 &t = huidige_trunk();
    binder_->fill(ui_->SE_nummerfirstpole);
    for (int n = 1; n <= aantal_rijen; ++n)
        zet_tekst(rij(n).label(Kolom::L_branchnr), QString::number(qint64(t.nummerfirstpole) + n - 1));
}

void Tvelmou4_form::vul_lasttypen()
{
    const int aantal = model::data_model().stamvelmo_volgnr == 0 ? lasttypen : lasttypen - 1;
    QStringList items;
    if (services::taal >= 0 && services::taal <= 2)
        for (int i = 0; i < aantal; ++i)
            items.append(velmou4_tekst(ac_load_type_texts.key(i)));
    const model::lijst41 &t = huidige_trunk();
    zet_lasttypen(rijen_, items, [&t](int n) { return bepaal_CB_aftakkingIsmotorIndex_uit_circuit(t.sub_circuit[n]); });
}

void Tvelmou4_form::zet_aftakking_type(int n, int index)
{
    const KoppelUitkomst uitkomst = bepaal_sub_circuit_uit_CB_aftakkingIsmotorIndex(n, index);
    check_aantal_aftakkingen_tijdens_invoeren(huidige_trunk(), n);
    koppeling_tonen(*this, uitkomst, true);
}

void Tvelmou4_form::zet_sub_restartL123()
{
    model::DataModel &m = model::data_model();
    const model::lijst41 &t = std::as_const(m).trunk[m.stamvelmo_volgnr];
    const model::lijst1 &wijze = std::as_const(m).basis_geg_trunk[m.stamvelmo_volgnr];
    // The hints name the phase the calculation loads: a sub-trunk row takes none of its own.
    const std::array<int, 56> fasen = fasen_van_aftakkingen(t, wijze);
    for (int n = 1; n <= aantal_rijen; ++n) {
        QWidget *box = rij(n)[Kolom::CB_restartL123];
        binder_->fill(box);
        if (!wijze.driefase_velmo_gebruikt_voor_3fase_permast && n >= 2)
            zet_hint(box, fase_hint(fasen[std::size_t(n)]));
        zet_zichtbaar(box, n >= 2 && wijze.driefase_velmo_gebruikt_voor_1of2fase_permast && t.sub_circuit[n] != 66);
    }
}

void Tvelmou4_form::zet_stamvelmo_controls()
{
    const platform::BusyCursor busy;
    model::DataModel &m = model::data_model();
    if (m.stamvelmo_volgnr < 0 || m.stamvelmo_volgnr > model::max_stamvelmo)
        m.stamvelmo_volgnr = 0;
    const int v = m.stamvelmo_volgnr;
    const bool hoofd = v == 0;
    Ui::velmou4_form &ui = *ui_;
    zet_status(0, hoofd ? velmou4_tekst(u"trunk.velmou4.kop_hoofd") : velmou4_tekst(u"trunk.velmou4.kop_sub", {QString::number(v)}));
    zet_status(1, velmou4_tekst(u"trunk.velmou4.scherm_bijwerken"));

    // A sub-trunk is told from the main trunk by its colours.
    zet_kaderkleuren(kaderpanelen_, hoofd);
    zet_knoppenpaneel_kleur(kaderpanelen_);

    // Another trunk shown: the rows and totals show none of the one before's results.
    if (v != getoonde_trunk_) {
        getoonde_trunk_ = v;
        clear_results(false, true);
        zet_totalen();
    }

    // The sub-trunk powers, the branch count and the totals before anything is shown.
    zet_substamvelmo_vermogens();
    model::lijst41 &t = m.trunk[v];
    const model::lijst1 &basis = std::as_const(m).basis_geg_trunk[v];

    // The look of the trunk shown: a sub-trunk's Close returns to the main trunk.
    const StamvelmoUiterlijk uiterlijk = stamvelmo_uiterlijk();
    zet_subtrunk_uiterlijk(uiterlijk.sub);
    if (ui.BB_Close->text() != uiterlijk.sluiten_opschrift)
        ui.BB_Close->setText(uiterlijk.sluiten_opschrift);
    ui.E_omschr0->setReadOnly(!uiterlijk.omschrijving_bewerkbaar);
    ui.E_omschr0->setEnabled(uiterlijk.omschrijving_bewerkbaar);
    ui.BB_Close->setMinimumWidth(uiterlijk.sub ? ui.B_Calculate->sizeHint().width() + pixels(30) : 0);

    bool subs_in_gebruik = false;
    for (int n = 1; n <= aantal_rijen; ++n)
        subs_in_gebruik = subs_in_gebruik || t.sub_circuit[n] == 66;
    zet_zichtbaar(ui.P_Sub_subnr, hoofd && subs_in_gebruik);
    // The parameter dialog edits every trunk.
    zet_zichtbaar(ui.P_kop_instellen, true);
    zet_zichtbaar(ui.B_editCabledata, true);
    if (uiterlijk.sub)
        zet_tekst(ui.L_tagnr_netwerklijst, uiterlijk.label);
    else if (hoofd)
        zet_tekst(ui.L_tagnr_netwerklijst, velmou4_tekst(u"trunk.velmou4.hoofd_tag"));
    zet_zichtbaar(ui.L_tagnr_netwerklijst, !hoofd || subs_in_gebruik);

    // The feed's short-circuit current: the station's busbar's, as the station shows it (its c
    // factor and the motors' back-feed in it), when the trunk is coupled to it, else the one
    // given with the supply.
    QString ik_bron;
    if (model::program_state().trafomodule_verbonden_stamvelmo[std::size_t(v)]) {
        if (const std::optional<QString> ka = transformer::busbar_grootste_stroom_ka_tekst())
            ik_bron = services::interface_text(u"trunk.velmou4.ik_max", {ka->trimmed()});
    } else if (model::given_in_kA(basis)) {
        ik_bron = services::interface_text(u"trunk.velmou4.ik_max", {getal(basis.kortsluitvermogen_voeding_max)});
    }
    zet_tekst(ui.L_Ik_trafomodule, ik_bron);
    // Behind extra cables and a step-up transformer the trunk starts with a current of its own:
    // on the main trunk the calculated minimum, else the one given with the supply.
    // Each says which current it is: the supply's largest, or the run's smallest.
    QString ik_begin = hoofd && model::given_in_kA(basis)
                           ? services::interface_text(u"trunk.velmou4.ik_max", {getal(basis.kortsluitvermogen_voeding_max)})
                           : QString();
    if (hoofd)
        if (const std::optional<double> ik = ik_begin_hoofdstamvelmo())
            ik_begin = services::interface_text(u"trunk.velmou4.ik_min", {getal(*ik / 1000)});
    zet_tekst(ui.L_Ik_voeding, ik_begin);
    const model::lijst5 &schakeling = std::as_const(m).schakeling_trunk[v];
    zet_zichtbaar(ui.L_Ik_voeding, !model::given_as_voltage_dip(basis) && engineering::er_is_een_extra_velmo(schakeling) >= 1
                                       && engineering::er_is_een_stepup(schakeling));
    toon_extravelmo_stepup_UPS_in_formu4(*this);
    weergegeven_trunk_en_branch_spannung_in_u4(*this);

    // Options and the trunk's protection step: the step and the two largest-plus-one options
    // exclude each other.
    for (QWidget *optie : {static_cast<QWidget *>(ui.CB_mag_kleiner_check), static_cast<QWidget *>(ui.SPIN_mag_kleiner_aantal),
                           static_cast<QWidget *>(ui.CB_Grootsteplus1), static_cast<QWidget *>(ui.CB_subsallestegelijkin),
                           static_cast<QWidget *>(ui.CB_metondersteunendeaarde), static_cast<QWidget *>(ui.CB_subs_met_beveiliging),
                           static_cast<QWidget *>(ui.E_omschr0)})
        binder_->fill(optie);
    const bool stap_zichtbaar = !t.grootsteplus1 && !t.subsallestegelijkin;
    zet_zichtbaar(ui.L_Tr_veiligheid_plus, stap_zichtbaar);
    zet_zichtbaar(ui.SPIN_Tr_veiligheid_plus, stap_zichtbaar);
    if (!stap_zichtbaar)
        m.schakeling_trunk[v].fuse_plus = 0;
    binder_->fill(ui.SPIN_Tr_veiligheid_plus);
    const bool stap_nul = m.schakeling_trunk[v].fuse_plus == 0;
    zet_zichtbaar(ui.CB_Grootsteplus1, stap_nul);
    zet_zichtbaar(ui.CB_subsallestegelijkin, stap_nul);
    nummers_aftakkingen_vullen();
    zet_zichtbaar(ui.SPIN_mag_kleiner_aantal, t.mag_kleiner_check);
    zet_zichtbaar(ui.L_mag_kleiner_aantal, t.mag_kleiner_check);
    // The load as stored: 80.5 % shows as 80,5, not rounded to 80.
    if (!binder_->is_editing(ui.E_werkelijkebelasting)) {
        const QString belasting = services::double_to_label_leesbaar(t.werkelijkebelasting, true, false, 1);
        if (ui.E_werkelijkebelasting->text() != belasting)
            ui.E_werkelijkebelasting->setText(belasting);
    }
    const QString gelijktijdig = services::double_to_label_opgegeven_nauwkeurig(t.gelijktijdigheid, 3, 1);
    if (!binder_->is_editing(ui.E_gelijktijdigheid) && ui.E_gelijktijdigheid->text() != gelijktijdig)
        ui.E_gelijktijdigheid->setText(gelijktijdig);

    sub_omschrijvingen_overnemen(t, std::as_const(m).trunk);

    // The rows: values, unit captions, result hints, colours and visibility.
    const QString eenheid = model::conductor_tables().sizes.mm2AWG_caption;
    zet_tekst(ui.P_main_doorsnede, eenheid);
    zet_tekst(ui.P_sub_doorsnede, eenheid);
    zet_rijen(rijen_, std::as_const(t), *binder_, RijenUiterlijk{.hoofd = hoofd, .schema_plaatjes = true, .eenheid = eenheid});
    teken_ring();
    zet_sub_restartL123();
    vul_lasttypen();
    bewerken_->na_rijen_zetten();
    zet_status(1, velmou4_tekst(u"trunk.velmou4.scherm_bijgewerkt"));
}

void Tvelmou4_form::teken_ring()
{
    Ui::velmou4_form &ui = *ui_;
    const bool ring = std::as_const(model::data_model().trunk)[model::data_model().stamvelmo_volgnr].ring == 2;
    if (ui.CB_ring->isChecked() != ring)
        ui.CB_ring->setChecked(ring);
    // The busbar end of the ring follows the feed (`zet_voedingsinfo`); the device and the pieces
    // of the way back show with the ring.
    for (QWidget *stuk : {static_cast<QWidget *>(ui.IMG_veiligheid_ring), static_cast<QWidget *>(ui.IMG_stamvelmo0_ring),
                          static_cast<QWidget *>(ui.IMG_stamvelmo1_ring), static_cast<QWidget *>(ui.IMG_stamvelmo2_ring),
                          static_cast<QWidget *>(ui.L_verklaring_laatste_stuk)})
        zet_zichtbaar(stuk, ring);
    // The way back beside the rows, and the headings' bar up to it.
    ring_terugweg_->zet_zichtbaar(ring);
}

} // namespace velmo::trunk
