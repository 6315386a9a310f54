#include "support/scripted.h"
#include "test_scopes.h"
#include "platform/message_run.h"
#include "services/boodschap.h"
#include "services/settings_access.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

using namespace velmo::services;
using velmo::platform::MessageRequest;

namespace {

class BoodschapTest : public ::testing::Test {
protected:
    // Shows a message in `language` and returns what reached the window.
    MessageRequest shown(const Boodschap &m, int language)
    {
        LanguageScope scope(language);
        ui->answer_message(1);
        boodschap(m);
        EXPECT_EQ(taal, language);   // restored after the call
        EXPECT_FALSE(ui->messages().empty());
        return ui->messages().empty() ? MessageRequest() : ui->messages().back();
    }
    static Boodschap lines(int kind = soort_fout)
    {
        Boodschap m;
        m.kind = kind;
        m.set_lines(0, QStringLiteral("nl 1"), QStringLiteral("nl 2"))
            .set_lines(1, QStringLiteral("en 1"), QStringLiteral("en 2"))
            .set_lines(2, QStringLiteral("de 1"), QStringLiteral("de 2"))
            .set_lines(3, QStringLiteral("fr 1"), QStringLiteral("fr 2"))
            .set_lines(4, QStringLiteral("es 1"), QStringLiteral("es 2"));
        return m;
    }

    SettingsScope store;
    velmo::test::ScriptedScope ui;
};

} // namespace

TEST_F(BoodschapTest, KindsAndLanguages)
{
    struct { int kind; int language; const char *symbol, *title, *line1; int symbol_size; } cases[] = {
        {1, 0, "i", "  Ter informatie", "nl 1", 40},
        {2, 1, "!", "  Warning", "en 1", 40},
        {3, 2, "χ", "  Fehler", "de 1", 55},
        {4, 3, "?", "  Question", "fr 1", 40},
        {5, 4, "Tip", "  Consejo", "en 1", 30},
        {6, 5, "A", "  Действие", "en 1", 40},
        {51, 0, "Tip", "  Tip van de dag", "nl 1", 30},
    };
    for (const auto &c : cases) {
        write_language_to_registry(c.language);
        const MessageRequest r = shown(lines(c.kind), c.language);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.symbol, QString::fromUtf8(c.symbol));
        EXPECT_EQ(r.title, QString::fromUtf8(c.title));
        EXPECT_EQ(r.line1, QString::fromUtf8(c.line1));
        EXPECT_EQ(r.symbol_point_size, c.symbol_size);
    }
    EXPECT_EQ(ui->messages()[1].symbol_colour, 0x000080FF);   // warning in orange
    EXPECT_EQ(ui->messages()[2].symbol_colour, 0x000000FF);   // error in red
    EXPECT_TRUE(ui->messages()[2].symbol_hint.startsWith(QStringLiteral(" Dieses Symbol")));
    EXPECT_TRUE(ui->messages()[3].symbol_hint.startsWith(QStringLiteral(" Dieses Symbol")));  // French keeps the last
    EXPECT_TRUE(ui->messages()[6].symbol_hint.contains(QLatin1Char('\r')));
    EXPECT_EQ(ui->messages()[6].day_word1, QStringLiteral("Tip"));
    EXPECT_EQ(ui->messages()[6].day_word2, QStringLiteral("van de dag"));
    EXPECT_TRUE(ui->messages()[0].day_word2.isEmpty());
}

TEST_F(BoodschapTest, CaptionsAreNormalisedAndTranslated)
{
    struct { const char *nl1, *nl2, *nl3; int language; const char *b1, *b2, *b3; } cases[] = {
        {"", "", "", 0, "&OK", "", ""},
        {"", "", "", 1, "&OK", "", ""},
        {" ", "", "", 3, "&D'accord", "", ""},
        {"ok", "oke", "", 3, "&D'accord", "&Accord", ""},
        {"ja", "niet meer tonen", "annuleer", 0, "&Ja", "Niet meer &tonen", "&Annuleren"},
        {"JA", "Niet meer tonen", "Afbreken", 1, "&Yes", "Not show &again", "&Cancel"},
        {"&ja", "nee", "", 2, "&Ja", "&Nein", ""},
        {"Instellen", "instellen", "open info", 2, "", "&Einstellen", "Öffnen &Infos"},
        {"stop", "stoppen", "STOP", 3, "&Arrêter", "Arrêter", "&Arrêter"},
        {"selekteer", "verwijder", "o&penen", 1, "&Select", "&Delete", "O&pen"},
        {"K&lopt", "", "", 0, "K&lopt", "", ""},
    };
    for (const auto &c : cases) {
        Boodschap m = lines();
        m.set_captions(0, QString::fromUtf8(c.nl1), QString::fromUtf8(c.nl2), QString::fromUtf8(c.nl3));
        m.focus = 0;
        write_language_to_registry(c.language);
        const MessageRequest r = shown(m, c.language);
        EXPECT_EQ(r.buttons, QStringList({QString::fromUtf8(c.b1), QString::fromUtf8(c.b2), QString::fromUtf8(c.b3)}))
            << c.nl1 << "/" << c.nl2 << "/" << c.nl3 << " in " << c.language;
        EXPECT_EQ(r.button_visible, QList<bool>({true, *c.nl2 != 0, *c.nl3 != 0}));
    }

    // An unknown caption keeps its own text and ampersand; other languages show what was passed.
    Boodschap m = lines();
    m.set_captions(0, QStringLiteral("Klopt"), QStringLiteral("Klopt niet")).set_captions(1, QStringLiteral("Right"));
    EXPECT_EQ(shown(m, 1).buttons, QStringList({QStringLiteral("Right"), QString(), QString()}));
    EXPECT_EQ(shown(m, 0).buttons, QStringList({QStringLiteral("Klopt"), QStringLiteral("Klopt niet"), QString()}));
}

TEST_F(BoodschapTest, NormalisationOfOneCaption)
{
    struct { const char *in; bool first; const char *out; } cases[] = {
        {"", true, "&OK"}, {"  ", true, "&OK"}, {"", false, ""}, {"   ", true, "   "},
        {"oke", false, "&OK"}, {"&&ok", false, "&&ok"}, {"Open &Help", false, "Open &help"},
        {"start wizard", false, "Start &wizard"}, {"&O&verschrijven", false, "O&verschrijven"},
        {"nee&", false, "nee&"}, {"Ünïcode", false, "Ünïcode"},
    };
    for (const auto &c : cases) {
        QString caption = QString::fromUtf8(c.in);
        zetten_alttoets_hoofdletters(caption, c.first);
        EXPECT_EQ(caption, QString::fromUtf8(c.out)) << c.in;
    }
}

TEST_F(BoodschapTest, ButtonResultsPassThrough)
{
    write_language_to_registry(0);
    Boodschap m = lines();
    m.set_captions(0, QStringLiteral("ja"), QStringLiteral("nee"), QStringLiteral("annuleren"));
    for (int answer : {1, 7, 2}) {
        ui->answer_message(answer);
        LanguageScope dutch(0);
        EXPECT_EQ(boodschap(m), answer);
    }
}

TEST_F(BoodschapTest, LanguageComesFromTheSettingsOnlyOutsideTheFirstThree)
{
    write_language_to_registry(0);
    MessageRequest r = shown(lines(), 3);      // stored Dutch wins over the French on entry
    EXPECT_EQ(r.line1, QStringLiteral("nl 1"));
    r = shown(lines(), 2);                     // German needs no look-up
    EXPECT_EQ(r.line1, QStringLiteral("de 1"));

    write_language_to_registry(3);
    Boodschap m;                               // no French texts: empty lines under a French title
    m.set_lines(0, QStringLiteral("nl"));
    r = shown(m, 4);
    EXPECT_EQ(r.title, QStringLiteral("  Pour information"));
    EXPECT_TRUE(r.line1.isEmpty());
    EXPECT_EQ(r.buttons.value(0), QStringLiteral("&D'accord"));

    ui->clear_records();
    write_to_registry(keyname_registry_tbv_generalsettings, QStringLiteral("language"), QStringLiteral("x"));
    ui->answer_message(1, QStringLiteral("Language not initialized"));
    r = shown(lines(), 5);
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[0].line1, QStringLiteral("Language not initialized, English assumed"));
    EXPECT_EQ(ui->messages()[0].title, QStringLiteral("  For information"));
    EXPECT_EQ(r.line1, QStringLiteral("en 1"));
    EXPECT_EQ(r.title, QStringLiteral("  Error"));
}

TEST_F(BoodschapTest, ContextLineAndHeights)
{
    struct { const char *context; const char *shown; bool bold; int line2_length; int height; int button_top; int line1_top; } cases[] = {
        {"Zuded 12B", "Zuded 12", true, 0, 200, 125, 50},
        {"Zuded 12b", "Zuded 12", false, 39, 220, 145, 50},
        {"abc", "ab", false, 40, 240, 165, 50},
        {"ab", "ab", false, 40, 210, 135, 20},
        {"", "", false, 0, 170, 95, 20},
    };
    for (const auto &c : cases) {
        Boodschap m;
        m.context = QString::fromUtf8(c.context);
        m.set_lines(1, QStringLiteral("line"), QString(c.line2_length, QLatin1Char('x')));
        const MessageRequest r = shown(m, 1);
        EXPECT_EQ(r.context, QString::fromUtf8(c.shown)) << c.context;
        EXPECT_EQ(r.context_bold, c.bold) << c.context;
        EXPECT_EQ(r.layout.height, c.height) << c.context;
        EXPECT_EQ(r.layout.button_top, c.button_top) << c.context;
        EXPECT_EQ(r.layout.line1_top, c.line1_top) << c.context;
        EXPECT_EQ(r.layout.line2_top, c.line1_top + 50) << c.context;
    }
}

TEST_F(BoodschapTest, ButtonWidthsAndPlaces)
{
    struct { const char *nl1, *nl2, *en2; int language; int width; int first_left; } cases[] = {
        {"ja", "nee", "", 1, 90, 154},                          // 615 / 4
        {"Ja", "Een heel lang antwoord", "", 0, 150, 88},       // a visible caption of 12 or more
        {"Twaalf tekens", "nee", "", 0, 130, 123},              // 615 / 5
        {"Twintig tekens lang!", "", "", 0, 170, 123},          // keeps the last message's place
        {"ja", "nee", "", 3, 150, 88},                          // French keeps 150: 615 / 7
    };
    for (const auto &c : cases) {
        Boodschap m = lines();
        m.set_captions(0, QString::fromUtf8(c.nl1), QString::fromUtf8(c.nl2));
        write_language_to_registry(c.language);
        const MessageRequest r = shown(m, c.language);
        EXPECT_EQ(r.layout.button_width, c.width) << c.nl1;
        EXPECT_EQ(r.layout.button_left[0], c.first_left) << c.nl1;
        EXPECT_EQ(r.layout.button_left[1], c.first_left + c.width + 10) << c.nl1;
        EXPECT_EQ(r.layout.button_left[2], c.first_left + 2 * (c.width + 10)) << c.nl1;
    }

    Boodschap m = lines();
    m.set_captions(0, QStringLiteral("Een antwoord van meer dan 25 tekens"));
    EXPECT_EQ(shown(m, 0).buttons.value(0), QStringLiteral("Een antwoord van meer dan"));
}

TEST_F(BoodschapTest, FocusFaultsAreReportedAndTheBoxStillOpens)
{
    Boodschap m = lines();
    m.focus = 2;
    LanguageScope english(1);
    ui->answer_message(1, QStringLiteral("23231"));
    ui->answer_message(1, QStringLiteral("23232"));
    ui->answer_message(1);
    boodschap(m);
    ASSERT_EQ(ui->messages().size(), 3u);
    EXPECT_EQ(ui->messages()[0].kind, 0);
    EXPECT_EQ(ui->messages()[0].line1, QStringLiteral("program error 23231, notification property call error, by \"en 1\""));
    EXPECT_EQ(ui->messages()[1].line1, QStringLiteral("warning, program error 23232, notification property call error, by \"en 1\""));
    EXPECT_EQ(ui->messages()[2].kind, 3);
    EXPECT_EQ(ui->messages()[2].focused_button, 0);

    ui->clear_records();
    m.set_captions(0, QStringLiteral("ja"), QStringLiteral("nee"));
    ui->answer_message(1);
    boodschap(m);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].focused_button, 2);
}

TEST_F(BoodschapTest, ScreenFactorAndPosition)
{
    const double saved = schermfaktor;
    schermfaktor = 1.5;
    Boodschap m = lines();
    m.context = QStringLiteral("ctxB");
    m.left = 100;
    MessageRequest r = shown(m, 1);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.layout.height, 495);       // the factor enters twice: 1.5 * (360 - 30)
    EXPECT_EQ(r.layout.button_top, 327);   // 1.5 * (248 - 30): 165 * 1.5 rounds half to even
    EXPECT_EQ(r.layout.line1_top, 75);

    // A height below 80 falls back to a single "Error" button after a program error.
    schermfaktor = 0.3;
    ui->clear_records();
    ui->answer_message(1, QStringLiteral("42331"));
    r = shown(lines(), 1);
    ASSERT_EQ(ui->messages().size(), 2u);
    EXPECT_EQ(ui->messages()[0].line1, QStringLiteral("program error 42331, empty message"));
    EXPECT_EQ(r.layout.height, 240);
    EXPECT_EQ(r.buttons.value(0), QStringLiteral("Error"));
    EXPECT_EQ(r.button_visible, QList<bool>({true, false, false}));
    schermfaktor = 0;
    r = shown(lines(), 1);
    EXPECT_EQ(schermfaktor, 1.0);
    schermfaktor = saved;
}

TEST_F(BoodschapTest, AQuestionInGermanWithDutchCaptions)
{
    write_language_to_registry(2);
    ui->answer_message(7);
    LanguageScope german(2);
    Boodschap m;
    m.kind = soort_vraag;
    m.lines[0] = QStringLiteral("nl");
    m.lines[2] = QStringLiteral("en");
    m.lines[4] = QStringLiteral("de");
    m.captions[0] = QStringLiteral("ja");
    m.captions[1] = QStringLiteral("nee");
    m.focus = 2;
    const int result = boodschap(m);
    EXPECT_EQ(result, 7);
    ASSERT_EQ(ui->messages().size(), 1u);
    EXPECT_EQ(ui->messages()[0].line1, QStringLiteral("de"));
    EXPECT_EQ(ui->messages()[0].buttons, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nein"), QString()}));
    EXPECT_EQ(ui->messages()[0].focused_button, 2);
    EXPECT_EQ(ui->messages()[0].title, QStringLiteral("  Frage"));
}

// Within one run (a Calculate, a print) a message already answered is not shown again: the
// same texts give the first answer, so a question's choice applies each time the run asks it.
// Another message, or the same one in the next run, is shown; the help button's press is not
// kept, so a help loop still shows its message again.
TEST_F(BoodschapTest, EachMessageOnceInARun)
{
    LanguageScope scope(1);
    Boodschap question = lines(soort_vraag);
    question.set_captions(0, QStringLiteral("Ja"), QStringLiteral("Nee"), QStringLiteral("open help"));
    Boodschap other = lines(soort_info);
    other.set_lines(1, QStringLiteral("another"));
    {
        const velmo::platform::MessageRun run;
        ui->answer_message(velmo::platform::ResultThird, QStringLiteral("en 1"));   // its help
        EXPECT_EQ(boodschap(question), velmo::platform::ResultThird);
        ui->answer_message(velmo::platform::ResultSecond, QStringLiteral("en 1"));  // No
        EXPECT_EQ(boodschap(question), velmo::platform::ResultSecond);
        {
            const velmo::platform::MessageRun inner;   // a calculation inside the print
            for (int pass = 0; pass < 5; ++pass)
                EXPECT_EQ(boodschap(question), velmo::platform::ResultSecond) << "the No of the first time";
        }
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("another"));
        boodschap(other);
        boodschap(other);
        EXPECT_EQ(ui->messages().size(), 3u);
    }
    ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("en 1"));
    EXPECT_EQ(boodschap(question), velmo::platform::ResultFirst) << "a new run asks again";
    ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("en 1"));
    boodschap(question);
    EXPECT_EQ(ui->messages().size(), 5u) << "outside a run every message is shown";
}

// A run belongs to its thread: while a calculation on a worker has its run open, a message of
// the user-interface thread's own is outside it, shown and answered by itself.
TEST_F(BoodschapTest, ARunOnAWorkerLeavesTheMessagesOfThisThreadOutsideIt)
{
    LanguageScope scope(1);
    const Boodschap question = lines(soort_vraag);
    std::promise<void> answered, release;
    int worker_answer = 0;
    bool open_there = false;
    ui->answer_message(velmo::platform::ResultSecond, QStringLiteral("en 1"));
    std::thread worker([&] {
        const velmo::platform::MessageRun run;
        open_there = velmo::platform::message_run_open();
        worker_answer = boodschap(question);
        answered.set_value();
        release.get_future().wait();
    });
    answered.get_future().wait();
    EXPECT_FALSE(velmo::platform::message_run_open());
    ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("en 1"));
    EXPECT_EQ(boodschap(question), velmo::platform::ResultFirst) << "asked here, not the worker run's answer";
    release.set_value();
    worker.join();
    EXPECT_TRUE(open_there);
    EXPECT_EQ(worker_answer, velmo::platform::ResultSecond);
    EXPECT_EQ(ui->messages().size(), 2u);
}

// A gathering over many rows: a notice that differs only in the row its context names is shown
// once, every later row gets the first answer, and the gathering counts the rows it held for;
// a notice met for one row only is not counted as repeated.
TEST_F(BoodschapTest, AGatheringShowsANoticeOnceForAllRowsAndCountsThem)
{
    LanguageScope scope(1);
    Boodschap question = lines(soort_vraag);
    question.set_captions(0, QStringLiteral("Ja"), QStringLiteral("Nee"));
    Boodschap once = lines(soort_info);
    once.set_lines(1, QStringLiteral("another"));
    QList<velmo::platform::MessageGathering::Gathered> repeated;
    {
        const velmo::platform::MessageGathering gathering;
        ui->answer_message(velmo::platform::ResultSecond, QStringLiteral("en 1"));
        for (int row = 1; row <= 37; ++row) {
            question.context = QStringLiteral("table, P-%1N").arg(row);  // its last character a style flag
            EXPECT_EQ(boodschap(question), velmo::platform::ResultSecond) << row;
            question.context = QStringLiteral("table, P-%1N").arg(row);  // asked twice for one row
            boodschap(question);
        }
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("another"));
        boodschap(once);
        repeated = gathering.repeated();
    }
    EXPECT_EQ(ui->messages().size(), 2u);
    ASSERT_EQ(repeated.size(), 1);
    EXPECT_EQ(repeated[0].line1, QStringLiteral("en 1"));
    EXPECT_EQ(repeated[0].rows, 37);
    ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("en 1"));
    boodschap(question);
    EXPECT_EQ(ui->messages().size(), 3u) << "after the gathering the notice is asked again";
}

// While a row is named, an error of one catalogue key and first line is of one kind whatever its
// second line says of the row: shown once, the rows named. A different first line, a question, or
// an error met where no row is named are shown as before.
TEST_F(BoodschapTest, AGatheringFoldsAnErrorOfOneKeyOverTheNamedRows)
{
    LanguageScope scope(1);
    const auto error = [](int kind, const char *line1, int figure, bool by_key = false) {
        Boodschap m;
        m.kind = kind;
        m.key = QStringLiteral("sizing.some.error");
        m.kind_by_key = by_key;
        m.set_lines(1, QString::fromLatin1(line1), QStringLiteral("%1 A").arg(figure));
        return m;
    };
    QList<velmo::platform::MessageGathering::Gathered> repeated;
    {
        const velmo::platform::MessageGathering gathering;
        // One answer: a second box for the next rows fails the test as a message not expected.
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("too small"));
        int figure = 10;
        for (const char *row : {"P-1", "P-2", "P-3"}) {
            const velmo::platform::GatheringRow named{QString::fromLatin1(row)};
            boodschap(error(soort_fout, "too small", ++figure));
        }
        {
            const velmo::platform::GatheringRow named{QStringLiteral("P-4")};
            ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("too large"));
            boodschap(error(soort_fout, "too large", 1));
            ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("too small"));
            boodschap(error(soort_vraag, "too small", 2));
        }
        {
            const velmo::platform::GatheringRow named{QStringLiteral("P-5")};
            // Its first line holds the row's figures; the key alone tells the kind.
            ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("over 5"));
            boodschap(error(soort_fout, "over 5", 1, true));
        }
        {
            const velmo::platform::GatheringRow named{QStringLiteral("P-6")};
            boodschap(error(soort_fout, "over 6", 2, true));
        }
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("too small"));
        boodschap(error(soort_fout, "too small", 3));
        repeated = gathering.repeated();
    }
    ui.verify_done();
    ASSERT_EQ(repeated.size(), 2);
    EXPECT_EQ(repeated[0].line1, QStringLiteral("too small"));
    EXPECT_EQ(repeated[0].names, (QStringList{QStringLiteral("P-1"), QStringLiteral("P-2"), QStringLiteral("P-3")}));
    EXPECT_EQ(repeated[1].line1, QStringLiteral("over 5"));
    EXPECT_EQ(repeated[1].names, (QStringList{QStringLiteral("P-5"), QStringLiteral("P-6")}));
    // Each named row keeps its own figures, which its folded box did not show.
    EXPECT_EQ(repeated[0].texts, (QStringList{QStringLiteral("too small 11 A"), QStringLiteral("too small 12 A"),
                                              QStringLiteral("too small 13 A")}));
    EXPECT_EQ(repeated[1].texts, (QStringList{QStringLiteral("over 5 1 A"), QStringLiteral("over 6 2 A")}));
}

// A notice (information, warning, tip) of one catalogue key and first line is of one kind over the
// named rows, which join the notice their parameter set raised where no row was named; met again
// unnamed with another second line it is shown. One whose lines only name their row keeps no
// row's own text; a question is still asked for every row.
TEST_F(BoodschapTest, AGatheringFoldsANoticeOfOneKeyAlsoWhereNoRowIsNamed)
{
    LanguageScope scope(1);
    const auto notice = [](int kind, const char *key, const QString &line1, const QString &line2, bool names_row = false) {
        Boodschap m;
        m.kind = kind;
        m.key = QString::fromLatin1(key);
        m.kind_by_key = names_row;
        m.names_its_row = names_row;
        m.set_lines(1, line1, line2);
        return m;
    };
    QList<velmo::platform::MessageGathering::Gathered> repeated;
    {
        const velmo::platform::MessageGathering gathering;
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("no end group"));
        boodschap(notice(soort_info, "sizing.notice", QStringLiteral("no end group"), QStringLiteral("parameter set")));
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("converter for P-1"));
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("really P-1?"));
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("really P-2?"));
        for (const char *row : {"P-1", "P-2"}) {
            const velmo::platform::GatheringRow named{QString::fromLatin1(row)};
            boodschap(notice(soort_info, "sizing.notice", QStringLiteral("no end group"), QString::fromLatin1(row)));
            boodschap(notice(soort_tip, "list.converter", QStringLiteral("converter for %1").arg(QString::fromLatin1(row)),
                             QString(), true));
            boodschap(notice(soort_vraag, "list.question", QStringLiteral("really %1?").arg(QString::fromLatin1(row)), QString()));
        }
        // Met again where no row is named, with a second line of its own: shown, not hidden behind
        // the first.
        ui->answer_message(velmo::platform::ResultFirst, QStringLiteral("no end group"));
        boodschap(notice(soort_info, "sizing.notice", QStringLiteral("no end group"), QStringLiteral("another set")));
        repeated = gathering.repeated();
    }
    ui.verify_done();
    ASSERT_EQ(repeated.size(), 2);
    EXPECT_EQ(repeated[0].line1, QStringLiteral("no end group"));
    EXPECT_EQ(repeated[0].names, (QStringList{QStringLiteral("P-1"), QStringLiteral("P-2")}));
    EXPECT_EQ(repeated[0].rows, 3) << "the parameter set and two rows";
    EXPECT_EQ(repeated[1].names, (QStringList{QStringLiteral("P-1"), QStringLiteral("P-2")}));
    EXPECT_TRUE(repeated[1].texts.isEmpty());
}
