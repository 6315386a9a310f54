// The list's result window belongs to the project whose list was calculated: after an Open of
// another project, or a New, it no longer shows that project's result text; a refused Open
// leaves it as it was.
#include "shell/ui/list_window_path_fixture.h"

#include "files/project_writer.h"

#include <QFile>
#include <QTemporaryDir>

namespace velmo::shell {
namespace {

class ListResultAfterOpen : public ListWindowPath {};

TEST_F(ListResultAfterOpen, OpenAndNewCloseTheResultWindowOfTheListBefore)
{
    enum class Then { open, create_new, refused_open };
    for (const Then then : {Then::open, Then::create_new, Then::refused_open}) {
        SCOPED_TRACE(then == Then::open ? "Open" : then == Then::create_new ? "New" : "refused Open");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString other = folder.filePath(QStringLiteral("other"));
        {
            test::ScriptedScope quiet;
            ASSERT_TRUE(files::save(other, QStringLiteral(".zlk"), false));
        }
        QFile whole(other + QStringLiteral(".zlk")), broken(folder.filePath(QStringLiteral("broken.zlk")));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && broken.open(QIODevice::WriteOnly));
        broken.write(whole.readAll().left(whole.size() / 2));  // cut short
        broken.close();
        calculate_two_rows();
        if (then == Then::refused_open) {
            open_through_the_menu(broken.fileName(), true);
            user.verify_done();
            EXPECT_EQ(model::list_table().cells[2][list::kolom::tag], QStringLiteral("P-1"));
            EXPECT_TRUE(list::Velmou53_form().isVisible()) << "the project stays, and so does its result";
            continue;
        }
        if (then == Then::open) {
            open_through_the_menu(other + QStringLiteral(".zlk"));
            EXPECT_EQ(services::projekt_filenaam, QStringLiteral("other"));
        } else {
            new_through_the_menu();
        }
        user.verify_done();
        EXPECT_TRUE(model::list_table().cells[2][list::kolom::tag].isEmpty()) << "the list before is gone";
        EXPECT_FALSE(list::Velmou53_form().isVisible()) << "its result window shows the list before";
        user->clear_records();
    }
}

// The list window itself forgets that the list before was calculated: opened again on the
// project an Open or a New gives, its outputs of a calculation (the single line, the MCC front,
// the inspection list, the hierarchy and the row's transfer to the zuded window) wait for a
// calculation of that list and its status tells nothing of the list before; a refused Open
// leaves the list calculated.
TEST_F(ListResultAfterOpen, OpenAndNewLeaveTheListWindowNotCalculated)
{
    enum class Then { open, create_new, refused_open };
    for (const Then then : {Then::open, Then::create_new, Then::refused_open}) {
        SCOPED_TRACE(then == Then::open ? "Open" : then == Then::create_new ? "New" : "refused Open");
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString other = folder.filePath(QStringLiteral("other.zlk")), broken = folder.filePath(QStringLiteral("broken.zlk"));
        {
            test::ScriptedScope quiet;
            ASSERT_TRUE(files::save(folder.filePath(QStringLiteral("other")), QStringLiteral(".zlk"), false));
        }
        QFile whole(other), cut(broken);
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
        cut.write(whole.readAll().left(whole.size() / 2));
        cut.close();
        calculate_two_rows();
        if (then == Then::create_new) {
            new_through_the_menu();
        } else {
            open_through_the_menu(then == Then::open ? other : broken, then == Then::refused_open);
        }
        user.verify_done();
        user->clear_records();
        list::Tvelmou5_form &window = open();
        const bool calculated = then == Then::refused_open;
        EXPECT_EQ(window.velmolijst_is_berekend(), calculated);
        EXPECT_EQ(window.require<QWidget>(QStringLiteral("BB_singleline"))->isEnabled(), calculated);
        EXPECT_EQ(window.require<QWidget>(QStringLiteral("B_mccfront"))->isEnabled(), calculated);
        EXPECT_EQ(window.menus().PMNU_Inspectielijst->isEnabled(), calculated);
        EXPECT_EQ(window.menus().PMNU_toonhierarchie1->isEnabled(), calculated);
        EXPECT_EQ(window.menus().PMNU_overnemennaarafgaand->isEnabled(), calculated);
        // The status of the editing before ("editing list") is that list's.
        EXPECT_EQ(window.status(1).isEmpty(), !calculated) << window.status(1).toStdString();
        window.hide();
        list::Velmou53_form().hide();
    }
}

} // namespace
} // namespace velmo::shell
