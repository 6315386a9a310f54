#pragma once
// The switchboard specification editor, made once and reused; see list_spec_editor.h.
#include "list/ui/list_spec_editor.h"

#include <memory>

namespace Ui {
class velmou58_form;
}

namespace velmo::list {

class Tvelmou58_form final : public SpecEditorForm {
    Q_OBJECT
public:
    explicit Tvelmou58_form(QWidget *parent = nullptr);
    ~Tvelmou58_form() override;

    Ui::velmou58_form &ui() { return *ui_; }

private:
    std::unique_ptr<Ui::velmou58_form> ui_;
};

Tvelmou58_form &velmou58_form();

} // namespace velmo::list
