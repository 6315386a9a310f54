#include "services/number_text.h"

#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/string_helpers.h"

#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace velmo::services {
namespace {

const QString infinity_sign = QStringLiteral("∞");

// Whole-number rounding, halves to the even neighbour.
double W(double value) { return std::nearbyint(value); }

QString blanks(int count) { return count > 0 ? QString(count, QLatin1Char(' ')) : QString(); }

// A label while it is put together: blanks in front (a count) and the characters in a fixed
// buffer, so that padding, cutting and the zero checks move no text and allocate nothing; text()
// builds the one QString, decimal sign included. The operations do what StringLinksAanvullen,
// stringRechtsAfbreken, QString::chop and the prepending of blanks do to the whole text.
class LabelBuffer
{
public:
    int size() const { return pad_ + len_; }
    // The character at `i` of the whole text, 0 <= i < size().
    char16_t at(int i) const { return i < pad_ ? u' ' : chars_[i - pad_]; }
    bool ends_with(char16_t c) const { return size() > 0 && at(size() - 1) == c; }

    void assign(const char *begin, const char *end)
    {
        pad_ = 0;
        len_ = int(std::min<std::ptrdiff_t>(end - begin, capacity));
        std::copy(begin, begin + len_, chars_);
    }
    void assign(QLatin1String text) { assign(text.data(), text.data() + text.size()); }
    void assign_infinity()
    {
        pad_ = 0;
        len_ = 1;
        chars_[0] = u'\u221E';
    }
    void append(char c)
    {
        if (len_ < capacity)
            chars_[len_++] = char16_t(c);
    }
    // Right-aligned in `width` (0 or less: as it is).
    void pad_left(int width)
    {
        if (width > 0 && size() < width)
            pad_ += width - size();
    }
    // The first `n` characters (none for n <= 0).
    void cut(int n)
    {
        if (n <= 0)
            pad_ = len_ = 0;
        else if (n < pad_)
            pad_ = n, len_ = 0;
        else if (n < size())
            len_ = n - pad_;
    }
    // The last `n` characters dropped.
    void chop(int n)
    {
        if (n >= size())
            pad_ = len_ = 0;
        else if (n <= len_)
            len_ -= n;
        else
            pad_ -= n - len_, len_ = 0;
    }
    void prepend_blanks(int n) { pad_ += std::max(n, 0); }

    // strcmp_lengterechts(text, tail, 6) for a tail of six characters: the last min(6, size)
    // characters agree (an empty text agrees with anything).
    bool ends_like(QLatin1String tail) const
    {
        const int n = std::min(size(), 6);
        for (int i = 1; i <= n; ++i) {
            if (at(size() - i) != char16_t(tail[tail.size() - i].unicode()))
                return false;
        }
        return true;
    }
    // Whether the text and `other` read the same once each is padded on the left to `width`.
    bool equal_padded(QLatin1String other, int width) const
    {
        const auto padded = [width](int n) { return width > 0 && n < width ? width : n; };
        const int n = padded(size());
        if (n != padded(int(other.size())))
            return false;
        for (int i = 1; i <= n; ++i) {
            const char16_t a = i <= size() ? at(size() - i) : u' ';
            const char16_t b = i <= other.size() ? char16_t(other[other.size() - i].unicode()) : u' ';
            if (a != b)
                return false;
        }
        return true;
    }

    // `leading` blanks and the text, with the decimal sign of `language` (punt_naar_komma).
    QString text(int leading, int language) const
    {
        const bool comma = language == 0 || (language >= 2 && language <= 5);
        return text(leading, comma ? u'.' : u',', comma ? u',' : u'.');
    }
    // `leading` blanks and the text as it is.
    QString text(int leading) const { return text(leading, u'\0', u'\0'); }

private:
    QString text(int leading, char16_t from, char16_t to) const
    {
        leading = std::max(leading, 0);
        QString s(leading + size(), Qt::Uninitialized);
        char16_t *out = reinterpret_cast<char16_t *>(s.data());
        out = std::fill_n(out, leading + pad_, u' ');
        for (int i = 0; i < len_; ++i)
            out[i] = chars_[i] == from ? to : chars_[i];
        return s;
    }

    static constexpr int capacity = 64;
    int pad_ = 0;
    int len_ = 0;
    char16_t chars_[capacity];
};

// What std::to_chars writes for `value` in fixed form with `decimals` (0 to 6) decimals, for
// the values labels mostly show (below 2^52 units of the last decimal), without its general
// algorithm: the product with the power of ten is split into its rounded double and the exact
// error of that rounding (fma), so that a half is decided on the value itself and goes to the
// even neighbour, as to_chars does. Null for the values outside that range.
char *fixed_in_range(char *out, double value, int decimals)
{
    static constexpr double powers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    static constexpr std::uint64_t whole_powers[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    if (decimals > 6)
        return nullptr;
    const double a = std::fabs(value);
    const double p = a * powers[decimals];
    std::uint64_t units = 0;
    if (p < 0.25) {
        // Below half a unit whatever the rounding of the product: zero.
    } else if (p < 0x1p52) {
        const double error = std::fma(a, powers[decimals], -p);  // a·10^d = p + error exactly
        const double whole = std::floor(p);
        // Both differences are exact: p's fraction, and that less a half, are multiples of p's
        // last bit no larger than one.
        const double beyond_half = (p - whole) - 0.5;
        units = std::uint64_t(whole);
        if (beyond_half > -error || (beyond_half == -error && (units & 1) != 0))
            ++units;
    } else {
        return nullptr;  // so are NaN and the infinities
    }
    // A negative value keeps its sign when it rounds to zero ("-0.00"), as to_chars writes it.
    if (std::signbit(value))
        *out++ = '-';
    out = std::to_chars(out, out + 24, units / whole_powers[decimals]).ptr;
    if (decimals > 0) {
        *out++ = '.';
        std::uint64_t fraction = units % whole_powers[decimals];
        for (int i = decimals - 1; i >= 0; --i, fraction /= 10)
            out[i] = char('0' + fraction % 10);
        out += decimals;
    }
    return out;
}

// The value rounded to `decimals` with a point, no exponent and no thousands separator,
// right-aligned in `width`. Exact halves round to even.
void fixed(LabelBuffer &text, double value, int width, int decimals)
{
    decimals = std::clamp(decimals, 0, 20);
    char buf[64];
    const char *end = fixed_in_range(buf, value, decimals);
    if (end == nullptr) {
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        if (r.ec != std::errc()) {
            text.assign_infinity();
            text.pad_left(width);
            return;
        }
        end = r.ptr;
    }
    // No minus sign in front of a text that rounded to zero.
    const char *begin = buf;
    if (*begin == '-' && std::count(static_cast<const char *>(buf), end, '0') == (end - buf) - 1 - (decimals > 0))
        ++begin;
    text.assign(begin, end);
    text.pad_left(width);
}

// Two significant digits and a signed exponent of at least one digit: 1.2E+4, 4.0E-3, 0.0E+0.
void exponent_form(LabelBuffer &text, double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 1);
    if (r.ec != std::errc()) {
        text.assign_infinity();
        return;
    }
    // "-1.2e+04": the mantissa, 'E', the exponent's sign, its digits without leading zeros.
    const char *e = std::find(buf, r.ptr, 'e');
    if (r.ptr - e < 3) {
        text.assign(buf, r.ptr);
        return;
    }
    text.assign(buf, e);
    text.append('E');
    text.append(e[1]);
    const char *digits = e + 2;
    while (r.ptr - digits > 1 && *digits == '0')
        ++digits;
    for (; digits != r.ptr; ++digits)
        text.append(*digits);
}

// Decimals by magnitude.
int afronding(double e)
{
    if (e < 0.000999)
        return 5;
    if (e < 0.00999)
        return 4;
    if (e < 0.0999)
        return 3;
    if (e < 1.19)
        return 2;
    if (e < 19.999)
        return 1;
    return 0;
}

void remove_trailing_zeros(LabelBuffer &text)
{
    while (text.size() > 1 && text.ends_with(u'0'))
        text.chop(1);
    if (text.ends_with(u'.'))
        text.append('0');
}

void signal_correction()
{
    std::fputc('\a', stdout);
    std::fflush(stdout);
}

} // namespace

bool check_double_ivm_Round(double value) { return value >= -1e18 && value <= 1e18; }

QString double_to_label(double value, bool exponent, bool rounding, int width, int leading)
{
    LabelBuffer text;
    if (!check_double_ivm_Round(value)) {
        text.assign_infinity();
        text.pad_left(width);
        return text.text(leading, taal);
    }
    const double e = std::fabs(value);
    const int decimals = afronding(e);
    if (e > 2999.9) {
        if (rounding)
            value = W(value / 100) * 100;
        if (exponent) {
            exponent_form(text, value);
            text.pad_left(width);
        } else {
            fixed(text, value, width, decimals);
        }
    } else if (e > 19) {
        if (rounding)
            value = W(value / 10) * 10;
        fixed(text, value, width, decimals);
    } else if (e > 1.9) {
        if (rounding)
            fixed(text, W(value), width, 0);
        else
            fixed(text, value, width, decimals);
    } else if (e >= 0.01) {
        fixed(text, value, 0, decimals);
        text.cut(6);
        text.pad_left(width);
    } else if (exponent && e < 0.0099999) {
        exponent_form(text, value);
        text.pad_left(width);
    } else {
        fixed(text, value, 0, decimals);
        remove_trailing_zeros(text);
        if (width != 0) {
            text.cut(width);
            text.pad_left(width);
        }
    }

    // The zero forms below all end in a zero; most labels do not.
    if (text.size() > 0 && !text.ends_with(u'0'))
        return text.text(leading, taal);
    if (text.ends_like(QLatin1String("0,0E+0")) || text.ends_like(QLatin1String("0.0E+0"))) {
        text.assign(QLatin1String("0.00"));
        text.pad_left(width);
    }
    if (text.equal_padded(QLatin1String("0.000"), width)) {
        text.chop(1);
        if (width >= 1)
            text.prepend_blanks(1);
    }
    if (text.equal_padded(QLatin1String("0.0000"), width)) {
        text.chop(2);
        if (width >= 1)
            text.prepend_blanks(2);
    }
    return text.text(leading, taal);
}

namespace {

// `value` rounded at the last figure double_to_label shows for it, up or down: a value rounded
// into another band of decimals is rounded again at that band's.
QString double_to_label_gericht(double value, bool exponent, bool omhoog, int width, int leading)
{
    const double e = std::fabs(value);
    if (!check_double_ivm_Round(value) || e == 0)
        return double_to_label(value, exponent, false, width, leading);
    // The decimals double_to_label shows for a value; its exponent form keeps two figures.
    const auto decimals = [exponent](double v) {
        const double a = std::fabs(v);
        if (exponent && (a > 2999.9 || a < 0.0099999))
            return 1 - int(std::floor(std::log10(a)));
        return afronding(a);
    };
    // A value that is the figure itself up to binary noise (12.4 kA from 12400 A) stays.
    const auto gerond = [omhoog](double v) { return omhoog ? std::ceil(v - 1e-9) : std::floor(v + 1e-9); };
    int d = decimals(value);
    double r = value;
    for (int i = 0; i < 4; ++i) {
        // Powers of ten are exact; their reciprocals are not.
        const double p = std::pow(10.0, std::abs(d));
        r = d >= 0 ? gerond(value * p) / p : gerond(value / p) * p;
        const int next = decimals(r);
        if (next == d)
            break;
        d = next;
    }
    return double_to_label(r, exponent, false, width, leading);
}

}  // namespace

QString double_to_label_naar_boven(double value, bool exponent, int width, int leading)
{
    return double_to_label_gericht(value, exponent, true, width, leading);
}

QString double_to_label_naar_beneden(double value, bool exponent, int width, int leading)
{
    return double_to_label_gericht(value, exponent, false, width, leading);
}

QString double_to_label_extra_nauwkeurig(double value, int width, int leading)
{
    LabelBuffer text;
    if (!check_double_ivm_Round(value)) {
        text.assign_infinity();
        return text.text(leading, taal);
    }
    const int decimals = value < 2 ? 3 : value < 80 ? 2 : value < 360 ? 1 : 0;
    fixed(text, value, 0, decimals);
    text.prepend_blanks(leading);
    if (width != 0) {
        text.cut(width);
        text.pad_left(width);
    }
    return text.text(0, taal);
}

QString double_to_label_opgegeven_nauwkeurig(double value, int decimals, int leading)
{
    LabelBuffer text;
    if (!check_double_ivm_Round(value)) {
        text.assign_infinity();
        return text.text(leading, taal);
    }
    fixed(text, value, 0, decimals);
    if (decimals > 0 && text.ends_with(u'0'))
        text.chop(1);
    return text.text(leading, taal);
}

QString input_number_text(double value, int leading)
{
    if (!check_double_ivm_Round(value))
        return blanks(leading) + infinity_sign;
    // Twelve significant figures are more than any entry has, and fewer than the noise of a
    // value the program computed (0.1 + 0.2 shows 0.3). Below 1e-5 the general form takes an
    // exponent, which the number fields read. std::to_chars writes what QString::number(value,
    // 'g', 12) writes (printf's %.12g) without its locale machinery, a tenth of its cost.
    char buf[40];
    const char *end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 12).ptr;
    const char *begin = buf;
    if (end - buf == 2 && buf[0] == '-' && buf[1] == '0')
        ++begin;
    LabelBuffer text;
    text.assign(begin, end);
    return text.text(leading, taal);
}

QString entered_number_text(double value, int width)
{
    // Seven figures are more than an engineer types (1234.567 m, 0.8512); a value the program
    // derived carries twelve.
    constexpr int typed_figures = 7;
    const QString typed = input_number_text(value);
    int figures = 0;
    bool leading_zeros = true;
    for (const QChar c : typed) {
        if (c == u'e' || c == u'E')
            break;
        if (!c.isDigit())
            continue;
        if (c != u'0')
            leading_zeros = false;
        if (!leading_zeros)
            ++figures;
    }
    if (figures > typed_figures)
        return double_to_label(value, true, false, width, 0);
    return width > 0 ? StringLinksAanvullen(typed, width) : typed;
}

QString label_of_elk_cijfer(const QString &label, double value, int language)
{
    bool ok = false;
    const double read = komma_naar_punt(label).trimmed().toDouble(&ok);
    if (!std::isfinite(value) || (ok && read == value))
        return label;
    qsizetype blanks = 0;
    while (blanks < label.size() && label[blanks] == QLatin1Char(' '))
        ++blanks;
    return label.left(blanks) + punt_naar_komma(komma_naar_punt(input_number_text(value)), language);
}

QString double_to_label_leesbaar(double value, bool exponent, bool rounding, int leading)
{
    return label_of_elk_cijfer(double_to_label(value, exponent, rounding, 0, leading), value, taal);
}

QString int_to_label(int value, int width, int leading)
{
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    LabelBuffer text;
    text.assign(buf, r.ptr);
    text.pad_left(width);
    return text.text(leading);
}

QString komma_naar_punt(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    s.replace(QLatin1Char('o'), QLatin1Char('0'));
    s.replace(QLatin1Char('O'), QLatin1Char('0'));
    return s;
}

namespace {

// A number as it is mostly typed: digits with at most one decimal point or comma between digits,
// nothing else. Such a text is read without the copies and the locale of the general reading, to
// the same correctly rounded value; every other text takes the general reading.
std::optional<double> plain_number(const QString &text)
{
    constexpr qsizetype max_chars = 24;
    const qsizetype n = text.size();
    if (n == 0 || n > max_chars)
        return std::nullopt;
    char chars[max_chars];
    qsizetype separator = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9') {
            chars[i] = char(c);
        } else if ((c == u'.' || c == u',') && separator < 0 && i > 0 && i + 1 < n) {
            separator = i;
            chars[i] = '.';
        } else {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(chars, chars + n, value);
    if (error != std::errc() || end != chars + n || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> typed_number(const QString &text)
{
    if (const std::optional<double> value = plain_number(text))
        return value;
    bool ok = false;
    const double value = komma_naar_punt(text).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double leading_number(const QString &text)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = leading.match(komma_naar_punt(text));
    if (!match.hasMatch())
        return 0.0;
    const double value = match.captured(1).toDouble();
    return std::isfinite(value) ? value : 0.0;
}

QString punt_naar_komma(const QString &text) { return punt_naar_komma(text, taal); }

QString punt_naar_komma(const QString &text, int language)
{
    QString s = text;
    if (language == 0 || (language >= 2 && language <= 5))
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    else
        s.replace(QLatin1Char(','), QLatin1Char('.'));
    return s;
}

namespace {

QChar thousands_separator() { return taal == 1 ? QLatin1Char(',') : QLatin1Char('.'); }

// Position after which the separator goes: before the last three whole digits of four to seven;
// 0 for more. Counted on the text, not the value, so that a value that rounds up to the next
// power of ten (9999.9996 written as 10000,000) gets its separator in the right place.
int separator_position(const QString &text)
{
    int digits = 0;
    while (digits < text.size() && text.at(digits).isDigit())
        ++digits;
    return digits >= 4 && digits <= 7 ? digits - 3 : 0;
}

} // namespace

QString duizendteken_toevoegen_double(double value, const QString &text, int leading)
{
    if (!(value >= 1e-25 && value <= 1e25))
        return QString();
    const qsizetype e = strupr(text).indexOf(QLatin1Char('E'), 1);
    const bool exponent_form = e >= 1 && e <= text.size() - 2;
    if (text.size() <= 4 || exponent_form || !(value > 999.99999999999))
        return text;
    QString s = text;
    if (s.startsWith(QLatin1Char(' ')))
        s.remove(QLatin1Char(' '));
    const int k = separator_position(s);
    if (k == 0)
        return text;
    s.insert(k, thousands_separator());
    return blanks(leading) + s;
}

QString duizendteken_toevoegen_int(int value, int leading)
{
    QString text = int_to_label(value, 0, 0);
    if (value > 999 && text.size() > 3) {
        const int k = value <= 9999 ? 1 : value <= 99999 ? 2 : value <= 999999 ? 3 : value <= 9999999 ? 4 : 0;
        if (k > 0)
            text.insert(k, thousands_separator());
    }
    return blanks(leading) + text;
}

double afronden(double value)
{
    if (!(value >= 1e-25 && value <= 1e25))
        return 0;
    if (value <= 35)
        return value;
    // The nearest multiple of half the step: a whole step first, then half a step up or down.
    auto nearest = [value](double step) {
        double a = W(value / step) * step;
        if (value - a > step / 4)
            a += step / 2;
        if (value - a < -step / 4)
            a -= step / 2;
        return a;
    };
    if (value <= 350)
        return nearest(10);
    if (value <= 3500)
        return nearest(100);
    const double a = W(value / 1000) * 1000;
    return a < 10000 ? nearest(1000) : a;
}

namespace {

template <class T> void clamp_with_signal(bool beep, T &value, T lower, T upper)
{
    if (value < lower) {
        value = lower;
        if (beep)
            signal_correction();
    }
    if (value > upper) {
        value = upper;
        if (beep)
            signal_correction();
    }
}

} // namespace

void check_double(bool beep, double &value, double lower, double upper)
{
    // NaN compares false with both limits and would pass through untouched.
    if (std::isnan(value)) {
        value = lower;
        if (beep)
            signal_correction();
    }
    clamp_with_signal(beep, value, lower, upper);
}

void check_integer(bool beep, int &value, int lower, int upper)
{
    clamp_with_signal(beep, value, lower, upper);
}

double minimaliseer_waarde(double value, double lower) { return value < lower ? lower : value; }

bool strcmp_lengterechts(const QString &a, const QString &b, int n)
{
    n = std::min<qsizetype>(n, a.size());
    n = std::min<qsizetype>(n, b.size());
    if (n <= 0)
        return true;
    return QStringView(a).right(n) == QStringView(b).right(n);
}

bool stringbegintmet_puntkomma_resp_tweestreepjes(const QString &text, bool semicolon, bool tell,
                                                  int call_site)
{
    const bool heading = text.size() >= 2
                         && (semicolon ? text.startsWith(QLatin1Char(';'))
                                       : text.startsWith(QLatin1String("--")));
    if (heading && tell) {
        const QString site = QLatin1Char('(') + QString::number(call_site) + QLatin1Char(')');
        services::toon_bericht(QStringLiteral("services.type.headline_not_selectable"), {site});
    }
    return heading;
}

QString setting_scientific_text(double value)
{
    const QString text = QString::number(std::fabs(value), 'E', 14);
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    const int exponent = text.mid(e + 1).toInt();
    return QLatin1Char(value < 0 ? '-' : ' ') + text.left(e) + QLatin1Char('E') + QLatin1Char(exponent < 0 ? '-' : '+') +
           QStringLiteral("%1").arg(std::abs(exponent), 4, 10, QLatin1Char('0'));
}

} // namespace velmo::services
