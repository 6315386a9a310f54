// The graph button of the single-zuded window: the time-current graph of the zuded in the
// graph window.
#include "zuded/ui/velmou1_commands.h"

#include "files/calculate_run.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/ui/vqmprocg_form.h"
#include "zuded/velmou1_state.h"
#include "zuded/zuded_graph.h"
#include "zuded/ui/velmou131_form.h"
#include "zuded/ui/velmou1_form.h"

#include "zuded/ui/velmou1_controls.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velmo::zuded {

bool do_plot_naar_screen(Tvelmou1_form &form)
{
    const platform::BusyCursor busy;
    bool ask = false;
    GraphDeviceChoice choice = begin_zuded_graph(ask);
    if (ask) {
        if (!velmou131_form().kies(choice)) {
            services::vqmprocg_form().hide();
            return false;
        }
        store_graph_device_choice(choice);
    }
    services::initieer_grafiek_venster();
    plot_velmo_grafiek(choice, form.ui().CbB_selektiviteit->currentText());
    return true;
}

bool B_show_graphicClick(Tvelmou1_form &form)
{
    // The graph draws the short-circuit curve and the station's devices, which a list run on its
    // worker writes, and keeps its device choice in the station's record: refused while one goes
    // on, before the calculation it may ask for.
    if (files::project_wacht_op_berekening())
        return false;
    Velmou1Controls &u = form.ui();
    if (!u1_is_berekend) {
        if (model::mag_tonen(model::NoticeFlag::getoond_u1_is_berekend)) {
            services::Boodschap notice;
            notice.set_texts(QStringLiteral("zuded.graph.calculate_first"));
            notice.kind = services::soort_info;
            notice.focus = 2;
            if (model::toon_melding(model::NoticeFlag::getoond_u1_is_berekend, notice) == platform::ResultThird)
                return false;
        }
        if (!form.B_calculateClick())
            return false;
    }
    const model::DataModel &m = model::data_model();
    if (m.grafische_info.stroom <= 0.01) {
        services::toon_bericht(QStringLiteral("zuded.graph.current_too_small"));
        if (model::is_motor(m.schakeling_afgaand))
            u.CbB_kw->setFocus();
        else
            u.E_nom_stroom->setFocus();
        return false;
    }
    if (model::program_state().trafomodule_verbonden_afgaand) {
        services::Boodschap notice;
        notice.set_texts(QStringLiteral("zuded.graph.with_transformer_from_module"));
        notice.kind = services::soort_info;
        notice.focus = 2;
        model::toon_melding(model::NoticeFlag::getoond_grafieken_samen_met_trafomodule, notice);
    }
    if (!do_plot_naar_screen(form))
        return false;
    u.B_show_graphic->setText(services::catalogue_text(u"zuded.caption.refresh_graph", services::taal));
    return true;
}

} // namespace velmo::zuded
