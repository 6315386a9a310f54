#pragma once
// The program's and the project's values that a list run writes, declared once: the run keeps
// them as it starts and Cancel puts back exactly these, from the same list. Every other value
// of the program's state is a setting the run only reads, and what the user sets there while
// the run goes on stays.
#include "engineering/arc_flash_sources.h"
#include "model/data_model.h"
#include "model/operating_states.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "transformer/station_results.h"
#include "transformer/station_zuded_results.h"

#include <QStringList>

#include <memory>
#include <type_traits>
#include <utility>

namespace velmo::list {

// holder (model::program_state or model::project_globals), value
#define VELMO_LIST_RUN_WRITES(X)                                                                   \
    /* the rows counted */                                                                         \
    X(program_state, ingevulde_regels_aantal)                                                      \
    X(program_state, stringgrid_regels_aantal)                                                     \
    /* the coupling of the network and the trunks to the station (list mode uncouples) */         \
    X(program_state, trafomodule_verbonden_netwerk)                                                \
    X(program_state, trafomodule_verbonden_stamvelmo)                                              \
    /* the list's own supply zuded, which the list window's end of the run sets by the coupling */ \
    X(project_globals, lijst_supplyvelmo_aanwezig)                                                 \
    /* the rating series each row loads again */                                                   \
    X(program_state, zekering)                                                                     \
    X(program_state, zekering_trafo)                                                               \
    X(program_state, automaat)                                                                     \
    /* the station's source impedances */                                                          \
    X(project_globals, r_MS_trafo_generator_MCC_max)                                               \
    X(project_globals, x_MS_trafo_generator_MCC_max)                                               \
    X(project_globals, r_MS_trafo_generator_MCC_min)                                               \
    X(project_globals, x_MS_trafo_generator_MCC_min)                                               \
    X(project_globals, r_MS_trafo_generator_MCC_lus)                                               \
    X(project_globals, x_MS_trafo_generator_MCC_lus)                                               \
    /* the motors a network run found at the list's origin, which the station counts */            \
    X(project_globals, lijst_motoren_u)                                                            \
    X(project_globals, lijst_motoren_y_r)                                                          \
    X(project_globals, lijst_motoren_y_x)                                                          \
    X(project_globals, lijst_motoren_s_rm)

// The program-wide results a network run writes when it calculates the station that feeds it:
// what the station's window, its report and the boards' specification sheets show, and the
// operating states it hands its coupled circuits. Declared
// once with the values above: Cancel puts them back, so that no window shows a figure of the
// cancelled run beside the records it put back.
#define VELMO_LIST_RUN_RESULTS(X)                                                                  \
    X(transformer, station_resultaat)                                                              \
    X(transformer, station_zuded_resultaat)                                                        \
    X(engineering, station_vlamboog_bronnen)                                                       \
    X(model, station_states)

// The project's records a list run writes, declared once: the run keeps them as it starts and
// Cancel puts back exactly these. Every other record is a window's (the single zuded and its
// history and tools, the PV array, the tools, the report's data, the editors' working copies and
// histories), which the run neither writes nor puts back: what the user does there while the run
// goes on stays.
#define VELMO_LIST_RUN_RECORDS(X)                                                                  \
    /* the list's rows, parameter sets (the type of a set the row reader fills in) and supply */  \
    X(basis_geg_grid) X(zlk_grid) X(zlk_grid_r2) X(schakeling_grid) X(schakeling_grid_r2)          \
    X(basis_geg_paramset) X(zlk_paramset) X(zlk_paramset_r2) X(schakeling_paramset)               \
    X(schakeling_paramset_r2) X(tabel_paramset_nr_rij)                                             \
    X(basis_geg_supply) X(zlk_supply) X(zlk_supply_r2) X(schakeling_supply) X(schakeling_supply_r2) \
    /* what the rows and the supply zuded were sized behind */                                     \
    X(lijstbron_grid) X(lijstbron_supply)                                                          \
    /* the boards and their fields, the short-circuit curve the rows size in */                    \
    X(kast) X(lijst_paneel_berekening) X(kortsluitstroom_0_5sec)                                   \
    /* the station a network run calculates */                                                     \
    X(basis_geg_trafo) X(zlk_trafo) X(zlk_trafo_r2) X(schakeling_trafo) X(schakeling_trafo_r2)     \
    X(basis_geg_MS) X(zlk_MS) X(zlk_MS_r2) X(schakeling_MS) X(schakeling_MS_r2)                    \
    X(basis_geg_generator) X(zlk_generator) X(zlk_generator_r2) X(schakeling_generator)            \
    X(schakeling_generator_r2) X(basis_geg_gensub) X(zlk_gensub) X(zlk_gensub_r2)                  \
    X(schakeling_gensub) X(schakeling_gensub_r2) X(rail)                                           \
    /* the trunk records the list's trunk rows size with */                                        \
    X(basis_geg_trunk) X(zlk_trunk) X(zlk_trunk_r2) X(schakeling_trunk) X(schakeling_trunk_r2)     \
    X(basis_geg_branch) X(zlk_branch) X(zlk_branch_r2) X(schakeling_branch) X(schakeling_branch_r2) \
    X(basis_geg_trunk_DC) X(zlk_trunk_DC) X(zlk_trunk_DC_r2) X(schakeling_trunk_DC)                \
    X(schakeling_trunk_DC_r2) X(basis_geg_branch_DC) X(zlk_branch_DC) X(zlk_branch_DC_r2)          \
    X(schakeling_branch_DC) X(schakeling_branch_DC_r2) X(trunk) X(trunk_DC) X(stamvelmo_volgnr)

// The station's record `rail` is the run's but for the busbar inputs of the details window,
// which the run only reads: they stay as the user left them.
#define VELMO_LIST_RUN_RAIL_INPUTS(X)                                                              \
    X(raillengte_ivmkrachtberekening) X(railgeleiderafstand_ivmkrachtberekening)                   \
    X(doorsnedenr_HS_velmo) X(kern_HS_velmo)

struct RunRecords {
#define VELMO_RUN_RECORD(naam) std::remove_cvref_t<decltype(std::declval<model::DataModel &>().naam)> naam;
    VELMO_LIST_RUN_RECORDS(VELMO_RUN_RECORD)
#undef VELMO_RUN_RECORD
};

// The records as they are now, on the heap (some are large).
std::unique_ptr<RunRecords> records_bewaren(const model::DataModel &nu);
// The records put back as they were kept.
void records_terugzetten(model::DataModel &nu, RunRecords &&vooraf);
// The name of every record in the list.
QStringList records_namen();

struct RunProgrammawaarden {
#define VELMO_RUN_WAARDE(houder, naam) std::remove_cvref_t<decltype(model::houder().naam)> naam;
    VELMO_LIST_RUN_WRITES(VELMO_RUN_WAARDE)
#undef VELMO_RUN_WAARDE
#define VELMO_RUN_RESULTAAT(bron, naam) std::remove_cvref_t<decltype(bron::naam())> naam;
    VELMO_LIST_RUN_RESULTS(VELMO_RUN_RESULTAAT)
#undef VELMO_RUN_RESULTAAT
};

// The values and results as they are now.
RunProgrammawaarden programmawaarden_bewaren();
// The values and results put back as they were kept.
void programmawaarden_terugzetten(const RunProgrammawaarden &vooraf);
// "program_state.naam" or "project_globals.naam" of every value in the list, then
// "transformer.naam" of every result.
QStringList programmawaarden_namen();

}  // namespace velmo::list
