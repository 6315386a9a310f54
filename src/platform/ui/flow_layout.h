#pragma once
// A row of controls that wraps onto further rows when the width does not hold them all (a
// button row of a window narrower than its buttons in a long language). Its size hint is the
// single row; its minimum width is that of the widest control; the height follows the width.
// A stretching spacer sends the controls after it to the right end of their row.
#include "platform/ui/wrapping_layout.h"

namespace velmo::platform {

class FlowLayout final : public WrappingLayout {
public:
    explicit FlowLayout(QWidget *parent = nullptr);

    Qt::Orientations expandingDirections() const override;

private:
    int arrange(const QRect &rect, bool apply) const override;
};

// Moves the controls of the box layout on `panel` into a FlowLayout on the panel, in the same
// order and with the same spacing and margins. A stretching spacer keeps its meaning: the
// controls after it stand at the right end of their row.
FlowLayout *make_row_wrap(QWidget &panel);

} // namespace velmo::platform
