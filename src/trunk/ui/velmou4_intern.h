#pragma once
// Small helpers the trunk window's files share.
#include "model/data_model.h"
#include "services/catalogue.h"
#include "services/language.h"

namespace velmo::trunk {

// The trunk the window shows.
inline model::lijst41 &huidige_trunk()
{
    model::DataModel &m = model::data_model();
    return m.trunk[m.stamvelmo_volgnr];
}

// A catalogue text in the interface language.
inline QString velmou4_tekst(QStringView key, const QStringList &arguments = {})
{
    return services::catalogue_text(key, services::taal, arguments);
}

} // namespace velmo::trunk
