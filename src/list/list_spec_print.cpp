#include "list/list_spec_print.h"

#include "engineering/report_header.h"
#include "list/list_hierarchy.h"
#include "model/list_rows.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/string_helpers.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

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

} // namespace velmo::list
