#pragma once
// A New as the program makes it after its first start: the engineering steps installed, the
// network asked at the first start (10 kV, 400 V AC, 50 Hz) in the settings, the program's own
// options and the shipped data folders. Only for test programs that link the engineering library.
//
// Every test starts from the program's starting state, which a New then changes. A New takes
// about half a second under the sanitizers, so tests that only read what a New gives use
// `use_shipped_new_project()`: the first call makes the New, later calls put back what that
// New published (program-wide values, type-table counts, data folders) over the starting
// state. The data model itself is not reset between tests, so these tests must not change it;
// tests that change the model, or that test the New itself, call `make_shipped_new_project()`.
#include "engineering/new_project_steps.h"
#include "model/data_folders.h"
#include "model/initialize_variables.h"
#include "model/program_state.h"
#include "model/veiligheidtypen.h"
#include "model/velmotypen.h"
#include "platform/settings_store.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/unit_conversion.h"
#include "support/scripted.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace velmo::test {

namespace shipped_new_detail {

// What a New publishes beside the data model and the type tables' rows.
struct Published {
    model::ProgramState state;
    int velmotypen_aantal = 0;
    int veiligheidtypen_aantal = 0;
    QString dir_data_alg, dir_veiligheidtypen;
    int land = 0;
    bool celsius = true;
    QString projekt_filenaam;
};

inline std::optional<Published> &last_new()
{
    static std::optional<Published> published;
    return published;
}

inline void prepare_for_new(int medium_voltage = 10000)
{
    services::taal = 1;
    const QString data = QStringLiteral(VELMO_SOURCE_DATA_DIR);
    model::dir_data_alg = data + QStringLiteral("/DataAlg");
    model::dir_veiligheidtypen = data + QStringLiteral("/Protectiontypes");
    {
        platform::SettingsBatch settings;  // one write of the settings file for the four values
        for (const auto &[name, value] : {std::pair{"Voltage_LS", "400"}, std::pair{"Hz", "50"}, std::pair{"ACDC", "AC"}})
            services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name),
                                        QString::fromLatin1(value));
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Voltage_MS"),
                                    QString::number(medium_voltage));
    }
    engineering::install_new_project_steps();
}

} // namespace shipped_new_detail

// A real New of the shipped data, without any message; the first start's medium voltage may be
// another (such a New is not the one `use_shipped_new_project` puts back).
inline bool make_shipped_new_project(int medium_voltage = 10000)
{
    using namespace shipped_new_detail;
    prepare_for_new(medium_voltage);
    model::InitializeOptions options = model::program_initialize_options();
    options.closing_pause_ms = 0;
    options.definition.halt_when_missing = false;
    ScriptedScope quiet;
    const bool made = model::initialize_variables(model::dir_data_alg + QStringLiteral("/velmo.def"), 0, options);
    EXPECT_TRUE(quiet->messages().empty());
    if (made && medium_voltage == 10000)
        last_new() = Published{model::program_state(), model::velmotypen_aantal, model::veiligheidtypen_aantal,
                               model::dir_data_alg, model::dir_veiligheidtypen, services::land,
                               services::GradenCF_is_C, services::projekt_filenaam};
    else
        last_new().reset();
    return made;
}

// The state of the last shipped New of this test program, made now if there was none.
inline bool use_shipped_new_project()
{
    using namespace shipped_new_detail;
    if (!last_new())
        return make_shipped_new_project();
    prepare_for_new();
    const Published &p = *last_new();
    model::program_state() = p.state;
    model::velmotypen_aantal = p.velmotypen_aantal;
    model::veiligheidtypen_aantal = p.veiligheidtypen_aantal;
    model::dir_data_alg = p.dir_data_alg;
    model::dir_veiligheidtypen = p.dir_veiligheidtypen;
    services::land = p.land;
    services::GradenCF_is_C = p.celsius;
    services::projekt_filenaam = p.projekt_filenaam;
    return true;
}

} // namespace velmo::test
