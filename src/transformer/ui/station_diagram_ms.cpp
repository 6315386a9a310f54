// The medium-voltage part of the one-line diagram beside its pictures: the busbar's voltage,
// fault and rated current on the left, the zuded and its device on the right, and the
// connection that leaves the busbar for an external load. Their values come from the last
// medium-voltage sizing, the same results the window's medium-voltage panel shows.
#include "transformer/ui/station_diagram.h"

#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "services/number_text.h"
#include "transformer/station_zuded_results.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou3_form.h"

#include <QLabel>

#include <algorithm>
#include <initializer_list>

namespace velmo::transformer {

namespace {

// Design pixels: two rows of texts at the height of the ring and of the device, left of the
// ring and right of it, and the external connection reaching up from the busbar.
constexpr int ms_rij1_y = 2, ms_rij2_y = 18, ms_rij_h = 16;
constexpr int ms_links_x = 4, ms_rechts_x = 274, ms_automaat_label_x = 244;
constexpr int extern_top = 2, extern_h = 32, extern_marge = 12;

// The busbar the external connection hangs from; the diagram's busbar ends there.
constexpr double extern_drempel_va = 0.0001;

QString ms_getal(double value) { return services::double_to_label(value, false, false, 0, 0).trimmed(); }
QString ms_getal_1(double value) { return services::double_to_label(value, false, false, 0, 1).trimmed(); }

// Lays labels out side by side from x, each as wide as its text; returns where the row ends.
int ms_rij(Tvelmou3_form &form, int x, int y, std::initializer_list<QLabel *> labels)
{
    for (QLabel *label : labels) {
        const int w = form.design(label->fontMetrics().horizontalAdvance(label->text())) + 8;
        label->setGeometry(form.pixels(x), form.pixels(y), form.pixels(w), form.pixels(ms_rij_h));
        if (!label->text().isEmpty())
            x += w;
    }
    return x;
}

bool er_is_een_externe_verbinding() { return model::data_model().rail.MVA_external > extern_drempel_va; }

constexpr QLabel *Ui::velmou3_form::*ms_labels[] = {
    &Ui::velmou3_form::L_MS_automaat,        &Ui::velmou3_form::L_MS_automaat2,      &Ui::velmou3_form::L_ms_kortsluitstroombusbar,
    &Ui::velmou3_form::L_ms_nenstroombusbar, &Ui::velmou3_form::L_K_ms,              &Ui::velmou3_form::L_ms_spanningbusbar,
    &Ui::velmou3_form::L_doorsnede_MSvelmo,  &Ui::velmou3_form::L_MS_du_over_velmo, &Ui::velmou3_form::L_ItrafoMSvelmo};

} // namespace

void zet_ms_diagram_visible(Tvelmou3_form &form, bool on)
{
    for (QLabel *Ui::velmou3_form::*label : ms_labels)
        (form.ui().*label)->setVisible(on);
    form.ui().P_external->setVisible(on);
    const bool extern_aan = on && er_is_een_externe_verbinding();
    for (QWidget *part : std::initializer_list<QWidget *>{form.ui().IMG_external_verbinding_automaat, form.ui().IMG_external_verbinding_erboven,
                                                          form.ui().IMG_external_verbinding_erachter, form.ui().L_MS_automaat_external,
                                                          form.ui().L_doorsnede_MSvelmo_external})
        part->setVisible(extern_aan);
    // The external connection lengthens the busbar.
    zet_images_generators(form);
}

int plaats_ms_diagram(Tvelmou3_form &form, int ms_right)
{
    Ui::velmou3_form &ui = form.ui();
    ms_rij(form, ms_links_x, ms_rij1_y, {ui.L_ms_spanningbusbar, ui.L_K_ms});
    ms_rij(form, ms_links_x, ms_rij2_y, {ui.L_ms_kortsluitstroombusbar, ui.L_ms_nenstroombusbar});
    const int rij1_eind = ms_rij(form, ms_rechts_x, ms_rij1_y, {ui.L_doorsnede_MSvelmo, ui.L_MS_du_over_velmo, ui.L_ItrafoMSvelmo});
    const int rij2_eind = ms_rij(form, ms_automaat_label_x, ms_rij2_y, {ui.L_MS_automaat, ui.L_MS_automaat2});
    if (ui.IMG_external_verbinding_automaat->isHidden())
        return ms_right;
    // The device on the busbar, its zuded going up and then away to the external load.
    const int x = std::max({ms_right + extern_marge, rij1_eind + extern_marge, rij2_eind + extern_marge});
    const auto zet = [&form](QWidget *part, int px, int py, int pw, int ph) {
        part->setGeometry(form.pixels(px), form.pixels(py), form.pixels(pw), form.pixels(ph));
    };
    zet(ui.IMG_external_verbinding_erachter, 20, 0, 30, 10);
    zet(ui.IMG_external_verbinding_erboven, 0, 0, 40, extern_h / 2);
    zet(ui.IMG_external_verbinding_automaat, 0, extern_h / 2, 40, extern_h / 2);
    const int tekst_x = 54;
    int breed = 0;
    for (QLabel *label : {ui.L_doorsnede_MSvelmo_external, ui.L_MS_automaat_external})
        breed = std::max(breed, form.design(label->fontMetrics().horizontalAdvance(label->text())) + 8);
    zet(ui.L_doorsnede_MSvelmo_external, tekst_x, 0, breed, ms_rij_h);
    zet(ui.L_MS_automaat_external, 44, extern_h / 2, breed + tekst_x - 44, ms_rij_h);
    zet(ui.P_external, x, extern_top, tekst_x + breed, extern_h);
    return x + 20 + 10;
}

void zet_ms_diagram_resultaten(Tvelmou3_form &form)
{
    const MsZudedResultaat &ms = station_zuded_resultaat().ms;
    Ui::velmou3_form &ui = form.ui();
    const QString m = QStringLiteral(" ?");
    const QString automaat = ms.zekering ? ms_getal(*ms.zekering) + QStringLiteral(" A") : m;
    ui.L_MS_automaat->setText(automaat);
    ui.L_MS_automaat_external->setText(automaat);
    ui.L_MS_automaat2->setText(ms.I2_tekst.value_or(QString()));
    ui.L_MS_du_over_velmo->setText(ms.du_over_velmo ? QStringLiteral("dU = ") + ms_getal(*ms.du_over_velmo) + QStringLiteral(" %") : QString());
    ui.L_K_ms->setText(ms.stootfaktor ? QStringLiteral("\u0198 = ") + ms_getal(*ms.stootfaktor) : QString());
    // The medium-voltage zuded's largest current is what its devices must break: rounded up.
    ui.L_ms_kortsluitstroombusbar->setText(
        ms.ik ? QStringLiteral("Ik = ") + services::double_to_label_naar_boven(*ms.ik / 1000, false, 0, 1).trimmed()
                    + QStringLiteral(" kA")
              : m);
    ui.L_ms_nenstroombusbar->setText(ms.nom_stroom ? QStringLiteral("In = ") + ms_getal_1(*ms.nom_stroom) + QStringLiteral(" A") : QString());
    ui.L_ItrafoMSvelmo->setText(ms.nom_stroom ? QStringLiteral("Ib = ") + ms_getal(*ms.nom_stroom) + QStringLiteral(" A ") : QString());
    const QString doorsnede = ms.doorsnede ? ms.doorsnede->trimmed() + QStringLiteral(" [") +
                                                 model::conductor_tables().sizes.mm2AWG_caption + QLatin1Char(']')
                                           : QStringLiteral("---");
    QLabel *label = ui.L_doorsnede_MSvelmo;
    label->setText(doorsnede);
    label->setToolTip(ms.doorsnede_hint.value_or(QString()));
    ui.L_doorsnede_MSvelmo_external->setText(doorsnede);
    // Longer texts move the external connection along.
    zet_images_generators(form);
}

void zet_ms_spanning_label(Tvelmou3_form &form, const QString &kv)
{
    Ui::velmou3_form &ui = form.ui();
    ui.L_ms_spanningbusbar->setText(kv + QStringLiteral(" kV"));
    ui.L_primkanttrafo_inplaatje->setText(kv.trimmed() + QStringLiteral(" kV"));
}

} // namespace velmo::transformer
