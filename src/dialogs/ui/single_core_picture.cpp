#include "dialogs/ui/single_core_picture.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointF>
#include <array>
#include <cmath>

namespace velmo::dialogs {

SingleCorePicture::SingleCorePicture(QWidget *parent) : QWidget(parent) { setCursor(Qt::PointingHandCursor); }

QSize SingleCorePicture::sizeHint() const { return {96, 96}; }

int SingleCorePicture::arrangement() const
{
    const QString name = objectName();
    return name.isEmpty() ? 0 : name.back().digitValue();
}

void SingleCorePicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    QWidget::mousePressEvent(event);
}

void SingleCorePicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    const double r = side / 10.0;
    const double gap = (arrangement() % 2 == 1) ? 2.0 * r : 0.0; // spaced: one diameter apart
    const QPointF c(width() / 2.0, height() / 2.0);
    std::array<QPointF, 3> centres;
    const int kind = arrangement() / 2; // 0 trefoil, 1 flat lying, 2 flat standing
    const double step = 2.0 * r + gap;
    if (kind == 0) {
        const double h = step * std::sqrt(3.0) / 2.0;
        centres = {QPointF(c.x() - step / 2, c.y() + h / 3), QPointF(c.x() + step / 2, c.y() + h / 3),
                   QPointF(c.x(), c.y() - 2 * h / 3)};
    } else if (kind == 1) {
        centres = {QPointF(c.x() - step, c.y()), c, QPointF(c.x() + step, c.y())};
    } else {
        centres = {QPointF(c.x(), c.y() - step), c, QPointF(c.x(), c.y() + step)};
    }
    p.setPen(QPen(palette().color(QPalette::WindowText), 1.5));
    for (const QPointF &centre : centres) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, r, r);
        p.setBrush(palette().color(QPalette::WindowText));
        p.drawEllipse(centre, r * 0.45, r * 0.45); // the conductor inside its insulation
    }
}

} // namespace velmo::dialogs
