/*
 * Copies the station's records into the window's input controls and brings related records into
 * line on the way, so a fill also writes data. The transformer filler settles the power factors,
 * for the generators too, and the generator filler then copies the transformer's frequency and
 * shows the group's settings. Switching off the medium-voltage part reaches the generators'
 * connection through the same fill. Results are read only for the neutral earthing's rule of
 * thumb. The colouring stands apart from this and goes by the program's settings.
 */
#include "transformer/ui/velmou3_fill.h"

#include "engineering/input_guards.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_choice.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/controls.h"
#include "model/ui/record_binding.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "transformer/station_results.h"
#include "transformer/ui/velmou32_form.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou3_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace velmo::transformer {

namespace {

// Every filler works on the one shared data model, so a value corrected by one filler is what the
// next one shows.
model::DataModel &rec_fill() { return model::data_model(); }

// The control the user is typing in keeps what was typed.
void toon_tekst_u3(Tvelmou3_form &form, QLineEdit *edit, const QString &text)
{
    // A skipped text is not kept for later: the field shows its record again only at the first
    // fill after the editing has ended.
    if (!form.binder().is_editing(edit))
        edit->setText(text);
}

QString invoer_getal(double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); }

// Ticks a box to match its record without passing for a click by the user.
void vink(QCheckBox *box, bool on)
{
    // setChecked signals a change of state; blocked here, a fill cannot set off the handlers that
    // write the box back to the records. The blocker lifts itself when the function returns.
    const QSignalBlocker quiet(box);
    box->setChecked(on);
}

} // namespace

// The lists must stand in the order of the struct's members: kva, nood, pv, instellen, stepup. The
// two groups of check boxes have the same type, and so have the two of buttons, so the compiler
// would accept them exchanged and the marks would land in the wrong boxes.
GeneratorRijen generator_rijen(Ui::velmou3_form &ui)
{
    return {{ui.CbB_generator_kVA1, ui.CbB_generator_kVA2, ui.CbB_generator_kVA3, ui.CbB_generator_kVA4, ui.CbB_generator_kVA5,
             ui.CbB_generator_kVA6},
            {ui.CB_generator_is_emergency1, ui.CB_generator_is_emergency2, ui.CB_generator_is_emergency3,
             ui.CB_generator_is_emergency4, ui.CB_generator_is_emergency5, ui.CB_generator_is_emergency6},
            {ui.CB_generator_is_pv1, ui.CB_generator_is_pv2, ui.CB_generator_is_pv3, ui.CB_generator_is_pv4, ui.CB_generator_is_pv5,
             ui.CB_generator_is_pv6},
            {ui.B_generator_instellen1, ui.B_generator_instellen2, ui.B_generator_instellen3, ui.B_generator_instellen4,
             ui.B_generator_instellen5, ui.B_generator_instellen6},
            {ui.B_generator_stepup1, ui.B_generator_stepup2, ui.B_generator_stepup3, ui.B_generator_stepup4,
             ui.B_generator_stepup5, ui.B_generator_stepup6}};
}

bool eriseen_Generator_is_pv()
{
    // The count is brought up to date before the present generators are walked; a PV mark on a
    // slot outside that walk does not count.
    engineering::stel_aantal_generatoren_vast();
    const model::lijst31 &rail = rec_fill().rail;
    for (const int g : engineering::aanwezige_generatoren())
        if (rail.Generator_is_pv[g])
            return true;
    return false;
}

void zet_MS_invoer_in_form(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    for (QWidget *control : {static_cast<QWidget *>(ui.E_MS_cosphi), static_cast<QWidget *>(ui.CB_NGR),
                             static_cast<QWidget *>(ui.E_NGR_weerstand_R), static_cast<QWidget *>(ui.E_NGR_weerstand_X),
                             static_cast<QWidget *>(ui.CbB_ms_ring)})
        binder.fill(control);
    // The record holds a million times the figure in the field: 25000000 is shown as 25.
    toon_tekst_u3(form, ui.E_externalpower, invoer_getal(rec_fill().rail.MVA_external / 1000000));
    // The neutral earthing's rule of thumb from the last run: the charging current the resistor
    // must at least carry, and the MV zuded's Xc / 3 in kΩ it should stay below.
    const StationResults &r = station_resultaat();
    // No result leaves the field blank, while a calculated current of zero shows as 0. The current
    // is rounded to a whole number, so 4.6 is shown as 5.
    ui.E_NGR_vuistregellaadstroom->setText(r.ngr_laadstroom ? QLatin1Char(' ') + QString::number(std::llround(*r.ngr_laadstroom))
                                                            : QString());
    ui.E_NGR_velmoXc->setText(r.ngr_velmo_xc ? services::double_to_label(*r.ngr_velmo_xc, false, false, 0, 0) : QString());
}

// Fills the transformer's inputs and settles three power factors in passing: the desired one, the
// installation's and the generators'. The order matters: the installation is held against the
// desired factor before that factor is handed to the generators.
void zet_trafo_invoer_in_form(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    model::DataModel &m = rec_fill();
    const bool ms_aan = model::project_globals().trafoform_MS_is_actief == 1;
    ui.CB_NGR->setVisible(ms_aan);
    // The resistor's fields need both the medium-voltage part and NGR at 1. NGR itself is left as
    // it is, so switching the medium voltage off hides these fields without losing the choice.
    const bool ngr = ms_aan && m.rail.NGR == 1;
    for (QWidget *control : {static_cast<QWidget *>(ui.L_NGR_weerstand_R), static_cast<QWidget *>(ui.E_NGR_weerstand_R),
                             static_cast<QWidget *>(ui.L_NGR_weerstand1), static_cast<QWidget *>(ui.L_NGR_weerstand_X),
                             static_cast<QWidget *>(ui.E_NGR_weerstand_X), static_cast<QWidget *>(ui.L_NGR_weerstand2),
                             static_cast<QWidget *>(ui.L_NGR_vuistregellaadstroom1), static_cast<QWidget *>(ui.E_NGR_vuistregellaadstroom),
                             static_cast<QWidget *>(ui.L_NGR_vuistregellaadstroom2), static_cast<QWidget *>(ui.L_NGR_velmoXc1),
                             static_cast<QWidget *>(ui.E_NGR_velmoXc), static_cast<QWidget *>(ui.L_NGR_velmoXc2)})
        control->setVisible(ngr);

    for (QWidget *control : {static_cast<QWidget *>(ui.CB_opgegevenVermogenipvTrafovermogen),
                             static_cast<QWidget *>(ui.CB_impedantiekorrektie), static_cast<QWidget *>(ui.E_asymmetrie),
                             static_cast<QWidget *>(ui.CB_trafovelmo_berekenen_per_een_trafo2)})
        binder.fill(control);
    toon_tekst_u3(form, ui.E_gemiddelde_load_werktuigen, QString::number(m.rail.gemiddelde_load_werktuigen));
    toon_tekst_u3(form, ui.E_gemiddeld_rendement_motoren, QString::number(m.rail.gemiddeld_rendement_motoren));
    toon_tekst_u3(form, ui.E_diverse_verliezen, invoer_getal(engineering::station_diverse_verliezen_procent(m.rail)));

    // The installation cannot be compensated beyond the power factor asked for.
    engineering::check_arbeidsfactor(3, 2, m.basis_geg_trafo.cosphi, 0);
    // The small margin keeps two factors that differ only by floating-point rounding from raising
    // the notice. With 0.97 installed and 0.95 desired, the notice names both figures and the
    // installation then becomes 0.95; the text is therefore made before the assignment below.
    if (m.rail.cosphi_installatie > m.basis_geg_trafo.cosphi + 0.00001) {
        model::toon_melding(model::NoticeFlag::getoond_instalatiecos_wordtgelijkgezetaan_gewenstecos,
                            services::catalogue_message(u"transformer.velmou3.installatiecos_gelijk_gewenst",
                                                        {invoer_getal(m.rail.cosphi_installatie), invoer_getal(m.basis_geg_trafo.cosphi)}));
        m.rail.cosphi_installatie = m.basis_geg_trafo.cosphi;
    }
    binder.fill(ui.E_cosphi_gewenst);
    engineering::check_arbeidsfactor(3, 2, m.rail.cosphi_installatie, 0);
    toon_tekst_u3(form, ui.E_cosphi_installatie, services::double_to_label_opgegeven_nauwkeurig(m.rail.cosphi_installatie, 3, 0).trimmed());

    // With a transformer the generators run at the desired power factor; without one the
    // generators' own factor is the station's.
    engineering::stel_aantal_generatoren_vast();
    // Without generators there is no first slot to read a factor from, and the field keeps its
    // text.
    if (m.rail.aantal_generators > 0) {
        // A reference into the first generator's record, not a copy: after the loops below it
        // holds the settled factor, which is what the field gets.
        double &cosphi = m.basis_geg_generator[engineering::eerste_generator()].cosphi;
        // Which record leads depends on the transformer. With one at 0.9 every present generator
        // becomes 0.9; without one, a first generator at 0.8 gives 0.8 to the other generators and
        // to the transformer's record, where the station's factor is read.
        if (engineering::er_is_een_trafo_u3()) {
            for (const int g : engineering::aanwezige_generatoren())
                m.basis_geg_generator[g].cosphi = m.basis_geg_trafo.cosphi;
        } else {
            engineering::check_arbeidsfactor(3, 3, cosphi, 0);
            for (const int g : engineering::aanwezige_generatoren())
                m.basis_geg_generator[g].cosphi = cosphi;
            m.basis_geg_trafo.cosphi = cosphi;
        }
        toon_tekst_u3(form, ui.E_G_cosinus, invoer_getal(cosphi));
    }

    const bool asymmetrie = m.zlk_trafo.nul > 0 || m.zlk_trafo.aarde > 0;
    ui.E_asymmetrie->setVisible(asymmetrie);
    ui.L_asymmetrie1->setVisible(asymmetrie);
    ui.L_asymmetrie2->setVisible(asymmetrie);

    QWidget *const panels[] = {ui.P_extra1, ui.P_extra2, ui.P_extra3};
    QLabel *const drops[] = {ui.L_extravelmo_voltagedrop1, ui.L_extravelmo_voltagedrop2, ui.L_extravelmo_voltagedrop3};
    for (int k = 1; k <= 3; ++k) {
        // The records count the extra cables from 1 and the arrays from 0, so cable 2 belongs to
        // panels[1]. A length of 0 means that the cable is not there: its panel goes and its text
        // is emptied.
        const bool er_is = m.schakeling_trafo.extravelmo[k].lengte > 0;
        panels[k - 1]->setVisible(er_is);
        drops[k - 1]->setText(er_is ? engineering::maak_string_van_doorsnede_extravelmo(m.schakeling_trafo, k) : QString());
    }
}

void zet_generator_invoer_in_form(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    model::DataModel &m = rec_fill();
    // Only occupied slots take the station's frequency; the others keep what they hold.
    for (int g = 1; g <= model::max_generator; ++g)
        if (engineering::er_is_een_generator(g))
            m.basis_geg_generator[g].freq = m.basis_geg_trafo.freq;
    // The settings all generators share show the first one's.
    const model::lijst1 &eerste = m.basis_geg_generator[engineering::eerste_generator()];
    toon_tekst_u3(form, ui.E_G_cosinus, invoer_getal(eerste.cosphi));
    const GeneratorRijen rijen = generator_rijen(ui);
    // All six slots are filled, the empty ones too, so that no mark stays behind in a box after
    // its generator has gone.
    for (int g = 1; g <= model::max_generator; ++g) {
        vink(rijen.nood[g - 1], m.rail.generator_is_emergency[g]);
        vink(rijen.pv[g - 1], m.rail.Generator_is_pv[g]);
        // A PV installation or UPS has no generator data of its own.
        rijen.instellen[g - 1]->setVisible(!m.rail.Generator_is_pv[g]);
        QFont font = rijen.stepup[g - 1]->font();
        // Bold tells that a step-up is set, but only for a generator that is present; step-up data
        // left in an empty slot does not show.
        font.setBold(engineering::er_is_een_generator(g) && engineering::er_is_een_stepup(m.schakeling_generator[g]));
        rijen.stepup[g - 1]->setFont(font);
    }
    vink(ui.CB_Generator_noshortcircuitlength, eerste.doeGeenKortsluitberekening);
    // Generators can only feed a medium-voltage busbar that is part of the station.
    const bool ms_aan = model::project_globals().trafoform_MS_is_actief == 1;
    // This clears the record and does not merely hide the box: after the medium voltage has been
    // off, the generators stay on the low-voltage busbar until the box is ticked again.
    if (!ms_aan)
        m.rail.GeneratorsConnectedToMS = false;
    ui.CB_GeneratorsConnectedToMS->setVisible(ms_aan);
    vink(ui.CB_GeneratorsConnectedToMS, m.rail.GeneratorsConnectedToMS);
    const bool pv_aanwezig = eriseen_Generator_is_pv();
    ui.E_PV_kortsluitvermogen_pertentage->setVisible(pv_aanwezig);
    ui.L_PV_kortsluitvermogen_pertentage->setVisible(pv_aanwezig);
    // Filled even while hidden, so the percentage is right as soon as a PV mark brings the field
    // into view.
    form.binder().fill(ui.E_PV_kortsluitvermogen_pertentage);
}

void set_kleuren_vande_panelen_u3(Tvelmou3_form &form)
{
    const model::ProgramState &g = model::program_state();
    platform::apply_edit_colours(form, {g.Kleur_edit, g.Kleur_edit_font, g.Kleur_resultaat_edit, g.Kleur_resultaat_edit_font});
    // The input panels share the supply's colour, all grey with the grey option; a colour the
    // settings leave at 0 takes its default.
    const auto chosen = [](int colour, int fallback) { return colour != 0 ? colour : fallback; };
    const int colour = g.advanced_version_tochgrijs == 1 ? chosen(g.kleur_allgray, g.kleur_allgray_default)
                                                         : chosen(g.Kleur_basis_geg, g.Kleur_basis_geg_default);
    // Zero here means that the default is zero as well; the panels then keep the colour they have.
    // The edit fields were coloured above in either case.
    if (colour == 0)
        return;
    Ui::velmou3_form &ui = form.ui();
    for (QWidget *panel : {static_cast<QWidget *>(ui.P_MS), static_cast<QWidget *>(ui.P_power_trafo),
                           static_cast<QWidget *>(ui.P_power_generator)})
        platform::set_colour(panel, colour);
    // The data dialog is a form of its own, so its panel is found by object name; if no child has
    // that name the colouring is passed over.
    if (QWidget *data_panel = velmou32_form().findChild<QWidget *>(QStringLiteral("P_basis_geg")))
        platform::set_colour(data_panel, colour);
}

} // namespace velmo::transformer
