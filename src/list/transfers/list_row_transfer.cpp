// The transfer of a list row, or of the list's supply zuded, to the single-zuded calculation.
#include "list/transfers/list_row_transfer.h"

#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_coupling.h"
#include "engineering/zuded_predicates.h"
#include "list/cells/list_cell_helpers.h"
#include "list/cells/list_cells.h"
#include "list/walk/list_hierarchy.h"
#include "list/rollup/list_power_rollup.h"
#include "list/run/list_zuded_run.h"
#include "list/walk/list_row_steps.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/list_row_path.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "sizing/cabinet_derating.h"
#include "sizing/rating_choice.h"
#include "sizing/rating_rank.h"

#include <cmath>

namespace velmo::list {

namespace {

// The engine's calls of a transfer speak as the network module.
constexpr int transfer_module = 5;
constexpr int transfer_context = 52;

// Empties the single zuded's extra-cable slots; the slots' other fields stay as the row's
// device record gave them.
void extra_slots_legen(model::lijst5 &s)
{
    for (int c = 1; c <= 3; ++c) {
        s.extravelmo[c].lengte = 0;
        s.extravelmo[c].doorsnedenr = 0;
        s.extravelmo[c].parallel = 1;
    }
}

// The chain of upstream cables as the single zuded's extra cables, filled from slot 1 upward.
class ExtraSlots {
public:
    explicit ExtraSlots(model::lijst5 &device) : device_(device) {}
    int gevuld() const { return n_; }

    // One upstream zuded; its length in whole metres, halves to the even neighbour.
    void voeg_toe(const model::lijst2 &c)
    {
        if (n_ >= 3)
            return;
        model::lijst514 &slot = device_.extravelmo[++n_];
        slot.lengte = int(std::nearbyint(c.lengte));
        slot.doorsnedenr = c.doorsnedenr;
        slot.parallel = c.parallel;
        slot.nul = c.nul;
        slot.nulvastedoorsnedenr = c.nulvastedoorsnedenr;
        slot.afscherming = c.afgeschermd;
        slot.afgeschermdvastedoorsnedenr = c.afgeschermdvastedoorsnedenr;
        slot.cu_ipv_al = engineering::is_koper(c.velmotype_volgnr);
        slot.adertemp = c.zlk_adertemp;
    }

    // The supply's own extra cables in the slots left. Every one of 1 m or more is copied;
    // those that do not fit are told.
    void voeg_extra_van_voeding_toe(const model::lijst5 &supply_device, const model::lijst2 &supply_zuded)
    {
        const auto heeft = [&](int i) { return supply_device.extravelmo[i].lengte >= 1; };
        const int past = int(n_ <= 2 && heeft(1)) + int(n_ <= 1 && heeft(2)) + int(n_ <= 0 && heeft(3));
        const int aanwezig = int(heeft(1)) + int(heeft(2)) + int(heeft(3));
        if (aanwezig > past) {
            if (past == 0)
                services::boodschap(services::catalogue_message(u"list.transfer.geen_extra_velmo"));
            else
                services::boodschap(services::catalogue_message(u"list.transfer.maar_extra_velmos", {QString::number(past)}));
        }
        for (int i = 1; i <= past; ++i) {
            const model::lijst514 &bron = supply_device.extravelmo[i];
            if (n_ >= 3 || bron.lengte < 1)
                continue;
            model::lijst514 &slot = device_.extravelmo[++n_];
            slot.lengte = bron.lengte;
            slot.doorsnedenr = bron.doorsnedenr;
            slot.parallel = bron.parallel;
            slot.nul = bron.nul;
            slot.nulvastedoorsnedenr = bron.nulvastedoorsnedenr;
            slot.afscherming = bron.afscherming;
            slot.afgeschermdvastedoorsnedenr = bron.afgeschermdvastedoorsnedenr;
            slot.cu_ipv_al = engineering::is_koper(supply_zuded.velmotype_volgnr);
            slot.adertemp = 50.0;
        }
    }

private:
    model::lijst5 &device_;
    int n_ = 0;
};

// The boards between the list's supply and the row, as the network calculation sized them,
// and the device upstream of the row.
void bovenstroomse_keten(int row, ExtraSlots &slots)
{
    model::DataModel &dm = model::data_model();
    const model::lijst55 &kast = dm.kast;
    const bool trafo = model::program_state().trafomodule_verbonden_netwerk;
    const bool supply = model::project_globals().lijst_supplyvelmo_aanwezig;
    const ListCells cells;
    const QString paneel = cells.text(row, kolom::kast);
    const QString tag = cells.text(row, kolom::tag);
    const auto voeg_supply_toe = [&] {
        if (supply)
            slots.voeg_toe(dm.zlk_supply);
    };
    const auto voeg_rij_toe = [&](int r) {
        if (r >= 1 && r <= model::list_rows)
            slots.voeg_toe(std::as_const(dm.zlk_grid)[r]);
    };
    const auto voorbev_van_rij = [&](int r) {
        if (!trafo && r >= 1 && r <= model::list_rows)
            dm.schakeling_voorbev = std::as_const(dm.schakeling_grid)[r];
    };
    const auto alleen_supply = [&] {
        if (supply) {
            slots.voeg_toe(dm.zlk_supply);
            dm.schakeling_voorbev = dm.schakeling_supply;
        }
    };
    const auto rij_van = [](const auto &rows, int nr) { return nr >= 0 && nr <= 150 ? int(rows[nr]) : 0; };

    if (kast.allekasten && !kast.er_is_een_tweede_laag && kast.coden_1stelaag_aantal == 0
        && kast.coden_2delaag_aantal >= 1) {
        const int p2 = zoek_kastnr_bij_kastnaam(2, paneel);
        if (p2 != 0) {
            const int r = rij_van(kast.coden_2delaag_gridregel, p2);
            voeg_rij_toe(r);
            voorbev_van_rij(r);
            voeg_supply_toe();
        } else {
            alleen_supply();
        }
        return;
    }
    if (kast.allekasten && kast.er_is_een_tweede_laag) {
        const int p1 = zoek_kastnr_bij_kastnaam(1, paneel);
        const int p2 = zoek_kastnr_bij_kastnaam(2, paneel);
        if (p1 != 0) {
            voeg_supply_toe();
            const int r = rij_van(kast.coden_1stelaag_gridregel, p1);
            voeg_rij_toe(r);
            voorbev_van_rij(r);
        } else if (p2 != 0) {
            voeg_supply_toe();
            const QString voeding = p2 <= 150 ? kast.coden_2delaag_voedingvan[p2] : QString();
            voeg_rij_toe(rij_van(kast.coden_1stelaag_gridregel, zoek_kastnr_bij_kastnaam(1, voeding)));
            const int r = rij_van(kast.coden_2delaag_gridregel, p2);
            voeg_rij_toe(r);
            voorbev_van_rij(r);
        } else {
            // A level-2 board's own supply row (fed from the main board) takes nothing.
            const bool t1 = zoek_kastnr_bij_kastnaam(1, tag) != 0;
            const bool t2 = zoek_kastnr_bij_kastnaam(2, tag) != 0;
            if (t1 || !t2)
                alleen_supply();
        }
        return;
    }
    if (supply)
        alleen_supply();
    else
        dm.schakeling_voorbev = dm.schakeling_trafo;
}

void afsluitende_meldingen()
{
    const model::DataModel &dm = model::data_model();
    const model::lijst5 &voorbev = dm.schakeling_voorbev;
    const int type = voorbev.veiligheidtype_volgnr;
    if (voorbev.temp_panel != 99 && type >= 1 && type <= model::max_veiligheidtypen) {
        const model::veiligheidtype &t = model::veiligheidtypen()[type];
        if (t.calibratietemp_veiligheid < 99) {
            const int taal = std::clamp(services::taal, 0, 6);
            services::boodschap(services::catalogue_message(u"list.transfer.paneel_temperatuur",
                                                            {QString::number(voorbev.temp_panel), t.omschr[taal]}));
        }
    }
    if (model::program_state().trafomodule_verbonden_netwerk && dm.basis_geg_afgaand.doeGeenKortsluitberekening)
        model::toon_melding(model::NoticeFlag::getoond_actieveregelovernemen_en_trafoverbonden_engeenkortsluitberekening,
                            services::catalogue_message(u"list.transfer.trafo_losgekoppeld"));
}

// The single zuded's load kind for the row's own one: it has no board feeders or converters
// beside the board, and a feeder reaches it by its power.
int afgaand_circuit(int code)
{
    if (code == 41)
        return 40;
    if ((code >= 50 && code <= 57) || code == 66)
        return 51;
    if (code == 71)
        return 52;
    return code;
}

// The single zuded takes the path its records were sized behind and the size and rating they
// hold, which its Calculate checks.
void lijstbron_overnemen(const model::lijst_regelbron &bron)
{
    model::DataModel &dm = model::data_model();
    dm.afgaand_lijstbron = bron;
    dm.afgaand_lijstbron.doorsnedenr = dm.zlk_afgaand.doorsnedenr;
    dm.afgaand_lijstbron.parallel = dm.zlk_afgaand.parallel;
    dm.afgaand_lijstbron.zekering = dm.schakeling_afgaand.zekering;
    dm.afgaand_maat_van_de_lijst = true;
}

// The upstream device of the row as the chain of boards gives it, without the chain's cables:
// the path they make is handed in whole.
void bovenstroomse_beveiliging(int row)
{
    model::lijst5 zonder_kabels = model::data_model().schakeling_afgaand;
    ExtraSlots slots(zonder_kabels);
    bovenstroomse_keten(row, slots);
}

// The row's own load kind as the single zuded knows it. `als_gedimensioneerd`: the feeders the
// window knows with what the list sized them on keep it, the lamps' inrush and harmonics (L) and
// a feeder without a protection device (V1).
void circuit_overzetten(int row, bool netwerk, bool als_gedimensioneerd)
{
    model::DataModel &dm = model::data_model();
    const int eigen_code = std::as_const(dm.schakeling_grid)[row].circuit;
    int code = eigen_code;
    if (netwerk && (code == 71 || code == 74)) {
        dm.basis_geg_trafo.Unet = dm.basis_geg_supply.Unet;
        code = 51;
    }
    dm.schakeling_afgaand.circuit = als_gedimensioneerd && (code == 54 || code == 55) ? code : afgaand_circuit(code);
}

void omschrijving_en_beveiliging(int row, const QString &paneel, const QString &tag)
{
    model::DataModel &dm = model::data_model();
    dm.zlk_afgaand.afgeschermd = model::lijst_geheel_getal(ListCells().text(row, kolom::afgeschermd));
    bool stop = false;
    dm.schakeling_afgaand.fuse_plus = ivm_overzetten_naar_afgaand_fuse_plus_instellen(
        row, std::as_const(dm.basis_geg_grid)[row], std::as_const(dm.zlk_grid)[row], std::as_const(dm.schakeling_grid)[row],
        stop);
    dm.printinfo.omschrijving = QStringLiteral(" ") + paneel + QStringLiteral(" --> ") + tag;
    dm.zlk_afgaand.overdimensionering = 0;
}

// The design current from the load's power; with `van_de_lijst` a feeder keeps the current the
// list sized it for (a board's feeder its board's).
void ontwerpstroom(const QString &tag, bool van_de_lijst)
{
    model::DataModel &dm = model::data_model();
    model::lijst1 &B = dm.basis_geg_afgaand;
    model::lijst5 &S = dm.schakeling_afgaand;
    const double uit_vermogen = engineering::bereken_stroom_uit_kW_basis_geg(5, 50, tag, B, 90809);
    if (!van_de_lijst || (S.circuit != 50 && S.circuit != 51))
        B.nom_stroom = uit_vermogen;
    const double minimum = model::definition_globals().minimum_ontwerpstroom;
    // A load below the smallest design current takes that current and the power that belongs to it.
    if (minimum > B.nom_stroom)
        B.nom_stroom = minimum;
    if (minimum > uit_vermogen)
        B.kW = engineering::bereken_kW_uit_I_en_U(B, 24534);
    // A feeder reaches the single zuded as a feeder given by its current.
    if (S.circuit == 51)
        S.circuit = 50;
}

// The row's five working records become the single zuded's, named by its tag and board.
struct Overzetting {
    int row;
    QString tag, paneel;
    bool netwerk, trafo;

    explicit Overzetting(int r)
        : row(r), tag(ListCells().text(r, kolom::tag)), paneel(ListCells().text(r, kolom::kast)),
          netwerk(!lijst_is_domberekend()), trafo(model::program_state().trafomodule_verbonden_netwerk)
    {
        model::DataModel &dm = model::data_model();
        // A list row is one zuded, never a circuit split at a converter, whatever the single
        // zuded held before it came in.
        dm.afgaand_is_in_prim_en_sec_fo = 0;
        dm.basis_geg_afgaand = std::as_const(dm.basis_geg_grid)[row];
        dm.zlk_afgaand = std::as_const(dm.zlk_grid)[row];
        dm.zlk_afgaand_r2 = std::as_const(dm.zlk_grid_r2)[row];
        dm.schakeling_afgaand = std::as_const(dm.schakeling_grid)[row];
        dm.schakeling_afgaand_r2 = std::as_const(dm.schakeling_grid_r2)[row];
        dm.basis_geg_afgaand.tag_nr = tag;
        dm.basis_geg_afgaand.kast_naam = paneel;
    }
    // The load kind, the protection step, the description and the design current, after the
    // supply; `als_gedimensioneerd` as `circuit_overzetten` takes it.
    void belasting_en_beveiliging(bool als_gedimensioneerd) const
    {
        model::ProgramState &ps = model::program_state();
        ps.afgaande_voorbev_is_trafo_beveiliging = false;
        ps.voorbev_meetellen_in_kortsluitlengte_afgaand = false;
        circuit_overzetten(row, netwerk, als_gedimensioneerd);
        omschrijving_en_beveiliging(row, paneel, tag);
        ontwerpstroom(tag, als_gedimensioneerd);
    }
};

// A row the last run sized: the single zuded is fed as the list fed it, from its board by the
// path the list took (`model::SupplyKind::list_board`), with the row's own records as the list sized it (its
// laying, its device, its step-up, UPS and extra cables, which the path holds already).
void rij_overzetten_als_gedimensioneerd(int row)
{
    model::DataModel &dm = model::data_model();
    const Overzetting rij(row);
    model::lijst1 &B = dm.basis_geg_afgaand;
    // The strength of the row's board stays as the walk gave it: it bounds the currents. The
    // station's path is in the one handed over (which says the station fed the list): the
    // single zuded is not coupled to the station, whose calculation it would run again.
    engineering::do_verbonden_afzetten(1, model::SupplyKind::list_board, 0);
    // A row the list refused keeps the path it was refused behind: its Calculate meets what the
    // list met.
    const model::lijst_regelbron &bron = std::as_const(dm.lijstbron_grid)[row];
    B.kortsluitvermogen_voeding_max = bron.kortsluitvermogen_voeding_max;
    B.kortsluitvermogen_voeding_min = bron.kortsluitvermogen_voeding_min;
    B.kortsluitvermogen_voeding_max_onbegrensd = bron.kortsluitvermogen_voeding_max_onbegrensd;
    B.kortsluitvermogen_voeding_min_onbegrensd = bron.kortsluitvermogen_voeding_min_onbegrensd;
    lijstbron_overnemen(bron);
    if (rij.trafo && rij.netwerk)
        dm.schakeling_voorbev = dm.schakeling_trafo;
    rij.belasting_en_beveiliging(true);
    if (rij.netwerk)
        bovenstroomse_beveiliging(row);
    afsluitende_meldingen();
}

// A row the list has not sized since it was opened: the single zuded gets the supply's
// strength, the chain of upstream boards as extra cables and the supply's own extra cables.
void rij_overzetten_zonder_run(int row)
{
    model::DataModel &dm = model::data_model();
    model::ProgramState &ps = model::program_state();
    const Overzetting rij(row);
    model::lijst1 &B = dm.basis_geg_afgaand;
    model::lijst5 &S = dm.schakeling_afgaand;
    dm.afgaand_lijstbron = {};
    dm.afgaand_maat_van_de_lijst = false;
    extra_slots_legen(S);
    ExtraSlots slots(S);

    const model::lijst1 &supply = dm.basis_geg_supply;
    if (rij.trafo && rij.netwerk) {
        ps.trafomodule_verbonden_afgaand = true;
        B.kortsluit_spanningsdaling_voeding = 0;
        model::set_supply_kind(B, model::SupplyKind::station);
        dm.schakeling_voorbev = dm.schakeling_trafo;
    } else if (!rij.trafo) {
        engineering::do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
        B.kortsluitvermogen_voeding_max = supply.kortsluitvermogen_voeding_max;
        B.kortsluitvermogen_voeding_min = supply.kortsluitvermogen_voeding_min;
        B.kortsluitvermogen_voeding_max_onbegrensd = supply.kortsluitvermogen_voeding_max_onbegrensd;
        B.kortsluitvermogen_voeding_min_onbegrensd = supply.kortsluitvermogen_voeding_min_onbegrensd;
        model::set_supply_kind(B, model::SupplyKind::currents_in_kA);
        if (!rij.netwerk) {
            B.RX = supply.RX;
            B.RX_is_standaard = false;
        }
    }
    const int eigen_code = std::as_const(dm.schakeling_grid)[row].circuit;
    S.UPS = dm.schakeling_supply.UPS;
    if (eigen_code != 71 && eigen_code != 74) {
        S.stepup = dm.schakeling_supply.stepup;
        S.stepup.bevlgng_is_prim_op_stepup = false;
        S.stepup.voedingsvelmo_is_prim_op_stepup = false;
        S.stepup.UPS_is_prim_op_stepup = false;
    }
    rij.belasting_en_beveiliging(false);
    if (rij.netwerk)
        bovenstroomse_keten(row, slots);
    // List mode sizes every row behind the supply's extra cables too, so they go along in
    // both modes.
    slots.voeg_extra_van_voeding_toe(dm.schakeling_supply, dm.zlk_supply);
    afsluitende_meldingen();
}

void rij_overzetten(int row, bool eigen_velmo)
{
    // A row no walk of the run sized behind a path (only the roll-up, which has no source,
    // reached it) is handed over as one the run did not size.
    const model::DataModel &dm = model::data_model();
    if (!eigen_velmo && dm.lijstbron_grid.is_written(row) && model::pad_bekend(std::as_const(dm.lijstbron_grid)[row]))
        rij_overzetten_als_gedimensioneerd(row);
    else
        rij_overzetten_zonder_run(row);
}

bool overzetten(int row, bool eigen_velmo)
{
    model::DataModel &dm = model::data_model();
    const QString projektnaam = dm.printinfo.projektnaam;
    // Row 0 holds the titles: no row either.
    const bool ingevuld = row >= 1 && row <= model::list_rows && model::regel_u5_is_ingevuld(row) >= 0;
    if (ingevuld)
        rij_overzetten(row, eigen_velmo);
    else
        services::boodschap(services::catalogue_message(u"list.transfer.geen_rij"));
    dm.schakeling_voorbev.fuse_plus = 0;
    dm.printinfo.projektnaam = projektnaam;
    return ingevuld;
}

}  // namespace

bool lijst_is_domberekend() { return board_rollup().is_lijst_domberekenen; }

int ivm_overzetten_naar_afgaand_fuse_plus_instellen(int row, const model::lijst1 &basis, const model::lijst2 &zuded,
                                                    const model::lijst5 &device, bool &stop)
{
    int code = 0;
    if (row >= 1 && row <= model::list_rows) {
        if (const std::optional<int> v = geheel_getal(ListCells().text(row, kolom::opties)); v && *v >= 0) {
            // The reading the list's own sizing uses: 1 to 8 steps, 9 at least 16 A.
            const int eenheden = *v % 10;
            code = eenheden == 9 ? 116 : eenheden;
        }
    }
    model::lijst1 B = basis;
    model::lijst2 K = zuded;
    model::lijst5 S = device;
    const QString text;
    const double f1 = sizing::do_corr_voor_kasttemp(transfer_module, transfer_context, text, S, true);
    const int r1 = sizing::bepaal_zekering_rang_nummer({transfer_module, transfer_context, text}, S.veiligheidtype_volgnr,
                                                       S.zekering / f1, K, S, false, true, 17340, stop);
    S.fuse_plus = 0;
    const bool inschakelstroom = model::is_motor(S) || model::is_voeding_kw_met_inschakelstroom(S);
    sizing::bepaal_zekering({transfer_module, transfer_context, text}, inschakelstroom, B.nom_stroom, S, B, K,
                            S.stepup.overzet, S.stepup.bevlgng_is_prim_op_stepup, stop);
    const double f2 = sizing::do_corr_voor_kasttemp(transfer_module, transfer_context, text, S, true);
    const int r2 = sizing::bepaal_zekering_rang_nummer({transfer_module, transfer_context, text}, S.veiligheidtype_volgnr,
                                                       S.zekering / f2, K, S, false, true, 17341, stop);
    if (!stop && r1 > r2 && r1 - r2 > code)
        code = r1 - r2;
    return code;
}

bool uit_grid_overzetten_naar_afgaand(int row, bool) { return overzetten(row, false); }

bool uit_grid_overzetten_naar_afgaand_als_eigen_velmo(int row) { return overzetten(row, true); }

void doe_supply_velmo_overzetten_naar_afgaand(int language)
{
    model::DataModel &dm = model::data_model();
    dm.basis_geg_afgaand = dm.basis_geg_supply;
    dm.zlk_afgaand = dm.zlk_supply;
    dm.schakeling_afgaand = dm.schakeling_supply;
    bool stop = false;
    dm.schakeling_afgaand.fuse_plus =
        ivm_overzetten_naar_afgaand_fuse_plus_instellen(0, dm.basis_geg_supply, dm.zlk_supply, dm.schakeling_supply, stop);
    if (language >= 0 && language <= 5)
        dm.printinfo.omschrijving = services::catalogue_text(u"list.transfer.inkomend", language) + QStringLiteral(" --> ")
                                    + dm.kast.coden_0delaag;
    dm.zlk_afgaand.overdimensionering = 0;
    // After a network run that sized it the supply zuded goes as the list sized it: behind the
    // source as the run took it, the source's strength its bound. List mode sizes no supply zuded.
    const bool gedimensioneerd = !lijst_is_domberekend() && model::project_globals().lijst_supplyvelmo_aanwezig
                                 && dm.zlk_supply.doorsnedenr >= 1 && dm.zlk_supply.parallel >= 1
                                 && model::pad_bekend(dm.lijstbron_supply);
    dm.afgaand_maat_van_de_lijst = false;
    dm.afgaand_lijstbron = {};
    if (gedimensioneerd) {
        lijstbron_overnemen(dm.lijstbron_supply);
        const auto &ik = list_zuded_run().bron_Ik;
        engineering::do_verbonden_afzetten(1, model::SupplyKind::list_board, 0);
        model::lijst1 &B = dm.basis_geg_afgaand;
        B.kortsluitvermogen_voeding_max = ik[0];
        B.kortsluitvermogen_voeding_min = ik[1];
        B.kortsluitvermogen_voeding_max_onbegrensd = ik[2];
        B.kortsluitvermogen_voeding_min_onbegrensd = ik[3];
    }
}

bool check_op_stepup_tegelijk_in_afgaande_en_in_supply(bool all_rows, int row, bool report)
{
    const ListCells cells;
    const auto is_t = [&](int r) {
        const QString &code = cells.text(r, kolom::typical);
        return code == QLatin1String("T") || code == QLatin1String("T4");
    };
    bool gevonden = false;
    if (all_rows) {
        for (int r = 1; r <= model::list_rows && !gevonden; ++r)
            gevonden = is_t(r);
    } else {
        gevonden = row >= 1 && row <= model::list_rows && is_t(row);
    }
    if (!gevonden || !engineering::er_is_een_stepup(model::data_model().schakeling_supply))
        return true;
    if (report)
        services::boodschap(services::catalogue_message(u"list.transfer.stepup_tweemaal"));
    return false;
}

}  // namespace velmo::list
