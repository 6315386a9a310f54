#pragma once
// The update window: the running version, the newest one on the update server with what is
// new in it and where to find it, the download of its setup, and the options for the check at
// start and the proxy.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Menu_updatebeheer_al_form;
}

namespace velmo::shell {

class TMenu_updatebeheer_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TMenu_updatebeheer_al_form(QWidget *parent = nullptr);
    ~TMenu_updatebeheer_al_form() override;

    // Fills the window from a fresh copy of the version file and from the settings.
    void zet_controls_in_form();

private:
    std::unique_ptr<Ui::Menu_updatebeheer_al_form> ui_;
};

TMenu_updatebeheer_al_form &Menu_updatebeheer_al_form();

// The Options menu's update window.
void doe_updatbeheer();

} // namespace velmo::shell
