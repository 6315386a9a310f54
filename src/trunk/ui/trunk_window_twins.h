#pragma once
// What the AC and the DC trunk window do alike, written once over either window. Both
// descriptions name the same controls (the rows' scroll box, the feed device, Calculate, Save,
// Print, Im/Export with its two items, the status panels) and both windows set themselves up
// from their trunk with members of the same names; what differs stays in each window.
#include "model/data_model.h"
#include "platform/ui/busy_cursor.h"
#include "texts/ui/window_texts.h"
#include "trunk/sub_trunk.h"
#include "trunk/ui/trunk_rows.h"
#include "trunk/ui/trunk_run_lock.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>

#include <functional>

namespace velmo::trunk {

// The one window of its kind, made on first use with its texts.
template <class Venster>
QPointer<Venster> &trunkvenster_plek()
{
    static QPointer<Venster> form;
    return form;
}

template <class Venster>
Venster &trunkvenster_maken()
{
    QPointer<Venster> &form = trunkvenster_plek<Venster>();
    if (!form) {
        form = new Venster;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

// Opening from the main window: `hoofdtrunk_kiezen` makes the main trunk the one shown, the
// window shows it (fitted to its screen when it was not shown yet) and comes forward with the
// focus on Calculate.
template <class Venster>
void trunkvenster_openen(Venster &form, const std::function<void()> &hoofdtrunk_kiezen)
{
    {
        const platform::BusyCursor busy;
        hoofdtrunk_kiezen();
        form.clear_results(false, true);
        form.zet_stamvelmo_controls();
        if (!form.isVisible())
            form.pas_grootte_aan_scherm();
    }
    form.show();
    form.raise();
    form.activateWindow();
    if (form.ui().B_Calculate->isEnabled())
        form.ui().B_Calculate->setFocus();
}

// The window's commands: Calculate, Close, Print and the Im/Export menu with its two items.
template <class Venster>
void verbind_trunk_commandos(Venster &form)
{
    form.on_click(form.ui().B_Calculate, [&form] { form.B_CalculateClick(); });
    form.on_click(form.ui().BB_Close, [&form] { form.BB_CloseClick(); });
    form.on_click(form.ui().B_print, [&form] { form.B_printClick(); });
    form.on_click(form.ui().B_imexport, [&form] { form.B_imexportClick(); });
    QObject::connect(form.ui().PMNU_Import, &QAction::triggered, &form, [&form] { form.PMNU_ImportClick(); });
    QObject::connect(form.ui().PMNU_Export, &QAction::triggered, &form, [&form] { form.PMNU_ExportClick(); });
}

// The window after a coupling or a load-type choice: set up anew from the trunk shown, its rows
// at the top when a sub-trunk opened, the feed device " ?" when the main trunk was calculated;
// with `focus` Calculate takes the focus after an opening.
template <class Venster>
void koppeling_tonen(Venster &form, const KoppelUitkomst &uitkomst, bool focus)
{
    form.zet_stamvelmo_controls();
    if (uitkomst.geopend)
        form.ui().ScrollBox1->verticalScrollBar()->setValue(0);
    if (uitkomst.fuse_main_verouderd)
        form.ui().E_fuse_main->setText(QStringLiteral(" ?"));
    if (focus && uitkomst.geopend && form.ui().B_Calculate->isEnabled())
        form.ui().B_Calculate->setFocus();
}

// A branch's sub-trunk link opens the sub-trunk it feeds (`aanhaken` of the branch row).
// A double click is a click first: the sub-trunk opens once.
template <class Venster>
void verbind_sub_trunk_links(Venster &form, const std::function<KoppelUitkomst(int rij)> &aanhaken)
{
    for (int n = 1; n <= aantal_rijen; ++n)
        form.on_click(form.rij(n)[Kolom::L_stamvelmonr_aftakking],
                      [&form, aanhaken, n] { koppeling_tonen(form, aanhaken(n), false); });
}

// Close: the window goes, or shows the main trunk again from the top, or stays (`sluiten` says).
template <class Venster>
void trunkvenster_sluiten(Venster &form, const std::function<Sluiten()> &sluiten)
{
    form.ui().ScrollBox1->setToolTip(QString());
    switch (sluiten()) {
    case Sluiten::venster_sluiten:
        form.hide();
        break;
    case Sluiten::hoofdstamvelmo_tonen:
        form.zet_stamvelmo_controls();
        form.ui().ScrollBox1->verticalScrollBar()->setValue(0);
        break;
    case Sluiten::blijven:
        break;
    }
}

// Status panel 0 or 1 of the window's status line.
template <class Ui>
QLabel &trunk_statuspaneel(Ui &ui, int panel)
{
    return *(panel == 0 ? ui.L_statusbar0 : ui.L_statusbar1);
}

// A text in a status panel, painted at once while the window shows (a calculation goes on).
inline void trunk_status_tonen(const QWidget &venster, QLabel &paneel, const QString &text)
{
    paneel.setText(text);
    if (venster.isVisible())
        paneel.repaint();
}

// A sub-trunk row of trunk `t` without a description of its own takes its sub-trunk's (of
// `trunks`); a number outside the trunks is followed nowhere.
template <class Trunk>
void sub_omschrijvingen_overnemen(Trunk &t, const model::RowArray<Trunk> &trunks)
{
    for (int n = 1; n <= aantal_rijen; ++n) {
        const int s = t.sub_stamvelmonr_aftakking[n];
        if (t.sub_circuit[n] == 66 && t.sub_omschr[n].isEmpty() && s >= 0 && s <= model::max_stamvelmo
            && !trunks[s].sub_omschr[0].isEmpty())
            t.sub_omschr[n] = trunks[s].sub_omschr[0];
    }
}

// The head, the rows and the commands locked while a list run goes on; the window shows its
// trunk anew after it.
template <class Venster>
void vergrendel_trunkvenster(Venster &form)
{
    auto &ui = form.ui();
    vergrendel_bij_achtergrondrun(form, {ui.P_kop, ui.ScrollBox1, ui.B_Calculate, ui.IMG_save, ui.B_print, ui.B_imexport},
                                  [venster = QPointer<Venster>(&form)] {
                                      if (venster && venster->isVisible()) {
                                          venster->clear_results(false, true);
                                          venster->zet_stamvelmo_controls();
                                      }
                                  });
}

} // namespace velmo::trunk
