#include "list/report/list_board_overviews.h"

#include "engineering/supply_topology.h"
#include "list/report/list_overview_lines.h"
#include "list/run/list_calculation_state.h"
#include "model/data_model.h"
#include "model/list_rows.h"
#include "model/module_records.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "print/drive_section.h"
#include "print/protection_device_section.h"
#include "print/report_lines.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"

#include <algorithm>
#include <array>

namespace velmo::list {

namespace {

using Koppen = std::array<QString, 6>;

void kastoverzicht_vet(const QString &text) { lijstrapport_regel(text, true, false); }

Koppen zes_maal(const QString &kop) { return {kop, kop, kop, kop, kop, kop}; }

// The generators of the busbar record, never more than its slots.
int generatoren_aantal() { return std::clamp(model::data_model().rail.aantal_generators, 0, model::max_generator); }

// The word for generator, with its slot's number when the station has more than one.
QString generator_naam(int l)
{
    return generatoren_aantal() == 1 ? services::generator(true)
                                     : services::generator(true) + QLatin1Char(' ') + QString::number(l);
}

bool rij_in_lijst(int r) { return r >= 1 && r <= model::max_stamvelmo; }

// The breaking capacity the device must have: more than the largest short-circuit current at the
// place it is installed (IEC 60364-4-43 434.5.1), `plaats_ka`, which lies above the current at its
// zuded's far end; a station device carries its own current at its place.
void icu_regel(const model::lijst1 &B, const model::lijst5 &S, double plaats_ka)
{
    const double ka = std::max({B.kortsluitstroom_max / 1000, S.kortsluitvastheid_automaat / 1000, plaats_ka});
    lijstrapport_regel(
        lijstrapport_woord(u"list.overzicht.icu") +
        services::StringLinksAanvullen(QStringLiteral("> ") + services::double_to_label_naar_boven(ka, false, 0, 0), 19) +
        QStringLiteral("   [kA]"));
}

// The largest current (kA) on the main board: the station's busbar, the end of the list's supply
// zuded, or the supply itself.
double hoofdkast_ka()
{
    const model::DataModel &dm = model::data_model();
    if (!model::program_state().trafomodule_verbonden_netwerk && model::project_globals().lijst_supplyvelmo_aanwezig)
        return dm.basis_geg_supply.kortsluitstroom_max / 1000;
    return bron_sterkte()[0];
}

void beveiliging_printen(int context, const model::lijst1 &B, const model::lijst2 &K, const model::lijst5 &S,
                         const Koppen &koppen, bool in_serie)
{
    print::ProtectionDeviceFlags flags;
    flags.is_voorbeveiliging = in_serie;
    flags.trafomodule_verbonden = model::program_state().trafomodule_verbonden_netwerk;
    flags.print_kastgegevens = false;
    print::printen_beveiliging({5, context, QString()}, B, K, S, S, koppen, flags, QString(), false);
}

// A supply part's device: the list's supply zuded's at the supply point, a station part's at its
// own place or, fed by given currents, at its supply point: for a generator's or the generator
// sub-distributor's zuded fed from the low-voltage busbar, the busbar with every source on it.
void voedingsdeel_beveiliging(const model::lijst1 &B, const model::lijst2 &K, const model::lijst5 &S,
                              const Koppen &koppen, bool lijst)
{
    beveiliging_printen(50, B, K, S, koppen, false);
    double plaats = 0;
    if (lijst) {
        plaats = B.kortsluitvermogen_voeding_max;
    } else if (model::given_in_kA(B)) {
        plaats = B.kortsluitvermogen_voeding_max;
        if (!model::data_model().rail.GeneratorsConnectedToMS)
            plaats = std::max(plaats, bron_sterkte()[0]);
    }
    icu_regel(B, S, plaats);
}

void beveiligingen_voedingszijde()
{
    const model::DataModel &dm = model::data_model();
    const model::ProjectGlobals &pg = model::project_globals();
    if (!model::program_state().trafomodule_verbonden_netwerk) {
        if (pg.lijst_supplyvelmo_aanwezig)
            voedingsdeel_beveiliging(dm.basis_geg_supply, dm.zlk_supply, dm.schakeling_supply, Koppen{}, true);
        return;
    }
    if (pg.trafoform_MS_is_actief == 1)
        voedingsdeel_beveiliging(dm.basis_geg_MS, dm.zlk_MS, dm.schakeling_MS,
                                 zes_maal(services::transformator(true) + QLatin1Char(' ') + services::primair()),
                                 false);
    if (pg.trafoform_trafo_is_actief == 1)
        voedingsdeel_beveiliging(dm.basis_geg_trafo, dm.zlk_trafo, dm.schakeling_trafo,
                                 zes_maal(services::transformator(true) + services::beveiliging(false) +
                                          QLatin1Char(' ') + services::secundair()),
                                 false);
    if (pg.trafoform_generator_is_actief == 1)
        for (const int l : engineering::aanwezige_generatoren())
            voedingsdeel_beveiliging(dm.basis_geg_generator[l], dm.zlk_generator[l], dm.schakeling_generator[l],
                                     zes_maal(generator_naam(l)), false);
    if (pg.trafoform_gensub_is_actief == 1)
        voedingsdeel_beveiliging(dm.basis_geg_gensub, dm.zlk_gensub, dm.schakeling_gensub,
                                 zes_maal(services::generator(true) + QStringLiteral(" sub")), false);
}

// The device of a board's or a group's row, its soft starter and converter; with `serie` also the
// device in series with it.
void beveiliging_van_regel(int r, bool serie)
{
    const model::DataModel &dm = model::data_model();
    const model::lijst1 &B = dm.basis_geg_grid[r];
    const model::lijst2 &K = dm.zlk_grid[r];
    const model::lijst5 &P = dm.schakeling_grid[r];
    beveiliging_printen(52, B, K, P, Koppen{}, false);
    if (serie && P.fuse_in_serie)
        beveiliging_printen(52, B, K, dm.schakeling_grid_r2[r], Koppen{}, true);
    print::printen_softstarter(5, 52, QString(), P);
    print::printen_frequentieomvormer(5, 52, QString(), B, K, P, 0);
}

void kop_van_kast(const OverzichtKast &k, bool een_laag)
{
    if (k.laag == 0)
        kastoverzicht_vet(
            lijstrapport_woord(een_laag ? u"list.overzicht.verdeler" : u"list.overzicht.hoofdverdeler", {k.code}));
    else if (k.laag == 1)
        kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.verdeler", {k.code}));
    else
        kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.onderverdeler", {k.code}));
}

bool is_een_laag(const model::lijst55 &kast) { return !kast.er_is_een_tweede_laag; }

void velmo_voedingsdeel(const ListCells &cells, const QString &naam, const model::lijst1 &B, const model::lijst2 &K,
                        const model::lijst2 &K2, const model::lijst5 &S, bool &gestopt)
{
    printen_velmo_in_velmooverzicht_print(cells, naam, 0, B, K, K2, S, gestopt);
}

void velmos_voedingszijde(const ListCells &cells, bool &gestopt)
{
    const model::DataModel &dm = model::data_model();
    const model::ProjectGlobals &pg = model::project_globals();
    if (!model::program_state().trafomodule_verbonden_netwerk) {
        if (pg.lijst_supplyvelmo_aanwezig)
            velmo_voedingsdeel(cells, lijstrapport_woord(u"list.overzicht.hoofdvoeding_naam"), dm.basis_geg_supply,
                               dm.zlk_supply, dm.zlk_supply_r2, dm.schakeling_supply, gestopt);
        return;
    }
    if (pg.trafoform_MS_is_actief == 1)
        velmo_voedingsdeel(cells, lijstrapport_woord(u"list.overzicht.transfo_prim"), dm.basis_geg_MS, dm.zlk_MS,
                           dm.zlk_MS_r2, dm.schakeling_MS, gestopt);
    if (pg.trafoform_trafo_is_actief == 1)
        velmo_voedingsdeel(cells, lijstrapport_woord(u"list.overzicht.transfo_sec"), dm.basis_geg_trafo, dm.zlk_trafo,
                           dm.zlk_trafo_r2, dm.schakeling_trafo, gestopt);
    if (pg.trafoform_generator_is_actief == 1)
        for (const int l : engineering::aanwezige_generatoren())
            velmo_voedingsdeel(cells, generator_naam(l), dm.basis_geg_generator[l], dm.zlk_generator[l],
                               dm.zlk_generator_r2[l], dm.schakeling_generator[l], gestopt);
    if (pg.trafoform_gensub_is_actief == 1)
        velmo_voedingsdeel(cells, services::generator(true) + QStringLiteral("_sub"), dm.basis_geg_gensub,
                           dm.zlk_gensub, dm.zlk_gensub_r2, dm.schakeling_gensub, gestopt);
}

}  // namespace

std::vector<OverzichtKast> overzicht_kasten(const model::lijst55 &kast, bool met_hoofdkast)
{
    std::vector<OverzichtKast> kasten;
    const int laag1 = std::clamp(kast.coden_1stelaag_aantal, 0, 150);
    const int laag2 = std::clamp(kast.coden_2delaag_aantal, 0, 150);
    if (kast.allekasten && kast.er_is_een_tweede_laag) {
        if (met_hoofdkast)
            kasten.push_back({0, kast.coden_0delaag, 0});
        for (int w = 1; w <= laag1; ++w) {
            kasten.push_back({1, kast.coden_1stelaag[w], kast.coden_1stelaag_gridregel[w]});
            const QString voeding = services::strupr(kast.coden_1stelaag[w]);
            for (int l = 1; l <= laag2; ++l)
                if (services::strupr(kast.coden_2delaag_voedingvan[l]) == voeding)
                    kasten.push_back({2, kast.coden_2delaag[l], kast.coden_2delaag_gridregel[l]});
        }
    } else if (kast.allekasten && laag1 == 0 && laag2 >= 1) {
        if (met_hoofdkast)
            kasten.push_back({0, kast.coden_0delaag, 0});
        for (int l = 1; l <= laag2; ++l)
            kasten.push_back({2, kast.coden_2delaag[l], kast.coden_2delaag_gridregel[l]});
    }
    return kasten;
}

void printen_overzicht_beveiligingen(const ListCells &cells)
{
    lijstrapport_nieuwe_pagina(false);
    const model::lijst55 &kast = model::data_model().kast;
    kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.kop_beveiligingen"));
    lijstrapport_lege_regels(3);
    kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.hoofdvoeding_kop", {kast.coden_0delaag}));
    beveiligingen_voedingszijde();
    lijstrapport_lege_regels(2);

    const std::vector<OverzichtKast> kasten = overzicht_kasten(kast, false);
    if (!kasten.empty()) {
        const model::DataModel &dm = model::data_model();
        // A board's supply row sits in the board that feeds it: a first-level board's in the main
        // board, a second-level board's in the first-level board listed last (the main board in
        // a one-level tree).
        const double hoofdkast = hoofdkast_ka();
        double voedende_kast = hoofdkast;
        for (const OverzichtKast &k : kasten) {
            kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.verdeler", {k.code}));
            const double plaats = k.laag == 2 ? voedende_kast : hoofdkast;
            if (rij_in_lijst(k.regel)) {
                beveiliging_van_regel(k.regel, false);
                icu_regel(dm.basis_geg_grid[k.regel], dm.schakeling_grid[k.regel], plaats);
            }
            if (k.laag == 1)
                voedende_kast = rij_in_lijst(k.regel) ? dm.basis_geg_grid[k.regel].kortsluitstroom_max / 1000 : hoofdkast;
            lijstrapport_lege_regels(2);
        }
        return;
    }

    kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.groepen"));
    lijstrapport_regel();
    const int regels = std::min(model::program_state().stringgrid_regels_aantal, model::max_stamvelmo);
    for (int h = 1; h <= regels; ++h) {
        if (model::regel_u5_is_ingevuld(cells.table(), h) != 0)
            continue;
        lijstrapport_regel(lijstrapport_woord(u"list.overzicht.tagnummer") +
                               services::StringLinksAanvullen(cells.text(h, kolom::tag), 19),
                           false, true);
        beveiliging_van_regel(h, true);
        lijstrapport_regel();
    }
}

void printen_overzicht_spanningsverlies_en_kortsluitstromen(const ListExportTable &tabel)
{
    lijstrapport_nieuwe_pagina(false);
    kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.kop_spanningsverlies"));
    lijstrapport_lege_regels(3);
    kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.kolommen_spanningsverlies"));
    lijstrapport_regel(lijstrapport_woord(u"list.overzicht.tijden_spanningsverlies"));
    lijstrapport_regel(lijstrapport_woord(u"list.overzicht.eenheden_spanningsverlies"));
    lijstrapport_regel(QString(93, QLatin1Char('_')));
    lijstrapport_lege_regels(2);
    // Row 2 holds the mains supply only when the run had one; an empty row would print a
    // reduction factor of 1 for no zuded at all.
    if (!tabel.cel(2, 1).isEmpty())
        printen_spanningsverlies_en_kortsluitstroom_overzicht_print(tabel, 2);
    lijstrapport_lege_regels(2);

    const model::lijst55 &kast = model::data_model().kast;
    const std::vector<OverzichtKast> kasten = overzicht_kasten(kast, true);
    for (const OverzichtKast &k : kasten) {
        kop_van_kast(k, is_een_laag(kast));
        printen_spanningsverlies_en_kortsluitstroom_overzicht_loop(tabel, k.code, false);
    }
    if (kasten.empty())
        printen_spanningsverlies_en_kortsluitstroom_overzicht_loop(tabel, QStringLiteral("dummy"), true);

    lijstrapport_lege_regels(3);
    for (const char16_t *key :
         {u"list.overzicht.reductie_1", u"list.overzicht.reductie_2", u"list.overzicht.reductie_3",
          u"list.overzicht.reductie_4", u"list.overzicht.reductie_5", u"list.overzicht.reductie_6",
          u"list.overzicht.reductie_11", u"list.overzicht.reductie_7", u"list.overzicht.reductie_8",
          u"list.overzicht.reductie_9", u"list.overzicht.reductie_10", u"list.overzicht.reductie_12"})
        lijstrapport_regel(lijstrapport_woord(key));
}

void printen_overzicht_velmos(const ListCells &cells, bool &gestopt)
{
    lijstrapport_nieuwe_pagina(false);
    kastoverzicht_vet(lijstrapport_woord(u"list.overzicht.kop_velmos"));
    lijstrapport_lege_regels(3);
    velmos_voedingszijde(cells, gestopt);
    lijstrapport_lege_regels(2);

    const model::lijst55 &kast = model::data_model().kast;
    const std::vector<OverzichtKast> kasten = overzicht_kasten(kast, true);
    for (const OverzichtKast &k : kasten) {
        kop_van_kast(k, is_een_laag(kast));
        printen_velmo_in_velmooverzicht_loop(cells, k.code, false, gestopt);
    }
    if (kasten.empty())
        printen_velmo_in_velmooverzicht_loop(cells, QStringLiteral("dummy"), true, gestopt);
}

void printen_overzichten_per_kast(const ListCells &cells, const ListExportTable &tabel, bool &gestopt)
{
    printen_overzicht_beveiligingen(cells);
    printen_overzicht_spanningsverlies_en_kortsluitstromen(tabel);
    printen_overzicht_velmos(cells, gestopt);
}

}  // namespace velmo::list
