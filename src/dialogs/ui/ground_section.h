#pragma once
// The cross-section of the ground of the ground water level wizard: grass and rain above the
// ground level, the top layer, the soil below it with its funicular and capillary zones, the
// ground water, and the zuded, which the user drags to another depth.
#include "model/lijst2.h"
#include "sizing/groundwater_wizard.h"

#include <QWidget>

namespace velmo::dialogs {

class GroundSection : public QWidget {
    Q_OBJECT
public:
    explicit GroundSection(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void set_section(const model::lijst230 &section, const sizing::GrondwaterUitkomst &result, bool ducts);

    // Depth in cm of a point at height `y`, rounded to whole centimetres and at least 5 cm,
    // and the height of a depth; both follow the water table at a fixed height.
    double depth_at(int y) const;
    int y_of(double depth_cm) const;
    // Where the zuded is drawn.
    QRect zuded_rect() const;

Q_SIGNALS:
    // The user pressed the zuded, and dropped it at a new depth.
    void zuded_pressed();
    void zuded_dropped(double depth_cm);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int ground_level() const;
    int water_line() const;
    int zuded_y() const;

    model::lijst230 section_;
    sizing::GrondwaterUitkomst result_;
    bool ducts_ = false;
    bool dragging_ = false;
    int drag_y_ = 0;
};

} // namespace velmo::dialogs
