// The lengths of the cables beside the zuded in the side-by-side wizard, typed as a user would:
// a whole number of metres is taken on OK, a text that is no whole number is refused and the row
// keeps its length, instead of being read up to its first wrong character; Cancel keeps the
// zuded's block.
#include "dialogs/ui/Wizard_naast_elkaar_al_form.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "typed_entry_driver.h"

namespace velmo::dialogs {
namespace {

class SideBySideEntry : public test::TypedEntryTest {
protected:
    void SetUp() override
    {
        for (const model::NoticeFlag flag : {model::NoticeFlag::getoond_form_naast_elkaar_info1, model::NoticeFlag::getoond_form_naast_elkaar_info2})
            model::zet_getoond(flag, 1);
    }
    static void TearDownTestSuite() { release_Wizard_naast_elkaar_al_form(); }
};

TEST_F(SideBySideEntry, LengthsTakeWholeMetresOnly)
{
    std::vector<test::TypedEntry> cases = {{"30", false, 30}, {"0", false, 0}, {"12,5", true}, {"12 m", true}, {"-3", true}};
    cases.insert(cases.end(), std::begin(test::not_numbers), std::end(test::not_numbers));
    for (const test::TypedEntry &entry : cases)
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(::testing::Message() << '"' << entry.typed << (ok ? "\" OK" : "\" Cancel"));
            model::lijst2 zuded = model::data_model().zlk_afgaand;
            model::lijst240 &block = zuded.wizard_naast_elkaar;
            block.aantal_ingevoerd = block.aantal_keuzen = 3;
            block.lengte[2] = 20;
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("Wizard_naast_elkaar_al_form"),
                          [&](platform::Form &form) { test::enter_and_close(form, user, "E_lengte2", entry, ok); });
            EXPECT_EQ(doe_Wizard_naast_elkaar_al_form(1, zuded), ok);
            EXPECT_EQ(zuded.wizard_naast_elkaar.lengte[2], ok && !entry.refused ? int(entry.value) : 20);
            EXPECT_EQ(driver.pending(), 0);
        }
}

// The refusal names the length by its column and row, as the user reads the table.
TEST_F(SideBySideEntry, ARefusedLengthIsNamedByItsColumnAndRow)
{
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    zuded.wizard_naast_elkaar.aantal_ingevoerd = zuded.wizard_naast_elkaar.aantal_keuzen = 3;
    user->answer_message(platform::ResultFirst, QStringLiteral("Length 3: \"abc\" is not accepted."));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Wizard_naast_elkaar_al_form"), [this](platform::Form &form) {
        test::type_keys(form, "E_lengte3", QStringLiteral("abc"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        user.verify_done();
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    EXPECT_TRUE(doe_Wizard_naast_elkaar_al_form(1, zuded));
}

} // namespace
} // namespace velmo::dialogs
