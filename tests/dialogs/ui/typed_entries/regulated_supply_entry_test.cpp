// The regulated supply's six inputs, typed as a user would: a number is taken on OK (the very
// short time typed in ms), a text that is no number is refused and the supply keeps its value,
// Cancel keeps the base data.
#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "typed_entry_driver.h"

namespace velmo::dialogs {
namespace {

class RegulatedSupplyEntry : public test::TypedEntryTest {
protected:
    static void TearDownTestSuite() { release_Edit_DCvoeding_al_form(); }
};

TEST_F(RegulatedSupplyEntry, InputsTakeNumbersOnlyAndCancelKeeps)
{
    const struct {
        const char *control;
        double model::lijst105::*field;
        double per_typed; // what one typed unit stores
    } inputs[] = {
        {"E_stroom_nom", &model::lijst105::stroom_nom, 1},     {"E_stroom_long", &model::lijst105::stroom_long, 1},
        {"E_stroom_short", &model::lijst105::stroom_short, 1}, {"E_stroom_veryshort", &model::lijst105::stroom_veryshort, 1},
        {"E_time_short", &model::lijst105::time_short, 1},     {"E_time_veryshort", &model::lijst105::time_veryshort, 0.001},
    };
    std::vector<test::TypedEntry> cases = {{"250,5", false, 250.5}};
    cases.insert(cases.end(), std::begin(test::not_numbers), std::end(test::not_numbers));
    for (const auto &input : inputs)
        for (const test::TypedEntry &entry : cases)
            for (const bool ok : {true, false}) {
                SCOPED_TRACE(::testing::Message() << input.control << " \"" << entry.typed << (ok ? "\" OK" : "\" Cancel"));
                model::lijst1 basis = model::data_model().basis_geg_afgaand;
                model::lijst5 device = model::data_model().schakeling_afgaand;
                basis.nom_stroom = 10;
                basis.DCvoeding = {.stroom_nom = 40, .stroom_long = 1.2, .stroom_short = 2, .stroom_veryshort = 6,
                                   .time_short = 5, .time_veryshort = 0.015};
                const model::lijst105 before = basis.DCvoeding;
                platform::ModalDriver driver;
                driver.expect(QStringLiteral("Edit_DCvoeding_al_form"),
                              [&](platform::Form &form) { test::enter_and_close(form, user, input.control, entry, ok); });
                EXPECT_EQ(doe_Edit_DCvoeding_al(1, basis, device, false), ok);
                model::lijst105 expected = before;
                if (ok && !entry.refused)
                    expected.*input.field = entry.value * input.per_typed;
                for (const auto &other : inputs)
                    EXPECT_DOUBLE_EQ(basis.DCvoeding.*other.field, expected.*other.field) << other.control;
                EXPECT_EQ(driver.pending(), 0);
            }
}

} // namespace
} // namespace velmo::dialogs
