#include "dialogs/ui/transformer_symbol.h"

#include <QPainter>

namespace velmo::dialogs {

TransformerSymbol::TransformerSymbol(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TransformerSymbol::sizeHint() const { return {48, 72}; }

void TransformerSymbol::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    const int cx = width() / 2;
    const int d = std::min(width() - 8, height() / 3);
    const int top = (height() - 2 * d + d / 3) / 2;
    const QRect upper(cx - d / 2, top, d, d);
    const QRect lower(cx - d / 2, top + d - d / 3, d, d);
    p.drawLine(cx, 0, cx, upper.top());
    p.drawEllipse(upper);
    p.drawEllipse(lower);
    p.drawLine(cx, lower.bottom(), cx, height());
}

} // namespace velmo::dialogs
