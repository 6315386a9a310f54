#include "sizing/questions_temperature.h"

#include "engineering/message_origin.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "sizing/questions_support.h"

namespace velmo::sizing {

namespace {

struct TemperatureWarning {
    model::NoticeFlag flag;
    bool holds;
    int kind;
    int focus;
    const char *nl;
    const char *en;
    const char *de;
};

QString both_at_once_line()
{
    switch (services::taal) {
    case 0: return QStringLiteral("Beide tegelijk is niet de bedoeling en kan leiden tot een te hoge bedrijfstemperatuur.");
    case 1: return QStringLiteral("Both at the same time is not intended and may lead to too high an operating temperature.");
    case 2: return QStringLiteral("Beides gleichzeitig ist nicht vorgesehen und kann zu einer zu hohen Betriebstemperatur führen.");
    default: return QString();
    }
}

} // namespace

void controleren_hogere_bedrijfstemperauur_mogelijk(int module, int context, const QString &text,
                                                    const model::lijst2 &zuded)
{
    using model::NoticeFlag;
    const int type_max = engineering::velmotype_of(zuded).velmomaxbedrijfstemp;
    const bool ship_or_short = zuded.schip_intermittend || zuded.isboegschroef;
    const bool cyclic_in_ground = zuded.legwijze == 6 && zuded.grond_intermittend_keuze >= 1;
    const bool shorter_life = zuded.korterelevensduur == 1;
    const bool raised_max = zuded.temp_core_maxbedrijfstemp > type_max;

    const TemperatureWarning warnings[] = {
        {NoticeFlag::getoond_isboegschroef_en_schip_intermittend, zuded.schip_intermittend && zuded.isboegschroef,
         services::soort_waarschuwing, 2,
         "U heeft ingesteld dat de velmo zwaarder belast mag worden vanwege intermitterend bedrijf en tegelijk dat hij voor een kortstondig werkende machine gebruikt wordt",
         "You have set the zuded to be more heavily loaded because of intermittent operation and at the same time to be used for a short time machine",
         "Sie haben eingestellt, dass das Velmo wegen intermittierendem Betrieb höher belastet werden darf und gleichzeitig für eine kurzzeitig arbeitende Maschine verwendet wird"},
        {NoticeFlag::getoond_schipintermitterend_of_kortebedrijfsduur_en_korterelevensduur, ship_or_short && shorter_life,
         services::soort_waarschuwing, 2,
         "U heeft ingesteld dat de velmo zwaarder belast mag worden vanwege intermitterend scheepsbedrijf of een korte bedrijfsduur, maar tegelijk is een kortere levensduur toegestaan.",
         "You have set that the zuded may be subjected to a heavier load due to intermittent ship operation or short operating time, but at the same time a shorter life span is allowed.",
         "Sie haben eingestellt, dass das Velmo wegen intermittierendem Schiffsbetrieb oder kurzer Betriebsdauer höher belastet werden darf, aber gleichzeitig ist eine kürzere Lebensdauer erlaubt."},
        {NoticeFlag::getoond_schipintermitterend_of_kortebedrijfsduur_en_maxtemp, ship_or_short && type_max < zuded.temp_core_maxbedrijfstemp,
         services::soort_waarschuwing, 2,
         "U heeft ingesteld dat de velmo zwaarder belast mag worden vanwege intermitterend scheepsbedrijf of een korte bedrijfsduur, maar tegelijk is een hogere bedrijfstemperatuur toegestaan.",
         "You have set that the zuded may be subjected to a heavier load due to intermittent ship operation or short operating time, but at the same time a higher operating temperature allowed.",
         "Sie haben eingestellt, dass das Velmo wegen intermittierendem Schiffsbetrieb oder kurzer Betriebsdauer höher belastet werden darf, aber gleichzeitig ist eine höhere Betriebstemperatur erlaubt."},
        {NoticeFlag::getoond_grondintermitterend_en_maxbedrijfstemp, cyclic_in_ground && raised_max,
         services::soort_waarschuwing, 1,
         "U heeft ingesteld dat de velmo in de grond ligt en voor een hogere bedrijfstemperatuur berekend mag worden en tegelijk cyclisch belast wordt.",
         "You have set the zuded to lie in the ground, and may be calculated for a higher operating temperature and which is simultaneously cyclically loaded.",
         "Sie haben eingestellt, dass das Velmo in der Erde liegt, für eine höhere Betriebstemperatur berechnet werden darf und gleichzeitig zyklisch belastet wird."},
        {NoticeFlag::getoond_grondintermitterend_en_korterelevensduur, cyclic_in_ground && shorter_life,
         services::soort_waarschuwing, 1,
         "U heeft ingesteld dat de velmo in de grond ligt en voor een kortere levensduur berekend mag worden en tegelijk cyclisch belast wordt.",
         "You have set the zuded to lie in the ground, and may be calculated for a shorter life span and which is simultaneously cyclically loaded.",
         "Sie haben eingestellt, dass das Velmo in der Erde liegt, für eine kürzere Lebensdauer berechnet werden darf und gleichzeitig zyklisch belastet wird."},
        {NoticeFlag::getoond_grondintermitterend_en_boegschroef, cyclic_in_ground && zuded.isboegschroef,
         services::soort_waarschuwing, 1,
         "Let op dat u de velmo tegelijk in de grond, berekend voor een korte bedrijfsduur en cyclisch belast heeft ingesteld.",
         "Notice that you have set the zuded to be in the ground, calculated for short operating time and cyclic load at the same time.",
         "Beachten Sie, dass Sie das Velmo gleichzeitig in der Erde, für kurze Betriebsdauer berechnet und zyklisch belastet eingestellt haben."},
        {NoticeFlag::getoond_korterelevensduur_en_maxbedrijfstemp, shorter_life && raised_max,
         services::soort_waarschuwing, 1,
         "U heeft een hogere maximale bedrijfstemperatuur voor de velmo ingesteld, samen met een toegestane kortere levensduur.",
         "You have set a higher maximum operating temperature for the zuded, together with a shorter service life allowed.",
         "Sie haben eine höhere maximale Betriebstemperatur für das Velmo eingestellt, zusammen mit einer erlaubten kürzeren Lebensdauer."},
    };

    const QString second = both_at_once_line();
    QString subject;
    const auto subject_line = [&] {
        if (subject.isEmpty())
            subject = engineering::maak_string_vanafmodule(module, context, text);
        return subject;
    };
    for (const TemperatureWarning &w : warnings) {
        if (!w.holds || !model::mag_tonen(w.flag))
            continue;
        model::toon_melding(w.flag, bericht(w.kind, subject_line(), QString::fromUtf8(w.nl), second,
                                            QString::fromUtf8(w.en), second, QString::fromUtf8(w.de), second,
                                            {QStringLiteral("OK"), QStringLiteral("niet meer tonen")}, w.focus));
    }

    if (cyclic_in_ground && zuded.corrigerenvoorhogebedrijfstemp)
        model::toon_melding(NoticeFlag::getoond_hogerebedrijfstemp_ingesteld_versus_intermitterend_indegrond,
            services::catalogue_message(QStringLiteral("sizing.questions_temperature.1"), {}, subject_line()));
}

} // namespace velmo::sizing
