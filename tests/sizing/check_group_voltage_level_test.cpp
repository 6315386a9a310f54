// The supply voltage against the zuded and its type before a calculation, and the zuded's plain
// input values brought back into their ranges.
#include "check_pass_fixture.h"
#include "engineering/installation_standards.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

class VoltageLevelChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        zuded.dumax = 4;
        zuded.isolatie_extra = false;
        zuded.aardverspreidingsweerstand = 10;
        engineering::eenvande_Enormen_clr_all(zuded, -1);
        model::zet_getoond(NoticeFlag::getoond_hogespanning_engeen_extraisolatie, 1);
    }
    // The pass as a caller of the single-zuded module without a context runs it.
    bool run_loop_pass() { return run_pass(1, 0); }
};

const QString higher = QStringLiteral("Will Velmo++ select now a zuded which is suitable for a higher voltage?");

TEST_F(VoltageLevelChecks, HighVoltageOffersAHighVoltageType)
{
    struct Case { int unet; bool asked; };
    for (const Case &c : {Case{2499, false}, Case{2500, true}}) {
        model::reset_notice_flags();
        model::zet_getoond(NoticeFlag::getoond_hogespanning_engeen_extraisolatie, 1);
        base.Unet = c.unet;
        test::ScriptedScope user;
        if (c.asked)
            user->answer_message(second, QStringLiteral("Because of the higher voltage (2500V), it is advised to choose "
                                                        "a cabletype with the coding 3-30kV, from the zuded types list!"));
        run_loop_pass();
        EXPECT_EQ(user->messages().size(), c.asked ? 1u : 0u) << c.unet;
        EXPECT_EQ(zuded.velmotype_serienr, cu_xlpe);
    }
    // "Ja" in the ground: the type with serial number 200 and its defaults.
    model::reset_notice_flags();
    model::zet_getoond(NoticeFlag::getoond_hogespanning_engeen_extraisolatie, 1);
    base.Unet = 10000;
    zuded.legwijze = 6;
    zuded.grondweerstand_d = 1;
    zuded.grondvelmodiepte = 0.7;
    test::ScriptedScope user;
    user->answer_message(first, higher);
    run_loop_pass();
    ASSERT_EQ(zuded.velmotype_serienr, 200);
    const model::velmotype &row = model::velmotypen()[zuded.velmotype_volgnr];
    EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, row.velmomaxbedrijfstemp);
    EXPECT_EQ(zuded.isolatie_extra, row.isolatie_extra == 1 || row.isolatie_extra == 99);
    if (row.afscherming_aanwezig == 99) {
        EXPECT_EQ(zuded.afgeschermd, 20);
        EXPECT_EQ(zuded.aarde, 0);
    }
}

TEST_F(VoltageLevelChecks, LowVoltageWithAHighVoltageTypeAndTheListForm)
{
    const QString advice = QStringLiteral("Advice not to choose a zuded for higher voltage (coded with 3-30kV), with the "
                                          "voltage you selected! (400V)");
    // The aluminium type marked as a 3-30 kV type for this test.
    use_type(al_xlpe);
    model::velmotype &marked = model::velmotypen()[zuded.velmotype_volgnr];
    const model::velmotype before = marked;
    marked.spanningstype = 10;
    struct Restore {
        model::velmotype &row;
        model::velmotype saved;
        ~Restore() { row = saved; }
    } restore{marked, before};
    {
        // The zuded list's parameter sets only hear about it.
        test::ScriptedScope user;
        user->answer_message(first, advice);
        run_pass(5, 51, false);
        EXPECT_EQ(zuded.velmotype_serienr, al_xlpe);
        EXPECT_EQ(user->messages()[0].line2, QString());
        EXPECT_EQ(user->messages()[0].buttons.value(1), QString());
        EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
    }
    test::ScriptedScope user;
    user->answer_message(first, advice);
    run_pass();
    EXPECT_EQ(zuded.velmotype_serienr, cu_xlpe);
    EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, 90);
    EXPECT_EQ(user->messages()[0].line2,
              QStringLiteral("Will Velmo++ select now a zuded which is suitable for a lower voltage?"));
}

TEST_F(VoltageLevelChecks, LowVoltageNotices)
{
    {
        base.Unet = 24;
        base.fasen_is_3 = false;
        base.acdc_is_ac = false;
        base.nom_stroom = 22;
        zuded.dumax = 4;
        zuded.nul = 1;
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("You entered a rather low voltage."));
        run_pass();
        EXPECT_EQ(user->messages()[0].kind, services::soort_waarschuwing);
        run_pass();
    }
    base.Unet = 400;
    base.fasen_is_3 = true;
    base.acdc_is_ac = true;
    model::program_state().advanced_version_advancedmode = 1;
    zuded.lengte = 400;
    const QString tip = QStringLiteral("Info: You specified an installation with a relative low voltage (400 V) related "
                                       "to the zuded length 400 m.");
    struct Case { double current; int module, context; bool second_flag; bool shown; };
    const Case cases[] = {{16, 1, 17, true, true}, {10, 1, 17, true, false}, {16, 1, 17, false, false},
                          {16, 4, 42, true, false}, {16, 4, 41, true, true}};
    for (const Case &c : cases) {
        model::reset_notice_flags();
        model::zet_getoond(NoticeFlag::getoond_hogespanning_engeen_extraisolatie, 1);
        base.nom_stroom = c.current;
        test::ScriptedScope user;
        if (c.shown)
            user->answer_message(second, tip);
        // A long zuded with a larger current gets the voltage-drop supply tip as well.
        model::zet_getoond(NoticeFlag::getoond_voeding_nietop_kA_welgrotestroomafgaand, 1);
        model::zet_getoond(NoticeFlag::getoond_dunne_afscherming_kortsluitlengte, 1);
        run_pass(c.module, c.context, c.second_flag);
        EXPECT_EQ(user->messages().size(), c.shown ? 1u : 0u) << c.current << " " << c.module << " " << c.context;
        if (c.shown) {
            EXPECT_EQ(model::getoond(NoticeFlag::getoond_aanbevolen_spanning_per_lenge, c.module), 1);
        }
    }
}

TEST_F(VoltageLevelChecks, InputRanges)
{
    const QString length = QStringLiteral("The length must be between 0.01 and 99999 metres and will now be restored to a "
                                          "general value.");
    struct LengthCase { double length; double after; bool message; };
    for (const LengthCase &c : {LengthCase{0.005, 1, true}, LengthCase{150000, 20, true}, LengthCase{0.01, 0.01, false},
                                LengthCase{99999, 99999, false}}) {
        zuded.lengte = c.length;
        model::zet_getoond(NoticeFlag::getoond_dunne_afscherming_kortsluitlengte, 1);
        test::ScriptedScope user;
        if (c.message)
            user->answer_message(first, length);
        run_pass();
        EXPECT_DOUBLE_EQ(zuded.lengte, c.after);
    }
    zuded.lengte = 15;
    {
        zuded.dumax = 100;
        zuded.stroomvoerendeaders = -2;
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("The allowed voltage loss of the zuded must be between 0.005 to 99 %, "
                                                   "and will now be corrected to a general value."));
        run_pass();
        EXPECT_DOUBLE_EQ(zuded.dumax, 3);
        EXPECT_EQ(zuded.stroomvoerendeaders, 0);
    }
    {
        zuded.aardverspreidingsweerstand = 0;
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("The total grounding resistance is set to 0.0 Ω, but must be between "
                                                   "1 mΩ to 200 Ω, and will now be corrected to  1 Ω."));
        run_pass();
        EXPECT_DOUBLE_EQ(zuded.aardverspreidingsweerstand, 1);
    }
    // A harmonic share outside 0 to 100 % (a file or an import holds it; the window does not
    // take it) stops the run with the field named and stays as it was: put to zero it would
    // size the zuded as a load without harmonics.
    for (const int share : {101, 120, -1}) {
        zuded.harmonischen = share;
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("The \"Part 3rd harmonic\" of the zuded is %1 %, but must lie from 0 to "
                                                   "100 %.").arg(share));
        EXPECT_FALSE(run_pass());
        EXPECT_EQ(zuded.harmonischen, share);
        EXPECT_EQ(user->messages().front().line2, QStringLiteral("Nothing is calculated: enter a share from 0 to 100 %."));
    }
    zuded.harmonischen = 100;
    {
        test::ScriptedScope user;
        EXPECT_TRUE(run_pass());
        EXPECT_EQ(zuded.harmonischen, 100);
    }
    zuded.harmonischen = 0;
    // 500 Ω is corrected only in a TT system.
    zuded.aardverspreidingsweerstand = 500;
    {
        test::ScriptedScope user;
        run_pass();
        EXPECT_DOUBLE_EQ(zuded.aardverspreidingsweerstand, 500);
    }
    // In a TT system it is part of the fault loop: the run stops and the value stays as entered,
    // for a resistance put lower would let the device seem to disconnect.
    base.stelsel = 2;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("above 200 Ω the program does not work out the disconnection"));
    EXPECT_FALSE(run_pass());
    EXPECT_DOUBLE_EQ(zuded.aardverspreidingsweerstand, 500);
}

} // namespace
} // namespace velmo::sizing
