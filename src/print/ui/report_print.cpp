#include "print/ui/report_print.h"

#include "model/data_model.h"
#include "platform/desktop.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/pdf_canvas.h"
#include "platform/user_interaction.h"
#include "print/report_pdf_name.h"
#include "print/single_zuded_report.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/string_helpers.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace

QString afdrukken_velmo_afgaand(QWidget *parent)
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
        request.titles = {QStringLiteral("Afdrukken"), QStringLiteral("Print"), QStringLiteral("Drucken"),
                          QStringLiteral("Imprimer"), QStringLiteral("Imprimir"), QStringLiteral("Print")};
        request.toon_kosten = true;
        request.rapport_soort = 1;
        if (!Velmoprinterinfo_al_form().open(request))
            return QString();
        file_name = free_pdf_path(report_pdf_path(1, services::taal));
        const platform::BusyCursor busy;
        platform::PdfCanvas canvas(file_name);
        const PrintJobResult result = print_single_zuded_job(canvas);
        if (result == PrintJobResult::not_started)
            return QString();
        if (result == PrintJobResult::not_completed)
            failure = canvas.error();
    }
    // Told in the interface language, which is back now.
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

bool print_module_report(int module, QWidget *parent)
{
    if (module != 1)
        return false;
    return !afdrukken_velmo_afgaand(parent).isEmpty();
}

} // namespace velmo::print
