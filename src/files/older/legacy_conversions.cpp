/*
 * Packs two neutral flag lines into one number and back, and adjusts a model after reading where
 * old files hold less. The first flag sets 1 or 0 and the second can only raise that to 2, so the
 * first must be read first.
 */
#include "files/older/legacy_conversions.h"

#include "files/older/layout_57x_58x.h"
#include "files/project_layout.h"
#include "model/data_model.h"

#include <cstdint>

namespace velmo::files {

bool neutral_flag_line(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = flat::flag_of(text) ? 1 : 0;
    return true;
}

QString neutral_flag_text(const void* element)
{
    return *static_cast<const std::int32_t*>(element) == 1 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool half_neutral_flag_line(QStringView text, void* element)
{
    // Both flags TRUE end as 2, which is written back as FALSE for the first and TRUE for the
    // second.
    if (flat::flag_of(text))
        *static_cast<std::int32_t*>(element) = 2;
    return true;
}

QString half_neutral_flag_text(const void* element)
{
    return *static_cast<const std::int32_t*>(element) == 2 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

void first_extra_cable_to_trunk_and_supply(ProjectSources& read)
{
    model::DataModel& m = read.model;
    m.schakeling_trunk[0].extravelmo[1] = m.schakeling_afgaand.extravelmo[1];
    m.schakeling_supply.extravelmo[1] = m.schakeling_afgaand.extravelmo[1];
}

void trunk_0_branches_from_loads(ProjectSources& read)
{
    model::lijst41& trunk = read.model.trunk[0];
    trunk.aantal_aftakkingen = trunk_branches_in_use(trunk);
}

void generators_2_to_4_off(ProjectSources& read)
{
    for (int g = 2; g <= 4; ++g)
        read.model.rail.kVA_generator[g] = 0;
}

}  // namespace velmo::files
