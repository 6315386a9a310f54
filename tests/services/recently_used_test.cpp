// A project opened or saved goes on the desktop's list of recently used documents, the XBEL file
// other programs share: their entries stay as they are, the project is listed once, and a file
// that is not such a list is left alone.
#include "services/command_line.h"
#include "services/recently_used.h"
#include "services/start_checks.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace velmo::services;

namespace {

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Entry {
    QString href, added, modified, application, count;
};

// The entries of a well-formed XBEL file, in order; nothing for a file that is not one.
QList<Entry> entries(const QString &file)
{
    QList<Entry> found;
    QXmlStreamReader reader(contents(file));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == QLatin1String("bookmark"))
            found.append({reader.attributes().value(QLatin1String("href")).toString(),
                          reader.attributes().value(QLatin1String("added")).toString(),
                          reader.attributes().value(QLatin1String("modified")).toString(), {}, {}});
        else if (reader.name() == QLatin1String("application")
                 && reader.namespaceUri() == QLatin1String("http://www.freedesktop.org/standards/desktop-bookmarks")
                 && !found.isEmpty()) {
            found.last().application = reader.attributes().value(QLatin1String("name")).toString();
            found.last().count = reader.attributes().value(QLatin1String("count")).toString();
        }
    }
    if (reader.hasError())
        return {};
    return found;
}

const QByteArray other_programs_list = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0"
      xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info"
>
  <bookmark href="file:///home/user/letter.odt" added="2026-01-02T10:00:00.000000Z" modified="2026-01-02T10:00:00.000000Z" visited="2026-01-02T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/vnd.oasis.opendocument.text"/>
        <bookmark:groups><bookmark:group>Office</bookmark:group></bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="LibreOffice" exec="&apos;soffice %u&apos;" modified="2026-01-02T10:00:00Z" count="3"/>
        </bookmark:applications>
      </metadata>
    </info>
  </bookmark>
</xbel>
)";

} // namespace

TEST(RecentlyUsed, TheProjectIsListedOnceBesideOtherProgramsEntries)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("share/recently-used.xbel"));
    const QString project = QStringLiteral("/work/Plant B/station.zlk");
    const QString href = QString::fromUtf8(QUrl::fromLocalFile(project).toEncoded());
    const QDateTime first(QDate(2026, 12, 18), QTime(9, 30), Qt::UTC);
    const QDateTime second = first.addSecs(3600);

    // A new list in a folder not yet made.
    ASSERT_TRUE(add_to_recently_used(list, project, first));
    QList<Entry> listed = entries(list);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].href, href);
    EXPECT_EQ(listed[0].application, QStringLiteral("Velmo++"));
    EXPECT_EQ(listed[0].count, QStringLiteral("1"));
    EXPECT_EQ(listed[0].added, QStringLiteral("2026-12-18T09:30:00.000000Z"));

    // Another program's list: its entry and groups stay; the project comes once, counted twice,
    // added when it was first listed.
    write(list, other_programs_list);
    ASSERT_TRUE(add_to_recently_used(list, project, first));
    ASSERT_TRUE(add_to_recently_used(list, project, second));
    listed = entries(list);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].href, QStringLiteral("file:///home/user/letter.odt"));
    EXPECT_EQ(listed[0].application, QStringLiteral("LibreOffice"));
    EXPECT_EQ(listed[0].count, QStringLiteral("3"));
    EXPECT_TRUE(contents(list).contains("<bookmark:group>Office</bookmark:group>"));
    EXPECT_EQ(listed[1].href, href);
    EXPECT_EQ(listed[1].count, QStringLiteral("2"));
    EXPECT_EQ(listed[1].added, QStringLiteral("2026-12-18T09:30:00.000000Z"));
    EXPECT_EQ(listed[1].modified, QStringLiteral("2026-12-18T10:30:00.000000Z"));

    // A file that is no such list is not touched.
    for (const QByteArray &broken : {QByteArray("<xbel version=\"1.0\"><bookmark href="), QByteArray("<html></html>")}) {
        write(list, broken);
        EXPECT_FALSE(add_to_recently_used(list, project, second));
        EXPECT_EQ(contents(list), broken);
    }
}

TEST(RecentlyUsed, ProjectFilesGoOnTheDesktopsListUnlessStartedWithR)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("feeder.zlk"));
    set_command_line_arguments({QStringLiteral("velmo"), QStringLiteral("/R")});
    set_startmenu_documents(project);
    EXPECT_FALSE(QFile::exists(recently_used_file()));
    set_command_line_arguments({QStringLiteral("velmo")});
    set_startmenu_documents(project);
    const QList<Entry> listed = entries(recently_used_file());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0].href, QString::fromUtf8(QUrl::fromLocalFile(project).toEncoded()));
    set_command_line_arguments(QCoreApplication::arguments());
}
