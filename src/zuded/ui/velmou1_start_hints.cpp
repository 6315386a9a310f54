// The start hints of the single-zuded window: a first user is led from the load type to the
// results.
#include "zuded/ui/velmou1_state_ui.h"

#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/controls.h"
#include "platform/ui/panel.h"
#include "platform/ui/rounded_shape.h"
#include "platform/windows_colour.h"
#include "services/help_reference.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_lists.h"

namespace velmo::zuded {

namespace {

using Window = Ui::velmou1_form;

struct StartHint {
    QFrame *Window::*frame;
    platform::Panel *Window::*panel;
    const char16_t *text;
};

constexpr StartHint start_hints[] = {
    {&Window::P_starthier_u1_11, &Window::P_starthier_u1_1, u"zuded.start_hint.choose_load_type"},
    {&Window::P_starthier_u1_21, &Window::P_starthier_u1_2, u"zuded.start_hint.enter_power"},
    {&Window::P_starthier_u1_31, &Window::P_starthier_u1_3, u"zuded.start_hint.press_calculate"},
    {&Window::P_starthier_u1_41, &Window::P_starthier_u1_4, u"zuded.start_hint.results_purple"},
};
} // namespace

void starthier_u1_visible(Tvelmou1_form &form)
{
    const bool shown = model::program_state().advanced_version_advancedmode == 0
                       && model::getoond(model::NoticeFlag::getoond_starthint_u1) == 0;
    for (const StartHint &hint : start_hints) {
        const QString text = kies_tekst(hint.text);
        if (text.isNull())
            continue;
        platform::Panel *panel = form.ui().*hint.panel;
        panel->set_caption(text);
        // The caption is drawn, so the panel asks the room for it.
        panel->setMinimumWidth(panel->fontMetrics().horizontalAdvance(text) + form.pixels(24));
    }
    // The last hint stays as it is: it belongs to the results, which the refill shows.
    for (int i = 0; i < 3; ++i)
        (form.ui().*start_hints[i].frame)->setVisible(shown);
    if (shown)
        (form.ui().*start_hints[3].frame)->setVisible(true);
}

void start_hints_gezien_u1(Tvelmou1_form &form)
{
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u1, 1);
    starthier_u1_visible(form);
}

void start_hints_bij_berekenen_u1(Tvelmou1_form &form)
{
    // Pressing Calculate as the third hint said: the fourth points at the results now.
    form.ui().P_starthier_u1_41->setVisible(!form.ui().P_starthier_u1_31->isHidden() && model::getoond(model::NoticeFlag::getoond_starthint_u1) == 0);
    start_hints_gezien_u1(form);
}

void start_hints_set_to_oval_u1(Tvelmou1_form &form)
{
    const Velmou1Controls &ui = form.ui();
    const struct {
        QWidget *panel;
        int diameter;
    } shapes[] = {
        {ui.P_starthier_u1_1, 50},  {ui.P_starthier_u1_2, 50},  {ui.P_starthier_u1_11, 55}, {ui.P_starthier_u1_21, 55},
        {ui.P_starthier_u1_3, 30},  {ui.P_starthier_u1_4, 30},  {ui.P_starthier_u1_31, 33}, {ui.P_starthier_u1_41, 33},
    };
    for (const auto &shape : shapes)
        platform::set_rounded_shape(shape.panel, shape.diameter, shape.diameter);
    // A hint stands out from the panels it points at; a click on it dismisses all of them. The
    // text of the last one (the results are in the purple fields) only puts that one away.
    for (const StartHint &hint : start_hints) {
        QWidget *frame = ui.*hint.frame;
        QWidget *panel = ui.*hint.panel;
        platform::set_colour(frame, platform::colours::clMedGray);
        platform::set_colour(panel, platform::colours::clCream);
        const bool results_text = &hint == &start_hints[3];
        form.on_click(frame, [&form] {
            start_hints_gezien_u1(form);
            form.ui().P_starthier_u1_41->setVisible(false);
        });
        form.on_click(panel, [&form, results_text] {
            if (results_text) {
                services::info_help_reset();
            } else {
                start_hints_gezien_u1(form);
            }
            form.ui().P_starthier_u1_41->setVisible(false);
        });
    }
}

} // namespace velmo::zuded
