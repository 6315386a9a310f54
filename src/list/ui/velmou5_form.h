#pragma once
// The zuded list window: the list's table over the project's cells, the row commands beside it,
// the start-here guide, and the calculation and output buttons whose commands come with the
// list's calculation. It keeps no copy of a row: the table model reads and writes the cells.
#include "list/transfers/list_velmobladen.h"
#include "list/ui/velmou5_menus.h"
#include "platform/ui/form.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>

class QAction;
class QMenu;
class QTableView;

namespace Ui {
class velmou5_form;
}

namespace velmo::list {

class ListTableModel;
struct RijResultaat;

class Tvelmou5_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou5_form(QWidget *parent = nullptr);
    ~Tvelmou5_form() override;
    // The title bar's close box and Escape: nothing while the window's run goes on (its Close
    // button is off then too).
    void reject() override;

    Ui::velmou5_form &ui() { return *ui_; }
    ListTableModel &tabel() { return *tabel_; }
    QTableView &grid();
    QMenu &popup() { return *menus_.PMNU_stringgrid; }
    // The popup menus the window builds and their items.
    const Velmou5Menus &menus() const { return menus_; }

    // The cursor's list row (1..2000) and column.
    int huidige_rij() const;
    int huidige_kolom() const;
    void zet_cursor(int rij, int kolom);

    // The row commands of the buttons, the table's popup menu and its keys.
    void B_printenlijstenClick();
    void B_invoegenregelClick();
    void B_verwijderregelClick();
    void B_undeleteregelClick();
    void B_storeregelClick();
    void B_storeregel_en_verwijderClick();
    void B_restoreregelClick();
    void B_copyrowClick();
    void B_copycelClick();
    // Find (Ctrl+F) asks for the words and searches from the top; Find next (F3) and Find
    // previous (Shift+F3) go on from the current cell.
    void PMNU_FindClick();
    void zoek_verder(bool vooruit);
    // F1 and the popup's help item: the help topic of the current cell's column.
    void doe_help_op_cel_in_tabel();
    // The table's complete rows to a CSV file, and a CSV file over the table or behind its rows.
    void PMNU_ExportClick();
    void PMNU_ImportClick();
    // The network calculation (also the popup's item), then the table has the focus.
    void BB_bereken_velmolijst_netwerkClick();
    // The popup's transfers to the single-zuded window: the current row with what the list
    // calculated for it, the row as collected, and the list's supply zuded.
    void PMNU_overnemennaarafgaandClick();
    void PMNU_overnemennaarafgaandverzameldClick();
    void PMNU_voedingovernemennaarafgaandClick();

    // The I/O list of the chosen boards as a CSV file beside the project.
    void B_iolijstClick();
    // The printed consumer, instrument and inspection lists of the list-print popup.
    void PMNU_VerbruikerslijstClick();
    void PMNU_InstrumentenlijstClick();
    void PMNU_InspectielijstClick();
    // The list was calculated and not changed since (`velmolijst_is_berekend`).
    bool velmolijst_is_berekend() const { return velmolijst_is_berekend_; }

    // Shows and enables the buttons by the list's state; a command still to come stays disabled.
    void bereken_knoppen_visible_u5(bool netwerk, bool berekend, bool getoond, bool wijzigen, bool invoegen, bool kopieren);
    // The start-here guide while `getoond_starthint_u5` is 0.
    void starthier_u5_visible();
    // At a large zoom or on a small screen the start-here hints and the guide give way to the
    // table, which then keeps its own height in view; they come back where the room returns.
    void fit_to_screen() override;
    // The 28 column widths from the table's width.
    void zet_kolom_breedten();
    // Every data cell empty, the widths set, row 1 selected.
    void clear_netwerkgrid();
    void in_statusbar_wijzigenlijst_zetten();
    QString status(int panel) const;
    void zet_status(int panel, const QString &text);

    // The cells and widths were replaced (New, Open): the table shows them again.
    void vernieuw_tabel();
    void FormActivate();

private:
    // The constructor's steps.
    void bouw_tabel();
    void verbind_regelknoppen();
    void verbind_velmolijst_run();
    void verbind_hierarchie_en_zoeken();
    void bouw_popup();
    // An item of a menu the window builds: its object name and where the window keeps it.
    struct MenuItem {
        const char *name;
        QAction *Velmou5Menus::*item;
    };
    QMenu *menu_met(const char *name, std::initializer_list<MenuItem> items);
    void voer_uit(const RijResultaat &result);
    bool toets(QKeyEvent &event);
    void zet_startplaatje();
    void kolombreedte_gewijzigd(int column, int size);
    void toon_kolom_breedten();

    std::unique_ptr<Ui::velmou5_form> ui_;
    ListTableModel *tabel_ = nullptr;   // a child of the form
    Velmou5Menus menus_;                // children of the form
    QString tagnummer_vorig_;
    bool breedten_zetten_ = false;
    bool velmolijst_is_berekend_ = false;
    // Between a run's start and its end: whether the list was calculated before it.
    bool run_open_ = false;
    bool berekend_voor_run_ = false;
};

// The found switchboard hierarchy in the list picker, for the user's information.
void toon_hierarchie_in_lijstvenster();

Tvelmou5_form &velmou5_form();
Tvelmou5_form *velmou5_form_if_made();

// The project the list was calculated in is replaced (New, Open): the list window no longer
// counts its list as calculated, so that its outputs of a calculation wait for one again, its
// status tells nothing done to the list replaced, and the supply diagram forgets the run.
void vergeet_lijstberekening_u5();

// What the shell gives the list window: the project's Save for its save picture, and the
// notice before a CSV export on its settings. Installed at start; unset they do nothing.
struct Velmou5Shell {
    std::function<void()> opslaan;
    // The main window's title again, after a print-job dialog changed the project's data.
    std::function<void()> vensterkoppen_vernieuwen;
    std::function<bool(bool import)> csv_formaat;
    // The single-zuded window shown on its records after a transfer from the list.
    std::function<void()> enkele_velmo_tonen;
    // The ventilation window on the cabinet's page, filled from its record, modal.
    std::function<void()> kastventilatie_tonen;
    // The life-cycle dialog on the list's supply zuded; what it confirms goes into its records.
    std::function<void()> levenscyclus_voeding;
    // The single zuded calculated, and printed, as a sheet of the list (the list's prints of
    // every row as a single zuded).
    VelmobladBerekening velmoblad;
    // What the single-zuded window shows of its last calculation kept: the function returned
    // puts it back.
    std::function<std::function<void()>()> enkele_velmo_resultaten_bewaren;
    // The main menu's hints switch turned over, and its tips (true) or notices switch.
    std::function<void()> hints_aanuit;
    std::function<bool(bool tips)> tips_of_meldingen_aanuit;
};
void installeer_velmou5_shell(Velmou5Shell shell);
// The notice before a CSV export or import of the list; true when it may go on.
bool velmou5_csv_formaat(bool import);
// The installed Save of the project; nothing when none is installed.
void velmou5_opslaan();
// The installed single-zuded window shown; nothing when none is installed.
void velmou5_enkele_velmo_tonen();
// The installed life-cycle dialog on the list's supply zuded; nothing when none is installed.
void velmou5_levenscyclus_voeding();
// The installed cabinet ventilation window shown; the "not yet available" notice when none is.
void velmou5_kastventilatie_tonen();
// The installed sheet calculation (empty when none is), and what puts the single-zuded
// window's shown results back after a job (nothing when none is installed).
const VelmobladBerekening &velmou5_velmoblad();
std::function<void()> velmou5_enkele_velmo_resultaten_bewaren();

// The installed hints switch, and the tips or notices switch; nothing when none is installed.
void velmou5_hints_aanuit();
void velmou5_tips_of_meldingen_aanuit(bool tips);

// Opens the list window (main window's list entries, a project last worked on in the list) and
// marks the list in use.
void toon_velmou5();

// The installed refresh of the main window's title; nothing when none is installed.
void velmou5_vensterkoppen_vernieuwen();

} // namespace velmo::list
