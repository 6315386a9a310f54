#include "trunk/ui/trunk_result_colours.h"

#include "model/program_state.h"
#include "model/ui/result_colours.h"

namespace velmo::trunk {

void ResultaatKleuren::toepassen(QWidget &venster)
{
    const model::ProgramState &g = model::program_state();
    if (toegepast_ && kleur_ == g.Kleur_resultaat_edit && tekstkleur_ == g.Kleur_resultaat_edit_font)
        return;
    model::apply_result_colours(venster);
    toegepast_ = true;
    kleur_ = g.Kleur_resultaat_edit;
    tekstkleur_ = g.Kleur_resultaat_edit_font;
}

} // namespace velmo::trunk
