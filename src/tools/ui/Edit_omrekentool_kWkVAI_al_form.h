#pragma once
// The kW / kVA / current converter window: the converter panel on a supply of its own, which
// the main window opens beside the calculation windows.
#include "platform/ui/form.h"

#include <functional>
#include <memory>

namespace Ui {
class Edit_omrekentool_kWkVAI_al_form;
}

namespace velmo::tools {

class TEdit_omrekentool_kWkVAI_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_omrekentool_kWkVAI_al_form(QWidget *parent = nullptr);
    ~TEdit_omrekentool_kWkVAI_al_form() override;

    Ui::Edit_omrekentool_kWkVAI_al_form &ui() { return *ui_; }

    // The fields as the converter starts (see tools/converter_start).
    void start_kW_kVA_calculator();

private:
    std::unique_ptr<Ui::Edit_omrekentool_kWkVAI_al_form> ui_;
};

TEdit_omrekentool_kWkVAI_al_form &Edit_omrekentool_kWkVAI_al_form();
void release_Edit_omrekentool_kWkVAI_al_form();

// The main window's converter picture: the notice, then the window filled and shown; a window
// already shown only gets the focus.
void open_kW_kVA_calculator();

// The picture window of the main window, for the kW / kVA picture: titles in nl/en/de, file.
using PictureOpener = std::function<void(const QString &nl, const QString &en, const QString &de, const QString &file)>;
void installeer_converter_picture(PictureOpener opener);

} // namespace velmo::tools
