#include "trunk/real_load.h"

#include "model/entry_ranges.h"
#include "services/number_text.h"

#include <QRegularExpression>

namespace velmo::trunk {

WerkelijkeBelasting lees_werkelijkebelasting(const QString &tekst)
{
    // Leading blanks as the field has always allowed them; no sign: a negative load would turn
    // every branch current round.
    static const QRegularExpression getal(QStringLiteral("^ *([0-9]+(\\.[0-9]+)?)$"));
    const QRegularExpressionMatch m = getal.match(services::komma_naar_punt(tekst));
    bool ok = false;
    const double procent = m.hasMatch() ? m.captured(1).toDouble(&ok) : 0;
    // A run of digits too long to show again as a number is no load either (the trunk records'
    // range for the field).
    if (ok && model::entry::real_load.holds(procent))
        return {procent, false, QString()};
    return {100, true, QStringLiteral(" 100")};
}

} // namespace velmo::trunk
