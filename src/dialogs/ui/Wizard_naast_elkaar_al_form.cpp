/*
 * Lets the user describe the cables lying beside a zuded, one table row each, and turns that into
 * the count stored in the record. doe_Wizard_naast_elkaar_al_form copies the record into a
 * file-level working copy, which the bound controls edit directly, and copies it back after OK. A
 * calculation goes in a fixed order: form_naar_vars sets the derived fields, bereken works out the
 * count, and vars_naar_form refreshes the controls. The rows are numbered from 1 throughout, and
 * row 1 is the zuded itself.
 */
#include "dialogs/ui/Wizard_naast_elkaar_al_form.h"

#include "dialogs/ui/field_names.h"
#include "dialogs/ui/tray_picture.h"
#include "dialogs/ui/working_copy_binding.h"
#include "engineering/rating_series.h"
#include "model/lijst2.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "sizing/questions_support.h"
#include "sizing/side_by_side_count.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_naast_elkaar_al_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace velmo::dialogs {

namespace {

using sizing::naast_elkaar_rijen;

// The bindings refer to this object for as long as the form lives, so a new run assigns to it and
// does not replace it.
model::lijst2 zlk_Wizard_naast_elkaar;
// The configuration the record came in with. It is kept apart because form_naar_vars overwrites
// the field in the working copy with 1 or 4, while the final choice after OK still needs the
// original.
int zlk_Wizard_naast_elkaar_configuratie_org = 0;

// Clears the copy and the remembered configuration together, as they belong to the same run.
const platform::StateReset side_by_side_copy_reset([] {
    zlk_Wizard_naast_elkaar = {};
    zlk_Wizard_naast_elkaar_configuratie_org = 0;
});

// A reference into the working copy: what is written through it is part of the record that goes
// back after OK.
model::lijst240 &side_by_side_block() { return zlk_Wizard_naast_elkaar.wizard_naast_elkaar; }

// Null before the first use and again once the form is deleted, since a QPointer follows the life
// of its object.
QPointer<TWizard_naast_elkaar_al_form> &side_by_side_pointer()
{
    static QPointer<TWizard_naast_elkaar_al_form> form;
    return form;
}

QString side_by_side_row(const char *prefix, int row) { return QString::fromLatin1(prefix) + QString::number(row); }

// The longest length a zuded window takes, in whole metres.
constexpr double side_by_side_longest = 99999;

} // namespace

// The order matters: the rows are looked up first, because the event filters, the bindings and the
// copy-down buttons reach their controls through rows_.
TWizard_naast_elkaar_al_form::TWizard_naast_elkaar_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_naast_elkaar_al_form"), parent), ui_(std::make_unique<Ui::Wizard_naast_elkaar_al_form>()),
      binder_(working_copy_binder())
{
    setup_ui(*ui_);
    set_key_preview(true);
    // Row 1 is the zuded itself: its length is the zuded's and its thickness the reference.
    ui_->E_lengte1->setEnabled(false);
    ui_->TB_dikte1->setEnabled(false);
    // The rows' controls are numbered by row (TB_belasting1 … TB_belasting23).
    rows_.resize(naast_elkaar_rijen + 1);
    for (int i = 1; i <= naast_elkaar_rijen; ++i)
        rows_[i] = {.number = require<QLabel>(side_by_side_row("L_", i)),
                    .belasting = require<QSlider>(side_by_side_row("TB_belasting", i)),
                    .gelijktijdig = require<QSlider>(side_by_side_row("TB_gelijktijdig", i)),
                    .lengte = require<QLineEdit>(side_by_side_row("E_lengte", i)),
                    .lengte_unit = require<QLabel>(side_by_side_row("L_lengte", i)),
                    .correct = require<QCheckBox>(side_by_side_row("CB", i)),
                    .dikte = require<QSlider>(side_by_side_row("TB_dikte", i)),
                    .berekend = require<QLabel>(side_by_side_row("L_berekend", i))};
    // The copy-down buttons start hidden and appear when a control in row 1 or 2 of their column
    // gets the focus.
    for (QToolButton *button : copy_buttons())
        button->setVisible(false);
    for (int column = 1; column <= 5; ++column)
        for (int row : {1, 2})
            column_control(column, row)->installEventFilter(this);

    bind_inputs();
    // An entry that cannot be accepted stops the calculation, so it does not run on a half-typed
    // value. form_naar_vars goes before bereken because it derives aantal_keuzen from the count
    // entered.
    connect(ui_->B_calculate, &QPushButton::clicked, this, [this] {
        if (!binder_->finish_pending())
            return;
        ui_->P_starthier11->setVisible(false);
        form_naar_vars();
        bereken();
        vars_naar_form();
    });
    on_click(ui_->P_starthier11, [this] { ui_->P_starthier11->setVisible(false); });
    // Copy-down: the first row's value to every row below (the thickness from row 2, row 1 being
    // the fixed reference).
    const std::array<QToolButton *, 5> buttons = copy_buttons();
    for (int column = 1; column <= 5; ++column)
        connect(buttons[column - 1], &QToolButton::clicked, this, [this, column] {
            if (!binder_->finish_pending())
                return;
            // For the thickness, rows 3 and below take over the value of row 2; for the other
            // columns, rows 2 and below take that of row 1.
            const int from = column == 5 ? 2 : 1;
            const model::FieldRef first = row_field(from, column_control(column, from));
            for (int i = from + 1; i <= naast_elkaar_rijen; ++i) {
                QWidget *control = column_control(column, i);
                // The value goes into the working copy first and the control is then filled from
                // it. Rows that are hidden at the moment are written too, so they already hold the
                // value when a higher count shows them.
                row_field(i, control).set(first.get());
                binder_->fill(control);
            }
        });
    for (int i = 1; i <= naast_elkaar_rijen; ++i) {
        QSlider *slider = rows_[i].dikte;
        // Shows the thickness slider's position as a number. The slider is also the context
        // object, so the connection ends with it.
        connect(slider, &QSlider::valueChanged, slider, [slider](int value) { slider->setToolTip(QString::number(value)); });
    }
    set_help_action(ui_->P_totaal, [] { services::info_help_reset(); });
}

TWizard_naast_elkaar_al_form::~TWizard_naast_elkaar_al_form() = default;

// The order is that of the columns 1 to 5 and must match column_control, because a button is found
// by column number minus 1.
std::array<QToolButton *, 5> TWizard_naast_elkaar_al_form::copy_buttons() const
{
    return {ui_->B_belasting_gelijkzetten, ui_->B_gelijktijdig_gelijkzetten, ui_->B_lengte_gelijkzetten,
            ui_->B_ernaastcorrectberekend_gelijkzetten, ui_->B_dikte_gelijkzetten};
}

// The controls of the columns, 1 to 5, whose focus in row 1 or 2 shows that column's copy-down
// button.
QWidget *TWizard_naast_elkaar_al_form::column_control(int column, int row) const
{
    // There is no range check: the column must be 1 to 5 and the row an existing one.
    const Row &r = rows_[row];
    QWidget *const columns[] = {r.belasting, r.gelijktijdig, r.lengte, r.correct, r.dikte};
    return columns[column - 1];
}

bool TWizard_naast_elkaar_al_form::eventFilter(QObject *watched, QEvent *event)
{
    // The test for empty rows keeps column_control from indexing a table that is not filled. The
    // event is not consumed: it goes on to the base class, so the focus works as usual.
    if (event->type() == QEvent::FocusIn && !rows_.empty())
        for (int column = 1; column <= 5; ++column)
            for (int row : {1, 2})
                if (watched == column_control(column, row))
                    Knoppen_schuiven_omlaagkopieren_weergeven(column);
    return Form::eventFilter(watched, event);
}

// Shows one button and hides the other four: column 2 shows buttons[1]. The start hint disappears
// as well, as the user has begun with the table.
void TWizard_naast_elkaar_al_form::Knoppen_schuiven_omlaagkopieren_weergeven(int column)
{
    ui_->P_starthier11->setVisible(false);
    const std::array<QToolButton *, 5> buttons = copy_buttons();
    for (int i = 0; i < 5; ++i)
        buttons[i]->setVisible(i + 1 == column);
}

void TWizard_naast_elkaar_al_form::kleuren(int module)
{
    // 999 stands for no colour, in which case the panel stays as it is.
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 22); colour != 999)
        platform::set_colour(ui_->P_totaal, colour);
}

// Both pictures get the new count but one of them is visible. The layer setting goes to the flat
// picture; the bundle is given a fixed 1.
void TWizard_naast_elkaar_al_form::gootplaatjes(int cables, bool bundled)
{
    auto *flat = ui_->P_plat;
    auto *bundle = ui_->P_gebundeld;
    flat->set_cables(cables, side_by_side_block().meerderelagennietgebundeld);
    bundle->set_cables(cables, 1);
    flat->setVisible(!bundled);
    bundle->setVisible(bundled);
}

// Finds the record field by comparing the control with those of the given row. Control and row
// must belong together: the length control of row 4 passed with row 3 matches nothing and ends up
// at the thickness field.
model::FieldRef TWizard_naast_elkaar_al_form::row_field(int row, const QWidget *control) const
{
    const Row &r = rows_[row];
    const char *const path = control == r.belasting      ? "wizard_naast_elkaar.belasting"
                             : control == r.gelijktijdig ? "wizard_naast_elkaar.gelijktijdig"
                             : control == r.lengte       ? "wizard_naast_elkaar.lengte"
                             : control == r.correct      ? "wizard_naast_elkaar.ernaastcorrectberekend"
                                                         : "wizard_naast_elkaar.dikte";
    return model::field_of([]() -> model::lijst2 & { return zlk_Wizard_naast_elkaar; }, path, row);
}

void TWizard_naast_elkaar_al_form::bind_inputs()
{
    // Every input edits the working copy at once; the count follows on Berekenen, a change of
    // the count and OK.
    const auto zuded = []() -> model::lijst2 & { return zlk_Wizard_naast_elkaar; };
    for (int i = 1; i <= naast_elkaar_rijen; ++i) {
        const Row &row = rows_[i];
        // These inputs have no step, so moving a slider changes the working copy and leaves the
        // shown result as it was until the next calculation.
        for (QSlider *slider : {row.belasting, row.gelijktijdig, row.dikte})
            binder_->bind({.control = slider, .field = row_field(i, slider), .reading = model::Reading::spin_value});
        binder_->bind({.control = row.correct, .field = row_field(i, row.correct), .reading = model::Reading::checked});
        // A length in whole metres: "12,5" or "12 m" is refused, not read as 12.
        binder_->bind({.control = row.lengte,
                       .field = row_field(i, row.lengte),
                       .reading = model::Reading::whole_number,
                       .minimum = 0,
                       .maximum = side_by_side_longest,
                       .format = [](double v) { return services::int_to_label(int(v), 0, 1); }});
    }
    // The list starts at 1, so item index 4 stands for a count of 5. A change runs the full
    // calculation, because the number of visible rows depends on it.
    binder_->bind({.control = ui_->CB_aantal,
                   .field = model::field_of(zuded, "wizard_naast_elkaar.aantal_ingevoerd"),
                   .reading = model::Reading::item_plus_one,
                   .step = [this](model::Change &) {
                       ui_->P_starthier11->setVisible(false);
                       form_naar_vars();
                       bereken();
                       vars_naar_form();
                   }});
    // Has no field of its own: form_naar_vars translates the tick into the configuration, and
    // vars_naar_form translates it back. That refresh also switches the picture and the layer
    // choice, without calculating the count.
    binder_->bind({.control = ui_->CB_gebundeld,
                   .reading = model::Reading::checked,
                   .step = [this](model::Change &) {
                       form_naar_vars();
                       vars_naar_form();
                   }});
    // The number of layers changes the picture, so redrawing that is enough here.
    binder_->bind({.control = ui_->CbB_meerderelagennietgebundeld,
                   .field = model::field_of(zuded, "wizard_naast_elkaar.meerderelagennietgebundeld"),
                   .reading = model::Reading::item_plus_one,
                   .step = [this](model::Change &) {
                       gootplaatjes(side_by_side_block().aantal_ingevoerd, ui_->CB_gebundeld->isChecked());
                   }});
    const struct {
        QCheckBox *box;
        const char *path;
    } flags[] = {{ui_->CB_eenaderiggeenmantels, "wizard_naast_elkaar.eenaderiggeenmantels"},
                 {ui_->CB_mantelsgeleidenwarmtegoed, "wizard_naast_elkaar.mantelsgeleidenwarmtegoed"},
                 {ui_->CB_printen, "wizard_naast_elkaar.printen"}};
    // These flags go straight into the working copy and have no further effect on the form.
    for (const auto &flag : flags)
        binder_->bind({.control = flag.box, .field = model::field_of(zuded, flag.path), .reading = model::Reading::checked});
    close_when_entries_accepted(*this, ui_->B_close, *binder_);
}

// Builds the names from the captions on screen, so it has to run after the window texts are set;
// doe_Wizard_naast_elkaar_al_form calls it at each opening.
void TWizard_naast_elkaar_al_form::name_lengths()
{
    // A refused length names its column and row ("Length 3"), as the user reads the table.
    const QString column = caption_as_name(ui_->L_lengte);
    for (int i = 1; i <= naast_elkaar_rijen; ++i)
        rows_[i].lengte->setAccessibleName(column + QLatin1Char(' ') + caption_as_name(rows_[i].number));
}

void TWizard_naast_elkaar_al_form::vars_naar_form()
{
    const model::lijst2 &z = zlk_Wizard_naast_elkaar;
    const model::lijst240 &w = side_by_side_block();
    binder_->fill_all();
    // The bundle picture also appears for laying method 6, whereas the tick box below follows the
    // configuration alone.
    gootplaatjes(w.aantal_ingevoerd, z.configuratie == 1 || z.legwijze == 6);
    ui_->CB_gebundeld->setChecked(z.configuratie == 1);
    for (int i = 1; i <= naast_elkaar_rijen; ++i) {
        const Row &row = rows_[i];
        // Rows 1 to 21 appear one by one with the count, while row 22 needs at least 40 and row 23
        // at least 100. A count of 25 shows 21 rows, 45 shows 22 and 120 shows all 23.
        const bool shown = i <= 21 ? w.aantal_ingevoerd >= i : i == 22 ? w.aantal_ingevoerd >= 40 : w.aantal_ingevoerd >= 100;
        for (QWidget *control : std::initializer_list<QWidget *>{row.number, row.belasting, row.gelijktijdig, row.lengte, row.lengte_unit,
                                                                 row.correct, row.dikte, row.berekend})
            control->setVisible(shown);
    }
    // The choice of layers is for cables that are not bundled, so it disappears for configuration
    // 1.
    const bool layers = z.configuratie != 1;
    ui_->L_meerderelagennietgebundeld->setVisible(layers);
    ui_->CbB_meerderelagennietgebundeld->setVisible(layers);
}

void TWizard_naast_elkaar_al_form::form_naar_vars()
{
    // The inputs are in the working copy already; what follows from them is set here.
    model::lijst2 &z = zlk_Wizard_naast_elkaar;
    model::lijst240 &w = side_by_side_block();
    // The 4 is provisional: after OK the configuration is decided again from the tick and the
    // original value.
    z.configuratie = ui_->CB_gebundeld->isChecked() ? 1 : 4;
    w.aantal_keuzen = sizing::omrekenen_werkelijknaastelkaar_naar_groterdan21(w.aantal_ingevoerd);
}

// Expects aantal_keuzen to be up to date, as it limits the rows that get a weight; the weights are
// indexed by row number, from 1.
void TWizard_naast_elkaar_al_form::bereken()
{
    const sizing::NaastElkaarTelling t = sizing::bereken_naast_elkaar(zlk_Wizard_naast_elkaar);
    for (int i = 1; i <= naast_elkaar_rijen; ++i)
        if (i <= side_by_side_block().aantal_keuzen)
            rows_[i].berekend->setText(services::double_to_label(t.gewicht[i], false, false, 0, 0));
    static const char *const classes[] = {" ≥21", " ≥40", " ≥100"};
    // Codes up to 20 are shown as plain numbers. From 21 on the code stands for a class: 22 picks
    // classes[1] and shows ≥40. The table ends at code 23.
    ui_->E_resultaat->setText(t.code > 20 ? QString::fromUtf8(classes[t.code - 21]) : services::int_to_label(t.code, 0, 1));
}

TWizard_naast_elkaar_al_form &Wizard_naast_elkaar_al_form()
{
    QPointer<TWizard_naast_elkaar_al_form> &form = side_by_side_pointer();
    // Later calls return the same form with its bindings, so the texts are set once per form and
    // not per opening.
    if (!form) {
        form = new TWizard_naast_elkaar_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

// Does nothing when there is no form; after a real deletion the next call of the accessor builds a
// new one.
void release_Wizard_naast_elkaar_al_form() { delete side_by_side_pointer().data(); }

bool doe_Wizard_naast_elkaar_al_form(int module, model::lijst2 &zuded)
{
    sizing::naast_elkaar_wizard_startberichten();
    TWizard_naast_elkaar_al_form &form = Wizard_naast_elkaar_al_form();
    form.kleuren(module);
    // The copy has to be made before the block is prepared below, as it overwrites the block of an
    // earlier run.
    zlk_Wizard_naast_elkaar = zuded;
    zlk_Wizard_naast_elkaar_configuratie_org = zuded.configuratie;
    model::lijst240 &w = side_by_side_block();
    // A block not used yet starts from the zuded's own count, and row 1 (this zuded, which the
    // program calculates for grouping) counts as calculated for it: confirmed unchanged, the
    // wizard gives the count it opened with.
    if (w.aantal_keuzen <= 1) {
        w.aantal_ingevoerd = zuded.naast_elkaar;
        w.ernaastcorrectberekend[1] = true;
    }
    // Brings a stored count within 1 to 120: 0 becomes 1 and 150 becomes 120. The derived
    // aantal_keuzen follows after this, so that it fits the corrected count.
    w.aantal_ingevoerd = std::clamp(w.aantal_ingevoerd, 1, 120);
    w.aantal_keuzen = sizing::omrekenen_werkelijknaastelkaar_naar_groterdan21(w.aantal_ingevoerd);
    // The table takes whole metres, so 12.6 becomes 13. The field is disabled on the form and is
    // renewed from the record at each opening.
    w.lengte[1] = int(std::lround(zuded.lengte));
    // Row 1 is the reference of the thicknesses, and the pictures need at least one layer.
    w.dikte[1] = 0;
    w.meerderelagennietgebundeld = std::clamp(w.meerderelagennietgebundeld, 1, 9);
    form.name_lengths();
    form.vars_naar_form();
    // Shows a result at once; form_naar_vars is not needed first, because aantal_keuzen has just
    // been set.
    form.bereken();
    form.ui().CB_aantal->setFocus();
    if (form.show_modal() != platform::modal_ok)
        return false;
    // Calculates once more, since rows may have been changed after the last calculation and the
    // count taken over below must include them.
    form.form_naar_vars();
    form.bereken();
    model::lijst2 &z = zlk_Wizard_naast_elkaar;
    z.naast_elkaar = w.berekend_aantal;
    const bool bundled = form.ui().CB_gebundeld->isChecked();
    sizing::naast_elkaar_configuratie_melden(bundled, zlk_Wizard_naast_elkaar_configuratie_org);
    // Replaces the 1 or 4 left by form_naar_vars with the final configuration, worked out from the
    // tick and the value at opening.
    z.configuratie = sizing::configuratie_na_naast_elkaar(bundled, zlk_Wizard_naast_elkaar_configuratie_org);
    // The block with the entered rows goes back with the record, so a next opening continues from
    // them.
    zuded = z;
    return true;
}

} // namespace velmo::dialogs
