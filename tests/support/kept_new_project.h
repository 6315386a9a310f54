#pragma once
// A fresh shipped New for every test without making one each time. The first call makes a real
// New (after a model at its program-start values, as the first New after start) and keeps
// everything it built; every later call puts all of that back over whatever the previous test
// changed: the data model, the type tables, the size, rating and grouping tables, the program's
// and the project's values, the list table, the calculator, the settings the New seeded, the
// project name and the country and units. A test may change any of it. A New costs a few tenths
// of a second under the sanitizers; putting its result back costs a copy of the model and the
// tables.
//
// A test that wrote settings of its own before gets a real New, which depends on them. Tests of
// the New itself (what it carries over, a New that fails, another first-start network) make a
// real one with `make_shipped_new_project()`. Only for test programs that link the engineering
// library.
#include "model/calculator_state.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/list_table.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/type_obsolete_list.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/velmotypen_lijst.h"
#include "platform/settings_store.h"
#include "services/language.h"
#include "services/program_state.h"
#include "support/shipped_new_project.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

#include <memory>
#include <optional>

namespace velmo::test {

namespace kept_new_detail {

struct KeptNew {
    std::unique_ptr<model::DataModel> model;
    std::unique_ptr<model::VelmotypeTable> velmotypen;
    std::unique_ptr<model::TypeObsoleteList> velmotypen_obsolete;
    std::unique_ptr<model::VeiligheidtypeTable> veiligheidtypen;
    std::unique_ptr<model::veiligheid_user_karakteristieken> veiligheidtypen_user;
    std::unique_ptr<model::TypeObsoleteList> veiligheidtypen_obsolete;
    std::int32_t velmotypen_aantal = 0;
    std::int32_t veiligheidtypen_aantal = 0;
    model::ConductorTables tables;
    model::ProgramState state;
    model::ProjectGlobals project;
    std::unique_ptr<model::ListTable> list;
    model::CalculatorState calculator;
    QString projekt_filenaam;
    bool project_from_backup = false;
    int land = 0;
    bool celsius = true;
    QByteArray prepared;  // the settings file the New started from
    QByteArray settings;  // and as the New left it
};

// How often the kept New was put back (a test of this helper sees whether it was).
inline int &times_put_back()
{
    static int count = 0;
    return count;
}

inline std::optional<KeptNew> &kept()
{
    static std::optional<KeptNew> kept_new;
    return kept_new;
}

inline QByteArray settings_file()
{
    QFile file(platform::SettingsStore::file_path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Rows the test left as they were are bytewise those of the kept table (their texts share its
// data): only the others are copied back, a small part of the tables' thousands of rows.
template <class Table>
void put_back_rows(Table &into, const Table &from)
{
    for (int row = Table::low; row <= Table::high; ++row)
        if (std::memcmp(static_cast<const void *>(&into[row]), static_cast<const void *>(&from[row]),
                        sizeof(into[row])) != 0)
            into[row] = from[row];
}

// The list of obsolete types keeps which of them this run has already reported, as a New does.
inline void put_back_obsolete(model::TypeObsoleteList &into, const model::TypeObsoleteList &from)
{
    const auto shown = into.getoond_geweest;
    const std::int32_t shown_count = into.getoond_geweest_aantal;
    into = from;
    into.getoond_geweest = shown;
    into.getoond_geweest_aantal = shown_count;
}

// The New is made in a settings store of its own, which holds nothing but what the New is
// prepared with, so that what a test wrote before does not become every later test's.
inline bool make_and_keep()
{
    const QString own_settings = platform::SettingsStore::file_path();
    QTemporaryDir settings_dir;
    platform::SettingsStore::set_file_path(settings_dir.filePath(QStringLiteral("velmo.ini")));
    model::install_data_model(model::make_data_model());
    model::project_globals().company.clear();
    shipped_new_detail::prepare_for_new();
    KeptNew k;
    k.prepared = settings_file();
    const bool made = make_shipped_new_project();
    if (made) {
        k.model = model::clone_data_model(model::data_model());
        k.velmotypen = std::make_unique<model::VelmotypeTable>(model::velmotypen());
        k.velmotypen_obsolete = std::make_unique<model::TypeObsoleteList>(model::velmotypen_obsolete());
        k.veiligheidtypen = std::make_unique<model::VeiligheidtypeTable>(model::veiligheidtypen());
        k.veiligheidtypen_user = std::make_unique<model::veiligheid_user_karakteristieken>(model::veiligheidtypen_user());
        k.veiligheidtypen_obsolete = std::make_unique<model::TypeObsoleteList>(model::veiligheidtypen_obsolete());
        k.velmotypen_aantal = model::velmotypen_aantal;
        k.veiligheidtypen_aantal = model::veiligheidtypen_aantal;
        k.tables = model::conductor_tables();
        k.state = model::program_state();
        k.project = model::project_globals();
        k.list = std::make_unique<model::ListTable>(model::list_table());
        k.calculator = model::calculator_state();
        k.projekt_filenaam = services::projekt_filenaam;
        k.project_from_backup = services::project_from_backup;
        k.land = services::land;
        k.celsius = services::GradenCF_is_C;
        k.settings = settings_file();
    }
    platform::SettingsStore::set_file_path(own_settings);
    if (made)
        kept() = std::move(k);
    return made;
}

// The settings file of this test as the kept New left its own (the first-start network and the
// values the definition file seeds). False when this test's settings are neither those the kept
// New started from nor those it left (the test wrote settings of its own): a New then depends
// on them, and a real one is made.
inline bool put_back_settings(const KeptNew &k)
{
    shipped_new_detail::prepare_for_new();
    const QByteArray settings = settings_file();
    if (settings != k.prepared && settings != k.settings)
        return false;
    const QString path = platform::SettingsStore::file_path();
    QFile::remove(path);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(k.settings) == k.settings.size();
}

inline bool put_back(const KeptNew &k)
{
    if (!put_back_settings(k))
        return false;
    model::keep_replaced_data_model(model::install_data_model(model::clone_data_model(*k.model)));
    put_back_rows(model::velmotypen(), *k.velmotypen);
    put_back_obsolete(model::velmotypen_obsolete(), *k.velmotypen_obsolete);
    put_back_rows(model::veiligheidtypen(), *k.veiligheidtypen);
    model::veiligheidtypen_user() = *k.veiligheidtypen_user;
    put_back_obsolete(model::veiligheidtypen_obsolete(), *k.veiligheidtypen_obsolete);
    model::velmotypen_aantal = k.velmotypen_aantal;
    model::veiligheidtypen_aantal = k.veiligheidtypen_aantal;
    model::conductor_tables() = k.tables;
    model::program_state() = k.state;
    model::project_globals() = k.project;
    model::list_table() = *k.list;
    model::calculator_state() = k.calculator;
    services::projekt_filenaam = k.projekt_filenaam;
    services::project_from_backup = k.project_from_backup;
    services::land = k.land;
    services::GradenCF_is_C = k.celsius;
    ++times_put_back();
    return true;
}

}  // namespace kept_new_detail

// The state of a shipped New after the program's start, whatever an earlier test changed.
inline bool fresh_shipped_new_project()
{
    using namespace kept_new_detail;
    if (kept())
        return put_back(*kept()) || make_shipped_new_project();
    if (!make_and_keep())
        return false;
    // The project in use is the kept New itself: only this test's settings are still to be put.
    return put_back_settings(*kept()) || make_shipped_new_project();
}

}  // namespace velmo::test
