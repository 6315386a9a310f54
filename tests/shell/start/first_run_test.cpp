// The first-run dialog as start-up calls it: when it comes, what each step reveals, what it
// refuses and what it stores.
#include "platform/settings_store.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "shell/ui/Kiestaalenspanning_al_form.h"
#include "support/scripted.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

using platform::Form;

class FirstRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_store = platform::SettingsStore::file_path();
        platform::SettingsStore::set_file_path(folder.filePath(QStringLiteral("velmo.ini")));
        services::versie_nummer = 761;
    }
    void TearDown() override { platform::SettingsStore::set_file_path(saved_store); }

    QString setting(const char *name) const
    {
        return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
    }
    void store(const char *name, const char *value)
    {
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name),
                                    QString::fromLatin1(value));
    }

    static void choose_language(Form &form, int position)
    {
        auto *box = form.find<QComboBox>(QStringLiteral("CbB_kies_taal"));
        box->setCurrentIndex(position);
        Q_EMIT box->activated(position);
    }
    static bool shown(Form &form, const char *name) { return !form.find<QWidget>(QString::fromLatin1(name))->isHidden(); }

    // Language at `position`, the voltage typed, every field used in turn, then Proceed.
    static void fill_in(Form &form, int position, const QString &voltage, QLocale::Language system)
    {
        static_cast<TKiestaalenspanning_al_form &>(form).system_language = system;
        choose_language(form, position);
        form.find<QLineEdit>(QStringLiteral("E_Unet"))->setText(voltage);
        for (const char *field : {"E_Unet", "E_Hz", "CbB_land"})
            platform::mouse_enter(form, QString::fromLatin1(field));
        platform::click(form, QStringLiteral("B_close"));
    }

    QTemporaryDir folder;
    QString saved_store;
    test::ScriptedScope user;
};

TEST_F(FirstRun, ComesOnAFirstStartAnotherVersionOrAMissingLanguageOnly)
{
    store("language", "2");
    EXPECT_TRUE(do_instellen_taal_en_spanning(QStringLiteral("761"))) << "a later start of this version asks nothing";
    EXPECT_EQ(services::taal, 2);

    const struct { const char *version; const char *language; } asking[] = {
        {"", ""}, {"760", "2"}, {"", "2"}, {"761", ""}};
    for (const auto &c : asking) {
        SCOPED_TRACE(std::string(c.version) + "/" + c.language);
        platform::SettingsStore::set_file_path(folder.filePath(QStringLiteral("%1%2.ini").arg(QLatin1String(c.version), QLatin1String(c.language))));
        if (*c.language)
            store("language", c.language);
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("Kiestaalenspanning_al_form"),
                      [](Form &form) { fill_in(form, 2, QStringLiteral("400"), QLocale::Dutch); });
        EXPECT_TRUE(do_instellen_taal_en_spanning(QString::fromLatin1(c.version)));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(services::taal, 0);
        EXPECT_EQ(setting("language"), QStringLiteral("0"));
        EXPECT_EQ(setting("version"), QStringLiteral("761"));
    }
}

TEST_F(FirstRun, StepsRevealInTurnAndProceedStoresTheNetworkAndCountry)
{
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        static_cast<TKiestaalenspanning_al_form &>(form).system_language = QLocale::German;
        EXPECT_TRUE(shown(form, "CbB_kies_taal"));
        EXPECT_TRUE(shown(form, "B_cancel"));
        for (const char *later : {"E_Unet", "E_Hz", "CbB_land", "B_close"})
            EXPECT_FALSE(shown(form, later)) << later;

        choose_language(form, 0);   // Deutsch
        auto *country = form.find<QComboBox>(QStringLiteral("CbB_land"));
        EXPECT_EQ(country->currentText(), QStringLiteral(" Deutschland"));
        EXPECT_EQ(form.find<QPushButton>(QStringLiteral("B_close"))->text(), QStringLiteral("&Weitergehen"));
        choose_language(form, 1);   // English rebuilds the list
        EXPECT_EQ(country->currentText(), QStringLiteral(" England"));
        choose_language(form, 0);
        EXPECT_TRUE(shown(form, "E_Unet"));

        auto *voltage = form.find<QLineEdit>(QStringLiteral("E_Unet"));
        voltage->setText(QStringLiteral("10"));
        platform::mouse_enter(form, QStringLiteral("E_Unet"));
        EXPECT_FALSE(shown(form, "E_Hz")) << "10 V is no grid voltage";
        voltage->setText(QStringLiteral("690"));
        form.find<QLineEdit>(QStringLiteral("E_Hz"))->setText(QStringLiteral("60"));
        for (const char *field : {"E_Unet", "E_Hz", "CbB_land"})
            platform::mouse_enter(form, QString::fromLatin1(field));
        EXPECT_TRUE(shown(form, "B_close"));
        platform::click(form, QStringLiteral("B_close"));
    });
    EXPECT_TRUE(do_instellen_taal_en_spanning(QString()));
    for (const auto &[name, value] : {std::pair{"Voltage_LS", "690"}, std::pair{"Voltage_MS", "10000"},
                                      std::pair{"Hz", "60"}, std::pair{"ACDC", "AC"}, std::pair{"language", "2"},
                                      std::pair{"country", "2"}})
        EXPECT_EQ(setting(name), QString::fromLatin1(value)) << name;
    EXPECT_EQ(services::land, 2);
}

TEST_F(FirstRun, AFractionalVoltageIsRefusedAndCancelEndsWithNothingStored)
{
    user->answer_message(platform::ResultFirst, QStringLiteral("You entered a wrong voltage, it must be a whole number"));
    platform::ModalDriver driver;
    driver.expect([](Form &form) {
        fill_in(form, 1, QStringLiteral("400,5"), QLocale::English);
        EXPECT_TRUE(shown(form, "B_close")) << "400.5 is at least 11, so every step opened";
        EXPECT_EQ(form.modal_result(), platform::modal_none) << "the dialog stays open";
        platform::click(form, QStringLiteral("B_cancel"));
    });
    EXPECT_FALSE(do_instellen_taal_en_spanning(QString()));
    for (const char *name : {"Voltage_LS", "Hz", "language", "country", "version"})
        EXPECT_TRUE(setting(name).isEmpty()) << name;
}

TEST_F(FirstRun, ALanguageOtherThanTheSystemsIsQuestioned)
{
    // On a French system the question has no second line; on a Dutch one it repeats in Dutch.
    user->answer_message(platform::ResultSecond, QStringLiteral("seems to differ from the language setting of your system"));
    user->answer_message(platform::ResultSecond, QStringLiteral("lijkt af te wijken van de taalinstelling van uw systeem"));
    for (const QLocale::Language system : {QLocale::French, QLocale::Dutch}) {
        platform::ModalDriver driver;
        driver.expect([system](Form &form) { fill_in(form, 1, QStringLiteral("400"), system); });
        EXPECT_TRUE(do_instellen_taal_en_spanning(QString()));
    }
    ASSERT_EQ(user->messages().size(), 2u);
    EXPECT_TRUE(user->messages()[0].line2.isEmpty());
    EXPECT_TRUE(user->messages()[1].line1.startsWith(QLatin1String("The language you have chosen")));
    EXPECT_EQ(user->messages()[1].focused_button, 2) << "No is the default";
    EXPECT_EQ(services::taal, 1) << "No keeps the chosen language";
}

} // namespace
} // namespace velmo::shell
