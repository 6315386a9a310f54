#include "print/drive_section.h"

#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "print/report_lines.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"

namespace velmo::print {

namespace {

constexpr int drive_column = 1;
const QString times_motor_current = QStringLiteral("   x Imotor");

const LanguageTexts l_ss_setting{u"print.drive_section.l_ss_setting"};
const LanguageTexts t_converter{u"print.drive_section.t_converter"};
const LanguageTexts l_fo_location{u"print.drive_section.l_fo_location"};
const LanguageTexts v_fo_shared{u"print.drive_section.v_fo_shared"};
const LanguageTexts v_fo_at_motor{u"print.drive_section.v_fo_at_motor"};
const LanguageTexts v_fo_switchboard{u"print.drive_section.v_fo_switchboard"};
const LanguageTexts l_fo_side{u"print.drive_section.l_fo_side"};
const LanguageTexts v_fo_before{u"print.drive_section.v_fo_before"};
const LanguageTexts v_fo_after_shared{u"print.drive_section.v_fo_after_shared"};
const LanguageTexts v_fo_after{u"print.drive_section.v_fo_after"};
const LanguageTexts l_fo_max_current{u"print.drive_section.l_fo_max_current"};
const LanguageTexts l_fo_overload{u"print.drive_section.l_fo_overload"};
const LanguageTexts l_fo_power_factor{u"print.drive_section.l_fo_power_factor"};
const LanguageTexts l_fo_power_factors{u"print.drive_section.l_fo_power_factors"};

QString drive_number(double value) { return services::double_to_label(value, false, false, 19, 0); }
QString drive_word(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return services::StringLinksAanvullen(text, 19);
}

} // namespace

void printen_softstarter(int module, int context, const QString &origin, const model::lijst5 &device)
{
    (void)module;
    (void)context;
    (void)origin;
    if (!model::is_softstarter(device))
        return;
    section_title(drive_column, QStringLiteral("SOFTSTARTER"));
    print_value_line(drive_column, l_ss_setting, drive_number(device.softst.ss_aanloopstroom), times_motor_current);
}

void printen_frequentieomvormer(int module, int context, const QString &origin, const model::lijst1 &base,
                                const model::lijst2 &zuded, const model::lijst5 &device, int split)
{
    (void)module;
    (void)context;
    (void)origin;
    (void)zuded;
    if (!model::is_vsd(device))
        return;
    QString title;
    text_for_print_language(t_converter, title);
    section_title(drive_column, title);
    const bool shared = model::is_vsd_achtergezamfo(device);
    const bool at_motor = model::is_vsd_naastmotor(device);
    if (split == 0) {
        print_value_line(drive_column, l_fo_location,
                         drive_word(shared ? v_fo_shared : at_motor ? v_fo_at_motor : v_fo_switchboard));
        print_value_line(drive_column, l_fo_side,
                         drive_word(at_motor && !shared ? v_fo_before : shared ? v_fo_after_shared : v_fo_after));
    }
    if (at_motor && split == 0)
        print_value_line(drive_column, l_fo_max_current, services::StringLinksAanvullen(services::nvt(), 19));
    else
        print_value_line(drive_column, l_fo_max_current, drive_number(device.freqomv.fo_kortsl_begrenzing),
                         times_motor_current);
    print_value_line(drive_column, l_fo_overload, drive_number(base.nom_stroom), QStringLiteral("   [A]"));
    if (split != 0)
        return;
    if (at_motor) {
        print_value_line(drive_column, l_fo_power_factor, drive_number(base.cosphi), QStringLiteral("   -"));
    } else {
        const QString factors = services::double_to_label(device.freqomv.fo_arbeidsfactor, false, false, 0, 0) +
                                QLatin1Char('/') + services::double_to_label(base.cosphi, false, false, 0, 0);
        print_value_line(drive_column, l_fo_power_factors, services::StringLinksAanvullen(factors, 19),
                         QStringLiteral("   -/-"));
    }
}

} // namespace velmo::print
