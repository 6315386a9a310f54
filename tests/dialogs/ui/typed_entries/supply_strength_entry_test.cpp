// The supply-strength dialog's typed inputs, as a user types them: the first field holds the
// supply dip under the dip choice and the maximum current under the known-power choice; a number
// is taken on OK (the unlimited copies follow), a text that is no number is refused and the
// working copy keeps its value, Cancel keeps the caller's base data.
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "typed_entry_driver.h"

#include <functional>

namespace velmo::dialogs {
namespace {

class SupplyStrengthEntry : public test::TypedEntryTest {
protected:
    static void TearDownTestSuite() { release_Edit_voedingskracht_al_form(); }
    // OK checks the currents against the settable maximum a New publishes.
    void SetUp() override { ASSERT_TRUE(test::use_shipped_new_project()); }
};

// The fields a typed input may change, to check that it changes its own only.
struct Supply {
    double dip, max, max_unlimited, min, min_unlimited, rx;
    bool rx_standard;
    bool operator==(const Supply &) const = default;
};
Supply supply_of(const model::lijst1 &b)
{
    return {b.kortsluit_spanningsdaling_voeding, b.kortsluitvermogen_voeding_max, b.kortsluitvermogen_voeding_max_onbegrensd,
            b.kortsluitvermogen_voeding_min, b.kortsluitvermogen_voeding_min_onbegrensd, b.RX, b.RX_is_standaard};
}
std::ostream &operator<<(std::ostream &out, const Supply &s)
{
    return out << "dip " << s.dip << " max " << s.max << '/' << s.max_unlimited << " min " << s.min << '/' << s.min_unlimited
               << " R/X " << s.rx << (s.rx_standard ? " standard" : "");
}

TEST_F(SupplyStrengthEntry, InputsTakeNumbersOnlyAndFollowTheChoice)
{
    const Supply before{20, 20, 20, 10, 10, 0.3, false};
    const struct {
        const char *control;
        int choice;
        test::TypedEntry accepted;
        std::function<void(Supply &, double)> takes;
    } inputs[] = {
        {"E_kortsluitvermogen_voeding_max_envoedingsdaling", 0, {"15,5", false, 15.5}, [](Supply &s, double v) { s.dip = v; }},
        {"E_kortsluitvermogen_voeding_max_envoedingsdaling", 1, {"25", false, 25},
         [](Supply &s, double v) { s.max = s.max_unlimited = v; }},
        {"E_kortsluitvermogen_voeding_min", 1, {"5,5", false, 5.5}, [](Supply &s, double v) { s.min = s.min_unlimited = v; }},
        {"E_RX", 1, {"0,4", false, 0.4}, [](Supply &s, double v) { s.rx = v; }},
        {"E_RX", 1, {"0", false, 0}, [](Supply &s, double v) {
             s.rx = v;
             s.rx_standard = true;
         }},
    };
    for (const auto &input : inputs) {
        std::vector<test::TypedEntry> cases = {input.accepted};
        cases.insert(cases.end(), std::begin(test::not_numbers), std::end(test::not_numbers));
        for (const test::TypedEntry &entry : cases)
            for (const bool ok : {true, false}) {
                SCOPED_TRACE(::testing::Message() << input.control << " choice " << input.choice << " \"" << entry.typed
                                                  << (ok ? "\" OK" : "\" Cancel"));
                model::DataModel &m = model::data_model();
                model::lijst1 basis = m.basis_geg_afgaand;
                model::lijst2 zuded = m.zlk_afgaand;
                model::lijst5 device = m.schakeling_afgaand;
                basis.doeGeenKortsluitberekening = false;
                basis.keuze_kortsluitvermogen_voeding = input.choice;
                basis.kortsluit_spanningsdaling_voeding = before.dip;
                basis.kortsluitvermogen_voeding_max = basis.kortsluitvermogen_voeding_max_onbegrensd = before.max;
                basis.kortsluitvermogen_voeding_min = basis.kortsluitvermogen_voeding_min_onbegrensd = before.min;
                basis.RX = before.rx;
                basis.RX_is_standaard = before.rx_standard;
                platform::ModalDriver driver;
                driver.expect(QStringLiteral("Edit_voedingskracht_al_form"),
                              [&](platform::Form &form) { test::enter_and_close(form, user, input.control, entry, ok); });
                doe_Edit_voedingskracht(1, 0, QString(), 0, 0, basis, zuded, device, false);
                EXPECT_EQ(driver.pending(), 0);
                Supply expected = before;
                if (ok && !entry.refused)
                    input.takes(expected, entry.value);
                EXPECT_EQ(supply_of(basis), expected);
                EXPECT_EQ(basis.keuze_kortsluitvermogen_voeding, input.choice);
            }
    }
}

} // namespace
} // namespace velmo::dialogs
