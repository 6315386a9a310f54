// The electronic trip's settings, typed as a user would: a number is taken when the dialog
// closes, a text that is no number is refused and the setting keeps its value. The dialog has
// no Cancel: its close box stores as OK does, and refuses a text left in a field first.
#include "dialogs/ui/Edit_electronictrip_al_form.h"
#include "model/data_model.h"
#include "model/lijst5.h"
#include "typed_entry_driver.h"

namespace velmo::dialogs {
namespace {

class ElectronicTripEntry : public test::TypedEntryTest {
protected:
    static void TearDownTestSuite() { release_Edit_electronictrip_al_form(); }
    static model::lijst5 trip_device()
    {
        model::lijst5 d = model::data_model().schakeling_afgaand;
        d.dt_t4 = 10000;
        d.dt_t3 = 10;
        d.dt_t2 = 0.2;
        d.dt_t1 = 0.1;
        d.dt_i4 = 1.05;
        d.dt_i2 = 4;
        d.dt_i1 = 10;
        d.automaat_marge_electrtrip_release = 7;
        return d;
    }
};

const struct {
    const char *control;
    double model::lijst5::*field;
} trip_inputs[] = {
    {"E_t4", &model::lijst5::dt_t4}, {"E_t3", &model::lijst5::dt_t3}, {"E_t2", &model::lijst5::dt_t2},
    {"E_t1", &model::lijst5::dt_t1}, {"E_i4", &model::lijst5::dt_i4}, {"E_i2", &model::lijst5::dt_i2},
    {"E_i1", &model::lijst5::dt_i1}, {"E_automaat_marge_electrtrip_release", &model::lijst5::automaat_marge_electrtrip_release},
};

TEST_F(ElectronicTripEntry, SettingsTakeNumbersOnly)
{
    std::vector<test::TypedEntry> cases = {{"2,5", false, 2.5}};
    cases.insert(cases.end(), std::begin(test::not_numbers), std::end(test::not_numbers));
    for (const auto &input : trip_inputs)
        for (const test::TypedEntry &entry : cases) {
            SCOPED_TRACE(::testing::Message() << input.control << " \"" << entry.typed << '"');
            model::lijst5 device = trip_device();
            const model::lijst5 before = device;
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("Edit_electronictrip_al_form"),
                          [&](platform::Form &form) { test::enter_and_close(form, user, input.control, entry, true); });
            do_Edit_electronictrip(device);
            model::lijst5 expected = before;
            if (!entry.refused)
                expected.*input.field = entry.value;
            for (const auto &other : trip_inputs)
                EXPECT_DOUBLE_EQ(device.*other.field, expected.*other.field) << other.control;
            EXPECT_EQ(driver.pending(), 0);
        }
}

// The close box ends the entry as OK does: "12abc" left in a field is refused, never read as 12.
TEST_F(ElectronicTripEntry, CloseBoxRefusesATextLeftInAField)
{
    model::lijst5 device = trip_device();
    user->answer_message(platform::ResultFirst, QStringLiteral("\"12abc\""));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_electronictrip_al_form"), [](platform::Form &form) {
        test::type_keys(form, "E_i1", QStringLiteral("12abc"));
        form.reject();
    });
    do_Edit_electronictrip(device);
    EXPECT_DOUBLE_EQ(device.dt_i1, 10);
}

} // namespace
} // namespace velmo::dialogs
