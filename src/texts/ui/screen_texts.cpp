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
#include <QSet>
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
std::optional<QVariant> row_value(const QString &window, const ScreenTextRow &row, const QString &folder, QString &why);

// The text a window's own tables of `folder` give a control's property: its last row in run
// order, a literal or what its copy gives. A window is made on first use, so a copy from one not
// made yet reads this.
// The compiled tables never change: each window's values of a language are gathered once, as a
// window with many copies would otherwise read the whole source table again for every row.
std::optional<QVariant> table_value(const QString &folder, const QString &window, const QString &control,
                                    const QString &property)
{
    struct Values {
        QHash<QString, std::optional<QVariant>> literal;   // "control.property", the property in lower case
        QHash<QString, ScreenTextRow> copies;              // the rows that copy another caption
    };
    static std::mutex guard;
    static std::map<std::pair<QString, QString>, Values> gathered;
    const QString key = (control.isEmpty() ? window : control) + QLatin1Char('.') + property.toLower();
    ScreenTextRow copy;
    {
        const std::lock_guard<std::mutex> lock(guard);
        auto found = gathered.find({folder, window});
        if (found == gathered.end()) {
            Values values;
            for (const RunStep &step : screen_text_run())
                if (step.kind == RunStep::Kind::Block && step.window == window)
                    for (const ScreenTextRow &row : screen_text_table(folder, step.table).rows) {
                        const QString row_key = row.control + QLatin1Char('.') + row.property.toLower();
                        std::optional<QVariant> &value = values.literal[row_key];
                        values.copies.remove(row_key);
                        if (row.values.value(0).startsWith(QLatin1String("$copy:"))) {
                            value.reset();
                            values.copies.insert(row_key, row);
                        } else if (row.values.value(0).startsWith(QLatin1Char('$')) && !row.values.value(0).startsWith(QLatin1String("$$")))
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
        if (const std::optional<QVariant> literal = found->second.literal.value(key))
            return literal;
        if (!found->second.copies.contains(key))
            return std::nullopt;
        copy = found->second.copies.value(key);
    }
    // The window's own row copies another caption: what that copy gives (a chain of copies
    // between windows not made yet ends in a literal row, or in a control that is made).
    static thread_local int depth = 0;
    if (depth > 8)
        return std::nullopt;
    ++depth;
    QString why;
    std::optional<QVariant> copied = row_value(window, copy, folder, why);
    --depth;
    return copied;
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

// The dynamic property that keeps what a control showed before the screen texts set `property`.
QByteArray shown_before_texts(const QString &property)
{
    return "velmo_before_texts_" + property.toLower().toLatin1();
}

// The rows another language's tables of a window have and this language's leave out ("\-"):
// their controls show again what they showed before any screen text, not the language before.
void restore_rows_left_out(const QString &folder)
{
    QHash<QString, QSet<QString>> set_here;   // window: "control.property" this language sets
    for (const RunStep &step : screen_text_run())
        if (step.kind == RunStep::Kind::Block)
            for (const ScreenTextRow &row : screen_text_table(folder, step.table).rows)
                set_here[step.window].insert(row.control + QLatin1Char('.') + row.property.toLower());
    for (const RunStep &step : screen_text_run()) {
        platform::Form *form = step.kind == RunStep::Kind::Block ? platform::Form::find_form(step.window) : nullptr;
        if (!form)
            continue;
        QSet<QString> &done = set_here[step.window];
        platform::NamedControls controls(form);
        for (int language = 0; language <= 2; ++language) {
            const QString other = language_folder(language);
            if (other == folder)
                continue;
            for (const ScreenTextRow &row : screen_text_table(other, step.table).rows) {
                const QString key = row.control + QLatin1Char('.') + row.property.toLower();
                if (done.contains(key))
                    continue;
                done.insert(key);
                QObject *target = row.control == step.window ? form : controls.find(row.control);
                const QVariant before = target ? target->property(shown_before_texts(row.property)) : QVariant();
                if (before.isValid())
                    platform::set_property(target, row.property, before);
            }
        }
    }
}

// A row that copies a caption of another window: that window's block may come later in the
// run, and until then its control still shows the language before.
bool copies_other_window(const QString &window, const ScreenTextRow &row)
{
    for (const QString &value : row.values)
        if (value.startsWith(QLatin1String("$copy:"))) {
            const qsizetype slash = value.indexOf(QLatin1Char('/'));
            if (slash > 6 && QStringView(value).mid(6, slash - 6) != window)
                return true;
        }
    return false;
}

// The rows of a run that copy from another window, set again once every block has run, unless
// a later row of the run sets the same property.
struct CopiesAfterRun {
    struct Copy {
        QString window;
        ScreenTextRow row;
        int order = 0;
    };
    QList<Copy> copies;
    QHash<QString, int> last_row;   // "window/control.property": the order of the run's last row setting it
    int rows = 0;

    void take(const QString &window, const ScreenTextRow &row)
    {
        const int order = ++rows;
        last_row.insert(window + QLatin1Char('/') + row.control + QLatin1Char('.') + row.property.toLower(), order);
        if (copies_other_window(window, row))
            copies.append({window, row, order});
    }
    void apply_again(const QString &folder) const
    {
        // Twice, so that a copy of a copied caption follows too; the run has reported the rows
        // it could not set.
        for (int pass = 0; pass < 2; ++pass)
            for (const Copy &copy : copies) {
                if (last_row.value(copy.window + QLatin1Char('/') + copy.row.control + QLatin1Char('.') + copy.row.property.toLower()) != copy.order)
                    continue;
                ScreenTextTable one;
                one.rows.append(copy.row);
                ScreenTextReport again;
                apply_screen_text_table(copy.window, one, again, folder);
            }
    }
};

void apply_block(const QString &folder, const QString &window, const QString &table_name, ScreenTextReport &report,
                 CopiesAfterRun &copies)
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
    for (const ScreenTextRow &row : table.rows)
        copies.take(window, row);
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
        // What the control showed before its first screen text: a language whose table leaves
        // the row out shows that again after a change of language.
        if (target && !target->property(shown_before_texts(row.property)).isValid())
            if (const platform::PropertyResult before = platform::get_property(target, row.property); before.ok())
                target->setProperty(shown_before_texts(row.property), before.value);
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
    restore_rows_left_out(folder);
    QStringList run_errors;
    CopiesAfterRun copies;
    for (const RunStep &step : screen_text_run(&run_errors)) {
        switch (step.kind) {
        case RunStep::Kind::Block:
            apply_block(folder, step.window, step.table, report, copies);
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
    // Now every window shows the new language, and so does what a copy from another one reads.
    copies.apply_again(folder);
    for (platform::Form *form : platform::Form::all_forms())
        form->texts_renewed();
    if (hooks().after_run)
        hooks().after_run();
    if (hooks().close_splash)
        hooks().close_splash();
    for (const QString &problem : report.problems)
        qCDebug(velmo_screen_texts) << problem;
    return report;
}

} // namespace velmo::texts
