#include "zuded/ui/velmou131_form.h"

#include "texts/ui/window_texts.h"
#include "zuded/zuded_graph.h"

#include "ui_velmou131_form.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

namespace velmo::zuded {

Tvelmou131_form::Tvelmou131_form(QWidget *parent)
    : Form(QStringLiteral("velmou131_form"), parent), ui_(std::make_unique<Ui::velmou131_form>())
{
    Ui::velmou131_form &ui = *ui_;
    setup_ui(ui);
    // In the order of GraphDevice.
    boxes_ = {ui.CB_transformator, ui.CB_ms,         ui.CB_generator1, ui.CB_generator2,
              ui.CB_generator3,    ui.CB_generator4, ui.CB_generator5, ui.CB_generator6,
              ui.CB_gensub,        ui.CB_afgaand,    ui.CB_voorbev};
}

Tvelmou131_form::~Tvelmou131_form() = default;

bool Tvelmou131_form::kies(GraphDeviceChoice &choice)
{
    for (int d = 0; d < graph_device_count; ++d) {
        boxes_[d]->setChecked(choice.ticked[d]);
        boxes_[d]->setVisible(choice.offered[d]);
    }
    adjustSize();
    ui_->B_close->setFocus();
    if (show_modal() == platform::modal_cancel)
        return false;
    for (int d = 0; d < graph_device_count; ++d)
        choice.ticked[d] = boxes_[d]->isChecked();
    return true;
}

Tvelmou131_form &velmou131_form()
{
    static QPointer<Tvelmou131_form> form;
    if (!form) {
        form = new Tvelmou131_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

} // namespace velmo::zuded
