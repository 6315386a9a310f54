#pragma once
// The overall-scheme window: the supply chain of a low-voltage installation as a numbered
// picture with a short explanation per part, and beside each part a button that opens the
// window in which that part is calculated. The window keeps no state of its own.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Velmou9_form;
}

namespace velmo::shell {

class TVelmou9_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TVelmou9_form(QWidget *parent = nullptr);
    ~TVelmou9_form() override;

    // The transformer window with its medium-voltage part on (B_MS) or off (B_HS_velmo).
    void B_MSClick();
    void B_HS_velmoClick();
    // The extra cables of the single zuded, then its calculation.
    void B_LS_extravelmoClick();
    void B_LS_velmoClick();
    // The single zuded's high-voltage result page.
    void B_more_infoClick();

private:
    std::unique_ptr<Ui::Velmou9_form> ui;
};

TVelmou9_form &Velmou9_form();
void release_Velmou9_form();

// The main menu's overall-scheme item: shows the window without waiting.
void toon_velmou9();

} // namespace velmo::shell
