// The zoom of the single-zuded window runs the main window's zoom of all calculation windows,
// then shows the main window's percentage; the note picture and the window's popup offer the
// project's two note pads.
#include "zuded/ui/velmou1_zoom_notes.h"

#include "services/language.h"
#include "dialogs/ui/help_notes_popup.h"
#include "zuded/ui/design_pixels.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_shell_hooks.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include <cmath>
#include <utility>

namespace velmo::zuded {

namespace {

constexpr int zoom_in = 115;
constexpr int zoom_out = 85;

} // namespace

void zoom_u1(Tvelmou1_form &form, int percent)
{
    doe_zoom_via_hoofdmenu(percent);
    gezoomed_tonen_op_u1(form);
}

void gezoomed_tonen_op_u1(Tvelmou1_form &form)
{
    const platform::Form *main = platform::Form::find_form(QStringLiteral("velmomnu_form"));
    const auto *shown = main ? main->findChild<QLabel *>(QStringLiteral("L_zoom2")) : nullptr;
    if (!shown)
        return;
    auto *own = form.ui().L_zoom;
    own->setText(shown->text());
    own->setVisible(!shown->isHidden());
}

void install_velmou1_zoom_and_note_pads(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_click(form.ui().B_zoom115, [f] { zoom_u1(*f, zoom_in); });
    form.on_click(form.ui().B_zoom85, [f] { zoom_u1(*f, zoom_out); });
    // The window's popup carries the same two zoom steps.
    for (const auto &[item, percent] : {std::pair{form.ui().PAB_zoom115, zoom_in}, std::pair{form.ui().PAB_zoom85, zoom_out}})
        QObject::connect(item, &QAction::triggered, &form, [f, percent] { zoom_u1(*f, percent); });
    // The percentage of a zoom restored at start, as the main window shows it.
    form.ui().L_zoom->hide();
    gezoomed_tonen_op_u1(form);

    auto *pads = new QMenu(&form);
    pads->setObjectName(QStringLiteral("PMNU_notitieblok12"));
    for (const auto &[pad, item] : {std::pair{1, form.ui().PMNU_notitieblok1}, std::pair{2, form.ui().PMNU_notitieblok2}}) {
        pads->addAction(item);
        QObject::connect(item, &QAction::triggered, &form, [pad] { dialogs::open_project_note_pad(pad); });
    }
    // The window's popup opens the same two pads.
    for (const auto &[pad, item] :
         {std::pair{1, form.ui().PAB_rchtrmuisnotitieblok1}, std::pair{2, form.ui().PAB_rchtrmuisnotitieblok2}})
        QObject::connect(item, &QAction::triggered, &form, [pad] { dialogs::open_project_note_pad(pad); });
    QWidget *picture = form.ui().IMG_notitie;
    form.on_click(picture, [pads, picture] { pads->popup(picture->mapToGlobal(QPoint(scaled(30), -scaled(10)))); });
}

} // namespace velmo::zuded
