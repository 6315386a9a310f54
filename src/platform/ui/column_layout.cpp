#include "platform/ui/column_layout.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace velmo::platform {

ColumnLayout::ColumnLayout(QWidget *parent) : WrappingLayout(parent) {}

Qt::Orientations ColumnLayout::expandingDirections() const
{
    Qt::Orientations directions;
    for (const QLayoutItem *item : items())
        if (!item->isEmpty())
            directions |= item->expandingDirections();
    return directions;
}

namespace {

// The height of a column at `width`. A scroll area that shares its lane with other columns
// takes its content's full height: the panel the columns lie on scrolls, and an area of its
// short hint there would clip its controls.
int column_height(const QLayoutItem &item, int width, bool shared)
{
    const auto *area = qobject_cast<const QScrollArea *>(item.widget());
    if (shared && area && area->widgetResizable() && area->widget()) {
        const QWidget *content = area->widget();
        const int frame = 2 * area->frameWidth();
        const int inner = content->hasHeightForWidth() ? content->heightForWidth(width - frame) : content->sizeHint().height();
        return std::max({inner, content->minimumSizeHint().height(), content->minimumHeight()}) + frame;
    }
    return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
}

struct Lane {
    QList<QLayoutItem *> items;
    int minimum = 0;
    int hint = 0;
    int height = 0;
    bool expanding = false;
};

// The first `count` columns side by side, each later one under the shortest lane so far.
QList<Lane> lanes_of(const QList<QLayoutItem *> &shown, qsizetype count, int gap)
{
    QList<Lane> lanes(count);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        qsizetype at = i;
        if (i >= count)
            at = std::min_element(lanes.begin(), lanes.end(), [](const Lane &a, const Lane &b) { return a.height < b.height; })
                 - lanes.begin();
        Lane &lane = lanes[at];
        QLayoutItem *item = shown[i];
        lane.height += (lane.items.isEmpty() ? 0 : gap) + item->sizeHint().height();
        lane.minimum = std::max(lane.minimum, item->minimumSize().width());
        lane.hint = std::max(lane.hint, item->sizeHint().width());
        lane.expanding = lane.expanding || (item->expandingDirections() & Qt::Horizontal);
        lane.items.append(item);
    }
    return lanes;
}

// The widths of the lanes in `room`: each its hint where they all fit, the extra shared by those
// that grow; short of that each gives way alike, none below its minimum (as a row of boxes
// does).
QList<int> lane_widths(const QList<Lane> &lanes, int room)
{
    QList<int> widths;
    int hints = 0, growing = 0;
    for (const Lane &lane : lanes) {
        widths.append(lane.hint);
        hints += lane.hint;
        growing += lane.expanding ? 1 : 0;
    }
    if (hints <= room) {
        int extra = room - hints;
        for (qsizetype i = 0; i < lanes.size() && growing > 0; ++i)
            if (lanes[i].expanding) {
                const int share = extra / growing;
                widths[i] += share;
                extra -= share;
                --growing;
            }
        return widths;
    }
    // The shortfall is taken from each lane alike, in steps of 1/256 pixel carried from lane to
    // lane; a lane that reaches its minimum keeps it and the rest is shared again.
    const auto fixed = [](long long pixels) { return pixels * 256; };
    const auto rounded = [](long long value) { return value % 256 < 128 ? value / 256 : 1 + value / 256; };
    QList<bool> done(lanes.size(), false);
    int left = int(lanes.size());
    for (qsizetype i = 0; i < lanes.size(); ++i)
        if (lanes[i].minimum >= lanes[i].hint) {
            done[i] = true;
            --left;
        }
    int overdraft = hints - room;
    bool finished = left == 0;
    while (!finished) {
        finished = true;
        long long share = 0;
        for (qsizetype i = 0; i < lanes.size(); ++i) {
            if (done[i])
                continue;
            share += fixed(overdraft) / left;
            const long long cut = rounded(share);
            widths[i] = lanes[i].hint - int(cut);
            share -= fixed(cut);
            if (widths[i] < lanes[i].minimum) {
                done[i] = true;
                widths[i] = lanes[i].minimum;
                finished = false;
                overdraft -= lanes[i].hint - lanes[i].minimum;
                --left;
                break;
            }
        }
    }
    return widths;
}

} // namespace

int ColumnLayout::arrange(const QRect &rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    const int gap = std::max(0, spacing());
    QList<QLayoutItem *> shown;
    for (QLayoutItem *item : items())
        if (!item->isEmpty())
            shown.append(item);
    if (shown.isEmpty())
        return m.top() + m.bottom();
    // As many lanes as fit at their minimum widths; one lane at least.
    QList<Lane> lanes;
    for (qsizetype count = shown.size(); count >= 1; --count) {
        lanes = lanes_of(shown, count, gap);
        int needed = int(count - 1) * gap;
        for (const Lane &lane : lanes)
            needed += lane.minimum;
        if (needed <= area.width())
            break;
    }
    const QList<int> widths = lane_widths(lanes, area.width() - int(lanes.size() - 1) * gap);
    int x = area.x(), tallest = 0;
    for (qsizetype i = 0; i < lanes.size(); ++i) {
        int y = area.y();
        for (qsizetype k = 0; k < lanes[i].items.size(); ++k) {
            QLayoutItem *item = lanes[i].items[k];
            const bool shared = lanes[i].items.size() > 1;
            int height = column_height(*item, widths[i], shared);
            // The last column of a lane reaches down to the bottom, as a row of columns does.
            if (k + 1 == lanes[i].items.size())
                height = std::max(height, area.bottom() + 1 - y);
            if (apply)
                item->setGeometry(QRect(x, y, widths[i], height));
            y += column_height(*item, widths[i], shared) + gap;
        }
        tallest = std::max(tallest, y - gap - area.y());
        x += widths[i] + gap;
    }
    return tallest + m.top() + m.bottom();
}

namespace {

// Decides the area's vertical scroll bar from the content's height at the width the area has
// without it, each time the area or its content changes size.
class SteadyVerticalBar final : public QObject {
public:
    explicit SteadyVerticalBar(QScrollArea &area) : QObject(&area), area_(area)
    {
        setObjectName(QStringLiteral("steady_vertical_bar"));
        area.installEventFilter(this);
        if (QWidget *content = area.widget()) {
            content->installEventFilter(this);
            watching_.append(content);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Resize || type == QEvent::LayoutRequest || type == QEvent::Show) {
            // A content set later is watched from its first change on.
            if (QWidget *content = area_.widget(); content && watched == &area_ && !watching_.contains(content)) {
                content->installEventFilter(this);
                watching_.append(content);
            }
            decide();
        }
        return false;
    }

private:
    void decide()
    {
        QWidget *content = area_.widget();
        if (!content || !area_.widgetResizable())
            return;
        // Content of a height of its own: Qt's own choice is steady.
        if (!content->hasHeightForWidth()) {
            area_.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
            return;
        }
        const QRect inside = area_.contentsRect();
        int height = inside.height();
        if (const QScrollBar *bar = area_.horizontalScrollBar(); bar && bar->isVisible())
            height -= bar->height();
        const int width = inside.width();
        const int needed = content->hasHeightForWidth() ? content->heightForWidth(width) : content->sizeHint().height();
        const int least = std::max(content->minimumSizeHint().height(), content->minimumHeight());
        const Qt::ScrollBarPolicy policy = std::max(needed, least) > height ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
        if (area_.verticalScrollBarPolicy() != policy)
            area_.setVerticalScrollBarPolicy(policy);
    }

    QScrollArea &area_;
    QList<QWidget *> watching_;
};

// The scroll area whose content holds `panel`, if any.
QScrollArea *area_around(QWidget &panel)
{
    for (QWidget *w = panel.parentWidget(); w; w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget()
                                                         && (area->widget() == &panel || area->widget()->isAncestorOf(&panel)))
            return area;
    return nullptr;
}

} // namespace

void keep_vertical_bar_steady(QScrollArea &area)
{
    if (!area.findChild<SteadyVerticalBar *>(QStringLiteral("steady_vertical_bar"), Qt::FindDirectChildrenOnly))
        new SteadyVerticalBar(area);
}

ColumnLayout *make_column_wrap(QWidget &panel)
{
    wrap_box_layout(
        panel, [](QLayoutItem &item) { return item.widget() || item.layout(); },
        [](QWidget &p) -> WrappingLayout * { return new ColumnLayout(&p); });
    if (QScrollArea *area = area_around(panel))
        keep_vertical_bar_steady(*area);
    return static_cast<ColumnLayout *>(panel.layout());
}

void make_column_wraps_in(QLayout &column)
{
    auto *box = qobject_cast<QBoxLayout *>(&column);
    if (!box || box->direction() != QBoxLayout::TopToBottom)
        return;
    for (int at = 0; at < box->count(); ++at) {
        auto *row = qobject_cast<QBoxLayout *>(box->itemAt(at)->layout());
        if (!row || row->direction() != QBoxLayout::LeftToRight || row->count() < 2)
            continue;
        bool columns = true;
        for (int i = 0; i < row->count() && columns; ++i)
            columns = row->itemAt(i)->widget() || row->itemAt(i)->layout();
        if (!columns)
            continue;
        const int stretch = box->stretch(at);
        auto *panel = new QWidget;
        panel->setObjectName(row->objectName() + QStringLiteral("_columns"));
        auto *wrap = new ColumnLayout;
        wrap->setObjectName(row->objectName());
        wrap->setSpacing(row->spacing() >= 0 ? row->spacing() : 6);
        wrap->setContentsMargins(row->contentsMargins());
        while (QLayoutItem *item = row->takeAt(0))
            wrap->addItem(item);
        delete box->takeAt(at);
        // Installing the layout gives its widgets, those of nested layouts too, to the panel.
        panel->setLayout(wrap);
        box->insertWidget(at, panel, stretch);
    }
}

} // namespace velmo::platform
