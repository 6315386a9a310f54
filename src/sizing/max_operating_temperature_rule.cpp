#include "sizing/max_operating_temperature_rule.h"

#include "engineering/message_origin.h"
#include "model/lijst2.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"

namespace velmo::sizing {

void check_max_velmo_bedrijfs_temperatuur(int module, int context, const QString &text, model::lijst2 &zuded)
{
    const auto &types = model::velmotypen();
    if (!types.contains(zuded.velmotype_volgnr))
        return;
    const int standard = types[zuded.velmotype_volgnr].velmomaxbedrijfstemp;
    if (zuded.temp_core_maxbedrijfstemp == standard || zuded.temp_core_maxbedrijfstemp >= zuded.temp_amb + 10)
        return;
    services::Boodschap message;
    message.kind = services::soort_waarschuwing;
    message.context = engineering::maak_string_vanafmodule(module, context, text);
    message.set_texts(QStringLiteral("sizing.operating_temperature.max_below_ambient"));
    message.focus = 1;
    if (services::boodschap(message) != 7)
        return;
    zuded.temp_core_maxbedrijfstemp = zuded.temp_amb + 10;
    if (zuded.temp_core_maxbedrijfstemp >= standard + 0.001)
        zuded.temp_core_maxbedrijfstemp = zuded.temp_amb;
}

} // namespace velmo::sizing
