// A calculated row's record in the export table and its lines in the result text: the first
// line with tag, voltage, power, load type, current, Ik, length, voltage drop, cross-section and
// rating; the second with price and mounting time while the run includes prices.
#include "list/run/list_result_text.h"

#include "engineering/circuit_texts.h"
#include "engineering/protection_texts.h"
#include "engineering/section_texts.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "list/cells/list_cell_helpers.h"
#include "list/run/list_export_table.h"
#include "list/walk/list_run_state.h"
#include "list/run/list_zuded_run.h"
#include "list/cells/load_type_codes.h"
#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/message_run.h"
#include "print/report_lines.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/words.h"
#include "sizing/device_characteristic.h"
#include "sizing/total_drop.h"

#include <QRegularExpression>

#include <cmath>

namespace velmo::list {

namespace {

using services::double_to_label;
using services::int_to_label;
using services::StringLinksAanvullen;
using services::stringRechtsAanvullen;
using services::stringRechtsAfbreken;

const QString streep = QStringLiteral("- ");
const QString blank = QStringLiteral(" ");

QString velmotype_omschrijving(const model::lijst2 &K)
{
    const model::VelmotypeTable &t = model::velmotypen();
    if (!t.contains(K.velmotype_volgnr) || !t[K.velmotype_volgnr].omschr.contains(services::taal))
        return {};
    return t[K.velmotype_volgnr].omschr[services::taal].text();
}

QString veiligheidtype_omschrijving(const model::lijst5 &S)
{
    const model::VeiligheidtypeTable &t = model::veiligheidtypen();
    if (!t.contains(S.veiligheidtype_volgnr) || !t[S.veiligheidtype_volgnr].omschr.contains(services::taal))
        return {};
    return t[S.veiligheidtype_volgnr].omschr[services::taal];
}

// A word of the run's language (Dutch, English or German; nothing in the others).
QString woord(QStringView key)
{
    return services::taal >= 0 && services::taal <= 2 ? services::catalogue_text(key, services::taal) : QString();
}

// The plain fixed-point text of a value, a point as decimal sign, right-aligned in `width`.
QString vast(double value, int width, int decimals)
{
    return StringLinksAanvullen(QString::number(value, 'f', decimals), width);
}

QString stroom(double value, bool bus_instrument)
{
    if (bus_instrument)
        return blank;
    // So small a current would show in exponent form.
    if (std::abs(value - 0.008) < 0.00001)
        return services::taal == 1 ? QStringLiteral("0.008") : QStringLiteral("0,008");
    return double_to_label(value, true, false, 5, 0);
}

}  // namespace

double afschakelstroom_04s(int context, const model::lijst1 &B, const model::lijst5 &S, bool quiet)
{
    bool fout = false;
    return sizing::bereken_ik_veiligheid(
        module_lijst, context, QString(), S, B,
        {.t = 0.4, .th_index = S.th_bev, .thermal_shift = true, .converter_limit = true,
         .result_factor = S.stepup.overzet, .apply_factor = S.stepup.bevlgng_is_prim_op_stepup, .e1 = 8834, .e2 = 1,
         .left = false, .right = true, .quiet = quiet},
        fout,
        {QStringLiteral("afschakelwaarde bij 0,4 sec"), QStringLiteral("shut-off value at 0,4 sec"),
         QStringLiteral("Abschaltwert 0,4 Sek")});
}

namespace {

// The records a zuded's fields of the export are written from: a row's, or the mains supply's,
// which is no row of the table.
struct ExportVelmo {
    const model::lijst1 &basis;
    const model::lijst2 &zlk;
    const model::lijst5 &schakeling;
    const model::lijst5 &schakeling_r2;
    const QString &tag;
    const ListCells *cells = nullptr;  // the row's table; none for the supply
    int row = 0;
    bool andere_zijde_fo = false;

    explicit ExportVelmo(const RowEvaluation &e)
        : basis(e.basis), zlk(e.zlk), schakeling(e.schakeling), schakeling_r2(e.schakeling_r2), tag(e.tag),
          cells(&e.cells), row(e.row), andere_zijde_fo(e.andere_zijde_fo)
    {
    }
    ExportVelmo(const model::lijst1 &B, const model::lijst2 &K, const model::lijst5 &S, const model::lijst5 &S_r2,
                const QString &naam)
        : basis(B), zlk(K), schakeling(S), schakeling_r2(S_r2), tag(naam)
    {
    }
    // The magnetic setting as the row's cell holds it; the supply's from its record, as a trunk
    // writes its device's setting into its row's cell.
    QString magnetisch() const
    {
        return cells ? cells->text(row, kolom::magnetisch)
                     : double_to_label(schakeling.magnetische_instelling, false, false, 0, 0);
    }
};

// What a row's record and lines depend on besides its records.
struct ExportRijSoort {
    bool reserve = false;
    bool verzameling = false;
    bool geen_waarden = false;  // a spare or collection row shows no zuded values
    bool geen_ik = false;
    bool bus_instrument = false;

    explicit ExportRijSoort(const ExportVelmo &v)
        : reserve(v.schakeling.circuit == 56), verzameling(v.schakeling.circuit == 57),
          geen_waarden(reserve || verzameling),
          geen_ik(v.basis.doeGeenKortsluitberekening || v.andere_zijde_fo),
          bus_instrument(engineering::is_profibus(v.zlk) && model::is_instrument(v.schakeling))
    {
    }
};

// Number, tag, description, board, voltage, power, load type and current.
void exportrij_belasting(ExportRij &x, const RowEvaluation &e, const ExportRijSoort &soort, int index, double motor_kw)
{
    const model::lijst1 &B = e.basis;
    const model::lijst5 &S = e.schakeling;
    x[0] = int_to_label(index, 0, 0);
    x[1] = e.tag.left(16);
    x[2] = e.cells.text(e.row, kolom::omschrijving);
    x[3] = e.cells.text(e.row, kolom::kast);
    x[4] = soort.verzameling ? QStringLiteral("-  ")
                             : engineering::maak_string_van_spanning_ivm_3of1_fase(B, 3, false, false, false, false)
                                   + (B.acdc_is_ac ? QString() : QStringLiteral(" DC"));
    if (model::is_instrument(S))
        x[5] = services::nvt();
    else if (model::is_motor(S))
        x[5] = double_to_label(motor_kw, false, false, 0, 0);
    else
        x[5] = double_to_label(B.kW, true, false, 0, 0);
    if (model::is_PV_kw(S) || model::is_UPS_kw(S))
        x[5] = u'-' + x[5];
    QString omschrijving;
    x[6].clear();
    bepaal_typicalcode_uit_typicalnr(S.circuit, x[6], omschrijving, false, false, services::taal);
    x[7] = stroom(B.nom_stroom, soort.bus_instrument);
}

// Short-circuit currents, length, largest distance, voltage drop and zuded type.
void exportrij_kortsluiting_en_lengte(ExportRij &x, const RowEvaluation &e, const ExportRijSoort &soort)
{
    const model::lijst1 &B = e.basis;
    const model::lijst2 &K = e.zlk;
    // The largest current is what the devices must break: never printed below it. The smallest
    // keeps its nearest figure, as rounding it up would be on the unsafe side.
    const auto ik = [&](double value, bool grootste) {
        return soort.geen_waarden ? streep
            : soort.geen_ik       ? blank
            : grootste            ? services::double_to_label_naar_boven(value / 1000, true, 0, 0)
                                  : double_to_label(value / 1000, true, false, 0, 0);
    };
    x[10] = ik(B.kortsluitstroom_max, true);
    if (soort.bus_instrument && !soort.geen_waarden)
        x[10] = blank;
    x[11] = ik(B.kortsluitstroom_min, false);
    x[14] = soort.geen_waarden ? streep : int_to_label(int(std::nearbyint(K.lengte)), 0, 0);
    x[16] = soort.geen_waarden ? streep : double_to_label(K.du_over_velmo, false, false, 0, 0);
    // Beside it the drop from the list's origin, the feeders' with it (network mode).
    x[9] = soort.geen_waarden ? streep
                              : double_to_label(K.du_over_velmo + sizing::spanningsverlies_voor_de_zuded(K), false, false, 0, 0);
    if (soort.geen_waarden)
        x[15] = streep;
    else if (rij_is_stamvelmo(e.cells, e.row) >= 1)
        x[15] = int_to_label(K.max_afstand, 0, 0);
    else
        x[15] = K.max_afstand < 1 ? QStringLiteral("-") : QString::number(K.max_afstand);
    x[17] = velmotype_omschrijving(K);
}

// The cross-section; false when it cannot be written. Its step runs even where the texts are
// dropped, since it may report the row.
bool exportrij_doorsnede(ExportRij &x, const ExportVelmo &e, const ExportRijSoort &soort, bool teksten)
{
    if (soort.reserve) {
        if (teksten)
            x[18] = woord(u"list.export.reserve");
    } else if (soort.verzameling) {
        if (teksten)
            x[18] = woord(u"list.export.verzameling");
    } else if (e.zlk.doorsnedenr < 1) {
        x[18] = streep;
    } else {
        bool fout = false;
        x[18] = engineering::maak_string_van_velmo_doorsnede(module_lijst, plaats_regel, e.tag, 67826, e.basis, e.zlk,
                                                             e.schakeling, true, fout);
        if (fout)
            return false;
    }
    return true;
}

// The protection and laying fields.
void exportrij_beveiliging(ExportRij &x, const ExportVelmo &e, const ExportRijSoort &soort)
{
    const model::lijst5 &S = e.schakeling;
    if (soort.bus_instrument)
        x[18] = QStringLiteral("bus");
    x[31] = soort.verzameling ? streep : veiligheidtype_omschrijving(S);
    x[32] = soort.verzameling ? streep
        : soort.bus_instrument || e.andere_zijde_fo ? blank
                                                    : engineering::maak_string_van_veiligheidgrootte_ivm_dubbel(S, 0);
    x[19] = soort.geen_waarden ? streep : engineering::legwijze_nr_naar_text(e.zlk.legwijze, 1, false);
    if (e.andere_zijde_fo)
        x[19] = blank;
}

// The row's line in the result text, from its written record.
void resultaatregel(ListZudedRun &run, const ExportRij &x, const RowEvaluation &e, const ExportRijSoort &soort)
{
    const QString ik_regel = soort.geen_waarden ? streep
        : soort.geen_ik                         ? blank
                                                : services::double_to_label_naar_boven(e.basis.kortsluitstroom_max / 1000, false, 5, 0);
    const QChar s = u'│';
    // The row's own drop and beside it the drop from the list's origin, as the export has them.
    run.resultaat << print::marge_kantlijn(1) + s
            + stringRechtsAfbreken(stringRechtsAanvullen(e.tag, 16), 16) + s
            + StringLinksAanvullen(stringRechtsAfbreken(x[4], 7), 7) + s + StringLinksAanvullen(x[5], 6) + s
            + StringLinksAanvullen(stringRechtsAfbreken(x[6], 4), 4) + s + StringLinksAanvullen(x[7], 5) + s
            + StringLinksAanvullen(ik_regel, 5) + s + StringLinksAanvullen(x[14], 5) + s
            + stringRechtsAfbreken(StringLinksAanvullen(x[16], 5), 5) + s
            + stringRechtsAfbreken(StringLinksAanvullen(x[9], 5), 5) + s + StringLinksAanvullen(x[18], 19) + s
            + StringLinksAanvullen(x[32], 6) + s;
}

// Which settings the device has.
void exportrij_instelbaarheid(ExportRij &x, const ExportVelmo &e, const ExportRijSoort &soort)
{
    const model::lijst5 &S = e.schakeling;
    x[33] = !soort.verzameling && model::automaat_is_therm_instelbaar(module_lijst, plaats_regel, e.tag, 13217, S, true)
        ? QStringLiteral("V")
        : QStringLiteral("-");
    x[34] = !soort.verzameling && model::automaat_is_magn_instelbaar(module_lijst, plaats_regel, e.tag, S)
        ? e.magnetisch()
        : QStringLiteral("-");
    x[35] = !soort.verzameling && model::automaat_is_met_aardlek(module_lijst, plaats_regel, e.tag, S, true)
        ? services::ja_nee_naar_tekst(true, 0)
        : QStringLiteral("-");
}

// The device in series.
void exportrij_serie(ExportRij &x, const ExportVelmo &e, const ExportRijSoort &soort)
{
    const bool serie = e.schakeling.fuse_in_serie && !soort.verzameling;
    x[36] = serie ? veiligheidtype_omschrijving(e.schakeling_r2) : QStringLiteral("-");
    x[37] = serie ? double_to_label(e.schakeling_r2.zekering, true, false, 4, 0) : QStringLiteral("-");
}

// The shut-off and earth-fault currents and the correction factors.
void exportrij_afschakeling_en_factoren(ExportRij &x, const RowEvaluation &e, double afschakelstroom)
{
    const model::lijst2 &K = e.zlk;
    // The least current that disconnects within 0.4 s is a requirement: never shown below it.
    x[12] = services::double_to_label_naar_boven(afschakelstroom / 1000, false, 0, 0);
    // A fault current keeps the figures the calculation gave: the coarse rounding would print 23 kA as 20.
    x[13] = e.basis.doeGeenKortsluitberekening ? blank
                                               : double_to_label(e.basis.kortsluitstroom_foutstroom / 1000, false, false, 0, 0);
    const double factoren[] = {K.f_grondweerstand,   K.f_gronddiepte,  K.f_omgevingstemp,
                               K.f_naastelkaar,      K.f_grond_intermitterend, K.f_isboegschroef,
                               K.f_schip_intermittend, K.f_mantelinvloed, K.f_harmonischen,
                               K.f_afscherming,      K.f_eris_windzonstof};
    for (int i = 0; i < 11; ++i)
        x[std::size_t(20 + i)] = double_to_label(factoren[i], false, true, 0, 0);
}

// The price line, and the record's price and hours (not for a second zuded).
void exportrij_prijs(ListZudedRun &run, ExportRij &x, const model::lijst2 &K, bool tweede_velmo)
{
    run.resultaat << print::marge_kantlijn(1) + QStringLiteral("│                │       │      │")
            + QStringLiteral("    │     │     │     │     │     │") + vast(services::afronden(K.netto_prijs), 7, 0)
            + vast(services::afronden(K.montage_tijd), 8, 1) + QStringLiteral("    │      │");
    if (!tweede_velmo) {
        x[41] = vast(K.netto_prijs, 0, 2);
        x[42] = vast(K.montage_tijd, 0, 2);
    }
}

}  // namespace

void export_velmo_en_beveiliging(ExportRij &x, const model::lijst1 &B, const model::lijst2 &K, const model::lijst5 &S,
                                 const model::lijst5 &S_r2, const QString &naam)
{
    const ExportVelmo velmo(B, K, S, S_r2, naam);
    const ExportRijSoort soort(velmo);
    x[17] = velmotype_omschrijving(K);
    exportrij_doorsnede(x, velmo, soort, true);
    exportrij_beveiliging(x, velmo, soort);
    exportrij_instelbaarheid(x, velmo, soort);
    exportrij_serie(x, velmo, soort);
}

bool export_en_resultaatregels(RowEvaluation &e, double motor_kw)
{
    ListZudedRun &run = list_zuded_run();
    const ExportVelmo velmo(e);
    const ExportRijSoort soort(velmo);
    const bool tweede_velmo = list_run_state().vermogens_niet_optellen_ivm_istweedevelmo;
    const model::ProgramState &opties = model::program_state();
    // A walk whose export rows and result lines the run drops composes none of their texts; the
    // steps that may show a message or fail the row still run, in their order.
    const bool teksten = !e.walk.uitvoer_vervalt;

    ListExportTable &tabel = run.lijst_velmo_export;
    const int index = ++tabel.lijst_velmo_export_rij;
    if (tweede_velmo && (opties.incl_velmovooranderezijdefo || opties.incl_werkschakelaar))
        ++tabel.lijst_velmo_export_rij_istweedevelmo;
    ExportRij &x = tabel.rij(index);

    if (teksten) {
        exportrij_belasting(x, e, soort, index, motor_kw);
        exportrij_kortsluiting_en_lengte(x, e, soort);
    }
    if (!exportrij_doorsnede(x, velmo, soort, teksten))
        return false;
    if (teksten) {
        exportrij_beveiliging(x, velmo, soort);
        resultaatregel(run, x, e, soort);
    }
    exportrij_instelbaarheid(x, velmo, soort);
    const double afschakelstroom = afschakelstroom_04s(plaats_regel, e.basis, e.schakeling, false);
    if (!teksten)
        return true;
    exportrij_serie(x, velmo, soort);
    exportrij_afschakeling_en_factoren(x, e, afschakelstroom);
    if (opties.berekenen_incl_prijsinformatie)
        exportrij_prijs(run, x, e.zlk, tweede_velmo);
    return true;
}

void niet_berekende_regel(RowEvaluation &e, double motor_kw, const QString &reden)
{
    if (e.walk.uitvoer_vervalt)
        return;
    ListZudedRun &run = list_zuded_run();
    const ExportRijSoort soort{ExportVelmo(e)};
    ListExportTable &tabel = run.lijst_velmo_export;
    const int index = ++tabel.lijst_velmo_export_rij;
    ExportRij &x = tabel.rij(index);
    for (QString &veld : x)
        veld = streep;
    exportrij_belasting(x, e, soort, index, motor_kw);
    const QString merk = woord(u"list.export.niet_berekend");
    x[18] = merk;
    const QChar s = u'│';
    const QString kantlijn = print::marge_kantlijn(1) + s;
    const QString kolommen = kantlijn + stringRechtsAfbreken(stringRechtsAanvullen(e.tag, 16), 16) + s
            + StringLinksAanvullen(stringRechtsAfbreken(x[4], 7), 7) + s + StringLinksAanvullen(x[5], 6) + s
            + StringLinksAanvullen(stringRechtsAfbreken(x[6], 4), 4) + s + StringLinksAanvullen(x[7], 5) + s + u' ';
    // The reason takes the columns after the load, wrapped within the table's frame, the columns
    // before it blank on the lines that follow.
    const QString vervolg = kantlijn + QString(16, u' ') + s + QString(7, u' ') + s + QString(6, u' ') + s
            + QString(4, u' ') + s + QString(5, u' ') + s + u' ';
    const int breedte = int(resultaat_breedte - kolommen.size() - 1);
    const QStringList regels
        = print::wrapped_at_words(merk + (reden.isEmpty() ? QString() : QStringLiteral(": ") + reden), breedte);
    for (qsizetype i = 0; i < regels.size(); ++i)
        run.resultaat << (i == 0 ? kolommen : vervolg) + stringRechtsAanvullen(regels[i], breedte) + s;
}

QString reden_in_woorden(const platform::RaisedMessage &melding)
{
    // A headline that numbers its case, "… (2)", says why in its second line.
    static const QRegularExpression geval(QStringLiteral("\\s*\\(\\d+\\)\\s*$"));
    const QString kop = melding.line1.simplified().remove(geval);
    const QString uitleg = melding.line2.simplified();
    return uitleg.isEmpty() ? kop : kop.isEmpty() ? uitleg : kop + u' ' + uitleg;
}

}  // namespace velmo::list
