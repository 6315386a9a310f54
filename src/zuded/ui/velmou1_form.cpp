#include "zuded/ui/velmou1_form.h"

#include "platform/ui/hover_bevel.h"
#include "platform/ui/hover_reveal.h"
#include "platform/ui/scroll_fit.h"
#include "zuded/ui/velmou1_economic_buttons.h"
#include "services/startup_state.h"
#include "services/initialize_install.h"
#include "zuded/ui/velmou1_menus.h"
#include "zuded/ui/velmou1_collect.h"
#include "zuded/ui/velmou1_print_menu.h"

#include "engineering/installation_standards.h"
#include "engineering/module_window.h"
#include "files/calculate_run.h"
#include "model/project_globals.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/program_state.h"
#include "model/conductor_tables.h"
#include "model/veiligheidtypen.h"
#include "model/velmotypen.h"
#include "model/zuded_routes.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/controls.h"
#include "platform/ui/column_layout.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/scroll_fit.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/window_titles.h"
#include "services/number_text.h"
#include "texts/ui/window_texts.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/hidden_inputs.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/afgaand_display_apply.h"
#include "zuded/ui/supply_diagram.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_lists.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_commands.h"
#include "zuded/ui/velmou1_fire_class.h"
#include "zuded/ui/velmou1_help.h"
#include "model/ui/record_binding.h"
#include "zuded/ui/velmou1_state_ui.h"
#include "zuded/ui/velmou1_tools.h"
#include "zuded/ui/velmou1_panel_mouse.h"
#include "zuded/ui/velmou1_screen_info.h"
#include "zuded/ui/velmou1_zoom_notes.h"

#include "zuded/ui/velmou1_controls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace velmo::zuded {

namespace {

// The window may be deleted from outside (tests start each case without windows).
QPointer<Tvelmou1_form> &velmou1_form_pointer()
{
    static QPointer<Tvelmou1_form> form;
    return form;
}

} // namespace

Tvelmou1_form::Tvelmou1_form(QWidget *parent)
    : Form(QStringLiteral("velmou1_form"), parent), ui_(std::make_unique<Velmou1Controls>())
{
    Velmou1Controls &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Window);
    vul_vaste_keuzelijsten(*this);
    install_supply_diagram(*ui.P_inschema);
    // The bar of the deciding criterion's level stands out from its background.
    ui.P_bargraaf->setBackgroundRole(QPalette::Highlight);
    ui.P_bargraaf->setGeometry(2, 2, 1, 1);
    // The buttons wrap onto a second row where the screen is narrower than their row.
    platform::make_row_wrap(*ui.P_knoppen);
    // The columns of panels go under each other where the screen is narrower than their row.
    platform::make_column_wrap(*ui.P_panelen_inhoud);
    on_click(ui.B_calculate, [this] { B_calculateClick(); });
    on_click(ui.B_naar_max_afstand, [this] { B_naar_max_afstandClick(); });
    on_click(ui.B_close, [this] { hide(); });
    // The results that do not fit here, of what is entered now: calculated first only when the
    // shown results are stale, so that opening the window does not run (and ask) again.
    on_click(ui.B_more_info, [this] {
        if (u1_is_berekend || B_calculateClick())
            toon_velmou12_na_berekening();
    });
    on_click(ui.B_extravelmo, [this] { doe_B_extravelmo_u1(0); });
    install_display_level_menu(*this);
    binder_ = std::make_unique<model::RecordBinder>([this] { reset_hints_met_berekeningsresultaat_u1(*this, false, 2); },
                                                    [this] { onthoud_parameters_u1(*this); });
    panel_host_ = bind_velmou1_controls(*this);
    install_velmou1_actions(*this);
    install_velmou1_menus(*this);
    install_velmou1_fire_class(*this);
    install_velmou1_type_list(*this);
    install_velmou1_supply_buttons(*this);
    install_velmou1_wizard_buttons(*this);
    install_velmou1_type_wizards(*this);
    install_velmou1_electronic_trip(*this);
    install_velmou1_assessment_buttons(*this);
    install_velmou1_drive_tools(*this);
    install_velmou1_stepup_button(*this);
    install_velmou1_transformer_link(*this);
    install_velmou1_prior_buttons(*this);
    install_velmou1_button_popups(*this);
    install_velmou1_coupled_notice(*this);
    install_velmou1_economic_buttons(*this);
    install_change_marking(*this);
    install_section_picture(*this);
    install_velmou1_help(*this);
    install_velmou1_guide(*this);
    install_velmou1_tools(*this);
    install_velmou1_schema_clicks(*this);
    install_velmou1_print_menu(*this);
    install_velmou1_collect(*this);
    install_velmou1_commands(*this);
    install_velmou1_zoom_and_note_pads(*this);
    install_velmou1_panel_mouse(*this);
    install_velmou1_screen_info(*this);
    start_hints_set_to_oval_u1(*this);
    inlezen_motor_kws_u1(*this);
    enable_bereken_knoppen_u1(*this, u1_is_berekend);
    // A click on a picture of the starting method offers the methods beside it.
    for (int picture = 1; picture <= 3; ++picture)
        on_click(require<QWidget>(QStringLiteral("Img_wijze_van_aanloop%1").arg(picture)),
                 [this, picture] { instellen_Img_wijze_van_aanloop(*this, picture); });
}

Tvelmou1_form::~Tvelmou1_form() = default;

void Tvelmou1_form::doe_B_extravelmo_u1(int cable)
{
    if (ui_->B_extravelmo->isHidden())
        return;
    // Coupled, the dialog shows the station's transformer and zuded, which a list run on its
    // worker sizes: refused while one goes on.
    if (model::program_state().trafomodule_verbonden_afgaand && files::project_wacht_op_berekening())
        return;
    model::DataModel &m = model::data_model();
    maak_u14_GeschiktVoor_u1_ipv_u4_u5(1, m.basis_geg_afgaand, m.schakeling_afgaand,
                                       model::program_state().trafomodule_verbonden_afgaand, cable);
    na_extravelmo_stepup_aanpassen(*this);
    // The extra cables change the supply of the results shown.
    zet_B_extravelmo(*this, false);
    zet_basis_geg_controls_u1();
    toon_extravelmo_in_velmou1(*this);
    reset_hints_met_berekeningsresultaat_u1(*this, false, 75);
    onthoud_parameters_u1(*this);
}

void Tvelmou1_form::show_together(std::initializer_list<QWidget *> controls, bool visible)
{
    for (QWidget *control : controls)
        control->setVisible(visible);
}

void Tvelmou1_form::set_text(QWidget *control, const QString &text)
{
    // The text the user is typing stays as typed while its own change refills the panel.
    if (binder_ && binder_->is_editing(control))
        return;
    if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *box = qobject_cast<QComboBox *>(control))
        box->setEditText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(text);
}

void Tvelmou1_form::set_index(QComboBox *box, int index)
{
    // A record may hold a choice the list does not offer yet; show its number then.
    while (index >= box->count())
        box->addItem(QString::number(box->count() + 1));
    box->setCurrentIndex(index);
}

void Tvelmou1_form::set_items(QComboBox *box, const QStringList &items)
{
    const QString text = box->currentText();
    box->clear();
    box->addItems(items);
    box->setEditText(text);
}

void Tvelmou1_form::set_kleuren_vande_panelen_u1()
{
    const model::ProgramState &g = model::program_state();
    platform::apply_edit_colours(*this, {g.Kleur_edit, g.Kleur_edit_font, g.Kleur_resultaat_edit, g.Kleur_resultaat_edit_font});
    // Each topic has its colour; all grey at the simple level or with the grey option. A colour
    // the settings leave at 0 takes its default.
    const auto chosen = [](int colour, int fallback) { return colour != 0 ? colour : fallback; };
    const bool grey = g.advanced_version_advancedmode == 0 || g.advanced_version_tochgrijs != 0;
    const int all_grey = chosen(g.kleur_allgray, g.kleur_allgray_default);
    const int supply = chosen(g.Kleur_basis_geg, g.Kleur_basis_geg_default);
    const int device = chosen(g.Kleur_schakeling, g.Kleur_schakeling_default);
    const int route = chosen(g.kleur_zlk_ligging, g.kleur_zlk_ligging_default);
    const Velmou1Controls &ui = *ui_;
    const struct {
        QWidget *panel;
        int colour;
    } panels[] = {
        {ui.P_voorbeveiliging, chosen(g.kleur_selectiviteit, g.kleur_selectiviteit_default)},
        {ui.P_voeding, supply},
        {ui.P_schakeling, device},
        {ui.P_wijze_van_aanloop, device},
        {ui.RG_voorachterFO, route},
        {ui.P_velmo_konstruktie, chosen(g.kleur_zlk_constructie, g.kleur_zlk_constructie_default)},
        {ui.P_velmo_ligging, route},
        {ui.P_velmo_params, chosen(g.kleur_zlk_params, g.kleur_zlk_params_default)},
        {ui.P_basis_geg, supply},
        {ui.P_resultaat, chosen(g.kleur_resultaat_panel, g.kleur_resultaat_panel_default)},
    };
    for (const auto &panel : panels) {
        const int colour = grey ? all_grey : panel.colour;
        if (colour != 0)
            platform::set_colour(panel.panel, colour);
    }
    const int buttons = chosen(g.kleur_knoppen_panel, g.kleur_knoppen_panel_default);
    if (buttons != 0)
        platform::set_colour(ui.P_knoppen, buttons);
    // Flat panels: the colour alone tells the topics apart (group boxes keep the style's frame);
    // the panel under the mouse raises its edge again (with animation on).
    for (QWidget *panel : std::initializer_list<QWidget *>{ui.P_voorbeveiliging, ui.P_voeding, ui.P_schakeling,
                                                           ui.P_wijze_van_aanloop, ui.P_velmo_konstruktie, ui.P_velmo_ligging,
                                                           ui.P_velmo_params, ui.P_basis_geg, ui.P_resultaat, ui.P_knoppen})
        if (auto *frame = qobject_cast<QFrame *>(panel))
            frame->setFrameShape(QFrame::NoFrame);
    platform::flatten_bevels(*this);
}

void Tvelmou1_form::zet_alles_u1()
{
    corrects_records_ = false;
    const std::unique_ptr<bool, void (*)(bool *)> restore(&corrects_records_, [](bool *flag) { *flag = true; });
    vul_alle_panelen();
    // The animation setting may have changed since the last refill.
    platform::refresh_hover_reveals(*this);
}

void Tvelmou1_form::zet_alles_u1_met_standaardwaarden()
{
    pas_verborgen_invoer_toe();
    zet_alles_u1();
}

void Tvelmou1_form::vul_alle_panelen()
{
    platform::BusyCursor busy;
    zet_algemeen_op_form(); // the panels' colours with it
    // A New or an opened project may bring other type tables.
    if (ui_->CbB_type_velmo->count() != model::velmotypen_aantal + 1 ||
        ui_->CbB_type_veiligheid->count() != model::veiligheidtypen_aantal + 1)
        vul_typelijsten(*this);
    zet_basis_geg_controls_u1();
    zet_velmo_konstruktie_controls_u1();
    zet_velmo_ligging_controls_u1();
    zet_velmo_params_controls_u1();
    zet_veiligheid_controls_u1();
    zet_voorbev_veiligheid_controls();
    zet_images_en_teksten_inschema_linksboven();
    toon_stepup_ups_vlamboog_levensduur(*this);
    toon_extravelmo_in_velmou1(*this);
    zet_gids_u1(*this);
}

void Tvelmou1_form::zet_ivm_wijzigen_belastingtype()
{
    zet_basis_geg_controls_u1();
    zet_velmo_params_controls_u1();
    zet_velmo_konstruktie_controls_u1();
    zet_gids_u1(*this);
}

void Tvelmou1_form::zet_algemeen_op_form()
{
    const int level = model::program_state().advanced_version_advancedmode;
    const bool m2 = level >= 2;
    const int j = services::taal;
    set_kleuren_vande_panelen_u1();
    // Buttons and result rows that depend only on the display level say so in the description.
    platform::apply_display_level(*this, level);
    ui_->B_close->setVisible(true);
    ui_->B_advanced->setVisible(true);
    static const char *const advanced[] = {"Ge&avanceerd", "&Advanced", "&Erweitert"};
    if (j >= 0 && j <= 2)
        set_text(ui_->B_advanced, QString::fromUtf8(m2 ? "√ " : "  ") + QString::fromUtf8(advanced[j]));
    static const char *const limited[] = {"Norm beperkt", "Norm Limited", "Norm begrenzt"};
    if (j >= 0 && j <= 2)
        set_text(ui_->B_Enormbeperkt, QString::fromUtf8(engineering::eenvande_Enormen_b(model::data_model().zlk_afgaand) ? "√ " : "  ")
                                       + QString::fromLatin1(limited[j]));
    // The size in the diagram goes with the arrow to the zuded.
    ui_->L_doorsnede->setVisible(!ui_->L_pijlnaarvelmo->isHidden());
}

bool Tvelmou1_form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        engineering::module_venster_actief(1, 1);
    return Form::event(event);
}

void Tvelmou1_form::pas_grootte_aan(bool within_screen)
{
    if (!within_screen || !screen()) {
        pas_grootte_aan(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        return;
    }
    pas_grootte_aan(screen()->availableGeometry().size());
    // The whole frame on the screen: a window that would stick out moves back inside.
    platform::keep_on_screen(*this);
}

void Tvelmou1_form::pas_grootte_aan(const QSize &available)
{
    auto *panels = ui_->P_panelen;
    QWidget *content = ui_->P_panelen_inhoud;
    // The title bar and borders count against the screen too, from the first show on.
    const QSize room = available - platform::frame_decoration(*this);
    // The hint of what the refill left visible, with room for a scroll bar's width; the panels
    // the refill changed measure their new rows.
    platform::settle_layouts(*this);
    panels->setMinimumSize(content->sizeHint() + QSize(2 * panels->frameWidth(), 2 * panels->frameWidth()));
    adjustSize();
    const QSize natural = size();
    panels->setMinimumSize(0, 0);
    layout()->activate();
    // As wide as everything wants, the screen allowing; the button row wraps onto further rows
    // rather than widen the window (its extra rows add to the height), and the panels scroll
    // when the height runs short.
    const int width = std::min(natural.width(), room.width());
    int height = natural.height();
    if (width < natural.width() && layout()->hasHeightForWidth())
        height += layout()->totalHeightForWidth(width) - layout()->totalHeightForWidth(natural.width());
    resize(std::max(width, minimumWidth()), std::min(height, room.height()));
}


Tvelmou1_form *velmou1_form_if_made() { return velmou1_form_pointer(); }

Tvelmou1_form &velmou1_form()
{
    QPointer<Tvelmou1_form> &form = velmou1_form_pointer();
    if (!form) {
        form = new Tvelmou1_form;
        // Made on first use, after the start's language run: its texts come now, and the zoom
        // the other calculation windows have by now.
        texts::zet_teksten_van_venster(form->objectName());
        // Its title names the project, as the main window's does.
        if (const std::optional<QString> title = services::zuded_window_title(
                services::taal, services::versie_string, services::projekt_filepath, services::project_title_name()))
            form->setWindowTitle(*title);
        if (services::gezoomed_aantalkeren != 0 && form->zoom() == 1.0)
            form->scale_by(static_cast<int>(std::lround(services::gezoomed_faktor() * 100)));
    }
    return *form;
}

void toon_velmou1()
{
    Tvelmou1_form &form = velmou1_form();
    // The stored level applies on every activation (it refills the window).
    set_advanced_u1(form, model::program_state().advanced_version_advancedmode, false);
    // The hint on the results waits for the first Calculate.
    starthier_u1_visible(form);
    form.ui().P_starthier_u1_41->setVisible(false);
    form.pas_grootte_aan();
    form.show();
    form.raise();
    form.activateWindow();
    tell_about_revealed_buttons();
}

void velmou1_texts_renewed()
{
    // The last run wrote its results (criterion, device captions, figures with their decimal
    // sign) in the language it ran in, and only a run can write them again: they go, and the
    // zuded counts as not calculated, rather than staying in the language before. Nothing is
    // calculated again behind the user.
    const int geschreven = afgaand_display().taal;
    if (geschreven >= 0 && geschreven != services::taal) {
        vergeet_resultaten_u1();
        if (Tvelmou1_form *form = velmou1_form_pointer().data())
            enable_bereken_knoppen_u1(*form, false);
    }
    if (Tvelmou1_form *form = velmou1_form_pointer().data()) {
        vertaal_keuzelijsten(*form);
        calculator_texts_renewed(*form);
        form->zet_alles_u1();
        // Captions the result setters write, which the refill leaves in the language before.
        zet_L_instellen_voedingskracht(*form);
        zet_CbBs_motor_hint(*form, u1_is_berekend);
    }
}

void release_velmou1_form()
{
    delete velmou1_form_pointer().data();
}

} // namespace velmo::zuded
