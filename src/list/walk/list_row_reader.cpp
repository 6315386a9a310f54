// A row's first cells: its parameter set, tag, power, voltage, phases and their letters, power
// factor and board, and whether the row belongs to the walk.
#include "list/walk/list_row_steps.h"

#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "list/walk/list_cell_corrections.h"
#include "list/walk/list_row_kept.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_run_state.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/language.h"
#include "services/number_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmo::list {

namespace {

constexpr double wortel3 = 1.73205080756888;

int fase_letters(const QString &upper)
{
    static const std::pair<const char *, int> letters[] = {{"L1", 1}, {"L2", 2}, {"L3", 3}, {"L12", 12}, {"L13", 13}, {"L23", 23}};
    for (const auto &[text, value] : letters)
        if (upper == QLatin1String(text))
            return value;
    return 0;
}

// The tag as the records keep it: a control character (a pasted tab or line break) would
// break the report and export lines, so it becomes "_". A tag without one is the cell's own
// text, not a copy of it.
QString tag_voor_record(const QString &cel)
{
    const auto stuurteken = [](QChar c) { return c.unicode() < 32; };
    if (std::none_of(cel.cbegin(), cel.cend(), stuurteken))
        return cel;
    QString tag = cel;
    for (QChar &c : tag)
        if (stuurteken(c))
            c = QLatin1Char('_');
    return tag;
}

double overzet_verhouding(int ur, bool rij_3fase, int us, bool voeding_3fase)
{
    if (rij_3fase == voeding_3fase)
        return std::abs(ur - us) > 2 ? double(us) / ur : 1.0;
    if (rij_3fase)
        return std::abs(ur - us * wortel3) > 2 ? us / (ur / wortel3) : 1.0;
    return std::abs(ur * wortel3 - us) > 2 ? (us / wortel3) / ur : 1.0;
}

// The power factor a cell gives and the text written back for it
// (`engineering::omzetten_ingevoerde_cos`), kept for the text met last: most rows of a list share
// one power factor, and both depend on the text, AC or DC and the language's decimal sign only.
QString cos_celtekst(const QString &cos_text, double &cosphi, const model::lijst1 &basis)
{
    struct Laatste {
        QString invoer;
        bool ac = false;
        int taal = -2;
        double cosphi = 0;
        QString tekst;
    };
    thread_local Laatste laatste;
    if (laatste.taal != services::taal || laatste.ac != basis.acdc_is_ac || laatste.invoer != cos_text) {
        double cos = 0;
        QString tekst = engineering::omzetten_ingevoerde_cos(cos_text, cos, basis);
        laatste = {cos_text, basis.acdc_is_ac, services::taal, cos, std::move(tekst)};
    }
    cosphi = laatste.cosphi;
    return laatste.tekst;
}

// The row's parameter set, copied into its records with the results of earlier walks kept.
Flow lees_paramset_en_records(WalkState &state, RowRead &row, model::DataModel &dm)
{
    ListCells &cells = state.cells;
    const int r = row.r;
    const std::optional<int> p = geheel_getal(cells.text(r, kolom::param));
    if (!p || *p < 1 || *p > model::max_paramset) {
        meld("list.row.parameter", {QString::number(r), row.tag});
        return stop_bij_regel(row);
    }
    dm.tabel_paramset_nr_rij = *p;

    // The results of earlier walks survive the copy of the parameter set; only they are kept,
    // not the whole records.
    rij_gewijzigd(r);
    model::lijst1 &basis = dm.basis_geg_grid[r];
    model::lijst2 &zlk = dm.zlk_grid[r];
    model::lijst5 &schakeling = dm.schakeling_grid[r];
    model::lijst5 &schakeling_r2 = dm.schakeling_grid_r2[r];
    const VorigeUitkomst oud = VorigeUitkomst::van(basis, zlk, schakeling, schakeling_r2);
    basis = std::as_const(dm.basis_geg_paramset)[*p];
    zlk = std::as_const(dm.zlk_paramset)[*p];
    dm.zlk_grid_r2[r] = std::as_const(dm.zlk_paramset_r2)[*p];
    schakeling = std::as_const(dm.schakeling_paramset)[*p];
    schakeling_r2 = std::as_const(dm.schakeling_paramset_r2)[*p];
    basis.kortsluitvermogen_voeding_max = state.walk.kortsluitvermogen_voeding_max;
    basis.kortsluitvermogen_voeding_min = state.walk.kortsluitvermogen_voeding_min;
    basis.kortsluitvermogen_voeding_max_onbegrensd = state.walk.kortsluitvermogen_voeding_max_onbegrensd;
    basis.kortsluitvermogen_voeding_min_onbegrensd = state.walk.kortsluitvermogen_voeding_min_onbegrensd;
    oud.terugzetten(basis, zlk, schakeling, schakeling_r2);
    row.fuse_plus_vooraf = oud.fuse_plus;
    row.doorsnedenr_vooraf = oud.doorsnedenr;
    row.parallel_vooraf = oud.parallel;
    row.harmonischen_vooraf = oud.harmonischen;

    engineering::do_clear_stepup(false, schakeling);
    schakeling.overzet_stroom_u5 = 1.0;
    zlk.max_afstand = -1;

    basis.tag_nr = tag_voor_record(row.tag);
    row.omschrijving = cells.text(r, kolom::omschrijving);
    row.reserve = cells.text(r, kolom::reserve);
    return Flow::verder;
}

// Power. A text that is no number is refused with its cell named, never read as 0; a row
// without power is refused unless it feeds a board or its options allow it.
Flow lees_vermogen(WalkState &state, RowRead &row, const QString &tag_upper, model::lijst1 &basis)
{
    ListCells &cells = state.cells;
    const int r = row.r;
    bool vermogen_geen_getal = false;
    if (const std::optional<double> kw = getal(cells.text(r, kolom::kw))) {
        basis.kW = *kw;
    } else {
        basis.kW = 0;
        vermogen_geen_getal = true;
        if (geen_getal(row, kolom::kw) == Flow::einde)
            return Flow::einde;
    }

    basis.L123 = fase_letters(cells.text(r, kolom::l123).toUpper());

    const bool kastregel = tag_upper == state.kast0 || state.kasten_laag12.contains(tag_upper);
    const int opties = geheel_getal(cells.text(r, kolom::opties)).value_or(0);
    if (!vermogen_geen_getal && !kastregel && basis.kW < 0.00003 && opties < 10000) {
        tel_fout();
        meld("list.row.vermogen", {QString::number(r), row.tag, services::double_to_label(basis.kW, true, false, 0, 0),
                                   cells.text(r, kolom::kast)});
        return stop_bij_regel(row);
    }
    return Flow::verder;
}

// Voltage and phases, and the current ratio towards the main supply.
Flow lees_spanning_en_fasen(WalkState &state, RowRead &row, const model::DataModel &dm, model::lijst1 &basis,
                            model::lijst5 &schakeling)
{
    ListCells &cells = state.cells;
    const int r = row.r;
    const std::optional<int> unet = geheel_getal(services::komma_naar_punt(cells.text(r, kolom::spanning)));
    if (!unet) {
        tel_fout();
        meld("list.row.spanning", {QString::number(r), row.tag});
        return stop_bij_regel(row);
    }
    basis.Unet = *unet;
    const QString fasen = QString(cells.text(r, kolom::fasen)).remove(QLatin1Char(' ')).toUpper();
    if (fasen == QLatin1String("3")) {
        basis.fasen_is_3 = true;
        basis.acdc_is_ac = true;
    } else if (fasen == QLatin1String("1")) {
        basis.fasen_is_3 = false;
        basis.acdc_is_ac = true;
    } else if (fasen == QLatin1String("DC")) {
        basis.fasen_is_3 = false;
        basis.acdc_is_ac = false;
    } else {
        tel_fout();
        meld("list.row.fasen", {QString::number(r), row.tag});
        return stop_bij_regel(row);
    }

    const model::lijst1 &voeding = dm.basis_geg_supply;
    schakeling.overzet_stroom_u5 = basis.Unet > 0 ? overzet_verhouding(basis.Unet, basis.fasen_is_3, voeding.Unet, voeding.fasen_is_3) : 1.0;
    return Flow::verder;
}

// Phase letters of single-phase rows; a new letter is read into the record at once, so that
// this walk sizes and balances the row on the letter the table now shows.
void lees_fase_letter(WalkState &state, int r, const model::DataModel &dm, model::lijst1 &basis)
{
    ListCells &cells = state.cells;
    const model::lijst1 &bron = model::program_state().trafomodule_verbonden_netwerk ? dm.basis_geg_trafo : dm.basis_geg_supply;
    if (basis.fasen_is_3 || !bron.acdc_is_ac || !bron.fasen_is_3) {
        basis.L123 = 0;
        cells.set_text(r, kolom::l123, QStringLiteral("-"));
    } else if (fase_letters(cells.text(r, kolom::l123).toUpper()) == 0) {
        state.fase_teller = state.fase_teller % 3 + 1;
        basis.L123 = state.fase_teller;
        cells.set_text(r, kolom::l123, QStringLiteral("L") + QString::number(state.fase_teller));
    }
}

Flow lees_cosphi(WalkState &state, RowRead &row, model::lijst1 &basis)
{
    ListCells &cells = state.cells;
    const int r = row.r;
    if (!basis.acdc_is_ac) {
        cells.set_text(r, kolom::cos, QStringLiteral("-"));
        return Flow::verder;
    }
    const QString cos_text = cells.text(r, kolom::cos);
    const std::optional<double> cos = getal(cos_text);
    if (!cos && !cos_text.trimmed().isEmpty()) {
        if (geen_getal(row, kolom::cos) == Flow::einde)
            return Flow::einde;
    } else if (cos && *cos == 1.0) {
        // A power factor of exactly 1 is read as 0.99, as the list has always done; the run's
        // end says so.
        basis.cosphi = 0.99;
        cel_corrigeren(cells, r, kolom::cos, services::double_to_label_opgegeven_nauwkeurig(0.99, 3, 0), CelReden::cos_een);
    } else {
        const QString tekst = cos_celtekst(cos_text, basis.cosphi, basis);
        if (cos && (*cos < 0.1 || *cos > 1))
            cel_corrigeren(cells, r, kolom::cos, tekst, CelReden::cos_buiten_bereik);
        else
            cells.set_text(r, kolom::cos, tekst);
    }
    return Flow::verder;
}

// Board and the board filter.
Flow lees_kast(WalkState &state, RowRead &row, const QString &tag_upper)
{
    row.kast = state.cells.text(row.r, kolom::kast).toUpper();
    if (row.kast.isEmpty() || row.kast == QLatin1String(" ")) {
        tel_fout();
        meld("list.row.geen_kast", {QString::number(row.r), row.tag});
        return stop_bij_regel(row);
    }
    const ListWalk &walk = state.walk;
    row.telt = (walk.filter_0delaag && row.kast == state.kast0) || (walk.filter_1stelaag && row.kast == state.kast1_actueel)
        || (walk.filter_2delaag && row.kast == state.kast2_actueel)
        || (walk.filter_0delaag && walk.filter_1stelaag && walk.filter_2delaag);
    if (row.telt)
        ++state.geteld;
    row.maten_behouden = walk.maten_behouden && state.kasten_laag12.contains(tag_upper);
    return Flow::verder;
}

}  // namespace

Flow lees_regel_basis(WalkState &state, RowRead &row)
{
    const int r = row.r;
    row.tag = state.cells.text(r, kolom::tag);
    model::DataModel &dm = model::data_model();
    if (lees_paramset_en_records(state, row, dm) == Flow::einde)
        return Flow::einde;
    model::lijst1 &basis = dm.basis_geg_grid[r];
    model::lijst5 &schakeling = dm.schakeling_grid[r];
    // The tag in capitals: whether the row feeds a board.
    const QString tag_upper = row.tag.toUpper();
    if (lees_vermogen(state, row, tag_upper, basis) == Flow::einde
        || lees_spanning_en_fasen(state, row, dm, basis, schakeling) == Flow::einde)
        return Flow::einde;
    lees_fase_letter(state, r, dm, basis);
    if (lees_cosphi(state, row, basis) == Flow::einde)
        return Flow::einde;
    return lees_kast(state, row, tag_upper);
}

}  // namespace velmo::list
