#include "transformer/ui/station_diagram.h"

#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/supply_topology.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/veiligheidtype_lookup.h"
#include "model/conductor_tables.h"
#include "transformer/station_zuded_results.h"
#include "transformer/ui/velmou3_form.h"

#include "ui_velmou3_form.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velmo::transformer {

namespace {

// Design-pixel places on the diagram panel: transformers stand right to left from transformer
// 1, generators left to right after them. From the top: the medium-voltage ring, its device and
// busbar, the transformers with their device, zuded and switch, the low-voltage busbar; a
// generator column holds the source, its step-up link, its device and its zuded.
constexpr int trafo_x1 = 200, trafo_step = 60, trafo_y = 42, trafo_w = 40, trafo_h = 48;
constexpr int gen_x1_min = 300, gen_step = 46, gen_y = 42, gen_w = 40, gen_h = 38;
constexpr int ring_y = 4, ring_h = 14, ms_automaat_y = ring_y + ring_h, ms_busbar_y = 34, bar_h = 5;
// The panel's least size; it grows with what it shows.
constexpr int schema_w = 590, schema_h = 296, schema_marge = 8;
constexpr int doorsnede_w_max = 120;
constexpr int trafo_automaat_y = trafo_y + trafo_h, trafo_velmo_y = trafo_automaat_y + 18;
constexpr int trafo_schakelaar_y = 150, ls_busbar_y = 170;
constexpr int stepup_y = gen_y + gen_h, gen_veiligheid_y = stepup_y + 20, gen_velmo_y = gen_veiligheid_y + 18;
constexpr int gensub_y = 128, onder_rail_y = ls_busbar_y + bar_h;

int trafo_x(int k) { return trafo_x1 - (k - 1) * trafo_step; }
// The generators stand right of the transformer zuded's size label, which can be long (many
// zuded in parallel); the label's text decides where they start.
int gen_x1 = gen_x1_min;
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

// The symbol of a protection device: fuse, switch or circuit breaker.
const char *beveiliging_symbool(const model::lijst5 &device)
{
    if (model::is_zekering(device))
        return "fuse";
    if (model::is_schakelaar_of_aansluitklem(device))
        return "switch";
    return "breaker";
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

// The transformer zuded's size beside it, with room for the " ?" a changed set adds.
void plaats_doorsnede_label(Tvelmou3_form &form, int n)
{
    vis(form, QStringLiteral("L_doorsnede_trafovelmo"), n > 0);
    QLabel *doorsnede = form.ui().L_doorsnede_trafovelmo;
    // A long size (many zuded in parallel) breaks after its "+" signs onto more lines.
    doorsnede->setWordWrap(true);
    const int label_x = trafo_x(1) + trafo_w / 2 + 4;
    const int natuurlijk = form.design(doorsnede->fontMetrics().horizontalAdvance(doorsnede->text() + QStringLiteral(" ?"))) + 4;
    const int label_w = std::min(natuurlijk, doorsnede_w_max);
    const int label_h = std::max(18, form.design(doorsnede->heightForWidth(form.pixels(label_w))) + 2);
    place(form, QStringLiteral("L_doorsnede_trafovelmo"), label_x, trafo_velmo_y + 2, label_w, label_h);
    gen_x1 = std::max(gen_x1_min, n > 0 ? label_x + label_w + 6 : 0);
}

// The panel holds every part it shows, whatever the screen factor and the number of parts: its
// least size grows to the parts' extent, so the window's layout never cuts one off.
void pas_schema_aan(Tvelmou3_form &form)
{
    QWidget *schema = form.ui().P_schema;
    QRect inhoud(0, 0, form.pixels(schema_w), form.pixels(schema_h));
    for (QWidget *child : schema->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isHidden())
            inhoud |= child->geometry().adjusted(0, 0, form.pixels(schema_marge), form.pixels(schema_marge));
    schema->setMinimumSize(inhoud.right() + 1, inhoud.bottom() + 1);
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
    } else if (symbol_ == QLatin1String("fuse")) {
        // A fuse: the link as a narrow box around the line.
        const double d = std::min(r.width(), r.height()) * 0.3;
        p.drawLine(QPointF(cx, rect().top()), QPointF(cx, rect().bottom()));
        p.drawRect(QRectF(cx - d / 2, r.center().y() - d, d, 2 * d));
    } else if (symbol_ == QLatin1String("switch")) {
        // A switch: the moving contact drawn open, at an angle.
        const double y = r.center().y(), d = std::min(r.width(), r.height()) * 0.35;
        p.drawLine(QPointF(cx, rect().top()), QPointF(cx, y - d));
        p.drawLine(QPointF(cx, y + d), QPointF(cx, rect().bottom()));
        p.drawLine(QPointF(cx, y + d), QPointF(cx - d, y - d));
        p.drawLine(QPointF(cx - d * 0.4, y - d), QPointF(cx + d * 0.4, y - d));
    } else if (symbol_ == QLatin1String("ring")) {
        // A medium-voltage ring: the ring zuded passes along the top, the station taps it.
        const double y = r.top() + 1;
        p.drawLine(QPointF(rect().left(), y), QPointF(rect().right(), y));
        p.drawLine(QPointF(cx, y), QPointF(cx, rect().bottom()));
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(cx, y), 2, 2);
    } else if (symbol_ == QLatin1String("ring_end")) {
        // The ring going on to the next station.
        const double y = r.top() + 1;
        p.drawLine(QPointF(rect().left(), y), QPointF(r.right(), y));
        p.drawLine(QPointF(r.right(), y), QPointF(r.right() - 4, y - 3));
        p.drawLine(QPointF(r.right(), y), QPointF(r.right() - 4, y + 3));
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
    // "2x" beside the transformer and its zuded when each is sized for one transformer.
    for (QLabel *aantal : {form.ui().L_aantal_trafos1, form.ui().L_aantal_trafos2, form.ui().L_aantal_trafos3}) {
        aantal->setVisible(n > 1 && per_trafo);
        aantal->setText(QString::number(m.rail.aantal_trafos) + QLatin1Char('x'));
    }
    place(form, QStringLiteral("L_aantal_trafos2"), trafo_x1 + trafo_w + 2, trafo_y + 16, 28, 16);
    place(form, QStringLiteral("L_aantal_trafos3"), trafo_x1 + trafo_w / 2 + 4, trafo_automaat_y, 28, 16);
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
        // Transformer 1 carries the drawn device and switch; the others run straight to the busbar.
        if (k == 1)
            place(form, QStringLiteral("IMG_velmo1"), trafo_x(1), trafo_velmo_y, trafo_w, trafo_schakelaar_y - trafo_velmo_y);
        else
            place(form, QStringLiteral("IMG_velmo") + nr, trafo_x(k), trafo_y + trafo_h, trafo_w, ls_busbar_y - trafo_y - trafo_h);
    }
    // The transformer's low-voltage device at its terminals, the switch at the main board.
    vis(form, QStringLiteral("IMG_trafoautomaatsecundair"), n > 0);
    symbol(form, QStringLiteral("IMG_trafoautomaatsecundair"), beveiliging_symbool(m.schakeling_trafo));
    place(form, QStringLiteral("IMG_trafoautomaatsecundair"), trafo_x(1), trafo_automaat_y, trafo_w, trafo_velmo_y - trafo_automaat_y);
    vis(form, QStringLiteral("IMG_trafoschakelaarsecundair"), n > 0);
    place(form, QStringLiteral("IMG_trafoschakelaarsecundair"), trafo_x(1), trafo_schakelaar_y, trafo_w, ls_busbar_y - trafo_schakelaar_y);
    plaats_doorsnede_label(form, n);
    // The medium-voltage part: the ring it hangs in, its device and busbar.
    vis(form, QStringLiteral("Img_ring1"), n > 0 && ms);
    vis(form, QStringLiteral("Img_ring2"), n > 0 && ms);
    place(form, QStringLiteral("Img_ring1"), trafo_x1 - 20, ring_y, trafo_w + 20, ring_h);
    place(form, QStringLiteral("Img_ring2"), trafo_x1 + trafo_w, ring_y, 30, ring_h);
    vis(form, QStringLiteral("IMG_MS_automaat"), n > 0 && ms);
    symbol(form, QStringLiteral("IMG_MS_automaat"), beveiliging_symbool(m.schakeling_MS));
    place(form, QStringLiteral("IMG_MS_automaat"), trafo_x1, ms_automaat_y, trafo_w, ms_busbar_y - ms_automaat_y);
    vis(form, QStringLiteral("P_ms_busbar"), n > 0 && ms);
    vis(form, QStringLiteral("IMG_MSvelmo_visible_als_MS_nietzichtbaar"), n > 0 && !ms);
    place(form, QStringLiteral("IMG_MSvelmo_visible_als_MS_nietzichtbaar"), trafo_x1, 4, trafo_w, trafo_y - 4);
    vis(form, QStringLiteral("L_trafosparallel"), n >= 2 && !per_trafo);
    place(form, QStringLiteral("L_trafosparallel"), 4, onder_rail_y + 96, 320, 18);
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
    const bool op_ms = m.rail.GeneratorsConnectedToMS;
    const bool gensub = g.trafoform_gensub_is_actief == 1 && gen > 1 && !op_ms;
    form.ui().B_set_gensub->setVisible(g.trafoform_generator_is_actief == 1 && gen > 1);
    const char *bron = m.basis_geg_generator[1].acdc_is_ac ? "generator" : "generator_dc";
    for (int k = 1; k <= 6; ++k) {
        const QString nr = QString::number(k);
        const bool shown = k <= gen;
        const bool pv = m.rail.Generator_is_pv[k];
        const QString generator = QStringLiteral("IMG_generator") + nr, veiligheid = QStringLiteral("IMG_generator_veiligheid") + nr;
        const QString stepup = QStringLiteral("IMG_generator%1_stepup").arg(k), velmo = QStringLiteral("IMG_velmo_g") + nr;
        vis(form, generator, shown);
        vis(form, veiligheid, shown);
        vis(form, velmo, shown && !op_ms);
        // On the medium-voltage busbar a generator hangs from it by its own zuded.
        const QString velmo_ms = QStringLiteral("IMG_generators_velmo%1_MS").arg(k);
        vis(form, velmo_ms, shown && op_ms);
        place(form, velmo_ms, gen_x(k), ms_busbar_y, gen_w, gen_y - ms_busbar_y);
        vis(form, stepup, shown && engineering::er_is_een_generator(k));
        // On the medium-voltage busbar the device stands at the top and the source below it.
        const char *device = beveiliging_symbool(m.schakeling_generator[k]);
        const char *source = pv ? "supply" : bron;
        symbol(form, generator, op_ms ? device : source);
        symbol(form, veiligheid, op_ms ? source : device);
        symbol(form, stepup, engineering::er_is_een_stepup(m.schakeling_generator[k]) ? "trafo" : "zuded");
        if (op_ms) {
            // Device, step-up link and source from the top, the device at the busbar.
            const int device_h = gen_velmo_y - gen_veiligheid_y, link_y = gen_y + device_h;
            place(form, generator, gen_x(k), gen_y, gen_w, device_h);
            place(form, stepup, gen_x(k), link_y, gen_w, gen_veiligheid_y - stepup_y);
            place(form, veiligheid, gen_x(k), link_y + gen_veiligheid_y - stepup_y, gen_w, gen_h);
        } else {
            place(form, generator, gen_x(k), gen_y, gen_w, gen_h);
            place(form, stepup, gen_x(k), stepup_y, gen_w, gen_veiligheid_y - stepup_y);
            place(form, veiligheid, gen_x(k), gen_veiligheid_y, gen_w, gen_velmo_y - gen_veiligheid_y);
        }
        const int bar = gensub ? gensub_y : ls_busbar_y;
        place(form, velmo, gen_x(k), gen_velmo_y, gen_w, bar - gen_velmo_y);
        form.require<QLabel>(QStringLiteral("L_generator_kVA") + nr)
            ->setText((pv ? QStringLiteral("PV/UPS ") : QStringLiteral("Gen. ")) + nr);
    }
    // The sub-distribution board: its busbar under the generators, its device and the zuded
    // to the main busbar below generator 1, the edit button beside them.
    for (const char *name : {"P_gensub_busbar", "IMG_velmo_gensub", "IMG_automaat_gensub", "B_edit_gensub"})
        vis(form, QString::fromLatin1(name), gensub);
    symbol(form, QStringLiteral("IMG_automaat_gensub"), beveiliging_symbool(m.schakeling_gensub));
    place(form, QStringLiteral("P_gensub_busbar"), gen_x(1) + gen_w / 2 - 10, gensub_y, std::max(gen - 1, 1) * gen_step + 20, bar_h);
    const int automaat_y = gensub_y + bar_h, gensub_velmo_y = automaat_y + 18;
    place(form, QStringLiteral("IMG_automaat_gensub"), gen_x(1), automaat_y, gen_w, gensub_velmo_y - automaat_y);
    place(form, QStringLiteral("IMG_velmo_gensub"), gen_x(1), gensub_velmo_y, gen_w, ls_busbar_y - gensub_velmo_y);
    QWidget *edit = part(form, QStringLiteral("B_edit_gensub"));
    const int edit_w = std::max(60, form.design(edit->sizeHint().width()));
    place(form, QStringLiteral("B_edit_gensub"), gen_x(2), automaat_y + 6, std::max(edit_w, gen_step), 22);

    // The main busbar reaches from the leftmost transformer to the last generator.
    const int n = aantal_trafos_getekend();
    const bool per_trafo = m.rail.trafovelmo_berekenen_per_een_trafo;
    // It starts far enough left to carry the coupled calculations below it.
    const int left = std::min(n > 0 ? trafo_x(n) + trafo_w / 2 - 10 : gen_x(1) + gen_w / 2 - 10, 40);
    const int right = gen > 0 && !op_ms ? gen_x(gen) + gen_w / 2 + 10 : trafo_x1 + trafo_w / 2 + 10;
    // Generators on the medium-voltage side lengthen that busbar instead.
    const int ms_left = trafo_x(std::max(n, 1)) + trafo_w / 2 - 10;
    const int ms_right = plaats_ms_diagram(form, op_ms && gen > 0 ? gen_x(gen) + gen_w / 2 + 10 : trafo_x1 + trafo_w / 2 + 10);
    place(form, QStringLiteral("P_ms_busbar"), ms_left, ms_busbar_y, ms_right - ms_left, bar_h);
    vis(form, QStringLiteral("P_ls_busbar"), n == 1 || (n > 0 && !per_trafo) || (gen > 0 && !op_ms));
    place(form, QStringLiteral("P_ls_busbar"), left, ls_busbar_y, std::max(right, 390) - left, bar_h);
    pas_schema_aan(form);
}

void zet_diagram_resultaten(Tvelmou3_form &form)
{
    // The transformer zuded's size from the last run; empty when there was none.
    const std::optional<QString> &doorsnede = station_zuded_resultaat().trafo.doorsnede;
    QString tekst;
    if (doorsnede && engineering::er_is_een_trafo_u3())
        tekst = doorsnede->trimmed().replace(QLatin1Char('+'), QStringLiteral("+\u200B")) + QLatin1Char(' ') +
                model::conductor_tables().sizes.mm2AWG_caption;
    form.ui().L_doorsnede_trafovelmo->setText(tekst);
    // A longer size moves the generators along.
    plaats_doorsnede_label(form, aantal_trafos_getekend());
    zet_images_generators(form);
}

void zet_images_velmos_verbonden_modulen(Tvelmou3_form &form)
{
    const model::DataModel &m = model::data_model();
    const model::ProgramState &ps = model::program_state();
    vis(form, QStringLiteral("P_afgaand_verbonden"), ps.trafomodule_verbonden_afgaand);
    vis(form, QStringLiteral("P_stamvelmo_verbonden"), ps.trafomodule_verbonden_stamvelmo[0]);
    vis(form, QStringLiteral("P_netwerk_bedekking"), ps.trafomodule_verbonden_netwerk);
    symbol(form, QStringLiteral("IMG_verbruiker_u1"), model::is_motor(m.schakeling_afgaand) ? "motor" : "load");
    place(form, QStringLiteral("P_afgaand_verbonden"), 20, onder_rail_y, 100, 90);
    place(form, QStringLiteral("P_stamvelmo_verbonden"), 130, onder_rail_y, 100, 90);
    place(form, QStringLiteral("P_netwerk_bedekking"), 240, onder_rail_y, 100, 90);
    const bool condensator = engineering::er_is_een_trafo_u3() && m.basis_geg_trafo.cosphi - m.rail.cosphi_installatie > 0.0001;
    vis(form, QStringLiteral("IMG_condensator"), condensator);
    place(form, QStringLiteral("IMG_condensator"), 350, onder_rail_y, 30, 50);
    pas_schema_aan(form);
}

} // namespace velmo::transformer
