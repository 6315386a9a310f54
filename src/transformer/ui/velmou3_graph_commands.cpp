// The graph buttons of the transformer window: the station's time-current graph in the graph
// window, and the same graph printed with a header block on a landscape page.
#include "transformer/ui/velmou3_form.h"

#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "platform/message_run.h"
#include "platform/ui/busy_cursor.h"
#include "print/text_printer.h"
#include "print/ui/graph_print.h"
#include "print/ui/report_print.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/date_time.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/startup_state.h"
#include "services/taskbar_progress.h"
#include "services/ui/vqmprocg_form.h"
#include "transformer/bereken_transformator.h"
#include "transformer/station_graph.h"
#include "transformer/ui/velmou33_graph.h"

#include "ui_velmou3_form.h"

#include <QLabel>
#include <QPushButton>

namespace velmo::transformer {

namespace {

// The type name of a device's type number, as the single zuded's type lists show it.
QString graph_type_name(int row)
{
    const int language = services::taal;
    if (row < 1 || row > model::max_veiligheidtypen || language < 0 || language > 6)
        return {};
    return model::veiligheidtypen()[row].omschr[language];
}

QString whole_amperes(double value) { return QString::number(value, 'f', 0); }

// The header block of the graph print: the tag and the date, and with a coupled single zuded
// its device and the device before it.
QStringList graph_header_lines()
{
    const model::DataModel &m = model::data_model();
    QStringList lines{QStringLiteral("Tagnr          : ") + m.printinfo.omschrijving,
                      QStringLiteral("Date           : ") + services::huidige_datum(3, false, false) + QStringLiteral(" / ")
                          + services::huidige_tijd() + QStringLiteral(" u")};
    if (model::program_state().trafomodule_verbonden_afgaand) {
        const int own = m.schakeling_afgaand.veiligheidtype_volgnr;
        lines << QStringLiteral("Protection release : ") + whole_amperes(m.grafische_info.zekering) + QStringLiteral(" A ")
                     + graph_type_name(own);
        const int upstream = m.schakeling_voorbev.veiligheidtype_volgnr;
        lines << QStringLiteral("Backup         : ")
                     + (upstream == 0 ? QStringLiteral(" - ") : whole_amperes(m.grafische_info.zekering_voorbev))
                     + QStringLiteral(" A ") + graph_type_name(upstream);
    }
    return lines;
}

// Draws the graph and prints it; the window's button waits meanwhile.
void print_station_graph()
{
    const platform::MessageRun message_run;
    services::escape_vqm = 0;
    if (!bereken_transformator(0, 0, QString(), true, 3, true))
        return;
    if (!do_plot_naar_screen_u3())
        return;
    if (services::escape_vqm > 0) {
        services::toon_bericht(QStringLiteral("transformer.print.graph_stopped"));
        return;
    }
    services::Tvqmprocg_form &graph = services::vqmprocg_form();
    print::GraphPrint page;
    page.graph_pixels = graph.image().size();
    page.screen_ppi = graph.logicalDpiY();
    page.header_lines = graph_header_lines();
    page.header_font = print::printer_letterfont();
    page.draw = [] { teken_station_grafiek(); };
    print::afdrukken_grafiek_met_kop_pdf(page);
}

} // namespace

void Tvelmou3_form::B_show_graphicClick()
{
    const model::DataModel &m = model::data_model();
    if (m.schakeling_trafo.zekering <= 0.1) {
        services::toon_bericht(QStringLiteral("transformer.velmou3_graph.too_small"));
        return;
    }
    if (model::mag_tonen(model::NoticeFlag::getoond_tijd_magn_vanaf)) {
        services::Boodschap notice;
        notice.set_texts(QStringLiteral("transformer.selectivity.breaker_from_msec"),
                         {services::double_to_label(m.schakeling_trafo.tijd_magn_vanaf * 1000, false, false, 0, 0).trimmed()});
        notice.kind = services::soort_info;
        notice.focus = 2;
        model::toon_melding(model::NoticeFlag::getoond_tijd_magn_vanaf, notice);
    }
    // The list's boards are not part of this graph; say so each time rather than let the user
    // look for them.
    if (model::program_state().trafomodule_verbonden_netwerk)
        services::toon_bericht(QStringLiteral("transformer.graph.network_list_not_drawn"));
    services::Tvqmprocg_form &graph = services::vqmprocg_form();
    if (QWidget *picture = graph.find<QWidget>(QStringLiteral("IMG_velmo_grafiek")))
        if (const QLabel *hint = graph.find<QLabel>(QStringLiteral("L_tbv_hint3")))
            picture->setToolTip(hint->toolTip());
    if (!do_plot_naar_screen_u3())
        return;
    ui().B_show_graphic->setText(services::catalogue_text(u"transformer.velmou3_graph.refresh", services::taal));
}

void Tvelmou3_form::B_print_graphicClick()
{
    services::icontaskbar_init(0, 1, 0);
    const platform::BusyCursor busy;
    ui().B_print_graphic->setEnabled(false);
    print_station_graph();
    ui().B_print_graphic->setEnabled(true);
}

} // namespace velmo::transformer
