// The rules of the protection device data dialog without its window, on types of the shipped
// protection list: range corrections, what the read-back takes, the default and previous
// settings.
#include "dialogs/device_data.h"

#include "model/data_model.h"
#include "model/lijst5.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "support/shipped_new_project.h"

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

class DeviceDataRules : public ::testing::Test {
protected:
    void SetUp() override { test::use_shipped_new_project(); }

    // The outgoing device with the type of serial number `serial`.
    static model::lijst5 device_of(int serial)
    {
        model::lijst5 device = model::data_model().schakeling_afgaand;
        device.veiligheidtype_serienr = serial;
        model::veiligheidtype_serienr_naar_volgnr(1, 0, QString(), device, false);
        EXPECT_EQ(model::veiligheidtypen()[device.veiligheidtype_volgnr].serienr, serial);
        return device;
    }
    static DeviceDialogSetting setting(int level = 2, bool celsius = true) { return {.module = 1, .display_level = level, .celsius = celsius, .language = 1}; }
};

// A time shift outside its range takes the nearer limit (the lower one for anything but a
// value from 20 up); an inverse curve's multiplier starts at 0.1. K lies within 0.05 to 100.
TEST_F(DeviceDataRules, OutOfRangeValuesTakeTheirLimits)
{
    const struct {
        int serial;
        double typed, taken;
        bool corrected;
    } shifts[] = {{240, 25, 20, true}, {240, -1, 0, true}, {240, 0, 0, false}, {240, 20, 20, false},
                  {260, 0.05, 0.1, true}, {260, 0.1, 0.1, false}, {260, 19.99995, 19.99995, false}, {260, 21, 20, true}};
    for (const auto &c : shifts) {
        double value = c.typed;
        const RangeCorrection r = correct_time_shift(device_of(c.serial), value);
        EXPECT_EQ(r.corrected, c.corrected) << c.serial << " " << c.typed;
        EXPECT_DOUBLE_EQ(value, c.taken) << c.serial << " " << c.typed;
    }
    const struct {
        double typed, taken;
        bool corrected;
    } ks[] = {{0.049, 0.05, true}, {0.05, 0.05, false}, {100, 100, false}, {100.0001, 100, true}, {-3, 0.05, true}};
    for (const auto &c : ks) {
        double value = c.typed;
        EXPECT_EQ(correct_inverse_k(value).corrected, c.corrected) << c.typed;
        EXPECT_DOUBLE_EQ(value, c.taken) << c.typed;
    }
}

// The read-back: a tolerance outside 2 to 50 % takes the record's default without a word; a
// cabinet temperature equal to the type's calibration temperature is stored as the standard
// (99); a temperature typed in °F is stored in °C.
TEST_F(DeviceDataRules, ReadBackTakesTolerancesAndTemperatures)
{
    const struct {
        int tolerance, stored;
    } tolerances[] = {{1, -1}, {2, 2}, {50, 50}, {51, -1}};
    for (const auto &c : tolerances) {
        model::lijst5 device = device_of(240);
        DeviceControls controls = fill_device_controls(setting(), model::data_model().basis_geg_afgaand, device);
        device.automaat_tolerantie_magnetisch = c.tolerance;
        device.automaat_tolerantie_instantaneous = c.tolerance;
        read_back(setting(), controls, false, device);
        const int expected_magnetic = c.stored < 0 ? device.automaat_tolerantie_magnetisch_default : c.stored;
        const int expected_instantaneous = c.stored < 0 ? device.automaat_tolerantie_instantaneous_default : c.stored;
        EXPECT_EQ(device.automaat_tolerantie_magnetisch, expected_magnetic) << c.tolerance;
        EXPECT_EQ(device.automaat_tolerantie_instantaneous, expected_instantaneous) << c.tolerance;
    }
    const struct {
        bool celsius;
        const char *typed;
        int stored;
    } temperatures[] = {{true, "40", 99}, {true, "45", 45}, {false, "104", 99}, {false, "131", 55}};
    for (const auto &c : temperatures) {
        model::lijst5 device = device_of(240);  // calibrated at 40 °C
        DeviceControls controls = fill_device_controls(setting(2, c.celsius), model::data_model().basis_geg_afgaand, device);
        controls.temp_panel.item = -1;
        controls.temp_panel.text = QString::fromLatin1(c.typed);
        read_back(setting(2, c.celsius), controls, false, device);
        EXPECT_EQ(device.temp_panel, c.stored) << c.typed;
    }
}

// Default settings choose class 10 for a trip-class device and curve 1 for an inverse relay
// whose type leaves the curve open; the previous values after a fuse put an adjustable
// magnetic release on 20 × In.
TEST_F(DeviceDataRules, DefaultAndPreviousSettings)
{
    const model::lijst1 &base = model::data_model().basis_geg_afgaand;
    model::lijst5 motor = device_of(237);
    DeviceControls controls = fill_device_controls(setting(), base, motor);
    ASSERT_TRUE(controls.tripclass.shown);
    controls.tripclass.item = 0;
    apply_default_settings(setting(), base, base, motor, controls);
    EXPECT_EQ(controls.tripclass.item, trip_class_item(10));

    model::lijst5 relay = device_of(260);
    controls = fill_device_controls(setting(), base, relay);
    EXPECT_EQ(controls.inversetimetype.item, 0);
    apply_default_settings(setting(), base, base, relay, controls);
    EXPECT_EQ(controls.inversetimetype.item, 1);
    EXPECT_EQ(relay.inversetimetype, 1);

    model::lijst5 previous = device_of(1362);
    previous.magnetische_instelling = 1000;
    model::lijst5 breaker = device_of(240);
    controls = fill_device_controls(setting(), base, breaker);
    apply_previous_values(setting(), previous, breaker, controls);
    EXPECT_EQ(controls.magnetisch.text.trimmed(), QStringLiteral("20"));
}

} // namespace
} // namespace velmo::dialogs
