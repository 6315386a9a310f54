#pragma once
// Editing in the trunk window beyond typing: the column buttons that copy a value down or shift
// a column from the row clicked last in it, the branch-number menu that inserts or deletes a
// whole branch row, the trunk options the rows hang on (ring, simultaneity factor), the
// window's pictures and right-click menus, and Enter or F9 that calculate the trunk once.
#include "trunk/ui/trunk_column_editing.h"

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace velmo::trunk {

class Tvelmou4_form;

class Velmou4Bewerken final : public QObject {
public:
    explicit Velmou4Bewerken(Tvelmou4_form &form);

    // Every column without a remembered row and all column buttons hidden (on activation).
    void reset_voor_knoppen_omlaag();
    // The row last clicked in a column, -1 for none.
    int onthouden(BewerkKolom kolom) const { return kolommen_->onthouden(kolom); }

    // The branch-number menu of row `n` (1..55), built for that row and shown beside its label.
    void doe_popup_branchnr_click(int n);
    void aftakkingtussenvoegen(int a);
    void aftakkingverwijderen(int a);

    // The trunk calculated once (Enter, F9 and the menu's Calculate), without the passes over
    // the sub-trunks that the Calculate button runs.
    void bereken_eenmaal();

    // What the row set-up leaves to this part: the ring box and the pictures that are commands.
    void na_rijen_zetten();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells that the project keeps a trunk only while branch 1 has a power; `altijd` after the
    // user's own insertion or deletion, else once a run.
    void waarschuw_rij1_zonder_vermogen(bool altijd);
    void gelijktijdigheid_ingevoerd(const QString &text);
    void trafo_klik();
    void bouw_menus();

    Tvelmou4_form &form_;
    KolomBewerken *kolommen_ = nullptr; // a child of the form
    QMenu *branchnr_menu_ = nullptr;
    QMenu *venster_menu_ = nullptr;
    QMenu *notitie_menu_ = nullptr;
};

} // namespace velmo::trunk
