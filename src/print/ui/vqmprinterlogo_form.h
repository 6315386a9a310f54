#pragma once
// The logo settings window: where the user's logo prints on report pages and how large, the
// picture file with a preview, a reset to the defaults, and a test page that prints the
// settings with the logo where they put it.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class vqmprinterlogo_form;
}

namespace velmo::print {

class Tvqmprinterlogo_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqmprinterlogo_form(QWidget *parent = nullptr);
    ~Tvqmprinterlogo_form() override;

    // Fills the window from the settings, shows it and stores the settings when it closes
    // with OK.
    void edit();
    // Fills the window from the settings (the defaults where nothing is stored).
    void uitleze_logo_gegevens_inregistry();

    // The test page: the settings stored and printed with the logo at its place (after the
    // print dialog, where a printer is installed); a missing logo file is told instead.
    void B_testClick();

private:
    void print_test_page();
    void opslaan_logo_gegevens_inregistry();
    void show_preview();
    void choose_logo_file();

    std::unique_ptr<Ui::vqmprinterlogo_form> ui;
};

Tvqmprinterlogo_form &vqmprinterlogo_form();

// The logo settings as the print-job dialog and the settings window open them.
void do_edit_logo_properties();

} // namespace velmo::print
