#pragma once
// The one-line symbol of a two-winding transformer in a vertical supply line: two overlapping
// circles between the line's upper and lower part, in the manner of the IEC 60617 symbol.
#include <QWidget>

namespace velmo::dialogs {

class TransformerSymbol : public QWidget {
    Q_OBJECT
public:
    explicit TransformerSymbol(QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmo::dialogs
