// The circuit panels the edit-row dialog places, on the row's working records. The dialog edits
// cells, not records: the controls it shows are filled from the row's cells and read back into
// them on OK (velmou52_form.cpp), so the panels' own rows only stand for the inputs the dialog
// leaves out, and the dialog's work after a change comes in through the host.
#include "list/ui/velmou52_form.h"

#include "dialogs/ui/panels/circuit_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "model/data_model.h"
#include "model/places.h"
#include "model/ui/record_binding.h"

#include "ui_velmou52_form.h"

#include <QComboBox>

namespace velmo::list {

// The row's parameter set as the opener loads it into the list's working records.
class Tvelmou52_form::PanelHost final : public dialogs::CircuitPanelHost {
public:
    explicit PanelHost(Tvelmou52_form &form) : form_(form) {}
    model::PlaceRecords place() override { return model::place_records(model::data_model(), model::Place::u51); }
    std::function<void(model::Change &)> step(dialogs::PanelInput input) override
    {
        if (input == dialogs::PanelInput::screen)
            return [this](model::Change &) { form_.afscherming_gewijzigd(); };
        return {};
    }
    const dialogs::UnshownControls &unshown() const override { return velmou52_unshown(); }

private:
    Tvelmou52_form &form_;
};

const dialogs::UnshownControls &velmou52_unshown()
{
    using dialogs::ConstructionControl;
    // Of the construction the row holds the screen only.
    static const dialogs::UnshownControls unshown{
        .construction = {ConstructionControl::L_velmotype, ConstructionControl::CbB_type_velmo,
                         ConstructionControl::IMG_is_favoriet_velmo, ConstructionControl::B_type_velmo,
                         ConstructionControl::B_type_velmo_wizard, ConstructionControl::B_type_velmo_vorig,
                         ConstructionControl::L_afscherming_vast, ConstructionControl::B_afscherming_info,
                         ConstructionControl::L_beschermingsader, ConstructionControl::CbB_aarde,
                         ConstructionControl::L_aarde_vast, ConstructionControl::L_nulader, ConstructionControl::CbB_nul,
                         ConstructionControl::L_nul_vast, ConstructionControl::L_een_aderig,
                         ConstructionControl::CbB_een_aderig, ConstructionControl::IMG_een_aderig,
                         ConstructionControl::B_wizard_enkeladerig, ConstructionControl::L_awg, ConstructionControl::CbB_AWG,
                         ConstructionControl::L_mm2, ConstructionControl::L_brand_en_rookklasse1,
                         ConstructionControl::CbB_brand_en_rookklasse, ConstructionControl::L_brand_en_rookklasse2,
                         ConstructionControl::L_brand_en_rookklasse3, ConstructionControl::L_max_core_temp1,
                         ConstructionControl::CbB_max_core_temp, ConstructionControl::L_max_core_temp2,
                         ConstructionControl::CB_flexibel, ConstructionControl::CB_isolatie_extra, ConstructionControl::CB_is_fb,
                         ConstructionControl::CB_millikencompensatie, ConstructionControl::CB_mantelparameters},
    };
    return unshown;
}

QComboBox &Tvelmou52_form::afscherming() const { return *ui_->P_velmo_konstruktie->ui().CbB_afscherming; }

void Tvelmou52_form::plaats_panelen()
{
    // The dialog keeps no undo and marks nothing stale: OK writes the cells, Cancel nothing.
    binder_ = std::make_unique<model::RecordBinder>([] {}, [] {});
    host_ = std::make_unique<PanelHost>(*this);
    dialogs::ZudedConstructionPanel &construction = *ui_->P_velmo_konstruktie;
    construction.bind(*binder_, *host_);
    // The screen names every screen in full, as the table's column does.
    QComboBox &screen = afscherming();
    screen.setMinimumContentsLength(34);
    screen.setMaximumWidth(380);
    screen.setProperty("helpKey", QStringLiteral("velmou1.CbB_afscherming"));
}

} // namespace velmo::list
