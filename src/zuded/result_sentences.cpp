#include "zuded/result_sentences.h"

#include "services/catalogue.h"
#include "services/language.h"

namespace velmo::zuded {

QString result_text(const QString &key, int language)
{
    return services::catalogue_row(key) ? services::catalogue_text(key, language) : QString();
}

QString result_text(const QString &key) { return result_text(key, services::taal); }

} // namespace velmo::zuded
