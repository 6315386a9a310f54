#include "services/file_helpers.h"

#include "platform/file_error.h"
#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "platform/write_hold.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/dos_error.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <climits>
#include <optional>
#include <cstdlib>

namespace velmo::services {
namespace {

// The write bits of the file's mode. (The "User" flags tell what this process may do, which
// for an administrator is everything, so they say nothing about the attribute.)
constexpr QFileDevice::Permissions write_permissions =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// The error number of a file that cannot be opened for reading; 0 when it can.
int read_error(const QString &name)
{
    QFile file(name);
    if (file.open(QIODevice::ReadOnly))
        return 0;
    return platform::open_error(name, file.errorString()).code;
}

QString line_break() { return QStringLiteral("\n"); }

// The first file or folder matching `name`, whose file part may hold * and ?.
std::optional<QFileInfo> first_match(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QFileInfo info(name);
    const QString pattern = info.fileName();
    if (!pattern.contains(QLatin1Char('*')) && !pattern.contains(QLatin1Char('?')))
        return info.exists() ? std::optional<QFileInfo>(info) : std::nullopt;
    const QFileInfoList found = QDir(info.path()).entryInfoList(
        {pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    return found.isEmpty() ? std::nullopt : std::optional<QFileInfo>(found.first());
}

QString without_trailing_separator(QString path)
{
    if (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\'))))
        path.chop(1);
    return path;
}

} // namespace

void halt_program() { std::exit(3); }

QString GetTempDir()
{
    const QString temp = qEnvironmentVariable("TEMP");
    return temp.isEmpty() ? QDir::tempPath() : temp;
}

QString GetMydocsDir()
{
    const QString &key = keyname_registry_tbv_generalsettings;
    if (read_from_registry(key, QStringLiteral("mydocs_alternatief_janee")) == QLatin1String("ja"))
        return read_path_from_registry(key, QStringLiteral("mydocs_alternatief_path"));
    write_to_registry(key, QStringLiteral("mydocs_alternatief_janee"), QStringLiteral("nee"));
    // The desktop's documents folder, made when the user has none yet (a fresh account); only
    // where it cannot be made do the projects go to the home folder.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!path.isEmpty() && (QFileInfo(path).isDir() || QDir().mkpath(path)))
        return without_trailing_separator(path);
    return without_trailing_separator(QDir::homePath());
}

bool file_exist(const QString &name) { return !name.isEmpty() && QFileInfo(name).isFile() && read_error(name) == 0; }

bool fileisreadonly(const QString &name)
{
    const QFileInfo info(name);
    if (name.isEmpty() || !info.exists())
        return true;
    return (info.permissions() & write_permissions) == 0;
}

int GetfileSize(const QString &name)
{
    const std::optional<QFileInfo> info = first_match(name);
    if (!info)
        return -1;
    return int(std::min<qint64>(info->size(), INT_MAX));
}

QString GetFileDate(const QString &name)
{
    const std::optional<QFileInfo> info = first_match(name);
    return info ? info->lastModified().toString(QStringLiteral("yyyyMMdd")) : QStringLiteral("00000000");
}

bool test_op_fileextensie(QString &name, const QString &extension, bool strip, bool add)
{
    if (name.size() < 5)
        return false;
    const QString ext = extension.toUpper();
    const bool match = name[name.size() - 4] == QLatin1Char('.')
        && name.right(3).compare(ext.left(3), Qt::CaseInsensitive) == 0;
    if (match && strip)
        name.chop(4);
    else if (!match && add)
        name += QLatin1Char('.') + ext;
    return match;
}

bool zetfilereadonly(const QString &name, bool read_only)
{
    if (!file_exist(name))
        return true;
    if (fileisreadonly(name) == read_only)
        return true;
    QFile file(name);
    QFileDevice::Permissions permissions = file.permissions();
    if (read_only)
        permissions &= ~(write_permissions | QFileDevice::WriteUser);
    else
        permissions |= QFileDevice::WriteOwner;
    if (file.setPermissions(permissions))
        return true;
    const QString quoted = QLatin1Char('"') + name + QLatin1Char('"');
    const QString error = dos_error(platform::io_error::access_denied);
    services::toon_bericht(QStringLiteral("services.file.set_read_only_failed"), {error, quoted});
    return false;
}

bool delete_file(const QString &name, bool report, bool clear_read_only)
{
    if (clear_read_only)
        zetfilereadonly(name, false);
    if (QFile::remove(name))
        return true;
    if (report)
        services::toon_bericht(QStringLiteral("services.file.delete_failed"), {line_break(), name});
    return false;
}

namespace {

CopyInterruption copy_interruption;
const platform::StateReset copy_interruption_reset([] { copy_interruption = {}; });

// Copies into a temporary file beside the target and renames it over the target only when
// every byte arrived: a copy that fails halfway (a full disk, a read error) leaves the old
// target as it was and no partial file behind.
bool copy_through_temporary(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const bool existed = QFileInfo::exists(target);
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // A later Save removes the temporary file only once nothing holds it (a Save killed here).
    platform::hold_while_writing(out);
    QByteArray chunk;
    bool whole = true;
    while (whole && !(chunk = in.read(1 << 16)).isEmpty())
        // A short count is a failed write even when the device reports no error (a disk that
        // fills up part way through a chunk).
        whole = out.write(chunk) == chunk.size();
    // The buffered tail goes to the disk here; what the disk holds then must be all of it.
    if (whole)
        whole = out.flush() && out.size() == in.size();
    if (whole && copy_interruption && !copy_interruption(out))
        whole = false;
    if (!whole || in.error() != QFileDevice::NoError) {
        out.cancelWriting();
        out.commit();
        return false;
    }
    if (!out.commit())
        return false;
    if (!existed)
        QFile::setPermissions(target, in.permissions());
    return true;
}

} // namespace

bool Copy_File(const QString &source, const QString &target, bool replace, bool ask_first,
               bool halt_on_error, bool report)
{
    // Shows the failure (when asked to) and gives the false result.
    auto fail = [&](QStringView key, const QStringList &arguments) {
        if (report) {
            toon_bericht(key, arguments);
            if (halt_on_error)
                halt_program();
        }
        return false;
    };

    if (const int code = read_error(source); code != 0 || !QFileInfo(source).isFile()) {
        const QString error = line_break() + dos_error(code != 0 ? code : platform::io_error::access_denied);
        return fail(u"services.file_helpers.copy_source_check", {error, source});
    }

    const auto copy_failed = [&] {
        return fail(u"services.file_helpers.copy_failed", {source, target});
    };
    // A file copied onto itself would be deleted before it could be read.
    if (QFileInfo(source).canonicalFilePath() == QFileInfo(target).canonicalFilePath())
        return copy_failed();

    // An existing target is never replaced unless the caller said so.
    if (QFileInfo::exists(target)) {
        if (!replace)
            return false;
        const QString bracketed = QLatin1Char('[') + target + QLatin1Char(']');
        if (report && ask_first) {
            Boodschap m;
            m.kind = soort_vraag;
            m.set_texts(QStringLiteral("services.file.overwrite_destination"), {bracketed});
            m.focus = 2;
            if (boodschap(m) != platform::ResultFirst)
                return false;
        }
        // A read-only target may be replaced; it is only replaced once the copy is whole.
        zetfilereadonly(target, false);
    }

    if (!copy_through_temporary(source, target))
        return copy_failed();

    if (const int code = read_error(target); code != 0) {
        const QString error = line_break() + dos_error(code);
        return fail(u"services.file_helpers.copy_target_check", {error, target});
    }
    return true;
}

void set_copy_interruption(CopyInterruption interruption) { copy_interruption = std::move(interruption); }

bool vraag_bestand_vervangen(const QString &path)
{
    if (!QFileInfo::exists(path))
        return true;
    Boodschap question;
    question.kind = soort_vraag;
    question.set_texts(QStringLiteral("services.file.overwrite_destination"), {QDir::toNativeSeparators(path)});
    question.focus = 2;
    return boodschap(question) == platform::ResultFirst;
}

} // namespace velmo::services
