#include "platform/ui/hover_bevel.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <qdrawutil.h>

namespace velmo::platform {

namespace {

const char bevel_name[] = "hover_bevel";

// The raised edge drawn over a panel's border.
class BevelEdge final : public QWidget {
public:
    explicit BevelEdge(QWidget *panel) : QWidget(panel)
    {
        setObjectName(QLatin1String(bevel_name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        qDrawShadePanel(&painter, rect(), palette(), false, 1);
    }
};

QWidget *edge_of(const QWidget *panel)
{
    return panel->findChild<QWidget *>(QLatin1String(bevel_name), Qt::FindDirectChildrenOnly);
}

void raise_bevel(QWidget *panel)
{
    QWidget *edge = edge_of(panel);
    if (!edge)
        edge = new BevelEdge(panel);
    edge->setGeometry(panel->rect());
    edge->raise();
    edge->show();
}

void flatten(const QWidget *panel)
{
    if (QWidget *edge = edge_of(panel))
        edge->hide();
}

} // namespace

HoverBevel::HoverBevel(QList<QWidget *> panels, std::function<bool()> applies)
    : QObject(panels.value(0)), panels_(std::move(panels)), applies_(std::move(applies))
{
    for (QWidget *panel : panels_)
        panel->installEventFilter(this);
}

bool HoverBevel::eventFilter(QObject *watched, QEvent *event)
{
    auto *panel = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Enter:
        if (applies_())
            raise_bevel(panel);
        break;
    case QEvent::Leave:
        flatten(panel);
        break;
    case QEvent::Resize:
        if (QWidget *edge = edge_of(panel))
            edge->setGeometry(panel->rect());
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool bevel_raised(const QWidget *panel)
{
    const QWidget *edge = edge_of(panel);
    return edge && !edge->isHidden();
}

void flatten_bevels(QWidget &window)
{
    for (QWidget *edge : window.findChildren<QWidget *>(QLatin1String(bevel_name)))
        edge->hide();
}

} // namespace velmo::platform
