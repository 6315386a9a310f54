// The calculated list printed as a user prints it: the result window's per-zuded pages of the
// shipped demonstration network and of a network of 32 rows with star-delta motors, read back
// from the PDF, hold no page without the report's lines and no block's last lines alone, and every
// line stands inside a printer's margin; the result window and its "Constrained" print give each
// row's drop from the origin beside its own, as the export has them.
#include "shell/handover/list_handover_fixture.h"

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
    QString constrained_print()
    {
        return print([] {
            list::Velmou53_form().require<QAction>(QStringLiteral("PMNU_velmolijstprinten_beperkt"))->trigger();
        });
    }

    QTemporaryDir folder;
    platform::RecordingDesktop desktop;
    platform::Desktop *previous_desktop = nullptr;
};

// The demonstration and the 32 rows with their star-delta motors, fed by the list's mains and by
// a station of 2 x 630 kVA with a standby set: a sheet that ended by filling its page used to
// leave a page without any of the report's lines before the next row's, and the demonstration's
// standards block its last line alone on a page; every page now holds its report's lines.
TEST_F(ListPages, ThePerZudedPagesOfANetworkHoldTheirReportOnEveryPage)
{
    struct Case {
        bool demo, station;
    };
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << (c.demo ? "Network_demo" : "32 rows") << (c.station ? ", station" : ", mains"));
        model::list_table().cells = {};
        model::program_state().stringgrid_regels_aantal = 0;
        if (c.demo)
            network_demo();
        else
            three_levels_32_rows();
        if (c.station && !model::program_state().trafomodule_verbonden_netwerk) {
            ASSERT_NO_FATAL_FAILURE(test::list_fed_by_station(2, 630, 250));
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

// The demonstration's lighting of hall 2, L-301 on DB2 behind DB1 and the list's supply zuded:
// the result window and its "Constrained" print give its own drop and beside it the drop from
// the origin, each as the export's cell holds it, the feeders' drops in front added.
TEST_F(ListPages, TheNetworkResultAndItsPrintGiveTheDropFromTheOriginBesideTheOwn)
{
    network_demo();
    calculate(true);
    const QString own = result_cell(QStringLiteral("L-301"), 16);
    const QString total = result_cell(QStringLiteral("L-301"), 9);
    const auto number = [](const QString &text) { return services::komma_naar_punt(text).trimmed().toDouble(); };
    const model::DataModel &dm = std::as_const(model::data_model());
    int l301 = 0;
    for (int r = 1; r <= rows(); ++r)
        if (cell(r, list::kolom::tag) == QStringLiteral("L-301"))
            l301 = r;
    ASSERT_GT(l301, 0);
    const model::lijst2 &k = dm.zlk_grid[l301];
    ASSERT_GT(k.du_over_extravelmo, 1.0) << "the feeders in front of DB2 drop their share";
    EXPECT_NEAR(number(own), k.du_over_velmo, 0.05);
    EXPECT_NEAR(number(total), k.du_over_velmo + k.du_over_extravelmo, 0.05);
    // A table row's columns between its rules: tag, voltage, power, type, current, Ik, length,
    // the row's own drop, the drop from the origin, the size and the rating.
    const auto drops_of = [](const QStringList &lines) {
        for (const QString &line : lines) {
            const QStringList columns = line.split(u'│');
            if (columns.size() == 13 && columns[1].trimmed() == QStringLiteral("L-301"))
                return QStringList{columns[8].trimmed(), columns[9].trimmed()};
        }
        return QStringList();
    };
    EXPECT_EQ(drops_of(list::Velmou53_form().getoonde_regels()), (QStringList{own, total}));
    const QStringList head = list::Velmou53_form().getoonde_regels().filter(QStringLiteral("Tag number"));
    ASSERT_FALSE(head.isEmpty());
    EXPECT_TRUE(head.first().contains(QStringLiteral("dU   total"))) << head.first().toStdString();

    const QString pdf = constrained_print();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(drops_of(test::pdf_text(pdf, false).split(u'\n')), (QStringList{own, total}));
    const QStringList faults = test::pdf_layout_faults(pdf);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace velmo::shell
