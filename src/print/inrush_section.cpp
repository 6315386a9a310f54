#include "print/inrush_section.h"

#include "engineering/motor_starting.h"
#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "print/report_lines.h"
#include "services/number_text.h"

namespace velmo::print {

namespace {

constexpr int inrush_column = 1;
// The message the inrush current raises below the lowest design current.
constexpr int inrush_current_message = 4006;

const LanguageTexts t_inrush{u"print.inrush_section.t_inrush"};
const LanguageTexts l_inrush_time{u"print.inrush_section.l_inrush_time"};
const LanguageTexts l_inrush_current{u"print.inrush_section.l_inrush_current"};

} // namespace

void printen_statischmetinschakel_gegevens(int module, int context, const QString &origin,
                                           const model::lijst1 &base, const model::lijst2 &zuded,
                                           const model::lijst5 &device, bool full, bool own_check)
{
    (void)context;
    (void)origin;
    (void)zuded;
    const bool inrush_load = model::is_voeding_kw_met_inschakelstroom(device) && !model::is_motor(device);
    if (!inrush_load && (own_check || module != 5))
        return;
    QString title;
    text_for_print_language(t_inrush, title);
    section_title(inrush_column, title);
    const model::ProgramState &defaults = model::program_state();
    if (full) {
        print_value_line(inrush_column, l_inrush_time,
                         services::double_to_label(engineering::motor_aanlooptijd(device, base), false, false, 19, 0),
                         seconds_unit());
        const double ratio = engineering::motor_aanloopstroom(inrush_current_message, device, base) / base.nom_stroom;
        print_value_line(inrush_column, l_inrush_current, services::double_to_label(ratio, true, false, 19, 0),
                         QStringLiteral("   Ii/In"));
    } else {
        const double time = base.aanlooptijd >= 0.0001 ? base.aanlooptijd : defaults.licht_inschakeltijd;
        const double multiple = base.aanloopstroom >= 0.0001 ? base.aanloopstroom : defaults.licht_inschakelstroom;
        print_value_line(inrush_column, l_inrush_time, services::double_to_label(time, false, false, 19, 0),
                         seconds_unit());
        print_value_line(inrush_column, l_inrush_current, services::double_to_label(multiple, false, false, 19, 0),
                         QStringLiteral("   Ii/In"));
    }
}

} // namespace velmo::print
