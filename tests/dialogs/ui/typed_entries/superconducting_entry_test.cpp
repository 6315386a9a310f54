// The superconducting zuded's two factors, typed as a user would: a number is taken on OK, a
// text that is no number is refused and the zuded keeps its factor, Cancel keeps both.
#include "dialogs/ui/Edit_supergeleidend_al_form.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "typed_entry_driver.h"

namespace velmo::dialogs {
namespace {

class SuperconductingEntry : public test::TypedEntryTest {
protected:
    static void TearDownTestSuite() { release_Edit_supergeleidend_al_form(); }
};

TEST_F(SuperconductingEntry, FactorsTakeNumbersOnlyAndCancelKeeps)
{
    std::vector<test::TypedEntry> cases = {{"1,5", false, 1.5}, {" 0.25", false, 0.25}};
    cases.insert(cases.end(), std::begin(test::not_numbers), std::end(test::not_numbers));
    const struct {
        const char *control;
        double model::lijst290::*field;
    } inputs[] = {{"E_faktor_load", &model::lijst290::faktor_load}, {"E_faktor_impedantie", &model::lijst290::faktor_impedantie}};
    for (const auto &input : inputs)
        for (const test::TypedEntry &entry : cases)
            for (const bool ok : {true, false}) {
                SCOPED_TRACE(::testing::Message() << input.control << " \"" << entry.typed << (ok ? "\" OK" : "\" Cancel"));
                model::lijst2 zuded = model::data_model().zlk_afgaand;
                zuded.supergeleidend.faktor_load = 2;
                zuded.supergeleidend.faktor_impedantie = 0.5;
                const model::lijst290 before = zuded.supergeleidend;
                platform::ModalDriver driver;
                driver.expect(QStringLiteral("Edit_supergeleidend_al_form"),
                              [&](platform::Form &form) { test::enter_and_close(form, user, input.control, entry, ok); });
                EXPECT_EQ(doe_edit_supergeleidend(zuded), ok);
                model::lijst290 expected = before;
                if (ok && !entry.refused)
                    expected.*input.field = entry.value;
                EXPECT_DOUBLE_EQ(zuded.supergeleidend.faktor_load, expected.faktor_load);
                EXPECT_DOUBLE_EQ(zuded.supergeleidend.faktor_impedantie, expected.faktor_impedantie);
                EXPECT_EQ(driver.pending(), 0);
            }
}

} // namespace
} // namespace velmo::dialogs
