#include "list/ui/velmou5_singleline.h"

#include "files/background_backup.h"
#include "list/walk/list_hierarchy.h"
#include "list/walk/list_run_preparation.h"
#include "list/walk/list_run_state.h"
#include "list/drawings/list_singleline.h"
#include "list/checks/list_table_checks.h"
#include "list/ui/list_print_request.h"
#include "list/ui/velmou5_form.h"
#include "model/list_rows.h"
#include "model/notice_flags.h"
#include "platform/ui/form.h"
#include "platform/user_interaction.h"
#include "print/ui/Velmoprinterinfo_al_form.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/start_checks.h"
#include "services/taskbar_progress.h"
#include "files/calculate_run.h"

#include "ui_velmou5_form.h"

#include <QDir>
#include <QPushButton>
#include <QTableView>

namespace velmo::list {

namespace {

bool project_zonder_naam() { return services::projekt_filenaam.compare(QStringLiteral("noname"), Qt::CaseInsensitive) == 0; }

// The drawings go into the project's folder: a project that was never saved is offered for
// saving, and without a name nothing is drawn.
bool project_heeft_map()
{
    if (!project_zonder_naam())
        return true;
    if (services::toon_bericht(u"list.singleline.opslaan") == platform::ResultFirst)
        velmou5_opslaan();
    return !project_zonder_naam();
}

// What to draw: the answers of the two questions into the layout and the run state.
void vraag_wat_tekenen()
{
    SingleLineLayout &d = dxf();
    switch (services::toon_bericht(u"list.singleline.vraag_soort")) {
    case platform::ResultFirst:
        d.single_line_incl_motoren = false;
        d.single_line_incl_instrumenten = false;
        break;
    case platform::ResultSecond:
        d.single_line_incl_motoren = true;
        d.single_line_incl_instrumenten = false;
        break;
    case platform::ResultThird:
        d.single_line_incl_motoren = true;
        d.single_line_incl_instrumenten = true;
        break;
    default: break;
    }
    list_run_state().single_line_alleen_3fasen = services::toon_bericht(u"list.singleline.vraag_3fasen") == platform::ResultFirst;
}

// The title-block data in the print-job dialog, which shows only the project data.
bool projektgegevens_bevestigen()
{
    const print::PrintJobRequest request = projektgegevens_verzoek(u"list.singleline.titel", 54, false);
    return print::Velmoprinterinfo_al_form().open(request);
}

void eindbericht(const SingleLineRun &run)
{
    if (run.bestanden.isEmpty())
        return;
    const QString eerste = QDir::toNativeSeparators(run.bestanden.first());
    if (list_run_state().single_line_A0_ipv_A4) {
        if (services::toon_bericht(u"list.singleline.gereed_A0", {eerste}) == platform::ResultSecond) {
            model::toon_melding(model::NoticeFlag::getoond_dxf_printen_op_2_enlineweights,
                                services::catalogue_message(u"list.singleline.lijndikte"));
            services::launch_applicatie(run.bestanden.first(), false, false);
        }
        return;
    }
    if (run.bestanden.size() == 1) {
        if (services::toon_bericht(u"list.singleline.gereed_een", {eerste}) == platform::ResultSecond)
            services::launch_applicatie(run.bestanden.first(), false, false);
        return;
    }
    const KastHierarchie &k = kast_hierarchie();
    const QString board = k.kast_te_berekenen_is_laag0   ? k.coden_0delaag
                          : k.kast_te_berekenen_is_laag1 ? k.coden_1stelaag[std::clamp(k.codenr_1stelaag, 0, 150)]
                                                         : k.coden_2delaag[std::clamp(k.codenr_2delaag, 0, 150)];
    services::toon_bericht(u"list.singleline.gereed_meer",
                           {QDir::toNativeSeparators(singleline_bestand(board, 1, QStringLiteral("n")))});
}

// The run up to its end step; the caller restores the window.
void singleline_run(Tvelmou5_form &window)
{
    ListRunState &run = list_run_state();
    run.stop_direct = false;
    services::icontaskbar_init(0, 1, 0);
    files::do_backup_inbackgroud_while_calculate();
    model::bepaal_aantal_regels_in_de_tabel();
    window.bereken_knoppen_visible_u5(false, false, false, false, false, false);
    if (!diverse_checks_op_tabel_goedingevuld(false, false))
        return;
    if (services::taal >= 0 && services::taal <= 2)
        window.zet_status(1, services::interface_text(u"list.singleline.status_start"));
    if (!init_enkele_vars_u5(true) || run.stop_direct || !project_heeft_map())
        return;
    bool gestopt = false;
    const ListCells cells;
    if (!kast_kiezen(cells, true, false, gestopt) || gestopt || run.stop_direct)
        return;
    vraag_wat_tekenen();
    if (!projektgegevens_bevestigen())
        return;
    const SingleLineRun result = teken_singleline();
    if (!result.ok)
        return;
    eindbericht(result);
    if (services::taal >= 0 && services::taal <= 2)
        window.zet_status(1, services::interface_text(u"list.singleline.status_gereed"));
}

}  // namespace

void BB_singlelineClick(Tvelmou5_form &window)
{
    const int taal = services::taal;
    singleline_run(window);
    services::taal = taal;
    platform::interaction().set_busy(false);
    window.grid().setFocus(Qt::OtherFocusReason);
    window.bereken_knoppen_visible_u5(false, true, true, true, true, true);
}

void verbind_singleline_u5(Tvelmou5_form &window)
{
    window.on_click(window.ui().BB_singleline, [&window] { BB_singlelineClick(window); });
}

void verbind_singleline_u53(platform::Form &window, QWidget *button, QList<QWidget *> meanwhile)
{
    window.on_click(button, [meanwhile] {
        // A run going on rewrites the list the diagram is drawn from.
        if (files::project_wacht_op_berekening())
            return;
        QList<bool> aan;
        for (QWidget *knop : meanwhile) {
            aan << knop->isEnabled();
            knop->setEnabled(false);
        }
        BB_singlelineClick(velmou5_form());
        for (qsizetype i = 0; i < meanwhile.size(); ++i)
            meanwhile[i]->setEnabled(aan[i]);
    });
}

}  // namespace velmo::list
