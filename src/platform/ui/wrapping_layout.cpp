#include "platform/ui/wrapping_layout.h"

#include <QWidget>

#include <algorithm>

namespace velmo::platform {

WrappingLayout::WrappingLayout(QWidget *parent) : QLayout(parent) {}

WrappingLayout::~WrappingLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void WrappingLayout::addItem(QLayoutItem *item)
{
    if (QLayout *nested = item->layout())
        addChildLayout(nested);
    items_.append(item);
    invalidate();
}

int WrappingLayout::count() const { return int(items_.size()); }

QLayoutItem *WrappingLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem *WrappingLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem *item = items_.takeAt(index);
    if (QLayout *nested = item->layout(); nested && nested->parent() == this)
        nested->setParent(nullptr);
    invalidate();
    return item;
}

bool WrappingLayout::hasHeightForWidth() const { return true; }

int WrappingLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize WrappingLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : items_)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize WrappingLayout::sizeHint() const
{
    int width = 0, height = 0, shown = 0;
    for (const QLayoutItem *item : items_) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        width += hint.width();
        height = std::max(height, hint.height());
        ++shown;
    }
    if (shown > 1)
        width += (shown - 1) * std::max(0, spacing());
    const QMargins m = contentsMargins();
    return QSize(width + m.left() + m.right(), height + m.top() + m.bottom());
}

void WrappingLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

void wrap_box_layout(QWidget &panel, bool (*keep)(QLayoutItem &), WrappingLayout *(*into)(QWidget &panel))
{
    QLayout *box = panel.layout();
    const int spacing = box && box->spacing() >= 0 ? box->spacing() : 6;
    const QString name = box ? box->objectName() : QString();
    const QMargins margins = box ? box->contentsMargins() : QMargins();
    QList<QLayoutItem *> items;
    if (box) {
        while (QLayoutItem *item = box->takeAt(0)) {
            if (keep(*item))
                items.append(item);
            else
                delete item;
        }
        delete box;
    }
    WrappingLayout *layout = into(panel);
    layout->setObjectName(name);
    layout->setSpacing(spacing);
    layout->setContentsMargins(margins);
    for (QLayoutItem *item : std::as_const(items))
        layout->addItem(item);
}

} // namespace velmo::platform
