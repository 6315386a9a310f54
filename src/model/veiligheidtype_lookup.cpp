#include "model/veiligheidtype_lookup.h"

#include "model/circuit_codes.h"
#include "model/device_type_settings.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/type_obsolete_list.h"
#include "model/type_origin.h"
#include "model/type_rows.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"

namespace velmo::model {

namespace {

// The device's type row; a row outside the table reads as a row of no kind.
const veiligheidtype &row_of(const lijst5 &device)
{
    static const veiligheidtype no_row = [] {
        veiligheidtype row;
        row.soort = -1;
        return row;
    }();
    return VeiligheidtypeTable::contains(device.veiligheidtype_volgnr) ? veiligheidtypen()[device.veiligheidtype_volgnr]
                                                                       : no_row;
}

int kind_of(const lijst5 &device) { return row_of(device).soort; }

int general_breaker_row(const VeiligheidtypeTable &table, int aantal)
{
    const int row = row_of_serial(table, aantal, 201);
    return row != 0 ? row : 1;
}

} // namespace

void veiligheidtype_serienr_naar_volgnr(int module, int nr, const QString &text, lijst5 &device, bool report)
{
    veiligheidtype_serienr_naar_volgnr(veiligheidtypen(), veiligheidtypen_aantal, module, nr, text, device, report);
}

void veiligheidtype_serienr_naar_volgnr(const VeiligheidtypeTable &table, int aantal, int module, int nr,
                                        const QString &text, lijst5 &device, bool report)
{
    if (const int row = row_of_serial(table, aantal, device.veiligheidtype_serienr)) {
        device.veiligheidtype_volgnr = row;
        apply_device_type_settings(table, aantal, device);
        return;
    }
    if (report) {
        const QString s = QString::number(device.veiligheidtype_serienr);
        services::toon_bericht(QStringLiteral("model.program_error.device_serial_conversion"), {s}, type_origin({module, nr, text}));
    }
    // The record goes to the default type's row, not to the row the search ended on.
    device.veiligheidtype_serienr = device.veiligheidtype_serienr_default;
    device.veiligheidtype_volgnr = row_of_default(table, aantal, device.veiligheidtype_serienr_default,
                                                  general_breaker_row(table, aantal));
    apply_device_type_settings(table, aantal, device);
}

void veiligheidtype_volgnr_naar_serienr(int, int, const QString &, lijst5 &device)
{
    if (VeiligheidtypeTable::contains(device.veiligheidtype_volgnr))
        device.veiligheidtype_serienr = veiligheidtypen()[device.veiligheidtype_volgnr].serienr;
}

void check_veiligheidtype_serienr_exist(int module, int nr, lijst5 &device)
{
    if (row_of_serial(veiligheidtypen(), veiligheidtypen_aantal, device.veiligheidtype_serienr) != 0) {
        veiligheidtype_serienr_naar_volgnr(module, nr, QString(), device, false);
        return;
    }
    const std::int32_t old_serial = device.veiligheidtype_serienr;
    device.veiligheidtype_serienr = device.veiligheidtype_serienr_default;
    veiligheidtype_serienr_naar_volgnr(module, nr, QString(), device, false);
    const int language = services::taal;
    const veiligheidtype &general = veiligheidtypen()[device.veiligheidtype_volgnr];
    const QString g = general.omschr.contains(language) ? general.omschr[language] : QString();
    const QString o = QString::number(old_serial);

    TypeObsoleteList &obsolete = veiligheidtypen_obsolete();
    const int entry = obsolete.entry_of(old_serial);
    const bool reported_before = check_obsolete_getoond_geweest(obsolete, old_serial);
    if (entry == 0) {
        if (!reported_before) {
            services::toon_bericht(QStringLiteral("model.device_type.series_not_found"), {o, g});
        }
        return;
    }
    if (!reported_before) {
        const QString d = QLatin1Char('"')
            + (language >= 0 && language <= 6 ? obsolete.omschr[entry][std::size_t(language)] : QString())
            + QLatin1Char('"');
        const QString s = obsolete_suggestie_tekst(obsolete, entry, language);
        services::Boodschap message;
        message.kind = services::soort_waarschuwing;
        message.context = type_origin({module, nr, QString()});
        message.set_texts(QStringLiteral("model.device_type.series_not_found_named"), {o, d, g, s});
        services::boodschap(message);
    }
    device.veiligheidtype_serienr = old_serial;
}

bool check_veiligheidtype_volgnr(int module, int nr, const QString &text, lijst5 &device, int error_number,
                                 int second_error_number)
{
    if (VeiligheidtypeTable::contains(device.veiligheidtype_volgnr))
        return true;
    QString f = QString::number(error_number);
    if (second_error_number > 0)
        f += QLatin1Char('/') + QString::number(second_error_number);
    const QString index = QString::number(device.veiligheidtype_volgnr);
    services::Boodschap message;
    message.kind = services::soort_info;
    message.context = type_origin({module, nr, text});
    message.set_texts(QStringLiteral("model.program_error.unknown_characteristic"), {f, index});
    services::boodschap(message);
    device.veiligheidtype_volgnr = general_breaker_row(veiligheidtypen(), veiligheidtypen_aantal);
    return false;
}

bool check_op_nietbestaandtype66(int soort, bool report)
{
    if (soort != 66)
        return false;
    if (report)
        services::toon_bericht(QStringLiteral("model.device_type.headline_not_selectable"));
    return true;
}

void reset_veiligheidtypen_obsolete_getoond_geweest() { veiligheidtypen_obsolete().getoond_geweest_aantal = 0; }

bool check_veiligheidtypen_obsolete_getoond_geweest(std::int32_t serial)
{
    return check_obsolete_getoond_geweest(veiligheidtypen_obsolete(), serial);
}

bool is_zekering(const lijst5 &device) { return is_zekering_gewoon(device) || is_zekering_trafo(device); }

bool is_zekering_gewoon(const lijst5 &device)
{
    const int k = kind_of(device);
    if (k == 1 || k == 2 || k == 88)
        return true;
    // Only the user rows have a characteristic kind; a list row of kind 0 is no fuse.
    const int row = device.veiligheidtype_volgnr;
    return k == 0 && row >= 1 && row <= 8 && veiligheidtypen_user().user_soort[row] == 0;
}

bool is_zekering_trafo(const lijst5 &device) { return kind_of(device) == 31; }

bool is_zekering_uitgebreid(const lijst5 &device)
{
    const int k = kind_of(device);
    return k == 1 || k == 31;
}

bool is_zekering_uitgebreid_meerdere_fabrikaten(const lijst5 &device) { return kind_of(device) == 1; }

bool is_automaat(const lijst5 &device)
{
    const int k = kind_of(device);
    return k == 0 || (k >= 4 && k != 31 && k != 88);
}

bool is_schakelaar_of_aansluitklem(const lijst5 &device) { return is_schakelaar(device) || is_aansluitklem(device); }

bool is_schakelaar(const lijst5 &device) { return kind_of(device) == 77; }

bool is_aansluitklem(const lijst5 &device) { return kind_of(device) == 78; }

bool automaat_is_therm_instelbaar(int, int, const QString &, double, const lijst5 &device, bool with_record)
{
    if (row_of(device).thermisch == 1)
        return true;
    if (with_record && (is_vsd_achterfo(device) || thermal_setting_in_use(device)))
        return true;
    return kind_of(device) == 85;
}

bool thermal_setting_counts(const lijst5 &device)
{
    const int k = kind_of(device);
    // A PV array's source cannot drive more than the current its zudeds are sized for.
    return row_of(device).thermisch == 1 || k == 85 || k == 10 || is_vsd_achterfo(device) || is_motor(device)
           || is_PV(device);
}

bool thermal_setting_in_use(const lijst5 &device) { return device.th_bev >= 1 && thermal_setting_counts(device); }

bool automaat_is_magn_instelbaar(int, int, const QString &, const lijst5 &device)
{
    return is_automaat(device) && (row_of(device).magnetisch == 98 || kind_of(device) == 85);
}

bool automaat_heeft_magn_vaste_waarde(int, int, const QString &, const lijst5 &device)
{
    const double m = row_of(device).magnetisch;
    return is_automaat(device) && m >= 2 && m < 98;
}

bool automaat_is_instantaneous_instelbaar(const model::Origin &, const lijst5 &device)
{
    return is_automaat(device) && row_of(device).instantaneous >= 1;
}

bool automaat_is_met_aardlek(int, int, const QString &, const lijst5 &device, bool with_record)
{
    if (row_of(device).aardlek == 1)
        return true;
    if (with_record && (device.aardlek || is_vsd_achterfo(device)))
        return true;
    return kind_of(device) == 85;
}

bool automaat_is_met_electronictrip(int, int, const QString &, const lijst5 &device) { return kind_of(device) == 5; }
bool automaat_is_user_kar(int, int, const QString &, const lijst5 &device) { return kind_of(device) == 0; }
bool automaat_is_DT_niet_magnetisch(int, int, const QString &, const lijst5 &device) { return kind_of(device) == 16; }
bool automaat_is_tripclass(int, int, const QString &, const lijst5 &device) { return kind_of(device) == 9; }
bool automaat_is_invers(int, int, const QString &, const lijst5 &device) { return kind_of(device) == 10; }

bool automaat_invers_heeft_K(const model::Origin &origin, const lijst5 &device)
{
    if (!automaat_is_invers(origin.module, origin.context, origin.text, device))
        return false;
    const int row_curve = row_of(device).inversetimetype;
    const int c = row_curve == 99 ? device.inversetimetype : row_curve;
    return c == 16 || (c >= 20 && c <= 24) || c == 98;
}

bool automaat_heeft_tijdverschuiving(const lijst5 &device) { return row_of(device).Tr_timeshift > 0.001; }

bool automaat_is_dIdt(const lijst5 &device) { return kind_of(device) == 20; }

bool automaat_Ik_wordt_berekend_op_stroom_ipv_size(int module, int nr, const QString &text, const lijst5 &device)
{
    return automaat_is_invers(module, nr, text, device) && device.th_bev == 1;
}

bool beveiliging_haalt_gegevens_uitbestand(const lijst5 &device)
{
    switch (kind_of(device)) {
    case 1: case 2: case 4: case 9: case 20: case 31: case 85:
        return true;
    default:
        return false;
    }
}

void check_DCgeschikt_als_automaat_is_DCgeschikt(const lijst1 &base, lijst5 &device)
{
    if (!base.acdc_is_ac && automaat_is_dIdt(device))
        device.automaat_is_DC_geschikt = true;
}

} // namespace velmo::model
