// A list run through the window's button: over rows that fail alike, the table reader's error and
// the sizing's voltage-loss error come once per run whatever figures of its own each row has, an
// error of another kind still has its box, and the run's end names every row with its figures;
// the result's CSV writes every number of every row, the supply's included, with the decimal
// sign of the CSV settings.
#include "shell/ui/list_window_path_fixture.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmo::shell {
namespace {

class ListRunOutputPath : public ListWindowPath {
protected:
    // "Velmo lijst" with every message recorded and answered with its first button; returns what
    // the user was shown.
    std::vector<platform::MessageRequest> calculate()
    {
        user->set_failure_handler([](const QString &) {});
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("vqmlistbox_form"), [](platform::Form &form) { form.reject(); });
        EXPECT_TRUE(platform::click(list::velmou5_form(), QStringLiteral("B_bereken_velmolijst_lijst")));
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (list::velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(list::velmolijst_run_loopt());
        std::vector<platform::MessageRequest> shown = user->messages();
        user->clear_script();
        return shown;
    }
    static long boxes(const std::vector<platform::MessageRequest> &shown, const char *start)
    {
        return std::count_if(shown.begin(), shown.end(),
                             [&](const auto &m) { return m.line1.startsWith(QLatin1String(start)); });
    }
    static std::string dump(const std::vector<platform::MessageRequest> &shown)
    {
        QStringList l;
        for (const auto &m : shown)
            l << m.line1.left(100) + QStringLiteral(" | ") + m.line2.left(300);
        return l.join(QLatin1Char('\n')).toStdString();
    }
    static QString summary(const std::vector<platform::MessageRequest> &shown)
    {
        const auto s = std::find_if(shown.begin(), shown.end(), [](const auto &m) {
            return m.line1.startsWith(QLatin1String("These notices were shown once"));
        });
        return s == shown.end() ? QString() : s->line2;
    }
};

TEST_F(ListRunOutputPath, TheReadersErrorOfOneKindIsOneBoxAndTheEndNamesEachRowWithItsLine)
{
    open();
    // Three rows with a length below 1 m (the reader takes 60 m), one with a screen kind the
    // list does not know.
    add_row(2, QStringLiteral("P-1"), QStringLiteral("5.5"), QStringLiteral("DOL"), QStringLiteral("0,5"));
    add_row(3, QStringLiteral("P-2"), QStringLiteral("5.5"), QStringLiteral("DOL"), QStringLiteral("0,5"));
    add_row(4, QStringLiteral("P-3"), QStringLiteral("4"), QStringLiteral("DOL"), QStringLiteral("0,2"));
    add_row(5, QStringLiteral("P-4"), QStringLiteral("4"), QStringLiteral("DOL"), QStringLiteral("40"));
    ASSERT_TRUE(type(5, list::kolom::afgeschermd, QStringLiteral("99")));

    const std::vector<platform::MessageRequest> shown = calculate();
    ASSERT_EQ(boxes(shown, "Error on line"), 2) << dump(shown);
    const auto length = std::find_if(shown.begin(), shown.end(), [](const auto &m) {
        return m.line2.contains(QLatin1String("Wrong cablelength"));
    });
    ASSERT_NE(length, shown.end()) << dump(shown);
    EXPECT_TRUE(length->line1.contains(QLatin1String("'P-1'"))) << "shown for the first row";
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const auto &m) { return m.line2.contains(QLatin1String("Wrong type of screened")); }),
              1)
        << "another kind keeps its own box: " << dump(shown);

    // The end names the three rows, each with the line the user mends it on.
    const QString lines = summary(shown);
    EXPECT_TRUE(lines.contains(QStringLiteral("for 3 rows: P-1, P-2, P-3"))) << lines.toStdString();
    for (const auto &[tag, line] : {std::pair{"P-1", "2"}, std::pair{"P-2", "3"}, std::pair{"P-3", "4"}})
        EXPECT_TRUE(lines.contains(QStringLiteral("%1: Error on line %2,").arg(QLatin1String(tag), QLatin1String(line))))
            << tag << '\n' << lines.toStdString();
    EXPECT_FALSE(lines.contains(QLatin1String("P-4"))) << "met for one row only";
    // The rows went on with the length the reader takes.
    for (int r = 2; r <= 4; ++r)
        EXPECT_EQ(cell(r, list::kolom::lengte), QStringLiteral("60")) << r;
}

TEST_F(ListRunOutputPath, TheVoltageLossErrorOfRowsWithTheirOwnFiguresIsOneBoxNamingEachRowsFigures)
{
    open();
    // Two heaters of 7.5 kW over 2 and 2.5 km, their parameter set allowing a drop of 0.1 %: even
    // 10 x 240 mm² drops more (about √3 · 12.7 A · 0.0225 Ω mm²/m · l / 2400 mm², 0.10 and
    // 0.13 %). The 9 MW row finds no device at all, another kind.
    add_row(2, QStringLiteral("L-1"), QStringLiteral("7.5"), QStringLiteral("V"), QStringLiteral("2000"));
    add_row(3, QStringLiteral("L-2"), QStringLiteral("7.5"), QStringLiteral("V"), QStringLiteral("2500"));
    add_row(4, QStringLiteral("L-3"), QStringLiteral("9000"), QStringLiteral("V"), QStringLiteral("25"));
    for (int r = 2; r <= 4; ++r)
        model::data_model().zlk_paramset[cell(r, list::kolom::param).toInt()].dumax = 0.1;

    const std::vector<platform::MessageRequest> shown = calculate();
    EXPECT_EQ(boxes(shown, "Not possible to calculate cross section for the allowed voltage loss"), 1) << dump(shown);
    EXPECT_EQ(boxes(shown, "Overrun in protection calculation"), 1) << dump(shown);
    const QString lines = summary(shown);
    EXPECT_TRUE(lines.contains(QStringLiteral("for 2 rows: L-1, L-2"))) << lines.toStdString();
    // Each row with its own length: the figures its box would have shown.
    EXPECT_TRUE(lines.contains(QRegularExpression(QStringLiteral("L-1: Not possible to calculate[^\\n]*2000 m"))))
        << lines.toStdString();
    EXPECT_TRUE(lines.contains(QRegularExpression(QStringLiteral("L-2: Not possible to calculate[^\\n]*2500 m"))))
        << lines.toStdString();
}

// Every field that is a decimal number, on the supply's row and the zudeds' rows; "Pump 1.5 kW"
// is a text.
QStringList decimal_signs(const QStringList &lines)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,])[0-9]+$"));
    QStringList signs;
    for (qsizetype i = 2; i < lines.size(); ++i)
        for (const QString &field : lines[i].split(QLatin1Char(';')))
            if (const QRegularExpressionMatch m = number.match(field); m.hasMatch())
                signs << m.captured(1);
    signs.removeDuplicates();
    return signs;
}

TEST_F(ListRunOutputPath, TheResultsCsvWritesEveryNumberWithTheSettingsDecimalSign)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    open();
    add_row(2, QStringLiteral("P-1"), QStringLiteral("15"), QStringLiteral("DOL"), QStringLiteral("80,5"));
    add_row(3, QStringLiteral("P-2"), QStringLiteral("7.5"), QStringLiteral("DOL"), QStringLiteral("40"));
    add_row(4, QStringLiteral("H-1"), QStringLiteral("30"), QStringLiteral("V"), QStringLiteral("50"));
    for (int r = 2; r <= 4; ++r) {
        ASSERT_TRUE(type(r, list::kolom::omschrijving, QStringLiteral("Pump 1.5 kW")));
        ASSERT_TRUE(type(r, list::kolom::cos, QStringLiteral("0,85")));
        ASSERT_TRUE(type(r, list::kolom::belasting, QStringLiteral("0.9")));
        ASSERT_TRUE(type(r, list::kolom::gelijktijdigheid, QStringLiteral("0,8")));
        ASSERT_TRUE(type(r, list::kolom::uren, QStringLiteral("2000")));
    }
    // The English interface writes its figures with a point; the CSV settings ask for a comma.
    files::csv_settings() = {.quotes = false, .decimal_index = 0, .separator_text = QStringLiteral(";")};
    files::CSV_seperator = QLatin1Char(';');
    calculate();
    const QString file = folder.filePath(QStringLiteral("list.csv"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Is the CSV format correct?"));
    user->answer_file(file);
    user->answer_message(platform::ResultFirst, QStringLiteral("CSV file is ready"));
    ASSERT_TRUE(platform::click(list::Velmou53_form(), QStringLiteral("B_export")));
    user.verify_done();
    // The file dialog is titled by what it does, in the interface language.
    ASSERT_FALSE(user->file_choices().empty());
    EXPECT_TRUE(user->file_choices().back().save);
    EXPECT_EQ(user->file_choices().back().title, QStringLiteral("Export network result to CSV"));
    EXPECT_EQ(user->file_choices().back().filter, QStringLiteral("CSV files (*.csv)"));
    for (const auto &[language, title] : {std::pair{0, "Netwerkresultaat exporteren naar CSV"},
                                          std::pair{2, "Netzwerkergebnis nach CSV exportieren"}}) {
        services::taal = language;
        user->answer_message(platform::ResultFirst);
        user->answer_file(std::nullopt);
        ASSERT_TRUE(platform::click(list::Velmou53_form(), QStringLiteral("B_export")));
        user.verify_done();
        EXPECT_EQ(user->file_choices().back().title, QString::fromUtf8(title));
    }
    services::taal = 1;
    QFile csv(file);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(csv.readAll().mid(3)).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7);
    ASSERT_TRUE(lines[2].startsWith(QStringLiteral(";Mains;")));
    EXPECT_EQ(decimal_signs(lines), QStringList{QStringLiteral(",")}) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lines[2].contains(QLatin1String("0.0"))) << lines[2].toStdString();

    // The supply's row as a Dutch interface writes it, the CSV settings asking for a point.
    services::taal = 0;
    list::ListExportTable table = list::list_zuded_run().lijst_velmo_export;
    list::lijst_velmo_export_rij_3_vullen_metsupply(table);
    services::taal = 1;
    files::csv_settings().decimal_index = 1;
    const QStringList dutch = list::export_tabel_als_csv(table).split(QStringLiteral("\r\n"));
    EXPECT_EQ(decimal_signs(dutch), QStringList{QStringLiteral(".")}) << dutch.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace velmo::shell
