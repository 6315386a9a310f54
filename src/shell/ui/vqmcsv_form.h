#pragma once
// The CSV settings window: quotes around fields, the decimal sign and the field separator of
// every CSV export and import. Every closing stores the settings and sets the separator.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class vqmcsv_form;
}

namespace velmo::shell {

class Tvqmcsv_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqmcsv_form(QWidget *parent = nullptr);
    ~Tvqmcsv_form() override;

    // Shows the settings in force, modally; they are stored when the window closes.
    void show_settings();

private:
    void take_settings();

    std::unique_ptr<Ui::vqmcsv_form> ui_;
};

Tvqmcsv_form &vqmcsv_form();

// The one-time notices before a CSV export (`import` false) or import: whether the format is
// right (with a way to the settings) and, for an import, that empty lines are not allowed.
// False when the user cancels the import.
bool do_tonen_info_CSV_format(bool import);

} // namespace velmo::shell
