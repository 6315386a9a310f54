#pragma once
// The report sections as a test reads them: copies of the single zuded's records after the
// shipped New, printed on a recording canvas and read back line by line.
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "platform/recording_canvas.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "support/shipped_new_project.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace velmo::print::fixtures {

// A value line as the sections write it: the label padded to 41, ":  ", the value right-aligned
// in 19, the unit.
inline QString line(const char *label, const QString &value, const QString &unit = QString())
{
    return QString::fromUtf8(label).leftJustified(41) + QStringLiteral(":  ") + value.rightJustified(19) + unit;
}

// A label line whose value runs into the right margin: the value's words that fit, the rest
// under the value.
inline QStringList wrapped_line(const char *label, const QString &first, const QString &rest)
{
    return {QString::fromUtf8(label).leftJustified(41) + QStringLiteral(":  ") + first,
            QString(44, QLatin1Char(' ')) + rest};
}

class SectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::use_shipped_new_project());
        const model::DataModel &dm = model::data_model();
        b = dm.basis_geg_afgaand;
        k = dm.zlk_afgaand;
        k2 = dm.zlk_afgaand_r2;
        s = dm.schakeling_afgaand;
        services::taal = 1;
    }
    void TearDown() override { services::taal = 1; }

    // The texts `print` draws, with their places.
    template <class Print> QList<platform::DrawnText> drawn(Print print)
    {
        platform::RecordingCanvas canvas;
        TextPrinter printer(canvas);
        EXPECT_TRUE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("Courier New")));
        print();
        printer.sluit_de_printer();
        return canvas.texts();
    }
    template <class Print> QStringList printed(Print print)
    {
        QStringList lines;
        for (const platform::DrawnText &t : drawn(print))
            lines << t.text;
        return lines;
    }

    model::lijst1 b;
    model::lijst2 k;
    model::lijst2 k2;
    model::lijst5 s;
};

} // namespace velmo::print::fixtures
