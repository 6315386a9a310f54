#include "platform/ui/wrapping_check_box.h"

#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace velmo::platform {
namespace {

constexpr int wrap_characters = 40;
constexpr int text_flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;

} // namespace

WrappingCheckBox::WrappingCheckBox(QWidget *parent) : QCheckBox(parent)
{
    QSizePolicy policy = sizePolicy();
    // Squeezed below its forty characters where its column runs short, down to its longest word.
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::indicator_room() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, this)
           + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
}

int WrappingCheckBox::text_height(int width) const
{
    return fontMetrics().boundingRect(QRect(0, 0, std::max(1, width), 100000), text_flags, text()).height();
}

int WrappingCheckBox::heightForWidth(int width) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, this);
    // The plain box's own height on one line (its margins), more lines added.
    const int one_line = QCheckBox::sizeHint().height();
    const int extra = text_height(width - indicator_room()) - fontMetrics().height();
    return std::max({indicator, one_line, one_line + extra});
}

QSize WrappingCheckBox::sizeHint() const
{
    const QSize single = QCheckBox::sizeHint();
    const int limit = indicator_room() + wrap_characters * fontMetrics().averageCharWidth();
    if (single.width() <= limit)
        return single;
    return {limit, heightForWidth(limit)};
}

QSize WrappingCheckBox::minimumSizeHint() const
{
    // The longest word on a line of its own.
    int word = 0;
    for (const QString &part : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        word = std::max(word, fontMetrics().horizontalAdvance(part));
    const int width = std::min(QCheckBox::sizeHint().width(), indicator_room() + word + 4);
    return {width, heightForWidth(width)};
}

void WrappingCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The indicator beside the first line.
    QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int first_line = QCheckBox::sizeHint().height();
    indicator.moveTop(std::max(0, (first_line - indicator.height()) / 2));
    QStyleOptionButton box = option;
    box.rect = indicator;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, box);
    const int left = indicator_room();
    const int top = std::max(0, (first_line - fontMetrics().height()) / 2);
    const QRect text_area(left, top, width() - left, height() - top);
    painter.drawItemText(text_area, text_flags, option.palette, isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = fontMetrics().boundingRect(text_area, text_flags, text()).adjusted(-1, 0, 1, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace velmo::platform
