#include "platform/ui/rounded_shape.h"

#include "platform/ui/form.h"

#include <QEvent>
#include <QPainterPath>
#include <QRegion>
#include <QWidget>

namespace velmo::platform {

namespace {

// Keeps the widget's mask the rounded outline at its current size. One per widget, a child of
// it found again by its name (the class has no meta-object of its own).
class RoundedShape final : public QObject {
public:
    static constexpr const char *name = "velmo_rounded_shape";

    explicit RoundedShape(QWidget *widget) : QObject(widget)
    {
        setObjectName(QString::fromLatin1(name));
        widget->installEventFilter(this);
    }

    void set_corners(QWidget *widget, int width, int height)
    {
        corner_width = width;
        corner_height = height;
        apply(widget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            apply(static_cast<QWidget *>(watched));
        return false;
    }

private:
    void apply(QWidget *widget) const
    {
        const Form *form = form_of(widget);
        const double rx = (form ? form->pixels(corner_width) : corner_width) / 2.0;
        const double ry = (form ? form->pixels(corner_height) : corner_height) / 2.0;
        QPainterPath path;
        path.addRoundedRect(QRectF(widget->rect()), rx, ry);
        widget->setMask(QRegion(path.toFillPolygon().toPolygon()));
    }

    int corner_width = 0;
    int corner_height = 0;
};

} // namespace

void set_rounded_shape(QWidget *widget, int corner_width, int corner_height)
{
    auto *shape = static_cast<RoundedShape *>(
        widget->findChild<QObject *>(QString::fromLatin1(RoundedShape::name), Qt::FindDirectChildrenOnly));
    if (!shape)
        shape = new RoundedShape(widget);
    shape->set_corners(widget, corner_width, corner_height);
}

} // namespace velmo::platform
