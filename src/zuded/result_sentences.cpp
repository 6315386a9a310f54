#include "zuded/result_sentences.h"

#include "services/catalogue.h"
#include "services/language.h"

namespace velmo::zuded {

QString result_text(const QString &key, int language)
{
    const QString full = QStringLiteral("zuded.result.") + key;
    return services::catalogue_row(full) ? services::catalogue_text(full, language) : QString();
}

QString result_text(const QString &key) { return result_text(key, services::taal); }

} // namespace velmo::zuded
