#include "list/specs/list_spec_print.h"

#include "engineering/report_header.h"
#include "list/walk/list_hierarchy.h"
#include "list/specs/list_spec_rows.h"
#include "list/cells/load_type_codes.h"
#include "model/circuit_codes.h"
#include "model/list_rows.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/string_helpers.h"
#include "services/words.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <algorithm>
#include <array>

namespace velmo::list {

namespace {

const QHash<QString, std::array<QString, 3>> &print_labels()
{
    static const QHash<QString, std::array<QString, 3>> read = [] {
        QHash<QString, std::array<QString, 3>> labels;
        QFile file(QStringLiteral(":/list_data/spec_print_texts.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return labels;
        QTextStream in(&file);
        in.setEncoding(QStringConverter::Utf8);
        while (!in.atEnd()) {
            const QString line = in.readLine();
            const QStringList c = line.split(QLatin1Char('\t'));
            if (!line.startsWith(QLatin1Char('#')) && c.size() >= 4)
                labels.insert(c[0], {c[1], c[2], c[3]});
        }
        return labels;
    }();
    return read;
}

QString boards_text(const SpecKastKeuze &keuze)
{
    return engineering::kast_naam_voor_header_samenstellen_tbv_lijsten(keuze.kasten[0], keuze.kasten[1], keuze.kasten[2]);
}

// The page model's lines at column 1 of a portrait page.
class Lines {
public:
    explicit Lines(print::TextPrinter &p) : printer(p) {}
    void line(const QString &text) { printer.writetxtprn(1, true, text); }
    void empty() { line(QString()); }
    void bold(const QString &text)
    {
        printer.printer_stylebold(true);
        line(text);
        printer.printer_stylebold(false);
    }
    void wrapped(const QString &label, const QString &text, int label_width, int line_width)
    {
        printer.writetxtprn_word_wrap(1, true, label, text, label_width, line_width);
    }
    print::TextPrinter &printer;
};

} // namespace

SpecKastKeuze spec_kastkeuze_van_hierarchie()
{
    SpecKastKeuze keuze;
    keuze.alle = kast_hierarchie().allekasten;
    keuze.tweede_laag = kast_hierarchie().er_is_een_tweede_laag;
    for (int n = 1; n <= 3; ++n)
        keuze.kasten[n - 1] = services::strupr(kast_actueel_in_berekening(n));
    return keuze;
}

QList<SpecPrintRegel> spec_print_regels(const ListCells &cells, const model::SpecSheets &sheets, const SpecKastKeuze &keuze)
{
    const SpecIndex index(sheets);
    QList<SpecPrintRegel> result;
    int onvolledig = 0;
    for (int rij = 1; rij <= model::list_rows && onvolledig < 5; ++rij) {
        // Only rows that are not complete end the list; a row of another board is passed over,
        // so the sheets of a chosen board after rows of other boards are printed too.
        if (model::regel_u5_is_ingevuld(cells.table(), rij) != 0) {
            ++onvolledig;
            continue;
        }
        onvolledig = 0;
        if (!keuze.alle && keuze.tweede_laag) {
            const QString kast = services::strupr(cells.text(rij, kolom::kast));
            if (kast != keuze.kasten[0] && kast != keuze.kasten[1] && kast != keuze.kasten[2])
                continue;
        }
        if (const int blad = index(cells.text(rij, kolom::tag)))
            result.append({rij, blad});
    }
    return result;
}

QString spec_print_label(const QString &key)
{
    const int taal = services::taal >= 0 && services::taal <= 2 ? services::taal : 1;
    return print_labels().value(key)[std::size_t(taal)];
}

void print_instrument_specificaties(const ListCells &cells, const SpecKastKeuze &keuze,
                                    const std::function<void(const QString &)> &status)
{
    print::TextPrinter *printer = print::current_text_printer();
    if (!printer)
        return;
    Lines out(*printer);
    const model::SpecSheets &sheets = model::list_table().InstrSpecs;
    const QList<SpecPrintRegel> regels = spec_print_regels(cells, sheets, keuze);
    const QString boards = boards_text(keuze);
    const auto L = [](const char *key) { return spec_print_label(QString::fromLatin1(key)); };
    const auto slot = [&sheets](int blad, int s) { return sheets.text(blad, s); };

    engineering::print_header_velmoberekening(1, true, 515, boards);
    out.empty();
    out.empty();
    out.empty();
    out.bold(L("inhoud"));
    out.empty();
    for (const SpecPrintRegel &r : regels) {
        out.line(QStringLiteral("   ") + services::stringRechtsAanvullen(cells.text(r.rij, kolom::tag), 16)
                 + cells.text(r.rij, kolom::omschrijving));
        if (slot(r.blad, 16).size() > 1)
            out.wrapped(QString(), QStringLiteral("idem: ") + slot(r.blad, 16), 19, 75);
        out.empty();
    }

    const auto wrapped = [&out](const QString &label, const QString &text) { out.wrapped(label, text, 25, 75); };
    // A remark line only for a text of more than one character.
    const auto remark = [&wrapped](const QString &label, const QString &text) {
        if (text.size() > 1)
            wrapped(label, text);
    };
    // A unit added only to a value of at least two characters.
    const auto met_eenheid = [](const QString &value, const QString &unit) { return value.size() >= 2 ? value + unit : value; };
    for (const SpecPrintRegel &r : regels) {
        const int b = r.blad;
        const QString tag = cells.text(r.rij, kolom::tag);
        status(services::interface_text(u"list.specs.print_instrument_blad", {tag}));
        printer->nieuwe_pagina_printer(0, true);
        engineering::print_header_velmoberekening(1, true, 515, boards);
        out.empty();
        printer->printer_stylebold(true);
        out.line(QStringLiteral("Tagnumber                ") + tag);
        if (slot(b, 16).size() > 1)
            wrapped(QString(), slot(b, 16));
        printer->printer_stylebold(false);
        out.line(L("i.omschrijving") + cells.text(r.rij, kolom::omschrijving));
        out.line(L("i.schakelkast") + cells.text(r.rij, kolom::kast));
        out.empty();
        out.empty();

        out.bold(L("i.algemeen"));
        out.line(L("i.2") + slot(b, 2));
        wrapped(L("i.3"), slot(b, 3));
        wrapped(L("i.4"), slot(b, 4));
        wrapped(L("i.5"), slot(b, 5));
        out.line(L("i.6") + slot(b, 6)
                 + (slot(b, 7).isEmpty() ? QString() : QStringLiteral(" [") + slot(b, 7) + QStringLiteral("]")));
        if (!slot(b, 8).isEmpty())
            out.line(L("i.8") + slot(b, 8) + QStringLiteral(" / ") + slot(b, 9) + QStringLiteral(" / ") + slot(b, 10));
        out.line(L("i.11") + (slot(b, 11).isEmpty() ? QStringLiteral("-") : slot(b, 11)));
        out.line(L("i.12") + met_eenheid(slot(b, 12), QStringLiteral(" °C")));
        out.line(L("i.13") + met_eenheid(slot(b, 13), QStringLiteral(" %")));
        remark(L("opmerking"), slot(b, 14));
        remark(QString(), slot(b, 15));
        out.empty();

        out.bold(L("i.proces"));
        out.line(L("i.20") + slot(b, 20));
        out.line(L("i.21") + met_eenheid(slot(b, 21), QStringLiteral(" °C")));
        out.line(L("i.22") + met_eenheid(slot(b, 22), QStringLiteral(" [kPa]")));
        out.line(L("i.23") + slot(b, 23));
        out.line(L("i.24") + met_eenheid(slot(b, 24), QStringLiteral(" [S/m]")));
        out.line(L("i.25") + slot(b, 25));
        remark(L("opmerking"), slot(b, 26));
        out.empty();

        out.bold(L("i.sensor"));
        out.line(L("i.30") + slot(b, 30));
        out.line(L("i.31") + slot(b, 31));
        wrapped(L("i.32"), slot(b, 32));
        wrapped(L("i.33"), QStringLiteral("IP") + slot(b, 33));
        out.line(L("i.34") + slot(b, 34));
        out.line(L("i.35") + slot(b, 35));
        remark(L("opmerking"), slot(b, 36));
        remark(QString(), slot(b, 37));
        out.empty();

        out.bold(L("i.transmitter"));
        wrapped(L("i.40"), slot(b, 40));
        out.line(L("i.41") + slot(b, 41));
        out.line(L("i.42") + slot(b, 42));
        out.line(L("i.43") + slot(b, 43));
        out.line(L("i.45") + (slot(b, 45).size() >= 2 ? QStringLiteral("IP") + slot(b, 45) : QString()));
        out.line(L("i.46") + slot(b, 46));
        out.line(L("i.47") + slot(b, 47));
        remark(L("opmerking"), slot(b, 48));
        remark(QString(), slot(b, 49));
        engineering::print_footer_velmoberekening(0, true, 1, true);
        status(services::interface_text(u"list.specs.print_instrument_volgende"));
    }
}

QString spec_besturingstype(int circuit)
{
    using P = bool (*)(int);
    // The first that holds: code 44 is a drive, 53 a switchable feeder, 11 to 13 a plain motor.
    static const P soorten[] = {model::is_afsluiter_compact,     model::is_dol,
                                model::is_afsluiter_motor,       model::is_afsluiter_pneumatisch,
                                model::is_afsluiter_magneetventiel, model::is_schakelbare_voeding,
                                model::is_vsd,                   model::is_softstarter,
                                model::is_ster_d,                model::is_motor,
                                model::is_voeding};
    for (int i = 0; i < int(std::size(soorten)); ++i)
        if (soorten[i](circuit))
            return spec_print_label(QStringLiteral("c.t%1").arg(i + 1));
    return QString();
}

void print_besturing_specificaties(const ListCells &cells, const SpecKastKeuze &keuze,
                                   const std::function<void(const QString &)> &status)
{
    print::TextPrinter *printer = print::current_text_printer();
    if (!printer)
        return;
    Lines out(*printer);
    const model::SpecSheets &sheets = model::list_table().ControlSpecs;
    const QList<SpecPrintRegel> regels = spec_print_regels(cells, sheets, keuze);
    const QString boards = boards_text(keuze);
    const auto L = [](const char *key) { return spec_print_label(QString::fromLatin1(key)); };

    engineering::print_header_velmoberekening(1, true, 516, boards);
    out.empty();
    out.empty();
    out.empty();
    out.bold(L("inhoud"));
    out.empty();
    for (const SpecPrintRegel &r : regels)
        out.line(QStringLiteral("   ") + services::stringRechtsAanvullen(cells.text(r.rij, kolom::tag), 20)
                 + cells.text(r.rij, kolom::omschrijving));

    for (const SpecPrintRegel &r : regels) {
        const int b = r.blad;
        const auto slot = [&sheets, b](int s) { return sheets.text(b, s); };
        // A text of one character counts as empty everywhere on this sheet.
        const auto gevuld = [&slot](int s) { return slot(s).size() >= 2; };
        const auto plain = [&out, &slot, &gevuld](const QString &label, int s) {
            if (gevuld(s))
                out.line(label + slot(s));
        };
        const auto wrapped = [&out, &slot, &gevuld](const QString &label, int s) {
            if (gevuld(s))
                out.wrapped(label, slot(s), 23, 75);
        };
        const auto conditie = [&out, &slot, &gevuld](const QString &label, int s, int sil) {
            if (!gevuld(s))
                return;
            QString text = label + slot(s) + QLatin1Char(' ') + slot(s + 1) + QLatin1Char(' ') + slot(s + 2);
            if (sil > 0 && gevuld(sil))
                text += QStringLiteral(" SIL=") + slot(sil);
            out.line(text);
        };
        const QString tag = cells.text(r.rij, kolom::tag);
        status(services::interface_text(u"list.specs.print_besturing_blad", {tag}));
        printer->nieuwe_pagina_printer(0, true);
        engineering::print_header_velmoberekening(1, true, 516, boards);
        out.empty();
        out.bold(L("c.tag") + tag);
        out.line(L("c.schakelkast") + cells.text(r.rij, kolom::kast));
        out.line(L("c.type") + spec_besturingstype(spec_circuit_van_regel(cells, r.rij)));
        out.empty();
        out.empty();
        out.empty();

        out.bold(L("c.algemeen"));
        out.line(L("c.functie") + slot(2));
        plain(QString(23, QLatin1Char(' ')), 3);
        plain(L("c.samen"), 4);
        out.empty();

        out.bold(L("c.bediening"));
        plain(L("c.lokaal"), 5);
        plain(L("c.kast"), 6);
        plain(L("c.scada"), 7);
        wrapped(L("c.opmerking_bediening"), 8);
        out.empty();

        out.bold(L("c.aanuit"));
        conditie(L("c.inschakelen"), 9, 0);
        conditie(L("c.of"), 12, 0);
        conditie(L("c.of"), 15, 0);
        conditie(L("c.uitschakelen"), 18, 0);
        conditie(L("c.of"), 21, 0);
        conditie(L("c.of"), 24, 0);
        plain(L("c.vertraging"), 27);
        plain(L("c.vertraging"), 28);
        wrapped(L("opmerking"), 29);
        wrapped(QString(), 30);
        out.empty();

        out.bold(L("c.pid"));
        if (gevuld(40) || gevuld(41)) {
            out.line(L("c.setpoint") + slot(40));
            out.line(L("c.measurement") + slot(41));
        }
        wrapped(L("opmerking"), 42);
        wrapped(QString(), 43);
        out.empty();

        out.bold(L("c.alarmen"));
        for (int s : {44, 47, 50, 53})
            conditie(L("c.alarm"), s, 0);
        out.empty();

        out.bold(L("c.software"));
        conditie(L("c.instrument_niveau"), 60, 63);
        conditie(L("c.of"), 64, 67);
        conditie(L("c.of"), 68, 71);
        conditie(L("c.of"), 72, 75);
        plain(L("c.motor_software"), 80);
        plain(L("c.of"), 81);
        wrapped(L("opmerking"), 82);
        wrapped(QString(), 83);
        out.empty();

        out.bold(L("c.hardware"));
        conditie(L("c.instrument"), 90, 93);
        conditie(L("c.of"), 94, 97);
        conditie(L("c.of"), 98, 101);
        conditie(L("c.of"), 102, 105);
        plain(L("c.motor_hardware"), 110);
        plain(L("c.of"), 111);
        wrapped(L("opmerking"), 112);
        wrapped(QString(), 113);
        engineering::print_footer_velmoberekening(0, true, 2, true);
        status(services::interface_text(u"list.specs.print_besturing_volgende"));
    }
}

QStringList spec_print_kasten(const SpecKastKeuze &keuze)
{
    const KastHierarchie &h = kast_hierarchie();
    const bool een_kast = h.coden_0delaag_aantal == 0 && h.coden_1stelaag_aantal == 0 && h.coden_2delaag_aantal == 1
                          && !h.er_is_een_tweede_laag;
    QStringList kasten;
    if (keuze.alle || een_kast) {
        if (h.coden_0delaag_aantal >= 1)
            kasten << h.coden_0delaag;
        for (int i = 1; i <= std::min(h.coden_1stelaag_aantal, 150); ++i)
            kasten << h.coden_1stelaag[i];
        for (int i = 1; i <= std::min(h.coden_2delaag_aantal, 150); ++i)
            kasten << h.coden_2delaag[i];
    } else {
        for (const QString &kast : keuze.kasten)
            if (!kast.isEmpty())
                kasten << kast;
    }
    return kasten;
}

namespace {

// The description (column 1) and P&ID number (column 2) of the last row whose tag is the board's
// code; the main-distributor words for an empty description.
std::pair<QString, QString> kast_omschrijving(const ListCells &cells, const QString &kast)
{
    const QString wanted = services::strupr(kast);
    QString omschrijving, pid;
    for (int r = 1; r <= model::list_rows; ++r)
        if (services::strupr(cells.text(r, kolom::tag)) == wanted) {
            omschrijving = cells.text(r, kolom::omschrijving);
            pid = cells.text(r, 2);
        }
    if (omschrijving.isEmpty())
        omschrijving = services::hoofdverdeelkast();
    return {omschrijving, pid};
}

// The supply text of document k (0..3): made by the contractor or a contract document, none for
// an empty or not-applicable entry.
QString document_levering(const model::SpecSheets &sheets, int blad, int k)
{
    const QString document = sheets.text(blad, 55 + k);
    QString levering = spec_print_label(sheets.text(blad, 75 + k) == QLatin1String("TRUE") ? QStringLiteral("k.opdrachtnemer")
                                                                                         : QStringLiteral("k.contract"));
    static const QStringList nvt[3] = {
        {QStringLiteral("NVT"), QStringLiteral("N.V.T.")},
        {QStringLiteral("NA"), QStringLiteral("N.A."), QStringLiteral("N/A")},
        {QStringLiteral("NV"), QStringLiteral("N.V."), QStringLiteral("N/V"), QStringLiteral("NZ"), QStringLiteral("N.Z."),
         QStringLiteral("N/Z")},
    };
    const QString upper = services::strupr(document);
    const int taal = services::taal >= 0 && services::taal <= 2 ? services::taal : 1;
    if (upper.isEmpty() || upper == QLatin1String(" ") || upper == QLatin1String("-") || nvt[taal].contains(upper))
        levering.clear();
    if (!document.isEmpty())
        levering.prepend(QStringLiteral(", "));
    return document + levering;
}

// One board's sheet while it is printed.
struct KastBlad {
    Lines &out;
    model::SpecSheets &sheets;
    int b;

    QString slot(int s) const { return sheets.text(b, s); }
    void wrapped(const QString &label, const QString &text) const { out.wrapped(label, text, 25, 94); }
    // Printed only for a text of at least two characters.
    void wrapped2(const QString &label, int s) const
    {
        if (slot(s).size() >= 2)
            wrapped(label, slot(s));
    }
};

QString kastspec_label(const char *key) { return spec_print_label(QString::fromLatin1(key)); }
QString kastspec_slotlabel(int s) { return spec_print_label(QStringLiteral("k.%1").arg(s)); }

// The contents page: each board that has a sheet, with its description.
void kastspec_inhoud(Lines &out, const ListCells &cells, const model::SpecSheets &sheets, const SpecIndex &index,
                     const QStringList &kasten)
{
    out.empty();
    out.empty();
    out.empty();
    out.bold(kastspec_label("inhoud"));
    out.empty();
    for (const QString &kast : kasten) {
        const int b = index(kast);
        if (b == 0)
            continue;
        out.line(QStringLiteral("   ") + services::stringRechtsAanvullen(kast, 20) + kast_omschrijving(cells, kast).first);
        if (sheets.text(b, 2).size() >= 2)
            out.line(QStringLiteral("   ") + QString(20, QLatin1Char(' ')) + QStringLiteral("idem: ") + sheets.text(b, 2));
    }
}

// Tag, description, P&ID, the general part and the construction.
void kastspec_kop_en_constructie(const KastBlad &blad, const ListCells &cells, const QString &kast)
{
    Lines &out = blad.out;
    const auto L = kastspec_label;
    const auto [omschrijving, pid] = kast_omschrijving(cells, kast);
    out.empty();
    out.printer.printer_stylebold(true);
    out.line(L("k.tag") + kast);
    if (blad.slot(2).size() >= 2)
        blad.wrapped(QString(), QStringLiteral("Idem: ") + blad.slot(2));
    out.printer.printer_stylebold(false);
    blad.wrapped(L("k.beschrijving"), omschrijving);
    if (!pid.isEmpty() && pid != QLatin1String(" ") && pid != QLatin1String("-"))
        out.line(L("k.pid") + pid);
    out.empty();

    out.bold(L("k.general"));
    blad.wrapped(L("k.3"), blad.slot(3));
    blad.wrapped2(L("k.4"), 4);
    blad.wrapped2(L("k.5"), 5);
    blad.wrapped2(L("opmerking"), 6);
    out.empty();

    out.bold(L("k.constructie"));
    blad.wrapped(L("k.9"), blad.slot(9));
    blad.wrapped(L("k.10"), blad.slot(10));
    for (int s = 11; s <= 14; ++s)
        out.line(kastspec_slotlabel(s) + blad.slot(s));
    out.line(L("k.15") + blad.slot(15) + QStringLiteral(" °C"));
    out.line(L("k.16") + blad.slot(16) + QStringLiteral(" °C"));
    out.line(L("k.17") + blad.slot(17));
    out.line(L("k.18") + blad.slot(18));
    blad.wrapped(L("k.19"), blad.slot(19) + QStringLiteral(" [mm]"));
    for (int s = 20; s <= 24; ++s)
        blad.wrapped(kastspec_slotlabel(s), blad.slot(s));
    out.line(L("k.25") + blad.slot(25));
    out.empty();
}

// The busbar's voltage with its unit: a text taken from the list names its own ("3x400 VAC",
// "220 VDC"), a bare number typed into the sheet is in volts AC.
QString spanning_met_eenheid(const QString &slot)
{
    const QString t = slot.trimmed();
    if (t.endsWith(QLatin1String("VAC"), Qt::CaseInsensitive) || t.endsWith(QLatin1String("VDC"), Qt::CaseInsensitive))
        return slot;
    return slot + QStringLiteral(" [VAC]");
}

// Coding, the busbar (its values taken from the list first when asked), wiring and the
// outgoing fields.
void kastspec_rail_en_afgaand(const KastBlad &blad, const QString &kast, bool waarden_overnemen)
{
    Lines &out = blad.out;
    const auto L = kastspec_label;
    out.bold(L("k.codering"));
    for (int s = 30; s <= 32; ++s)
        blad.wrapped(kastspec_slotlabel(s), blad.slot(s));
    out.empty();

    // The values taken now stay in the sheet; a "0.00" is kept as the list gave it.
    if (waarden_overnemen)
        rail_waarden_overnemen(blad.sheets, blad.b, kast, false);
    out.bold(L("k.rail"));
    out.line(L("k.type") + blad.slot(33));
    out.line(L("k.34") + spanning_met_eenheid(blad.slot(34)));
    out.line(L("k.35") + blad.slot(35) + QStringLiteral(" [A]"));
    out.line(L("k.36") + blad.slot(36) + L("k.36_eenheid"));
    out.line(L("k.37") + blad.slot(37) + QStringLiteral(" [kAtop]"));
    out.line(L("k.38") + blad.slot(38));
    out.empty();

    out.bold(L("k.wiring"));
    blad.wrapped(L("k.39"), blad.slot(39));
    blad.wrapped(L("k.40"), blad.slot(40));
    out.empty();

    out.bold(L("k.afgaand"));
    out.line(L("k.type") + blad.slot(50));
    blad.wrapped(L("k.51"), blad.slot(51));
    out.line(L("k.52") + blad.slot(52));
    blad.wrapped(L("k.53"), blad.slot(53));
    blad.wrapped(L("k.54"), blad.slot(54));
    out.empty();
}

// The second page: documents, the main supply and the extras.
void kastspec_documenten_en_voeding(const KastBlad &blad)
{
    Lines &out = blad.out;
    const auto L = kastspec_label;
    out.printer.nieuwe_pagina_printer(1, true);
    out.printer.print_header_volgendepagina(1, true);
    out.bold(L("k.documenten"));
    for (int k = 0; k <= 3; ++k)
        out.line(kastspec_slotlabel(55 + k) + document_levering(blad.sheets, blad.b, k));
    out.empty();

    out.bold(L("k.hoofdvoeding"));
    out.line(L("k.59") + blad.slot(59));
    for (int s = 60; s <= 62; ++s)
        if (!blad.slot(s).isEmpty())
            out.line(kastspec_slotlabel(s) + blad.slot(s));
    out.empty();

    out.bold(L("k.extra"));
    blad.wrapped2(L("k.70"), 70);
    blad.wrapped2(QString(16, QLatin1Char(' ')), 71);
    blad.wrapped2(L("k.72"), 72);
    blad.wrapped2(L("k.73"), 73);
}

} // namespace

void print_kast_specificaties(const ListCells &cells, const SpecKastKeuze &keuze, bool waarden_overnemen,
                              const std::function<void(const QString &)> &status)
{
    print::TextPrinter *printer = print::current_text_printer();
    if (!printer)
        return;
    Lines out(*printer);
    model::SpecSheets &sheets = model::list_table().SwitchboardSpecs;
    const SpecIndex index(sheets);
    const QStringList kasten = spec_print_kasten(keuze);
    const QString boards = boards_text(keuze);

    engineering::print_header_velmoberekening(1, true, 517, boards);
    kastspec_inhoud(out, cells, sheets, index, kasten);
    for (const QString &kast : kasten) {
        const int b = index(kast);
        if (b == 0)
            continue;
        status(services::interface_text(u"list.specs.print_kast_blad", {kast}));
        printer->nieuwe_pagina_printer(0, true);
        engineering::print_header_velmoberekening(1, true, 517, boards);
        const KastBlad blad{out, sheets, b};
        kastspec_kop_en_constructie(blad, cells, kast);
        kastspec_rail_en_afgaand(blad, kast, waarden_overnemen);
        kastspec_documenten_en_voeding(blad);
        engineering::print_footer_velmoberekening(0, true, 0, true);
        status(services::interface_text(u"list.specs.print_kast_volgende"));
    }
}

} // namespace velmo::list
