// The main window's labels and pop-ups in each language, the commands behind them, the grey
// panels of the View menu, and the program-structure window's texts.
#include "services/ui/infostructuur_form.h"
#include "shell/ui/main_menu_fixture.h"
#include "texts/ui/screen_texts.h"

#include <QLayout>
#include <QListWidget>
#include <QRegularExpression>

namespace velmo::shell {
namespace {

// Drives the main menu through its Qt widgets, found by object name, and compares them with
// literal texts, window visibility, program state and stored settings. Tests that change the
// language set services::taal first and then call teksten_per_taal_inladen(-1), and only after
// that read a widget. Commands that raise a dialog take their reply from a queue, so the replies
// are queued before the trigger and checked as used up afterwards. Windows and project globals are
// shared between tests, which is why teardown hides the one and resets the other.
class MainWindowLabels : public MainMenuCommands {
protected:
    void TearDown() override
    {
        // A name that find_form does not know gives null and is skipped, so tests that opened none
        // of these windows tear down the same way.
        for (const char *name : {"velmou1_form", "velmou3_form", "vqmmemo_form"})
            if (Form *form = Form::find_form(QString::fromLatin1(name)))
                form->hide();
        model::reset_project_globals();
        MainMenuCommands::TearDown();
    }
    // sendEvent returns only after the handlers have run, so the caller can check the result of
    // the click at once. The null check leaves this helper only: the calling test records the
    // failure and goes on.
    void click_label(const char *name)
    {
        auto *label = menu_control<QLabel>(name);
        ASSERT_NE(label, nullptr) << name;
        const QPointF inside(2, 2);
        QMouseEvent press(QEvent::MouseButtonPress, inside, label->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // Qt reports the buttons still held after the event, hence LeftButton for the press and
        // NoButton for the release.
        QMouseEvent release(QEvent::MouseButtonRelease, inside, label->mapToGlobal(inside), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &press);
        QCoreApplication::sendEvent(label, &release);
    }
    QMenu *popup(const char *name) { return menu_control<QMenu>(name); }
    // Gives one "name=text" entry per visible action in menu order, so a single list comparison
    // covers presence, order and caption. A visible PMNU_new reading Nieuw becomes
    // "PMNU_new=Nieuw"; hidden actions leave no trace.
    static QStringList shown_items(const QMenu *menu)
    {
        QStringList items;
        for (const QAction *item : menu->actions())
            if (item->isVisible())
                items << item->objectName() + QLatin1Char('=') + item->text();
        return items;
    }
};

TEST_F(MainWindowLabels, LabelsPopupsAndStructureWindowSpeakEachLanguage)
{
    struct Case {
        int language;
        const char *file, *distribution, *notes, *zuded, *transformer;
        QStringList file_popup, calculations_popup;
        const char *structure_title, *structure_close;
    };
    // The texts are compared exactly: the double space in the distribution label counts, and so
    // does the "&" in "&Print", Qt's mnemonic mark, which text() returns as well.
    const Case cases[] = {
        {0, "Bestand", "Velmoberekening,  distributie", "Notities", "Velmo", "Trafo",
         {"PMNU_new=Nieuw", "PMNU_fileopen=Inladen...", "PMNU_filesave=Opslaan", "PMNU_filesaveas=Opslaan als",
          "PMNU_afdrukken=Afdrukken", "PMNU_Exit=Einde"},
         {"PMNU_trafoberekening=Transformatorberekening...", "PMNU_velmoberekening=Velmoberekening...",
          "PMNU_stamvelmoberekening=Stamvelmoberekening...", "PMNU_netwerkberekening=Netwerkberekening..."},
         "De structuur van het programma", "Ga verder"},
        {1, "File", "Zuded calculation,  distribution", "Notes", "Zuded", "Trafo",
         {"PMNU_new=New", "PMNU_fileopen=Open...", "PMNU_filesave=Save", "PMNU_filesaveas=Save as", "PMNU_afdrukken=&Print",
          "PMNU_Exit=Exit"},
         {"PMNU_trafoberekening=Transformer calculation...", "PMNU_velmoberekening=Zuded calculation...",
          "PMNU_stamvelmoberekening=Trunk zuded calculation...", "PMNU_netwerkberekening=Network calculation..."},
         "The structure of the Program", "Proceed"},
        {2, "Datei", "Velmoberechnung,  Distribution", "Notize", "Einzelnes Velmo", "Transformator",
         {"PMNU_new=Neu", "PMNU_fileopen=Öffnen...", "PMNU_filesave=Speichern", "PMNU_filesaveas=Speichern unter",
          "PMNU_afdrukken=&Ausdrucken", "PMNU_Exit=Ende"},
         {"PMNU_trafoberekening=Transformatorberechnung...", "PMNU_velmoberekening=velmoberechnung...",
          "PMNU_stamvelmoberekening=Stammvelmoberechnung...", "PMNU_netwerkberekening=Netzwerkberechnung..."},
         "Die Struktur des Programms", "Weiter"},
    };
    // Called before the first language is loaded, so the structure window already exists and the
    // loop checks that it is relabelled on each change.
    services::Infostructuur_form();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.language);
        services::taal = c.language;
        texts::teksten_per_taal_inladen(-1);
        EXPECT_EQ(menu_control<QLabel>("L_file")->text(), QString::fromUtf8(c.file));
        EXPECT_EQ(menu_control<QLabel>("L_distributie")->text(), QString::fromUtf8(c.distribution));
        EXPECT_EQ(menu_control<QLabel>("L_notes")->text(), QString::fromUtf8(c.notes));
        // isHidden() looks at the label's own hidden state, whereas isVisible() would also be
        // false while a parent window is not shown.
        EXPECT_FALSE(menu_control<QLabel>("L_file")->isHidden());
        // The pictures carry their captions; the caption labels themselves stay hidden.
        EXPECT_EQ(menu_control<QToolButton>("IMG_velmo")->text(), QString::fromUtf8(c.zuded));
        EXPECT_EQ(menu_control<QToolButton>("IMG_transformator")->text(), QString::fromUtf8(c.transformer));
        EXPECT_TRUE(menu_control<QLabel>("L_zuded")->isHidden());
        EXPECT_EQ(shown_items(popup("PMNU_filebeheer")), c.file_popup);
        EXPECT_EQ(shown_items(popup("PMNU_berekeningen")), c.calculations_popup) << "only the modules there are";
        const Form &structure = services::Infostructuur_form();
        EXPECT_EQ(structure.windowTitle().trimmed(), QString::fromUtf8(c.structure_title));
        EXPECT_EQ(structure.find<QPushButton>(QStringLiteral("B_close"))->text(), QString::fromUtf8(c.structure_close));
    }
}

// Each module picture shows its caption whole in every language, also in a window narrower
// than its pictures at their design width (a small screen, or one scaled to 150 %): the body
// scrolls, and no caption is cut ("kVA, I, U, Umrechner" lost its ends in German).
TEST_F(MainWindowLabels, ModulePicturesShowTheirCaptionsWholeInANarrowWindow)
{
    Tvelmomnu_form &main = velmomnu_form();
    main.resize(700, main.height());
    main.show();
    for (int language = 0; language <= 2; ++language) {
        SCOPED_TRACE(language);
        services::taal = language;
        texts::teksten_per_taal_inladen(-1);
        // Changed captions leave layout requests in the event queue. Delivering them and then
        // activating the layout makes the widths measured below belong to this language.
        QCoreApplication::sendPostedEvents();
        main.layout()->activate();
        int pictures = 0;
        for (QToolButton *picture : main.findChildren<QToolButton *>(QRegularExpression(QStringLiteral("^IMG_")))) {
            // A hidden picture or one without a caption has nothing that could be cut, and it does
            // not count towards the minimum below.
            if (!picture->isVisible() || picture->text().isEmpty())
                continue;
            ++pictures;
            // Measured in the picture's own font: a caption that advances 90 pixels needs a
            // contents rectangle at least 90 wide.
            const int needed = picture->fontMetrics().horizontalAdvance(picture->text());
            EXPECT_GE(picture->contentsRect().width(), needed) << picture->objectName().toStdString() << " \""
                                                               << picture->text().toStdString() << "\"";
        }
        // Without this minimum the test would pass with nothing measured if the name pattern
        // matched no visible picture.
        EXPECT_GE(pictures, 12);
    }
    // The fixture's teardown does not hide the main window, so the test that showed it does.
    main.hide();
}

TEST_F(MainWindowLabels, LabelsAndPopupItemsRunTheirCommands)
{
    click_label("L_distributie");
    ASSERT_TRUE(popup("PMNU_berekeningen")->isVisible());
    // The item is triggered directly and does not need its pop-up open.
    popup("PMNU_berekeningen")->hide();
    menu_item("PMNU_velmoberekening")->trigger();
    EXPECT_TRUE(zuded::velmou1_form().isVisible());
    menu_item("PMNU_trafoberekening")->trigger();
    EXPECT_TRUE(transformer::velmou3_form().isVisible());

    click_label("L_file");
    ASSERT_TRUE(popup("PMNU_filebeheer")->isVisible());
    popup("PMNU_filebeheer")->hide();
    // New from the file pop-up: the project in use makes it ask first.
    user->answer_message(platform::ResultSecond, QStringLiteral("Overwrite all values?"));
    menu_item("PMNU_new")->trigger();
    user.verify_done();
    // No file is chosen here, so the test covers only that the command reaches the file dialog.
    user->answer_file(std::nullopt, QStringLiteral("Open"));
    menu_item("PMNU_fileopen")->trigger();
    user.verify_done();

    click_label("L_notes");
    // Looked up by name instead of through an accessor, so the check itself cannot bring the
    // window into being.
    const Form *pad = Form::find_form(QStringLiteral("vqmmemo_form"));
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(pad->isVisible());
}

TEST_F(MainWindowLabels, GreyPanelsFromTheViewMenuWarnOnceAndAreKept)
{
    QAction *grey = menu_item("MNU_tochgrijs");
    ASSERT_TRUE(grey->isEnabled());
    // Reads the registry anew at each call, so the checks see what was stored and not just the
    // flag in memory.
    const auto stored = [this] { return services::read_from_registry(key, QStringLiteral("advanced_version_tochgrijs")); };
    // On: both notices; the second offers the colour conventions and asks again after them.
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("VelmoColorconvention_form"), [](Form &form) { form.set_modal_result(platform::modal_ok); });
    user->answer_message(platform::ResultSecond, QStringLiteral("when choosing the grayscale"));
    // The third answer leads to the colour window scripted above; when that closes, the same
    // notice returns and takes the second answer. That is why one text is queued twice.
    user->answer_message(platform::ResultThird, QStringLiteral("You choose all options but without colors."));
    user->answer_message(platform::ResultSecond, QStringLiteral("You choose all options but without colors."));
    grey->trigger();
    user.verify_done();
    // verify_done covers the message answers only; this shows that the colour window really
    // opened.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(model::program_state().advanced_version_tochgrijs, 1);
    EXPECT_EQ(stored(), QStringLiteral("1"));
    EXPECT_TRUE(grey->isChecked());
    // Off and on again: no notice any more.
    grey->trigger();
    EXPECT_EQ(model::program_state().advanced_version_tochgrijs, 0);
    EXPECT_EQ(stored(), QStringLiteral("0"));
    EXPECT_FALSE(grey->isChecked());
    // Switching on is what raised the notices the first time, so this second switch on, with no
    // reply queued, is the real test of warning once.
    grey->trigger();
    EXPECT_EQ(stored(), QStringLiteral("1"));
}

} // namespace
} // namespace velmo::shell
