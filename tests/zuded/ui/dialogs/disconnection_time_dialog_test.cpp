// The dialog on what sets the disconnection time: the TT/IT check box and its defaults, OK
// writing the earthing system, touch safety and final circuit, and Cancel changing nothing.
#include "model/data_model.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/radio_group.h"
#include "services/language.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/Edit_alleswatmetafs_tijd_temakenheeft_al_form.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using platform::Form;

const QStringList touch_items{QStringLiteral("0.4 s"), QStringLiteral("5 s"), QStringLiteral("not")};
const QStringList final_items{QStringLiteral("yes"), QStringLiteral("no")};

void choose_system(Form &form, int item)
{
    auto *group = form.require<platform::RadioGroup>(QStringLiteral("RG_spanningsstelsel"));
    group->set_item_index(item);
    Q_EMIT group->user_changed();
}

class DisconnectionTimeDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::use_shipped_new_project());
        services::taal = 1;
        const model::DataModel &m = model::data_model();
        b = m.basis_geg_afgaand;
        k = m.zlk_afgaand;
        s = m.schakeling_afgaand;
        b.stelsel = 1;
        b.TT_IT_vreemde_delengeaard = false;
        b.TT_IT_vreemde_delengeaard_default_TT = true;
        b.TT_IT_vreemde_delengeaard_default_IT = false;
        b.aanraak_veilig = 0;
        s.is_eindgroep = 1;
    }
    void TearDown() override { release_Edit_alleswatmetafs_tijd_temakenheeft_al_form(); }
    bool open() { return do_Edit_alleswatmetafs_tijd_temakenheeft(1, b, k, s, touch_items, final_items); }
    model::lijst1 b;
    model::lijst2 k;
    model::lijst5 s;
};

TEST_F(DisconnectionTimeDialog, OkWritesSystemTouchSafetyAndFinalCircuit)
{
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_alleswatmetafs_tijd_temakenheeft_al_form"), [](Form &form) {
        auto *box = form.require<QCheckBox>(QStringLiteral("CB_TT_IT_vreemde_delengeaard"));
        EXPECT_TRUE(box->isHidden());  // TN
        choose_system(form, 2);        // IT: its default
        EXPECT_FALSE(box->isHidden());
        EXPECT_FALSE(box->isChecked());
        choose_system(form, 1);  // TT: its default
        EXPECT_TRUE(box->isChecked());
        form.require<QComboBox>(QStringLiteral("CbB_aanraakveilig1"))->setCurrentIndex(2);
        form.require<QComboBox>(QStringLiteral("CbB_is_eindgroep1"))->setCurrentIndex(0);
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(open());
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(b.stelsel, 2);
    EXPECT_TRUE(b.TT_IT_vreemde_delengeaard);
    EXPECT_EQ(b.aanraak_veilig, 2);
    EXPECT_EQ(s.is_eindgroep, 0);
}

TEST_F(DisconnectionTimeDialog, CancelLeavesTheRecordsUnchanged)
{
    const model::lijst1 b_before = b;
    const model::lijst5 s_before = s;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_alleswatmetafs_tijd_temakenheeft_al_form"), [](Form &form) {
        choose_system(form, 1);
        form.require<QComboBox>(QStringLiteral("CbB_aanraakveilig1"))->setCurrentIndex(1);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    EXPECT_FALSE(open());
    EXPECT_EQ(b.stelsel, b_before.stelsel);
    EXPECT_EQ(b.aanraak_veilig, b_before.aanraak_veilig);
    EXPECT_EQ(b.TT_IT_vreemde_delengeaard, b_before.TT_IT_vreemde_delengeaard);
    EXPECT_EQ(s.is_eindgroep, s_before.is_eindgroep);
}

} // namespace
} // namespace velmo::zuded
