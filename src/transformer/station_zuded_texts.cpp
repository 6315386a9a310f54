#include "transformer/station_zuded_texts.h"

#include "engineering/engine_message.h"
#include "model/lijst2.h"
#include "services/catalogue.h"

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

} // namespace velmo::transformer
