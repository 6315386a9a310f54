#pragma once
// The list's edit-row dialog: one row of the zuded list as a form. The list window fills it from
// the row's cells and the row's parameter set (list/ui/list_row_edit_command.h), shows it
// modally and writes it back after an OK whose checks pass; the dialog's own handlers change
// only its controls and the working records, never a cell.
#include "list/commands/list_row_edit.h"
#include "platform/ui/form.h"

#include <QStringList>

#include <memory>

class QComboBox;

namespace Ui {
class velmou52_form;
}

namespace velmo::model {
struct lijst5;
class RecordBinder;
} // namespace velmo::model

namespace velmo::dialogs {
struct UnshownControls;
class CircuitPanelHost;
} // namespace velmo::dialogs

namespace velmo::list {

class Tvelmou52_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou52_form(QWidget *parent = nullptr);
    ~Tvelmou52_form() override;

    Ui::velmou52_form &ui() { return *ui_; }

    // Every control from the row's values: the lists of the interface language first, then the
    // choices; `kasten` the switchboard names of the table, `motor` whether the row's load type
    // drives a motor. The length shows in the length unit.
    void vul(const RegelWaarden &waarden, const QStringList &kasten, bool motor);
    // The values the controls hold now; the length as typed, in the shown unit.
    RegelWaarden lees() const;
    // The length text shown when the dialog opened: unchanged, the stored cell stays as it was.
    const QString &getoonde_lengte() const { return getoonde_lengte_; }

    // The set-up steps the opener and the handlers run.
    void zet_veiligheid_r2_in_u52_visible();
    void zet_beveiliging_u52();
    void zet_velmo_u52();
    void langeomschrijving_invullen_en_plaatsen_u52(int serienr);
    // The trunk-open button and its label, shown for a row linked to a trunk zuded.
    void zet_CbB_stamvelmo_volgnummer();
    // A linked trunk's protection, its settings, first segment length (m) and screen shown in
    // the dialog, as the trunk window left them.
    void toon_stamvelmo(const model::lijst5 &device, double lengte, int afgeschermd);

    // Only the panels not in `verborgen`, with `focus` focused; all panels again after.
    void toon_panelen(const QStringList &verborgen, const QString &focus);

private:
    class PanelHost;
    // The shared panels the dialog places, bound to the row's working records (velmou52_panels.cpp).
    void plaats_panelen();
    // The screen choice, in the construction panel.
    QComboBox &afscherming() const;
    void vul_lijsten();
    void fasen_gewijzigd();
    void B_switch_phasesClick();
    void afscherming_gewijzigd();
    void B_stamvelmo_volgnummerClick();
    // The type pickers and the motor efficiency tool (velmou52_tools.cpp).
    void kies_type_uit_lijst(bool tweede, bool favorieten);
    void B_Tool_motorrendementClick();

    std::unique_ptr<Ui::velmou52_form> ui_;
    QList<int> typical_nummers_;
    QList<int> serienummers_;
    RegelWaarden geopend_;
    QString getoonde_lengte_;
    bool motor_ = false;
    int lijsten_taal_ = -1;
    std::unique_ptr<model::RecordBinder> binder_;
    std::unique_ptr<dialogs::CircuitPanelHost> host_;
};

// The panel inputs the dialog does not show: a row holds fewer than a parameter set.
const dialogs::UnshownControls &velmou52_unshown();

Tvelmou52_form &velmou52_form();
Tvelmou52_form *velmou52_form_if_made();
void release_velmou52_form();

} // namespace velmo::list
