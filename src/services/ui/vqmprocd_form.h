#pragma once
// The message window: created once and refilled for every message, shown modally, closed
// only by one of its three buttons (results 1, 7 and 2).
#include "platform/ui/form.h"
#include "platform/user_interaction.h"

#include <array>
#include <memory>

class QPushButton;

namespace Ui {
class vqmprocd_form;
}

namespace velmo::platform {
class QtUserInteraction;
}

namespace velmo::services {

class Tvqmprocd_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqmprocd_form(QWidget *parent = nullptr);
    ~Tvqmprocd_form() override;

    // Fills the window from the request, shows it modally and returns the pressed button.
    int show_message(const platform::MessageRequest &request);

private:
    void fill(const platform::MessageRequest &request);
    void fill_plain(const platform::MessageRequest &request);
    void place(const platform::MessageRequest &request);

    std::array<QPushButton *, 3> buttons;   // OKButton, NoButton, Cbutton
    std::unique_ptr<Ui::vqmprocd_form> ui_;
};

// The program's message window, made on first use.
Tvqmprocd_form &vqmprocd_form();

// Makes the message window the presenter of every message of the program's interaction.
void install_message_window(platform::QtUserInteraction &interaction);

} // namespace velmo::services
