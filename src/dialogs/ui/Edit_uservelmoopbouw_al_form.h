#pragma once
// The editor of the user's own zuded constructions, rows 1 to 8 of the zuded type table. It
// writes straight into the row it shows (on OK, or when another number is chosen) and
// exchanges the shown construction with a .ucf file. The resistivities and the loss factor are
// checked as they are typed: a text that is no number is refused and the field keeps its value.
#include "dialogs/user_construction.h"
#include "platform/ui/form.h"

#include <memory>

namespace velmo::model {
class RecordBinder;
struct lijst2;
}

namespace Ui {
class Edit_uservelmoopbouw_al_form;
}

namespace velmo::dialogs {

class TEdit_uservelmoopbouw_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_uservelmoopbouw_al_form(QWidget *parent = nullptr);
    ~TEdit_uservelmoopbouw_al_form() override;

    // Shows construction `number`; with the number choice the user may page through all eight.
    bool run(int module, int size_system, int number, bool with_number_choice);

    // The controls as texts and item indexes, and back.
    UserConstructionForm shown() const;
    void show_construction(const UserConstructionForm &form);

    void B_exportClick();
    void B_importClick();

private:
    void vars_naar_editvelden();
    void show_groups();
    void zet_warmtegeleiding();
    void enable_bereken_knoppen(bool enabled);
    // False, after its message, when a shown size list holds a line that is no number.
    bool size_lists_are_numbers();
    int size_system_ = 0;
    std::unique_ptr<Ui::Edit_uservelmoopbouw_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_uservelmoopbouw_al_form &Edit_uservelmoopbouw_al_form();
void release_Edit_uservelmoopbouw_al_form();

// Opens the editor on construction `number` (1 to 8); true when closed with OK. Only the size
// system of `zuded` is read.
bool voorbereiden_en_open_uservelmoopbouw_form(int module, const model::lijst2 &zuded, int number, bool with_number_choice);

} // namespace velmo::dialogs
