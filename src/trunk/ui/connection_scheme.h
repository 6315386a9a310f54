#pragma once
// The scheme of a trunk's connection way, drawn after IEC 60617: the supply, the trunk's
// conductors and two branches with their loads (lamps, or a three-phase motor) connected
// between the conductors the way says. The six ways are the pictures of the connection-way
// dialog; they are drawn, not loaded, so they follow the dialog's size and zoom.
#include "trunk/connection_way.h"

#include <QWidget>

namespace velmo::trunk {

class ConnectionScheme : public QWidget {
    Q_OBJECT
public:
    explicit ConnectionScheme(QWidget *parent = nullptr);
    Aansluitwijze wijze() const { return wijze_; }
    void set_wijze(Aansluitwijze wijze);
    // The design size, grown with the zoom of the dialog's font.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Aansluitwijze wijze_ = Aansluitwijze::driefase;
    int ontwerp_hoogte_ = 1; // the font's line height at design size
};

} // namespace velmo::trunk
