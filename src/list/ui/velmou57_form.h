#pragma once
// The process control narrative editor, made once and reused; see list_spec_editor.h.
#include "list/ui/list_spec_editor.h"

#include <memory>

namespace Ui {
class velmou57_form;
}

namespace velmo::list {

class Tvelmou57_form final : public SpecEditorForm {
    Q_OBJECT
public:
    explicit Tvelmou57_form(QWidget *parent = nullptr);
    ~Tvelmou57_form() override;

    Ui::velmou57_form &ui() { return *ui_; }

private:
    std::unique_ptr<Ui::velmou57_form> ui_;
};

Tvelmou57_form &velmou57_form();

} // namespace velmo::list
