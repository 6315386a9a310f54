#include "shell/ui/velmomnu_form.h"

#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "engineering/module_window.h"
#include "engineering/shared_settings.h"
#include "model/animation_setting.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/program_state.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "shell/recent_files_menu.h"
#include "shell/ui/settings_openers.h"
#include "shell/ui/vqmcsv_form.h"
#include "shell/ui/Velmou9_form.h"
#include "shell/ui/Menu_updatebeheer_al_form.h"
#include "shell/ui/about_al_form.h"
#include "shell/ui/coupling_diagram.h"
#include "shell/ui/grey_panels.h"
#include "shell/ui/help_commands.h"
#include "shell/ui/kiesmodule_form.h"
#include "shell/ui/language_commands.h"
#include "shell/ui/language_switch.h"
#include "shell/ui/module_openers.h"
#include "shell/ui/print_commands.h"
#include "shell/ui/new_project.h"
#include "files/calculate_run.h"
#include "zuded/ui/Edit_LCA_al_form.h"
#include "zuded/ui/velmou1_key_hooks.h"
#include "zuded/ui/velmou1_shell_hooks.h"
#include "zuded/ui/velmou1_state_ui.h"
#include "shell/ui/project_file_commands.h"
#include "shell/ui/window_hints.h"
#include "shell/ui/zoom_windows.h"
#include "services/window_titles.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/afgaand_display.h"
#include "zuded/list_sheet_print.h"
#include "zuded/ui/velmou1_state_ui.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "zuded/ui/Velmou15_al_form.h"
#include "shell/zoom_steps.h"
#include "transformer/ui/velmou3_form.h"
#include "pv/ui/velmou8_form.h"
#include "pv/ui/Wizard_PVkeuze_al_form.h"
#include "pv/ui/velmou84_form.h"
#include "list/network/list_transformer_transfer.h"
#include "list/walk/list_walk.h"
#include "list/run/list_zuded_run.h"
#include "trunk/ui/feed_display.h"
#include "trunk/ui/velmou2_form.h"
#include "tools/ui/Velmou6_al_form.h"
#include "tools/ui/Velmou7_form.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"
#include "list/ui/velmou5_form.h"
#include "list/ui/velmou5_supply_diagram.h"
#include "trunk/ui/velmou4_form.h"
#include "transformer/ui/velmou3_handlers.h"

#include "ui_velmomnu_form.h"


#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include <algorithm>
#include <iterator>
#include <vector>

namespace velmo::shell {

namespace {

// The entries of one calculation module: its menu item, picture button, pop-up item of the
// calculations pop-up and caption label (empty when the module has none of that kind).
struct ModuleEntry {
    QAction *Ui::velmomnu_form::*menu_item;
    QToolButton *Ui::velmomnu_form::*picture;
    // An item of the calculations pop-up, which the window builds in code (make_popups).
    const char *popup_item;
    QLabel *Ui::velmomnu_form::*caption;
};

// The modules the main window offers, in the order of its menu. The single zuded's, the
// transformer station's, the AC and DC trunks', the zuded list's, the ventilation and the PV
// array's windows and the PV yield tool are part of this build; the other entries stay
// disabled (their pop-up items hidden) until theirs are.
constexpr ModuleEntry module_entries[] = {
    {&Ui::velmomnu_form::MNU_velmo_berekening, &Ui::velmomnu_form::IMG_velmo, "PMNU_velmoberekening", &Ui::velmomnu_form::L_zuded},
    {&Ui::velmomnu_form::MNU_Trafo_berekening, &Ui::velmomnu_form::IMG_transformator, "PMNU_trafoberekening", &Ui::velmomnu_form::L_trafo},
    {&Ui::velmomnu_form::MNU_trunk_berekening, &Ui::velmomnu_form::IMG_stamvelmo, "PMNU_stamvelmoberekening", &Ui::velmomnu_form::L_trunk},
    {nullptr, &Ui::velmomnu_form::IMG_stamvelmo_DC, nullptr, nullptr},
    {&Ui::velmomnu_form::MNU_netwerk, &Ui::velmomnu_form::IMG_netwerk, "PMNU_netwerkberekening", &Ui::velmomnu_form::L_netwerk},
    {&Ui::velmomnu_form::MNU_PVarray, &Ui::velmomnu_form::IMG_pv_array, nullptr, &Ui::velmomnu_form::L_pv_array},
    {nullptr, &Ui::velmomnu_form::IMG_pv_size, nullptr, &Ui::velmomnu_form::L_pv_size},
    {nullptr, &Ui::velmomnu_form::IMG_pv_single, nullptr, &Ui::velmomnu_form::L_pv_single},
    {&Ui::velmomnu_form::MNU_Chestcooling1, &Ui::velmomnu_form::IMG_ventilatie, nullptr, &Ui::velmomnu_form::L_ventilatie},
    {&Ui::velmomnu_form::MNU_diverse_berekening, &Ui::velmomnu_form::IMG_tools, nullptr, &Ui::velmomnu_form::L_diverse},
    {nullptr, &Ui::velmomnu_form::IMG_rekenmachine, nullptr, &Ui::velmomnu_form::L_rekenmachine},
    {nullptr, &Ui::velmomnu_form::IMG_omrekentool, nullptr, &Ui::velmomnu_form::L_omrekentool},
    {nullptr, &Ui::velmomnu_form::IMG_notitie, nullptr, &Ui::velmomnu_form::L_notitie},
};

bool module_built(const ModuleEntry &entry)
{
    constexpr QToolButton *Ui::velmomnu_form::*built[] = {
        &Ui::velmomnu_form::IMG_velmo, &Ui::velmomnu_form::IMG_transformator, &Ui::velmomnu_form::IMG_stamvelmo,
        &Ui::velmomnu_form::IMG_stamvelmo_DC, &Ui::velmomnu_form::IMG_ventilatie, &Ui::velmomnu_form::IMG_tools,
        &Ui::velmomnu_form::IMG_netwerk, &Ui::velmomnu_form::IMG_pv_array, &Ui::velmomnu_form::IMG_notitie,
        &Ui::velmomnu_form::IMG_omrekentool, &Ui::velmomnu_form::IMG_rekenmachine, &Ui::velmomnu_form::IMG_pv_size,
        &Ui::velmomnu_form::IMG_pv_single};
    return std::find(std::begin(built), std::end(built), entry.picture) != std::end(built);
}

constexpr bool project_files_built = true;

Tvelmomnu_form *&velmomnu_form_pointer()
{
    static Tvelmomnu_form *form = nullptr;
    return form;
}

} // namespace

Tvelmomnu_form::Tvelmomnu_form(QWidget *parent)
    : Form(QStringLiteral("velmomnu_form"), parent), ui(std::make_unique<Ui::velmomnu_form>())
{
    setup_ui(*ui);
    // The main window behaves as a top-level window, not as a dialog of another one.
    setWindowFlags(Qt::Window);

    lastfile_items = {ui->MNU_lastfile1,  ui->MNU_lastfile2,  ui->MNU_lastfile3,  ui->MNU_lastfile4,
                      ui->MNU_lastfile5,  ui->MNU_lastfile6,  ui->MNU_lastfile7,  ui->MNU_lastfile8,
                      ui->MNU_lastfile9,  ui->MNU_lastfile10, ui->MNU_lastfile11, ui->MNU_lastfile12,
                      ui->MNU_lastfile13, ui->MNU_lastfile14, ui->MNU_lastfile15, ui->MNU_lastfile16,
                      ui->MNU_lastfile17, ui->MNU_lastfile18, ui->MNU_lastfile19};
    PMNU_lastfileskiezen = new QMenu(this);
    PMNU_lastfileskiezen->setObjectName(QStringLiteral("PMNU_lastfileskiezen"));
    for (int n = 1; n <= 19; ++n) {
        QAction *item = PMNU_lastfileskiezen->addAction(QString::number(n));
        item->setObjectName(QStringLiteral("PMNU_lastfile%1").arg(n));
        item->setVisible(false);
        popup_lastfile_items.append(item);
    }
    for (QAction *item : std::as_const(lastfile_items))
        item->setVisible(false);
    ui->MNU_linebefore_lastfiles->setVisible(false);
    ui->L_zoom2->hide();
    ui->MNU_groot_maken->setVisible(false);

    connect(ui->SB_lastfiles, &QToolButton::clicked, this, [this] {
        PMNU_lastfileskiezen->popup(ui->SB_lastfiles->mapToGlobal(QPoint(0, ui->SB_lastfiles->height())));
    });
    connect(ui->MNU_New1, &QAction::triggered, this, [this] { new_command(); });
    connect(ui->SB_clearvariablesonly, &QToolButton::clicked, this, [this] { new_command(); });
    connect(ui->MNU_velmo_berekening, &QAction::triggered, this, [] { open_single_zuded(); });
    connect(ui->IMG_velmo, &QToolButton::clicked, this, [] { open_single_zuded(); });
    connect(ui->MNU_Trafo_berekening, &QAction::triggered, this, [this] {
        zet_mnu_formaat(0);
        open_transformer();
    });
    connect(ui->IMG_transformator, &QToolButton::clicked, this, [] { open_transformer(); });
    connect(ui->MNU_trunk_berekening, &QAction::triggered, this, [this] {
        zet_mnu_formaat(0);
        open_trunk();
    });
    connect(ui->IMG_stamvelmo, &QToolButton::clicked, this, [] { open_trunk(); });
    connect(ui->IMG_stamvelmo_DC, &QToolButton::clicked, this, [] { open_dc_trunk(); });
    connect(ui->MNU_Chestcooling1, &QAction::triggered, this, [] { open_ventilation(); });
    connect(ui->IMG_ventilatie, &QToolButton::clicked, this, [] { open_ventilation(); });
    connect(ui->MNU_diverse_berekening, &QAction::triggered, this, [] { open_miscellaneous(); });
    connect(ui->IMG_tools, &QToolButton::clicked, this, [] { open_miscellaneous(); });
    connect(ui->IMG_omrekentool, &QToolButton::clicked, this, [] { open_converter(); });
    connect(ui->IMG_rekenmachine, &QToolButton::clicked, this, [] { open_calculator(); });
    connect(ui->MNU_netwerk, &QAction::triggered, this, [this] {
        zet_mnu_formaat(0);
        open_zuded_list();
    });
    connect(ui->IMG_netwerk, &QToolButton::clicked, this, [] { open_zuded_list(); });
    connect(ui->MNU_PVarray, &QAction::triggered, this, [this] {
        zet_mnu_formaat(0);
        open_pvarray();
    });
    connect(ui->IMG_pv_array, &QToolButton::clicked, this, [] { open_pvarray(); });
    // The PV yield tool becomes the calculation in use; its project can then be saved or loaded.
    connect(ui->IMG_pv_size, &QToolButton::clicked, this, [this] {
        if (engineering::zet_huidigeberekeningstype_actief(84))
            file_opslaan_inladen_menu_commandos_enabled(true, true);
        pv::start_velmou84();
    });
    // The PV wizard prepares the single zuded; the zuded window then shows it.
    connect(ui->IMG_pv_single, &QToolButton::clicked, this, [] { open_pv_wizard(); });
    zuded::installeer_pv_wizard([](QPoint at) {
        model::DataModel &m = model::data_model();
        pv::Wizard_PVkeuze_al_form().move(at);
        return pv::doe_wizard_PVkeuze(1, m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand);
    });
    connect(ui->MNU_Cableandtransformercaculationcombined1, &QAction::triggered, this, [] { toon_velmou9(); });
    list::installeer_trafovenster_sluiten([] {
        if (platform::Form *station = platform::Form::find_form(QStringLiteral("velmou3_form")))
            station->hide();
    });
    // The station's choice of the supply-strength dialog opens the transformer window over it.
    dialogs::installeer_start_trafo([] { transformer::start_trafo(false, true); });
    // Coupling a calculation to the station there, or ending that, is refused while a list run goes on.
    dialogs::installeer_weigering_koppeling([] { return files::project_wacht_op_berekening(); });
    // So is a step-up transformer chosen or changed, which sets the station's primary side.
    dialogs::installeer_weigering_stepup([] { return files::project_wacht_op_berekening(); });
    // A user's own zuded construction, chosen in any window, is refused while a list run goes on.
    dialogs::installeer_weigering_eigen_constructie([] { return files::project_wacht_op_berekening(); });
    dialogs::installeer_extravelmo_venster([](int module, model::lijst1 &basis, model::lijst5 &schakeling, bool coupled) {
        zuded::maak_u14_GeschiktVoor_u1_ipv_u4_u5(module, basis, schakeling, coupled, 0);
    });
    transformer::installeer_extravelmo_dialoog([](model::lijst1 &basis, model::lijst5 &schakeling) {
        zuded::maak_u14_GeschiktVoor_u1_ipv_u4_u5(3, basis, schakeling, true, 0);
    });
    trunk::installeer_extravelmo_dialoog_u4([](model::lijst1 &basis, model::lijst5 &schakeling, bool coupled, int focus) {
        zuded::maak_u14_GeschiktVoor_u1_ipv_u4_u5(4, basis, schakeling, coupled, focus);
    });
    transformer::installeer_koppeling_gevolgen(
        {.toon_in_hoofdvenster = [] { Tonen_trafomodule_verbonden_en_extravelmo_in_velmomnu(); },
         .afgaand_gewijzigd = [](bool gekoppeld) {
             // The coupled single zuded shows every control; the change is one undo step.
             zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
             if (gekoppeld)
                 zuded::set_advanced_u1(zuded_window, 2, false);
             zuded::toon_koppeling_u1(zuded_window, true);
         },
         .netwerk_vermogen_overnemen = []() -> std::optional<QStringList> {
             // The power of the list's last completed network run, as its result window's
             // "Calculate transformer" takes it.
             // A change of the station's power or unit is asked as a network run asks it.
             const list::Overdrachtswaarden &w = list::overdrachtswaarden();
             if (w.totaal_kw <= 0)
                 return std::nullopt;
             const list::StationWijziging wijziging = list::station_wijziging_bepalen();
             if (wijziging.vragen) {
                 list::station_wijziging_toepassen(wijziging, list::station_wijziging_vragen(wijziging, true));
                 return QStringList{};
             }
             const list::TrafoTeksten t = list::vermogen_naar_trafomodule(w);
             return QStringList{t.P, t.T, t.C, t.D};
         }});
    // A frequency typed in the transformer window reloads the single zuded's motor powers.
    transformer::installeer_motorlijst_herladen([] { zuded::inlezen_motor_kws_u1(zuded::velmou1_form()); });
    transformer::installeer_opslaan_u3([] { save_project_command(); });
    transformer::installeer_tips_aanuit_u3([](bool tips) { return meldingen_of_tips_aanuit(tips); });
    // The transformer window's Eco button: the economic chart on the transformer's zuded.
    transformer::installeer_eco_trafo([] { zuded::doe_eco_grafic_u15_trafo(); });
    transformer::installeer_venster_actief_menu_u3([main = QPointer<Tvelmomnu_form>(this)] {
        if (main) {
            main->file_opslaan_inladen_menu_commandos_enabled(true, true);
            main->activeer_print_menu_commands(0);
        }
    });
    // The list calculation: the walks size their rows through its zuded evaluator, and the table
    // checks take its trunk and load-group steps.
    list::installeer_list_calculation();
    // Calculate in the zuded window offers to save a project that was never saved.
    zuded::installeer_opslaan_aanbod([] { doe_check_naargebruiker_filenognietopgeslagen(); });
    zuded::installeer_shell_commandos({.opslaan = [] { return save_project_command(); },
                                       .nieuwe_berekening = [main = QPointer<Tvelmomnu_form>(this)] {
                                           if (main)
                                               main->new_command();
                                       },
                                       .tips_of_meldingen_aanuit = [](bool tips) { return meldingen_of_tips_aanuit(tips); },
                                       .zoom = [](int percent) { return shell::zoom(percent, true); }});
    zuded::installeer_functietoetsen([this](int key, Qt::KeyboardModifiers modifiers) { do_global_functionkey_check(key, modifiers); });
    trunk::installeer_velmou4_shell({.opslaan = [] { save_project_command(); },
                                     .venster_actief_menu = [main = QPointer<Tvelmomnu_form>(this)] {
                                         if (main) {
                                             main->file_opslaan_inladen_menu_commandos_enabled(true, true);
                                             main->activeer_print_menu_commands(0);
                                         }
                                     },
                                     .functietoets = [this](int key, Qt::KeyboardModifiers modifiers) {
                                         do_global_functionkey_check(key, modifiers);
                                     },
                                     .csv_formaat = [](bool import) { return do_tonen_info_CSV_format(import); },
                                     .print_menu = [main = QPointer<Tvelmomnu_form>(this)] {
                                         if (main)
                                             main->activeer_print_menu_commands(4);
                                     },
                                     .tips_of_meldingen_aanuit = [](bool tips) { return meldingen_of_tips_aanuit(tips); },
                                     .vensterkoppen_vernieuwen = [main = QPointer<Tvelmomnu_form>(this)] {
                                         if (main)
                                             main->header_form_velmomnu(services::projekt_filepath,
                                                                        services::project_title_name());
                                     },
                                     .afgaand_vergeten = [] { zuded::vergeet_resultaten_u1(); }});
    tools::installeer_velmou6_shell({.print_menu =
                                         [main = QPointer<Tvelmomnu_form>(this)](int module) {
                                             if (main)
                                                 main->activeer_print_menu_commands(module);
                                         },
                                     .vensterkoppen_vernieuwen =
                                         [main = QPointer<Tvelmomnu_form>(this)] {
                                             if (main)
                                                 main->header_form_velmomnu(services::projekt_filepath,
                                                                            services::project_title_name());
                                         },
                                     .terug_naar_berekening = [] { terug_naar_berekening(); }});
    tools::installeer_rekenmachine_shell({.opslaan = [] { save_project_command(); },
                                          .venster_actief_menu = [main = QPointer<Tvelmomnu_form>(this)] {
                                              if (main)
                                                  main->file_opslaan_inladen_menu_commandos_enabled(true, true);
                                          }});
    tools::installeer_velmou7_shell({.venster_actief_menu = [main = QPointer<Tvelmomnu_form>(this)] {
                                         if (main) {
                                             main->file_opslaan_inladen_menu_commandos_enabled(true, true);
                                             main->activeer_print_menu_commands(0);
                                         }
                                     },
                                     .afgaand_vermogen_gewijzigd = [] {
                                         // A zuded window already made shows the new load, its
                                         // results no longer belonging to it.
                                         if (platform::Form::find_form(QStringLiteral("velmou1_form"))) {
                                             zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
                                             zuded_window.zet_alles_u1();
                                             zuded::reset_hints_met_berekeningsresultaat_u1(zuded_window, false, 7);
                                         }
                                     },
                                     .functietoets = [this](int key, Qt::KeyboardModifiers modifiers) {
                                         do_global_functionkey_check(key, modifiers);
                                     }});
    pv::installeer_velmou8_shell({.opslaan = [] { save_project_command(); },
                                  .tips_aan_uit = [] { meldingen_of_tips_aanuit(true); },
                                  .meldingen_aan_uit = [] { meldingen_of_tips_aanuit(false); },
                                  // The PV report is the print of the active window.
                                  .venster_actief_menu = [main = QPointer<Tvelmomnu_form>(this)] {
                                      if (main) {
                                          main->file_opslaan_inladen_menu_commandos_enabled(true, true);
                                          main->activeer_print_menu_commands(8);
                                      }
                                  },
                                  .vensterkoppen_vernieuwen = [main = QPointer<Tvelmomnu_form>(this)] {
                                      if (main)
                                          main->header_form_velmomnu(services::projekt_filepath, services::project_title_name());
                                  }});
    list::installeer_velmou5_shell({.opslaan = [] { save_project_command(); },
                                    .vensterkoppen_vernieuwen = [main = QPointer<Tvelmomnu_form>(this)] {
                                        if (main)
                                            main->header_form_velmomnu(services::projekt_filepath,
                                                                       services::project_title_name());
                                    },
                                    .csv_formaat = [](bool import) { return do_tonen_info_CSV_format(import); },
                                    // A row or the supply taken over from the list: the zuded
                                    // window on its new records, no earlier result shown as its.
                                    .enkele_velmo_tonen = [] {
                                        open_single_zuded();
                                        zuded::reset_hints_met_berekeningsresultaat_u1(zuded::velmou1_form(), false, 7);
                                    },
                                    .kastventilatie_tonen = [] { tools::toon_kastventilatie_modaal(); },
                                    .levenscyclus_voeding = [] {
                                        model::DataModel &m = model::data_model();
                                        zuded::do_LCA(1, m.basis_geg_supply, m.zlk_supply, m.zlk_supply_r2,
                                                      m.schakeling_supply);
                                    },
                                    .velmoblad = [](const list::VelmobladOpdracht &o) {
                                        return zuded::bereken_velmoblad(o.titel, o.afdrukken, o.kosten, o.voor_het_rapport,
                                                                        o.maat_van_de_lijst);
                                    },
                                    .enkele_velmo_resultaten_bewaren = []() -> std::function<void()> {
                                        return [kept = zuded::afgaand_display()] { zuded::afgaand_display() = kept; };
                                    },
                                    .hints_aanuit = [] { hints_aanuit_zetten(!hints_aan()); },
                                    .tips_of_meldingen_aanuit = [](bool tips) { return meldingen_of_tips_aanuit(tips); }});
    // The list diagram's extra cables open the substations dialog at the cable clicked.
    list::installeer_extravelmo_dialoog_u5([](int n) {
        model::DataModel &m = model::data_model();
        zuded::maak_u14_GeschiktVoor_u1_ipv_u4_u5(5, m.basis_geg_supply, m.schakeling_supply,
                                                  model::program_state().trafomodule_verbonden_netwerk, n);
    });
    trunk::installeer_velmou2_shell({.venster_actief_menu = [main = QPointer<Tvelmomnu_form>(this)] {
                                         if (main) {
                                             main->file_opslaan_inladen_menu_commandos_enabled(true, true);
                                             main->activeer_print_menu_commands(0);
                                         }
                                     },
                                     .vensterkoppen_vernieuwen = [main = QPointer<Tvelmomnu_form>(this)] {
                                         if (main)
                                             main->header_form_velmomnu(services::projekt_filepath,
                                                                        services::project_title_name());
                                     }});
    transformer::installeer_functietoetsen_u3(
        [this](int key, Qt::KeyboardModifiers modifiers) { do_global_functionkey_check(key, modifiers); });
    // A calculation window in use gives the file commands and its own print commands.
    engineering::set_module_window_handler([main = QPointer<Tvelmomnu_form>(this)](int, int type, bool) {
        if (!main)
            return;
        main->file_opslaan_inladen_menu_commandos_enabled(true, true);
        main->activeer_print_menu_commands(type);
    });
    connect(ui->MNU_exit1, &QAction::triggered, this, [this] { close(); });
    connect(ui->MNU_Open1, &QAction::triggered, this, [] { open_project_command(); });
    connect(ui->SB_open, &QToolButton::clicked, this, [] { open_project_command(); });
    connect(ui->MNU_Save1, &QAction::triggered, this, [] { save_project_command(); });
    connect(ui->SB_save, &QToolButton::clicked, this, [] { save_project_command(); });
    connect(ui->MNU_Saveas1, &QAction::triggered, this, [] { save_as(); });
    connect(ui->SB_saveas, &QToolButton::clicked, this, [] { save_as(); });
    for (int n = 1; n <= 19; ++n) {
        const auto open_recent = [n] {
            do_open_last_menu_file(QStringLiteral("menu_path_%1").arg(n), QStringLiteral("menu_file_%1").arg(n),
                                   QStringLiteral("menu_ext_%1").arg(n), true);
        };
        connect(lastfile_items[n - 1], &QAction::triggered, this, open_recent);
        connect(popup_lastfile_items[n - 1], &QAction::triggered, this, open_recent);
    }
    connect(ui->MNU_zoom85, &QAction::triggered, this, [this] { zoom_command(zoom_step_down); });
    connect(ui->MNU_zoom115, &QAction::triggered, this, [this] { zoom_command(zoom_step_up); });
    connect(ui->B_zoom85, &QToolButton::clicked, this, [this] { zoom_command(zoom_step_down); });
    connect(ui->B_zoom115, &QToolButton::clicked, this, [this] { zoom_command(zoom_step_up); });
    connect(ui->P_klein_maken, &QToolButton::clicked, this, [this] { zet_mnu_formaat(ui->P_body->isVisible() ? 1 : 2); });
    connect(ui->MNU_klein_maken, &QAction::triggered, this, [this] { zet_mnu_formaat(ui->P_body->isVisible() ? 1 : 2); });
    connect(ui->MNU_groot_maken, &QAction::triggered, this, [this] { zet_mnu_formaat(2); });
    connect(ui->MNU_Hintson, &QAction::triggered, this, [](bool checked) { hints_aanuit_zetten(checked); });
    connect(ui->SMNU_taal_nl, &QAction::triggered, this, [] { zet_taal(0); });
    connect(ui->SMNU_taal_en, &QAction::triggered, this, [] { zet_taal(1); });
    connect(ui->SMNU_taal_de, &QAction::triggered, this, [] { zet_taal(2); });
    connect_menu_commands();
    toon_module_bijschriften();

    set_key_preview(true);
    on_key([this](QKeyEvent &event) {
        do_global_functionkey_check(event.key(), event.modifiers());
        return false;
    });
}

Tvelmomnu_form::~Tvelmomnu_form()
{
    zuded::installeer_opslaan_aanbod({});
    transformer::installeer_opslaan_u3({});
    transformer::installeer_tips_aanuit_u3({});
    zuded::installeer_shell_commandos({});
    zuded::installeer_functietoetsen({});
    tools::installeer_velmou7_shell({});
    tools::installeer_rekenmachine_shell({});
    list::installeer_trafovenster_sluiten({});
}

void Tvelmomnu_form::file_opslaan_inladen_menu_commandos_enabled(bool save_commands, bool other_commands)
{
    save_commands_on = save_commands;
    other_commands_on = other_commands;
    const bool save = save_commands && project_files_built;
    const bool open = other_commands && project_files_built;
    ui->MNU_New1->setEnabled(other_commands);
    ui->SB_clearvariablesonly->setEnabled(other_commands);
    ui->MNU_Open1->setEnabled(open);
    ui->SB_open->setEnabled(open);
    ui->SB_lastfiles->setEnabled(open);
    ui->SB_print->setEnabled(other_commands);
    ui->MNU_Save1->setEnabled(save);
    ui->MNU_Saveas1->setEnabled(save);
    ui->SB_save->setEnabled(save);
    ui->SB_saveas->setEnabled(save);
    if (!save_commands)
        activeer_print_menu_commands(0);
    for (QAction *item : std::as_const(lastfile_items))
        item->setEnabled(open);
    for (QAction *item : std::as_const(popup_lastfile_items))
        item->setEnabled(open);
    ui->MNU_language->menuAction()->setEnabled(save_commands);
}

void Tvelmomnu_form::activeer_print_menu_commands(int module)
{
    ui->MNU_Print_zuded->setEnabled(module == 1);
    ui->MNU_Plot_graph->setEnabled(module == 1);
    ui->MNU_print_transformer->setEnabled(module == 3);
    ui->MNU_Print_trunk->setEnabled(module == 4);
    ui->MNU_Printchestcooling->setEnabled(module == 6);
    ui->MNU_PrintPVarray->setEnabled(module == 8);
    ui->MNU_print_list_cables->setEnabled(module == 5);
    ui->SB_print->setEnabled(module == 1 || module == 3 || module == 4 || module == 6 || module == 8);
}

void Tvelmomnu_form::smnu_taal_checked_instellen()
{
    const int language = services::taal;
    if (language < 0 || language > 4)
        return;
    // Belgium's Dutch is Flemish.
    ui->SMNU_taal_nl->setText(services::catalogue_text(
        services::land == 11 ? u"shell.velmomnu_form.flemish" : u"shell.velmomnu_form.dutch", language));
    QAction *const items[] = {ui->SMNU_taal_nl, ui->SMNU_taal_en, ui->SMNU_taal_de, ui->SMNU_taal_fr, ui->SMNU_taal_es};
    for (int i = 0; i < 5; ++i)
        items[i]->setChecked(i == language);
}

void Tvelmomnu_form::smnu_land_checked_instellen()
{
    const std::pair<QAction *, int> items[] = {
        {ui->SMNU_land_nl, 0}, {ui->SMNU_land_be, 11}, {ui->SMNU_land_en, 1},  {ui->SMNU_land_de, 2},
        {ui->SMNU_land_at, 22}, {ui->SMNU_land_fr, 3}, {ui->SMNU_land_jp, 30}, {ui->SMNU_land_us, 99},
        {ui->SMNU_land_eu, 88},
    };
    for (const auto &[item, code] : items)
        item->setChecked(services::land == code);
}

void Tvelmomnu_form::read_menu_lastfiles_from_registry(const QString &key, int width)
{
    for (QAction *item : std::as_const(lastfile_items))
        item->setVisible(false);
    ui->MNU_linebefore_lastfiles->setVisible(false);
    const std::optional<RecentMenuItems> items = recent_menu_items(key, width);
    if (!items)
        return;
    bool any = false;
    for (int n = 0; n < 19; ++n) {
        const RecentMenuItem &entry = (*items)[n];
        lastfile_items[n]->setText(entry.caption);
        popup_lastfile_items[n]->setText(entry.caption);
        lastfile_items[n]->setVisible(entry.shown);
        popup_lastfile_items[n]->setVisible(entry.shown);
        any = any || entry.shown;
    }
    ui->MNU_linebefore_lastfiles->setVisible(any);
}

void Tvelmomnu_form::header_form_velmomnu(const QString &path, const QString &name)
{
    if (const std::optional<QString> title = services::main_window_title(services::taal, services::versie_string, path, name))
        setWindowTitle(*title);
    // The single-zuded window has no caption of its own: it names the project as this one does
    // (made later, it takes the title then).
    if (zuded::Tvelmou1_form *zuded_window = zuded::velmou1_form_if_made())
        if (const std::optional<QString> title = services::zuded_window_title(services::taal, services::versie_string, path, name))
            zuded_window->setWindowTitle(*title);
}

void Tvelmomnu_form::zet_mnu_formaat(int kind)
{
    if (kind == 2) {
        ui->P_body->show();
        ui->MNU_groot_maken->setText(QString());
        ui->MNU_klein_maken->setText(QStringLiteral("^"));
    } else if (kind == 1) {
        ui->P_body->hide();
        ui->MNU_groot_maken->setText(QStringLiteral("^"));
        ui->MNU_klein_maken->setText(QString());
    }
    // The captions stand on the pictures; their labels stay hidden in every size.
    for (const ModuleEntry &entry : module_entries)
        if (entry.caption)
            ((*ui).*entry.caption)->hide();
    // A bar item without caption takes no room.
    ui->MNU_groot_maken->setVisible(!ui->MNU_groot_maken->text().isEmpty());
    ui->MNU_klein_maken->setVisible(!ui->MNU_klein_maken->text().isEmpty());
    if (kind != 0) {
        // The window takes the height of what it shows; its width stays.
        const int width = this->width();
        adjustSize();
        resize(width, sizeHint().height());
    }
}

void Tvelmomnu_form::gezoomed_tonen_op_mnu(bool busy)
{
    const std::optional<ZoomLabel> label = zoom_label(services::gezoomed_aantalkeren, busy);
    if (!label)
        return;
    ui->L_zoom2->setText(label->text);
    ui->L_zoom2->setVisible(label->visible);
    ui->L_zoom2->repaint();
}

void Tvelmomnu_form::enable_module_entries()
{
    for (const ModuleEntry &entry : module_entries) {
        if (module_built(entry))
            continue;
        if (entry.menu_item)
            ((*ui).*entry.menu_item)->setEnabled(false);
        if (entry.picture)
            ((*ui).*entry.picture)->setEnabled(false);
        // The calculations pop-up lists only the modules there are.
        if (entry.popup_item)
            require<QAction>(QString::fromLatin1(entry.popup_item))->setVisible(false);
    }
}

void Tvelmomnu_form::toon_module_bijschriften()
{
    // The pictures show the captions of their labels in the language of the screen texts.
    for (const ModuleEntry &entry : module_entries)
        if (entry.caption)
            ((*ui).*entry.picture)->setText(((*ui).*entry.caption)->text());
    ui->IMG_stamvelmo_DC->setText(ui->L_trunk->text() + QStringLiteral(" DC"));
    // A narrow window squeezed the pictures to their design width and cut a long caption
    // ("kVA, I, U, Umrechner"): each stays as wide as its caption, and the body scrolls instead.
    static constexpr char design_width[] = "designMinimumWidth";
    for (const ModuleEntry &entry : module_entries) {
        QToolButton *picture = (*ui).*entry.picture;
        if (!picture->property(design_width).isValid())
            picture->setProperty(design_width, picture->minimumWidth());
        picture->setMinimumWidth(std::max(picture->property(design_width).toInt(), picture->sizeHint().width()));
    }
}

void Tvelmomnu_form::do_global_functionkey_check(int key, Qt::KeyboardModifiers modifiers)
{
    for (const GlobalCommand command : global_function_keys(key, modifiers)) {
        // A dialog open over a window (the trunk's parameter dialog) still holds the project's
        // records: the project is not replaced or closed under it.
        if (replaces_project(command) && (platform::Form::any_modal_run() || QApplication::activeModalWidget())) {
            services::toon_bericht(u"shell.window.close_first");
            continue;
        }
        run_command(command);
    }
}

void Tvelmomnu_form::zoom_command(int percent) { shell::zoom(percent, true); }

void Tvelmomnu_form::run_command(GlobalCommand command)
{
    switch (command) {
    case GlobalCommand::New:
        if (ui->MNU_New1->isEnabled())
            new_command();
        break;
    case GlobalCommand::Exit:
        close();
        break;
    case GlobalCommand::Hints:
        ui->MNU_Hintson->trigger();
        break;
    case GlobalCommand::Open:
        if (ui->MNU_Open1->isEnabled())
            open_project_command();
        break;
    case GlobalCommand::Save:
        if (ui->MNU_Save1->isEnabled())
            save_project_command();
        break;
    case GlobalCommand::SaveAs:
        if (ui->MNU_Saveas1->isEnabled())
            save_as();
        break;
    case GlobalCommand::NotePad1:
        open_notitieblok(1);
        break;
    case GlobalCommand::NotePad2:
        open_notitieblok(2);
        break;
    case GlobalCommand::Print:
        // The list keeps the print button off, yet Ctrl+P and the file pop-up offer its
        // outputs while the file commands are on.
        if (ui->SB_print->isEnabled())
            ui->SB_print->click();
        else if (other_commands_on && model::project_globals().laatste_form_dat_aktief_was == 5)
            print_command(0);
        break;
    }
}

void Tvelmomnu_form::closeEvent(QCloseEvent *event)
{
    // The user ends the program: ask first whether to save.
    if (!do_close_procedure()) {
        event->ignore();
        return;
    }
    Form::closeEvent(event);
    // The program ends with its main window: the calculation windows, note pads and dialogs
    // left open go with it, and the event loop ends even when one of them would keep it.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window != this && !window->isHidden())
            window->hide();
    QCoreApplication::exit(0);
}

void Tvelmomnu_form::new_command()
{
    if (files::project_wacht_op_berekening())
        return;
    // Closing the windows switches the file commands off; a New that was cancelled or could
    // not read its data gives them back as they were.
    const bool save = save_commands_on, other = other_commands_on;
    const QList<QPointer<platform::Form>> shown = close_berekening_windows();
    const NewResult result = do_new(true, true, -1);
    if (result != NewResult::Made) {
        // A New the user cancelled leaves the project as it was, and so its windows.
        if (result == NewResult::Cancelled)
            for (const QPointer<platform::Form> &form : shown)
                if (form)
                    form->show();
        file_opslaan_inladen_menu_commandos_enabled(save, other);
        return;
    }
    Wizard_kiezen();
}

void Tvelmomnu_form::connect_menu_commands()
{
    // French and Spanish have no screen texts: their items stay hidden.
    ui->SMNU_taal_fr->setVisible(false);
    ui->SMNU_taal_es->setVisible(false);
    const std::pair<QAction *, int> countries[] = {
        {ui->SMNU_land_nl, 0},  {ui->SMNU_land_be, 11}, {ui->SMNU_land_en, 1},  {ui->SMNU_land_de, 2},
        {ui->SMNU_land_at, 22}, {ui->SMNU_land_fr, 3},  {ui->SMNU_land_jp, 30}, {ui->SMNU_land_us, 99},
        {ui->SMNU_land_eu, 88},
    };
    for (const auto &[item, code] : countries)
        connect(item, &QAction::triggered, this, [this, code] { kies_land(*this, code); });

    const std::pair<QAction *, int> prints[] = {
        {ui->MNU_Print_zuded, 1}, {ui->MNU_Plot_graph, 2},        {ui->MNU_print_transformer, 3},
        {ui->MNU_Print_trunk, 4}, {ui->MNU_print_list_cables, 5}, {ui->MNU_Printchestcooling, 6},
        {ui->MNU_PrintPVarray, 8},
    };
    for (const auto &[item, module] : prints)
        connect(item, &QAction::triggered, this, [this, module] { print_command(module); });
    connect(ui->SB_print, &QToolButton::clicked, this, [this] { print_command(0); });

    connect(ui->MNU_Helponitem1, &QAction::triggered, this, [] { help_on_item(); });
    connect(ui->PMNU_meldingenonoff, &QAction::triggered, this,
            [this] { ui->PMNU_meldingenonoff->setChecked(meldingen_of_tips_aanuit(false)); });
    connect(ui->PMNU_tipsonoff, &QAction::triggered, this,
            [this] { ui->PMNU_tipsonoff->setChecked(meldingen_of_tips_aanuit(true)); });
    connect(ui->MNU_zoekinhelp, &QAction::triggered, this, [] { zoeken_in_help(); });
    connect(ui->MNU_Manual1, &QAction::triggered, this, [] { open_manual(); });
    connect(ui->MNU_Website1, &QAction::triggered, this, [] { open_website(); });
    connect(ui->MNU_About1, &QAction::triggered, this, [] { do_about_form(false); });
    connect(ui->MNU_instellingen_algemeen, &QAction::triggered, this, [this] { instellingen_algemeen(*this); });
    connect(ui->MNU_instellingen_berekening, &QAction::triggered, this, [] { open_calculation_settings(); });
    connect(ui->MNU_animatie, &QAction::triggered, this, [this] { ui->MNU_animatie->setChecked(animatie_omzetten()); });
    connect(ui->MNU_updatebeheer, &QAction::triggered, this, [] { doe_updatbeheer(); });
    connect(ui->MNU_tochgrijs, &QAction::triggered, this, [this] {
        zet_panelen_tochgrijs();
        ui->MNU_tochgrijs->setChecked(model::program_state().advanced_version_tochgrijs == 1);
    });
    connect(ui->MNU_notitieblok1, &QAction::triggered, this, [] { open_notitieblok(1); });
    connect(ui->MNU_notitieblok2, &QAction::triggered, this, [] { open_notitieblok(2); });
    connect(ui->IMG_notitie, &QToolButton::clicked, this, [this] {
        notities_popup(this, ui->IMG_notitie->mapToGlobal(QPoint(30, 60)));
    });

    make_popups();

    const std::pair<QWidget *, int> stations[] = {
        {ui->P_extrastation1, 1}, {ui->P_extrastation2, 4}, {ui->P_extrastation3, 5}};
    for (const auto &[station, module] : stations)
        on_click(station, [this, module] { extra_supply_cables(*this, module); });
    on_show([this] {
        ui->PMNU_meldingenonoff->setChecked(model::meldingen_worden_getoond_in_deze_sessie);
        ui->PMNU_tipsonoff->setChecked(model::tips_worden_getoond_in_deze_sessie);
        ui->MNU_animatie->setChecked(model::animatie());
        ui->MNU_tochgrijs->setChecked(model::program_state().advanced_version_tochgrijs == 1);
        toon_koppelschema(*this);
    });
    toon_koppelschema(*this);
    files::bij_achtergrondrun(this, [this](bool loopt) {
        if (!loopt)
            toon_koppelschema(*this);
    });
}

void Tvelmomnu_form::make_popups()
{
    // The file pop-up behind the label "File".
    PMNU_filebeheer = new QMenu(this);
    PMNU_filebeheer->setObjectName(QStringLiteral("PMNU_filebeheer"));
    // The captions come from the screen texts.
    const auto add = [](QMenu *menu, const char *name) {
        QAction *item = menu->addAction(QString());
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    // Each item runs the command its key runs, only while the menu offers that command.
    for (const auto &[name, command] : {std::pair{"PMNU_new", GlobalCommand::New},
                                        std::pair{"PMNU_fileopen", GlobalCommand::Open},
                                        std::pair{"PMNU_filesave", GlobalCommand::Save},
                                        std::pair{"PMNU_filesaveas", GlobalCommand::SaveAs},
                                        std::pair{"PMNU_afdrukken", GlobalCommand::Print},
                                        std::pair{"PMNU_Exit", GlobalCommand::Exit}})
        connect(add(PMNU_filebeheer, name), &QAction::triggered, this, [this, command] { run_command(command); });
    on_click(ui->L_file, [this] { PMNU_filebeheer->popup(ui->L_file->mapToGlobal(QPoint(0, ui->L_file->height()))); });

    // The calculations pop-up behind the label of the distribution modules; the transformer's
    // item opens the station's window without changing the main window's size.
    PMNU_berekeningen = new QMenu(this);
    PMNU_berekeningen->setObjectName(QStringLiteral("PMNU_berekeningen"));
    connect(add(PMNU_berekeningen, "PMNU_trafoberekening"), &QAction::triggered, this,
            [] { open_transformer(); });
    connect(add(PMNU_berekeningen, "PMNU_velmoberekening"), &QAction::triggered, this,
            [] { open_single_zuded(); });
    connect(add(PMNU_berekeningen, "PMNU_stamvelmoberekening"), &QAction::triggered, this, [] { open_trunk(); });
    connect(add(PMNU_berekeningen, "PMNU_netwerkberekening"), &QAction::triggered, this, [] { open_zuded_list(); });
    on_click(ui->L_distributie, [this] {
        PMNU_berekeningen->popup(ui->L_distributie->mapToGlobal(QPoint(0, ui->L_distributie->height())));
    });

    on_click(ui->L_notes, [] { open_notitieblok(1); });
    on_click(ui->L_zoom, [this] { zoom_command(zoom_step_down); });
}

void Tvelmomnu_form::print_command(int module)
{
    // Every print's dialog switches the language a list run on its worker formats with, and the
    // list's outputs (reached here while the list window's own button is locked) read its table.
    if (files::project_wacht_op_berekening())
        return;
    // The file commands are off while a report is made; afterwards the print commands of the
    // module in use are as they were.
    QAction *const items[] = {ui->MNU_Print_zuded, ui->MNU_Plot_graph, ui->MNU_print_transformer, ui->MNU_Print_trunk,
                              ui->MNU_print_list_cables, ui->MNU_Printchestcooling, ui->MNU_PrintPVarray};
    std::vector<bool> enabled;
    for (QAction *item : items)
        enabled.push_back(item->isEnabled());
    const bool print_button = ui->SB_print->isEnabled();
    const bool save = save_commands_on, other = other_commands_on;
    file_opslaan_inladen_menu_commandos_enabled(false, false);
    if (module == 0) {
        // The print button looks pressed while the report is made.
        ui->SB_print->setDown(true);
        print_active_window();
        ui->SB_print->setDown(false);
    } else
        print_module(module);
    file_opslaan_inladen_menu_commandos_enabled(save, other);
    for (std::size_t i = 0; i < enabled.size(); ++i)
        items[i]->setEnabled(enabled[i]);
    ui->SB_print->setEnabled(print_button);
}

Tvelmomnu_form &velmomnu_form()
{
    Tvelmomnu_form *&form = velmomnu_form_pointer();
    if (!form) {
        form = new Tvelmomnu_form;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] { release_velmomnu_form(); });
    }
    return *form;
}

void release_velmomnu_form()
{
    Tvelmomnu_form *&form = velmomnu_form_pointer();
    delete form;
    form = nullptr;
}

} // namespace velmo::shell
