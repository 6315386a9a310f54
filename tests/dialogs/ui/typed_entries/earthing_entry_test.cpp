// The earthing dialog's two earth resistances, typed as a user would: a number is taken when
// the dialog closes, a text that is no number is refused and the zuded keeps its resistance.
// The dialog has no Cancel: its close box stores as OK does, and refuses a text left first.
#include "dialogs/ui/Edit_spanningsstelsel_al_form.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "typed_entry_driver.h"

namespace velmo::dialogs {
namespace {

class EarthingEntry : public test::TypedEntryTest {
protected:
    static void TearDownTestSuite() { release_Edit_spanningsstelsel_al_form(); }
    void SetUp() override
    {
        saved_land = services::land;
        services::land = 0;
        basis = model::data_model().basis_geg_afgaand;
        basis.stelsel = 2; // TT: the earth electrode's resistance is shown
        basis.aanraak_veilig = 2;
        zlk = model::data_model().zlk_afgaand;
        zlk.aardverspreidingsweerstand = 10;
        zlk.extraAardedraadweerstand_R = 0.5;
    }
    void TearDown() override { services::land = saved_land; }
    model::lijst1 basis;
    model::lijst2 zlk;
    int saved_land = 0;
};

const struct {
    const char *control;
    double model::lijst2::*field;
} earth_inputs[] = {
    {"E_aardverspreidingsweerstand", &model::lijst2::aardverspreidingsweerstand},
    {"E_extraAardedraadweerstand_R", &model::lijst2::extraAardedraadweerstand_R},
};

TEST_F(EarthingEntry, ResistancesTakeNumbersOnly)
{
    std::vector<test::TypedEntry> cases = {{"12,5", false, 12.5}};
    cases.insert(cases.end(), std::begin(test::not_numbers), std::end(test::not_numbers));
    for (const auto &input : earth_inputs)
        for (const test::TypedEntry &entry : cases) {
            SCOPED_TRACE(::testing::Message() << input.control << " \"" << entry.typed << '"');
            model::lijst2 k = zlk;
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("Edit_spanningsstelsel_al_form"),
                          [&](platform::Form &form) { test::enter_and_close(form, user, input.control, entry, true); });
            do_voorbereiden_en_openen_aanrakingsveilig(1, 1, basis, k);
            model::lijst2 expected = zlk;
            if (!entry.refused)
                expected.*input.field = entry.value;
            for (const auto &other : earth_inputs)
                EXPECT_DOUBLE_EQ(k.*other.field, expected.*other.field) << other.control;
            EXPECT_EQ(driver.pending(), 0);
        }
}

TEST_F(EarthingEntry, CloseBoxRefusesATextLeftInAField)
{
    user->answer_message(platform::ResultFirst, QStringLiteral("\"12abc\""));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_spanningsstelsel_al_form"), [](platform::Form &form) {
        test::type_keys(form, "E_aardverspreidingsweerstand", QStringLiteral("12abc"));
        form.reject();
    });
    do_voorbereiden_en_openen_aanrakingsveilig(1, 1, basis, zlk);
    EXPECT_DOUBLE_EQ(zlk.aardverspreidingsweerstand, 10);
}

} // namespace
} // namespace velmo::dialogs
