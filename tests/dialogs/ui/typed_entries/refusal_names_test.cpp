// A refused entry names its field as the user knows it, in the user's language, also where no
// label of its row names it: the step-up transformer's power and secondary voltage sit beside
// their units only, the regulated supply's durations beside a factor of In. The names follow a
// change of language in a dialog already made.
#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "texts/ui/screen_texts.h"
#include "typed_entry_driver.h"

#include <functional>

namespace velmo::dialogs {
namespace {

class RefusalNames : public test::TypedEntryTest {
protected:
    static void SetUpTestSuite()
    {
        TypedEntryTest::SetUpTestSuite();
        model::program_state().trafomodule_verbonden_afgaand = false;
    }
    static void TearDownTestSuite()
    {
        services::taal = 1;
        release_Edit_stepuptrafo_al_form();
        release_Edit_DCvoeding_al_form();
    }
};

void open_stepup()
{
    model::DataModel &m = model::data_model();
    m.basis_geg_trafo.Unet = 400;
    m.basis_geg_trafo.fasen_is_3 = true;
    model::lijst1 basis = m.basis_geg_afgaand;
    basis.Unet = 400;
    basis.fasen_is_3 = true;
    model::lijst5 device = m.schakeling_afgaand;
    device.stepup.kVA = 100;
    device.stepup.keuze_RX_berekenen_uitUK = true;
    device.stepup.keuze_RX_opgegeven = false;
    device.stepup.uk = 4;
    device.stepup.kortsluitverlies = 1750;
    do_stepup(1, 0, QString(), basis, m.zlk_afgaand, device, false, 100);
}

void open_regulated_supply()
{
    model::lijst1 basis = model::data_model().basis_geg_afgaand;
    model::lijst5 device = model::data_model().schakeling_afgaand;
    basis.nom_stroom = 10;
    basis.DCvoeding = {.stroom_nom = 40, .stroom_long = 1.2, .stroom_short = 2, .stroom_veryshort = 6, .time_short = 5,
                       .time_veryshort = 0.015};
    doe_Edit_DCvoeding_al(1, basis, device, false);
}

TEST_F(RefusalNames, FieldsWithoutANamingLabelAreNamedInTheLanguage)
{
    const struct {
        const char *dialog;
        std::function<void()> open;
        const char *control;
        const char *names[3]; // nl, en, de
    } fields[] = {
        {"Edit_stepuptrafo_al_form", open_stepup, "E_stepup_kva", {"Vermogen (kVA)", "Power (kVA)", "Leistung (kVA)"}},
        {"Edit_stepuptrafo_al_form", open_stepup, "E_stepup_sec_V",
         {"Secundaire spanning (V)", "Secondary voltage (V)", "Sekundärspannung (V)"}},
        {"Edit_DCvoeding_al_form", open_regulated_supply, "E_time_short",
         {"Tijdsduur maximaal gedurende enkele seconden", "Time duration maximum for several seconds",
          "Zeitdauer maximal für einige Sekunden"}},
        {"Edit_DCvoeding_al_form", open_regulated_supply, "E_time_veryshort",
         {"Tijdsduur maximaal zeer kort", "Time duration maximum very short", "Zeitdauer maximal sehr kurz"}},
    };
    for (const int language : {1, 0, 2}) {
        services::taal = language;
        texts::Zet_taal(language, -1);
        for (const auto &field : fields) {
            const QString name = QString::fromUtf8(field.names[language]);
            SCOPED_TRACE(::testing::Message() << field.control << " in language " << language);
            // German opens the quote low.
            const QString quoted = (language == 2 ? QStringLiteral("„") : QStringLiteral("\"")) + QStringLiteral("12abc\"");
            user->answer_message(platform::ResultFirst, name + QStringLiteral(": ") + quoted);
            platform::ModalDriver driver;
            driver.expect(QString::fromLatin1(field.dialog), [&](platform::Form &form) {
                test::type_keys(form, field.control, QStringLiteral("12abc"));
                EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
                user.verify_done();
                EXPECT_EQ(form.modal_result(), platform::modal_none) << "the refusal keeps the dialog open";
                EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
            });
            field.open();
            EXPECT_EQ(driver.pending(), 0);
        }
    }
}

} // namespace
} // namespace velmo::dialogs
