#include "model/definition_file.h"

#include "model/definition_globals.h"
#include "model/definition_layout.h"
#include "model/definition_lines.h"
#include "model/entry_ranges.h"
#include "model/field_descriptor.h"
#include "model/integer_ranges.h"
#include "platform/readable_text.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/text_file_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <cstdint>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velmo::model {

namespace {

using platform::TextReader;

bool is_value_line(DefKind kind) { return kind != DefKind::Title && kind != DefKind::WholeText; }

void show_bad_number(const QString& path, const TextReader& file)
{
    services::toon_bericht(QStringLiteral("model.definitions.line_not_number"),
                           {path, QString::number(file.line_number()), file.error().text});
}

// The field as the file's label names it ("zlk_trafo.lengte", "velmotype[3].doorsneden_max").
QString field_name(const DefBlock& block, const DefinitionReadState& s, const DefLine& line)
{
    QString name = QString::fromLatin1(block.name);
    const std::string_view layout = block.layout;
    if (layout == "extra_zuded" || layout == "user_protection" || layout == "user_zuded")
        name += QStringLiteral("[%1]").arg(s.block_number);
    return name + u'.' + QString::fromLatin1(line.target);
}

QString number_text(double value) { return QString::number(value, 'g', 15); }

// `above_least`: the least number itself is outside ("> 0, <= 1" for a simultaneity).
void show_out_of_range(const QString& path, const TextReader& file, const QString& field, double value,
                       double least, double most, bool above_least = false)
{
    QString range;
    if (above_least)
        range = QStringLiteral("> ") + number_text(least)
                + (most >= largest_entry ? QString() : QStringLiteral(", <= ") + number_text(most));
    else
        range = most >= largest_entry ? QStringLiteral(">= ") + number_text(least)
                                      : number_text(least) + QStringLiteral(" ... ") + number_text(most);
    services::toon_bericht(QStringLiteral("model.definitions.line_out_of_range"),
                           {path, QString::number(file.line_number()), field, number_text(value), range});
}

// The range of the whole-number field a line fills, as the project file's readers hold it for
// the block's record ("kastvent.amp_ACsupply"); none for a line that fills nothing or a field
// without one. Looked up once a line of a block's record type.
std::optional<IntegerRange> range_of(const DefBlock& block, const DefLine& line)
{
    static QHash<QPair<const DefLine*, const RecordDescriptor*>, std::optional<IntegerRange>> found;
    const RecordDescriptor& type = block.record_type();
    const auto key = qMakePair(&line, &type);
    if (const auto it = found.constFind(key); it != found.cend())
        return *it;
    std::optional<IntegerRange> range;
    if (line.target[0] != '\0')
        range = stored_integer_range(type, QString::fromLatin1(line.target));
    found.insert(key, range);
    return range;
}

// The range a user can type for the field a line fills, where a window takes one; looked up
// once a line of a block's record type.
std::optional<EntryRange> typed_range_of(const DefBlock& block, const DefLine& line)
{
    static QHash<QPair<const DefLine*, const RecordDescriptor*>, std::optional<EntryRange>> found;
    const RecordDescriptor& type = block.record_type();
    const auto key = qMakePair(&line, &type);
    if (const auto it = found.constFind(key); it != found.cend())
        return *it;
    std::optional<EntryRange> range;
    if (line.target[0] != '\0')
        range = entry_range(type, QString::fromLatin1(line.target));
    found.insert(key, range);
    return range;
}

void show_wrong_version(const QString& path, const QString& found, const DefinitionReadOptions& options)
{
    if (services::taal > 5)
        services::taal = 1;
    QString hint;
    if (options.started_with_argument) {
        if (services::taal >= 0 && services::taal <= 2)
            hint = services::catalogue_text(u"model.definition_file.start_first", services::taal);
    }
    const QString& program = options.expected_version;
    const QString tail = QStringLiteral(" in ") + options.program_file_name + QStringLiteral("), ");
    services::Boodschap message;
    message.kind = services::soort_fout;
    message.set_texts(QStringLiteral("model.definitions.wrong_version"), {path, found, program, tail, hint});
    message.focus = 1;
    services::boodschap(message);
}

void show_end_marker(const char* message, const QString& found)
{
    platform::MessageRequest request;
    request.kind = 0;
    request.line1 = QString::fromLatin1(message) + found + QStringLiteral(")");
    request.buttons = {QStringLiteral("&OK")};
    platform::interaction().show_message(request);
}

// A file that ends before its last line was cut short or lost a line: its missing values would
// read as 0, false or empty text. A Ctrl-Z ends the text where it stands, and what follows it is
// never read: the message names the mark and its line, else the line where the file ends.
void show_early_end(const QString& path, const TextReader* file)
{
    if (file && file->ends_at_mark()) {
        services::toon_bericht(QStringLiteral("model.definitions.end_of_file_mark"),
                               {path, QString::number(file->line_at_end())});
        return;
    }
    const int line_number = file ? file->line_number() + 1 : 0;
    services::toon_bericht(QStringLiteral("model.definitions.ended_early"), {path, QString::number(line_number)});
}

// Where a line's targets lie in its block's record, found once per line of the layout: the
// path lookup by name was most of the reading. Kept only where every element lies inside the
// record itself; a line of other targets is looked up each time.
struct TargetOffset {
    const FieldDescriptor* field;
    std::ptrdiff_t offset;
};

struct LineKey {
    const DefLine* line;
    const RecordDescriptor* type;
    bool operator==(const LineKey&) const = default;
};
struct LineKeyHash {
    std::size_t operator()(const LineKey& k) const noexcept
    {
        return std::hash<const void*>()(k.line) ^ (std::hash<const void*>()(k.type) << 1);
    }
};

struct FoundTargets {
    bool inside = false;
    std::vector<TargetOffset> offsets;
};

// The elements one line names in its block's record: taken from where they were found before,
// without building a list for each line, or else (targets outside the record) looked up now.
class LineTargets {
public:
    LineTargets(const FoundTargets* found, void* record, const QList<DefTarget>& looked_up)
        : found_(found), record_(static_cast<char*>(record)), looked_up_(looked_up)
    {
    }
    qsizetype size() const { return found_ ? qsizetype(found_->offsets.size()) : looked_up_.size(); }
    DefTarget operator[](qsizetype i) const
    {
        if (!found_)
            return looked_up_[i];
        const TargetOffset& t = found_->offsets[std::size_t(i)];
        return {t.field, record_ + t.offset};
    }

private:
    const FoundTargets* found_;
    char* record_;
    const QList<DefTarget>& looked_up_;
};

// The elements `line` names in `record`: the found offsets (returned), or null with `targets`
// filled by a lookup. `slot` is the reading's own place for this line of this block: it keeps
// what was found for the line, so that later readings do not look it up again.
const FoundTargets* line_targets(const DefBlock& block, const DefLine& line, void* record, QList<DefTarget>& targets,
                                 const FoundTargets*& slot)
{
    if (!slot) {
        static std::unordered_map<LineKey, FoundTargets, LineKeyHash> found;
        const RecordDescriptor& type = block.record_type();
        const LineKey key{&line, &type};
        auto it = found.find(key);
        if (it == found.end()) {
            const QList<DefTarget> resolved = resolve_targets(type, record, QString::fromLatin1(line.target));
            FoundTargets f{true, {}};
            for (const DefTarget& t : resolved) {
                const auto address = reinterpret_cast<std::uintptr_t>(t.element);
                const auto start = reinterpret_cast<std::uintptr_t>(record);
                f.inside = f.inside && address >= start && address - start < type.size;
                const std::ptrdiff_t offset = f.inside ? std::ptrdiff_t(address - start) : 0;
                f.offsets.push_back({t.field, offset});
            }
            it = found.emplace(key, std::move(f)).first;
        }
        slot = &it->second;
    }
    if (slot->inside)
        return slot;
    targets = resolve_targets(block.record_type(), record, QString::fromLatin1(line.target));
    return nullptr;
}

void store(const DefinitionReadState& s, const DefLine& line, const LineTargets& targets)
{
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const DefTarget t = targets[i];
        switch (t.field->type) {
        case FieldType::Integer:
            *static_cast<std::int32_t*>(t.element) = line.kind == DefKind::YesNo ? (s.yes ? 1 : 0) : s.integer;
            break;
        case FieldType::Double:
            *static_cast<double*>(t.element) = line.kind == DefKind::Integer ? s.integer : s.real;
            break;
        case FieldType::Boolean: *static_cast<bool*>(t.element) = s.yes; break;
        case FieldType::Byte: *static_cast<std::uint8_t*>(t.element) = static_cast<std::uint8_t>(s.integer); break;
        case FieldType::Text: *static_cast<QString*>(t.element) = s.text; break;
        case FieldType::ShortText:
            // Every ShortText<N> holds just its QString.
            *static_cast<QString*>(t.element) = s.text.left(t.field->capacity);
            break;
        case FieldType::Record: break;
        }
    }
}

// A default outside what the user can type where the field is shown is damage: no window could
// have given it, and the calculations may not meet it.
bool within_typed_range(const DefinitionReadState& s, const DefBlock& block, const DefLine& line, double value,
                        const DefinitionLines& file, const QString& path)
{
    const std::optional<EntryRange> range = typed_range_of(block, line);
    if (!range || range->holds(value))
        return true;
    if (file.reader())
        show_out_of_range(path, *file.reader(), field_name(block, s, line), value, range->minimum, range->maximum,
                          range->above_minimum);
    return false;
}

enum class LineResult { Ok, BadNumber, OutOfRange, WrongVersion, Misplaced, CutByMark };

// The line just read is the part of one before a Ctrl-Z, and no value line is a file's last: the
// mark is the cause of what it lacks, and that is told (show_early_end), not a fault of the value.
bool cut_by_mark(const DefinitionLines& file)
{
    const TextReader* reader = file.reader();
    return reader != nullptr && reader->at_end() && reader->ends_at_mark();
}

// `targets` is the reading's one list for the elements of a line that are looked up each time.
LineResult read_line(DefinitionReadState& s, DefinitionLines& file, const DefBlock& block, const DefLine& line,
                     const DefinitionReadOptions& options, const QString& path, QList<DefTarget>& targets,
                     const FoundTargets*& slot)
{
    const bool stored = line.target[0] != '\0' && (line.language < 0 || line.language == services::taal);
    if (line.language >= 0 && !stored) {
        file.skip_line();  // another language's text
        return LineResult::Ok;
    }
    if (is_value_line(line.kind))
        file.skip_label(def_label_width);
    const FoundTargets* found = nullptr;
    if (stored)
        found = line_targets(block, line, s.record, targets, slot);
    else if (!targets.isEmpty())
        targets.clear();
    const LineTargets elements(found, s.record, targets);

    switch (line.kind) {
    case DefKind::Title:
    case DefKind::WholeText:
    case DefKind::Text:
        s.text = file.text_line();
        break;
    case DefKind::ShortText: s.text = file.text_line().left(line.limit); break;
    case DefKind::Version:
        s.text = file.text_line();
        if (s.text != options.expected_version) {
            show_wrong_version(path, s.text, options);
            return LineResult::WrongVersion;
        }
        break;
    case DefKind::EndMarker:
        s.text = file.text_line();
        // A line missing or added before this point has put values into the wrong fields:
        // the reading stops rather than hand out a model built from shifted lines.
        if (s.text != QLatin1String("blank")) {
            if (cut_by_mark(file))
                return LineResult::CutByMark;
            show_end_marker(line.message, s.text);
            return LineResult::Misplaced;
        }
        break;
    case DefKind::Real:
        s.real = file.real_line();
        if (cut_by_mark(file))
            return LineResult::CutByMark;
        // A damaged line can read as a number no field holds ("1e999" is infinite).
        if (file.ok() && !std::isfinite(s.real))
            return LineResult::BadNumber;
        if (file.ok() && !file.replaying() && !within_typed_range(s, block, line, s.real, file, path))
            return LineResult::OutOfRange;
        break;
    case DefKind::Integer:
        s.integer = file.integer_line();
        if (cut_by_mark(file))
            return LineResult::CutByMark;
        // A whole number outside what its field can mean is damage, as in a project file (the
        // replay of a reading that passed needs no second look). The range a window takes comes
        // first: it lies within the reader's and names what the field takes.
        if (file.ok() && !file.replaying()) {
            if (!within_typed_range(s, block, line, s.integer, file, path))
                return LineResult::OutOfRange;
            if (const std::optional<IntegerRange> range = range_of(block, line); range && !range->holds(s.integer)) {
                if (file.reader())
                    show_out_of_range(path, *file.reader(), field_name(block, s, line), s.integer, range->least,
                                      range->most);
                return LineResult::OutOfRange;
            }
        }
        break;
    case DefKind::YesNo: {
        bool valid = true;
        s.yes = file.yes_line(valid);
        if (cut_by_mark(file))
            return LineResult::CutByMark;
        // "X" once read as N without a word: a yes/no line is J or N, or the file is refused.
        if (!valid) {
            if (file.reader())
                services::toon_bericht(QStringLiteral("model.definitions.line_not_yes_no"),
                                       {path, QString::number(file.reader()->line_number()), field_name(block, s, line),
                                        file.last_yes_text()});
            return LineResult::OutOfRange;
        }
        break;
    }
    case DefKind::List:
    case DefKind::Reals31: {
        QList<double> numbers;
        const bool read = file.numbers_line(line.kind == DefKind::Reals31, numbers);
        s.count = int(numbers.size());
        if (!read)
            return cut_by_mark(file) ? LineResult::CutByMark : LineResult::BadNumber;
        for (qsizetype i = 0; i < numbers.size() && i < elements.size(); ++i)
            *static_cast<double*>(elements[i].element) = numbers[i];
        break;
    }
    }
    if (!file.ok())
        return LineResult::BadNumber;
    if (stored && line.kind != DefKind::List && line.kind != DefKind::Reals31)
        store(s, line, elements);
    if (line.after)
        line.after(s);
    return LineResult::Ok;
}

DefinitionReadResult read_blocks(DefinitionReadState& s, DefinitionLines& file, const DefinitionReadOptions& options,
                                 const QString& path, const std::function<void()>& step)
{
    QList<DefTarget> targets;
    const std::span<const DefBlock> blocks = definition_file_blocks();
    // What each line of each block was found to name, by block and line (see line_targets), and
    // each block's number among the blocks of its layout.
    static std::vector<std::vector<const FoundTargets*>> slots;
    static std::vector<int> block_numbers;
    static const DefBlock* slots_of = nullptr;
    if (slots_of != blocks.data() || slots.size() != blocks.size()) {
        slots.assign(blocks.size(), {});
        std::map<std::string_view, int> numbers;
        block_numbers.clear();
        for (const DefBlock& block : blocks)
            block_numbers.push_back(++numbers[block.layout]);
        slots_of = blocks.data();
    }
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const DefBlock& block = blocks[b];
        std::vector<const FoundTargets*>& block_slots = slots[b];
        if (block_slots.size() != block.lines.size())
            block_slots.assign(block.lines.size(), nullptr);
        for (int i = 0; i < block.progress_before; ++i)
            step();
        s.block_number = block_numbers[b];
        s.record = block.record(s);
        if (block.before)
            block.before(s);
        s.line = 0;
        for (std::size_t l = 0; l < block.lines.size(); ++l) {
            const DefLine& line = block.lines[l];
            if (file.at_end()) {
                show_early_end(path, file.reader());
                return DefinitionReadResult::EndedEarly;
            }
            ++s.line;
            switch (read_line(s, file, block, line, options, path, targets, block_slots[l])) {
            case LineResult::Ok: break;
            case LineResult::WrongVersion: return DefinitionReadResult::WrongVersion;
            case LineResult::Misplaced: return DefinitionReadResult::Misplaced;
            case LineResult::CutByMark:
                show_early_end(path, file.reader());
                return DefinitionReadResult::EndedEarly;
            case LineResult::BadNumber:
                if (file.reader())
                    show_bad_number(path, *file.reader());
                return DefinitionReadResult::BadNumber;
            case LineResult::OutOfRange: return DefinitionReadResult::BadNumber;
            }
        }
        if (block.after)
            block.after(s);
    }
    return DefinitionReadResult::Ok;
}

// The file's bytes; false when it cannot be read (the reader's own opening then reports why).
bool file_bytes(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}


}  // namespace

DefinitionReadResult read_definition_file(const QString& path, const DefinitionReadOptions& options,
                                          DataModel& model, DefinitionGlobals& globals, const TypeTables& types)
{
    const std::function<void()> step = [&] {
        if (options.progress_step)
            options.progress_step();
    };
    step();
    DefinitionReadState s{model, globals, types};
    s.grond_cyclus = options.grond_cyclus;
    s.default_voltage = options.default_voltage;
    // Which lines the reading keeps depends on the interface language, and so does the record.
    const int language = services::taal;
    QByteArray bytes;
    const bool have_bytes = file_bytes(path, bytes);
    if (have_bytes) {
        if (auto recorded = recorded_definition_read(bytes, language)) {
            step();
            DefinitionLines replay(std::move(recorded));
            const DefinitionReadResult result = read_blocks(s, replay, options, path, step);
            if (result != DefinitionReadResult::Ok)
                forget_definition_reads();
            else
                step();
            return result;
        }
    }
    TextReader file;
    if (have_bytes) {
        // A definition file an editor saved as UTF-8 (with or without its byte-order mark) or as
        // UTF-16 with its mark reads as that text; one it cannot read whole in one encoding (or
        // that is empty or no text) is refused with its cause, never read half garbled or taken
        // for a file of another version.
        const platform::ReadableText text = platform::readable_text(bytes);
        if (!services::readable_or_told(text, path))
            return DefinitionReadResult::NotOpened;
        platform::open_readable(file, text, path);
    }
    else if (!services::open_file_read(file, path, options.halt_when_missing, 887))
        return DefinitionReadResult::NotOpened;
    step();
    DefinitionLines lines(file);
    const DefinitionReadResult result = read_blocks(s, lines, options, path, step);
    if (result != DefinitionReadResult::Ok)
        return result;
    file.close();
    if (have_bytes)
        keep_definition_read(bytes, language, lines.take_record());
    step();
    return DefinitionReadResult::Ok;
}

// ---- writing -------------------------------------------------------------------------------

QString definition_value_key(const char* layout, int line)
{
    for (const DefBlock& block : definition_file_blocks()) {
        if (std::strcmp(block.layout, layout) != 0)
            continue;
        const DefLine& l = block.lines[line - 1];
        QString key = QString::fromLatin1(layout) + u'.';
        if (l.target[0] == '\0' && l.label)
            key += QString::fromLatin1(l.label);
        else if (l.target[0] == '\0')
            key += QStringLiteral("line%1").arg(line);
        else
            key += QString::fromLatin1(l.target);
        if (l.language >= 0)
            key += QStringLiteral("@%1").arg(l.language);
        return key;
    }
    return {};
}

QStringList definition_file_lines(const DefinitionValues& values, QStringList* missing)
{
    QStringList lines;
    std::map<std::string_view, int> numbers;
    for (const DefBlock& block : definition_file_blocks()) {
        const int number = ++numbers[block.layout];
        const QString name = QString::fromLatin1(block.name);
        int index = 0;
        for (const DefLine& line : block.lines) {
            ++index;
            const QString key = definition_value_key(block.layout, index);
            const QString own = QString::fromLatin1(block.layout) + u'#' + QString::number(number) +
                                key.mid(qsizetype(std::strlen(block.layout)));
            const auto value = [&]() -> QString {
                if (auto it = values.find(own); it != values.end())
                    return *it;
                if (auto it = values.find(key); it != values.end())
                    return *it;
                if (missing)
                    missing->append(key);
                return {};
            };
            if (line.kind == DefKind::Title || line.kind == DefKind::WholeText) {
                auto it = values.find(own);
                if (it == values.end())
                    it = values.find(key);
                lines.append(it != values.end() ? *it : QStringLiteral("[%1 %2]").arg(name).arg(number));
                continue;
            }
            QString label = name;
            if (std::strcmp(block.layout, "extra_zuded") == 0 || block.layout == std::string_view("user_protection") ||
                block.layout == std::string_view("user_zuded"))
                label += QStringLiteral("[%1]").arg(number);
            label += QStringLiteral(".") +
                     (line.target[0] != '\0' ? QString::fromLatin1(line.target)
                     : line.label         ? QString::fromLatin1(line.label)
                                          : QStringLiteral("(line %1)").arg(index));
            if (line.language >= 0)
                label += QStringLiteral(" language %1").arg(line.language);
            if (line.kind == DefKind::Version)
                label = QStringLiteral("version of the definition file");
            label = label.left(def_label_width).leftJustified(def_label_width, u' ');
            lines.append(label + value());
        }
    }
    return lines;
}

bool load_definition_values(const QString& path, DefinitionValueTable& table, QString* error)
{
    TextReader file;
    if (!file.open(path, platform::TextEncoding::Utf8)) {
        if (error)
            *error = file.error().text;
        return false;
    }
    table.lines = file.read_all_lines();
    for (const QString& line : std::as_const(table.lines)) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        QStringList row = line.split(u'\t');
        if (row.size() < 2) {
            if (error)
                *error = QStringLiteral("Line without a value: \"%1\"").arg(line);
            return false;
        }
        while (row.size() < 3)
            row.append(QString());
        table.values.insert(row[0], row[1]);
    }
    return true;
}

QString definition_values_markdown(const DefinitionValueTable& table, const QString& source_name)
{
    QString text = QStringLiteral("# Values of velmo.def\n\n"
                                  "Generated from `%1`; every value of the shipped definition file with its source or reason.\n"
                                  "A key `layout.field` holds for every block of that layout, `layout#n.field` for block n only.\n")
                       .arg(source_name);
    bool in_table = false;
    for (const QString& line : table.lines) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#')) {
            const QString heading = line.mid(1).trimmed();
            if (heading.startsWith(QLatin1String("Values of the shipped")) || heading.startsWith(QLatin1String("A key")) ||
                heading.startsWith(QLatin1String("Yes/no")))
                continue;
            text += QStringLiteral("\n## %1\n\n").arg(heading);
            in_table = false;
            continue;
        }
        if (!in_table) {
            text += QStringLiteral("| key | value | source or reason |\n|---|---|---|\n");
            in_table = true;
        }
        QStringList row = line.split(u'\t');
        while (row.size() < 3)
            row.append(QString());
        for (QString& cell : row)
            cell.replace(u'|', QLatin1String("\\|"));
        text += QStringLiteral("| `%1` | %2 | %3 |\n").arg(row[0], row[1], row[2]);
    }
    return text;
}

bool write_definition_file(const QString& path, const QStringList& lines)
{
    platform::TextWriter writer(platform::TextEncoding::Windows1252);
    if (!writer.open(path))
        return false;
    for (const QString& line : lines)
        writer.write_line(line);
    return writer.commit();
}

}  // namespace velmo::model
