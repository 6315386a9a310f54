#include "dialogs/ui/log_log_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace velmo::dialogs {

LogLogChart::LogLogChart(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(260, 260);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

QSize LogLogChart::sizeHint() const { return {326, 329}; }

void LogLogChart::set_axes(double x_min, double x_max, double y_min, double y_max)
{
    // A logarithmic axis needs positive, rising limits.
    if (!(x_min > 0 && x_max > x_min && y_min > 0 && y_max > y_min))
        return;
    x_min_ = x_min;
    x_max_ = x_max;
    y_min_ = y_min;
    y_max_ = y_max;
    update();
}

void LogLogChart::set_axis_titles(const QString &x, const QString &y)
{
    x_title_ = x;
    y_title_ = y;
    update();
}

void LogLogChart::set_series(QList<Series> series)
{
    series_ = std::move(series);
    update();
}

namespace {

QString decade_text(double value)
{
    if (value >= 1e4 || value < 0.01)
        return QStringLiteral("1e%1").arg(int(std::lround(std::log10(value))));
    return QString::number(value, 'g', 6);
}

} // namespace

void LogLogChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = painter.fontMetrics();
    const int left = fm.horizontalAdvance(QStringLiteral("1e-2")) + fm.height() + 8;
    const int bottom = 2 * fm.height() + 6;
    const QRectF plot(left, 6, width() - left - 10, height() - bottom - 6 - fm.height());
    if (plot.width() < 20 || plot.height() < 20)
        return;
    const double lx0 = std::log10(x_min_), lx1 = std::log10(x_max_);
    const double ly0 = std::log10(y_min_), ly1 = std::log10(y_max_);
    const auto px = [&](double x) { return plot.left() + (std::log10(x) - lx0) / (lx1 - lx0) * plot.width(); };
    const auto py = [&](double y) { return plot.bottom() - (std::log10(y) - ly0) / (ly1 - ly0) * plot.height(); };

    // Grid: a line at every step 1..9 of a decade, stronger at the decades.
    const QPen minor(QColor(225, 225, 225)), major(QColor(170, 170, 170));
    for (int decade = int(std::floor(lx0)); decade <= int(std::ceil(lx1)); ++decade)
        for (int step = 1; step <= 9; ++step) {
            const double x = step * std::pow(10.0, decade);
            if (x < x_min_ || x > x_max_)
                continue;
            painter.setPen(step == 1 ? major : minor);
            painter.drawLine(QPointF(px(x), plot.top()), QPointF(px(x), plot.bottom()));
            if (step == 1 || (lx1 - lx0 < 1.5 && (step == 2 || step == 5))) {
                painter.setPen(Qt::black);
                const QString text = decade_text(x);
                painter.drawText(QPointF(px(x) - fm.horizontalAdvance(text) / 2.0, plot.bottom() + fm.ascent() + 3), text);
            }
        }
    for (int decade = int(std::floor(ly0)); decade <= int(std::ceil(ly1)); ++decade) {
        const double y = std::pow(10.0, decade);
        if (y < y_min_ || y > y_max_)
            continue;
        painter.setPen(major);
        painter.drawLine(QPointF(plot.left(), py(y)), QPointF(plot.right(), py(y)));
        painter.setPen(Qt::black);
        const QString text = decade_text(y);
        painter.drawText(QPointF(plot.left() - fm.horizontalAdvance(text) - 3, py(y) + fm.ascent() / 2.0 - 1), text);
    }
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    painter.drawText(QRectF(plot.left(), plot.bottom() + fm.height() + 3, plot.width(), fm.height()), Qt::AlignCenter, x_title_);
    painter.save();
    painter.translate(fm.height() - 2, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -fm.height(), plot.height(), fm.height()), Qt::AlignCenter, y_title_);
    painter.restore();

    painter.setClipRect(plot);
    for (const Series &s : series_) {
        QPainterPath path;
        bool started = false;
        for (const QPointF &p : s.points) {
            if (!(p.x() > 0 && p.y() > 0) || !std::isfinite(p.x()) || !std::isfinite(p.y())) {
                started = false;
                continue;
            }
            const QPointF at(px(p.x()), py(p.y()));
            if (started)
                path.lineTo(at);
            else
                path.moveTo(at);
            started = true;
        }
        painter.setPen(QPen(s.colour, 2));
        painter.drawPath(path);
    }
    painter.setClipping(false);
    // Legend in the top right corner.
    int row = 0;
    for (const Series &s : series_) {
        if (s.title.isEmpty())
            continue;
        const double y = plot.top() + 6 + row * (fm.height() + 2);
        const double x = plot.right() - fm.horizontalAdvance(s.title) - 30;
        painter.setPen(QPen(s.colour, 2));
        painter.drawLine(QPointF(x, y + fm.height() / 2.0), QPointF(x + 18, y + fm.height() / 2.0));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + 22, y + fm.ascent()), s.title);
        ++row;
    }
}

} // namespace velmo::dialogs
