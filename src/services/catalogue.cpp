#include "services/catalogue.h"

#include "services/language.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QSet>
#include <array>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace velmo::services {

namespace {

const QStringList &box_names()
{
    static const QStringList names{QString(), QStringLiteral("info"), QStringLiteral("warning"),
                                   QStringLiteral("error"), QStringLiteral("question"),
                                   QStringLiteral("tip"), QStringLiteral("action")};
    return names;
}

int box_of(const QString &name)
{
    if (name == QLatin1String("tipday"))
        return soort_tip_van_de_dag;
    return box_names().indexOf(name); // -1 = unknown
}

bool kind_of(const QString &name, TextKind &kind)
{
    static const QHash<QString, TextKind> kinds{
        {QStringLiteral("message"), TextKind::message}, {QStringLiteral("notice"), TextKind::notice},
        {QStringLiteral("question"), TextKind::question}, {QStringLiteral("text"), TextKind::text},
        {QStringLiteral("hint"), TextKind::hint}};
    const auto found = kinds.find(name);
    if (found == kinds.end())
        return false;
    kind = *found;
    return true;
}

bool is_message(TextKind kind)
{
    return kind == TextKind::message || kind == TextKind::notice || kind == TextKind::question;
}

// Splits one cell into its fields and undoes the escapes; false on an unknown escape.
bool read_cell(const QString &cell, std::array<QString, catalogue_fields> &fields, int &count)
{
    count = 1;
    QString *field = &fields[0];
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const QChar c = cell[i];
        if (c != QLatin1Char('\\')) {
            field->append(c);
            continue;
        }
        if (++i == cell.size())
            return false;
        switch (cell[i].unicode()) {
        case '\\': field->append(QLatin1Char('\\')); break;
        case 't': field->append(QLatin1Char('\t')); break;
        case 'n': field->append(QLatin1Char('\n')); break;
        case 'r': field->append(QLatin1Char('\r')); break;
        case '|':
            if (count == catalogue_fields)
                return false;
            field = &fields[count++];
            break;
        default: return false;
        }
    }
    return true;
}

// Walks a text: each literal character goes to `literal` (by its place in `text`), each
// placeholder's number (%1..%99) to `placeholder`; "%%" is one literal "%".
template <typename Literal, typename Placeholder>
void walk_placeholders(const QString &text, Literal literal, Placeholder placeholder)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('%') || i + 1 == text.size()) {
            literal(i);
            continue;
        }
        if (text[i + 1] == QLatin1Char('%')) {
            literal(i);
            ++i;
            continue;
        }
        int n = 0;
        qsizetype j = i + 1;
        while (j < text.size() && j < i + 3 && text[j].isDigit())
            n = n * 10 + text[j++].digitValue();
        if (j == i + 1 || n == 0) {
            literal(i);
            continue;
        }
        placeholder(n);
        i = j - 1;
    }
}

// The placeholder numbers a text uses.
QSet<int> placeholders(const QString &text)
{
    QSet<int> numbers;
    walk_placeholders(text, [](qsizetype) {}, [&](int n) { numbers.insert(n); });
    return numbers;
}

const QString language_codes[catalogue_languages] = {
    QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de"),
    QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("l6")};

// The engine looks texts up while it sizes (a key for each message it may give); the index
// is keyed by views of the rows' own keys, so that a lookup builds no string.
struct KeyHash {
    std::size_t operator()(QStringView key) const noexcept { return qHash(key); }
};

struct Catalogue {
    QList<CatalogueTable> tables;
    std::unordered_map<QStringView, const CatalogueRow *, KeyHash> rows;
};

// Read at the first lookup, once, whichever thread asks first; a lookup made before the
// resources are registered (while the program's statics are built) finds nothing and does not
// keep that empty result.
const Catalogue &catalogue()
{
    static std::atomic<const Catalogue *> ready{nullptr};
    if (const Catalogue *c = ready.load(std::memory_order_acquire))
        return *c;
    static std::mutex loading;
    static Catalogue loaded;
    const std::lock_guard<std::mutex> lock(loading);
    if (const Catalogue *c = ready.load(std::memory_order_acquire))
        return *c;
    loaded.tables = catalogue_tables();
    loaded.rows.clear();
    for (const CatalogueTable &table : std::as_const(loaded.tables))
        for (const CatalogueRow &row : table.rows)
            loaded.rows.insert_or_assign(QStringView(row.key), &row);
    if (!loaded.tables.isEmpty())
        ready.store(&loaded, std::memory_order_release);
    return loaded;
}

} // namespace

QString fill_placeholders(const QString &text, const QStringList &arguments)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString out;
    out.reserve(text.size());
    // The literal characters go over in runs: a message or result text is built many times a
    // Calculate, and a call per character was most of its cost.
    qsizetype from = 0, to = 0;
    const auto take_run = [&] {
        out.append(QStringView(text).sliced(from, to - from));
        from = to;
    };
    walk_placeholders(text, [&](qsizetype i) {
        if (i != to) {
            take_run();
            from = i;
        }
        to = i + 1;
    }, [&](int n) {
        take_run();
        out.append(arguments.value(n - 1));
    });
    take_run();
    return out;
}

CatalogueTable parse_catalogue_table(const QString &name, const QString &content)
{
    CatalogueTable table;
    table.name = name;
    const QStringList lines = content.split(QLatin1Char('\n'));
    const auto fault = [&](int line, const QString &what) {
        table.faults.append(QStringLiteral("%1 line %2: %3").arg(name).arg(line).arg(what));
    };
    bool header_seen = false;
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines[n];
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (!header_seen) {
            header_seen = true;
            if (cells.value(0) != QLatin1String("key"))
                fault(n + 1, QStringLiteral("the first row is not the header"));
            continue;
        }
        if (cells.size() != 4 + catalogue_languages) {
            fault(n + 1, QStringLiteral("%1 cells instead of %2").arg(cells.size()).arg(4 + catalogue_languages));
            continue;
        }
        CatalogueRow row;
        row.key = cells[0];
        if (row.key.isEmpty() || row.key.contains(QLatin1Char(' ')) || !row.key.contains(QLatin1Char('.'))) {
            fault(n + 1, QStringLiteral("key \"%1\" is not area.name").arg(row.key));
            continue;
        }
        if (!kind_of(cells[1], row.kind)) {
            fault(n + 1, QStringLiteral("unknown kind \"%1\"").arg(cells[1]));
            continue;
        }
        row.box = box_of(cells[2]);
        if (row.box < 0 || (row.box > 0 && !is_message(row.kind))) {
            fault(n + 1, QStringLiteral("box \"%1\" does not fit").arg(cells[2]));
            continue;
        }
        bool focus_ok = true;
        row.focus = cells[3].isEmpty() ? 1 : cells[3].toInt(&focus_ok);
        if (!focus_ok || row.focus < 0 || row.focus > 3) {
            fault(n + 1, QStringLiteral("focus \"%1\" is not 0..3").arg(cells[3]));
            continue;
        }
        bool cells_ok = true;
        for (int language = 0; language < catalogue_languages && cells_ok; ++language) {
            int count = 0;
            row.without[language] = cells[4 + language] == QLatin1String("\\-");
            if (row.without[language])
                continue;
            cells_ok = read_cell(cells[4 + language], row.cells[language], count);
            if (cells_ok && count > 1 && !is_message(row.kind))
                cells_ok = false;
        }
        if (!cells_ok) {
            fault(n + 1, QStringLiteral("a language cell of %1 is malformed").arg(row.key));
            continue;
        }
        table.rows.append(row);
    }
    if (!header_seen)
        fault(0, QStringLiteral("no header"));
    return table;
}

QList<CatalogueTable> catalogue_tables()
{
    QList<CatalogueTable> tables;
    QDirIterator files(QStringLiteral(":/messages"), {QStringLiteral("*.tsv")}, QDir::Files);
    QStringList paths;
    while (files.hasNext())
        paths.append(files.next());
    paths.sort();
    for (const QString &path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        tables.append(parse_catalogue_table(path.section(QLatin1Char('/'), -1).chopped(4),
                                            QString::fromUtf8(file.readAll())));
    }
    return tables;
}

QStringList catalogue_faults(const QList<CatalogueTable> &tables)
{
    QStringList faults;
    QHash<QString, QString> keys;          // key -> table
    QHash<QString, QString> same_texts;    // the kind and all texts of a row -> key
    QHash<QString, QString> shown_texts;   // the kind and the Dutch, English and German texts -> key
    for (const CatalogueTable &table : tables) {
        faults += table.faults;
        for (const CatalogueRow &row : table.rows) {
            if (keys.contains(row.key))
                faults.append(QStringLiteral("%1 is in %2 and %3").arg(row.key, keys[row.key], table.name));
            keys.insert(row.key, table.name);
            if (row.key.section(QLatin1Char('.'), 0, 0) != table.name)
                faults.append(QStringLiteral("%1 is not in its area's table (%2)").arg(row.key, table.name));

            // Every text has Dutch, English and German; a field one of them has, all have.
            QString all;
            QSet<int> first_placeholders;
            bool have_first = false;
            for (int language = 0; language < catalogue_languages; ++language) {
                QSet<int> used;
                bool any = false;
                for (int field = 0; field < catalogue_fields; ++field) {
                    const QString &text = row.cells[language][field];
                    all += text + QChar(0x1f);
                    used += placeholders(text);
                    any = any || !text.isEmpty();
                    if (language < 3 && field < 2 && !row.without[language] && !row.cells[0][field].isEmpty()
                        && text.isEmpty())
                        faults.append(QStringLiteral("%1 lacks %2 line %3").arg(row.key, language_codes[language]).arg(field + 1));
                }
                if (language < 3 && !any && !row.without[language])
                    faults.append(QStringLiteral("%1 lacks %2").arg(row.key, language_codes[language]));
                if (!any)
                    continue;
                if (!have_first) {
                    first_placeholders = used;
                    have_first = true;
                } else if (used != first_placeholders) {
                    faults.append(QStringLiteral("%1: the placeholders of %2 differ from the first language's")
                                      .arg(row.key, language_codes[language]));
                }
            }
            all += QString::number(int(row.kind));
            if (same_texts.contains(all))
                faults.append(QStringLiteral("%1 and %2 hold the same texts").arg(same_texts[all], row.key));
            else
                same_texts.insert(all, row.key);

            // The program shows Dutch, English and German only: two areas' rows of one kind and box
            // that read the same in those are one text, kept in one row that the callers of both
            // use. A field's value list (`<area>.value.<field>.<value>`, read by the field and its
            // value) keeps its own.
            QString shown = QStringLiteral("%1 %2 %3").arg(int(row.kind)).arg(row.box).arg(row.focus);
            for (int language = 0; language < 3; ++language)
                for (int field = 0; field < catalogue_fields; ++field)
                    shown += QChar(0x1f) + row.cells[language][field];
            const bool value_list = row.key.section(QLatin1Char('.'), 1, 1) == QLatin1String("value");
            if (!value_list && !row.cells[0][0].isEmpty()) {
                const auto home = shown_texts.constFind(shown);
                if (home == shown_texts.constEnd())
                    shown_texts.insert(shown, row.key);
                else if (home->section(QLatin1Char('.'), 0, 0) != table.name)
                    faults.append(QStringLiteral("%1 and %2 read the same in Dutch, English and German in two areas")
                                      .arg(*home, row.key));
            }

            if (row.kind == TextKind::notice) {
                QString flag = row.cells[0][3];
                zetten_alttoets_hoofdletters(flag, false);
                if (flag != QLatin1String("Niet meer &tonen"))
                    faults.append(QStringLiteral("%1 is a notice without \"niet meer tonen\"").arg(row.key));
            }
        }
    }
    return faults;
}

const CatalogueRow *catalogue_row(QStringView key)
{
    // Most keys are literals, asked for at every Calculate from the same place in memory: the
    // row found last for a key at that place is taken again once its key reads the same, which
    // costs less than the key's hash. The rows stay where they are once read.
    struct Found {
        const QChar *data = nullptr;
        qsizetype size = 0;
        const CatalogueRow *row = nullptr;
    };
    thread_local std::array<Found, 64> found_before;
    Found &before = found_before[((quintptr(key.data()) >> 3) ^ quintptr(key.size())) % found_before.size()];
    if (before.row != nullptr && before.data == key.data() && before.size == key.size() && before.row->key == key)
        return before.row;
    const auto &rows = catalogue().rows;
    const auto found = rows.find(key);
    if (found == rows.end())
        return nullptr;
    before = {key.data(), key.size(), found->second};
    return found->second;
}

QString catalogue_text(QStringView key, int language, const QStringList &arguments)
{
    const CatalogueRow *row = catalogue_row(key);
    if (!row)
        return key.toString();
    if (language < 0 || language >= catalogue_languages)
        return QString();
    return fill_placeholders(row->cells[language][0], arguments);
}

QString interface_text(QStringView key, const QStringList &arguments)
{
    return catalogue_text(key, taal == 0 || taal == 2 ? taal : 1, arguments);
}

Boodschap catalogue_message(QStringView key, const QStringList &arguments, const QString &context)
{
    Boodschap message;
    message.context = context;
    const CatalogueRow *row = catalogue_row(key);
    if (!row) {
        message.kind = soort_fout;
        message.set_lines(0, key.toString());
        message.set_lines(1, key.toString());
        message.set_lines(2, key.toString());
        return message;
    }
    if (row->box > 0)
        message.kind = row->box;
    message.focus = row->focus;
    message.set_texts(key, arguments);
    return message;
}

Boodschap catalogue_message(QStringView key, const QStringList &arguments, const QString &context, int kind,
                            int focus)
{
    Boodschap message = catalogue_message(key, arguments, context);
    message.kind = kind;
    message.focus = focus;
    return message;
}

Boodschap catalogue_message_per_language(QStringView key, const std::function<QStringList(int)> &arguments_of,
                                         const QString &context)
{
    Boodschap message = catalogue_message(key, arguments_of(0), context);
    for (int language = 1; language < catalogue_languages; ++language) {
        const Boodschap own = Boodschap().set_texts(key, arguments_of(language));
        message.set_lines(language, own.lines[language * 2], own.lines[language * 2 + 1]);
        message.set_captions(language, own.captions[language * 3], own.captions[language * 3 + 1],
                             own.captions[language * 3 + 2]);
    }
    return message;
}

int toon_bericht(QStringView key, const QStringList &arguments, const QString &context)
{
    return boodschap(catalogue_message(key, arguments, context));
}

Boodschap &Boodschap::set_texts(QStringView key, const QStringList &arguments)
{
    this->key = key.toString();
    const CatalogueRow *row = catalogue_row(key);
    if (!row) {
        for (int language = 0; language < 3; ++language)
            set_lines(language, key.toString());
        return *this;
    }
    for (int language = 0; language < catalogue_languages; ++language) {
        const auto &cell = row->cells[language];
        if (!cell[0].isEmpty() || !cell[1].isEmpty())
            set_lines(language, fill_placeholders(cell[0], arguments), fill_placeholders(cell[1], arguments));
        if (!cell[2].isEmpty() || !cell[3].isEmpty() || !cell[4].isEmpty())
            set_captions(language, fill_placeholders(cell[2], arguments), fill_placeholders(cell[3], arguments),
                         fill_placeholders(cell[4], arguments));
    }
    return *this;
}

} // namespace velmo::services
