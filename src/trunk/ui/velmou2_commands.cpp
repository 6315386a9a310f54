// The DC trunk window's commands outside the rows' inputs: the scheme pictures and Edit zuded
// data that open the trunk and branch parameter dialog on the DC records, the save picture, the
// note picture, the right-click menu, and Enter and F9 that calculate the DC trunk once. The
// menus and keys are the trunk windows' shared ones.
#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "trunk/dc_trunk.h"
#include "trunk/ui/trunk_window_menus.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou41_form.h"
#include "trunk/ui/velmou4_form.h"

#include "ui_velmou2_form.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace velmo::trunk {

namespace {

// The parts of the parameter dialog each picture opens it with.
const QStringList u2_delen_trunk_velmo{QStringLiteral("GB_trunk"), QStringLiteral("P_Tr_velmo_ligging"),
                                       QStringLiteral("P_Tr_velmo_konstruktie")};
const QStringList u2_delen_trunk_schakeling{QStringLiteral("GB_trunk"), QStringLiteral("P_Tr_schakeling")};
const QStringList u2_delen_branch_velmo{QStringLiteral("GB_branch"), QStringLiteral("P_Br_velmo_ligging"),
                                        QStringLiteral("P_Br_velmo_konstruktie")};
const QStringList u2_delen_branch_schakeling{QStringLiteral("GB_branch"), QStringLiteral("P_Br_schakeling")};

// The zuded list owns the supply while it was the last calculation: its pictures are no commands.
bool u2_lijst_modus() { return model::project_globals().laatste_form_dat_aktief_was == 52; }

} // namespace

void Tvelmou2_form::bouw_commandos()
{
    Ui::velmou2_form &ui = *ui_;
    const auto trunk_schakeling = [this] {
        if (!u2_lijst_modus())
            open_edit_form_u2(u2_delen_trunk_schakeling);
    };
    const auto trunk_velmo = [this] {
        if (!u2_lijst_modus())
            open_edit_form_u2(u2_delen_trunk_velmo);
    };
    // The trunk's top piece belongs to its protection; the ring's protection and its return pieces
    // open the pages of the trunk they close.
    for (QWidget *beeld : {static_cast<QWidget *>(ui.IMG_veiligheid), static_cast<QWidget *>(ui.IMG_stamvelmobovenstestuk),
                           static_cast<QWidget *>(ui.IMG_veiligheid_ring), static_cast<QWidget *>(ui.E_fuse_main)})
        on_click(beeld, trunk_schakeling);
    on_click(ui.IMG_stamvelmo2_ring, trunk_velmo);
    // The trunk zuded opens also while the zuded list owns the supply, and so do the ring's two
    // upper pieces for the protection.
    on_click(ui.IMG_stamvelmo, [this] { open_edit_form_u2(u2_delen_trunk_velmo); });
    for (QWidget *beeld : {static_cast<QWidget *>(ui.IMG_stamvelmo0_ring), static_cast<QWidget *>(ui.IMG_stamvelmo1_ring)}) {
        on_click(beeld, [this] { open_edit_form_u2(u2_delen_trunk_schakeling); });
        beeld->setCursor(Qt::PointingHandCursor);
    }
    // The supply's other pictures point as commands only while they are ones.
    for (QWidget *beeld : {static_cast<QWidget *>(ui.IMG_veiligheid), static_cast<QWidget *>(ui.IMG_stamvelmobovenstestuk),
                           static_cast<QWidget *>(ui.IMG_veiligheid_ring), static_cast<QWidget *>(ui.IMG_stamvelmo),
                           static_cast<QWidget *>(ui.IMG_stamvelmo2_ring)})
        on_mouse_enter(beeld, [beeld] {
            if (u2_lijst_modus())
                beeld->unsetCursor();
            else
                beeld->setCursor(Qt::PointingHandCursor);
        });
    for (int n = 1; n <= aantal_rijen; ++n) {
        // All branches share one branch zuded and one branch protection record: every branch
        // picture opens the same page.
        on_click(rij(n)[Kolom::IMG_branchvelmo], [this] { open_edit_form_u2(u2_delen_branch_velmo); });
        on_click(rij(n)[Kolom::IMG_br_fuse], [this] { open_edit_form_u2(u2_delen_branch_schakeling); });
        for (Kolom k : {Kolom::IMG_branchvelmo, Kolom::IMG_br_fuse})
            rij(n)[k]->setCursor(Qt::PointingHandCursor);
    }
    on_click(ui.B_editCabledata, [this] { open_edit_form_u2({}); });

    ui.IMG_save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    on_click(ui.IMG_save, [] {
        if (velmou4_shell().opslaan)
            velmou4_shell().opslaan();
    });
    bouw_notitiemenu(*this, *ui.PMNU_notitieblok1, *ui.PMNU_notitieblok2, *ui.IMG_notitie);
    bouw_trunk_venstermenu(*this,
                           {.bereken = ui.PMNU_Calculate1, .erbij_eraf = ui.PMNU_Aftakkingerbijeraf,
                            .notitieblok1 = ui.PMNU_rchtrmuisnotitieblok1, .notitieblok2 = ui.PMNU_rchtrmuisnotitieblok2,
                            .help = ui.PMNU_Helponcurrentfield, .tips = ui.PMNU_tipsonoff, .meldingen = ui.PMNU_meldingenonoff,
                            .volgorde = {ui.PMNU_Calculate1, nullptr, ui.PMNU_Aftakkingerbijeraf, nullptr,
                                         ui.PMNU_rchtrmuisnotitieblok1, ui.PMNU_rchtrmuisnotitieblok2, nullptr,
                                         ui.PMNU_Helponcurrentfield, ui.PMNU_tipsonoff, ui.PMNU_meldingenonoff}},
                           [this] { bereken_eenmaal(); }, {this, ui.ScrollBox1, ui.P_voedingsinfo});
    installeer_bereken_toetsen(*this, *ui.B_Calculate, [this] { bereken_eenmaal(); });
}

void Tvelmou2_form::bereken_eenmaal()
{
    // An entry still being typed is stored first; one that is refused calculates nothing.
    if (!binder_->finish_pending())
        return;
    B_CalculateClick();
}

int Tvelmou2_form::open_edit_form_u2(const QStringList &delen)
{
    const int v = dc_stamvelmo_volgnr();
    Tvelmou41_form &form = velmou41_form();
    if (delen.isEmpty())
        form.toon_delen(v == 0 ? Tvelmou41_form::Delen::alle : Tvelmou41_form::Delen::ligging_en_konstruktie);
    else
        form.toon_alleen(delen);
    // The dialog shows and edits the DC records as the DC circuits they are.
    zet_dc_basis_op_dc(v);
    const int uitkomst = open_velmou41_voor_venster(Velmou41Plaats::dc(v), [this](const QString &tekst) { zet_status(1, tekst); });
    form.toon_delen(Tvelmou41_form::Delen::alle);
    // The rows show the trunk as it now is, without results of records that changed.
    clear_results(false, true);
    zet_stamvelmo_controls();
    if (ui_->B_Calculate->isEnabled())
        ui_->B_Calculate->setFocus();
    return uitkomst;
}

} // namespace velmo::trunk
