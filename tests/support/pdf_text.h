#pragma once
// The text and page count of a PDF as poppler's tools read them, for tests that print. Every
// PDF read back so is also held to the printer's margin: no line comes closer to an edge of the
// paper than a printer can print.
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/pdf_layout.h"

namespace velmo::test {

// The text laid out as on the page; with `one_blank` every run of blanks becomes one blank, so
// that matches do not depend on exact columns.
inline QString pdf_text(const QString &file, bool one_blank = true)
{
    const ChildOutput tool = run_child(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    EXPECT_TRUE(tool.finished);
    const QStringList outside = pdf_margin_faults(pdf_layout(file));
    EXPECT_TRUE(outside.isEmpty()) << file.toStdString() << ":\n" << outside.join(u'\n').toStdString();
    QString text = QString::fromUtf8(tool.out);
    if (one_blank)
        text.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    return text;
}

} // namespace velmo::test
