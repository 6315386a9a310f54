#include "engineering/max_operating_temperature.h"

#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst2.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::engineering {

namespace {

int ex_class_limit(int temperature_class)
{
    switch (temperature_class) {
    case 1: return 450;
    case 2: return 300;
    case 3: return 200;
    case 4: return 135;
    case 5: return 100;
    case 6: return 85;
    default: return 1000;
    }
}

QString degrees(int value) { return QString::number(value) + QStringLiteral("°C"); }

} // namespace

int bepaal_max_bedrijfs_temp(int module, int context, const QString &origin, model::lijst2 &zuded)
{
    model::check_velmo_volgnr(module, context, origin, zuded);
    const int type_limit = velmotype_of(zuded).velmomaxbedrijfstemp;
    int result = type_limit;
    if (type_limit <= zuded.temp_amb) {
        const QString ambient = degrees(zuded.temp_amb);
        const QString limit = degrees(type_limit);
        zet_voortgang_fout();
        meld(kind_error, maak_string_vanafmodule(module, context, origin),
            engineering::bericht_teksten(QStringLiteral("engineering.ambient.too_high_for_zuded"), {ambient, limit}));
        zuded.temp_amb = 20;
    }
    if (zuded.temp_core_maxbedrijfstemp != type_limit && zuded.temp_core_maxbedrijfstemp <= zuded.temp_amb) {
        const QString ambient = degrees(zuded.temp_amb);
        const QString limit = degrees(zuded.temp_core_maxbedrijfstemp);
        zet_voortgang_fout();
        meld(kind_error, maak_string_vanafmodule(module, context, origin),
            engineering::bericht_teksten(QStringLiteral("engineering.ambient.too_high_for_touch_temperature"), {ambient, limit}));
        zuded.temp_core_maxbedrijfstemp = type_limit;
    }
    if (zuded.temp_core_maxbedrijfstemp != type_limit)
        result = zuded.temp_core_maxbedrijfstemp;
    if (zuded.EX_ja)
        result = qMin(result, ex_class_limit(zuded.EX_Tnr));
    return result;
}

} // namespace velmo::engineering
