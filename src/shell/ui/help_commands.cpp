#include "shell/ui/help_commands.h"

#include "dialogs/ui/help_notes_popup.h"
#include "files/calculate_run.h"
#include "model/animation_setting.h"
#include "model/notice_flags.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/start_checks.h"
#include "services/ui/vqmmemo_form.h"
#include "shell/ui/settings_openers.h"
#include "shell/ui/velmomnu_form.h"
#include "texts/ui/screen_texts.h"

#include <QDir>
#include <QMenu>
#include <Qt>

namespace velmo::shell {

namespace {

// One of the two switches: its setting, its question and the two questions whether to remember
// the choice.
struct SwitchTexts {
    const char *setting;
    const char16_t *question;
    const char16_t *remember_a;
    const char16_t *remember_b;
};

const SwitchTexts notices_switch = {"getoond_meldingen", u"shell.notices.hide_or_show_warnings", u"shell.notices.remember_hiding_warnings",
                                    u"shell.notices.remember_showing_warnings"};
const SwitchTexts tips_switch = {"getoond_tips", u"shell.notices.hide_or_show_tips", u"shell.notices.remember_hiding_tips",
                                 u"shell.notices.remember_showing_tips"};

// Asks whether the choice is to hold for later runs; yes writes `value` into the setting.
void remember_switch(const char *setting, QStringView key, int left, int top, const char *value)
{
    services::Boodschap question = services::catalogue_message(key);
    question.left = left;
    question.top = top;
    if (services::boodschap(question) == 1)
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(setting),
                                    QString::fromLatin1(value));
}

} // namespace

void help_on_item()
{
    services::toon_bericht(QStringLiteral("shell.help.f1_over_field"));
}

bool meldingen_of_tips_aanuit(bool tips)
{
    // The switch sets every notice flag, which a list run on its worker reads and sets: refused
    // while one goes on, the mark showing the state as it is.
    if (files::project_wacht_op_berekening())
        return tips ? model::tips_worden_getoond_in_deze_sessie : model::meldingen_worden_getoond_in_deze_sessie;
    const SwitchTexts &texts = tips ? tips_switch : notices_switch;
    const QString stored = services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                                        QString::fromLatin1(texts.setting));
    services::Boodschap question = services::catalogue_message(texts.question);
    question.left = 200;
    question.top = 80;
    question.focus = stored.toUpper() == QLatin1String("TRUE") ? 1 : 2;
    const auto run_switch = tips ? model::tonen_getoond_tips_variabelen : model::tonen_getoond_meldingen_variabelen;
    const int answer = services::boodschap(question);
    if (answer == 1) {
        run_switch(false);
        remember_switch(texts.setting, texts.remember_a, 205, 85, "1");
    } else if (answer == 7) {
        run_switch(true);
        remember_switch(texts.setting, texts.remember_b, 210, 90, "0");
    }
    if (tips) {
        services::Boodschap tip = services::catalogue_message(QStringLiteral("shell.notices.right_mouse_popup"));
        tip.left = 215;
        tip.top = 95;
        model::toon_melding(model::NoticeFlag::getoond_tips_en_meldingen_via_popup, tip);
    }
    return tips ? model::tips_worden_getoond_in_deze_sessie : model::meldingen_worden_getoond_in_deze_sessie;
}

void zoeken_in_help()
{
    services::info_help_reset();
    services::infoHelp = QStringLiteral("waitforall");
    services::load_help_text(Qt::Key_F1);
}

void open_manual()
{
    static const char *const manuals[] = {"Manual-NL.pdf", "Manual-EN.pdf", "Manual-DE.pdf"};
    const QDir help(QDir(services::dir_program).filePath(QStringLiteral("Help")));
    const int language = services::taal;
    // Without a manual in the language the folder of the manuals opens.
    const QString target = language >= 0 && language <= 2 ? help.filePath(QString::fromLatin1(manuals[language]))
                                                          : help.path();
    services::launch_applicatie(target, false, false);
}

void open_website()
{
    // The product page of each language is a setting of the installation; without one
    // nothing opens.
    static const char *const names[] = {"website_nl", "website_en", "website_de"};
    const int language = services::taal;
    if (language < 0 || language > 2)
        return;
    const QString address = services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                                         QString::fromLatin1(names[language]));
    if (!address.isEmpty())
        services::launch_applicatie(address, false, false);
}

bool animatie_omzetten()
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Animatie"),
                                model::animatie() ? QStringLiteral("false") : QStringLiteral("TRUE"));
    return model::animatie();
}

void open_notitieblok(int pad) { dialogs::open_project_note_pad(pad); }

void notities_popup(QWidget *parent, const QPoint &where)
{
    const services::Boodschap info = services::catalogue_message(QStringLiteral("shell.notes.take_notes_of_choices"));
    model::toon_melding(model::NoticeFlag::getoond_infotweenotitieblokken, info);

    auto *menu = parent->findChild<QMenu *>(QStringLiteral("PMNU_notitieblok12"), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(parent);
        menu->setObjectName(QStringLiteral("PMNU_notitieblok12"));
        menu->addAction(QString(), [] { open_notitieblok(1); })->setObjectName(QStringLiteral("PMNU_nototieblok1"));
        menu->addAction(QString(), [] { open_notitieblok(2); })->setObjectName(QStringLiteral("PMNU_notitieblok2"));
    }
    const int language = services::taal >= 0 && services::taal <= 2 ? services::taal : 1;
    for (int pad = 0; pad < 2; ++pad)
        menu->actions().at(pad)->setText(
            services::catalogue_text(u"shell.caption.note_pad", language, {QString::number(pad + 1)}));
    menu->popup(where);
}

void instellingen_algemeen(Tvelmomnu_form &main)
{
    if (open_general_settings())
        texts::teksten_per_taal_inladen(-1);
    main.smnu_taal_checked_instellen();
    main.smnu_land_checked_instellen();
}

} // namespace velmo::shell
