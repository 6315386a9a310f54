// Cancel (clicked or by Escape), or the close box, while a field holds a text that is no number: the dialog throws its
// copy away, so no refusal comes up (also not as the focus moves onto Cancel before the click)
// and the caller's records stay exactly as they were. Tabbing onto Cancel and then choosing OK
// still refuses the text; a dialog without Cancel keeps what its close box leaves.
#include "dialogs/ui/Edit_electronictrip_al_form.h"
#include "dialogs/ui/Edit_generator_al_form.h"
#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "dialogs/ui/Edit_softstarter_al_form.h"
#include "dialogs/ui/Edit_supergeleidend_al_form.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "model/data_model.h"
#include "model/field_descriptor.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/record_fields.h"
#include "typed_entry_driver.h"

#include <QAbstractButton>

#include <functional>

namespace velmo::dialogs {
namespace {

class CancelDropsEntry : public test::TypedEntryTest {
protected:
    static void SetUpTestSuite()
    {
        TypedEntryTest::SetUpTestSuite();
        model::tonen_getoond_meldingen_variabelen(false);
    }
    static void TearDownTestSuite()
    {
        release_Edit_softstarter_al_form();
        release_Edit_vsd_al_form();
        release_Edit_supergeleidend_al_form();
        release_Edit_electronictrip_al_form();
        release_Edit_generator_al_form();
        release_Edit_motorrendement_plus_al_form();
    }
};

struct DialogRecords {
    model::lijst1 base;
    model::lijst2 zuded;
    model::lijst5 device;
};

QStringList fields_changed_since(const DialogRecords &before, const DialogRecords &after)
{
    using model::describe;
    QStringList out = model::differing_fields(describe<model::lijst1>(), &before.base, &after.base);
    out << model::differing_fields(describe<model::lijst2>(), &before.zuded, &after.zuded);
    out << model::differing_fields(describe<model::lijst5>(), &before.device, &after.device);
    return out;
}

const struct Dialog {
    const char *form, *field;
    std::function<bool(DialogRecords &)> open;
} entry_dialogs[] = {
    {"Edit_softstarter_al_form", "E_aanloopstroom", [](DialogRecords &r) { return do_settings_sofstarter(1, r.device); }},
    {"Edit_vsd_al_form", "E_aanloopstroom", [](DialogRecords &r) { return do_settings_vsd(1, r.base, r.zuded, r.device, false); }},
    {"Edit_supergeleidend_al_form", "E_faktor_load", [](DialogRecords &r) { return doe_edit_supergeleidend(r.zuded); }},
    {"Edit_generator_al_form", "E_kva", [](DialogRecords &r) { return doe_edit_generator(0, r.base, r.zuded, r.device, 0, 0); }},
    {"Edit_motorrendement_plus_al_form", "E_stroom",
     [](DialogRecords &r) {
         do_Tool_motorrendement(1, r.base, r.device);
         return false;
     }},
};

// A mouse press on Cancel moves the focus onto it before the click.
void press_cancel_button(platform::Form &form)
{
    auto *cancel = form.require<QAbstractButton>(QStringLiteral("B_cancel"));
    cancel->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
}

TEST_F(CancelDropsEntry, NoRefusalAndTheRecordsStayAsTheyWere)
{
    const struct {
        const char *name;
        std::function<void(platform::Form &)> end;
    } endings[] = {{"Cancel", press_cancel_button},
                   {"Escape", [](platform::Form &form) { platform::press_key(form, Qt::Key_Escape); }},
                   {"close box", [](platform::Form &form) { form.close(); }}};
    for (const Dialog &d : entry_dialogs)
        for (const auto &ending : endings)
            for (const char *typed : {"12abc", "abc"}) {
                SCOPED_TRACE(::testing::Message() << d.form << ", \"" << typed << "\", " << ending.name);
                model::tonen_getoond_meldingen_variabelen(false);
                model::tonen_getoond_tips_variabelen(false);
                const model::DataModel &m = model::data_model();
                DialogRecords records{m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand};
                const DialogRecords before = records;
                platform::ModalDriver driver;
                driver.expect(QString::fromLatin1(d.form), [&](platform::Form &form) {
                    test::type_keys(form, d.field, QString::fromLatin1(typed));
                    ending.end(form);
                });
                // The scripted user fails the test on any message.
                EXPECT_FALSE(d.open(records));
                user.verify_done();
                EXPECT_EQ(driver.pending(), 0);
                EXPECT_EQ(fields_changed_since(before, records), QStringList());
            }
}

// The entry is not lost on the way to Cancel: leaving Cancel for OK refuses the text and the
// dialog stays open on the value the field had.
TEST_F(CancelDropsEntry, FocusOnCancelThenOkStillRefuses)
{
    model::lijst5 device = model::data_model().schakeling_afgaand;
    device.softst.ss_aanloopstroom = 2.5;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_softstarter_al_form"), [this](platform::Form &form) {
        const QString shown_before = test::typed_edit(form, "E_aanloopstroom")->text();
        test::type_keys(form, "E_aanloopstroom", QStringLiteral("12abc"));
        form.require<QWidget>(QStringLiteral("B_cancel"))->setFocus(Qt::TabFocusReason);
        user.verify_done();
        user->answer_message(platform::ResultFirst, QStringLiteral("\"12abc\""));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        user.verify_done();
        EXPECT_EQ(form.modal_result(), platform::modal_none);
        EXPECT_EQ(test::typed_edit(form, "E_aanloopstroom")->text(), shown_before);
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    EXPECT_TRUE(do_settings_sofstarter(1, device));
    EXPECT_DOUBLE_EQ(device.softst.ss_aanloopstroom, 2.5);
}

// A dialog without Cancel stores however it is closed: its close box drops no entry, so a
// number typed last is kept.
TEST_F(CancelDropsEntry, CloseBoxOfADialogWithoutCancelKeepsTheEntry)
{
    model::lijst5 device = model::data_model().schakeling_afgaand;
    device.dt_t2 = 0.2;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_electronictrip_al_form"), [](platform::Form &form) {
        test::type_keys(form, "E_t2", QStringLiteral("0,3"));
        form.close();
    });
    do_Edit_electronictrip(device);
    EXPECT_DOUBLE_EQ(device.dt_t2, 0.3);
}

} // namespace
} // namespace velmo::dialogs
