#include "sizing/questions_support.h"

#include "engineering/rating_series.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/number_text.h"

#include <Qt>
#include <cmath>

namespace velmo::sizing {

namespace {

// Length of the longest number at the start of `s` from `pos`; `whole` allows no fraction or
// exponent.
qsizetype number_prefix_length(const QString &s, qsizetype pos, bool whole)
{
    qsizetype i = pos;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (!whole && i < s.size() && s[i] == QLatin1Char('.')) {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (!whole && i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        qsizetype j = i + 1;
        if (j < s.size() && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        qsizetype exponent = 0;
        while (j < s.size() && s[j].isDigit() && s[j].unicode() < 128) {
            ++j;
            ++exponent;
        }
        if (exponent > 0)
            i = j;
    }
    return i - pos;
}

ReadNumber read_number_from(const QString &typed, bool whole)
{
    const QString s = services::komma_naar_punt(typed);
    qsizetype start = 0;
    while (start < s.size() && s[start] == QLatin1Char(' '))
        ++start;
    const qsizetype length = number_prefix_length(s, start, whole);
    ReadNumber result;
    if (length > 0) {
        bool converted = false;
        const double value = s.mid(start, length).toDouble(&converted);
        // A number too large for a double reads as nothing at all.
        if (converted && std::isfinite(value))
            result.value = value;
        else
            return result;
    }
    result.ok = length > 0 && start + length == s.size();
    if (whole && result.ok && (result.value > 2147483647.0 || result.value < -2147483648.0)) {
        result.value = 0;
        result.ok = false;
    }
    return result;
}

} // namespace

ReadNumber lees_getal_uit_tekst(const QString &text) { return read_number_from(text, false); }

ReadNumber lees_geheel_getal_uit_tekst(const QString &text) { return read_number_from(text, true); }

int boodschap_met_helplus(const services::Boodschap &message, int help_result, const QString &help_key)
{
    for (;;) {
        const int pressed = services::boodschap(message);
        if (pressed != help_result)
            return pressed;
        // The field's whole reference, with its related topics, as entering the field gives.
        services::fill_help_reference_for_key(help_key);
        services::load_help_text(Qt::Key_F1);
    }
}

QString helpsleutel_velmou1(const QString &control) { return QStringLiteral("velmou1.") + control; }

services::WaardeOpvragen nieuwe_waardevraag(int module, int group)
{
    services::WaardeOpvragen query;
    query.cancel_shown = true;
    query.colour = group > 0 ? engineering::bepaal_velmoform_kleur(module, group) : 0;
    return query;
}

int gekozen_item(const services::WaardeRij &row) { return int(row.items.indexOf(row.text)); }

} // namespace velmo::sizing
