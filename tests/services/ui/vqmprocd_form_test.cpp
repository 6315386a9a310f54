#include "../test_scopes.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/qt_user_interaction.h"
#include "services/boodschap.h"
#include "services/settings_access.h"
#include "services/ui/vqmprocd_form.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace velmo::services;
using namespace velmo::platform;

namespace {

// The message window installed as the presenter of messages, driven without an event loop.
class MessageWindow : public ::testing::Test {
protected:
    MessageWindow()
    {
        install_message_window(window);
        previous = install_interaction(&window);
    }
    ~MessageWindow() override { install_interaction(previous); }

    static QString text(Form &form, const char *name) { return form.find<QLabel>(QString::fromLatin1(name))->text(); }
    static QPushButton *button(Form &form, const char *name) { return form.find<QPushButton>(QString::fromLatin1(name)); }

    SettingsScope store;
    QtUserInteraction window;
    UserInteraction *previous = nullptr;
    ModalDriver driver;
};

} // namespace

TEST_F(MessageWindow, ShowsTheMessageAndReturnsThePressedButton)
{
    write_language_to_registry(1);
    const struct { const char *button; int result; } cases[] = {
        {"OKButton", 1}, {"NoButton", 7}, {"Cbutton", 2}};
    for (const auto &c : cases) {
        Boodschap m;
        m.kind = soort_vraag;
        m.context = QStringLiteral("Zuded 1B");
        m.set_lines(0, QStringLiteral("Doorgaan?")).set_lines(1, QStringLiteral("Proceed?"), QStringLiteral("second line"));
        m.set_captions(0, QStringLiteral("ja"), QStringLiteral("niet meer tonen"), QStringLiteral("annuleren"));
        m.focus = 2;
        driver.expect(QStringLiteral("vqmprocd_form"), [&](Form &form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("  Question"));
            EXPECT_EQ(text(form, "L_welkevelmo"), QStringLiteral("Zuded 1"));
            EXPECT_TRUE(form.find<QLabel>(QStringLiteral("L_welkevelmo"))->font().bold());
            EXPECT_EQ(text(form, "L_berichttype_symbool"), QStringLiteral("?"));
            EXPECT_EQ(text(form, "L_vraag1"), QStringLiteral("Proceed?"));
            EXPECT_EQ(text(form, "L_vraag2"), QStringLiteral("second line"));
            EXPECT_EQ(caption(button(form, "OKButton")), QStringLiteral("&Yes"));
            EXPECT_EQ(caption(button(form, "NoButton")), QStringLiteral("Not show &again"));
            EXPECT_EQ(caption(button(form, "Cbutton")), QStringLiteral("&Cancel"));
            EXPECT_EQ(form.default_button(), button(form, "OKButton")) << "the focus asked for silences the box";
            EXPECT_EQ(form.height(), 220);
            ASSERT_TRUE(click(form, QString::fromLatin1(c.button)));
        });
        LanguageScope english(1);
        EXPECT_EQ(boodschap(m), c.result) << c.button;
    }
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(driver.unexpected().isEmpty());
}

// A focus on "niet meer tonen" goes to the caller's first other answer that opens no help, or
// to none: Enter never silences a box for good.
TEST_F(MessageWindow, EnterNeverAnswersNotShowAgain)
{
    write_language_to_registry(1);
    const struct {
        const char *first, *second, *third;
        int focus;
        const char *default_button; // nullptr: none
        int enter;                  // the answer Enter gives; 0 where it gives none
    } cases[] = {{"OK", "niet meer tonen", "CSV instellen", 2, "OKButton", 1},
                 {"Stop", "Doorgaan", "niet meer tonen", 3, "OKButton", 1},
                 {"", "Niet meer &tonen", "open help", 2, "OKButton", 1},
                 {"niet meer tonen", "open help", "annuleren", 1, "Cbutton", 2},
                 {"niet meer tonen", "open help", "", 1, nullptr, 0},
                 {"ja", "nee", "niet meer tonen", 2, "NoButton", 7}};
    LanguageScope english(1);
    for (const auto &c : cases) {
        Boodschap m;
        m.kind = soort_info;
        m.set_lines(1, QStringLiteral("Note"));
        m.set_captions(0, QString::fromUtf8(c.first), QString::fromUtf8(c.second), QString::fromUtf8(c.third));
        m.focus = c.focus;
        driver.expect(QStringLiteral("vqmprocd_form"), [&](Form &form) {
            EXPECT_EQ(form.default_button(), c.default_button ? button(form, c.default_button) : nullptr) << c.first;
            press_key(form, Qt::Key_Return);
            if (form.modal_result() == modal_none)
                form.reject();
        });
        const int answer = boodschap(m);
        if (c.enter != 0)
            EXPECT_EQ(answer, c.enter) << c.first << " / " << c.second;
        else
            EXPECT_NE(answer, 1) << "no button answers Enter";
    }
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(MessageWindow, SingleOkButtonAndEnter)
{
    write_language_to_registry(3);
    driver.expect(QStringLiteral("vqmprocd_form"), [&](Form &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("  Erreur"));
        EXPECT_EQ(caption(button(form, "OKButton")), QStringLiteral("&D'accord"));
        EXPECT_TRUE(button(form, "OKButton")->isVisible());
        EXPECT_FALSE(button(form, "NoButton")->isVisible());
        EXPECT_FALSE(button(form, "Cbutton")->isVisible());
        EXPECT_TRUE(text(form, "L_vraag1").isEmpty());   // no French text given
        press_key(form, Qt::Key_Return);
    });
    LanguageScope french(3);
    Boodschap m;
    m.kind = soort_fout;
    m.set_lines(0, QStringLiteral("nl")).set_lines(1, QStringLiteral("en")).set_lines(2, QStringLiteral("de"));
    EXPECT_EQ(boodschap(m), 1);
    EXPECT_EQ(taal, 3);
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(MessageWindow, ProgramErrorsShowFirstAsPlainMessages)
{
    write_language_to_registry(0);
    Boodschap m;
    m.kind = soort_tip_van_de_dag;
    m.set_lines(0, QStringLiteral("Tip"));
    m.focus = 3;
    for (int i = 0; i < 2; ++i)
        driver.expect(QStringLiteral("vqmprocd_form"), [i](Form &form) {
            EXPECT_TRUE(text(form, "L_vraag1").startsWith(i == 0 ? QStringLiteral("programma fout 23231")
                                                                   : QStringLiteral("melding, programma fout 23232")));
            EXPECT_FALSE(form.find<QLabel>(QStringLiteral("L_berichttype_symbool"))->isVisible());
            ASSERT_TRUE(click(form, QStringLiteral("OKButton")));
        });
    driver.expect(QStringLiteral("vqmprocd_form"), [&](Form &form) {
        EXPECT_EQ(text(form, "L_vd_dag2"), QStringLiteral("van de dag"));
        EXPECT_TRUE(form.find<QLabel>(QStringLiteral("L_berichttype_symbool"))->isVisible());
        EXPECT_EQ(form.default_button(), nullptr);
        ASSERT_TRUE(click(form, QStringLiteral("OKButton")));
    });
    LanguageScope dutch(0);
    EXPECT_EQ(boodschap(m), 1);
    EXPECT_EQ(driver.pending(), 0);
}
