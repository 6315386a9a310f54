// The help each control of the PV zuded parameter dialog hands to F1 (table velmou81_help.tsv):
// the zuded window's help of the same controls, through the help key every form's controls carry.
#include "pv/ui/velmou81_form.h"

#include "services/data_table.h"

#include <QWidget>

// Outside any namespace, as the resource initialiser requires.
static void init_velmou81_help_table() { Q_INIT_RESOURCE(velmou81_help); }

namespace velmo::pv {

void install_velmou81_help(Tvelmou81_form &form)
{
    init_velmou81_help_table();
    for (const QStringList &row : services::resource_table(QStringLiteral(":/pv_help/velmou81_help.tsv"), 2))
        form.set_help_key(form.require<QWidget>(row[0]), row[1]);
    // The dialog's own background forgets the field the mouse was on.
    form.set_help_key(&form, QString());
}

} // namespace velmo::pv
