// The steps of each special application, after the usual values are set.
#include "dialogs/application_steps.h"

#include "engineering/electrical_formulas.h"
#include "engineering/rating_series.h"
#include "engineering/soil_factors.h"
#include "model/circuit_codes.h"
#include "model/definition_globals.h"
#include "model/entry_ranges.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/smallest_section.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/value_query.h"

#include <cmath>

namespace velmo::dialogs::application_parts {

namespace {

// Panel wiring runs at 80 % of the type's maximum operating temperature (IEC 61439-1:2011
// table 4).
constexpr double kastbedrading_temperatuurdeel = 0.8;
// From this supply voltage a line on poles is a high-temperature overhead conductor.
constexpr int luchtlijn_hoge_spanning = 1201;

bool draad_in_buis(SetupContext &c)
{
    model::lijst2 &k = c.k;
    switch (ask(QStringLiteral("dialogs.application.tube_against_or_in_wall"))) {
    case knop1:
        k.legwijze = 4;
        break;
    case knop2:
        k.legwijze = 2;
        break;
    default:
        return false;
    }
    k.configuratie = 5;
    k.dubbele_legwijze = false;
    k.parallel_plus = 0;
    k.een_aderig = true;
    k.afgeschermd = 0;
    groepering(k, 1);
    k.platvlakgelegd = false;
    gewone_mantel(k, 2);
    vlaggen_uit(k);
    const int answer = ask(QStringLiteral("dialogs.application.wire_xlpe_or_pvc"));
    if (answer == knop1)
        k.velmotype_serienr = 192;
    else if (answer == knop2)
        k.velmotype_serienr = 118;
    zet_type(c, k.velmotype_serienr, true);
    c.s.th_bev = 0;
    return true;
}

bool kastbedrading(SetupContext &c)
{
    model::lijst2 &k = c.k;
    if (ask(QStringLiteral("dialogs.application.panel_wiring_skip_short_circuit")) == knop2)
        return false;
    c.b.doeGeenKortsluitberekening = true;
    k.temp_amb = 35;
    k.parallel_plus = 0;
    k.een_aderig = true;
    k.aarde = 0;
    k.afgeschermd = 0;
    k.onderlinge_afstand = k.stroomvoerendeaders = k.aantalbanen_eronder = 0;
    k.vertikaalgelegd = false;
    k.platvlakgelegd = false;
    gewone_mantel(k, 2);
    vlaggen_uit(k);
    model::instellen_doorsnedemin_gekozen(1.0, k);
    zet_type(c, ask(QStringLiteral("dialogs.application.wire_xlpe90_or_pvc70")) == knop1 ? 192 : 190, true, false);
    k.temp_core_maxbedrijfstemp =
        int(std::lround(kastbedrading_temperatuurdeel * model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp));
    ask(QStringLiteral("dialogs.application.panel_temperature_80_percent"));
    k.een_aderig = true;
    k.flexibel = 1;
    switch (ask(QStringLiteral("dialogs.application.panel_tray_or_free_air"))) {
    case knop1:
        k.legwijze = 7;
        k.configuratie = 5;
        k.naast_elkaar = 1;
        k.onderlinge_afstand = 1;
        break;
    case knop2:
        k.legwijze = 4;
        k.configuratie = 1;
        k.naast_elkaar = 2;
        k.onderlinge_afstand = 0;
        break;
    default:
        k.legwijze = 4;
        k.configuratie = 1;
        k.naast_elkaar = 5;
        k.onderlinge_afstand = 0;
        break;
    }
    c.s.th_bev = 1;
    c.s.circuit = 51;
    c.s.is_eindgroep = 0;
    return true;
}

bool vlakbandvelmo(SetupContext &c)
{
    model::lijst2 &k = c.k;
    if (ask(QStringLiteral("dialogs.application.flat_ribbon_single_core")) == knop2)
        return false;
    const int answer = ask(QStringLiteral("dialogs.application.core_insulation_material"));
    zet_type(c, answer == knop1 ? 100 : answer == knop2 ? 118 : 102, false);
    k.parallel_plus = 0;
    k.een_aderig = true;
    k.dubbele_legwijze = false;
    groepering(k, 1);
    k.platvlakgelegd = true;
    k.flexibel = 2;
    engineering::mantel_clear_eigenschappen(k);
    k.is_fb = 0;
    k.isolatie_extra = false;
    k.supergeleidend.is_supergeleidend = false;
    return true;
}

bool op_rol(SetupContext &c)
{
    model::lijst2 &k = c.k;
    k.legwijze = 4;
    k.configuratie = 6;
    k.parallel_plus = 0;
    groepering(k, 10);
    k.platvlakgelegd = false;
    k.is_fb = 0;
    k.EX_ja = false;
    vlaggen_uit(k);
    return ask(QStringLiteral("dialogs.application.zuded_on_roll")) != knop2;
}

bool schip(SetupContext &c)
{
    model::lijst2 &k = c.k;
    k.legwijze = 5;
    k.configuratie = 1;
    k.parallel_plus = 0;
    k.naast_elkaar = 6;
    k.onderlinge_afstand = k.stroomvoerendeaders = 0;
    k.vertikaalgelegd = k.platvlakgelegd = false;
    gewone_mantel(k, 2);
    k.isolatie_extra = false;
    k.supergeleidend.is_supergeleidend = false;
    k.temp_amb = 45;
    zet_type(c, 1406, false);
    k.afgeschermd = 0;
    return ask(QStringLiteral("dialogs.application.zuded_in_ship")) != knop2;
}

bool water(SetupContext &c)
{
    model::lijst2 &k = c.k;
    k.legwijze = 6;
    k.configuratie = 1;
    k.parallel_plus = 0;
    model::maak_velmo_afgeschermd_ipv_aarde(k);
    groepering(k, 1);
    k.platvlakgelegd = false;
    gewone_mantel(k, 2);
    k.isolatie_extra = false;
    k.supergeleidend.is_supergeleidend = false;
    k.temp_amb = 15;
    zet_type(c, 382, false);
    const int answer = ask(QStringLiteral("dialogs.application.ground_water_or_flowing"));
    k.grondweerstand_d = answer == knop1 ? 1.0 : answer == knop2 ? 0.7 : 0.6;
    k.grondvelmodiepte = 0;
    ask(QStringLiteral("dialogs.application.copper_xlpe_pe_type_set"));
    return true;
}

bool hoogspanning(SetupContext &c)
{
    model::lijst2 &k = c.k;
    k.dubbele_legwijze = false;
    k.parallel_plus = 0;
    model::maak_velmo_afgeschermd_ipv_aarde(k);
    groepering(k, 1);
    gewone_mantel(k, 2);
    k.isolatie_extra = true;
    k.MS_afgeschermd_nietcrossbonding = false;
    k.supergeleidend.is_supergeleidend = false;
    zet_type(c, 200, false);
    switch (ask(QStringLiteral("dialogs.application.ground_or_air"), k.legwijze == 6 ? 1 : 2)) {
    case knop1:
        k.legwijze = 6;
        k.configuratie = 1;
        k.grondweerstand_d = 1.0;
        k.grondvelmodiepte = 0.7;
        k.temp_amb = 20;
        break;
    case knop2:
        k.legwijze = 7;
        k.configuratie = 5;
        k.temp_amb = 30;
        break;
    default:
        return false;
    }
    k.een_aderig = ask(QStringLiteral("dialogs.application.single_or_multi_core"), k.een_aderig ? 1 : 2) == knop1;
    if (k.een_aderig)
        k.platvlakgelegd = ask(QStringLiteral("dialogs.application.trefoil_or_flat"), k.platvlakgelegd ? 2 : 1) != knop1;
    if (k.afgeschermd >= 1) {
        for (;;) {
            const int answer = ask(QStringLiteral("dialogs.application.cross_bonding_applied"), k.MS_afgeschermd_nietcrossbonding ? 2 : 1);
            if (answer == knop1 || answer == knop2) {
                k.MS_afgeschermd_nietcrossbonding = answer == knop2;
                break;
            }
            if (!c.hulp.cross_bonding_help)
                break;
            c.hulp.cross_bonding_help();
        }
    }
    return true;
}

bool railkoker(SetupContext &c)
{
    model::lijst2 &k = c.k;
    k.legwijze = 7;
    k.configuratie = 5;
    k.parallel_plus = 0;
    k.een_aderig = false;
    model::maak_velmo_afgeschermd_ipv_aarde(k);
    groepering(k, 1);
    k.platvlakgelegd = false;
    gewone_mantel(k, 2);
    vlaggen_uit(k);
    switch (ask(QStringLiteral("dialogs.application.busbar_resin_or_air"))) {
    case knop1:
        zet_type(c, 22220, false);
        break;
    case knop2:
        zet_type(c, 220, false);
        break;
    default:
        return false;
    }
    c.s.th_bev = 1;
    ask(QStringLiteral("dialogs.application.busbar_conductors_not_summed"));
    if (model::mag_tonen(model::NoticeFlag::getoond_busbar_afwijkende_doorsnede) &&
        ask(QStringLiteral("dialogs.application.deviating_sections_first_types")) == knop2)
        model::niet_meer_tonen(model::NoticeFlag::getoond_busbar_afwijkende_doorsnede);
    return true;
}

// The second route of a zuded that also runs through the ground.
void route_door_de_grond(model::lijst2 &k2)
{
    k2.legwijze = 6;
    k2.configuratie = 1;
    k2.temp_amb = 20;
    k2.grondweerstand_d = model::definition_globals().grondweerstand_d_default;
    k2.lengte = 50;
}

bool laadpaal(SetupContext &c)
{
    model::lijst1 &b = c.b;
    model::lijst2 &k = c.k;
    const bool was_driefasig = b.fasen_is_3;
    switch (ask(QStringLiteral("dialogs.application.charging_pole_breaker_c"))) {
    case knop1:
        // From three phases, or from an unusual voltage, the voltage may need a look.
        if (b.Unet < 397 || was_driefasig)
            ask(QStringLiteral("dialogs.application.phases_changed_adjust_voltage"));
        b.fasen_is_3 = false;
        if (b.Unet >= 397 && b.Unet <= 402)
            b.Unet = 230;
        else if (was_driefasig)
            b.Unet = engineering::omrekenen_3_naar_1fase_spanning(b.Unet);
        break;
    case knop2:
        b.fasen_is_3 = true;
        if (b.Unet >= 227 && b.Unet <= 233)
            b.Unet = 400;
        else if (!was_driefasig)
            b.Unet = engineering::omrekenen_1_naar_3fase_spanning(b.Unet);
        break;
    default:
        return false;
    }
    b.acdc_is_ac = true;
    b.nom_stroom = 16;
    b.cosphi = 0.9;
    k.legwijze = 5;
    k.configuratie = 4;
    k.dubbele_legwijze = true;
    route_door_de_grond(c.k2);
    c.k2.grond_intermittend_keuze = 1;
    k.parallel_plus = 0;
    k.een_aderig = false;
    model::maak_velmo_afgeschermd_ipv_aarde(k);
    groepering(k, 1);
    k.platvlakgelegd = false;
    k.flexibel = 2;
    k.is_fb = 0;
    k.EX_ja = false;
    k.isolatie_extra = false;
    k.harmonischen = 15;
    k.supergeleidend.is_supergeleidend = false;
    k.schip_intermittend = false;
    k.dumax = 2;
    k.temp_amb = 30;
    k.lengte = 10;
    k.grond_intermittend_keuze = 1;
    k.grondvelmodiepte = 0.6;
    k.aarde = 0;
    ask(QStringLiteral("dialogs.application.charging_pole_lengths_set"), 0,
        {services::double_to_label(k.lengte, false, false, 0, 0), services::double_to_label(c.k2.lengte, false, false, 0, 0)});
    c.s.circuit = 50;
    zet_veiligheid(c, 209);
    c.s.aardlek = true;
    c.s.is_eindgroep = 1;
    return true;
}

bool tracing(SetupContext &c)
{
    model::lijst1 &b = c.b;
    model::lijst2 &k = c.k;
    b.acdc_is_ac = true;
    b.cosphi = 0.9;
    b.aanloopstroom = 7;
    switch (ask(QStringLiteral("dialogs.application.behind_transformer"))) {
    case knop1:
        b.stelsel = 3;
        break;
    case knop2:
        break;
    default:
        return false;
    }
    k.legwijze = 4;
    k.configuratie = 4;
    k.dubbele_legwijze = false;
    k.parallel_plus = 0;
    k.aarde = 1;
    k.afgeschermd = 0;
    groepering(k, 1);
    k.platvlakgelegd = false;
    gewone_mantel(k, 2);
    vlaggen_uit(k);
    k.grondvelmodiepte = 0.6;
    k.temp_amb = 30;
    switch (ask(QStringLiteral("dialogs.application.breaker_c_via_ground"))) {
    case knop1:
        k.dubbele_legwijze = true;
        k.lengte = 10;
        model::maak_velmo_afgeschermd_ipv_aarde(k);
        route_door_de_grond(c.k2);
        ask(QStringLiteral("dialogs.application.tracing_lengths_set"), 0,
            {services::double_to_label(k.lengte, false, false, 0, 0), services::double_to_label(c.k2.lengte, false, false, 0, 0)});
        break;
    case knop2:
        k.dubbele_legwijze = false;
        break;
    default:
        return false;
    }
    c.s.is_eindgroep = 0;
    c.s.circuit = 50;
    zet_veiligheid(c, 209);
    return true;
}

// The battery and starting zuded: single-core in free air, on DC.
void enkeladerig_vrij(model::lijst2 &k, int naast_elkaar, int flexibel)
{
    k.legwijze = 7;
    k.configuratie = 5;
    k.dubbele_legwijze = false;
    k.parallel_plus = 0;
    k.een_aderig = true;
    k.aarde = 0;
    k.nul = 1;
    k.afgeschermd = 0;
    groepering(k, naast_elkaar);
    k.platvlakgelegd = false;
    gewone_mantel(k, flexibel);
    vlaggen_uit(k);
}

bool accus(SetupContext &c)
{
    if (ask(QStringLiteral("dialogs.application.direct_current_set")) == knop2)
        return false;
    model::lijst1 &b = c.b;
    b.stelsel = 1;
    b.acdc_is_ac = false;
    b.fasen_is_3 = false;
    b.doeGeenKortsluitberekening = false;
    b.aanraak_veilig = 2;
    enkeladerig_vrij(c.k, 2, 5);
    zet_type(c, 150, true);
    zet_eerste_type(c, toepassing::accus);
    c.s.circuit = 50;
    c.s.is_eindgroep = 0;
    return true;
}

bool startvelmo(SetupContext &c)
{
    if (ask(QStringLiteral("dialogs.application.overloaded_short_time_only")) == knop2)
        return false;
    model::lijst1 &b = c.b;
    b.aanraak_veilig = 2;
    b.medisch = false;
    b.doeGeenKortsluitberekening = false;
    b.aanloopstroom = 2;
    b.acdc_is_ac = false;
    enkeladerig_vrij(c.k, 1, 1);
    model::niet_meer_tonen(model::NoticeFlag::getoond_enkeladerig_ook_afstandnaastelkaar_vanbelang);
    zet_eerste_type(c, toepassing::startvelmo);
    c.s.circuit = 10;
    c.s.is_eindgroep = 0;
    c.s.th_bev = 1;
    c.s.fuse_plus = 0;
    return true;
}

bool luchtlijn(SetupContext &c, int code)
{
    model::lijst1 &b = c.b;
    model::lijst2 &k = c.k;
    if (c.s.circuit > 51)
        c.s.circuit = 51;
    c.s.is_eindgroep = 0;
    c.s.th_bev = 1;
    k.legwijze = 7;
    k.configuratie = 5;
    k.dubbele_legwijze = false;
    k.parallel_plus = 0;
    k.een_aderig = true;
    k.aarde = 0;
    k.nul = 0;
    k.afgeschermd = 0;
    groepering(k, 1);
    k.platvlakgelegd = false;
    gewone_mantel(k, 2);
    vlaggen_uit(k);
    k.temp_core_maxbedrijfstemp = b.Unet > luchtlijn_hoge_spanning || code == toepassing::luchtlijn ? 200 : 75;

    services::WaardeOpvragen query;
    query.set_title(QStringLiteral("dialogs.caption.free_zuded_in_air"));
    query.rows[0].shown = true;
    query.rows[0].set_left_label(QStringLiteral("dialogs.caption.max_operating_temperature"));
    query.rows[0].set_right_label(QStringLiteral("sizing.caption.unit_degrees"));
    query.rows[0].text = QString::number(k.temp_core_maxbedrijfstemp);
    query.rows[1].shown = true;
    query.rows[1].set_left_label(QStringLiteral("engineering.calculator.preset.caption.voltage"));
    query.rows[1].set_right_label(QStringLiteral("dialogs.caption.volt_phase_phase"));
    query.rows[1].text = QString::number(b.Unet);
    query.help_key = QStringLiteral("u1.maxbedrijfstempfreeleiter");
    query.colour = engineering::bepaal_velmoform_kleur(c.module, 21);
    // Each row takes what the zuded window's field takes; another entry is refused with the
    // field's message and the value stays (a part of a degree is not rounded).
    if (services::do_vqmwaardeopvragen(query)) {
        const QString degrees = QLatin1Char(' ') + services::interface_text(u"sizing.caption.unit_degrees");
        if (const std::optional<int> typed =
                model::typed_whole_number(query.rows[0].text, model::entry::temperature,
                                          services::interface_text(u"dialogs.caption.max_operating_temperature"),
                                          k.temp_core_maxbedrijfstemp, degrees))
            k.temp_core_maxbedrijfstemp = *typed;
        if (const std::optional<int> typed =
                model::typed_whole_number(query.rows[1].text, model::entry::circuit_voltage,
                                          services::interface_text(u"engineering.calculator.preset.caption.voltage"), b.Unet,
                                          QStringLiteral(" V")))
            b.Unet = *typed;
    }

    zet_type(c, b.Unet > luchtlijn_hoge_spanning || code == toepassing::luchtlijn ? 3410 : 3430, true, false);
    return true;
}

bool supergeleidend(SetupContext &c)
{
    model::lijst2 &k = c.k;
    c.b.aanraak_veilig = 0;
    k.legwijze = 7;
    k.configuratie = 5;
    k.dubbele_legwijze = false;
    k.parallel_plus = 0;
    k.een_aderig = false;
    k.nul = 0;
    model::maak_velmo_afgeschermd_ipv_aarde(k);
    groepering(k, 1);
    k.platvlakgelegd = false;
    gewone_mantel(k, 2);
    k.isolatie_extra = false;
    k.supergeleidend.is_supergeleidend = true;
    k.schip_intermittend = false;
    zet_eerste_type(c, toepassing::supergeleidend);
    if (c.s.circuit > 51)
        c.s.circuit = 51;
    c.s.is_eindgroep = 0;
    zet_veiligheid(c, 250);
    c.s.th_bev = 1;
    c.s.magnetische_instelling = 3;
    if (model::getoond(model::NoticeFlag::getoond_supergeleidend_infoparameterswordeningesteld) == 0) {
        model::zet_getoond(model::NoticeFlag::getoond_supergeleidend_infoparameterswordeningesteld, 1);
        ask(QStringLiteral("dialogs.application.superconducting_settings"));
    }
    if (c.hulp.supergeleidend)
        c.hulp.supergeleidend(k);
    return true;
}

} // namespace

bool toepassing_stappen(int code, SetupContext &c)
{
    switch (code) {
    case toepassing::draad_in_buis:
        return draad_in_buis(c);
    case toepassing::kastbedrading:
        return kastbedrading(c);
    case toepassing::vlakbandvelmo:
        return vlakbandvelmo(c);
    case toepassing::op_rol:
        return op_rol(c);
    case toepassing::schip:
        return schip(c);
    case toepassing::water:
        return water(c);
    case toepassing::hoogspanning:
        return hoogspanning(c);
    case toepassing::railkoker:
        return railkoker(c);
    case toepassing::laadpaal:
        return laadpaal(c);
    case toepassing::tracing:
        return tracing(c);
    case toepassing::accus:
        return accus(c);
    case toepassing::startvelmo:
        return startvelmo(c);
    case toepassing::op_mast:
    case toepassing::luchtlijn:
        return luchtlijn(c, code);
    case toepassing::supergeleidend:
        return supergeleidend(c);
    default:
        return true;
    }
}

} // namespace velmo::dialogs::application_parts
