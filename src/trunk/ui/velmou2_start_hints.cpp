// The start-here hints of the DC trunk window: a first user is led from the trunk line to its
// protection and on to the rows, with a short explanation of the form. The first calculation or
// a click on any hint puts them away for good.
#include "trunk/ui/velmou2_form.h"

#include "model/notice_flags.h"
#include "trunk/ui/trunk_start_hints.h"

#include "ui_velmou2_form.h"

#include <array>
#include <initializer_list>

namespace velmo::trunk {

void bovenste_componenten_not_visible_bij_opstart_u2(Tvelmou2_form &form, bool zichtbaar)
{
    Ui::velmou2_form &ui = form.ui();
    for (QWidget *control : std::initializer_list<QWidget *>{
             ui.P_kop_berekend, ui.L_kriterium, ui.E_kriterium, ui.L_kortsluitstroom_max, ui.L_kortsluitstroom_max2,
             ui.E_kortsluitstroom_max, ui.L_kortsluitstroom_min, ui.L_kortsluitstroom_min2, ui.E_kortsluitstroom_min,
             ui.L_kw_totaal, ui.L_kw_totaal2, ui.E_kw_totaal, ui.L_m_totaal, ui.L_m_totaal2, ui.E_m_totaal, ui.L_du_totaal,
             ui.L_du_totaal2, ui.E_dU_totaal, ui.L_A_totaal, ui.L_A_totaal2, ui.E_A_totaal, ui.L_main_omschr, ui.E_omschr0,
             ui.L_werkelijkebelasting, ui.L_werkelijkebelasting2, ui.E_werkelijkebelasting, ui.L_gelijktijdigheid1,
             ui.E_gelijktijdigheid, ui.B_imexport})
        control->setVisible(zichtbaar);
}

void starthier_u2_visible(Tvelmou2_form &form)
{
    Ui::velmou2_form &ui = form.ui();
    zet_start_hints_zichtbaar(trunk_start_hints(ui), model::NoticeFlag::getoond_starthint_u2, *ui.ScrollBox1, false);
    // Whatever put the header away while the hints led, it comes back with them.
    bovenste_componenten_not_visible_bij_opstart_u2(form, true);
}

void start_hints_gezien_u2(Tvelmou2_form &form)
{
    model::zet_getoond(model::NoticeFlag::getoond_starthint_u2, 1);
    starthier_u2_visible(form);
}

void installeer_start_hints_u2(Tvelmou2_form &form)
{
    Ui::velmou2_form &ui = form.ui();
    installeer_start_hints(form, trunk_start_hints(ui), *ui.Image19, [&form] { start_hints_gezien_u2(form); });
    starthier_u2_visible(form);
}

} // namespace velmo::trunk
