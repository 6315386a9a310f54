#pragma once
// The connection-way dialog of a trunk: single-phase trunk or how many loads hang on each
// branch and between which conductors, the voltage, DC, a device per branch and one load type
// for all branches. It works on the records its caller hands it and writes every choice into
// them at once; the trunk wizard keeps a copy to undo them on Cancel.
#include "platform/ui/form.h"
#include "trunk/connection_way.h"

#include <memory>
#include <optional>

namespace Ui {
class velmou42_form;
}

namespace velmo::trunk {

class Tvelmou42_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou42_form(QWidget *parent = nullptr);
    ~Tvelmou42_form() override;

    Ui::velmou42_form &ui() { return *ui_; }
    // The records the next opening works on.
    void zet_records(const AansluitRecords &records) { records_.emplace(records); }
    // After the opening: a New or an Open replaces the records the dialog was handed.
    void laat_records_los() { records_.reset(); }
    // Applies the choice of the two lists and the single-phase box to the records, and shows
    // the scheme, the controls that choice has and its voltage.
    void schema_inladen_u42();
    // The way the dialog's controls choose now.
    Aansluitwijze gekozen_wijze() const;

private:
    const AansluitRecords &records() const;
    void spanning_getypt(const QString &text);
    void is_DC_geklikt(bool checked);
    void subs_met_beveiliging_geklikt(bool checked);

    std::unique_ptr<Ui::velmou42_form> ui_;
    std::optional<AansluitRecords> records_;
};

Tvelmou42_form &velmou42_form();
Tvelmou42_form *velmou42_form_if_made();
void release_velmou42_form();

// Shows the dialog modally; its modal result (1 OK, 2 Cancel).
int do_open_velmou42();

} // namespace velmo::trunk
