#include "model/data_model.h"
#include "platform/recording_canvas.h"
#include "print/single_zuded_report.h"
#include "print/summary_section.h"
#include "print/supply_schema.h"
#include "print/supply_point_section.h"
#include "print/text_printer.h"
#include "services/language.h"
#include "services/unit_conversion.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace velmo::print {
namespace {

const std::array<QString, 6> feeding_point_titles{
    QStringLiteral("VOEDINGSPUNT"), QStringLiteral("FEEDING POINT"), QStringLiteral("EINSPEISUNG"),
    QStringLiteral("POINT D’ALIMENTATION"), QStringLiteral("FUENTE DE ALIMENTACIÓN"),
    QStringLiteral("PUNTO ALIMENTARE")};

// Records of the New's single zuded, changed per case; the model itself stays as the New left it.
class ReportSections : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::use_shipped_new_project());
        const model::DataModel &dm = model::data_model();
        b = dm.basis_geg_afgaand;
        k = dm.zlk_afgaand;
        k2 = dm.zlk_afgaand_r2;
        s = dm.schakeling_afgaand;
        s.circuit = 51;  // a static load
        k.doorsnedenr = 10;
        b.acdc_is_ac = true;
        b.fasen_is_3 = true;
        b.Unet = 400;
        b.freq = 50;
        b.doeGeenKortsluitberekening = false;
        services::taal = 1;
    }

    // The lines the section drew, each with its blanks made one, in order.
    template <class Print> QStringList printed(Print print)
    {
        platform::RecordingCanvas canvas;
        TextPrinter printer(canvas);
        EXPECT_TRUE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("Courier New")));
        print();
        printer.sluit_de_printer();
        QStringList lines;
        for (const platform::DrawnText &t : canvas.texts())
            lines << t.text;
        return lines;
    }
    QStringList supply_point(int module = 1, int context = 0, bool transformer = false, bool data = true)
    {
        return printed([&] { printen_voedingspunt(module, context, {}, b, k, s, feeding_point_titles, transformer, data); });
    }
    QStringList summary()
    {
        return printed([&] { printen_samenvatting({1, 0, {}}, b, k, k2, s); });
    }

    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
};

QString squeezed(const QString &line)
{
    return QString(line).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

TEST_F(ReportSections, StandardLineHasLabelOf44AndValueRightAlignedIn19)
{
    b.keuze_kortsluitvermogen_voeding = 1;
    b.kortsluitvermogen_voeding_max = 12;
    b.kortsluitvermogen_voeding_min = 8;
    const QStringList lines = supply_point();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("FEEDING POINT"));
    EXPECT_EQ(lines[1], QStringLiteral("Voltage                                  :  ") + QString(14, QLatin1Char(' ')) +
                            QStringLiteral("3x400   [VAC]"));
    // The range is joined first and aligned as one text.
    EXPECT_TRUE(lines.contains(QStringLiteral("Short circuit power mains (max-min)      :  ") +
                               QString(9, QLatin1Char(' ')) + QStringLiteral("12.0 - 8.0   [kA]")))
        << lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ReportSections, SupplyPointLinesFollowHowTheShortCircuitStrengthIsGiven)
{
    {
        // Given as a permitted drop: only the allowed-drop line and, above 16 A, the note.
        b.keuze_kortsluitvermogen_voeding = 0;
        b.nom_stroom = 72;
        b.kortsluit_spanningsdaling_voeding = 20;
        const QStringList lines = supply_point();
        EXPECT_EQ(squeezed(lines.value(lines.size() - 2)), QStringLiteral("Allowed voltage dip at short circuit : 20 %"));
        EXPECT_EQ(lines.last(), QStringLiteral("Note: short circuit length is not based on the kA of the power supply!"));
        EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("R/X")));
    }
    {
        // No short-circuit calculation: "no", the not-applicable mains line, no R/X, the note.
        b.keuze_kortsluitvermogen_voeding = 1;
        b.doeGeenKortsluitberekening = true;
        const QStringList lines = supply_point();
        const QString all = squeezed(lines.join(QLatin1Char('\n')));
        EXPECT_TRUE(all.contains(QStringLiteral("Short-circuit length calculated? : no")));
        EXPECT_TRUE(all.contains(QStringLiteral("Short circuit power mains (max-min) : n/a")));
        EXPECT_FALSE(all.contains(QStringLiteral("R/X")));
        EXPECT_TRUE(all.endsWith(QStringLiteral("kA of the power supply!")));
    }
    {
        // A DC supply unit: the section prints nothing at all.
        b.keuze_kortsluitvermogen_voeding = 3;
        EXPECT_TRUE(supply_point().isEmpty());
    }
}

TEST_F(ReportSections, TransformerCoupledFeedPointShowsItsCurrentAndPeak)
{
    // IEC 60909-0: kappa = 1.02 + 0.98 e^(-3 R/X); R/X = 0.5 gives 1.2387, so 20 kA peaks at
    // 1.2387 x sqrt(2) x 20 = 35.04 kA, printed rounded up at its last figure: 36.
    b.keuze_kortsluitvermogen_voeding = 2;
    s.kortsluitvastheid_automaat = 20000;
    s.kortsluitvastheid_automaat_R = 0.01;
    s.kortsluitvastheid_automaat_X = 0.02;
    const QString all = squeezed(supply_point(1, 0, true).join(QLatin1Char('\n')));
    EXPECT_TRUE(all.contains(QStringLiteral("Short-circuit power zuded feed point : 20 [kA]"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Peak short circuit power feeding point : 36 \\[kAp\\]"))));

    // A generator fed by the transformer module shows no feed-point lines at all.
    s.circuit = 62;
    const QString generator = supply_point(1, 0, true).join(QLatin1Char('\n'));
    EXPECT_FALSE(generator.contains(QStringLiteral("feed point")));
    EXPECT_FALSE(generator.contains(QStringLiteral("R/X")));
}

TEST_F(ReportSections, ListParameterSetLeavesOutTheSupplyDataAndALanguageWithoutTextsPrintsNoLabels)
{
    b.keuze_kortsluitvermogen_voeding = 1;
    const QStringList set_lines = supply_point(5, 52, false, false);
    ASSERT_EQ(set_lines.size(), 2);
    EXPECT_EQ(set_lines[0], QStringLiteral("FEEDING POINT"));
    EXPECT_TRUE(set_lines[1].startsWith(QStringLiteral("Motorsbackfeed")));

    services::taal = 7;
    EXPECT_TRUE(supply_point().isEmpty());
}

TEST_F(ReportSections, SummaryLinesAndTheirConditions)
{
    b.tag_nr = QStringLiteral("H");  // one character: not printed
    b.kast_naam = QStringLiteral("B1");
    b.nom_stroom = 72.2;
    k.lengte = 100;
    k.velmoomschr = QStringLiteral("   Heater supply of the north hall   ");
    services::GradenCF_is_C = false;
    const QStringList lines = summary();
    services::GradenCF_is_C = true;
    const QString all = lines.join(QLatin1Char('\n'));
    EXPECT_EQ(lines.first(), QStringLiteral("SUMMARY"));
    EXPECT_FALSE(all.contains(QStringLiteral("Tag number")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Connected to switchboard       : B1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Length of route                : 328 ft")));  // 100 m x 3.2808
    EXPECT_TRUE(lines.contains(QStringLiteral("Zuded description              : Heater supply of the")));
    EXPECT_EQ(lines.value(lines.size() - 2), QString(45, QLatin1Char('_')));
    EXPECT_EQ(lines.last(), QString(16, QLatin1Char(' ')) + QString(17, QLatin1Char('_')));

    services::taal = 5;  // no summary texts: only the rules
    EXPECT_EQ(summary(), (QStringList{QString(45, QLatin1Char('_')),
                                      QString(16, QLatin1Char(' ')) + QString(17, QLatin1Char('_'))}));
}

TEST_F(ReportSections, SummaryRouteTwoAddsItsLength)
{
    k.lengte = 40;
    k.dubbele_legwijze = true;
    k2.lengte = 25;
    EXPECT_TRUE(summary().contains(QStringLiteral("Length of route                : 65 m")));
}

TEST_F(ReportSections, SchemaWritesTheBusbarInVoltsUpTo2900AndDrawsTheStarter)
{
    model::lijst5 upstream;  // no selectivity: a plain wire
    const auto schema = [&] {
        return printed([&] { print_supply_schema(ConverterSide::whole, b, k, k2, s, upstream); });
    };
    b.Unet = 2900;
    EXPECT_TRUE(schema().contains(QStringLiteral("═════╧═════════════════════════ 2900 V")));
    b.Unet = 2901;
    EXPECT_TRUE(schema().contains(QStringLiteral("═════╧═════════════════════════ 2.9 kV")))
        << schema().join(QLatin1Char('\n')).toStdString();

    s.circuit = 20;  // star-delta motor
    const QStringList motor = schema();
    const qsizetype box = motor.indexOf(QStringLiteral("       ┌─┴─┐"));
    ASSERT_GE(box, 0);
    EXPECT_EQ(motor.value(box + 1), QStringLiteral("       │S-d│"));
    EXPECT_EQ(motor.value(box + 2), QStringLiteral("       └─┬─┘"));
    EXPECT_TRUE(motor.contains(QStringLiteral("        (M)")));
}

} // namespace
} // namespace velmo::print
