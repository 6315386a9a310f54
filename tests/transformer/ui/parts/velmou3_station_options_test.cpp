// Two station options of the transformer window driven as a user would: the per-transformer
// zuded choice, which has a box with the transformer inputs and one in the diagram, and the
// medium-voltage network's neutral earthing resistor with its rule-of-thumb results. What is
// ticked and typed reaches Calculate and comes back after Save, New and Open.
#include "transformer/station_fixture.h"

#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "platform/user_interaction.h"
#include "services/number_text.h"
#include "services/startup_state.h"
#include "transformer/ui/velmou3_form.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cmath>

namespace velmo::transformer::fixtures {
namespace {

model::DataModel &rec() { return model::data_model(); }

class StationOptions : public StationProject {
protected:
    void SetUp() override
    {
        StationProject::SetUp();
        // Two 1250 kVA units on a 10 kV network, the medium-voltage part on.
        station({1250, 6, 12000}, 10000, 300, 150, 2);
        common_zuded_of_two_units();
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_trafo_is_actief = 1;
        g.trafoform_MS_is_actief = 1;
        rec().rail.NGR = 0;
        rec().zlk_MS.extraAardedraadweerstand_R = rec().zlk_MS.extraAardedraadweerstand_X = 0;
    }
    void TearDown() override
    {
        release_velmou3_form();
        StationProject::TearDown();
    }
    static Tvelmou3_form &window()
    {
        start_trafo(true, false);
        return velmou3_form();
    }
    static QCheckBox *box(const char *name) { return velmou3_form().require<QCheckBox>(QString::fromLatin1(name)); }
    static QLineEdit *edit(const char *name) { return velmou3_form().require<QLineEdit>(QString::fromLatin1(name)); }
    static bool shown(const char *name) { return !velmou3_form().require<QWidget>(QString::fromLatin1(name))->isHidden(); }
    // Types `text` key by key over the edit's text, then the focus leaves it.
    static void type(const char *name, const QString &text)
    {
        QLineEdit *target = edit(name);
        target->selectAll();
        for (const QChar c : text)
            platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(target, &out);
    }
    // Calculate, without the medium-voltage zuded's advice notices.
    static void calculate()
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(velmou3_form(), QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
    }
    static double current_per_zuded() { return services::komma_naar_punt(edit("E_Imax_trafo_sec")->text()).toDouble(); }
};

TEST_F(StationOptions, EitherBoxSetsTheZudedPerTransformerAndCalculateSizesOneUnitsCurrent)
{
    Tvelmou3_form &station = window();
    ASSERT_TRUE(shown("CB_trafovelmo_berekenen_per_een_trafo1"));
    ASSERT_TRUE(shown("CB_trafovelmo_berekenen_per_een_trafo2"));
    EXPECT_TRUE(shown("L_trafosparallel"));
    calculate();
    const double both_units = current_per_zuded();
    const double one_unit = 1250e3 / (std::sqrt(3.0) * 400);
    EXPECT_NEAR(both_units, 2 * one_unit, 0.01 * one_unit);

    // The diagram's box: the other box follows, the busbar drawing shows a zuded per unit.
    box("CB_trafovelmo_berekenen_per_een_trafo2")->click();
    EXPECT_TRUE(rec().rail.trafovelmo_berekenen_per_een_trafo);
    EXPECT_TRUE(box("CB_trafovelmo_berekenen_per_een_trafo1")->isChecked());
    EXPECT_FALSE(shown("L_trafosparallel"));
    EXPECT_FALSE(shown("P_ls_busbar"));
    EXPECT_TRUE(shown("L_aantal_trafos1"));
    calculate();
    EXPECT_NEAR(current_per_zuded(), one_unit, 0.01 * one_unit);

    // The inputs' box takes it back in both places.
    box("CB_trafovelmo_berekenen_per_een_trafo1")->click();
    EXPECT_FALSE(rec().rail.trafovelmo_berekenen_per_een_trafo);
    EXPECT_FALSE(box("CB_trafovelmo_berekenen_per_een_trafo2")->isChecked());
    EXPECT_TRUE(shown("L_trafosparallel"));

    // A single transformer has no choice to make.
    rec().rail.aantal_trafos = 1;
    station.zet_alle_controls();
    EXPECT_FALSE(shown("CB_trafovelmo_berekenen_per_een_trafo1"));
    EXPECT_FALSE(shown("CB_trafovelmo_berekenen_per_een_trafo2"));
}

TEST_F(StationOptions, NeutralEarthingResistorIsTypedAndCalculateGivesItsRuleOfThumb)
{
    window();
    const char *const group[] = {"E_NGR_weerstand_R", "E_NGR_weerstand_X", "E_NGR_vuistregellaadstroom", "E_NGR_velmoXc",
                                 "L_NGR_velmoXc1", "L_NGR_vuistregellaadstroom1"};
    for (const char *name : group)
        EXPECT_FALSE(shown(name)) << name;
    box("CB_NGR")->click();
    EXPECT_EQ(rec().rail.NGR, 1);
    for (const char *name : group)
        EXPECT_TRUE(shown(name)) << name;
    type("E_NGR_weerstand_R", QStringLiteral("2,5"));
    type("E_NGR_weerstand_X", QStringLiteral("0,4"));
    EXPECT_DOUBLE_EQ(rec().zlk_MS.extraAardedraadweerstand_R, 2.5);
    EXPECT_DOUBLE_EQ(rec().zlk_MS.extraAardedraadweerstand_X, 0.4);
    EXPECT_TRUE(edit("E_NGR_vuistregellaadstroom")->text().isEmpty()) << "nothing calculated yet";

    calculate();
    // 1250 kVA at 400 V: 1250 × 0.5 / 1000 + 0.5 A, shown as the whole number nearest to it plus 0.5.
    EXPECT_EQ(edit("E_NGR_vuistregellaadstroom")->text(), QStringLiteral(" 2"));
    ASSERT_GT(rec().zlk_MS.zlk_XC, 0) << "the medium-voltage zuded was sized";
    EXPECT_EQ(edit("E_NGR_velmoXc")->text(), services::double_to_label(rec().zlk_MS.zlk_XC / 3000, false, false, 0, 0));
    EXPECT_DOUBLE_EQ(rec().zlk_MS.extraAardedraadweerstand_R, 2.5) << "the run keeps the resistor it uses";

    // Without the resistor the run leaves its impedance out of the zuded and shows no rule.
    box("CB_NGR")->click();
    EXPECT_EQ(rec().rail.NGR, 0);
    EXPECT_FALSE(shown("E_NGR_weerstand_R"));
    calculate();
    EXPECT_DOUBLE_EQ(rec().zlk_MS.extraAardedraadweerstand_R, 0);
    EXPECT_TRUE(edit("E_NGR_vuistregellaadstroom")->text().isEmpty());
    EXPECT_TRUE(edit("E_NGR_velmoXc")->text().isEmpty());
}

TEST_F(StationOptions, SaveNewOpenShowsBothOptionsAndCalculatesTheSame)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::versie_string = QStringLiteral("7.6.1-64");
    window();
    box("CB_trafovelmo_berekenen_per_een_trafo2")->click();
    box("CB_NGR")->click();
    type("E_NGR_weerstand_R", QStringLiteral("2,5"));
    type("E_NGR_weerstand_X", QStringLiteral("0,4"));
    calculate();
    const QStringList before = {edit("E_Imax_trafo_sec")->text(), edit("E_NGR_vuistregellaadstroom")->text(),
                                edit("E_NGR_velmoXc")->text(), edit("E_Ik")->text()};
    velmou3_form().hide();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("station")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    EXPECT_FALSE(rec().rail.trafovelmo_berekenen_per_een_trafo && rec().rail.NGR == 1);
    model::niet_meer_tonen(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::do_load(folder.path(), QStringLiteral("station"), 0));
    }
    // The program's settings are no project data: the fixture's ones again.
    set_globals([](model::DefinitionGlobals &d) {
        d.terugwerking = 0;
        d.aanloopstroom_voor_terug_werking = 0;
        d.velmo_parallel_max = 20;
    });
    window();
    EXPECT_TRUE(box("CB_trafovelmo_berekenen_per_een_trafo1")->isChecked());
    EXPECT_TRUE(box("CB_trafovelmo_berekenen_per_een_trafo2")->isChecked());
    EXPECT_TRUE(box("CB_NGR")->isChecked());
    EXPECT_TRUE(shown("E_NGR_weerstand_R"));
    EXPECT_EQ(services::komma_naar_punt(edit("E_NGR_weerstand_R")->text()).toDouble(), 2.5) << "with its decimal";
    EXPECT_EQ(services::komma_naar_punt(edit("E_NGR_weerstand_X")->text()).toDouble(), 0.4);
    calculate();
    const QStringList after = {edit("E_Imax_trafo_sec")->text(), edit("E_NGR_vuistregellaadstroom")->text(),
                               edit("E_NGR_velmoXc")->text(), edit("E_Ik")->text()};
    EXPECT_EQ(after, before);
}

} // namespace
} // namespace velmo::transformer::fixtures
