// The load-type cell of a row ("Typical"): the codes of the three languages and their variants,
// the settings of each load type, the consumer counts, the generator questions, the instrument
// rows and the notices of transformer feeds and converters.
#include "list/walk/list_row_steps.h"

#include "engineering/electrical_formulas.h"
#include "list/walk/list_run_state.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"

#include <QHash>

#include <cmath>

namespace velmo::list {

namespace {

enum class Teller { geen, motoren, afsluiters, voedingen, overig, instrumenten };

// What the cell shows afterwards: left as typed, one fixed code, the code of the interface
// language (other languages: the typed code in capitals), or the typed code in capitals.
enum class Herschrijf { niet, vast, per_taal, hoofdletters };

struct LoadType {
    const char *aliassen;  // blank-separated
    int circuit;
    Teller teller;
    Herschrijf herschrijf;
    const char *code_nl;   // vast: the code; per_taal: Dutch
    const char *code_en;
    const char *code_de;
};

using H = Herschrijf;
using T = Teller;
constexpr LoadType load_types[] = {
    {"V F E", 51, T::voedingen, H::per_taal, "V", "F", "E"},
    {"N", 57, T::voedingen, H::niet, "", "", ""},
    {"R", 56, T::voedingen, H::niet, "", "", ""},
    {"S", 66, T::voedingen, H::vast, "S", "", ""},
    {"X1", 53, T::overig, H::niet, "", "", ""},
    {"PV Z", 60, T::overig, H::niet, "", "", ""},
    {"G", 62, T::overig, H::niet, "", "", ""},
    {"UPS", 65, T::overig, H::vast, "UPS", "", ""},
    {"L", 54, T::overig, H::vast, "L", "", ""},
    {"T", 71, T::voedingen, H::vast, "T", "", ""},
    {"T4", 74, T::voedingen, H::vast, "T4", "", ""},
    {"T5", 75, T::voedingen, H::vast, "T5", "", ""},
    {"ID IND", 110, T::instrumenten, H::vast, "ID", "", ""},
    {"ID- IND-", 111, T::instrumenten, H::vast, "ID-", "", ""},
    {"IK INK INO IN0", 112, T::instrumenten, H::vast, "IK", "", ""},
    {"AD ED", 115, T::instrumenten, H::hoofdletters, "", "", ""},
    {"AD- ED-", 116, T::instrumenten, H::hoofdletters, "", "", ""},
    {"AK EK", 117, T::instrumenten, H::hoofdletters, "", "", ""},
    {"I2 IN2", 120, T::instrumenten, H::vast, "I2", "", ""},
    {"IA INA", 121, T::instrumenten, H::vast, "IA", "", ""},
    {"IA-", 122, T::instrumenten, H::vast, "IA-", "", ""},
    {"IAA", 123, T::instrumenten, H::vast, "IAA", "", ""},
    {"DI D1 DE", 130, T::geen, H::niet, "", "", ""},
    {"DI- D1- DE-", 140, T::geen, H::niet, "", "", ""},
    {"DO D0 DA", 131, T::geen, H::niet, "", "", ""},
    {"DO- D0- DA-", 141, T::geen, H::niet, "", "", ""},
    {"AI AE", 132, T::geen, H::niet, "", "", ""},
    {"AI- A1- AE-", 142, T::geen, H::niet, "", "", ""},
    {"AO A0 AA", 133, T::geen, H::niet, "", "", ""},
    {"AO- A0- AA-", 143, T::geen, H::niet, "", "", ""},
    {"DOL M", 10, T::motoren, H::niet, "", "", ""},
    {"D2S 2SP D2T DS2 2-RPM 2RPM 2_RPM 2-TPM 2TPM 2_TPM 2-TOEREN 2TOEREN 2_TOEREN 2-SPEED 2SPEED 2_SPEED", 11,
     T::motoren, H::vast, "D2S", "", ""},
    {"REV REV. REVERSE OMKEER OMK OMK.", 12, T::motoren, H::vast, "REV", "", ""},
    {"A1 V1 S1", 15, T::afsluiters, H::per_taal, "A1", "V1", "S1"},
    {"A2 V2 S2", 16, T::afsluiters, H::per_taal, "A2", "V2", "S2"},
    {"A3 V3 S3", 17, T::afsluiters, H::per_taal, "A3", "V3", "S3"},
    {"A4 V4 S4", 18, T::afsluiters, H::hoofdletters, "", "", ""},
    {"X", 53, T::voedingen, H::vast, "X", "", ""},
    {"X2", 55, T::voedingen, H::niet, "", "", ""},
    {"SD RD S-D", 20, T::motoren, H::per_taal, "SD", "SD", "SD"},
    {"SS", 30, T::motoren, H::vast, "SS", "", ""},
    {"SS4", 34, T::voedingen, H::vast, "SS4", "", ""},
    {"SS5", 35, T::motoren, H::vast, "SS5", "", ""},
    {"FO FC FU", 40, T::motoren, H::per_taal, "FO", "FC", "FU"},
    {"FO1 FC1 FU1", 41, T::motoren, H::per_taal, "FO1", "FC1", "FU1"},
    {"FO2 FC2 FU2", 42, T::motoren, H::per_taal, "FO2", "FC2", "FU2"},
    {"FO3 FC3 FU3", 43, T::motoren, H::per_taal, "FO3", "FC3", "FU3"},
    {"FO4 FC4 FU4", 44, T::voedingen, H::per_taal, "FO4", "FC4", "FU4"},
    {"FO5 FC5 FU5", 45, T::motoren, H::per_taal, "FO5", "FC5", "FU5"},
    {"SR", 13, T::motoren, H::vast, "SR", "", ""},
};

// Every walk looks up every row's code: the aliases are indexed once, the first type in the
// table order keeping an alias that two types name.
const LoadType *zoek_load_type(const QString &upper)
{
    static const QHash<QString, const LoadType *> index = [] {
        QHash<QString, const LoadType *> aliases;
        for (const LoadType &type : load_types)
            for (const QString &alias : QString::fromLatin1(type.aliassen).split(QLatin1Char(' ')))
                if (!aliases.contains(alias))
                    aliases.insert(alias, &type);
        return aliases;
    }();
    return index.value(upper, nullptr);
}

QString nieuwe_code(const LoadType &type, const QString &upper)
{
    switch (type.herschrijf) {
    case H::vast: return QString::fromLatin1(type.code_nl);
    case H::hoofdletters: return upper;
    case H::per_taal:
        switch (services::taal) {
        case 0: return QString::fromLatin1(type.code_nl);
        case 1: return QString::fromLatin1(type.code_en);
        case 2: return QString::fromLatin1(type.code_de);
        default: return upper;
        }
    case H::niet: break;
    }
    return QString();
}

void tel_consumer(WalkState &state, const RowRead &row, Teller teller)
{
    if (!row.telt || teller == T::geen)
        return;
    const model::lijst1 &basis = std::as_const(model::data_model().basis_geg_grid)[row.r];
    if (state.walk.modus == modus::singleline && !basis.fasen_is_3 && list_run_state().single_line_alleen_3fasen)
        return;
    ListWalk &w = state.walk;
    switch (teller) {
    case T::motoren: ++w.aantal_motoren; break;
    case T::afsluiters: ++w.aantal_afsluiters; break;
    case T::voedingen: ++w.aantal_voedingen; break;
    case T::overig: ++w.aantal_overig; break;
    case T::instrumenten: ++w.aantal_instrumenten; break;
    case T::geen: break;
    }
}

QString kort_label(double value) { return services::double_to_label(value, false, false, 0, 0); }
// A value the walk writes into a cell: every figure, so that the cell reads back as the value.
QString cel_waarde(double value) { return celtekst_van_getal(value); }

// An instrument or I/O row: its small current at 0.95; a row typed as three-phase is corrected
// to 24 V DC in the cells and in the records, so that this walk already sizes it so.
Flow instrument_regel(WalkState &state, const RowRead &row, double stroom)
{
    ListCells &cells = state.cells;
    const int r = row.r;
    model::DataModel &dm = model::data_model();
    model::lijst1 &basis = dm.basis_geg_grid[r];
    bool gecorrigeerd = false;
    if (cells.text(r, kolom::fasen).trimmed() == QLatin1String("3")) {
        cells.set_text(r, kolom::fasen, QStringLiteral("DC"));
        cells.set_text(r, kolom::spanning, QStringLiteral("24"));
        basis.Unet = 24;
        basis.fasen_is_3 = false;
        basis.acdc_is_ac = false;
        dm.schakeling_grid[r].overzet_stroom_u5 = 1.0;
        gecorrigeerd = true;
    }
    basis.cosphi = 0.95;
    basis.nom_stroom = stroom;
    basis.kW = engineering::bereken_kW_uit_I_en_U(basis, 1429);
    dm.zlk_grid[r].aarde = 1;
    cells.set_text(r, kolom::kw, cel_waarde(basis.kW));
    cells.set_text(r, kolom::cos, services::double_to_label_opgegeven_nauwkeurig(basis.cosphi, 3, 0));
    if (!gecorrigeerd)
        return Flow::verder;
    const int antwoord = meld("list.type.instrument_24vdc", {row.tag, QString::number(r)});
    services::aantal_opgegeven_zoek_woorden = 1;
    services::opgegeven_zoek_woorden[1] = row.tag;
    if (antwoord == 7) {
        list_run_state().stop_direct = true;
        return Flow::einde;
    }
    return Flow::verder;
}

// A generator row whose power or power factor differs from its parameter set: the user may
// correct the table to the set; the corrected value is also read now.
Flow generator_vragen(WalkState &state, const RowRead &row)
{
    ListCells &cells = state.cells;
    const int r = row.r;
    model::DataModel &dm = model::data_model();
    const model::lijst1 &set = std::as_const(dm.basis_geg_paramset)[dm.tabel_paramset_nr_rij];
    if (set.generatorXd_door_programma_berekend)
        return Flow::verder;
    model::lijst1 &basis = dm.basis_geg_grid[r];
    const QString rs = QString::number(r);
    const QString kw_text = cells.text(r, kolom::kw);
    if (std::abs(set.kW - getal(kw_text).value_or(basis.kW)) > 1.0) {
        if (meld("list.type.generator_kw", {rs, row.tag, kw_text, cel_waarde(set.kW)}) == 2)
            return stop_bij_regel(row);
        cells.set_text(r, kolom::kw, cel_waarde(set.kW));
        basis.kW = set.kW;
    }
    const QString cos_text = cells.text(r, kolom::cos);
    if (std::abs(set.cosphi - getal(cos_text).value_or(basis.cosphi)) > 0.02) {
        if (meld("list.type.generator_cos", {rs, row.tag, cos_text, cel_waarde(set.cosphi)}) == 2)
            return stop_bij_regel(row);
        cells.set_text(r, kolom::cos, cel_waarde(set.cosphi));
        basis.cosphi = set.cosphi;
    }
    return Flow::verder;
}

void harmonischen_default(const RowRead &row, bool uitgang)
{
    model::DataModel &dm = model::data_model();
    model::lijst2 &zlk = dm.zlk_grid[row.r];
    const model::lijst5 &schakeling = std::as_const(dm.schakeling_grid)[row.r];
    if (zlk.harmonischen < 1)
        zlk.harmonischen = uitgang ? schakeling.freqomv.fo_uitgangsharmonischen_default
                                   : schakeling.freqomv.fo_ingangsharmonischen_default;
}

Flow harmonischen_melding(WalkState &state, const RowRead &row, int focus)
{
    const QString scherm = state.cells.text(row.r, kolom::afgeschermd).toUpper();
    if (!(scherm == QLatin1String("-") || scherm == QLatin1String("0") || scherm.isEmpty() || scherm == QLatin1String("O")))
        return Flow::verder;
    services::Boodschap bericht = services::catalogue_message(
        u"list.type.fo_harmonischen", {row.tag, QString::number(row.r)}, QString(), services::soort_info, focus);
    // Its line names the row: a run shows it for the first converter and names the others at its end.
    bericht.kind_by_key = bericht.names_its_row = true;
    if (model::toon_melding(model::NoticeFlag::getoond_lees_cript_letopals_FO_danafgeschermd, bericht) == 2) {
        list_run_state().stop_direct = true;
        return Flow::einde;
    }
    return Flow::verder;
}

// The settings that belong to a load type.
Flow instellingen(WalkState &state, const RowRead &row, int circuit)
{
    ListCells &cells = state.cells;
    const int r = row.r;
    model::DataModel &dm = model::data_model();
    model::lijst1 &basis = dm.basis_geg_grid[r];
    model::lijst2 &zlk = dm.zlk_grid[r];
    model::lijst5 &schakeling = dm.schakeling_grid[r];
    const model::lijst1 &voeding = dm.basis_geg_supply;
    const bool drie_fase = basis.fasen_is_3;
    auto geen_nul = [&] {
        if (drie_fase)
            zlk.nul = 0;
    };
    switch (circuit) {
    case 60: cells.set_text(r, kolom::noodvoeding, QStringLiteral("0")); break;
    case 62:
        cells.set_text(r, kolom::gelijktijdigheid, QStringLiteral("0"));
        cells.set_text(r, kolom::noodvoeding, QStringLiteral("0"));
        return generator_vragen(state, row);
    case 65:
        basis.doeGeenKortsluitberekening = true;
        cells.set_text(r, kolom::gelijktijdigheid, QStringLiteral("0"));
        cells.set_text(r, kolom::noodvoeding, QStringLiteral("0"));
        break;
    case 71:
    case 74: {
        if (circuit == 71) {
            services::Boodschap tip =
                services::catalogue_message(u"list.type.transformator_inschakelstroom", {row.tag, kort_label(basis.aanloopstroom)});
            tip.kind_by_key = true;  // its line names the row and its inrush
            model::toon_melding(model::NoticeFlag::getoond_u5_transformatordus_inschakelstroom, tip);
        }
        schakeling.stepup.kVA = std::nearbyint(basis.kW * (circuit == 71 ? 1.1 : 2.0));
        double ratio = basis.Unet > 0 ? double(voeding.Unet) / basis.Unet : 1.0;
        if (!basis.fasen_is_3)
            ratio /= 1.73205080756888;
        schakeling.overzet_stroom_u5 = ratio;
        schakeling.stepup.bevlgng_is_prim_op_stepup = true;
        break;
    }
    case 75: schakeling.overzet_stroom_u5 = basis.Unet > 0 ? double(voeding.Unet) / basis.Unet : 1.0; break;
    case 110: case 111: case 112: case 115: case 116: case 117: case 120: case 121: case 122: case 123:
    case 132: case 142: case 133: case 143:
        return instrument_regel(state, row, 0.02);
    case 130: case 140: case 131: case 141:
        return instrument_regel(state, row, 0.008);
    case 10: case 11: case 12: case 20: case 30: geen_nul(); break;
    case 55:
        schakeling.veiligheidtype_serienr = 200;
        model::veiligheidtype_serienr_naar_volgnr(5, 0, row.tag, schakeling, false);
        zlk.lengte = 1.0;
        cells.set_text(r, kolom::lengte, QStringLiteral("1"));
        break;
    case 34: basis.aanloopstroom = 1.0; geen_nul(); break;
    case 35:
        schakeling.th_bev = 1;
        schakeling.aardlek = false;
        basis.aanloopstroom = 1.0;
        break;
    case 40:
    case 41:
        schakeling.th_bev = 1;
        geen_nul();
        if (circuit == 41)
            list_run_state().enkele_fos_naast_de_schakelkast = true;
        harmonischen_default(row, true);
        return harmonischen_melding(state, row, circuit == 40 ? 2 : 1);
    case 42:
        basis.aanloopstroom = 1.0;
        harmonischen_default(row, false);
        basis.cosphi = schakeling.freqomv.fo_arbeidsfactor;
        geen_nul();
        break;
    case 43: basis.aanloopstroom = 1.0; harmonischen_default(row, true); break;
    case 44: basis.aanloopstroom = 1.0; harmonischen_default(row, false); break;
    case 45: harmonischen_default(row, true); break;
    case 13: basis.aanloopstroom = 1.0; geen_nul(); break;
    case 54:
        // A lighting feeder switches on with its load kind's own inrush, not a parameter set's motor
        // start (seconds at several times the current), which sized it several ratings too large.
        basis.aanloopstroom = 0;
        basis.aanlooptijd = 0;
        break;
    default: break;
    }
    return Flow::verder;
}

}  // namespace

Flow lees_regel_typical(WalkState &state, RowRead &row)
{
    const int r = row.r;
    const QString upper = state.cells.text(r, kolom::typical).toUpper();
    const LoadType *type = zoek_load_type(upper);
    if (!type) {
        tel_fout();
        if (meld("list.type.onbekend", {QString::number(r), row.tag}) == 7)
            return stop_bij_regel(row);
        return Flow::verder;
    }
    tel_consumer(state, row, type->teller);
    model::data_model().schakeling_grid[r].circuit = type->circuit;
    if (type->herschrijf != H::niet)
        state.cells.set_text(r, kolom::typical, nieuwe_code(*type, upper));
    return instellingen(state, row, type->circuit);
}

}  // namespace velmo::list
