// Print from the zuded window after a real calculation: the report's zuded section shows the
// cross-section and Iz that the window shows and the conductor temperature of the calculation.
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "platform/recording_desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "support/pdf_text.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/print_popup.h"
#include "zuded/ui/velmou1_form.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

using test::pdf_text;

double number_of(const QString &text)
{
    return QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

class ZudedReportSection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        ASSERT_TRUE(folder.isValid());
        services::taal = 1;
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("heating");
        services::taal_van_de_printer = 1;
        services::font_printer_default = QStringLiteral("Courier New");
        previous_desktop = platform::install_desktop(&desktop);
    }
    void TearDown() override
    {
        platform::install_desktop(previous_desktop);
        release_Velmou12_form();
        release_velmou1_form();
    }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

TEST_F(ZudedReportSection, PrintShowsTheCalculatedZuded)
{
    velmo::test::set_heating_feeder();
    Tvelmou1_form &window = velmou1_form();
    window.zet_alles_u1();
    {
        test::ScriptedScope user;
        velmo::test::answer_calculation_notices(*user);
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_more_info")));
    }
    const auto field = [](platform::Form &form, const char *name) {
        return form.require<QLineEdit>(QString::fromLatin1(name))->text().trimmed();
    };
    const QString construction = field(window, "E_doorsnede");
    const double iz = number_of(field(Velmou12_form(), "E_resultaat_stroom_iz"));
    // The conductor temperature the calculation leaves in the zuded (the window's hints show it).
    const double conductor = model::data_model().zlk_afgaand.zlk_adertemp;
    ASSERT_EQ(construction, QStringLiteral("5x16"));
    ASSERT_GT(iz, 88.3);
    // 30 °C + 60 K × (72.9 A / Iz)²: about 65 °C at Iz = 96 A.
    ASSERT_NEAR(conductor, 30 + 60 * (72.9 / iz) * (72.9 / iz), 1.5);

    // Print calculates what is entered, then asks for the print job; its calculations are one
    // run, whose notices come once.
    test::ScriptedScope user;
    velmo::test::answer_calculation_notices(*user);
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](platform::Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(1);
        platform::click(form, QStringLiteral("B_next"));
    });
    user->answer_message(platform::ResultSecond, QStringLiteral("saved as a PDF file"));
    ASSERT_TRUE(velmo::test::click_print(window));
    const QString file = folder.filePath(QStringLiteral("heating_zuded.pdf"));
    const QString text = pdf_text(file);
    ASSERT_FALSE(text.isEmpty()) << file.toStdString();

    EXPECT_TRUE(text.contains(QStringLiteral("\nZUDED\nPROPERTIES\n"))) << text.toStdString();
    const QString description = model::velmotypen()[model::data_model().zlk_afgaand.velmotype_volgnr].omschr[1];
    EXPECT_TRUE(text.contains(QStringLiteral("Zuded type : ") + QString(description).simplified()));
    EXPECT_TRUE(text.contains(QStringLiteral("Cross Section : ") + construction + QStringLiteral(" [mm²]")));
    const QRegularExpressionMatch iz_line =
        QRegularExpression(QStringLiteral("Current max\\. allowed \\(Iz\\) : (\\S+) \\[A\\]")).match(text);
    ASSERT_TRUE(iz_line.hasMatch());
    EXPECT_NEAR(number_of(iz_line.captured(1)), iz, 0.5);
    const QRegularExpressionMatch hot =
        QRegularExpression(QStringLiteral("Temperature conductor \\(by [0-9.]+ A\\) : (\\S+) °C")).match(text);
    ASSERT_TRUE(hot.hasMatch());
    EXPECT_NEAR(number_of(hot.captured(1)), conductor, 0.5);
    // The properties come before the route heading, after the earthing block.
    EXPECT_LT(text.indexOf(QStringLiteral("EARTHING - PROTECTION")), text.indexOf(QStringLiteral("\nZUDED\n")));
    EXPECT_LT(text.indexOf(QStringLiteral("\nZUDED\n")), text.indexOf(QStringLiteral("\nROUTE\n")));
    // The conventional tripping current's index is the subscript two, so that copying or
    // searching the PDF finds "I₂" (it was an Armenian letter).
    EXPECT_TRUE(text.contains(QStringLiteral("I\u2082"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QChar(0x0577)));
}

// A power entered as 3.68 kW stays 3.68 kW: in its box before and after Calculate and in the
// report's load data (no rounding of what the user gave; a 3.68 kW heater on A1 is the table's
// B16 / 2.5 mm² case).
TEST_F(ZudedReportSection, EnteredPowerStaysAsTyped)
{
    velmo::test::set_heating_feeder();
    Tvelmou1_form &window = velmou1_form();
    window.zet_alles_u1();
    auto *power = window.require<QComboBox>(QStringLiteral("CbB_kw"));
    power->lineEdit()->selectAll();
    for (const QChar c : QStringLiteral("3,68"))
        platform::press_key(power, c.unicode(), Qt::NoModifier, QString(c));
    ASSERT_TRUE(window.binder().finish_pending());
    ASSERT_DOUBLE_EQ(model::data_model().basis_geg_afgaand.kW, 3.68);
    window.zet_alles_u1();
    EXPECT_EQ(power->currentText(), QStringLiteral("3.68")) << "before Calculate";
    // The small feeder's notices are not the subject here: each is answered as its box offers.
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(window.B_calculateClick());
    EXPECT_EQ(power->currentText(), QStringLiteral("3.68")) << "after Calculate";
    EXPECT_DOUBLE_EQ(model::data_model().basis_geg_afgaand.kW, 3.68);

    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](platform::Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(1);
        platform::click(form, QStringLiteral("B_next"));
    });
    ASSERT_TRUE(velmo::test::click_print(window));
    const QString text = pdf_text(folder.filePath(QStringLiteral("heating_zuded.pdf")));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Power : 3\\.68 \\[kW\\]")).match(text).hasMatch()) << text.toStdString();
    EXPECT_EQ(power->currentText(), QStringLiteral("3.68")) << "after the print's Calculate";
}

} // namespace
} // namespace velmo::zuded
