// The zuded's type, cross-section, parallel cables, lengths, cores, screen, armour, DoP number and
// the cross-bonding of a medium-voltage screen.
#include "engineering/conductor_resistivity.h"
#include "engineering/conductor_sections.h"
#include "engineering/section_texts.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/data_model.h"
#include "model/velmotype.h"
#include "print/zuded_lines.h"
#include "print/zuded_properties.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"
#include "services/words.h"

namespace velmo::print {

namespace {

const LanguageTexts l_type{"Velmotype", "Zuded type", "Velmotyp", "Type de varad", "Tipo de zuded", "Tipo di cavo"};
const LanguageTexts l_busbar_type{"Rail koker type",       "Bus bar type",  "Stromschienentyp",
                                  "Type de jeu de barres", "Tipo de barra", "Tipo di condotto sbarre"};
const LanguageTexts l_section{"Doorsnede", "Cross Section", "Querschnitt", "Section", "Sección", "Sezione"};
const LanguageTexts l_section_parallel{"Doorsnede (incl. parallel)", "Cross Section (incl. parallel)",
                                       "Querschnitt inkl. parallel", "Section (parallèle incl.)",
                                       "Sección (incl. paralelo)",   "Sezione (incl. parallelo)"};
const LanguageTexts l_parallel{"velmos parallel",    "Cables parallel",     "Velmo Parallel",
                               "Câbles en parallèle", "Cables en paralelo", "Cavi in parallelo"};
const LanguageTexts v_none{"nee", "none", "nein", "aucun", "no", "нет"};
const LanguageTexts l_distance{"Velmo afstand",       "Zuded distance",    "Velmoabstand",
                               "Distance du varad",   "Distancia del zuded", "Distanza del cavo"};
const LanguageTexts l_total{"Velmolengte (totaal)",       "Zuded length (total)",       "Velmolänge (total)",
                            "Longueur du varad (totale)", "Longitud del zuded (total)", "Lunghezza del cavo (totale)"};
const LanguageTexts l_length{"Velmolengte", "Cablelength", "Velmolänge", "Longueur du câble", "Longitud del cable",
                             "Lunghezza del cavo"};
const LanguageTexts l_cores{"Enkel-/meeraderig",       "Single-/multi core", "Ein-/mehradrig",
                            "Unipolaire/multipolaire", "Single-/multi core", "Unipolare/multipolare"};
const LanguageTexts v_single{"enkel", "single", "ein", "seule", "solo", "singolo"};
const LanguageTexts v_multi{"meer", "multi", "mehr", "multi", "multi", "multi"};
const LanguageTexts t_thin_screens{"Omdat de afscherming van de enkels zeer dun is,",
                                   "Because the shields of the singles is very thin,",
                                   "Da die Schilde der Einzigaders sehr dünn ist,",
                                   "Comme les écrans des unipolaires sont minces,",
                                   "Como las pantallas de los unipolares son finas,",
                                   "Poiché gli schermi degli unipolari sono sottili,"};
const LanguageTexts l_thin_screens{"zijn deze opgeteld i.v.m. kortsluitlengte", "are these added due short circuit length",
                                   "sind diese summiert wegen Kurzsch.länge",   "ils sont additionnés (longueur c-c)",
                                   "se suman por longitud de cortocircuito",    "sono sommati per lunghezza c.to c.to"};
const LanguageTexts l_shielded{"Afgeschermd", "Shielded", "Abgeschirmt", "Blindé", "Apantallado", nullptr};
const LanguageTexts l_screen{"Afscherming netto doorsnede", "Screen net cross section",
                             "Abgeschirmung Nettoquerschnitt", "Section nette de l'écran",
                             "Sección neta de pantalla",    nullptr};
const LanguageTexts l_armoured{"Gewapend (gearmeerd)", "Armoured", "Armiert", "Armé", "Armado", nullptr};
const LanguageTexts l_dop{"DoP nummer", "DoP number", "DoP Nummer", "Numéro DoP", "Número DoP", "Номер DoP"};
const LanguageTexts l_cross_bonding{"Cross bonding of 1 zijde niet aangesl", "Cross bonding or 1 side not connected",
                                    "Querverbindung oder 1 Seite nicht ang", "Cross bonding ou 1 côté non connecté",
                                    "Cross bonding o 1 lado no conectado",   "Кросс-бондинг или 1 сторона не подкл"};

// The length of the zuded over both routes in the unit the report shows: metres, or feet when
// the unit setting is imperial. The unit text follows the same setting, so number and unit agree
// whatever cross-section series the zuded uses.
double shown_length(const ZudedSection &s)
{
    double metres = s.route1.lengte;
    if (s.route1.dubbele_legwijze)
        metres += s.route2.lengte;
    return services::GradenCF_is_C ? metres : services::m_to_ft(metres);
}

QString length_text(double length)
{
    return services::double_to_label(length, false, false, ZudedSection::value_width, 0);
}

void print_cross_section(ZudedSection &s, bool busbar)
{
    const QString text = engineering::maak_string_van_velmo_doorsnede(s.module, s.context, s.origin, 67710, s.base,
                                                                      s.route1, s.circuit, false,
                                                                      s.cross_section_error);
    const LanguageTexts &label = s.route1.parallel == 1 || busbar ? l_section : l_section_parallel;
    zuded_positioned_line(label, 42, services::StringLinksAanvullen(text, 21) + zuded_size_unit(), true);
}

void print_lengths(ZudedSection &s)
{
    const double length = shown_length(s);
    const QString unit = zuded_length_unit();
    if (s.route1.parallel != 1) {
        zuded_positioned_line(l_distance, 44, length_text(length) + unit, s.bold_length);
        double total = length * s.route1.parallel;
        if (s.route1.een_aderig)
            total = length * (engineering::tel_aantal_aders(s.route1, s.base, true) * s.route1.parallel);
        zuded_value_line(l_total, length_text(total), unit);
    } else {
        zuded_positioned_line(l_length, 44, length_text(length) + unit, s.bold_length);
    }
}

QString screen_text(ZudedSection &s)
{
    const double screen = engineering::bepaal_afscherming_doorsnede_bij_fasedoorsnede(
        s.module, s.context, s.origin, s.route1, s.route1.doorsnedenr, 3111, s.reference);
    QString text = services::double_to_label(screen, false, false, 0, 0);
    if (s.route1.parallel >= 2)
        text = QString::number(s.route1.parallel) + QLatin1Char('x') + text;
    return text;
}

} // namespace

void print_zuded_construction_lines(ZudedSection &s)
{
    const bool busbar = engineering::is_busbar(s.route1);
    const int language = services::taal;
    const model::velmotype &type = zuded_type(s);
    const QString description =
        language >= 0 && language <= 6 ? QString(type.omschr[language]) : QString();
    zuded_value_line(busbar ? l_busbar_type : l_type, description);

    if (s.results) {
        print_cross_section(s, busbar);
        if (!busbar)
            zuded_value_line(l_parallel,
                             s.route1.parallel == 1 ? zuded_text(v_none) : QString::number(s.route1.parallel));
        print_lengths(s);
    }
    if (!busbar) {
        zuded_value_line(l_cores, zuded_text(s.route1.een_aderig ? v_single : v_multi));
        if (s.route1.een_aderig && s.route1.een_aderig_afgschermd_isx3gedaan >= 1) {
            zuded_text_line(t_thin_screens);
            zuded_value_line(l_thin_screens, services::ja_nee_naar_tekst(true, 19));
        }
    }
    zuded_value_line(l_shielded, services::ja_nee_naar_tekst(engineering::is_afgeschermd(s.route1), 0));
    if (s.results && s.route1.afgeschermd >= 1)
        zuded_value_line(l_screen, screen_text(s), zuded_size_unit());
    QString literal;
    if (engineering::is_gearmeerd(s.route1)) {
        if (zuded_label(l_armoured, literal))
            zuded_line(literal + engineering::gearmeerd_naar_tekst(s.route1.gearmeerd, true));
    } else {
        zuded_value_line(l_armoured, services::nee());
    }
    const QString &dop = model::data_model().printinfo.DoPnr;
    if (!dop.isEmpty() && zuded_label(l_dop, literal))
        zuded_line(literal + dop);
    if (s.route1.afgeschermd >= 1 && s.base.Unet >= 3000)
        zuded_value_line(l_cross_bonding, services::ja_nee_naar_tekst(!s.route1.MS_afgeschermd_nietcrossbonding, 19));
}

} // namespace velmo::print
