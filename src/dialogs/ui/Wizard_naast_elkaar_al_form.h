#pragma once
// The side-by-side wizard: the engineer describes the real cables in the tray or route (load,
// simultaneity, length, thickness, sized for grouping or not) and the wizard proposes the
// number of loaded cables side by side that the grouping factor takes.
#include "platform/ui/form.h"

#include <array>
#include <memory>
#include <vector>

namespace velmo::model {
class FieldRef;
class RecordBinder;
struct lijst2;
}

class QCheckBox;
class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace Ui {
class Wizard_naast_elkaar_al_form;
}

namespace velmo::dialogs {

class TWizard_naast_elkaar_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TWizard_naast_elkaar_al_form(QWidget *parent = nullptr);
    ~TWizard_naast_elkaar_al_form() override;

    Ui::Wizard_naast_elkaar_al_form &ui() { return *ui_; }

    // Fills every control from the working copy (each input writes it as it changes), and sets
    // what follows from the inputs (the configuration, the rows the count offers).
    void vars_naar_form();
    void form_naar_vars();
    // Counts and shows each row's weight and the result.
    void bereken();
    void kleuren(int module);
    // The length fields' names in the screen texts' language, for their messages.
    void name_lengths();
    void Knoppen_schuiven_omlaagkopieren_weergeven(int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls of one row of the table.
    struct Row {
        QLabel *number = nullptr;
        QSlider *belasting = nullptr;
        QSlider *gelijktijdig = nullptr;
        QLineEdit *lengte = nullptr;
        QLabel *lengte_unit = nullptr;
        QCheckBox *correct = nullptr;
        QSlider *dikte = nullptr;
        QLabel *berekend = nullptr;
    };

    void bind_inputs();
    // The working copy's field of a row's control (load, simultaneity, length, flag, thickness).
    model::FieldRef row_field(int row, const QWidget *control) const;
    void gootplaatjes(int cables, bool bundled);
    std::array<QToolButton *, 5> copy_buttons() const;
    QWidget *column_control(int column, int row) const;

    std::unique_ptr<Ui::Wizard_naast_elkaar_al_form> ui_;
    std::vector<Row> rows_;   // rows 1 to naast_elkaar_rijen; 0 is unused
    std::unique_ptr<model::RecordBinder> binder_;
};

TWizard_naast_elkaar_al_form &Wizard_naast_elkaar_al_form();
void release_Wizard_naast_elkaar_al_form();

// Runs the wizard on a copy of the zuded record (route 1 or route 2); on OK the record takes
// the count in `naast_elkaar`, the wizard's block and possibly a new configuration.
bool doe_Wizard_naast_elkaar_al_form(int module, model::lijst2 &zuded);

} // namespace velmo::dialogs
