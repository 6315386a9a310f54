// The frame of a list run's result text (the head and closing line of a board's result table)
// and the zuded-tray registry with its table.
#include "list/run/list_result_text.h"

#include "engineering/zuded_dimensions.h"
#include "list/run/list_export_table.h"
#include "list/walk/list_hierarchy.h"
#include "list/run/list_zuded_run.h"
#include "model/conductor_tables.h"
#include "model/list_rows.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"

#include <cmath>

namespace velmo::list {

namespace {

// Builds the result text of a list run by appending finished lines to the one list the run holds,
// and keeps the tray registry that feeds the closing tray table. The registry has to be read from
// the grid before rows are added to it, because a row adds its zuded only to trays already
// registered. Clearing the sums keeps the tray names, so a new run can fill the same registry
// again. Printing converts the summed millimetres to centimetres and leaves the registry
// unchanged.
const QString kop_boven = QStringLiteral("╒════════════════╤════════════════════════════════════════════════════════════════════════════╕");
// The sizes' unit is the active size series' (mm², AWG, SWG), as the export's title row has it;
// it keeps the five characters of its column.
QString kop_eenheden()
{
    // A shorter unit is padded and a longer one cut to five characters; any other width would push
    // the right-hand border out of line with the frame.
    const QString eenheid = (u'[' + model::conductor_tables().sizes.mm2AWG_caption + u']').leftJustified(5, u' ', true);
    return QStringLiteral("│                │   [V]   [kW]        [A]   [kA]  [m]    %     %         ") + eenheid
        + QStringLiteral("           [A] │");
}
const QString kop_tussen = QStringLiteral("╞════════════════╪════════════════════════════════════════════════════════════════════════════╡");
const QString kop_valuta = QStringLiteral("│                │                                                     EUR      [h]           │");
// The column joints stand at the same positions as those in `voet`, so a column can only be moved
// or widened in both together.
const QString kop_onder = QStringLiteral("╞════════════════╪═══════╤══════╤════╤═════╤═════╤═════╤═════╤═════╤═══════════════════╤══════╡");
const QString voet = QStringLiteral("╘════════════════╧═══════╧══════╧════╧═════╧═════╧═════╧═════╧═════╧═══════════════════╧══════╛");
const QString goten_boven = QStringLiteral("╒════════════╤═══════════════════════════════════════════════════════════════════╕");
const QString goten_eenheden = QStringLiteral("│            │      [cm2]                [cm]             [cm]           [kg/m]  │");
const QString goten_onder = QStringLiteral("╘════════════╧═══════════════════════════════════════════════════════════════════╛");

// The run writes Dutch, English or German; the other interface languages read English.
int uitvoer_taal() { return services::taal >= 0 && services::taal <= 2 ? services::taal : 1; }

QString tekst(QStringView key, const QStringList &arguments = {})
{
    return services::catalogue_text(key, uitvoer_taal(), arguments);
}

// Returns a reference to the run's own list, so everything appended through it is in the result at
// once and nothing has to be stored back.
QStringList &regels() { return list_zuded_run().resultaat; }

// The comparison key of a tray. Names that differ only after the sixth character are one tray:
// "Goot-12" and "goot-15" both give "GOOT-1".
QString goot_naam(const QString &cel) { return cel.left(6).toUpper(); }

// A sum as a whole number (half to even) right-aligned in five characters.
QString vijf(double value) { return services::StringLinksAanvullen(QString::number(std::nearbyint(value), 'f', 0), 5); }

}  // namespace

// The pointer points into the vector, so it is valid only until a tray is added or the registry is
// rebuilt.
Goot *GootRegister::zoek(const QString &cel)
{
    const QString naam = goot_naam(cel);
    for (Goot &g : goten)
        if (g.gootnr.toUpper() == naam)
            return &g;
    return nullptr;
}

void uitvoer_van_run_beginnen()
{
    ListZudedRun &run = list_zuded_run();
    run.lijst_velmo_export.leegmaken();
    run.resultaat.clear();
    run.kantlijn = print::marge_kantlijn(2);
    // Only the sums go back to 0; the trays themselves stay registered from the last reading of
    // the grid.
    reset_gootvulling();
}

void printer_script_velmo_header_zetten(const QString &kastcode, const ListCells &cells, bool lijstmodus)
{
    QStringList &r = regels();
    const QString marge1 = print::marge_kantlijn(1), marge2 = print::marge_kantlijn(2);
    r << QString();
    // The bold switches are lines of their own around the title, because a control line only
    // counts when it holds nothing else.
    if (!kastcode.isEmpty()) {
        const QString omschrijving = zoek_omschrijving_bij_kastcode(cells, kastcode);
        r << QStringLiteral("b")
          << marge2 + tekst(u"list.uitvoer.kast",
                            {kastcode, omschrijving.isEmpty() ? QString() : QStringLiteral("  (") + omschrijving + u')'})
          << QStringLiteral("/b") << QString();
    }
    if (lijstmodus && testje_of_er_meerdere_kasten_zijn(cells))
        r << QString() << marge2 + tekst(u"list.uitvoer.noot_1") << marge2 + tekst(u"list.uitvoer.noot_2")
          << marge2 + tekst(u"list.uitvoer.noot_3") << QString();
    r << marge1 + kop_boven << marge1 + tekst(u"list.uitvoer.kop") << marge1 + kop_eenheden();
    const bool prijzen = model::program_state().berekenen_incl_prijsinformatie;
    // The price head comes between the units and the closing rule, so the frame stays whole with
    // or without it.
    if (prijzen)
        r << marge1 + kop_tussen << marge1 + tekst(u"list.uitvoer.kop_prijs") << marge1 + kop_valuta;
    r << marge1 + kop_onder;
    export_titels_zetten(list_zuded_run().lijst_velmo_export, services::taal, prijzen);
}

void lijstmodus_voeding_noot(double ik_max_ka, double ik_min_ka)
{
    const QString marge2 = print::marge_kantlijn(2);
    const auto ka = [](double v) { return services::double_to_label(v, false, false, 0, 0).trimmed(); };
    QStringList &r = regels();
    r << QString();
    // The figures are filled in before the text is broken, since their length counts towards the
    // line width.
    for (const QString &regel : in_regels_van_de_tabel(tekst(u"list.uitvoer.noot_voeding_tweemaal", {ka(ik_max_ka), ka(ik_min_ka)})))
        r << marge2 + regel;
}

QStringList in_regels_van_de_tabel(const QString &tekst)
{
    constexpr qsizetype breedte = 80;
    QStringList regels;
    QString regel;
    for (const QString &woord : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word: a line of 74 characters still takes a word of 5
        // (80), but a word of 6 (81) starts a new line. A word longer than the width is not split
        // and gets a line to itself.
        if (!regel.isEmpty() && regel.size() + 1 + woord.size() > breedte) {
            regels << regel;
            regel.clear();
        }
        regel += (regel.isEmpty() ? QString() : QStringLiteral(" ")) + woord;
    }
    // The last line is still pending after the loop. An empty text leaves nothing pending and
    // gives an empty list.
    if (!regel.isEmpty())
        regels << regel;
    return regels;
}

void printer_script_velmo_footer_zetten() { regels() << print::marge_kantlijn(1) + voet; }

void goten_lezen_uit_grid(ListCells &cells)
{
    GootRegister &register_ = list_zuded_run().goten;
    // Replacing the whole registry also clears the count of zudeds without a diameter, which
    // `reset_gootvulling` does not touch.
    register_ = {};
    const int aantal = std::min(model::program_state().stringgrid_regels_aantal, model::list_rows);
    for (int row = 1; row <= aantal; ++row) {
        // Incomplete rows register no tray, and their empty route cells are left as they are.
        if (model::regel_u5_is_ingevuld(cells.table(), row) != 0)
            continue;
        for (int column : {kolom::traject1, kolom::traject2}) {
            const QString cel = cells.text(row, column);
            if (cel.isEmpty() || cel == QLatin1String(" "))
                cells.set_text(row, column, QStringLiteral("0"));
            // The cell is read again because it may just have become "0"; rows without a route
            // thus share the tray "0".
            const QString naam = cells.text(row, column);
            if (!register_.zoek(naam))
                register_.goten.push_back({naam.left(6)});
        }
    }
}

void reset_gootvulling()
{
    // Building the tray anew from its name alone puts the sums back to their default of 0.
    for (Goot &g : list_zuded_run().goten.goten)
        g = {g.gootnr};
}

void goten_vullen(RowEvaluation &e)
{
    GootRegister &register_ = list_zuded_run().goten;
    bool zonder = false;
    const double d = engineering::velmo_dikte(module_lijst, plaats_regel, e.tag, e.zlk, e.basis, zonder);
    // Counted once per zuded, before the route cells are looked at, however many trays it runs
    // through.
    if (zonder) {
        ++register_.goot_aantal_niet_berekende_velmos;
        return;
    }
    for (int column : {kolom::traject1, kolom::traject2}) {
        Goot *g = register_.zoek(e.cells.text(e.row, column));
        // No tray was registered under this name, so there is nothing to add to.
        if (!g)
            continue;
        // A zuded of 20 mm adds 400 mm² here, 20 mm to the single layer and 40 mm to the spaced
        // layer; the table shows these as 4 cm², 2 cm and 4 cm.
        g->gootvulling += d * d;
        g->gootvulling_eenlaag += d;
        g->gootvulling_eenlaag2D += 2 * d;
        g->goot_velmogewicht += engineering::velmo_gewicht(module_lijst, plaats_regel, e.tag, e.basis, e.zlk, true);
    }
}

void goten_printen()
{
    const ListZudedRun &run = list_zuded_run();
    const std::vector<Goot> &goten = run.goten.goten;
    const auto benoemd = [](const Goot &g) { return g.gootnr != QLatin1String("-"); };
    // Leaves before the page break is written, so a list without named trays gets no extra page.
    // This also holds for an empty registry, and the note on zudeds without a diameter is then
    // left out too.
    if (std::none_of(goten.begin(), goten.end(), benoemd))
        return;
    QStringList &r = regels();
    const QString &k = run.kantlijn;
    r << QStringLiteral("n") << QString() << QString() << QStringLiteral("b") << k + tekst(u"list.uitvoer.goten_titel")
      << QStringLiteral("/b") << QString();
    // The frame closes under the units: it encloses the head only, and the tray lines follow below
    // it without borders.
    r << k + goten_boven << k + tekst(u"list.uitvoer.goten_kop_1") << k + tekst(u"list.uitvoer.goten_kop_2")
      << k + goten_eenheden << k + goten_onder;
    const QString b4(4, u' '), b9(9, u' '), b12(12, u' '), b15(15, u' ');
    for (const Goot &g : goten) {
        if (!benoemd(g))
            continue;
        // Dividing by 100 turns mm² into cm² and by 10 turns mm into cm; the weight is already in
        // kg/m. The blanks between the figures place them under their heads.
        r << k + b4 + services::stringRechtsAanvullen(g.gootnr, 6) + b9 + vijf(g.gootvulling / 100) + b15
                 + vijf(g.gootvulling_eenlaag / 10) + b12 + vijf(g.gootvulling_eenlaag2D / 10) + b12
                 + vijf(g.goot_velmogewicht);
    }
    const int zonder = run.goten.goot_aantal_niet_berekende_velmos;
    if (zonder >= 1)
        r << QString() << QString() << k + tekst(u"list.uitvoer.goten_niet_berekend", {QString::number(zonder)});
}

}  // namespace velmo::list
