#pragma once
// The value query window: four rows of a label, a combo box and a label, with OK and Cancel.
// Created once and refilled for every query.
#include "platform/ui/form.h"
#include "platform/user_interaction.h"

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;

namespace Ui {
class vqmwaardeopvragen_form;
}

namespace velmo::platform {
class QtUserInteraction;
}

namespace velmo::services {

class Tvqmwaardeopvragen_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tvqmwaardeopvragen_form(QWidget *parent = nullptr);
    ~Tvqmwaardeopvragen_form() override;

    // Fills the window from the query (texts already in the user's language), shows it
    // modally and returns the four combo texts after OK, nothing after Cancel. A focus row of
    // 1..4 focuses that row's combo box when shown, 0 the first shown row; any other value
    // (or a hidden row) gives it to the OK button.
    std::optional<QStringList> ask(const platform::ValueQuery &query);

private:
    void fill(const platform::ValueQuery &query);
    std::array<QLabel *, 4> L_links;
    std::array<QComboBox *, 4> CbB_edit;
    std::array<QLabel *, 4> L_rechts;
    std::unique_ptr<Ui::vqmwaardeopvragen_form> ui_;
};

// The program's value query window, made on first use.
Tvqmwaardeopvragen_form &vqmwaardeopvragen_form();

// Makes the value query window the presenter of every value query of the program's interaction.
void install_value_query_window(platform::QtUserInteraction &interaction);

} // namespace velmo::services
