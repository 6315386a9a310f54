#include "model/distance_choice_text.h"

#include "services/catalogue.h"
#include "services/language.h"
#include "services/words.h"

namespace velmo::model {
namespace {

// A text row in the interface language 0..2; other languages have none.
QString by_language(QStringView key)
{
    return services::taal >= 0 && services::taal <= 2 ? services::catalogue_text(key, services::taal) : QString();
}

QString not_applicable(const char *prefix)
{
    return QString::fromUtf8(prefix) + QStringLiteral(" (") + services::nvt() + QStringLiteral(")");
}

}  // namespace

QString tegenelkaar_naar_text(int choice, bool in_air)
{
    if (choice == 0)
        return by_language(u"model.distance_choice_text.touching");
    if (choice == 1)
        return QStringLiteral("1D");
    if (in_air)
        return choice == 2 ? not_applicable("≥2D") : QString();
    switch (choice) {
    case 2: return by_language(u"model.distance_choice_text.cm_12_5");
    case 3: return QStringLiteral("25 cm");
    case 4: return QStringLiteral("50 cm");
    case 5: return not_applicable(">50 cm");
    default: return {};
    }
}

}  // namespace velmo::model
