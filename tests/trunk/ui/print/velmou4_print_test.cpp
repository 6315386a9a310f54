// The trunk window's Print as a user runs it: the check calculation, the print-job dialog, the
// warnings, then one PDF beside the project with the contents page, the main trunk and each
// coupled sub-trunk from the feed at its branch; afterwards the window shows its screen results
// in the interface language.
#include "trunk/trunk_fixture.h"
#include "trunk/ui/print/trunk_print_driver.h"

#include "engineering/transformer_coupling.h"
#include "platform/recording_desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "services/number_text.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "support/pdf_layout.h"
#include "support/pdf_text.h"
#include "trunk/sub_trunk.h"
#include "trunk/ui/velmou4_form.h"
#include "support/child_process.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace velmo::trunk::fixtures {
namespace {

int pdf_page_count(const QString &file)
{
    const test::ChildOutput tool = test::run_child(QStringLiteral("pdfinfo"), {file}, 30000);
    EXPECT_TRUE(tool.finished);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(tool.out));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A main trunk of five branches whose branches 2 and 4 feed sub-trunks 1 and 2, the supply
// given by its short-circuit current.
class TrunkPrint : public TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        ASSERT_TRUE(folder.isValid());
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("street");
        services::font_printer_default = QStringLiteral("Courier New");
        previous_desktop = platform::install_desktop(&desktop);
        branches(5, 4, 25, 10);
        basis().keuze_kortsluitvermogen_voeding = 1;
        model::DataModel &m = model::data_model();
        for (const auto &[rij, sub] : {std::pair{2, 1}, std::pair{4, 2}}) {
            trunk().sub_circuit[rij] = 66;
            trunk().sub_stamvelmonr_aftakking[rij] = sub;
            trunk().sub_lengte[rij] = 0;
            overnemen_fromtrunk_to_trunk(0, sub, rij, true);
            model::lijst41 &s = m.trunk[sub];
            for (int i = 1; i <= 2; ++i) {
                s.sub_kw[i] = 2;
                s.main_lengte[i] = 15;
                s.sub_lengte[i] = 6;
                s.sub_circuit[i] = 51;
            }
            s.aantal_aftakkingen = 2;
            s.werkelijkebelasting = 100;
            s.gelijktijdigheid = 1;
            s.ring = 1;
        }
        m.trunk[2].sub_omschr[0] = QStringLiteral("pumps");
        window().zet_stamvelmo_controls();
    }
    void TearDown() override
    {
        release_velmou4_form();
        platform::install_desktop(previous_desktop);
        TrunkProject::TearDown();
    }
    static Tvelmou4_form &window() { return velmou4_form(); }
    QStringList pdfs() const { return QDir(folder.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files); }
    // Print with a user who keeps the PDF closed and answers anything else with its first button.
    static QStringList print(int language) { return print_window(window(), language); }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

TEST_F(TrunkPrint, ContentsMainTrunkAndBothSubTrunksInOnePdf)
{
    print(1);
    ASSERT_EQ(pdfs(), QStringList{QStringLiteral("street_trunc.pdf")});
    const QString file = folder.filePath(QStringLiteral("street_trunc.pdf"));
    const QString text = test::pdf_text(file);
    const model::lijst41 &t = std::as_const(model::data_model()).trunk[0];
    // The contents: the main trunk, then each sub-trunk with the feed at its branch point.
    EXPECT_TRUE(text.contains(QStringLiteral("CONTENT"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("▪ Parameters main trunk zuded")));
    for (const auto &[rij, sub] : {std::pair{2, 1}, std::pair{4, 2}}) {
        // A sub-trunk with a description of its own is named by it.
        const QString name = sub == 2 ? QStringLiteral("pumps") : QStringLiteral("nr. 1");
        const QString line = QStringLiteral("▪ Sub trunk zuded ") + name + QStringLiteral(", (Feeding: Ik max/min = ") +
            services::double_to_label(t.sub_Ik_voedingspunt[rij] / 1000, false, false, 0, 0) + QLatin1Char('/') +
            services::double_to_label(t.sub_Ik_min_voedingspunt[rij] / 1000, false, false, 0, 0) + QStringLiteral(" kA, dU = ") +
            services::double_to_label(t.sub_dU_voedingspunt[rij], false, false, 0, 0) + QStringLiteral(" %)");
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    }
    // Each trunk's report: its header, its tables and its schematic.
    EXPECT_TRUE(text.contains(QStringLiteral("TRUNK CALCULATION, Main trunk")));
    EXPECT_TRUE(text.contains(QStringLiteral("TRUNK CALCULATION, Sub-trunk nr. 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("SUB-TRUNK number 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("SUB-TRUNK pumps")));
    EXPECT_EQ(text.count(QStringLiteral("OVERVIEW TRUNK SECTIONS")), 3);
    EXPECT_EQ(text.count(QStringLiteral("OVERVIEW BRANCHES")), 3);
    EXPECT_EQ(text.count(QStringLiteral("∑dU =")), 3);
    EXPECT_TRUE(text.contains(QStringLiteral("Connected to main trunk zuded branch no. : 4")));
    EXPECT_TRUE(text.contains(QStringLiteral("├──────────────► connected with sub-trunk zuded nr. 2")));
    // Contents; per trunk the sections, the tables and the schematic each on new pages.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    EXPECT_EQ(pdf_page_count(file), pages.size());
    ASSERT_GE(pages.size(), 10);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("CONTENT")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("FEEDING POINT")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("TRUNK CALCULATION, Main trunk")));
    int tables = 0, drawings = 0;
    for (const QString &page : pages) {
        tables += page.contains(QStringLiteral("OVERVIEW TRUNK SECTIONS")) && !page.contains(QStringLiteral("FEEDING POINT"));
        drawings += page.contains(QStringLiteral("∑dU =")) && !page.contains(QStringLiteral("OVERVIEW"));
    }
    EXPECT_EQ(tables, 3);
    EXPECT_EQ(drawings, 3);
    // No page holds its header alone.
    for (qsizetype p = 0; p < pages.size(); ++p) {
        QString rest = pages[p];
        rest.remove(QRegularExpression(QStringLiteral("Page \\d+|_{5,}|\\s")));
        EXPECT_FALSE(rest.isEmpty()) << "page " << p + 1 << " is empty";
    }
    // The window shows its screen results again.
    EXPECT_EQ(services::taal, 1);
    EXPECT_NE(window().find<QLineEdit>(QStringLiteral("E_dU_totaal"))->text(), QStringLiteral(" -"));
    EXPECT_TRUE(window().find<QWidget>(QStringLiteral("B_print"))->isEnabled());
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
}

// The schematic's vertical line stays in its column in the PDF, which carries a font of one
// width for every character.
TEST_F(TrunkPrint, SchematicLinesAlignInThePdf)
{
    print(1);
    const QStringList lines = test::pdf_text(folder.filePath(QStringLiteral("street_trunc.pdf")), false).split(QLatin1Char('\n'));
    const qsizetype first = lines.indexOf(QRegularExpression(QStringLiteral(".*/── .* dU = .*")));
    ASSERT_GE(first, 0);
    const qsizetype column = lines[first].indexOf(QStringLiteral("/"));
    int checked = 0;
    for (qsizetype i = first; i < lines.size() && !lines[i].contains(QStringLiteral("Length =")); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        if (lines[i].contains(QStringLiteral("└")))
            break;
        EXPECT_TRUE(QStringLiteral("│/├").contains(lines[i].mid(column, 1))) << lines[i].toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

// The report read back from the PDF in Dutch, English and German, with branch devices whose
// breaking capacities it prints: every line stands inside the paper, no page ends with a heading
// whose figures open the next, and each branch device's breaking capacity is printed.
TEST_F(TrunkPrint, EveryPrintedLineStandsWithItsLabelInsideThePage)
{
    trunk().subs_met_beveiliging = true;
    window().zet_stamvelmo_controls();
    const char *breaking[] = {"Kortsluitvastheid (Ics) aftakking 1", "Breaking capacity (Ics) branch 1",
                              "Schaltvermögen (Ics) Abzweigung 1"};
    for (const int language : {0, 1, 2}) {
        SCOPED_TRACE(language);
        for (const QString &pdf : pdfs())
            QFile::remove(folder.filePath(pdf));
        print(language);
        ASSERT_EQ(pdfs().size(), 1);
        const QString file = folder.filePath(pdfs().first());
        const QStringList faults = test::pdf_layout_faults(file);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(test::pdf_text(file).contains(QString::fromUtf8(breaking[language]))) << language;
    }
}

TEST_F(TrunkPrint, EnglishPrintUnderADutchInterfaceKeepsTheStatusInDutch)
{
    services::taal = 0;
    print(1);
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("street_trunc.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("OVERVIEW BRANCHES")));
    EXPECT_FALSE(text.contains(QStringLiteral("OVERZICHT AFTAKKINGEN")));
    EXPECT_EQ(services::taal, 0);
    EXPECT_EQ(window().status(1), QStringLiteral("Afdrukken gereed"));
}

// The report tells the loads and the supply as they are: single-phase lamps to neutral on a
// three-phase 400 V trunk are no 3-phase loads, and the supply drawn above the trunk is the
// trunk's own 400 V and short-circuit current, not the voltage of its 230 V branches.
TEST_F(TrunkPrint, TheReportDescribesItsLoadsAndItsSupplyAsTheyAre)
{
    model::DataModel &m = model::data_model();
    for (int v : {1, 2}) {
        m.trunk[0].sub_circuit[v == 1 ? 2 : 4] = 51;
        m.trunk[0].sub_stamvelmonr_aftakking[v == 1 ? 2 : 4] = 0;
    }
    branches(6, 1, 25, 10);
    basis().fasen_is_3 = true;
    basis().Unet = 400;
    basis().keuze_kortsluitvermogen_voeding = 1;
    basis().kortsluitvermogen_voeding_max = 25;
    basis().driefase_velmo_gebruikt_voor_1fasenul_permast = true;
    takken().fasen_is_3 = false;
    takken().Unet = 230;
    // A trunk of at least 10 mm²: on the thinnest sizes that 1 kW lamps ask, the last branch's
    // smallest fault with the conductors at their end-of-fault temperature (some 55 A over
    // 150 m) stays below the 60 A its C 6 A breaker needs, and the run rightly stops.
    m.zlk_trunk[0].doorsnedemin_gekozen = fixtures::size_nr(10);
    window().zet_stamvelmo_controls();
    print(1);
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("street_trunc.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("1 lamp per mast on one phase"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("3-phase loads")));
    EXPECT_TRUE(text.contains(QStringLiteral("400 V 25 kA"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("230 V 25 kA")));
}

// A trunk coupled to the station: its branches are fed by the trunk's supply, the station's
// busbar, and their block prints it as the trunk's does, not the known currents their record
// kept from the transformer zuded's device ("27 - 18.0 kA" beside a 53 kA busbar).
TEST_F(TrunkPrint, TheBranchesFeedingPointIsTheTrunksPresentSupply)
{
    model::DataModel &m = model::data_model();
    for (int v : {1, 2}) {
        m.trunk[0].sub_circuit[v == 1 ? 2 : 4] = 51;
        m.trunk[0].sub_stamvelmonr_aftakking[v == 1 ? 2 : 4] = 0;
    }
    branches(3, 3, 20, 10);
    engineering::do_verbonden_aanzetten(4, 0);
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_stamvelmo[0]);
    window().zet_stamvelmo_controls();
    print(1);
    engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, 0);
    const QString text = test::pdf_text(folder.filePath(QStringLiteral("street_trunc.pdf")));
    const double feed = std::as_const(m).schakeling_trunk[0].kortsluitvastheid_automaat / 1000;
    ASSERT_GT(feed, 0);
    const QString line = QStringLiteral("Short-circuit power zuded feed point : ") +
                         services::double_to_label_naar_boven(feed, false, 0, 0) + QStringLiteral(" [kA]");
    EXPECT_EQ(text.count(line), 2) << line.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Short circuit power mains (max-min)"))) << text.toStdString();
}

TEST_F(TrunkPrint, AStoppedCheckWritesNoPdf)
{
    // A trunk without a voltage cannot be calculated.
    basis().Unet = 0;
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(platform::click(window(), QStringLiteral("B_print")));
    EXPECT_TRUE(pdfs().isEmpty());
    bool told = false;
    for (const auto &m : user->messages())
        told = told || m.line1.contains(QStringLiteral("Printing is stopped due to a calculation error"));
    EXPECT_TRUE(told);
}

} // namespace
} // namespace velmo::trunk::fixtures
