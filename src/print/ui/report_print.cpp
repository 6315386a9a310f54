#include "print/ui/report_print.h"

#include "engineering/fire_class.h"
#include "engineering/report_header.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "platform/desktop.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/pdf_canvas.h"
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

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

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

bool open_pdf_after_printing()
{
    return services::strupr(services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                                         QStringLiteral("printer2pdf_meteenopenen"))) ==
           QLatin1String("TRUE");
}

void report_pdf_failure(const QString &file_name, const QString &error)
{
    services::toon_bericht(QStringLiteral("print.report_print.2"), {file_name, error});
}

// Opens the finished report with the desktop's viewer; a failure is told, the file stays.
void do_pdf_openen_na_afdrukken(const QString &file_name)
{
    const platform::OpenResult opened = platform::desktop().open(file_name);
    if (!opened.ok)
        services::toon_bericht(QStringLiteral("print.report_print.3"), {file_name, opened.error});
}

// Says where the report went, with the choice to open it there and then.
void tell_where_the_pdf_went(const QString &file_name)
{
    services::Boodschap m;
    m.kind = services::soort_info;
    const QString shown = QDir::toNativeSeparators(file_name);
    m.set_texts(QStringLiteral("print.report_print.1"), {shown});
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

} // namespace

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
    QString file_name;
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
        file_name = free_pdf_path(report_pdf_path(1, services::taal));
        const platform::BusyCursor busy;
        platform::PdfCanvas canvas(file_name);
        const PrintJobResult result = print_single_zuded_job(canvas, [&body, costs] { body(costs); });
        if (result == PrintJobResult::not_started)
            return QString();
        if (result == PrintJobResult::not_completed)
            failure = canvas.error();
    }
    // Told in the interface language, which is back now.
    return finish_pdf(file_name, failure);
}

ReportPdf write_report_pdf(int rapport_soort, const std::function<void()> &body)
{
    ReportPdf pdf;
    pdf.file_name = free_pdf_path(report_pdf_path(rapport_soort, services::taal));
    const platform::BusyCursor busy;
    platform::PdfCanvas canvas(pdf.file_name);
    test_printer_font_in_registry();
    TextPrinter printer(canvas);
    if (!printer.open_de_printer(true, 10, 1.1, printer_letterfont()))
        return pdf;
    body();
    pdf.written = printer.sluit_de_printer();
    if (!pdf.written)
        pdf.failure = canvas.error();
    return pdf;
}

QString finish_report_pdf(const ReportPdf &pdf)
{
    if (!pdf.written && pdf.failure.isEmpty())
        return QString();
    return finish_pdf(pdf.file_name, pdf.failure);
}

bool print_graph_page(platform::PrinterCanvas &canvas, const QImage &picture)
{
    return print_graph_picture_with_report_header(canvas, picture);
}

QString afdrukken_grafiek_pdf(const std::function<QImage()> &picture)
{
    QString file_name;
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
        file_name = free_pdf_path(report_pdf_path(13, services::taal));
        const platform::BusyCursor busy;
        platform::PdfCanvas canvas(file_name);
        if (!print_graph_page(canvas, picture()))
            failure = canvas.error();
    }
    return finish_pdf(file_name, failure);
}

QString afdrukken_grafiek_met_kop_pdf(const GraphPrint &graph)
{
    const QString file_name = free_pdf_path(report_pdf_path(13, services::taal));
    QString failure;
    {
        const platform::BusyCursor busy;
        platform::PdfCanvas canvas(file_name);
        if (!print_graph_with_header(canvas, graph))
            failure = canvas.error();
    }
    return finish_pdf(file_name, failure);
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
    QString file_name;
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
        file_name = free_pdf_path(report_pdf_path(210, services::taal));
        const platform::BusyCursor busy;
        platform::PdfCanvas canvas(file_name);
        test_printer_font_in_registry();
        TextPrinter printer(canvas);
        if (!printer.open_de_printer(true, 10, 1.1, printer_letterfont()))
            return QString();
        print_fire_class_page(answers);
        if (!printer.sluit_de_printer())
            failure = canvas.error();
    }
    return finish_pdf(file_name, failure);
}

} // namespace velmo::print
