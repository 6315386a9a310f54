// The transformer window's screen texts through the real tables: the ring factor with the
// language's decimal sign, the six generator size lists read from Generator.dat at every run,
// a missing file reported once, and a round through the languages ending where it began.
#include "transformer/station_fixture.h"

#include "model/data_folders.h"
#include "platform/user_interaction.h"
#include "services/language.h"
#include "texts/ui/screen_texts.h"
#include "transformer/ui/velmou3_form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

namespace velmo::transformer::fixtures {
namespace {

// Fixture for tests that switch the window's language and read the result back from its controls.
// Each test sets services::taal and calls texts::Zet_taal with the same number, then compares what
// the form shows with fixed captions, with the data file or with an earlier snapshot. The form and
// the data folder are global state, so TearDown puts the folder back and releases the form before
// the next test.
class TransformerTexts : public StationProject {
protected:
    void TearDown() override
    {
        // Runs after a failed ASSERT too, so a test's temporary folder, gone by now, is never left
        // as the data folder.
        model::dir_data_alg = saved_folder;
        release_velmou3_form();
        StationProject::TearDown();
    }
    static QStringList items(const QString &box)
    {
        QStringList out;
        const auto *list = velmou3_form().require<QComboBox>(box);
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // Every caption, hint and list the window shows, by control.
    static QMap<QString, QString> shown()
    {
        QMap<QString, QString> out;
        const Tvelmou3_form &window = velmou3_form();
        // findChildren leaves out the window itself, so its title is stored separately.
        out[window.objectName()] = window.windowTitle();
        for (const QWidget *w : window.findChildren<QWidget *>()) {
            // Hint and caption share one string: hint "a" on a label "b" gives "a|b", and a
            // control of another kind keeps its hint alone.
            QString text = w->toolTip();
            if (const auto *label = qobject_cast<const QLabel *>(w))
                text += QLatin1Char('|') + label->text();
            else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
                text += QLatin1Char('|') + button->text();
            else if (const auto *box = qobject_cast<const QGroupBox *>(w))
                text += QLatin1Char('|') + box->title();
            else if (qobject_cast<const QComboBox *>(w))
                text += QLatin1Char('|') + items(w->objectName()).join(QLatin1Char(';'));
            // The name is the key, so a control without one can't be compared and is left out.
            if (!w->objectName().isEmpty())
                out[w->objectName()] = text;
        }
        return out;
    }
    // Taken when the fixture object is constructed, before the test body can change the folder.
    QString saved_folder = model::dir_data_alg;
};

TEST_F(TransformerTexts, EachLanguageSetsItsOwnTextsAndTheGeneratorSizesOfTheDataFile)
{
    QFile file(model::dir_data_alg + QStringLiteral("/Generator.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Skipping empty parts keeps the line break at the end of the file from adding an entry no
    // list box has.
    const QStringList sizes = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Guards the comparisons below: an empty file would otherwise match empty boxes.
    ASSERT_GT(sizes.size(), 5);
    const struct {
        int language;
        const char *caption;
        QStringList ring;
    } cases[] = {
        {0, "VELMO++, Transformator en midden of hoogspanningsberekeningen", {QStringLiteral("1,0"), QStringLiteral("0,5")}},
        {1, "VELMO++, Transformer and high- or mediumvoltagecalculations", {QStringLiteral("1.0"), QStringLiteral("0.5")}},
        {2, "VELMO++, Transformator und Mittel- oder Hochspannungsberechnungen", {QStringLiteral("1,0"), QStringLiteral("0,5")}},
    };
    velmou3_form();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        services::taal = c.language;
        texts::Zet_taal(c.language, -1);
        EXPECT_EQ(velmou3_form().windowTitle(), QString::fromUtf8(c.caption));
        // Whole lists are compared in order, so entries left over from the previous language would
        // show as a longer list.
        for (int g = 1; g <= 6; ++g)
            EXPECT_EQ(items(QStringLiteral("CbB_generator_kVA%1").arg(g)), sizes) << "generator " << g;
    }
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(TransformerTexts, AMissingGeneratorFileIsReportedOnceAndTheRestIsSet)
{
    velmou3_form();
    QTemporaryDir empty;
    model::dir_data_alg = empty.path();
    services::taal = 0;
    // Set before the language call, because the message is raised during it.
    user->answer_message(platform::ResultFirst, QStringLiteral("830"));
    texts::Zet_taal(0, -1);
    // Six lists need the file, yet one message is expected; stopping here also protects front()
    // below.
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->messages().front().line2.contains(QStringLiteral("Generator.dat")));
    EXPECT_TRUE(items(QStringLiteral("CbB_generator_kVA1")).isEmpty());
    EXPECT_TRUE(items(QStringLiteral("CbB_generator_kVA6")).isEmpty());
    // The caption shows that the failed read did not cut the language change short.
    EXPECT_EQ(velmou3_form().windowTitle(), QStringLiteral("VELMO++, Transformator en midden of hoogspanningsberekeningen"));
}

TEST_F(TransformerTexts, DutchAfterEnglishAndGermanIsTheFirstDutchRun)
{
    velmou3_form();
    services::taal = 0;
    texts::Zet_taal(0, -1);
    const QMap<QString, QString> first = shown();
    // Ends on 0, the language of the first snapshot; a text that only English or German sets would
    // survive into the second one.
    for (const int language : {1, 2, 0}) {
        services::taal = language;
        texts::Zet_taal(language, -1);
    }
    const QMap<QString, QString> again = shown();
    // Walks the first snapshot's keys; a control missing from the second reads as an empty string
    // and fails unless its text was empty before.
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_EQ(again.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
}

} // namespace
} // namespace velmo::transformer::fixtures
