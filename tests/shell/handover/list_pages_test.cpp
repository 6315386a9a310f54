// The calculated list printed as a user prints it: the result window's per-zuded pages of the
// shipped demonstration network and of a network of 32 rows with star-delta motors, read back
// from the PDF, hold no page without the report's lines and no block's last lines alone, and every
// line stands inside a printer's margin.
#include "shell/handover/list_handover_fixture.h"

#include "engineering/transformer_coupling.h"
#include "model/project_globals.h"
#include "platform/recording_desktop.h"
#include "print/ui/report_print.h"
#include "support/pdf_layout.h"
#include "support/pdf_text.h"
#include "support/station_generator.h"

#include <QTemporaryDir>

namespace velmo::shell {
namespace {

class ListPages : public ListHandover {
protected:
    void SetUp() override
    {
        ListHandover::SetUp();
        ASSERT_TRUE(folder.isValid());
        services::projekt_filepath = folder.path();
        services::projekt_filenaam = QStringLiteral("plant");
        services::font_printer_default = QStringLiteral("Courier New");
        previous_desktop = platform::install_desktop(&desktop);
    }
    void TearDown() override
    {
        platform::install_desktop(previous_desktop);
        ListHandover::TearDown();
    }
    // The PDF beside the project that the result window's `item` wrote (a button or a popup
    // item), through the print-job dialog's Next.
    QString print(const std::function<void()> &item, const QString &question = {})
    {
        for (const QString &old : QDir(folder.path()).entryList({QStringLiteral("*.pdf")}))
            QFile::remove(folder.filePath(old));
        user->set_failure_handler([](const QString &) {}); // the rows' own calculation notices
        if (!question.isEmpty())
            user->answer_message(platform::ResultSecond, question);
        user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved"));
        ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"),
                      [](Form &form) { platform::click(form, QStringLiteral("B_next")); });
        item();
        EXPECT_EQ(driver.pending(), 0);
        user->clear_script();
        const QStringList pdfs = QDir(folder.path()).entryList({QStringLiteral("*.pdf")});
        EXPECT_EQ(pdfs.size(), 1);
        return pdfs.isEmpty() ? QString() : folder.filePath(pdfs.first());
    }
    QString per_zuded_pages()
    {
        return print([] { platform::click(list::Velmou53_form(), QStringLiteral("B_velmobladen")); },
                     QStringLiteral("This takes a while"));
    }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

// Each star-delta motor's sheet used to end on a full page, after which its footer stood on a
// page with nothing else; every page now holds its report's lines.
TEST_F(ListPages, ThePerZudedPagesOfANetworkHoldTheirReportOnEveryPage)
{
    for (const bool station : {false, true}) {
    for (const bool demo : {true, false}) {
        SCOPED_TRACE(testing::Message() << (demo ? "Network_demo" : "32 rows") << (station ? " station" : " mains"));
        model::list_table().cells = {};
        model::program_state().stringgrid_regels_aantal = 0;
        if (demo)
            network_demo();
        else
            three_levels_32_rows();
        if (station && !model::program_state().trafomodule_verbonden_netwerk) {
            model::DataModel &dm = model::data_model();
            model::project_globals().lijst_supplyvelmo_aanwezig = false;
            dm.rail.aantal_trafos = 2;
            dm.rail.kVA_trafo = 630;
            model::project_globals().trafoform_generator_is_actief = 1;
            test::one_generator(250);
            dm.rail.generator_is_emergency[1] = true;
            engineering::do_verbonden_aanzetten(5, 0);
            ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
        }
        calculate(true);
        const QString pdf = per_zuded_pages();
        ASSERT_FALSE(pdf.isEmpty());
        const QString text = test::pdf_text(pdf);
        for (int r = 1; r <= rows(); ++r)
            EXPECT_TRUE(text.contains(QStringLiteral(" --> ") + cell(r, list::kolom::tag))) << cell(r, list::kolom::tag).toStdString();
        const QStringList faults = test::pdf_layout_faults(pdf);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    }
    }
}

} // namespace
} // namespace velmo::shell
