#include "list/calculation/list_run_program_values.h"

namespace velmo::list {

RunProgrammawaarden programmawaarden_bewaren()
{
    RunProgrammawaarden nu;
#define VELMO_RUN_BEWAREN(houder, naam) nu.naam = model::houder().naam;
    VELMO_LIST_RUN_WRITES(VELMO_RUN_BEWAREN)
#undef VELMO_RUN_BEWAREN
    return nu;
}

void programmawaarden_terugzetten(const RunProgrammawaarden &vooraf)
{
#define VELMO_RUN_TERUGZETTEN(houder, naam) model::houder().naam = vooraf.naam;
    VELMO_LIST_RUN_WRITES(VELMO_RUN_TERUGZETTEN)
#undef VELMO_RUN_TERUGZETTEN
}

QStringList programmawaarden_namen()
{
    return {
#define VELMO_RUN_NAAM(houder, naam) QStringLiteral(#houder "." #naam),
        VELMO_LIST_RUN_WRITES(VELMO_RUN_NAAM)
#undef VELMO_RUN_NAAM
    };
}

}  // namespace velmo::list
