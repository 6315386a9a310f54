#include "dialogs/application_setup.h"

#include "dialogs/application_steps.h"
#include "engineering/soil_factors.h"
#include "model/circuit_codes.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/project_globals.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/words.h"

namespace velmo::dialogs {

namespace application_parts {

// The chooser's items in their order.
constexpr int codes_by_item[] = {toepassing::normaal,   toepassing::draad_in_buis, toepassing::kastbedrading, toepassing::vlakbandvelmo,
                                 toepassing::op_rol,    toepassing::schip,         toepassing::water,         toepassing::hoogspanning,
                                 toepassing::railkoker, toepassing::laadpaal,      toepassing::tracing,       toepassing::accus,
                                 toepassing::startvelmo, toepassing::op_mast,      toepassing::luchtlijn,     toepassing::supergeleidend};

// Above this supply voltage a zuded is a high-voltage one.
constexpr int hoogspanning_vanaf = 4001;
// Size number of the smallest cross-section the reset allows at most as lower limit.
constexpr int doorsnedemin_hoogstens = 3;

int ask(const QString &key, int focus, const QStringList &arguments)
{
    services::Boodschap message = services::catalogue_message(key, arguments);
    if (focus > 0)
        message.focus = focus;
    return services::boodschap(message);
}

void zet_type(SetupContext &c, int serial, bool report, bool take_temperature)
{
    c.k.velmotype_serienr = serial;
    model::velmotype_serienr_naar_volgnr(c.module, c.context, c.text, c.k, report);
    if (take_temperature)
        c.k.temp_core_maxbedrijfstemp = model::velmotypen()[c.k.velmotype_volgnr].velmomaxbedrijfstemp;
}

void zet_eerste_type(SetupContext &c, int code)
{
    c.k.velmotype_volgnr = zoek_naar_eerste_toepassing_in_de_velmolijst(code, c.entry_row);
    // The project keeps the serial number and derives the row from it when it is opened, so
    // the serial number follows the row.
    c.k.velmotype_serienr = model::velmotypen()[c.k.velmotype_volgnr].serienr;
    c.k.temp_core_maxbedrijfstemp = model::velmotypen()[c.k.velmotype_volgnr].velmomaxbedrijfstemp;
}

void zet_veiligheid(SetupContext &c, int serial)
{
    c.s.veiligheidtype_serienr = serial;
    model::veiligheidtype_serienr_naar_volgnr(c.module, c.context, c.text, c.s, true);
}

void groepering(model::lijst2 &k, int n)
{
    k.naast_elkaar = n;
    k.onderlinge_afstand = 0;
    k.stroomvoerendeaders = 0;
    k.aantalbanen_eronder = 0;
    k.vertikaalgelegd = false;
}

void gewone_mantel(model::lijst2 &k, int f)
{
    k.flexibel = f;
    k.is_fb = 0;
    k.EX_ja = false;
    engineering::mantel_clear_eigenschappen(k);
}

void vlaggen_uit(model::lijst2 &k)
{
    k.isolatie_extra = false;
    k.supergeleidend.is_supergeleidend = false;
    k.schip_intermittend = false;
}

// The questions on settings an earlier use may have left. False when the user ends.
bool vragen_vooraf(SetupContext &c, int code)
{
    if (model::is_IT(c.b) && code != toepassing::tracing) {
        const int answer = ask(QStringLiteral("dialogs.application.system_still_it"));
        if (answer == knop2)
            c.b.stelsel = 1;
        else if (answer == knop3)
            c.b.stelsel = 2;
    }
    if (c.b.doeGeenKortsluitberekening && code != toepassing::kastbedrading) {
        const int answer = ask(QStringLiteral("dialogs.application.no_short_circuit_calculation"));
        if (answer == knop3)
            return false;
        if (answer == knop2)
            c.b.doeGeenKortsluitberekening = false;
    }
    if (c.s.berekenenopbasisIbipvI2) {
        const int answer = ask(QStringLiteral("dialogs.application.tripping_equals_design_current"), 0, {services::sub2()});
        if (answer == knop3)
            return false;
        if (answer == knop2)
            c.s.berekenenopbasisIbipvI2 = false;
    }
    const int type_temperature = model::velmotypen()[c.k.velmotype_volgnr].velmomaxbedrijfstemp;
    if (c.k.temp_core_maxbedrijfstemp != type_temperature && code != toepassing::kastbedrading) {
        const int answer = ask(QStringLiteral("dialogs.application.max_temperature_differs_from_type"));
        if (answer == knop3)
            return false;
        if (answer == knop2)
            c.k.temp_core_maxbedrijfstemp = type_temperature;
    }
    return true;
}

// The usual values every application starts from.
void gewone_waarden(SetupContext &c)
{
    model::lijst1 &b = c.b;
    model::lijst2 &k = c.k;
    b.aanraak_veilig = 2;
    b.medisch = false;
    b.doeGeenKortsluitberekening = false;
    b.aanloopstroom = 0;
    b.acdc_is_ac = true;
    zet_type(c, b.Unet > hoogspanning_vanaf ? 200 : 100, true);
    k.doorsnedemax_gekozen = k.doorsnedemax_gekozen_default;
    if (k.doorsnedemin_gekozen > doorsnedemin_hoogstens)
        k.doorsnedemin_gekozen = doorsnedemin_hoogstens;
    k.parallel_plus = 0;
    k.een_aderig = false;
    k.aarde = 1;
    k.nul = 1;
    k.afgeschermd = 0;
    engineering::mantel_clear_eigenschappen(k);
    k.dumax = 3;
    k.legwijze = 3;
    k.configuratie = 1;
    k.dubbele_legwijze = false;
    groepering(k, 3);
    k.platvlakgelegd = false;
    k.harmonischen = 0;
    k.temp_amb = 30;
    gewone_mantel(k, 2);
    vlaggen_uit(k);
    k.grondweerstand_d = model::definition_globals().grondweerstand_d_default;
    k.grond_intermittend_keuze = 0;
    k.grondvelmodiepte = 0.6;
    k.grondvelmo_is_in_buis = false;
}

bool procedure(int code, SetupContext &c)
{
    // The table's rows are 1 .. 2000; a zuded without a valid row is left alone.
    if (!model::VelmotypeTable::contains(c.k.velmotype_volgnr))
        return false;
    if (!vragen_vooraf(c, code))
        return false;
    if (code == toepassing::normaal) {
        if (model::project_globals().laatste_wizard_bedrading_gekozen == 0) {
            ask(QStringLiteral("dialogs.application.none_chosen_before"));
            return false;
        }
        if (ask(QStringLiteral("dialogs.application.normal_set_usual_values")) == knop2)
            return false;
    }
    model::project_globals().laatste_wizard_bedrading_gekozen = code;
    gewone_waarden(c);
    switch (ask(QStringLiteral("dialogs.application.start_zuded_type_wizard"))) {
    case knop1:
        if (c.hulp.velmotype_wizard)
            c.hulp.velmotype_wizard(c.k);
        break;
    case knop3:
        return false;
    default:
        break;
    }
    switch (ask(QStringLiteral("dialogs.application.start_device_type_wizard"))) {
    case knop1:
        c.s.th_bev = 0;
        if (c.hulp.veiligheid_wizard)
            c.hulp.veiligheid_wizard(c.b, c.s);
        break;
    case knop3:
        return false;
    default:
        break;
    }
    if (code != toepassing::normaal) {
        model::project_globals().laatste_wizard_bedrading_gekozen = code;
        if (!toepassing_stappen(code, c))
            return false;
    }
    if (ask(QStringLiteral("dialogs.application.check_other_parameters")) == knop2)
        return false;
    if (c.k.een_aderig && !c.b.fasen_is_3 && c.b.acdc_is_ac && code != toepassing::draad_in_buis && code != toepassing::kastbedrading &&
        code != toepassing::accus && code != toepassing::startvelmo)
        ask(QStringLiteral("dialogs.application.single_core_with_single_phase"));
    return true;
}

} // namespace application_parts

int toepassing_van_keuze(int item_index)
{
    if (item_index < 0 || item_index >= int(std::size(application_parts::codes_by_item)))
        return -1;
    return application_parts::codes_by_item[item_index];
}

int zoek_naar_eerste_toepassing_in_de_velmolijst(int code, int fallback)
{
    for (int row = 1; row <= model::max_velmotypen && row <= model::velmotypen_aantal; ++row)
        if (model::velmotypen()[row].toepassing == code)
            return row;
    return fallback;
}

bool bepaal_velmo_aardenulafscherming_in_verband_met_speciaalvelmotype(const engineering::Origin &origin, int code,
                                                                       model::lijst1 &basis, model::lijst2 &zlk,
                                                                       model::lijst2 &zlk_r2, model::lijst5 &schakeling,
                                                                       const ToepassingHulp &hulp)
{
    const model::lijst1 basis_kept = basis;
    const model::lijst2 zlk_kept = zlk;
    const model::lijst2 zlk_r2_kept = zlk_r2;
    const model::lijst5 schakeling_kept = schakeling;
    application_parts::SetupContext c{origin.module, origin.context, origin.text, basis, zlk, zlk_r2,
                                      schakeling, zlk.velmotype_volgnr, hulp};
    if (application_parts::procedure(code, c))
        return true;
    basis = basis_kept;
    zlk = zlk_kept;
    zlk_r2 = zlk_r2_kept;
    schakeling = schakeling_kept;
    return false;
}

} // namespace velmo::dialogs
