// Rows of a table on a window: literal texts and lists, the shared button texts, colour
// settings and copies read at the moment of the row, a missing picture left out quietly, and a
// control the window lacks listed without stopping the run.
#include "model/data_folders.h"
#include "model/definition_globals.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "services/button_texts.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "texts/ui/screen_texts.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::texts {
namespace {

TEST(ScreenTextRows, SourcesAreReadWhenTheRowRuns)
{
    platform::Form window(QStringLiteral("rows_test_form"));
    auto *label = new QLabel(&window);
    label->setObjectName(QStringLiteral("L_a"));
    auto *copy = new QLabel(&window);
    copy->setObjectName(QStringLiteral("L_copy"));
    auto *extended = new QLabel(&window);
    extended->setObjectName(QStringLiteral("L_extended"));
    auto *panel = new platform::Panel(&window);
    panel->setObjectName(QStringLiteral("P_power"));
    auto *box = new QComboBox(&window);
    box->setObjectName(QStringLiteral("CbB_b"));
    auto *countries = new QComboBox(&window);
    countries->setObjectName(QStringLiteral("CbB_land"));
    auto *button = new QPushButton(&window);
    button->setObjectName(QStringLiteral("B_close"));
    auto *composed = new QPushButton(&window);
    composed->setObjectName(QStringLiteral("B_print_graphic"));
    auto *picture = new QLabel(&window);
    picture->setObjectName(QStringLiteral("IMG_guide"));
    auto *present = new QLabel(&window);
    present->setObjectName(QStringLiteral("IMG_present"));
    QTemporaryDir pictures;
    QImage(20, 10, QImage::Format_RGB32).save(pictures.filePath(QStringLiteral("guide_en.png")));
    services::dir_pictures = pictures.path();

    model::DefinitionGlobals colours = model::definition_globals();
    colours.Kleur_basis_geg = 0x12AB34;
    model::publish_definition_globals(colours);
    services::B_close_caption = QStringLiteral("&Sluiten");
    services::taal = 2;   // the generated country list takes the interface language

    const ScreenTextTable table = parse_screen_text_table(QStringLiteral(
        "key\tkind\tnl\n"
        "rows_test_form.Caption\tscreen\tTitle\n"
        "L_a.Caption\tscreen\tfirst\n"
        "L_copy.Caption\tscreen\t$copy:L_a.Caption\n"
        "L_extended.Caption\tscreen\t$copy:L_a.Caption\\|, primair\\| (x)\n"
        "L_a.Caption.2\tscreen\tsecond\n"
        "L_a.Hint\tscreen\t$$ is a dollar\n"
        "P_power.Color\tscreen\t$Kleur_basis_geg\n"
        "CbB_b.Items\tscreen\t--kiezen--\\| one\\| two\n"
        "CbB_b.ItemIndex\tscreen\t2\n"
        "CbB_b.DropDownCount\tscreen\t3\n"
        "CbB_land.Items\tscreen\t$land_keuzelijst\n"
        "CbB_land.ItemIndex\tscreen\t5\n"
        "B_close.Caption\tscreen\t$B_close_caption\n"
        "B_print_graphic.Caption\tscreen\tGrafik \\|$B_close_caption\n"
        "IMG_guide.Picture\tscreen\tguide_that_is_not_there_nl.png\n"
        "IMG_present.Picture\tscreen\tguide_en.png\n"
        "L_missing.Caption\tscreen\tnowhere\n"
        "L_a.Caption.3\tscreen\t$no_such_source\n"), QStringLiteral("nl"));
    ASSERT_TRUE(table.errors.isEmpty()) << table.errors.join(QLatin1Char('\n')).toStdString();
    ScreenTextReport report;
    apply_screen_text_table(QStringLiteral("rows_test_form"), table, report);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Title"));
    EXPECT_EQ(copy->text(), QStringLiteral("first")) << "a copy reads what the run had set before it";
    EXPECT_EQ(extended->text(), QStringLiteral("first, primair (x)")) << "further cells follow a copied caption";
    EXPECT_EQ(label->text(), QStringLiteral("second"));
    EXPECT_EQ(platform::hint(label), QStringLiteral("$ is a dollar"));
    EXPECT_EQ(platform::colour(panel), 0x12AB34);
    ASSERT_EQ(box->count(), 3);
    EXPECT_EQ(box->itemText(1), QStringLiteral(" one"));
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(box->maxVisibleItems(), 3);
    EXPECT_EQ(button->text(), QStringLiteral("&Sluiten"));
    EXPECT_EQ(composed->text(), QStringLiteral("Grafik &Sluiten")) << "a text before a shared button text";
    ASSERT_EQ(countries->count(), 11);
    EXPECT_EQ(countries->itemText(0), QStringLiteral(" Niederlande"));
    EXPECT_EQ(countries->currentText(), QStringLiteral(" Belgien"));
    EXPECT_EQ(report.problems.size(), 2) << report.problems.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(report.problems.value(0).contains(QStringLiteral("L_missing")));
    EXPECT_TRUE(report.problems.value(1).contains(QStringLiteral("no_such_source")));
    EXPECT_EQ(present->pixmap().size(), QSize(20, 10)) << "pictures come from the pictures folder";
    EXPECT_TRUE(picture->pixmap().isNull());
    EXPECT_EQ(report.rows_applied, 15) << "the missing picture is neither set nor a problem";
}

// A dialog is made on first use, so the window a row copies from may not exist yet: the copy
// then reads that window's own rows of the language, and without a language it is a problem.
TEST(ScreenTextRows, ACopyFromAWindowNotMadeReadsThatWindowsRows)
{
    platform::Form window(QStringLiteral("copy_test_form"));
    auto *label = new QLabel(&window);
    label->setObjectName(QStringLiteral("L_system"));
    auto *box = new QComboBox(&window);
    box->setObjectName(QStringLiteral("CbB_system"));
    ASSERT_EQ(platform::Form::find_form(QStringLiteral("Edit_spanningsstelsel_al_form")), nullptr);
    const ScreenTextTable table = parse_screen_text_table(QStringLiteral(
        "key\tkind\tnl\n"
        "L_system.Caption\tscreen\t$copy:Edit_spanningsstelsel_al_form/RG_spanningsstelsel.Caption\\|:\n"
        "CbB_system.Items\tscreen\t$copy:Edit_spanningsstelsel_al_form/RG_spanningsstelsel.Items\n"), QStringLiteral("nl"));
    const struct {
        const char *folder, *caption;
    } cases[] = {{"nl", "Spanningsstelsel:"}, {"en", "Power system:"}, {"de", "Netzart:"}};
    for (const auto &c : cases) {
        ScreenTextReport report;
        apply_screen_text_table(QStringLiteral("copy_test_form"), table, report, QString::fromLatin1(c.folder));
        EXPECT_EQ(label->text(), QString::fromUtf8(c.caption)) << c.folder;
        EXPECT_EQ(box->count(), 3) << c.folder;
        EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(QLatin1Char('\n')).toStdString();
    }
    ScreenTextReport without_language;
    apply_screen_text_table(QStringLiteral("copy_test_form"), table, without_language);
    EXPECT_EQ(without_language.problems.size(), 2);
}

} // namespace
} // namespace velmo::texts
