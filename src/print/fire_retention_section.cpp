#include "print/fire_retention_section.h"

#include "engineering/zuded_dimensions.h"
#include "engineering/zuded_predicates.h"
#include "model/circuit_codes.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"
#include "services/words.h"

#include <cmath>

namespace velmo::print {

namespace {

constexpr int retention_column = 1;

const LanguageTexts fb_t_retention{"FUNCTIE BEHOUD", "FUNCTIONAL PRESERVATION", "FUNKTIONSERHALT",
                                "FONCTIONNELLE CONSERVATION", "PRESERVACIÓN FUNCIONAL", "ФУНКЦИОНАЛЬНОЕ СОХРАНЕНИЕ"};
const LanguageTexts fb_t_ex{"EX Zone", "EX Zone", "EX Zone", "EX Zone", "EX Zone", "EX ЗОНА"};

const LanguageTexts fb_l_has_retention{
    "Velmo uitgevoerd in functiebehoud        :  ", "Zuded has functional preservation        :  ",
    "velmo hat Funktionserhalt                :  ", "Zuded a functional préservation          :  ",
    "Zuded tiene preservación funcional       :  ", "Функция сохранение                       :  "};
const LanguageTexts fb_l_drop_in_fire{
    "Controle spanningsverlies bij In         :  ", "Check voltage loss during fire (In)      :  ",
    "Kontrolle Spanningsverlust bei In        :  ", "Verifier chute de tension en feu         :  ",
    "Verifique pérdida volt incendio (In)     :  ", "Проверка на потери напряжения            :  "};
const LanguageTexts fb_l_drop_starting{
    "Controle sp.verlies tijdens aanloop      :  ", "Check voltage loss while starting        :  ",
    "Kontrolle S.Verlust während Anlauf       :  ", "Verifier chute de tension demarrage      :  ",
    "Verifique pérdida volt al comenzar       :  ", "Контроль % в преддверии                  :  "};
const LanguageTexts fb_l_share{
    "Percentage velmolengte in brandomg.      :  ", "Percentage cablelength in fire           :  ",
    "Prozentsatz Velmolänge in Feuerumg.      :  ", "Pourcentage zuded longeur dans feu       :  ",
    "Porcentaje zuded longitud en fuego       :  ", "Процент кабель огонь ситуация            :  "};
const LanguageTexts fb_l_short_circuit{
    "Controle kortsluitlengte bij brand       :  ", "Check shortcircuit length at fire        :  ",
    "Kontrolle auf Kurzschlusslänge           :  ", "Verifier court-circuit longeur feu       :  ",
    "Verificar cortocircuitolong. en fuego    :  ", "Проверка                                 :  "};
const LanguageTexts fb_l_duration{
    "Brandduur                                :  ", "Fire duration                            :  ",
    "Feuerdauer                               :  ", "Feu durée                                :  ",
    "Duración del fuego                       :  ", "Пожар продолжительность                  :  "};
const LanguageTexts fb_l_fire_temperature{
    "Max. brandomgevingstemperatuur           :  ", "Max. fire ambient temperature            :  ",
    "Max. Feuerumgebungstempertur             :  ", "Max. feu température ambiante            :  ",
    "Max. temperatura ambiente de fuego       :  ", "Max. brandomgevingstemperatuur           :  "};
const LanguageTexts fb_l_ex_zone{
    "EX Zone                                  :  ", "EX Zone                                  :  ",
    "EX Zone                                  :  ", "EX Zone                                  :  ",
    "EX Zone                                  :  ", "EX зона                                  :  "};
const LanguageTexts fb_l_temperature_class{
    "Temperatuur klasse                       :  ", "Temperature class                        :  ",
    "Temperaturklasse                         :  ", "Température classe                       :  ",
    "Clase de temperatura                     :  ", "Температурный класс                      :  "};

const LanguageTexts fb_w_yes_retention{"ja", "yes", "ja", "yes", "yes", "да"};
const LanguageTexts fb_w_yes{"ja", "yes", "ja", "oui", "yes", "да"};
const LanguageTexts fb_w_yes_ex{"ja", "yes", "ja", "oui", "si", "да"};

QString fb_word_of(const LanguageTexts &words)
{
    QString word;
    text_for_print_language(words, word);
    return word;
}

QString fb_minutes_unit()
{
    switch (services::taal) {
    case 2: return QStringLiteral("   [Min]");
    case 5: return QStringLiteral("   [мин]");
    default: return QStringLiteral("   [min]");
    }
}

// The fire ambient temperature in the unit setting, to tens (halves to the even ten).
int fb_fire_temperature_to_tens(const model::lijst2 &zuded)
{
    double t = engineering::omgevingstemp_bij_brandduur(zuded);
    if (!services::GradenCF_is_C)
        t = services::CtoF(t);
    return int(std::nearbyint(t / 10.0)) * 10;
}

} // namespace

void printen_functiebehoud_en_ex(int /*module*/, int /*context*/, const QString & /*origin*/,
                                 const model::lijst2 &zuded, const model::lijst5 &device)
{
    if (engineering::check_is_fb(zuded)) {
        section_title(retention_column, fb_word_of(fb_t_retention));
        print_value_line(retention_column, fb_l_has_retention, fb_word_of(fb_w_yes_retention));
        print_value_line(retention_column, fb_l_drop_in_fire,
                         services::ja_nee_naar_tekst(zuded.fb_spanningsverlieshandhaventijdensbrand, 19));
        const bool motor = model::is_motor(device);
        if (motor)
            print_value_line(retention_column, fb_l_drop_starting, fb_word_of(fb_w_yes));
        if (motor || zuded.fb_spanningsverlieshandhaventijdensbrand)
            print_value_line(retention_column, fb_l_share, services::int_to_label(int(zuded.fb_deel), 19, 0),
                             QStringLiteral("   %"));
        print_value_line(retention_column, fb_l_short_circuit,
                         services::ja_nee_naar_tekst(zuded.fb_kortsluitlengtehandhaventijdensbrand, 19));
        print_value_line(retention_column, fb_l_duration, QString::number(zuded.is_fb), fb_minutes_unit());
        print_value_line(retention_column, fb_l_fire_temperature, QString::number(fb_fire_temperature_to_tens(zuded)),
                         QStringLiteral("   ") + QString::fromUtf8(services::GradenCF_is_C ? "°C" : "°F"));
    }
    if (zuded.EX_ja) {
        section_title(retention_column, fb_word_of(fb_t_ex));
        print_value_line(retention_column, fb_l_ex_zone, fb_word_of(fb_w_yes_ex));
        print_value_line(retention_column, fb_l_temperature_class, QStringLiteral("T") + QString::number(zuded.EX_Tnr));
    }
}

} // namespace velmo::print
