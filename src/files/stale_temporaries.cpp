#include "files/stale_temporaries.h"

#include "platform/write_hold.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmo::files {

namespace {

// Where the file system keeps no locks, a temporary file younger than this may belong to a Save
// that is still running.
constexpr qint64 stale_after_seconds = 60;

bool is_temporary_suffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    for (QChar c : suffix)
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    return true;
}

}  // namespace

int remove_stale_save_temporaries(const QString &path)
{
    const QFileInfo target(path);
    const QString prefix = target.fileName() + QLatin1Char('.');
    QDir folder = target.absoluteDir();
    // The name may hold wildcard characters: the listing is filtered by hand.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    int removed = 0;
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(prefix) || !is_temporary_suffix(QStringView(name).mid(prefix.size())))
            continue;
        // A Save still running holds its temporary file; one that was killed holds it no more.
        const platform::WriteHold hold = platform::write_hold(entry.absoluteFilePath());
        if (hold == platform::WriteHold::Held)
            continue;
        if (hold == platform::WriteHold::Unknown && entry.lastModified().toUTC().secsTo(now) < stale_after_seconds)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

}  // namespace velmo::files
