#include "dialogs/ui/decision_tree_lines.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace velmo::dialogs {

DecisionTreeLines::DecisionTreeLines(QWidget &window, std::vector<Step> steps)
    : QWidget(&window), window_(window), steps_(std::move(steps))
{
    setObjectName(QStringLiteral("decision_tree_lines"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Behind the questions: a line shows between them, not across them.
    lower();
    window.installEventFilter(this);
    setGeometry(window.rect());
}

std::vector<DecisionTreeLines::Step> DecisionTreeLines::shown() const
{
    std::vector<Step> shown;
    for (const Step &step : steps_)
        if (step.first->isVisibleTo(&window_) && step.second->isVisibleTo(&window_))
            shown.push_back(step);
    return shown;
}

std::vector<std::pair<QString, QString>> DecisionTreeLines::shown_steps() const
{
    std::vector<std::pair<QString, QString>> names;
    for (const auto &[from, to] : shown())
        names.emplace_back(from->objectName(), to->objectName());
    return names;
}

void DecisionTreeLines::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    const int indent = fontMetrics().height();
    for (const auto &[a, b] : shown()) {
        const QRect r(a->mapTo(&window_, QPoint(0, 0)), a->size());
        const QRect s(b->mapTo(&window_, QPoint(0, 0)), b->size());
        if (s.left() > r.right()) {
            // To the next column: out of the right side, across, and into the left side.
            const int y_from = r.top() + indent;
            const int y_to = s.top() + indent;
            const int x = (r.right() + s.left()) / 2;
            painter.drawPolyline(QPolygon({QPoint(r.right(), y_from), QPoint(x, y_from), QPoint(x, y_to), QPoint(s.left(), y_to)}));
        } else {
            // Down the same column, along the left edge.
            const int x = std::max(r.left(), s.left()) + indent;
            painter.drawLine(QPoint(x, r.bottom()), QPoint(x, s.top()));
        }
    }
}

bool DecisionTreeLines::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
        setGeometry(window_.rect());
        lower();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velmo::dialogs
