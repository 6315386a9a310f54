#pragma once
// A printer canvas on the system printer, chosen by the user in the print dialog. It can also
// send its output to a PDF file, which is replaced only by a complete document (see PdfFile)
// and holds the same pages as the program's own PDF (see PdfCanvas) on the same paper.
#include "platform/ui/paged_device_canvas.h"
#include "platform/ui/pdf_file.h"

#include <memory>

class QPrinter;
class QWidget;

namespace velmo::platform {

class SystemPrinterCanvas final : public PagedDeviceCanvas {
public:
    SystemPrinterCanvas();
    ~SystemPrinterCanvas() override;

    // Shows the print dialog; false when the user cancels. With an output file set, the
    // dialog offers that file as its first choice.
    bool choose_printer(QWidget *parent);
    // True when the document goes to a file (set_output_file, or chosen in the dialog).
    bool prints_to_file() const;
    // Prints to this PDF file instead of a printer; an empty name prints to the printer again.
    void set_output_file(const QString &file_name);
    QPrinter &printer() { return *m_printer; }

protected:
    QPagedPaintDevice *prepare_device(PageOrientation orientation, QString *error) override;
    QString begin_failure() const override;
    bool complete_device(QString *error) override;
    void device_closed() override;

private:
    std::unique_ptr<QPrinter> m_printer;
    PdfFile m_output;
    bool m_to_file = false;
};

} // namespace velmo::platform
