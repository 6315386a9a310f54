#include "dialogs/ui/ground_section.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace velmo::dialogs {

namespace {

constexpr int section_zuded_radius = 9;

// The colour of a soil kind as the drawing shows it, darker for organic soil, lighter for sand.
QColor section_soil_colour(int kind)
{
    static const QColor colours[sizing::aantal_grondsoorten] = {
        QColor(0x5b, 0x40, 0x2a), QColor(0x8a, 0x6a, 0x45), QColor(0xb8, 0xa0, 0x78), QColor(0xcf, 0xb4, 0x82),
        QColor(0xdb, 0xc2, 0x8e), QColor(0xe6, 0xd0, 0x9c), QColor(0xd8, 0xbf, 0x8a), QColor(0x9a, 0x8a, 0x78),
        QColor(0xb0, 0x86, 0x4e)};
    return kind >= 0 && kind < sizing::aantal_grondsoorten ? colours[kind] : QColor(0xc8, 0xb4, 0x96);
}

const QColor section_water_colour(0x6f, 0xa8, 0xdc);

} // namespace

GroundSection::GroundSection(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

QSize GroundSection::sizeHint() const { return {280, 440}; }
QSize GroundSection::minimumSizeHint() const { return {200, 320}; }

void GroundSection::set_section(const model::lijst230 &section, const sizing::GrondwaterUitkomst &result, bool ducts)
{
    section_ = section;
    result_ = result;
    ducts_ = ducts;
    update();
}

int GroundSection::ground_level() const { return int(std::lround(height() * 0.22)); }
int GroundSection::water_line() const { return int(std::lround(height() * 0.74)); }

int GroundSection::y_of(double depth_cm) const
{
    const double water = std::max(1.0, section_.diepte_grondwater);
    return ground_level() + int(std::lround(depth_cm / water * (water_line() - ground_level())));
}

double GroundSection::depth_at(int y) const
{
    const double water = std::max(1.0, section_.diepte_grondwater);
    const double depth = std::round(water * (y - ground_level()) / double(water_line() - ground_level()));
    return std::max(5.0, depth);
}

int GroundSection::zuded_y() const
{
    if (dragging_)
        return drag_y_;
    return std::clamp(y_of(section_.diepte_velmos), ground_level() + 5, height() - 5);
}

QRect GroundSection::zuded_rect() const
{
    const int x = int(width() * 0.45);
    return {x - section_zuded_radius, zuded_y() - section_zuded_radius, 2 * section_zuded_radius + 1, 2 * section_zuded_radius + 1};
}

void GroundSection::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int w = width();
    const int h = height();
    const int y0 = ground_level();
    const int yw = water_line();
    const int yb = std::clamp(y_of(section_.diepte_funicu_capillair), y0, yw);

    // Sky with the weather of the rain answer.
    p.fillRect(0, 0, w, y0, QColor(0xea, 0xf3, 0xfb));
    if (section_.regenval == 0 || section_.regenval == 1) {
        p.setPen(QPen(QColor(0x3a, 0x7c, 0xc4), 1.5));
        const int step = section_.regenval == 0 ? 14 : 34;
        for (int x = 8, row = 0; x < w; x += step, ++row)
            for (int y = 8 + (row % 3) * 9; y < y0 - 16; y += 24)
                p.drawLine(x, y, x - 3, y + 8);
        p.setBrush(QColor(0xc9, 0xcf, 0xd6));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(w * 0.55, 2, w * 0.3, 16));
        p.drawEllipse(QRectF(w * 0.65, -4, w * 0.25, 16));
    } else if (section_.regenval == 2) {
        const QPointF sun(w * 0.8, y0 * 0.4);
        p.setPen(QPen(QColor(0xe0, 0xa0, 0x10), 2));
        p.setBrush(QColor(0xf6, 0xc8, 0x30));
        p.drawEllipse(sun, 11, 11);
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(sun + QPointF(15 * std::cos(a), 15 * std::sin(a)), sun + QPointF(21 * std::cos(a), 21 * std::sin(a)));
        }
    }

    // The layers: top layer, lower layer with its moist zones, ground water.
    p.setPen(Qt::NoPen);
    p.fillRect(0, y0, w, yb - y0, section_soil_colour(section_.grondsoort_pendulair));
    p.fillRect(0, yb, w, yw - yb, section_soil_colour(section_.grondsoort_funicu_capillair));
    const double water = std::max(1.0, section_.diepte_grondwater);
    const double span = yw - y0;
    const int cap_top = std::max(y0, yw - int(std::lround(result_.capillair_cm / water * span)));
    const int fun_top = std::max(y0, cap_top - int(std::lround(result_.funiculair_cm / water * span)));
    p.fillRect(0, fun_top, w, cap_top - fun_top, QColor(0x6f, 0xa8, 0xdc, 40));
    p.fillRect(0, cap_top, w, yw - cap_top, QColor(0x6f, 0xa8, 0xdc, 85));
    p.fillRect(0, yw, w, h - yw, section_water_colour);
    // Speckles give the soil its grain.
    p.setPen(QPen(QColor(0, 0, 0, 50), 1));
    for (int y = y0 + 6; y < yw; y += 9)
        for (int x = (y / 9 % 2) * 7 + 4; x < w; x += 14)
            p.drawPoint(x, y);
    // Waves in the ground water.
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 150), 1.2));
    for (int y = yw + 12; y < h - 4; y += 14) {
        QPainterPath wave;
        wave.moveTo(0, y);
        for (int x = 0; x < w; x += 16)
            wave.quadTo(x + 4, y - 3, x + 8, y), wave.quadTo(x + 12, y + 3, x + 16, y);
        p.drawPath(wave);
    }

    // Boundary lines and the water table sign.
    p.setPen(QPen(QColor(0x40, 0x30, 0x20), 1, Qt::DashLine));
    p.drawLine(0, yb, w, yb);
    p.setPen(QPen(QColor(0x10, 0x40, 0x90), 1.5));
    p.drawLine(0, yw, w, yw);
    const QPointF sign(w - 22, yw - 2);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(QPolygonF({sign + QPointF(-7, -10), sign + QPointF(7, -10), sign}));
    p.drawLine(sign + QPointF(-5, 3), sign + QPointF(5, 3));
    p.drawLine(sign + QPointF(-3, 6), sign + QPointF(3, 6));

    // Grass on the ground level.
    p.fillRect(0, y0 - 3, w, 4, QColor(0x3c, 0x8c, 0x32));
    p.setPen(QPen(QColor(0x3c, 0x8c, 0x32), 1.2));
    for (int x = 2; x < w; x += 5)
        p.drawLine(x, y0 - 2, x + ((x / 5) % 3) - 1, y0 - 8 - (x / 5) % 3);

    // Backfill, ducts and the zuded with its depth line.
    const QRect zuded = zuded_rect();
    const bool above_water = section_.diepte_velmos < section_.diepte_grondwater;
    if (section_.eris_backfill && above_water) {
        p.setPen(QPen(QColor(0x80, 0x70, 0x50), 1));
        p.setBrush(section_soil_colour(section_.grondsoort_backfill));
        p.drawRect(zuded.adjusted(-18, -14, 18, 14));
    }
    p.setPen(QPen(QColor(0x60, 0x10, 0x10), 1, Qt::DotLine));
    p.drawLine(0, zuded.center().y(), zuded.left() - 4, zuded.center().y());
    if (ducts_) {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
        p.setBrush(QColor(0xf0, 0xf0, 0xf0));
        for (int dx : {-2 * section_zuded_radius - 10, 2 * section_zuded_radius + 10})
            p.drawEllipse(zuded.center() + QPoint(dx, 0), section_zuded_radius + 2, section_zuded_radius + 2);
    }
    p.setPen(QPen(QColor(0x50, 0x00, 0x00), 1.5));
    p.setBrush(QColor(0xd0, 0x20, 0x20));
    p.drawEllipse(zuded);
    p.setBrush(QColor(0xf2, 0xb0, 0x30));
    p.setPen(Qt::NoPen);
    const QPointF c = zuded.center();
    for (int i = 0; i < 3; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 3;
        p.drawEllipse(c + QPointF(4.2 * std::cos(a), 4.2 * std::sin(a)), 2.6, 2.6);
    }
}

void GroundSection::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !zuded_rect().adjusted(-4, -4, 4, 4).contains(event->position().toPoint()))
        return;
    dragging_ = true;
    drag_y_ = zuded_y();
    setCursor(Qt::SizeVerCursor);
    Q_EMIT zuded_pressed();
}

void GroundSection::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging_)
        return;
    drag_y_ = std::clamp(int(event->position().y()), ground_level(), height() - 5);
    update();
}

void GroundSection::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragging_ || event->button() != Qt::LeftButton)
        return;
    drag_y_ = std::clamp(int(event->position().y()), ground_level(), height() - 5);
    dragging_ = false;
    setCursor(Qt::ArrowCursor);
    Q_EMIT zuded_dropped(depth_at(drag_y_));
}

} // namespace velmo::dialogs
