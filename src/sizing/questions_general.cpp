#include "sizing/questions_general.h"

#include "engineering/zuded_predicates.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/supply_choice.h"
#include "services/catalogue.h"
#include "sizing/questions_support.h"

#include <algorithm>

namespace velmo::sizing {

using model::NoticeFlag;

bool bundelsopafstand_visible(const model::lijst2 &zuded)
{
    return (zuded.parallel >= 2 || zuded.naast_elkaar >= 2) && zuded.onderlinge_afstand == 0;
}

bool check_min_max_gekozen_doorsnede(bool max_gewijzigd, model::lijst2 &zuded)
{
    const int count = model::conductor_tables().sizes.doorsneden_aantal;
    if (max_gewijzigd && zuded.doorsnedemax_gekozen > count)
        zuded.doorsnedemax_gekozen = count;
    if (!max_gewijzigd && zuded.doorsnedemin_gekozen < 1)
        zuded.doorsnedemin_gekozen = 1;
    if (zuded.doorsnedemax_gekozen >= zuded.doorsnedemin_gekozen)
        return true;

    services::boodschap(services::catalogue_message(QStringLiteral("sizing.cross_section.minimum_above_maximum")));
    if (max_gewijzigd)
        zuded.doorsnedemax_gekozen = std::min(zuded.doorsnedemin_gekozen + 1, count);
    else
        zuded.doorsnedemin_gekozen = std::max(zuded.doorsnedemax_gekozen - 1, 1);
    return false;
}

model::SupplyKind keuze_uit_CbB_keuze_kortsluitvermogen_voeding(int item_index)
{
    switch (item_index) {
    case 0: return model::SupplyKind::voltage_dip;
    case 2: return model::SupplyKind::station;
    case 3: return model::SupplyKind::dc_unit;
    // Offered only while a list row handed over is open in the dialog.
    case 4: return model::SupplyKind::list_board;
    default: return model::SupplyKind::currents_in_kA;
    }
}

int keuze_naar_CbB_keuze_kortsluitvermogen_voeding(model::SupplyKind keuze)
{
    switch (keuze) {
    case model::SupplyKind::voltage_dip: return 0;
    case model::SupplyKind::currents_in_kA: return 1;
    case model::SupplyKind::station: return 2;
    case model::SupplyKind::dc_unit: return 3;
    // Not the user's to give: shown as the currents in kA, the item the box falls back to.
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
        return 1;
    // A list row handed over has an item of its own while it is open in the dialog.
    case model::SupplyKind::list_board:
        return 4;
    }
    return 1;
}

void melden_getoond_hsvelmos_flat_altijd1D()
{
    const model::DataModel &m = model::data_model();
    const model::lijst2 &zuded = m.zlk_afgaand;
    if (!zuded.een_aderig || !(zuded.isolatie_extra || m.basis_geg_afgaand.Unet >= 2500))
        return;
    model::toon_melding(NoticeFlag::getoond_hsvelmos_flat_altijd1D,
        services::catalogue_message(QStringLiteral("sizing.high_voltage.hd620_laying")));
}

void tip_generator_weinig_kortsluitvermogen()
{
    model::toon_melding(NoticeFlag::getoond_ivmgenerator_alleen3fasenkortsl_instellen,
        services::catalogue_message(QStringLiteral("sizing.generator.little_short_circuit_current")));
}

void tonen_tip_getoond_flexible_versus_ss(const model::lijst2 &zuded)
{
    if (!model::mag_tonen(NoticeFlag::getoond_flexible_versus_ss))
        return;
    if (!engineering::is_flexibelclass56(zuded.flexibel) && !engineering::is_flexibelclass125ss(zuded))
        return;
    const services::Boodschap tip = services::catalogue_message(QStringLiteral("sizing.zuded.ss_super_stranded"));
    if (boodschap_met_helplus(tip, knop_3, helpsleutel_velmou1(QStringLiteral("CB_flexibel")))
        == knop_2)
        model::niet_meer_tonen(NoticeFlag::getoond_flexible_versus_ss);
}

void check_vlamboog_printen()
{
    if (!model::mag_tonen(NoticeFlag::getoond_vlamboogprinten))
        return;
    bool &printen = model::data_model().vlamboog[1].printen;
    const int pressed = services::boodschap(
        services::catalogue_message(QStringLiteral("sizing.arc_flash.print_in_results"), {}, QString(), services::soort_vraag, printen ? 1 : 2));
    printen = pressed == knop_1;
    if (pressed == knop_3)
        model::niet_meer_tonen(NoticeFlag::getoond_vlamboogprinten);
}

} // namespace velmo::sizing
