#pragma once
// The text and page count of a PDF as poppler's tools read them, for tests that print.
#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace velmo::test {

// The text laid out as on the page; with `one_blank` every run of blanks becomes one blank, so
// that matches do not depend on exact columns.
inline QString pdf_text(const QString &file, bool one_blank = true)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(tool.waitForFinished(30000));
    QString text = QString::fromUtf8(tool.readAllStandardOutput());
    if (one_blank)
        text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return text;
}

} // namespace velmo::test
