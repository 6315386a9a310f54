#include "services/date_time.h"

#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace velmo::services {
namespace {

QString month_name(int month)
{
    // The twelve names, separated by commas; Dutch, English and German only.
    if (month < 1 || month > 12 || taal < 0 || taal > 2)
        return QString();
    return catalogue_text(u"services.date_time.months", taal).split(QLatin1Char(',')).value(month - 1);
}

} // namespace

QString huidige_datum(int kind, bool next_day, bool previous_day)
{
    return huidige_datum(kind, next_day, previous_day, QDate::currentDate());
}

QString huidige_datum(int kind, bool next_day, bool previous_day, const QDate &today)
{
    if (kind == 3) {
        if (next_day || previous_day)
            services::toon_bericht(QStringLiteral("services.program_error.current_time_jump"));
        return QLocale::system().toString(today, QLocale::ShortFormat);
    }
    QDate date = today;
    if (next_day)
        date = date.addDays(1);
    if (previous_day)
        date = date.addDays(-1);
    switch (kind) {
    case 1:
        return QString::number(date.day()) + QLatin1Char(' ') + month_name(date.month())
               + QLatin1Char(' ') + QString::number(date.year());
    case 2:
        return QString::number(date.year()) + QStringLiteral("%1%2")
                   .arg(date.month(), 2, 10, QLatin1Char('0'))
                   .arg(date.day(), 2, 10, QLatin1Char('0'));
    default:
        return QString();
    }
}

QString huidige_tijd() { return QTime::currentTime().toString(QStringLiteral("hh:mm")); }

} // namespace velmo::services
