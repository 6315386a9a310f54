#pragma once
// The tray of the side-by-side wizard seen end-on: the cables in up to four single layers, or
// in one bundle, as many shapes as cables (at most 20 in a layer or bundle).
#include <QList>
#include <QWidget>

namespace velmo::dialogs {

class TrayPicture : public QWidget {
    Q_OBJECT
public:
    explicit TrayPicture(QWidget *parent = nullptr);
    QSize sizeHint() const override;

    // `cables` cables in `layers` layers (the bundle picture ignores the layers).
    void set_cables(int cables, int layers);
    // The shapes drawn per layer, from the lowest; the bundle picture has one entry.
    QList<int> shapes() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool bundle() const;
    int cables_ = 1;
    int layers_ = 1;
};

} // namespace velmo::dialogs
