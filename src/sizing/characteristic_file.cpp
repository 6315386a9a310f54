#include "sizing/characteristic_file.h"

#include "engineering/engine_message.h"
#include "model/data_folders.h"
#include "model/shared_text.h"
#include "platform/file_paths.h"
#include "platform/text_reader.h"
#include "services/dos_error.h"
#include "services/start_checks.h"
#include "services/string_helpers.h"
#include "services/text_file_helpers.h"

#include <QHash>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace velmo::sizing {

namespace {

// Kept for every thread that sizes (the list calculation sizes on a worker while a window may
// draw a curve): the lock guards the table, never the reading of a file, which may show a message.
struct CharacteristicCurveStore {
    std::mutex lock;
    QString folder;  // the folder the kept curves were read from
    QHash<QString, std::shared_ptr<const Karakteristiek>> curves;
    // Raised whenever the kept curves are dropped: what a thread remembers of an earlier
    // generation is no longer kept.
    std::atomic<std::uint64_t> generation{0};
};

// The curves this thread asked for last: a device's current is asked at every heating step of
// every candidate size, mostly of the same one or two curves, and the table's lock would be
// taken each time (by every thread of a parallel walk).
struct RememberedCurve {
    std::uint64_t generation = 0;
    QString folder;
    QString file_name;
    const Karakteristiek *curve = nullptr;
};

constexpr int remembered_curves = 4;

struct RememberedCurves {
    RememberedCurve curves[remembered_curves];
    int next = 0;
};

RememberedCurves &remembered_on_this_thread()
{
    thread_local RememberedCurves kept;
    return kept;
}

CharacteristicCurveStore &characteristic_curve_store()
{
    static CharacteristicCurveStore store;
    return store;
}

// The file error message of the program's file opener, for a name that is refused before
// any file is opened.
void report_refused_characteristic_name(const QString &name, int place_number)
{
    const QString error = services::dos_error(platform::io_error::invalid_parameter);
    const QString place = QString::number(place_number);
    services::tekst_naar_klembord(name);
    engineering::meld(engineering::kind_error, QString(),
        engineering::bericht_teksten(QStringLiteral("sizing.characteristic_file.open_error"), {error, place, name}));
}

void report_characteristic_not_a_number(const QString &path, int line)
{
    const QString where = path + QStringLiteral(", ") + QString::number(line);
    engineering::meld(engineering::kind_error, QString(),
        engineering::bericht_teksten(QStringLiteral("sizing.characteristic_file.no_number"), {where}));
}

std::shared_ptr<const Karakteristiek> read_characteristic_curve(const QString &file_name, int place_number)
{
    const platform::FileError refused = platform::check_bare_name(file_name);
    if (!refused.ok() || file_name.contains(QStringLiteral(".."))) {
        report_refused_characteristic_name(file_name, place_number);
        return nullptr;
    }
    const platform::ResolvedPath found = platform::find_file(model::dir_veiligheidtypen, file_name);
    const QString path = found.path.isEmpty() ? platform::join_path(model::dir_veiligheidtypen, file_name) : found.path;
    platform::TextReader reader;
    if (!services::open_file_read(reader, path, false, place_number))
        return nullptr;
    const QStringList lines = reader.read_all_lines();
    auto curve = std::make_shared<Karakteristiek>();
    int line_number = 0;
    for (const QString &stored : lines) {
        ++line_number;
        // Numbers are separated by blanks or tabs.
        const QString plain = services::unscramble(stored).simplified();
        const QList<QStringView> words = QStringView(plain).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        std::vector<double> numbers;
        numbers.reserve(static_cast<std::size_t>(words.size()));
        for (QStringView word : words) {
            bool ok = false;
            const double value = word.toDouble(&ok);
            if (!ok) {
                report_characteristic_not_a_number(path, line_number);
                return nullptr;
            }
            numbers.push_back(value);
        }
        if (!numbers.empty())
            curve->regels.push_back(std::move(numbers));
    }
    return curve;
}

} // namespace

namespace {

// A curve kept in the table (under its lock), remembered by this thread as of `generation`.
const Karakteristiek *remember_curve(const Karakteristiek *curve, std::uint64_t generation, const QString &file_name)
{
    RememberedCurves &kept = remembered_on_this_thread();
    RememberedCurve &slot = kept.curves[kept.next];
    kept.next = (kept.next + 1) % remembered_curves;
    slot = {generation, model::dir_veiligheidtypen, file_name, curve};
    return curve;
}

} // namespace

const Karakteristiek *lees_veiligheidtype_karakteristiek(const QString &file_name, int place_number)
{
    CharacteristicCurveStore &store = characteristic_curve_store();
    const std::uint64_t now = store.generation.load(std::memory_order_acquire);
    // Asked at every step of a sizing, mostly with the type table's own name and folder texts,
    // which the curve kept shares: compared by their shared data before their characters.
    for (const RememberedCurve &r : remembered_on_this_thread().curves)
        if (r.curve != nullptr && r.generation == now && model::equal_text(r.file_name, file_name)
            && model::equal_text(r.folder, model::dir_veiligheidtypen))
            return r.curve;
    {
        const std::lock_guard guard(store.lock);
        if (store.folder != model::dir_veiligheidtypen) {
            store.curves.clear();
            store.generation.fetch_add(1, std::memory_order_release);
            store.folder = model::dir_veiligheidtypen;
        }
        const auto kept = store.curves.constFind(file_name);
        if (kept != store.curves.constEnd())
            return remember_curve(kept->get(), store.generation.load(std::memory_order_relaxed), file_name);
    }
    std::shared_ptr<const Karakteristiek> curve = read_characteristic_curve(file_name, place_number);
    if (!curve)
        return nullptr;
    const std::lock_guard guard(store.lock);
    // Another thread may have read the same file meanwhile: the first one kept stays.
    const auto kept = store.curves.constFind(file_name);
    if (kept != store.curves.constEnd())
        return remember_curve(kept->get(), store.generation.load(std::memory_order_relaxed), file_name);
    return remember_curve(store.curves.insert(file_name, std::move(curve))->get(),
                    store.generation.load(std::memory_order_relaxed), file_name);
}

void vergeet_veiligheidtype_karakteristieken()
{
    CharacteristicCurveStore &store = characteristic_curve_store();
    const std::lock_guard guard(store.lock);
    store.curves.clear();
    store.generation.fetch_add(1, std::memory_order_release);
}

} // namespace velmo::sizing
