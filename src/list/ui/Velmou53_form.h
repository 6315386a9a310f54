#pragma once
// The list result window: the result text of a list run (read-only; its control lines "n",
// "b" and "/b" show as a page-break rule and bold), a search in it, and the export of the
// run's export table to CSV, the transfer of the list's load to the transformer module and of
// an energy balance's switchboard to the cabinet ventilation, the limited and extended report
// (`velmou53_print`) and the per-zuded pages (`B_velmobladen`, list/ui/velmou5_velmobladen).
// The single line comes with its own work and stays off until then.
#include "platform/ui/form.h"

#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QMenu;

namespace Ui {
class Velmou53_form;
}

namespace velmo::list {

struct ListExportTable;

class TVelmou53_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TVelmou53_form(QWidget *parent = nullptr);
    ~TVelmou53_form() override;

    Ui::Velmou53_form &ui() { return *ui_; }
    QMenu &print_popup() { return *popup_; }
    // The print popup's items: the extended report and the short one.
    QAction *PMNU_velmolijstprinten_uitgebreid() const { return uitgebreid_; }
    QAction *PMNU_velmolijstprinten_beperkt() const { return beperkt_; }

    // Puts the window into the mode of a run: 11 a run over the whole list (mode 5111), 1 a
    // network run (mode 51), 52 an energy balance. Empties the result text.
    void form_53_gereed_zetten(int soort);
    int modus() const { return modus_; }
    // Shows `regels` (the run's result lines) and the window, not modally.
    void toon_resultaat(const QStringList &regels);
    // A later run stopped after writing over the records this result was printed from: the
    // window closes and keeps no line of it, so that nothing prints or exports it beside them.
    void resultaat_vervallen();
    // After a change of the interface language: a result written in the language before goes
    // as `resultaat_vervallen` does (only a run words it again); true when one went.
    bool taal_gewijzigd();
    // The lines shown, with their control lines: what the report prints.
    const QStringList &resultaat_regels() const { return resultaat_regels_; }
    // The shown lines (a page break as its rule; the bold switches are no lines); the search
    // runs over them.
    QStringList getoonde_regels() const;

    // Search: the first press opens the search box, the next ones search from the top.
    bool Find();
    void B_zoekClick();
    void B_zoeknextClick();
    void B_exportClick();
    // The list's total load into the transformer module, then its window (modal); after it the
    // result window closes and the list window is active again.
    void B_ToTrafoClick();
    // An energy balance's switchboard into the cabinet ventilation, then its window on the
    // cabinet (modal).
    void B_ToCoolingClick();

private:
    bool toets(QKeyEvent &event);

    std::unique_ptr<Ui::Velmou53_form> ui_;
    QMenu *popup_ = nullptr;  // a child of the form
    QAction *uitgebreid_ = nullptr;
    QAction *beperkt_ = nullptr;
    int modus_ = 0;
    int zoekteller_finddialog_memo = 1;
    QStringList resultaat_regels_;
    int taal_ = -1; // the interface language the lines shown were written in
};

// The export table as CSV text: one line per row from 0 to the last row written, 43 fields,
// the separator of the CSV settings between two, CR LF after each. The number columns of the
// data rows take the decimal sign of the settings; titles, units and texts stay as they are.
QString export_tabel_als_csv(const ListExportTable &table);

TVelmou53_form &Velmou53_form();
TVelmou53_form *Velmou53_form_if_made();

}  // namespace velmo::list
