#include "trunk/ui/velmou4_form.h"

#include "files/calculate_run.h"
#include "trunk/ui/velmou4_intern.h"

#include "engineering/shared_settings.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "platform/ui/control_roles.h"
#include "platform/state_reset.h"
#include "platform/thread_interaction.h"
#include "platform/ui/flow_layout.h"
#include "platform/ui/hover_reveal.h"
#include "platform/ui/scroll_fit.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "trunk/sub_trunk.h"
#include "trunk/trunk_status.h"
#include "trunk/trunk_window_steps.h"
#include "trunk/ui/feed_display.h"
#include "trunk/ui/velmou4_wizard.h"
#include "trunk/ui/trunk_window_activation.h"
#include "trunk/ui/trunk_sliding_panels.h"
#include "trunk/ui/trunk_window_fit.h"
#include "trunk/ui/trunk_window_menus.h"
#include "trunk/ui/trunk_window_twins.h"
#include "trunk/ui/velmou4_editing.h"
#include "trunk/ui/velmou4_help.h"
#include "trunk/ui/velmou41_form.h"

#include "ui_velmou4_form.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

#include <cmath>
#include <utility>

namespace velmo::trunk {

namespace {

Velmou4Shell &shell()
{
    static Velmou4Shell installed;
    return installed;
}
const platform::StateReset shell_reset{[] { shell() = {}; }};

} // namespace

Tvelmou4_form::Tvelmou4_form(QWidget *parent)
    : Form(QStringLiteral("velmou4_form"), parent), ui_(std::make_unique<Ui::velmou4_form>()),
      // An input that changes a result clears what the rows and the Calculated panel show; the
      // row handlers store no undo steps.
      binder_(std::make_unique<model::RecordBinder>([this] { resultaten_verouderd(); }, [] {}))
{
    setup_ui(*ui_);
    kaderpanelen_ = Kaderpanelen(*this);
    setWindowFlags(Qt::Window);
    // The panels above the rows and the command buttons wrap where the screen is narrow.
    platform::make_row_wrap(*ui_->P_kop);
    // In a small room they scroll, so that the rows keep their least count in sight.
    kop_schuifbaar_maken(*ui_->P_kop);
    platform::make_row_wrap(*ui_->P_knoppen);
    bouw_rijen();
    bind_rijen();
    bind_instellingen();
    verbind_trunk_commandos(*this);
    on_click(ui_->B_editCabledata, [] { B_editCabledataClick(); });
    ui_->IMG_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    on_click(ui_->IMG_save, [] {
        if (shell().opslaan)
            shell().opslaan();
    });
    verbind_sub_trunk_links(*this, [](int n) {
        const model::DataModel &m = model::data_model();
        return aanhaken_sub_stamvelmo(m.stamvelmo_volgnr, m.trunk[m.stamvelmo_volgnr].sub_stamvelmonr_aftakking[n], n, false);
    });
    // The calculation resets the rows' results while it runs. A list run sizes its trunk rows on
    // its worker: the rows are reset on the window's thread, as every window part it reaches.
    StamvelmoVensterStappen stappen;
    stappen.resultaten_wissen = [form = QPointer<Tvelmou4_form>(this)] {
        platform::run_on_ui_thread([&form] {
            if (form)
                form->clear_results(false, true);
        });
    };
    // The trunk wizard, the phase-system question and the supply dialog of the calculation's checks.
    stappen.wizard = [form = QPointer<Tvelmou4_form>(this)] {
        if (form)
            do_wizard_u4(*form);
    };
    stappen.fase_systeem = [form = QPointer<Tvelmou4_form>(this)] {
        if (form)
            do_BB_fase_systeemClick(*form);
    };
    stappen.voedingskracht = [form = QPointer<Tvelmou4_form>(this)] {
        if (form)
            doe_B_instellen_voedingskracht(*form);
    };
    zet_velmou41_stappen(stappen);
    installeer_stamvelmo_venster_stappen(std::move(stappen));
    const auto fase_systeem = [this] {
        do_BB_fase_systeemClick(*this);
        if (ui_->B_Calculate->isEnabled())
            ui_->B_Calculate->setFocus();
    };
    on_click(ui_->BB_fase_systeem, fase_systeem);
    on_click(ui_->L_Tr_spanningstype2, fase_systeem);
    ui_->L_Tr_spanningstype2->setCursor(Qt::PointingHandCursor);
    verbind_voedingspaneel(*this);
    // The window's activation: the file and print menus, and the rows without stale results.
    bij_activering_van_elders(*this, [this] { FormActivate(); });
    // The calculation's progress shows in the window's own status line too; from a list run's
    // worker it is handed to the window's thread without waiting, in the queue of the run's other
    // statuses (the application's), where the thread checkers see the hand-off; the window is
    // asked for only there.
    installeer_status_venster([form = QPointer<Tvelmou4_form>(this)](const QString &tekst) {
        platform::show_on_ui_thread(QCoreApplication::instance(), [form, tekst] {
            if (form)
                form->zet_status(1, tekst);
        });
    });
    bewerken_ = new Velmou4Bewerken(*this);
    install_velmou4_help(*this);
    installeer_start_hints_u4(*this);
    installeer_schuivende_knoppenpanelen(*this);
    // Enter and F9 calculate the trunk once.
    installeer_bereken_toetsen(*this, *ui_->B_Calculate, [this] { bewerken_->bereken_eenmaal(); });
    // The rows made in code keep their values whole as the design's fields do; they show the
    // stale-result mark every opening gives them from the start, so that they are fitted to it
    // once and not again as each is set.
    wis_rij_resultaten(rijen_, false, true);
    platform::keep_result_values_whole(*this);
    resultaat_kleuren_.toepassen(*this);
    vergrendel_trunkvenster(*this);
}

Tvelmou4_form::~Tvelmou4_form()
{
    // The editing part watches the rows, which go after the window's own members.
    delete bewerken_;
}

QToolButton &Tvelmou4_form::voedingskracht_knop() { return *ui_->B_instellen_voedingskracht_u4; }

QLabel &Tvelmou4_form::lijst_tag_label() { return *ui_->L_tagnr_netwerklijst; }

QString Tvelmou4_form::status(int panel) const { return trunk_statuspaneel(*ui_, panel).text(); }

void Tvelmou4_form::zet_status(int panel, const QString &text) { trunk_status_tonen(*this, trunk_statuspaneel(*ui_, panel), text); }

void Tvelmou4_form::zet_subtrunk_uiterlijk(bool sub)
{
    const bool was = subtrunk_uiterlijk_;
    subtrunk_uiterlijk_ = sub;
    // A sub-trunk stands a little to the right of its main trunk, so the change is seen.
    if (was != sub && isVisible()) {
        const int shift = pixels(20);
        move(pos() + QPoint(sub ? shift : -shift, 0));
        // A window as wide as the screen keeps to it and narrows by the shift instead.
        if (sub) {
            const QScreen *scherm = screen();
            const int over = scherm ? frameGeometry().right() - scherm->availableGeometry().right() : 0;
            if (over > 0)
                resize(width() - over, height());
        }
    }
}

void Tvelmou4_form::FormActivate()
{
    // The result colours may have changed with the settings while the window was away.
    resultaat_kleuren_.toepassen(*this);
    // A list run on its worker writes the trunk records: the window is shown again when it ends.
    if (files::achtergrondrun_loopt())
        return;
    bewerken_->reset_voor_knoppen_omlaag();
    if (shell().venster_actief_menu)
        shell().venster_actief_menu();
    if (model::data_model().stamvelmo_volgnr == 0)
        model::project_globals().laatste_form_dat_aktief_was = 4;
    clear_results(false, true);
    zet_stamvelmo_controls();
    // The animation setting may have changed while the window was away.
    platform::refresh_hover_reveals(*this);
    zet_status(1, velmou4_tekst(u"trunk.velmou4.geopend"));
}

void Tvelmou4_form::BB_CloseClick()
{
    // A list run on its worker sets the trunk number for its trunk rows: while it goes on the
    // number is the run's, not a sub-trunk shown here, so Close only closes the window.
    if (files::achtergrondrun_loopt())
        trunkvenster_sluiten(*this, [] { return Sluiten::venster_sluiten; });
    else
        trunkvenster_sluiten(*this, sluiten_stamvelmo);
}

void Tvelmou4_form::pas_grootte_aan_scherm() { passing_.passen(*this, *ui_->ScrollBox1, start_hints()); }

void Tvelmou4_form::fit_to_screen() { passing_.bij_tonen(*this, *ui_->ScrollBox1, start_hints()); }

void Tvelmou4_form::pas_grootte_aan(QSize room) { pas_trunkvenster_aan(*this, *ui_->ScrollBox1, room, start_hints()); }

QList<QWidget *> Tvelmou4_form::start_hints() const
{
    return {ui_->P_starthier01, ui_->P_starthier11, ui_->P_starthier31, ui_->P_starthier41};
}

Tvelmou4_form &velmou4_form() { return trunkvenster_maken<Tvelmou4_form>(); }

Tvelmou4_form *velmou4_form_if_made() { return trunkvenster_plek<Tvelmou4_form>().data(); }

void release_velmou4_form() { delete trunkvenster_plek<Tvelmou4_form>().data(); }

void start_stamvelmo()
{
    // A list run on its worker sizes its trunk rows in the trunk records this window edits: the
    // window stays closed until the run has ended.
    if (files::project_wacht_op_berekening())
        return;
    trunkvenster_openen(velmou4_form(), [] {
        model::data_model().stamvelmo_volgnr = 0;
        model::project_globals().laatste_form_dat_aktief_was = 4;
        engineering::zet_huidigeberekeningstype_actief(4);
    });
}

void installeer_velmou4_shell(Velmou4Shell installed) { shell() = std::move(installed); }

bool velmou4_csv_formaat(bool import) { return !shell().csv_formaat || shell().csv_formaat(import); }

void enable_bereken_knoppen_u4(Tvelmou4_form &form, bool aan)
{
    Ui::velmou4_form &ui = form.ui();
    for (QWidget *knop : {static_cast<QWidget *>(ui.BB_fase_systeem), static_cast<QWidget *>(ui.B_editCabledata),
                          static_cast<QWidget *>(ui.B_Calculate), static_cast<QWidget *>(ui.IMG_save),
                          static_cast<QWidget *>(ui.B_print), static_cast<QWidget *>(ui.BB_Close)})
        knop->setEnabled(aan);
}

void velmou4_print_menu()
{
    if (shell().print_menu)
        shell().print_menu();
}

const Velmou4Shell &velmou4_shell() { return shell(); }

} // namespace velmo::trunk
