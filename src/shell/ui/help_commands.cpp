#include "shell/ui/help_commands.h"

#include "dialogs/ui/help_notes_popup.h"
#include "model/animation_setting.h"
#include "model/notice_flags.h"
#include "services/boodschap.h"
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

QString help_u8(const char *text) { return QString::fromUtf8(text); }

// The texts of one of the two switches.
struct SwitchTexts {
    const char *setting;
    const char *a[3];
    const char *b[3];
    const char *remember_a[3];
    const char *remember_b[3];
};

const SwitchTexts notices_switch = {
    "getoond_meldingen",
    {"a) Meldingen en waarschuwingen niet meer tonen", "a) do not show remarks and warnings any more",
     "a) Meldungen und Warnungen nicht mehr zeigen"},
    {"b) Alle reeds weggedrukte Meldingen en waarschuwingen weer tonen", "b) show again all suppressed remarks and warnings",
     "b) Alle bereits weggedruckten Meldungen und Warnungen wieder anzeigen"},
    {"Het niet meer tonen van meldingen en waarschuwingen onthouden voor de volgende keer dat u Velmo++ weer gebruikt?",
     "Remember not showing any more remarks and warnings the next time you use Velmo++ again?",
     "Dass nicht mehr zeigen von Meldungen und Warnungen das nächste Mal das Sie Velmo++ aufstarten, erinnern?"},
    {"Het tonen van alle meldingen en waarschuwingen onthouden voor de volgende keer dat u Velmo++ weer gebruikt?",
     "Remember showing all the remarks and warnings for the next time you use Velmo++ again?",
     "Dass zeigen von allen Meldungen und Warnungen das nächste Mal das Sie Velmo++ aufstarten, erinnern?"},
};

const SwitchTexts tips_switch = {
    "getoond_tips",
    {"a) Tips en info niet meer tonen", "a) do not show tips and info any more", "a) Tips und Infos nicht mehr zeigen"},
    {"b) Alle reeds weggedrukte tips en info weer tonen", "b) show again all suppressed tips and info",
     "b) Alle bereits weggedruckten Tipps und Infos wieder anzeigen"},
    {"Het niet meer tonen van tips en informatie onthouden voor de volgende keer dat u Velmo++ weer gebruikt?",
     "Remember not showing any more tips and info the next time you use Velmo++ again?",
     "Dass nicht mehr zeigen von Tipp und Infos das nächste Mal das Sie Velmo++ aufstarten, erinnern?"},
    {"Het tonen van alle tips en informatie onthouden voor de volgende keer dat u Velmo++ weer gebruikt?",
     "Remember showing all the tips and info for the next time you use Velmo++ again?",
     "Dass zeigen von allen Tipps und Infos das nächste Mal das Sie Velmo++ aufstarten, erinnern?"},
};

// Asks whether the choice is to hold for later runs; yes writes `value` into the setting.
void remember_switch(const char *setting, const char *const text[3], int left, int top, const char *value)
{
    services::Boodschap question;
    question.left = left;
    question.top = top;
    question.kind = services::soort_vraag;
    for (int language = 0; language < 3; ++language)
        question.set_lines(language, help_u8(text[language]));
    question.set_captions(0, QStringLiteral("Ja"), QStringLiteral("Nee"));
    question.focus = 1;
    if (services::boodschap(question) == 1)
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(setting),
                                    QString::fromLatin1(value));
}

} // namespace

void help_on_item()
{
    services::boodschap_nl_en_de(
        services::soort_info,
        QStringLiteral("Schuif de muis boven het component waarover u meer informatie wenst, en druk op toets F1."), QString(),
        QStringLiteral("Move the mous above the field of which you want more information, and press the F1 key."), QString(),
        help_u8("Schiebe die Maus über die Komponente wovon Sie mehr Information wünschen, und drück auf Taste F1."), QString());
}

bool meldingen_of_tips_aanuit(bool tips)
{
    const SwitchTexts &texts = tips ? tips_switch : notices_switch;
    const QString stored = services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                                        QString::fromLatin1(texts.setting));
    services::Boodschap question;
    question.left = 200;
    question.top = 80;
    question.kind = services::soort_vraag;
    for (int language = 0; language < 3; ++language)
        question.set_lines(language, help_u8(texts.a[language]), help_u8(texts.b[language]));
    question.set_captions(0, QStringLiteral("a) niet meer tonen"), QStringLiteral("b) alle weer tonen"), QStringLiteral("Cancel"));
    question.set_captions(1, QStringLiteral("a) not show anymore"), QStringLiteral("b) show again"), QStringLiteral("Cancel"));
    question.set_captions(2, QStringLiteral("a) nicht mehr zeigen"), QStringLiteral("b) wieder mal zeigen"),
                          QStringLiteral("Abbrechen"));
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
        services::Boodschap tip;
        tip.left = 215;
        tip.top = 95;
        tip.kind = services::soort_tip;
        tip.set_lines(0, QStringLiteral("Het wel of niet tonen van de tips en meldingen kunt u ook snel uitzetten middels de "
                                        "popups via de rechtermuisknop in de berekenbladen."));
        tip.set_lines(1, QStringLiteral("Displaying or not displaying the tips and notifications can also be quickly turned off "
                                        "using the popups via the right mouse button in the calculation sheets."));
        tip.set_lines(2, help_u8("Über die rechte Maustaste in den Berechnungsblättern können Sie die Anzeige der Hinweise "
                                 "und Benachrichtigungen mit Hilfe der Popups auch schnell ausschalten oder nicht."));
        tip.set_captions(0, QStringLiteral("ok"), QStringLiteral("niet meer tonen"));
        tip.focus = 2;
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
    services::Boodschap info;
    info.kind = services::soort_info;
    info.set_lines(0, QStringLiteral("Het is verstandig notities van gemaakte keuzen te maken en die te bewaren bij de berekening."),
                   help_u8("U kunt kiezen uit twee notitieblokken, bijvoorbeeld één die u wilt afdrukken en de andere met "
                           "aantekeningen voor u zelf en dus om dan niet af te drukken."));
    info.set_lines(1, QStringLiteral("It is wise to take notes of choices made and keep them with the calculation."),
                   QStringLiteral("You can choose from two notebooks, for example one that you want to print and the other "
                                  "with notes for yourself and so to not print then."));
    info.set_lines(2, help_u8("Es ist ratsam, sich Notizen zu den getroffenen Entscheidungen zu machen und diese bei der "
                              "Berechnung aufzubewahren."),
                   help_u8("Sie können zwischen zwei Notizen wählen, z. B. einem, das Sie ausdrucken möchten, und dem "
                           "anderen mit Notizen für sich selbst, das Sie dann nicht ausdrucken möchten."));
    info.set_captions(0, QStringLiteral("ok"), QStringLiteral("niet meer tonen"));
    info.focus = 1;
    model::toon_melding(model::NoticeFlag::getoond_infotweenotitieblokken, info);

    auto *menu = parent->findChild<QMenu *>(QStringLiteral("PMNU_notitieblok12"), Qt::FindDirectChildrenOnly);
    if (!menu) {
        menu = new QMenu(parent);
        menu->setObjectName(QStringLiteral("PMNU_notitieblok12"));
        menu->addAction(QString(), [] { open_notitieblok(1); })->setObjectName(QStringLiteral("PMNU_nototieblok1"));
        menu->addAction(QString(), [] { open_notitieblok(2); })->setObjectName(QStringLiteral("PMNU_notitieblok2"));
    }
    const char *const titles[3] = {"Notitieblok ", "Note pad ", "Notizblock "};
    const QString title = help_u8(titles[services::taal >= 0 && services::taal <= 2 ? services::taal : 1]);
    for (int pad = 0; pad < 2; ++pad)
        menu->actions().at(pad)->setText(title + QString::number(pad + 1));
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
