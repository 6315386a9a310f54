// The data model: every calculation place and the single records of the modules, in one
// heap object. Include this only where all places are needed; the records have their own
// headers.
#pragma once

#include "model/checked_array.h"
#include "model/sparse_array.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/module_records.h"
#include "model/tool_records.h"
#include "model/trunk_records.h"

#include <memory>

namespace velmo::model {

// Index ranges of the place arrays.
inline constexpr int max_stamvelmo = 2000;  // trunk, branch and list rows: 0..2000
inline constexpr int max_paramset = 2000;   // parameter sets: 1..2000
inline constexpr int max_generator = 6;
inline constexpr int max_undo = 30;

// A row of these costs nothing until it is written (see SparseArray).
template <class R>
using RowArray = SparseArray<R, 0, max_stamvelmo>;
template <class R>
using ParamsetArray = SparseArray<R, 1, max_paramset>;
template <class R>
using GeneratorArray = PArray<R, 1, max_generator>;
// An entry of an undo history that was never written reads as a fresh record and costs
// nothing: as fixed arrays, the histories were some 1,700 records that every New built and the
// next took down again, most of them never used.
template <class R>
using UndoHistory = SparseArray<R, 1, max_undo>;

// A place "x" has basis_geg_x (lijst1), zlk_x and zlk_x_r2 (route 1 and 2 of its zuded) and
// schakeling_x and schakeling_x_r2 (its device and the device in series with it).
// The rows of the trunk, branch, list and parameter-set arrays cost nothing until written, so a
// new model holds little beside its single records and undo histories; still, build one with
// make_data_model(), never on the stack, and never copy it by value.
struct DataModel {
    DataModel();
    DataModel& operator=(const DataModel&) = delete;
    ~DataModel();

    // Single-zuded window: the outgoing zuded, its upstream protection, the prior choices and
    // the two sides of a circuit split at a frequency converter.
    lijst1 basis_geg_afgaand;
    lijst2 zlk_afgaand, zlk_afgaand_r2;
    lijst5 schakeling_afgaand, schakeling_afgaand_r2;
    lijst2 zlk_afgaand_vorig, zlk_afgaand_vorig_r2;
    lijst5 schakeling_afgaand_vorig;
    lijst1 basis_geg_afgaand_prim_fo;
    lijst2 zlk_afgaand_prim_fo, zlk_afgaand_prim_fo_r2;
    lijst5 schakeling_afgaand_prim_fo;
    lijst1 basis_geg_afgaand_sec_fo;
    lijst2 zlk_afgaand_sec_fo, zlk_afgaand_sec_fo_r2;
    lijst5 schakeling_afgaand_sec_fo;
    lijst1 basis_geg_voorbev;
    lijst2 zlk_voorbev, zlk_voorbev_r2;
    lijst5 schakeling_voorbev, schakeling_voorbev_r2;
    lijst5 schakeling_voorbev_vorig;

    // Transformer module.
    lijst1 basis_geg_trafo;
    lijst2 zlk_trafo, zlk_trafo_r2;
    lijst5 schakeling_trafo, schakeling_trafo_r2;
    lijst1 basis_geg_MS;
    lijst2 zlk_MS, zlk_MS_r2;
    lijst5 schakeling_MS, schakeling_MS_r2;
    GeneratorArray<lijst1> basis_geg_generator;
    GeneratorArray<lijst2> zlk_generator, zlk_generator_r2;
    GeneratorArray<lijst5> schakeling_generator, schakeling_generator_r2;
    lijst1 basis_geg_gensub;
    lijst2 zlk_gensub, zlk_gensub_r2;
    lijst5 schakeling_gensub, schakeling_gensub_r2;
    // Working copy of the transformer module's parameter form, and its defaults.
    lijst1 basis_geg_u31;
    lijst2 zlk_u31, zlk_u31_r2;
    lijst5 schakeling_u31, schakeling_u31_r2;
    lijst1 basis_geg_u31_default;
    lijst2 zlk_u31_default, zlk_u31_r2_default;
    lijst5 schakeling_u31_default;

    // AC and DC trunk zuded and their branches, by trunk number (stamvelmo_volgnr).
    RowArray<lijst1> basis_geg_trunk;
    RowArray<lijst2> zlk_trunk, zlk_trunk_r2;
    RowArray<lijst5> schakeling_trunk, schakeling_trunk_r2;
    RowArray<lijst1> basis_geg_branch;
    RowArray<lijst2> zlk_branch, zlk_branch_r2;
    RowArray<lijst5> schakeling_branch, schakeling_branch_r2;
    RowArray<lijst1> basis_geg_trunk_DC;
    RowArray<lijst2> zlk_trunk_DC, zlk_trunk_DC_r2;
    RowArray<lijst5> schakeling_trunk_DC, schakeling_trunk_DC_r2;
    RowArray<lijst1> basis_geg_branch_DC;
    RowArray<lijst2> zlk_branch_DC, zlk_branch_DC_r2;
    RowArray<lijst5> schakeling_branch_DC, schakeling_branch_DC_r2;

    // Zuded list: the working records of each row, the parameter sets, the list's supply
    // zuded, and the parameter-set editor's working copy and defaults.
    RowArray<lijst1> basis_geg_grid;
    RowArray<lijst2> zlk_grid, zlk_grid_r2;
    RowArray<lijst5> schakeling_grid, schakeling_grid_r2;
    ParamsetArray<lijst1> basis_geg_paramset;
    ParamsetArray<lijst2> zlk_paramset, zlk_paramset_r2;
    ParamsetArray<lijst5> schakeling_paramset, schakeling_paramset_r2;
    lijst1 basis_geg_supply;
    lijst2 zlk_supply, zlk_supply_r2;
    lijst5 schakeling_supply, schakeling_supply_r2;
    // What the last list run sized each row, and the list's supply zuded, behind; the next run
    // makes them again, so the file keeps none.
    RowArray<lijst_regelbron> lijstbron_grid;
    lijst_regelbron lijstbron_supply;
    lijst1 basis_geg_u51;
    lijst2 zlk_u51, zlk_u51_r2;
    lijst5 schakeling_u51, schakeling_u51_r2;
    lijst1 basis_geg_u51_default;
    lijst2 zlk_u51_default, zlk_u51_r2_default;
    lijst5 schakeling_u51_default;

    // PV array (string zuded and main DC zuded) and the PV zuded form's working copy.
    lijst1 basis_geg_pvarray1;
    lijst2 zlk_pvarray1, zlk_pvarray1_r2;
    lijst5 schakeling_pvarray1, schakeling_pvarray1_r2;
    lijst1 basis_geg_pvarray2;
    lijst2 zlk_pvarray2, zlk_pvarray2_r2;
    lijst5 schakeling_pvarray2, schakeling_pvarray2_r2;
    lijst1 basis_geg_u81;
    lijst2 zlk_u81, zlk_u81_r2;
    lijst5 schakeling_u81;

    // Small protection-graph window (four circuits) and the kW/kVA/current converter.
    PArray<lijst1, 1, 4> basis_geg_u17;
    PArray<lijst2, 1, 4> zlk_u17;
    PArray<lijst5, 1, 4> schakeling_u17;
    lijst1 basis_geg_calculator;

    // Undo histories; each counter holds the number of entries in use.
    UndoHistory<lijst1> basis_geg_afgaand_undo;
    UndoHistory<lijst2> zlk_afgaand_undo, zlk_afgaand_undo_r2;
    UndoHistory<lijst5> schakeling_afgaand_undo, schakeling_afgaand_r2_undo;
    UndoHistory<lijst5> schakeling_voorbev_undo, schakeling_voorbev_r2_undo;
    std::int32_t undo_u1_aantal = 0;
    UndoHistory<lijst1> basis_geg_u31_undo;
    UndoHistory<lijst2> zlk_u31_undo, zlk_u31_r2_undo;
    UndoHistory<lijst5> schakeling_u31_undo, schakeling_u31_r2_undo;
    std::int32_t undo_u31_aantal = 0;
    UndoHistory<lijst1> basis_geg_ms_undo;
    UndoHistory<lijst2> zlk_ms_undo, zlk_ms_r2_undo;
    UndoHistory<lijst5> schakeling_ms_undo, schakeling_ms_r2_undo;
    std::int32_t undo_ms_aantal = 0;
    UndoHistory<lijst1> basis_geg_trafo_undo;
    UndoHistory<lijst2> zlk_trafo_undo, zlk_trafo_r2_undo;
    UndoHistory<lijst5> schakeling_trafo_undo, schakeling_trafo_r2_undo;
    std::int32_t undo_trafo_aantal = 0;
    UndoHistory<lijst1> basis_geg_generator_undo;
    UndoHistory<lijst2> zlk_generator_undo, zlk_generator_r2_undo;
    UndoHistory<lijst5> schakeling_generator_undo, schakeling_generator_r2_undo;
    std::int32_t undo_generator_aantal = 0;
    UndoHistory<lijst1> basis_geg_gensub_undo;
    UndoHistory<lijst2> zlk_gensub_undo, zlk_gensub_r2_undo;
    UndoHistory<lijst5> schakeling_gensub_undo, schakeling_gensub_r2_undo;
    std::int32_t undo_gensub_aantal = 0;
    UndoHistory<lijst1> basis_geg_u51_undo;
    UndoHistory<lijst2> zlk_u51_undo, zlk_u51_r2_undo;
    UndoHistory<lijst5> schakeling_u51_undo, schakeling_u51_r2_undo;
    std::int32_t undo_u51_aantal = 0;
    UndoHistory<lijst1> basis_geg_supply_undo;
    UndoHistory<lijst2> zlk_supply_undo, zlk_supply_r2_undo;
    UndoHistory<lijst5> schakeling_supply_undo, schakeling_supply_r2_undo;
    std::int32_t undo_supply_aantal = 0;
    UndoHistory<lijst1> basis_geg_u81_undo;
    UndoHistory<lijst2> zlk_u81_undo, zlk_u81_r2_undo;
    UndoHistory<lijst5> schakeling_u81_undo, schakeling_u81_r2_undo;
    std::int32_t undo_u81_aantal = 0;
    UndoHistory<lijst1> basis_geg_pvarray1_undo;
    UndoHistory<lijst2> zlk_pvarray1_undo, zlk_pvarray1_r2_undo;
    UndoHistory<lijst5> schakeling_pvarray1_undo, schakeling_pvarray1_r2_undo;
    std::int32_t undo_pvarray1_aantal = 0;
    UndoHistory<lijst1> basis_geg_pvarray2_undo;
    UndoHistory<lijst2> zlk_pvarray2_undo, zlk_pvarray2_r2_undo;
    UndoHistory<lijst5> schakeling_pvarray2_undo, schakeling_pvarray2_r2_undo;
    std::int32_t undo_pvarray2_aantal = 0;
    std::int32_t undo_u41_aantal = 0;  // the AC trunk window keeps no place history here

    // Companions of the places.
    PArray<QString, 1, max_paramset> tabel_paramsets_omschr;  // description of each parameter set
    std::int32_t tabel_paramset_nr_rij = 0;                   // the set being edited in the parameter-set editor
    std::int32_t stamvelmo_volgnr = 0;                        // the trunk shown in the trunk windows, 0..2000
    std::int32_t afgaand_is_in_prim_en_sec_fo = 0;            // above 0: the single-zuded circuit is split at a converter
    bool afgaand_is_in_prim_en_sec_fo_primisberekend = false;  // the primary side has been calculated
    double afgaand_is_in_prim_en_sec_fo_R = 0;  // impedance of the primary-side zuded, kept while the secondary side is edited
    double afgaand_is_in_prim_en_sec_fo_Xl = 0;
    double afgaand_is_in_prim_en_sec_fo_Xc = 0;
    double afgaand_is_in_prim_en_sec_fo_diL = 0;
    // A list row handed to the single zuded (`SupplyKind::list_board`): the path in front of its board as
    // the list took it; and whether Calculate checks the list's size and device (the records are
    // the row as the list sized it, not changed since).
    lijst_regelbron afgaand_lijstbron;
    bool afgaand_maat_van_de_lijst = false;

    // Trunk records, by trunk number.
    RowArray<lijst41> trunk;
    RowArray<lijst21> trunk_DC;

    // Single records of the modules.
    lijst31 rail;
    lijst55 kast;
    lijst52 lijst_paneel_berekening;
    PArray<lijst17, 1, 2> vlamboog;  // [1] before the protective device, [2] at the end of the zuded
    lijst8 grafische_info;
    lijst16 optimum_belastingsvariaties;
    lijst_kortsluitstroom kortsluitstroom_0_5sec;
    lijst61 kastvent;
    lijst62 transformatorkoeling;
    lijst75 verversdebiet;
    lijst71 pompas;
    lijst72 aandrijfrendement;
    lijst73 debiet;
    lijst74 geluid;
    lijst76 verlichting;
    lijst77 zonnepaneelopp;
    lijst81 sil;
    lijst110 printinfo;
    lijst800 PVarray;

private:
    DataModel(const DataModel&);  // only through clone_data_model
    friend std::unique_ptr<DataModel> clone_data_model(const DataModel& model);
};

// The model every window and calculation works on; built on first use.
DataModel& data_model();

// The 0.5 s short-circuit curve a sizing works in and leaves behind: the model's own, or on a
// pool thread (platform::WorkerScope) a curve of that thread's, which the calculation's own
// thread takes over in order. A sizing reads only the points it wrote, so that thread's curve
// holds what the pool puts there before each row; it never reads the model's, which the
// calculation's own thread writes while the pool sizes the rows after.
lijst_kortsluitstroom& kortsluitstroom_werkcurve();

// The model in use, or null before the first one was built or installed.
const DataModel* installed_data_model();

// A new model with every place at its program-start values.
std::unique_ptr<DataModel> make_data_model();

// Makes `model` the current one and hands back the one it replaces (so that a project can be
// read into a fresh model and swapped in only when the whole file was read).
std::unique_ptr<DataModel> install_data_model(std::unique_ptr<DataModel> model);

// Takes down a model that a New or Open has replaced and keeps its memory for the next
// make_data_model(), which would otherwise fault in a fresh block of some megabytes each time.
void keep_replaced_data_model(std::unique_ptr<DataModel> replaced);

// A full copy on the heap, for example a consistent view for a background save.
std::unique_ptr<DataModel> clone_data_model(const DataModel& model);

}  // namespace velmo::model
