#pragma once
// The line chart of the economic windows: investment (red), energy (green) and their sum
// (blue) over one quantity, with a legend and automatic axes. Points are drawn in the order of
// their x value, whatever order they were added in.
#include <QtCharts/QChartView>

#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace velmo::zuded {

class EconomicChart final : public QChartView {
    Q_OBJECT
public:
    enum Reeks { investering = 0, energie = 1, beide = 2 };

    explicit EconomicChart(QWidget *parent = nullptr);

    // The legend titles of the three series in the interface language.
    void set_legenda();
    void set_waarde_titel(const QString &title);
    QString waarde_titel() const;
    void wissen();
    void set_punten(Reeks reeks, std::vector<QPointF> punten);
    const std::vector<QPointF> &punten(Reeks reeks) const { return punten_[reeks]; }

private:
    void schalen();
    std::array<std::vector<QPointF>, 3> punten_;
};

} // namespace velmo::zuded
