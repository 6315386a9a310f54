#include "dialogs/ui/carrier_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmo::dialogs {

namespace {

// Every drawing is made in a box of 80 by 64 and scaled to the widget.
constexpr double carrier_box_w = 80;
constexpr double carrier_box_h = 64;

const QColor carrier_ink(0x20, 0x20, 0x20);
const QColor carrier_wall_fill(0xe4, 0xdc, 0xd0);
const QColor carrier_concrete_fill(0xc8, 0xc8, 0xc8);
const QColor carrier_soil_fill(0xb8, 0x94, 0x64);
const QColor carrier_water_fill(0x9c, 0xc8, 0xea);

void carrier_hatch(QPainter &p, const QRectF &r, const QColor &fill)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r);
    p.setClipRect(r);
    p.setPen(QPen(carrier_ink, 0.6));
    for (double x = r.left() - r.height(); x < r.right(); x += 5)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();
    p.setPen(QPen(carrier_ink, 1));
    p.setBrush(Qt::NoBrush);
}

void carrier_wall(QPainter &p, double x1 = 14) { carrier_hatch(p, QRectF(0, 0, x1, carrier_box_h), carrier_wall_fill); p.drawLine(QPointF(x1, 0), QPointF(x1, carrier_box_h)); }
void carrier_ceiling(QPainter &p, double y1 = 12) { carrier_hatch(p, QRectF(0, 0, carrier_box_w, y1), carrier_wall_fill); p.drawLine(QPointF(0, y1), QPointF(carrier_box_w, y1)); }
void carrier_floor(QPainter &p, double y0 = 52) { carrier_hatch(p, QRectF(0, y0, carrier_box_w, carrier_box_h - y0), carrier_wall_fill); p.drawLine(QPointF(0, y0), QPointF(carrier_box_w, y0)); }

// A zuded seen end-on: its sheath with three cores.
void carrier_zuded(QPainter &p, QPointF c, double r = 6)
{
    p.save();
    p.setPen(QPen(carrier_ink, 1.2));
    p.setBrush(QColor(0xf8, 0xf8, 0xf8));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xb0, 0x60, 0x20));
    const double k = r * 0.42;
    p.drawEllipse(c + QPointF(0, -k), r * 0.3, r * 0.3);
    p.drawEllipse(c + QPointF(-k * 0.87, k * 0.5), r * 0.3, r * 0.3);
    p.drawEllipse(c + QPointF(k * 0.87, k * 0.5), r * 0.3, r * 0.3);
    p.restore();
}

void carrier_conduit(QPainter &p, QPointF c, double r = 9)
{
    p.save();
    p.setPen(QPen(carrier_ink, 1.6));
    p.setBrush(QColor(0xf0, 0xf0, 0xe0));
    p.drawEllipse(c, r, r);
    p.restore();
    carrier_zuded(p, c + QPointF(0, r - 6.5), 5.5);
}

// A clip holding a round thing of radius r at c to a surface on the left (dx -1), above (dy -1).
void carrier_clip(QPainter &p, QPointF c, double r, int side)
{
    p.save();
    p.setPen(QPen(carrier_ink, 1.2));
    QPainterPath path;
    if (side == 0) {   // surface on the left
        path.moveTo(c.x() - r - 1, c.y() - r - 3);
        path.arcTo(QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2, 2 * r + 2), 90, -180);
        path.lineTo(c.x() - r - 1, c.y() + r + 3);
    } else {           // surface above
        path.moveTo(c.x() - r - 3, c.y() - r - 1);
        path.arcTo(QRectF(c.x() - r - 1, c.y() - r - 1, 2 * r + 2, 2 * r + 2), 180, 180);
        path.lineTo(c.x() + r + 3, c.y() - r - 1);
    }
    p.drawPath(path);
    p.restore();
}

void carrier_tray(QPainter &p, bool perforated, bool cover)
{
    p.setPen(QPen(carrier_ink, 1.6));
    p.drawLine(QPointF(12, 24), QPointF(12, 48));
    p.drawLine(QPointF(68, 24), QPointF(68, 48));
    if (perforated) {
        p.setPen(QPen(carrier_ink, 1.6, Qt::DashLine));
        p.drawLine(QPointF(12, 48), QPointF(68, 48));
        p.setPen(QPen(QColor(0x3a, 0x7c, 0xc4), 1, Qt::DotLine));
        p.drawLine(QPointF(24, 52), QPointF(24, 60));
        p.drawLine(QPointF(40, 52), QPointF(40, 60));
        p.drawLine(QPointF(56, 52), QPointF(56, 60));
    } else {
        p.drawLine(QPointF(12, 48), QPointF(68, 48));
    }
    if (cover) {
        p.setPen(QPen(carrier_ink, 1.6));
        p.drawLine(QPointF(9, 22), QPointF(71, 22));
    }
    for (double x : {26.0, 40.0, 54.0})
        carrier_zuded(p, QPointF(x, 41), 6);
}

void carrier_ground(QPainter &p, double top = 18)
{
    p.fillRect(QRectF(0, top, carrier_box_w, carrier_box_h - top), carrier_soil_fill);
    p.setPen(QPen(QColor(0x3c, 0x8c, 0x32), 1.4));
    p.drawLine(QPointF(0, top), QPointF(carrier_box_w, top));
    for (double x = 2; x < carrier_box_w; x += 5)
        p.drawLine(QPointF(x, top), QPointF(x + 1, top - 4));
    p.setPen(QPen(QColor(0, 0, 0, 70), 1));
    for (double y = top + 6; y < carrier_box_h; y += 7)
        for (double x = int(y) % 2 * 4 + 3; x < carrier_box_w; x += 9)
            p.drawPoint(QPointF(x, y));
}

void carrier_waves(QPainter &p, double top, bool moving)
{
    p.fillRect(QRectF(0, top, carrier_box_w, carrier_box_h - top), carrier_water_fill);
    p.setPen(QPen(QColor(0x1c, 0x5c, 0xa0), 1.2));
    for (double y = top; y < carrier_box_h - 8; y += 12) {
        if (!moving) {
            p.drawLine(QPointF(6, y), QPointF(carrier_box_w - 6, y));
            continue;
        }
        QPainterPath wave;
        wave.moveTo(0, y);
        for (double x = 0; x < carrier_box_w; x += 12)
            wave.quadTo(x + 3, y - 3, x + 6, y), wave.quadTo(x + 9, y + 3, x + 12, y);
        p.drawPath(wave);
    }
}

void carrier_draw(QPainter &p, const QString &name)
{
    p.setPen(QPen(carrier_ink, 1));
    if (name.endsWith(QLatin1String("inprofieltegenwand1"))) {
        carrier_wall(p);
        p.setPen(QPen(carrier_ink, 1.6));
        p.drawRect(QRectF(14, 22, 22, 20));
        carrier_zuded(p, QPointF(25, 32));
    } else if (name.endsWith(QLatin1String("inprofieltegenwand2"))) {
        carrier_wall(p, 30);
        p.fillRect(QRectF(14, 22, 17, 20), Qt::white);
        p.setPen(QPen(carrier_ink, 1.6));
        p.drawRect(QRectF(14, 22, 17, 20));
        carrier_zuded(p, QPointF(22, 32));
    } else if (name.endsWith(QLatin1String("indemuurzonderholte"))) {
        carrier_hatch(p, QRectF(20, 0, 40, carrier_box_h), carrier_wall_fill);
        carrier_zuded(p, QPointF(40, 32));
    } else if (name.endsWith(QLatin1String("indemuurmetholte"))) {
        carrier_hatch(p, QRectF(10, 0, 22, carrier_box_h), carrier_wall_fill);
        carrier_hatch(p, QRectF(48, 0, 22, carrier_box_h), carrier_wall_fill);
        carrier_zuded(p, QPointF(40, 32));
    } else if (name.endsWith(QLatin1String("inbetonmetholte"))) {
        p.setBrush(carrier_concrete_fill);
        p.drawRect(QRectF(8, 10, 64, 44));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(40, 32), 12, 12);
        carrier_zuded(p, QPointF(40, 37), 6);
    } else if (name.endsWith(QLatin1String("velmogebeugeldinbuiszonderholte"))) {
        carrier_wall(p);
        carrier_conduit(p, QPointF(24, 32));
        carrier_clip(p, QPointF(24, 32), 9, 0);
    } else if (name.endsWith(QLatin1String("velmogebeugeldinbuiszonderholte_vrij"))) {
        carrier_wall(p);
        p.setPen(QPen(carrier_ink, 1.4));
        p.drawLine(QPointF(14, 32), QPointF(30, 32));
        carrier_conduit(p, QPointF(42, 32));
        carrier_clip(p, QPointF(42, 32), 9, 0);
    } else if (name.endsWith(QLatin1String("velmogebeugeldinbuismetholte"))) {
        carrier_hatch(p, QRectF(6, 0, 14, carrier_box_h), carrier_wall_fill);
        carrier_hatch(p, QRectF(56, 0, 18, carrier_box_h), carrier_wall_fill);
        carrier_conduit(p, QPointF(30, 32));
        carrier_clip(p, QPointF(30, 32), 9, 0);
    } else if (name.endsWith(QLatin1String("velmogebeugeldtegenmuur"))) {
        carrier_wall(p);
        carrier_zuded(p, QPointF(21, 32));
        carrier_clip(p, QPointF(21, 32), 6, 0);
    } else if (name.endsWith(QLatin1String("velmogebeugeldtegenplafond"))) {
        carrier_ceiling(p);
        carrier_zuded(p, QPointF(40, 19));
        carrier_clip(p, QPointF(40, 19), 6, 1);
    } else if (name.endsWith(QLatin1String("afstandtotmuur1"))) {
        carrier_wall(p);
        carrier_ceiling(p, 10);
        p.setPen(QPen(carrier_ink, 1.2, Qt::DashLine));
        p.drawLine(QPointF(14, 38), QPointF(40, 38));
        p.drawLine(QPointF(46, 10), QPointF(46, 30));
        carrier_zuded(p, QPointF(46, 38));
    } else if (name.endsWith(QLatin1String("insysteemplafond"))) {
        carrier_ceiling(p, 10);
        p.setPen(QPen(carrier_ink, 1.2));
        p.drawLine(QPointF(16, 10), QPointF(16, 44));
        p.drawLine(QPointF(64, 10), QPointF(64, 44));
        p.setPen(QPen(carrier_ink, 2));
        p.drawLine(QPointF(6, 44), QPointF(74, 44));
        carrier_zuded(p, QPointF(40, 38));
    } else if (name.endsWith(QLatin1String("insysteemvloer"))) {
        carrier_floor(p, 54);
        p.setPen(QPen(carrier_ink, 1.2));
        p.drawLine(QPointF(16, 24), QPointF(16, 54));
        p.drawLine(QPointF(64, 24), QPointF(64, 54));
        p.setPen(QPen(carrier_ink, 2.4));
        p.drawLine(QPointF(6, 24), QPointF(74, 24));
        carrier_zuded(p, QPointF(40, 48));
    } else if (name.endsWith(QLatin1String("is_opvloer"))) {
        carrier_floor(p);
        carrier_zuded(p, QPointF(34, 46));
        carrier_zuded(p, QPointF(47, 46));
    } else if (name.endsWith(QLatin1String("ineenopenkoker"))) {
        p.setPen(QPen(carrier_ink, 1.6));
        carrier_hatch(p, QRectF(16, 6, 8, 54), carrier_wall_fill);
        carrier_hatch(p, QRectF(56, 6, 8, 54), carrier_wall_fill);
        carrier_hatch(p, QRectF(16, 52, 48, 8), carrier_wall_fill);
        carrier_zuded(p, QPointF(40, 45));
    } else if (name.endsWith(QLatin1String("ineengeslotenkoker"))) {
        carrier_hatch(p, QRectF(14, 6, 52, 54), carrier_wall_fill);
        p.fillRect(QRectF(22, 14, 36, 38), Qt::white);
        p.drawRect(QRectF(22, 14, 36, 38));
        carrier_zuded(p, QPointF(40, 45));
    } else if (name.endsWith(QLatin1String("nietgeperforeerdmetdeksel"))) {
        carrier_tray(p, false, true);
    } else if (name.endsWith(QLatin1String("nietgeperforeerdzonderdeksel"))) {
        carrier_tray(p, false, false);
    } else if (name.endsWith(QLatin1String("geperforeerdmetdeksel"))) {
        carrier_tray(p, true, true);
    } else if (name.endsWith(QLatin1String("geperforeerdzonderdeksel"))) {
        carrier_tray(p, true, false);
    } else if (name.endsWith(QLatin1String("afstandtotmuur2"))) {
        carrier_wall(p);
        p.setPen(QPen(carrier_ink, 1.4));
        p.drawRect(QRectF(14, 29, 10, 6));
        carrier_zuded(p, QPointF(31, 32));
        p.setPen(QPen(carrier_ink, 0.8));
        p.drawLine(QPointF(14, 44), QPointF(25, 44));
        p.drawLine(QPointF(14, 42), QPointF(14, 46));
        p.drawLine(QPointF(25, 42), QPointF(25, 46));
    } else if (name.endsWith(QLatin1String("afstandtotplafond"))) {
        carrier_ceiling(p);
        p.setPen(QPen(carrier_ink, 1.4));
        p.drawRect(QRectF(37, 12, 6, 10));
        carrier_zuded(p, QPointF(40, 29));
    } else if (name.endsWith(QLatin1String("is_klampen"))) {
        p.setPen(QPen(carrier_ink, 2));
        p.drawLine(QPointF(6, 46), QPointF(74, 46));
        for (double x : {20.0, 40.0, 60.0}) {
            carrier_zuded(p, QPointF(x, 38));
            p.setPen(QPen(carrier_ink, 1.4));
            p.drawRect(QRectF(x - 8, 44, 16, 4));
        }
    } else if (name.endsWith(QLatin1String("is_ladderbaan"))) {
        p.setPen(QPen(carrier_ink, 2.4));
        p.drawLine(QPointF(10, 22), QPointF(10, 50));
        p.drawLine(QPointF(70, 22), QPointF(70, 50));
        p.setPen(QPen(carrier_ink, 1.4));
        p.drawLine(QPointF(10, 48), QPointF(70, 48));
        for (double x : {24.0, 40.0, 56.0})
            carrier_zuded(p, QPointF(x, 41));
    } else if (name.endsWith(QLatin1String("indegrond1"))) {
        carrier_ground(p);
        carrier_zuded(p, QPointF(40, 44));
    } else if (name.endsWith(QLatin1String("indegrond2"))) {
        carrier_ground(p);
        carrier_conduit(p, QPointF(40, 42));
    } else if (name.endsWith(QLatin1String("indegrond3"))) {
        carrier_ground(p);
        carrier_conduit(p, QPointF(24, 42), 8);
        carrier_conduit(p, QPointF(44, 42), 8);
        carrier_conduit(p, QPointF(64, 42), 8);
    } else if (name.endsWith(QLatin1String("is_optrommel"))) {
        p.setPen(QPen(carrier_ink, 1.6));
        p.setBrush(QColor(0xd8, 0xb8, 0x88));
        p.drawEllipse(QPointF(40, 32), 28, 28);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2.4));
        for (double r : {22.0, 18.0, 14.0})
            p.drawEllipse(QPointF(40, 32), r, r);
        p.setPen(QPen(carrier_ink, 1.6));
        p.setBrush(QColor(0x90, 0x90, 0x90));
        p.drawEllipse(QPointF(40, 32), 6, 6);
    } else if (name.endsWith(QLatin1String("indezee"))) {
        carrier_waves(p, 12, true);
        p.fillRect(QRectF(0, 54, carrier_box_w, 10), QColor(0xd8, 0xc0, 0x8a));
        carrier_zuded(p, QPointF(40, 48));
    } else if (name.endsWith(QLatin1String("instilstaandwater"))) {
        carrier_waves(p, 14, false);
        p.fillRect(QRectF(0, 54, carrier_box_w, 10), QColor(0x9a, 0x8a, 0x78));
        carrier_zuded(p, QPointF(40, 48));
    } else if (name.endsWith(QLatin1String("is_ingekapseld"))) {
        carrier_floor(p, 50);
        p.setPen(QPen(carrier_ink, 1.4));
        p.setBrush(QColor(0xf0, 0xe0, 0xa8));
        p.drawRect(QRectF(22, 20, 36, 30));
        p.setPen(QPen(QColor(0xa0, 0x80, 0x30), 0.8));
        for (double y = 24; y < 50; y += 5)
            p.drawLine(QPointF(24, y), QPointF(56, y));
        carrier_zuded(p, QPointF(40, 35));
    }
}

} // namespace

CarrierPicture::CarrierPicture(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CarrierPicture::sizeHint() const { return {84, 68}; }

void CarrierPicture::set_chosen(bool chosen)
{
    chosen_ = chosen;
    update();
}

void CarrierPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.save();
    p.translate(2, 2);
    p.scale((width() - 4) / carrier_box_w, (height() - 4) / carrier_box_h);
    carrier_draw(p, objectName());
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(chosen_ ? QPen(palette().highlight().color(), 3) : QPen(palette().mid().color(), 1));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void CarrierPicture::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace velmo::dialogs
