#include "print/life_time_section.h"

#include "model/lijst1.h"
#include "model/lijst2.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "sizing/zuded_life_time.h"

#include <cmath>

namespace velmo::print {

namespace {

constexpr int life_column = 1;

const LanguageTexts life_t_title{u"print.life_time_section.life_t_title"};
const LanguageTexts life_per_year{u"print.life_time_section.life_per_year"};
const LanguageTexts life_l_life{u"print.life_time_section.life_l_life"};
const std::array<int, 5> life_filler{16, 18, 14, 14, 8};
const LanguageTexts life_u_years{u"print.life_time_section.life_u_years"};
const LanguageTexts life_l_based_on{u"print.life_time_section.life_l_based_on"};
const LanguageTexts life_l_sunlight{u"print.life_time_section.life_l_sunlight"};
const LanguageTexts life_l_vibration{u"print.life_time_section.life_l_vibration"};
const LanguageTexts life_l_coating{u"print.life_time_section.life_l_coating"};
const LanguageTexts life_l_max_temperature{u"print.life_time_section.life_l_max_temperature"};
const LanguageTexts life_l_reference{u"print.life_time_section.life_l_reference"};
const LanguageTexts life_v_reference{u"print.life_time_section.life_v_reference"};
const LanguageTexts life_u_reference{u"print.life_time_section.life_u_reference"};

QString life_text_of(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return text;
}

// A data line: the label filled to `width`, ":  ", the value filled on the left to 19, the unit.
void life_data_line(const QString &label, const QString &value, const QString &unit, int width = 41)
{
    section_line(life_column, label.leftJustified(width) + QStringLiteral(":  ") + value.rightJustified(19) + unit);
}

} // namespace

void printen_levensduur(const engineering::Origin &origin, const model::lijst1 &base,
                        const model::lijst2 &zuded, bool print)
{
    if (!print || !zuded.ageing.afdrukken)
        return;
    section_title(life_column, life_text_of(life_t_title));
    const int language = services::taal;
    QString basis;
    if (language >= 0 && language <= 4) {
        basis = QStringLiteral("(~") + services::double_to_label(base.werkelijke_werktuig_belasting, false, false, 0, 0) +
                QStringLiteral("%,") + QString::number(base.bedrijfs_uren, 'g', 15) + life_text_of(life_per_year);
        basis = basis.leftJustified(language == 2 ? 15 : 14);
    }
    const int years = sizing::bereken_levensduur(origin.module, origin.context, origin.text, base, zuded);
    if (language < 0 || language > 4)
        return;
    section_line(life_column, life_text_of(life_l_life) + basis + QString(life_filler[std::size_t(language)], QLatin1Char(' ')) +
                                  QStringLiteral(":  ") + QString::number(years).rightJustified(19) + life_text_of(life_u_years));
    section_line(life_column, life_text_of(life_l_based_on));
    life_data_line(life_text_of(life_l_sunlight), services::ja_nee_naar_tekst(zuded.ageing.erisUVstraling, 19), QString());
    life_data_line(life_text_of(life_l_vibration), services::ja_nee_naar_tekst(zuded.ageing.eristrilling, 19), QString());
    life_data_line(life_text_of(life_l_coating), services::ja_nee_naar_tekst(zuded.ageing.eriscoating, 19), QString(),
              language == 3 ? 40 : 41);
    int temperature = zuded.temp_core_maxbedrijfstemp;
    QString unit = QStringLiteral("   °C");
    if (!services::GradenCF_is_C) {
        temperature = int(std::lround(services::CtoF(temperature)));
        unit = QStringLiteral("   °F");
    }
    life_data_line(life_text_of(life_l_max_temperature), services::int_to_label(temperature, 19, 0), unit);
    life_data_line(life_text_of(life_l_reference), life_text_of(life_v_reference), life_text_of(life_u_reference));
}

} // namespace velmo::print
