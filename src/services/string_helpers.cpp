#include "services/string_helpers.h"

#include "platform/state_reset.h"
#include "platform/worker_scope.h"
#include "services/boodschap.h"
#include "services/catalogue.h"

#include <QStringList>

namespace velmo::services {

std::array<QString, max_zoek_woorden + 1> opgegeven_zoek_woorden;
std::array<int, max_zoek_woorden + 1> opgegeven_zoek_woorden_stringlengte{};
int aantal_opgegeven_zoek_woorden = 0;
bool met_sterretje_of_vraagteken = false;

void zet_zoekwoord(const QString &word, bool met_aantal)
{
    if (platform::WorkerScope *scope = platform::worker_scope()) {
        scope->search_word = word;
        scope->search_word_counted = scope->search_word_counted || met_aantal;
        return;
    }
    if (met_aantal)
        aantal_opgegeven_zoek_woorden = 1;
    opgegeven_zoek_woorden[1] = word;
}

QString stringRechtsAfbreken(const QString &text, int n)
{
    if (n <= 0)
        return QString();
    return text.left(n);
}

QString stringRechtsAanvullen(const QString &text, int width)
{
    if (width <= 0 || text.size() >= width)
        return text;
    return text + QString(width - text.size(), QLatin1Char(' '));
}

QString StringLinksAanvullen(const QString &text, int width)
{
    if (width <= 0 || text.size() >= width)
        return text;
    return QString(width - text.size(), QLatin1Char(' ')) + text;
}

QString StringDeleteSpacesLeftRight(const QString &text)
{
    QString s = text;
    if (s.size() < 3)
        return s;
    while (s.size() >= 3 && s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    while (s.size() >= 3 && s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    return s;
}

QString strupr(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            out += QChar(char16_t(u - 32));
        else if (u >= 224 && u <= 253)
            out += QChar(char16_t(u - 32));
        else if (u == 223)
            out += QStringLiteral("SS");
        else
            out += c;
    }
    return out;
}

namespace {

// The characters of strupr(text) one by one, without building it.
class Hoofdletters {
public:
    explicit Hoofdletters(QStringView text) : text_(text) {}
    bool volgende(char16_t &u)
    {
        if (tweede_s_) {
            tweede_s_ = false;
            u = u'S';
            return true;
        }
        if (at_ >= text_.size())
            return false;
        u = text_[at_++].unicode();
        if ((u >= u'a' && u <= u'z') || (u >= 224 && u <= 253)) {
            u = char16_t(u - 32);
        } else if (u == 223) {
            u = u'S';
            tweede_s_ = true;
        }
        return true;
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
    bool tweede_s_ = false;  // the second S of an ß
};

}  // namespace

bool strupr_is(QStringView text, QLatin1String upper)
{
    Hoofdletters h(text);
    qsizetype at = 0;
    char16_t u = 0;
    while (h.volgende(u)) {
        if (at >= upper.size() || upper[at].unicode() != u)
            return false;
        ++at;
    }
    return at == upper.size();
}

bool strupr_gelijk(QStringView a, QStringView b)
{
    Hoofdletters x(a), y(b);
    char16_t p = 0, q = 0;
    for (;;) {
        const bool meer_a = x.volgende(p), meer_b = y.volgende(q);
        if (meer_a != meer_b)
            return false;
        if (!meer_a)
            return true;
        if (p != q)
            return false;
    }
}

QString VerwijderCharUitString(const QString &text, QChar c)
{
    if (text.size() < 2)
        return text;
    QString s = text;
    s.remove(c);
    return s;
}

QString AanpassenStringVoorLable(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return s;
}

namespace {

bool is_digit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// A run of digits counted up by one as a decimal text, keeping its width where it fits.
QString increment_digits(const QString &digits)
{
    QString s = digits;
    int i = s.size() - 1;
    while (i >= 0) {
        if (s[i] == QLatin1Char('9')) {
            s[i] = QLatin1Char('0');
            --i;
        } else {
            s[i] = QChar(char16_t(s[i].unicode() + 1));
            return s;
        }
    }
    return QLatin1Char('1') + s;
}

} // namespace

QString omschrijving_laatstenummer_ophogen(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String(" "))
        return QString();
    int run = 0;
    while (run < text.size() && is_digit(text[text.size() - 1 - run]))
        ++run;
    if (run == 0) {
        const char16_t last = text.back().unicode();
        QString s = text;
        if ((last >= u'A' && last <= u'Y') || (last >= u'a' && last <= u'y'))
            s.back() = QChar(char16_t(last + 1));
        else
            s.back() = QLatin1Char('_');
        return s;
    }
    // A number longer than four digits is counted up as a whole, the carry included.
    if (run > 4)
        return text.left(text.size() - run) + increment_digits(text.right(run));

    const QString digits = text.right(run);
    const QString head = text.left(text.size() - run);
    const int n = digits.toInt();
    const QString next = QString::number(n + 1);
    auto zeros = [&](int count) { return digits.left(count) == QString(count, QLatin1Char('0')); };
    // Replace the last `keep` digits by n + 1, keeping the leading zeros in front of them.
    auto replace_last = [&](int keep) { return head + digits.left(run - keep) + next; };
    switch (run) {
    case 4:
        if (zeros(3) && n <= 8)
            return replace_last(1);
        if (zeros(2) && n <= 98)
            return replace_last(2);
        if (zeros(1) && n <= 998)
            return replace_last(3);
        return replace_last(4);
    case 3:
        if (zeros(2) && n <= 8)
            return replace_last(1);
        if (zeros(1) && n <= 98)
            return replace_last(2);
        return replace_last(3);
    case 2:
        if (zeros(1) && n <= 8)
            return replace_last(1);
        return replace_last(2);
    default:
        return replace_last(1);
    }
}

bool woord_type_char(QChar c, bool punctuation, bool accented, bool separators)
{
    const char16_t u = c.unicode();
    if (u == 38 || (u >= 48 && u <= 57) || (u >= 65 && u <= 90) || (u >= 97 && u <= 122))
        return true;
    static constexpr char16_t punctuation_set[] = {10, 11, 13, 32, 33, 34, 39, 42, 43, 44, 45,
                                                   46, 47, 58, 60, 62, 63, 64, 92, 95, 124};
    static constexpr char16_t accented_set[] = {139, 162, 171, 196, 203, 214, 216,
                                                220, 223, 228, 246, 248, 252};
    static constexpr char16_t separator_set[] = {32, 44, 45, 60, 62, 95};
    auto in = [u](const auto &set) {
        for (const char16_t x : set)
            if (x == u)
                return true;
        return false;
    };
    return (punctuation && in(punctuation_set)) || (accented && in(accented_set))
           || (separators && in(separator_set));
}

QString woord_type_string(const QString &text, bool punctuation, bool accented, bool separators)
{
    QString s = text;
    for (QChar &c : s)
        if (!woord_type_char(c, punctuation, accented, separators))
            c = QLatin1Char(' ');
    return s;
}

namespace {

constexpr int max_word_length = 35;
constexpr int limited_word_length = 17;
constexpr int min_word_length = 3;

bool is_star_or_query(QChar c) { return c == QLatin1Char('*') || c == QLatin1Char('?'); }

} // namespace

bool bepaal_woorden_uit_string(const QString &text, bool wrap_in_wildcards, bool minimum_length,
                               bool limit_length, bool clean_characters)
{
    for (int i = 0; i <= max_zoek_woorden; ++i) {
        opgegeven_zoek_woorden[i].clear();
        opgegeven_zoek_woorden_stringlengte[i] = 0;
    }
    if (text.count(QLatin1Char(' ')) == text.size())
        return false;

    QString s = text;
    if (clean_characters) {
        for (QChar &c : s)
            if (!woord_type_char(c, false, false, false) && !is_star_or_query(c))
                c = QLatin1Char(' ');
        if (s.count(QLatin1Char(' ')) == s.size())
            return false;
    }
    while (s.startsWith(QLatin1Char(' ')))
        s.remove(0, 1);
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);

    bool too_short = false;
    bool cut = false;
    bool too_many = false;
    int count = 0;
    const QStringList parts = s.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        QString word = part.left(max_word_length);
        if (word.startsWith(QLatin1Char('&')))
            word.remove(0, 1);
        if (minimum_length && word.size() < min_word_length) {
            too_short = true;
            continue;
        }
        if (limit_length) {
            const bool lead = word.startsWith(QLatin1Char('*'));
            QString core = lead ? word.mid(1) : word;
            if (core.endsWith(QLatin1Char('*')))
                core.chop(1);
            if (core.size() > limited_word_length) {
                word = (lead ? QStringLiteral("*") : QString()) + core.left(limited_word_length)
                       + QLatin1Char('*');
                cut = true;
            }
        }
        if (word.isEmpty())
            continue;
        if (count == max_zoek_woorden) {
            too_many = true;
            break;
        }
        opgegeven_zoek_woorden[++count] = word;
    }
    if (count == 0) {
        opgegeven_zoek_woorden[1] = QStringLiteral("FAKE");
        count = 1;
    }
    aantal_opgegeven_zoek_woorden = count;

    met_sterretje_of_vraagteken = false;
    for (int i = 1; i <= count; ++i) {
        QString &word = opgegeven_zoek_woorden[i];
        if (wrap_in_wildcards) {
            if (!word.startsWith(QLatin1Char('*')))
                word.prepend(QLatin1Char('*'));
            if (!word.endsWith(QLatin1Char('*')))
                word.append(QLatin1Char('*'));
        }
        if (word.startsWith(QLatin1Char('*')) || word.endsWith(QLatin1Char('*'))
            || word.contains(QLatin1Char('?')))
            met_sterretje_of_vraagteken = true;
        word = strupr(word);
        opgegeven_zoek_woorden_stringlengte[i] = word.size();
    }

    const QString min = QString::number(min_word_length);
    const QString lim = QString::number(limited_word_length);
    const QString max = QString::number(max_word_length);
    const QString most = QString::number(max_zoek_woorden);
    if (too_short)
        services::toon_bericht(QStringLiteral("services.search.word_too_short"), {min});
    if (cut)
        services::toon_bericht(QStringLiteral("services.search.word_truncated"), {lim, max});
    if (too_many)
        services::toon_bericht(QStringLiteral("services.search.too_many_words"), {most});
    return !(too_short || too_many);
}

QString unscramble(const QString &text)
{
    // ROT47 over the printable ASCII range; everything else passes unchanged.
    QString s = text;
    for (QChar &c : s) {
        const char16_t u = c.unicode();
        if (u >= 33 && u <= 126)
            c = QChar(char16_t(33 + (u - 33 + 47) % 94));
    }
    return s;
}

namespace {
// As at program start.
const platform::StateReset string_helpers_reset([] {
    aantal_opgegeven_zoek_woorden = 0;
});
} // namespace

} // namespace velmo::services
