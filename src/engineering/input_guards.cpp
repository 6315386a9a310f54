#include "engineering/input_guards.h"

#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "model/data_model.h"
#include "model/list_row_path.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/settings_access.h"

#include <cmath>

namespace velmo::engineering {

namespace {
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

double marge_zekeringkeuze(double stroom, bool is_zekering_trafo)
{
    if (is_zekering_trafo)
        return 2;
    if (stroom > 120)
        return 0.4;
    if (stroom > 10)
        return 0.04;
    if (stroom > 1)
        return 0.004;
    return 0.001;
}

void check_spanning_delen_door_nul(int error_number, int message_number, int &unet, const QString &nl,
                                   const QString &en, const QString &de)
{
    if (unet > 0)
        return;
    const QString nr = QString::number(error_number) + QLatin1Char('-') + QString::number(message_number);
    const QString was = QString::number(unet);
    // The caller's subject in the language of each line; the languages past German read the English.
    const auto subject = [&](int language) { return language == 0 ? nl : language == 2 ? de : en; };
    meld(kind_error, QString(),
         bericht_teksten_per_taal(u"engineering.input_guards.divide_by_zero",
                                  [&](int language) { return QStringList{nr, subject(language), was}; }));

    // "inf" or "nan" in the setting is no voltage (and no whole number to round to).
    const std::optional<double> value = services::typed_number(
        services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Voltage_LS")));
    const bool ok = value && std::fabs(*value) < 1e9;
    const int volts = ok ? int(std::nearbyint(*value)) : 0;
    if (!ok || volts <= 0) {
        meld(kind_error, QString(),
             bericht_teksten_per_taal(u"engineering.input_guards.no_settings_access",
                                      [&](int language) { return QStringList{nr, subject(language)}; }));
        unet = 400;
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Voltage_LS"),
                                    QStringLiteral("400"));
        model::lijst1 &afgaand = model::data_model().basis_geg_afgaand;
        afgaand.Unet = 400;
        afgaand.fasen_is_3 = true;
        afgaand.acdc_is_ac = true;
    } else {
        unet = volts;
    }
    const QString v = QString::number(unet);
    meld(kind_information, QString(),
         engineering::bericht_teksten(QStringLiteral("engineering.voltage.now_set"), {v}));
}

void check_spanning_delen_door_nul(int error_number, int message_number, int &unet, QStringView subject_key)
{
    if (unet > 0)
        return;
    check_spanning_delen_door_nul(error_number, message_number, unet, services::catalogue_text(subject_key, 0),
                                  services::catalogue_text(subject_key, 1), services::catalogue_text(subject_key, 2));
}

namespace {

// The key of the message the power factor check gives `cosphi`, or null where it takes it.
const char *arbeidsfactor_key(double cosphi, int message_number)
{
    // With a message number the text starts with it ("Fout nr 76. ...").
    if (!(cosphi >= 0.01))
        return message_number != 0 ? "engineering.input_guards.power_factor_small_nr"
                                   : "engineering.input_guards.power_factor_small";
    if (cosphi > 1)
        return message_number != 0 ? "engineering.input_guards.power_factor_large_nr"
                                   : "engineering.input_guards.power_factor_large";
    return nullptr;
}

QStringList arbeidsfactor_argumenten(double cosphi, int message_number)
{
    const QString value = getal_tekst(cosphi);
    return message_number != 0 ? QStringList{QString::number(message_number), value} : QStringList{value};
}

} // namespace

bool check_arbeidsfactor(int module, int context, double &cosphi, int message_number)
{
    const char *key = arbeidsfactor_key(cosphi, message_number);
    if (!key)
        return true;
    meld(kind_error, maak_string_vanafmodule(module, context, QString()),
         bericht_teksten(QString::fromLatin1(key), arbeidsfactor_argumenten(cosphi, message_number)));
    cosphi = 0.85;
    return false;
}

QString arbeidsfactor_melding(double cosphi, int message_number, int language)
{
    const char *key = arbeidsfactor_key(cosphi, message_number);
    return key ? services::catalogue_text(QString::fromLatin1(key), language, arbeidsfactor_argumenten(cosphi, message_number))
               : QString();
}

void check_HS_spanning_primair(int &unet)
{
    if (unet >= 100 && unet <= 500000)
        return;
    meld(kind_error, QString(),
         engineering::bericht_teksten(QStringLiteral("engineering.voltage.high_voltage_out_of_range")));
    unet = 10000;
}

void check_toerental_is_mogelijk(int &rpm, int freq)
{
    // Every synchronous speed the speed list offers at 50 Hz, 300 (20 poles) among them.
    static constexpr int speeds50[] = {3000, 1500, 1000, 750, 600, 500, 429, 375, 300, 250, 187, 125};
    static constexpr int speeds60[] = {3600, 1800, 1200, 900, 450};
    auto allowed = [rpm](const auto &speeds) {
        for (int v : speeds) {
            if (v == rpm)
                return true;
        }
        return false;
    };
    if (freq == 50) {
        if (!allowed(speeds50))
            rpm = 1500;
    } else if (!allowed(speeds60)) {
        rpm = 1800;
    }
}

bool check_parameternummer(int nummer, const QString &tag)
{
    if (nummer >= 1 && nummer <= 2000)
        return true;
    meld(kind_error, QString(),
         engineering::bericht_teksten(QStringLiteral("engineering.paramset.tag_number_out_of_range"), {tag}));
    return false;
}

bool check_instelling_kortsluitvermogen(int module, int context, const QString &origin_text, int message_number,
                                        model::lijst1 &b)
{
    const QString origin = maak_string_vanafmodule(module, context, origin_text);
    if (module == 3) {
        meld(kind_error, origin,
             engineering::bericht_teksten(QStringLiteral("engineering.program_error.short_circuit_power_check")));
        return false;
    }
    bool ok = true;
    const QString nr = QString::number(message_number);
    const bool coupled = trafomodule_is_verbonden(module);
    if (model::given_in_kA(b) && !coupled) {
        const QString max = getal_tekst(b.kortsluitvermogen_voeding_max);
        const QString min = getal_tekst(b.kortsluitvermogen_voeding_min);
        const QString def = getal_tekst(b.kortsluitvermogen_voeding_default);
        auto reset_to_default = [&b] {
            b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_default;
            b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_default;
            b.kortsluitvermogen_voeding_max_onbegrensd = b.kortsluitvermogen_voeding_default;
            b.kortsluitvermogen_voeding_min_onbegrensd = b.kortsluitvermogen_voeding_default;
        };
        const QStringList values{nr, max, min, def};
        const double settable = model::program_state().kortsluitvermogen_voeding_maxinstelbaar;
        if (b.kortsluitvermogen_voeding_max < 0.0001 || b.kortsluitvermogen_voeding_min < 0.00001) {
            meld(kind_error, origin,
                 bericht_teksten(u"engineering.input_guards.mains_strength_small", values));
            reset_to_default();
            ok = false;
        } else if ((b.kortsluitvermogen_voeding_max > settable || b.kortsluitvermogen_voeding_min > settable) && b.Unet < 999) {
            meld(kind_error, origin,
                 bericht_teksten(u"engineering.input_guards.mains_strength_large", values));
            reset_to_default();
            ok = false;
        }
        if (b.kortsluitvermogen_voeding_min > b.kortsluitvermogen_voeding_max) {
            const QString m = getal_tekst(b.kortsluitvermogen_voeding_max);
            meld(kind_error, origin,
                 engineering::bericht_teksten(QStringLiteral("engineering.short_circuit.maximum_below_minimum"), {m}));
            b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_max;
            ok = false;
        }
        if (b.kortsluitvermogen_voeding_min_onbegrensd > b.kortsluitvermogen_voeding_max_onbegrensd) {
            b.kortsluitvermogen_voeding_min_onbegrensd = b.kortsluitvermogen_voeding_max_onbegrensd;
            ok = false;
        }
    }
    // A list row handed to the single zuded keeps the list's path, which holds the station's; a
    // coupled trunk of any other kind takes the station's.
    if (coupled && !model::fed_by_station(b) && !(module == 1 && model::fed_by_list_board(b)) && context != 42
        && module != 5) {
        meld(kind_error, origin,
             engineering::bericht_teksten(QStringLiteral("engineering.program_error.mains_strength_with_transformer"), {nr}));
        model::set_supply_kind(b, model::SupplyKind::station);
        ok = false;
    }
    return ok;
}

QString keuze_kortsluitvermogen_tekst(model::SupplyKind keuze, int taal)
{
    const auto quoted = [](const QString &word) { return QLatin1Char('"') + word + QLatin1Char('"'); };
    switch (keuze) {
    case model::SupplyKind::voltage_dip: return quoted(s("dU"));
    case model::SupplyKind::currents_in_kA: return quoted(s("kA"));
    case model::SupplyKind::station: return quoted(s("trafo"));
    case model::SupplyKind::dc_unit: return quoted(s("DC"));
    case model::SupplyKind::list_supply:
        if (taal >= 0 && taal <= 2)
            return quoted(services::catalogue_text(u"engineering.input_guards.network", taal));
        return quoted(s("net"));
    case model::SupplyKind::within_station: return quoted(s("nil"));
    case model::SupplyKind::list_board:
        if (taal >= 0 && taal <= 2)
            return quoted(services::catalogue_text(u"engineering.input_guards.list_board", taal));
        return quoted(services::catalogue_text(u"engineering.input_guards.list_board", 1));
    }
    return QString();
}

bool check_voeding_berekenbaar(int module, int context, const QString &origin_text, const model::lijst1 &b)
{
    const model::SupplyKind kind = model::supply_kind(b);
    const QString origin = maak_string_vanafmodule(module, context, origin_text);
    const int eigen = model::only_module_of(kind);
    if (eigen != 0 && eigen != module) {
        zet_voortgang_fout();
        meld(kind_error, origin, bericht_teksten_per_taal(u"engineering.input_guards.supply_kind_not_taken", [&](int taal) {
                 return QStringList{keuze_kortsluitvermogen_tekst(kind, taal)};
             }));
        return false;
    }
    // A row handed over carries the path the list sized it behind; without one (a file of a
    // build that handed a refused row over with none) there is no source at all.
    if (model::fed_by_list_board(kind) && !model::pad_bekend(model::data_model().afgaand_lijstbron)) {
        zet_voortgang_fout();
        meld(kind_error, origin, bericht_teksten(u"engineering.input_guards.list_board_without_path", {b.kast_naam}));
        return false;
    }
    // The station's source is added only while coupled to it; a trunk's branches take the
    // trunk's supply.
    if (model::fed_by_station(kind) && (module == 1 || (module == 4 && context != 42)) && !trafomodule_is_verbonden(module)) {
        zet_voortgang_fout();
        meld(kind_error, origin, bericht_teksten(u"engineering.input_guards.station_not_coupled"));
        return false;
    }
    return true;
}

void check_keuze_kortsluitsterkte_voeding_per_berekeningstype(int module, int context, const QString &origin_text,
                                                              model::SupplyKind wanted, model::lijst1 &b, bool check,
                                                              int message_number)
{
    if (!check || model::supply_kind(b) == wanted)
        return;
    const QString nr = QString::number(message_number);
    auto cur = [&](int taal) { return keuze_kortsluitvermogen_tekst(model::supply_kind(b), taal); };
    auto want = [&](int taal) { return keuze_kortsluitvermogen_tekst(wanted, taal); };
    meld(kind_warning, maak_string_vanafmodule(module, context, origin_text),
         bericht_teksten_per_taal(u"engineering.input_guards.mains_choice_corrected", [&](int language) {
             return QStringList{cur(language), want(language), nr};
         }));
    model::set_supply_kind(b, wanted);
}

} // namespace velmo::engineering
