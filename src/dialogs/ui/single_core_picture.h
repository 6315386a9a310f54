#pragma once
// One arrangement of three single-core cables seen end-on, as a plain line drawing: the
// arrangement is the last digit of the widget's name (Image0 .. Image5, see
// enkeladerig_arrangement). A click on the picture is a click on its arrangement.
#include <QWidget>

namespace velmo::dialogs {

class SingleCorePicture : public QWidget {
    Q_OBJECT
public:
    explicit SingleCorePicture(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    int arrangement() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace velmo::dialogs
