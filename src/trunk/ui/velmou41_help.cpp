// The help each control of the trunk and branch parameter dialog hands to F1 (table
// velmou41_help.tsv): the reference of its like control of the zuded window, and for some a key
// of the dialog's own after it.
#include "trunk/ui/velmou41_form.h"

#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/help_references.h"

#include <QWidget>

// Outside any namespace, as the resource initialiser requires.
static void init_velmou41_help_table() { Q_INIT_RESOURCE(velmou41_help); }

namespace velmo::trunk {

namespace {

enum U41HelpKolom { u41_control_kolom, u41_referentie_kolom, u41_sleutel_kolom, u41_argument_kolom, u41_plaatje_kolom };

const services::DataTable &u41_help_tabel()
{
    init_velmou41_help_table();
    return services::resource_table(QStringLiteral(":/trunk_help/velmou41_help.tsv"), 5);
}

void u41_geef_help(const QStringList &row)
{
    services::HelpArguments arguments;
    arguments.motor = row[u41_argument_kolom] == QLatin1String("motor");
    if (row[u41_referentie_kolom].isEmpty())
        services::info_help_reset();
    else
        services::fill_help_reference(row[u41_referentie_kolom], arguments);
    if (!row[u41_sleutel_kolom].isEmpty())
        services::infoHelp.item_tag = row[u41_sleutel_kolom];
    if (!row[u41_plaatje_kolom].isEmpty())
        services::infoHelp.image_filenaam[0] = row[u41_plaatje_kolom];
}

} // namespace

void install_velmou41_help(Tvelmou41_form &form)
{
    for (const QStringList &row : u41_help_tabel()) {
        QWidget *control = form.require<QWidget>(row[u41_control_kolom]);
        form.set_help_action(control, [row] { u41_geef_help(row); });
    }
    // The form's own background forgets the field the mouse was on.
    form.set_help_action(&form, [] { services::info_help_reset(); });
}

} // namespace velmo::trunk
