#pragma once
// A small time-current chart: both axes logarithmic (base 10), a grid at the decades and the
// steps between them, the axes' limits fixed by the caller, and a few polylines with their
// legend. Points outside the axes are clipped, points at or below zero are left out.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

namespace velmo::dialogs {

class LogLogChart : public QWidget {
    Q_OBJECT
public:
    struct Series {
        QList<QPointF> points;   // (x, y) in axis units
        QColor colour;
        QString title;           // empty: no legend entry
    };

    explicit LogLogChart(QWidget *parent = nullptr);
    void set_axes(double x_min, double x_max, double y_min, double y_max);
    void set_axis_titles(const QString &x, const QString &y);
    void set_series(QList<Series> series);
    const QList<Series> &series() const { return series_; }
    double x_min() const { return x_min_; }
    double x_max() const { return x_max_; }
    double y_min() const { return y_min_; }
    double y_max() const { return y_max_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double x_min_ = 1, x_max_ = 10, y_min_ = 0.01, y_max_ = 1e5;
    QString x_title_, y_title_;
    QList<Series> series_;
};

} // namespace velmo::dialogs
