#pragma once
// The PV yield and panel-area tool: its inputs edit the record `zonnepaneelopp`, and every
// activation, Calculate and default set shows the estimate over it (pv/zonnepaneelopp.h).
#include "platform/ui/form.h"

#include <memory>
#include <optional>

namespace Ui {
class velmou84_form;
}

namespace velmo::model {
class RecordBinder;
}

namespace velmo::pv {

struct ZonResultaat;

class Tvelmou84_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou84_form(QWidget *parent = nullptr);
    ~Tvelmou84_form() override;

    Ui::velmou84_form &ui() { return *ui_; }

    // Shows the record: the battery's rows and which of power and yearly yield is the input.
    void zet_zonnepaneelopp_in_form();
    // Checks, computes and shows; a wrong input shows its mark. `melden`: the battery
    // plausibility error may come up (not while the window is being activated).
    void B_calculate_solarClick(bool melden = true);
    // The total peak power of the last calculation, kW; nothing while an input is wrong.
    std::optional<double> piekvermogen_kW() const { return piekvermogen_kW_; }

protected:
    bool event(QEvent *event) override;

private:
    void bind_inputs();
    void toon_resultaat(const ZonResultaat &r);

    std::unique_ptr<Ui::velmou84_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
    std::optional<double> piekvermogen_kW_;
    bool calculating_ = false;
};

Tvelmou84_form &velmou84_form();
void release_velmou84_form();

// Opens the tool beside the other windows (the main window's PV-size picture).
void start_velmou84();
// The PV array window's yield button: the array's panel power and yearly energy, no battery,
// the array's inverter efficiency; then the tool, not modal.
void start_velmou84_vanuit_pvarray();

} // namespace velmo::pv
