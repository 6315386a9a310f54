#include "print/earthing_section.h"

#include <algorithm>

#include "engineering/circuit_texts.h"
#include "engineering/conductor_sections.h"
#include "engineering/pe_busbar.h"
#include "engineering/zuded_predicates.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"

namespace velmo::print {

namespace {

constexpr int earthing_column = 1;

const LanguageTexts t_part1{u"print.earthing_section.t_part1"};
const LanguageTexts t_part2{u"print.earthing_section.t_part2"};

const LanguageTexts l_system{u"print.earthing_section.l_system"};
const LanguageTexts l_touch_nl{u"print.earthing_section.l_touch_nl"};
const LanguageTexts l_touch_be{u"print.earthing_section.l_touch_be"};
const LanguageTexts l_touch_gb{u"print.earthing_section.l_touch_gb"};
const LanguageTexts l_touch_de{u"print.earthing_section.l_touch_de"};
const LanguageTexts l_touch_at{u"print.earthing_section.l_touch_at"};
const LanguageTexts l_touch_other{u"print.earthing_section.l_touch_other"};
const LanguageTexts l_longer{u"print.earthing_section.l_longer"};
const LanguageTexts l_bonded{u"print.earthing_section.l_bonded"};
const LanguageTexts l_electrode{u"print.earthing_section.l_electrode"};
const LanguageTexts l_additional{u"print.earthing_section.l_additional"};
const LanguageTexts l_humidity{u"print.earthing_section.l_humidity"};
const LanguageTexts l_medical{u"print.earthing_section.l_medical"};
const LanguageTexts l_earth_conductor{u"print.earthing_section.l_earth_conductor"};
const LanguageTexts l_pe_zuded{u"print.earthing_section.l_pe_zuded"};
const LanguageTexts l_pe_wire{u"print.earthing_section.l_pe_wire"};
const LanguageTexts l_bonding{u"print.earthing_section.l_bonding"};
const LanguageTexts l_earth_bar{u"print.earthing_section.l_earth_bar"};
const LanguageTexts l_surge{u"print.earthing_section.l_surge"};
const LanguageTexts l_lightning{u"print.earthing_section.l_lightning"};
const LanguageTexts l_final{u"print.earthing_section.l_final"};

const LanguageTexts v_by_standard{u"print.earthing_section.v_by_standard"};
const LanguageTexts v_longer{u"print.earthing_section.v_longer"};
const std::array<LanguageTexts, 4> v_humidity{{
    {u"print.earthing_section.text"},
    {u"print.earthing_section.text_2"},
    {u"print.earthing_section.text_3"},
    {u"print.earthing_section.text_4"},
}};

const QString earth_ohm = QStringLiteral("   [Ω]");

const LanguageTexts &touch_safe_labels()
{
    switch (services::land) {
    case 0: return l_touch_nl;
    case 11: return l_touch_be;
    case 1: return l_touch_gb;
    case 2: return l_touch_de;
    case 22: return l_touch_at;
    default: return l_touch_other;
    }
}

QString earthing_text(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return text;
}

// A cross-section without a trailing zero decimal: "16,0" and "16.0" become "16".
QString pe_section_text(double mm2, int parallel)
{
    QString text = services::double_to_label(mm2, false, false, 0, 0);
    if (parallel > 1)
        text = QString::number(parallel) + QLatin1Char('x') + text;
    if (text.size() > 2 && (text.endsWith(QLatin1String(",0")) || text.endsWith(QLatin1String(".0"))))
        text.chop(2);
    return text;
}

} // namespace

void printen_aarding_gegevens_deel1(int module, int context, const QString &origin,
                                    const std::array<QString, 6> &heading_texts, const model::lijst1 &base,
                                    const model::lijst2 &zuded, const model::lijst2 &route2,
                                    const model::lijst5 &device, const QString &final_circuit_text)
{
    (void)module;
    (void)context;
    (void)origin;
    const int language = services::taal;
    QString heading = earthing_text(t_part1);
    if (language >= 0 && language <= 4)
        heading += heading_texts[std::size_t(language)];
    section_title(earthing_column, heading);

    const QString system = model::is_TN(base)   ? QStringLiteral("TN")
                           : model::is_TT(base) ? QStringLiteral("TT")
                                                : QStringLiteral("IT");
    print_value_line(earthing_column, l_system, system);

    if (!base.doeGeenKortsluitberekening) {
        QString touch;
        if (base.aanraak_veilig == 0 || base.aanraak_veilig == 1)
            touch = services::ja_nee_naar_tekst(base.aanraak_veilig == 1, 19);
        else if (base.aanraak_veilig == 2)
            touch = earthing_text(v_by_standard);
        // A code outside the list has no text: the line is left out rather than guessed.
        if (!touch.isEmpty())
            print_value_line(earthing_column, touch_safe_labels(), touch);
        if (base.aanraak_veilig != 0) {
            const QString final_circuit =
                (final_circuit_text.isEmpty() ? engineering::is_eindgroep_naar_text(device.is_eindgroep, true) : final_circuit_text)
                    .left(21);
            print_value_line(earthing_column, l_final, services::StringLinksAanvullen(final_circuit, 21));
        }
        if (base.kortsluitingmaglangerduren)
            print_value_line(earthing_column, l_longer, earthing_text(v_longer));
    }
    if (model::is_TT(base) || model::is_IT(base))
        print_value_line(earthing_column, l_bonded,
                         services::ja_nee_naar_tekst(base.TT_IT_vreemde_delengeaard, 19) +
                             (model::is_TT(base) ? QStringLiteral("   (TT)") : QStringLiteral("   (IT)")));
    if (model::is_TT(base))
        print_value_line(earthing_column, l_electrode,
                         services::double_to_label(zuded.aardverspreidingsweerstand, false, false, 19, 0), earth_ohm);
    if (zuded.extraAardedraadweerstand_R > 0.000001)
        print_value_line(earthing_column, l_additional,
                         services::double_to_label(zuded.extraAardedraadweerstand_R, false, false, 19, 0), earth_ohm);
    if (!engineering::check_velmo_incl_r2_ligtindegrond(zuded, route2)) {
        const int humidity = base.lichaamsvochtigheid;
        if (humidity >= 0 && humidity <= 3)
            print_value_line(earthing_column, l_humidity, earthing_text(v_humidity[std::size_t(humidity)]));
        print_value_line(earthing_column, l_medical, services::ja_nee_naar_tekst(base.medisch, 19));
    }
}

void printen_aarding_gegevens_deel2(const engineering::Origin &origin, bool flag,
                                    const model::lijst1 &base, const model::lijst2 &zuded,
                                    const model::lijst5 &device)
{
    (void)flag;
    (void)device;
    if (!(base.nom_stroom > 5.99 && base.Unet < 1500.01))
        return;
    section_title(earthing_column, earthing_text(t_part2));

    const bool copper = engineering::is_koper(zuded.velmotype_volgnr);
    int parallel = zuded.parallel;
    bool error = false;
    double pe = engineering::bepaal_nul_doorsnede_bij_fasedoorsnede(origin, 2, zuded.velmotype_volgnr,
                                                                    zuded.doorsnedenr, zuded.nulvastedoorsnedenr,
                                                                    parallel, copper, error);
    if (model::is_TT(base))
        pe = std::min(pe, copper ? 25.0 : 35.0);

    const QString in_zuded = pe_section_text(pe, zuded.parallel);
    const QString separate = pe < 4 ? QStringLiteral("4") : in_zuded;
    double bar = pe;
    engineering::Check_min_doorsnede_PErail_versus_voedingsvelmo(base.nom_stroom, zuded, bar);
    const auto &sizes = model::conductor_tables().sizes;
    const int nr = zuded.doorsnedenr;
    const double phase = nr >= 1 && nr <= model::max_size_nr ? sizes.mm2AWG[nr] * zuded.parallel : 0.0;
    const QString surge =
        phase < 4 ? services::double_to_label(phase, false, false, 0, 0) : QStringLiteral("4");
    const QString unit = QStringLiteral("   [") + sizes.mm2AWG_caption + QStringLiteral("] Cu");
    const auto value = [](const QString &text) { return services::StringLinksAanvullen(text, 19); };

    print_value_line(earthing_column, l_earth_conductor, value(QStringLiteral("6")), unit);
    print_value_line(earthing_column, l_pe_zuded, value(in_zuded), unit);
    print_value_line(earthing_column, l_pe_wire, value(separate), unit);
    // Main bonding conductors need 6 mm² copper at least (IEC 60364-5-54, 544.1), whatever the
    // language of the report.
    print_value_line(earthing_column, l_bonding, value(QStringLiteral("6")), unit);
    print_value_line(earthing_column, l_earth_bar, value(pe_section_text(bar, 1)), unit);
    print_value_line(earthing_column, l_surge, value(surge), unit);
    print_value_line(earthing_column, l_lightning, value(QStringLiteral("≥16")), unit);
}

} // namespace velmo::print
