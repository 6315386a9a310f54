#include "transformer/ui/station_paramset.h"

#include "engineering/shared_settings.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_coupling.h"
#include "engineering/zuded_predicates.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "platform/ui/busy_cursor.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "transformer/generator_slots.h"
#include "transformer/ui/station_diagram.h"
#include "transformer/ui/velmou31_form.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou31_form.h"
#include "ui_velmou3_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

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

namespace {

// A stored set makes the shown transformer zuded size a guess until the next calculation.
void markeer_doorsnede_als_oud(Tvelmou3_form &window)
{
    QLabel *label = window.ui().L_doorsnede_trafovelmo;
    if (engineering::check_vraagteken(label->text()))
        label->setText(label->text() + QStringLiteral(" ?"));
}

// "Generator 2 ..." or "PV/UPS 2 ..." in the current language.
QString generator_kop(int g, const char *kop)
{
    const bool pv = model::data_model().rail.Generator_is_pv[g];
    return u31_tekst(kop, {pv ? QStringLiteral("PV/UPS") : QStringLiteral("Generator"), QString::number(g)});
}

} // namespace

bool doe_B_edit_MS_paramsetClick(Tvelmou3_form &window, unsigned hidden)
{
    window.zet_hints(false);
    const bool stored = edit_station_paramset({ms_place(), 31, u31_tekst("transformer.velmou31.caption_ms"),
                                               u31_tekst("transformer.velmou31.heading_ms"), hidden});
    if (stored) {
        window.zet_MS_controls_in_form();
        window.ui().B_calculate->setFocus();
        markeer_doorsnede_als_oud(window);
        check_doeGeenKortsluitberekening_versus_trafomodule_verbonden(window);
    }
    return stored;
}

bool doe_B_edit_trafo_paramsetClick(Tvelmou3_form &window, int code, const QString &heading, unsigned hidden)
{
    const bool stored = edit_station_paramset(
        {code == 35 ? gensub_place() : trafo_place(), code, u31_tekst("transformer.velmou31.caption"), heading, hidden});
    if (stored) {
        zet_generatorspanning_gelijkaan_trafospanning();
        engineering::maak_type_backup_afgaande_beveiliging_gelijk_aan_trafobeveiliging();
        zet_images_trafo(window);
        zet_images_generators(window);
        window.zet_trafo_controls_in_form();
        window.zet_railsysteem_in_form();
        window.ui().B_calculate->setFocus();
        markeer_doorsnede_als_oud(window);
        check_doeGeenKortsluitberekening_versus_trafomodule_verbonden(window);
    }
    return stored;
}

bool doe_B_edit_Generator_paramset(Tvelmou3_form &window, bool alle, int g, const char *kop, unsigned hidden)
{
    if (g < 1 || g > model::max_generator)
        return false;
    model::DataModel &m = model::data_model();
    const int spanning_voor = m.basis_geg_generator[g].Unet;
    const bool stored = edit_station_paramset({generator_place(g), 33, QString(), generator_kop(g, kop), hidden});
    if (stored) {
        // The generators feed the busbar: their voltage is the station's voltage.
        if (m.basis_geg_generator[g].Unet != spanning_voor) {
            model::toon_melding(model::NoticeFlag::getoond_generatorspanninggewijzigd_dusookrail,
                                services::catalogue_message(u"transformer.velmou3.generatorspanning_gewijzigd"));
            engineering::zet_alle_spanningen_gelijk_nieuw(3305, m.basis_geg_u31, m.schakeling_u31);
        }
        if (alle)
            for (int k = 1; k <= model::max_generator; ++k)
                if (k != g) {
                    m.basis_geg_generator[k] = m.basis_geg_generator[g];
                    m.zlk_generator[k] = m.zlk_generator[g];
                    m.zlk_generator_r2[k] = m.zlk_generator_r2[g];
                    m.schakeling_generator[k] = m.schakeling_generator[g];
                    m.schakeling_generator_r2[k] = m.schakeling_generator_r2[g];
                }
        window.zet_railsysteem_in_form();
    }
    // Also after Cancel: the set may have been switched off before, while coupled.
    check_doeGeenKortsluitberekening_versus_trafomodule_verbonden(window);
    return stored;
}

void check_doeGeenKortsluitberekening_versus_trafomodule_verbonden(Tvelmou3_form &window)
{
    const platform::BusyCursor busy;
    model::DataModel &m = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    model::ProgramState &ps = model::program_state();
    int uit = 0;
    if (g.trafoform_trafo_is_actief == 1)
        uit += m.basis_geg_trafo.doeGeenKortsluitberekening ? 1 : 0;
    else if (g.trafoform_gensub_is_actief == 1)
        uit += m.basis_geg_gensub.doeGeenKortsluitberekening ? 1 : 0;
    else
        uit += m.basis_geg_generator[engineering::eerste_generator()].doeGeenKortsluitberekening ? 1 : 0;
    if (g.trafoform_MS_is_actief == 1 && m.basis_geg_MS.doeGeenKortsluitberekening)
        ++uit;
    if (uit == 0)
        return;
    const bool stam = std::any_of(ps.trafomodule_verbonden_stamvelmo.begin(), ps.trafomodule_verbonden_stamvelmo.end(),
                                  [](bool on) { return on; });
    const bool afgaand = ps.trafomodule_verbonden_afgaand, netwerk = ps.trafomodule_verbonden_netwerk;
    if (afgaand || stam || netwerk) {
        const QString slot = uit >= 2 ? services::catalogue_text(u"transformer.velmou3.kortsluiting_overal_uit", services::taal)
                                      : QStringLiteral(".");
        services::toon_bericht(u"transformer.velmou3.verbonden_zonder_kortsluiting", {slot});
    }
    if (afgaand)
        engineering::do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
    if (stam)
        engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, -1);
    if (netwerk)
        engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
    m.basis_geg_MS.doeGeenKortsluitberekening = true;
    m.basis_geg_trafo.doeGeenKortsluitberekening = true;
    for (int k = 1; k <= model::max_generator; ++k)
        m.basis_geg_generator[k].doeGeenKortsluitberekening = true;
    m.basis_geg_gensub.doeGeenKortsluitberekening = true;
    window.zet_verbonden_componenten();
    const KoppelingGevolgen &gevolgen = koppeling_gevolgen();
    if (gevolgen.toon_in_hoofdvenster)
        gevolgen.toon_in_hoofdvenster();
    if (afgaand && gevolgen.afgaand_gewijzigd)
        gevolgen.afgaand_gewijzigd(false);
}

} // namespace velmo::transformer
