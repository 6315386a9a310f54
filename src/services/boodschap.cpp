#include "services/boodschap.h"

#include "platform/message_run.h"
#include "platform/state_reset.h"
#include "platform/worker_scope.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/data_table.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/string_helpers.h"

#include <cmath>

namespace velmo::services {
namespace {

constexpr int max_caption_length = 25;
constexpr int min_window_height = 80;
constexpr int design_width = 615;

// Where the texts and captions of a language number are found: French and the three
// first languages have their own, Spanish and Russian show the English ones.
int shown_language(int language) { return language <= 3 ? language : 1; }

bool language_with_legend(int language) { return language >= 0 && language <= 2; }

// The parts of the window that a message leaves as they were for the next one, kept per thread:
// a list run's messages are composed on its worker while the window thread composes its own.
struct Carried {
    QString legend;
    int first_button_left = 0;
};
thread_local Carried carried;

int N(double x) { return int(std::nearbyint(x)); }

QString with_accelerators_removed(const QString &caption)
{
    QString s = caption;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == QLatin1Char('&') && i < s.size() - 1)
            s.remove(i, 1);   // the character moving into its place is not examined
    return s;
}

// A button that opens the help (or more information) of a message, after which its caller
// shows the message again.
bool opens_help(const QString &dutch_caption)
{
    const QString caption = with_accelerators_removed(dutch_caption).trimmed().toLower();
    return caption == QLatin1String("open help") || caption == QLatin1String("help") || caption == QLatin1String("open info");
}

void show_plain(const QString &text)
{
    platform::MessageRequest plain;
    plain.kind = 0;
    plain.line1 = text;
    plain.buttons = {QStringLiteral("OK")};
    plain.focused_button = 1;
    platform::interaction().show_message(plain);
}

// The program error of a focus on a button without caption (23231) or a hidden one (23232),
// said in Dutch, English or German.
void report_focus_error(bool hidden, const QString &first_line)
{
    if (!language_with_legend(taal))
        return;
    show_plain(catalogue_text(hidden ? u"services.boodschap.focus_hidden" : u"services.boodschap.focus_empty", taal,
                              {first_line}));
}

int button_width_for(const std::array<QString, 3> &shown, const std::array<bool, 3> &visible,
                     int first_dutch_length)
{
    const bool own_width = language_with_legend(taal);
    auto all_shorter = [&](int limit) {
        for (int i = 0; i < 3; ++i)
            if (visible[i] && shown[i].size() >= limit)
                return false;
        return true;
    };
    if (first_dutch_length < 12)
        return own_width && all_shorter(12) ? 90 : 150;
    if (first_dutch_length < 20)
        return own_width && all_shorter(20) ? 130 : 150;
    return own_width ? 170 : 150;
}

int message(const Boodschap &m)
{
    if (schermfaktor == 0)
        schermfaktor = 1.0;
    const double s = schermfaktor;
    const int taal_on_entry = taal;

    if (taal < 0 || taal > 2) {
        read_language_from_registry(taal);
        if (taal == 99) {
            taal = 1;
            boodschap(catalogue_message(u"services.boodschap.no_language"));
        } else if (taal < 0 || taal > 5) {
            taal = 1;
        }
    }

    // Captions: the Dutch ones decide which buttons show and are translated by the table.
    std::array<QString, 3 * boodschap_talen> captions = m.captions;
    for (int b = 0; b < 3; ++b)
        zetten_alttoets_hoofdletters(captions[b], b == 0);
    const DataTable &translations = data_table(QStringLiteral("message_captions.tsv"), 5);
    for (int b = 0; b < 3; ++b) {
        const QChar button = QChar(u'1' + b);
        for (const QStringList &row : translations) {
            if (row[0] == captions[b] && row[1].contains(button)) {
                for (int language = 1; language <= 3; ++language)
                    captions[language * 3 + b] = row[1 + language];
                break;
            }
        }
    }

    platform::MessageRequest r;
    r.kind = m.kind;
    r.key = m.key;
    r.kind_by_key = m.kind_by_key;
    r.names_its_row = m.names_its_row;
    platform::MessageLayout &g = r.layout;
    g.text_width = N(500 * s);
    g.text_height = N(49 * s);
    g.width = N(design_width * s);

    // Symbol and title of the kind; an unknown kind shows neither.
    QString title;
    for (const QStringList &row : data_table(QStringLiteral("message_kinds.tsv"), 10)) {
        if (row[0].toInt() == m.kind) {
            r.symbol = row[1];
            r.symbol_point_size = row[2].toInt();
            r.symbol_colour = row[3].toInt(nullptr, 16);
            title = row[4 + taal];
            break;
        }
    }
    r.title = QStringLiteral("  ") + title;
    if (language_with_legend(taal))
        carried.legend = data_table(QStringLiteral("message_legends.tsv"), 1).value(taal).value(0);
    r.symbol_hint = carried.legend;
    if (m.kind == soort_tip_van_de_dag) {
        const QStringList words = data_table(QStringLiteral("message_day_words.tsv"), 2).value(taal);
        r.day_word1 = words.value(0);
        r.day_word2 = words.value(1);
    }

    const int shown = shown_language(taal);
    r.line1 = m.lines[shown * 2];
    r.line2 = m.lines[shown * 2 + 1];
    std::array<QString, 3> shown_captions;
    std::array<bool, 3> visible;
    for (int b = 0; b < 3; ++b) {
        shown_captions[b] = captions[shown * 3 + b];
        visible[b] = !captions[b].isEmpty();
    }

    // Context line: three or more characters end in a style flag; shorter ones move the texts up.
    int shift = 30;
    r.context = m.context;
    if (m.context.size() >= 3) {
        r.context_bold = m.context.endsWith(QLatin1Char('B'));
        r.context.chop(1);
        shift = 0;
    }

    g.line1_top = N(50 * s - shift);
    g.line2_top = N(100 * s - shift);
    g.symbol_top = g.line1_top;
    g.day_word1_top = g.line1_top + N(52 * s);
    g.day_word2_top = g.line1_top + N(70 * s);
    const int a = N(165 * s), b = N(240 * s), c = N(20 * s);
    if (r.line2.isEmpty()) {
        g.height = N(s * (b - 2 * c - shift));
        g.button_top = N(s * (a - 2 * c - shift));
    } else if (r.line2.size() < 40) {
        g.height = N(s * (b - c - shift));
        g.button_top = N(s * (a - c - shift));
    } else {
        g.height = N(s * b - shift);
        g.button_top = N(s * a - shift);
    }

    g.button_width = N(button_width_for(shown_captions, visible, int(captions[0].size())) * s);
    r.left = m.left != 0 ? N(m.left * s) : 0;
    r.top = m.top != 0 ? N(m.top * s) : 0;

    if (carried.first_button_left == 0)
        carried.first_button_left = N(105 * s);
    if (g.button_width == N(90 * s))
        carried.first_button_left = N(g.width / 4.0);
    else if (g.button_width == N(130 * s))
        carried.first_button_left = N(g.width / 5.0);
    else if (g.button_width == N(150 * s))
        carried.first_button_left = N(g.width / 7.0);
    g.button_left[0] = carried.first_button_left;
    g.button_left[1] = g.button_left[0] + g.button_width + 10;
    g.button_left[2] = g.button_left[1] + g.button_width + 10;

    r.focused_button = 0;
    if (m.focus >= 1 && m.focus <= 3) {
        const int f = m.focus - 1;
        if (shown_captions[f].isEmpty())
            report_focus_error(false, r.line1);
        if (!visible[f])
            report_focus_error(true, r.line1);
        else
            r.focused_button = m.focus;
    }

    // Enter would silence the box for good without the user choosing it.
    if (r.focused_button >= 1 && silences_for_good(captions[r.focused_button - 1])) {
        r.focused_button = 0;
        for (int b = 0; b < 3 && r.focused_button == 0; ++b)
            if (visible[b] && !silences_for_good(captions[b]) && !opens_help(captions[b]))
                r.focused_button = b + 1;
    }

    for (QString &caption : shown_captions)
        caption = stringRechtsAfbreken(caption, max_caption_length);
    r.buttons = QStringList(shown_captions.begin(), shown_captions.end());
    r.button_visible = QList<bool>(visible.begin(), visible.end());
    for (int b = 0; b < 3; ++b)
        if (visible[b] && opens_help(captions[b]))
            r.again_button = b + 1;

    if (g.height < min_window_height) {
        show_plain(QStringLiteral("program error 42331, empty message"));
        g.height = 240;
        g.button_top = 80;
        g.button_width = 130;
        r.buttons = {QStringLiteral("Error"), QString(), QString()};
        r.button_visible = {true, false, false};
        r.focused_button = 0;
    }

    // Within one Calculate or print, a message already answered is not shown again.
    const int result = platform::show_message_in_run(r);
    // Written back only when the message changed it: a message of the window thread must not
    // write the language a run on its worker reads.
    if (taal != taal_on_entry)
        taal = taal_on_entry;
    return result;
}

} // namespace

Boodschap &Boodschap::set_lines(int language, const QString &line1, const QString &line2)
{
    if (language >= 0 && language < boodschap_talen) {
        lines[language * 2] = line1;
        lines[language * 2 + 1] = line2;
    }
    return *this;
}

Boodschap &Boodschap::set_captions(int language, const QString &first, const QString &second,
                                   const QString &third)
{
    if (language >= 0 && language < boodschap_talen) {
        captions[language * 3] = first;
        captions[language * 3 + 1] = second;
        captions[language * 3 + 2] = third;
    }
    return *this;
}

bool silences_for_good(const QString &dutch_caption)
{
    return with_accelerators_removed(dutch_caption).trimmed().compare(QLatin1String("niet meer tonen"), Qt::CaseInsensitive) == 0;
}

void zetten_alttoets_hoofdletters(QString &caption, bool first_button)
{
    const QString key = strupr(with_accelerators_removed(caption));
    if (first_button && (key.isEmpty() || key == QLatin1String(" ") || key == QLatin1String("  "))) {
        caption = QStringLiteral("&OK");
        return;
    }
    for (const QStringList &row : data_table(QStringLiteral("message_caption_keys.tsv"), 2)) {
        if (row[0] == key) {
            caption = row[1];
            return;
        }
    }
}

int boodschap(const Boodschap &message_record)
{
    // Beside the run's thread a message is refused before it is composed: composing it
    // changes the language and the layout the next message starts from.
    if (platform::in_pool_worker() && platform::refuse_on_worker())
        return 0;
    return message(message_record);
}

namespace {
// As at program start.
const platform::StateReset boodschap_reset([] {
    carried = Carried{};
});
} // namespace

} // namespace velmo::services
