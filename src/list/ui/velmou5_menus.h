#pragma once
// The popup menus the list window builds in code and their items, kept as the window builds
// them so that the window's files reach an item by member, not by its name. The items keep
// their established object names (the screen-text tables and the help find them by name).
class QAction;
class QMenu;

namespace velmo::list {

struct Velmou5Menus {
    // The supply picture's tool menu.
    QMenu *Popup_u5_tool = nullptr;
    QAction *PMNU_opentool_boven = nullptr;
    QAction *PMNU_rekenmachine_boven = nullptr;
    QAction *PMNU_rchtrmuisnotitieblok1 = nullptr;
    QAction *PMNU_rchtrmuisnotitieblok2 = nullptr;
    QAction *PMNU_Diverseopties = nullptr;

    // The table output menu.
    QMenu *PMNU_imexport = nullptr;
    QAction *PMNU_bereken_lossevelmos = nullptr;
    QAction *PMNU_ImExport_printen = nullptr;
    QAction *PMNU_Import = nullptr;
    QAction *PMNU_Export = nullptr;
    QAction *PMNU_importerenalleparametersfromfile = nullptr;
    QAction *PMNU_exporterenalleparameterstofile = nullptr;

    // The list prints.
    QMenu *pmnu_verbr_instr_lijst_printen = nullptr;
    QAction *PMNU_Verbruikerslijst = nullptr;
    QAction *PMNU_Instrumentenlijst = nullptr;
    QAction *PMNU_Inspectielijst = nullptr;

    // The project's two note pads.
    QMenu *PMNU_notitieblok12 = nullptr;
    QAction *PMNU_notitieblok1 = nullptr;
    QAction *PMNU_notitieblok2 = nullptr;

    // The table's popup menu, in menu order.
    QMenu *PMNU_stringgrid = nullptr;
    QAction *PMNU_Opentool1 = nullptr;
    QAction *PMNU_Openrekenmachine1 = nullptr;
    QAction *PMNU_Helponcurrentfield = nullptr;
    QAction *PMNU_Hintsonoff2 = nullptr;
    QAction *PAB_tipsonoff = nullptr;
    QAction *PAB_meldingenonoff = nullptr;
    QAction *PMNU_openregel = nullptr;
    QAction *PMNU_Openparameterset = nullptr;
    QAction *PMNU_Overzichtparameters = nullptr;
    QAction *PMNU_zet_kolom_breedten = nullptr;
    QAction *PMNU_Invoegenregel1 = nullptr;
    QAction *PMNU_kopieregel1 = nullptr;
    QAction *PMNU_Delete1 = nullptr;
    QAction *PMNU_undelete1 = nullptr;
    QAction *PMNU_kopiecel1 = nullptr;
    QAction *PMNU_Berekennetwerk = nullptr;
    QAction *PMNU_Find = nullptr;
    QAction *PMNU_Findnext = nullptr;
    QAction *PMNU_findprevious = nullptr;
    QAction *PMNU_overnemennaarafgaand = nullptr;
    QAction *PMNU_voedingovernemennaarafgaand = nullptr;
    QAction *PMNU_toonhierarchie1 = nullptr;
    QAction *PMNU_overnemennaarafgaandverzameld = nullptr;
    QAction *PMNU_kW_overnemennaar_trafo = nullptr;
    QAction *PMNU_changepanelname = nullptr;
    QAction *PMNU_changemotorsafeties = nullptr;
    QAction *PMNU_changenonmotorsafeties = nullptr;
    QAction *PMNU_increaseveiligheidagainstlibrary1 = nullptr;
    QAction *PMNU_changeveiligheidfromto1 = nullptr;
    QAction *PMNU_checkfordoublenumbers1 = nullptr;
};

} // namespace velmo::list
