// The display-level menu of the single-zuded window, opened by its button B_advanced: the three
// levels, the grey option and the colour convention window.
#include "zuded/ui/velmou1_state_ui.h"

#include "engineering/rating_series.h"
#include "files/calculate_run.h"
#include "model/program_state.h"
#include "zuded/ui/VelmoColorconvention_form.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_lists.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace velmo::zuded {

namespace {

void set_caption(QAction *action, const QString &caption)
{
    if (!caption.isNull())
        action->setText(caption);
}

// The current level ticked, the grey option only where there are colours to grey.
void mark_current_level(Tvelmou1_form &form)
{
    const model::ProgramState &g = model::program_state();
    const int level = g.advanced_version_advancedmode;
    set_caption(form.ui().PMNU_advanced0, kies_tekst(u"zuded.caption.presentation_simple"));
    set_caption(form.ui().PMNU_advanced1, kies_tekst(u"zuded.caption.presentation_fast"));
    set_caption(form.ui().PMNU_advanced2,
                kies_tekst(u"zuded.caption.presentation_all_options"));
    set_caption(form.ui().PMNU_tochgrijs,
                kies_tekst(u"zuded.caption.all_options_greyed"));
    set_caption(form.ui().PMNU_colorconvention, kies_tekst(u"zuded.caption.show_colour_use"));
    form.ui().PMNU_advanced0->setChecked(level == 0);
    form.ui().PMNU_advanced1->setChecked(level == 1);
    form.ui().PMNU_advanced2->setChecked(level == 2);
    form.ui().PMNU_tochgrijs->setVisible(level >= 1);
    form.ui().PMNU_tochgrijs->setChecked(g.advanced_version_tochgrijs == 1);
    form.ui().PMNU_colorconvention->setVisible(g.advanced_version_tochgrijs == 0);
}

} // namespace

void install_display_level_menu(Tvelmou1_form &form)
{
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PMNU_advanced"));
    menu->addActions({form.ui().PMNU_advanced0, form.ui().PMNU_advanced1, form.ui().PMNU_advanced2,
                      form.ui().PMNU_tochgrijs, form.ui().PMNU_colorconvention});
    form.ui().B_advanced->setMenu(menu);
    QObject::connect(menu, &QMenu::aboutToShow, &form, [&form] { mark_current_level(form); });
    QObject::connect(form.ui().PMNU_advanced0, &QAction::triggered, &form, [&form] { set_advanced_u1(form, 0, true); });
    QObject::connect(form.ui().PMNU_advanced1, &QAction::triggered, &form, [&form] { set_advanced_u1(form, 1, true); });
    QObject::connect(form.ui().PMNU_advanced2, &QAction::triggered, &form, [&form] {
        set_advanced_u1(form, 2, true);
        start_hints_gezien_u1(form);
    });
    QObject::connect(form.ui().PMNU_tochgrijs, &QAction::triggered, &form, [&form] {
        // The grey option toggles and is kept in the settings. A list run's questions take their
        // colours from it on the worker: refused while one goes on.
        model::ProgramState &g = model::program_state();
        if (files::project_wacht_op_berekening()) {
            form.ui().PMNU_tochgrijs->setChecked(g.advanced_version_tochgrijs == 1);
            return;
        }
        engineering::advanced_version_advancedmode_naar_registry_en_instellen(g.advanced_version_advancedmode,
                                                                              g.advanced_version_tochgrijs == 1 ? 0 : 1);
        form.set_kleuren_vande_panelen_u1();
        start_hints_gezien_u1(form);
    });
    QObject::connect(form.ui().PMNU_colorconvention, &QAction::triggered, &form, [] { do_VelmoColorconvention(); });
}

} // namespace velmo::zuded
