#include "transformer/ui/station_diagram.h"

#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou3_form.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmo::transformer {

namespace {

// Design-pixel places on the diagram panel: transformers stand right to left from transformer
// 1, generators left to right after them.
constexpr int trafo_x1 = 200, trafo_step = 60, trafo_y = 34, trafo_w = 40, trafo_h = 56;
constexpr int gen_x1 = 280, gen_step = 46, gen_y = 40, gen_w = 40, gen_h = 40;
constexpr int ms_busbar_y = 20, ls_busbar_y = 136, gensub_y = 112, bar_h = 5;

int trafo_x(int k) { return trafo_x1 - (k - 1) * trafo_step; }
int gen_x(int g) { return gen_x1 + (g - 1) * gen_step; }

QWidget *part(Tvelmou3_form &form, const QString &name) { return form.require<QWidget>(name); }
void place(Tvelmou3_form &form, const QString &name, int x, int y, int w, int h)
{
    part(form, name)->setGeometry(form.pixels(x), form.pixels(y), form.pixels(w), form.pixels(h));
}
void vis(Tvelmou3_form &form, const QString &name, bool on) { part(form, name)->setVisible(on); }
void symbol(Tvelmou3_form &form, const QString &name, const char *kind)
{
    form.require<DiagramSymbol>(name)->set_symbol(QString::fromLatin1(kind));
}

int aantal_trafos_getekend()
{
    const model::DataModel &m = model::data_model();
    if (!engineering::er_is_een_trafo_u3())
        return 0;
    return std::clamp(int(m.rail.aantal_trafos), 1, 4);
}

int aantal_generatoren_getekend()
{
    return model::project_globals().trafoform_generator_is_actief == 1 ? std::clamp(int(model::data_model().rail.aantal_generators), 0, 6)
                                                                      : 0;
}

} // namespace

DiagramSymbol::DiagramSymbol(QWidget *parent) : QWidget(parent) {}

void DiagramSymbol::set_symbol(const QString &symbol)
{
    symbol_ = symbol;
    update();
}

void DiagramSymbol::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
    const double cx = r.center().x();
    if (symbol_ == QLatin1String("trafo") || symbol_ == QLatin1String("trafo_dc")) {
        // Two overlapping windings, with their connections above and below.
        const double d = std::min(r.width(), r.height() * 0.42);
        const QRectF top(cx - d / 2, r.top() + r.height() * 0.12, d, d);
        const QRectF bottom = top.translated(0, d * 0.6);
        p.drawEllipse(top);
        p.drawEllipse(bottom);
        p.drawLine(QPointF(cx, r.top()), QPointF(cx, top.top()));
        p.drawLine(QPointF(cx, bottom.bottom()), QPointF(cx, r.bottom()));
        if (symbol_ == QLatin1String("trafo_dc"))
            p.drawText(bottom, Qt::AlignCenter, QStringLiteral("="));
    } else if (symbol_ == QLatin1String("generator") || symbol_ == QLatin1String("generator_dc") ||
               symbol_ == QLatin1String("motor")) {
        const double d = std::min(r.width(), r.height()) * 0.8;
        const QRectF circle(cx - d / 2, r.top(), d, d);
        p.drawEllipse(circle);
        p.drawLine(QPointF(cx, circle.bottom()), QPointF(cx, r.bottom()));
        const QString text = symbol_ == QLatin1String("motor") ? QStringLiteral("M") :
                             symbol_ == QLatin1String("generator") ? QStringLiteral("G~") : QStringLiteral("G=");
        p.drawText(circle, Qt::AlignCenter, text);
    } else if (symbol_ == QLatin1String("supply") || symbol_ == QLatin1String("load")) {
        // A converter (PV or UPS): a square with its diagonal, = above and ~ below.
        const double d = std::min(r.width(), r.height()) * 0.8;
        const QRectF box(cx - d / 2, r.top(), d, d);
        p.drawRect(box);
        p.drawLine(box.bottomLeft(), box.topRight());
        if (symbol_ == QLatin1String("supply")) {
            p.drawText(QRectF(box.left(), box.top(), d / 2, d / 2), Qt::AlignCenter, QStringLiteral("="));
            p.drawText(QRectF(box.center().x(), box.center().y(), d / 2, d / 2), Qt::AlignCenter, QStringLiteral("~"));
        }
        p.drawLine(QPointF(cx, box.bottom()), QPointF(cx, r.bottom()));
    } else if (symbol_ == QLatin1String("capacitor")) {
        const double y = r.center().y();
        p.drawLine(QPointF(cx, r.top()), QPointF(cx, y - 3));
        p.drawLine(QPointF(r.left(), y - 3), QPointF(r.right(), y - 3));
        p.drawLine(QPointF(r.left(), y + 3), QPointF(r.right(), y + 3));
        p.drawLine(QPointF(cx, y + 3), QPointF(cx, r.bottom()));
    } else if (symbol_ == QLatin1String("breaker")) {
        // A circuit breaker on its connection: a cross on the line.
        const double y = r.center().y(), d = std::min(r.width(), r.height()) * 0.3;
        p.drawLine(QPointF(cx, rect().top()), QPointF(cx, rect().bottom()));
        p.drawLine(QPointF(cx - d, y - d), QPointF(cx + d, y + d));
        p.drawLine(QPointF(cx - d, y + d), QPointF(cx + d, y - d));
    } else {
        // A zuded: a straight connection.
        p.drawLine(QPointF(cx, rect().top()), QPointF(cx, rect().bottom()));
    }
}

void zet_images_trafo(Tvelmou3_form &form)
{
    const model::DataModel &m = model::data_model();
    const model::ProjectGlobals &g = model::project_globals();
    int n = aantal_trafos_getekend();
    const bool ms = g.trafoform_MS_is_actief == 1;
    const bool per_trafo = m.rail.trafovelmo_berekenen_per_een_trafo;
    form.ui().CB_trafovelmo_berekenen_per_een_trafo1->setVisible(n > 1);
    // The same choice again in the diagram, beside the parallel label under the busbar.
    form.ui().CB_trafovelmo_berekenen_per_een_trafo2->setVisible(n > 1);
    place(form, QStringLiteral("CB_trafovelmo_berekenen_per_een_trafo2"), 330, ls_busbar_y + 100, 226, 18);
    form.ui().L_aantal_trafos1->setVisible(n > 1 && per_trafo);
    // The transformer is left out when it would not transform.
    const bool overgeslagen = n > 0 && std::abs(m.basis_geg_trafo.Unet - m.basis_geg_MS.Unet) < 1;
    if (overgeslagen && !ms && aantal_generatoren_getekend() == 0)
        engineering::meld(engineering::kind_warning, QString(),
                          engineering::bericht_teksten(u"transformer.velmou3.trafo_overgeslagen"));
    for (int k = 1; k <= 4; ++k) {
        const QString nr = QString::number(k);
        const bool shown = k <= n;
        vis(form, QStringLiteral("IMG_trafo") + nr, shown && !overgeslagen);
        vis(form, QStringLiteral("IMG_velmo") + nr, shown);
        symbol(form, QStringLiteral("IMG_trafo") + nr, m.basis_geg_trafo.acdc_is_ac ? "trafo" : "trafo_dc");
        place(form, QStringLiteral("IMG_trafo") + nr, trafo_x(k), trafo_y, trafo_w, trafo_h);
        place(form, QStringLiteral("IMG_velmo") + nr, trafo_x(k), trafo_y + trafo_h, trafo_w, ls_busbar_y - trafo_y - trafo_h);
    }
    // The low-voltage protection of the transformers sits on the first transformer's zuded.
    vis(form, QStringLiteral("IMG_trafoautomaatsecundair"), n > 0);
    place(form, QStringLiteral("IMG_trafoautomaatsecundair"), trafo_x(1), ls_busbar_y - 22, trafo_w, 20);
    vis(form, QStringLiteral("IMG_MS_automaat"), n > 0 && ms);
    place(form, QStringLiteral("IMG_MS_automaat"), trafo_x1, 0, trafo_w, ms_busbar_y);
    vis(form, QStringLiteral("P_ms_busbar"), n > 0 && ms);
    const int ms_left = trafo_x(std::max(n, 1)) + trafo_w / 2 - 10;
    place(form, QStringLiteral("P_ms_busbar"), ms_left, ms_busbar_y, trafo_x1 + trafo_w / 2 + 10 - ms_left, bar_h);
    vis(form, QStringLiteral("IMG_MSvelmo_visible_als_MS_nietzichtbaar"), n > 0 && !ms);
    place(form, QStringLiteral("IMG_MSvelmo_visible_als_MS_nietzichtbaar"), trafo_x1, 4, trafo_w, trafo_y - 4);
    vis(form, QStringLiteral("L_trafosparallel"), n >= 2 && !per_trafo);
    place(form, QStringLiteral("L_trafosparallel"), 4, ls_busbar_y + 100, 320, 18);
    zet_images_generators(form);
}

void zet_images_generators(Tvelmou3_form &form)
{
    model::DataModel &m = model::data_model();
    model::ProjectGlobals &g = model::project_globals();
    engineering::stel_aantal_generatoren_vast();
    const int gen = aantal_generatoren_getekend();
    if (gen < 2)
        g.trafoform_gensub_is_actief = 0;
    if (gen >= 1)
        m.rail.k_faktor_trafo = 1;
    const bool gensub = g.trafoform_gensub_is_actief == 1 && gen > 1;
    form.ui().B_set_gensub->setVisible(g.trafoform_generator_is_actief == 1 && gen > 1);
    for (int k = 1; k <= 6; ++k) {
        const QString nr = QString::number(k);
        const bool shown = k <= gen;
        const bool pv = m.rail.Generator_is_pv[k];
        vis(form, QStringLiteral("IMG_generator") + nr, shown);
        vis(form, QStringLiteral("IMG_velmo_g") + nr, shown);
        symbol(form, QStringLiteral("IMG_generator") + nr,
               pv ? "supply" : m.basis_geg_generator[1].acdc_is_ac ? "generator" : "generator_dc");
        place(form, QStringLiteral("IMG_generator") + nr, gen_x(k), gen_y, gen_w, gen_h);
        const int bar = gensub ? gensub_y : ls_busbar_y;
        place(form, QStringLiteral("IMG_velmo_g") + nr, gen_x(k), gen_y + gen_h, gen_w, bar - gen_y - gen_h);
        form.require<QLabel>(QStringLiteral("L_generator_kVA") + nr)
            ->setText((pv ? QStringLiteral("PV/UPS ") : QStringLiteral("Gen. ")) + nr);
    }
    vis(form, QStringLiteral("P_gensub_busbar"), gensub);
    vis(form, QStringLiteral("IMG_velmo_gensub"), gensub);
    place(form, QStringLiteral("P_gensub_busbar"), gen_x(1) + gen_w / 2 - 10, gensub_y, std::max(gen - 1, 1) * gen_step + 20, bar_h);
    place(form, QStringLiteral("IMG_velmo_gensub"), gen_x(1), gensub_y + bar_h, gen_w, ls_busbar_y - gensub_y - bar_h);

    // The main busbar reaches from the leftmost transformer to the last generator.
    const int n = aantal_trafos_getekend();
    const bool per_trafo = m.rail.trafovelmo_berekenen_per_een_trafo;
    // It starts far enough left to carry the coupled calculations below it.
    const int left = std::min(n > 0 ? trafo_x(n) + trafo_w / 2 - 10 : gen_x(1) + gen_w / 2 - 10, 40);
    const int right = gen > 0 ? gen_x(gen) + gen_w / 2 + 10 : trafo_x1 + trafo_w / 2 + 10;
    vis(form, QStringLiteral("P_ls_busbar"), n == 1 || (n > 0 && !per_trafo) || gen > 0);
    place(form, QStringLiteral("P_ls_busbar"), left, ls_busbar_y, std::max(right, 360) - left, bar_h);
}

void zet_images_velmos_verbonden_modulen(Tvelmou3_form &form)
{
    const model::DataModel &m = model::data_model();
    const model::ProgramState &ps = model::program_state();
    vis(form, QStringLiteral("P_afgaand_verbonden"), ps.trafomodule_verbonden_afgaand);
    vis(form, QStringLiteral("P_stamvelmo_verbonden"), ps.trafomodule_verbonden_stamvelmo[0]);
    vis(form, QStringLiteral("P_netwerk_bedekking"), ps.trafomodule_verbonden_netwerk);
    symbol(form, QStringLiteral("IMG_verbruiker_u1"), model::is_motor(m.schakeling_afgaand) ? "motor" : "load");
    place(form, QStringLiteral("P_afgaand_verbonden"), 20, ls_busbar_y + bar_h, 100, 90);
    place(form, QStringLiteral("P_stamvelmo_verbonden"), 130, ls_busbar_y + bar_h, 100, 90);
    place(form, QStringLiteral("P_netwerk_bedekking"), 240, ls_busbar_y + bar_h, 100, 90);
    const bool condensator = engineering::er_is_een_trafo_u3() && m.basis_geg_trafo.cosphi - m.rail.cosphi_installatie > 0.0001;
    vis(form, QStringLiteral("IMG_condensator"), condensator);
    place(form, QStringLiteral("IMG_condensator"), 350, ls_busbar_y + bar_h, 30, 50);
}

} // namespace velmo::transformer
