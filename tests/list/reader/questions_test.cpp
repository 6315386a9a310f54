// The questions and notices of the list walk, answered as a user would.
#include "list_fixture.h"

#include "services/help_reference.h"
#include "services/string_helpers.h"

namespace velmo::list {
namespace {

using fixtures::ListProject;

class ListQuestions : public ListProject {};

TEST_F(ListQuestions, TheVoltageQuestionUntilNotShownAgain)
{
    row(1, "HE-1", "V", "2", {{kolom::spanning, QStringLiteral("226")}, {kolom::fasen, QStringLiteral("1")}});
    row(2, "HE-2", "V", "2", {{kolom::spanning, QStringLiteral("227")}, {kolom::fasen, QStringLiteral("1")}});
    row(3, "HE-3", "V", "2", {{kolom::spanning, QStringLiteral("200")}, {kolom::fasen, QStringLiteral("1")}});
    row(4, "P-4", "DOL", "2");  // 400 V three phase: 230 V against 230 V
    test::ScriptedScope user;
    user->answer_message(7, QStringLiteral("Are the voltage and phases correct on line 1 with tagnumber HE-1? (230 versus 226 V in the table, phase-neutral)."));
    user->answer_message(2, QStringLiteral("on line 3"));
    ListWalk w = whole_walk();
    w.spanningsvraag = true;
    lees_script(w);
    user.verify_done();
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_u5_tabel_spanningenkloppenniet), 1);
    EXPECT_FALSE(stopped());

    // Stop in the question stops the walk at the row.
    model::zet_getoond(model::NoticeFlag::getoond_u5_tabel_spanningenkloppenniet, 0);
    user->answer_message(1, QStringLiteral("on line 1"));
    ListWalk again = whole_walk();
    again.spanningsvraag = true;
    lees_script(again);
    EXPECT_TRUE(again.gestopt);
    EXPECT_TRUE(stopped());
}

TEST_F(ListQuestions, GeneratorPowerAndPowerFactorAreCorrectedToTheParameterSet)
{
    model::DataModel &dm = model::data_model();
    dm.basis_geg_paramset[1].generatorXd_door_programma_berekend = false;
    dm.basis_geg_paramset[1].kW = 100.9;
    dm.basis_geg_paramset[1].cosphi = 0.8;
    row(1, "G-1", "G", "100", {{kolom::cos, QStringLiteral("0,8")}});
    {
        test::ScriptedScope user;
        ListWalk w = whole_walk();
        lees_script(w);  // within 1 kW and 0.02: no question
    }
    dm.basis_geg_paramset[1].kW = 101.1;
    dm.basis_geg_paramset[1].cosphi = 0.9;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("The power on line 1, tagnr. 'G-1', differs from the generator setting"));
    user->answer_message(1, QStringLiteral("The powerfactor on line 1"));
    ListWalk w = whole_walk();
    lees_script(w);
    user.verify_done();
    EXPECT_EQ(cell(1, kolom::kw), QStringLiteral("101.1"));
    EXPECT_EQ(cell(1, kolom::cos), QStringLiteral("0.9"));
    // Read in this walk already, so that it sizes on what the table shows.
    EXPECT_DOUBLE_EQ(basis(1).kW, 101.1);
    EXPECT_DOUBLE_EQ(basis(1).cosphi, 0.9);
    EXPECT_EQ(cell(1, kolom::gelijktijdigheid), QStringLiteral("0"));
}

TEST_F(ListQuestions, AThreePhaseInstrumentBecomes24VoltDcInTheSameWalk)
{
    row(1, "FT-1", "IA", "1");
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("will be corrected to 24 VDC"));
    ListWalk w = whole_walk();
    lees_script(w);
    EXPECT_EQ(cell(1, kolom::fasen), QStringLiteral("DC"));
    EXPECT_EQ(cell(1, kolom::spanning), QStringLiteral("24"));
    EXPECT_EQ(basis(1).Unet, 24);
    EXPECT_FALSE(basis(1).acdc_is_ac);
    EXPECT_DOUBLE_EQ(basis(1).nom_stroom, 0.02);
    EXPECT_NEAR(basis(1).kW, 24 * 0.02 / 1000, 1e-9);
    EXPECT_EQ(w.aantal_instrumenten, 1);
    EXPECT_EQ(services::opgegeven_zoek_woorden[1], QStringLiteral("FT-1"));
}

TEST_F(ListQuestions, TheScreenTipOpensItsHelpAndIsShownAgain)
{
    int opened = 0;
    QString key;
    services::set_help_opener([&] {
        ++opened;
        key = services::infoHelp.item_tag;
    });
    const int set = std::as_const(model::data_model().zlk_paramset)[1].afgeschermd;
    row(1, "P-1", "DOL", "11", {{kolom::afgeschermd, QString::number(set == 1 ? 2 : 1)}});
    test::ScriptedScope user;
    user->answer_message(2, QStringLiteral("the shielding in the table differs from the parameter set"));
    user->answer_message(7, QStringLiteral("the shielding in the table differs from the parameter set"));
    ListWalk w = whole_walk();
    lees_script(w);
    services::set_help_opener({});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(key, QStringLiteral("velmou5.StringGrid1,lijstkolom_afgeschermd"));
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_afscherming_indetabel_anders_danin_parmterset), 1);
}

}  // namespace
}  // namespace velmo::list
