#include "model/type_tables.h"

#include "model/type_obsolete_list.h"
#include "model/veiligheidtype.h"
#include "model/velmotype.h"

#include <sanitizer/asan_interface.h>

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

// The value a fresh table has (that of `std::make_unique<T>()`), in the table's own memory.
template <class T>
void renew(std::unique_ptr<T>& table)
{
    if (!table) {
        table = std::make_unique<T>();
        return;
    }
    std::destroy_at(table.get());
    ::new (static_cast<void*>(table.get())) T();
}

// The same for a table of rows, row by row: a row whose bytes are still those of a fresh row
// holds nothing to free and keeps them. Most rows of a set are never filled, and taking each
// down and up again was most of the renewal.
template <class Row, int Low, int High>
void renew(std::unique_ptr<PArray<Row, Low, High>>& table)
{
    if (!table) {
        table = std::make_unique<PArray<Row, Low, High>>();
        return;
    }
    static const std::unique_ptr<Row> fresh = std::make_unique<Row>();
    for (Row& row : *table) {
        if (std::memcmp(static_cast<const void*>(&row), static_cast<const void*>(fresh.get()), sizeof(Row)) == 0)
            continue;
        std::destroy_at(&row);
        ::new (static_cast<void*>(&row)) Row();
    }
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

TypeTables staged_type_tables()
{
    std::optional<TypeTables> spare = replaced_tables().take();
    if (!spare)
        return TypeTables();
    TypeTables tables = std::move(*spare);
    renew(tables.velmotypen);
    renew(tables.velmotypen_obsolete);
    renew(tables.veiligheidtypen);
    renew(tables.veiligheidtypen_user);
    renew(tables.veiligheidtypen_obsolete);
    tables.velmotypen_aantal = 0;
    tables.veiligheidtypen_aantal = 0;
    return tables;
}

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
