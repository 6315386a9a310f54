#include "platform/message_run.h"

#include "platform/state_reset.h"
#include "platform/worker_scope.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <utility>

namespace velmo::platform {
namespace {

// Each thread's own: a calculation on a worker keeps its run's answers while the user-interface
// thread shows messages of its own (a refused command) outside that run.
thread_local int depth = 0;
thread_local QHash<QString, int> answers;

// The buttons a message offers.
int choices(const MessageRequest &r)
{
    int n = 0;
    for (int i = 0; i < r.buttons.size(); ++i)
        n += !r.buttons[i].isEmpty() && (r.button_visible.size() <= i || r.button_visible[i]);
    return n;
}

// What the user sees of a message: identical keys are the same message.
QString message_key(const MessageRequest &r, bool with_context = true)
{
    const QChar separator(0x1f);
    QStringList parts{QString::number(r.kind), r.title, with_context ? r.context : QString(), r.line1, r.line2};
    for (int i = 0; i < r.buttons.size(); ++i)
        if (r.button_visible.size() <= i || r.button_visible[i])
            parts << r.buttons[i];
    return parts.join(separator);
}

// The messages a gathering folds over the named rows by their catalogue key: errors, warnings,
// information and tips; a question, an action and the tip of the day are asked as they come.
bool folds_by_key(int kind) { return kind == 1 || kind == 2 || kind == 3 || kind == 5; }

// A gathered notice: its answer, what it showed and the contexts it was met with.
struct GatheredNotice {
    int answer = 0;
    QString line1;
    QSet<QString> contexts;  // the rows named, or the context lines where none was
    QStringList names;
    int order = 0;
    QStringList texts;  // beside `names`
};

struct GatheringState {
    QHash<QString, GatheredNotice> notices;
    // A notice met where no row was named (a row's parameter set), by the kind its rows' notices
    // fold to: the rows join it.
    QHash<QString, QString> unnamed;
};

thread_local MessageGathering *gathering = nullptr;
thread_local GatheringState *gathered = nullptr;
// The row the gathering's messages are met for; empty when none is named.
thread_local QString gathering_row;
// The last few messages, by their number.
constexpr int kept_lines = 8;
thread_local quint64 raised = 0;
thread_local std::array<RaisedMessage, kept_lines> lines;

// The innermost scope that holds the errors raised now (`HoldErrors`); none while nothing does.
thread_local HoldErrors *holder = nullptr;

// The circuit named now, whether its calculation was started on it, and per circuit the
// notices shown for it (by what the user saw of them, without the context line) with their
// answers.
enum Mode { asked = 0, not_again = 1, no_notices = 2 };
thread_local QString circuit_named;
thread_local int recalculation = asked;  // the mode of the recalculation open, asked for none
thread_local int circuit_mode = asked;   // the mode the named circuit's calculation runs in
thread_local QHash<QString, QHash<QString, int>> circuit_notices;

// Information, warnings and tips: what a recalculation need not tell again.
bool is_notice(int kind) { return kind == 1 || kind == 2 || kind == 5; }

const StateReset message_run_reset([] {
    depth = 0;
    answers.clear();
    circuit_named.clear();
    recalculation = circuit_mode = asked;
    circuit_notices.clear();
});

} // namespace

MessageRun::MessageRun() { ++depth; }

CircuitMessages::CircuitMessages(const QString &circuit) : outer_(circuit_named), outer_mode_(circuit_mode)
{
    circuit_named = circuit;
    circuit_mode = recalculation;
    // A calculation the user started on the circuit tells what it finds now.
    if (circuit_mode == asked)
        circuit_notices.remove(circuit);
}

CircuitMessages::~CircuitMessages()
{
    circuit_named = outer_;
    circuit_mode = outer_mode_;
}

UnaskedRecalculation::UnaskedRecalculation(Notices notices) : outer_(recalculation)
{
    recalculation = notices == Notices::None ? no_notices : not_again;
}

UnaskedRecalculation::~UnaskedRecalculation() { recalculation = outer_; }

HoldErrors::HoldErrors() : outer_(holder) { holder = this; }

HoldErrors::~HoldErrors() { holder = outer_; }

HeldMessages HoldErrors::take() { return std::exchange(held_, {}); }

void release_held_errors()
{
    if (holder == nullptr || !holder->holding_)
        return;
    holder->holding_ = false;
    show_held(holder->take());
}

void hold_questions_too()
{
    if (holder != nullptr)
        holder->questions_ = true;
}

GatheringRow::GatheringRow(const QString &name) : outer_(gathering_row) { gathering_row = name; }

GatheringRow::~GatheringRow() { gathering_row = outer_; }

MessageGathering::MessageGathering() : outer_(gathering)
{
    // An inner gathering joins the outer one.
    if (outer_ == nullptr)
        gathered = new GatheringState;
    gathering = this;
}

MessageGathering::~MessageGathering()
{
    gathering = outer_;
    if (outer_ == nullptr) {
        delete gathered;
        gathered = nullptr;
    }
}

QList<MessageGathering::Gathered> MessageGathering::repeated() const
{
    QList<std::pair<int, Gathered>> found;
    if (gathered != nullptr)
        for (const GatheredNotice &n : std::as_const(gathered->notices))
            if (n.contexts.size() > 1) {
                // The rows' own texts only where they tell the rows apart.
                const bool alike = std::all_of(n.texts.cbegin(), n.texts.cend(),
                                               [&](const QString &t) { return t == n.texts.constFirst(); });
                found.append({n.order, {n.line1, int(n.contexts.size()), n.names, alike ? QStringList() : n.texts}});
            }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<Gathered> result;
    for (const auto &[order, g] : found)
        result.append(g);
    return result;
}

MessageRun::~MessageRun()
{
    if (--depth == 0)
        answers.clear();
}

bool message_run_open() { return depth > 0; }

quint64 messages_on_this_thread() { return raised; }

RaisedMessage first_message_after(quint64 count)
{
    if (count >= raised)
        return {};
    // Older than the lines kept: the oldest one kept.
    const quint64 first = std::max(count + 1, raised > kept_lines ? raised - kept_lines + 1 : 1);
    return lines[std::size_t(first % kept_lines)];
}

namespace {

int shown_in_run(const MessageRequest &request);

} // namespace

int show_message_in_run(const MessageRequest &request)
{
    // Also when it is not shown again: the row it was met for learns its reason.
    ++raised;
    lines[std::size_t(raised % kept_lines)] = {request.line1, request.line2};
    // An error held for now gets the silent answer; a worker scope still refuses it, so that the
    // work is done again where it may be held.
    if (holder != nullptr && holder->holding_ && request.kind == 3 && worker_scope() == nullptr) {
        if (holder->questions_ || choices(request) <= 1) {
            holder->held_.append({request, gathering_row});
            return silent_interaction().show_message(request);
        }
        // A choice is the user's to make: what was held before it is shown first.
        release_held_errors();
    }
    return shown_in_run(request);
}

void show_held(const HeldMessages &held)
{
    for (const HeldMessage &m : held) {
        const GatheringRow row(m.row);
        shown_in_run(m.request);
    }
}

namespace {

int shown_in_run(const MessageRequest &request)
{
    UserInteraction &user = interaction();
    // Inside a worker scope every message is refused, and must be each time: an answer kept
    // there, or one kept outside it, would let the work pass where it has to be done again.
    if (depth == 0 || worker_scope() != nullptr)
        return user.show_message(request);
    // An answer is kept for the user who gave it: a step that asks a silent stand-in for a
    // while (the cabinet wiring's checks) neither uses nor leaves answers of the real user.
    const QString user_key = QString::number(quintptr(&user), 16) + QChar(0x1f);
    // A recalculation of a named circuit tells an error once, whatever context line it has.
    const bool recalculated = !circuit_named.isEmpty() && circuit_mode != asked && request.kind != 4;
    const QString key = user_key + message_key(request, !recalculated);
    QString gathered_key, unnamed_key;
    // Where the row is named it tells the rows apart; otherwise the context line does.
    const QString where = gathering_row.isEmpty() ? request.context : gathering_row;
    const auto met = [&](GatheredNotice &n) {
        if (!gathering_row.isEmpty() && !n.contexts.contains(where)) {
            n.names << gathering_row;
            // A text that only names its row tells no more than the name.
            n.texts << (request.names_its_row ? QString() : (request.line1 + QLatin1Char(' ') + request.line2).simplified());
        }
        n.contexts.insert(where);
    };
    if (gathered != nullptr) {
        // An error or notice of a row is of one kind with the others of its catalogue key and
        // headline (its second line holds the row's figures); the buttons stay part of it, so
        // that an answer is only ever given for the choices it was made on. A question is the
        // row's own.
        MessageRequest kind = request;
        const bool folds = folds_by_key(request.kind) && !request.key.isEmpty();
        if (folds) {
            kind.line1 = request.key;
            kind.line2 = request.kind_by_key ? QString() : request.line1;
        }
        const QString folded_key = user_key + message_key(kind, false);
        // Where no row is named a notice is itself, whatever its second line says: it would
        // otherwise stand for another board's notice without naming it.
        gathered_key = folds && !gathering_row.isEmpty() ? folded_key : user_key + message_key(request, false);
        if (folds && request.kind != 3 && gathering_row.isEmpty() && !gathered->unnamed.contains(folded_key))
            unnamed_key = folded_key;
        auto kept = gathered->notices.find(gathered_key);
        if (kept == gathered->notices.end() && folds && !gathering_row.isEmpty())
            if (const auto u = gathered->unnamed.constFind(folded_key); u != gathered->unnamed.cend())
                kept = gathered->notices.find(*u);
        if (kept != gathered->notices.end()) {
            met(*kept);
            return kept->answer;
        }
    }
    if (const auto kept = answers.constFind(key); kept != answers.cend())
        return *kept;
    // A notice of the named circuit: kept for it, and not told again by a recalculation.
    const bool circuit_notice = !circuit_named.isEmpty() && is_notice(request.kind);
    if (circuit_notice && circuit_mode == no_notices)
        return ResultFirst;
    const QString notice_key = circuit_notice ? user_key + message_key(request, false) : QString();
    if (circuit_notice && circuit_mode == not_again)
        if (const auto circuit = circuit_notices.constFind(circuit_named); circuit != circuit_notices.cend())
            if (const auto shown = circuit->constFind(notice_key); shown != circuit->cend())
                return *shown;
    const int result = user.show_message(request);
    const bool asks_again = (request.again_button == 1 && result == ResultFirst)
                            || (request.again_button == 2 && result == ResultSecond)
                            || (request.again_button == 3 && result == ResultThird);
    if (!asks_again) {
        answers.insert(key, result);
        if (circuit_notice)
            circuit_notices[circuit_named].insert(notice_key, result);
        if (gathered != nullptr) {
            GatheredNotice n{result, request.line1, {}, {}, int(gathered->notices.size()), {}};
            met(n);
            gathered->notices.insert(gathered_key, n);
            if (!unnamed_key.isEmpty())
                gathered->unnamed.insert(unnamed_key, gathered_key);
        }
    }
    return result;
}

} // namespace

} // namespace velmo::platform
