#include "platform/ui/flow_layout.h"

#include <QWidget>
#include <algorithm>

namespace velmo::platform {

FlowLayout::FlowLayout(QWidget *parent) : WrappingLayout(parent) {}

Qt::Orientations FlowLayout::expandingDirections() const { return {}; }

namespace {

// A spacer that stretches: what follows it in its row goes to the row's right end.
bool is_stretch(QLayoutItem *item)
{
    const QSpacerItem *spacer = item->spacerItem();
    return spacer && (spacer->expandingDirections() & Qt::Horizontal);
}

} // namespace

int FlowLayout::arrange(const QRect &rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int gap = std::max(0, spacing());
    int x = area.x(), y = area.y(), row_height = 0;
    // Each row is placed once it is complete: its controls share a centre line, and those after
    // a stretching spacer move to the row's right end.
    struct Placed {
        QLayoutItem *item;
        int x;
        bool after_stretch;
    };
    QList<Placed> row;
    bool stretched = false;
    const auto place_row = [&] {
        const int shift = stretched ? std::max(0, area.right() + 1 - (x - gap)) : 0;
        if (apply)
            for (const Placed &placed : std::as_const(row)) {
                const QSize hint = placed.item->sizeHint();
                placed.item->setGeometry(QRect(QPoint(placed.x + (placed.after_stretch ? shift : 0),
                                                      y + (row_height - hint.height()) / 2),
                                               hint));
            }
        row.clear();
        stretched = false;
    };
    for (QLayoutItem *item : items()) {
        if (is_stretch(item)) {
            stretched = true;
            continue;
        }
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        if (!row.isEmpty() && x + hint.width() > area.right() + 1) {
            place_row();
            x = area.x();
            y += row_height + gap;
            row_height = 0;
        }
        row.append({item, x, stretched});
        x += hint.width() + gap;
        row_height = std::max(row_height, hint.height());
    }
    place_row();
    return y + row_height - rect.y() + m.bottom();
}

FlowLayout *make_row_wrap(QWidget &panel)
{
    wrap_box_layout(
        panel, [](QLayoutItem &item) { return item.widget() || item.spacerItem(); },
        [](QWidget &p) -> WrappingLayout * { return new FlowLayout(&p); });
    return static_cast<FlowLayout *>(panel.layout());
}

} // namespace velmo::platform
