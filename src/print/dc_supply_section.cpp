#include "print/dc_supply_section.h"

#include "engineering/circuit_texts.h"
#include "model/lijst1.h"
#include "model/supply_choice.h"
#include "print/report_lines.h"
#include "services/number_text.h"
#include "services/string_helpers.h"

namespace velmo::print {

namespace {

constexpr int dc_column = 1;

const LanguageTexts l_dc_voltage{u"print.dc_supply_section.l_dc_voltage"};
const LanguageTexts l_dc_frequency{u"print.dc_supply_section.l_dc_frequency"};
const LanguageTexts l_dc_phases{u"print.dc_supply_section.l_dc_phases"};
const LanguageTexts l_dc_rated{u"print.dc_supply_section.l_dc_rated"};
const LanguageTexts l_dc_long{u"print.dc_supply_section.l_dc_long"};
const LanguageTexts p_dc_short{u"print.dc_supply_section.p_dc_short"};
const LanguageTexts w_dc_short{u"print.dc_supply_section.w_dc_short"};
const LanguageTexts p_dc_very_short{u"print.dc_supply_section.p_dc_very_short"};
const LanguageTexts w_dc_very_short{u"print.dc_supply_section.w_dc_very_short"};

QString dc_number(double value, int width) { return services::double_to_label(value, false, false, width, 0); }
const QString amps = QStringLiteral("   [A]");

// A label made at print time from its opening, the time and the time word, padded to 42.
void print_timed_line(const LanguageTexts &opening, const LanguageTexts &word, double time, double current)
{
    QString start, end;
    if (!text_for_print_language(opening, start) || !text_for_print_language(word, end))
        return;
    const QString label = services::stringRechtsAanvullen(start + dc_number(time, 0) + end, 42) + QStringLiteral(":  ");
    section_line(dc_column, label_value_unit(label, dc_number(current, 19), amps));
}

} // namespace

void printen_DCvoeding(int module, int context, const QString &origin, const model::lijst1 &base,
                       const model::lijst2 &zuded, const model::lijst5 &device,
                       const std::array<QString, 6> &titles)
{
    (void)module;
    (void)origin;
    (void)zuded;
    (void)device;
    if (!model::fed_by_dc_unit(base))
        return;
    section_title(dc_column, title_of_print_language(titles));
    if (context != 52) {
        print_value_line(dc_column, l_dc_voltage,
                         services::StringLinksAanvullen(
                             engineering::maak_string_van_spanning_ivm_3of1_fase(base, 3, false, false, false, false), 19),
                         unit_brackets(base.acdc_is_ac ? QStringLiteral("VAC") : QStringLiteral("VDC")));
        if (base.acdc_is_ac) {
            print_value_line(dc_column, l_dc_frequency, QString::number(base.freq), unit_brackets(QStringLiteral("Hz")));
            print_value_line(dc_column, l_dc_phases, QString::number(base.fasen_is_3 ? 3 : 1));
        }
    }
    // The unit's overload currents are kept as multiples of its rated current; the report
    // states them in amperes.
    const model::lijst105 &unit = base.DCvoeding;
    print_value_line(dc_column, l_dc_rated, dc_number(unit.stroom_nom, 19), amps);
    print_value_line(dc_column, l_dc_long, dc_number(unit.stroom_long * unit.stroom_nom, 19), amps);
    print_timed_line(p_dc_short, w_dc_short, unit.time_short, unit.stroom_short * unit.stroom_nom);
    print_timed_line(p_dc_very_short, w_dc_very_short, unit.time_veryshort * 1000, unit.stroom_veryshort * unit.stroom_nom);
}

} // namespace velmo::print
