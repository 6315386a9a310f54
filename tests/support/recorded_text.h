#pragma once
// A text held equal, line by line, to the one recorded for it in a file of the test data; with
// VELMO_WRITE_SHIPPED_DATA set the file is recorded anew from the text instead.
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo::test {

inline void expect_recorded_text(const QString &path, const QString &drawn)
{
    QFile file(path);
    if (qEnvironmentVariableIsSet("VELMO_WRITE_SHIPPED_DATA")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(drawn.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList want = QString::fromUtf8(file.readAll()).split(u'\n');
    const QStringList got = drawn.split(u'\n');
    for (qsizetype i = 0; i < std::min(want.size(), got.size()); ++i)
        ASSERT_EQ(got[i].toStdString(), want[i].toStdString()) << path.toStdString() << " line " << i;
    EXPECT_EQ(got.size(), want.size()) << path.toStdString();
}

} // namespace velmo::test
