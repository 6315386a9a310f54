#include "transformer/station_zuded_texts.h"

#include "engineering/engine_message.h"
#include "engineering/zuded_texts.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/catalogue.h"
#include "services/number_text.h"

#include <cmath>

namespace velmo::transformer {

QString station_tekst(const QString &key, const QStringList &arguments)
{
    return services::catalogue_text(key, engineering::huidige_taal(), arguments);
}

int kriterium_niveau(const model::lijst2 &zuded)
{
    const auto &c = zuded.kriteriumgrens;
    double level = 0;
    switch (c.i_keuze) {
    case 1: level = c.thermisch_niveau; break;
    case 2: level = c.kortsluitlengte_niveau; break;
    case 3: level = c.spanningsverlies_niveau; break;
    default: break;
    }
    return int(std::lround(level));
}

QString velmo_type_hint(const model::lijst2 &zuded)
{
    const int taal = engineering::huidige_taal();
    const QString type = zuded.velmotype_volgnr >= 1 && zuded.velmotype_volgnr <= model::max_velmotypen
                             ? QString(model::velmotypen()[zuded.velmotype_volgnr].omschr[taal])
                             : QString();
    return station_tekst(QStringLiteral("transformer.station_zuded.type_hint"),
                         {type, engineering::legwijze_nr_naar_text(zuded.legwijze, 2, false)});
}

QString stroom_en_kortsluitstromen(const model::lijst1 &base)
{
    const auto getal = [](double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); };
    // Ik max is what the devices must break: rounded up, never down; Ik min keeps the nearest figure.
    const QString ik_max = services::double_to_label_naar_boven(base.kortsluitstroom_max / 1000, false, 0, 0).trimmed();
    return QLatin1Char(' ') + getal(base.nom_stroom) + QStringLiteral(" / ") + ik_max +
           QStringLiteral(" / ") + getal(base.kortsluitstroom_min / 1000);
}

} // namespace velmo::transformer
