#pragma once
// The small dialog in which the user ticks which protection devices the station's
// time-current graph shows. Only the devices that exist are offered; each box keeps the place
// the station's layout gives it, counted in rows below the transformer box, so that the boxes
// of one station always stand where the user saw them before.
#include "platform/ui/form.h"

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class velmou331_form;
}

namespace velmo::transformer {

struct StationGraphChoice;

class Tvelmou331_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou331_form(QWidget *parent = nullptr);
    ~Tvelmou331_form() override;

    // Places, shows and ticks the boxes as `choice` says (without showing the dialog).
    void zet_keuzen(const StationGraphChoice &choice);
    // Shows the choice modally with the focus on Proceed; false on Cancel. OK takes the check
    // marks into `choice`.
    bool kies(StationGraphChoice &choice);
    // The height of one row of boxes in pixels.
    int rij_hoogte() const;

private:
    std::array<QCheckBox *, 13> boxes_{};
    std::unique_ptr<Ui::velmou331_form> ui_;
};

// The dialog, made on first use with its texts.
Tvelmou331_form &velmou331_form();
void release_velmou331_form();

} // namespace velmo::transformer
