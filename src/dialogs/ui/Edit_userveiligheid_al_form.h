#pragma once
// The user protection characteristics editor: up to eight devices of the engineer's own, each
// a band of two curves of ten points with a name and four properties, with a log-log preview.
// It edits the user rows of the protection type table: the point fields are bound to the shown
// row's curves, so that a text that is no number is refused and the row keeps its point. Cancel
// and the close box put back the rows as they were at opening.
#include "dialogs/user_characteristic.h"
#include "platform/ui/form.h"

#include <array>
#include <memory>

class QLineEdit;

namespace velmo::model {
class RecordBinder;
struct UserProtectionType;
}

namespace Ui {
class Edit_userveiligheid_al_form;
}

namespace velmo::dialogs {

class TEdit_userveiligheid_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_userveiligheid_al_form(QWidget *parent = nullptr);
    ~TEdit_userveiligheid_al_form() override;

    // Opens on user number `nummer`; `met_keuze` shows the number chooser. True when closed
    // with the close button (the shown number stored); otherwise the rows are as at opening.
    bool open(int nummer, bool met_keuze);

    // The window's fields from row u, and the fields as they stand.
    void vars_naar_editvelden(int u);
    UserCharacteristicFields fields() const;
    void set_fields(const UserCharacteristicFields &fields);
    // Redraws the preview from the shown curves (the table is not touched).
    void ververs_preview_user_kar();
    void instellen_voor_zekering();
    int huidig_user_kar() const { return huidig_user_kar_; }

    void B_exportClick();
    void B_importClick();

private:
    void number_changed(int nummer);
    // Stores the shown number once the entry still open is accepted; false after a refusal.
    bool store_shown();
    // The point fields' names in the screen texts' language, for their messages.
    void name_points();
    void B_cancelClick();
    void instantaneous_notice();

    // The point edits of each side (1 left, 2 right), indexed by point number.
    using PointEdits = std::array<std::array<QLineEdit *, user_characteristic_points + 1>, 3>;

    std::unique_ptr<Ui::Edit_userveiligheid_al_form> ui_;
    PointEdits current_edits_{};
    PointEdits time_edits_{};
    int huidig_user_kar_ = 1;
    bool filling_ = false;
    // The shown row's curves, which the point fields edit; the table takes them on a store.
    std::unique_ptr<model::UserProtectionType> curves_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_userveiligheid_al_form &Edit_userveiligheid_al_form();
void release_Edit_userveiligheid_al_form();

// Opens the editor on user number `nummer` (1 to 8, else 1); see TEdit_userveiligheid_al_form::open.
bool voorbereiden_en_open_userveiligheid_form(int nummer, bool met_keuze);

} // namespace velmo::dialogs
