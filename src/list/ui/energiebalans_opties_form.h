#pragma once
// The options of the energy balance: the MCC product whose dimension file gives the field
// heights, the PLC in a swing frame, the budget included or not, and the mounting cost per
// hour. The dialog edits working copies; OK writes them into the project, Cancel leaves it.
#include "platform/ui/form.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace velmo::model {
class RecordBinder;
}

namespace Ui {
class energiebalans_opties_form;
}

namespace velmo::list {

class Tenergiebalans_opties_form final : public platform::Form {
    Q_OBJECT
public:
    explicit Tenergiebalans_opties_form(QWidget *parent = nullptr);
    ~Tenergiebalans_opties_form() override;

    Ui::energiebalans_opties_form &ui() { return *ui_; }
    // Shown modally over the product names: the chosen product once confirmed.
    std::optional<QString> vraag(const QStringList &producten);

private:
    void vullen(const QStringList &producten);
    void overnemen();

    std::unique_ptr<Ui::energiebalans_opties_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

Tenergiebalans_opties_form &energiebalans_opties_form();

}  // namespace velmo::list
