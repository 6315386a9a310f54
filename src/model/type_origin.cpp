#include "model/type_origin.h"

namespace velmo::model {

QString type_origin(const model::Origin &origin)
{
    QString line = QStringLiteral("(") + QString::number(origin.module) + QLatin1Char('/')
        + QString::number(origin.context) + QLatin1Char(')');
    if (!origin.text.isEmpty())
        line += QLatin1Char(' ') + origin.text;
    return line;
}

} // namespace velmo::model
