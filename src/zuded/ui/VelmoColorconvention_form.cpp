#include "zuded/ui/VelmoColorconvention_form.h"

#include "engineering/rating_series.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "platform/windows_colour.h"

#include "ui_VelmoColorconvention_form.h"

#include <QPointer>

namespace velmo::zuded {

namespace {

// The topic of each sample panel, as the colour groups of the single-zuded window number them.
using Samples = Ui::VelmoColorconvention_form;
constexpr struct {
    platform::Panel *Samples::*panel;
    int group;
} topics[] = {
    {&Samples::P_power, 1},       {&Samples::P_zlk_ligging, 22},     {&Samples::P_zlk_constructie, 21},
    {&Samples::P_zlk_params, 23}, {&Samples::P_schakeling, 51},      {&Samples::P_voorbeveiliging, 52},
};

QPointer<TVelmoColorconvention_form> &colorconvention_pointer()
{
    static QPointer<TVelmoColorconvention_form> form;
    return form;
}

} // namespace

TVelmoColorconvention_form::TVelmoColorconvention_form(QWidget *parent)
    : Form(QStringLiteral("VelmoColorconvention_form"), parent), ui_(std::make_unique<Ui::VelmoColorconvention_form>())
{
    Ui::VelmoColorconvention_form &ui = *ui_;
    setup_ui(ui);
    // A small explanation that stays in front of the window it explains.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    platform::set_colour(this, platform::colours::clCream);
}

TVelmoColorconvention_form::~TVelmoColorconvention_form() = default;

void TVelmoColorconvention_form::kleur_voorbeelden()
{
    for (const auto &topic : topics)
        platform::set_colour((*ui_).*topic.panel, engineering::bepaal_velmoform_kleur(1, topic.group));
    const model::ProgramState &g = model::program_state();
    QWidget *result = ui_->P_result;
    platform::set_colour(result, g.Kleur_resultaat_edit);
    platform::set_font_colour(result, g.Kleur_resultaat_edit_font);
}

TVelmoColorconvention_form &VelmoColorconvention_form()
{
    QPointer<TVelmoColorconvention_form> &form = colorconvention_pointer();
    if (!form)
        form = new TVelmoColorconvention_form;
    return *form;
}

void release_VelmoColorconvention_form()
{
    delete colorconvention_pointer().data();
}

int do_VelmoColorconvention()
{
    TVelmoColorconvention_form &form = VelmoColorconvention_form();
    form.kleur_voorbeelden();
    return form.show_modal();
}

} // namespace velmo::zuded
