// The guide of the single-zuded window: a floating panel that leads a first-time user through
// the settings that matter most, ticking them in order, pointing at each control with a red bar
// and, once every step that applies is ticked, offering "Gereed" and the Calculate button.
// The ticks are the user's own clicks; the refresh only shows the sub-steps that apply.
#include "engineering/supply_kind_switch.h"
#include "model/circuit_codes.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/ui/floating_panel.h"
#include "services/language.h"
#include "zuded/ui/design_pixels.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_shell_hooks.h"
#include "zuded/ui/velmou1_state_ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace velmo::zuded {

namespace {

constexpr int in_de_grond = 6; // `legwijze` of a zuded laid in the ground


QAbstractButton *step(Tvelmou1_form &form, const char *name) { return form.require<QAbstractButton>(QString::fromLatin1(name)); }
bool ticked(Tvelmou1_form &form, const char *name) { return step(form, name)->isChecked(); }
QWidget *control(Tvelmou1_form &form, const char *name) { return form.require<QWidget>(QString::fromLatin1(name)); }

bool load_is_motor() { return model::is_motor(rec().schakeling_afgaand); }
bool magnetic_adjustable() { return model::automaat_is_magn_instelbaar(1, 0, QString(), rec().schakeling_afgaand); }

// Laying done without the soil step: not in the ground, and the side-by-side count answered
// (with its spacing when there is more than one).
bool laying_done_above_ground(Tvelmou1_form &form)
{
    const model::lijst2 &z = rec().zlk_afgaand;
    return z.legwijze != in_de_grond && ticked(form, "CB_gids_velmo_legwijze") &&
           ((ticked(form, "CB_gids_velmo_naast_elkaar") && z.naast_elkaar == 1) ||
            (z.naast_elkaar >= 2 && ticked(form, "CB_gids_onderlinge_afstand")));
}

// The lowest ticked step, which the progress bar reaches.
QWidget *lowest_ticked(Tvelmou1_form &form)
{
    if (ticked(form, "CB_gids_saveas") || ticked(form, "CB_gids_niet_saveas"))
        return control(form, "CB_gids_saveas");
    if (ticked(form, "CB_gids_grondweerstand") || laying_done_above_ground(form))
        return control(form, "CB_gids_grondweerstand");
    for (const char *name :
         {"CB_gids_onderlinge_afstand", "CB_gids_velmo_naast_elkaar", "CB_gids_velmo_configuratie", "CB_gids_velmo_legwijze",
          "CB_gids_maxspanningsverlies", "CB_gids_velmo_lengte", "CB_gids_berekenenopbasisIbipvI2", "CB_gids_fuse_magnetisch",
          "CB_gids_type_veiligheid", "CB_gids_type_velmo", "CB_gids_is_eindgroep", "CB_gids_keuze_kortsluitvermogen_voeding",
          "CB_gids_harmonischen", "CB_gids_wijze_van_aanlopen", "CB_gids_KW_of_nom_stroom"})
        if (ticked(form, name))
            return control(form, name);
    if (ticked(form, "RB_gids_1fase") || ticked(form, "RB_gids_3fase"))
        return control(form, "RB_gids_3fase");
    if (ticked(form, "CbB_gids_belastingtype"))
        return control(form, "CbB_gids_belastingtype");
    return nullptr;
}

void show_sub_steps(Tvelmou1_form &form)
{
    const model::lijst2 &z = rec().zlk_afgaand;
    const bool load = ticked(form, "CbB_gids_belastingtype");
    for (const char *name : {"RB_gids_3fase", "RB_gids_1fase", "RB_gids_DC", "CB_gids_harmonischen"})
        control(form, name)->setVisible(load);
    control(form, "CB_gids_KW_of_nom_stroom")
        ->setVisible(load && (ticked(form, "RB_gids_1fase") || ticked(form, "RB_gids_3fase") || !rec().basis_geg_afgaand.acdc_is_ac));
    control(form, "CB_gids_wijze_van_aanlopen")->setVisible(load && load_is_motor());
    const bool device = ticked(form, "CB_gids_type_veiligheid");
    control(form, "CB_gids_fuse_magnetisch")->setVisible(device && magnetic_adjustable());
    control(form, "CB_gids_berekenenopbasisIbipvI2")->setVisible(device);
    const bool laying = ticked(form, "CB_gids_velmo_legwijze");
    control(form, "CB_gids_velmo_configuratie")->setVisible(laying && z.legwijze != in_de_grond && !z.supergeleidend.is_supergeleidend);
    control(form, "CB_gids_velmo_naast_elkaar")->setVisible(laying);
    control(form, "CB_gids_onderlinge_afstand")->setVisible(laying && z.naast_elkaar >= 2);
    control(form, "CB_gids_grondweerstand")->setVisible(laying && z.legwijze == in_de_grond);
}

void grow_progress_bar(Tvelmou1_form &form)
{
    // The sub-steps just shown or hidden move the steps below them.
    if (QLayout *layout = control(form, "P_gids")->layout())
        layout->activate();
    int height = 20;
    if (QWidget *lowest = lowest_ticked(form))
        height = lowest->y() - control(form, "CbB_gids_belastingtype")->y() + 20;
    QWidget *background = control(form, "P_gids_voortgang_achtergrond");
    if (background->minimumHeight() < height)
        background->setMinimumHeight(height);
    control(form, "P_gids_voortgang")->setGeometry(1, 0, 6, height);
}

// Every step that applies is ticked: "Gereed" may close the guide and Calculate comes next.
void check_completion(Tvelmou1_form &form)
{
    if (!ticked(form, "CB_gids_saveas") && !ticked(form, "CB_gids_niet_saveas"))
        return;
    const model::lijst2 &z = rec().zlk_afgaand;
    const bool laying = (ticked(form, "CB_gids_grondweerstand") || laying_done_above_ground(form)) &&
                        (ticked(form, "CB_gids_onderlinge_afstand") || z.naast_elkaar == 1) &&
                        ticked(form, "CB_gids_velmo_naast_elkaar") &&
                        (ticked(form, "CB_gids_velmo_configuratie") || z.legwijze == in_de_grond);
    if (!laying || !ticked(form, "CB_gids_velmo_legwijze") || !ticked(form, "CB_gids_maxspanningsverlies") ||
        !ticked(form, "CB_gids_velmo_lengte") || !ticked(form, "CB_gids_berekenenopbasisIbipvI2"))
        return;
    if (!ticked(form, "CB_gids_fuse_magnetisch") && magnetic_adjustable())
        return;
    for (const char *name : {"CB_gids_type_veiligheid", "CB_gids_type_velmo", "CB_gids_is_eindgroep",
                             "CB_gids_keuze_kortsluitvermogen_voeding", "CB_gids_harmonischen"})
        if (!ticked(form, name))
            return;
    if (!ticked(form, "CB_gids_wijze_van_aanlopen") && load_is_motor())
        return;
    if (!ticked(form, "CB_gids_KW_of_nom_stroom") || !ticked(form, "CbB_gids_belastingtype"))
        return;
    control(form, "B_gids_sluiten")->setEnabled(true);
    QWidget *calculate = control(form, "B_calculate");
    if (calculate->isEnabled())
        calculate->setFocus();
}

// The window's coordinates of a control or panel.
QRect in_window(Tvelmou1_form &form, const char *name)
{
    QWidget *widget = control(form, name);
    return QRect(widget->mapTo(&form, QPoint(0, 0)), widget->size());
}

void move_guide(Tvelmou1_form &form, int left)
{
    QWidget *guide = control(form, "P_gids");
    guide->move(std::max(0, std::min(left, form.width() - guide->width())), guide->y());
}

// Moves the guide beside the area and puts the red bar under the control, a little wider.
void point_at(Tvelmou1_form &form, const char *name, int guide_left, int width_less = 0)
{
    move_guide(form, guide_left - scaled(10));
    const QRect at = in_window(form, name);
    QWidget *marker = control(form, "P_gids_lokatieaanduiding");
    marker->setGeometry(at.left() - scaled(10), at.bottom() + 1, at.width() + scaled(20) - width_less, scaled(11));
    marker->show();
    marker->raise();
    control(form, "P_gids")->raise();
}

int right_of(Tvelmou1_form &form, const char *panel, int distance) { return in_window(form, panel).right() + 1 + scaled(distance); }
int left_of(Tvelmou1_form &form, const char *panel, int distance) { return in_window(form, panel).left() - scaled(distance); }

void focus_and_point(Tvelmou1_form &form, const char *name, int guide_left)
{
    control(form, name)->setFocus();
    point_at(form, name, guide_left);
}

// A step stays ticked: a click on a ticked step repeats its action.
void on_step(Tvelmou1_form &form, const char *name, std::function<void()> action)
{
    Tvelmou1_form *f = &form;
    QAbstractButton *box = step(form, name);
    form.on_click(box, [f, box, action = std::move(action)] {
        box->setChecked(true);
        zet_gids_u1(*f);
        action();
    });
}

void on_phase(Tvelmou1_form &form, const char *name, int choice)
{
    Tvelmou1_form *f = &form;
    form.on_click(step(form, name), [f, choice] {
        move_guide(*f, right_of(*f, "P_basis_geg", 50));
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
    control(form, "P_gids")->hide();
    control(form, "P_gids_lokatieaanduiding")->hide();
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
    QWidget *guide = form.findChild<QWidget *>(QStringLiteral("P_gids"));
    if (!guide)
        return;
    const model::ProgramState &state = model::program_state();
    const bool shown = gids_u1_vrijgegevenomtetonen() == 1 && state.advanced_version_advancedmode >= 1;
    guide->setVisible(shown);
    if (!shown)
        return;
    guide->raise();
    control(form, "P_gids_lokatieaanduiding")->hide();
    show_sub_steps(form);
    grow_progress_bar(form);
    check_completion(form);
}

void reset_gids_u1(Tvelmou1_form &form)
{
    control(form, "P_gids")->move(scaled(450), scaled(190));
    control(form, "P_gids_lokatieaanduiding")->hide();
    for (QAbstractButton *box : control(form, "P_gids")->findChildren<QAbstractButton *>()) {
        if (box->isCheckable()) {
            // The phase buttons exclude each other, so one stays ticked unless all are free.
            box->setAutoExclusive(false);
            box->setChecked(false);
            box->setAutoExclusive(qobject_cast<QRadioButton *>(box) != nullptr);
        }
    }
    control(form, "B_gids_sluiten")->setEnabled(false);
    gids_u1_vrijgegevenomtetonen() = 1;
}

void install_velmou1_guide(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    QWidget *guide = control(form, "P_gids");
    // The guide floats over the panels: it, its progress fill and the red marker are placed by
    // the guide itself, not by the window's layouts.
    guide->setGeometry(scaled(450), scaled(190), scaled(426), scaled(559));
    control(form, "P_gids_voortgang")->setGeometry(1, 0, 6, 20);
    control(form, "P_gids_lokatieaanduiding")->resize(scaled(20), scaled(11));
    platform::make_floating_panel(guide, control(form, "L_gids_ukuntditpanelverplaatsenmetdemuis"));

    on_step(form, "CbB_gids_belastingtype", [f] { focus_and_point(*f, "CbB_belastingtype", right_of(*f, "P_basis_geg", 50)); });
    on_step(form, "CB_gids_KW_of_nom_stroom", [f] {
        auto *current = f->findChild<QWidget *>(QStringLiteral("E_nom_stroom"));
        const bool as_power = current && current->property("readOnly").toBool();
        focus_and_point(*f, as_power ? "CbB_kw" : "E_nom_stroom", right_of(*f, "P_basis_geg", 50));
    });
    on_step(form, "CB_gids_wijze_van_aanlopen", [f] { instellen_Img_wijze_van_aanloop(*f, 1); });
    on_step(form, "CB_gids_harmonischen", [f] { focus_and_point(*f, "CbB_harmonischen", left_of(*f, "P_velmo_ligging", 20)); });
    on_step(form, "CB_gids_is_eindgroep", [f] { focus_and_point(*f, "CbB_is_eindgroep", right_of(*f, "P_basis_geg", -200)); });
    on_step(form, "CB_gids_type_velmo", [f] { step(*f, "B_type_velmo")->click(); });
    on_step(form, "CB_gids_type_veiligheid", [f] { step(*f, "B_type_veiligheid")->click(); });
    on_step(form, "CB_gids_fuse_magnetisch",
            [f] { focus_and_point(*f, "CbB_fuse_magnetisch", left_of(*f, "P_velmo_konstruktie", 20)); });
    on_step(form, "CB_gids_berekenenopbasisIbipvI2", [f] {
        QWidget *box = control(*f, "CB_berekenenopbasisIbipvI2");
        if (box->isVisible())
            box->setFocus();
        point_at(*f, "CB_berekenenopbasisIbipvI2", left_of(*f, "P_velmo_konstruktie", 150), scaled(20));
    });
    on_step(form, "CB_gids_velmo_lengte", [f] { focus_and_point(*f, "CbB_velmo_lengte", left_of(*f, "P_velmo_ligging", 20)); });
    on_step(form, "CB_gids_maxspanningsverlies",
            [f] { focus_and_point(*f, "CbB_maxspanningsverlies", left_of(*f, "P_velmo_ligging", 20)); });
    on_step(form, "CB_gids_velmo_legwijze", [f] {
        move_guide(*f, left_of(*f, "P_velmo_konstruktie", 30));
        step(*f, "B_velmo_legwijze_wizard")->click();
    });
    const std::pair<const char *, const char *> laying_steps[] = {{"CB_gids_velmo_configuratie", "CbB_velmo_configuratie"},
                                                                  {"CB_gids_velmo_naast_elkaar", "CbB_velmo_naast_elkaar"},
                                                                  {"CB_gids_onderlinge_afstand", "CbB_onderlinge_afstand"},
                                                                  {"CB_gids_grondweerstand", "CbB_grondweerstand"}};
    for (const auto &[guide_step, input] : laying_steps)
        on_step(form, guide_step, [f, input] { focus_and_point(*f, input, left_of(*f, "P_velmo_konstruktie", 80)); });
    on_step(form, "CB_gids_keuze_kortsluitvermogen_voeding", [f] {
        model::lijst1 &base = rec().basis_geg_afgaand;
        // The guide opens the supply dialog itself: the notice of the supply button is skipped.
        const int notice = model::getoond(model::NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen);
        model::zet_getoond(model::NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen, 1);
        if (base.acdc_is_ac) {
            if (base.keuze_kortsluitvermogen_voeding == 3)
                base.keuze_kortsluitvermogen_voeding = 1;
            focus_and_point(*f, "B_instellen_voedingskracht", in_window(*f, "P_voeding").left() + scaled(100));
            step(*f, "B_instellen_voedingskracht")->click();
        } else {
            base.keuze_kortsluitvermogen_voeding = 3;
            step(*f, "B_instellen_voedingskracht")->click();
        }
        model::zet_getoond(model::NoticeFlag::getoond_aandacht_voor_wizard_schatten_kortsluitvermogen, notice);
    });
    on_step(form, "CB_gids_saveas", [] { doe_opslaan_via_hoofdmenu(); });
    on_step(form, "CB_gids_niet_saveas", [] {
        // The user chose not to save: the question before a calculation is not asked again.
        model::zet_getoond(model::NoticeFlag::getoond_filenogniet_opgeslagen, 3);
    });
    on_phase(form, "RB_gids_3fase", 3);
    on_phase(form, "RB_gids_1fase", 1);
    on_phase(form, "RB_gids_DC", 2);
    form.on_click(step(form, "IMG_close_gids"), [f] { close_guide(*f); });
    form.on_click(step(form, "B_gids_sluiten"), [f] {
        close_guide(*f);
        reset_hints_met_berekeningsresultaat_u1(*f, false, 130);
        onthoud_parameters_u1(*f);
    });
    zet_gids_u1(form);
}

} // namespace velmo::zuded
