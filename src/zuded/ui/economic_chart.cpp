#include "zuded/ui/economic_chart.h"

#include "services/catalogue.h"
#include "services/language.h"

#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

namespace velmo::zuded {

namespace {

const std::array<QColor, 3> kleuren = {QColor(251, 0, 0), QColor(0, 132, 0), QColor(15, 103, 249)};
const std::array<const char16_t *, 3> legenda_sleutels = {u"zuded.economic_chart.investering",
                                                          u"zuded.economic_chart.energie", u"zuded.economic_chart.beide"};

QLineSeries *reeks_van(QChart *chart, int i) { return static_cast<QLineSeries *>(chart->series().at(i)); }

QValueAxis *as(QChart *chart, Qt::Orientation o) { return static_cast<QValueAxis *>(chart->axes(o).first()); }

// As many decimals as the span of the axis needs.
QString label_format(const QValueAxis *axis)
{
    const double span = axis->max() - axis->min();
    return span >= 20 ? QStringLiteral("%.0f") : span >= 2 ? QStringLiteral("%.1f") : QStringLiteral("%.2f");
}

} // namespace

// Made with its own chart: the view's default one would be released, not deleted, by setChart.
EconomicChart::EconomicChart(QWidget *parent) : QChartView(new QChart, parent)
{
    QChart *chart = this->chart();
    chart->legend()->setAlignment(Qt::AlignRight);
    auto *x = new QValueAxis;
    auto *y = new QValueAxis;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (const QColor &kleur : kleuren) {
        auto *series = new QLineSeries;
        QPen pen(kleur);
        pen.setWidth(2);
        series->setPen(pen);
        series->setColor(kleur);
        chart->addSeries(series);
        series->attachAxis(x);
        series->attachAxis(y);
    }
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(420, 260);
    set_legenda();
    schalen();
}

void EconomicChart::set_legenda()
{
    for (int i = 0; i < 3; ++i)
        reeks_van(chart(), i)->setName(services::catalogue_text(legenda_sleutels[i], services::taal));
}

void EconomicChart::set_waarde_titel(const QString &title) { as(chart(), Qt::Vertical)->setTitleText(title); }

QString EconomicChart::waarde_titel() const { return as(chart(), Qt::Vertical)->titleText(); }

void EconomicChart::wissen()
{
    for (int i = 0; i < 3; ++i)
        set_punten(Reeks(i), {});
}

void EconomicChart::set_punten(Reeks reeks, std::vector<QPointF> punten)
{
    std::stable_sort(punten.begin(), punten.end(), [](const QPointF &a, const QPointF &b) { return a.x() < b.x(); });
    punten_[reeks] = punten;
    reeks_van(chart(), reeks)->replace(QList<QPointF>(punten.begin(), punten.end()));
    schalen();
}

void EconomicChart::schalen()
{
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool eerste = true;
    for (const auto &reeks : punten_) {
        for (const QPointF &p : reeks) {
            if (eerste) {
                x0 = x1 = p.x();
                y0 = y1 = p.y();
                eerste = false;
            }
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    }
    // The value axis starts at nought for costs; an empty or flat chart still has a span.
    y0 = std::min(0.0, y0);
    if (x1 <= x0)
        x1 = x0 + 1;
    if (y1 <= y0)
        y1 = y0 + 1;
    QValueAxis *x = as(chart(), Qt::Horizontal);
    QValueAxis *y = as(chart(), Qt::Vertical);
    x->setRange(x0, x1);
    y->setRange(y0, y1);
    y->applyNiceNumbers();
    x->setLabelFormat(label_format(x));
    y->setLabelFormat(label_format(y));
}

} // namespace velmo::zuded
