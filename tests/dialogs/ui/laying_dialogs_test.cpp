// The parallel-counting dialog on a zuded record, and the tray picture of the side-by-side wizard.
#include "dialogs/ui/Edit_naast_elkaar_ivmparallmeetellen_al_form.h"
#include "dialogs/ui/tray_picture.h"
#include "model/lijst2.h"
#include "platform/ui/modal_driver.h"

#include <QCheckBox>
#include <functional>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class ParallelCounting : public ::testing::Test {
protected:
    void TearDown() override { release_Edit_naast_elkaar_ivmparallmeetellen_al_form(); }
};

TEST_F(ParallelCounting, BoxesOpenFromTheRecordAndStoreTheChoice)
{
    constexpr const char *once = "CB_naast_elkaar_ivmparallmeetellen_1";
    constexpr const char *until = "CB_naast_elkaar_ivmparallmeetellen_totdat";
    constexpr const char *correction = "CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren";
    struct Case {
        const char *name;
        int mode;
        bool corrected;
        std::function<void(Form &)> user;
        int stored_mode;
        bool stored_correction;
    };
    const auto box = [](Form &form, const char *name) { return form.require<QCheckBox>(QString::fromLatin1(name)); };
    const Case cases[] = {
        {"mode 2 with correction, OK", 2, true,
         [&](Form &form) {
             EXPECT_TRUE(box(form, until)->isChecked() && box(form, correction)->isChecked());
             platform::click(form, QStringLiteral("B_close"));
         },
         2, true},
        {"mode 0 hides the correction", 0, true,
         [&](Form &form) {
             EXPECT_FALSE(box(form, once)->isChecked() || box(form, until)->isChecked() || box(form, correction)->isChecked());
             EXPECT_TRUE(box(form, correction)->isHidden());
             platform::click(form, QStringLiteral("B_close"));
         },
         0, false},
        {"mode 1 over mode 2, then cleared", 2, true,
         [&](Form &form) {
             EXPECT_TRUE(platform::click(form, QString::fromLatin1(once)));
             EXPECT_FALSE(box(form, until)->isChecked());
             EXPECT_TRUE(platform::click(form, QString::fromLatin1(once)));
             EXPECT_TRUE(box(form, correction)->isHidden());
             platform::click(form, QStringLiteral("B_close"));
         },
         0, true},
        {"default", 1, true,
         [&](Form &form) {
             EXPECT_TRUE(platform::click(form, QStringLiteral("B_default")));
             platform::click(form, QStringLiteral("B_close"));
         },
         2, false},
        {"cancel switches it off", 1, true, [&](Form &form) { platform::click(form, QStringLiteral("B_cancel")); }, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model::lijst2 zuded;
        zuded.naast_elkaar_ivmparallmeetellen = c.mode;
        zuded.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = c.corrected;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Edit_naast_elkaar_ivmparallmeetellen_al_form"), c.user);
        doe__Edit_naast_elkaar_ivmparallmeetellen(1, zuded);
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(zuded.naast_elkaar_ivmparallmeetellen, c.stored_mode);
        EXPECT_EQ(zuded.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren, c.stored_correction);
    }
}

TEST(TrayPicture, LayersShareTheCablesAndABundleShowsAtMostTwenty)
{
    TrayPicture flat;
    flat.setObjectName(QStringLiteral("P_plat"));
    flat.set_cables(10, 3);
    EXPECT_EQ(flat.shapes(), (QList<int>{3, 3, 4}));
    flat.set_cables(9, 2);
    EXPECT_EQ(flat.shapes(), (QList<int>{4, 4}));
    flat.set_cables(120, 6);
    EXPECT_EQ(flat.shapes(), (QList<int>{20, 20, 20, 20}));
    TrayPicture bundle;
    bundle.setObjectName(QStringLiteral("P_gebundeld"));
    bundle.set_cables(35, 3);
    EXPECT_EQ(bundle.shapes(), QList<int>{20});
}

} // namespace
} // namespace velmo::dialogs
