#pragma once
// The general settings window: the settings that outlive a run (report font, temperature
// unit, display level, project folder, backup at each calculation, language, default grid,
// report logo, country, CSV options) and the backup and restore of all settings. Every
// control stores its value as soon as the user changes it.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Instellingen_algemeen_al_form;
}

namespace velmo::shell {

class TInstellingen_algemeen_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TInstellingen_algemeen_al_form(QWidget *parent = nullptr);
    ~TInstellingen_algemeen_al_form() override;

    // Reads every setting again, tells the user when the stored language or country differ
    // from the running program's, and shows the window modally. True when the screen texts
    // must be set again (the temperature unit changed).
    bool open_modal();

    void zet_L_default_netspanning2();
    void zet_IMG_logo();
    void tonen_taal_en_land_actueel();

private:
    void fill();
    void choose_folder();
    void backup_settings();
    void restore_settings();
    void change_language();
    void change_grid();

    bool taalopnieuwinladenisnodig = false;
    std::unique_ptr<Ui::Instellingen_algemeen_al_form> ui_;
};

TInstellingen_algemeen_al_form &Instellingen_algemeen_al_form();

// The Options menu's general settings; true when the caller must set the screen texts again.
bool do_mnu_instellingen_algemeen();

} // namespace velmo::shell
