// The list window's supply diagram through the program's real start: opened from the main
// window it shows the project's extra supply cables, and a click on one opens the substations
// dialog the program installs, at that cable; what the dialog adds is drawn on closing.
#include "platform/ui/modal_driver.h"
#include "shell/ui/main_menu_fixture.h"
#include "support/user_input.h"

#include "list/ui/velmou5_form.h"
#include "model/data_model.h"
#include "model/notice_flags.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace velmo::shell {
namespace {

class ListSupplyDiagramPath : public MainMenuCommands {
protected:
    list::Tvelmou5_form &open()
    {
        for (int i = 0; i < model::notice_flag_count(); ++i)
            model::niet_meer_tonen(model::notice_flag_at(i), 1);
        menu_item("MNU_netwerk")->trigger();
        return list::velmou5_form();
    }
    static void click(QWidget *w)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
};

TEST_F(ListSupplyDiagramPath, AnExtraCableOpensTheSubstationsDialogAtItself)
{
    model::lijst5 &supply = model::data_model().schakeling_supply;
    for (int n = 1; n <= 3; ++n) {
        supply.extravelmo[n].doorsnedenr = 15;
        supply.extravelmo[n].parallel = 1;
    }
    supply.extravelmo[1].lengte = 40;
    list::Tvelmou5_form &window = open();
    EXPECT_FALSE(window.require<QWidget>(QStringLiteral("P_substation1"))->isHidden());
    EXPECT_TRUE(window.require<QWidget>(QStringLiteral("P_substation2"))->isHidden());
    EXPECT_FALSE(window.require<QLabel>(QStringLiteral("L_extravelmo_voltagedrop1a"))->text().isEmpty());

    // The second cable's place: the dialog opens with the cursor in its length, the user adds it.
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmou14_al_form"), [](platform::Form &form) {
        EXPECT_EQ(form.focusWidget(), form.require<QLineEdit>(QStringLiteral("E_extravelmolengte2")));
        test::type_into(form, "E_extravelmolengte2", QStringLiteral("25"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    click(window.require<QWidget>(QStringLiteral("IMG_velmo_extravelmo2")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(supply.extravelmo[2].lengte, 25);
    EXPECT_FALSE(window.require<QWidget>(QStringLiteral("P_substation2"))->isHidden());
}

} // namespace
} // namespace velmo::shell
