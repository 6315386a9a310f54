#include "print/station_schema.h"

#include <QStringList>

#include "engineering/circuit_texts.h"
#include "engineering/coupling_state.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/module_records.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/size_series.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "print/report_lines.h"
#include "print/schema_text.h"
#include "print/text_printer.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace velmo::print {

namespace {

using services::stringRechtsAanvullen;
using services::stringRechtsAfbreken;

QString blanks_as(const QString &text) { return QString(text.size(), QLatin1Char(' ')); }

// The text of a row in the print language; empty where the language has none.
QString station_word(const char16_t *key)
{
    QString text;
    text_for_print_language(LanguageTexts{key}, text);
    return text;
}

// One of four texts by the transformer count 1..4; empty outside.
QString by_count(int n, const char16_t *one, const char16_t *two, const char16_t *three, const char16_t *four)
{
    switch (n) {
    case 1: return QString::fromUtf16(one);
    case 2: return QString::fromUtf16(two);
    case 3: return QString::fromUtf16(three);
    case 4: return QString::fromUtf16(four);
    default: return QString();
    }
}

// The window whose report prints: the caller's module where it names one, the transformer window
// for the station's own report, else the window active last. A report thus draws its own supply
// whichever window the user had open before printing.
int printing_window(int module)
{
    if (module == 1 || module == 4 || module == 5)
        return module;
    return module == 0 ? 3 : model::project_globals().laatste_form_dat_aktief_was;
}

// Whether the printed circuit takes its supply from the station.
bool station_is_drawn(int window)
{
    const model::ProgramState &ps = model::program_state();
    return window == 3 || (window == 1 && ps.trafomodule_verbonden_afgaand) ||
           (window == 4 && model::data_model().stamvelmo_volgnr == 0 && ps.trafomodule_verbonden_stamvelmo[0]) ||
           (window == 5 && ps.trafomodule_verbonden_netwerk);
}

void print_mv_band(int window)
{
    const model::DataModel &dm = model::data_model();
    const model::lijst31 &rail = dm.rail;
    const model::lijst1 &ms = dm.basis_geg_MS;
    const auto line = [](const QString &text) { section_line(2, text); };
    services::ReportPrinter &printer = *services::report_printer();
    const QString mva_range = services::int_to_label(rail.netvermogen_mva_min, 0, 0) + QStringLiteral(" - ") +
                              services::int_to_label(rail.netvermogen_mva_max, 0, 0) + QStringLiteral(" MVA");
    const QString v = whole_text(ms.Unet / 1000.0) + QStringLiteral(" kV");
    const QString bar = QStringLiteral("           │   ");
    printer.set_bold(true);
    line(QStringLiteral("         ") + v);
    printer.set_bold(false);
    line(bar + station_word(u"print.station_schema.short_circuit_power") + mva_range);
    // kVA_trafo is one unit's rating: the station connects every unit, as its report's total load counts them.
    const double trafos_kva = rail.kVA_trafo * std::max(rail.aantal_trafos, 1);
    line(bar + station_word(u"print.station_schema.connected_power") +
         display_text(rail.MVA_external / 1000000.0 + trafos_kva / 1000.0) + QStringLiteral(" MVA"));
    line(bar);
    // A run without short-circuit calculation leaves no fault current: it stays blank, as the
    // circuit's Ik max below the board does, rather than reading 0.0 kA.
    line(bar + station_word(u"print.station_schema.mv_zuded") + display_text(ms.nom_stroom) + QStringLiteral(" A  ") +
         (ms.doeGeenKortsluitberekening ? QString()
                                        : largest_text(ms.kortsluitstroom_max / 1000.0) + QStringLiteral(" kA ")));
    bool error = false;
    line(QStringLiteral("           /───") +
         engineering::maak_string_van_velmo_doorsnede(3, 31, QString(), 67813, ms, dm.zlk_MS, dm.schakeling_MS, false,
                                                      error) +
         QLatin1Char(' ') + model::conductor_tables().sizes.mm2AWG_caption);
    line(bar + services::int_to_label(int(std::nearbyint(dm.zlk_MS.lengte)), 0, 0) + QStringLiteral(" m"));
    line(QStringLiteral("           │"));
    const QString d = whole_text(dm.schakeling_MS.zekering) + QStringLiteral(" A (") +
                      engineering::maak_string_van_selektiviteit(dm.schakeling_MS.selektiviteit, true, false) +
                      QLatin1Char(')');
    if (model::is_zekering(dm.schakeling_MS)) {
        line(QStringLiteral("          ┌┴┐"));
        line(QStringLiteral("         ─┼─┼─ ") + d);
        line(QStringLiteral("          └┬┘  "));
        line(QStringLiteral("           │"));
    } else {
        line(QStringLiteral("           │"));
        line(QStringLiteral("           x"));
        line(QStringLiteral("          \\ ") + d);
        line(QStringLiteral("           │"));
    }
    const int n = rail.aantal_trafos == 0 ? 1 : rail.aantal_trafos;
    if (n < 1 || n > 4)
        return;
    if (window == 1) {
        line(QStringLiteral("           │"));
        line(by_count(n, u" ──┬───────┴─────────── ", u" ──┬────┬──┴─────────── ", u" ──┬────┬──┴─┬───────── ",
                      u" ──┬────┬──┴─┬────┬──── ") +
             v);
        return;
    }
    const QString w = engineering::spanning_naar_text(ms.Unet, false, false) +
                      station_word(u"print.station_schema.board_suffix");
    printer.set_bold(true);
    line(QStringLiteral("           │"));
    line(by_count(n, u" ──┬───────┴───────── ", u" ──┬────┬──┴───────── ", u" ──┬────┬──┴─┬─────── ",
                  u" ──┬────┬──┴─┬────┬── ") +
         w + QStringLiteral("  ") + v);
    printer.set_bold(false);
}

// The short-circuit power of the network alone, when the medium-voltage part is not in use.
void print_network_power(int column)
{
    const model::lijst31 &rail = model::data_model().rail;
    section_line(2, QString());
    section_line(column, station_word(u"print.station_schema.network_power") +
                             services::int_to_label(rail.netvermogen_mva_min, 0, 0) + QStringLiteral(" - ") +
                             services::int_to_label(rail.netvermogen_mva_max, 0, 0) + QStringLiteral(" MVA"));
    section_line(2, QString());
}

// The generators on the low-voltage side form one column beside the transformer zuded.
bool lv_generator_column()
{
    const model::lijst31 &rail = model::data_model().rail;
    return !rail.GeneratorsConnectedToMS && rail.aantal_generators >= 1 &&
           model::project_globals().trafoform_generator_is_actief != 0;
}

// The generator the column's single line of zuded, length and device stands for: the first
// present one, whatever slot it holds.
int eerste_generator()
{
    const std::vector<int> generatoren = engineering::aanwezige_generatoren();
    return generatoren.empty() ? 1 : generatoren.front();
}

QString generator_label()
{
    const model::DataModel &dm = model::data_model();
    if (dm.rail.aantal_generators < 1)
        return QString();
    QString label = model::is_PV_kw(dm.schakeling_generator[eerste_generator()]) ? QStringLiteral("[S] ")
                                                                                 : QStringLiteral("(G) ");
    QStringList kva;
    for (const int k : engineering::aanwezige_generatoren())
        kva << QString::number(dm.rail.kVA_generator[k]);
    return label + kva.join(QLatin1Char('/')) + QStringLiteral(" kVA ");
}

// The transformer's own extra supply cables between the transformer zuded and the main board.
void print_transformer_extra_cables(int column, model::lijst5 &device)
{
    const auto line = [column](const QString &text) { section_line(column, text); };
    line(QStringLiteral("  ═╤═╧═  "));
    line(QStringLiteral("   │     "));
    const model::SizeSystems &sizes = model::conductor_tables().sizes;
    for (int k = 1; k <= 3; ++k) {
        model::lijst514 &cable = device.extravelmo[k];
        if (cable.lengte <= 0 || !model::check_doorsnedenr(3, 32, QString(), 2470, 1336, 0, cable.doorsnedenr, true))
            continue;
        const QString p = cable.parallel == 1 ? QString() : QString::number(cable.parallel) + QLatin1Char('x');
        line(QStringLiteral("   /─── ") + p + services::punt_naar_komma(sizes.mm2AWG_s[cable.doorsnedenr]) +
             QLatin1Char(' ') + sizes.mm2AWG_caption + QStringLiteral("  ") + QString::number(cable.lengte) +
             QStringLiteral(" m"));
    }
    line(QStringLiteral("   │     "));
    line(QStringLiteral("  ═╧═╤═  "));
    line(QStringLiteral("     │   "));
}

void print_transformer_band(int module, int column)
{
    model::DataModel &dm = model::data_model();
    const model::lijst31 &rail = dm.rail;
    const model::lijst1 &trafo = dm.basis_geg_trafo;
    const bool T = engineering::er_is_een_trafo_u3();
    const int n = rail.aantal_trafos;
    const bool counted = n >= 1 && n <= 4;
    const double dU = std::abs(double(trafo.Unet) - double(dm.basis_geg_MS.Unet));
    const bool column_drawn = lv_generator_column();
    const auto line = [column](const QString &text) { section_line(column, text); };
    // A line of the transformer band with the generator column's piece when it is drawn.
    const auto band_line = [&line, column_drawn](const QString &text, const QString &piece) {
        line(column_drawn ? text + piece : text);
    };
    // Without a transformer its pieces are blanks of their own length.
    const auto piece = [T](const QString &text) { return T ? text : blanks_as(text); };

    QString g;
    if (rail.GeneratorsConnectedToMS) {
        switch (rail.aantal_generators) {
        case 1: g = QStringLiteral("        │   "); break;
        case 2: g = QStringLiteral("        │    │  "); break;
        case 3: g = QStringLiteral("        │    │    │  "); break;
        case 4: g = QStringLiteral("        │    │    │    │ "); break;
        default: break;
        }
    }

    // 1, 2: the conductors from the medium-voltage busbar.
    QString first;
    if (!T)
        first = QString(26, QLatin1Char(' ')) + g;
    else if (counted)
        first = by_count(n, u"   │                      ", u"   │    │                 ",
                         u"   │    │    │            ", u"   │    │    │    │       ") +
                (n <= 2 ? g : QString());
    if (!T || counted)
        line(first);
    if (dU <= 2 && (!T || counted))
        line(T ? by_count(n, u"   │                      ", u"   │    │                 ",
                          u"   │    │    │            ", u"   │    │    │    │       ") +
                     g
               : first);
    // 3: the rating.
    if (T && counted) {
        const QString k = stringRechtsAanvullen(display_text(std::nearbyint(rail.kVA_trafo)) + QStringLiteral(" kVA"), 8);
        switch (n) {
        case 1: line(QStringLiteral("   │  ") + k + QStringLiteral("          ") + g); break;
        case 2: line(QStringLiteral("   │    │  ") + k + QStringLiteral("     ") + g); break;
        case 3: line(QStringLiteral("   │    │    │  ") + k + g); break;
        default: line(QStringLiteral("   │    │    │    │  ") + k); break;
        }
    }
    // 4: the primary side.
    const QString kv =
        T ? stringRechtsAanvullen(services::int_to_label(int(std::nearbyint(dm.basis_geg_MS.Unet / 1000.0)), 0, 0) +
                                      QStringLiteral(" kV"),
                                  6)
          : stringRechtsAanvullen(QStringLiteral(" "), 6);
    if (!T)
        line((dU <= 2 ? QStringLiteral("       ") + kv + QStringLiteral("          ")
                      : QStringLiteral("       ") + kv + QStringLiteral("           ")) +
             g);
    else if (counted && dU <= 2)
        line(by_count(n, u"   │  ", u"   │    │  ", u"   │    │    │  ", u"   │    │    │    │  ") + kv +
             by_count(n, u"           ", u"      ", u" ", u"") + g);
    else if (counted)
        line(by_count(n, u"  (͡) ", u"  (͡)  (͡) ", u"  (͡)  (͡)  (͡) ", u"  (͡)  (͡)  (͡)  (͡) ") + kv +
             by_count(n, u"            ", u"       ", u"  ", u"") + g);
    // 5: the secondary side and the generators' powers.
    QString vt;
    if (T)
        vt = trafo.Unet >= 9999 ? whole_text(trafo.Unet / 1000.0) + QStringLiteral(" kV")
                                : QString::number(trafo.Unet) + QStringLiteral(" V");
    const QString vt8 = stringRechtsAanvullen(vt, 8);
    const QString gl = generator_label();
    if (!T)
        line((dU <= 2 ? QStringLiteral("     ") + vt8 + QStringLiteral("                  ")
                      : QStringLiteral("      ") + vt8 + QStringLiteral("                   ")) +
             gl);
    else if (counted && dU <= 2)
        line(by_count(n, u"   │ ", u"   │    │ ", u"   │    │    │ ", u"   │    │    │    │ ") + vt8 +
             by_count(n, u"                  ", u"             ", u"        ", u"   ") + gl);
    else if (counted)
        line(by_count(n, u"  (_) ", u"  (_)  (_) ", u"  (_)  (_)  (_) ", u"  (_)  (_)  (_)  (_) ") + vt8 +
             by_count(n, u"                   ", u"              ", u"         ", u"    ") + gl);
    // 6: the marker of the generator column.
    QString m;
    if (column_drawn)
        m = QStringLiteral("             ") + (engineering::er_is_een_stepup(dm.schakeling_generator[eerste_generator()])
                                                   ? QStringLiteral("[T]")
                                                   : QStringLiteral(" │ "));
    if (!T)
        line(QStringLiteral("     ") + QStringLiteral("          ") + QStringLiteral("     ") + m);
    else if (counted)
        line(by_count(n, u"   │                ", u"   │    │           ", u"   │    │    │      ",
                      u"   │    │    │    │ ") +
             m);
    // 7, 8: the transformers joined towards their zuded.
    if (!T || counted)
        band_line(T ? by_count(n, u"   └─┐               ", u" ──┴─┬──┴───         ", u" ──┴─┬──┴────┴───    ",
                               u" ──┴─┬──┴────┴────┴──")
                    : QString(21, QLatin1Char(' ')),
                  QStringLiteral("             │"));
    band_line(piece(QStringLiteral("     │          ")), QStringLiteral("                  │"));
    // 9: the transformer circuit's own extra cables.
    if (n <= 1 && rail.aantal_generators == 0 && !rail.GeneratorsConnectedToMS && T &&
        engineering::er_is_een_extra_velmo(dm.schakeling_trafo) > 0)
        print_transformer_extra_cables(column, dm.schakeling_trafo);
    // 10: the power each transformer zuded carries.
    QString s = QStringLiteral("     │   ");
    if (T && n >= 2) {
        const double power =
            rail.trafovelmo_berekenen_per_een_trafo || dU == 0 ? rail.kVA_trafo : rail.kVA_trafo * n;
        s += QStringLiteral(" (") +
             (power < 9001 ? exponent_text(power) + QStringLiteral(" kVA")
                           : exponent_text(power / 1000.0) + QStringLiteral(" MVA")) +
             QLatin1Char(')');
    }
    band_line(piece(stringRechtsAanvullen(s, 31)), QStringLiteral("   │"));
    // 11: the transformer zuded.
    QString c;
    if (T) {
        bool error = false;
        c = engineering::maak_string_van_velmo_doorsnede(3, 32, QString(), 67824, trafo, dm.zlk_trafo,
                                                         dm.schakeling_trafo, false, error);
        if (c.size() <= 15)
            c += QLatin1Char(' ') + model::conductor_tables().sizes.mm2AWG_caption;
        if (rail.aantal_generators != 0)
            c = stringRechtsAfbreken(stringRechtsAanvullen(c, 20), 20);
        else
            c += station_word(rail.opgegevenVermogenipvTrafovermogen ? u"print.station_schema.basis_specified"
                                                                      : u"print.station_schema.basis_transformer");
    }
    const QString previous = stringRechtsAanvullen(s, 31);
    const QString zuded_line = T ? QStringLiteral("     /──── ") + c : blanks_as(previous);
    QString generator_zuded = QStringLiteral("   │");
    const int g1 = eerste_generator();
    if (rail.aantal_generators == 1) {
        bool error = false;
        generator_zuded =
            QStringLiteral("   /── ") +
            stringRechtsAfbreken(stringRechtsAanvullen(engineering::maak_string_van_velmo_doorsnede(
                                                           3, 33, QString(), 67815, dm.basis_geg_generator[g1],
                                                           dm.zlk_generator[g1], dm.schakeling_generator[g1], false,
                                                           error) +
                                                           QLatin1Char(' ') +
                                                           model::conductor_tables().sizes.mm2AWG_caption,
                                                       22),
                                 22);
    }
    band_line(zuded_line, generator_zuded);
    // 12, 13: the lengths.
    band_line(piece(QStringLiteral("     │     ") +
                    stringRechtsAfbreken(stringRechtsAanvullen(display_text(dm.zlk_trafo.lengte) + QStringLiteral(" m"), 12),
                                         12) +
                    QStringLiteral("   ")),
              QStringLiteral("        │   ") + display_text(dm.zlk_generator[g1].lengte) + QStringLiteral(" m"));
    band_line(piece(QStringLiteral("     │          ")), QStringLiteral("                  │"));
    // 14 to 17: the transformer's low-voltage device beside the generator's.
    const model::lijst5 &device = dm.schakeling_trafo;
    QString e;
    if (!column_drawn && !(module == 1 && !model::definition_globals().afgaande_voorbev_is_trafo_beveiliging) &&
        engineering::trafomodule_verbonden_een())
        e = QLatin1Char('(') + engineering::maak_string_van_selektiviteit(device.selektiviteit, true, false) +
            QLatin1Char(')');
    const QString r = T ? engineering::zekering_naar_string_incl_dubbel(device, 0) : QString();
    const bool breaker = model::is_automaat(device);
    QString device_line = piece((breaker ? QStringLiteral("     x  ") : QStringLiteral("    ┌┴┐ ")) + r +
                                QStringLiteral(" A  ") + e + QStringLiteral("      "));
    if (column_drawn) {
        const model::lijst5 &generator = dm.schakeling_generator[g1];
        device_line = stringRechtsAanvullen(device_line, 32) +
                      (model::is_automaat(generator) ? QStringLiteral("  x  ") : QStringLiteral("  _  ")) +
                      engineering::zekering_naar_string_incl_dubbel(generator, 0) + QStringLiteral(" A");
    }
    line(device_line);
    band_line(piece(breaker ? QStringLiteral("    \\           ") : QStringLiteral("   ─┼─┼─        ")),
              QStringLiteral("                 \\"));
    if (model::is_zekering(device))
        band_line(piece(QStringLiteral("    └┬┘                       ")), QStringLiteral("    │"));
    const QString wire = T ? QStringLiteral("     │") : QStringLiteral("      ");
    line(column_drawn ? stringRechtsAanvullen(wire, 32) + QStringLiteral("  │") : wire);
    // 18: the busbar's current, short-circuit currents and the drop up to the board.
    const QString values =
        display_text(rail.nom_stroom_rail) + QStringLiteral("A  ") +
        // The busbar's short-circuit current and peak are what its devices must break: rounded up.
        largest_text(rail.Ik / 1000.0) + QStringLiteral("kA  ") + largest_text(rail.Ip / 1000.0) +
        QStringLiteral("kAp  -") +
        display_text(rail.dU_trafovelmo_plus_extra_velmos_plus_ups + dm.zlk_trafo.du_over_velmo) + QLatin1Char('%');
    line((T ? QStringLiteral("     │ ") : QStringLiteral("       ")) +
         stringRechtsAfbreken(stringRechtsAanvullen(values, 28), 28));
}

// The supply a circuit not fed by the station was given, as its known short-circuit current.
QString own_supply_text(int window)
{
    const model::DataModel &dm = model::data_model();
    const model::lijst1 *base = nullptr;
    switch (window) {
    case 1: base = &dm.basis_geg_afgaand; break;
    // The trunk's supply is the trunk zuded's own (its voltage and known current), not its
    // branches': a trunk of 3×400 V feeding 230 V branches is supplied at 400 V.
    case 4: base = &dm.basis_geg_trunk[dm.stamvelmo_volgnr]; break;
    case 5: base = &dm.basis_geg_supply; break;
    default: break;
    }
    if (!base || !model::given_in_kA(*base))
        return QString();
    return display_text(base->Unet) + QStringLiteral(" V  ") + display_text(base->kortsluitvermogen_voeding_max) +
           QStringLiteral(" kA");
}

void print_main_board(int window, int column, bool coupled)
{
    const model::lijst1 &trafo = model::data_model().basis_geg_trafo;
    QString text;
    if (coupled)
        text = station_word(u"print.station_schema.main_board") + QLatin1Char(' ') +
               (trafo.Unet <= 9000 ? QString::number(trafo.Unet) + QStringLiteral(" V")
                                   : whole_text(trafo.Unet * 0.001) + QStringLiteral(" kV"));
    else
        text = own_supply_text(window);
    services::ReportPrinter &printer = *services::report_printer();
    printer.set_bold(true);
    section_line(column, (engineering::er_is_een_trafo_u3() ? QStringLiteral("═════╧════════════════════════════")
                                                            : QStringLiteral("══════════════════════════════════")) +
                             (lv_generator_column() ? QStringLiteral("╧") : QString()) + QLatin1Char(' ') + text);
    printer.set_bold(false);
}

} // namespace

void print_trafo_schema(int module, int column, double, double, bool coupled, const model::lijst1 &,
                        const model::lijst5 &)
{
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    const SchemaFont font(1.1);
    printer->set_bold(true);
    section_line(column, station_word(u"print.station_schema.heading"));
    printer->set_bold(false);
    section_line(column, QString());
    const int window = printing_window(module);
    if (station_is_drawn(window)) {
        if (engineering::er_is_een_trafo_u3()) {
            if (model::project_globals().trafoform_MS_is_actief == 1)
                print_mv_band(window);
            else
                print_network_power(column);
        }
        print_transformer_band(module, column);
    }
    print_main_board(window, column, coupled);
}

} // namespace velmo::print
