#include "platform/ui/floating_panel.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace velmo::platform {

namespace {

// The panel being dragged, shared by every floating panel of the program.
QPointer<QWidget> &dragged()
{
    static QPointer<QWidget> panel;
    return panel;
}

class FloatingPanel final : public QObject {
public:
    FloatingPanel(QWidget *panel, QWidget *hint) : QObject(panel), panel_(panel), hint_(hint) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != panel_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (hint_)
                hint_->hide();
            dragged() = panel_;
            old_ = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            panel_->grabMouse();
            return true;
        case QEvent::MouseMove: {
            if (dragged() != panel_)
                return false;
            auto *mouse = static_cast<QMouseEvent *>(event);
            const QPoint p = mouse->globalPosition().toPoint();
            if (mouse->modifiers() & Qt::ShiftModifier) {
                panel_->setCursor(Qt::SizeFDiagCursor);
                const QPoint inside = panel_->mapFromGlobal(p);
                if (inside.x() > 20)
                    panel_->resize(inside.x(), panel_->height());
                if (inside.y() > 20)
                    panel_->resize(panel_->width(), inside.y());
            } else {
                panel_->setCursor(Qt::SizeAllCursor);
                panel_->move(panel_->pos() + p - old_);
                old_ = p;
            }
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (dragged() != panel_)
                return false;
            panel_->unsetCursor();
            panel_->releaseMouse();
            dragged() = nullptr;
            return true;
        default:
            return false;
        }
    }

private:
    QWidget *panel_;
    QPointer<QWidget> hint_;
    QPoint old_;
};

} // namespace

void make_floating_panel(QWidget *panel, QWidget *hint) { panel->installEventFilter(new FloatingPanel(panel, hint)); }

} // namespace velmo::platform
