#pragma once
// The PV inverter zuded wizard: the user picks the DC zuded from the panels or one of the two AC
// cables behind the inverter; the wizard sets that kind's defaults on copies of the single
// zuded's four records, asks its questions and takes the peak, voltage and factors over on OK
// (pv/pvkeuze.h). Only OK with a chosen kind writes the records back.
#include "dialogs/ui/panels/panel_controls.h"
#include "model/circuit_records_fwd.h"
#include "platform/ui/form.h"

#include <memory>
#include <optional>

namespace Ui {
class Wizard_PVkeuze_al_form;
class zuded_construction_panel;
class protection_device_panel;
}

namespace velmo::model {
class RecordBinder;
}

namespace velmo::dialogs {
class CircuitPanelHost;
}

namespace velmo::pv {

struct PVkeuzeRecords;

class TWizard_PVkeuze_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TWizard_PVkeuze_al_form(QWidget *parent = nullptr);
    ~TWizard_PVkeuze_al_form() override;

    Ui::Wizard_PVkeuze_al_form &ui() { return *ui_; }
    // The zuded construction panel: the zuded type and its core temperature.
    Ui::zuded_construction_panel &konstruktie();
    // The protection device panel: whether the device is suited to DC.
    Ui::protection_device_panel &beveiliging();

    // A new opening: no kind chosen, the panels hidden; `dc_geschreven` when the records hold a
    // DC zuded an earlier OK sized. Every kind chosen starts from the working copies as they are
    // now: a DC kind's panels' voltage does not stay for an AC kind chosen after it.
    void begin(bool dc_geschreven = false);
    // The setup of the kind the user chose.
    void Zet_controls_in_wizard_pvkeuze();
    // The OK path on the working copies; false when the entry is refused or nothing was chosen.
    bool neem_over();

private:
    void bind_inputs();
    void zet_spanningstekst();
    void fasen_gekozen();
    void zet_energie_invoer();
    void vul_velden();
    void vul_temperaturen();
    void vul_eenheidlijsten();
    void invoer_stroom();
    void invoer_vermogen();
    void naar_u84();
    bool gekozen_ac() const;
    // The factor on the typed voltage: K for the DC zuded, 1 for the cables behind the inverter.
    std::optional<double> spanningsfactor() const;
    // Strings x Isc at least the array's operating current; says so and gives false otherwise.
    bool isc_past();
    // The peak field still shows the current an earlier OK sized the DC zuded on.
    bool piek_is_ontwerpstroom() const;
    // Shows a peak the program derived; OK takes `exact` while the field still shows it.
    void toon_piek(double exact);

    std::unique_ptr<Ui::Wizard_PVkeuze_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
    std::unique_ptr<dialogs::CircuitPanelHost> host_;
    double piek_exact_ = 0;
    QString piek_getoond_;
    bool dc_geschreven_ = false;
    bool piek_ontwerpstroom_ = false;
    // The working copies as the opening found them.
    std::unique_ptr<PVkeuzeRecords> geopend_;
};

TWizard_PVkeuze_al_form &Wizard_PVkeuze_al_form();
// The construction and protection panel controls the wizard leaves out.
const dialogs::UnshownControls &wizard_pvkeuze_unshown();
void release_Wizard_PVkeuze_al_form();

// The wizard's working copies (kept for the run of the program).
PVkeuzeRecords &pvkeuze_records();

// Shows the wizard on copies of the records; true when the user confirmed a kind and the
// records were rewritten, false (records untouched) on Cancel or without a choice.
bool doe_wizard_PVkeuze(int module, model::lijst1 &basis, model::lijst2 &zlk, model::lijst2 &zlk_r2, model::lijst5 &schakeling);

} // namespace velmo::pv
