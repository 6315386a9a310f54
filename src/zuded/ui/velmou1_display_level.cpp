// The display level of the single-zuded window: what a change of level asks, clears and stores.
#include "zuded/ui/velmou1_state_ui.h"

#include "engineering/installation_standards.h"
#include "engineering/rating_series.h"
#include "engineering/transformer_coupling.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"

#include <QWidget>

namespace velmo::zuded {

namespace {

// Going to a simpler level resets what the window no longer shows; the user agrees first.
bool simpler_level_agreed()
{
    services::Boodschap m;
    m.kind = services::soort_vraag;
    m.set_texts(QStringLiteral("zuded.display_level.simpler_reset_hidden"));
    m.focus = 1;
    return services::boodschap(m) == platform::ResultFirst;
}

// All options offer every choice, so a restriction to one installation standard ends.
void lift_standard_restriction(model::lijst2 &zuded)
{
    if (!engineering::eenvande_Enormen_b(zuded))
        return;
    const QString x = engineering::eenvande_Enormen_s(zuded);
    services::Boodschap m;
    m.kind = services::soort_info;
    m.set_texts(QStringLiteral("zuded.display_level.advanced_turns_off"), {x});
    services::boodschap(m);
    engineering::eenvande_Enormen_clr_all(zuded, -1);
}

// The simpler levels have no coupling with the transformer module.
void uncouple_transformer_module()
{
    model::set_supply_kind(model::data_model().basis_geg_afgaand, model::SupplyKind::voltage_dip);
    engineering::do_verbonden_afzetten(1, model::SupplyKind::voltage_dip, 0);
    services::Boodschap m;
    m.kind = services::soort_info;
    m.set_texts(QStringLiteral("zuded.display_level.transformer_disconnected"));
    services::boodschap(m);
}

void focus_calculate(Tvelmou1_form &form)
{
    QWidget *calculate = form.ui().B_calculate;
    if (!calculate->isHidden() && calculate->isEnabled())
        calculate->setFocus();
}

} // namespace

void set_advanced_u1(Tvelmou1_form &form, int level, bool from_user)
{
    model::ProgramState &g = model::program_state();
    model::DataModel &m = model::data_model();
    level = qBound(0, level, 2);
    const int current = g.advanced_version_advancedmode;
    // The level decides which checks and questions every sizing makes, a list run's on its
    // worker too, and the grey option (lifted by the same level again) their colours: refused
    // while one goes on.
    const bool lifts_grey = from_user && level == current && current >= 1 && g.advanced_version_tochgrijs == 1;
    if ((level != current || lifts_grey) && files::project_wacht_op_berekening()) {
        focus_calculate(form);
        return;
    }
    if (from_user) {
        if (level == current) {
            // The same level again only lifts the grey option.
            if (current >= 1 && g.advanced_version_tochgrijs == 1) {
                engineering::advanced_version_advancedmode_naar_registry_en_instellen(current, 0);
                form.set_kleuren_vande_panelen_u1();
            }
            focus_calculate(form);
            return;
        }
        if (level < current && !simpler_level_agreed()) {
            focus_calculate(form);
            return;
        }
        engineering::advanced_version_advancedmode_naar_registry_en_instellen(level, g.advanced_version_tochgrijs);
        if (level == 2)
            lift_standard_restriction(m.zlk_afgaand);
    }
    // A window's set-up gives the stored level again, which a list run on its worker reads.
    if (g.advanced_version_advancedmode != level)
        g.advanced_version_advancedmode = level;
    if (level <= 1 && g.trafomodule_verbonden_afgaand)
        uncouple_transformer_module();
    {
        const platform::BusyCursor busy;
        // The refill resets what this level hides, the step-up, UPS and extra cables below 2.
        form.zet_alles_u1_met_standaardwaarden();
        reset_hints_met_berekeningsresultaat_u1(form, false, 0);
    }
    focus_calculate(form);
}

void set_advanced_u1_opgeslagen()
{
    if (auto *form = velmou1_form_if_made())
        set_advanced_u1(*form, model::program_state().advanced_version_advancedmode, false);
}

} // namespace velmo::zuded
