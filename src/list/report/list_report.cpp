#include "list/report/list_report.h"

#include "engineering/circuit_texts.h"
#include "engineering/final_circuit.h"
#include "engineering/report_header.h"
#include "list/report/list_board_overviews.h"
#include "list/cells/list_cell_helpers.h"
#include "list/report/list_load_type_legend.h"
#include "list/report/list_mains_supply_pages.h"
#include "list/report/list_network_diagram.h"
#include "list/report/list_protection_texts.h"
#include "list/run/list_zuded_run.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/list_rows.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "print/dc_supply_section.h"
#include "print/drive_section.h"
#include "print/earthing_section.h"
#include "print/extra_cables_section.h"
#include "print/fire_class_section.h"
#include "print/fire_retention_section.h"
#include "print/inrush_section.h"
#include "print/load_section.h"
#include "print/motor_section.h"
#include "print/protection_device_section.h"
#include "print/report_lines.h"
#include "print/supply_point_section.h"
#include "print/text_printer.h"
#include "print/ups_stepup_section.h"
#include "print/zuded_section.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"
#include "services/words.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/trunk_print.h"

#include <map>

namespace velmo::list {

namespace {

using services::StringLinksAanvullen;
using services::stringRechtsAanvullen;
using services::stringRechtsAfbreken;

constexpr int waarde_breedte = 19;

QString woord_van(QStringView key, const QStringList &arguments = {})
{
    return services::catalogue_text(key, services::taal, arguments);
}
QString op_maat(const QString &text, int n) { return stringRechtsAfbreken(stringRechtsAanvullen(text, n), n); }

void lijn(int column, const QString &text = QString())
{
    if (services::ReportPrinter *printer = services::report_printer())
        printer->writetxtprn(column, true, text);
}

void vet(bool aan)
{
    if (services::ReportPrinter *printer = services::report_printer())
        printer->set_bold(aan);
}

void vette_lijn(int column, const QString &text)
{
    vet(true);
    lijn(column, text);
    vet(false);
}

bool pagina_zojuist_gemaakt()
{
    const print::TextPrinter *printer = print::current_text_printer();
    return printer && printer->nieuwe_pagina_zojuist_gemaakt();
}

// A new page whose page-number line stands in `column`.
void nieuwe_pagina(int column)
{
    if (services::ReportPrinter *printer = services::report_printer()) {
        printer->nieuwe_pagina_printer(1, true);
        printer->print_header_volgendepagina(column, true);
    }
}

void nieuwe_pagina_tenzij_vers(int column)
{
    if (!pagina_zojuist_gemaakt())
        nieuwe_pagina(column);
}

bool is_complete_regel(const ListCells &cells, int row) { return model::regel_u5_is_ingevuld(cells.table(), row) == 0; }

// The parameter set a row names, 0 when its cell holds no whole number in 1..2000.
int parameterset_van(const ListCells &cells, int row)
{
    bool ok = false;
    const int p = cells.text(row, kolom::param).trimmed().toInt(&ok);
    return ok && p >= 1 && p <= model::max_paramset ? p : 0;
}

// The protection type a cell names, looked up without a message; nullopt for a number that names
// no type of the table, an empty record for an empty cell.
std::optional<model::lijst5> beveiliging_van(const ListCells &cells, int row, int column)
{
    model::lijst5 device;
    const QString text = cells.text(row, column).trimmed();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("_"))
        return device;
    bool ok = false;
    device.veiligheidtype_serienr = text.toInt(&ok);
    if (!ok)
        return std::nullopt;
    const int gevraagd = device.veiligheidtype_serienr;
    // An unknown serial number takes the default type: that is no type of the row's own.
    model::veiligheidtype_serienr_naar_volgnr(5, 51, QString(), device, false);
    if (device.veiligheidtype_serienr != gevraagd || !model::veiligheidtypen().contains(device.veiligheidtype_volgnr))
        return std::nullopt;
    return device;
}

// A row the equipment list and the parameter pages print: complete, naming a parameter set in
// range and a protection type the table has.
bool regel_in_rapport(const ListCells &cells, int row)
{
    return is_complete_regel(cells, row) && parameterset_van(cells, row) > 0
           && beveiliging_van(cells, row, kolom::veiligheid).has_value();
}

bool goten_berekend()
{
    for (const Goot &goot : list_zuded_run().goten.goten)
        if (goot.gootnr != QLatin1String("-"))
            return true;
    return false;
}

bool heeft_stamvelmo(const ListCells &cells)
{
    for (int row = 1; row <= model::list_rows; ++row)
        if (rij_is_stamvelmo(cells, row) > 0)
            return true;
    return false;
}

void inhoudsopgave(const ListCells &cells, bool legenda)
{
    const model::DataModel &dm = model::data_model();
    for (int i = 0; i < 5; ++i)
        lijn(2);
    vette_lijn(2, woord_van(u"list.rapport.inhoud_kop"));
    lijn(2);
    lijn(2);
    const auto met_leegte = [](QStringView key) {
        lijn(2, woord_van(key));
        lijn(2);
    };
    lijn(2, woord_van(u"list.rapport.inhoud_schema1"));
    met_leegte(u"list.rapport.inhoud_schema2");
    met_leegte(u"list.rapport.inhoud_tabellen");
    met_leegte(u"list.rapport.inhoud_fasen");
    if (goten_berekend())
        met_leegte(u"list.rapport.inhoud_goten");
    met_leegte(u"list.rapport.inhoud_apparaten");
    if (legenda)
        met_leegte(u"list.rapport.inhoud_legenda");
    if (services::taal == 1)
        lijn(2);
    met_leegte(u"list.rapport.inhoud_parameters");
    met_leegte(u"list.rapport.inhoud_instellingen");
    met_leegte(u"list.rapport.inhoud_beveiligingen");
    met_leegte(u"list.rapport.inhoud_spanningsverliezen");
    lijn(2, woord_van(u"list.rapport.inhoud_velmos"));
    if (heeft_stamvelmo(cells)) {
        lijn(2);
        lijn(2, woord_van(u"list.rapport.inhoud_stamvelmos"));
    }
    if (model::program_state().trafomodule_verbonden_netwerk) {
        lijn(2);
        const QString pt = dm.rail.aantal_trafos >= 2 ? services::naar_meervoud() : QString();
        const QString pg = dm.rail.aantal_generators >= 2 ? services::naar_meervoud() : QString();
        if (dm.rail.aantal_trafos >= 1 && dm.rail.aantal_generators >= 1)
            lijn(2, woord_van(u"list.rapport.inhoud_trafo_gen", {pt, pg}));
        else if (dm.rail.aantal_generators >= 1)
            lijn(2, woord_van(u"list.rapport.inhoud_gen", {pg}));
        else if (dm.rail.aantal_trafos >= 1)
            lijn(2, woord_van(u"list.rapport.inhoud_trafo", {pt}));
    }
    if (dm.printinfo.print_toelichting1 && !services::notitieblok1().regels().isEmpty()) {
        lijn(2);
        lijn(2, woord_van(u"list.rapport.inhoud_toelichting"));
    }
    lijn(2);
    lijn(2, woord_van(u"list.rapport.inhoud_laatste"));
    lijn(2);
    lijn(2);
    nieuwe_pagina(0);
}

// A title of the result text: a line in capitals without figures ("MAIN PROTECTION"); a row in
// capitals names figures.
bool is_titel(const QString &regel)
{
    int letters = 0;
    for (const QChar c : regel) {
        if (c.isLower() || c.isDigit())
            return false;
        letters += c.isLetter() ? 1 : 0;
    }
    return letters >= 4;
}

void resultaattekst(const QStringList &regels)
{
    print::TextPrinter *printer = print::current_text_printer();
    for (const QString &regel : regels) {
        // A title stands on the page of the lines it heads.
        if (printer && is_titel(regel))
            printer->next_line_is_heading();
        if (regel == QLatin1String("n"))
            nieuwe_pagina(1);
        else if (regel == QLatin1String("b") || regel == QLatin1String("/b"))
            vet(regel == QLatin1String("b"));
        else if (regel == QLatin1String("u") || regel == QLatin1String("/u")) {
            if (printer)
                printer->printer_styleunderline(regel == QLatin1String("u"));
        } else
            lijn(0, regel);
    }
}

void apparatenlijst(const ListCells &cells, int regels)
{
    const model::DataModel &dm = model::data_model();
    vette_lijn(1, woord_van(u"list.rapport.apparaten_kop"));
    lijn(2);
    lijn(2);
    lijn(1);
    lijn(1, woord_van(u"list.rapport.apparaten_kolommen"));
    lijn(1, QString(92, QChar(0x2500)));
    lijn(1);
    for (int row = 1; row <= regels; ++row) {
        if (!regel_in_rapport(cells, row))
            continue;
        const QString code = cells.text(row, kolom::typical);
        const QString hoofd = code.toUpper();
        const bool verzamel = hoofd == QLatin1String("N");
        const bool reserve = hoofd == QLatin1String("R");
        QString soort = verzamel ? woord_van(u"list.rapport.apparaten_rest")
                                 : reserve ? woord_van(u"list.rapport.apparaten_reserve") : QStringLiteral(" ") + code;
        const model::lijst5 beveiliging = *beveiliging_van(cells, row, kolom::veiligheid);
        const QString naam = verzamel ? QString() : veiligheidtype_naam(beveiliging);
        QString lengte;
        if (!verzamel && !reserve) {
            double m = services::typed_number(cells.text(row, kolom::lengte)).value_or(0);
            const int p = parameterset_van(cells, row);
            if (dm.zlk_paramset[p].dubbele_legwijze)
                m += dm.zlk_paramset_r2[p].lengte;
            lengte = services::double_to_label(m, false, false, 0, 0);
        }
        lijn(1, op_maat(cells.text(row, kolom::tag), 16) + QStringLiteral(" ") + op_maat(cells.text(row, kolom::omschrijving), 20)
                    + QStringLiteral(" ") + op_maat(cells.text(row, kolom::kast), 14) + op_maat(soort, 5) + QStringLiteral(" ")
                    + op_maat(naam, 27) + QStringLiteral(" ") + op_maat(lengte, 4) + QStringLiteral("  "));
        if (verzamel)
            continue;
        if (const std::optional<model::lijst5> tweede = beveiliging_van(cells, row, kolom::veiligheid2);
            tweede && tweede->veiligheidtype_volgnr > 0)
            lijn(1, QString(58, QLatin1Char(' ')) + op_maat(veiligheidtype_naam(*tweede), 27));
    }
}

void do_afdrukken_parameters_deze_parameter(int p, const ListCells &cells, int regels, bool verbruikers)
{
    const model::DataModel &dm = model::data_model();
    const model::lijst1 &Bp = dm.basis_geg_paramset[p];
    const model::lijst2 &Kp = dm.zlk_paramset[p];
    const model::lijst2 &K2p = dm.zlk_paramset_r2[p];
    const model::lijst5 &Sp = dm.schakeling_paramset[p];
    const model::lijst5 &S2p = dm.schakeling_paramset_r2[p];
    const bool station = model::program_state().trafomodule_verbonden_netwerk;
    const QString leeg;
    print::printen_voedingspunt(5, 52, leeg, Bp, Kp, Sp, print::titles_of(u"list.rapport.voeding"), station, false);
    // A set that says no final circuit where nobody chose it leaves it to each row's load.
    print::printen_aarding_gegevens_deel1(5, 52, leeg, {}, Bp, Kp, K2p, Sp,
                                          engineering::laat_eindgroep_aan_belasting(Sp) ? engineering::eindgroep_naar_belasting_text()
                                                                                        : QString());
    bool motor = false, inschakel = false;
    for (int row = 1; row <= regels; ++row) {
        if (parameterset_van(cells, row) != p)
            continue;
        const QString &code = cells.text(row, kolom::typical);
        motor = motor || check_kolom_circuit_is_motor(code, services::taal);
        inschakel = inschakel || check_kolom_circuit_is_metinschakelstroom(code);
    }
    if (motor)
        print::printen_motor_gegevens(5, 52, leeg, Bp, Kp, Sp, false, !verbruikers);
    if (inschakel)
        print::printen_statischmetinschakel_gegevens(5, 52, leeg, Bp, Kp, Sp, false, !verbruikers);
    print::printen_overigevoeding_gegevens(5, 52, leeg, Bp, Kp, Sp, false, !verbruikers);
    print::ProtectionDeviceFlags flags;
    flags.trafomodule_verbonden = station;
    print::printen_beveiliging({5, 52, leeg}, Bp, Kp, Sp, Sp, print::titles_of(u"print.single_zuded_protection.t_device"), flags, leeg, true);
    if (Sp.fuse_in_serie)
        print::printen_beveiliging({5, 52, leeg}, Bp, Kp, S2p, S2p, print::titles_of(u"list.rapport.veiligheid_2de"),
                                   flags, leeg, false);
    print::printen_softstarter(5, 52, leeg, Sp);
    print::printen_frequentieomvormer(5, 52, leeg, Bp, Kp, Sp, 0);
    print::ZudedSectionOptions velmo;
    velmo.titles = print::titles_of(u"print.single_zuded_report.t_zuded");
    velmo.reference = 29709;
    print::printen_velmo(5, 52, leeg, Bp, Kp, K2p, Sp, velmo);
    print::printen_CPR(5, 52, QStringLiteral(" "), Kp, {});
    print::printen_functiebehoud_en_ex(5, 52, leeg, Kp, Sp);
}

void parameterset_paginas(const ListCells &cells, int regels, bool verbruikers)
{
    const model::DataModel &dm = model::data_model();
    // The tags of each set in table order.
    std::map<int, QStringList> tags;
    for (int row = 1; row <= regels; ++row)
        if (regel_in_rapport(cells, row))
            tags[parameterset_van(cells, row)] << cells.text(row, kolom::tag);
    for (const auto &[p, namen] : tags) {
        QStringList buffer{woord_van(u"list.rapport.param_tags")};
        for (const QString &tag : namen) {
            if (buffer.last().size() > 75)
                buffer << QString(30, QLatin1Char(' '));
            buffer.last() += tag + QStringLiteral(", ");
        }
        nieuwe_pagina(1);
        vet(true);
        for (const QString &regel : buffer)
            lijn(1, regel);
        if (!dm.tabel_paramsets_omschr[p].isEmpty())
            lijn(1, woord_van(u"list.rapport.param_omschrijving", {dm.tabel_paramsets_omschr[p]}));
        vet(false);
        do_afdrukken_parameters_deze_parameter(p, cells, regels, verbruikers);
    }
}

QString norm_van_het_land()
{
    if (services::land_is_BE())
        return QStringLiteral("IEC 60364/60278, AREI:2020");
    if (services::land_is_NL())
        return QStringLiteral("IEC 60364/60278, NEN 1010:2015");
    if (services::land_is_DE())
        return QStringLiteral("IEC 60364/60278, VDE 0100");
    if (services::land_is_EN())
        return QStringLiteral("IEC 60364/60278, BS 7671");
    if (services::land_is_US())
        return QStringLiteral("NEC");
    return QStringLiteral("IEC 60364/60278");
}

void algemene_instellingen()
{
    const model::DataModel &dm = model::data_model();
    const model::DefinitionGlobals &def = model::definition_globals();
    const bool station = model::program_state().trafomodule_verbonden_netwerk;
    const model::lijst1 &S = station ? dm.basis_geg_trafo : dm.basis_geg_supply;
    const QString leeg;
    print::printen_ups_en_stepuptrafo(5, 50, leeg, dm.basis_geg_supply, dm.schakeling_supply);
    print::printen_extra_velmos_opgegeven(5, 50, leeg, dm.schakeling_supply);
    vette_lijn(1, woord_van(u"list.rapport.instellingen_kop"));
    lijn(1);
    lijn(1);
    const auto regel = [](QStringView key, const QString &waarde, const QString &eenheid = QString()) {
        lijn(1, woord_van(key) + waarde + eenheid);
    };
    regel(u"list.rapport.inst_overgedimensioneerd", services::int_to_label(dm.zlk_supply.overdimensionering, waarde_breedte, 0),
          QStringLiteral("   %"));
    regel(u"list.rapport.inst_kw_sub", services::ja_nee_naar_tekst(def.calculate_mainspower_of_subdistributors, waarde_breedte));
    regel(u"list.rapport.inst_voedingsvelmo",
          services::ja_nee_naar_tekst(def.voedingsvelmominimaalzogrootalsafgaandevelmo, waarde_breedte));
    regel(u"list.rapport.inst_spanning",
          StringLinksAanvullen(engineering::maak_string_van_spanning_ivm_3of1_fase(dm.basis_geg_supply, 3, false, false, false, false),
                               waarde_breedte),
          QStringLiteral("   [V") + (S.acdc_is_ac ? QStringLiteral("AC") : QStringLiteral("DC")) + QStringLiteral("]"));
    if (S.acdc_is_ac) {
        regel(u"list.rapport.inst_frequentie", StringLinksAanvullen(QString::number(S.freq), waarde_breedte), QStringLiteral("   [Hz]"));
        regel(u"list.rapport.inst_fasen", services::int_to_label(S.fasen_is_3 ? 3 : 1, waarde_breedte, 0));
    }
    if (!S.doeGeenKortsluitberekening && model::given_in_kA(S) && !station)
        regel(u"list.rapport.inst_kortsluitsterkte",
              services::double_to_label(S.kortsluitvermogen_voeding_max, false, false, waarde_breedte, 0), QStringLiteral("   [kA]"));
    print::printen_DCvoeding(5, 51, leeg, dm.basis_geg_supply, dm.zlk_supply, dm.schakeling_supply,
                             print::titles_of(u"trunk.rapport.voedingsapparaat"));
    lijn(1, QStringLiteral("Norm                                                    :  ") + norm_van_het_land());
}

void stamvelmo_rapporten(const ListCells &cells, bool uitgebreid)
{
    model::DataModel &dm = model::data_model();
    const trunk::StamvelmoPrintOpdracht opdracht{.kosten = false, .branchomschr = true};
    for (int row = 1; row <= model::list_rows; ++row) {
        const int n = rij_is_stamvelmo(cells, row);
        if (n <= 0)
            continue;
        dm.stamvelmo_volgnr = n;
        if (services::ReportPrinter *printer = services::report_printer())
            printer->nieuwe_pagina_printer(1, true);
        const QString titel = woord_van(u"list.rapport.stam_titel", {cells.text(row, kolom::tag)});
        const trunk::PrintTrunk job(opdracht);
        bool gestopt = false;
        trunk::bereken_stamvelmo(QStringLiteral("2/2"), false, titel, !uitgebreid, false, true, gestopt);
    }
}

void laatste_pagina()
{
    if (pagina_zojuist_gemaakt())
        return;
    nieuwe_pagina(0);
    lijn(1);
    lijn(1);
    lijn(1);
    lijn(1, woord_van(u"list.rapport.laatste"));
    lijn(1);
    lijn(1);
}

// A network run walks every board: its report prints the tree of all of them, whatever board an
// output of the list (the front view, the single line) chose since; that choice is kept.
class KastenVanDeRun {
public:
    explicit KastenVanDeRun(bool netwerk) : kast_(model::data_model().kast), was_(kast_.allekasten)
    {
        if (netwerk)
            kast_.allekasten = true;
    }
    ~KastenVanDeRun() { kast_.allekasten = was_; }
    KastenVanDeRun(const KastenVanDeRun &) = delete;
    KastenVanDeRun &operator=(const KastenVanDeRun &) = delete;

private:
    model::lijst55 &kast_;
    bool was_;
};

}  // namespace

QString rapport_woord(int modus, int taal)
{
    if (modus == 51 || modus == 5111)
        return services::catalogue_text(u"list.rapport.woord_netwerk", taal);
    if (modus == 52)
        return services::catalogue_text(u"list.rapport.woord_energie", taal);
    return {};
}

QList<int> gebruikte_parametersets(const ListCells &cells, int regels)
{
    QList<int> sets;
    for (int row = 1; row <= std::min(regels, model::list_rows); ++row)
        if (regel_in_rapport(cells, row) && !sets.contains(parameterset_van(cells, row)))
            sets << parameterset_van(cells, row);
    std::sort(sets.begin(), sets.end());
    return sets;
}

void afdrukken_velmolijst_rapport(const VelmolijstRapport &rapport, const ListCells &cells, bool &stop)
{
    if (!services::report_printer())
        return;
    const bool netwerk = rapport.modus == 51;
    const bool uitgebreid = rapport.uitgebreid;
    const int regels = std::min(model::program_state().stringgrid_regels_aantal, model::list_rows);
    const model::DataModel &dm = model::data_model();
    const KastenVanDeRun kasten(netwerk);
    engineering::print_header_velmoberekening(1, true, rapport.modus, QString());
    const bool legenda = lijst_heeft_legenda_codes(cells, regels);
    if (uitgebreid)
        inhoudsopgave(cells, legenda);
    if (netwerk)
        printen_netwerk_schema(cells, rapport.r_voeding_stepup_ups_min, rapport.x_voeding_stepup_ups_min, stop);
    resultaattekst(rapport.resultaat);
    if (uitgebreid) {
        nieuwe_pagina(0);
        apparatenlijst(cells, regels);
        if (legenda) {
            nieuwe_pagina_tenzij_vers(0);
            int teller = 0;
            afdrukken_legenda_circuit(teller, 0, true, LegendaSoort::alle);
        }
    }
    if (uitgebreid && netwerk) {
        parameterset_paginas(cells, regels, legenda);
        nieuwe_pagina(1);
        algemene_instellingen();
        printen_overzichten_per_kast(cells, list_zuded_run().lijst_velmo_export, stop);
    }
    stamvelmo_rapporten(cells, uitgebreid);
    if (model::program_state().trafomodule_verbonden_netwerk)
        printen_hoofdvoeding_paginas();
    if (dm.printinfo.print_toelichting1)
        services::print_toelichting1(1, 3, true);
    if (uitgebreid)
        laatste_pagina();
    for (int i = 0; i < 4; ++i)
        lijn(1);
    engineering::print_footer_velmoberekening(1, true, 0, true);
}

}  // namespace velmo::list
