#include "engineering/value_texts.h"

#include "services/catalogue.h"
#include "services/language.h"

namespace velmo::engineering {

QString value_text(const QString &key, int language)
{
    return !key.isEmpty() && services::catalogue_row(key) ? services::catalogue_text(key, language) : QString();
}

QString value_text(const QString &key) { return value_text(key, services::taal); }

} // namespace velmo::engineering
