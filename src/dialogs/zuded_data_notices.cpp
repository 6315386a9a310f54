#include "dialogs/zuded_data_notices.h"

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "sizing/questions_support.h"

#include <cmath>

namespace velmo::dialogs {

namespace {

struct Texts {
    const char *nl1, *nl2, *en1, *en2, *de1, *de2;
};

services::Boodschap notice(int kind, const Texts &t)
{
    services::Boodschap b;
    b.kind = kind;
    b.set_lines(0, QString::fromUtf8(t.nl1), QString::fromUtf8(t.nl2));
    b.set_lines(1, QString::fromUtf8(t.en1), QString::fromUtf8(t.en2));
    b.set_lines(2, QString::fromUtf8(t.de1), QString::fromUtf8(t.de2));
    return b;
}

void captions(services::Boodschap &b, const char *nl1, const char *nl2, const char *en1, const char *en2, const char *de1,
              const char *de2)
{
    b.set_captions(0, QString::fromUtf8(nl1), QString::fromUtf8(nl2));
    b.set_captions(1, QString::fromUtf8(en1), QString::fromUtf8(en2));
    b.set_captions(2, QString::fromUtf8(de1), QString::fromUtf8(de2));
}

// "niet meer tonen" first, "open help" second: the help opens and the notice comes back.
void notice_with_help(model::NoticeFlag flag, services::Boodschap b, const QString &help_key)
{
    if (!model::mag_tonen(flag))
        return;
    captions(b, "niet meer tonen", "open help", "do not show again", "open help", "nicht mehr zeigen", "Hilfe öffnen");
    b.focus = 2;
    if (sizing::boodschap_met_helplus(b, platform::ResultSecond, help_key) == platform::ResultFirst)
        model::zet_getoond(flag, 1);
}

// A notice whose button `dismiss` (1 or 2) asks not to show it again.
void notice_once(model::NoticeFlag flag, services::Boodschap b, int dismiss)
{
    if (!model::mag_tonen(flag))
        return;
    if (services::boodschap(b) == (dismiss == 1 ? platform::ResultFirst : platform::ResultSecond))
        model::zet_getoond(flag, 1);
}

bool is_screened(const model::lijst2 &zuded) { return zuded.afgeschermd >= 1; }

} // namespace

void zuded_data_notices(const model::velmotype &type, const model::lijst1 &base, const model::lijst2 &zuded)
{
    using model::NoticeFlag;
    if (zuded.een_aderig && is_screened(zuded))
        notice_with_help(NoticeFlag::getoond_een_aderig_afwijkendedoorsnede_en_perdrie,
                         notice(services::soort_tip,
                                {"Let op dat de doorsnede van de afscherming van een enkel aderige velmo kan afwijken van wat gebruikelijk is voor meeraderige velmos.",
                                 "(U kunt eventueel een vaste waarde opgeven voor de afscherming).",
                                 "Note that the cross-sectional area of the shielding of a single-core zuded may differ from what is usual for multicore cables.",
                                 "(You may want to specify a fixed value for the shielding).",
                                 "Bitte beachten Sie, dass die Querschnitt der Abschirmung eines einadrigen Velmos von der üblichen Abschirmung eines mehradrigen Velmos abweichen kann.",
                                 "(Sie können übrigens einen festen Wert für die Abschirmung angeben)."}),
                         sizing::helpsleutel_velmou1(QStringLiteral("CbB_een_aderig")));
    if (zuded.isolatie_extra && zuded.is_awg == 0) {
        services::Boodschap b = notice(services::soort_info,
            {"Let op dat van sommige hoogspanningsvelmotypen enkele doorsneden niet worden geleverd, namelijk 95, 120 en 185 mm² bestaan dan niet.", "",
             "Please note that of some high voltage zuded types some cross sections are not supplied, namely 95, 120 and 185 mm² do not exist then.", "",
             "Bitte beachten Sie, dass von einigen Hochspannungsvelmotypen einige Querschnitte nicht geliefert werden, nämlich 95, 120 und 185 mm² sind dann nicht vorhanden.", ""});
        captions(b, "niet meer tonen", "", "do not show again", "", "nicht mehr zeigen", "");
        b.focus = 1;
        notice_once(NoticeFlag::getoond_nietalle_mm2_vanHSvelmos_bestaan, b, 1);
    }
    if (type.toepassing == 78)
        notice_with_help(NoticeFlag::getoond_busbar_gekozen,
                         notice(services::soort_info,
                                {"Aandacht ervoor dat als u een railkoker met giethars neemt er meerdere soorten van zijn. De met X aangegeven type hebben parallel linked molekulen en hebben daarom een lagere thermische weerstand,",
                                 "ofwel kunnen een hogere stroom aan.",
                                 "Note that if you take a busbar trunking with cast resin, there are several types. The type indicated by X have parallel linked molecules and thus have a lower thermal resistance,",
                                 "either can handle a higher current.",
                                 "Beachten Sie, dass es bei einem Schienenverteiler mit Gießharz mehrere Typen gibt. Die mit X gekennzeichneten Typen haben parallel gelinkte Moleküle und einen deshalb geringeren thermischen Widerstand,",
                                 "beides kann also mit einem höheren Strom umgehen."}),
                         QStringLiteral("general.busbar"));
    if (zuded.afgeschermd == 20 || zuded.afgeschermd == 30) {
        services::Boodschap b = notice(services::soort_info,
            {"Ter info dat de gekozen met name zeer dunne afscherming eigenlijk niet de functie van afscherming heeft en waarschijnlijk is bedoeld als armering (wapening).",
             "(deze wapening wordt dan aan weerszijden niet aan de aarding aangesloten en dient enkel voor mechanische bescherming).",
             "For your information that the particularly very thin shield chosen does not actually have the function of shielding and is probably intended as armour.",
             "(this armouring is then not connected to the grounding on either side and only serves for mechanical protection).",
             "Zu Ihrer Information, dass die gewählte insbesondere sehr dünne Abschirmung nicht wirklich die Funktion der Abschirmung hat und wahrscheinlich als Armierung (Verstärkung) gedacht ist.",
             "(diese Armierung ist dann auf beiden Seiten nicht mit der Erdung verbunden und dient nur dem mechanischen Schutz)."});
        captions(b, "&OK", "open help", "&OK", "open help", "&OK", "Hilfe öffnen");
        b.focus = 2;
        // "open help" opens the armour's help and ends the notice.
        if (services::boodschap(b) == platform::ResultSecond) {
            services::info_help_reset();
            services::infoHelp = sizing::helpsleutel_velmou1(QStringLiteral("CbB_gearmeerd"));
            services::load_help_text(Qt::Key_F1);
        }
    }
    if (type.velmomaxbedrijfstemp > 121) {
        const bool fahrenheit = !services::GradenCF_is_C;
        const QString value = fahrenheit ? QString::number(std::lround(services::CtoF(type.velmomaxbedrijfstemp))) + QStringLiteral(" °F")
                                         : QString::number(type.velmomaxbedrijfstemp) + QStringLiteral(" °C ");
        services::Boodschap b;
        b.kind = services::soort_tip;
        b.set_texts(QStringLiteral("dialogs.zuded_data_notices.1"), {value});
        captions(b, "&OK", "Niet meer tonen", "&OK", "Do not show again", "&OK", "Nicht mehr zeigen");
        b.focus = 2;
        notice_once(NoticeFlag::getoond_hogebedrijfstemperauur_vandegekozenvelmo, b, 2);
    }
    if (is_screened(zuded) && base.Unet > 2999)
        notice_with_help(NoticeFlag::getoond_editvelmogegevens_crossbondinginstellen,
                         notice(services::soort_info,
                                {"Wordt voor de afscherming van de velmo cross-bonding toegepast? Indien dat niet zo is dat aldus aanvinken",
                                 "(Niet-cross bonding leidt voor de grotere doorsneden tot een dikkere velmo).",
                                 "Is the screening of the zuded cross-bonding applied? When not check the checkbox of cross-bonding ",
                                 "(For the largere cross sections, not applying cross-bonding leads to a thicker zuded).",
                                 "Wird für die Abschirmung des Velmos Cross-Bonding verwendet?  Wenn nicht bitte dass also ankreuzen",
                                 "(Dass nicht verwenden von Cross-Bonding führt zu einem dickeren Velmo für großere Querschnitte)."}),
                         sizing::helpsleutel_velmou1(QStringLiteral("CB_MS_afgeschermd_nietcrossbonding")));
    if (type.functiebehoud == 1) {
        services::Boodschap b = notice(services::soort_waarschuwing,
            {"Het gekozen velmotype is brandbestendig.", "Let op dat u functiebehoud aanvinkt houdt om meer instellingen te doen.",
             "The chosen zuded is fire resistant.", "Beware to keep the funtional preservation box ticked, to adjust more settings.",
             "Der gewählte Velmotyp ist feuerfest.", "Beachten Sie das Sie Funktionserhalt angekreuzt halten, damit Sie da weiter Einstellungen machen."});
        captions(b, "OK", "Niet meer tonen", "OK", "Do not show again", "OK", "Nicht mehr zeigen");
        b.focus = 1;
        notice_once(NoticeFlag::getoond_gekozen_velmo_is_fb, b, 2);
    }
}

void zuded_data_opening_tips(const model::velmotype &type, const model::lijst2 &zuded)
{
    using model::NoticeFlag;
    if (QString(type.isolatie_materiaal[0]).trimmed().toUpper() == QLatin1String("EPDM")) {
        services::Boodschap b = notice(services::soort_tip,
            {"U heeft een velmo gekozen met isolatie materiaal EPDM. Deze kunststof is geschikt voor tot 130 °C.",
             "Echter in de velmo-productnorm is voor de test 90 °C gehanteerd en wordt in de meeste gevallen ook door de fabrikanten opgegeven. Velmo++ gaat uit van deze 90 °C. U kunt dat eventueel aanpassen.",
             "You have chosen a zuded with EPDM insulation material. This plastic is suitable for temperatures up to 130 °C.",
             "However, the zuded product standard uses 90 °C for the test and is in most cases also specified by the manufacturers. Velmo++ assumes this 90 °C. You can adjust that if necessary.",
             "Sie haben sich für ein Velmo mit EPDM-Isolationsmaterial entschieden. Dieser Kunststoff ist für Temperaturen bis 130 °C geeignet.",
             "In der Velmoproduktnorm wird jedoch 90 °C für die Prüfung verwendet und meistens auch von den Herstellern vorgegeben. Velmo++ geht von diesen 90 °C aus. Sie können dies bei Bedarf anpassen."});
        captions(b, "&OK", "niet meer tonen", "&OK", "do not show again", "&OK", "nicht mehr zeigen");
        b.focus = 2;
        notice_once(NoticeFlag::getoond_isolatie_is_epdm, b, 2);
    }
    const int colour = zuded.manteleigenschappen.mantelkleur;
    if (colour == 1 || colour == 3) {
        if (!model::mag_tonen(NoticeFlag::getoond_edit_velmogegevens_kleurnietindezon))
            return;
        services::Boodschap b = notice(services::soort_info,
            {"U heeft een velmo gekozen met eigenschap dat deze zwart is waardoor er iets meer stroom doorheen kan. Let op dat als de velmo in de zon ligt kan er juist minder doorheen.",
             "Ingesteld wordt niet in de zon.",
             "You have chosen a zuded with the property black sheath, so that a little more current can pass through it. Note that if the zuded is in the sun less current can pass.",
             "Now set is not in the sun.",
             "Sie haben ein Velmo mit der Eigenschaft dass es schwarz ist gewählt, so dass etwas mehr Strom hindurchfließen kann. Bitte beachten Sie, dass das Velmo, wenn es in der Sonne liegt, weniger Strom durchlässt.",
             "Eingestellt wird nicht in die Sonne."});
        captions(b, "niet meer tonen", "open help", "do not show again", "open help", "nicht mehr zeigen", "Hilfe öffnen");
        b.focus = 1;
        if (sizing::boodschap_met_helplus(b, platform::ResultSecond, QStringLiteral("Edit_mantelparameters_al.CbB_mantelkleur")) ==
            platform::ResultFirst)
            model::zet_getoond(NoticeFlag::getoond_edit_velmogegevens_kleurnietindezon, 1);
    }
}

} // namespace velmo::dialogs
