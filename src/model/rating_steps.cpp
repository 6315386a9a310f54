#include "model/rating_steps.h"

#include "services/catalogue.h"
#include "services/number_text.h"

namespace velmo::model {

int check_range_fuse_plus(const model::Origin &origin, const QString &input)
{
    bool ok = false;
    int value = services::komma_naar_punt(input).trimmed().toInt(&ok);
    if (!ok)
        return 0;
    const bool special = value == 106 || value == 110 || value == 116;
    if (!special && (value < 0 || value > 16)) {
        services::toon_bericht(QStringLiteral("model.rating.setting_out_of_range"), {}, origin.text);
        value = 0;
    }
    services::check_integer(true, value, -1, 116);
    return value;
}

} // namespace velmo::model
