#include "print/ui/report_print.h"

#include "engineering/fire_class.h"
#include "engineering/report_header.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "platform/desktop.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/pdf_canvas.h"
#include "platform/ui/system_printer_canvas.h"
#include "platform/user_interaction.h"
#include "print/report_pdf_name.h"
#include "print/report_lines.h"
#include "print/single_zuded_report.h"
#include "print/text_printer.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "print/ui/graph_print.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/words.h"
#include "services/settings_access.h"
#include "services/string_helpers.h"

#include "print/graph_page.h"

#include <QApplication>
#include <QDir>
#include <QPrinterInfo>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace velmo::print {

namespace {

// Keeps the interface language over a print in the print language.
class InterfaceLanguageKept {
public:
    InterfaceLanguageKept() : m_kept(services::taal) {}
    ~InterfaceLanguageKept() { services::taal = m_kept; }
    InterfaceLanguageKept(const InterfaceLanguageKept &) = delete;
    InterfaceLanguageKept &operator=(const InterfaceLanguageKept &) = delete;

private:
    int m_kept;
};

PrinterDialog &installed_printer_dialog()
{
    static PrinterDialog dialog;
    return dialog;
}

// Where one report goes: the PDF beside the project, or the printer chosen in the print dialog.
struct ReportOutput {
    std::unique_ptr<platform::PrinterCanvas> canvas;
    QString pdf_file;  // the PDF written; empty when the report goes to a printer
    QString printer;   // the printer's name when it goes to one
};

// The print dialog offers the system printers with the report's PDF as its first choice;
// without any printer installed the PDF is written straight away, as before. Nothing when the
// user cancelled the dialog.
std::optional<ReportOutput> report_output(const QString &pdf_file)
{
    ReportOutput output;
    const PrinterDialog &dialog = installed_printer_dialog();
    if (!dialog && QPrinterInfo::availablePrinters().isEmpty()) {
        output.canvas = std::make_unique<platform::PdfCanvas>(pdf_file);
        output.pdf_file = pdf_file;
        return output;
    }
    auto printer = std::make_unique<platform::SystemPrinterCanvas>();
    printer->set_output_file(pdf_file);
    const bool chosen = dialog ? dialog(*printer) : printer->choose_printer(QApplication::activeWindow());
    if (!chosen)
        return std::nullopt;
    if (printer->prints_to_file())
        output.pdf_file = printer->printer().outputFileName();
    else
        output.printer = printer->printer().printerName();
    output.canvas = std::move(printer);
    return output;
}

bool open_pdf_after_printing()
{
    return services::strupr(services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                                         QStringLiteral("printer2pdf_meteenopenen"))) ==
           QLatin1String("TRUE");
}

void report_pdf_failure(const QString &file_name, const QString &error)
{
    services::toon_bericht(QStringLiteral("print.pdf.not_written"), {file_name, error});
}

// Opens the finished report with the desktop's viewer; a failure is told, the file stays.
void do_pdf_openen_na_afdrukken(const QString &file_name)
{
    const platform::OpenResult opened = platform::desktop().open(file_name);
    if (!opened.ok)
        services::toon_bericht(QStringLiteral("print.pdf.not_opened"), {file_name, opened.error});
}

// Says where the report went, with the choice to open it there and then.
void tell_where_the_pdf_went(const QString &file_name)
{
    services::Boodschap m;
    m.kind = services::soort_info;
    const QString shown = QDir::toNativeSeparators(file_name);
    m.set_texts(QStringLiteral("print.pdf.report_saved"), {shown});
    m.focus = 2;
    if (services::boodschap(m) == platform::ResultFirst)
        do_pdf_openen_na_afdrukken(file_name);
}

// After a print job: reports a failure or a missing file (the file name is then empty), else
// opens the PDF or says where it went. Returns the file written.
QString finish_pdf(const QString &file_name, const QString &failure)
{
    if (!failure.isEmpty() || !QFileInfo::exists(file_name)) {
        report_pdf_failure(file_name, failure);
        return QString();
    }
    if (open_pdf_after_printing())
        do_pdf_openen_na_afdrukken(file_name);
    else
        tell_where_the_pdf_went(file_name);
    return file_name;
}

// The same for a report's output: a job sent to a printer tells only a failure and gives the
// printer's name.
QString finish_output(const ReportOutput &output, const QString &failure)
{
    if (output.pdf_file.isEmpty()) {
        if (!failure.isEmpty()) {
            services::toon_bericht(QStringLiteral("print.report_print.printer_failed"), {output.printer, failure});
            return QString();
        }
        return output.printer;
    }
    return finish_pdf(output.pdf_file, failure);
}

} // namespace

void set_printer_dialog(PrinterDialog dialog) { installed_printer_dialog() = std::move(dialog); }

QString afdrukken_velmo_afgaand(QWidget *parent)
{
    return afdrukken_velmo_afgaand(parent, [](bool costs) {
        print_report_single_zuded(ConverterSide::whole, false, costs);
        return true;
    });
}

QString afdrukken_velmo_afgaand(QWidget *parent, const ReportBody &body)
{
    (void)parent;
    std::optional<ReportOutput> output;
    QString failure;
    {
        // The dialog switches `taal` to the print language; the guard puts the interface
        // language back after the print.
        const InterfaceLanguageKept kept;
        model::lijst1 &base = model::data_model().basis_geg_afgaand;
        PrintJobRequest request;
        request.module_nr = 1;
        request.tagnaam = &base.tag_nr;
        request.kastnaam = &base.kast_naam;
        request.titles = titles_of(u"print.report_print.t_print");
        request.toon_kosten = true;
        request.rapport_soort = 1;
        if (!Velmoprinterinfo_al_form().open(request))
            return QString();
        const bool costs = Velmoprinterinfo_al_form().include_costs();
        output = report_output(free_pdf_path(report_pdf_path(1, services::taal)));
        if (!output)
            return QString();
        const platform::BusyCursor busy;
        const PrintJobResult result = print_single_zuded_job(*output->canvas, [&body, costs] { body(costs); });
        if (result == PrintJobResult::not_started)
            return QString();
        if (result == PrintJobResult::not_completed)
            failure = output->canvas->error();
    }
    // Told in the interface language, which is back now.
    return finish_output(*output, failure);
}

ReportPdf write_report_pdf(int rapport_soort, const std::function<void()> &body)
{
    return write_report_pdf(rapport_soort, ReportPage{}, body);
}

ReportPdf write_report_pdf(int rapport_soort, const ReportPage &page, const std::function<void()> &body)
{
    ReportPdf pdf;
    std::optional<ReportOutput> output = report_output(free_pdf_path(report_pdf_path(rapport_soort, services::taal)));
    if (!output)
        return pdf;
    pdf.file_name = output->pdf_file;
    pdf.printer = output->printer;
    const platform::BusyCursor busy;
    test_printer_font_in_registry();
    TextPrinter printer(*output->canvas);
    if (!printer.open_de_printer(page.portrait, page.font_size, page.spacing, printer_letterfont()))
        return pdf;
    body();
    pdf.written = printer.sluit_de_printer();
    if (!pdf.written)
        pdf.failure = output->canvas->error();
    return pdf;
}

QString finish_report_pdf(const ReportPdf &pdf)
{
    if (!pdf.written && pdf.failure.isEmpty())
        return QString();
    ReportOutput output;
    output.pdf_file = pdf.file_name;
    output.printer = pdf.printer;
    return finish_output(output, pdf.failure);
}

bool print_graph_page(platform::PrinterCanvas &canvas, const QImage &picture)
{
    return print_graph_picture_with_report_header(canvas, picture);
}

QString afdrukken_grafiek_pdf(const std::function<QImage()> &picture)
{
    std::optional<ReportOutput> output;
    QString failure;
    {
        const InterfaceLanguageKept kept;
        model::lijst1 &base = model::data_model().basis_geg_afgaand;
        PrintJobRequest request;
        request.module_nr = 1;
        request.tagnaam = &base.tag_nr;
        request.kastnaam = &base.kast_naam;
        request.titles = titles_of(u"print.report_print.t_graph");
        request.toon_toelichting1 = false;
        request.toon_toelichting2 = false;
        request.toon_kosten = false;
        request.toon_omschrijvingen = false;
        request.toon_omschrijving = false;
        request.toon_projektgegevens = false;
        request.toon_filenaam_knop = true;
        request.toon_pdf_openen = true;
        request.rapport_soort = 13;
        request.talen = {false, false, false, false, false, false};
        if (!Velmoprinterinfo_al_form().open(request))
            return QString();
        output = report_output(free_pdf_path(report_pdf_path(13, services::taal)));
        if (!output)
            return QString();
        const platform::BusyCursor busy;
        if (!print_graph_page(*output->canvas, picture()))
            failure = output->canvas->error();
    }
    return finish_output(*output, failure);
}

QString afdrukken_grafiek_met_kop_pdf(const GraphPrint &graph)
{
    std::optional<ReportOutput> output = report_output(free_pdf_path(report_pdf_path(13, services::taal)));
    if (!output)
        return QString();
    QString failure;
    {
        const platform::BusyCursor busy;
        if (!print_graph_with_header(*output->canvas, graph))
            failure = output->canvas->error();
    }
    return finish_output(*output, failure);
}

namespace {

// The lines of the Dutch fire-class page.
void print_fire_class_page(const model::lijst210 &answers)
{
    const auto line = [](const QString &text) { section_line(1, text); };
    engineering::print_header_velmoberekening(1, true, 210, QString());
    line(QString());
    line(QString());
    const auto answer = [&line](const char *label, const char *list, int index) {
        line(QString::fromUtf8(label) + QLatin1Char(':'));
        line(engineering::cpr_antwoord(QString::fromLatin1(list), index, 0));
        line(QString());
    };
    answer("Gebruiksfunctie", "NL.RG_Gebruiksfunctie", answers.Gebruiksfunctie);
    answer("Eventueel vrijgesteld aan brand- en rookklasse", "NL.RG_vrijgesteld", answers.Vrijgesteld);
    answer("Grenswaarden", "NL.RG_grenswaarden", answers.Grenswaarden);
    line(QStringLiteral("Halogeen vrij:"));
    line(services::ja_nee_naar_tekst(answers.halogeenvrij, 0));
    line(QString());
    const LanguageTexts conclusion{u"print.report_print.conclusion"};
    model::lijst210 copy = answers;
    const QString shown = engineering::bereken_brand_en_rookklasse_NL(copy, 0).vak_tekst;
    QString label;
    line(text_for_print_language(conclusion, label) ? label + shown : shown);
    for (int i = 0; i < 3; ++i)
        line(QString());
    if (model::data_model().printinfo.print_toelichting1)
        services::print_toelichting1(1, 4, false);
    engineering::print_footer_velmoberekening(1, true, 0, true);
}

} // namespace

QString afdrukken_brandveilig_NL(const model::lijst210 &answers)
{
    std::optional<ReportOutput> output;
    QString failure;
    {
        const InterfaceLanguageKept kept;
        services::taal = 0;  // the page is Dutch; the print-job dialog may choose another print language
        PrintJobRequest request;
        request.module_nr = 1;
        request.titles = titles_of(u"print.report_print.t_fire_class");
        request.toon_toelichting2 = false;
        request.rapport_soort = 210;
        if (!Velmoprinterinfo_al_form().open(request))
            return QString();
        output = report_output(free_pdf_path(report_pdf_path(210, services::taal)));
        if (!output)
            return QString();
        const platform::BusyCursor busy;
        test_printer_font_in_registry();
        TextPrinter printer(*output->canvas);
        if (!printer.open_de_printer(true, 10, 1.1, printer_letterfont()))
            return QString();
        print_fire_class_page(answers);
        if (!printer.sluit_de_printer())
            failure = output->canvas->error();
    }
    return finish_output(*output, failure);
}

} // namespace velmo::print
