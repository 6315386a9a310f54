// The start-here hints of the trunk window: a first user is led from the trunk line to the
// quick choice of the connection way and on to the rows, with a short explanation of the form.
// The first calculation or a click on any hint puts them away for good.
#include "trunk/ui/velmou4_form.h"
#include "trunk/ui/velmou4_intern.h"

#include "model/notice_flags.h"
#include "trunk/ui/trunk_start_hints.h"

#include "ui_velmou4_form.h"

#include <array>

namespace velmo::trunk {

void starthier_u4_visible(Tvelmou4_form &form)
{
    Ui::velmou4_form &ui = form.ui();
    zet_start_hints_zichtbaar(trunk_start_hints(ui), model::NoticeFlag::getoond_starthint_u4, *ui.ScrollBox1, true);
}

void start_hints_gezien_u4(Tvelmou4_form &form)
{
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u4, 1);
    starthier_u4_visible(form);
}

void installeer_start_hints_u4(Tvelmou4_form &form)
{
    Ui::velmou4_form &ui = form.ui();
    installeer_start_hints(form, trunk_start_hints(ui), *ui.Image19, [&form] { start_hints_gezien_u4(form); });
    starthier_u4_visible(form);
}

} // namespace velmo::trunk
