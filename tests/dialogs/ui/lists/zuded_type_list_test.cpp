// The zuded type list and the favourite types on the shipped type list: the 40 favourite slots
// in a settings store of the test, the star of the zuded data dialog, and the list picker that
// applies the chosen type through the zuded data dialog.
#include "dialogs/ui/zuded_type_list.h"

#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/zuded_favourites.h"
#include "model/data_model.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/settings_store.h"
#include "platform/ui/modal_driver.h"
#include "services/settings_access.h"
#include "services/test_scopes.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"

#include <QAbstractButton>
#include <QListWidget>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

using platform::Form;

class ZudedFavourites : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        // Three catalogue types named so that their order is known: A, B and C.
        int found = 0;
        for (int row = model::user_type_count + 1; row <= model::velmotypen_aantal && found < 3; ++row) {
            model::velmotype &t = model::velmotypen()[row];
            if (t.toepassing == 66 || t.omschr[1].text().startsWith(QLatin1Char(';')))
                continue;
            t.omschr[1] = QString(QChar(u'A' + found)) + QStringLiteral(" type");
            rows[found] = row;
            serial[found] = t.serienr;
            ++found;
        }
        ASSERT_EQ(found, 3);
    }
    void TearDown() override { release_Edit_velmogegevens_al_form(); }

    static QString slot(int n) { return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("favo_velmo_") + QString::number(n)); }
    static void set_slot(int n, const QString &value)
    {
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("favo_velmo_") + QString::number(n), value);
    }
    QString a() const { return QString::number(serial[0]); }
    QString b() const { return QString::number(serial[1]); }
    QString c() const { return QString::number(serial[2]); }

    SettingsScope settings;
    int rows[3] = {};
    int serial[3] = {};
};

// B added after A and C goes to the free slot 3 and the sort puts it between them; removing
// it at once empties slot 2.
TEST_F(ZudedFavourites, AddedTypeIsSortedByNameAndRemovedFromItsSlot)
{
    set_slot(1, a());
    set_slot(2, c());
    EXPECT_EQ(zuded_favo::favourite_location(serial[1]), 0);
    const int at = zuded_favo::toggle_favourite(serial[1], 0);
    EXPECT_EQ(at, 2);
    EXPECT_EQ((QStringList{slot(1), slot(2), slot(3)}), (QStringList{a(), b(), c()}));
    EXPECT_EQ(zuded_favo::favourite_rows(), (QList<int>{rows[0], rows[1], rows[2]}));
    EXPECT_EQ(zuded_favo::toggle_favourite(serial[1], at), 0);
    EXPECT_EQ((QStringList{slot(1), slot(2), slot(3)}), (QStringList{a(), QString(), c()}));
    EXPECT_EQ(zuded_favo::favourite_rows(), (QList<int>{rows[0], rows[2]}));
}

// A slot holding "0" is free; when all 40 are taken the 41st is refused with the exact text
// and nothing changes.
TEST_F(ZudedFavourites, ZeroSlotIsFreeAndTheFortyFirstIsRefused)
{
    set_slot(1, QStringLiteral("0"));
    EXPECT_EQ(zuded_favo::toggle_favourite(serial[0], 0), 1);
    EXPECT_EQ(slot(1), a());

    for (int n = 2; n <= zuded_favo::favourite_slots; ++n)
        set_slot(n, c());
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("All 40 favourites are occupied."));
    {
        LanguageScope dutch(0);
        test::ScriptedScope dutch_user;
        dutch_user->answer_message(1, QStringLiteral("Alle 40  de favorieten zijn bezet."));
        EXPECT_EQ(zuded_favo::toggle_favourite(serial[1], 0), 0);
    }
    EXPECT_EQ(zuded_favo::toggle_favourite(serial[1], 0), 0);
    EXPECT_EQ(zuded_favo::favourite_location(serial[1]), 0);
    EXPECT_EQ(slot(1), a());
    EXPECT_EQ(slot(zuded_favo::favourite_slots), c());
}

// The star of the zuded data dialog marks the shown type, and shows whether it is one.
TEST_F(ZudedFavourites, StarOfTheDataDialogMarksTheShownType)
{
    model::DataModel &d = model::data_model();
    model::lijst2 zuded = d.zlk_afgaand;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Edit_velmogegevens_al_form"), [](Form &form) {
        auto *star = form.require<QAbstractButton>(QStringLiteral("IMG_is_favoriet_velmo"));
        EXPECT_EQ(star->text(), QStringLiteral("☆"));
        platform::click(form, QStringLiteral("IMG_is_favoriet_velmo"));
        EXPECT_EQ(star->text(), QStringLiteral("★"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    EXPECT_FALSE(do_opvragen_velmogegevens(1, 0, zuded.velmotype_volgnr, rows[1], d.basis_geg_afgaand, zuded, d.schakeling_afgaand, false));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded_favo::favourite_location(serial[1]), 1);
}

// The favourites list shows the favourites by name with the zuded's own type selected, and
// the chosen one is applied through the zuded data dialog.
TEST_F(ZudedFavourites, FavouritesListPreselectsTheOwnTypeAndAppliesTheChoice)
{
    set_slot(1, a());
    set_slot(2, b());
    set_slot(4, c());
    model::DataModel &d = model::data_model();
    model::lijst2 zuded = d.zlk_afgaand;
    zuded.velmotype_volgnr = rows[2];
    zuded.velmotype_serienr = serial[2];
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) {
        auto *list = form.require<QListWidget>(QStringLiteral("ListBox1"));
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->item(1)->text(), QStringLiteral("  B type"));
        EXPECT_EQ(list->currentRow(), 2);
        list->setCurrentRow(1);
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(QStringLiteral("Edit_velmogegevens_al_form"), [](Form &form) {
        platform::click(form, QStringLiteral("B_default_settings"));
        platform::click(form, QStringLiteral("B_close"));
    });
    test::ScriptedScope user;
    EXPECT_TRUE(vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(1, 0, d.basis_geg_afgaand, zuded, d.schakeling_afgaand, 0, 0, true, true));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded.velmotype_volgnr, rows[1]);
    EXPECT_EQ(zuded.velmotype_serienr, serial[1]);
    user.verify_done();
}

// The full list: the heading row chooses nothing, a type not among the favourites has no row
// in the favourites list, and a cancelled list leaves the zuded as it was.
TEST_F(ZudedFavourites, HeadingRowAndCancelChooseNothing)
{
    model::DataModel &d = model::data_model();
    model::lijst2 zuded = d.zlk_afgaand;
    const model::lijst2 before = zuded;
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmlistbox_form"), [&](Form &form) {
        auto *list = form.require<QListWidget>(QStringLiteral("ListBox1"));
        EXPECT_EQ(list->count(), model::velmotypen_aantal + 1);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("----------Definable----------------"));
        EXPECT_EQ(list->currentRow(), before.velmotype_volgnr);
        list->setCurrentRow(0);
        platform::click(form, QStringLiteral("B_close"));
    });
    driver.expect(QStringLiteral("vqmlistbox_form"), [](Form &form) {
        EXPECT_EQ(form.require<QListWidget>(QStringLiteral("ListBox1"))->count(), 0);
        platform::click(form, QStringLiteral("B_cancel"));
    });
    EXPECT_FALSE(vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(1, 0, d.basis_geg_afgaand, zuded, d.schakeling_afgaand, 0, 0, false, false));
    EXPECT_FALSE(vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(1, 0, d.basis_geg_afgaand, zuded, d.schakeling_afgaand, 0, 0, false, true));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(zuded.velmotype_volgnr, before.velmotype_volgnr);
}

} // namespace
} // namespace velmo::dialogs
