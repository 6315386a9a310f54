#include "dialogs/ui/field_names.h"

#include <QLabel>

namespace velmo::dialogs {

QString caption_as_name(const QLabel *label)
{
    QString text = label->text().remove(QLatin1Char('&')).simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

} // namespace velmo::dialogs
