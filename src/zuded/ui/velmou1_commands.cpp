// The wiring of the single-zuded window's commands that show or print results: the graph
// buttons and the window's keys. The print button and its choices are in velmou1_print_menu.
#include "zuded/ui/velmou1_commands.h"

#include "model/data_model.h"
#include "model/program_state.h"
#include "model/undo_history.h"
#include "platform/ui/form.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_key_hooks.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

#include <cmath>

namespace velmo::zuded {

namespace {

// The form sees every key first. True consumes the key.
bool FormKeyDown(Tvelmou1_form &form, QKeyEvent &event)
{
    Velmou1Controls &u = form.ui();
    const int key = event.key();
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // F1 never arrives here: the program's help key filter opens the help of every window.
    bool consumed = false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F9) {
        // A key pressed while a calculation runs does not start another one inside it.
        if (u.B_calculate->isEnabled())
            form.B_calculateClick();
        consumed = true;
    } else if ((key == Qt::Key_Backspace && held == Qt::AltModifier) || (key == Qt::Key_Z && held == Qt::ControlModifier)) {
        IMG_undo_Click(form);
        consumed = true;
    } else if (key == Qt::Key_G && held == Qt::ControlModifier) {
        if (u.B_show_graphic->isEnabled())
            B_show_graphicClick(form);
        consumed = true;
    }
    do_global_functionkey_check(key, event.modifiers());
    return consumed;
}

} // namespace

void IMG_undo_Click(Tvelmou1_form &form)
{
    model::naar_undo_parameters(model::data_model(), model::UndoWindow::u1);
    reset_hints_met_berekeningsresultaat_u1(form, false, 5);
    form.zet_alles_u1();
}

void install_velmou1_commands(Tvelmou1_form &form)
{
    Velmou1Controls &u = form.ui();
    Tvelmou1_form *f = &form;
    form.on_click(u.B_show_graphic, [f] { B_show_graphicClick(*f); });
    form.on_click(u.B_print_graphic, [f] { afdrukken_grafiek(*f); });

    form.set_key_preview(true);
    form.on_key([f](QKeyEvent &event) { return FormKeyDown(*f, event); });
}

} // namespace velmo::zuded
