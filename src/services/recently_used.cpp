#include "services/recently_used.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace velmo::services {

namespace {

const QString bookmark_ns = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString mime_ns = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");
const QString application_name = QStringLiteral("Velmo++");

QString stamp(const QDateTime &time) { return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z")); }

// What an earlier entry of the same document tells: when it was added and how often this
// program used it.
struct Earlier {
    QString added;
    int count = 0;
};

// Reads the entry the reader stands on (its start element) to its end.
Earlier read_entry(QXmlStreamReader &reader)
{
    Earlier earlier;
    earlier.added = reader.attributes().value(QLatin1String("added")).toString();
    int depth = 1;
    while (depth > 0 && !reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            ++depth;
            if (reader.name() == QLatin1String("application") && reader.namespaceUri() == bookmark_ns
                && reader.attributes().value(QLatin1String("name")) == application_name)
                earlier.count = reader.attributes().value(QLatin1String("count")).toInt();
        } else if (reader.isEndElement()) {
            --depth;
        }
    }
    return earlier;
}

void write_entry(QXmlStreamWriter &writer, const QString &href, const QString &now, const Earlier &earlier)
{
    writer.writeStartElement(QStringLiteral("bookmark"));
    writer.writeAttribute(QStringLiteral("href"), href);
    writer.writeAttribute(QStringLiteral("added"), earlier.added.isEmpty() ? now : earlier.added);
    writer.writeAttribute(QStringLiteral("modified"), now);
    writer.writeAttribute(QStringLiteral("visited"), now);
    writer.writeStartElement(QStringLiteral("info"));
    writer.writeStartElement(QStringLiteral("metadata"));
    writer.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    writer.writeEmptyElement(mime_ns, QStringLiteral("mime-type"));
    writer.writeAttribute(QStringLiteral("type"), QStringLiteral("application/octet-stream"));
    writer.writeStartElement(bookmark_ns, QStringLiteral("applications"));
    writer.writeEmptyElement(bookmark_ns, QStringLiteral("application"));
    writer.writeAttribute(QStringLiteral("name"), application_name);
    writer.writeAttribute(QStringLiteral("exec"), QStringLiteral("'velmo %f'"));
    writer.writeAttribute(QStringLiteral("modified"), now);
    writer.writeAttribute(QStringLiteral("count"), QString::number(earlier.count + 1));
    writer.writeEndElement();  // applications
    writer.writeEndElement();  // metadata
    writer.writeEndElement();  // info
    writer.writeEndElement();  // bookmark
}

} // namespace

QString recently_used_file()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("recently-used.xbel"));
}

bool add_to_recently_used(const QString &xbel_file, const QString &document, const QDateTime &now)
{
    const QString href = QString::fromUtf8(QUrl::fromLocalFile(document).toEncoded());
    const QString time = stamp(now);
    QByteArray existing;
    if (QFileInfo::exists(xbel_file)) {
        QFile file(xbel_file);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        existing = file.readAll();
    }

    QByteArray written;
    QXmlStreamWriter writer(&written);
    writer.setAutoFormatting(true);
    if (existing.isEmpty()) {
        writer.writeStartDocument();
        writer.writeNamespace(bookmark_ns, QStringLiteral("bookmark"));
        writer.writeNamespace(mime_ns, QStringLiteral("mime"));
        writer.writeStartElement(QStringLiteral("xbel"));
        writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
        write_entry(writer, href, time, {});
        writer.writeEndElement();
        writer.writeEndDocument();
    } else {
        // Everything is copied as it stands; the document's own entry is written anew last.
        QXmlStreamReader reader(existing);
        Earlier earlier;
        int depth = 0;
        bool root_seen = false;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                if (depth == 0 && reader.name() != QLatin1String("xbel"))
                    return false;
                if (depth == 1 && reader.name() == QLatin1String("bookmark")
                    && reader.attributes().value(QLatin1String("href")) == href) {
                    earlier = read_entry(reader);
                    continue;
                }
                root_seen = true;
                ++depth;
            } else if (reader.isEndElement()) {
                if (--depth == 0) {
                    // The namespaces of the entry, declared where the copied document did not.
                    writer.writeNamespace(bookmark_ns, QStringLiteral("bookmark"));
                    writer.writeNamespace(mime_ns, QStringLiteral("mime"));
                    write_entry(writer, href, time, earlier);
                }
            }
            if (!reader.hasError())
                writer.writeCurrentToken(reader);
        }
        if (reader.hasError() || !root_seen)
            return false;
    }

    QDir().mkpath(QFileInfo(xbel_file).absolutePath());
    QSaveFile file(xbel_file);
    if (!file.open(QIODevice::WriteOnly) || file.write(written) != written.size())
        return false;
    return file.commit();
}

} // namespace velmo::services
