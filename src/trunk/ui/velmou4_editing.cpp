#include "trunk/ui/velmou4_editing.h"

#include "trunk/ui/feed_display.h"

#include "dialogs/ui/help_notes_popup.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "transformer/ui/velmou3_form.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/branch_count.h"
#include "trunk/row_editing.h"
#include "trunk/sub_trunk.h"
#include "trunk/ui/feed_display.h"
#include "trunk/ui/velmou41_opener.h"
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"
#include "trunk/ui/trunk_window_menus.h"

#include "ui_velmou4_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>

namespace velmo::trunk {

namespace {

// The parts of the parameter dialog each picture opens it with.
const QStringList delen_trunk_schakeling{QStringLiteral("GB_trunk"), QStringLiteral("P_Tr_schakeling")};
const QStringList delen_trunk_velmo{QStringLiteral("GB_trunk"), QStringLiteral("P_Tr_velmo_ligging"), QStringLiteral("P_Tr_velmo_konstruktie")};
const QStringList delen_branch_velmo{QStringLiteral("GB_branch"), QStringLiteral("P_Br_velmo_ligging"), QStringLiteral("P_Br_velmo_konstruktie")};
const QStringList delen_branch_schakeling{QStringLiteral("GB_branch"), QStringLiteral("P_Br_schakeling")};

// The window was opened from the zuded list for one of its rows: the supply belongs to the list.
bool lijst_modus() { return model::project_globals().laatste_form_dat_aktief_was == 52; }

bool &rij1_gewaarschuwd()
{
    static bool gewaarschuwd = false;
    return gewaarschuwd;
}
const platform::StateReset rij1_gewaarschuwd_reset{[] { rij1_gewaarschuwd() = false; }};

} // namespace

Velmou4Bewerken::Velmou4Bewerken(Tvelmou4_form &form) : QObject(&form), form_(form)
{
    Ui::velmou4_form &ui = form.ui();
    kolommen_ = new KolomBewerken({.form = &form,
                                   .knoppen = kolom_knoppen_van(ui),
                                   .rijen = &form.rijen(),
                                   .omschr0 = ui.E_omschr0,
                                   .rijen_paneel = ui.P_rijen,
                                   .scroll = ui.ScrollBox1,
                                   .schuif_vlag = model::NoticeFlag::getoond_button_shift_omschr_u4,
                                   .trunk = [] { return TrunkRecord(&huidige_trunk()); },
                                   .rijen_zetten = [&form] { form.zet_stamvelmo_controls(); },
                                   .resultaten_tonen = {},
                                   .resultaten_verouderd = [&form] { form.resultaten_verouderd(); }});
    // Leaving branch 1's power is watched for the warning below.
    form.rij(1)[Kolom::E_kw_sub]->installEventFilter(this);
    for (int n = 1; n <= aantal_rijen; ++n) {
        const Velmou4Rij &r = form.rij(n);
        r[Kolom::L_branchnr]->setCursor(Qt::PointingHandCursor);
        r[Kolom::L_stamvelmonr_aftakking]->setCursor(Qt::PointingHandCursor);
        form.on_click(r[Kolom::L_branchnr], [this, n] { doe_popup_branchnr_click(n); });
        // The branch's pictures open the branch's parameters.
        form.on_click(r[Kolom::IMG_branchvelmo], [] { open_edit_form_u4(delen_branch_velmo); });
        form.on_click(r[Kolom::IMG_br_fuse], [] { open_edit_form_u4(delen_branch_schakeling); });
    }

    // The ring: 2 closes the trunk to its feed through segment 56, 1 leaves it open.
    form.binder().bind({.control = ui.CB_ring,
                        .reading = model::Reading::checked,
                        .step = [this](model::Change &) {
                            huidige_trunk().ring = form_.ui().CB_ring->isChecked() ? 2 : 1;
                            form_.zet_stamvelmo_controls();
                        },
                        .marks_stale = true, .undo = false});
    form.binder().bind({.control = ui.E_gelijktijdigheid,
                        .step = [this](model::Change &change) { gelijktijdigheid_ingevoerd(change.text); },
                        .marks_stale = true, .undo = false, .step_when_done = true});

    // The feed's pictures: the trunk's protection and its top piece open the trunk's switching,
    // and so do the ring's device and the two pieces from the feed down to it.
    for (QWidget *beeld : {static_cast<QWidget *>(ui.IMG_veiligheid), static_cast<QWidget *>(ui.IMG_stamvelmobovenstestuk),
                           static_cast<QWidget *>(ui.IMG_veiligheid_ring), static_cast<QWidget *>(ui.IMG_stamvelmo0_ring),
                           static_cast<QWidget *>(ui.IMG_stamvelmo1_ring)})
        form.on_click(beeld, [] {
            if (!lijst_modus())
                open_edit_form_u4(delen_trunk_schakeling);
        });
    // The trunk zuded opens its laying and construction, also while the zuded list owns the
    // supply; the ring's return piece under the closing segment does so outside list mode.
    form.on_click(ui.IMG_stamvelmo, [] { open_edit_form_u4(delen_trunk_velmo); });
    form.on_click(ui.IMG_stamvelmo2_ring, [] {
        if (!lijst_modus())
            open_edit_form_u4(delen_trunk_velmo);
    });
    // The trunk's protection field opens the same as its picture.
    form.on_click(ui.E_fuse_main, [] {
        if (!lijst_modus())
            open_edit_form_u4(delen_trunk_schakeling);
    });
    // The picture opens the feed panel's extra-cables dialog, on the first cable.
    form.on_click(ui.IMG_extravelmos, [&form] {
        if (!lijst_modus())
            doe_B_extravelmo_u4(form, 0);
    });
    form.on_click(ui.IMG_trafo1, [this] { trafo_klik(); });
    bouw_menus();
}

void Velmou4Bewerken::bouw_menus()
{
    Ui::velmou4_form &ui = form_.ui();
    branchnr_menu_ = new QMenu(&form_);
    branchnr_menu_->setObjectName(QStringLiteral("PMNU_invoegennieuweaftakking"));
    branchnr_menu_->addAction(ui.PMNU_Aftakkingtussenvoegen);
    branchnr_menu_->addAction(ui.PMNU_Aftakkingverwijderen);
    connect(ui.PMNU_Aftakkingtussenvoegen, &QAction::triggered, this,
            [this] { aftakkingtussenvoegen(form_.ui().PMNU_Aftakkingtussenvoegen->data().toInt()); });
    connect(ui.PMNU_Aftakkingverwijderen, &QAction::triggered, this,
            [this] { aftakkingverwijderen(form_.ui().PMNU_Aftakkingverwijderen->data().toInt()); });

    notitie_menu_ = bouw_notitiemenu(form_, *ui.PMNU_notitieblok1, *ui.PMNU_notitieblok2, *ui.IMG_notitie);
    venster_menu_ = bouw_trunk_venstermenu(
        form_,
        {.bereken = ui.PMNU_Calculate1, .erbij_eraf = ui.PMNU_Aftakkingerbijeraf, .notitieblok1 = ui.PMNU_rchtrmuisnotitieblok1,
         .help = ui.PMNU_Helponcurrentfield, .tips = ui.PMNU_tipsonoff, .meldingen = ui.PMNU_meldingenonoff,
         .volgorde = {ui.PMNU_Calculate1, ui.PMNU_Aftakkingerbijeraf, ui.PMNU_Helponcurrentfield, ui.PMNU_rchtrmuisnotitieblok1,
                      ui.PMNU_tipsonoff, ui.PMNU_meldingenonoff}},
        [this] { bereken_eenmaal(); }, {&form_, ui.ScrollBox1, ui.P_voedingsinfo});
}

bool Velmou4Bewerken::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving branch 1's power at 0 while later branches have one: the project would not keep
    // the trunk, which is told once a run.
    if (event->type() == QEvent::FocusOut && watched == form_.rij(1)[Kolom::E_kw_sub])
        waarschuw_rij1_zonder_vermogen(false);
    return false;
}

void Velmou4Bewerken::reset_voor_knoppen_omlaag() { kolommen_->reset_voor_knoppen_omlaag(); }

void Velmou4Bewerken::doe_popup_branchnr_click(int n)
{
    Ui::velmou4_form &ui = form_.ui();
    toon_branchnr_menu(*branchnr_menu_, *ui.PMNU_Aftakkingtussenvoegen, *ui.PMNU_Aftakkingverwijderen, form_, form_.rij(n),
                       huidige_trunk().sub_omschr[n]);
}

void Velmou4Bewerken::waarschuw_rij1_zonder_vermogen(bool altijd)
{
    const model::lijst41 &t = huidige_trunk();
    bool later = false;
    for (int n = 2; n <= aantal_rijen; ++n)
        later = later || t.sub_kw[n] > 0.0001;
    if (t.sub_kw[1] > 0.0001 || !later || (!altijd && rij1_gewaarschuwd()))
        return;
    if (!altijd)
        rij1_gewaarschuwd() = true;
    services::toon_bericht(u"trunk.velmou4.rij1_zonder_vermogen");
}

void Velmou4Bewerken::aftakkingtussenvoegen(int a)
{
    // The project keeps a trunk only when its first branch has a power.
    if (kolommen_->aftakkingtussenvoegen(a) && a == 1)
        waarschuw_rij1_zonder_vermogen(true);
}

void Velmou4Bewerken::aftakkingverwijderen(int a)
{
    const bool had_vermogen = huidige_trunk().sub_kw[1] > 0.0001;
    if (kolommen_->aftakkingverwijderen(a) && a == 1 && had_vermogen)
        waarschuw_rij1_zonder_vermogen(true);
}

void Velmou4Bewerken::bereken_eenmaal()
{
    if (!form_.binder().finish_pending())
        return;
    // The one pass is a calculation as the button's passes are: while another run holds the
    // program (a list run sizing trunk rows on its worker) it is refused and touches nothing.
    const files::CalculateRun run;
    if (!run.claimed())
        return;
    bool stop = false;
    {
        const platform::BusyCursor bezig;
        bereken_stamvelmo(QString(), true, QString(), false, true, false, stop);
    }
    form_.zet_stamvelmo_controls();
    form_.toon_uitkomst(stop);
}

void Velmou4Bewerken::gelijktijdigheid_ingevoerd(const QString &text)
{
    model::DataModel &m = model::data_model();
    model::lijst41 &t = m.trunk[m.stamvelmo_volgnr];
    double factor = 0;
    if (!lees_gelijktijdigheid(text, factor)) {
        services::toon_bericht(u"trunk.velmou4.gelijktijdigheid.fout", {text, gelijktijdigheid_tekst(t.gelijktijdigheid)});
        form_.ui().E_gelijktijdigheid->setText(gelijktijdigheid_tekst(t.gelijktijdigheid));
        return;
    }
    t.gelijktijdigheid = factor;
    // The sub-trunks the branches feed take the same simultaneity, as the field's hint says.
    for (int n = 1; n <= aantal_rijen; ++n)
        if (const int s = gekoppelde_substamvelmo(t, n); s > 0 && s != m.stamvelmo_volgnr)
            m.trunk[s].gelijktijdigheid = factor;
}

void Velmou4Bewerken::trafo_klik()
{
    model::DataModel &m = model::data_model();
    model::lijst1 &basis = m.basis_geg_trunk[m.stamvelmo_volgnr];
    const QString vermogen = services::double_to_label(basis.kW, false, false, 0, 0).trimmed();
    if (m.basis_geg_trafo.kW > 0.5 && services::toon_bericht(u"trunk.velmou4.trafo_vraag", {vermogen}) == 1) {
        m.basis_geg_trafo.kW = basis.kW;
        if (auto *kw = transformer::velmou3_form().findChild<QLineEdit *>(QStringLiteral("E_kw")))
            kw->setText(vermogen);
    }
    transformer::start_trafo(false, true);
}

void Velmou4Bewerken::na_rijen_zetten()
{
    Ui::velmou4_form &ui = form_.ui();
    const bool ring = huidige_trunk().ring == 2;
    if (ui.CB_ring->isChecked() != ring)
        ui.CB_ring->setChecked(ring);
    // The parameter dialog's pictures are commands only while the dialog is there; the supply's
    // pictures not while the zuded list owns the supply.
    const bool dialoog = open_edit_form_u4_beschikbaar();
    const bool voeding = !lijst_modus();
    for (QWidget *beeld : {static_cast<QWidget *>(ui.IMG_veiligheid), static_cast<QWidget *>(ui.IMG_stamvelmobovenstestuk),
                           static_cast<QWidget *>(ui.IMG_veiligheid_ring), static_cast<QWidget *>(ui.IMG_stamvelmo),
                           static_cast<QWidget *>(ui.IMG_stamvelmo2_ring)})
        beeld->setCursor(dialoog && voeding ? Qt::PointingHandCursor : Qt::ArrowCursor);
    for (QWidget *beeld : {static_cast<QWidget *>(ui.IMG_stamvelmo0_ring), static_cast<QWidget *>(ui.IMG_stamvelmo1_ring)})
        beeld->setCursor(dialoog ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ui.IMG_extravelmos->setCursor(voeding ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ui.IMG_trafo1->setCursor(Qt::PointingHandCursor);
    ui.IMG_notitie->setCursor(Qt::PointingHandCursor);
    for (int n = 1; n <= aantal_rijen; ++n)
        for (Kolom k : {Kolom::IMG_branchvelmo, Kolom::IMG_br_fuse})
            form_.rij(n)[k]->setCursor(dialoog ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace velmo::trunk
