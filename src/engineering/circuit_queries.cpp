#include "engineering/circuit_queries.h"

#include "engineering/engine_message.h"
#include "engineering/rating_series.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "services/number_text.h"
#include "services/settings_access.h"
#include "services/value_query.h"

#include <cmath>

namespace velmo::engineering {

namespace {

// One shown row of a value query with its caption, a text row of the catalogue.
services::WaardeRij &single_row(services::WaardeOpvragen &query, QStringView label_key)
{
    services::WaardeRij &row = query.rows[0];
    row.shown = true;
    row.set_left_label(label_key);
    row.set_right_label(QStringLiteral("services.word.sec"));
    return row;
}

} // namespace

void doe_opvragen_kortsluitingmaglangerduren(model::lijst1 &base, const model::lijst5 &device, bool &permitted)
{
    base.kortsluitingmaglangerduren = permitted;
    if (!permitted)
        return;
    services::WaardeOpvragen query;
    query.set_title(QStringLiteral("engineering.caption.short_circuit_time_allowed"));
    query.help_key = QStringLiteral("u1.CB_kortsluitingmaglangerduren");
    query.colour = bepaal_velmoform_kleur(1, 1);
    services::WaardeRij &row = single_row(query, QStringLiteral("engineering.caption.admitted_time_short_circuit"));
    row.set_hint(QStringLiteral("engineering.caption.withstand_time_short_circuit"));
    row.text = QString::number(base.kortsluitingmaglangerduren_tijd);
    // Closed without OK the field keeps the present duration, which is checked like any answer.
    services::do_vqmwaardeopvragen(query);

    const std::optional<double> seconds = services::typed_number(row.text);
    if (seconds && *seconds >= device.tijd_magn_vanaf + 0.0001) {
        base.kortsluitingmaglangerduren_tijd = static_cast<std::int32_t>(std::nearbyint(*seconds));
        return;
    }
    const QString magnetic = services::double_to_label(device.tijd_magn_vanaf, false, false, 0, 0);
    meld(kind_error, QString(),
         engineering::bericht_teksten(QStringLiteral("engineering.short_circuit.duration_too_short"), {magnetic}));
    base.kortsluitingmaglangerduren = false;
    permitted = false;
}

void opvragen_CbB_selektiviteit_thermische_vanaftijd(int first_level, model::lijst5 &device)
{
    services::WaardeOpvragen query;
    query.set_title(QStringLiteral("engineering.caption.minimum_time_thermal_selectivity"));
    query.help_key = QStringLiteral("u1.CbB_selektiviteit_thermische_vanaftijd");
    query.colour = bepaal_velmoform_kleur(first_level, 52);
    services::WaardeRij &row = single_row(query, QStringLiteral("engineering.caption.minimum_time_selectivity"));
    for (const char *item : {" 1", " 5", " 10", " 15", " 20", " 25", " 30", " 35", " 40", " 50", " 60"})
        row.items << QString::fromLatin1(item);
    row.text = QLatin1Char(' ') + QString::number(std::nearbyint(device.tijd_thermisch_vanaf));
    if (!services::do_vqmwaardeopvragen(query))
        return;
    // Typed text that is no number leaves the time as it was.
    if (const std::optional<double> seconds = services::typed_number(row.text))
        device.tijd_thermisch_vanaf = *seconds;
}

QString gridfreq_or_5060Hz()
{
    const QString text =
        services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Hz")).trimmed();
    bool ok = false;
    const int hz = text.toInt(&ok);
    const model::DefinitionGlobals &g = model::definition_globals();
    if (ok && hz >= g.ondergrens_5060Hz && hz <= g.bovengrens_5060Hz)
        return QString::number(hz);
    return QStringLiteral("50/60");
}

} // namespace velmo::engineering
