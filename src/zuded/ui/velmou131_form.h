#pragma once
// The small dialog in which the user ticks which protection devices the zuded's time-current
// graph shows, when the transformer module feeds the zuded. Only the devices that exist are
// offered; the check marks come from and go back to the station record's flags.
#include "platform/ui/form.h"

#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class velmou131_form;
}

namespace velmo::zuded {

struct GraphDeviceChoice;

class Tvelmou131_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvelmou131_form(QWidget *parent = nullptr);
    ~Tvelmou131_form() override;

    // Shows the choice modally; false on Cancel. OK takes the check marks into `choice`.
    bool kies(GraphDeviceChoice &choice);

private:
    std::array<QCheckBox *, 11> boxes_{};
    std::unique_ptr<Ui::velmou131_form> ui_;
};

// The dialog, made on first use with its texts.
Tvelmou131_form &velmou131_form();

} // namespace velmo::zuded
