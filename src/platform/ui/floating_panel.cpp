#include "platform/ui/floating_panel.h"

#include <QLayout>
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

// Removes `panel` from `layout` or one of its nested layouts; the panel keeps its geometry.
bool take_out_of_layout(QLayout *layout, QWidget *panel)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == panel) {
            delete layout->takeAt(i);
            return true;
        }
        if (item->layout() && take_out_of_layout(item->layout(), panel))
            return true;
    }
    return false;
}

class FloatingPanel final : public QObject {
public:
    FloatingPanel(QWidget *panel, QWidget *hint, bool in_layout)
        : QObject(panel), panel_(panel), hint_(hint), in_layout_(in_layout)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != panel_)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (in_layout_) {
                QWidget *under = panel_->childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
                if (under && under != hint_)
                    return false;
            }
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
                if (in_layout_ && panel_->parentWidget() && panel_->parentWidget()->layout()) {
                    const QRect place = panel_->geometry();
                    if (take_out_of_layout(panel_->parentWidget()->layout(), panel_))
                        panel_->setGeometry(place);
                    panel_->raise();
                }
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
    bool in_layout_;
    QPoint old_;
};

} // namespace

void make_floating_panel(QWidget *panel, QWidget *hint) { panel->installEventFilter(new FloatingPanel(panel, hint, false)); }

void make_movable_panel(QWidget *panel, QWidget *hint) { panel->installEventFilter(new FloatingPanel(panel, hint, true)); }

} // namespace velmo::platform
