#include "dialogs/device_data_notices.h"

#include "dialogs/device_data.h"
#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/questions_support.h"

namespace velmo::dialogs {

namespace {

using model::NoticeFlag;

struct NoticeTexts {
    QString nl1, nl2, en1, en2, de1, de2;
};

struct NoticeCaption {
    const char *nl, *en, *de;
};
constexpr NoticeCaption cap_none{"", "", ""};
constexpr NoticeCaption cap_ok{"OK", "OK", "OK"};
constexpr NoticeCaption cap_not_again{"niet meer tonen", "do not show again", "nicht mehr zeigen"};
constexpr NoticeCaption cap_open_help{"open help", "open help", "Hilfe öffnen"};
constexpr NoticeCaption cap_yes{"Ja", "Yes", "Ja"};
constexpr NoticeCaption cap_no{"Nee", "No", "Nein"};

QString utf(const char *text) { return QString::fromUtf8(text); }

services::Boodschap notice_message(int kind, const NoticeTexts &t, NoticeCaption first = cap_none, NoticeCaption second = cap_none, NoticeCaption third = cap_none, int focus = 1)
{
    services::Boodschap b;
    b.kind = kind;
    b.set_lines(0, t.nl1, t.nl2);
    b.set_lines(1, t.en1, t.en2);
    b.set_lines(2, t.de1, t.de2);
    if (second.nl[0] || third.nl[0]) {
        b.set_captions(0, utf(first.nl), utf(second.nl), utf(third.nl));
        b.set_captions(1, utf(first.en), utf(second.en), utf(third.en));
        b.set_captions(2, utf(first.de), utf(second.de), utf(third.de));
    }
    b.focus = focus;
    return b;
}

// A notice under its flag: the second button ("niet meer tonen") sets the flag; with a help
// key the third button opens the help and shows the notice again.
void device_notice_once(NoticeFlag flag, const services::Boodschap &b, const QString &help_key = {})
{
    if (!model::mag_tonen(flag))
        return;
    const int pressed = help_key.isEmpty() ? services::boodschap(b) : sizing::boodschap_met_helplus(b, platform::ResultThird, help_key);
    if (pressed == platform::ResultSecond)
        model::zet_getoond(flag, 1);
}

void notice_error(const NoticeTexts &t) { services::boodschap(notice_message(services::soort_fout, t)); }
void notice_warning(const NoticeTexts &t) { services::boodschap(notice_message(services::soort_waarschuwing, t)); }

const model::veiligheidtype &notice_type(const model::lijst5 &work) { return model::veiligheidtypen()[work.veiligheidtype_volgnr]; }

QString notice_number(double value) { return services::double_to_label(value, false, true, 0, 0); }

} // namespace

void switch_or_terminal_notices()
{
    const QString s = services::sub2();
    const QString help = QStringLiteral("general.aansluitklem");
    device_notice_once(NoticeFlag::getoond_is_schakelaar_of_aansluitklem1,
                notice_message(services::soort_info,
                        {utf("U heeft een automaat met uitschakelkarakteristiek type 'Schakelaar' of 'Aansluitklem'gekozen. Er is dus geen beveiliging aanwezig."),
                         utf("De velmo wordt berekend op basis van Ib in plaats van op I") + s +
                             utf(" en de kortsluitlengte berekening wordt niet gedaan ofwel de velmo wordt niet tegen een kortsluiting beveiligd."),
                         utf("You have selected a circuit breaker with tripping characteristics type 'Switch' or 'Connection terminal'. Thus no protection is present"),
                         utf("The zuded is calculated based on Ib instead of I") + s +
                             utf(" and the short circuit length calculation is not done or the zuded is not protected against a short circuit."),
                         utf("Sie haben einen Schutzschalter mit Auslösecharakteristik Typ 'Schalter' oder 'Anschlussklemme' gewählt. Also es gibt keinen Schutz."),
                         utf("Das Velmo wird auf der Grundlage von Ib statt I") + s +
                             utf(" berechnet und die Kurzschlusslänge wird nicht berechnet oder das Velmo ist nicht gegen einen Kurzschluss geschützt.")},
                        cap_ok, cap_not_again, cap_open_help),
                help);
    device_notice_once(NoticeFlag::getoond_is_schakelaar_of_aansluitklem2,
                notice_message(services::soort_info,
                        {utf("Ter aandacht dat er nu twee instellingen worden gedaan,\rnamelijk:\r-  De kortsluitlengte berekening wordt aangevinkt niet meer mee te doen."),
                         utf("-  De velmo wordt thermisch berekend op basis van de ontwerpstroom Ib ipv I") + s +
                             utf(".\r\rDeze instellingen moet u weer uitzetten indien u een zekering of automaat kiest."),
                         utf("To attention that two settings are now being done,\rnamely:\r-  The short circuit length calculation is checked no longer to be included."),
                         utf("-  The zuded is thermally based on the operating current Ib instead of I") + s +
                             utf(".\r\rYou must turn these settings off again if you choose a fuse or circuit breaker."),
                         utf("Um darauf aufmerksam zu machen, dass jetzt zwei Einstellungen vorgenommen werden, nämlich:\r-  Die Berechnung der Kurzschlusslänge wird nicht mehr berücksichtigt."),
                         utf("-  Das Velmo wird thermisch auf den Betriebsstrom Ib statt I") + s +
                             utf(" berechnet.\r\rSie sollten diese wieder ausschalten, wenn Sie eine Sicherung oder einen Schutzschalter wählen..")},
                        cap_ok, cap_not_again, cap_open_help),
                help);
}

void opening_notices(model::lijst5 &work)
{
    const model::veiligheidtype &t = notice_type(work);
    if (model::automaat_is_tripclass(1, 0, QString(), work))
        device_notice_once(NoticeFlag::getoond_istripclass_kijkindehelp,
                    notice_message(services::soort_tip,
                            {utf("U heeft een beveiligingstype gekozen met uitschakelkarakteristiek type Trip class 3/5/10/20/30/40/50."),
                             utf("Omdat u hierna eentueel nog moet kiezen uit een klasse, wordt aanbevolen om in de help meer info hieromtrent na te kijken."),
                             utf("You have selected a protection type with trip characteristic type Trip class 3/5/10/20/30/40/50."),
                             utf("Because you still have to choose from a class, it is recommended to check more information about this in the help."),
                             utf("Sie haben einen Schutztyp mit einem Auslösekennlinie Trip class 3/5/10/20/30/40/50 ausgewählt."),
                             utf("Da Sie möglich noch aus einer Klasse auswählen müssen, wird empfohlen, weitere Informationen dazu in der Hilfe zu überprüfen.")},
                            cap_none, cap_not_again, cap_open_help, 2),
                    QStringLiteral("Edit_veiligheidgegevens_al.CbB_tripclass"));
    if (model::automaat_is_invers(1, 0, QString(), work)) {
        const QString help = QStringLiteral("Edit_veiligheidgegevens_al.CbB_inversetimetype");
        device_notice_once(NoticeFlag::getoond_inversetimetype_is_I2t_or_inverse_and_warningKTr_differs,
                    notice_message(services::soort_tip,
                            {utf("U heeft een automaat met uitschakelkarakteristiek type Inverse gekozen"),
                             utf("Merk op dat de implementatie van de Tr en de K (in I^2=k) in de automaat, per fabrikaat kan verschillen. De specs zijn daarin vaak ook niet even duidelijk. Zo kan de Tr een vermenigvuldiging zijn maar ook een verschuiving in tijd."),
                             utf("You have selected a circuit breaker with tripping characteristic type Inverse."),
                             utf("Note that the implementation of the Tr and the K (in I^2=k) in the circuit breaker can differ from manufacturer to manufacturer. The specs are often not equally clear in this regard either.  Thus, the Tr can be a multiplication but also a shift in time."),
                             utf("Sie haben einen Lesitungsschalter mit Auslösecharakteristik Typ Inverse ausgewählt."),
                             utf("Beachten Sie, dass die Implementierung des Tr und des K (in I^2=k) in der Schutzschalter von Hersteller zu Hersteller unterschiedlich sein kann. Auch die Spezifikationen sind in dieser Hinsicht oft nicht eindeutig.  Das Tr kann also eine Vervielfachung, aber auch eine Verschiebung der Zeit sein.")},
                            cap_ok, cap_not_again, {"help", "help", "Hilfe"}),
                    help);
        if (t.inversetimetype == 22 || t.inversetimetype == 98)
            device_notice_once(NoticeFlag::getoond_inversetimetype_K_Tr_implementatiewijze,
                        notice_message(services::soort_tip,
                                {utf("U heeft een automaat met uitschakelkarakteristiek type Inverse of I²•t=K gekozen. De Tr en de K moeten nogal specifiek op de automaat worden ingesteld."),
                                 utf("Indien het niet weet kunt ook kiezen voor een algemene vermogensautomaat met electronische trip, of zelfs een automaat met thermisch en maximaal instelling."),
                                 utf("You have selected a circuit breaker with tripping characteristic I²•t = K or Inverse. The Tr and K have to be set quite specifically on the circuit breaker."),
                                 utf("If you don't know, you can also opt for a general circuit breaker with electronic trip, or even a breaker with thermical and maximum settings."),
                                 utf("Sie haben einen Lesitungsschalter mit Auslösecharakteristik Typ I²•t = K oder Inverse ausgewählt. Tr und K müssen jetzt speziell für diesen Lesitungsschalter eingestellt werden."),
                                 utf("Wenn Sie es nicht wissen, können Sie sich auch für einen allgemeinen Leistungsschalter mit elektronischer Auslösung entscheiden, oder eben einen Shchalter mit thermische und Maximal -Einstellung")},
                                cap_ok, cap_not_again, {"help", "help", "Hilfe"}),
                        help);
        if (t.soort == 10 && t.inversetimetype >= 1 && t.inversetimetype <= 15)
            device_notice_once(NoticeFlag::getoond_gekozen_veiligheid_is_inverse,
                        notice_message(services::soort_info,
                                {utf("U heeft een automaat met inverse time karakteristiek gekozen. In het geval van ANSI stelt u tevens de time multiplier in, of time shift in geval van IEC."),
                                 utf("Soms moet overigens de reciproke op de automaat worden ingesteld."),
                                 utf("You have chosen a circuit breaker with inverse time characteristic. In case of an ANSI you set the time multiplier, or time shift in case of IEC."),
                                 utf("Sometimes it's reciproke should be set on the breaker."),
                                 utf("Sie haben einen Shutzschalter Typ Inverse Time gewählt. Wenn ANSI Typ stellen Sie jetzt noch die Zeitmultipizierder ein, oder Time Shift im Fall IEC."),
                                 utf("Manchmal muss die Kehrwert auf den schalter eingestellt werden.")},
                                cap_none, cap_not_again, cap_none, 2));
    }
    if (model::automaat_is_dIdt(work)) {
        services::boodschap(notice_message(services::soort_info,
                                    {utf("De door u gekozen automaat heeft geen magnetische afschakelaar, maar bewaakt een kortsluiting op een te snelle stroomtoename (dI/dt)."),
                                     {},
                                     utf("The breaker you chose has no magnetic release, but checks a possible short circuit against a too fase rise of the current (dI/dt)."),
                                     {},
                                     utf("Der von Ihnen gewählte Löser hat keinen magnetischen Schalter, aber überwacht einen Kurzschluss auf einen zu schnellen Stromanstieg (dI/dt)."),
                                     {}}));
        work.magnetische_instelling = 1000;
    }
    if (t.soort == 1)
        device_notice_once(NoticeFlag::getoond_uitgebreide_zekering_karakteristiek,
                    notice_message(services::soort_tip,
                            {utf("Het door u gekozen type smeltveiligheid is mogelijk niet in alle waarden leverbaar."), {},
                             utf("The by you chosen type fuse is possibly not deliverable in all sizes."), {},
                             utf("Der bei Ihnen gewählten Typ Schmelzsicherung ist möglich nicht in allen Werten verfügbar"), {}},
                            cap_none, cap_not_again, cap_none, 2));
    if (model::is_zekering(work))
        device_notice_once(NoticeFlag::getoond_zekering_beveiligdslechter,
                    notice_message(services::soort_tip,
                            {utf("Op te merken dat een smeltveiligheid de velmo slechter beveiligd dan een B, C of D automaat en kan leiden tot een dikkere velmo. Zie ook tabel 53.H in de NEN 1010."),
                             utf("NB: Een smeltveiligheid smelt door bij 1,6-1,8 x In, terwijl een B, C of D automaat dat doet bij 1,45 x In. Ook een instelbare vermogensautomaat beveiligd beter."),
                             utf("To note that a fuse protects the zuded worse than a B, C or D circuit breaker and may result in a thicker zuded. "),
                             utf("NB: A fuse will blow by 1.6-1.8 x In, while a B, C or D breaker will break by 1.45 x In. An adjustable circuit breaker also provides better protection."),
                             utf("Es ist zu beachten, dass eine Sicherung das Velmo schlechter schützt als ein B-, C- oder D-Schutzschalter und zu einem dickeren Velmo führen kann."),
                             utf("NB: Eine Sicherung löst bei 1,6-1,8 x In aus, während ein B-, C- oder D-Schutzschalter dies bei 1,45 x In tut. Ein einstellbarer Leistungsschalter bietet auch einen besseren Schutz.")},
                            cap_none, cap_not_again, cap_open_help, 2),
                    QStringLiteral("Edit_veiligheidgegevens_al.CbB_thermisch_instelbaar"));
}

void high_voltage_fuse_notice()
{
    notice_error({utf("Let op, u heeft een hoogspanningszekering gekozen, maar de spanning die u heeft ingesteld is geen hoogspanning!"), {},
           utf("Note that you have selected a high voltage fuse, but the voltage you have set is not high voltage!"), {},
           utf("Beachten Sie, dass Sie eine Hochspannungssicherung ausgewählt haben, aber die eingestellte Spannung keine Hochspannung ist!"), {}});
}

bool simocode_notices(bool other_than_fuse_kind)
{
    device_notice_once(NoticeFlag::getoond_simocode_heeft_fuse_nodig,
                notice_message(services::soort_tip,
                        {utf("U heeft Simocode in de motorstarter geselecteerd. Deze unit wordt op de motorstroom ingesteld maar heeft geen overstroombeveiliging. Meestal wordt daarom voorgezekerd met een smeltzekering."),
                         utf(" In Velmo++ kunt u daarom een zekering in serie aanvinken (dubbele beveiliging) instellen. Alternatief kunt u kiezen voor een smeltzekering i.p.v. Simocode en 'therm.instelb.' op 'ja' instellen, maar dan aandacht voor de aanloopstroom"),
                         utf("You have selected Simocode in the motor starter. This unit shall be set to the motor current but has no overcurrent protection. Therefore, it is usually pre-fused with a fuse."),
                         utf(" In Velmo++ you can therefore select a fuse in series (double protection). Alternatively, you can opt for a fuse instead of Simocode and set 'Therm.adjust' to 'yes'."),
                         utf("Sie haben im Motorstarter Simocode ausgewählt. Dieses Gerät wird auf den Motorstrom eingestellt, hat aber keinen Überstromschutz. Meistens wird deshalb vorgesichert mit einen Schmelzsicherung"),
                         utf(" In Velmo++ können Sie daher eine Sicherung in Serie wählen (doppelter Schutz). Alternativ können Sie sich auch eine Sicherung wählen statt Simocode und dann 'Therm Einstb' auf 'ja' einstellen, aber der Anlaufstrom.")},
                        cap_none, cap_not_again));
    if (!other_than_fuse_kind || !model::mag_tonen(NoticeFlag::getoond_simocode_erzou_kortsluitbev_ervoor_gekozen))
        return false;
    const int pressed = services::boodschap(notice_message(
        services::soort_info,
        {utf("U heeft Simocode in de motorstarter geselecteerd, maar ondanks dat het bij de omschrijving wordt aangegeven heeft deze unit geen overstroombeveiliging, maar wordt er daarom veronderstelt dat u met een automaat heeft voorgezekerd."),
         utf(" (indien u bijv. een C-automaat voorschakelt, dan stelt u voor de magnetische afschakelwaarde (10+5) / 2 = 7,5 A in, en de nauwkeurigheid op (10-7,5) / 7,5 * 100% = 33%)."),
         utf("You have selected Simocode in the motor starter, but despite it being indicated in the description, this unit does not have overcurrent protection,  but thus is therefor assumed that you have pre-protected with a circuit breaker."),
         utf(" (If, for example, you have pre-protected with a C circuit breaker, then for the magnetic trip value you set (10+5) / 2 = 7.5 A, and the accuracy at (10-7.5) / 7.5 * 100% = 33%)."),
         utf("Sie haben Simocode im Motorstarter gewählt, aber trotz der Angabe in der Beschreibung hat dieses Gerät keinen Überstromschutz, aber es wird daher davon ausgegangen, dass Sie mit einen Leistungsschalter vorgesichert haben."),
         utf(" (Wenn Sie z.B. einen C-Schutzschalter vorschalten, dann stellen Sie den magnetischen Abschaltwert auf (10+5) / 2 = 7,5 A und die Genauigkeit auf (10-7,5) / 7,5 * 100% = 33%).")},
        cap_none, cap_not_again, {"C-automaat", "C-breaker", "C-Leistungsschalter"}));
    if (pressed == platform::ResultSecond)
        model::zet_getoond(NoticeFlag::getoond_simocode_erzou_kortsluitbev_ervoor_gekozen, 1);
    return pressed == platform::ResultThird;
}

void switch_with_fuse_space_notice()
{
    notice_warning({utf("Deze schakelaar bestaat uit een thermische instelling en ruimte voor een smeltzekering.\rU moet dus een zekering kiezen en de thermische instelling op 'ja'"),
             utf("\r(Een algemeen type zekering wordt nu door Velmo++ ingesteld)."),
             utf("This switch consist of a thermic adjust and space for a fuse.\rYou have to choose for a fuse and then adjust thermic to 'yes'."),
             utf("\r(A general fuse will selected now by Velmo++)"),
             utf("Diese Schalter besteht aus eine thermische Löser und Räum für eine Schmelzsicherung.\rSie sollen selbst eine Sicherung wählen und die thermische Einstellung auf 'ja' setzen."),
             utf("\r(Ein allgemeines Typ Sicherung wird jetzt durch Velmo++ eingestellt).")});
}

bool user_characteristic_edit_asked()
{
    return services::boodschap(notice_message(services::soort_vraag,
                                {utf("U heeft gekozen om zelf ingevoerde karakteristieken te gebruiken"),
                                 utf("Kies 'Selekteren' om te selecteren of  'Wijzigen' om de karakteristieken nu te wijzigen."),
                                 utf("You chose a one of your self specified characteristic to use"),
                                 utf("Choose 'Select' to select or 'Edit' to edit the characteristics now before use."),
                                 utf("Sie haben gewählt, selbst eingegebene Charakteristiken zu benutzen"),
                                 utf("Wählen Sie 'Selektieren' zum Auswählen, oder 'Editieren' um die Charakteristiken jetzt anzupassen")},
                                {"&Selecteer", "&Select", "&Selektieren"}, {"&Wijzigen", "&Edit", "&Editieren"}, cap_none, 1)) ==
           platform::ResultSecond;
}

void user_limiting_refused(const QString &entered)
{
    notice_error({utf("De limiterende waarde van het beveiligingstoestel van de kortsluitstroom stroom is niet correct ingevuld. (De waarde moet groter zijn dan \"5\"x, maar de door u in gevulde waarde is \"") + entered + utf("\"x)."),
           utf("\rDe limiterende functie van het beveiligingstoestel wordt daarom op berekenen door het programmma ingesteld."),
           utf("The limiting value of the protection device of the short circuit current is not correctly entered. (The value must be greater than \"5\"x, but the value you entered is \"") + entered + utf("\"x)."),
           utf("\rThe limiting funtion of the protection device will thus be set to that the program estimates the value."),
           utf("Der limitierende Wert der Schutzeinrichtung für den Kurzschlussstrom ist nicht richtig eingegeben. (Der Wert muss grösser sein als \"5\"x, aber der Wert der Sie eingegeben haben ist \"") + entered + utf("\"x)."),
           utf("\rDie limitierende funktion des Schutzgerätes wird deshalb so eingestellt, dass das Programm den Wert schätzt.")});
}

void proposal_notice(Proposal proposal)
{
    if (proposal == Proposal::magnetic)
        device_notice_once(NoticeFlag::getoond_magnetischeinstelling_default_hangtafvanstroom,
                    notice_message(services::soort_tip,
                            {utf("Magnetische instelling: Op te merken dat het programma hier een best passende waarde default instelt. Deze waarde wordt bepaald op basis van de door u ingestelde stroom of motor asvermogen."),
                             utf("De waarde moet u echter zelf bepalen, rekening houdend met selectiviteit, kortsluitlengte en inschakelstroom."),
                             utf("Magnetic release: To note that the program here sets a best fit value default. This value is determined based on the current or motor shaft power you set."),
                             utf("You must indeed determine the value yourself, taking into account selectivity, short-circuit length and inrush current"),
                             utf("Magnetische Einstellung: Es ist zu beachten, dass das Programm hier standardmäßig einen am besten geeigneten Wert einstellt. Dieser Wert wird anhand der von Ihnen eingestellten Strom- bzw. Motorwellenleistung ermittelt."),
                             utf("Sie müssen den Wert in der Tat selbst bestimmen unter Berücksichtigung von Selektivität, Kurzschlusslänge und Einschaltstrom allerdings selbst ermitteln.")},
                            cap_none, cap_not_again, cap_none, 2));
    else if (proposal == Proposal::instantaneous)
        device_notice_once(NoticeFlag::getoond_magnetischeinstelling_default_hangtafvanstroom,
                    notice_message(services::soort_tip,
                            {utf("Instantaneous instelling: Op te merken dat het programma hier een best passende waarde default instelt. Deze waarde wordt bepaald op basis van de door u ingestelde stroom of motor asvermogen."),
                             utf("De waarde moet u zelf bepalen, rekening houdend met selectiviteit, kortsluitlengte en inschakelstroom."),
                             utf("Instantaneous release: To note that the program here sets a best fit value default. This value is determined based on the current or motor shaft power you set."),
                             utf("You must determine the value yourself, taking into account selectivity, short-circuit length and inrush current"),
                             utf("Instantaneous Einstellung: Es ist zu beachten, dass das Programm hier standardmäßig einen am besten geeigneten Wert einstellt. Dieser Wert wird anhand der von Ihnen eingestellten Strom- bzw. Motorwellenleistung ermittelt."),
                             utf("Sie müssen den Wert selbst bestimmen unter Berücksichtigung von Selektivität, Kurzschlusslänge und Einschaltstrom allerdings selbst ermitteln.")},
                            cap_none, cap_not_again, cap_none, 2));
}

void dc_device_notice(const QString &d)
{
    device_notice_once(NoticeFlag::getoond_beveiligingstoestel_speciaalgeschikt_voorDC,
                notice_message(services::soort_info,
                        {utf("Dit type beveiligingstoestel (\"") + d + utf("\") is uitgelegd voor DC spanning. De afschakelwaarden kloppen dus niet wanneer u deze in AC inzet."), {},
                         utf("This type of protection device (\"") + d + utf("\") is designed for DC voltage. The tripping values are therefore not correct when you use them in AC."), {},
                         utf("Diese Art von Schutzvorrichtung (\"") + d + utf("\") ist für Gleichspannung ausgelegt. Die Auslösewerte sind daher nicht korrekt, wenn Sie sie in AC verwenden."), {}},
                        cap_none, cap_not_again));
}

void check_message(DeviceCheck check, const QString &value)
{
    switch (check) {
    case DeviceCheck::choices_open:
        notice_error({utf("   U moet nog enkele keuzen maken."), {}, utf("   You must still be make choices."), {}, utf("   Sie müssen noch einige Wahlen machen."), {}});
        break;
    case DeviceCheck::choice_open:
        notice_error({utf("   U moet nog een keuze maken."), {}, utf("   You must still be make a choice."), {}, utf("   Sie müssen noch eine Wahl machen."), {}});
        break;
    case DeviceCheck::magnetic_setting:
        notice_error({utf("U heeft de ingestelde overstroom (magnetische) waarde niet juist ingesteld."), {},
               utf("You have incorrectly set the value for the overcurrent (magnetic) release."), {},
               utf("Sie haben den eingestellten Überstromwert (magnetisch) nicht richtig eingegeben."), {}});
        break;
    case DeviceCheck::instantaneous_open:
        notice_error({utf("U heeft de ingestelde overstroom (instantaneous) waarde nog niet gekozen."), {},
               utf("You haven't chosen the presence of the overcurrent (instantaneous) release."), {},
               utf("Sie haben den Überstromwert (instantaneous) noch nicht gewählt."), {}});
        break;
    case DeviceCheck::instantaneous_setting:
        notice_error({utf("U heeft de ingestelde overstroom (instantaneous) waarde niet juist ingesteld."), {},
               utf("You have incorrectly set the value for the overcurrent (instantaneous) release."), {},
               utf("Sie haben den eingestellten Überstromwert (instantaneous) nicht richtig eingegeben."), {}});
        break;
    case DeviceCheck::k_missing:
        notice_error({utf("U moet de K factor nog instellen."), {}, utf("You haven't  set the K factor."), {}, utf("Sie haben den K-Faktor noch nicht eingegeben."), {}});
        break;
    case DeviceCheck::limit_below_magnetic:
        notice_error({utf("De limiet waarde staat niet of lager insteld dan de magnetische instelling. (staat nu op \"") + value + utf("\" x In)."),
               utf("De waarde van 40 x Im wordt nu ingesteld."),
               utf("The limit value is not set or set lower then the magnetic release. (now set to \"") + value + utf("\" x In)."),
               utf("The value is now set to 40 x Im."),
               utf("Das Limit Wert steht jetzt nicht eingestellt oder niedriger als die magnetische Einstellung. (steht jetzt auf \"") + value + utf("\" x In)."),
               utf("Der Wert wird jetzt auf 40 x Im eingestellt.")});
        break;
    case DeviceCheck::time_shift_missing:
        notice_error({utf("U heeft de waarde voor de tijdvertraging Tr nog niet ingesteld."), {}, utf("You didn't set the time delay Tr already"), {},
               utf("Sie haben die Zeitverzögerung Tr noch nicht eingestellt."), {}});
        break;
    default: break;
    }
}

bool fuse_limiting_question()
{
    const services::Boodschap b = notice_message(
        services::soort_vraag,
        {utf("Een zekering is in principe altijd limiterend voor de kortsluitstroom. Het limiterend zijn is echter niet ingesteld. Nu kunt u dat alsnog doen (ja instellen)"),
         utf("(kies nee indien u het niet weet)"),
         utf("A fuse is basically always limiting for the short-circuit current. However, the limiting is not set. Now you may do so (yes, set)"),
         utf("(select no if you do not know)"),
         utf("Eine Sicherung begrenzt (limitiert) grundsätzlich immer den Kurzschlussstrom. Die Begrenzung ist jedoch aber nicht festgelegt. Jetzt können Sie dies tun (Ja, einstellen)"),
         utf("(bitte wählen Sie nein, wenn Sie es nicht wissen)")},
        cap_yes, cap_no, cap_open_help, 2);
    return sizing::boodschap_met_helplus(b, platform::ResultThird, QStringLiteral("velmou1.CbB_limiterend")) == platform::ResultFirst;
}

void heading_row_message()
{
    notice_error({utf("U heeft geen beveiligingstoestel gekozen maar een titel in de lijst van beveiligingstoestellen."), {},
           utf("You did not choose a protection device but a title in the list of devices."), {},
           utf("Sie haben keine Schutzeinrichtung, sondern einen Titel in der Typenliste ausgewählt."), {}});
}

void read_back_messages(const model::lijst5 &work, bool instantaneous_below_magnetic, const RangeCorrection &time_shift,
                        const RangeCorrection &inverse_k, int language)
{
    const model::veiligheidtype &t = notice_type(work);
    if (t.serienr == 811)
        notice_warning({utf("De bandbreedte van de Hager motorbeveiligingsautomaten zijn volgens Hager slecht +/-10%, maar gezien de slordige documentatie wordt voorlopig 30% aangehouden. (gebruikelijk is 20%, maar 30% komt voor)."), {},
                 utf("According to Hager, the bandwidth of the Hager motor-protective circuit-breakers is only +/-10%, but given the sloppy documentation, 30% is being used for the time being. (usual is 20%, but 30% occurs)."), {},
                 utf("Die Bandbreite der Hager Motorschutzschalter beträgt laut Hager nur +/-10%, aufgrund der schlampigen Dokumentation werden aber vorerst 30% genutzt. (üblich ist 20%, aber 30% kommt vor)."), {}});
    if (instantaneous_below_magnetic) {
        const QString i = notice_number(work.instantaneous_instelling), m = notice_number(work.magnetische_instelling);
        notice_warning({utf("De waarde van de instantaneous afschakelwaarde (\"") + i + utf("\"x) moet hoger zijn dan de magnetische instelling (\"") + m + utf("\"x)."), {},
                 utf("The value of the instantaneous switch-off value (\"") + i + utf("\"x) must be higher then the magnetic setting (\"") + m + utf("\"x)."), {},
                 utf("Der Wert vom instantaneous Abschaltwert (\"") + i + utf("\"x) sollte höher sein als die magnetische Einstellung (\"") + m + utf("\"x)."), {}});
    }
    if (time_shift.corrected) {
        const QString lo = notice_number(time_shift.low), hi = notice_number(time_shift.high), v = notice_number(time_shift.taken);
        const bool inverse = model::automaat_is_invers(1, 0, QString(), work);
        const QString unit = inverse ? QStringLiteral("x") : (language == 2 ? QStringLiteral("Sek") : QStringLiteral("sec"));
        notice_warning({utf("De waarde van de tijdverschuiving moet tussen \"") + lo + utf("\" en \"") + hi + utf("\" \"") + unit + utf("\" liggen, en wordt nu ingesteld op \"") + v + utf("\"."), {},
                 utf("The value of the time delay should be between \"") + lo + utf("\" and \"") + hi + utf("\" \"") + unit + utf("\", and thus will be set to \"") + v, {},
                 utf("Der Wert von der Zeitverzögerung sollte eingestellt sein zwischen \"") + lo + utf("\" und \"") + hi + utf("\" \"") + unit + utf("\", und wird jetzt eingestellt auf \"") + v + utf("\"."), {}});
    }
    if (inverse_k.corrected) {
        const QString lo = notice_number(inverse_k.low), hi = notice_number(inverse_k.high), v = notice_number(inverse_k.taken);
        notice_error({utf("De waarde van K moet tussen \"") + lo + utf("\" en \"") + hi + utf("\" liggen."), utf("Een waarden van \"") + v + utf("\" wordt nu aangehouden."),
               utf("The value of K should be between \"") + lo + utf("\" and \"") + hi + utf("\"."), utf("A value of \"") + v + utf("\" is now taken."),
               utf("Der Wert von K muss eingestellt sein zwischen \"") + lo + utf("\" und \"") + hi + utf("\"."), utf("Angenommen wird jetzt \"") + v + utf("\".")});
    }
    if (t.soort == 2 && QString(t.omschr[language]).trimmed() == QStringLiteral("aM (IEC-269)"))
        notice_warning({utf("U heeft een smeltveiligheid gekozen die een deelbereik bevat.\rIn het overbelastingsgebied (>60 sec) is deze smeltveiligheid niet toepasbaar. "),
                 utf("Wellicht heeft u aanvullend een thermisch instelbaar blok. In dat geval kunt u thermisch instelbaar op 'ja' zetten."),
                 utf("You chose a fuse which has a partial melting range.\rIn the overload current melt area (>60 sec) is this fuse not useable"),
                 utf("Perhaps you have an adjustable thermic release installed also so in that case you may choose to activate thermic adjust to 'yes'."),
                 utf("Sie haben für eine Schmelzsicherung gewählt der einen Teilbereich umfasst.\rFür Überlaststrom (>60 sec) ist diese Sicherung nicht anwendbar."),
                 utf("Möglich haben Sie zusatzlich einen einstellbare Auslöser. Falsch so, aktivieren Sie thermisch einstellbar auf 'Ja'.")});
}

void special_breaker(model::lijst1 &caller_base, model::lijst5 &work)
{
    const int serial = notice_type(work).serienr;
    if (serial == 852) {
        services::boodschap(notice_message(
            services::soort_info,
            {utf("De aanrakingsveiligheid is op niet veilig gezet.Tevens wordt aardlek ingesteld op aanwezig. "),
             utf("De maximaal instelling wordt default ingesteld op 2x, maar kunt u aapassen. De kortsluitlengte is hierdoor lang, maar de inschakelstroom moet dan minder dan 2x In zijn.\rVerder wordt er vanuit gegaan dat wordt ingesteld dat Ia = In."),
             utf("Touchsafe is set on not safe. Earth leakkage is set to present. "),
             utf("The magnetic release will be set to 2x, but can be set by yourself. The short circuit length is therefor long, but an inrush current should then be less than 2 x In.\rFurther it is assumed that Ia = In"),
             utf("Die Berührungssicherheit wird eingestellt auf nicht sicher. Erdschutz wird eingestellt auf vorhanden. "),
             utf("Die maximal Einstellung wird auf 2x eingestellt, aber können Sie anpassen. Die Kurzschlusslänge ist hierdurch lang, aber ein Einschaltstrom soll dann weniger als 2 x In sein.\rWeiter wird davon ausgegehen dass eingestellt wird dass Ia = In.")}));
        work.magnetische_instelling = 2;
        if (work.circuit != 50 && work.circuit != 51 && work.circuit != 54)
            work.circuit = 54;
        caller_base.aanloopstroom = 1.5;
        caller_base.kortsluitingmaglangerduren = false;
    } else if (serial == 854) {
        services::boodschap(notice_message(
            services::soort_info,
            {utf("De aanrakingsveiligheid is op niet veilig gezet. Tevens wordt aardlek ingesteld op aanwezig. "),
             utf("De maximaal instelling wordt ingesteld op 20 x en kortsluiting toegestaan wordt op 5 sec. ingesteld. De kortsluitlengte blijft hierdoor lang, en een inschakelstroom mag groot zijn."),
             utf("Touchsafe is set to not safe. Earth leakkage is set to present. "),
             utf("The magnetic release will be set to 20 x and the allowed for short circuit delay is set to 5 sec. The short circuit length is long through this, and an inrushcurrent can be large."),
             utf("Die Berührungssicherheit wird eingestellt auf nicht sicher. Erdschutz wird eingestellt auf vorhanden. "),
             utf("Die maximal Einstellung wird auf 20 x eingestellt, und zustehen von ein Kurzschluss wird auf 5 Sek. eingestellt. Die Kurzschlusslänge bleibt lang hierdurch, und ein Einschaltstrom darf Groß sein.")}));
        work.magnetische_instelling = 20;
        caller_base.kortsluitingmaglangerduren = true;
        caller_base.kortsluitingmaglangerduren_tijd = 5;
    }
    caller_base.aanraak_veilig = 0;
    work.aardlek = true;
    work.th_bev = 1;
    work.is_eindgroep = 0;
    model::zet_getoond(NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar1, 1);
    model::zet_getoond(NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar2, 1);
}

void final_questions(const FinalQuestions &context, model::lijst5 &work)
{
    const model::veiligheidtype &t = notice_type(work);
    if (model::is_zekering_uitgebreid(work) && model::mag_tonen(NoticeFlag::getoond_foutmogelijk_inuitgebreidezekering)) {
        services::Boodschap b = notice_message(
            services::soort_info,
            {utf("Disclaimer: Omdat het door u gekozen type smeltzekering nogal veel punten bevat wordt aangebevolen de karakteristiek te controleren door de grafiek op te roepen en te verifieren."), {},
             utf("Disclaimer: Because the type of fuse you have chosen contains quite a few points, it is recommended that you check the characteristic by calling up the graph and verifying it."), {},
             utf("Haftungsausschluss: Da der von Ihnen gewählte Sicherungstyp eine Vielzahl von Punkten aufweist, empfiehlt es sich, die Charakteristik durch Aufrufen und Überprüfen der Tabelle zu überprüfen."), {}},
            cap_none, cap_not_again, cap_none, 2);
        b.set_lines(3, utf("Avertissement : Comme le type de fusible que vous avez choisi comporte un grand nombre de points, il est recommandé de vérifier la caractéristique en appelant et en vérifiant le tableau."));
        b.set_lines(4, utf("Advertencia: Dado que el tipo de fusible elegido tiene bastantes puntos, se recomienda comprobar la característica consultando y verificando la tabla."));
        b.set_lines(5, utf("Disclaimer: poiché il tipo di fusibile scelto ha molti punti, si consiglia di controllare la caratteristica richiamando e verificando la tabella."));
        device_notice_once(NoticeFlag::getoond_foutmogelijk_inuitgebreidezekering, b);
    }
    const bool own_device = !context.upstream && !context.route2;
    const bool converter = model::is_vsd_achterfo(work);
    if (!model::automaat_is_therm_instelbaar(1, 0, QString(), 0, work, false) && work.th_bev >= 1 && !converter &&
        !model::automaat_is_invers(1, 0, QString(), work) && own_device && !model::is_motor(work) && context.module != 8 &&
        model::mag_tonen(NoticeFlag::getoond_standaard_automaat_heeft_geen_thermische_instelling)) {
        const int pressed = services::boodschap(notice_message(
            services::soort_vraag,
            {utf("Dit type beveiliging heeft geen thermische instelling. De thermische instelling staat als losse instelling nog wel zo ingesteld. "), utf("\rAfzetten?"),
             utf("This type of protection doens't has a thermic adjust. The thermic adjust however is still active as a seperate adjustment"), utf("\runcheck?"),
             utf("Dieses Typ Schutz hat keine thermische Einstellung. Thermisch einstellbar steht als separate Einstellung jedoch noch eingestellt "), utf("\rAbschalten?")},
            cap_yes, cap_no, {"Niet meer tonen", "Do not show again", "Nicht mehr zeigen"}, 1));
        if (pressed == platform::ResultFirst)
            work.th_bev = 0;
        else if (pressed == platform::ResultThird)
            model::zet_getoond(NoticeFlag::getoond_standaard_automaat_heeft_geen_thermische_instelling, 1);
    }
    if (!model::automaat_is_met_aardlek(1, 0, QString(), work, false) && t.aardlek != 99 && work.aardlek && own_device &&
        model::mag_tonen(NoticeFlag::getoond_standaard_automaat_heeft_geen_aardlek)) {
        const int pressed = services::boodschap(notice_message(
            services::soort_vraag,
            {utf("Dit type beveiliging heeft geen aardlek instelling. Deze staat als losse instelling nog wel zo ingesteld. "), utf("\rAfzetten?"),
             utf("This type of breaker doens't has earthfault detection. The detection however is still active as a seperate adjustment"), utf("\runcheck?"),
             utf("Dieses Typ Schutz hat keine Erdfehlererkennung. Diese steht als separate Einstellung jedoch noch eingestellt "), utf("\rAbschalten?")},
            cap_yes, cap_no, {"Niet meer tonen", "Do not show again", "Nicht mehr zeigen"}, 1));
        if (pressed == platform::ResultFirst)
            work.aardlek = false;
        else
            model::zet_getoond(NoticeFlag::getoond_standaard_automaat_heeft_geen_aardlek, 1);
    }
    if (t.magnetisch == 0 && !model::is_zekering(work) && work.instantaneous == 0 && !model::automaat_is_dIdt(work))
        device_notice_once(NoticeFlag::getoond_geenmagn_aanwezig_engeenfuse,
                    notice_message(services::soort_info,
                            {utf("De door u gekozen automaat heeft geen magnetische afschakelaar. De kortsluitlengte berekening kan derhalve een probleem geven, zeker als aanraakveilig is ingesteld."),
                             utf("Eventueel kunt u de kortsluitbeveiliging uit vinken, of indien u bijv een aM inzet kunt u Im alsnog een waarde geven van deze aM bij 0,01/5 sec, of 'dubbele veiligheid' aanvinking en een smeltveiligheid kiezen."),
                             utf("The breaker you chose has no magnetic release. Possible this may cause the short circuit length calculation will have no result, certainly when also touch safe is chosen."),
                             utf("Perhaps you may uncheck the short circuit calculation, or when a aM is applied you may give Im still a value of this aM at 0.01/5 sec, or check 'double protection' and select a fuse."),
                             utf("Der von Ihnen gewählte Löser hat keinen magnetischen Schalter. Das kann verursachen dass die Kurzschlussberechnung nicht resultiert in einem Resultat, sicher wenn Berührungssicher ist eingestellt."),
                             utf("Eventuell können Sie die Kurzschlussberechnung abkreuzen, oder wenn z.B ein aM eingesetzt wird jedoch die Im einstellen auf diese aM bei 0,01/5 Sek, oder kreuzen Sie 'doppelte Schutz' an und wählen Sie eine Sicherung aus.")},
                            cap_none, cap_not_again));
    if (model::automaat_is_met_electronictrip(1, 0, QString(), work)) {
        device_notice_once(NoticeFlag::getoond_info_electronische_trip_instelling,
                    notice_message(services::soort_info,
                            {utf("De door u gekozen automaat is van het type electronische trip. Deze moet moet u nu nog instellen hierna."),
                             utf("(De karakteristiek stelt u in door enkele punten van deze karakteristiek hier in te stellen. In de automaat moet u vaak de karakteristiek instellen middels long time en short time tijdsinstelling)."),
                             utf("The breaker you chose is of type electronic trip. You need to adjust the electronic trip next."),
                             utf("(You set up the characteristic by means of setting some point on the characteristic. In the breaker itself you often have to adjust a long en short time delaysettings)."),
                             utf("Der von Ihnen gewählte Löser ist vom Typ elektronischen Schalter. Dieser müssen Sie hiernach noch einstellen."),
                             utf("(Die Charakteristik stellen Sie hier ein mittels einige Punkten auf die Charakteristik. Im Schutzschalter selber muss man oft die Charakteristik einstellen mittels long time und short time Verzögerungen).")},
                            cap_none, cap_not_again));
    }
}

} // namespace velmo::dialogs
