// The noise, lighting and SIL pages of the miscellaneous calculations window driven as a user
// would, with the shipped New: typed inputs reach their records, Calculate shows the hand
// calculations' results, the SIL verdict follows the risk graph and the components, and the
// lighting and SIL reports print what the pages show.
#include "model/data_model.h"
#include "model/tool_records.h"
#include "platform/recording_desktop.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "services/ui/help_keys.h"
#include "support/pdf_text.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "support/user_input.h"
#include "texts/ui/window_texts.h"
#include "tools/ui/Velmou7_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::tools {
namespace {

class ToolPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("rough estimation"));
        start_velmou7();
    }
    void TearDown() override { release_Velmou7_form(); }

    template <class T = QLineEdit> static T *c(const char *name) { return Velmou7_form().require<T>(QString::fromLatin1(name)); }
    static void type(const char *name, const QString &text) { test::type_into(Velmou7_form(), name, text); }
    static double number(const char *name)
    {
        return c(name)->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
    static void choose(const char *group, int item)
    {
        c<platform::RadioGroup>(group)->findChildren<QRadioButton *>().at(item)->click();
    }
    static void click(const char *button) { c<QPushButton>(button)->click(); }
    static model::lijst81 &sil() { return model::data_model().sil; }
    static model::lijst76 &light() { return model::data_model().verlichting; }
};

TEST_F(ToolPages, NoiseOfTransformersMotorsAndSources)
{
    // The New: one 630 kVA transformer at 1 m, 55 + 630/175 = 58.6 dB.
    EXPECT_EQ(c("E_noise_result")->text(), QStringLiteral("  59"));
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, const char *>> typed;
        std::vector<const char *> ticked;
        const char *shown;
    };
    const Case cases[] = {
        {"1000 kVA at 10 m", {{"E_noise_trafo", "1000"}, {"E_noise_afstand", "10"}}, {}, "  41"},
        {"as a line source", {{"E_noise_trafo", "1000"}, {"E_noise_afstand", "10"}}, {"CB_noise_punt"}, "  51"},
        {"cast resin", {{"E_noise_trafo", "1000"}, {"E_noise_afstand", "10"}}, {"Cbx_giethars"}, "  51"},
        {"two motors of 175 kW", {{"SE_noise_trafo", "0"}, {"E_noise_motor", "175"}, {"SE_noise_motor", "2"}}, {}, "  74"},
        {"two sources of 80 dB", {{"SE_noise_trafo", "0"}, {"E_noise_1", "80"}, {"E_noise_2", "80"}, {"E_noise_3", "1"}}, {}, "  83"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ASSERT_TRUE(test::make_shipped_new_project());
        Velmou7_form().zet_geluid_controls_in_form();
        for (const auto &[field, text] : k.typed)
            type(field, QString::fromLatin1(text));
        for (const char *box : k.ticked)
            test::tick_box(Velmou7_form(), box, true);
        click("B_calculate_geluid");
        EXPECT_EQ(c("E_noise_result")->text(), QString::fromLatin1(k.shown));
    }
    EXPECT_EQ(model::data_model().geluid.g1, 80);
    EXPECT_EQ(model::data_model().geluid.a_trafo, 0);
    EXPECT_EQ(c<QSpinBox>("SE_noise_motor")->maximum(), 99) << "no more than 99 units";
}

TEST_F(ToolPages, TheLumenMethodOnTheReferenceRoom)
{
    const std::pair<const char *, const char *> typed[] = {
        {"E_lengte_verlichting", "1000"}, {"E_breedte_verlichting", "500"}, {"E_hoogteVloerPlafond", "300"},
        {"E_hoogteWerkvlak", "80"},       {"E_ophangafstand", "0"},         {"E_gewensteLux", "500"},
        {"E_Lampvermogen", "36"},         {"E_LichtstroomperWatt", "100"},  {"E_verouderingsfaktor", "0,8"},
        {"E_Armatuurrendement", "0,7"}};
    for (const auto &[field, text] : typed)
        type(field, QString::fromLatin1(text));
    choose("RG_reflectie", 0);
    choose("RG_lichtspreiding", 0);
    EXPECT_TRUE(light().goedereflectie);
    EXPECT_FALSE(light().slechtereflectie);
    EXPECT_DOUBLE_EQ(light().armatuurrendement, 0.7);
    click("B_calculate_verlichting");
    EXPECT_EQ(c("E_LichtstroomArmatuur")->text(), QStringLiteral(" 3600"));
    // k = 1.515, η = 0.915, N = 14.50, shown as results are.
    EXPECT_EQ(c("E_ruimteindex")->text(), QStringLiteral(" 1.5"));
    EXPECT_EQ(c("E_Vertrekrendement")->text(), QStringLiteral(" 0.92"));
    EXPECT_EQ(c("E_AantalArmaturen")->text(), QStringLiteral(" 14.5"));

    choose("RG_reflectie", 2);
    EXPECT_FALSE(light().goedereflectie);
    EXPECT_TRUE(light().slechtereflectie);
    // A room of 0 × 0 cm is taken as 50 × 50 cm, and shown so.
    type("E_lengte_verlichting", QStringLiteral("0"));
    type("E_breedte_verlichting", QStringLiteral("0"));
    click("B_calculate_verlichting");
    EXPECT_EQ(light().lengte, 50);
    click("B_calculate_verlichting");
    EXPECT_EQ(c("E_breedte_verlichting")->text().trimmed(), QStringLiteral("50"));
}

TEST_F(ToolPages, TheNewsLightingRoomIsInCentimetres)
{
    EXPECT_EQ(light().lengte, 1000);
    EXPECT_EQ(light().hoogtewerkvlak, 85);
    // 10 m × 5 m, 2.15 m above the working plane: k = 1.55 (with metres taken for centimetres
    // the room would be 50 cm × 50 cm).
    EXPECT_NEAR(number("E_ruimteindex"), 50 / (2.15 * 15), 0.05);
}

TEST_F(ToolPages, TheSilVerdict)
{
    // The New: C2 F1 P1 W2 asks SIL 1; the chain's product 0.9 · 0.99³ · 0.9 · 0.6 = 0.475 of a
    // simple installation reaches SIL 1.
    EXPECT_EQ(c<QLabel>("L_SIL_nodig")->text(), QStringLiteral("SIL=1"));
    EXPECT_EQ(c<QLabel>("L_SIL_bereikt")->text(), QStringLiteral("SIL=1"));
    EXPECT_EQ(c<QLabel>("L_SIL_resultaat")->text(), QStringLiteral("Your installatie is safe enough"));

    struct Case {
        const char *what;
        int c, f, p, w;  // items chosen
        bool simple, redundant1, redundant2;
        const char *nodig, *bereikt, *verdict;
        bool red;
    };
    const Case cases[] = {
        {"several deaths, high rate", 3, 0, 0, 2, true, false, false, "SIL=>4", "SIL=1", "Your installation is not reliable enough", true},
        {"double redundant", 1, 1, 1, 0, true, true, true, "SIL=2", "SIL=3", "Your installation is more reliable the necessary", false},
        {"very low rate", 1, 0, 0, 0, false, false, false, "SIL=n.v.t.", "SIL= -", "Your installatie is safe enough", false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        choose("RG_C", k.c);
        choose("RG_F", k.f);
        choose("RG_p", k.p);
        choose("RG_W", k.w);
        test::tick_box(Velmou7_form(), "CB_simple", k.simple);
        test::tick_box(Velmou7_form(), "CB_redundant1", k.redundant1);
        test::tick_box(Velmou7_form(), "CB_redundant2", k.redundant2);
        click("B_calculate_sil");
        EXPECT_EQ(sil().c, k.c + 1);
        EXPECT_EQ(sil().redundant, k.redundant2 ? 2 : k.redundant1 ? 1 : 0);
        EXPECT_EQ(c<QLabel>("L_SIL_nodig")->text(), QString::fromLatin1(k.nodig));
        EXPECT_EQ(c<QLabel>("L_SIL_bereikt")->text(), QString::fromLatin1(k.bereikt));
        EXPECT_EQ(c<QLabel>("L_SIL_resultaat")->text(), QString::fromLatin1(k.verdict));
        EXPECT_EQ(c<QLabel>("L_SIL_resultaat")->palette().color(QPalette::WindowText), k.red ? QColor(251, 0, 0) : QColor(0, 132, 0));
    }

    // A component typed in: 95 % alone, not simple.
    for (int k = 1; k <= 8; ++k) {
        type(QStringLiteral("E_fk%1").arg(k).toLatin1().constData(), QStringLiteral("0"));
        type((QStringLiteral("E_fk%1").arg(k) + QLatin1Char('1')).toLatin1().constData(), QStringLiteral("0"));
    }
    type("E_fk1", QStringLiteral("95"));
    type("E_component1", QStringLiteral("Pressure switch"));
    EXPECT_EQ(sil().component1, QStringLiteral("Pressure switch"));
    click("B_calculate_sil");
    EXPECT_EQ(c<QLabel>("L_SIL_bereikt")->text(), QStringLiteral("SIL=2"));

    // A risk-graph choice missing (from a file): no required level, no verdict.
    sil().w = 0;
    click("B_calculate_sil");
    EXPECT_EQ(c<QLabel>("L_SIL_nodig")->text(), QStringLiteral("SIL= -"));
    EXPECT_TRUE(c<QLabel>("L_SIL_resultaat")->text().isEmpty());
    EXPECT_EQ(c<platform::RadioGroup>("RG_W")->item_index(), -1);

    // An SFF beyond 100 % from a file is limited and shown limited; typed, it is refused.
    sil().fk2 = 150;
    click("B_calculate_sil");
    EXPECT_EQ(sil().fk2, 100);
    EXPECT_EQ(c("E_fk2")->text().trimmed(), QStringLiteral("100"));
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("is not accepted"));
    type("E_fk3", QStringLiteral("-5"));
    user.verify_done();
    EXPECT_EQ(sil().fk3, 0);
}

TEST_F(ToolPages, TextsAndRiskGraphChoicesInEveryLanguage)
{
    choose("RG_C", 2);
    const struct {
        int taal;
        const char *tab, *death, *very_bad, *verdict;
    } cases[] = {{0, " Verlichting ", "een of twee doden", "Zeer slecht", "Uw installatie is precies geschikt voor veilig bedrijf"},
                 {1, " Lighting ", "one or two death", "Very bad", "Your installatie is safe enough"},
                 {2, " Beleuchtung ", "Ein Toter oder zwei Tote", "Sehr schlecht", "Ihre Anlage ist für den sicheren Betrieb genau geeignet"}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.taal);
        services::taal = k.taal;
        const texts::ScreenTextReport report = texts::zet_teksten_van_venster(QStringLiteral("Velmou7_form"));
        EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(c<QTabWidget>("TabSet")->tabText(4), QString::fromUtf8(k.tab));
        EXPECT_EQ(c<platform::RadioGroup>("RG_C")->items().at(2), QString::fromUtf8(k.death));
        EXPECT_EQ(c<platform::RadioGroup>("RG_reflectie")->items().at(2), QString::fromUtf8(k.very_bad));
        Velmou7_form().FormActivate();
        EXPECT_EQ(c<platform::RadioGroup>("RG_C")->item_index(), 2) << "the choice survives the language";
        choose("RG_C", 1);
        click("B_calculate_sil");
        EXPECT_EQ(c<QLabel>("L_SIL_resultaat")->text(), QString::fromUtf8(k.verdict));
        choose("RG_C", 2);
    }
    services::taal = 1;
}

TEST_F(ToolPages, FieldsLeadToTheirHelpTopicsAndSeeAlso)
{
    services::install_help_keys();
    const std::pair<const char *, const char *> keys[] = {
        {"E_noise_trafo", "velmou7.E_noise_trafo"}, {"E_noise_3", "velmou7.E_noise_1"},
        {"SE_noise_vsd", "velmou7.SE_noise_vsd"},   {"E_gewensteLux", "velmou7.E_gewensteLux"},
        {"E_ruimteindex", "velmou7.E_ruimteindex"}, {"E_component51", "velmou7.E_component1"},
        {"E_fk31", "velmou7.E_fk11"},               {"B_calculate_sil", "velmou1.B_calculate"}};
    for (const auto &[control, key] : keys) {
        services::info_help_reset();
        platform::mouse_enter(Velmou7_form(), QString::fromLatin1(control));
        EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(key)) << control;
    }
    platform::mouse_enter(Velmou7_form(), QStringLiteral("E_noise_afstand"));
    EXPECT_EQ(services::infoHelp.zie_ook[1].link, QStringLiteral("general.geluidsdruk"));
    EXPECT_EQ(services::infoHelp.zie_ook[1].visible, QStringLiteral("more info sound pressure"));
    platform::mouse_enter(Velmou7_form(), QStringLiteral("E_LichtstroomperWatt"));
    EXPECT_EQ(services::infoHelp.zie_ook[1].images[0], QStringLiteral("Relatie_tussen_Lumen_Lux_Candela.jpg"));
    EXPECT_EQ(services::infoHelp.zie_ook[4].link, QStringLiteral("general.gradenbundel"));
    EXPECT_TRUE(services::infoHelp.zie_ook[5].link.isEmpty()) << "the Dutch street-lighting topic only in Dutch";
}

class ToolReports : public ToolPages {
protected:
    void SetUp() override
    {
        ToolPages::SetUp();
        ASSERT_TRUE(folder.isValid());
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("plant");
        services::font_printer_default = QStringLiteral("Courier New");
        previous_desktop = platform::install_desktop(&desktop);
    }
    void TearDown() override
    {
        platform::install_desktop(previous_desktop);
        ToolPages::TearDown();
    }
    // Print in the print language at `language`; the text of the one PDF written.
    QString print(const char *button, int language)
    {
        for (const QString &old : QDir(folder.path()).entryList({QStringLiteral("*.pdf")}))
            QDir(folder.path()).remove(old);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [language](platform::Form &form) {
            form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(language);
            platform::click(form, QStringLiteral("B_next"));
        });
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        user->answer_message(platform::ResultSecond, QStringLiteral("PDF"));
        click(button);
        EXPECT_EQ(driver.pending(), 0);
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
        EXPECT_EQ(pdfs.size(), 1) << pdfs.join(QLatin1Char(' ')).toStdString();
        return pdfs.isEmpty() ? QString() : test::pdf_text(folder.filePath(pdfs.first()));
    }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

TEST_F(ToolReports, TheSilReportInEachLanguage)
{
    type("E_fk11", QStringLiteral("90,5"));
    sil().component21.clear();  // a parallel component without a description still counts
    type("E_fk21", QStringLiteral("80"));
    click("B_calculate_sil");
    const struct {
        int language;
        const char *heading, *sff_line, *parallel_sff_line, *verdict;
        const char *pdf_word;
    } cases[] = {
        {0, "SIL OMGEVING:", "Component 1, foutdetektie                      : 90 %", "Component parallel aan 1, foutdetektie         : 90.5 %",
         "Uw installatie is precies geschikt voor veilig bedrijf  (VOLGENS IEC 61511)", "plant_SIL.pdf"},
        {1, "SIL AMBIENT:", "Component 1, failure detectionrate             : 90 %", "Component parallel on 1, failure rate          : 90.5 %",
         "Your installatie is safe enough  (ACCORDING IEC 61511)", "plant_SIL.pdf"},
        {2, "SIL UMGEBUNG:", "Komponente 1, Fehlerdetektion                  : 90 %", "Komponente parallel zu 1, Fehlerdetektion      : 90.5 %",
         "Ihre Anlage ist für den sicheren Betrieb genau geeignet  (GEMÄß IEC 61511)", "plant_SIL.pdf"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.language);
        const QString text = print("B_sil_printen", k.language);
        EXPECT_TRUE(QDir(folder.path()).exists(QString::fromLatin1(k.pdf_word)));
        for (const char *line : {k.heading, k.sff_line, k.parallel_sff_line, k.verdict})
            EXPECT_TRUE(text.contains(QString::fromUtf8(line).simplified())) << line << "\n" << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("extent of injury : irreversible injury")))
            << "the parameters as the window shows them";
        EXPECT_TRUE(text.contains(QStringLiteral("SIL=1")));
        EXPECT_FALSE(text.contains(QStringLiteral("parallel aan 2"))) << "no description, no parallel lines";
        EXPECT_FALSE(text.contains(QStringLiteral("parallel on 2")));
        EXPECT_FALSE(text.contains(QStringLiteral("parallel zu 2")));
        EXPECT_TRUE(text.contains(QStringLiteral("parallel on 3, failure detectionrate : 0 %")) ||
                    text.contains(QStringLiteral("parallel aan 3, foutdetektie : 0 %")) ||
                    text.contains(QStringLiteral("parallel zu 3, Fehlerdetektion : 0 %")))
            << "a described parallel component of 0 % prints";
    }
    EXPECT_EQ(services::taal, 1) << "the interface language is back";
}

TEST_F(ToolReports, TheLightingReport)
{
    type("E_omschrijving_armatuur", QStringLiteral("LED panel 36 W"));
    choose("RG_lichtspreiding", 1);
    click("B_calculate_verlichting");
    const QString text = print("B_printen_verlichting", 1);
    EXPECT_TRUE(QDir(folder.path()).exists(QStringLiteral("plant_lighting.pdf")));
    const QString lines[] = {QStringLiteral("LIGHTCALCULATION"),
                             QStringLiteral("Length                      [cm] :   1000"),
                             QStringLiteral("Height workheight           [cm] :   85"),
                             QStringLiteral("Manufacturer/type                :   LED panel 36 W"),
                             QStringLiteral("Lightflow per Watt       [Lum/W] :   130"),
                             QStringLiteral("Reflection walls                 :   good"),
                             QStringLiteral("Lightspreading                   :   Direct/Steady"),
                             QStringLiteral("Lightflow                  [Lum] :  ") + c("E_LichtstroomArmatuur")->text(),
                             QStringLiteral("Number of armatures              : ") + c("E_AantalArmaturen")->text()};
    for (const QString &line : lines)
        EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString() << "\n" << text.toStdString();
    const QString dutch = print("B_printen_verlichting", 0);
    EXPECT_TRUE(dutch.contains(QStringLiteral("Lichtverdeling : Direct/gelijkmatig"))) << dutch.toStdString();
    EXPECT_TRUE(QDir(folder.path()).exists(QStringLiteral("plant_verlichting.pdf")));
}

// A report holds the results of the inputs it prints. The reference room (10 m x 5 m, 2.2 m
// above the working plane) needs 14.5 luminaires; typed 20 m long and printed before Calculate,
// the report shows the 20 m room with its own k = 100 / (2.2 x 25) = 1.8 and
// N = 500 x 100 / (3600 x 0.5615) + 0.95 = 25.7, shown as 26; never the 14.5 of the 10 m room.
TEST_F(ToolReports, TheLightingReportHoldsTheResultsOfThePrintedRoom)
{
    const std::pair<const char *, const char *> typed[] = {
        {"E_lengte_verlichting", "1000"}, {"E_breedte_verlichting", "500"}, {"E_hoogteVloerPlafond", "300"},
        {"E_hoogteWerkvlak", "80"},       {"E_ophangafstand", "0"},         {"E_gewensteLux", "500"},
        {"E_Lampvermogen", "36"},         {"E_LichtstroomperWatt", "100"},  {"E_verouderingsfaktor", "0.8"},
        {"E_Armatuurrendement", "0.7"}};
    for (const auto &[field, text] : typed)
        type(field, QString::fromLatin1(text));
    choose("RG_reflectie", 0);
    choose("RG_lichtspreiding", 0);
    click("B_calculate_verlichting");
    ASSERT_EQ(c("E_AantalArmaturen")->text(), QStringLiteral(" 14.5"));

    type("E_lengte_verlichting", QStringLiteral("2000"));
    const QString text = print("B_printen_verlichting", 1);
    for (const char *line : {"Length [cm] : 2000", "Room index : 1.8", "Number of armatures : 26"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("14.5")));
    EXPECT_EQ(c("E_AantalArmaturen")->text(), QStringLiteral(" 26")) << "the page shows what was printed";
}

// The room and ageing factor printed are those the results were calculated with: a width of
// 30 cm is taken as 50 cm and an ageing factor of 0 as 0.1, and the report says so beside the
// number of luminaires of that room.
TEST_F(ToolReports, TheLightingReportPrintsTheLimitsItCalculatedWith)
{
    type("E_breedte_verlichting", QStringLiteral("30"));
    type("E_verouderingsfaktor", QStringLiteral("0"));
    const QString text = print("B_printen_verlichting", 1);
    EXPECT_EQ(light().breedte, 50);
    EXPECT_DOUBLE_EQ(light().verouderingsfaktor, 0.1);
    for (const char *line : {"width [cm] : 50", "Aging factor : 0.1"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("width [cm] : 30")));
    EXPECT_EQ(c("E_breedte_verlichting")->text().trimmed(), QStringLiteral("50")) << "the page shows what was printed";
}

// The New asks SIL 1 (C2 F1 P1 W2) and its chain reaches it. Many deaths at a high demand rate
// (C4 F1 P1 W3) ask more than SIL 4: chosen and printed before Calculate, the report shows that
// risk graph with ">4" and the verdict "not reliable enough", not the New's SIL 1 and "safe
// enough".
TEST_F(ToolReports, TheSilReportHoldsTheLevelsOfThePrintedRiskGraph)
{
    ASSERT_EQ(c<QLabel>("L_SIL_nodig")->text(), QStringLiteral("SIL=1"));
    choose("RG_C", 3);
    choose("RG_W", 2);
    const QString text = print("B_sil_printen", 1);
    for (const char *line : {"extent of injury : many death", "SIL=>4",
                             "Your installation is not reliable enough (ACCORDING IEC 61511)"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("safe enough")));
}

} // namespace
} // namespace velmo::tools
