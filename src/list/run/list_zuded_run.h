// What the list calculation keeps over the walks of one run: the largest values of the main
// board, of each first-level board and of the last walk, the run's sums, the largest
// short-circuit current of the list and its row, the count of rows without a price and the
// totals of the walk, and what the run writes (export table, result text, tray registry); with
// the resets between levels and the parameter-set check of a run.
#pragma once

#include "list/run/list_export_table.h"
#include "list/run/list_result_text.h"
#include "list/run/list_supply_diagram.h"
#include "list/walk/list_walk.h"
#include "platform/message_run.h"

#include <QStringList>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace velmo::list {

// What row `row` (0: the list's supply zuded) was sized behind, with the strength of its board as
// `basis` holds it for the sizing, kept for its handover to the single zuded
// (`model::DataModel::lijstbron_grid`, `lijstbron_supply`).
void lijstbron_vastleggen(int row, const sizing::ExtraImpedances &bron, const model::lijst1 &basis);

// The module and place numbers the engine's messages name for a row of the zuded list.
inline constexpr int module_lijst = 5;
inline constexpr int plaats_regel = 52;

// The walk's totals (`printer_velmo_totaal`): m, A, kW, kWh per day, kVAr, kVA, currency, h.
struct ListTotals {
    double lengte = 0, harmonischen_gelijktijdig_klemmen = 0;
    double stroomtotaal_gelijktijdig_klemmen = 0, kWtotaal_gelijktijdig_klemmen = 0;
    double kWtotaal_gelijktijdig_klemmen_L1 = 0, kWtotaal_gelijktijdig_klemmen_L2 = 0,
           kWtotaal_gelijktijdig_klemmen_L3 = 0;
    double kWhtotaal_gelijktijdig_klemmen = 0, kVArtotaal_gelijktijdig_klemmen = 0,
           kVAtotaal_gelijktijdig_klemmen = 0;
    double stroomtotaal_gelijktijdig_klemmen_PV = 0, kWtotaal_gelijktijdig_klemmen_PV = 0,
           kWhtotaal_gelijktijdig_klemmen_PV = 0, kVArtotaal_gelijktijdig_klemmen_PV = 0,
           kVAtotaal_gelijktijdig_klemmen_PV = 0;
    double stroomtotaal_gelijktijdig_klemmen_UPS = 0, kWtotaal_gelijktijdig_klemmen_UPS = 0,
           kWhtotaal_gelijktijdig_klemmen_UPS = 0, kVArtotaal_gelijktijdig_klemmen_UPS = 0,
           kVAtotaal_gelijktijdig_klemmen_UPS = 0;
    double prijs = 0, montagetijd = 0;
};

// The run's sums over its boards: kW, kVA, kW of the harmonics, PV and UPS kW and kVA, and
// the power factor.
struct RunTotals {
    double kW = 0, kVA = 0, kW_harmonischen = 0, kW_PV = 0, kVA_PV = 0, kW_UPS = 0, kVA_UPS = 0, cosphi = 0;
};

struct ListZudedRun {
    WalkResults hoofdkast_maxima;                // the main board
    std::array<WalkResults, 151> laag_maxima{};  // first-level boards 0 to 150
    WalkResults walk_maxima;                     // the last walk of the rows
    RunTotals totalen;
    double velmolijst_grootste_kortsluitstroom_list_grid = 0;
    int velmolijst_grootste_kortsluitstroom_list_grid_regel = 0;
    int eenvelmoprijs_konnietwordenberekend = 0;
    // The rows whose zuded could not be sized in this run; the other rows go on.
    std::set<int> mislukte_regels;
    // Rows a network run's walk could not size, with the errors that sizing raised, held: a later
    // walk on the feeders that stand judges them. One no later walk or supply sizing sized fails
    // at the run's end (`voorlopige_weigeringen_afsluiten`), its errors told then.
    std::map<int, platform::HeldMessages> voorlopig_mislukt;
    bool netwerk_loopt = false;  // a network run's walks are on
    ListTotals printer_velmo_totaal;

    // What the run writes: the export table, the result text with the indent of its lines, the
    // tray registry, and the kind of evaluation running in the walk (1: the zuded evaluator).
    ListExportTable lijst_velmo_export;
    QStringList resultaat;
    QString kantlijn;
    GootRegister goten;
    int script_type = 0;
    // The supply's step-up transformer, UPS and extra cables at the minimum short circuit (Ω),
    // which the report's network diagram puts in front of the main board.
    double R_voeding_stepup_UPS_min = 0, X_voeding_stepup_UPS_min = 0;
    // The source's fault currents the run ended with (kA: max, min, max and min unlimited): a
    // network run takes its sized supply zuded's as its source. The printed pages of the main
    // board read them through `gebruikte_voeding`.
    double bron_Ik[4] = {};
    // What the supply diagram of the list window shows of a completed run.
    SchemaNaRun schema;
};

ListZudedRun &list_zuded_run();

// A network run's walks before its output pass size each row on feeders a later pass still
// re-sizes: a refusal there on what the feeders leave it is no verdict. The output pass and a
// list-mode run judge the rows.
bool voorlopige_walk(const ListWalk &walk);

// The run as it stood before the rows of a walk were taken over one by one, to put it back
// when they must be walked again in order. The rows only extend the export table and the
// result text (each row writes the export row after the last one written and adds its lines),
// so the stand keeps the run without those two, their lengths, and the export rows of an earlier
// pass that the rows overwrite: its cost follows the rows taken over, not the size of the run.
class ZudedRunStand {
public:
    // The run as it is now.
    ZudedRunStand();
    // Before a row is taken over: keeps the export row it is about to write.
    void voor_regel();
    // The run as it stood when the stand was taken.
    void terugzetten() const;

private:
    ListZudedRun zonder_uitvoer_;  // without export rows and result text
    std::size_t export_rijen_ = 0;
    qsizetype resultaatregels_ = 0;
    std::vector<std::pair<std::size_t, ExportRij>> overschreven_;
};

// Every first- and second-level board's supply row starts at 6 A without a step-up; the main
// supply keeps its values.
void do_reset_protection_and_fuse_plus();
void variabelen_nivo_0_resetten(bool met_totalen);
// With `met_voedingsregel` also the power and current of the supply row of the first-level
// board now calculated (`kast.codenr_1stelaag`), whatever `index` is.
void variabelen_nivo_1_resetten(int index, bool met_voedingsregel);
void variabelen_nivo_2_resetten();
// Runs the single zuded's input checks once on every parameter set a complete row names, in
// row order, so that their questions are asked before any row is sized.
void controleer_paramtersets(const ListCells &cells);

// The largest values of the rows walked for one board (`grootste_afgaand`), named over the
// walk's thirteen accumulators.
struct GrootsteAfgaand {
    double &zekering;             // A, referred to the supply side
    double &kortsluitstroom_max;  // A, referred to the supply side
    double &nom_stroom;           // A, referred to the supply side
    double &ik_thermisch, &ik_thermisch_2x, &ik_200s, &ik_I2_tijd;
    int &veiligheidtype_volgnr;
    int &fuse_plus;
    double &magnetische_instelling;
    int &th_bev;
    int &doorsnedenr;
    int &parallel;
};
GrootsteAfgaand grootste_afgaand(WalkResults &u);

// The row accessors of the list calculation's messages: "line 12" in the run's language, the
// tag cell and the description cell; empty for a row of 0 or less.
QString s_rij(int row);
QString s_tagnr(const ListCells &cells, int row);
QString s_omschr(const ListCells &cells, int row);

// Sizes the zuded and the protection device of an ordinary row through the sizing engine,
// with the list's additions (end group, shared starters, the row's own larger rating, the
// device in series, minimum sizes, the largest values). The supply impedances of `e.walk`
// are used; `motor_kw` gets the load power chosen (a motor's standard size). Returns the
// cross-section text, empty when the sizing ends before it; `e.gestopt` is set on a failure.
QString bepaal_velmodoorsnede_tijdens_evaluate_script_velmo(RowEvaluation &e, double &motor_kw);

// What one row's sizing adds to the largest values of its walk: the rating referred to the
// supply side with its device, and the currents and sizes that the walk keeps the largest of.
struct GrootsteVanRegel {
    bool zekering_bepaald = false;
    double zekering = 0;
    bool instrument = false;
    int veiligheidtype_volgnr = 0;
    double magnetische_instelling = 0;
    int th_bev = 0;
    bool waarden_bepaald = false;
    bool selectief = false, ik_telt = false;
    double ik = 0, nom_stroom = 0, thermisch = 0, thermisch_2x = 0, i200 = 0, i2_tijd = 0;
    int parallel = 0, doorsnedenr = 0;
};
// As above; with `uitgesteld` the row's largest values and tray sums are kept there and left
// out of the walk, for a row sized beside the run's thread and taken over in row order.
QString bepaal_velmodoorsnede(RowEvaluation &e, double &motor_kw, GrootsteVanRegel *uitgesteld);
// The row's largest values added to the walk's, as the sizing adds them (`row` is the row).
void tel_grootste_zekering(GrootsteAfgaand &g, const GrootsteVanRegel &w);
void tel_grootste_waarden(GrootsteAfgaand &g, const GrootsteVanRegel &w, int row);
// The evaluator's work on an ordinary row after its sizing: the price and mounting time, the
// export record and result lines, and the walk's totals. `e.gestopt` is set on a failure.
void velmo_regel_afronden(RowEvaluation &e, double motor_kw);

// The row evaluator of the list calculation (walk modes 1, 2 and 11).
void evaluate_script_velmo(RowEvaluation &e);

// Steps 3 (trunk links), 8 (trunk load type) and 9 to 11 (load groups on one converter, soft
// starter or transformer) of the table checks; false when the checks end.
bool stamvelmo_en_groep_checks(int step, bool zonder_kastchecks, ListCells &cells);

// Installs the zuded evaluator of the walks and the trunk and load-group checks of the table;
// the main window does so at start-up.
void installeer_list_calculation();

}  // namespace velmo::list
