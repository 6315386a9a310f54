#include "trunk/ui/velmou4_help.h"

#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "trunk/ui/velmou4_form.h"

#include <QRegularExpression>
#include <QWidget>

// Outside any namespace, as the resource initialiser requires.
static void init_velmou4_help_table() { Q_INIT_RESOURCE(velmou4_help); }

namespace velmo::trunk {

namespace {

enum Velmou4HelpColumn { hulp_control, hulp_reference, hulp_key, hulp_pictures, hulp_cursor, hulp_how };

const services::DataTable &velmou4_help_table()
{
    init_velmou4_help_table();
    return services::resource_table(QStringLiteral(":/trunk_help/velmou4_help.tsv"), 6);
}

// The table's name for a control: a row family's control by its family with "#".
QString hulp_naam(const QString &control)
{
    static const QRegularExpression rijnummer(QStringLiteral("\\d+$"));
    for (const QStringList &row : velmou4_help_table())
        if (row[hulp_control] == control)
            return control;
    QString familie = control;
    familie.remove(rijnummer);
    return familie + QLatin1Char('#');
}

const QStringList *velmou4_help_row(const QString &control)
{
    const QString naam = hulp_naam(control);
    for (const QStringList &row : velmou4_help_table())
        if (row[hulp_control] == naam)
            return &row;
    return nullptr;
}

} // namespace

bool toekennen_velmou4_help(const QString &control)
{
    const QStringList *found = velmou4_help_row(control);
    if (!found)
        return false;
    const QStringList &row = *found;
    const QString &reference = row[hulp_reference];
    const QString &how = row[hulp_how];
    if (how == QLatin1String("overlay"))
        services::write_help_reference_over(reference);
    else if (how != QLatin1String("key") && reference.isEmpty())
        services::info_help_reset();
    else if (how != QLatin1String("key"))
        services::fill_help_reference(reference);
    if (!row[hulp_key].isEmpty())
        services::infoHelp.item_tag = row[hulp_key];
    const QStringList pictures = row[hulp_pictures].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < pictures.size() && i < qsizetype(services::infoHelp.image_filenaam.size()); ++i)
        services::infoHelp.image_filenaam[std::size_t(i)] = pictures[i];
    return true;
}

void install_velmou4_help(Tvelmou4_form &form)
{
    const auto haak = [&form](QWidget *control) {
        const QString naam = control->objectName();
        if (velmou4_help_row(naam))
            form.set_help_action(control, [naam] { toekennen_velmou4_help(naam); });
    };
    for (const QStringList &row : velmou4_help_table()) {
        const QString &naam = row[hulp_control];
        if (!naam.endsWith(QLatin1Char('#'))) {
            // Controls of parts of the window another part builds stay without a hook.
            if (auto *control = form.findChild<QWidget *>(naam))
                haak(control);
            continue;
        }
        const QString familie = naam.chopped(1);
        for (int n = 0; n <= aantal_rijen + 1; ++n)
            if (auto *control = form.findChild<QWidget *>(familie + QString::number(n)))
                haak(control);
    }
}

} // namespace velmo::trunk
