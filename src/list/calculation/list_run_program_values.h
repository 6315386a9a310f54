#pragma once
// The program's and the project's values that a list run writes, declared once: the run keeps
// them as it starts and Cancel puts back exactly these, from the same list. Every other value
// of the program's state is a setting the run only reads, and what the user sets there while
// the run goes on stays.
#include "model/program_state.h"
#include "model/project_globals.h"

#include <QStringList>

#include <type_traits>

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
    X(project_globals, x_MS_trafo_generator_MCC_lus)

struct RunProgrammawaarden {
#define VELMO_RUN_WAARDE(houder, naam) std::remove_cvref_t<decltype(model::houder().naam)> naam;
    VELMO_LIST_RUN_WRITES(VELMO_RUN_WAARDE)
#undef VELMO_RUN_WAARDE
};

// The values as they are now.
RunProgrammawaarden programmawaarden_bewaren();
// The values put back as they were kept.
void programmawaarden_terugzetten(const RunProgrammawaarden &vooraf);
// "program_state.naam" or "project_globals.naam" of every value in the list.
QStringList programmawaarden_namen();

}  // namespace velmo::list
