#include "services/value_query.h"

#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/language.h"

namespace velmo::services {

QString vqmwaardeopvragen_helpvolgstring;

namespace {

void set3(Meertalig &texts, const QString &nl, const QString &en, const QString &de)
{
    texts[0] = nl;
    texts[1] = en;
    texts[2] = de;
}

void set3(Meertalig &texts, QStringView key, const QStringList &arguments)
{
    for (int language = 0; language < 3; ++language)
        texts[std::size_t(language)] = catalogue_text(key, language, arguments);
}

// The texts shown last, kept for a language that has none of its own.
struct ShownTexts {
    QString title;
    std::array<QString, 4> left, right, hint;
};
ShownTexts &shown_before()
{
    static ShownTexts texts;
    return texts;
}

} // namespace

void WaardeRij::set_left_label(const QString &nl, const QString &en, const QString &de) { set3(left_label, nl, en, de); }
void WaardeRij::set_right_label(const QString &nl, const QString &en, const QString &de) { set3(right_label, nl, en, de); }
void WaardeRij::set_hint(const QString &nl, const QString &en, const QString &de) { set3(hint, nl, en, de); }
void WaardeOpvragen::set_title(const QString &nl, const QString &en, const QString &de) { set3(title, nl, en, de); }
void WaardeRij::set_left_label(QStringView key, const QStringList &arguments) { set3(left_label, key, arguments); }
void WaardeRij::set_right_label(QStringView key, const QStringList &arguments) { set3(right_label, key, arguments); }
void WaardeRij::set_hint(QStringView key, const QStringList &arguments) { set3(hint, key, arguments); }
void WaardeOpvragen::set_title(QStringView key, const QStringList &arguments) { set3(title, key, arguments); }

bool do_vqmwaardeopvragen(WaardeOpvragen &query)
{
    platform::UserInteraction &user = platform::interaction();
    user.set_busy(true);
    vqmwaardeopvragen_helpvolgstring = query.help_key;

    ShownTexts &texts = shown_before();
    const int j = taal;
    if (j >= 0 && j < waarde_talen) {
        // Spanish titles are longer: they get fewer leading blanks.
        texts.title = QString(j == 4 ? 3 : 13, QLatin1Char(' ')) + query.title[j];
        for (int i = 0; i < 4; ++i) {
            const WaardeRij &row = query.rows[i];
            texts.left[i] = row.left_label[j];
            texts.right[i] = row.right_label[j];
            const QString &hint = row.hint[j].isEmpty() ? row.left_label[j] : row.hint[j];
            texts.hint[i] = QLatin1Char(' ') + hint + QLatin1Char(' ');
        }
    }

    platform::ValueQuery q;
    q.title = texts.title;
    q.cancel_shown = query.cancel_shown;
    q.colour = query.colour;
    q.help_key = query.help_key;
    q.focus_row = -1;   // no row qualifies: the dialog leaves the focus to the platform
    for (int i = 0; i < 4; ++i) {
        WaardeRij &row = query.rows[i];
        if (!row.shown) {
            row.items.clear();
            row.text.clear();
        }
        platform::ValueRow &r = q.rows[i];
        r.shown = row.shown;
        r.pick_only = row.pick_only;
        r.left_label = texts.left[i];
        r.right_label = texts.right[i];
        r.hint = texts.hint[i];
        r.items = row.items;
        r.text = row.text;
        if (q.focus_row < 0 && row.shown && (query.focus_row == 0 || query.focus_row == i + 1))
            q.focus_row = i + 1;
    }

    user.set_busy(false);
    const std::optional<QStringList> answer = user.ask_values(q);
    if (!answer)
        return false;
    for (int i = 0; i < 4; ++i)
        query.rows[i].text = i < answer->size() ? answer->at(i) : QString();
    return true;
}

namespace {
// As at program start.
const platform::StateReset value_query_reset([] {
    vqmwaardeopvragen_helpvolgstring.clear();
    shown_before() = ShownTexts{};
});
} // namespace

} // namespace velmo::services
