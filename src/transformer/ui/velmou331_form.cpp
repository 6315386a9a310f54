#include "transformer/ui/velmou331_form.h"

#include "platform/design_scale.h"
#include "texts/ui/window_texts.h"
#include "transformer/station_graph.h"

#include "ui_velmou331_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace velmo::transformer {

Tvelmou331_form::Tvelmou331_form(QWidget *parent)
    : Form(QStringLiteral("velmou331_form"), parent), ui_(std::make_unique<Ui::velmou331_form>())
{
    Ui::velmou331_form &ui = *ui_;
    setup_ui(ui);
    // In the order of StationGraphDevice.
    boxes_ = {ui.CB_ms,         ui.CB_transformator, ui.CB_generator1, ui.CB_generator2, ui.CB_generator3,
              ui.CB_generator4, ui.CB_generator5,    ui.CB_generator6, ui.CB_gensub,     ui.CB_afgaand,
              ui.CB_voorbev,    ui.CB_stamvelmo,     ui.CB_netwerk};
}

Tvelmou331_form::~Tvelmou331_form() = default;

int Tvelmou331_form::rij_hoogte() const
{
    return std::max(platform::design_to_pixels(23), boxes_[0]->sizeHint().height());
}

void Tvelmou331_form::zet_keuzen(const StationGraphChoice &choice)
{
    for (QCheckBox *box : boxes_)
        ui_->layout_keuzen->removeWidget(box);
    int last = 0;
    for (int d = 0; d < station_graph_device_count; ++d) {
        boxes_[d]->setChecked(choice.ticked[d]);
        boxes_[d]->setVisible(choice.visible[d]);
        ui_->layout_keuzen->addWidget(boxes_[d], choice.place[d], 0);
        if (choice.visible[d])
            last = std::max(last, choice.place[d]);
    }
    // Every row up to the last box keeps its height, also a row whose box is hidden.
    const int height = rij_hoogte();
    for (int row = 0; row < ui_->layout_keuzen->rowCount(); ++row)
        ui_->layout_keuzen->setRowMinimumHeight(row, row <= last ? height : 0);
    layout()->activate();
    adjustSize();
}

bool Tvelmou331_form::kies(StationGraphChoice &choice)
{
    zet_keuzen(choice);
    ui_->B_close->setFocus();
    if (show_modal() != platform::modal_ok)
        return false;
    for (int d = 0; d < station_graph_device_count; ++d)
        choice.ticked[d] = boxes_[d]->isChecked();
    return true;
}

namespace {

QPointer<Tvelmou331_form> &velmou331_pointer()
{
    static QPointer<Tvelmou331_form> form;
    return form;
}

} // namespace

Tvelmou331_form &velmou331_form()
{
    QPointer<Tvelmou331_form> &form = velmou331_pointer();
    if (!form) {
        form = new Tvelmou331_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_velmou331_form()
{
    delete velmou331_pointer().data();
}

} // namespace velmo::transformer
