#include "engineering/engineering_calculator.h"

#include "platform/state_reset.h"
#include "services/guarded_math.h"
#include "services/number_text.h"

#include <array>
#include <cmath>
#include <optional>

namespace velmo::engineering {

namespace {

constexpr int slots = 8;

struct Memory {
    double last = 0;
    std::array<double, slots> clipboard{};
};

Memory &memory()
{
    static Memory kept;
    return kept;
}
const platform::StateReset memory_reset{[] { memory() = Memory{}; }};

const QString infinity = QStringLiteral("∞");

std::optional<double> operand(const QString &text)
{
    bool ok = false;
    const double value = invoerstring_op_correcte_double_controleren(text).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The result of the operation, or nothing when it has none.
std::optional<double> apply(double a, double b, int operation)
{
    int fout = 0;
    double value = 0;
    switch (operation) {
    case reken_maal:
        value = services::maal(a, b, fout);
        break;
    case reken_gedeeld:
        value = services::gedeeld(a, b, fout);
        break;
    case reken_plus:
        value = a + b;
        break;
    case reken_min:
        value = a - b;
        break;
    case reken_macht:
        value = std::pow(a, b);
        break;
    default:
        return std::nullopt;
    }
    if (fout != 0 || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QString invoerstring_op_correcte_double_controleren(const QString &text)
{
    if (text == QLatin1String("100%"))
        return QStringLiteral("100");
    if (text == QLatin1String("230V"))
        return QStringLiteral("230");
    if (text == QLatin1String("400V"))
        return QStringLiteral("400");
    QString cleaned = text;
    cleaned.remove(QLatin1Char(' '));
    if (cleaned.isEmpty() || cleaned == infinity)
        return QStringLiteral("0");
    cleaned.replace(QLatin1Char(','), QLatin1Char('.'));
    return cleaned;
}

QString bereken_rekenmachine(const QString &first, const QString &second, int operation, int precision, int slot)
{
    const std::optional<double> a =
        first.trimmed().compare(QLatin1String("PI"), Qt::CaseInsensitive) == 0 ? std::optional<double>(services::pi) : operand(first);
    const std::optional<double> b = operand(second);
    if (!a || !b)
        return infinity;
    const std::optional<double> value = apply(*a, *b, operation);
    if (!value)
        return infinity;
    memory().last = *value;
    if (slot >= 0 && slot < slots)
        memory().clipboard[std::size_t(slot)] = *value;
    return omzetten_double_naar_string_voor_rekenmachine(*value, precision);
}

QString omzetten_double_naar_string_voor_rekenmachine(double value, int precision)
{
    const double size = std::fabs(value);
    QString text;
    if (size < 0.000001 || size > 99999)
        text = QString::number(value, 'E', 3);
    else if (size < 0.00001)
        text = QString::number(value, 'f', 6);
    else if (size < 0.0001)
        text = QString::number(value, 'f', 5);
    else if (size < 0.001)
        text = QString::number(value, 'f', 4);
    else
        text = QString::number(value, 'f', precision);
    return services::punt_naar_komma(text);
}

double rekenmachine_laatste_resultaat() { return memory().last; }

double rekenmachine_klembord(int slot) { return slot >= 0 && slot < slots ? memory().clipboard[std::size_t(slot)] : 0; }

} // namespace velmo::engineering
