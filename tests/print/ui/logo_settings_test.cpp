#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "print/ui/vqmprinterlogo_form.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "support/pdf_text.h"
#include "support/scripted.h"
#include "support/child_process.h"

#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace velmo::print {
namespace {

QString general(const char *name)
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
}

TEST(LogoSettingsWindow, OkStoresTheTypedValuesAfterTheNotice)
{
    services::taal = 0;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("3000x1000"));
    user->answer_message(1, QStringLiteral("worden bewaard"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmprinterlogo_form"), [](platform::Form &form) {
        // Nothing stored yet: the defaults with the Dutch decimal comma, no picture.
        EXPECT_EQ(form.find<QLineEdit>(QStringLiteral("E_hor_pos"))->text(), QStringLiteral("0,7"));
        EXPECT_TRUE(form.find<QLabel>(QStringLiteral("L_logo_exist"))->isVisibleTo(&form));
        form.find<QLineEdit>(QStringLiteral("E_hor_scale"))->setText(QStringLiteral("0,3"));
        form.find<QCheckBox>(QStringLiteral("CB_repeatlogo"))->setChecked(true);
        platform::click(form, QStringLiteral("B_close"));
    });
    do_edit_logo_properties();
    EXPECT_EQ(general("logo_hor_scale"), QStringLiteral("0,3"));
    EXPECT_EQ(general("logo_hor_pos"), QStringLiteral("0,7"));
    EXPECT_EQ(general("logo_repeatlogo"), QStringLiteral("TRUE"));
    EXPECT_EQ(general("logo_emptylines"), QStringLiteral("FALSE"));
}

TEST(LogoSettingsWindow, CancelKeepsTheStoredValues)
{
    services::taal = 1;
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("logo_hor_pos"),
                                QStringLiteral("1.5"));
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("3000x1000"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmprinterlogo_form"), [](platform::Form &form) {
        EXPECT_EQ(form.find<QLineEdit>(QStringLiteral("E_hor_pos"))->text(), QStringLiteral("1.5"));
        form.find<QLineEdit>(QStringLiteral("E_hor_pos"))->setText(QStringLiteral("9"));
        platform::click(form, QStringLiteral("B_cancel"));
    });
    do_edit_logo_properties();
    EXPECT_EQ(general("logo_hor_pos"), QStringLiteral("1.5"));
}

// The test print: a missing logo is told and nothing prints; otherwise the page lists the
// settings as typed (which are kept from then on) and carries the logo.
TEST(LogoSettingsWindow, TestPrintListsTheSettingsWithTheLogo)
{
    QTemporaryDir folder;
    services::taal = 1;
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("plant");
    services::font_printer_default = QStringLiteral("Courier New");
    const QString logo = folder.filePath(QStringLiteral("logo.png"));
    QImage picture(1000, 500, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(logo));
    const QString missing = folder.filePath(QStringLiteral("gone.png"));
    const QString report = folder.filePath(QStringLiteral("plant.pdf"));

    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("3000x1000"));
    user->answer_message(1, QStringLiteral("Your logo was not present in: ") + missing + QStringLiteral("'."));
    user->answer_message(platform::ResultSecond, report);
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("vqmprinterlogo_form"), [&](platform::Form &form) {
        auto *file = form.find<QLineEdit>(QStringLiteral("E_logofilename"));
        file->setText(missing);
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_test")));
        EXPECT_FALSE(QFile::exists(report));
        file->setText(logo);
        form.find<QLineEdit>(QStringLiteral("E_hor_scale"))->setText(QStringLiteral("0.35"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_test")));
        EXPECT_TRUE(form.find<QWidget>(QStringLiteral("B_cancel"))->isHidden()) << "the settings are kept already";
        platform::click(form, QStringLiteral("B_cancel"));
    });
    do_edit_logo_properties();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(general("logo_hor_scale"), QStringLiteral("0.35"));
    EXPECT_EQ(general("logo_filename"), logo);
    const QString text = test::pdf_text(report);
    for (const char *expected : {"Velmo++", "Settings position:", "Horizontal scale : 0.35", "Repeat logo on following pages : no",
                                 "Logo file size :", "Logo file name incl path:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(logo));
    const test::ChildOutput images = test::run_child(QStringLiteral("pdfimages"), {QStringLiteral("-list"), report}, 30000);
    ASSERT_TRUE(images.finished);
    EXPECT_GE(QString::fromUtf8(images.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3)
        << "the logo is on the page";
}

} // namespace
} // namespace velmo::print
