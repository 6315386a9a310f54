// The PV array report: its own sections as reviewed lines (label padding to 41 and ": ", values
// right-aligned in 19, the panel ranges, the optimizer lines, the strings of a shared trunk with
// their numbered segments, the rules by language), and the whole report printed from the PV
// window to a PDF beside the project and read back: the drawing for up to six strings, the two
// zuded sections, the interface language afterwards, and no PDF after a failed calculation.
#include "pv/pv_fixture.h"

#include "platform/ui/modal_driver.h"
#include "pv/pv_report.h"
#include "pv/ui/velmou81_form.h"
#include "pv/ui/velmou8_form.h"
#include "services/startup_state.h"
#include "support/pdf_text.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>

namespace velmo::pv::fixtures {
namespace {

using platform::Form;

QString value_line(const char *label, const QString &value, const char *unit = "")
{
    return QString::fromUtf8(label).leftJustified(41) + QStringLiteral(":  ") + value.rightJustified(19) + QString::fromUtf8(unit);
}

QStringList texts(const RapportRegels &lines)
{
    QStringList out;
    for (const RapportRegel &l : lines)
        out << (l.kop ? QStringLiteral("**") + l.tekst : l.tekst) + (l.vet_waarde.isEmpty() ? QString() : QStringLiteral("**") + l.vet_waarde);
    return out;
}

class PvReport : public PvProject {
protected:
    void SetUp() override
    {
        PvProject::SetUp();
        ASSERT_TRUE(folder_.isValid());
        services::projekt_filepath = folder_.path();
        services::projekt_filenaam = QStringLiteral("roof");
        pv().Umpp = 40;
    }
    void TearDown() override
    {
        release_velmou81_form();
        release_Velmou8_form();
        PvProject::TearDown();
    }
    // Prints from the window's Print with the print language at item `language` of the
    // print-job dialog's list; the PDF's text, or empty when none was written.
    QString print(int language, QStringList *messages = nullptr)
    {
        TVelmou8_form &w = Velmou8_form();
        w.show();
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        for (int i = 0; i < 20; ++i)
            user->answer_message(1);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [language](Form &form) {
            form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(language);
            platform::click(form, QStringLiteral("B_next"));
        });
        written_ = w.B_printClick();
        for (const auto &m : user->messages())
            if (messages)
                *messages << m.line1;
        user->clear_script();
        driver.clear_steps();
        return written_.isEmpty() ? QString() : test::pdf_text(written_);
    }
    QTemporaryDir folder_;
    QString written_;
};

TEST_F(PvReport, PanelAndInstallationLinesWithUnequalPanelCounts)
{
    array(3, 12, 20, 10, true);
    pv().aantal_panelenperstreng[2] = 10;
    ASSERT_TRUE(calculate());
    services::taal = 1;
    const QStringList lines = texts(pv_rapport_kop_regels());
    EXPECT_EQ(lines[0], QStringLiteral("**PANEL SPECIFICATIONS"));
    EXPECT_TRUE(lines.contains(value_line("Voltage all panels", QStringLiteral("400-480"), "   [V]"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(value_line("Number of panels per string", QStringLiteral("10-12"))));
    EXPECT_TRUE(lines.contains(value_line("Number of strings with panels", QStringLiteral("3"))));
    EXPECT_TRUE(lines.contains(value_line("Each string has its own zuded to inverter", QStringLiteral("yes"))) ||
                lines.contains(value_line("Each string has its own zuded to inverter", QStringLiteral("Yes"))));
    // Each string says its panel count when they differ.
    const QStringList strings = texts(pv_rapport_string_regels());
    EXPECT_EQ(strings.count(QStringLiteral("String 2:")), 1);
    EXPECT_TRUE(strings.contains(value_line(" Number of panels per string", QStringLiteral("10"))));
    EXPECT_TRUE(strings.contains(value_line(" String voltage", QStringLiteral("400"), "   [VDC]")));
    // French: the long label keeps the line's length; the rules are left out.
    services::taal = 3;
    for (const QString &l : texts(pv_rapport_kop_regels())) {
        if (l.startsWith(QStringLiteral("Chaque chaîne"))) {
            EXPECT_EQ(l.size(), 41 + 3 + 19) << l.toStdString();
        }
    }
    EXPECT_TRUE(pv_rapport_regels_toegepast().isEmpty());
    services::taal = 0;
    EXPECT_EQ(pv_rapport_regels_toegepast().first().tekst.trimmed(), QStringLiteral("GEHANTEERDE REGELS:"));
    EXPECT_TRUE(pv_rapport_regels_toegepast().first().kop);
    // The rules printed are those the calculation sizes with: the string fuses and the DC
    // cables on 1.25 x Isc, where they said the fuses followed 1.35 x the reverse current and
    // the cables Impp < Iz.
    for (int taal : {0, 1, 2}) {
        services::taal = taal;
        QStringList regels;
        for (const RapportRegel &r : pv_rapport_regels_toegepast())
            regels << r.tekst;
        const QString tekst = regels.join(u'\n');
        EXPECT_EQ(tekst.count(taal == 1 ? QStringLiteral("1.25 x Isc") : QStringLiteral("1,25 x Isc")), 2) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("1.35")) || tekst.contains(QStringLiteral("1,35"))) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("Impp <"))) << tekst.toStdString();
    }
    services::taal = 1;
}

TEST_F(PvReport, OptimizersGiveOnlyTheOptimizerLines)
{
    array(2, 12, 20, 10, true);
    pv().ismetoptimizers = true;
    ASSERT_TRUE(calculate());
    const QStringList lines = texts(pv_rapport_kop_regels());
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Current nominal optimizer")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Voltage U per optimizer")));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("K factor, of voltage")));
    EXPECT_EQ(lines[4], QStringLiteral("**INSTALLATION "));
}

// Three strings on a shared trunk: the longest route in bold, the strings without empty lines,
// the segments numbered over those printed (a segment of 0.001 m or less is not one).
TEST_F(PvReport, SharedTrunkStringsAndNumberedSegments)
{
    array(4, 12, 20, 10, false);
    pv().lengte[1][4] = 30;
    ASSERT_TRUE(calculate());
    // The calculation wants a length for every segment; a segment the record holds as none is
    // passed over by the report.
    pv().lengte[1][3] = 0.001;
    const QStringList lines = texts(pv_rapport_string_regels());
    EXPECT_EQ(lines[0], QStringLiteral("**STRINGS "));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Voltage loss longest zuded route").leftJustified(41) + QStringLiteral(":  **")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("   %")));
    EXPECT_EQ(lines[2], QString());
    EXPECT_EQ(lines[3], QStringLiteral("String 1:"));
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral(" Zuded length panel to trunk")));
    EXPECT_EQ(lines[8], QStringLiteral("String 2:"));
    EXPECT_TRUE(lines.contains(QStringLiteral("TRUNK ZUDED SEGMENTS ")));
    EXPECT_EQ(lines.count(QStringLiteral("Trunk zuded part 1:")), 1);
    EXPECT_EQ(lines.count(QStringLiteral("Trunk zuded part 2:")), 1);
    EXPECT_EQ(lines.count(QStringLiteral("Trunk zuded part 3:")), 0);
    EXPECT_TRUE(lines.contains(value_line(" Zuded length", QStringLiteral("30"), "   [m]"))) << lines.join(u'\n').toStdString();
}

// Each string on a shared trunk prints its drop over its own zuded and over its route to the
// inverter: its zuded and the trunk segments from its joint on (string 1 joins where string 2
// does), the largest of which is the longest route's line. It printed its zuded plus the one
// segment at its joint, neither figure.
TEST_F(PvReport, EachStringPrintsItsZudedsDropAndItsRoutesToTheInverter)
{
    array(4, 12, 20, 10, false);
    pv().lengte[1][4] = 30;
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    const QStringList lines = texts(pv_rapport_string_regels());
    const auto figure = [](const QString &line) { return line.mid(44, 19).trimmed().toDouble(); };
    double longest = 0;
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const qsizetype at = lines.indexOf(QStringLiteral("String %1:").arg(i));
        ASSERT_GE(at, 0);
        double route = r.du_berekend[2][i];
        for (int s = std::max(i, 2); s <= 4; ++s)
            route += r.du_berekend[1][s];
        longest = std::max(longest, route);
        ASSERT_TRUE(lines[at + 2].startsWith(QStringLiteral(" Voltage loss "))) << lines[at + 2].toStdString();
        ASSERT_TRUE(lines[at + 3].startsWith(QStringLiteral(" Voltage loss to the inverter"))) << lines[at + 3].toStdString();
        // At the figures the report prints.
        EXPECT_NEAR(figure(lines[at + 2]), r.du_berekend[2][i], 0.05 + 1e-9);
        EXPECT_NEAR(figure(lines[at + 3]), route, 0.05 + 1e-9);
        EXPECT_GT(route, r.du_berekend[2][i]);
    }
    const QString longest_line = lines[1].section(QStringLiteral("**"), 1);
    EXPECT_NEAR(longest_line.trimmed().section(u' ', 0, 0).toDouble(), longest, 0.05 + 1e-9) << lines[1].toStdString();
}

// Strings joined in a combiner box after a run without one: the strings' drops are this run's,
// as a first run of the same array prints them, with nothing of the segments the first run sized.
TEST_F(PvReport, ACombinerBoxAfterSegmentsPrintsNothingOfTheSegments)
{
    array(3, 12, 20, 10, false);
    ASSERT_TRUE(calculate());
    ASSERT_GT(pv_resultaat().du_berekend[1][2], 0);
    pv().eris_een_combinerbox_stamvelmo = true;
    ASSERT_TRUE(calculate());
    const QStringList after_segments = texts(pv_rapport_string_regels());
    vergeet_pv_resultaat();
    ASSERT_TRUE(calculate());
    EXPECT_EQ(after_segments.join(u'\n').toStdString(), texts(pv_rapport_string_regels()).join(u'\n').toStdString());
}

// The current of all strings on a shared trunk is the window's: three strings of 11.8 A carry
// 35.4 A, which the window shows as 35.40 and the report printed as 35.
TEST_F(PvReport, TheCurrentOfAllStringsIsTheWindows)
{
    array(3, 12, 20, 10, false);
    ASSERT_TRUE(calculate());
    EXPECT_EQ(pv_resultaat().stroom_totaal.trimmed(), QStringLiteral("35.40"));
    EXPECT_TRUE(texts(pv_rapport_kop_regels())
                    .contains(value_line("Current nominal, all panels, on 1 MPP", pv_resultaat().stroom_totaal.trimmed(), "   [A]")))
        << texts(pv_rapport_kop_regels()).join(u'\n').toStdString();
}

// With micro inverters each panel feeds its zuded on its own: the string zuded is sized at one
// panel's 40 V AC, as the window shows, and the report prints that, not 12 x 40 = 480 V DC.
TEST_F(PvReport, MicroInvertersPrintTheVoltageTheStringZudedIsSizedAt)
{
    array(2, 12, 20, 10, true);
    pv().ismetmicroomvormers = true;
    ASSERT_TRUE(calculate());
    ASSERT_EQ(pv_resultaat().spanning_totaal.trimmed(), QStringLiteral("40"));
    const QStringList strings = texts(pv_rapport_string_regels());
    EXPECT_EQ(strings.count(value_line(" String voltage", QStringLiteral("40"), "   [VAC]")), 2) << strings.join(u'\n').toStdString();
}

TEST_F(PvReport, PrintedFromTheWindowAsAPdfBesideTheProject)
{
    array(3, 12, 20, 10, false);
    services::taal = 1;
    // English is item 1 of the dialog's languages.
    const QString text = print(1);
    ASSERT_FALSE(text.isEmpty()) << written_.toStdString();
    EXPECT_TRUE(QFileInfo(written_).absolutePath() == QDir(folder_.path()).absolutePath()) << written_.toStdString();
    for (const char *expected : {"PV ARRAY ZUDED CALCULATION", "PANEL SPECIFICATIONS", "INSTALLATION", "Number of strings with panels",
                                 "DC /", "/ AC", "STRINGS", "Voltage loss longest zuded route", "TRUNK ZUDED SEGMENTS",
                                 "ZUDED: DC, FROM INVERTER TO ARRAY", "ZUDED: DC, ON PANELS", "USED RULES:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    EXPECT_EQ(services::taal, 1);

    // Printed in German from an English window: the window is English again afterwards.
    const QString german = print(2);
    EXPECT_TRUE(german.contains(QStringLiteral("HANTIERTE REGELN:"))) << german.toStdString();
    EXPECT_TRUE(german.contains(QStringLiteral("VELMO: DC, AN DEN PANEELEN")));
    EXPECT_EQ(services::taal, 1);
}

TEST_F(PvReport, SevenStringsPrintNoDrawingAndOwnCablesNoTrunkSection)
{
    array(7, 12, 20, 10, true);
    const QString text = print(1);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("DC /")));
    EXPECT_FALSE(text.contains(QStringLiteral("FROM INVERTER TO ARRAY")));
    EXPECT_TRUE(text.contains(QStringLiteral("ZUDED: DC, ON PANELS")));
    EXPECT_TRUE(text.contains(QStringLiteral("String 7:")));
}

TEST_F(PvReport, AFailedCalculationStopsWithItsMessageAndWritesNoPdf)
{
    array(3, 12, 20, 10, true);
    pv().lengte[2][2] = 0;
    QStringList messages;
    EXPECT_TRUE(print(1, &messages).isEmpty());
    EXPECT_TRUE(messages.contains(QStringLiteral("Printing is stopped due to a calculation error."))) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(QDir(folder_.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
}

TEST_F(PvReport, ACancelledPrintJobDialogPrintsNothing)
{
    array(2, 12, 20, 10, true);
    TVelmou8_form &w = Velmou8_form();
    w.show();
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](Form &form) { form.reject(); });
    EXPECT_TRUE(w.B_printClick().isEmpty());
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(QDir(folder_.path()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    EXPECT_TRUE(w.require<QWidget>(QStringLiteral("B_print"))->isEnabled());
    user->clear_script();
}

} // namespace
} // namespace velmo::pv::fixtures

namespace velmo::pv::fixtures {
namespace {

// The trunk zuded's section of the report, up to the string cables'.
QString trunk_section(const QString &text)
{
    const qsizetype start = text.indexOf(QStringLiteral("ZUDED: DC, FROM INVERTER TO ARRAY"));
    const qsizetype end = text.indexOf(QStringLiteral("ZUDED: DC, ON PANELS"));
    EXPECT_GE(start, 0) << text.toStdString();
    EXPECT_GT(end, start);
    return text.mid(start, end - start);
}

// One string on a shared trunk after three: this run sizes no trunk segment, so the trunk
// section prints no result of the segments the run before sized (their voltage on the minus
// conductor, 2.0 V).
TEST_F(PvReport, OneStringAfterThreeKeepsNoTrunkResultOfTheRunBefore)
{
    const QString neutral = QStringLiteral("Voltage on the neutral, end of zuded");
    array(3, 12, 20, 10, false);
    ASSERT_TRUE(trunk_section(print(1)).contains(neutral));
    array(1, 12, 20, 10, false);
    const QString one = print(1);
    ASSERT_FALSE(one.isEmpty());
    EXPECT_FALSE(trunk_section(one).contains(neutral)) << trunk_section(one).toStdString();
}

} // namespace
} // namespace velmo::pv::fixtures
