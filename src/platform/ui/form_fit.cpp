// How a form fits its screen (declared in form.h): it grows to what its content asks up to the
// screen's available area, and content that asks more scrolls inside the form.
#include "platform/ui/form.h"

#include "platform/ui/column_layout.h"
#include "platform/ui/scroll_fit.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace velmo::platform {
namespace {

// The widgets a layout item shows, those of its nested layouts included.
void widgets_of(QLayoutItem *item, QList<QWidget *> &found)
{
    if (QWidget *w = item->widget()) {
        found.append(w);
    } else if (QLayout *l = item->layout()) {
        for (int i = 0; i < l->count(); ++i)
            widgets_of(l->itemAt(i), found);
    }
}

// A row of buttons (with perhaps a label beside them), such as the OK / Cancel or Calculate /
// Close row that ends a window: it stays in view when the rest scrolls.
bool is_button_row(QLayoutItem *item)
{
    QList<QWidget *> widgets;
    widgets_of(item, widgets);
    bool button = false;
    for (QWidget *w : std::as_const(widgets)) {
        if (qobject_cast<QAbstractButton *>(w) && !w->inherits("QCheckBox") && !w->inherits("QRadioButton"))
            button = true;
        else if (!qobject_cast<QLabel *>(w))
            return false;
    }
    return button;
}

// Fits the form's layout-managed size into `room`, growing it to what its layout asks.
QSize fitted(const QSize &now, const QSize &asked, const QSize &room)
{
    return now.expandedTo(asked).boundedTo(room);
}

} // namespace

QSize Form::screen_room() const
{
    const QScreen *s = screen();
    if (!s)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The frame as the platform tells it, never less than a usual window manager's.
    return s->availableGeometry().size() - frame_decoration(*this);
}

void Form::request_fit()
{
    if (fit_requested_ || !isVisible())
        return;
    fit_requested_ = true;
    QTimer::singleShot(0, this, [this] {
        fit_requested_ = false;
        if (isVisible())
            fit_to_screen();
    });
}

void Form::wrap_in_scroll_area()
{
    QLayout *content_layout = layout();
    // Moving the controls takes the focus away; the control that had it gets it back.
    QWidget *focused = focusWidget();
    // The closing rows at the bottom of a column stay outside the scrolled part.
    QList<QLayoutItem *> kept;
    if (auto *column = qobject_cast<QBoxLayout *>(content_layout); column && column->direction() == QBoxLayout::TopToBottom)
        while (column->count() > 1 && is_button_row(column->itemAt(column->count() - 1)))
            kept.prepend(column->takeAt(column->count() - 1));
    // Columns side by side go under each other where the width runs short.
    make_column_wraps_in(*content_layout);
    const QMargins margins = content_layout->contentsMargins();
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("fit_content"));
    content->setLayout(content_layout);
    content_layout->setContentsMargins(0, 0, 0, 0);
    fit_area_ = new QScrollArea(this);
    fit_area_->setObjectName(QStringLiteral("fit_area"));
    fit_area_->setFrameShape(QFrame::NoFrame);
    fit_area_->setWidgetResizable(true);
    fit_area_->setWidget(content);
    keep_vertical_bar_steady(*fit_area_);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("layout_fit"));
    outer->setContentsMargins(margins);
    outer->addWidget(fit_area_, 1);
    for (QLayoutItem *item : std::as_const(kept)) {
        if (QLayout *row = item->layout()) {
            outer->addLayout(row);
        } else if (QWidget *w = item->widget()) {
            outer->addWidget(w);
            delete item;
        } else {
            outer->addItem(item);
        }
    }
    // A child added to a shown window shows only once the event loop runs; the content is
    // there at once.
    content->show();
    fit_area_->show();
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
}

void Form::fit_to_screen()
{
    const QSize room = screen_room();
    QLayout *top = layout();
    if (top) {
        top->activate();
        const QSize least = top->totalMinimumSize();
        const bool scrolls_itself = !fit_area_ && findChild<QScrollArea *>();
        // Columns that go under each other where the width runs short make the content higher
        // at the width the screen leaves it than its single row is.
        const int width = std::min(std::max(size().width(), top->totalSizeHint().width()), room.width());
        const bool follows_width = top->hasHeightForWidth();
        if (!fit_area_ && !scrolls_itself
            && (least.width() > room.width() || least.height() > room.height()
                || (follows_width && top->totalMinimumHeightForWidth(width) > room.height()))) {
            wrap_in_scroll_area();
            top = layout();
            top->activate();
        }
        if (fit_area_) {
            // What the rows outside the scrolled part take, then the scrolled part in the rest.
            const QMargins m = top->contentsMargins();
            int rest_height = 0;
            int rest_width = 0;
            for (int i = 1; i < top->count(); ++i) {
                const QSize hint = top->itemAt(i)->sizeHint();
                rest_height += hint.height() + top->spacing();
                rest_width = std::max(rest_width, hint.width());
            }
            const QSize area_room(room.width() - m.left() - m.right(), room.height() - m.top() - m.bottom() - rest_height);
            QSize area = scroll_area_size_for(*fit_area_, area_room);
            if (QWidget *content = fit_area_->widget(); content->hasHeightForWidth()) {
                // The height the content takes at the width it gets, the scroll bar's beside it
                // where even that is higher than the room.
                const int bar = fit_area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, fit_area_);
                int height = content->heightForWidth(area.width());
                if (height > area_room.height())
                    height = content->heightForWidth(std::max(area.width() - bar, content->minimumSizeHint().width()));
                area.setHeight(std::min(std::max(area.height(), height), area_room.height()));
            }
            const QSize asked(std::max(area.width(), rest_width) + m.left() + m.right(),
                              area.height() + rest_height + m.top() + m.bottom());
            resize(fitted(size(), asked, room));
        } else if (scrolls_itself) {
            resize(size().boundedTo(room));
        } else {
            QSize asked = top->totalSizeHint().expandedTo(least);
            if (follows_width)
                asked.setHeight(std::max(asked.height(), top->totalHeightForWidth(width)));
            resize(fitted(size(), asked, room));
        }
    } else {
        resize(size().boundedTo(room));
    }
    keep_on_screen(*this);
}

} // namespace velmo::platform
