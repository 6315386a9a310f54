#pragma once
// The instrument specification sheet editor, made once and reused; see list_spec_editor.h.
#include "list/ui/list_spec_editor.h"

#include <memory>

namespace Ui {
class velmou56_form;
}

namespace velmo::list {

class Tvelmou56_form final : public SpecEditorForm {
    Q_OBJECT
public:
    explicit Tvelmou56_form(QWidget *parent = nullptr);
    ~Tvelmou56_form() override;

    Ui::velmou56_form &ui() { return *ui_; }

private:
    std::unique_ptr<Ui::velmou56_form> ui_;
};

Tvelmou56_form &velmou56_form();

} // namespace velmo::list
