#pragma once
// The soft starter's maximum starting current as a multiple of the motor current, with a
// default by how the starter switches. It edits a copy; the caller's record changes only on OK.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_softstarter_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst5;
}

namespace velmo::dialogs {

class TEdit_softstarter_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_softstarter_al_form(QWidget *parent = nullptr);
    ~TEdit_softstarter_al_form() override;

    Ui::Edit_softstarter_al_form &ui() { return *ui_; }
    void vul(int module);

private:
    void default_pressed();
    std::unique_ptr<Ui::Edit_softstarter_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_softstarter_al_form &Edit_softstarter_al_form();
void release_Edit_softstarter_al_form();

// Shows the soft starter settings; true on OK, and only then is the record written back. A
// starting current that is no number is refused and the copy keeps the one it had.
bool do_settings_sofstarter(int module, model::lijst5 &device);

// The notice that the switching choice takes effect through the default button.
void melden_overnemen_standaard_ss();

} // namespace velmo::dialogs
