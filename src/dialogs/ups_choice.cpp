#include "dialogs/ups_choice.h"

#include "engineering/circuit_texts.h"
#include "engineering/engine_message.h"
#include "engineering/rating_series.h"
#include "engineering/supply_topology.h"
#include "model/lijst5.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/value_query.h"

#include <cmath>
#include <optional>

namespace velmo::dialogs {

bool kiezen_UPS(int module, const model::lijst1 &, model::lijst5 &schakeling, bool ask)
{
    // Without the question (a click on the UPS in the diagram, which is there) the data open at once.
    if (ask) {
        services::Boodschap question;
        question.kind = services::soort_vraag;
        question.set_texts(QStringLiteral("dialogs.ups.installed"));
        question.focus = engineering::er_is_een_ups(schakeling) ? 1 : 2;
        const int answer = services::boodschap(question);
        if (answer == 2)
            return false;
        if (answer != 1) {
            engineering::do_clear_ups(schakeling);
            return true;
        }
    }

    model::lijst512 &ups = schakeling.UPS;
    services::WaardeOpvragen q;
    q.set_title(QStringLiteral("dialogs.caption.ups_data"));
    q.help_key = QStringLiteral("edit_stepuptrafo.do_stepup_ups");
    q.colour = engineering::bepaal_velmoform_kleur(module, 1);
    services::WaardeRij &side = q.rows[0];
    side.shown = engineering::er_is_een_stepup(schakeling);
    side.set_left_label(QStringLiteral("dialogs.caption.ups_stepup_side_question"));
    side.set_hint(QStringLiteral("dialogs.caption.ups_stepup_side"));
    if (side.shown) {
        side.items = {services::interface_text(QStringLiteral("dialogs.caption.primary")), services::interface_text(QStringLiteral("dialogs.caption.secondary"))};
        side.text = side.items[schakeling.stepup.UPS_is_prim_op_stepup ? 0 : 1];
    }
    services::WaardeRij &kind = q.rows[1];
    kind.shown = true;
    kind.set_left_label(QStringLiteral("dialogs.caption.ups_standby_or_eco"));
    kind.set_hint(QStringLiteral("dialogs.caption.ups_or_semi_bypass"));
    for (int k = 1; k <= 3; ++k)
        kind.items.append(QLatin1Char(' ') + engineering::ups_soort_naar_tekst(k));
    kind.text = QLatin1Char(' ') + engineering::ups_soort_naar_tekst(ups.soort >= 1 && ups.soort <= 3 ? ups.soort : 2);
    services::WaardeRij &current = q.rows[2];
    current.shown = true;
    current.set_left_label(QStringLiteral("dialogs.caption.ups_nominal_current"));
    current.set_right_label(QStringLiteral("dialogs.caption.unit_ampere"));
    current.set_hint(QStringLiteral("dialogs.caption.influences_internal_impedance"));
    current.text = QString::number(ups.Inom);
    services::WaardeRij &fault = q.rows[3];
    fault.shown = true;
    fault.set_left_label(QStringLiteral("dialogs.caption.ups_max_short_circuit"));
    fault.set_right_label(QStringLiteral("dialogs.caption.unit_kiloampere"));
    fault.set_hint(QStringLiteral("dialogs.caption.influences_short_circuit_length"));
    fault.text = services::double_to_label(ups.Ik / 1000, false, false, 0, 0);
    // Cancel leaves the UPS as it was, as Cancel on the question does.
    q.cancel_shown = true;
    if (!services::do_vqmwaardeopvragen(q))
        return false;

    schakeling.stepup.UPS_is_prim_op_stepup = side.shown && side.text == side.items.value(0);
    for (int k = 0; k <= 3; ++k)
        if (kind.text == QLatin1Char(' ') + engineering::ups_soort_naar_tekst(k)) {
            ups.soort = k;
            break;
        }
    // A decimal current is rounded to whole amperes; a text without a number counts as too small.
    const std::optional<double> typed_current = services::typed_number(current.text);
    if (typed_current)
        ups.Inom = int(std::lround(*typed_current));
    const bool current_too_small = !typed_current || ups.Inom < 1;
    if (current_too_small) {
        engineering::meld(engineering::kind_error, QString(), engineering::bericht_teksten(QStringLiteral("dialogs.ups.nominal_current_too_small")));
        engineering::do_clear_ups(schakeling);
    }
    ups.Ik = services::typed_number(fault.text).value_or(0) * 1000;
    // A UPS already removed for its current is not refused a second time for its fault current.
    if (ups.Ik < 0.05 && !current_too_small) {
        const QString ka = services::double_to_label(ups.Ik / 1000, false, false, 0, 0);
        engineering::meld(engineering::kind_error, QString(), engineering::bericht_teksten(QStringLiteral("dialogs.ups.short_circuit_too_small"), {ka}));
        engineering::do_clear_ups(schakeling);
    }
    return true;
}

} // namespace velmo::dialogs
