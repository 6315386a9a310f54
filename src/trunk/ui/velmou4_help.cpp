#include "trunk/ui/velmou4_help.h"

#include "services/data_table.h"
#include "trunk/ui/trunk_help.h"
#include "trunk/ui/velmou4_form.h"

// Outside any namespace, as the resource initialiser requires.
static void init_velmou4_help_table() { Q_INIT_RESOURCE(velmou4_help); }

namespace velmo::trunk {

namespace {

const services::DataTable &velmou4_help_table()
{
    init_velmou4_help_table();
    return services::resource_table(QStringLiteral(":/trunk_help/velmou4_help.tsv"), 6);
}

} // namespace

bool toekennen_velmou4_help(const QString &control) { return toekennen_trunk_help(velmou4_help_table(), control); }

void install_velmou4_help(Tvelmou4_form &form) { install_trunk_help(form, velmou4_help_table()); }

} // namespace velmo::trunk
