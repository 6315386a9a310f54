#include "transformer/ui/station_paramset.h"

#include "dialogs/ui/Edit_generator_al_form.h"
#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "engineering/engine_message.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "model/project_globals.h"
#include "platform/ui/busy_cursor.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "transformer/ui/station_diagram.h"
#include "transformer/ui/velmou31_form.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou31_form.h"
#include "ui_velmou3_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace velmo::transformer {

namespace {


QList<QWidget *> sections(Tvelmou31_form &form, unsigned which)
{
    Ui::velmou31_form &ui = form.ui();
    const struct {
        unsigned bit;
        QWidget *panel;
    } panels[] = {{sectie_konstruktie, ui.P_velmo_konstruktie}, {sectie_ligging, ui.P_velmo_ligging},
                  {sectie_params, ui.P_velmo_params},           {sectie_schakeling, ui.P_schakeling},
                  {sectie_basis, ui.P_basis_geg},               {sectie_imexport, ui.P_imexport}};
    QList<QWidget *> found;
    for (const auto &p : panels)
        if (which & p.bit)
            found.append(p.panel);
    return found;
}

// The sub-distribution's group name in the current language.
QString groep_naam()
{
    const model::lijst31 &rail = model::data_model().rail;
    for (int g = 1; g <= 6; ++g)
        if (rail.kVA_generator[g] > 0 && !rail.Generator_is_pv[g])
            return u31_tekst("transformer.velmou31.groep_generatoren");
    return u31_tekst("transformer.velmou31.groep_pvups");
}

// The transformer zuded, low-voltage side: construction, laying and parameters.
void IMG_trafovelmoClick(Tvelmou3_form &window)
{
    window.ui().B_calculate->setFocus();
    if (edit_station_paramset({trafo_place(), 32, u31_tekst("transformer.velmou31.caption"),
                               u31_tekst("transformer.velmou31.trafovelmo_ls"), sectie_schakeling | sectie_basis | sectie_imexport}))
        window.zet_trafo_controls_in_form();
}

void IMG_trafoautomaatsecundairClick(Tvelmou3_form &window)
{
    if (edit_station_paramset({trafo_place(), 32, u31_tekst("transformer.velmou31.caption"),
                               u31_tekst("transformer.velmou31.trafobeveiliging_ls"),
                               sectie_konstruktie | sectie_ligging | sectie_params | sectie_basis | sectie_imexport})) {
        zet_images_trafo(window);
        window.zet_trafo_controls_in_form();
    }
}

void IMG_MSvelmoClick(Tvelmou3_form &window)
{
    window.zet_hints(false);
    if (edit_station_paramset({ms_place(), 31, u31_tekst("transformer.velmou31.caption_ms"), u31_tekst("transformer.velmou31.heading_ms"),
                               sectie_schakeling | sectie_basis | sectie_imexport}))
        window.zet_MS_controls_in_form();
}

// The medium-voltage protection; a fuse there often only guards the short-circuit length,
// which the notice after it points out until the user switches it off elsewhere.
void IMG_MS_automaatClick(Tvelmou3_form &window)
{
    window.zet_hints(false);
    if (edit_station_paramset({ms_place(), 31, u31_tekst("transformer.velmou31.caption_ms"), u31_tekst("transformer.velmou31.heading_ms"),
                               sectie_konstruktie | sectie_ligging | sectie_params | sectie_basis | sectie_imexport}))
        window.zet_MS_controls_in_form();
    if (model::getoond(model::NoticeFlag::getoond_ms_zekering_I2isIb) == 0 && model::is_zekering(model::data_model().schakeling_MS))
        services::toon_bericht(u"transformer.velmou31.ms_zekering");
}

void IMG_velmo_gensubClick(Tvelmou3_form &window)
{
    if (edit_station_paramset({gensub_place(), 35, u31_tekst("transformer.velmou31.caption"),
                               u31_tekst("transformer.velmou31.gensub_velmo", {groep_naam()}),
                               sectie_schakeling | sectie_basis | sectie_imexport}))
        window.zet_generator_controls_in_form();
}

// Generator n's zuded set, the word "zuded" after its name.
void IMG_velmo_gClick(Tvelmou3_form &window, int g)
{
    const QString naam = model::data_model().rail.Generator_is_pv[g] ? QStringLiteral("PV/UPS") : QStringLiteral("Generator");
    if (edit_station_paramset({generator_place(g), 33, QString(),
                               u31_tekst("transformer.velmou31.generator_velmo", {naam.trimmed(), QString::number(g)}),
                               sectie_schakeling | sectie_basis | sectie_imexport}))
        window.zet_generator_controls_in_form();
}

// A rotating generator on the low-voltage busbar opens its dialog; on the medium-voltage
// busbar the generator stands for its protection.
void IMG_generatorClick(Tvelmou3_form &window, int g)
{
    model::DataModel &m = model::data_model();
    if (m.rail.GeneratorsConnectedToMS) {
        edit_station_paramset({generator_place(g), 33, QString(), u31_tekst("transformer.velmou31.generator_beveiliging"),
                               sectie_konstruktie | sectie_ligging | sectie_params | sectie_basis | sectie_imexport});
    } else {
        if (m.rail.Generator_is_pv[g])
            return;
        const QPoint at = window.mapToGlobal(QPoint(0, 0));
        dialogs::doe_edit_generator(g, m.basis_geg_generator[g], m.zlk_generator[g], m.schakeling_generator[g], at.x(), at.y());
    }
    window.zet_generator_controls_in_form();
}

// The secondary voltage label: the transformer's base data only.
void L_trafomodule_LS_busbar_UClick(Tvelmou3_form &window)
{
    if (edit_station_paramset({trafo_place(), 32, u31_tekst("transformer.velmou31.caption"),
                               u31_tekst("transformer.velmou31.trafo_spanning"),
                               sectie_konstruktie | sectie_ligging | sectie_params | sectie_schakeling | sectie_imexport})) {
        window.zet_MS_controls_in_form();
        window.zet_railsysteem_in_form();
    }
}

} // namespace

model::FormPlace ms_place() { return {model::Place::MS, 0, true, model::UndoWindow::ms}; }
model::FormPlace trafo_place() { return {model::Place::trafo, 0, true, model::UndoWindow::trafo}; }
model::FormPlace generator_place(int generator) { return {model::Place::generator, generator, true, model::UndoWindow::generator}; }
model::FormPlace gensub_place() { return {model::Place::gensub, 0, true, model::UndoWindow::gensub}; }

QString u31_tekst(const char *key, const QStringList &arguments)
{
    return services::catalogue_text(QString::fromLatin1(key), services::taal, arguments);
}

bool edit_station_paramset(const ParamsetEdit &edit)
{
    Tvelmou31_form &form = velmou31_form();
    if (form.isVisible())
        return false;
    model::DataModel &m = model::data_model();
    model::open_parameter_form(m, model::UndoWindow::u31, edit.place);
    if (!edit.caption.isEmpty())
        form.setWindowTitle(edit.caption);
    form.ui().L_gnummer->setText(edit.heading);
    form.ui().IMG_undo->setVisible(m.undo_u31_aantal >= 2);
    form.ui().E_trajectomschrijving->clear();
    int code = edit.code;
    model::project_globals().laatste_form_dat_aktief_was = code;
    form.init_u31(code);
    model::project_globals().laatste_form_dat_aktief_was = code;
    const QList<QWidget *> hidden = sections(form, edit.hidden);
    for (QWidget *panel : hidden)
        panel->hide();
    form.adjustSize();
    const int result = form.show_modal();
    for (QWidget *panel : hidden)
        panel->show();
    if (result == platform::modal_cancel || result == platform::modal_none)
        return false;
    platform::BusyCursor busy;
    model::close_parameter_form(m, model::UndoWindow::u31, edit.place);
    return true;
}

void install_diagram_clicks(Tvelmou3_form &window)
{
    Tvelmou3_form *w = &window;
    Ui::velmou3_form &ui = window.ui();
    for (int k = 1; k <= 4; ++k)
        window.on_click(window.require<QWidget>(QStringLiteral("IMG_velmo%1").arg(k)), [w] { IMG_trafovelmoClick(*w); });
    for (int k = 1; k <= 4; ++k)
        window.on_click(window.require<QWidget>(QStringLiteral("IMG_trafo%1").arg(k)), [w] { w->ui().B_tonen_trafo_gegevens->click(); });
    for (int g = 1; g <= 6; ++g) {
        window.on_click(window.require<QWidget>(QStringLiteral("IMG_velmo_g%1").arg(g)), [w, g] { IMG_velmo_gClick(*w, g); });
        window.on_click(window.require<QWidget>(QStringLiteral("IMG_generator%1").arg(g)), [w, g] { IMG_generatorClick(*w, g); });
    }
    window.on_click(ui.IMG_velmo_gensub, [w] { IMG_velmo_gensubClick(*w); });
    window.on_click(ui.IMG_MSvelmo_visible_als_MS_nietzichtbaar, [w] { IMG_MSvelmoClick(*w); });
    window.on_click(ui.L_trafomodule_LS_busbar_U, [w] { L_trafomodule_LS_busbar_UClick(*w); });
    window.on_click(ui.L_kva_trafo, [w] { w->ui().B_resultaat_trafo->click(); });
    window.on_click(ui.IMG_MS_automaat, [w] { IMG_MS_automaatClick(*w); });
    window.on_click(ui.IMG_trafoautomaatsecundair, [w] { IMG_trafoautomaatsecundairClick(*w); });
}

} // namespace velmo::transformer
