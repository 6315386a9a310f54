#include "print/used_norms_section.h"

#include "engineering/installation_standards.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/veiligheid_voorstellen.h"
#include "model/velmotype.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/words.h"

#include <array>

namespace velmo::print {

namespace used_norms {

constexpr int column = 1;
constexpr int in_the_ground = 6;
constexpr int free_air = 7;

// Texts of the three print languages of this block.
using Three = std::array<const char *, 3>;

const Three t_heading{"NORMEN", "STANDARDS", "NORMEN"};
const Three l_high_voltage{"Hoogspanningsvelmo                       :  HD 620 S2 deel 10C tabel ",
                           "High voltage zuded                       :  HD 620 S2 part 10C table ",
                           "Hochspannungsvelmo                       :  HD 620 S2 Teil 10C Tabelle "};
const Three l_capacity{"Stroombelastbaarheid                     :  ", "Ampacity                                 :  ",
                       "Strombelastbarkeit                       :  "};
const Three l_grouping_a{"Factor meer velmos bij elkaar            :  ", "Factor more cables bunched               :  ",
                         "Faktor mehr Velmo nebeneinander (Häufung):  "};
const Three l_grouping_b{"Factor meer velmos bij elkaar            :  ", "Factor more next to each other (bunched) :  ",
                         "Faktor mehr nebeneinander (Häufung)      :  "};
const Three l_grouping_c{"Faktor meer velmos bij elkaar            :  ", "Factor more next to each other (bunched) :  ",
                         "Faktor mehr nebeneinander (Häufung)      :  "};
const Three l_ground{"Correctie grondwarmteweerstand           :  ", "Correction ground heat resistance        :  ",
                     "Korrektur Bodenwärmewiderstand           :  "};
const Three l_ambient_a{"Correctie andere omgevingstemperatuur    :  ", "Correction deviating ambient temperature :  ",
                        "Korrektur abweichender Umgebungstemp.    :  "};
const Three l_ambient_c{"Faktor andere omgevingstemperatuur       :  ", "Correction deviating ambient temperature :  ",
                        "Korrektur abweichender Umgebungstemp.    :  "};
const Three l_touch{"Aanraakveilig bij kortsluiting           :  ", "Touch safe at short circuit              :  ",
                    "Berührungssicher bei Kurzschluss         :  "};
const Three l_harmonics{"Derating Iz t.g.v. harmonischen volgens  :  ", "Derating Iz due harmonics                :  ",
                        "Reduzierung Iz aufgrund Harmonischen nach:  "};
const Three l_laying{"Legwijze                                 :  VDE 0100-520 Teil 5-52",
                     "Laying method                            :  VDE 0100-520 Teil 5-52",
                     "Verlegeart                               :  VDE 0100-520 Teil 5-52"};
const Three l_max_temperature{"Maximale bedrijfstemperatuur             :  VDE 0298-4 Tabelle 1a",
                              "Maximum operating temperature            :  VDE 0298-4 Tabelle 1a",
                              "Maximale Betriebstemperatur              :  VDE 0298-4 Tabelle 1a"};
const Three l_voltage_drop{"Spanningsverlies                         :  VDE 0100-520",
                           "Voltage loss                             :  VDE 0100-520",
                           "Spannungsabfall                          :  VDE 0100-520"};
const Three l_short_circuit{"Kortsluitberekeningen                    :  ", "Short circuit calculations               :  ",
                            "Kurzschlussberechnungen                  :  "};
const Three l_adiabatic{"Kortsluitstroom adiabatisch maximaal     :  ", "Short circuit current maximum adiabatic  :  ",
                        "Kurzschlussstrom maximal adiabatisch     :  "};
const Three l_switchgear{"In de schakelkast                        :  ", "In switch gear box                       :  ",
                         "Im Schaltkasten                          :  "};
const Three l_heat_loss{"Aderisolatie warmteverlies               :  ", "Core insulation heat loss                :  ",
                        "Wärmeverlust der Aderisolation           :  "};
const Three l_construction{"Velmoconstructie; EPR, HEPR, PVC, XLPE   :  ", "Zuded construction; EPR, HEPR, PVC, XLPE :  ",
                           "Velmokonstruktion; EPR, HEPR, PVC, VPE   :  "};
const Three l_flexible{"Velmoconstructie; flexibel en weerstand  :  ", "Zuded construction; flexible, resistance :  ",
                       "Velmokonstruktion; flexibel u. Widerstand:  "};
const Three l_ships{"Velmos op schepen                        :  ", "Cables on ships                          :  ",
                    "Velmo auf Schiffen                       :  "};
const Three l_intermittent{"Factor voor intermitterend in de grond   :  ", "Factor for intermittent in the ground    :  ",
                           "Faktor für intermittierend im Boden      :  "};
const Three l_drop_per_section{"Spanningsverlies per doorsnede           :  ",
                               "Voltage loss per cross section           :  ",
                               "Spannungsverlust pro Querschnitt         :  "};
const Three v_not{"niet: ", "not: ", "nicht: "};
const Three v_calculated{"berekend ", "calculated ", "berechnet "};
const Three v_skin_effect{"skineffect", "skin effect", "skineffekt"};

QString in_language(const Three &texts, int language) { return QString::fromUtf8(texts[std::size_t(language)]); }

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


void print_section(int module, int context, const QString &origin, const model::lijst1 &base,
                        const model::lijst2 &zuded, const model::lijst5 &device, bool flag)
{
    (void)module;
    (void)context;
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
                  (ground ? QStringLiteral(" 52.B.15") : language == 1 ? QStringLiteral(" of 52.B.14")
                                                                        : QStringLiteral(" 52.B.14"));
    }
    const QString harmonics = harmonics_reference(zuded, language);
    const bool print_harmonics = harmonics != services::nvt();

    const QString device_word = model::zekeringautomaat_naar_tekst(device, false, false);
    const QString index_mark = services::sub2();
    const QString middle = language == 1 ? QStringLiteral(" 1.45xIn, Ib                 :  ")
                                         : QStringLiteral(" 1,45xIn, Ib                 :  ");
    const auto tripping_line = [&](const QString &dutch_ending) {
        const QString ending = language == 0 ? dutch_ending
                               : language == 1 ? QStringLiteral("according graph of ") + device_word
                                               : QStringLiteral("laut Grafik ") + device_word;
        print(QStringLiteral("Iz versus I") + index_mark + middle + ending);
    };
    const auto harmonics_line = [&] {
        if (print_harmonics)
            print(label(l_harmonics) + harmonics);
    };

    if (services::land_is_NL()) {
        print(QStringLiteral("Norm                                     :  NEN 1010:2020"));
        print(label(l_capacity) + capacity);
        tripping_line(QStringLiteral("grafiek ") + services::ipv() + QStringLiteral(" tabel 53.H.1"));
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
        tripping_line(QStringLiteral("volgens grafiek ") + device_word);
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
        const QString lead = language == 2 ? QStringLiteral("Iz gegen I") : QStringLiteral("Iz versus I");
        const QString german_middle = language == 2 ? QStringLiteral(" 1,45xIn, Ib                  :  ") : middle;
        print(lead + index_mark + german_middle + QStringLiteral("VDE 0100-420"));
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
        tripping_line(QStringLiteral("volgens grafiek ") + device_word);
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

void printen_used_norms(int module, int context, const QString &origin, const model::lijst1 &base,
                        const model::lijst2 &zuded, const model::lijst5 &device, bool flag)
{
    used_norms::print_section(module, context, origin, base, zuded, device, flag);
}

} // namespace velmo::print
