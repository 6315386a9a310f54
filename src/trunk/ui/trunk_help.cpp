#include "trunk/ui/trunk_help.h"

#include "platform/ui/form.h"
#include "platform/ui/named_controls.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "trunk/ui/trunk_rows.h"

#include <QRegularExpression>
#include <QWidget>

namespace velmo::trunk {

namespace {

enum TrunkHelpColumn { hulp_control, hulp_reference, hulp_key, hulp_pictures, hulp_cursor, hulp_how };

// The table's name for a control: a row family's control by its family with "#".
QString hulp_naam(const services::DataTable &table, const QString &control)
{
    static const QRegularExpression rijnummer(QStringLiteral("\\d+$"));
    for (const QStringList &row : table)
        if (row[hulp_control] == control)
            return control;
    QString familie = control;
    familie.remove(rijnummer);
    return familie + QLatin1Char('#');
}

const QStringList *trunk_help_row(const services::DataTable &table, const QString &control)
{
    const QString naam = hulp_naam(table, control);
    for (const QStringList &row : table)
        if (row[hulp_control] == naam)
            return &row;
    return nullptr;
}

} // namespace

bool toekennen_trunk_help(const services::DataTable &table, const QString &control)
{
    const QStringList *found = trunk_help_row(table, control);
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

void install_trunk_help(platform::Form &form, const services::DataTable &table)
{
    // Each control reached below has a row of the table: its own, or its family's.
    const auto haak = [&form, &table](QWidget *control) {
        const QString naam = control->objectName();
        form.set_help_action(control, [&table, naam] { toekennen_trunk_help(table, naam); });
    };
    platform::NamedControls controls(&form);
    for (const QStringList &row : table) {
        const QString &naam = row[hulp_control];
        if (!naam.endsWith(QLatin1Char('#'))) {
            // Controls of parts of the window another part builds stay without a hook.
            if (auto *control = controls.find<QWidget>(naam))
                haak(control);
            continue;
        }
        const QString familie = naam.chopped(1);
        for (int n = 0; n <= aantal_rijen + 1; ++n)
            if (auto *control = controls.find<QWidget>(familie + QString::number(n)))
                haak(control);
    }
}

} // namespace velmo::trunk
