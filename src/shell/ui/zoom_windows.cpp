#include "shell/ui/zoom_windows.h"

#include "help/ui/vqmhelp_form.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/form.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/startup_state.h"
#include "services/ui/vqmprocg_form.h"
#include "shell/ui/velmomnu_form.h"
#include "shell/ui/vqmloading_form.h"
#include "shell/zoom_steps.h"

namespace velmo::shell {

namespace {

// The windows that follow the zoom, in the order they are scaled; those of this build.
const char *const zoomed_windows[] = {
    "infotekst_al_form", "Infostructuur_form", "vqmlistbox_form", "vqmmemo_form", "vqmmemo2_form",
    "vqmprocg_form",     "vqmwaardeopvragen_form", "vqmhelp_form", "vqmhelpzieook_form",
    "VelmoColorconvention_form", "velmou1_form",
};

// The graph window does not follow a zoom well once it has been open; said once per run.
void graph_zoom_notice()
{
    using namespace services;
    if (vqmprocg_form_is_geopend_geweest != 1)
        return;
    vqmprocg_form_is_geopend_geweest = 2;
    Boodschap m;
    m.left = 200;
    m.top = 200;
    m.kind = soort_waarschuwing;
    m.set_texts(QStringLiteral("shell.zoom_windows.1"));
    boodschap(m);
}

// A step beyond -3 or +3 has no percentage on the main window and is refused.
bool at_bound(int percent)
{
    using namespace services;
    const bool down = percent == zoom_step_down && gezoomed_aantalkeren <= -3;
    const bool up = percent == zoom_step_up && gezoomed_aantalkeren >= 3;
    if (!down && !up)
        return false;
    Boodschap m;
    m.left = 200;
    m.top = 200;
    m.kind = soort_fout;
    if (down)
        m.set_texts(QStringLiteral("shell.zoom_windows.2"));
    else
        m.set_texts(QStringLiteral("shell.zoom_windows.3"));
    boodschap(m);
    return true;
}

} // namespace

bool zoom(int percent, bool ask)
{
    if (ask && (at_bound(percent) || !ask_zoom_step(percent)))
        return false;
    const platform::BusyCursor busy;
    Tvelmomnu_form *main = qobject_cast<Tvelmomnu_form *>(platform::Form::find_form(QStringLiteral("velmomnu_form")));
    if (main)
        main->gezoomed_tonen_op_mnu(true);
    open_vqmloading(u"shell.vqmloading_form.5", 5, -1);
    int scaled = 0;
    for (const char *name : zoomed_windows) {
        platform::Form *form = platform::Form::find_form(QString::fromLatin1(name));
        if (!form)
            continue;
        if (qstrcmp(name, "vqmprocg_form") == 0)
            graph_zoom_notice();
        form->scale_by(percent);
        // The zuded window keeps its place just below the main window's bar.
        if (qstrcmp(name, "velmou1_form") == 0)
            form->move(form->x(), 20);
        if (++scaled % 2 == 0)
            puntje_vqmloading();
    }
    close_vqmloading();
    // The help text's own font size follows the zoom steps.
    if (platform::Form::find_form(QStringLiteral("vqmhelp_form")))
        help::vqmhelp_form().initialize_vqmhelp();
    if (main)
        main->gezoomed_tonen_op_mnu(false);
    return true;
}

void instellen_gezoomed_volgens_instelling_in_registry()
{
    services::gezoomed_aantalkeren = read_stored_zoom_count();
    const int percent = restore_percent(services::gezoomed_aantalkeren);
    if (percent != 100)
        zoom(percent, false);
    else if (Tvelmomnu_form *main =
                 qobject_cast<Tvelmomnu_form *>(platform::Form::find_form(QStringLiteral("velmomnu_form"))))
        main->gezoomed_tonen_op_mnu(false);
}

} // namespace velmo::shell
