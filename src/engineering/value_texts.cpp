#include "engineering/value_texts.h"

#include "services/catalogue.h"
#include "services/language.h"

namespace velmo::engineering {

QString value_text(const QString &key, int language)
{
    const QString full = QStringLiteral("engineering.value.") + key;
    return services::catalogue_row(full) ? services::catalogue_text(full, language) : QString();
}

QString value_text(const QString &key) { return value_text(key, services::taal); }

} // namespace velmo::engineering
