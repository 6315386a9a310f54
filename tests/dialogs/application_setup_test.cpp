// Setting a circuit up for a special application, on the shipped type lists: the records each
// application leaves, the questions it asks and skips, and that every early end puts the four
// records back as they were.
#include "dialogs/application_setup.h"
#include "engineering/electrical_formulas.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::ResultFirst;
using platform::ResultSecond;
using platform::ResultThird;

class ApplicationSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::use_shipped_new_project());
        services::taal = 1;
        model::reset_notice_flags();
        model::project_globals().laatste_wizard_bedrading_gekozen = 0;
        const model::DataModel &m = model::data_model();
        b = m.basis_geg_afgaand;
        k = m.zlk_afgaand;
        k2 = m.zlk_afgaand_r2;
        s = m.schakeling_afgaand;
        b.stelsel = 1;
        b.Unet = 400;
        b.fasen_is_3 = true;
        b.acdc_is_ac = true;
        b.doeGeenKortsluitberekening = false;
        s.berekenenopbasisIbipvI2 = false;
        k.temp_core_maxbedrijfstemp = model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp;
    }

    void TearDown() override { model::project_globals().laatste_wizard_bedrading_gekozen = 0; }

    // The two wizard offers, declined.
    static void decline_wizards(platform::ScriptedInteraction &user)
    {
        user.answer_message(ResultSecond, QStringLiteral("wizard for the zuded type"));
        user.answer_message(ResultSecond, QStringLiteral("wizard for the protection device type"));
    }
    static void closing_notice(platform::ScriptedInteraction &user) { user.answer_message(ResultFirst, QStringLiteral("Please check these")); }

    bool run(int code)
    {
        return bepaal_velmo_aardenulafscherming_in_verband_met_speciaalvelmotype({1, 0, QString()}, code, b, k, k2, s, hulp);
    }
    static int serial_of_row(const model::lijst2 &zuded) { return model::velmotypen()[zuded.velmotype_volgnr].serienr; }

    model::lijst1 b;
    model::lijst2 k, k2;
    model::lijst5 s;
    ToepassingHulp hulp;
};

TEST_F(ApplicationSetup, ChargingPoleSetsThePhasesAndTheVoltage)
{
    const struct {
        int unet;
        bool three_phase;
        int answer;
        int expected_unet;
        bool expected_three_phase;
        bool phase_warning;
    } cases[] = {
        {400, true, ResultFirst, 230, false, true},
        {690, true, ResultFirst, engineering::omrekenen_3_naar_1fase_spanning(690), false, true},
        {230, false, ResultSecond, 400, true, false},
    };
    for (const auto &c : cases) {
        SetUp();
        b.Unet = c.unet;
        b.fasen_is_3 = c.three_phase;
        {
            test::ScriptedScope user;
            decline_wizards(*user);
            user->answer_message(c.answer, QStringLiteral("type C circuit breaker with ground fault detection"));
            if (c.phase_warning)
                user->answer_message(ResultFirst, QStringLiteral("changed the number of phases"));
            user->answer_message(ResultFirst, QStringLiteral("The zuded length will be set to 10"));
            closing_notice(*user);
            ASSERT_TRUE(run(toepassing::laadpaal)) << c.unet;
        }
        EXPECT_EQ(b.Unet, c.expected_unet);
        EXPECT_EQ(b.fasen_is_3, c.expected_three_phase);
        EXPECT_DOUBLE_EQ(b.nom_stroom, 16);
        EXPECT_TRUE(k.dubbele_legwijze);
        EXPECT_EQ(k.legwijze, 5);
        EXPECT_EQ(k2.legwijze, 6);
        EXPECT_DOUBLE_EQ(k2.lengte, 50);
        EXPECT_EQ(k.harmonischen, 15);
        EXPECT_EQ(s.veiligheidtype_serienr, 209);
        EXPECT_EQ(model::veiligheidtypen()[s.veiligheidtype_volgnr].serienr, 209);
        EXPECT_TRUE(s.aardlek);
        EXPECT_EQ(model::project_globals().laatste_wizard_bedrading_gekozen, toepassing::laadpaal);
    }
}

// Panel wiring keeps "no short-circuit calculation" and a deviating temperature without asking,
// and runs the wire at 80 % of its type's maximum temperature.
TEST_F(ApplicationSetup, PanelWiringRunsAtEightyPercent)
{
    const struct {
        int answer, serial, temperature;
    } cases[] = {{ResultFirst, 192, 0}, {ResultSecond, 190, 56}};
    for (const auto &c : cases) {
        SetUp();
        b.doeGeenKortsluitberekening = true;
        k.temp_core_maxbedrijfstemp = 50;
        {
            test::ScriptedScope user;
            decline_wizards(*user);
            user->answer_message(ResultFirst, QStringLiteral("IEC-60204 art 7.2.8"));
            user->answer_message(c.answer, QStringLiteral("XLPE 90 °C or of type PVC 70 °C"));
            user->answer_message(ResultFirst, QStringLiteral("80% conform the IEC 61439-1:2011"));
            user->answer_message(ResultSecond, QStringLiteral("laying in a tray, or are they mounted free"));
            closing_notice(*user);
            ASSERT_TRUE(run(toepassing::kastbedrading));
        }
        EXPECT_EQ(k.velmotype_serienr, c.serial);
        const int type_temperature = model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp;
        // 70 °C PVC wire runs at 56 °C; the shipped cross-linked wire likewise at 80 % of its own.
        EXPECT_EQ(k.temp_core_maxbedrijfstemp, c.temperature ? c.temperature : int(std::lround(0.8 * type_temperature))) << c.serial;
        EXPECT_TRUE(b.doeGeenKortsluitberekening);
        EXPECT_EQ(k.temp_amb, 35);
        EXPECT_EQ(k.legwijze, 4);
        EXPECT_EQ(k.naast_elkaar, 2);
        EXPECT_EQ(k.flexibel, 1);
        EXPECT_EQ(s.th_bev, 1);
        EXPECT_EQ(s.circuit, 51);
    }
}

TEST_F(ApplicationSetup, OverheadLinesByVoltageAndKind)
{
    // The message's second line: what the row's field takes and the value it keeps.
    const QString temperature = QStringLiteral("The field takes a whole number from -273 to 999 °C. It keeps 75 °C.");
    const QString voltage = QStringLiteral("The field takes a whole number from 1 to 500000 V. It keeps 400 V.");
    const struct {
        int code, unet;
        QStringList typed;
        int temperature, unet_after, serial;
        const char *name;
        QStringList refused = {};  // the field's message for each row that refuses its text
    } cases[] = {
        {toepassing::luchtlijn, 400, {QStringLiteral("200"), QStringLiteral("400")}, 200, 400, 3410, "overhead line"},
        {toepassing::op_mast, 400, {QStringLiteral("75"), QStringLiteral("400")}, 75, 400, 3430, "on poles"},
        {toepassing::op_mast, 1500, {QStringLiteral("200"), QStringLiteral("1500")}, 200, 1500, 3410, "on poles, 1500 V"},
        {toepassing::op_mast, 400, {QStringLiteral("999"), QStringLiteral("500000")}, 999, 500000, 3410, "at the fields' tops"},
        // A part of a degree is neither rounded nor dropped without a word.
        {toepassing::op_mast, 400, {QStringLiteral("80,4"), QStringLiteral("1500")}, 75, 1500, 3410,
         "voltage raised in the query", {temperature}},
        {toepassing::op_mast, 400, {QStringLiteral("hot"), QStringLiteral("")}, 75, 400, 3430, "no numbers keep the values",
         {temperature, voltage}},
        // Beyond what the windows take the project file would refuse to open again.
        {toepassing::op_mast, 400, {QStringLiteral("1000"), QStringLiteral("500001")}, 75, 400, 3430,
         "values beyond the fields keep them", {temperature, voltage}},
    };
    for (const auto &c : cases) {
        SetUp();
        b.Unet = c.unet;
        {
            test::ScriptedScope user;
            decline_wizards(*user);
            user->answer_values(c.typed, QStringLiteral("Free zuded in the air"));
            for (const QString &message : c.refused)
                user->answer_message(platform::ResultFirst, message);
            closing_notice(*user);
            ASSERT_TRUE(run(c.code)) << c.name;
            ASSERT_EQ(user->value_queries().size(), 1u);
        }
        EXPECT_EQ(k.temp_core_maxbedrijfstemp, c.temperature) << c.name;
        EXPECT_EQ(b.Unet, c.unet_after) << c.name;
        EXPECT_EQ(k.velmotype_serienr, c.serial) << c.name;
        EXPECT_EQ(serial_of_row(k), c.serial) << c.name;
        EXPECT_TRUE(k.een_aderig);
        EXPECT_EQ(k.aarde, 0);
    }
}

// Cancelling the closing notice undoes everything, also what the type wizard and the device
// wizard changed and the second route of the charging pole.
TEST_F(ApplicationSetup, CancelAtTheClosingNoticePutsEverythingBack)
{
    hulp.velmotype_wizard = [](model::lijst2 &zuded) {
        zuded.velmotype_serienr = 118;
        model::velmotype_serienr_naar_volgnr(1, 0, QString(), zuded, true);
        return true;
    };
    hulp.veiligheid_wizard = [](model::lijst1 &, model::lijst5 &device) {
        device.veiligheidtype_serienr = 200;
        model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, true);
        return true;
    };
    const model::lijst1 b0 = b;
    const model::lijst2 k0 = k, k20 = k2;
    const model::lijst5 s0 = s;
    {
        test::ScriptedScope user;
        user->answer_message(ResultFirst, QStringLiteral("wizard for the zuded type"));
        user->answer_message(ResultFirst, QStringLiteral("wizard for the protection device type"));
        user->answer_message(ResultSecond, QStringLiteral("type C circuit breaker with ground fault detection"));
        user->answer_message(ResultFirst, QStringLiteral("The zuded length will be set"));
        user->answer_message(ResultSecond, QStringLiteral("Please check these"));
        EXPECT_FALSE(run(toepassing::laadpaal));
    }
    EXPECT_EQ(k.velmotype_serienr, k0.velmotype_serienr);
    EXPECT_EQ(k.velmotype_volgnr, k0.velmotype_volgnr);
    EXPECT_EQ(k.legwijze, k0.legwijze);
    EXPECT_EQ(k2.legwijze, k20.legwijze);
    EXPECT_DOUBLE_EQ(k2.lengte, k20.lengte);
    EXPECT_EQ(s.veiligheidtype_serienr, s0.veiligheidtype_serienr);
    EXPECT_EQ(s.aardlek, s0.aardlek);
    EXPECT_EQ(b.fasen_is_3, b0.fasen_is_3);
    EXPECT_EQ(model::project_globals().laatste_wizard_bedrading_gekozen, toepassing::laadpaal) << "the last application stays set";
}

// The normal zuded changes nothing until another application was set; afterwards it resets.
TEST_F(ApplicationSetup, NormalZudedOnlyAfterAnotherApplication)
{
    k.legwijze = 6;
    {
        test::ScriptedScope user;
        user->answer_message(ResultFirst, QStringLiteral("You have not chosen here an application"));
        EXPECT_FALSE(run(toepassing::normaal));
    }
    EXPECT_EQ(k.legwijze, 6);
    model::project_globals().laatste_wizard_bedrading_gekozen = toepassing::schip;
    {
        test::ScriptedScope user;
        user->answer_message(ResultSecond, QStringLiteral("opted for a normal zuded application"));
        EXPECT_FALSE(run(toepassing::normaal));
    }
    EXPECT_EQ(k.legwijze, 6);
    {
        test::ScriptedScope user;
        user->answer_message(ResultFirst, QStringLiteral("opted for a normal zuded application"));
        decline_wizards(*user);
        closing_notice(*user);
        EXPECT_TRUE(run(toepassing::normaal));
    }
    EXPECT_EQ(k.legwijze, 3);
    EXPECT_EQ(k.velmotype_serienr, 100);
    EXPECT_EQ(k.naast_elkaar, 3);
}

// A zuded without a row of the type table is left as it is, without a question.
TEST_F(ApplicationSetup, ZudedWithoutATypeRowIsLeftAlone)
{
    for (const int row : {0, 2001}) {
        k.velmotype_volgnr = row;
        test::ScriptedScope user;
        EXPECT_FALSE(run(toepassing::schip));
        EXPECT_EQ(k.velmotype_volgnr, row);
        EXPECT_EQ(model::project_globals().laatste_wizard_bedrading_gekozen, 0);
    }
}

// The applications that take the first type made for them: the serial number follows that row,
// so that a saved project opens on the same type.
TEST_F(ApplicationSetup, FirstTypeOfTheApplicationKeepsItsSerial)
{
    const struct {
        int code;
        std::function<void(platform::ScriptedInteraction &)> answers;
    } cases[] = {
        {toepassing::accus, [](platform::ScriptedInteraction &u) { u.answer_message(ResultFirst, QStringLiteral("set to direct current")); }},
        {toepassing::startvelmo, [](platform::ScriptedInteraction &u) { u.answer_message(ResultFirst, QStringLiteral("only a short time")); }},
        {toepassing::supergeleidend,
         [](platform::ScriptedInteraction &u) { u.answer_message(ResultFirst, QStringLiteral("because of superconducting zuded")); }},
    };
    for (const auto &c : cases) {
        SetUp();
        {
            test::ScriptedScope user;
            decline_wizards(*user);
            c.answers(*user);
            closing_notice(*user);
            ASSERT_TRUE(run(c.code)) << c.code;
        }
        EXPECT_EQ(model::velmotypen()[k.velmotype_volgnr].toepassing, c.code);
        EXPECT_EQ(k.velmotype_serienr, serial_of_row(k)) << c.code;
        EXPECT_EQ(k.temp_core_maxbedrijfstemp, model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp);
    }
    EXPECT_TRUE(k.supergeleidend.is_supergeleidend);
    EXPECT_EQ(s.veiligheidtype_serienr, 250);
    EXPECT_FALSE(model::mag_tonen(model::NoticeFlag::getoond_supergeleidend_infoparameterswordeningesteld));
}

// Questions that depend on the records: IT is not asked for trace heating; a multi-core
// high-voltage zuded is not asked trefoil or flat, but cross-bonding is, until answered.
TEST_F(ApplicationSetup, QuestionsFollowTheRecords)
{
    b.stelsel = 3;
    s.magnetische_instelling = 10;  // the New's general 10 In ± 20 %
    s.automaat_tolerantie_magnetisch = 20;
    {
        test::ScriptedScope user;
        decline_wizards(*user);
        user->answer_message(ResultSecond, QStringLiteral("behind a transformer"));
        user->answer_message(ResultSecond, QStringLiteral("running via the ground"));
        closing_notice(*user);
        ASSERT_TRUE(run(toepassing::tracing));
    }
    EXPECT_EQ(b.stelsel, 3);
    EXPECT_DOUBLE_EQ(b.aanloopstroom, 7);
    EXPECT_EQ(s.veiligheidtype_serienr, 209);
    // The preset C breaker trips instantaneously between 5 and 10 In (IEC 60898-1).
    EXPECT_NEAR(s.magnetische_instelling * (1 - s.automaat_tolerantie_magnetisch / 100.0), 5, 0.06);
    EXPECT_NEAR(s.magnetische_instelling * (1 + s.automaat_tolerantie_magnetisch / 100.0), 10, 0.06);

    SetUp();
    int help_opened = 0;
    hulp.cross_bonding_help = [&help_opened] { ++help_opened; };
    {
        test::ScriptedScope user;
        decline_wizards(*user);
        user->answer_message(ResultSecond, QStringLiteral("in the ground, or in the air"));
        user->answer_message(ResultSecond, QStringLiteral("single cores, or is it a multi core"));
        user->answer_message(ResultThird, QStringLiteral("cross-bonding applied"));
        user->answer_message(ResultSecond, QStringLiteral("cross-bonding applied"));
        closing_notice(*user);
        ASSERT_TRUE(run(toepassing::hoogspanning));
    }
    EXPECT_EQ(help_opened, 1);
    EXPECT_FALSE(k.een_aderig);
    EXPECT_TRUE(k.MS_afgeschermd_nietcrossbonding);
    EXPECT_GE(k.afgeschermd, 1);
    EXPECT_EQ(k.aarde, 0);
    EXPECT_EQ(k.legwijze, 7);
    EXPECT_EQ(k.velmotype_serienr, 200);
    EXPECT_TRUE(k.isolatie_extra);
}

} // namespace
} // namespace velmo::dialogs
