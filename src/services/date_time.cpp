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
    static const char *const dutch[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                        "jul", "aug", "sept", "okt", "nov", "dec"};
    static const char *const english[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sept", "Oct", "Nov", "Dec"};
    static const char *const german[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                         "Jul", "Aug", "Sept", "Okt", "Nov", "Dez"};
    if (month < 1 || month > 12)
        return QString();
    switch (taal) {
    case 0: return QString::fromUtf8(dutch[month - 1]);
    case 1: return QString::fromUtf8(english[month - 1]);
    case 2: return QString::fromUtf8(german[month - 1]);
    default: return QString();
    }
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
            services::toon_bericht(QStringLiteral("services.date_time.1"));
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
