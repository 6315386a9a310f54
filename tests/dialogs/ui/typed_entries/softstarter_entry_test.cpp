// The soft starter's starting current, typed as a user would: a number is taken on OK, a text
// that is no number is refused and the record keeps its value, Cancel keeps the record.
#include "dialogs/ui/Edit_softstarter_al_form.h"
#include "model/data_model.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "typed_entry_driver.h"

namespace velmo::dialogs {
namespace {

class SoftStarterEntry : public test::TypedEntryTest {
protected:
    static void SetUpTestSuite()
    {
        TypedEntryTest::SetUpTestSuite();
        model::tonen_getoond_meldingen_variabelen(false);
    }
    static void TearDownTestSuite() { release_Edit_softstarter_al_form(); }
};

TEST_F(SoftStarterEntry, StartingCurrentTakesNumbersOnlyAndCancelKeeps)
{
    std::vector<test::TypedEntry> cases = {{"3,5", false, 3.5}, {"4e0", false, 4}};
    cases.insert(cases.end(), std::begin(test::not_numbers), std::end(test::not_numbers));
    for (const test::TypedEntry &entry : cases)
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(::testing::Message() << '"' << entry.typed << (ok ? "\" OK" : "\" Cancel"));
            model::lijst5 device = model::data_model().schakeling_afgaand;
            device.softst.ss_aanloopstroom = 2.5;
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("Edit_softstarter_al_form"), [&](platform::Form &form) {
                test::enter_and_close(form, user, "E_aanloopstroom", entry, ok);
            });
            EXPECT_EQ(do_settings_sofstarter(1, device), ok);
            const double expected = ok && !entry.refused ? entry.value : 2.5;
            EXPECT_DOUBLE_EQ(device.softst.ss_aanloopstroom, expected);
            EXPECT_EQ(driver.pending(), 0);
        }
}

// Enter ends the entry as OK does: "12abc" is refused and the dialog stays open on the kept value.
TEST_F(SoftStarterEntry, EnterRefusesAndKeepsTheDialogOpen)
{
    model::lijst5 device = model::data_model().schakeling_afgaand;
    device.softst.ss_aanloopstroom = 2.5;
    user->answer_message(platform::ResultFirst, QStringLiteral("\"12abc\""));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_softstarter_al_form"), [this](platform::Form &form) {
        test::type_keys(form, "E_aanloopstroom", QStringLiteral("12abc"));
        platform::press_key(form, Qt::Key_Return);
        user.verify_done();
        EXPECT_EQ(form.modal_result(), platform::modal_none);
        test::type_keys(form, "E_aanloopstroom", QStringLiteral("3"));
        platform::press_key(form, Qt::Key_Return);
    });
    EXPECT_TRUE(do_settings_sofstarter(1, device));
    EXPECT_DOUBLE_EQ(device.softst.ss_aanloopstroom, 3);
}

} // namespace
} // namespace velmo::dialogs
