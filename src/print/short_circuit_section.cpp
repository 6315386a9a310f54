#include "print/short_circuit_section.h"

#include "engineering/zuded_type_row.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "print/report_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"

#include <cmath>

namespace velmo::print {

namespace short_circuit {

constexpr int column = 1;

const LanguageTexts l_length_calculated{"Kortsluitlengte berekend", "Shortcircuit length calculated",
                                        "Kurzschlusslänge berechnet", "Court-circuit longeur calcul",
                                        "Longitud del cortocircuito calculada", "Короткое замыкание длина рассчитанный"};
const LanguageTexts v_no{"nee", "no", "Nein", "no", "no", "нет"};
const LanguageTexts n_unknown_supply{
    "Let op, volgende bij onbekend kortsluitvermogen van de voeding",
    "Attention, following at unknown short-circuit strength of the power supply",
    "Achtung, nächste bei unbekannter Kurzschlussleistung des Netzteils",
    "Noter, que ce qui suit est avec de puissance de court-circuit inconnu de l'alimentation",
    "Tenga, lo siguiente es con una desconocido de capacidad de cortocircuito de alimentación ",
    "Attenzione, in seguito a un cortocircuito sconosciuto dell'alimentatore"};
const LanguageTexts l_dip_coupled{"Spanningsdaling bij kortsluiting", "Voltagedrop when shortcut",
                                  "Spannungseinbruch bei Kurzschl.", "Chute de tension au court-circuit",
                                  "Caída del voltaje del cortocircuito", "Caduta di tensione in caso cortocircuito"};
const LanguageTexts v_feeding_point{"(voedingspunt) ", "(feeding point) ", "(Einsp.punkt) ",
                                    "(alimentation) ", "(suministro) ", "(punto aliment) "};
const LanguageTexts l_dip_entered{"Opgegeven spanningsdaling bij kortsluit. : (voedingspunt)  ",
                                  "User entered voltagedrop when shortcirc. : (feeding point) ",
                                  "Eingegebener Sp.einbruch bei Kurzschluss : (Einsp.punkt)   ",
                                  "Spécifié chute de tension au court-c.    : (alimentation)  ",
                                  "Caída tensión especificada e.c.cortoc    : (suministro)    ",
                                  "Immissione di tensione per cortocircuito : (punto aliment) "};
const LanguageTexts l_power_entered{"Opgegeven kortsluitvermogen              : (voedingspunt) ",
                                    "User entered short circuit power         : (feedingpoint) ",
                                    "Eingegebene Kurzschlussleistung          : (Einsp.punkt)  ",
                                    "Spécifié puissance de court-circuit      : (alimentation) ",
                                    "Potencia de cortocirc. especificada      : (suministro)   ",
                                    "Immessa alimentazione in cortocircuito   : (punto aliment)"};
const LanguageTexts l_dip_at_supply{"Spanningsdaling bij kortsluiting         : (voedingspunt) ",
                                    "Voltagedrop when shortcut                : (feedingpoint) ",
                                    "Spannungseinbruch bei Kurzschl.          : (Einsp.punkt)  ",
                                    "Chute de tension au court-circuit        : (alimentation) ",
                                    "Voltagedrop cuando el acceso directo     : (feedingpoint) ",
                                    "Voltagedrop quando la scorciatoia        : (punto aliment)"};
const LanguageTexts l_distance{"Volgende gegevens bij velmoafstand", "Next data at zuded distance",
                               "Nächste Daten bei Velmoabstand", "Info suivantes à distance du varad",
                               "Siguiente info a distancia del zuded", "Prossimi dati a distanza di cavo"};
const LanguageTexts l_max{"Kortsluitstroom maximaal", "Short-circuit current maximum", "Kurzschlussstrom Maximum",
                          "Courant court-circuit maximum", "Corriente cortocircuito máxima",
                          "Corrente di cortocircuito massima"};
const LanguageTexts l_min{"Kortsluitstroom minimaal", "Short-circuit current minimum", "Kurzschlussstrom Minimum",
                          "Courant court-circuit minimum", "Corriente cortocircuito mínima",
                          "Minima corrente di cortocircuito"};
const LanguageTexts l_fault{"Foutstroom (fase-aarde)", "Fault current (phase-earth)", "Fehlerstrom (Phase-Erde)",
                            "Erreur courant (phase-terre)", "Corriente falta  (fase-tierra)",
                            "Corrente di guasto (fase-terra)"};
const LanguageTexts l_energy{"Velmodoorlaatenergie bij 0-1 sec", "Zuded pass energy  ar 0-1 sec",
                             "Velmodurchlassenergie bei 0-1 Sek", "Varad passage energie a 0-1 sec",
                             "Zuded albañal energia 0-1 sec", "кабель проходить энергия 0-1 sec"};
const LanguageTexts l_symmetric{"Grootste kortsluitstroom symmetrisch", "Largest short-circuit symmetric",
                                "Größter Kurzschlussstrom symmetrisch", "Plus grand court-circuit symétrique",
                                "Mayor cortocircuito simétrica", "Крупнейшая сим. короткого замыкания"};
const LanguageTexts l_asymmetric2{"Grootste k.stroom asymmetrisch 2 fase", "Largest s.c. asymmetric 2 phases",
                                  "Größter K.strom asymmetrisch 2 Phasen", "Plus grand c.c. asymétrique 1 phases",
                                  "Mayor c.c. asimétrica 2 phase", "Крупнейшая асим. 2 фазный"};
const LanguageTexts l_asymmetric1{"Grootste k.stroom asymmetrisch 1 fase", "Largest s.c. asymmetric 1 phase",
                                  "Größter K.strom asymmetrisch 1 Phase", "Plus grand c.c. asymétrique 1 phase",
                                  "Mayor c.c. asimétrica 1 phase", "Крупнейшая асим. 1 фация"};
const LanguageTexts l_unlimited{"Grootste kortsluitstroom onbegrensd", "Largest short-circuit unlimited",
                                "Größter Kurzschlussstrom unbegrenzt", "Plus grand court-circuit illimité",
                                "Mayor cortocircuito ilimitada", "Крупнейшая сим. короткого неограничен"};
const LanguageTexts l_back_feed{"Terugwerking van motoren op max", "Backward current of engines to max",
                                "Rückwirkung der Motoren auf max", "effet moteurs comme générateur au max",
                                "Efecto Motores como generador en max", "нв качестве работы генератора на макс"};
const LanguageTexts l_allowed{"Toegestane tijd kortsluiting", "Allowed short ciruit time", "Zulässige Kurzschlusszeit",
                              "Temps Autorisé court-circuit", "Tiempo permitido cortocircuito",
                              "Допустимое короткое замыкание"};
const LanguageTexts l_max_time{"Max. tijd kortsluiting beveiliging", "Max. short ciruit time protection",
                               "Max. Zeit Kurzschluss Schutz", "Max. sécurité temps court-circuit",
                               "Max. seguridad en el cortocircuito", "Мак. безопасность цепи времени"};
const LanguageTexts l_touch{"Veilige aanraakspanning bij kortsluiting", "Safe touch voltage at short ciruit",
                            "Sichere Berührungsspannung bei Kurzschl.", "Tension de contact sûre a court-ciruit",
                            "Tensión de contacto sicura en cortocirc.", "Tensione contatto sicura caso cortocirc."};
const LanguageTexts l_timespan{"Werkelijke max tijd kortsluiting", "Shortcircuit max timespan", "Kurzschluss Höchstdauer",
                               "Temps max réel court-circuit", "Cortocircuito max del tiempo real",
                               "Фактическое время короткого замыкания"};
const LanguageTexts l_core_temperature{"Adertemperatuur bij afschakeling", "Core temperature at shut-off",
                                       "Adertemperatur bei Abschaltung", "Température de la veine à déconnexion",
                                       "Temperatura de la vena en el cierre", nullptr};
const LanguageTexts h_series{"Tweede beveiliging in serie:", "Second protective device in series:",
                             "Zweiter Schutz in Serie:", "Deuxième protection en série:", "Segunda protección en serie:",
                             nullptr};
const LanguageTexts l_series_allowed{"- Toegestane tijd kortsluiting", "- Allowed short ciruit time",
                                     "- Zulässige Kurzschlusszeit", "- Temps Autorisé court-circuit",
                                     "- Tiempo permitido cortocircuito", nullptr};
const LanguageTexts l_series_max_time{"- Max. tijd kortsluiting beveiliging", "- Max. short ciruit time protection",
                                      "- Max. Zeit Kurzschluss Schutz", "- Max. sécurité temps court-circuit",
                                      "- Max. seguridad en el cortocircuito", nullptr};
const LanguageTexts l_series_touch{"- Aanraakspanning bij kortsluiting", "- Touch voltage at short ciruit",
                                   "- Berührungsspannung bei Kurzschluss", "- Tension de contact a court-ciruit",
                                   "- Tensión de contacto en cortocircuito", nullptr};
const LanguageTexts l_series_core_temperature{"- Adertemperatuur bij afschakeling", "- Core temperature at shut-off",
                                              "- Adertemperatur bei Abschaltung",
                                              "- Température de la veine à déconnexion",
                                              "- Temperatura de la vena en el cierre", nullptr};
const LanguageTexts l_calculated_at{"Kortsluitstroom is berekend bij vanaf", "Short-circuit current calculated at",
                                    "Kurzschlussstrom ist berechnet bei", "Courant court-circuit est calculé à",
                                    "Corriente cortocircuito se calcula a", nullptr};
const LanguageTexts n_mounting{
    "I.v.m. de kortsluitstroom is stevige bevestiging van de velmo nodig",
    "Due to the short circuit current, sufficient mounting of thencable is required",
    "I.Z.m. dem Kurzschlussstrom ist eine stabile Befestigung erforderlich",
    "A.à le courant de court-circuit, une fixation sécurisée du varad est nécessaire",
    "R.c. la corriente de cortocircuito, se requiere una sujeción segura del zuded",
    "C.с током короткого замыкания требуется надежное крепление кабеля"};

QString text_of(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return text;
}

// The standard line: the label filled to 41 characters and ":  ", the value right-aligned in
// 19, the unit.
void row(const LanguageTexts &labels, const QString &value, const QString &unit = QString())
{
    QString label;
    if (text_for_print_language(labels, label))
        section_line(column, label.leftJustified(41) + QStringLiteral(":  ") +
                                 services::StringLinksAanvullen(value, 19) + unit);
}

// A label literal that carries its own colon, followed directly by the value and unit.
void literal_row(const LanguageTexts &labels, const QString &value, const QString &unit)
{
    QString label;
    if (text_for_print_language(labels, label))
        section_line(column, label + value + unit);
}

QString number(double value, bool exponent = false, bool rounding = false, int width = 19)
{
    return services::double_to_label(value, exponent, rounding, width, 0);
}

const QString kiloamp = QStringLiteral("   [kA]");

double temperature(double celsius) { return services::GradenCF_is_C ? celsius : services::CtoF(celsius); }
QString temperature_unit() { return services::GradenCF_is_C ? QStringLiteral("   °C") : QStringLiteral("   °F"); }

// The conductor temperature a short circuit leaves when the device clears it, as calculated:
// rounded to 5 degrees, 162 °C would read as the 160 °C limit of PVC.
QString core_temperature(const model::lijst5 &device)
{
    return number(temperature(device.aanraak_veilig_afschakeltemp_berekend), true);
}

double allowed_time(const model::lijst5 &device)
{
    return device.aanraak_veilig_toegestanetijd_berekend > 0.001 ? device.aanraak_veilig_toegestanetijd_berekend
                                                                  : device.tijd_magn_vanaf;
}

double size_mm2(int nr)
{
    return nr >= 1 && nr <= model::max_size_nr ? model::conductor_tables().sizes.mm2AWG[nr] : 0.0;
}

void print_supply_lines(int module, const model::lijst1 &b, const model::lijst5 &device)
{
    const int k = b.keuze_kortsluitvermogen_voeding;
    if (k == 0)
        print_note_line(column, n_unknown_supply);
    if (k == 2 && module != 3 && module != 5) {
        if (b.kortsluit_spanningsdaling_voeding > 1.0)
            row(l_dip_coupled, text_of(v_feeding_point) + number(b.kortsluit_spanningsdaling_voeding, false, false, 0),
                QStringLiteral("   %"));
    } else if (k == 0 && module != 3 && module != 5) {
        literal_row(l_dip_entered, number(b.kortsluit_spanningsdaling_voeding, false, false, 4), QStringLiteral("   %"));
    } else if (k == 1 && module != 3) {
        const double max = b.kortsluitvermogen_voeding_max, min = b.kortsluitvermogen_voeding_min;
        const QString power = std::fabs(max - min) > 0.1
                                  ? QStringLiteral(" ") + number(min, false, false, 0) + QLatin1Char('-') +
                                        number(max, false, false, 0)
                                  : number(max, false, false, 5);
        literal_row(l_power_entered, power, kiloamp);
        const double dip = device.kortsluitvastheid_automaat > 0.001
                               ? b.kortsluitstroom_max * 100 / device.kortsluitvastheid_automaat
                               : 0.0;
        if (dip > 1.0)
            literal_row(l_dip_at_supply, number(dip, false, false, 5), QStringLiteral("   %"));
    }
}

void print_energy_line(const model::lijst2 &zuded)
{
    const model::velmotype &type = engineering::velmotype_of(zuded);
    const int language = services::taal;
    const QString insulation = language >= 0 && language <= 5 ? QString(type.isolatie_materiaal[language]) : QString();
    const double energy = zuded_withstand_energy(type.kern_materiaal, insulation, size_mm2(zuded.doorsnedenr));
    if (energy <= 0)
        return;
    // k²S² is in A²s: 1 kA²s is 10⁶ A²s, 1 MA²s is 10¹² A²s.
    const double kilo = energy / 1e6;
    if (kilo > 9999.9)
        row(l_energy, number(kilo / 1e6), QStringLiteral("   [MA²s]"));
    else
        row(l_energy, number(kilo), QStringLiteral("   [kA²s]"));
}

void print_series_device(const model::lijst5 &device, const model::lijst5 &series)
{
    QString header;
    if (!text_for_print_language(h_series, header))
        return;
    section_line(column, header.leftJustified(35));
    row(l_series_allowed, number(allowed_time(series)), seconds_unit());
    if (device.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 0.0001)
        row(l_series_max_time, number(series.afwijkende_max_kortsluittijd_doorgebruikeringesteld), seconds_unit());
    if (device.aanraak_veilig_spanning_berekend > 0.0001)
        row(l_series_touch, number(series.aanraak_veilig_spanning_berekend), QStringLiteral("   [V]"));
    row(l_series_core_temperature, core_temperature(series), temperature_unit());
}


void print_section(int module, int context, const QString &origin,
                                      const std::array<QString, 6> &titles, const model::lijst1 &b,
                                      const model::lijst2 &zuded, const model::lijst2 &route2,
                                      const model::lijst5 &device, const model::lijst5 &series)
{
    (void)origin;
    section_line(column, QString());
    const QString title = title_of_print_language(titles);
    if (!title.isEmpty())
        section_line(column, title);
    const int language = services::taal;
    if (b.doeGeenKortsluitberekening) {
        QString label;
        if (text_for_print_language(l_length_calculated, label))
            section_line(column, label.leftJustified(41) + QStringLiteral(":  ") +
                                     services::StringLinksAanvullen(text_of(v_no), language == 5 ? 20 : 19));
        return;
    }
    print_supply_lines(module, b, device);

    const double length = zuded.lengte + (zuded.dubbele_legwijze ? route2.lengte : 0.0);
    if (services::GradenCF_is_C)
        row(l_distance, number(length), QStringLiteral("   [m]"));
    else
        row(l_distance, number(services::m_to_ft(length)), QStringLiteral("   ft"));
    row(l_max, number(b.kortsluitstroom_max / 1000), kiloamp);
    row(l_min, number(b.kortsluitstroom_min / 1000), kiloamp);
    row(l_fault, number(b.kortsluitstroom_foutstroom / 1000), kiloamp);
    print_energy_line(zuded);
    if (b.fasen_is_3) {
        row(l_symmetric, number(b.kortsluitstroom_max_symmetrisch / 1000), kiloamp);
        row(l_asymmetric2, number(b.kortsluitstroom_max_asymmetrisch_2 / 1000), kiloamp);
        row(l_asymmetric1, number(b.kortsluitstroom_max_asymmetrisch_1 / 1000), kiloamp);
    }
    row(l_unlimited, number(b.kortsluitstroom_max_onbegrensd / 1000), kiloamp);
    row(l_back_feed,
        module == 3 && context == 32 ? number(model::program_state().terugwerking) : QStringLiteral("0"),
        QStringLiteral("   x"));
    row(l_allowed, number(allowed_time(device)), seconds_unit());
    if (device.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 0.0001)
        row(l_max_time, number(device.afwijkende_max_kortsluittijd_doorgebruikeringesteld), seconds_unit());
    if (device.aanraak_veilig_spanning_berekend > 0.0001)
        row(l_touch, number(device.aanraak_veilig_spanning_berekend), QStringLiteral("   [V]"));
    row(l_timespan, number(b.kortsluitstroom_afschakeltijd, true), seconds_unit());
    row(l_core_temperature, core_temperature(device), temperature_unit());
    if (device.fuse_in_serie)
        print_series_device(device, series);

    QString calculated_at = number(temperature(zuded.zlk_adertemp), true, false, 0);
    if (zuded.dubbele_legwijze)
        calculated_at += QLatin1Char('/') + number(temperature(route2.zlk_adertemp), true, false, 0);
    if (language == 5)
        section_line(column, QStringLiteral("короткого замыкания рассчитывается при: ") +
                                 services::StringLinksAanvullen(calculated_at, 19) + temperature_unit());
    else
        row(l_calculated_at, calculated_at, temperature_unit());
    if (zuded.een_aderig && size_mm2(zuded.doorsnedenr) > 50.0001)
        print_note_line(column, n_mounting);
}

} // namespace short_circuit

double zuded_withstand_energy(const QString &core_material, const QString &insulation_material, double mm2)
{
    const QString core = core_material.toUpper();
    const QString insulation = insulation_material.toUpper();
    const bool large = mm2 > 300;
    double k = 0;
    if (core == QLatin1String("CU")) {
        k = insulation == QLatin1String("PVC")      ? (large ? 103 : 115)
            : insulation == QLatin1String("PVC 90") ? (large ? 86 : 100)
            : insulation == QLatin1String("XLPE")   ? 143
                                                    : 141;
    } else if (core == QLatin1String("AL")) {
        k = insulation == QLatin1String("PVC")      ? (large ? 68 : 76)
            : insulation == QLatin1String("PVC 90") ? (large ? 57 : 66)
            : insulation == QLatin1String("XLPE")   ? 94
                                                    : 93;
    }
    return k > 0.01 ? k * k * mm2 * mm2 : 0.0;
}

void printen_gegevens_kortsluitstroom(int module, int context, const QString &origin,
                                      const std::array<QString, 6> &titles, const model::lijst1 &b,
                                      const model::lijst2 &zuded, const model::lijst2 &route2,
                                      const model::lijst5 &device, const model::lijst5 &series)
{
    short_circuit::print_section(module, context, origin, titles, b, zuded, route2, device, series);
}

} // namespace velmo::print
