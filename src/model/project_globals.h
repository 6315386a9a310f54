// Values that travel with a project and that no other record holds yet: the project's
// language, the zuded list's batch choices, which transformer window was active, the last
// module window, the source impedance the transformer module hands on, and whether the list
// has a supply zuded. The project file stores them; a New puts them back to these values.
#pragma once

#include <QString>
#include <cstdint>

namespace velmo::model {

struct RecordDescriptor;

// type, name, value of a new project
#define VELMO_PROJECT_GLOBALS(X)                                              \
    X(std::int32_t, taal_van_de_file, 0)                                      \
    X(bool, usertypen_gebruikt, false)                                        \
    X(std::int32_t, lijst_batch_aangepassing_beveiligingmotor_index_1, 0)     \
    X(std::int32_t, lijst_batch_aangepassing_beveiligingmotor_index_2, 0)     \
    X(std::int32_t, lijst_batch_aangepassing_beveiligingmotor_index_3, 0)     \
    X(std::int32_t, lijst_batch_aangepassing_beveiligingmotor_index_4, 0)     \
    X(std::int32_t, lijst_batch_aangepassing_beveiligingvoeding_index_1, 0)   \
    X(std::int32_t, lijst_batch_aangepassing_beveiligingvoeding_index_2, 0)   \
    X(std::int32_t, lijst_batch_aangepassing_beveiligingvoeding_index_3, 0)   \
    X(std::int32_t, lijst_batch_aangepassing_beveiligingvoeding_index_4, 0)   \
    X(std::int32_t, trafoform_MS_is_actief, 0)                                \
    X(std::int32_t, trafoform_trafo_is_actief, 1)                             \
    X(std::int32_t, trafoform_generator_is_actief, 0)                         \
    X(std::int32_t, trafoform_gensub_is_actief, 0)                            \
    X(std::int32_t, laatste_form_dat_aktief_was, 0)                           \
    X(std::int32_t, laatste_wizard_bedrading_gekozen, 0)                      \
    /* The station's source resistance and reactance at the low-voltage busbar (Ω), which every    \
       circuit coupled to the station adds to its loop: the `_max` pair (positive sequence, the    \
       larger impedance) for its smallest currents, the `_min` pair (the smaller impedance) for    \
       its largest, the `_lus` pair the source's share of a phase-to-earth loop, (2·Z1 + Z0)/3 of  \
       IEC 60909-0 at the larger impedance. The project file keeps the first; the station          \
       calculation writes all six before a coupled circuit is calculated. */                       \
    X(double, r_MS_trafo_generator_MCC_max, 0)                                \
    X(double, x_MS_trafo_generator_MCC_max, 0)                                \
    X(double, r_MS_trafo_generator_MCC_min, 0)                                \
    X(double, x_MS_trafo_generator_MCC_min, 0)                                \
    X(double, r_MS_trafo_generator_MCC_lus, 0)                                \
    X(double, x_MS_trafo_generator_MCC_lus, 0)                                \
    X(bool, lijst_supplyvelmo_aanwezig, false)                                \
    /* The motors that feed back at the origin of the zuded list, as its last network run found   \
       them through its boards' feeders: their admittance per phase (S) at the voltage (V), and    \
       their rated apparent power (VA). The station coupled to the list counts them at its        \
       busbar (IEC 60909-0 3.8). The project file keeps them. */                                   \
    X(double, lijst_motoren_u, 0)                                             \
    X(double, lijst_motoren_y_r, 0)                                           \
    X(double, lijst_motoren_y_x, 0)                                           \
    X(double, lijst_motoren_s_rm, 0)                                          \
    X(QString, company, {}) /* the user's organisation, as report headers print it */

struct ProjectGlobals {
#define VELMO_DECLARE_PROJECT_GLOBAL(type, name, initial) type name = initial;
    VELMO_PROJECT_GLOBALS(VELMO_DECLARE_PROJECT_GLOBAL)
#undef VELMO_DECLARE_PROJECT_GLOBAL
};

template <class R>
const RecordDescriptor& describe();
template <> const RecordDescriptor& describe<ProjectGlobals>();

ProjectGlobals& project_globals();

// The values of a new project (the organisation's name is kept: it belongs to the user).
void reset_project_globals();

}  // namespace velmo::model
