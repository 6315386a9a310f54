// F1 on fields of the program's windows opens the field's topic from the shipped help file of
// the interface language, with the see-also list when the field's reference carries one.
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "dialogs/ui/Wizard_naast_elkaar_al_form.h"
#include "help/ui/vqmhelp_form.h"
#include "platform/ui/form.h"
#include "platform/ui/modal_driver.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "services/ui/help_keys.h"
#include "shell/ui/Instellingen_berekening_al_form.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "transformer/ui/velmou3_form.h"
#include "trunk/ui/velmou4_form.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/Wizard_vlamboog_al_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QApplication>
#include <QFile>
#include <QTextEdit>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

// The line after the topic line of `key` in the shipped help file of `language` (the topic's
// title), found as the viewer finds a topic: without regard to letter case.
QString topic_title(int language, const QString &key)
{
    QFile file(QStringLiteral(VELMO_SOURCE_DATA_DIR "/Help/help_%1.dat").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1Char('@')) && lines[i].mid(1).compare(key, Qt::CaseInsensitive) == 0)
            return lines[i + 1];
    }
    return {};
}

class WindowHelpTopics : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        saved_language = services::taal;
        saved_folder = services::dir_help;
        services::dir_help = QStringLiteral(VELMO_SOURCE_DATA_DIR) + QStringLiteral("/Help");
        // As the program's start does: help keys of controls reach the help reference, F1 the viewer.
        services::install_help_keys();
        help::install_help_viewer();
        services::info_help_reset();
        // The references name pictures the shipped help does not hold; the viewer reports each
        // and goes on with the text. Anything else reported is a fault.
        user->set_failure_handler([](const QString &text) {
            if (!text.contains(QStringLiteral(".png"), Qt::CaseInsensitive) && !text.contains(QStringLiteral(".jpg"), Qt::CaseInsensitive))
                ADD_FAILURE() << text.toStdString();
        });
    }
    void TearDown() override
    {
        services::taal = saved_language;
        services::dir_help = saved_folder;
        services::info_help_reset();
        zuded::release_Velmou12_form();
        zuded::release_velmou1_form();
        transformer::release_velmou3_form();
        trunk::release_velmou4_form();
    }

    // F1 on `control` of `window`: the viewer's text and whether it offers the see-also list.
    struct Shown {
        bool opened = false;
        bool found = false;
        QString text;
        bool see_also = false;
    };
    static Shown press_f1(platform::Form &window, const QString &control)
    {
        window.show();
        QWidget *field = window.findChild<QWidget *>(control);
        EXPECT_NE(field, nullptr) << control.toStdString();
        if (!field)
            return {};
        Shown shown;
        platform::ModalDriver driver;
        driver.expect(QStringLiteral("vqmhelp_form"), [&](platform::Form &viewer) {
            shown.opened = true;
            shown.found = help::vqmhelp_form().topic_found();
            shown.text = viewer.findChild<QTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
            shown.see_also = viewer.findChild<QWidget *>(QStringLiteral("B_zie_ook"))->isVisibleTo(&viewer);
            platform::click(viewer, QStringLiteral("B_close"));
        });
        // F1 goes to the active window, as with a user at the keyboard; the window is hidden
        // again so that the next case's window is the only one.
        QApplication::setActiveWindow(&window);
        platform::press_key(field, Qt::Key_F1);
        window.hide();
        return shown;
    }

    test::ScriptedScope user;
    int saved_language = 1;
    QString saved_folder;
};

TEST_F(WindowHelpTopics, F1OnFieldsOfEachWindowOpensTheirTopicInTheWindowsLanguage)
{
    // Dialogs the zuded and transformer windows open, made as their buttons make them.
    dialogs::TEdit_veiligheidgegevens_al_form protection;
    dialogs::TWizard_naast_elkaar_al_form grouping;
    dialogs::TEdit_vsd_al_form converter;
    zuded::TWizard_vlamboog_al_form arc_flash;
    TInstellingen_berekening_al_form settings;

    struct Case {
        std::function<platform::Form &()> window;
        const char *control;
        const char *key;
        bool see_also;
    };
    const Case cases[] = {
        {[] () -> platform::Form & { return zuded::velmou1_form(); }, "CbB_type_veiligheid_voorbev", "velmou1.CbB_type_veiligheid_voorbev", true},
        {[] () -> platform::Form & { return zuded::velmou1_form(); }, "E_veiligheid_Icu", "velmou1.E_veiligheid_Icu", true},
        {[] () -> platform::Form & { return zuded::velmou1_form(); }, "CbB_wijze_van_aanlopen", "velmou1.CbB_wijze_van_aanlopen", true},
        {[] () -> platform::Form & { return zuded::Velmou12_form(); }, "E_resultaat_stroom_Ik_min", "velmou12.E_resultaat_stroom_Ik_min", true},
        {[] () -> platform::Form & { return transformer::velmou3_form(); }, "E_MS_zekeringsterkte", "velmou3.E_MS_zekeringsterkte", true},
        {[] () -> platform::Form & { return transformer::velmou3_form(); }, "L_K_ms", "velmou3.L_K_ms", true},
        {[&] () -> platform::Form & { return protection; }, "CbB_tripclass", "Edit_veiligheidgegevens_al.CbB_tripclass", false},
        {[&] () -> platform::Form & { return grouping; }, "CB_gebundeld", "Wizard_naast_elkaar.CB_gebundeld", false},
        {[&] () -> platform::Form & { return converter; }, "CbB_harmonische_prim", "edit_vsd_al_form.CbB_harmonische_prim", false},
        {[&] () -> platform::Form & { return arc_flash; }, "E_werkafstand1", "Wizard_vlamboog_al.E_werkafstand", false},
        {[&] () -> platform::Form & { return settings; }, "E_maxparallel", "instellingen_berekening_al.E_maxparallel", false},
        // A trunk row's field gives the help of its family's first row.
        {[] () -> platform::Form & { return trunk::velmou4_form(); }, "E_kw_sub_30", "velmou4.E_kw_sub_1", true},
        {[] () -> platform::Form & { return trunk::velmou4_form(); }, "E_gelijktijdigheid", "velmou4.E_gelijktijdigheid", true},
        {[] () -> platform::Form & { return trunk::velmou4_form(); }, "E_omschr56", "velmou4.E_omschr0", true},
    };
    for (const int language : {0, 1, 2}) {
        services::taal = language;
        for (const Case &c : cases) {
            const QString control = QString::fromLatin1(c.control);
            const QString title = topic_title(language, QString::fromLatin1(c.key));
            ASSERT_FALSE(title.isEmpty()) << c.key << " has no topic in help_" << language << ".dat";
            const Shown shown = press_f1(c.window(), control);
            SCOPED_TRACE(std::string(c.control) + " in language " + std::to_string(language));
            EXPECT_TRUE(shown.opened);
            EXPECT_TRUE(shown.found);
            EXPECT_EQ(services::infoHelp.item_tag.compare(QString::fromLatin1(c.key), Qt::CaseInsensitive), 0)
                << services::infoHelp.item_tag.toStdString();
            EXPECT_TRUE(shown.text.contains(title)) << shown.text.toStdString();
            EXPECT_EQ(shown.see_also, c.see_also);
        }
    }
}

} // namespace
} // namespace velmo::shell
