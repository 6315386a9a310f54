#pragma once
// The window of the most economical cross-section under a load that varies over the year: 12
// levels of kW and hours, the service years and the permitted drop; it charts investment,
// energy and their sum against the total cross-section and reports the cheapest. It works on
// its own copies of the zuded's records and stays open beside the zuded window.
#include "platform/ui/form.h"
#include "zuded/load_variation_sweep.h"

#include <array>
#include <memory>
#include <utility>

class QLineEdit;

namespace Ui {
class velmou16_form;
}

namespace velmo::model {
class RecordBinder;
}

namespace velmo::zuded {

class EconomicChart;

class Tvelmou16_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou16_form(QWidget *parent = nullptr);
    ~Tvelmou16_form() override;

    Ui::velmou16_form &ui() { return *ui_; }

    void variabelen_naar_invoervelden_u16();
    // Ends the entry still open and reads the permitted drop; false when the entry was refused
    // (its field keeps the value it had).
    bool invoervelden_naar_variabelen_u16();
    void intialize_grafic_u16();
    void B_berekenClick();

    EconomicChart &chart();
    BelastingKopie &kopie() { return kopie_; }
    const BelastingResultaat &resultaat() const { return resultaat_; }

private:
    std::array<std::pair<QLineEdit *, QLineEdit *>, 12> load_level_fields() const;
    void bind_inputs();

    BelastingKopie kopie_;
    BelastingResultaat resultaat_;
    std::unique_ptr<Ui::velmou16_form> ui_;
    // The levels, years and true load: a text that is no number is refused, never read as 0.
    std::unique_ptr<model::RecordBinder> binder_;
};

Tvelmou16_form &velmou16_form();
void release_velmou16_form();

// Copies the records into the window and shows it beside the caller (not modal).
void doe_u16(const model::lijst1 &base, const model::lijst2 &zuded, const model::lijst2 &route2,
             const model::lijst5 &device);

} // namespace velmo::zuded
