#include "engineering/input_guards.h"

#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "model/data_model.h"
#include "model/program_state.h"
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
    meld(kind_error, QString(),
         texts3(s("Programma fout nr ") + nr + s(", (delen door nul),  ") + nl,
                s("De spanning (was ") + was + s(" V) wordt nu op default ingesteld.."),
                s("Program error nr ") + nr + s(", (devide by zero), ") + en,
                s("The voltage (was ") + was + s(" V) will now be set to default.."),
                s("Programmfehlernr ") + nr + s(", (teilen durch Null),  ") + de,
                s("Der Wert (war ") + was + s(" V) wird auf die Standardspannung umgestellt..")));

    // "inf" or "nan" in the setting is no voltage (and no whole number to round to).
    const std::optional<double> value = services::typed_number(
        services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("Voltage_LS")));
    const bool ok = value && std::fabs(*value) < 1e9;
    const int volts = ok ? int(std::nearbyint(*value)) : 0;
    if (!ok || volts <= 0) {
        meld(kind_error, QString(),
             texts3(s("Programma fout nr ") + nr + s(", geen toegang tot het register, ") + nl,
                    s("Het probleem met de toegang tot het register van Windows moet eerst worden opgelost! Er wordt nu wel een nieuwe poging gedaan."),
                    s("Program error nr ") + nr + s(", no access to the Registry, ") + en,
                    s("The problem with accessing the Registry in Windows must be solved first! A new attempt is now being made, however."),
                    s("Programmfehlernr ") + nr + s(", kein Zugriff auf die Registry, ") + de,
                    s("Das Problem mit dem Zugriff auf die Registry von Windows muss zuerst gelöst werden! Es wird jetzt aber ein neuer Versuch gemacht.")));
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
         engineering::bericht_teksten(QStringLiteral("engineering.input_guards.1"), {v}));
}

bool check_arbeidsfactor(int module, int context, double &cosphi, int message_number)
{
    auto with_number = [message_number](const char *prefix, const QString &text) {
        return message_number != 0 ? s(prefix) + QString::number(message_number) + s(". ") + text : text;
    };
    auto report = [&](const QString &nl, const QString &en, const QString &de) {
        meld(kind_error, maak_string_vanafmodule(module, context, QString()),
             texts3(with_number("Fout nr ", nl), QString(), with_number("Error nr ", en), QString(),
                    with_number("Fehler nr ", de), QString()));
    };
    bool ok = true;
    const QString value = getal_tekst(cosphi);
    if (!(cosphi >= 0.01)) {
        report(s("De Arbeidsfaktor is te klein (") + value + s("), wordt op 0,85 gezet"),
               s("The power factor is too small (") + value + s("), is set to 0.85."),
               s("Der Leistungsfaktor ist zu klein (") + value + s("), wird jetzt auf 0,85 gesetzt."));
        cosphi = 0.85;
        ok = false;
    } else if (cosphi > 1) {
        report(s("De Arbeidsfaktor is te groot (") + value + s("), wordt nu op 0,85 gezet"),
               s("The power factor is too large (") + value + s("), will now be set to 0.85."),
               s("Der Leistungsfaktor ist zu groß (") + value + s("), wird jetzt auf 0,85 gesetzt."));
        cosphi = 0.85;
        ok = false;
    }
    return ok;
}

void check_HS_spanning_primair(int &unet)
{
    if (unet >= 100 && unet <= 500000)
        return;
    meld(kind_error, QString(),
         engineering::bericht_teksten(QStringLiteral("engineering.input_guards.2")));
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
         engineering::bericht_teksten(QStringLiteral("engineering.input_guards.3"), {tag}));
    return false;
}

bool check_instelling_kortsluitvermogen(int module, int context, const QString &origin_text, int message_number,
                                        model::lijst1 &b)
{
    const QString origin = maak_string_vanafmodule(module, context, origin_text);
    if (module == 3) {
        meld(kind_error, origin,
             engineering::bericht_teksten(QStringLiteral("engineering.input_guards.4")));
        return false;
    }
    bool ok = true;
    const QString nr = QString::number(message_number);
    const bool coupled = trafomodule_is_verbonden(module);
    if (b.keuze_kortsluitvermogen_voeding == 1 && !coupled) {
        const QString max = getal_tekst(b.kortsluitvermogen_voeding_max);
        const QString min = getal_tekst(b.kortsluitvermogen_voeding_min);
        const QString def = getal_tekst(b.kortsluitvermogen_voeding_default);
        auto reset_to_default = [&b] {
            b.kortsluitvermogen_voeding_max = b.kortsluitvermogen_voeding_default;
            b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_default;
            b.kortsluitvermogen_voeding_max_onbegrensd = b.kortsluitvermogen_voeding_default;
            b.kortsluitvermogen_voeding_min_onbegrensd = b.kortsluitvermogen_voeding_default;
        };
        const QString values_nl = s(" (max. = ") + max + s(" kA, min. = ") + min + s(" kA). Max en min worden nu op ") + def + s(" kA gezet.");
        const QString values_en = s(" (max. = ") + max + s(" kA, min. = ") + min + s(" kA). Max and min are now set to ") + def + s(" kA.");
        const QString values_de = s(" (max. = ") + max + s(" kA, min. = ") + min + s(" kA). Max und Min werden jetzt auf ") + def + s(" kA gesetzt.");
        const double settable = model::program_state().kortsluitvermogen_voeding_maxinstelbaar;
        if (b.kortsluitvermogen_voeding_max < 0.0001 || b.kortsluitvermogen_voeding_min < 0.00001) {
            meld(kind_error, origin,
                 texts3(s("Fout nr ") + nr + s(", Kortsluitsterkte voeding te klein") + values_nl, QString(),
                        s("Error nr ") + nr + s(", Short circuit strength mains too small") + values_en, QString(),
                        s("Fehler nr ") + nr + s(", Kurzschlussfestigkeit Einspeisung zu klein") + values_de, QString()));
            reset_to_default();
            ok = false;
        } else if ((b.kortsluitvermogen_voeding_max > settable || b.kortsluitvermogen_voeding_min > settable) && b.Unet < 999) {
            meld(kind_error, origin,
                 texts3(s("Fout nr ") + nr + s(", Kortsluitsterkte voeding te groot") + values_nl, QString(),
                        s("Error nr ") + nr + s(", Short circuit strength mains too large") + values_en, QString(),
                        s("Fehler nr ") + nr + s(", Kurzschlussfestigkeit Einspeisung zu groß") + values_de, QString()));
            reset_to_default();
            ok = false;
        }
        if (b.kortsluitvermogen_voeding_min > b.kortsluitvermogen_voeding_max) {
            const QString m = getal_tekst(b.kortsluitvermogen_voeding_max);
            meld(kind_error, origin,
                 engineering::bericht_teksten(QStringLiteral("engineering.input_guards.5"), {m}));
            b.kortsluitvermogen_voeding_min = b.kortsluitvermogen_voeding_max;
            ok = false;
        }
        if (b.kortsluitvermogen_voeding_min_onbegrensd > b.kortsluitvermogen_voeding_max_onbegrensd) {
            b.kortsluitvermogen_voeding_min_onbegrensd = b.kortsluitvermogen_voeding_max_onbegrensd;
            ok = false;
        }
    }
    if (coupled && b.keuze_kortsluitvermogen_voeding != 2 && context != 42 && module != 5) {
        meld(kind_error, origin,
             engineering::bericht_teksten(QStringLiteral("engineering.input_guards.6"), {nr}));
        b.keuze_kortsluitvermogen_voeding = 2;
        ok = false;
    }
    return ok;
}

QString keuze_kortsluitvermogen_tekst(int keuze, int taal)
{
    static const char *const words[] = {"dU", "kA", "trafo", "DC", "net", "nil"};
    if (keuze == 4 && taal >= 0 && taal <= 2) {
        static const char *const network[] = {"netwerk", "network", "Netzwerk"};
        return QLatin1Char('"') + s(network[taal]) + QLatin1Char('"');
    }
    if (keuze < 0 || keuze > 5)
        return QLatin1Char('"') + QString::number(keuze) + QLatin1Char('"');
    return QLatin1Char('"') + s(words[keuze]) + QLatin1Char('"');
}

void check_keuze_kortsluitsterkte_voeding_per_berekeningstype(int module, int context, const QString &origin_text,
                                                              int wanted, model::lijst1 &b, bool check,
                                                              int message_number)
{
    if (!check || b.keuze_kortsluitvermogen_voeding == wanted)
        return;
    const QString nr = QString::number(message_number);
    auto cur = [&](int taal) { return keuze_kortsluitvermogen_tekst(b.keuze_kortsluitvermogen_voeding, taal); };
    auto want = [&](int taal) { return keuze_kortsluitvermogen_tekst(wanted, taal); };
    meld(kind_warning, maak_string_vanafmodule(module, context, origin_text),
         texts3(s("Interne controle kortsluitsterkte voeding: Ingesteld is ") + cur(0) + s(" in plaats van ") + want(0)
                    + s(". Het kortsluitvermogen voeding wordt gecorrigeerd naar ") + want(0),
                s("Fout code ") + nr,
                s("Internal check short circuit strength mains: Adjusted is ") + cur(1) + s(" in stead of ") + want(1)
                    + s(". The short circuit mains is corrected to ") + want(1),
                s("Error code ") + nr,
                s("Interne Kontrolle Kurzschlusskraft Einspeisung: Ausgewählt ist ") + cur(2) + s(" statt ") + want(2)
                    + s(". Die Kurzschlussleistung Einspeisung wird korrigiert zu ") + want(2),
                s("Fehlerkode ") + nr));
    b.keuze_kortsluitvermogen_voeding = wanted;
}

} // namespace velmo::engineering
