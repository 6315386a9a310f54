#pragma once
// The window on the structure of the program, shown at start to Dutch- and German-speaking
// users until they switch it off for good.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Infostructuuradvanced_form;
}

namespace velmo::services {

class TInfostructuur_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TInfostructuur_form(QWidget *parent = nullptr);
    ~TInfostructuur_form() override;

private:
    std::unique_ptr<Ui::Infostructuuradvanced_form> ui_;
};

TInfostructuur_form &Infostructuur_form();

// Shows the window modally, centred on the screen, when it applies (see infostructuur_tonen).
void do_infostructuur(bool aboutform_tonen_bijstart);

} // namespace velmo::services
