#include "../test_scopes.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/qt_user_interaction.h"
#include "services/command_line.h"
#include "services/infostructuur.h"
#include "services/settings_access.h"
#include "services/ui/infostructuur_form.h"
#include "services/ui/infotekst_al_form.h"
#include "support/scripted.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace velmo::services;
using namespace velmo::platform;

namespace {

class InformationWindows : public ::testing::Test {
protected:
    InformationWindows() { set_command_line_arguments({QStringLiteral("velmo")}); }
    ~InformationWindows() override { set_command_line_arguments(QCoreApplication::arguments()); }

    static QString setting() { return read_from_registry(keyname_registry_tbv_generalsettings, QStringLiteral("Infostructuur")); }

    SettingsScope settings;
    LanguageScope dutch{0};
    velmo::test::ScriptedScope user;
    ModalDriver driver;
};

} // namespace

TEST_F(InformationWindows, StructureWindowShownOnlyWhenItApplies)
{
    const struct { const char *stored; int language; const char *argument; bool about; bool shown; } cases[] = {
        {nullptr, 0, nullptr, true, true},   {"abc", 2, nullptr, true, true},  {"-99", 0, nullptr, true, false},
        {"5", 1, nullptr, true, false},      {"", 0, "project.zlk", true, false}, {"", 0, "/h", true, false},
        {"", 0, nullptr, false, false},
    };
    for (const auto &c : cases) {
        if (c.stored)
            write_to_registry(keyname_registry_tbv_generalsettings, QStringLiteral("Infostructuur"), QString::fromLatin1(c.stored));
        LanguageScope language(c.language);
        QStringList arguments{QStringLiteral("velmo")};
        if (c.argument)
            arguments << QString::fromLatin1(c.argument);
        set_command_line_arguments(arguments);
        EXPECT_EQ(abouts_en_infos_tonen_tijdens_start_afhankelijk_van_aantal_params(), c.argument == nullptr);
        EXPECT_EQ(infostructuur_tonen(c.about), c.shown) << c.stored << " " << c.language << " " << c.argument;
    }
}

TEST_F(InformationWindows, StructureWindowSwitchedOffForGood)
{
    // "annuleren" closes the window and leaves it on; "Ja" switches it off.
    for (int answer : {2, 1}) {
        user->answer_message(answer, QStringLiteral("nooit meer te zien"));
        driver.expect(QStringLiteral("Infostructuuradvanced_form"), [](Form &form) {
            EXPECT_EQ(form.windowTitle(), QStringLiteral("De structuur van het programma"));
            EXPECT_EQ(form.find<QListWidget>(QStringLiteral("Listbox1"))->count(), 38);
            EXPECT_TRUE(click(form, QStringLiteral("B_Nietmeertonen")));
        });
        do_infostructuur(true);
        EXPECT_EQ(Infostructuur_form().modal_result(), modal_no);
        EXPECT_EQ(setting(), answer == 1 ? QStringLiteral("-99") : QString());
    }
    do_infostructuur(true);   // never shown again
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(driver.unexpected().isEmpty());

    // "Ga verder" just closes it.
    driver.expect(QStringLiteral("Infostructuuradvanced_form"), [](Form &form) { click(form, QStringLiteral("B_close")); });
    EXPECT_EQ(Infostructuur_form().show_modal(), modal_ok);
}

TEST_F(InformationWindows, InformationTextShowsTheRowsInUse)
{
    achtergrondkleur_infotekst_al_form();
    driver.expect(QStringLiteral("infotekst_al_form"), [](Form &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("    Aangepast"));
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_koptekst"))->text(), QStringLiteral("Gewijzigd:"));
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_r2"))->text(), QStringLiteral("tweede"));
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_streepje%1").arg(row))->isVisible(), row <= 2) << row;
        EXPECT_EQ(colour(&form), 0x00EFEFEF);
        auto *close = form.find<QPushButton>(QStringLiteral("B_close"));
        EXPECT_EQ(caption(close), QStringLiteral("Sluiten"));
        EXPECT_TRUE(close->hasFocus());
        press_key(form, Qt::Key_Return);
    });
    EXPECT_EQ(toon_infotekst(QStringLiteral("    Aangepast"), QStringLiteral("Gewijzigd:"),
                             {QStringLiteral("eerste"), QStringLiteral("tweede")}, QStringLiteral("Sluiten")),
              modal_ok);
    EXPECT_EQ(driver.pending(), 0);
}

// The calculation code's information texts reach this window once it is installed; a request
// to keep the texts shows those of the last use.
TEST_F(InformationWindows, InformationTextsOfTheCalculationCodeUseThisWindow)
{
    QtUserInteraction window;
    install_info_text_window(window);
    UserInteraction *previous = install_interaction(&window);
    InfoText text;
    text.caption = QStringLiteral("    info");
    text.header = QStringLiteral("Kop");
    text.rows = {QStringLiteral("a) een"), QStringLiteral("b) twee"), QStringLiteral("c) drie")};
    text.button = QStringLiteral("&Sluiten");
    auto check = [](Form &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("    info"));
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_r3"))->text(), QStringLiteral("c) drie"));
        for (int row = 1; row <= 6; ++row)
            EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_streepje%1").arg(row))->isVisible(), row <= 3) << row;
        press_key(form, Qt::Key_Return);
    };
    driver.expect(QStringLiteral("infotekst_al_form"), check);
    EXPECT_EQ(interaction().show_info_text(text), modal_ok);
    InfoText again;
    again.keep_texts = true;
    driver.expect(QStringLiteral("infotekst_al_form"), check);
    EXPECT_EQ(interaction().show_info_text(again), modal_ok);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(user->messages().empty());
    install_interaction(previous);
}
