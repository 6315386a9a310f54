#include "dialogs/protection_choice.h"

#include "services/data_table.h"

// Outside any namespace, as the resource initialiser requires.
static void init_protection_choice() { Q_INIT_RESOURCE(protection_choice); }

namespace velmo::dialogs {

namespace {

// Power from which a circuit breaker is a power circuit breaker, motor or not (kW).
constexpr double large_breaker_kw = 35;

enum class Path { none, fuse, small_feeder, small_motor, large };

Path path_of(const ProtectionAnswers &a, double kw, bool motor)
{
    if (a.fuse_or_breaker == 0)
        return Path::fuse;
    if (a.fuse_or_breaker != 1)
        return Path::none;
    if (kw >= large_breaker_kw)
        return Path::large;
    return motor ? Path::small_motor : Path::small_feeder;
}

} // namespace

ProtectionQuestions protection_questions(const ProtectionAnswers &a, double kw, bool motor)
{
    ProtectionQuestions q;
    switch (path_of(a, kw, motor)) {
    case Path::fuse:
        q.fuse_kind = true;
        q.complete = a.fuse_kind >= 0;
        break;
    case Path::small_feeder:
        q.inrush = true;
        q.earth_leakage = a.inrush >= 0;
        q.complete = q.earth_leakage && a.earth_leakage >= 0;
        break;
    case Path::large:
        q.breaker_kind = true;
        q.complete = a.breaker_kind >= 0;
        break;
    case Path::small_motor:
        q.complete = true;
        break;
    case Path::none:
        break;
    }
    return q;
}

int protection_serial(const ProtectionAnswers &a, double kw, bool motor)
{
    switch (path_of(a, kw, motor)) {
    case Path::fuse: {
        constexpr int fuses[] = {1362, 136, 138030, 138032};
        return a.fuse_kind >= 0 && a.fuse_kind < 4 ? fuses[a.fuse_kind] : 0;
    }
    case Path::small_feeder:
        if (a.inrush == 0)
            return a.earth_leakage == 1 ? 208 : 200;
        if (a.inrush == 1)
            return a.earth_leakage == 1 ? 209 : 201;
        return 0;
    case Path::small_motor:
        return 237;
    case Path::large:
        return a.breaker_kind == 0 ? 240 : a.breaker_kind == 1 ? 241 : 0;
    case Path::none:
        break;
    }
    return 0;
}

ProtectionProposal protection_proposal(int serial)
{
    init_protection_choice();
    // serial, Dutch, English, German, picture
    for (const QStringList &row : services::resource_table(QStringLiteral(":/dialogs_data/protection_choice.tsv"), 5))
        if (row.value(0).toInt() == serial)
            return {{row.value(1), row.value(2), row.value(3)}, row.value(4)};
    return {};
}

} // namespace velmo::dialogs
