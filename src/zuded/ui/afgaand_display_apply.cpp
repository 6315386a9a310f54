#include "zuded/ui/afgaand_display_apply.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace velmo::zuded {

namespace {

void zet_tekst(QObject *control, const QString &text)
{
    // Results are shown as they are: no accelerator marks in them.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(text);
    else if (auto *box = qobject_cast<QComboBox *>(control); box && box->isEditable())
        box->setEditText(text);
    else
        platform::set_caption(control, text);
}

} // namespace

void toon_afgaand_display(platform::Form &form, Venster venster)
{
    const QMap<QString, ControlWaarde> &controls = afgaand_display().controls(venster);
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        QObject *control = form.control(it.key());
        if (!control)
            continue;
        const ControlWaarde &waarde = it.value();
        if (waarde.text)
            zet_tekst(control, *waarde.text);
        if (waarde.hint)
            platform::set_hint(control, *waarde.hint);
        auto *widget = qobject_cast<QWidget *>(control);
        if (!widget)
            continue;
        if (waarde.width)
            platform::set_design_width(widget, *waarde.width);
        if (waarde.colour)
            platform::set_colour(widget, *waarde.colour);
        if (waarde.enabled)
            widget->setEnabled(*waarde.enabled);
        if (waarde.visible)
            widget->setVisible(*waarde.visible);
    }
}

void wis_afgaand_display(platform::Form &form, Venster venster)
{
    const QMap<QString, ControlWaarde> &controls = afgaand_display().controls(venster);
    for (auto it = controls.cbegin(); it != controls.cend(); ++it)
        if (QObject *control = form.control(it.key()); control && it.value().text)
            zet_tekst(control, QString());
}

} // namespace velmo::zuded
