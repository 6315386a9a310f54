#include "shell/ui/program_start.h"
#include "shell/ui/language_switch.h"

#include <QGuiApplication>
#include <QScreen>

#include "dialogs/ui/Wizard_grondwaterpeil_al_form.h"
#include "engineering/country_settings.h"
#include "engineering/new_project_steps.h"
#include "help/ui/vqmhelp_form.h"
#include "model/data_model.h"
#include "model/data_folders.h"
#include "model/definition_globals.h"
#include "model/notice_flags.h"
#include "model/notice_settings.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/undo_history.h"
#include "model/ui/result_colours.h"
#include "platform/file_paths.h"
#include "platform/shown_pauses.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "services/button_texts.h"
#include "services/command_line.h"
#include "services/delay.h"
#include "services/infostructuur.h"
#include "services/initialize_install.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/start_checks.h"
#include "services/startup_state.h"
#include "services/ui/infostructuur_form.h"
#include "services/ui/infotekst_al_form.h"
#include "services/ui/screen_factor.h"
#include "services/ui/vqmlistbox_form.h"
#include "services/ui/vqmmemo_form.h"
#include "services/ui/vqmprocd_form.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "print/ui/vqmprinterlogo_form.h"
#include "services/ui/vqmprocg_form.h"
#include "list/ui/velmou5_tools.h"
#include "shell/ui/vqmcsv_form.h"
#include "shell/ui/about_al_form.h"
#include "shell/ui/coupling_diagram.h"
#include "shell/ui/project_file_commands.h"
#include "shell/ui/kiesmodule_form.h"
#include "shell/ui/vqminfoplaatje_form.h"
#include "tools/ui/Edit_omrekentool_kWkVAI_al_form.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"
#include "services/ui/vqmwaardeopvragen_form.h"
#include "shell/new_project_data.h"
#include "shell/update_check.h"
#include "sizing/questions_standard.h"
#include "trunk/station_coupling.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "shell/ui/Instellingen_algemeen_al_form.h"
#include "shell/ui/Instellingen_berekening_al_form.h"
#include "shell/ui/Kiestaalenspanning_al_form.h"
#include "shell/ui/Menu_updatebeheer_al_form.h"
#include "shell/ui/new_project.h"
#include "shell/ui/splash_interaction.h"
#include "shell/ui/project_file_commands.h"
#include "shell/ui/module_openers.h"
#include "shell/ui/velmomnu_form.h"
#include "shell/ui/vqmloading_form.h"
#include "zuded/ui/VelmoColorconvention_form.h"
#include "zuded/ui/velmou1_form.h"
#include "shell/ui/window_hints.h"
#include "shell/ui/zoom_windows.h"
#include "texts/ui/screen_texts.h"
#include "zuded/station_supply.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>

namespace velmo::shell {

namespace {

// The screen as the layout of the windows counts it: device pixels and the pixels per inch
// that display scaling gives.
ScreenFacts primary_screen_facts()
{
    ScreenFacts facts;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const double ratio = screen->devicePixelRatio();
        facts.size = screen->geometry().size() * ratio;
        facts.dots_per_inch = screen->logicalDotsPerInch() * ratio;
    }
    return facts;
}

// The windows of the services that the program keeps for the whole run, made behind the splash
// so that the first use of each is quick and the colours below reach them.
void create_service_windows()
{
    services::vqmlistbox_form();
    puntje_vqmloading();
    services::vqmprocd_form();
    services::vqmprocg_form();
    services::vqmmemo_form();
    services::vqmmemo2_form();
    services::vqmwaardeopvragen_form();
    puntje_vqmloading();
    services::Infostructuur_form();
    services::infotekst_al_form();
    puntje_vqmloading();
}

// The colour convention once per start, after the new project: the pale grey of the dialogs
// on the windows of this build that take it (the others keep their design colours), the
// splash's dark blue, and the settings' result colours on the result fields of the module
// windows made so far. A module window made later takes the result colours when it is made and
// again each time it becomes active. Seven groups of windows, one splash step each.
void colour_windows()
{
    constexpr int dialog_grey = 0xEFEFEF;
    services::achtergrondkleur_infotekst_al_form();
    for (const char *name : {"Infostructuuradvanced_form", "vqmmemo_form", "vqmmemo2_form", "vqmprocg_form",
                             "vqmwaardeopvragen_form"})
        if (platform::Form *form = platform::Form::find_form(QString::fromLatin1(name)))
            platform::set_colour(form, dialog_grey);
    if (Tvqmloading_form *splash = vqmloading_form())
        platform::set_colour(splash, 0x7C4D00);
    for (const char *name : {"velmou4_form", "velmou2_form", "velmou5_form", "Velmou6_al_form", "Velmou8_form"})
        if (platform::Form *form = platform::Form::find_form(QString::fromLatin1(name)))
            model::apply_result_colours(*form);
    for (int group = 1; group <= 7; ++group)
        puntje_vqmloading();
}

// The help viewer and the screen-text runs, which show the loading splash and prepare the
// help viewer in each new language.
void install_help_and_screen_texts()
{
    // The windows the screen texts reach live from here on, so every run finds them.
    Instellingen_algemeen_al_form();
    Instellingen_berekening_al_form();
    Menu_updatebeheer_al_form();
    Kiesmodule_form();
    about_AL_form();
    vqminfoplaatje_form();
    vqmcsv_form();
    print::Velmoprinterinfo_al_form();
    print::vqmprinterlogo_form();
    services::vqmprocg_form();
    zuded::VelmoColorconvention_form();
    help::install_help_viewer();
    help::HelpProgress progress;
    progress.open = [](const QString &nl, const QString &en, const QString &de, int steps) {
        open_vqmloading(nl, en, de, steps, -1);
    };
    progress.step = [] { puntje_vqmloading(); };
    progress.close = [] { close_vqmloading(); };
    help::set_help_progress(std::move(progress));
    help::HelpPictureWindow pictures;
    pictures.open = [](const QString &nl, const QString &en, const QString &de, const QString &file) {
        scale_en_open_plaatje_vqminfoplaatje(nl, en, de, file, false);
    };
    pictures.close = [] {
        if (platform::Form *window = platform::Form::find_form(QStringLiteral("vqminfoplaatje_form")))
            window->hide();
    };
    help::set_help_picture_window(std::move(pictures));
    tools::installeer_converter_picture([](const QString &nl, const QString &en, const QString &de, const QString &file) {
        scale_en_open_plaatje_vqminfoplaatje(nl, en, de, file, false);
    });
    texts::ScreenTextHooks hooks;
    hooks.open_splash = [](const QString &nl, const QString &en, const QString &de, int steps, double fraction) {
        open_vqmloading(nl, en, de, steps, fraction);
    };
    hooks.splash_step = [] { puntje_vqmloading(); };
    hooks.close_splash = [] { close_vqmloading(); };
    hooks.prepare_help_viewer = [] { help::vqmhelp_form().initialize_vqmhelp(); };
    hooks.after_run = [] { texts_renewed_after_language_run(); };
    texts::set_screen_text_hooks(std::move(hooks));
}

// The windows that code below them opens: the substations dialog of the main window's
// extra-cable panels, the note pad that shows the country information, the main menu's
// country items that a change of standard ticks, the offer to save a never-saved project
// that the Calculate button makes, and the two soil wizards the soil resistance offer runs.
void install_window_hooks()
{
    dialogs::install_soil_wizards();
    set_extra_cables_dialog([](int module, model::lijst1 &base, model::lijst5 &schakeling, bool coupled) {
        zuded::maak_u14_GeschiktVoor_u1_ipv_u4_u5(module, base, schakeling, coupled, 0);
    });
    engineering::set_landinfo_opener([](const QString &title) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        const int half = screen ? qRound(screen->geometry().width() / 2.0) : 400;
        services::open_notitieblok1(half - 200, 100, 400, 0xFFFFFF, title, title, title, false, false);
    });
    sizing::install_land_menu([](int) { velmomnu_form().smnu_land_checked_instellen(); });
}

// The one-time start-here hints show only at the simplest display level.
void set_start_hints()
{
    const int shown = model::program_state().advanced_version_advancedmode == 0 ? 0 : 1;
    for (const model::NoticeFlag flag :
         {model::NoticeFlag::getoond_starthint_u1, model::NoticeFlag::getoond_starthint_u3,
          model::NoticeFlag::getoond_starthint_u4, model::NoticeFlag::getoond_starthint_u5,
          model::NoticeFlag::getoond_starthint_u8})
        model::zet_getoond(flag, shown);
    model::program_state().advanced_version_tochgrijs = 0;
}

// The update check asks the download server only while the user wants to hear of updates.
void settle_update_setting(const QString &key)
{
    const QString name = QStringLiteral("updatemelden");
    const QString value = services::read_from_registry(key, name);
    if (value != QLatin1String("ja") && value != QLatin1String("nee"))
        services::write_to_registry(key, name, QStringLiteral("ja"));
}

} // namespace

StartOutcome start_program(const StartOptions &options)
{
    using namespace services;
    // The start's splashes stand on top of every window: a question asked behind them (a second
    // copy running, an old version, a settings file that cannot be read) closes them first.
    const SplashGivesWay splash_gives_way;
    // The start reads and sets many settings; the file is written once, when the start ends,
    // rather than whole at every value (a long value would make each write slow).
    const SettingsOperation settings_of_the_start;
    auto busy = std::make_unique<platform::BusyCursor>();
    platform::start_folder();   // before anything could change the current folder
    // Every New and Open derives the type rows, reads the rating series and spreads the ground
    // cycle through these.
    engineering::install_new_project_steps();
    // A single zuded coupled to the transformer station takes the station as its supply.
    zuded::installeer_station_als_voeding();
    // So is trunk 0: the station's run re-calculates it, before any trunk window exists.
    trunk::installeer_stamvelmo_bij_station();
    init_vqmloading();

    Tvelmomnu_form &main = velmomnu_form();
    open_vqmloading(u"shell.caption.loading_modules", 13, 0.2);
    create_service_windows();
    for (int stage = 4; stage <= 10; ++stage)
        puntje_vqmloading();

    InstallEnvironment environment;
    environment.screen_factor = gemeten_schermfaktor();
    environment.splash_step = [] { puntje_vqmloading(); };
    environment.program_file = options.program_file;
    if (!initialize_install(options.settings_key, environment)) {
        close_vqmloading();
        return {false, 0};
    }
    const QString stored_version = read_from_registry(options.settings_key, QStringLiteral("version"));
    Check_tweejaar_oud(options.settings_key);
    close_vqmloading();

    open_vqmloading(u"shell.caption.continue_loading_modules", 7, 0.4);
    // The second window group takes two steps, each later group one.
    for (int step = 1; step <= 7; ++step)
        puntje_vqmloading();
    set_data_folders(dir_program);
    vqmprocg_form_is_geopend_geweest = 0;
    escape_vqm = 0;
    model::instellen_tonen_meldingen();
    model::instellen_tonen_tips();
    main.read_menu_lastfiles_from_registry(options.settings_key, 20);
    close_vqmloading();

    // The language, voltage, frequency and country the new project reads; asked for on a first
    // start and on the first start of another version. The stored version is the one found
    // before this start noted its own.
    if (!do_instellen_taal_en_spanning(stored_version))
        return {false, 0};
    install_help_and_screen_texts();
    install_window_hooks();

    // Without the data of a new project no calculation can run: the reader has said which file
    // failed, and the program ends.
    set_new_project_pause(options.closing_pause_ms);
    platform::set_pauses_shown(options.pauses_shown);
    if (do_new(false, true, 0.6) == NewResult::DataFailed)
        return {false, 3};
    model::reset_onthoud_parameters(model::data_model());

    const ScreenFacts screen = options.screen.value_or(primary_screen_facts());
    main.setWindowState(Qt::WindowNoState);
    main.move(0, 0);
    main.resize(screen.size.width() > 0 ? screen.size.width() : main.width(), main.height());
    if (check_screen_width(screen) != ScreenZoom::None)
        instellen_gezoomed_volgens_instelling_in_registry();

    open_vqmloading(u"shell.caption.continue_starting", 14, 0.8);
    main.file_opslaan_inladen_menu_commandos_enabled(false, true);
    puntje_vqmloading();
    set_start_hints();
    puntje_vqmloading();
    puntje_vqmloading();
    main.enable_module_entries();
    puntje_vqmloading();
    colour_windows();
    main.zet_mnu_formaat(2);
    puntje_vqmloading();
    puntje_vqmloading();
    hints_aanuit_zetten(model::definition_globals().laat_hints_zien);

    // A second copy is asked about only when started without arguments.
    const bool without_arguments = abouts_en_infos_tonen_tijdens_start_afhankelijk_van_aantal_params();
    if (without_arguments && taal >= 0 && taal <= 2 && !check_run_second_program(options.instance_title)) {
        close_vqmloading();
        return {false, 0};
    }
    puntje_vqmloading();
    close_vqmloading();

    settle_update_setting(options.settings_key);
    if (read_from_registry(options.settings_key, QStringLiteral("updatemelden")) == QLatin1String("ja")
        && controleer_of_er_een_update_is())
        doe_updatbeheer();
    // A project named on the command line opens in place of the new one; one that cannot be
    // read has been reported and the new project stays.
    const bool project_named = check_load_from_command_line(1);
    bool project_opened = false;
    if (project_named) {
        busy.reset();
        project_opened = do_open(projekt_filepath, projekt_filenaam);
        // A file that is there but cannot be read must not become the new project's name: a
        // plain Save would write the new project over it. A name with no file keeps it, so
        // Save creates the project the user asked for.
        if (!project_opened
            && QFileInfo::exists(platform::join_path(projekt_filepath, projekt_filenaam + QStringLiteral(".zlk"))))
            projekt_filenaam = QStringLiteral("noname");
    } else {
        open_vqmloading(u"shell.caption.ending_launch", 0, 1);
        Delay(options.closing_pause_ms);
        close_vqmloading();
    }
    busy.reset();
    if (without_arguments && model::definition_globals().aboutform_tonen_bijstart)
        do_about_form(true);
    melding_F1_toets_bestaat();
    {
        const platform::BusyCursor initialising;
        model::init_onthoud_parameters(model::data_model(), model::UndoWindow::u1);
    }
    if (without_arguments)
        do_infostructuur(model::definition_globals().aboutform_tonen_bijstart);
    main.show();
    // The opened project goes on in the window it was saved from.
    if (project_opened)
        terug_naar_berekening();
    return {true, 0, without_arguments};
}

int run_program(const StartOptions &options)
{
    const StartOutcome outcome = start_program(options);
    if (outcome.run_event_loop && outcome.show_module_chooser)
        Wizard_kiezen();
    const int result = outcome.run_event_loop ? QApplication::exec() : outcome.exit_code;
    close_vqmloading();
    release_velmomnu_form();
    return result;
}

} // namespace velmo::shell
