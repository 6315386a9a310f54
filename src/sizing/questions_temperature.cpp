#include "sizing/questions_temperature.h"

#include "engineering/message_origin.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "sizing/questions_support.h"

#include <optional>

namespace velmo::sizing {

namespace {

struct TemperatureWarning {
    model::NoticeFlag flag;
    bool holds;
    const char16_t *key;
};

// The closing line in Dutch, English or German; other languages have none.
QString both_at_once_line() { return services::catalogue_text(u"sizing.operating_temperature.both_not_intended", services::taal); }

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
        {NoticeFlag::getoond_isboegschroef_en_schip_intermittend, zuded.schip_intermittend && zuded.isboegschroef, u"sizing.intermittent.with_short_time_machine"},
        {NoticeFlag::getoond_schipintermitterend_of_kortebedrijfsduur_en_korterelevensduur, ship_or_short && shorter_life, u"sizing.intermittent.with_shorter_life_span"},
        {NoticeFlag::getoond_schipintermitterend_of_kortebedrijfsduur_en_maxtemp, ship_or_short && type_max < zuded.temp_core_maxbedrijfstemp, u"sizing.intermittent.with_higher_temperature"},
        {NoticeFlag::getoond_grondintermitterend_en_maxbedrijfstemp, cyclic_in_ground && raised_max, u"sizing.ground.higher_temperature_cyclic"},
        {NoticeFlag::getoond_grondintermitterend_en_korterelevensduur, cyclic_in_ground && shorter_life, u"sizing.ground.shorter_life_cyclic"},
        {NoticeFlag::getoond_grondintermitterend_en_boegschroef, cyclic_in_ground && zuded.isboegschroef, u"sizing.ground.short_time_cyclic"},
        {NoticeFlag::getoond_korterelevensduur_en_maxbedrijfstemp, shorter_life && raised_max, u"sizing.operating_temperature.higher_with_shorter_life"},
    };

    // The texts are made for a warning alone: every sizing passes this check.
    std::optional<QString> second;
    QString subject;
    const auto subject_line = [&] {
        if (subject.isEmpty())
            subject = engineering::maak_string_vanafmodule(module, context, text);
        return subject;
    };
    for (const TemperatureWarning &w : warnings) {
        if (!w.holds || !model::mag_tonen(w.flag))
            continue;
        if (!second)
            second = both_at_once_line();
        model::toon_melding(w.flag, services::catalogue_message(w.key, {*second}, subject_line()));
    }

    if (cyclic_in_ground && zuded.corrigerenvoorhogebedrijfstemp)
        model::toon_melding(NoticeFlag::getoond_hogerebedrijfstemp_ingesteld_versus_intermitterend_indegrond,
            services::catalogue_message(QStringLiteral("sizing.ground.intermittent_temperature_check"), {}, subject_line()));
}

} // namespace velmo::sizing
