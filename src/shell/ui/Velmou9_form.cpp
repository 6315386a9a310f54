#include "shell/ui/Velmou9_form.h"

#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "shell/ui/overall_scheme_drawing.h"
#include "texts/ui/window_texts.h"
#include "transformer/ui/velmou3_form.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "ui_Velmou9_form.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace velmo::shell {

namespace {

QPointer<TVelmou9_form> &velmou9_pointer()
{
    static QPointer<TVelmou9_form> form;
    return form;
}

// The page of the single zuded's result window that shows the high-voltage zuded.
constexpr int pagina_hoogspanningsvelmo = 4;

// The transformer window opened with its medium-voltage part in a known state: the window's
// own switch toggles, so the flag is set to the opposite first.
void open_trafo_met_ms(bool ms_aan)
{
    // The medium-voltage part feeds the station's impedances, which a list run on its worker
    // reads: refused before anything is switched.
    if (files::project_wacht_op_berekening())
        return;
    transformer::start_trafo(true, false);
    model::project_globals().trafoform_MS_is_actief = ms_aan ? 0 : 1;
    transformer::velmou3_form().B_activeer_hvClick();
}

} // namespace

TVelmou9_form::TVelmou9_form(QWidget *parent)
    : Form(QStringLiteral("Velmou9_form"), parent), ui(std::make_unique<Ui::Velmou9_form>())
{
    setup_ui(*ui);
    setModal(false);
    // The drawing labels stand at their places in the picture.
    ui->P_schema->setFixedSize(pixels(OverallSchemeDrawing::design_width), pixels(OverallSchemeDrawing::design_height));
    const struct {
        QLabel *label;
        int x, y, w, h;
        Qt::Alignment align;
    } places[] = {
        {ui->L_fromtrafo, 4, 2, 176, 36, Qt::AlignLeft | Qt::AlignBottom},
        {ui->L_totrafo, 196, 2, 180, 36, Qt::AlignRight | Qt::AlignBottom},
        {ui->L_HSbusbar, 150, 70, 226, 34, Qt::AlignLeft | Qt::AlignTop},
        {ui->L_LSbusbar, 150, 246, 226, 34, Qt::AlignLeft | Qt::AlignTop},
        {ui->L_substation, 180, 282, 196, 34, Qt::AlignLeft | Qt::AlignBottom},
        {ui->L_actualload, 180, 318, 196, 34, Qt::AlignLeft | Qt::AlignTop},
    };
    for (const auto &place : places) {
        place.label->setGeometry(pixels(place.x), pixels(place.y), pixels(place.w), pixels(place.h));
        place.label->setAlignment(place.align);
    }
    // Enter opens nothing here, whichever button has the focus.
    set_key_preview(true);
    on_key([](QKeyEvent &event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; });
    on_click(ui->B_MS, [this] { B_MSClick(); });
    on_click(ui->B_HS_velmo, [this] { B_HS_velmoClick(); });
    on_click(ui->B_LS_extravelmo, [this] { B_LS_extravelmoClick(); });
    on_click(ui->B_LS_velmo, [this] { B_LS_velmoClick(); });
    on_click(ui->B_more_info, [this] { B_more_infoClick(); });
}

TVelmou9_form::~TVelmou9_form() = default;

void TVelmou9_form::B_MSClick() { open_trafo_met_ms(true); }

void TVelmou9_form::B_HS_velmoClick() { open_trafo_met_ms(false); }

void TVelmou9_form::B_LS_extravelmoClick()
{
    // Calculate is refused while a list run goes on: the extra cables are left as they are.
    if (files::project_wacht_op_berekening())
        return;
    model::DataModel &m = model::data_model();
    zuded::maak_u14_GeschiktVoor_u1_ipv_u4_u5(1, m.basis_geg_afgaand, m.schakeling_afgaand,
                                             model::program_state().trafomodule_verbonden_afgaand, 0);
    zuded::velmou1_form().B_calculateClick();
}

void TVelmou9_form::B_LS_velmoClick() { zuded::toon_velmou1(); }

void TVelmou9_form::B_more_infoClick()
{
    // The basic display level is raised for the details, which a list run on its worker reads:
    // refused then before the page is chosen.
    if (model::program_state().advanced_version_advancedmode == 0 && files::project_wacht_op_berekening())
        return;
    zuded::Velmou12_form().kies_pagina(pagina_hoogspanningsvelmo);
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    // The high-voltage results need more than the basic display level shows.
    if (model::program_state().advanced_version_advancedmode == 0)
        zuded::set_advanced_u1(zuded_window, 1, false);
    zuded_window.ui().B_more_info->click();
}

TVelmou9_form &Velmou9_form()
{
    QPointer<TVelmou9_form> &form = velmou9_pointer();
    if (!form) {
        form = new TVelmou9_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Velmou9_form() { delete velmou9_pointer().data(); }

void toon_velmou9()
{
    model::project_globals().laatste_form_dat_aktief_was = 0;
    TVelmou9_form &form = Velmou9_form();
    // The explanations show whole in the language of the moment.
    form.adjustSize();
    form.show();
    form.raise();
    form.activateWindow();
}

} // namespace velmo::shell
