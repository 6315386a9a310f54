// The help each control of the station's parameter-set form hands to F1 (table
// velmou31_help.tsv), through the help key every form's controls carry.
#include "transformer/ui/velmou31_form.h"

#include "services/data_table.h"
#include "platform/ui/named_controls.h"

#include <QWidget>

// Outside any namespace, as the resource initialiser requires.
static void init_velmou31_help_table() { Q_INIT_RESOURCE(velmou31_help); }

namespace velmo::transformer {

void install_parameter_set_help(platform::Form &form)
{
    init_velmou31_help_table();
    // A row of a control the form does not have (the station's voltage list in the list's
    // editor) is left out.
    platform::NamedControls controls(&form);
    for (const QStringList &row : services::resource_table(QStringLiteral(":/transformer_help/velmou31_help.tsv"), 2))
        if (auto *control = controls.find<QWidget>(row[0]))
            form.set_help_key(control, row[1]);
}

void install_velmou31_help(Tvelmou31_form &form)
{
    install_parameter_set_help(form);
    // The form's own background forgets the field the mouse was on.
    form.set_help_key(&form, QString());
    // F1 needs nothing here: the program's help key filter opens the help in every window.
}

} // namespace velmo::transformer
