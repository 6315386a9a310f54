#pragma once
// The single-line picture of the overall-scheme window: the medium/high-voltage rack fed from
// the ring, the medium-voltage zuded (1), the transformer (2), the main board's busbar, the
// extra zuded (3) to an extra board and the low-voltage zuded (4) to the motor. The window's
// drawing labels are children placed on it at design coordinates.
#include <QWidget>

namespace velmo::shell {

class OverallSchemeDrawing : public QWidget {
    Q_OBJECT
public:
    explicit OverallSchemeDrawing(QWidget *parent = nullptr);

    // The drawing's size in design pixels.
    static constexpr int design_width = 380;
    static constexpr int design_height = 440;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmo::shell
