#include "shell/ui/project_file_commands.h"

#include "files/calculate_run.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/file_paths.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/delay.h"
#include "services/file_helpers.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/note_pads.h"
#include "services/ui/vqmmemo_form.h"
#include "services/recent_files.h"
#include "services/settings_access.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "model/project_globals.h"
#include "shell/active_module.h"
#include "shell/ui/coupling_diagram.h"
#include "shell/ui/help_commands.h"
#include "shell/ui/module_openers.h"
#include "shell/ui/new_project.h"
#include "shell/ui/splash_interaction.h"
#include "shell/ui/velmomnu_form.h"
#include "texts/ui/screen_texts.h"
#include "zuded/ui/velmou1_bindings.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace velmo::shell {

namespace {

bool is_noname(const QString &name) { return name.compare(QStringLiteral("NONAME"), Qt::CaseInsensitive) == 0; }

Tvelmomnu_form *project_main_form()
{
    return qobject_cast<Tvelmomnu_form *>(platform::Form::find_form(QStringLiteral("velmomnu_form")));
}

void refresh_main_window()
{
    if (Tvelmomnu_form *main = project_main_form()) {
        main->header_form_velmomnu(services::projekt_filepath, services::project_title_name());
        main->read_menu_lastfiles_from_registry(services::keyname_registry_tbv_generalsettings, 20);
        main->smnu_taal_checked_instellen();
        main->smnu_land_checked_instellen();
    }
}

// The note pads that hold the project's notes come back at the left screen edge, the second
// first; a pad of one line (or none) stays closed.
void reopen_note_pads()
{
    const std::pair<int, platform::Form *(*)()> pads[] = {
        {2, [] { return static_cast<platform::Form *>(&services::vqmmemo2_form()); }},
        {1, [] { return static_cast<platform::Form *>(&services::vqmmemo_form()); }},
    };
    for (const auto &[pad, window] : pads) {
        const services::NotePad &notes = pad == 1 ? services::notitieblok1() : services::notitieblok2();
        if (notes.regels().size() <= 1)
            continue;
        open_notitieblok(pad);
        platform::Form *shown = window();
        shown->move(0, shown->y());
    }
}

// Reads `folder`/`name` + `extension` in place of the current project, with the file commands
// off.
bool open_project(const QString &folder, const QString &name, const QString &extension = QStringLiteral(".zlk"))
{
    // A run on its worker reads the project: refused before any window closes or the splash
    // takes the messages.
    if (files::project_wacht_op_berekening())
        return false;
    Tvelmomnu_form *main = project_main_form();
    const QList<QPointer<platform::Form>> shown = close_berekening_windows();
    const int language_before = services::taal;
    bool opened = false;
    {
        const SplashInteraction splash;
        opened = files::do_load(folder, name, 0, extension);
    }
    // A failed Open leaves the project as it was, and so its windows.
    if (!opened)
        for (const QPointer<platform::Form> &form : shown)
            if (form)
                form->show();
    // A project in another language brings its language: every window's texts follow.
    if (opened && services::taal != language_before)
        texts::teksten_per_taal_inladen(0);
    if (main)
        main->file_opslaan_inladen_menu_commandos_enabled(true, true);
    refresh_main_window();
    if (opened) {
        vergeet_module_resultaten();
        zuded::vergeet_resultaten_u1();
        zuded::set_advanced_u1_opgeslagen();
        // An opened project was set up already: the guide stays away until a New.
        zuded::gids_u1_vrijgegevenomtetonen() = 0;
        if (auto *u1 = qobject_cast<zuded::Tvelmou1_form *>(platform::Form::find_form(QStringLiteral("velmou1_form"))))
            zuded::zet_gids_u1(*u1);
        reopen_note_pads();
        // The calculator shows the opened project's sheet, evaluated again.
        tools::rekenmachine_toestand_vernieuwd();
        // The main window's couplings and station summary are the opened project's.
        Tonen_trafomodule_verbonden_en_extravelmo_in_velmomnu();
    }
    return opened;
}

bool project_replacing_confirmed()
{
    services::Boodschap m;
    m.left = 200;
    m.top = 300;
    m.kind = services::soort_vraag;
    m.set_texts(QStringLiteral("shell.project.overwrite_all_values"));
    m.focus = 2;
    return services::boodschap(m) == platform::ResultFirst;
}

bool file_overwrite_confirmed(const QString &file)
{
    const QString shown = QStringLiteral("[") + file + QStringLiteral("]");
    return services::toon_bericht(QStringLiteral("shell.project.overwrite_destination"), {shown}) == platform::ResultFirst;
}

bool choose_and_open_project()
{
    // Refused before the user chooses a file or is asked to overwrite the project.
    if (files::project_wacht_op_berekening())
        return false;
    platform::FileChoice choice = services::file_dialog(services::FileDialog::project_open);
    choice.folder = services::projekt_filepath;
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen)
        return false;
    // The file chosen is the file read: a project file, or the backup Save made of one.
    const QFileInfo info(*chosen);
    const QString suffix = info.suffix();
    if (suffix.compare(QStringLiteral("zlk"), Qt::CaseInsensitive) != 0
        && suffix.compare(QStringLiteral("bak"), Qt::CaseInsensitive) != 0) {
        services::toon_bericht(QStringLiteral("shell.project_file_commands.not_a_project"),
                               {QDir::toNativeSeparators(*chosen)});
        return false;
    }
    if (calculation_type_in_use() && !project_replacing_confirmed())
        return false;
    return open_project(info.absolutePath(), info.completeBaseName(), QLatin1Char('.') + suffix);
}

} // namespace

bool open_project_command()
{
    // Whatever the dialog ends in, the calculation window of the project comes back.
    const bool opened = choose_and_open_project();
    terug_naar_berekening();
    return opened;
}

bool save_project_command()
{
    // A run on its worker is writing the records: refused before anything is asked.
    if (files::project_wacht_op_berekening())
        return false;
    if (is_noname(services::projekt_filenaam) || services::project_from_backup)
        return save_as();
    // Until the user asks not to see it again, Save says once more that it overwrites the
    // project's file without asking; its second button saves nothing, and Enter saves.
    if (model::mag_tonen(model::NoticeFlag::getoond_knopSave_overschijftdirect)) {
        const int answer = services::toon_bericht(QStringLiteral("shell.project_file_commands.overwrites"));
        if (answer == platform::ResultSecond)
            return false;
        if (answer == platform::ResultThird)
            model::niet_meer_tonen(model::NoticeFlag::getoond_knopSave_overschijftdirect);
    }
    const platform::BusyCursor busy;
    return files::save(platform::join_path(services::projekt_filepath, services::projekt_filenaam),
                       QStringLiteral(".zlk"), false);
}

bool save_as()
{
    if (files::project_wacht_op_berekening())
        return false;
    if (services::file_opslaan_inladen_is_actief) {
        services::toon_bericht(QStringLiteral("shell.project.save_in_progress"));
        return false;
    }
    model::DataModel &m = model::data_model();
    QString proposed = services::projekt_filenaam;
    if (is_noname(proposed) && !is_noname(m.printinfo.omschrijving))
        proposed = m.printinfo.omschrijving;
    platform::FileChoice choice = services::file_dialog(services::FileDialog::project_save_as);
    choice.folder = services::projekt_filepath;
    choice.file_name = proposed + QStringLiteral(".zlk");
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen)
        return false;
    QFileInfo info(*chosen);
    QString name = info.fileName();
    if (name.endsWith(QStringLiteral(".zlk"), Qt::CaseInsensitive))
        name.chop(4);
    const QString folder = info.absolutePath();
    const QString base = platform::join_path(folder, name);
    if (services::file_exist(base + QStringLiteral(".zlk")) && !file_overwrite_confirmed(base + QStringLiteral(".zlk")))
        return false;
    const platform::BusyCursor busy;
    // The report title follows the new name, and the file holds it: it is set before the save,
    // so that the project afterwards is the file, and put back when the save failed.
    const QString title_before = m.printinfo.omschrijving;
    if (!is_noname(name))
        m.printinfo.omschrijving = name;
    // The project takes the new name only once it has been written under it.
    if (!files::save(base, QStringLiteral(".zlk"), false)) {
        m.printinfo.omschrijving = title_before;
        return false;
    }
    services::projekt_filepath = folder;
    services::projekt_filenaam = name;
    services::project_from_backup = false;
    if (!is_noname(name))
        services::update_registry_with_new_file_tbv_menu(services::keyname_registry_tbv_generalsettings, folder, name,
                                                         QStringLiteral("zlk"));
    refresh_main_window();
    return true;
}

void doe_check_naargebruiker_filenognietopgeslagen()
{
    using model::NoticeFlag;
    const int asked = model::getoond(NoticeFlag::getoond_filenogniet_opgeslagen);
    if (asked > 2 || !is_noname(services::projekt_filenaam))
        return;
    // After the first time the question says the file is still unnamed.
    const services::Boodschap m = services::catalogue_message(asked > 0 ? QStringLiteral("shell.project.noname_not_saved")
                                                                        : QStringLiteral("shell.project.not_saved_save_now"));
    // Yes, never again, or a plain No (also the box's close); F1 in the question opens its help.
    services::infoHelp = QStringLiteral("general.check_filenognietopgeslagen");
    const int answer = services::boodschap(m);
    int counter = asked;
    if (answer == platform::ResultFirst)
        save_as();
    else if (answer == platform::ResultSecond)
        counter = 3;
    model::zet_getoond(NoticeFlag::getoond_filenogniet_opgeslagen, counter + 1);
}

void do_open_last_menu_file(const QString &folder_value, const QString &name_value, const QString &extension_value,
                            bool ask_before_replacing)
{
    if (files::project_wacht_op_berekening())
        return;
    const platform::BusyCursor busy;
    const QString key = services::keyname_registry_tbv_generalsettings;
    const QString folder = services::read_from_registry(key, folder_value);
    const QString name = services::read_from_registry(key, name_value);
    const QString extension = services::read_from_registry(key, extension_value);
    Tvelmomnu_form *main = project_main_form();
    if (is_noname(name)) {
        if (main)
            main->file_opslaan_inladen_menu_commandos_enabled(true, true);
        return;
    }
    const QString file = platform::join_path(folder, name + QStringLiteral(".") + extension);
    if (!services::file_exist(file)) {
        services::Boodschap m;
        m.left = 200;
        m.top = 300;
        m.kind = services::soort_fout;
        m.set_texts(QStringLiteral("shell.project.file_no_longer_present"), {file});
        services::boodschap(m);
        return;
    }
    if (ask_before_replacing && !project_replacing_confirmed())
        return;
    if (extension.compare(QStringLiteral("zlk"), Qt::CaseInsensitive) == 0 && open_project(folder, name))
        terug_naar_berekening();
    if (main)
        main->file_opslaan_inladen_menu_commandos_enabled(true, true);
}

bool do_open(const QString &path, const QString &name)
{
    // Copies: the caller may pass the project's own folder and name, which the reading resets.
    return open_project(QString(path), QString(name));
}

bool do_close_procedure()
{
    if (files::project_wacht_op_berekening())
        return false;
    services::Boodschap m;
    m.kind = services::soort_vraag;
    m.set_texts(QStringLiteral("shell.project.exit_or_save"));
    m.focus = 3;
    const int answer = services::boodschap(m);
    bool stop = false;
    if (answer == platform::ResultFirst) {
        // A backup still being written is finished first; no save or load starts after this.
        services::wacht_op_file_opslaan_inladen_is_actief();
        platform::interaction().set_busy(false);
        stop = true;
    } else if (answer == platform::ResultSecond) {
        // A backup still being written is waited for here too: Save as would refuse while it
        // runs, and the program would stay open behind the answer.
        services::wacht_op_file_opslaan_inladen_is_actief();
        services::einde_file_opslaan_inladen_is_actief();
        platform::interaction().set_busy(false);
        stop = save_as();
    }
    model::project_globals().laatste_form_dat_aktief_was = 0;
    return stop;
}

} // namespace velmo::shell
