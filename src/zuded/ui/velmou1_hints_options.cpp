// The hints of the zuded's service-duty options and of the mounting-hours result.
#include "zuded/ui/velmou1_hints.h"

#include "engineering/harmonics.h"
#include "engineering/zuded_dimensions.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_hint_fragments.h"
#include "zuded/ui/velmou1_form.h"

#include <QLineEdit>
#include <QWidget>

namespace velmo::zuded {

namespace options_hints {

// Looks a text up in the "options" table of the shared hint fragments. The builders below rely on
// a missing text coming back as a null QString, because has_hint_texts() tests one key for null to
// decide whether the table exists.
QString tx(const char *key)
{
    return hint::stuk("options", key);
}

// The languages that have this table: the others leave the hints as they are.
bool has_hint_texts() { return !tx("nothing_set").isNull(); }

// An option that is off says so whatever the calculated state; one that is on waits for the
// calculation. False when the calculated hint is still to be built.
bool option_state_hint(QWidget *control, bool on, bool calculated)
{
    // Off is tested before calculated, so a switched-off option never shows the waiting text. True
    // tells the caller to stop, also when no text was set because the language has no table; the
    // previous tip then stays.
    if (!on) {
        if (has_hint_texts())
            hint::set_tip(control, tx("nothing_set"));
        return true;
    }
    if (!calculated) {
        // The waiting text comes from the general words and not from this table, so it is set in
        // languages without the table too.
        hint::set_tip(control, services::tekst_nog_niet_berekend());
        return true;
    }
    // Reached only for an option that is on and calculated. Without a table this returns true,
    // which keeps the caller from building a tip out of null texts.
    return !has_hint_texts();
}

// Builds the tip line by line: duty time and factor are there each time, while the minimum off
// time and the diameter are added only when their calculation gives a usable value.
void build_zet_isboegschroef_hint(Tvelmou1_form &form, bool calculated)
{
    const model::DataModel &m = model::data_model();
    const model::lijst2 &k = m.zlk_afgaand;
    if (option_state_hint(form.ui().CB_isboegschroef, k.isboegschroef, calculated))
        return;
    // Just the times 5 and 30 have an example text; with another time the second placeholder is
    // filled with an empty string.
    const QString example = k.isboegschroef_tijd == 5    ? tx("example_starter")
                            : k.isboegschroef_tijd == 30 ? tx("example_bow_thruster")
                                                         : QString();
    QString hint = tx("short_duty_time").arg(hint::plain(k.isboegschroef_tijd), example) + QLatin1Char('\r') +
                   tx("short_duty_factor").arg(hint::plain(k.f_isboegschroef));
    // The cooling time constant is known for metric sizes only.
    if (k.is_awg == 0) {
        const double time_constant = engineering::bereken_tijdconstante_schip_intermitterend(1, 0, QString(), m.basis_geg_afgaand, k);
        // A zero, negative or negligible constant leaves the line out instead of advising an off
        // time of about nothing. The advice is three time constants, so 200 is shown as 600.
        if (time_constant > 0.0001)
            hint += QLatin1Char('\r') + tx("minimum_off_time").arg(hint::plain(3 * time_constant));
    }
    bool undefined = false;
    // The flag is set by the call and read afterwards: a diameter above the limit is still left
    // out when it is reported as undefined.
    const double diameter = engineering::velmo_dikte(1, 0, QString(), k, m.basis_geg_afgaand, undefined);
    if (diameter > 0.0001 && !undefined)
        hint += QLatin1Char('\r') + tx("diameter").arg(hint::plain(diameter));
    hint::set_tip(form.ui().CB_isboegschroef, hint);
}

void build_zet_schip_intermittend_hint(Tvelmou1_form &form, bool calculated)
{
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    if (option_state_hint(form.ui().CB_schip_intermittend, k.schip_intermittend, calculated))
        return;
    // Needs no limits like those of the short-duty hint: the three values are shown as they stand
    // in the record, one to a line.
    hint::set_tip(form.ui().CB_schip_intermittend,
             tx("ship_time").arg(hint::plain(k.schip_intermittend_ts)) + QLatin1Char('\r') + tx("ship_no_load").arg(hint::plain(k.schip_intermittend_tp)) +
                 QLatin1Char('\r') + tx("ship_factor").arg(hint::plain(k.f_schip_intermittend)));
}

// Takes no calculated state, as the text follows from the chosen option alone: 0 gives
// nothing_set, 1 shorter_life and 2 longer_life.
void build_zet_korterelevensduur_hint(Tvelmou1_form &form)
{
    if (!has_hint_texts())
        return;
    const char *const keys[] = {"nothing_set", "shorter_life", "longer_life"};
    const int life = model::data_model().zlk_afgaand.korterelevensduur;
    // The value is used as an index into keys, so the range test has to come first. A value
    // outside 0 to 2 leaves the tip unchanged.
    if (life >= 0 && life <= 2)
        hint::set_tip(form.ui().CB_korterelevensduur, tx(keys[life]));
}

void build_zet_montageuren_hint(Tvelmou1_form &form, bool calculated)
{
    if (!calculated) {
        hint::set_tip(form.ui().E_resultaat_montage_tijd, services::tekst_nog_niet_berekend());
        return;
    }
    if (!has_hint_texts())
        return;
    const model::lijst2 &k = model::data_model().zlk_afgaand;
    const model::ProgramState &g = model::program_state();
    // Hourly rate times hours: 50 an hour for 3 hours gives 150, and with a net price of 200 the
    // total line shows 350.
    const double labour = g.prijsmontageuur * k.montage_tijd;
    // The comparison ignores case, so "eur" gets the sign as well. With another currency the
    // amounts appear without a sign.
    const QString sign = g.currency_symbol.toUpper() == QStringLiteral("EUR") ? QStringLiteral("€") : QString();
    // The hours as the calculation wrote them into the field.
    const QString hours = form.ui().E_resultaat_montage_tijd->text();
    // The field carrying the tip also supplies the hours, so its text must be filled in before
    // this runs; the costs are taken from montage_tijd in the record instead.
    hint::set_tip(form.ui().E_resultaat_montage_tijd,
             tx("mounting_hours").arg(hours) + QLatin1Char('\r') + tx("mounting_cost").arg(sign, hint::plain(g.prijsmontageuur), hint::plain(labour)) +
                 QLatin1Char('\r') + tx("mounting_total").arg(sign, hint::plain(labour + k.netto_prijs)));
}

} // namespace options_hints

void zet_isboegschroef_hint(Tvelmou1_form &form, bool calculated)
{
    options_hints::build_zet_isboegschroef_hint(form, calculated);
}
void zet_schip_intermittend_hint(Tvelmou1_form &form, bool calculated)
{
    options_hints::build_zet_schip_intermittend_hint(form, calculated);
}
void zet_korterelevensduur_hint(Tvelmou1_form &form) { options_hints::build_zet_korterelevensduur_hint(form); }
void zet_montageuren_hint(Tvelmou1_form &form, bool calculated) { options_hints::build_zet_montageuren_hint(form, calculated); }

} // namespace velmo::zuded
