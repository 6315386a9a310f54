#pragma once
// The DC trunk window: one DC trunk at a time (0 the main DC trunk, 1..2000 a sub-trunk fed by
// a branch of it), drawn from its DC supply downwards with up to 55 branches on the trunk
// windows' shared row set, without the phase-restart boxes. It keeps no data of its own: every
// row control is bound to one element of the DC trunk record's arrays, and Calculate sizes the
// branches and segments and shows the results in the rows.
#include "platform/ui/form.h"
#include "trunk/ui/trunk_result_colours.h"
#include "trunk/ui/trunk_row_setup.h"
#include "trunk/ui/trunk_window_fit.h"
#include "trunk/ui/run_summary_hint.h"
#include "trunk/ui/trunk_rows.h"

#include <QString>
#include <QStringList>

class QMenu;

#include <functional>
#include <memory>

namespace Ui {
class velmou2_form;
}

namespace velmo::model {
class RecordBinder;
}

namespace velmo::trunk {

class KolomBewerken;
class RingTerugweg;
struct StamvelmoBerekenUitkomst;
struct TrunkCsvVenster;

class Tvelmou2_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou2_form(QWidget *parent = nullptr);
    ~Tvelmou2_form() override;

    Ui::velmou2_form &ui() { return *ui_; }
    // Rows 1..56.
    const Velmou4Rij &rij(int n) const { return rijen_[std::size_t(n - 1)]; }

    // The whole window from the DC trunk shown and its records.
    void zet_stamvelmo_controls();
    // The stored sizes and ratings in the rows; `fout` becomes true on a size out of range.
    void schermbijwerken_metberekendegegevens_u2(bool &fout);
    // The result group: the totals of the last calculation (`berekend`) or " -".
    void zet_totalen(bool berekend);
    // The rows' results and the totals to " -" (`streep`) or the error word (`fout`); false when neither.
    bool clear_results(bool fout, bool streep);
    void teken_ring();
    void nummers_aftakkingen_vullen();
    QString status(int panel) const;
    void zet_status(int panel, const QString &text);

    // The column buttons, the row moves and the remembered rows.
    KolomBewerken &kolommen() { return *kolommen_; }
    // The branch-number menu of row `n` (1..55), shown beside its number.
    void doe_popup_branchnr_click(int n);
    // Inserts an empty branch at `a` or deletes branch `a`, the menu's two items.
    void aftakkingtussenvoegen(int a);
    void aftakkingverwijderen(int a);

    // The import/export menu and its two items.
    void B_imexportClick();
    void PMNU_ExportClick();
    void PMNU_ImportClick();

    void B_CalculateClick();
    // The commands a calculation or an import holds: Calculate, save, Edit zuded data, Print and Close.
    void enable_bereken_knoppen_u2(bool aan);
    // The check calculation and the report of the DC trunk shown, with its sub-trunks, into one PDF.
    void B_printClick();
    void BB_CloseClick();
    void FormActivate();
    // Enter, F9 and the right-click menu's Calculate: the entry being typed stored, then Calculate.
    void bereken_eenmaal();
    // The trunk and branch parameter dialog on the DC records of the trunk shown, with only the
    // parts `delen` (its group and panel names); none named: Edit zuded data's parts (all on the
    // main trunk, the laying and construction on a sub-trunk). The dialog's result.
    int open_edit_form_u2(const QStringList &delen);

    // The window as large as its rows ask within `room` (the screen's available size less the
    // window's frame), where the rows scroll instead; the screen's variant uses the screen the
    // window is on.
    void pas_grootte_aan(QSize room);
    void pas_grootte_aan_scherm();
    // Every show fits the window to its screen so; a show right after the opening's own fit in
    // the same room only keeps the window on its screen.
    void fit_to_screen() override;

private:
    void bind_rijen();
    void bind_instellingen();
    void zet_aftakking_type(int n, int index);
    void vul_lasttypen();
    void zet_subtrunk_uiterlijk(bool sub);
    void bouw_bewerken();
    void bouw_commandos();
    void gelijktijdigheid_ingevoerd(const QString &text);
    TrunkCsvVenster csv_venster();
    // Calculate as the button does, the results shown in the rows.
    StamvelmoBerekenUitkomst bereken_met_venster();

    std::unique_ptr<Ui::velmou2_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
    StamvelmoRijen rijen_;
    RingTerugweg *ring_terugweg_ = nullptr; // a child of the rows' panel
    KolomBewerken *kolommen_ = nullptr; // a child of the form
    QMenu *branchnr_menu_ = nullptr;
    bool subtrunk_uiterlijk_ = false;
    int getoonde_trunk_ = -1;
    ResultaatKleuren resultaat_kleuren_;
    Kaderpanelen kaderpanelen_;
    TrunkvensterPassing passing_;
    RunSummaryHint samenvatting_;
};

Tvelmou2_form &velmou2_form();
Tvelmou2_form *velmou2_form_if_made();
void release_velmou2_form();

// Opens the DC trunk window on the main DC trunk (from the main window's DC trunk picture).
void start_dc_stamvelmo();

// What the shell gives the DC trunk window: the file and print menu states while the window is
// active, and the window titles renewed after the print-job dialog. Installed at start; unset
// it does nothing.
struct Velmou2Shell {
    std::function<void()> venster_actief_menu;
    std::function<void()> vensterkoppen_vernieuwen;
};
void installeer_velmou2_shell(Velmou2Shell shell);

// The start-here hints: shown while the user interface is not the most advanced one and the
// hints were never put away; the first calculation or a click on any hint puts them away.
void starthier_u2_visible(Tvelmou2_form &form);
// The header above the rows (results heading, criterion, totals, the trunk's description, load
// and simultaneity, Im/Export) shown or hidden together; the start-here display shows it.
void bovenste_componenten_not_visible_bij_opstart_u2(Tvelmou2_form &form, bool zichtbaar);
void start_hints_gezien_u2(Tvelmou2_form &form);
void installeer_start_hints_u2(Tvelmou2_form &form);

// The help reference of each control the window's help table names, given when the mouse
// enters it and to F1 while it has the focus; `toekennen_velmou2_help` fills the one of
// `control` (false when the table names none).
void install_velmou2_help(Tvelmou2_form &form);
bool toekennen_velmou2_help(const QString &control);
const Velmou2Shell &velmou2_shell();

} // namespace velmo::trunk
