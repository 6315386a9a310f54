#pragma once
// The AC trunk window: one trunk zuded at a time (trunk 0 is the window's own main trunk, a
// sub-trunk or a trunk of the zuded list has its own number), drawn from its feed downwards with
// up to 55 branches, one per row, and the segments between them half a row above each branch.
// It keeps no data of its own: every row control is bound to one element of the trunk record's
// arrays, and Calculate runs the trunk calculation and shows its results in the rows.
#include "platform/ui/form.h"
#include "trunk/ui/trunk_result_colours.h"
#include "trunk/ui/trunk_row_setup.h"
#include "trunk/ui/trunk_window_fit.h"
#include "trunk/ui/run_summary_hint.h"
#include "trunk/ui/trunk_rows.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace Ui {
class velmou4_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst41;
}

namespace velmo::trunk {

class RingTerugweg;
class Velmou4Bewerken;
struct TrunkCsvVenster;

class Tvelmou4_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou4_form(QWidget *parent = nullptr);
    ~Tvelmou4_form() override;

    Ui::velmou4_form &ui() { return *ui_; }
    model::RecordBinder &binder() { return *binder_; }
    // Rows 1..56.
    const Velmou4Rij &rij(int n) const { return rijen_[std::size_t(n - 1)]; }
    const StamvelmoRijen &rijen() const { return rijen_; }
    // What the zuded list sets when it opens the window on one of its trunks, from a module
    // that does not see this window's description: the feed's strength button and the label
    // that names the list row.
    QToolButton &voedingskracht_knop();
    QLabel &lijst_tag_label();

    // The whole window from the trunk `stamvelmo_volgnr` and its records.
    void zet_stamvelmo_controls();
    // The ring drawing of the trunk shown: its device, its pieces and its closing segment.
    void teken_ring();
    // The calculated sizes and ratings of the rows; `fout` becomes true on a size out of range.
    void schermbijwerken_metberekendegegevens_u4(bool &fout);
    // The rows' results to " -" (`streep`) or the error word (`fout`), and the Calculated panel
    // with them to " -"; false when neither.
    bool clear_results(bool fout, bool streep);
    // The totals and the feed's results of the last calculation (`getoond`), or " -" in each.
    void zet_totalen(bool getoond = true);
    // After a run of the trunk shown: its sizes, ratings and totals, or where it was refused or
    // stopped (`gestopt`) " -" in each, as after an input change.
    void toon_uitkomst(bool gestopt);
    // An input changed what the last calculation gave: its results are forgotten and the rows
    // and the Calculated panel show " -" until the next Calculate.
    void resultaten_verouderd();
    // The restart boxes and their phase hints.
    void zet_sub_restartL123();
    void nummers_aftakkingen_vullen();
    void zet_status(int panel, const QString &text);
    QString status(int panel) const;

    // The column buttons, branch menus, options, pictures and keys beyond typing.
    Velmou4Bewerken &bewerken() { return *bewerken_; }

    void B_CalculateClick();
    void BB_CloseClick();
    // The report of the trunk and its coupled sub-trunks as one PDF (velmou4_print.cpp).
    void B_printClick();
    // The import/export menu and its CSV items (velmou4_csv.cpp).
    void B_imexportClick();
    void PMNU_ExportClick();
    void PMNU_ImportClick();
    // What the shared import/export menu needs of this window.
    TrunkCsvVenster csv_venster();
    void FormActivate();
    // The window shows a sub-trunk: its caption, locked description and place.
    void zet_subtrunk_uiterlijk(bool sub);
    bool toont_subtrunk_uiterlijk() const { return subtrunk_uiterlijk_; }

    // The window as large as its rows ask within `room` (the screen's available size less the
    // window's frame), where the rows scroll instead; the screen's variant uses the screen the
    // window is on.
    void pas_grootte_aan(QSize room);
    void pas_grootte_aan_scherm();
    // Every show fits the window to its screen so, also where a caller (the list's trunk rows)
    // shows it without fitting it first; a show right after the opening's own fit in the same
    // room only keeps the window on its screen.
    void fit_to_screen() override;
    // The start-here hints, which give way to the rows where the window is small.
    QList<QWidget *> start_hints() const;

private:
    void bouw_rijen();
    void bind_rijen();
    void bind_instellingen();
    void rij_ingevoerd(int n);
    void zet_aftakking_type(int n, int index);
    void vul_lasttypen();

    std::unique_ptr<Ui::velmou4_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
    StamvelmoRijen rijen_;
    bool subtrunk_uiterlijk_ = false;
    TrunkvensterPassing passing_;
    int getoonde_trunk_ = -1; // the trunk whose results the rows show
    Velmou4Bewerken *bewerken_ = nullptr; // a child of the form
    RingTerugweg *ring_terugweg_ = nullptr; // a child of the rows' panel
    ResultaatKleuren resultaat_kleuren_;
    Kaderpanelen kaderpanelen_;
    RunSummaryHint samenvatting_;
};

Tvelmou4_form &velmou4_form();
void release_velmou4_form();
// The window, if it was made.
Tvelmou4_form *velmou4_form_if_made();

// Opens the trunk window on trunk 0 (from the main window or the module chooser).
void start_stamvelmo();

// What the shell gives the trunk window: the main window's Save, the file and print menu
// states while the window is active, and the program's function keys. Installed at start;
// unset ones do nothing.
struct Velmou4Shell {
    std::function<void()> opslaan;
    std::function<void()> venster_actief_menu;
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> functietoets;
    // The one-time notice on the CSV settings before an export (false) or import (true).
    std::function<bool(bool import)> csv_formaat;
    // The main menu's print commands for the trunk (after a calculation).
    std::function<void()> print_menu;
    // Tips (true) or notices switched on or off for the run; true when they are now on.
    std::function<bool(bool tips)> tips_of_meldingen_aanuit;
    // The main window's title anew from the project (after the print-job dialog, which may
    // change what it shows).
    std::function<void()> vensterkoppen_vernieuwen;
    // The single zuded's shown results forgotten: a cancelled parameter dialog put back its
    // records after the dialog's own run had calculated it with the station.
    std::function<void()> afgaand_vergeten;
};
void installeer_velmou4_shell(Velmou4Shell shell);
const Velmou4Shell &velmou4_shell();
// The installed CSV notice; true when none is installed.
bool velmou4_csv_formaat(bool import);
void velmou4_print_menu();
// The start-here hints show while they are due (not yet dismissed, not at the expert display
// level), with the rows scrolled to the top; dismissing them puts them away for good.
void starthier_u4_visible(Tvelmou4_form &form);
void start_hints_gezien_u4(Tvelmou4_form &form);
void installeer_start_hints_u4(Tvelmou4_form &form);
// The window's calculate commands (Calculate, Print, Close, Save and the two dialogs) on or off.
void enable_bereken_knoppen_u4(Tvelmou4_form &form, bool aan);

} // namespace velmo::trunk
