#include "texts/ui/screen_texts.h"

#include "services/words.h"

#include "model/data_folders.h"
#include "model/definition_globals.h"
#include "platform/state_reset.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_properties.h"
#include "platform/ui/form.h"
#include "platform/ui/named_controls.h"
#include "services/button_texts.h"
#include "services/language.h"
#include "platform/text_reader.h"
#include "services/startup_state.h"
#include "services/text_file_helpers.h"
#include "texts/screen_text_table.h"

#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <map>
#include <mutex>
#include <optional>

Q_LOGGING_CATEGORY(velmo_screen_texts, "velmo.texts", QtWarningMsg)

namespace velmo::texts {

namespace {

ScreenTextHooks &hooks()
{
    static ScreenTextHooks installed;
    return installed;
}

// As at program start: no splash and no help viewer to prepare.
const platform::StateReset screen_text_hooks_reset([] { hooks() = {}; });

QString *shared_button_text(const QString &name)
{
    using namespace services;
    const std::pair<const char *, QString *> texts[] = {
        {"B_calculate_caption", &B_calculate_caption}, {"B_calculate_hint", &B_calculate_hint},
        {"B_close_caption", &B_close_caption},         {"B_close_hint", &B_close_hint},
        {"B_cancel_caption", &B_cancel_caption},       {"B_cancel_hint", &B_cancel_hint},
        {"B_standaard_caption", &B_standaard_caption}, {"B_standaard_hint", &B_standaard_hint},
        {"B_print_caption", &B_print_caption},         {"B_print_hint", &B_print_hint},
        {"B_reset_caption", &B_reset_caption},         {"B_reset_hint", &B_reset_hint}};
    for (const auto &[key, text] : texts)
        if (name == QLatin1String(key))
            return text;
    return nullptr;
}

// The generator sizes the transformer window offers: one list entry per line of Generator.dat
// in the general data folder, read again at every run so that a changed file shows. A file that
// cannot be opened is reported with the reading place of the language's run and gives no entries.
QStringList generator_sizes(const QString &folder)
{
    const int place = folder == QLatin1String("en") ? 831 : folder == QLatin1String("de") ? 832 : 830;
    platform::TextReader file;
    QStringList sizes;
    if (!services::open_file_read(file, model::dir_data_alg + QStringLiteral("/Generator.dat"), false, place))
        return sizes;
    // Read as the lines come, an empty file giving one empty entry.
    do
        sizes.append(file.read_line());
    while (!file.at_end());
    file.close();
    return sizes;
}

std::optional<int> colour_setting(const QString &name)
{
    const model::DefinitionGlobals &g = model::definition_globals();
    const std::pair<const char *, int> colours[] = {
        {"Kleur_basis_geg", g.Kleur_basis_geg},           {"kleur_zlk_ligging", g.kleur_zlk_ligging},
        {"kleur_zlk_constructie", g.kleur_zlk_constructie}, {"kleur_zlk_params", g.kleur_zlk_params},
        {"Kleur_schakeling", g.Kleur_schakeling},         {"kleur_selectiviteit", g.kleur_selectiviteit},
        {"Kleur_resultaat_edit", g.Kleur_resultaat_edit}};
    for (const auto &[key, colour] : colours)
        if (name == QLatin1String(key))
            return colour;
    return std::nullopt;
}

// The value a row sets: its literal text or list, or what a '$' source gives now, so a copy
// reads what earlier rows of this run set.
// The text a window's own tables of `folder` give a control's property: its last literal row in
// run order. A window is made on first use, so a copy from one not made yet reads this.
// The compiled tables never change: each window's values of a language are gathered once, as a
// window with many copies would otherwise read the whole source table again for every row.
std::optional<QVariant> table_value(const QString &folder, const QString &window, const QString &control,
                                    const QString &property)
{
    using Values = QHash<QString, std::optional<QVariant>>; // "control.property", the property in lower case
    static std::mutex guard;
    static std::map<std::pair<QString, QString>, Values> gathered;
    const std::lock_guard<std::mutex> lock(guard);
    auto found = gathered.find({folder, window});
    if (found == gathered.end()) {
        Values values;
        for (const RunStep &step : screen_text_run())
            if (step.kind == RunStep::Kind::Block && step.window == window)
                for (const ScreenTextRow &row : screen_text_table(folder, step.table).rows) {
                    std::optional<QVariant> &value = values[row.control + QLatin1Char('.') + row.property.toLower()];
                    if (row.values.value(0).startsWith(QLatin1Char('$')) && !row.values.value(0).startsWith(QLatin1String("$$")))
                        value.reset();
                    else if (row.property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0)
                        value = QVariant(row.values);
                    else
                        value = QVariant(row.values.value(0).startsWith(QLatin1String("$$")) ? row.values.value(0).mid(1)
                                                                                           : row.values.value(0));
                }
        found = gathered.emplace(std::pair(folder, window), std::move(values)).first;
    }
    // A row of the window itself names the window as its control.
    const QString key = (control.isEmpty() ? window : control) + QLatin1Char('.') + property.toLower();
    return found->second.value(key);
}

std::optional<QVariant> row_value(const QString &window, const ScreenTextRow &row, const QString &folder, QString &why)
{
    const bool is_list = row.property.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0
                         || row.property.compare(QLatin1String("Lines"), Qt::CaseInsensitive) == 0;
    const QString first = row.values.value(0);
    // A caption ending in the word for printing, which differs in Belgium ("afprinten").
    if (!is_list && row.values.size() == 2 && row.values[1] == QLatin1String("$afdrukken"))
        return QVariant(first + services::afdrukken());
    if (!is_list && row.values.size() == 2 && !first.startsWith(QLatin1Char('$')) && row.values[1].startsWith(QLatin1Char('$')))
        // A caption built on a shared button text: the text before it, then the shared text.
        if (const QString *text = shared_button_text(row.values[1].mid(1)))
            return QVariant(first + *text);
    if (!is_list && row.values.size() > 2 && !first.startsWith(QLatin1Char('$')) && row.values[1].startsWith(QLatin1String("$copy:"))) {
        // A caption that names another control's caption inside a text of its own: the text
        // before, the copy, the text after.
        ScreenTextRow copied_row = row;
        copied_row.values = row.values.mid(1);
        const std::optional<QVariant> copied = row_value(window, copied_row, folder, why);
        if (!copied)
            return std::nullopt;
        return QVariant(first + copied->toString());
    }
    if (!first.startsWith(QLatin1Char('$')) || first.startsWith(QLatin1String("$$"))) {
        QStringList values = row.values;
        if (!values.isEmpty() && values[0].startsWith(QLatin1String("$$")))
            values[0].remove(0, 1);
        if (is_list)
            return QVariant(values);
        return QVariant(values.value(0));
    }
    const QString source = first.mid(1);
    if (const QString *text = shared_button_text(source))
        return QVariant(*text);
    if (const std::optional<int> colour = colour_setting(source))
        return QVariant(*colour);
    if (source == QLatin1String("land_keuzelijst"))
        return QVariant(services::land_keuzelijst());
    if (source == QLatin1String("generator_sizes"))
        return QVariant(generator_sizes(folder));
    if (source.startsWith(QLatin1String("copy:"))) {
        // "copy:control.Property" on this window, "copy:form/control.Property" on another.
        QString path = source.mid(5);
        QString form = window;
        if (const qsizetype slash = path.indexOf(QLatin1Char('/')); slash > 0) {
            form = path.left(slash);
            path = path.mid(slash + 1);
        }
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        platform::PropertyResult copied = platform::get_property(form, path.left(dot), path.mid(dot + 1));
        if (dot > 0 && !copied.ok() && !folder.isEmpty() && !platform::Form::find_form(form))
            if (const std::optional<QVariant> own = table_value(folder, form, path.left(dot), path.mid(dot + 1))) {
                copied.value = *own;
                copied.error = platform::PropertyError::None;
            }
        if (dot > 0 && copied.ok()) {
            // A caption built on a copied one: the row's further cells follow the copy.
            if (!is_list && row.values.size() > 1)
                return QVariant(copied.value.toString() + row.values.mid(1).join(QString()));
            return copied.value;
        }
        why = copied.ok() ? QStringLiteral("bad copy source %1").arg(source) : copied.message;
        return std::nullopt;
    }
    why = QStringLiteral("unknown source %1").arg(first);
    return std::nullopt;
}

void apply_block(const QString &folder, const QString &window, const QString &table_name, ScreenTextReport &report)
{
    if (!platform::Form::find_form(window)) {
        report.skipped_windows.append(window);
        qCDebug(velmo_screen_texts) << "window not made, texts skipped:" << window << table_name;
        return;
    }
    const ScreenTextTable table = screen_text_table(folder, table_name);
    for (const QString &error : table.errors)
        report.problems.append(QStringLiteral("%1/%2: %3").arg(folder, table_name, error));
    apply_screen_text_table(window, table, report, folder);
}

void assign_shared_texts(const QString &folder)
{
    for (const auto &[name, text] : shared_texts(folder))
        if (QString *target = shared_button_text(name))
            *target = text;
}

} // namespace

void apply_screen_text_table(const QString &window, const ScreenTextTable &table, ScreenTextReport &report,
                             const QString &folder)
{
    platform::Form *form = platform::Form::find_form(window);
    platform::NamedControls controls(form);
    for (const ScreenTextRow &row : table.rows) {
        const QString control = row.control == window ? QString() : row.control;
        const QString where = QStringLiteral("%1.%2.%3").arg(window, row.control, row.property);
        QString why;
        const std::optional<QVariant> value = row_value(window, row, folder, why);
        if (!value) {
            report.problems.append(where + QStringLiteral(": ") + why);
            continue;
        }
        // A picture names a file in the pictures folder; one that is not there is left out
        // without a word, since the run must go on.
        QVariant shown = *value;
        if (row.property.compare(QLatin1String("Picture"), Qt::CaseInsensitive) == 0) {
            const QString name = value->toString();
            const QString path = QFileInfo(name).isAbsolute() ? name : services::dir_pictures + QLatin1Char('/') + name;
            if (!QFileInfo::exists(path)) {
                qCDebug(velmo_screen_texts) << "picture missing, skipped:" << where << path;
                continue;
            }
            shown = path;
        }
        QObject *target = !form ? nullptr : control.isEmpty() ? form : controls.find(control);
        const platform::PropertyResult result = target ? platform::set_property(target, row.property, shown)
                                                       : platform::set_property(window, control, row.property, shown);
        if (result.ok())
            ++report.rows_applied;
        else
            report.problems.append(where + QStringLiteral(": ") + result.message);
    }
}

void set_screen_text_hooks(ScreenTextHooks installed) { hooks() = std::move(installed); }

ScreenTextReport teksten_per_taal_inladen(double start_fraction)
{
    return Zet_taal(services::taal, start_fraction);
}

ScreenTextReport Zet_taal(int language, double start_fraction)
{
    ScreenTextReport report;
    const QString folder = language_folder(language);
    if (folder.isEmpty())
        return report;
    const platform::BusyCursor busy;
    QString titles[3];
    for (const auto &[name, text] : shared_texts(folder))
        for (int i = 0; i < 3; ++i)
            if (name == QStringLiteral("loading_title_") + language_folder(i))
                titles[i] = text;
    if (hooks().open_splash)
        hooks().open_splash(titles[0], titles[1], titles[2], 10, start_fraction);
    QStringList run_errors;
    for (const RunStep &step : screen_text_run(&run_errors)) {
        switch (step.kind) {
        case RunStep::Kind::Block:
            apply_block(folder, step.window, step.table, report);
            break;
        case RunStep::Kind::Buttons:
            assign_shared_texts(folder);
            break;
        case RunStep::Kind::Help:
            if (hooks().prepare_help_viewer)
                hooks().prepare_help_viewer();
            break;
        case RunStep::Kind::Step:
            if (hooks().splash_step)
                hooks().splash_step();
            break;
        }
    }
    report.problems += run_errors;
    if (hooks().after_run)
        hooks().after_run();
    if (hooks().close_splash)
        hooks().close_splash();
    for (const QString &problem : report.problems)
        qCDebug(velmo_screen_texts) << problem;
    return report;
}

} // namespace velmo::texts
