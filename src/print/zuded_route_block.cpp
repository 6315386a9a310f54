#include "print/zuded_route_block.h"

#include "engineering/soil_factors.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/definition_globals.h"
#include "model/lijst2.h"
#include "model/size_series.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"
#include "services/words.h"

#include <array>
#include <cmath>

namespace velmo::print {

namespace {
namespace route_lines {

constexpr int route_column = zuded_section_column;
constexpr int buried = 6;  // laying method "in the ground"

// Labels of the route lines in the print languages, and how wide each is padded (40 unless a
// language's label stands one column further left).
struct RouteLabel {
    LanguageTexts texts;
    std::array<int, 6> width{40, 40, 40, 40, 40, 40};
};

// ---- laying and grouping
const RouteLabel l_raceway{{"Legwijze", "Raceway", "Verlegeart", "Mode de pose", "Método de colocación", "Metodo di posa"}};
const RouteLabel l_configuration{
    {"Configuratie", "Configuration", "Anordnung", "Configuration", "Configuración", "Configurazione"}};
const RouteLabel l_length{{"Lengte", "Length", "Länge", "Longeur", "Longitud", "Lunghezza"}};
const RouteLabel l_together{{"Aantal velmos naast elkaar opgegeven", "Number of cables together entered",
                             "Häufung, angegeben", "Nombre d câbles côte à côte (listés)",
                             "Número d cables uno al lado del otro", "Numero di cavi specificati accanto altro"}};
const RouteLabel l_corrected{{"Naast elkaar gecorrigeerd voor parallel", "Bunched corrected for parallel",
                              "Häufung korrigiert für parallel", "Nombre de câbles corrigés",
                              "Número de cables corregidos", "Количество исправленных кабелей"}};
const RouteLabel l_ninety{{"Correctie voor parallel telt 90% mee", "Parallel correction counts just for 90 %",
                           "Parallele Korrektur zählt nur 90 %", "La correction parallèle compte pour 90 %",
                           "La corrección paralela cuenta para 90 %", "Коэффициент коррекции 10% скорректир"}};
const RouteLabel l_correction{{"Aantal velmos correctie parallel", "Bunched correction parallel", "Häufung Korrektur",
                               "Correction nombre de câbles parallèl", "Corrección de cables en paralelo",
                               "параллельная коррекция"}};
const LanguageTexts v_not_active{"niet actief", "not active", "nicht activ", "pas actif", "no activo", "не активен"};
const RouteLabel l_distance{{"Onderlinge afstand tussen de velmos", "Distance between the cables",
                             "Abstand zwischen den Velmon", "Proximité mutuelle des câbles", "Distancia entre los cables",
                             nullptr}};

// ---- the side-by-side wizard
const LanguageTexts w_heading{"Parameters berekening velmos naast elkaar",
                              "Parameters calculation number of cables together", "Parameters Berechnung Häufung",
                              "paramètres calcul câbles à côté des autres", "Parámetros cálculo cables lado del otro",
                              nullptr};
const LanguageTexts w_entered{"Werkelijk aantal velmos ingevoerd", "Actual  number of cables spcified",
                              "Tatsächliche Anzahl von Velmon", "Nombre réel de câbles", "Número real de cables", nullptr};
const LanguageTexts w_impact{"Invloed van de velmo zelf en de velmos ernaast: (nr's)",
                             "Impact of the zuded itself and the cables next to it: (nr's)",
                             "Beeinflussung des Velmos selbst und der benachbarten Velmo: (nr's)  ",
                             "Influence du varad lui-même et des câbles voisins: (nr's)  ",
                             "Influencia del propio zuded y de los cables próximos: (nr's)  ", nullptr};
const LanguageTexts w_row{"belast/gelijkt/lengte/dikte/oke", "load/simul/length/thickness/oke",
                          "Belast./gleichz/Länge/Dicke/oke", "charge/simult./longe/épaiss/oke",
                          "carga/simult/long./espesor/oke", nullptr};
const LanguageTexts w_sheaths{"Mantels hebben goede warmtegeleiding", "Sheaths good heat conductivity",
                              "Mantel gute Wärmeleitfähigkeit", "Gaines bon conduction thermique",
                              "Cubierta bonne conduction therm.", nullptr};
const LanguageTexts w_no_sheath{"velmos enkeladerig geen mantel", "Cables single core, no sheath",
                                "Velmo einadrig haben kein Mantel", "Câbles unipolaires, sans gaine",
                                "Cables unipolares, sin vaina", nullptr};
const LanguageTexts w_bundled{"Velmos zijn gebundeld ipv in laag", "Cables are bundled, not layered",
                              "Velmo sind gebündelt kein schichtn", "Câbles sont groupés non superposés",
                              "Cables están agrupados, no capas", nullptr};
const LanguageTexts w_layers{"Aantal lagen van velmos", "Number of zuded layers", "Anzahl der Velmolagen",
                             "Nombre de couches de câbles", "Número de capas de cables", nullptr};

// ---- environment, single-core arrangement and trays
const RouteLabel l_wind{{"Velmo is altijd in de wind", "Zuded is always in the wind", "Velmo liegt immer im Wind",
                         "Varad est toujours dans le vent", "Zuded siempre está en el viento",
                         "Cavo è sempre nel vento"}};
const RouteLabel l_sun{{"Velmo ligt in de volle zon", "Zuded is in full sun", "Velmo liegt in voller Sonne",
                        "Varad est en plein soleil", "Zuded está a pleno sol", "Cavo è in pieno sole"}};
const RouteLabel l_dust{{"Er ligt een flinke laag stof", "There is a large layer of dust",
                         "Es gibt eine dicke Staubschicht", "Il y a une grande couche de poussière",
                         "Hay una gran capa de polvo", "C'è un grande strato di polvere"}};
const RouteLabel l_trefoil{{"Aders in driehoek of plat vlak", "Cores in triangle or flat", "Leiter im Dreieck oder flach",
                            "Conducteurs en triangle ou à plat", "Conductores en triángulo o plano",
                            "Проводники треугольные или плоские"}};
const RouteLabel l_bundles{{"Aders bundels per 3, bundels op afstand", "Wires bundled per 3, bundles at distance",
                            "Ader gebündelt zu 3, Bündel im Abstand", "Fils groupés par 3, faisceaux à distance",
                            "Wires bundled per 3, bundles at distance", "Жилы в пачках по 3 шт., С шагом"}};
const RouteLabel l_orientation{{"Horizontaal/vertikaal gelegd", "Laid horizontally/vertically",
                                "Horizontal/vertikal verlegt", "Posé horizontalement/vertical",
                                "Colocado horizontalmente/vertical", nullptr}};
const LanguageTexts v_flat{"plat", "flat", "flach", "plat", "plano", "плоский"};
const LanguageTexts v_trefoil{"driehoek", "trefoil", "Dreieck", "triangle", "triángulo", "треугольник"};
const LanguageTexts v_vertical{"vertikaal", "vertical", "vertikal", "vertical", "vertical", nullptr};
const LanguageTexts v_horizontal{"horizontaal", "horizontal", "horizontal", "horizontalement", "horizontalmente",
                                 nullptr};
const RouteLabel l_trays_under{{"Aantal velmobanen onder de velmo", "Number of cabletrays under the zuded",
                                "Anz. der Velmopritschen unter Velmo", "Nombre de plateaux sous varad",
                                "Número de bandejas debajo zuded", nullptr}};
const RouteLabel l_trays_beside{{"Aantal velmobanen naast de velmo", "Number of cabletrays next to zuded",
                                 "Anz. der Velmopritschen neben Velmo", "Nombre de plateaux A côté d' varad",
                                 "Número de bandejas junto zuded", nullptr}};
// Spacing of the trays under: equal to, more or less than 30 cm.
const std::array<RouteLabel, 3> l_under_spacing{{
    {{"Afstand banen eronder gelijk aan 30 cm", "Distance of ways beneath equal to 30 cm",
      "Abstand Bahnen darunter gleich an 30 cm", "Distance plateaux dessous égal à 30cm",
      "Distancia telarañas debajo igual a 30cm", nullptr}},
    {{"Afstand banen eronder groter dan 30 cm", "Distance of ways beneath more than 30cm",
      "Abstand Bahnen darunter größer als 30cm", "Distance plateaux dessous supérre. 30cm",
      "Distancia telarañas debajo mayor 30cm", nullptr},
     {40, 39, 39, 39, 39, 40}},
    {{"Afstand banen  eronder kleiner dan 30cm", "Distance of ways beneath less than 30cm",
      "Abstand Bahnen darunter weniger als30cm", "Distance plateaux dessous inférieure30cm",
      "Distancia telarañas debajo inferior 30cm", nullptr},
     {39, 39, 39, 40, 40, 40}},
}};
// Spacing of the trays beside: equal to, more or less than 22 cm.
const std::array<RouteLabel, 3> l_beside_spacing{{
    {{"Afstand banen ernaast gelijk aan 22 cm", "Distance of ways next to equal to 22 cm",
      "Abstand Bahnen daneben gleich an 22 cm", "Distance plateaux à côté égal à 22 cm",
      "Distancia telarañas al lado éigual 22 cm", nullptr}},
    {{"Afstand banen ernaast groter dan 22 cm", "Distance of ways next to more than 22 cm",
      "Abstand Bahnen daneben größer als 22 cm", "Distance plateaux à côté supérieure 22cm",
      "Distancia telarañas al lado super.s 22cm", nullptr}},
    {{"Afstand banen ernaast kleiner dan 22 cm", "Distance of ways next to less than 22 cm",
      "Abstand Bahnen daneben weniger als 22 cm", "Distance plateaux à côté inférieure 22cm",
      "Distancia telarañas al lado infer. 22 cm", nullptr}},
}};
// Between the trays: free space, airflow, no airflow.
const std::array<RouteLabel, 3> l_between{{
    {{"Tussen de velmobanen is vrije lucht", "Between the cableways free space", "Zwischen den Bahnen gute Luftstrom",
      "Entre les plateaux, il y a air libre", "Entre las telarañas hay aire libre", nullptr}},
    {{"Tussen de velmobanen is luchtstroming", "Between the cableways good airflow",
      "Zwischen den Bahnen gute Luftstrom", "Entre les plateaux, il y a un flux d air",
      "Entre las telarañas hay corriente aire", nullptr}},
    {{"Tussen de velmobanen luchtstroming", "Between the cableways airflow", "Zwischen den Bahnen Luftstrom",
      "Entre les plateaux, est un flux d air", "Entre las telarañas esta corriente aire", nullptr}},
}};

// ---- soil
const RouteLabel l_soil_resistance{{"Thermische grond weerstand (20 °C)", "Thermal ground resistance (20 °C)",
                                    "Thermischer Bodenwiderstand (20 °C)", "Résistance thermique au sol (20 °C)",
                                    "Resistencia de tierra termal (20 °C)", "Тепловое сопротивление почвы (20 °C)"}};
const RouteLabel l_cyclic_5{{nullptr, nullptr, nullptr, nullptr, nullptr, "Циклического нагружения"}};
const RouteLabel l_cyclic_factor_5{{nullptr, nullptr, nullptr, nullptr, nullptr, "Циклический фактор почвы"}};
const RouteLabel l_depth{{"Velmodiepte in de grond", "Zuded depth in the soil", "Verlegertiefe im Boden",
                          "Profondeur du varad dans le sol", "Profundidad del zuded en el suelo",
                          "Глубина кабеля в почве"}};
const RouteLabel l_in_tube{{"Gelegd in een buis", "Laid in a tube", "Verlegt in einem Rohr", "Placés dans un tube",
                            "Colocado en un tubo", "Заложен в трубку в земле"}};
const RouteLabel l_hot_tubes{{"Er liggen warme buizen nabij in de grond", "There are hot tubes nearby in the ground",
                              "In der Nähe sind heiße Rohre im Boden", "Il y a plusieurs tubes avec câbles",
                              "Hay varios tubos con cables", "Есть несколько трубок с кабелями"}};
const RouteLabel l_warming{{"Rekening gehouden met grondopwarming", "Ground warming up taken into account",
                            "Aufwärmen Boden berücksichtigt", "Réchauffement du sol pris en compte",
                            "Calentamiento terre tomado en cuenta", "Разогрев грунта учтен"}};
const RouteLabel l_corrected_resistance{{"Therm. grond weerstand gecorrigeerd", "Thermal ground resistance corrected",
                                         "Therm Bodenwiderstand korrigiert", "Résistance therm au sol corrigée",
                                         "Resist. de tierra termal corregido", "Тепловое сопроти почвы исправлено"}};
const LanguageTexts t_ground_data{"Grond gegevens:", "Ground condition data:", "Bodenzustandsdaten:",
                                  "Données sur l'état du sol:", "Datos de la condición de la tierra:",
                                  "Данные о состоянии грунта:"};
const RouteLabel l_soil_upper{{"Grondsoort bovenste laag", "Soil type upper layer", "Bodenart obere Schicht",
                               "Type de sol couche supérieure", "Tipo de suelo de la capa superior",
                               "Тип почвы верхний слой"}};
const RouteLabel l_soil_under{{"Grondsoort eronder", "Soil type under upper", "Bodenart darunter",
                               "Type de sol sous-jacent", "Tipo de suelo debajo", "Вид почвы под"}};
const RouteLabel l_backfill{{"Voorzien van backfill", "Equipped with backfill", "Ausgestattet mit Verfüllung",
                             "Equipé de remblai", "Equipado con relleno", "Оборудованный засыпкой"}};
const RouteLabel l_moisture{{"Vochtigheid van de grondlaag", "Moisture of the soil layer", "Feuchtigkeit der Bodenschicht",
                             "Humidité de la couche de sol", "La humedad de la capa de suelo",
                             "Влажность почвенного слоя"}};
const RouteLabel l_rain{{"Regen frequentie", "Rain frequency", "Regenhäufigkeit", "Fréquence des pluies",
                         "La frecuencia de la lluvia", "Частота дождя"}};
const RouteLabel l_top_depth{{"Diepte bovenste grondlaag is tot", "Depth of the top soil layer is up to",
                              "Tiefe obersten Bodenschicht bis zu", "Profondeur couche supérieure atteint",
                              "Profundidad capa superior llega a", "глубина верхнего слоя достигает"}};
const RouteLabel l_cable_depth{{"Diepte velmo", "Depth cables", "Tiefe Velmo im Boden", "Profondeur du varad dans le sol",
                                "Profundidad del zuded en el suelo", "Глубина кабеля в почве"}};
const RouteLabel l_water_depth{{"Diepte grondwater", "Depth groundwater", "Tiefe Grundwasser",
                                "Profondeur des eaux souterraines", "Profundidad del agua subterránea",
                                "Глубина грунтовых вод"}};
const std::array<LanguageTexts, 8> v_soil{{
    {"humus plantaardig", "humus vegetable", "Humus, Gemüse", "humus végétal", "humus vegetal", "перегной овощной"},
    {"zand, iets organisch", "soil, something organic", "Sand, etwas organisch", "terre, quelque chose d'organique",
     "suelo, algo orgánico", "почва, что-то органическое"},
    {"zand, grof", "soil, coarse", "Sand, grob", "sol, grossier", "suelo, grueso", "почва, крупная"},
    {"zand, normaal", "soil, normal", "Sand, normal, medium, fein", "sol, normal", "suelo, normal", "почва, нормальная"},
    {"zand, medium", "soil, medium", "Sand, medium", "sol, moyen", "suelo, medio", "почва, средняя"},
    {"zand, fijn", "soil, fine", "Sand, fein", "sol, bien", "suelo, fino", "почва, мелкая"},
    {"klei", "klei", "Ton", "klei", "klei", "клей"},
    {"leem", "loam", "Lehm", "terreau", "marga", "суглинок"},
}};
const std::array<LanguageTexts, 4> v_moisture{{
    {"pendulair", "pendular", "pendulaïr", "pendulaire", "pendular", "маятниковый"},
    {"funiculair", "funicular", "funiculaïr", "funiculaire", "funicular", "фуникулер"},
    {"capilllair", "capillar", "Kapillaïr", "capillaire", "capilar", "капиллярный"},
    {"grondwater", "groundwater", "Grundwasser", "eau souterraine", "agua subterránea", "грунтовые воды"},
}};
const std::array<LanguageTexts, 3> v_rain{{
    {"het regent regelmatig", "it rains regularly", "es regnet regelmässig", "il pleut régulièrement",
     "llueve regularmente", "Регулярно идут дожди"},
    {"het regent soms", "it rains sometimes", "es regnet manchmal", "il pleut parfois", "a veces llueve",
     "Иногда идут дожди"},
    {"er zijn lange perioden van droogte", "there are long periods of drought", "s gibt lange Dürreperioden",
     "il y a de longues périodes de sécheresse", "hay largos períodos de sequía",
     "Существуют длительные периоды засухи"},
}};

const LanguageTexts l_allowed_drop{"Spanningsverlies toegestaan ingesteld", "Voltagedrop allowed set to",
                                   "Spannungsfall zulässig angegeben", "Perte de tension autorisée",
                                   "Pérdida de voltaje permitida", "Caduta tensione consentita impostata a"};

const QString three_blanks = QStringLiteral("   ");

QString in_language(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return text;
}

// A word of a coded table; a code outside it shows "-".
template <std::size_t N> QString coded_word(const std::array<LanguageTexts, N> &words, int code)
{
    if (code < 0 || code >= int(N))
        return QStringLiteral("-");
    return in_language(words[std::size_t(code)]);
}

QString padded(const QString &value) { return services::StringLinksAanvullen(value, 19); }

QString plain_number(double value) { return services::double_to_label(value, false, false, 19, 0); }

QString yes_no(bool value) { return services::ja_nee_naar_tekst(value, 19); }

class RouteLines {
public:
    explicit RouteLines(ZudedSection &state) : m_state(state) {}

    // Line prefix, the label padded to its width, separator, value padded to 19, unit.
    void line(const RouteLabel &label, const QString &value, const QString &unit = QString())
    {
        QString text;
        if (!text_for_print_language(label.texts, text))
            return;
        const int width = label.width[std::size_t(services::taal)];
        line_with_label(text.leftJustified(width), value, unit);
    }
    void line_with_label(const QString &label, const QString &value, const QString &unit = QString())
    {
        m_state.work = padded(value);
        section_line(route_column, m_state.line_prefix + label + m_state.separator + m_state.work + unit);
    }
    // A text line after the prefix; nothing where the print language has no text.
    void text_line(const LanguageTexts &texts, const QString &indent = QString())
    {
        QString text;
        if (text_for_print_language(texts, text))
            section_line(route_column, m_state.line_prefix + indent + text);
    }
    // A wizard line: two blanks and the label padded to 38 before the separator.
    void wizard_line(const LanguageTexts &texts, const QString &value)
    {
        QString text;
        if (text_for_print_language(texts, text))
            line_with_label(QStringLiteral("  ") + text.leftJustified(38), value);
    }

private:
    ZudedSection &m_state;
};

QString side_by_side_text(int count)
{
    switch (count) {
    case 21: return QStringLiteral("≥21");
    case 22: return QStringLiteral("≥40");
    case 23: return QStringLiteral("≥100");
    default: return QString::number(count);
    }
}

QString wizard_row_label(int row)
{
    if (row <= 9)
        return QString::number(row) + QStringLiteral(":  ");
    if (row <= 20)
        return QString::number(row) + QStringLiteral(": ");
    return row == 21 ? QStringLiteral("≥21:") : row == 22 ? QStringLiteral("≥40:") : QStringLiteral("≥100");
}

void side_by_side_wizard(RouteLines &lines, const model::lijst2 &route)
{
    const model::lijst240 &w = route.wizard_naast_elkaar;
    lines.text_line(w_heading);
    lines.wizard_line(w_entered, services::int_to_label(w.aantal_ingevoerd, 19, 0));
    lines.text_line(w_impact, QStringLiteral("  "));
    const QString caption = in_language(w_row).leftJustified(34);
    for (int row = 1; row <= std::min(w.aantal_keuzen, 23); ++row) {
        const QString value = QString::number(w.belasting[row]) + QLatin1Char('/') + QString::number(w.gelijktijdig[row]) +
                              QLatin1Char('/') + QString::number(w.lengte[row]) + QLatin1Char('/') +
                              QString::number(w.dikte[row]) + QLatin1Char('/') +
                              (w.ernaastcorrectberekend[row] ? QStringLiteral("OK") : QStringLiteral("NOK"));
        lines.line_with_label(QStringLiteral("  ") + wizard_row_label(row) + caption, value);
    }
    lines.wizard_line(w_sheaths, w.mantelsgeleidenwarmtegoed ? yes_no(true) : QStringLiteral("-"));
    lines.wizard_line(w_no_sheath, w.eenaderiggeenmantels ? yes_no(true) : QStringLiteral("-"));
    if (route.configuratie == 1)
        lines.wizard_line(w_bundled, yes_no(true));
    else
        lines.wizard_line(w_layers, services::int_to_label(w.meerderelagennietgebundeld, 19, 0));
}

void laying_and_grouping(ZudedSection &state, RouteLines &lines, int route_number, const model::lijst2 &route,
                         bool double_laying)
{
    const bool five = services::taal == 5;
    lines.line(l_raceway, services::StringDeleteSpacesLeftRight(engineering::legwijze_nr_naar_text(route.legwijze, 0, false)));
    if (route.legwijze != buried)
        lines.line(l_configuration,
                   services::StringDeleteSpacesLeftRight(engineering::velmoconfiguratie_nr_naar_text(route.configuratie)));

    state.label = engineering::omgevingstemperatuur_ofgrondtemperatuur_naartekst(route).leftJustified(40);
    const QString temperature = services::GradenCF_is_C
                                    ? services::int_to_label(route.temp_amb, 19, 0)
                                    : QString::number(services::CtoF(route.temp_amb), 'f', 0);
    lines.line_with_label(state.label, temperature,
                          three_blanks + (services::GradenCF_is_C ? QStringLiteral("°C") : QStringLiteral("°F")));

    if (state.results || (double_laying && route_number == 2 && state.module == 5))
        lines.line(l_length,
                   plain_number(services::GradenCF_is_C ? route.lengte : services::m_to_ft(route.lengte)),
                   QStringLiteral("   [") + services::m_ft_string() + QLatin1Char(']'));

    lines.line(l_together, side_by_side_text(route.naast_elkaar));
    if (!five && route.wizard_naast_elkaar.printen && route.naast_elkaar == route.wizard_naast_elkaar.berekend_aantal)
        side_by_side_wizard(lines, route);
    if (route.parallel > 1 && route.naast_elkaar < route.naast_elkaar_ivmparallberekend) {
        lines.line(l_corrected, services::int_to_label(route.naast_elkaar_ivmparallberekend, 19, 0), three_blanks);
        lines.line(l_ninety, yes_no(route.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren), three_blanks);
    }
    if (route.parallel > 1 && route.naast_elkaar >= route.naast_elkaar_ivmparallberekend)
        lines.line(l_correction, in_language(v_not_active), three_blanks);
    if (route.naast_elkaar > 1 || route.naast_elkaar_ivmparallberekend > 1 || route.een_aderig)
        lines.line(l_distance, engineering::maak_string_van_onderlinge_afstand(route));
}

int sign_index(int code) { return code == 0 ? 0 : code > 0 ? 1 : 2; }

void environment_and_trays(RouteLines &lines, const model::lijst2 &route)
{
    const bool above_ground = route.legwijze != buried;
    if (route.eris_altijdwind == 1 && above_ground)
        lines.line(l_wind,
                   QStringLiteral("≥") + services::double_to_label(route.eris_altijdwind_faktor * 2, false, false, 18, 0),
                   QStringLiteral("   Beaufort"));
    if (route.eris_zon == 1 && above_ground)
        lines.line(l_sun, plain_number(route.eris_zon_faktor * 1000), QStringLiteral("   [W/m²]"));
    if (route.eris_laagstof == 1 && above_ground)
        lines.line(l_dust, plain_number(route.eris_laagstof_faktor * 100), QStringLiteral("   % extra"));
    if (route.een_aderig) {
        lines.line(l_trefoil, in_language(route.platvlakgelegd ? v_flat : v_trefoil));
        lines.line(l_bundles, yes_no(route.eenaderig_bundelsopafstand > 0));
        if (above_ground)
            lines.line(l_orientation, in_language(route.vertikaalgelegd ? v_vertical : v_horizontal));
    }
    if (route.aantalbanen_eronder >= 1 || route.aantalbanen_ernaast >= 1) {
        const auto count = [](int trays) {
            return trays == 0 ? services::geen(0) : services::int_to_label(trays, 19, 0);
        };
        lines.line(l_trays_under, count(route.aantalbanen_eronder));
        lines.line(l_trays_beside, count(route.aantalbanen_ernaast));
        if (above_ground) {
            if (route.aantalbanen_eronder >= 1)
                lines.line(l_under_spacing[std::size_t(sign_index(route.aantalbanen_eronder_afstandmeerminder))],
                           yes_no(true));
            if (route.aantalbanen_ernaast >= 1)
                lines.line(l_beside_spacing[std::size_t(sign_index(route.aantalbanen_ernaast_afstandmeerminder))],
                           yes_no(true));
            const int airflow = route.aantalbanen_ernaastonder_welgeenluchtstroom;
            lines.line(l_between[std::size_t(sign_index(airflow))], yes_no(airflow >= 0));
        }
    }
}

void soil(const ZudedSection &state, RouteLines &lines, const model::lijst2 &route)
{
    const bool five = services::taal == 5;
    const QString k_m_w = QStringLiteral("   [K•m/W]");
    lines.line(l_soil_resistance, plain_number(route.grondweerstand_d), k_m_w);
    if (five) {
        lines.line(l_cyclic_5, yes_no(route.grond_intermittend_keuze > 0), QStringLiteral(" "));
        // The default factor, or the one the daily profile gives (only a profile has one to
        // work out: asked for another choice, the calculation reports a program fault).
        if (route.grond_intermittend_keuze == 1) {
            lines.line(l_cyclic_factor_5, plain_number(model::definition_globals().grond_intermittend_default));
        } else if (route.grond_intermittend_keuze == 2) {
            double factor = 1;
            engineering::bereken_tonen_en_doe_limiteren_grond_intermitterend_bedrijf(route, factor, false);
            lines.line(l_cyclic_factor_5, plain_number(factor));
        }
    }
    lines.line(l_depth, plain_number(route.grondvelmodiepte), QStringLiteral("   [m]"));
    lines.line(l_in_tube, yes_no(route.grondvelmo_is_in_buis));
    lines.line(l_hot_tubes, yes_no(route.meerderebuizenindegrond));
    lines.line(l_warming, yes_no(route.corrigerenvoorhogebedrijfstemp));
    if (state.results && route.grondweerstand_d_verhoogd > route.grondweerstand_d + 0.001)
        lines.line(l_corrected_resistance, plain_number(route.grondweerstand_d_verhoogd), k_m_w);

    const model::lijst230 &w = route.grondwaterwizard;
    if (!w.printen)
        return;
    lines.text_line(t_ground_data);
    lines.line(l_soil_upper, coded_word(v_soil, w.grondsoort_pendulair));
    lines.line(l_soil_under, coded_word(v_soil, w.grondsoort_funicu_capillair));
    // The French report names the moisture before the backfill.
    if (services::taal == 3)
        lines.line(l_moisture, coded_word(v_moisture, w.berekende_grondsoort));
    lines.line(l_backfill, yes_no(w.eris_backfill));
    if (services::taal != 3)
        lines.line(l_moisture, coded_word(v_moisture, w.berekende_grondsoort));
    lines.line(l_rain, coded_word(v_rain, w.regenval));
    const QString cm = QStringLiteral("   [cm]");
    lines.line(l_top_depth, plain_number(w.diepte_funicu_capillair), cm);
    lines.line(l_cable_depth, plain_number(w.diepte_velmos), cm);
    lines.line(l_water_depth, plain_number(w.diepte_grondwater), cm);
}

} // namespace route_lines
} // namespace

void doe_route(ZudedSection &state, int route_number, const model::lijst2 &route_record, bool double_laying)
{
    using namespace route_lines;
    model::lijst2 route = route_record;  // the check below may correct the size number of this copy only
    if (double_laying) {
        const QString description = route.dubbele_legwijze_omschr == QLatin1String("?") ||
                                            route.dubbele_legwijze_omschr == QLatin1String("-")
                                        ? QString()
                                        : QLatin1Char('(') + route.dubbele_legwijze_omschr + QLatin1Char(')');
        const int language = services::taal;
        if (language >= 0 && language <= 4)
            section_line(route_column, (language == 4 ? QStringLiteral("ruta ") : QStringLiteral("route ")) +
                                           QString::number(route_number) + QStringLiteral(":  ") + description);
    }
    set_route_layout(state, double_laying);
    RouteLines lines(state);
    laying_and_grouping(state, lines, route_number, route, double_laying);
    environment_and_trays(lines, route);
    if (engineering::check_velmo_incl_r2_ligtindegrond(route, state.route2))
        soil(state, lines, route);

    bool size_reported = false;
    if (state.results)
        size_reported = !model::check_doorsnedenr(state.module, state.context, state.work, 0, 2487, 1316,
                                                  route.doorsnedenr, true);
    if ((!state.results || size_reported) && (!double_laying || route_number == 2)) {
        QString label;
        if (text_for_print_language(l_allowed_drop, label))
            section_line(route_column, label.leftJustified(41) + QStringLiteral(":  ") +
                                           services::double_to_label(route.dumax, false, true, 19, 0) +
                                           QStringLiteral("   %"));
    }
    printen_berekende_bedrijfstemperaturen(state, route);
    // The operating temperatures follow the route's own flag; the route lines keep theirs.
    set_route_layout(state, double_laying);
}

} // namespace velmo::print
