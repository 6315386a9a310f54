#include "shell/ui/new_project.h"

#include "engineering/rating_series.h"
#include "files/csv_fields.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/dxf_drawing.h"
#include "services/note_pads.h"
#include "services/plot_output.h"
#include "services/program_state.h"
#include "model/project_globals.h"
#include "shell/active_module.h"
#include "shell/new_project_data.h"
#include "shell/ui/coupling_diagram.h"
#include "shell/ui/splash_interaction.h"
#include "shell/ui/velmomnu_form.h"
#include "sizing/laying_wizard.h"
#include "texts/ui/screen_texts.h"
#include "transformer/station_results.h"
#include "list/ui/velmou5_form.h"
#include "pv/pv_result.h"
#include "trunk/trunk_result.h"
#include "zuded/hidden_inputs.h"
#include "zuded/ui/velmou1_bindings.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include <QToolButton>

namespace velmo::shell {

namespace {

Tvelmomnu_form *main_window()
{
    return qobject_cast<Tvelmomnu_form *>(platform::Form::find_form(QStringLiteral("velmomnu_form")));
}

bool overwrite_confirmed()
{
    using namespace services;
    Boodschap m;
    m.left = 200;
    m.top = 300;
    m.kind = soort_vraag;
    m.set_texts(QStringLiteral("shell.project.overwrite_all_values"));
    m.focus = 2;
    return boodschap(m) == platform::ResultFirst;
}

} // namespace

QList<QPointer<platform::Form>> close_berekening_windows()
{
    QList<QPointer<platform::Form>> shown;
    const platform::BusyCursor busy;
    if (Tvelmomnu_form *main = main_window())
        main->file_opslaan_inladen_menu_commandos_enabled(false, false);
    services::wacht_op_file_opslaan_inladen_is_actief();
    // The windows of this build among those a New closes: the AC and DC trunk windows, the zuded
    // list and its result window (which shows the text of the list it calculated), the
    // miscellaneous calculations, the PV array window, the graph, the two note pads, the
    // calculator, the converter (whose figures came from the circuit replaced) and the load
    // variation window beside the zuded window (which calculates on its own copy of the circuit).
    for (const QString &name : {QStringLiteral("velmou4_form"), QStringLiteral("velmou2_form"), QStringLiteral("velmou5_form"),
                                QStringLiteral("Velmou53_form"), QStringLiteral("velmou16_form"),
                                QStringLiteral("Velmou7_form"), QStringLiteral("Velmou8_form"), QStringLiteral("vqmprocg_form"), QStringLiteral("vqmmemo_form"),
                                QStringLiteral("vqmmemo2_form"), QStringLiteral("Edit_rekenmachine_al_form"),
                                QStringLiteral("Edit_omrekentool_kWkVAI_al_form")})
        if (platform::Form *form = platform::Form::find_form(name); form && form->isVisible()) {
            shown.append(form);
            form->hide();
        }
    services::einde_file_opslaan_inladen_is_actief();
    return shown;
}

void vergeet_module_resultaten()
{
    transformer::vergeet_station_resultaten();
    trunk::vergeet_stamvelmo_resultaat();
    pv::vergeet_pv_resultaat();
    list::vergeet_lijstberekening_u5();
}

NewResult do_new(bool ask, bool close_windows, double fraction)
{
    Tvelmomnu_form *main = main_window();
    QToolButton *new_button = main ? main->findChild<QToolButton *>(QStringLiteral("SB_clearvariablesonly")) : nullptr;
    // The New button looks pressed while the reset runs.
    if (new_button)
        new_button->setDown(true);
    const auto release = [&] {
        if (new_button)
            new_button->setDown(false);
    };
    if (ask && calculation_type_in_use() && !overwrite_confirmed()) {
        release();
        return NewResult::Cancelled;
    }
    const platform::BusyCursor busy;
    if (ask)
        fraction = 0.5;
    if (close_windows)
        close_berekening_windows();
    services::projekt_filenaam = QStringLiteral("noname");
    bool made = false;
    {
        // The data model reports its progress; the splash shows it.
        const SplashInteraction splash;
        made = initialize_new_project_data(fraction);
    }
    if (!made) {
        if (main)
            main->file_opslaan_inladen_menu_commandos_enabled(false, true);
        release();
        return NewResult::DataFailed;
    }
    model::project_globals().laatste_form_dat_aktief_was = 0;
    vergeet_module_resultaten();
    // A new project starts the laying wizard from its pictures again.
    sizing::Wizard_legwijzeconfiguratie_reset(true);
    // The CSV settings as the user left them; the one-time CSV notices show again.
    files::inladen_cvs_instellingen();
    // Every window shows the texts of the interface language again.
    texts::teksten_per_taal_inladen(fraction);
    tools::rekenmachine_nieuw_project();
    if (main)
        main->file_opslaan_inladen_menu_commandos_enabled(false, true);
    services::clear_notitieblok1();
    services::clear_notitieblok2();
    if (main) {
        main->header_form_velmomnu(QString(), services::projekt_filenaam);
        main->smnu_taal_checked_instellen();
        main->smnu_land_checked_instellen();
    }
    services::hpgl = false;
    services::dxf = false;
    // The single zuded starts as a first start gives it, which shows the simplest level: what
    // that level hides takes its plain value before the stored level shows the window.
    zuded::pas_verborgen_invoer_van_eerste_start_toe();
    // The display level of the calculation windows as the settings keep it.
    engineering::advanced_version_advancedmode_van_registry();
    zuded::vergeet_resultaten_u1();
    zuded::set_advanced_u1_opgeslagen();
    // A new project is led by the zuded window's guide from its first step again.
    if (auto *u1 = qobject_cast<zuded::Tvelmou1_form *>(platform::Form::find_form(QStringLiteral("velmou1_form"))))
        zuded::reset_gids_u1(*u1);
    else
        zuded::gids_u1_vrijgegevenomtetonen() = 1;
    release();
    // The main window's station summary forgets the replaced project's station.
    Tonen_trafomodule_verbonden_en_extravelmo_in_velmomnu();
    return NewResult::Made;
}

} // namespace velmo::shell
