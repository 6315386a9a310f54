#include "transformer/ui/velmou3_help.h"

#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "platform/ui/named_controls.h"
#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "transformer/ui/velmou3_form.h"

#include <QKeyEvent>
#include <QWidget>

// Outside any namespace, as the resource initialiser requires.
static void init_velmou3_help_table() { Q_INIT_RESOURCE(velmou3_help); }

namespace velmo::transformer {

namespace {

enum Velmou3HelpColumn { control_column, reference_column, key_column, pictures_column, cursor_column, how_column };

const services::DataTable &velmou3_help_table()
{
    init_velmou3_help_table();
    return services::resource_table(QStringLiteral(":/transformer_help/velmou3_help.tsv"), 6);
}

const QStringList *velmou3_help_row(const QString &control)
{
    for (const QStringList &row : velmou3_help_table())
        if (row[control_column] == control)
            return &row;
    return nullptr;
}

// The generator number at the end of a control name such as "IMG_generator3_stepup".
int stepup_generator_of(const QString &control)
{
    for (int g = 1; g <= 6; ++g)
        if (control.contains(QStringLiteral("generator%1").arg(g)))
            return g;
    return 0;
}

// A generator's step-up picture opens the step-up dialog only while there is no step-up
// transformer yet; with one, the picture shows it and is no command.
void zet_stepup_cursor(QWidget &picture, int generator)
{
    const bool command = generator >= 1 && !engineering::er_is_een_stepup(model::data_model().schakeling_generator[generator]);
    if (command)
        picture.setCursor(Qt::PointingHandCursor);
    else
        picture.unsetCursor();
}

} // namespace

bool toekennen_velmou3_help(const QString &control)
{
    const QStringList *found = velmou3_help_row(control);
    if (!found)
        return false;
    const QStringList &row = *found;
    const QString &reference = row[reference_column];
    const QString &how = row[how_column];
    if (how == QLatin1String("untouched") || how == QLatin1String("stepup"))
        return true;
    if (how == QLatin1String("overlay")) {
        services::write_help_reference_over(reference);
    } else {
        services::HelpArguments arguments;
        const model::DataModel &m = model::data_model();
        if (how == QLatin1String("motor_afgaand"))
            arguments.motor = model::is_motor(m.schakeling_afgaand);
        else if (how == QLatin1String("motor_trafo"))
            arguments.motor = model::is_motor(m.schakeling_trafo);
        if (reference.isEmpty())
            services::info_help_reset();
        else
            services::fill_help_reference(reference, arguments);
    }
    if (!row[key_column].isEmpty())
        services::infoHelp.item_tag = row[key_column];
    const QStringList pictures = row[pictures_column].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < pictures.size() && i < qsizetype(services::infoHelp.image_filenaam.size()); ++i)
        services::infoHelp.image_filenaam[std::size_t(i)] = pictures[i];
    return true;
}

void install_velmou3_help(Tvelmou3_form &form)
{
    platform::NamedControls controls(&form);
    for (const QStringList &row : velmou3_help_table()) {
        // Controls of parts of the window not built yet stay without a hook.
        auto *control = controls.find<QWidget>(row[control_column]);
        if (!control)
            continue;
        const QString name = row[control_column];
        if (row[cursor_column] == QLatin1String("hand"))
            control->setCursor(Qt::PointingHandCursor);
        if (row[how_column] == QLatin1String("stepup")) {
            const int generator = stepup_generator_of(name);
            form.on_mouse_enter(control, [control, generator] { zet_stepup_cursor(*control, generator); });
            continue;
        }
        form.set_help_action(control, [name] { toekennen_velmou3_help(name); });
    }
}

} // namespace velmo::transformer
