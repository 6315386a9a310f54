#include "model/type_tables.h"

#include "model/type_obsolete_list.h"
#include "model/veiligheidtype.h"
#include "model/velmotype.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace velmo::model {

TypeTables::TypeTables()
    : velmotypen(std::make_unique<VelmotypeTable>()),
      velmotypen_obsolete(std::make_unique<TypeObsoleteList>()),
      veiligheidtypen(std::make_unique<VeiligheidtypeTable>()),
      veiligheidtypen_user(std::make_unique<veiligheid_user_karakteristieken>()),
      veiligheidtypen_obsolete(std::make_unique<TypeObsoleteList>())
{
}
TypeTables::~TypeTables() = default;
TypeTables::TypeTables(TypeTables&&) noexcept = default;
TypeTables& TypeTables::operator=(TypeTables&&) noexcept = default;

std::int32_t velmotypen_aantal = 0;
std::int32_t veiligheidtypen_aantal = 0;

namespace {

// The program's set; its counts live in velmotypen_aantal and veiligheidtypen_aantal.
TypeTables& program_tables()
{
    static TypeTables tables;
    return tables;
}

// The set the last New replaced. Under the address sanitizer its tables are poisoned while they
// wait, so that a use of a replaced set is reported as it was when the set was freed.
class ReplacedTables {
public:
    ReplacedTables() = default;
    ReplacedTables(const ReplacedTables&) = delete;
    ReplacedTables& operator=(const ReplacedTables&) = delete;
    ~ReplacedTables() { take(); }

    void keep(TypeTables&& replaced)
    {
        take();
        tables = std::move(replaced);
        poison(true);
    }
    std::optional<TypeTables> take()
    {
        if (!tables)
            return std::nullopt;
        poison(false);
        std::optional<TypeTables> taken = std::move(tables);
        tables.reset();
        return taken;
    }

private:
    template <class T>
    static void poison(const std::unique_ptr<T>& table, bool on)
    {
        if (!table)
            return;
        if (on)
            ASAN_POISON_MEMORY_REGION(table.get(), sizeof(T));
        else
            ASAN_UNPOISON_MEMORY_REGION(table.get(), sizeof(T));
    }
    void poison(bool on)
    {
        poison(tables->velmotypen, on);
        poison(tables->velmotypen_obsolete, on);
        poison(tables->veiligheidtypen, on);
        poison(tables->veiligheidtypen_user, on);
        poison(tables->veiligheidtypen_obsolete, on);
    }

    std::optional<TypeTables> tables;
};

ReplacedTables& replaced_tables()
{
    static ReplacedTables tables;
    return tables;
}

// A fresh value of T built in zeroed memory: its padding bytes are zero too, so that a value
// that is still fresh has exactly the bytes of `fresh_value<T>()`. Built over whatever memory
// held, the padding keeps old bytes (under the address sanitizer, its malloc fill) and no row
// would ever be found fresh by its bytes.
template <class T>
void build_fresh(T* at)
{
    std::memset(static_cast<void*>(at), 0, sizeof(T));
    ::new (static_cast<void*>(at)) T();
}

template <class T>
const T& fresh_value()
{
    static const std::unique_ptr<T> fresh = [] {
        T* at = static_cast<T*>(::operator new(sizeof(T)));
        build_fresh(at);
        return std::unique_ptr<T>(at);
    }();
    return *fresh;
}

// The value is still fresh: it holds nothing to free, and taking it down and up again can be
// left out.
template <class T>
bool is_fresh(const T& value)
{
    return std::memcmp(static_cast<const void*>(&value), static_cast<const void*>(&fresh_value<T>()), sizeof(T)) == 0;
}

// Runs of values of an array that are still fresh are found by one comparison per run of up to
// 64: one comparison per value was most of a renewal under the sanitizers.
constexpr std::ptrdiff_t fresh_run = 64;

template <class T>
class FreshRun {
public:
    FreshRun() : values_(static_cast<T*>(::operator new(sizeof(T) * fresh_run)))
    {
        for (std::ptrdiff_t i = 0; i < fresh_run; ++i)
            build_fresh(values_ + i);
    }
    FreshRun(const FreshRun&) = delete;
    FreshRun& operator=(const FreshRun&) = delete;
    ~FreshRun()
    {
        std::destroy(values_, values_ + fresh_run);
        ::operator delete(values_);
    }
    // Values `first` .. `first + count` (count at most fresh_run) are all fresh.
    bool holds(const T* first, std::ptrdiff_t count) const
    {
        return std::memcmp(static_cast<const void*>(first), static_cast<const void*>(values_), sizeof(T) * std::size_t(count)) == 0;
    }

private:
    T* values_;
};

// Gives every value of `first` .. `last` that is not fresh a fresh value.
template <class T>
void renew_values(T* first, T* last)
{
    static const FreshRun<T> fresh;
    for (T* run = first; run < last; run += fresh_run) {
        const std::ptrdiff_t count = std::min(fresh_run, last - run);
        if (fresh.holds(run, count))
            continue;
        for (T* value = run; value < run + count; ++value) {
            if (is_fresh(*value))
                continue;
            std::destroy_at(value);
            build_fresh(value);
        }
    }
}

// The value a fresh table has (that of `std::make_unique<T>()`), in the table's own memory.
template <class T>
void renew(std::unique_ptr<T>& table)
{
    if (!table) {
        table = std::make_unique<T>();
        return;
    }
    if (is_fresh(*table))
        return;
    std::destroy_at(table.get());
    build_fresh(table.get());
}

// An obsolete list is 28,000 texts of which a list uses a few dozen: only its entries that are
// not fresh are renewed.
void renew(std::unique_ptr<TypeObsoleteList>& list)
{
    if (!list) {
        list = std::make_unique<TypeObsoleteList>();
        return;
    }
    TypeObsoleteList& l = *list;
    renew_values(l.omschr.begin(), l.omschr.end());
    renew_values(l.suggestie.begin(), l.suggestie.end());
    l.serienr.fill(0);
    l.getoond_geweest.fill(0);
    l.aantal = 0;
    l.getoond_geweest_aantal = 0;
}
// A member added to the list must be renewed above too.
static_assert(sizeof(TypeObsoleteList) ==
              sizeof(TypeObsoleteList::serienr) + sizeof(TypeObsoleteList::omschr) +
                  sizeof(TypeObsoleteList::suggestie) + sizeof(TypeObsoleteList::aantal) +
                  sizeof(TypeObsoleteList::getoond_geweest) + sizeof(TypeObsoleteList::getoond_geweest_aantal));

// The same for the rows of a table from row `first` on, row by row. Most rows of a set are
// never filled, and taking each down and up again was most of the renewal.
template <class Row, int Low, int High>
void renew_from(PArray<Row, Low, High>& table, int first)
{
    renew_values(table.begin() + std::min(std::max(first - Low, 0), High - Low + 1), table.end());
}

template <class Row, int Low, int High>
void renew(std::unique_ptr<PArray<Row, Low, High>>& table)
{
    if (!table) {
        table = std::make_unique<PArray<Row, Low, High>>();
        return;
    }
    renew_from(*table, Low);
}

// The row tables only made to exist: their readers renew their rows.
template <class Row, int Low, int High>
void ensure(std::unique_ptr<PArray<Row, Low, High>>& table)
{
    if (!table)
        table = std::make_unique<PArray<Row, Low, High>>();
}

void carry_reported(const TypeObsoleteList& from, TypeObsoleteList& to)
{
    to.getoond_geweest = from.getoond_geweest;
    to.getoond_geweest_aantal = from.getoond_geweest_aantal;
}

}  // namespace

VelmotypeTable& velmotypen() { return *program_tables().velmotypen; }
TypeObsoleteList& velmotypen_obsolete() { return *program_tables().velmotypen_obsolete; }
VeiligheidtypeTable& veiligheidtypen() { return *program_tables().veiligheidtypen; }
veiligheid_user_karakteristieken& veiligheidtypen_user() { return *program_tables().veiligheidtypen_user; }
TypeObsoleteList& veiligheidtypen_obsolete() { return *program_tables().veiligheidtypen_obsolete; }

namespace {

TypeTables spare_type_tables(bool renew_rows)
{
    std::optional<TypeTables> spare = replaced_tables().take();
    if (!spare)
        return TypeTables();
    TypeTables tables = std::move(*spare);
    if (renew_rows) {
        renew(tables.velmotypen);
        renew(tables.veiligheidtypen);
    } else {
        ensure(tables.velmotypen);
        ensure(tables.veiligheidtypen);
    }
    renew(tables.velmotypen_obsolete);
    renew(tables.veiligheidtypen_user);
    renew(tables.veiligheidtypen_obsolete);
    tables.velmotypen_aantal = 0;
    tables.veiligheidtypen_aantal = 0;
    return tables;
}

}  // namespace

TypeTables staged_type_tables() { return spare_type_tables(true); }
TypeTables staged_type_tables_for_reading() { return spare_type_tables(false); }

void renew_rows_from(VelmotypeTable& table, int first) { renew_from(table, first); }
void renew_rows_from(VeiligheidtypeTable& table, int first) { renew_from(table, first); }

void keep_replaced_type_tables(TypeTables&& replaced) { replaced_tables().keep(std::move(replaced)); }

void install_type_tables(TypeTables& tables)
{
    TypeTables& program = program_tables();
    carry_reported(*program.velmotypen_obsolete, *tables.velmotypen_obsolete);
    carry_reported(*program.veiligheidtypen_obsolete, *tables.veiligheidtypen_obsolete);
    std::swap(program.velmotypen, tables.velmotypen);
    std::swap(program.velmotypen_obsolete, tables.velmotypen_obsolete);
    std::swap(program.veiligheidtypen, tables.veiligheidtypen);
    std::swap(program.veiligheidtypen_user, tables.veiligheidtypen_user);
    std::swap(program.veiligheidtypen_obsolete, tables.veiligheidtypen_obsolete);
    std::swap(velmotypen_aantal, tables.velmotypen_aantal);
    std::swap(veiligheidtypen_aantal, tables.veiligheidtypen_aantal);
}

}  // namespace velmo::model
