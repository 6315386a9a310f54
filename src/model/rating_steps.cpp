#include "model/rating_steps.h"

#include "model/model_messages.h"
#include "services/number_text.h"

namespace velmo::model {

int check_range_fuse_plus(int, int, const QString &origin, const QString &input)
{
    bool ok = false;
    int value = services::komma_naar_punt(input).trimmed().toInt(&ok);
    if (!ok)
        return 0;
    const bool special = value == 106 || value == 110 || value == 116;
    if (!special && (value < 0 || value > 16)) {
        toon_model_fout(origin, QStringLiteral("Maximum toegestane waarde is: +16, de minimum waarde is 0."),
                        QStringLiteral("(een waarde van 106, 110 of 116 kan ook, zie tevens in de help"),
                        QStringLiteral("Maximum allowed setting is: +16, the minimum setting is 0."),
                        QStringLiteral("(A value of 106, 110 or 116 is of course also possible (see the help)"),
                        QStringLiteral("Maximal zulässiger Wert ist: +16, der Minimum Wert ist 0."),
                        QStringLiteral("(Ein Wert von 106, 110 oder 116 kann naturlich auch (Siehe den Help)"));
        value = 0;
    }
    services::check_integer(true, value, -1, 116);
    return value;
}

} // namespace velmo::model
