// The zuded and protection device type tables with their obsolete lists, as one set: a New
// reads a whole set beside the one in use and exchanges them only when it succeeded, so that a
// failed New leaves the tables that the kept project's rows point into.
#pragma once

#include "model/veiligheidtypen.h"
#include "model/velmotypen.h"

#include <cstdint>
#include <memory>

namespace velmo::model {

struct TypeObsoleteList;
struct veiligheid_user_karakteristieken;

struct TypeTables {
    TypeTables();
    ~TypeTables();
    TypeTables(TypeTables&&) noexcept;
    TypeTables& operator=(TypeTables&&) noexcept;

    std::unique_ptr<VelmotypeTable> velmotypen;
    std::int32_t velmotypen_aantal = 0;
    std::unique_ptr<TypeObsoleteList> velmotypen_obsolete;
    std::unique_ptr<VeiligheidtypeTable> veiligheidtypen;
    std::int32_t veiligheidtypen_aantal = 0;
    std::unique_ptr<veiligheid_user_karakteristieken> veiligheidtypen_user;
    std::unique_ptr<TypeObsoleteList> veiligheidtypen_obsolete;
};

// The set a New reads its types into: the set the last New replaced, given the value of a fresh
// one in the memory it already holds, or else a fresh set. A fresh set is some ten megabytes of
// rows that a New would otherwise zero (and fault in) again each time.
TypeTables staged_type_tables();
// The same set for a New, whose type readers give every row of the zuded and protection type
// tables its value themselves (`renew_rows_from`): those two tables are left as they were.
TypeTables staged_type_tables_for_reading();
// Gives rows `first` to the end of `table` the value of a fresh row (rows still fresh are not
// touched).
void renew_rows_from(VelmotypeTable& table, int first);
void renew_rows_from(VeiligheidtypeTable& table, int first);

// Keeps the set a New has just replaced (what `install_type_tables` left in `tables`) for the
// next New's `staged_type_tables`.
void keep_replaced_type_tables(TypeTables&& replaced);

// Exchanges `tables` with the program's (velmotypen(), velmotypen_aantal and the others): the
// program then works with what `tables` held, and `tables` holds the previous set. The record
// of obsolete types already reported in this run goes along to the new set.
void install_type_tables(TypeTables& tables);

}  // namespace velmo::model
