#include "platform/ui/system_printer_canvas.h"

#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace velmo::platform {

namespace {
constexpr int pdf_resolution = 600;
}

SystemPrinterCanvas::SystemPrinterCanvas()
    : m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The reports are laid out for A4, whatever paper the locale suggests; the print dialog
    // may still choose another.
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setCreator(QStringLiteral("Velmo++"));
}

SystemPrinterCanvas::~SystemPrinterCanvas()
{
    if (is_printing())
        end_document();
}

bool SystemPrinterCanvas::choose_printer(QWidget *parent)
{
    QPrintDialog dialog(m_printer.get(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool SystemPrinterCanvas::prints_to_file() const { return m_printer->outputFormat() == QPrinter::PdfFormat; }

void SystemPrinterCanvas::set_output_file(const QString &file_name)
{
    m_printer->setOutputFormat(file_name.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    m_printer->setOutputFileName(file_name);
}

QPagedPaintDevice *SystemPrinterCanvas::prepare_device(PageOrientation orientation, QString *error)
{
    const bool to_file = m_printer->outputFormat() == QPrinter::PdfFormat;
    if (!m_printer->isValid() || (!to_file && m_printer->printerName().isEmpty())) {
        *error = QStringLiteral("No printer is available.");
        return nullptr;
    }
    m_printer->setPageOrientation(orientation == PageOrientation::Portrait ? QPageLayout::Portrait
                                                                           : QPageLayout::Landscape);
    m_to_file = to_file;
    if (!to_file)
        return m_printer.get();
    // The printer's own PDF output writes straight into the target and never tells of a
    // failed write: the same PDF engine goes through a checked temporary file instead.
    QPdfWriter *writer = m_output.open(m_printer->outputFileName(), error);
    if (!writer)
        return nullptr;
    // A file gets the pages the program's own PDF has: the whole sheet, 600 dots per inch.
    writer->setResolution(pdf_resolution);
    writer->setPageLayout(QPageLayout(m_printer->pageLayout().pageSize(), m_printer->pageLayout().orientation(),
                                      QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer->setCreator(m_printer->creator());
    writer->setTitle(m_printer->docName());
    writer->setPdfVersion(m_printer->pdfVersion());
    return writer;
}

bool SystemPrinterCanvas::complete_device(QString *error) { return !m_to_file || m_output.commit(error); }

void SystemPrinterCanvas::device_closed() { m_output.discard(); }

QString SystemPrinterCanvas::begin_failure() const
{
    const QString target = m_printer->outputFileName().isEmpty() ? m_printer->printerName()
                                                                 : m_printer->outputFileName();
    return QStringLiteral("Printing to %1 could not be started.").arg(target);
}

} // namespace velmo::platform
