#include "platform/settings_store.h"

#include "platform/code_page.h"
#include "platform/state_reset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace velmo::platform {
namespace {

QString &store_path()
{
    static QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                          + QStringLiteral("/Velmo/velmo.ini");
    return path;
}

struct IniEntry {
    QString key;
    QString value;
    // The value's bytes as the file held them when they were no UTF-8 (a value written in the
    // Windows code page): written back as they were while the value is not changed.
    QByteArray raw;
};

// The values of the file in file order; keys are whole lower-case paths ("software/velmo/name").
struct IniDocument {
    std::vector<IniEntry> entries;
    QHash<QString, size_t> index;

    const QString *find(const QString &key) const
    {
        const auto found = index.constFind(key);
        return found == index.constEnd() ? nullptr : &entries[*found].value;
    }
    void set(const QString &key, const QString &value, const QByteArray &raw = {})
    {
        const auto found = index.constFind(key);
        if (found != index.constEnd()) {
            IniEntry &entry = entries[*found];
            if (raw.isEmpty() && entry.value == value)
                return;   // unchanged: its bytes stay as they were
            entry.value = value;
            entry.raw = raw;
            return;
        }
        index.insert(key, entries.size());
        entries.push_back({key, value, raw});
    }
    bool erase(const QString &key)
    {
        const auto found = index.constFind(key);
        if (found == index.constEnd())
            return false;
        entries.erase(entries.begin() + qsizetype(*found));
        index.clear();
        for (size_t i = 0; i < entries.size(); ++i)
            index.insert(entries[i].key, i);
        return true;
    }
};

// What tells a changed file from the one read before: another program (or a second copy of
// this one) that writes the file gives it a new time, size or inode.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    quint64 inode = 0;
    qint64 modified_ns = 0;
    qint64 changed_ns = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp file_stamp(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true, qint64(info.st_size), quint64(info.st_ino),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
            qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec};
}

struct StoreState {
    int batch_depth = 0;
    bool batch_checked = false;   // the file was looked at since the outermost batch began
    bool loaded = false;   // `document` holds the file of `loaded_path` as it was at `stamp`
    bool dirty = false;
    QString loaded_path;
    FileStamp stamp;
    IniDocument document;
    SettingsStatus read_status = SettingsStatus::Ok;   // of the last reading of the file
    SettingsStatus status = SettingsStatus::Ok;        // of the last call
    int files_written = 0;
};

StoreState &store_state()
{
    static StoreState s;
    return s;
}

// The next empty model is built on a background thread and reads settings while the user
// interface may be in an operation of its own: one call at a time. Each thread sees the status
// of its own last call.
std::recursive_mutex &store_mutex()
{
    static std::recursive_mutex m;
    return m;
}
thread_local SettingsStatus status_of_this_thread = SettingsStatus::Ok;

// Locks the store for one call and records that call's status for its thread.
struct StoreCall {
    std::lock_guard<std::recursive_mutex> lock{store_mutex()};
    ~StoreCall() { status_of_this_thread = store_state().status; }
};

// "Software\Velmo" + "Name" -> "software/velmo/name": one INI section per first part.
QString settings_key(const QString &key, const QString &name)
{
    QString path = key;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return (path.isEmpty() ? name : path + QLatin1Char('/') + name).toLower();
}

int ini_hex_digit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// A key as QSettings writes it: '\' separates groups, other characters may be %XX or %UXXXX.
QString decode_key(const QString &text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\\')) {
            out += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < text.size() && text[i + 1] == QLatin1Char('U');
            const qsizetype start = wide ? i + 2 : i + 1, digits = wide ? 4 : 2;
            int code = 0;
            bool ok = start + digits <= text.size();
            for (qsizetype k = 0; ok && k < digits; ++k) {
                const int h = ini_hex_digit(text[start + k]);
                ok = h >= 0;
                code = code * 16 + h;
            }
            if (ok) {
                out += QChar(char16_t(code));
                i = start + digits - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString encode_key(const QString &key)
{
    QString out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == '/')
            out += QLatin1Char('\\');
        else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-'
                 || u == '.')
            out += c;
        else if (u < 256)
            out += QStringLiteral("%%1").arg(int(u), 2, 16, QLatin1Char('0')).toUpper();
        else
            out += QStringLiteral("%U%1").arg(int(u), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

// The text of a value. Quotes count only when the value starts with one (a quoted value may be
// followed by more quoted parts, which are joined with what stands between them). A value
// without quotes is the user's own text but for a doubled backslash and an escaped quote, the
// only escapes an unquoted value of QSettings holds; "C:\temp\new" edited by hand stays as it
// is. Inside quotes the control-character escapes count as well. A leading "@@" stands for
// "@" once the quotes are gone: the writer doubles the "@" inside them, as QSettings does.
QString decode_value(const QString &text)
{
    const bool quoted = text.startsWith(QLatin1Char('"'));
    QString out;
    out.reserve(text.size());
    const auto *data = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A run without escapes or quotes is taken whole: a value may be megabytes long.
        qsizetype end = i;
        while (end < text.size() && data[end] != u'\\' && !(quoted && data[end] == u'"'))
            ++end;
        if (end > i) {
            out.append(text.constData() + i, end - i);
            i = end - 1;
            continue;
        }
        const QChar c = text[i];
        if (quoted && c == QLatin1Char('"'))
            continue;
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            out += c;
            continue;
        }
        const QChar d = text[i + 1];
        if (d == QLatin1Char('\\') || d == QLatin1Char('"')) {
            out += d;
            ++i;
        } else if (quoted && (d == QLatin1Char('t') || d == QLatin1Char('n') || d == QLatin1Char('r'))) {
            out += d == QLatin1Char('t') ? QLatin1Char('\t') : d == QLatin1Char('n') ? QLatin1Char('\n') : QLatin1Char('\r');
            ++i;
        } else if (quoted && d == QLatin1Char('x') && i + 2 < text.size() && ini_hex_digit(text[i + 2]) >= 0) {
            int code = 0;
            qsizetype k = i + 2;
            for (; k < text.size() && k < i + 6 && ini_hex_digit(text[k]) >= 0; ++k)
                code = code * 16 + ini_hex_digit(text[k]);
            out += QChar(char16_t(code));
            i = k - 1;
        } else {
            out += c;
        }
    }
    if (out.startsWith(QLatin1String("@@")))
        out.remove(0, 1);
    return out;
}

// A value as QSettings writes it: quoted when it holds ';', ',', '=', a control character or
// blanks at either end, '\' and '"' and control characters escaped, a leading '@' doubled.
QString encode_value(const QString &value)
{
    QString out;
    out.reserve(value.size() + 2);
    bool quotes = value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '));
    bool escape_next_hex = false;
    const auto *data = reinterpret_cast<const char16_t *>(value.constData());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A run of characters written as they are is taken whole: a value may be megabytes long.
        qsizetype end = i;
        while (end < value.size() && !(escape_next_hex && end == i) && data[end] >= 0x20 && data[end] != 0x7f
               && data[end] != u';' && data[end] != u',' && data[end] != u'=' && data[end] != u'\\'
               && data[end] != u'"')
            ++end;
        if (end > i) {
            out.append(value.constData() + i, end - i);
            escape_next_hex = false;
            i = end - 1;
            continue;
        }
        const QChar c = value[i];
        const char16_t u = c.unicode();
        if (u == ';' || u == ',' || u == '=')
            quotes = true;
        if (escape_next_hex && ini_hex_digit(c) >= 0) {
            out += QStringLiteral("\\x%1").arg(int(u), 0, 16);
            continue;
        }
        escape_next_hex = false;
        if (u == '\\' || u == '"') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\t' || u == '\n' || u == '\r') {
            out += u == '\t' ? QLatin1String("\\t") : u == '\n' ? QLatin1String("\\n") : QLatin1String("\\r");
            quotes = true;
        } else if (u < 0x20 || u == 0x7f) {
            out += QStringLiteral("\\x%1").arg(int(u), 0, 16);
            escape_next_hex = true;
            quotes = true;
        } else {
            out += c;
        }
    }
    if (out.startsWith(QLatin1Char('@')))
        out.prepend(QLatin1Char('@'));
    return quotes ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

// A line of the file: UTF-8 as the store writes it; a line that is no UTF-8 (edited in the
// Windows code page) is read in that code page.
QString decode_line(QByteArrayView bytes, bool &utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    utf8 = !decoder.hasError();
    return utf8 ? text : decode_1252(bytes);
}

IniDocument parse_ini(const QByteArray &bytes)
{
    IniDocument document;
    QString section;
    for (QByteArrayView rest(bytes); !rest.isEmpty();) {
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView line_bytes = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        bool utf8 = true;
        const QString line = decode_line(line_bytes, utf8).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = decode_key(line.mid(1, line.size() - 2).trimmed());
            if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
                section.clear();   // the values outside any group
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString name = decode_key(line.left(equals).trimmed());
        const QString key = (section.isEmpty() ? name : section + QLatin1Char('/') + name).toLower();
        QByteArray raw;
        if (!utf8)
            raw = line_bytes.sliced(line_bytes.indexOf('=') + 1).trimmed().toByteArray();
        document.set(key, decode_value(line.mid(equals + 1).trimmed()), raw);
    }
    return document;
}

QByteArray serialise_ini(const IniDocument &document)
{
    // Sections in the order of their first value; values outside any group go to [General].
    std::vector<std::pair<QString, QByteArray>> sections;   // name, lines
    auto section_lines = [&](const QString &name) -> QByteArray & {
        for (auto &s : sections)
            if (s.first == name)
                return s.second;
        sections.emplace_back(name, QByteArray());
        return sections.back().second;
    };
    for (const IniEntry &entry : document.entries) {
        const qsizetype slash = entry.key.indexOf(QLatin1Char('/'));
        const QString section = slash < 0 ? QStringLiteral("General") : entry.key.left(slash);
        const QString name = slash < 0 ? entry.key : entry.key.mid(slash + 1);
        QByteArray &lines = section_lines(section);
        lines += (encode_key(name) + QLatin1Char('=')).toUtf8();
        lines += entry.raw.isEmpty() ? encode_value(entry.value).toUtf8() : entry.raw;
        lines += '\n';
    }
    QByteArray bytes;
    for (const auto &[name, lines] : sections) {
        if (!bytes.isEmpty())
            bytes += '\n';
        bytes += (QLatin1Char('[') + encode_key(name) + QLatin1String("]\n")).toUtf8() + lines;
    }
    return bytes;
}

// The file's values (a missing file is an empty store), read again only when the file changed
// since it was read (inside a batch not even looked at).
IniDocument &store_document()
{
    StoreState &s = store_state();
    const QString path = store_path();
    const bool look = s.batch_depth == 0 || !s.batch_checked;
    s.batch_checked = s.batch_depth > 0;
    if (s.loaded && s.loaded_path == path && (!look || file_stamp(path) == s.stamp)) {
        s.status = s.read_status;
        return s.document;
    }
    s.document = IniDocument();
    s.dirty = false;
    s.read_status = SettingsStatus::Ok;
    s.stamp = file_stamp(path);
    if (s.stamp.exists) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            s.document = parse_ini(file.readAll());
        if (file.error() != QFileDevice::NoError)
            s.read_status = SettingsStatus::AccessError;
    }
    s.loaded = true;
    s.loaded_path = path;
    s.status = s.read_status;
    return s.document;
}

SettingsStatus save_store()
{
    StoreState &s = store_state();
    s.dirty = false;
    const QString path = store_path();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return s.status = SettingsStatus::AccessError;
    QSaveFile file(path);
    const QByteArray bytes = serialise_ini(s.document);
    ++s.files_written;
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return s.status = SettingsStatus::AccessError;   // the session keeps its values in memory
    s.stamp = file_stamp(path);
    return s.status = SettingsStatus::Ok;
}

// After a change: written now outside a batch, at the batch's end inside one.
SettingsStatus store_changed()
{
    StoreState &s = store_state();
    if (s.batch_depth > 0) {
        s.dirty = true;
        return s.status;
    }
    return save_store();
}

} // namespace

QString SettingsStore::file_path() { return store_path(); }

void SettingsStore::set_file_path(const QString &path)
{
    const StoreCall call;
    store_path() = path;
    store_state().loaded = false;
    store_state().dirty = false;
}

bool SettingsStore::exists()
{
    const std::lock_guard<std::recursive_mutex> lock(store_mutex());
    return QFileInfo::exists(store_path());
}

std::optional<QString> SettingsStore::read(const QString &key, const QString &name)
{
    const StoreCall call;
    const QString *value = store_document().find(settings_key(key, name));
    if (!value)
        return std::nullopt;
    return *value;
}

SettingsStatus SettingsStore::write(const QString &key, const QString &name, const QString &value)
{
    const StoreCall call;
    IniDocument &doc = store_document();
    doc.set(settings_key(key, name), value);   // the session sees its value in any case
    if (store_state().status != SettingsStatus::Ok)
        return store_state().status;   // never write over a file that could not be read
    return store_changed();
}

bool SettingsStore::contains(const QString &key, const QString &name)
{
    const StoreCall call;
    return store_document().find(settings_key(key, name)) != nullptr;
}

SettingsStatus SettingsStore::remove(const QString &key, const QString &name)
{
    const StoreCall call;
    IniDocument &doc = store_document();
    if (store_state().status != SettingsStatus::Ok)
        return store_state().status;
    if (!doc.erase(settings_key(key, name)))
        return store_state().status;
    return store_changed();
}

SettingsStatus SettingsStore::last_status() { return status_of_this_thread; }

int SettingsStore::files_written()
{
    const std::lock_guard<std::recursive_mutex> lock(store_mutex());
    return store_state().files_written;
}

SettingsBatch::SettingsBatch()
{
    const std::lock_guard<std::recursive_mutex> lock(store_mutex());
    if (store_state().batch_depth++ == 0)
        store_state().batch_checked = false;
}

SettingsBatch::~SettingsBatch() { end(); }

SettingsStatus SettingsBatch::end()
{
    if (!open)
        return SettingsStatus::Ok;
    open = false;
    const StoreCall call;
    StoreState &s = store_state();
    if (--s.batch_depth > 0)
        return SettingsStatus::Ok;
    if (!s.dirty)
        return s.status;
    const SettingsStatus status = save_store();
    saved = status == SettingsStatus::Ok;
    return status;
}

namespace {
// As at program start.
const StateReset settings_store_reset([] {
    std::lock_guard<std::recursive_mutex> lock{store_mutex()};
    store_state() = StoreState{};
    status_of_this_thread = SettingsStatus::Ok;
});
} // namespace

} // namespace velmo::platform
