#pragma once
// One clickable picture of the laying method wizard: a small line drawing, seen end-on, of how
// the zuded is carried (against a wall, in a conduit, on a tray, in the ground...). Its drawing
// follows from its name, the established name of the picture.
#include <QWidget>

namespace velmo::dialogs {

class CarrierPicture : public QWidget {
    Q_OBJECT
public:
    explicit CarrierPicture(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    void set_chosen(bool chosen);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool chosen_ = false;
};

} // namespace velmo::dialogs
