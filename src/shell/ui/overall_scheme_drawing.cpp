#include "shell/ui/overall_scheme_drawing.h"

#include <QPainter>

#include <algorithm>

namespace velmo::shell {

namespace {

// Design coordinates: the chain runs down at x = scheme_chain_x.
constexpr double scheme_chain_x = 110;
constexpr double scheme_rack_y = 64, scheme_board_y = 240, scheme_extra_board_y = 312, scheme_motor_y = 400;
constexpr double scheme_bar_left = 30, scheme_bar_right = 350;

// A part's number in a small circle beside it.
void scheme_number(QPainter &p, double x, double y, int n)
{
    const QRectF circle(x - 9, y - 9, 18, 18);
    p.drawEllipse(circle);
    p.drawText(circle, Qt::AlignCenter, QString::number(n));
}

// A zuded: its line with the two strokes that mark a cable run.
void scheme_zuded(QPainter &p, double top, double bottom, int n)
{
    p.drawLine(QPointF(scheme_chain_x, top), QPointF(scheme_chain_x, bottom));
    const double mid = (top + bottom) / 2;
    for (const double d : {-4.0, 4.0})
        p.drawLine(QPointF(scheme_chain_x - 6, mid + d + 3), QPointF(scheme_chain_x + 6, mid + d - 3));
    scheme_number(p, scheme_chain_x + 24, mid, n);
}

void scheme_busbar(QPainter &p, double y, double left, double right)
{
    const QPen thin = p.pen();
    QPen thick = thin;
    thick.setWidthF(5);
    p.setPen(thick);
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.setPen(thin);
}

} // namespace

OverallSchemeDrawing::OverallSchemeDrawing(QWidget *parent) : QWidget(parent) {}

void OverallSchemeDrawing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = std::min(width() / double(design_width), height() / double(design_height));
    p.scale(scale, scale);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));

    // The ring: in from the station before, out to the next one.
    p.drawLine(QPointF(scheme_bar_left, 40), QPointF(scheme_bar_left, scheme_rack_y));
    p.drawLine(QPointF(scheme_bar_right, 40), QPointF(scheme_bar_right, scheme_rack_y));
    scheme_busbar(p, scheme_rack_y, scheme_bar_left, scheme_bar_right);

    // The medium-voltage breaker and zuded.
    p.drawLine(QPointF(scheme_chain_x, scheme_rack_y), QPointF(scheme_chain_x, 72));
    p.drawRect(QRectF(scheme_chain_x - 6, 72, 12, 12));
    scheme_zuded(p, 84, 150, 1);

    // The transformer: two windings.
    p.drawEllipse(QPointF(scheme_chain_x, 168), 16, 16);
    p.drawEllipse(QPointF(scheme_chain_x, 192), 16, 16);
    scheme_number(p, scheme_chain_x + 34, 180, 2);
    p.drawLine(QPointF(scheme_chain_x, 208), QPointF(scheme_chain_x, scheme_board_y));
    scheme_busbar(p, scheme_board_y, scheme_bar_left, scheme_bar_right);

    // The extra zuded to the extra board, then the zuded to the motor.
    scheme_zuded(p, scheme_board_y, scheme_extra_board_y, 3);
    scheme_busbar(p, scheme_extra_board_y, scheme_chain_x - 40, scheme_chain_x + 60);
    scheme_zuded(p, scheme_extra_board_y, scheme_motor_y - 18, 4);
    p.drawEllipse(QPointF(scheme_chain_x, scheme_motor_y), 18, 18);
    p.drawText(QRectF(scheme_chain_x - 18, scheme_motor_y - 18, 36, 36), Qt::AlignCenter, QStringLiteral("M"));
}

} // namespace velmo::shell
