// The motor efficiency tool's three inputs, typed as a user would: a number is taken, a text that
// is no number is refused at OK with the binder's message and the tool stays open on the value
// kept, so that a second OK stores what the tool stored without the typing.
#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "model/data_model.h"
#include "model/field_descriptor.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/record_fields.h"
#include "typed_entry_driver.h"

namespace velmo::dialogs {
namespace {

class MotorToolEntry : public test::TypedEntryTest {
protected:
    // The program's state is put back between tests: each test opens on the shipped New.
    void SetUp() override
    {
        ASSERT_TRUE(test::use_shipped_new_project());
        model::tonen_getoond_meldingen_variabelen(false);
        device = model::data_model().schakeling_afgaand;
        device.circuit = 10; // a motor on direct-on-line start
        start = model::data_model().basis_geg_afgaand;
        // A 400 V, 4-pole, 50 Hz IE3 motor of 7.5 kW drawing more than the standard motor.
        start.Unet = 400;
        start.fasen_is_3 = start.acdc_is_ac = true;
        start.freq = 50;
        start.rpm = 1500;
        start.IE = 3;
        start.kW = 7.5;
        start.nom_stroom = 16;
        start.cosphi = 0.8;
        start.motor_heeft_standaard_cos = false;
        start.motor_is_uit_standaard_reeks = false;
        // What OK stores when nothing is typed: the correction of the record's own values.
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_motorrendement_plus_al_form"),
                      [](platform::Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("B_close"))); });
        untyped = start;
        do_Tool_motorrendement(1, untyped, device);
    }
    static void TearDownTestSuite() { release_Edit_motorrendement_plus_al_form(); }
    model::lijst5 device;
    model::lijst1 start, untyped;
};

TEST_F(MotorToolEntry, InputsTakeNumbersOnlyAndCancelKeeps)
{
    ASSERT_NE(model::differing_fields(model::describe<model::lijst1>(), &start, &untyped), QStringList())
        << "OK stores the calculated correction";
    for (const char *input : {"E_kW", "E_stroom", "E_cosinus"})
        for (const test::TypedEntry &entry : test::not_numbers)
            for (const bool ok : {true, false}) {
                SCOPED_TRACE(::testing::Message() << input << " \"" << entry.typed << (ok ? "\" OK" : "\" Cancel"));
                model::lijst1 base = start;
                platform::ModalDriver driver;
                driver.expect(QStringLiteral("Edit_motorrendement_plus_al_form"),
                              [&](platform::Form &form) { test::enter_and_close(form, user, input, entry, ok); });
                do_Tool_motorrendement(1, base, device);
                EXPECT_EQ(driver.pending(), 0);
                const model::lijst1 &expected = ok ? untyped : start;
                EXPECT_EQ(model::differing_fields(model::describe<model::lijst1>(), &expected, &base), QStringList());
            }
}

// A current typed with a decimal comma is the nameplate current OK stores.
TEST_F(MotorToolEntry, TypedCurrentIsStored)
{
    model::lijst1 base = start;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_motorrendement_plus_al_form"), [this](platform::Form &form) {
        test::enter_and_close(form, user, "E_stroom", {"17,25", false}, true);
    });
    do_Tool_motorrendement(1, base, device);
    EXPECT_DOUBLE_EQ(base.nom_stroom, 17.25);
    EXPECT_LT(base.motorrendement_plus, untyped.motorrendement_plus) << "more current, less efficient";
}

} // namespace
} // namespace velmo::dialogs
