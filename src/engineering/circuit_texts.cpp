#include "engineering/circuit_texts.h"

#include "engineering/electrical_formulas.h"
#include "engineering/engine_message.h"
#include "engineering/value_texts.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"
#include "services/words.h"

#include <cmath>

namespace velmo::engineering {

namespace {

QString general_number(double value) { return services::double_to_label(value, false, false, 0, 0); }

// Value and unit of a temperature in °C, or in whole °F (half to even).
void temperature_texts(int celsius, const QString &blank, int width, QString &value, QString &unit)
{
    const int shown = services::GradenCF_is_C ? celsius : int(std::nearbyint(services::CtoF(celsius)));
    value = services::StringLinksAanvullen(QString::number(shown), width);
    unit = blank + services::Cls_frht_string();
}

} // namespace

QString captionspanning_op_form(const model::lijst1 &base)
{
    // A DC circuit has no phases: its voltage is the one between its two conductors.
    if (!base.acdc_is_ac)
        return value_text(QStringLiteral("engineering.value.spanning.caption.dc"));
    return value_text(base.fasen_is_3 ? QStringLiteral("engineering.value.spanning.caption.3")
                                      : QStringLiteral("engineering.value.spanning.caption.1"));
}

QString maak_string_van_spanning_ivm_3of1_fase(const model::lijst1 &base, int phases, bool single_phase,
                                               bool with_v, bool with_acdc, bool brackets)
{
    int volt = base.Unet;
    if (single_phase && !base.fasen_is_3 && base.acdc_is_ac)
        volt = omrekenen_3_naar_1fase_spanning(volt);
    QString text = QString::number(volt);
    if (base.acdc_is_ac)
        text = (base.fasen_is_3 && phases == 3 ? QStringLiteral("3x") : phases == 2 ? QStringLiteral("2x")
                                                                                  : QStringLiteral("1x")) +
               text;
    if (with_v || brackets)
        text += QLatin1Char(' ');
    if (brackets)
        text += QLatin1Char('[');
    if (with_v)
        text += QLatin1Char('V');
    if (with_acdc)
        text += base.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC");
    if (brackets)
        text += QLatin1Char(']');
    return text;
}

QString maak_string_van_spanning(const model::lijst1 &base)
{
    // A DC record is never three-phase, whatever flag a file left on it.
    QString text = base.fasen_is_3 && base.acdc_is_ac ? QStringLiteral("3x") : QStringLiteral("1x");
    if (base.Unet < 1000)
        text += QString::number(base.Unet) + QStringLiteral(" V");
    else
        text += general_number(base.Unet / 1000.0) + QStringLiteral(" kV");
    return text + (base.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC"));
}

QString spanning_naar_text(int volt, bool upper_case, bool abbreviated)
{
    // Above low voltage the medium-voltage network decides between medium and high voltage.
    const int level = volt <= 1001 ? 0 : model::data_model().basis_geg_MS.Unet >= 35001 ? 2 : 1;
    const char16_t *form = upper_case ? (abbreviated ? u"UA" : u"UF") : (abbreviated ? u"LA" : u"MF");
    return value_text(voltage_level_texts.key(form, level));
}

QString maak_string_van_aanloop_circuit(const model::lijst5 &device, bool contactor_note)
{
    QString text = value_text(starting_circuit_texts.key(device.circuit));
    if (contactor_note && device.circuit == 20)
        text += value_text(QStringLiteral("engineering.value.aanloop.3relais"));
    return text;
}

QString is_eindgroep_naar_text(int code, bool long_form)
{
    return value_text(final_circuit_texts.key(long_form ? u"lang" : u"kort", code));
}

QString eindgroep_naar_belasting_text() { return value_text(QStringLiteral("engineering.value.eindgroep.belasting")); }

QString ups_soort_naar_tekst(int kind) { return value_text(ups_texts.key(kind)); }

QString maak_string_van_vlambooginstallatiedeel_naar_tekst(int part, int language)
{
    if (language < 0 || language > 2)
        return QString();
    return value_text(arc_flash_part_texts.key(part), language);
}

QString transformatortype_naar_tekst(int kind) { return value_text(transformer_type_texts.key(kind)); }

void maak_strings_van_calibratietemperatuur_en_CtoF(const model::lijst5 &device, QString &value, QString &unit,
                                                    int width)
{
    const int row = device.veiligheidtype_volgnr;
    const int celsius = row >= 1 && row <= model::max_veiligheidtypen
                            ? model::veiligheidtypen()[row].calibratietemp_veiligheid
                            : 0;
    temperature_texts(celsius, QString(), width, value, unit);
}

void maak_strings_van_kasttemperatuur_en_CtoF(const model::lijst5 &device, QString &value, QString &unit, int width)
{
    temperature_texts(device.temp_panel, QStringLiteral(" "), width, value, unit);
}

QString samenstellen_cbboxitem_tabel_paramsets_omschr(int set, bool brackets)
{
    if (set < 1 || set > model::max_paramset)
        return QString();
    QString text = QString::number(set) + QLatin1Char(')');
    const QString &description = model::data_model().tabel_paramsets_omschr[set];
    if (description.isEmpty())
        return text;
    text = services::stringRechtsAanvullen(text, 5);
    return text + (brackets ? QStringLiteral(" [") + description + QLatin1Char(']') : description);
}

void check_double_delen_door_nul(int error1, int error2, double &value, double replacement, const QString &dutch,
                                 const QString &english, const QString &german)
{
    if (value >= 0.0001)
        return;
    value = replacement;
    const QString numbers = QString::number(error1) + QLatin1Char('-') + QString::number(error2);
    const QString r = general_number(replacement);
    // The caller's subject in the language of each line; the languages past German read the English.
    const auto subject = [&](int language) { return language == 0 ? dutch : language == 2 ? german : english; };
    meld(kind_error, QString(),
         bericht_teksten_per_taal(u"engineering.circuit_texts.divide_by_zero",
                                  [&](int language) { return QStringList{numbers, subject(language), r}; }));
}

} // namespace velmo::engineering
