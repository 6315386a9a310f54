// The guide of the single-zuded window: a floating panel that leads a first-time user through
// the settings that matter most, ticking them in order, pointing at each control with a red bar
// and, once every step that applies is ticked, offering "Gereed" and the Calculate button.
// The ticks are the user's own clicks; the refresh only shows the sub-steps that apply.
#include "engineering/supply_kind_switch.h"
#include "model/circuit_codes.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/ui/floating_panel.h"
#include "services/language.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_shell_hooks.h"
#include "zuded/ui/velmou1_state_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace velmo::zuded {

namespace {

constexpr int in_de_grond = 6; // `legwijze` of a zuded laid in the ground


bool load_is_motor() { return model::is_motor(rec().schakeling_afgaand); }
bool magnetic_adjustable() { return model::automaat_is_magn_instelbaar(1, 0, QString(), rec().schakeling_afgaand); }

// Laying done without the soil step: not in the ground, and the side-by-side count answered
// (with its spacing when there is more than one).
bool laying_done_above_ground(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    const model::lijst2 &z = rec().zlk_afgaand;
    return z.legwijze != in_de_grond && ui.CB_gids_velmo_legwijze->isChecked() &&
           ((ui.CB_gids_velmo_naast_elkaar->isChecked() && z.naast_elkaar == 1) ||
            (z.naast_elkaar >= 2 && ui.CB_gids_onderlinge_afstand->isChecked()));
}

// The lowest ticked step, which the progress bar reaches.
QWidget *lowest_ticked(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    if (ui.CB_gids_saveas->isChecked() || ui.CB_gids_niet_saveas->isChecked())
        return ui.CB_gids_saveas;
    if (ui.CB_gids_grondweerstand->isChecked() || laying_done_above_ground(form))
        return ui.CB_gids_grondweerstand;
    for (QCheckBox *box : {ui.CB_gids_onderlinge_afstand, ui.CB_gids_velmo_naast_elkaar, ui.CB_gids_velmo_configuratie,
                           ui.CB_gids_velmo_legwijze, ui.CB_gids_maxspanningsverlies, ui.CB_gids_velmo_lengte,
                           ui.CB_gids_berekenenopbasisIbipvI2, ui.CB_gids_fuse_magnetisch, ui.CB_gids_type_veiligheid,
                           ui.CB_gids_type_velmo, ui.CB_gids_is_eindgroep, ui.CB_gids_keuze_kortsluitvermogen_voeding,
                           ui.CB_gids_harmonischen, ui.CB_gids_wijze_van_aanlopen, ui.CB_gids_KW_of_nom_stroom})
        if (box->isChecked())
            return box;
    if (ui.RB_gids_1fase->isChecked() || ui.RB_gids_3fase->isChecked())
        return ui.RB_gids_3fase;
    if (ui.CbB_gids_belastingtype->isChecked())
        return ui.CbB_gids_belastingtype;
    return nullptr;
}

void show_sub_steps(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    const model::lijst2 &z = rec().zlk_afgaand;
    const bool load = ui.CbB_gids_belastingtype->isChecked();
    for (QAbstractButton *sub_step :
         std::initializer_list<QAbstractButton *>{ui.RB_gids_3fase, ui.RB_gids_1fase, ui.RB_gids_DC, ui.CB_gids_harmonischen})
        sub_step->setVisible(load);
    ui.CB_gids_KW_of_nom_stroom
        ->setVisible(load
                     && (ui.RB_gids_1fase->isChecked() || ui.RB_gids_3fase->isChecked() || !rec().basis_geg_afgaand.acdc_is_ac));
    ui.CB_gids_wijze_van_aanlopen->setVisible(load && load_is_motor());
    const bool device = ui.CB_gids_type_veiligheid->isChecked();
    ui.CB_gids_fuse_magnetisch->setVisible(device && magnetic_adjustable());
    ui.CB_gids_berekenenopbasisIbipvI2->setVisible(device);
    const bool laying = ui.CB_gids_velmo_legwijze->isChecked();
    ui.CB_gids_velmo_configuratie->setVisible(laying && z.legwijze != in_de_grond && !z.supergeleidend.is_supergeleidend);
    ui.CB_gids_velmo_naast_elkaar->setVisible(laying);
    ui.CB_gids_onderlinge_afstand->setVisible(laying && z.naast_elkaar >= 2);
    ui.CB_gids_grondweerstand->setVisible(laying && z.legwijze == in_de_grond);
}

// Where the guide may lie: over the panels' view, never over the button row below it nor over
// the view's scroll bars, so that every button and the scrolling stay within reach.
QRect guide_room(Tvelmou1_form &form)
{
    const QWidget *view = form.ui().P_panelen->viewport();
    return QRect(view->mapTo(&form, QPoint(0, 0)), view->size());
}

// A guide put back to its start (a New, a new window) takes its start place once the window is
// shown and laid out: before that the panels have no places to measure.
const char *const waits_for_start = "guideWaitsForStart";

// The start place: over the supply diagram, below its button, where the guide covers a picture
// rather than inputs; its first step then moves it beside the load.
QPoint start_place(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    const QPoint diagram = ui.P_inschema->mapTo(&form, QPoint(0, 0));
    int top = diagram.y() + form.pixels(6);
    if (ui.B_totrafo->isVisibleTo(&form))
        top = std::max(top, ui.B_totrafo->mapTo(&form, QPoint(0, ui.B_totrafo->height())).y() + form.pixels(6));
    return {diagram.x() + form.pixels(6), top};
}

enum class GuideHeight {
    steps,      // as high and wide as its steps take: it covers no panel for nothing
    at_least,   // grown where steps just shown need it, else as the user sized it
    kept,       // as it is (only kept within its room)
};

// The guide as wide as it is or its texts take (as they take with `steps`), as high as `how` says (as its steps while it
// waits for its start); on a shown window, within its room and as near to where it was as fits.
void fit_guide(Tvelmou1_form &form, GuideHeight how)
{
    QWidget *guide = form.ui().P_gids;
    QLayout *layout = guide->layout();
    if (!layout)
        return;
    layout->activate();
    const bool at_start = guide->property(waits_for_start).toBool();
    if (at_start)
        how = GuideHeight::steps;
    // As its steps take it wide: at the start, and where it was narrower.
    const int width = how == GuideHeight::steps ? std::max(layout->sizeHint().width(), layout->minimumSize().width())
                                                : std::max(guide->width(), layout->minimumSize().width());
    const int steps = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width) : layout->sizeHint().height();
    int height = how == GuideHeight::steps ? steps : how == GuideHeight::at_least ? std::max(guide->height(), steps) : guide->height();
    const bool placed = form.isVisible();
    const QRect room = guide_room(form);
    if (placed)
        height = std::min(height, room.height());
    if (guide->size() != QSize(width, height))
        guide->resize(width, height);
    if (!placed)
        return;
    if (at_start && guide->isVisible()) {
        // Once the refill that showed it is laid out: the panels' places are those shown then.
        Tvelmou1_form *f = &form;
        QTimer::singleShot(0, guide, [f, guide] {
            if (!guide->property(waits_for_start).toBool() || !f->isVisible() || !guide->isVisible())
                return;
            guide->setProperty(waits_for_start, false);
            guide->move(start_place(*f));
            fit_guide(*f, GuideHeight::steps);
        });
        return;
    }
    const int left = std::max(room.left(), std::min(guide->x(), room.right() + 1 - width));
    const int top = std::max(room.top(), std::min(guide->y(), room.bottom() + 1 - height));
    if (left != guide->x() || top != guide->y())
        guide->move(left, top);
}

void grow_progress_bar(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    // The sub-steps just shown or hidden move the steps below them.
    if (QLayout *layout = ui.P_gids->layout())
        layout->activate();
    int height = form.pixels(20);
    if (QWidget *lowest = lowest_ticked(form))
        height = lowest->y() - ui.CbB_gids_belastingtype->y() + form.pixels(20);
    QWidget *background = ui.P_gids_voortgang_achtergrond;
    if (background->minimumHeight() < height)
        background->setMinimumHeight(height);
    ui.P_gids_voortgang->setGeometry(1, 0, form.pixels(6), height);
}

// Every step that applies is ticked: "Gereed" may close the guide and Calculate comes next.
void check_completion(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    if (!ui.CB_gids_saveas->isChecked() && !ui.CB_gids_niet_saveas->isChecked())
        return;
    const model::lijst2 &z = rec().zlk_afgaand;
    const bool laying = (ui.CB_gids_grondweerstand->isChecked() || laying_done_above_ground(form)) &&
                        (ui.CB_gids_onderlinge_afstand->isChecked() || z.naast_elkaar == 1) &&
                        ui.CB_gids_velmo_naast_elkaar->isChecked() &&
                        (ui.CB_gids_velmo_configuratie->isChecked() || z.legwijze == in_de_grond);
    if (!laying || !ui.CB_gids_velmo_legwijze->isChecked() || !ui.CB_gids_maxspanningsverlies->isChecked() ||
        !ui.CB_gids_velmo_lengte->isChecked() || !ui.CB_gids_berekenenopbasisIbipvI2->isChecked())
        return;
    if (!ui.CB_gids_fuse_magnetisch->isChecked() && magnetic_adjustable())
        return;
    for (QCheckBox *box : {ui.CB_gids_type_veiligheid, ui.CB_gids_type_velmo, ui.CB_gids_is_eindgroep,
                           ui.CB_gids_keuze_kortsluitvermogen_voeding, ui.CB_gids_harmonischen})
        if (!box->isChecked())
            return;
    if (!ui.CB_gids_wijze_van_aanlopen->isChecked() && load_is_motor())
        return;
    if (!ui.CB_gids_KW_of_nom_stroom->isChecked() || !ui.CbB_gids_belastingtype->isChecked())
        return;
    ui.B_gids_sluiten->setEnabled(true);
    QWidget *calculate = ui.B_calculate;
    if (calculate->isEnabled())
        calculate->setFocus();
}

// The window's coordinates of a control or panel.
QRect in_window(Tvelmou1_form &form, const QWidget *widget)
{
    return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
}

// The guide keeps to its room when the window or the guide changes size (a zoom, a smaller
// screen, the guide's own steps): once the window has its size, so that the passing sizes of a
// refill move nothing.
class GuideInWindow final : public QObject {
public:
    GuideInWindow(Tvelmou1_form &window, QWidget &guide) : QObject(&guide), window_(window), guide_(guide)
    {
        window.installEventFilter(this);
        guide.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool shown_or_sized = event->type() == QEvent::Show || event->type() == QEvent::Resize;
        if (shown_or_sized && (watched == &window_ || watched == &guide_) && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] { keep_in(); });
        }
        return false;
    }

private:
    void keep_in()
    {
        pending_ = false;
        if (!window_.isVisible() || !guide_.isVisible())
            return;
        fit_guide(window_, GuideHeight::kept);
    }

    Tvelmou1_form &window_;
    QWidget &guide_;
    bool pending_ = false;
};

void move_guide(Tvelmou1_form &form, int left)
{
    QWidget *guide = form.ui().P_gids;
    // A step's place takes over from the start place.
    guide->setProperty(waits_for_start, false);
    guide->move(left, guide->y());
    fit_guide(form, GuideHeight::kept);
}

// Moves the guide beside the area and puts the red bar under the control, a little wider.
void point_at(Tvelmou1_form &form, const QWidget *control, int guide_left, int width_less = 0)
{
    const Velmou1Controls &ui = form.ui();
    const QRect at = in_window(form, control);
    const QRect bar(at.left() - form.pixels(10), at.bottom() + 1, at.width() + form.pixels(20) - width_less, form.pixels(11));
    // Beside the area as the step says; where the window has no room there (columns under each
    // other, a zoom) and the guide would lie over the control it points at, at the control's
    // left or right instead; where neither clears it, as the step says.
    QWidget *guide = ui.P_gids;
    const QRect pointed = at.united(bar);
    const int beside = guide_left - form.pixels(10);
    bool clear = false;
    for (const int left : {beside, at.left() - form.pixels(20) - guide->width(), at.right() + 1 + form.pixels(20)}) {
        move_guide(form, left);
        clear = !guide->geometry().intersects(pointed);
        if (clear)
            break;
    }
    if (!clear)
        move_guide(form, beside);
    QWidget *marker = ui.P_gids_lokatieaanduiding;
    marker->setGeometry(bar);
    marker->show();
    marker->raise();
    ui.P_gids->raise();
}

int right_of(Tvelmou1_form &form, const QWidget *panel, int distance)
{
    return in_window(form, panel).right() + 1 + form.pixels(distance);
}
int left_of(Tvelmou1_form &form, const QWidget *panel, int distance) { return in_window(form, panel).left() - form.pixels(distance); }

void focus_and_point(Tvelmou1_form &form, QWidget *control, int guide_left)
{
    control->setFocus();
    point_at(form, control, guide_left);
}

// A step stays ticked: a click on a ticked step repeats its action.
void on_step(Tvelmou1_form &form, QAbstractButton *box, std::function<void()> action)
{
    Tvelmou1_form *f = &form;
    form.on_click(box, [f, box, action = std::move(action)] {
        box->setChecked(true);
        zet_gids_u1(*f);
        action();
    });
}

void on_phase(Tvelmou1_form &form, QAbstractButton *button, int choice)
{
    Tvelmou1_form *f = &form;
    form.on_click(button, [f, choice] {
        move_guide(*f, right_of(*f, f->ui().P_basis_geg, 50));
        zet_gids_u1(*f);
        model::lijst1 &base = rec().basis_geg_afgaand;
        if (choice == 2) {
            if (!base.acdc_is_ac)
                return;
            engineering::parameters_instellen_van_AC_naar_DC(base);
        } else {
            base.fasen_is_3_vorig = choice == 3;
            if (!base.acdc_is_ac)
                engineering::parameters_instellen_van_DC_naar_AC(base);
            else if (choice == 3)
                engineering::parameters_instellen_van_1_naar_3fase(base);
            else
                engineering::parameters_instellen_van_3_naar_1fase(base);
        }
        f->zet_basis_geg_controls_u1();
        f->zet_velmo_konstruktie_controls_u1();
        f->zet_veiligheid_controls_u1();
    });
}

void close_guide(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    ui.P_gids->hide();
    ui.P_gids_lokatieaanduiding->hide();
    gids_u1_vrijgegevenomtetonen() = 0;
}

} // namespace

int &gids_u1_vrijgegevenomtetonen()
{
    static int may_show = 1;
    return may_show;
}

void zet_gids_u1(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    QWidget *guide = ui.P_gids;
    const model::ProgramState &state = model::program_state();
    const bool shown = gids_u1_vrijgegevenomtetonen() == 1 && state.advanced_version_advancedmode >= 1;
    guide->setVisible(shown);
    if (!shown)
        return;
    guide->raise();
    ui.P_gids_lokatieaanduiding->hide();
    show_sub_steps(form);
    grow_progress_bar(form);
    fit_guide(form, GuideHeight::at_least);
    check_completion(form);
}

void reset_gids_u1(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    ui.P_gids->setProperty(waits_for_start, true);
    fit_guide(form, GuideHeight::steps);
    ui.P_gids_lokatieaanduiding->hide();
    for (QAbstractButton *box : ui.P_gids->findChildren<QAbstractButton *>()) {
        if (box->isCheckable()) {
            // The phase buttons exclude each other, so one stays ticked unless all are free.
            box->setAutoExclusive(false);
            box->setChecked(false);
            box->setAutoExclusive(qobject_cast<QRadioButton *>(box) != nullptr);
        }
    }
    ui.B_gids_sluiten->setEnabled(false);
    gids_u1_vrijgegevenomtetonen() = 1;
}

void install_velmou1_guide(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    QWidget *guide = ui.P_gids;
    // The guide floats over the panels: it, its progress fill and the red marker are placed by
    // the guide itself, not by the window's layouts.
    guide->setGeometry(form.pixels(450), form.pixels(190), form.pixels(426), form.pixels(559));
    ui.P_gids_voortgang->setGeometry(1, 0, form.pixels(6), form.pixels(20));
    ui.P_gids_lokatieaanduiding->resize(form.pixels(20), form.pixels(11));
    platform::make_floating_panel(guide, ui.L_gids_ukuntditpanelverplaatsenmetdemuis);
    guide->setProperty(waits_for_start, true);
    fit_guide(form, GuideHeight::steps);
    // A window made smaller (a zoom, a smaller screen) takes the guide back into its room.
    new GuideInWindow(form, *guide);

    on_step(form, ui.CbB_gids_belastingtype,
            [f] { focus_and_point(*f, f->ui().CbB_belastingtype, right_of(*f, f->ui().P_basis_geg, 50)); });
    on_step(form, ui.CB_gids_KW_of_nom_stroom, [f] {
        QWidget *current = f->ui().E_nom_stroom;
        const bool as_power = current->property("readOnly").toBool();
        QWidget *input = as_power ? static_cast<QWidget *>(f->ui().CbB_kw) : current;
        focus_and_point(*f, input, right_of(*f, f->ui().P_basis_geg, 50));
    });
    on_step(form, ui.CB_gids_wijze_van_aanlopen, [f] { instellen_Img_wijze_van_aanloop(*f, 1); });
    on_step(form, ui.CB_gids_harmonischen,
            [f] { focus_and_point(*f, f->ui().CbB_harmonischen, left_of(*f, f->ui().P_velmo_ligging, 20)); });
    on_step(form, ui.CB_gids_is_eindgroep,
            [f] { focus_and_point(*f, f->ui().CbB_is_eindgroep, right_of(*f, f->ui().P_basis_geg, -200)); });
    on_step(form, ui.CB_gids_type_velmo, [f] { f->ui().B_type_velmo->click(); });
    on_step(form, ui.CB_gids_type_veiligheid, [f] { f->ui().B_type_veiligheid->click(); });
    on_step(form, ui.CB_gids_fuse_magnetisch,
            [f] { focus_and_point(*f, f->ui().CbB_fuse_magnetisch, left_of(*f, f->ui().P_velmo_konstruktie, 20)); });
    on_step(form, ui.CB_gids_berekenenopbasisIbipvI2, [f] {
        QWidget *box = f->ui().CB_berekenenopbasisIbipvI2;
        if (box->isVisible())
            box->setFocus();
        point_at(*f, f->ui().CB_berekenenopbasisIbipvI2, left_of(*f, f->ui().P_velmo_konstruktie, 150), f->pixels(20));
    });
    on_step(form, ui.CB_gids_velmo_lengte,
            [f] { focus_and_point(*f, f->ui().CbB_velmo_lengte, left_of(*f, f->ui().P_velmo_ligging, 20)); });
    on_step(form, ui.CB_gids_maxspanningsverlies,
            [f] { focus_and_point(*f, f->ui().CbB_maxspanningsverlies, left_of(*f, f->ui().P_velmo_ligging, 20)); });
    on_step(form, ui.CB_gids_velmo_legwijze, [f] {
        move_guide(*f, left_of(*f, f->ui().P_velmo_konstruktie, 30));
        f->ui().B_velmo_legwijze_wizard->click();
    });
    const std::pair<QAbstractButton *, QWidget *> laying_steps[] = {
        {ui.CB_gids_velmo_configuratie, ui.CbB_velmo_configuratie},
        {ui.CB_gids_velmo_naast_elkaar, ui.CbB_velmo_naast_elkaar},
        {ui.CB_gids_onderlinge_afstand, ui.CbB_onderlinge_afstand},
        {ui.CB_gids_grondweerstand, ui.CbB_grondweerstand}};
    for (const auto &[guide_step, input] : laying_steps)
        on_step(form, guide_step,
                [f, input] { focus_and_point(*f, input, left_of(*f, f->ui().P_velmo_konstruktie, 80)); });
    on_step(form, ui.CB_gids_keuze_kortsluitvermogen_voeding, [f] {
        model::lijst1 &base = rec().basis_geg_afgaand;
        // The guide opens the supply dialog itself: the notice of the supply button is skipped.
        const int notice = model::getoond(model::NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen);
        model::zet_getoond(model::NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen, 1);
        if (base.acdc_is_ac) {
            if (model::fed_by_dc_unit(base))
                model::set_supply_kind(base, model::SupplyKind::currents_in_kA);
            focus_and_point(*f, f->ui().B_instellen_voedingskracht,
                            in_window(*f, f->ui().P_voeding).left() + f->pixels(100));
            f->ui().B_instellen_voedingskracht->click();
        } else {
            model::set_supply_kind(base, model::SupplyKind::dc_unit);
            f->ui().B_instellen_voedingskracht->click();
        }
        model::zet_getoond(model::NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen, notice);
    });
    on_step(form, ui.CB_gids_saveas, [] { doe_opslaan_via_hoofdmenu(); });
    on_step(form, ui.CB_gids_niet_saveas, [] {
        // The user chose not to save: the question before a calculation is not asked again.
        model::zet_getoond(model::NoticeFlag::getoond_filenogniet_opgeslagen, 3);
    });
    on_phase(form, ui.RB_gids_3fase, 3);
    on_phase(form, ui.RB_gids_1fase, 1);
    on_phase(form, ui.RB_gids_DC, 2);
    form.on_click(ui.IMG_close_gids, [f] { close_guide(*f); });
    form.on_click(ui.B_gids_sluiten, [f] {
        close_guide(*f);
        reset_hints_met_berekeningsresultaat_u1(*f, false, 130);
        onthoud_parameters_u1(*f);
    });
    zet_gids_u1(form);
}

} // namespace velmo::zuded
