#include "zuded/ui/velmou1_help.h"

#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "platform/ui/named_controls.h"
#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"

#include <QWidget>

// Outside any namespace, as the resource initialiser requires.
static void init_velmou1_help_table() { Q_INIT_RESOURCE(velmou1_help); }

namespace velmo::zuded {

namespace {

const services::DataTable &help_table()
{
    init_velmou1_help_table();
    return services::resource_table(QStringLiteral(":/zuded_help/velmou1_help.tsv"), 5);
}

const QStringList *row_of(const QString &control)
{
    for (const QStringList &row : help_table())
        if (row[0] == control)
            return &row;
    return nullptr;
}

// The supply field's topic follows how the supply's short-circuit strength is given.
QString supply_dip_key()
{
    switch (model::supply_kind(model::data_model().basis_geg_afgaand)) {
    // The dip this calculation works out at its supply point: from the supply in kA or a list
    // row's board, or from the station.
    case model::SupplyKind::currents_in_kA:
    case model::SupplyKind::list_board:
        return QStringLiteral("velmou1.E_kortsluiting_spanningsdaling_voedingspunt1");
    case model::SupplyKind::station:
        return QStringLiteral("velmou1.E_kortsluiting_spanningsdaling_voedingspunt2");
    case model::SupplyKind::voltage_dip:
    case model::SupplyKind::dc_unit:
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
        return {};
    }
    return {};
}

} // namespace

bool toekennen_velmou1_help(const QString &control)
{
    const QStringList *row = row_of(control);
    if (!row)
        return false;
    const QString &reference = (*row)[1];
    const QString &key = (*row)[2];
    const QString &argument = (*row)[3];
    services::HelpArguments arguments;
    arguments.motor = argument == QLatin1String("motor") && model::is_motor(model::data_model().schakeling_afgaand);
    arguments.single_core = argument == QLatin1String("single_core") && model::data_model().zlk_afgaand.een_aderig;
    if (reference.isEmpty())
        services::info_help_reset();
    else
        services::fill_help_reference(reference, arguments);
    if (!key.isEmpty())
        services::infoHelp.item_tag = key;
    if (!(*row)[4].isEmpty())
        services::infoHelp.image_filenaam[0] = (*row)[4];
    if (argument == QLatin1String("supply_dip"))
        services::infoHelp.item_tag = supply_dip_key();
    return true;
}

void install_velmou1_help(Tvelmou1_form &form)
{
    platform::NamedControls controls(&form);
    for (const QStringList &row : help_table()) {
        // Controls of parts of the window not built yet stay without a hook.
        auto *control = controls.find<QWidget>(row[0]);
        if (!control)
            continue;
        const QString name = row[0];
        if (name == QLatin1String("CbB_velmo_naast_elkaar")) {
            // The box shows the entered number again, without the cables a calculation added.
            form.set_help_action(control, [&form, name] {
                toekennen_velmou1_help(name);
                zet_CbB_velmo_naast_elkaar(form, false);
            });
            continue;
        }
        form.set_help_action(control, [name] { toekennen_velmou1_help(name); });
    }
}

} // namespace velmo::zuded
