// The help references of the DC trunk window's controls (table velmou2_help.tsv).
#include "trunk/ui/velmou2_form.h"

#include "services/data_table.h"
#include "trunk/ui/trunk_help.h"

// Outside any namespace, as the resource initialiser requires.
static void init_velmou2_help_table() { Q_INIT_RESOURCE(velmou2_help); }

namespace velmo::trunk {

namespace {

const services::DataTable &velmou2_help_table()
{
    init_velmou2_help_table();
    return services::resource_table(QStringLiteral(":/trunk_help/velmou2_help.tsv"), 6);
}

} // namespace

bool toekennen_velmou2_help(const QString &control) { return toekennen_trunk_help(velmou2_help_table(), control); }

void install_velmou2_help(Tvelmou2_form &form) { install_trunk_help(form, velmou2_help_table()); }

} // namespace velmo::trunk
