// The frequency converter's typed inputs, as a user types them: a number is taken on OK, a text
// that is no number (or a harmonics value that is no whole number) is refused and the copy keeps
// its value, Cancel keeps the circuit.
#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "typed_entry_driver.h"

#include <functional>

namespace velmo::dialogs {
namespace {

class VsdEntry : public test::TypedEntryTest {
protected:
    static void SetUpTestSuite()
    {
        TypedEntryTest::SetUpTestSuite();
        model::tonen_getoond_meldingen_variabelen(false);
    }
    static void TearDownTestSuite()
    {
        release_Edit_vsd_al_form();
        release_Edit_motorrendement_plus_al_form();
    }
};

TEST_F(VsdEntry, InputsTakeNumbersOnlyAndCancelKeeps)
{
    const struct {
        const char *control;
        double model::lijst516::*field;
        test::TypedEntry accepted;
    } inputs[] = {
        {"E_aanloopstroom", &model::lijst516::fo_aanloopstroom, {"3,5", false, 3.5}},
        {"E_fo_kortsl_begrenzing", &model::lijst516::fo_kortsl_begrenzing, {"1.5", false, 1.5}},
        {"E_cosinus", &model::lijst516::fo_arbeidsfactor, {"0,95", false, 0.95}},
    };
    const struct {
        const char *control;
        std::int32_t model::lijst516::*field;
    } harmonics[] = {{"CbB_harmonische_prim", &model::lijst516::fo_ingangsharmonischen},
                     {"CbB_harmonische_sec", &model::lijst516::fo_uitgangsharmonischen}};

    struct Case {
        const char *control;
        std::function<double(model::lijst516 &)> value;
        test::TypedEntry entry;
    };
    std::vector<Case> cases;
    for (const auto &input : inputs) {
        const auto value = [field = input.field](model::lijst516 &f) { return f.*field; };
        cases.push_back({input.control, value, input.accepted});
        for (const test::TypedEntry &entry : test::not_numbers)
            cases.push_back({input.control, value, entry});
    }
    for (const auto &h : harmonics) {
        const auto value = [field = h.field](model::lijst516 &f) { return double(f.*field); };
        for (const test::TypedEntry &entry : {test::TypedEntry{" 35", false, 35}, {"12,5", true}, {"abc", true}, {"", true}})
            cases.push_back({h.control, value, entry});
    }
    for (const Case &c : cases)
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.control << " \"" << c.entry.typed << (ok ? "\" OK" : "\" Cancel"));
            model::lijst1 base = model::data_model().basis_geg_afgaand;
            model::lijst2 zuded = model::data_model().zlk_afgaand;
            model::lijst5 device = model::data_model().schakeling_afgaand;
            device.circuit = 40;
            model::lijst516 &fo = device.freqomv;
            fo.fo_aanloopstroom = 1.2;
            fo.fo_kortsl_begrenzing = 1.8;
            fo.fo_arbeidsfactor = 0.9;
            fo.fo_ingangsharmonischen = 30;
            fo.fo_uitgangsharmonischen = 20;
            model::lijst516 before = fo;
            platform::ModalDriver driver;
            driver.expect(QStringLiteral("Edit_vsd_al_form"),
                          [&](platform::Form &form) { test::enter_and_close(form, user, c.control, c.entry, ok); });
            // Without the diagram every input is open, as from a zuded-list row.
            EXPECT_EQ(do_settings_vsd(1, base, zuded, device, false), ok);
            EXPECT_EQ(driver.pending(), 0);
            EXPECT_DOUBLE_EQ(c.value(fo), ok && !c.entry.refused ? c.entry.value : c.value(before));
        }
}

// A value chosen from a harmonics list is taken as a typed one is.
TEST_F(VsdEntry, AHarmonicsValueChosenFromTheList)
{
    model::lijst1 base = model::data_model().basis_geg_afgaand;
    model::lijst2 zuded = model::data_model().zlk_afgaand;
    model::lijst5 device = model::data_model().schakeling_afgaand;
    device.freqomv.fo_uitgangsharmonischen = 20;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_vsd_al_form"), [](platform::Form &form) {
        auto *list = form.require<QComboBox>(QStringLiteral("CbB_harmonische_sec"));
        const int item = list->findText(QStringLiteral("40"), Qt::MatchEndsWith);
        ASSERT_GE(item, 0);
        list->setCurrentIndex(item);
        Q_EMIT list->activated(item);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(do_settings_vsd(1, base, zuded, device, false));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(device.freqomv.fo_uitgangsharmonischen, 40);
}

} // namespace
} // namespace velmo::dialogs
