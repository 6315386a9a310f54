#pragma once
// Columns of panels side by side, as many as the width holds; a column that does not fit goes
// under the shortest of those before it (a window at a large zoom on a narrower screen), so that
// only the height scrolls. Its size hint is the single row of columns; its minimum width is
// that of the widest column; the height follows the width.
#include "platform/ui/wrapping_layout.h"

class QScrollArea;

namespace velmo::platform {

class ColumnLayout final : public WrappingLayout {
public:
    explicit ColumnLayout(QWidget *parent = nullptr);

    Qt::Orientations expandingDirections() const override;

private:
    int arrange(const QRect &rect, bool apply) const override;
};

// Moves the columns of the box layout on `panel` (its nested layouts and widgets) into a
// ColumnLayout on the panel, in the same order and with the same spacing and margins.
ColumnLayout *make_column_wrap(QWidget &panel);

// A scroll area whose content puts its columns under each other by the width it is given: it
// shows its vertical scroll bar only where the content at the area's whole width is higher than
// the area. Left to Qt, a bar shown once (while the window is made or refilled) takes width, the
// columns go under each other, the content grows higher and the bar stays for good. The columns
// made by `make_column_wrap` and a form's fit keep their area so already.
void keep_vertical_bar_steady(QScrollArea &area);

// The same for the rows of columns directly inside `column` (a vertical box): each horizontal
// box there whose items are all columns (layouts or widgets, no spacer) goes into a ColumnLayout
// on a panel of its own in its place. A window whose content scrolls lets its columns go under
// each other rather than scroll sideways.
void make_column_wraps_in(QLayout &column);

} // namespace velmo::platform
