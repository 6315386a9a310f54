#include "transformer/ui/velmou3_converter.h"

#include "dialogs/ui/panels/converter_panel.h"
#include "dialogs/ui/help_notes_popup.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/ui/controls.h"
#include "platform/ui/floating_panel.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou3_form.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <utility>

namespace velmo::transformer {

namespace {

std::function<bool(bool tips)> &tips_aanuit()
{
    static std::function<bool(bool tips)> installed;
    return installed;
}

// A checkable item that runs the main window's switch of the tips (true) or notices (false).
QAction *switch_item(Tvelmou3_form &form, QMenu *menu, const char *name, const QString &dutch, bool tips)
{
    auto *item = new QAction(dutch, &form);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    menu->addAction(item);
    QObject::connect(item, &QAction::triggered, &form, [tips] {
        if (tips_aanuit())
            tips_aanuit()(tips);
    });
    return item;
}

// The converter works on the outgoing zuded's voltage; a single-phase station feeds its loads
// between phase and neutral, so one phase converts on the star voltage.
engineering::ToolCircuit station_circuit()
{
    const model::DataModel &m = model::data_model();
    const double u = m.basis_geg_afgaand.Unet;
    const bool three = m.basis_geg_trafo.fasen_is_3;
    return {three ? u : u / 1.73205080756888, three, true};
}

} // namespace

void PAB_opentoolClick(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    ui.GB_omrekeningstool->move(form.pixels(347), form.pixels(415));
    ui.GB_omrekeningstool->show();
    ui.GB_omrekeningstool->raise();
    ui.P_omrekentool->take_load({.cosinus = ui.E_cosphi_gewenst->text(), .kw = ui.E_kw->text()});
}

void install_velmou3_converter(Tvelmou3_form &form)
{
    Ui::velmou3_form &ui = form.ui();
    Tvelmou3_form *f = &form;
    // The station's converter works on its outgoing voltage and offers no impedance.
    ui.P_omrekentool->use_circuit(station_circuit);
    ui.P_omrekentool->hide_impedance();
    platform::make_floating_panel(ui.GB_omrekeningstool, ui.L_tool_ukuntditpanelverplaatsenmetdemuis);
    ui.GB_omrekeningstool->resize(ui.GB_omrekeningstool->sizeHint());
    form.on_click(ui.Image10, [f] { f->ui().GB_omrekeningstool->hide(); });
    auto *menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("PAB_popupactionbar"));
    menu->addAction(ui.PAB_opentool);
    QObject::connect(ui.PAB_opentool, &QAction::triggered, &form, [f] { PAB_opentoolClick(*f); });
    // The tips and notices switches of the main window, ticked as they stand in this session.
    menu->addSeparator();
    QAction *tips = switch_item(form, menu, "PAB_tipsonoff", QStringLiteral("Tips wel/niet tonen"), true);
    QAction *notices = switch_item(form, menu, "PAB_meldingenonoff", QStringLiteral("Meldingen wel/niet tonen"), false);
    QObject::connect(menu, &QMenu::aboutToShow, &form, [tips, notices] {
        tips->setChecked(model::tips_worden_getoond_in_deze_sessie);
        notices->setChecked(model::meldingen_worden_getoond_in_deze_sessie);
    });
    // The project's note pads.
    menu->addSeparator();
    for (const auto &[pad, item] : {std::pair{1, form.ui().PMNU_notitieblok1}, std::pair{2, form.ui().PMNU_notitieblok2}}) {
        menu->addAction(item);
        QObject::connect(item, &QAction::triggered, &form, [pad] { dialogs::open_project_note_pad(pad); });
    }
    platform::set_popup_menu(&form, menu);
}

void installeer_tips_aanuit_u3(std::function<bool(bool tips)> aanuit) { tips_aanuit() = std::move(aanuit); }

} // namespace velmo::transformer
