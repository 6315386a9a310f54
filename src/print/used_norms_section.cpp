#include "print/used_norms_section.h"

#include "engineering/installation_standards.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/veiligheid_voorstellen.h"
#include "model/velmotype.h"
#include "print/report_lines.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"

#include <array>

namespace velmo::print {

namespace used_norms {

constexpr int column = 1;
constexpr int in_the_ground = 6;
constexpr int free_air = 7;

// The texts of this block: text rows of the catalogue, in the print languages 0 to 2.
using Three = LanguageTexts;

constexpr Three t_heading{u"print.used_norms.heading"};
constexpr Three l_high_voltage{u"print.used_norms.high_voltage"};
constexpr Three l_capacity{u"print.used_norms.capacity"};
constexpr Three l_grouping_a{u"print.used_norms.grouping_a"};
constexpr Three l_grouping_b{u"print.used_norms.grouping_b"};
constexpr Three l_grouping_c{u"print.used_norms.grouping_c"};
constexpr Three l_ground{u"print.used_norms.ground"};
constexpr Three l_ambient_a{u"print.used_norms.ambient_a"};
constexpr Three l_ambient_c{u"print.used_norms.ambient_c"};
constexpr Three l_touch{u"print.used_norms.touch"};
constexpr Three l_harmonics{u"print.used_norms.harmonics"};
constexpr Three l_laying{u"print.used_norms.laying"};
constexpr Three l_max_temperature{u"print.used_norms.max_temperature"};
constexpr Three l_voltage_drop{u"print.used_norms.voltage_drop"};
constexpr Three l_short_circuit{u"print.used_norms.short_circuit"};
constexpr Three l_adiabatic{u"print.used_norms.adiabatic"};
constexpr Three l_switchgear{u"print.used_norms.switchgear"};
constexpr Three l_heat_loss{u"print.used_norms.heat_loss"};
constexpr Three l_construction{u"print.used_norms.construction"};
constexpr Three l_flexible{u"print.used_norms.flexible"};
constexpr Three l_ships{u"print.used_norms.ships"};
constexpr Three l_intermittent{u"print.used_norms.intermittent"};
constexpr Three l_drop_per_section{u"print.used_norms.drop_per_section"};
constexpr Three v_not{u"print.used_norms.word_not"};
constexpr Three v_calculated{u"print.used_norms.word_calculated"};
constexpr Three v_skin_effect{u"print.used_norms.word_skin_effect"};

QString in_language(const Three &texts, int language) { return QString::fromUtf8(texts[std::size_t(language)]); }

QString in_language(QStringView key, int language, const QStringList &arguments)
{
    return services::catalogue_text(key, language, arguments);
}

void print(const QString &text) { section_line(column, text); }

struct Zuded {
    bool copper = false;
    bool aluminium = false;
    bool pvc = false;
    bool xlpe_group = false;
    QString insulation;
};

Zuded zuded_type(const model::lijst2 &zuded, int language)
{
    const model::velmotype &type = engineering::velmotype_of(zuded);
    Zuded z;
    const QString core = services::strupr(type.kern_materiaal);
    z.copper = core == QLatin1String("CU");
    z.aluminium = core == QLatin1String("AL");
    z.insulation = type.isolatie_materiaal[language];
    z.pvc = z.insulation == QLatin1String("PVC");
    for (const char *x : {"XLPE", "XLPO", "PE", "PP", "EPR"})
        z.xlpe_group = z.xlpe_group || z.insulation == QLatin1String(x);
    return z;
}

QString england_capacity(const Zuded &z, const model::lijst2 &zuded)
{
    QString code;
    if (z.copper)
        code = z.pvc ? QStringLiteral("4D") : z.xlpe_group ? QStringLiteral("4E") : QString();
    else if (z.aluminium)
        code = z.pvc ? QStringLiteral("4H") : z.xlpe_group ? QStringLiteral("4J") : QString();
    if (zuded.afgeschermd == 0)
        code += zuded.een_aderig ? QStringLiteral(" 1A") : QStringLiteral(" 2A");
    else
        code += zuded.een_aderig ? QStringLiteral(" 3A") : QStringLiteral(" 4A");
    if (zuded.naast_elkaar >= 1)
        code += QStringLiteral(", en 4C1 4C2 4C3");
    return code;
}

QString table_capacity(const Zuded &z, const model::lijst1 &base, const model::lijst2 &zuded)
{
    QString number;
    if (zuded.legwijze == free_air) {
        if (z.copper)
            number = z.pvc ? QStringLiteral("10") : z.xlpe_group ? QStringLiteral("12") : QString();
        else
            number = z.pvc ? QStringLiteral("11") : z.xlpe_group ? QStringLiteral("13") : QString();
    } else if (base.fasen_is_3) {
        number = z.pvc ? QStringLiteral("4") : z.xlpe_group ? QStringLiteral("5") : QString();
    } else {
        number = z.pvc ? QStringLiteral("2") : z.xlpe_group ? QStringLiteral("3") : QString();
    }
    return QStringLiteral("52.B.") + number;
}

QString touch_reference()
{
    switch (services::land) {
    case 0: return QStringLiteral("NEN 1010-411.3.2");
    case 11: return QStringLiteral("Arei 2.4/4.2.3.4");
    case 2: return QStringLiteral("VDE 0100-410:Abs. 411.3.2");
    case 1: return QStringLiteral("BS 7671: 411.3.2");
    default: return QStringLiteral("IEC 60364: 411.3.2");
    }
}

QString harmonics_reference(const model::lijst2 &zuded, int language)
{
    if (zuded.nul < 1)
        return engineering::eenvande_Enormen_b(zuded) ? services::nvt() : in_language(v_skin_effect, language);
    switch (services::land) {
    case 0: return QStringLiteral("NEN 1010 52.E.1");
    case 11: return QStringLiteral("IEC 60364 E.52.1");
    case 1: return QStringLiteral("BS 7671 table 4Aa");
    case 2: return QStringLiteral("VDE 0298-4 Tab B.1");
    case 3: return QStringLiteral("NFC 15100 524.2");
    case 4: return QStringLiteral("UNE 20460");
    case 15: return QStringLiteral("CEI 64-8");
    // Every other country sizes by IEC 60364-5-52, whose Annex E gives the harmonics derating.
    default: return QStringLiteral("IEC 60364 E.52.1");
    }
}


void print_section(const engineering::Origin &origin, const model::lijst1 &base,
                        const model::lijst2 &zuded, const model::lijst5 &device, bool flag)
{
    (void)origin;
    (void)flag;
    const int language = services::taal;
    if (language < 0 || language > 2)
        return;
    section_title(column, in_language(t_heading, language));
    const auto label = [&](const Three &texts) { return in_language(texts, language); };

    if (zuded.isolatie_extra || base.Unet > 2499)
        print(label(l_high_voltage) + (zuded.legwijze == in_the_ground ? QStringLiteral("7") : QStringLiteral("8")));

    const QString iec60228 = (zuded.voldoet_aan_iec60228 ? QString() : label(v_not)) + QStringLiteral("IEC 60228");
    const QString touch = touch_reference();
    const Zuded z = zuded_type(zuded, language);
    const bool ground = zuded.legwijze == in_the_ground;
    const bool grouped = zuded.naast_elkaar >= 2 || zuded.naast_elkaar_ivmparallberekend >= 2;

    QString capacity, grouping, ground_ref, ambient;
    if (services::land == 1) {
        capacity = england_capacity(z, zuded);
        grouping = QStringLiteral("Cg tables 4C1-4C5");
        ambient = QStringLiteral("Ca tables 4B1 and 4B2");
        ground_ref = QStringLiteral("IEC B.52.16");
    } else if (services::land == 2) {
        capacity = QStringLiteral("VDE 0298-4 Tabelle 3-14");
        ambient = QStringLiteral("VDE 0298-4 Tabelle 17-19");
        grouping = QStringLiteral("VDE 0298-4 Tabelle 21-25");
        ground_ref = QStringLiteral("IEC B.52.16");
    } else {
        const bool nl = services::land == 0;
        capacity = table_capacity(z, base, zuded);
        ground_ref = nl ? QStringLiteral("52.B.16") : QStringLiteral("IEC 60364 52.B.16");
        if (ground)
            grouping = nl ? QStringLiteral("52.B.18") : QStringLiteral("IEC 60364 B.52.18");
        else
            grouping = nl ? QStringLiteral("52.B.17") : QStringLiteral("IEC 60364 B.52.17");
        ambient = label(v_calculated) + services::ipv() +
                  (ground ? QStringLiteral(" 52.B.15") : in_language(u"print.used_norms.ambient_table", language, {}));
    }
    const QString harmonics = harmonics_reference(zuded, language);
    const bool print_harmonics = harmonics != services::nvt();

    const QString device_word = model::zekeringautomaat_naar_tekst(device, false, false);
    const QString index_mark = services::sub2();
    // The Dutch print of a Dutch installation names the table; every other the device's graph.
    const auto tripping_line = [&](bool dutch_table) {
        const QString ending = dutch_table && language == 0
                                   ? in_language(u"print.used_norms.graph_table", language, {services::ipv()})
                                   : in_language(u"print.used_norms.graph_of", language, {device_word});
        print(in_language(u"print.used_norms.tripping", language, {index_mark, ending}));
    };
    const auto harmonics_line = [&] {
        if (print_harmonics)
            print(label(l_harmonics) + harmonics);
        // The factor taken on Iz and the convention behind it, so that the engineer can follow it.
        if (base.fasen_is_3 && zuded.nul >= 1 && zuded.harmonischen >= 1) {
            const QString factor = services::double_to_label_opgegeven_nauwkeurig(zuded.f_harmonischen, 3, 0);
            print(in_language(engineering::eenvande_Enormen_b(zuded) ? u"print.used_norms.harmonics_bands"
                                                                      : u"print.used_norms.harmonics_linear",
                              language, {factor}));
        }
    };

    if (services::land_is_NL()) {
        print(QStringLiteral("Norm                                     :  NEN 1010:2020"));
        print(label(l_capacity) + capacity);
        tripping_line(true);
        if (grouped)
            print(label(l_grouping_a) + grouping);
        if (ground)
            print(label(l_ground) + ground_ref);
        print(label(l_ambient_a) + ambient);
        print(label(l_touch) + touch);
        harmonics_line();
    } else if (services::land_is_EN()) {
        print(QStringLiteral("Norm                                     :  BS 7671:2008"));
        print(label(l_capacity) + capacity);
        tripping_line(false);
        print(label(l_grouping_b) + grouping);
        print(label(l_ground) + ground_ref);
        print(label(l_ambient_a) + ambient);
        print(label(l_touch) + touch);
        harmonics_line();
    } else if (services::land_is_DE()) {
        print(QStringLiteral("Norm                                     :  VDE 0100/0298, IEC 60364"));
        print(label(l_laying));
        print(label(l_capacity) + capacity);
        if (language == 1) {
            print(label(l_grouping_c) + grouping);
            print(label(l_max_temperature));
        } else {
            print(label(l_max_temperature));
            print(label(l_grouping_c) + grouping);
        }
        print(label(l_ambient_c) + ambient);
        if (ground)
            print(label(l_ground) + ground_ref);
        print(in_language(u"print.used_norms.tripping_vde", language, {index_mark}));
        print(QStringLiteral("Ik versus Im                             :  VDE 0100-430"));
        print(label(l_voltage_drop));
        print(label(l_touch) + touch);
        harmonics_line();
    } else {
        print(QStringLiteral("Norm                                     :  IEC 60364-5-52/-4-43"));
        if (services::land_is_BE())
            print(QStringLiteral("                                         :  AREI:2020"));
        print(label(l_capacity) + capacity);
        if (grouped)
            print(label(l_grouping_a) + grouping);
        if (ground)
            print(label(l_ground) + ground_ref);
        tripping_line(false);
        print(label(l_touch) + touch);
        harmonics_line();
    }

    print(label(l_short_circuit) + QStringLiteral("IEC 60909"));
    print(label(l_adiabatic) + QStringLiteral("IEC 60949"));
    print(label(l_switchgear) + QStringLiteral("IEC 61439"));
    print(label(l_touch) + touch);
    print(label(l_heat_loss) + QStringLiteral("IEC 60278"));
    for (const char *x : {"EPR", "HEPR", "PVC", "XLPE", "VPE"}) {
        if (z.insulation == QLatin1String(x)) {
            print(label(l_construction) + QStringLiteral("IEC 60502"));
            break;
        }
    }
    print(label(l_flexible) + iec60228);
    if (engineering::velmotype_of(zuded).toepassing == 60)
        print(label(l_ships) + QStringLiteral("IEC 60092"));
    print(label(l_intermittent) + QStringLiteral("IEC 60853"));
    print(label(l_drop_per_section) + QStringLiteral("IEC 60288"));
}

} // namespace used_norms

void printen_used_norms(const engineering::Origin &origin, const model::lijst1 &base,
                        const model::lijst2 &zuded, const model::lijst5 &device, bool flag)
{
    used_norms::print_section(origin, base, zuded, device, flag);
}

} // namespace velmo::print
