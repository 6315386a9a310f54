#pragma once
// The conductor class of a zuded: class 1 or 2 (not flexible), class 2/5 super-stranded, class 5
// or class 6. It edits a copy; the caller's zuded changes only on OK.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_flexibel_al_form;
}

#include <optional>

namespace velmo::model {
struct lijst2;
}

namespace velmo::dialogs {

class TEdit_flexibel_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_flexibel_al_form(QWidget *parent = nullptr);
    ~TEdit_flexibel_al_form() override;
    void vul(int module);
    // The class code of the chosen entry; nothing when no entry is chosen.
    std::optional<int> gekozen_klasse() const;

private:
    std::unique_ptr<Ui::Edit_flexibel_al_form> ui_;
};

TEdit_flexibel_al_form &Edit_flexibel_al_form();
void release_Edit_flexibel_al_form();

// Shows the conductor classes for `zuded`; OK writes its `flexibel`. Either way the tip on
// super-stranded conductors follows for that zuded.
void doe_edit_flexibel_al(int module, model::lijst2 &zuded);

} // namespace velmo::dialogs
