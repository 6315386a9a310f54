/*
 * Exercises kies_belasting, which turns a power or a current into the nominal current, apparent
 * power and electrical power of a load. The circuit number selects the kind of load, and the
 * fixture's run() passes it on together with the power. Results come back in the same records that
 * hold the input, so a second run in a test starts from what the first one left. Expected values
 * are worked out again from the formulas, while a recorder collects the messages for bad input.
 */
#include "engineering/design_load.h"
#include "model/data_folders.h"
#include "model/program_state.h"
#include "model/data_model.h"
#include "platform/user_interaction.h"
#include "services/settings_access.h"

#include "message_recorder.h"
#include "support/scripted.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace velmo::engineering;
using velmo::test::MessageRecorder;

namespace {
const double sqrt3 = std::sqrt(3.0);
}

// Starts every test from one valid supply: 400 V, three-phase AC, 50 Hz, 1500 rpm, efficiency
// class IE3 and a power factor of 0.85. Tests change only what they are about.
class DesignLoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile f(dir.filePath("motor50.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A short series makes the rounding easy to follow: 7 kW goes up to 7.5, and 9 kW has no
        // size to go to.
        f.write("1.0\r\n5.5\r\n7.5\r\n");
        f.close();
        velmo::model::dir_data_alg = dir.path();
        b.Unet = 400;
        b.freq = 50;
        b.fasen_is_3 = true;
        b.acdc_is_ac = true;
        b.IE = 3;
        b.rpm = 1500;
        b.cosphi = 0.85;
    }
    void TearDown() override { velmo::model::program_state() = velmo::model::ProgramState(); }
    // Only the circuit and the power are set here. Voltage, power factor and current stay as the
    // previous run left them, which several tests rely on.
    void run(int circuit, double kw)
    {
        s.circuit = circuit;
        b.kW = kw;
        kies_belasting(1, 0, QString(), out_kw, out_ekw, b, k, s, stop);
    }
    MessageRecorder rec;
    QTemporaryDir dir;
    velmo::model::lijst1 b;
    velmo::model::lijst2 k;
    velmo::model::lijst5 s;
    double out_kw = 0, out_ekw = 0;
    bool stop = false;
};

// A three-phase motor: I = P / (√3·U·cosφ·η) with the standard size, cos φ and IE3 efficiency.
TEST_F(DesignLoad, ThreePhaseMotorFromTheStandardSeries)
{
    b.motor_is_uit_standaard_reeks = true;
    b.motor_heeft_standaard_cos = true;
    // Any non-zero value will do; it shows that the calculation resets the energy to 0.
    b.kWh = 12;
    run(10, 7);
    EXPECT_FALSE(stop);
    EXPECT_DOUBLE_EQ(b.kW, 7.5);
    EXPECT_DOUBLE_EQ(out_kw, 7.5);
    // The standard value 0.81 replaces the 0.85 from SetUp, and the current below is calculated
    // with it.
    EXPECT_DOUBLE_EQ(b.cosphi, 0.81);
    const double eta = 0.904;  // IEC 60034-30-1, IE3, 4 poles, 7.5 kW
    EXPECT_NEAR(out_ekw, 7.5 / eta, 1e-9);
    // The current includes the losses: 7500 / (1.732 · 400 · 0.81 · 0.904) is about 14.8 A. The
    // apparent power below is the shaft power divided by the power factor only.
    EXPECT_NEAR(b.nom_stroom, 7500 / (sqrt3 * 400 * 0.81 * eta), 1e-9);
    EXPECT_NEAR(b.kVA, 7.5 / 0.81, 1e-9);
    EXPECT_EQ(k.kriteriumgrens.motor_niveau, 0);
    EXPECT_DOUBLE_EQ(b.kWh, 0);
    EXPECT_TRUE(rec.messages.isEmpty());
}

// A single-phase motor: I = P / (U·cosφ·η), the efficiency 0.9 of the three-phase one.
TEST_F(DesignLoad, SinglePhaseMotorOutsideTheSeries)
{
    b.fasen_is_3 = false;
    b.Unet = 230;
    b.cosphi = 0.8;
    run(10, 2.2);
    EXPECT_DOUBLE_EQ(b.kW, 2.2);
    // The product is 0.7803, so the current is 2200 / (230 · 0.8 · 0.7803), about 15.3 A. Without
    // the series flag the 2.2 kW is used as entered.
    const double eta = 0.867 * 0.9;  // IE3, 4 poles, 2.2 kW
    EXPECT_NEAR(b.nom_stroom, 2200 / (230 * 0.8 * eta), 1e-9);
}

TEST_F(DesignLoad, MotorEfficiencyCorrections)
{
    run(45, 11);  // behind a shared converter: no losses here
    EXPECT_DOUBLE_EQ(out_ekw, 11);
    run(35, 11);
    EXPECT_DOUBLE_EQ(out_ekw, 11);
    // An efficiency above 1 would make the electrical power smaller than the shaft power, so it is
    // held at 1 and 11 kW stays 11 kW.
    b.motorrendement_plus = 20;  // lifts η above 1
    run(10, 11);
    EXPECT_DOUBLE_EQ(out_ekw, 11);
    b.motorrendement_plus = 0;
    s.freqomv.fo_rendement = 0.97;
    s.freqomv.fo_arbeidsfactor = 0.95;
    b.motor_heeft_standaard_cos = true;
    run(42, 11);
    // For circuit 42 the converter's power factor is used, even though the motor is set to its
    // standard one. The losses multiply: 11 / (0.914 · 0.985 · 0.97) is about 12.6 kW.
    EXPECT_DOUBLE_EQ(b.cosphi, 0.95);
    EXPECT_NEAR(out_ekw, 11 / (0.914 * 0.985 * 0.97), 1e-6);
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(DesignLoad, UnusableMotorEfficiencyFallsBackToTheTable)
{
    // A correction this large leaves no usable efficiency. The table value 0.914 is used instead,
    // with one message, and the calculation goes on.
    b.motorrendement_plus = -200;
    run(10, 11);
    EXPECT_FALSE(stop);
    EXPECT_NEAR(out_ekw, 11 / 0.914, 1e-9);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_TRUE(rec.messages[0].line1.startsWith("The motor efficiency is too small"));
}

TEST_F(DesignLoad, NoStandardMotorSize)
{
    b.motor_is_uit_standaard_reeks = true;
    // A marker value: when no size is found, the current and the entered power must both stay
    // untouched.
    b.nom_stroom = 3;
    // 9 kW lies above the largest listed size of 7.5 kW. The run stops, and the reason is left in
    // kriteriumgrens as well as in a message.
    run(10, 9);
    EXPECT_TRUE(stop);
    EXPECT_EQ(k.kriteriumgrens.s_keuze, "Motor");
    EXPECT_EQ(k.kriteriumgrens.i_keuze, 4);
    EXPECT_EQ(k.kriteriumgrens.motor_niveau, 999);
    EXPECT_DOUBLE_EQ(b.nom_stroom, 3);
    EXPECT_DOUBLE_EQ(b.kW, 9);
    ASSERT_EQ(rec.messages.size(), 1);
    EXPECT_EQ(rec.messages[0].line1, "No standard motor size was found.");
    ASSERT_FALSE(rec.progress_states.isEmpty());
    EXPECT_EQ(rec.progress_states.last(), velmo::platform::ProgressState::Error);
}

TEST_F(DesignLoad, MissingMotorListStops)
{
    // The folder does not exist, so the list cannot be read. That stops the run, unlike a bad
    // efficiency, which is only corrected.
    velmo::model::dir_data_alg = dir.filePath("absent");
    b.motor_is_uit_standaard_reeks = true;
    run(10, 5);
    EXPECT_TRUE(stop);
    EXPECT_EQ(rec.messages.size(), 2);
}

// Other loads given in kW: I = P / (√3·U·cosφ) and I = P / (U·cosφ); DC I = P / U.
TEST_F(DesignLoad, LoadsGivenInKw)
{
    run(51, 10);
    // In numbers: 10000 / (1.732 · 400 · 0.85) is about 17 A.
    EXPECT_NEAR(b.nom_stroom, 10000 / (sqrt3 * 400 * 0.85), 1e-9);
    EXPECT_NEAR(b.kVA, 10 / 0.85, 1e-12);
    run(0, 10);
    EXPECT_NEAR(b.nom_stroom, 10000 / (sqrt3 * 400 * 0.85), 1e-9);
    b.fasen_is_3 = false;
    b.Unet = 230;
    run(54, 2.3);
    EXPECT_NEAR(b.nom_stroom, 2300 / (230 * 0.85), 1e-9);
    EXPECT_DOUBLE_EQ(out_ekw, 2.3);
    b.acdc_is_ac = false;
    b.Unet = 24;
    // For DC the power factor plays no part, so 0 causes neither a message nor a division: 1200 W
    // / 24 V is 50 A, and kVA equals kW.
    b.cosphi = 0;
    run(51, 1.2);
    EXPECT_DOUBLE_EQ(b.nom_stroom, 50);
    EXPECT_DOUBLE_EQ(b.kVA, 1.2);
    EXPECT_TRUE(rec.messages.isEmpty());
}

TEST_F(DesignLoad, LoadGivenByItsCurrent)
{
    b.nom_stroom = 20;
    // A power of 0 with circuit 50 means the current is the input. 20 A at 400 V gives about 13.9
    // kVA, and times 0.85 about 11.8 kW.
    run(50, 0);
    EXPECT_DOUBLE_EQ(b.nom_stroom, 20);
    EXPECT_NEAR(b.kW, sqrt3 * 400 * 20 * 0.85 / 1000, 1e-9);
    EXPECT_DOUBLE_EQ(out_kw, b.kW);
    EXPECT_NEAR(b.kVA, sqrt3 * 400 * 20 / 1000, 1e-9);
}

TEST_F(DesignLoad, PvGeneratorAndUps)
{
    b.zonnepaneelomv.rendementomvormer = 0.95;
    run(60, 10);
    EXPECT_DOUBLE_EQ(out_kw, 10);
    // A generator delivers power, so the inverter efficiency multiplies instead of divides: 10 kW
    // becomes 9.5 kW, and the current follows from that.
    EXPECT_DOUBLE_EQ(out_ekw, 9.5);
    EXPECT_NEAR(b.nom_stroom, 9500 / (sqrt3 * 400 * 0.85), 1e-9);
    run(62, 100);
    EXPECT_NEAR(b.nom_stroom, 100000 / (sqrt3 * 400 * 0.85), 1e-9);
    run(65, 50);
    EXPECT_NEAR(b.nom_stroom, 50000 / (sqrt3 * 400 * 0.85), 1e-9);
}

TEST_F(DesignLoad, PvArraySizedFromItsConsumers)
{
    velmo::model::lijst77 &z = velmo::model::data_model().zonnepaneelopp;
    z.zon_bedrijfsurenafnemers = 12;
    z.zon_zonuren_perdag = 6;
    z.zon_omvormer_rendement = 0.9;
    z.zon_accurendement = 0.8;
    b.acdc_is_ac = false;
    b.fasen_is_3 = false;
    b.Unet = 48;
    run(61, 1);
    // 12 hours of use on 6 hours of sun doubles the 1 kW, and both efficiencies raise it to about
    // 2.78 kW. The current below leaves out the inverter: 2000 / 0.8 / 48 is about 52 A.
    EXPECT_NEAR(out_ekw, 1 * 12 / 6.0 / 0.9 / 0.8, 1e-12);
    EXPECT_NEAR(b.nom_stroom, 1000 * 12 / 6.0 / 0.8 / 48, 1e-9);
    // The sun hours are a divisor, so zero has to stop the run with one message and leave the
    // current at its marker 7.
    z.zon_zonuren_perdag = 0;
    b.nom_stroom = 7;
    run(61, 1);
    EXPECT_TRUE(stop);
    EXPECT_DOUBLE_EQ(b.nom_stroom, 7);
    EXPECT_EQ(rec.messages.size(), 1);
    // This record belongs to the global data model, which TearDown does not reset.
    z = velmo::model::lijst77();
}

// Bad input: the guards correct and report, nothing divides by zero.
TEST_F(DesignLoad, BadInputIsGuarded)
{
    // The replacement for a missing voltage is read from this setting, so it is fixed here to make
    // the 400 V below predictable.
    velmo::services::write_to_registry(velmo::services::keyname_registry_tbv_generalsettings, "Voltage_LS", "400");
    b.Unet = 0;
    run(51, 10);
    EXPECT_EQ(b.Unet, 400);
    EXPECT_NEAR(b.nom_stroom, 10000 / (sqrt3 * 400 * 0.85), 1e-9);
    ASSERT_EQ(rec.messages.size(), 2);
    EXPECT_TRUE(rec.messages[0].line1.startsWith("Program error nr 99223-6876, (divide by zero)"));

    rec.messages.clear();
    b.cosphi = 0;
    run(51, 10);
    EXPECT_NEAR(b.nom_stroom, 10000 / (sqrt3 * 400 * 0.85), 1e-9);
    EXPECT_DOUBLE_EQ(b.cosphi, 0.85);
    EXPECT_NEAR(b.kVA, 10 / 0.85, 1e-12);
    ASSERT_EQ(rec.messages.size(), 1);  // one fault, one message
    EXPECT_TRUE(rec.messages[0].line1.startsWith("The power factor is too small ("));

    // Both at once, for every kind of load: each fault is reported once (the voltage guard
    // adds what it chose).
    for (int circuit : {51, 10, 50, 54, 62}) {
        rec.messages.clear();
        b.Unet = 0;
        b.cosphi = 0;
        // All three inputs are set again on each pass because a run corrects or overwrites them.
        // Circuit 50 also needs the current, as it works back from it.
        b.nom_stroom = 20;
        run(circuit, 10);
        EXPECT_EQ(b.Unet, 400);
        EXPECT_DOUBLE_EQ(b.cosphi, 0.85);
        EXPECT_EQ(rec.texts().filter("power factor").size(), 1) << circuit << rec.texts().join('\n').toStdString();
        EXPECT_EQ(rec.texts().filter("divide by zero").size(), 1) << circuit;
        EXPECT_EQ(rec.messages.size(), 3) << circuit;
    }
    EXPECT_NEAR(b.nom_stroom, 10000 / (sqrt3 * 400 * 0.85), 1e-9);

    rec.messages.clear();
    // A negative power is not refused for this load: the sign carries through to a current of
    // about -17 A.
    run(51, -10);
    EXPECT_TRUE(std::isfinite(b.nom_stroom));
    EXPECT_NEAR(b.nom_stroom, -10000 / (sqrt3 * 400 * 0.85), 1e-9);
    run(10, -3);
    EXPECT_TRUE(std::isfinite(b.nom_stroom));
    EXPECT_FALSE(stop);
}

// With the standard series a power of zero or below is not a motor of the smallest size: it
// is reported and corrected to 10 kW, which the shipped IEC series rounds up to 11 kW.
TEST_F(DesignLoad, InvalidPowerWithTheStandardSeriesIsReported)
{
    velmo::model::dir_data_alg = QStringLiteral(VELMO_SOURCE_DATA_DIR "/DataAlg");
    b.motor_is_uit_standaard_reeks = true;
    velmo::test::ScriptedScope user;
    // NaN is included because every ordered comparison with it is false, so a simple test for too
    // small or too large could let it through.
    for (double kw : {-5.0, 0.0, std::nan("")}) {
        user->answer_message(velmo::platform::ResultFirst,
                             "The entered power must be between 0.00009 to 450000 kW, and will now be corrected to a "
                             "general value.");
        run(10, kw);
        // Checked within the loop, so that each value has to bring up its own message.
        user.verify_done();
        EXPECT_FALSE(stop) << kw;
        EXPECT_DOUBLE_EQ(b.kW, 11) << kw;
    }
    run(10, 0.06);  // the smallest listed motor stays a valid request, without a message
    EXPECT_DOUBLE_EQ(b.kW, 0.06);
    // Still the three messages from the loop, which shows that 0.06 kW added none.
    EXPECT_EQ(user->messages().size(), 3u);
}
