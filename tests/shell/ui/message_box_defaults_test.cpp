// Enter on a message box never answers "niet meer tonen": every box of the catalogue, shown
// through the program's message window, and the CSV notices whose default the code chooses.
#include "files/csv_fields.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/qt_user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/ui/vqmprocd_form.h"
#include "shell/ui/vqmcsv_form.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

using platform::Form;

class MessageBoxDefaults : public ::testing::Test {
protected:
    MessageBoxDefaults()
    {
        services::install_message_window(window);
        previous = platform::install_interaction(&window);
        services::taal = 1;
    }
    ~MessageBoxDefaults() override { platform::install_interaction(previous); }

    // The result of the box's "niet meer tonen" button, 0 when it has none.
    static int silencing_result(const services::Boodschap &box)
    {
        static const int results[3] = {platform::ResultFirst, platform::ResultSecond, platform::ResultThird};
        for (int b = 0; b < 3; ++b)
            if (services::silences_for_good(box.captions[b]))
                return results[b];
        return 0;
    }

    // Shows the box and presses Enter in it, as a user who reads it and goes on.
    int enter_on(const services::Boodschap &box)
    {
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("vqmprocd_form"), [](Form &form) {
            platform::press_key(form, Qt::Key_Return);
            // A box without a default waits for a click: closing it answers nothing.
            if (form.modal_result() == platform::modal_none)
                form.reject();
        });
        const int result = services::boodschap(box);
        EXPECT_EQ(driver.pending(), 0);
        return result;
    }

    platform::QtUserInteraction window;
    platform::UserInteraction *previous = nullptr;
};

TEST_F(MessageBoxDefaults, EnterOnAnyBoxOfTheCatalogueNeverSilencesIt)
{
    const QStringList arguments(9, QStringLiteral("1"));
    int boxes = 0;
    for (const services::CatalogueTable &table : services::catalogue_tables())
        for (const services::CatalogueRow &row : table.rows) {
            if (row.kind == services::TextKind::text || row.kind == services::TextKind::hint)
                continue;
            const services::Boodschap box = services::catalogue_message(row.key, arguments);
            const int silencing = silencing_result(box);
            if (silencing == 0)
                continue;
            ++boxes;
            EXPECT_NE(enter_on(box), silencing) << row.key.toStdString();
        }
    EXPECT_GT(boxes, 100) << "every area's boxes were tried";
}

// The CSV notices are given their default in code: Enter takes OK, and they come again.
TEST_F(MessageBoxDefaults, EnterOnTheCsvNoticesLeavesThemToComeAgain)
{
    files::getoond_letop_CSV_instellingen = 0;
    files::getoond_legeregels_csv_niettoegestaan = 0;
    for (int time = 0; time < 2; ++time) {
        platform::ModalDriver driver;
        for (int box = 0; box < 2; ++box)
            driver.expect(QStringLiteral("vqmprocd_form"), [](Form &form) {
                EXPECT_NE(form.default_button(), form.find<QPushButton>(QStringLiteral("NoButton")))
                    << "\"do not show again\" is the second button";
                platform::press_key(form, Qt::Key_Return);
            });
        EXPECT_TRUE(do_tonen_info_CSV_format(true));
        EXPECT_EQ(driver.pending(), 0) << "both notices shown, time " << time;
        EXPECT_EQ(files::getoond_letop_CSV_instellingen, 0);
        EXPECT_EQ(files::getoond_legeregels_csv_niettoegestaan, 0);
    }
}

} // namespace
} // namespace velmo::shell
