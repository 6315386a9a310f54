#include "dialogs/ui/tray_picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace velmo::dialogs {

namespace {

constexpr int tray_max_shapes = 20;
constexpr int tray_drawn_layers = 4;

int tray_shapes_of(double count) { return std::clamp(int(std::nearbyint(count)), 0, tray_max_shapes); }

} // namespace

TrayPicture::TrayPicture(QWidget *parent) : QWidget(parent) {}

QSize TrayPicture::sizeHint() const { return {300, 110}; }

bool TrayPicture::bundle() const { return objectName() == QLatin1String("P_gebundeld"); }

void TrayPicture::set_cables(int cables, int layers)
{
    cables_ = std::max(0, cables);
    layers_ = std::max(1, layers);
    update();
}

QList<int> TrayPicture::shapes() const
{
    if (bundle())
        return {std::min(cables_, tray_max_shapes)};
    const double q = double(cables_) / layers_;
    // The layers take turns at rounding down and up, so that their sum stays near the count.
    const double per_layer[tray_drawn_layers] = {q, q - 0.5, q + 0.5, q - 0.5};
    QList<int> result;
    for (int layer = 0; layer < std::min(layers_, tray_drawn_layers); ++layer)
        result << tray_shapes_of(per_layer[layer]);
    return result;
}

void TrayPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x20, 0x20, 0x20);
    const QList<int> counts = shapes();
    const double w = width();
    const double h = height();
    const double step = (w - 28) / tray_max_shapes;
    const double r = std::min(6.0, step * 0.4);
    const auto cable = [&](QPointF c, double radius) {
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(0x40, 0x40, 0x40));
        p.drawEllipse(c, radius, radius);
    };
    if (bundle()) {
        // One tray with the cables bunched in rows of five, touching.
        const double bottom = h - 10;
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(8, bottom - 60), QPointF(8, bottom));
        p.drawLine(QPointF(8, bottom), QPointF(w - 8, bottom));
        p.drawLine(QPointF(w - 8, bottom - 60), QPointF(w - 8, bottom));
        // The bundle lies in rows of about its square root, each row in the hollows of the one below.
        const int n = counts.value(0);
        const int per_row = std::max(1, int(std::ceil(std::sqrt(double(n)))));
        const double big = 1.6 * r;
        for (int i = 0; i < n; ++i) {
            const int row = i / per_row;
            const int col = i % per_row;
            cable(QPointF(w / 2 - (per_row - 1) * big + col * 2 * big + (row % 2) * big, bottom - big - 1 - row * 1.75 * big), big);
        }
        return;
    }
    // One shelf per layer, the lowest at the bottom, the cables a diameter apart.
    const int layers = int(counts.size());
    const double pitch = (h - 8) / std::max(layers, 1);
    for (int layer = 0; layer < layers; ++layer) {
        const double shelf = h - 6 - layer * pitch;
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(8, shelf), QPointF(w - 8, shelf));
        p.setPen(QPen(ink, 1, Qt::DashLine));
        p.drawLine(QPointF(8, shelf), QPointF(8, shelf - pitch + 6));
        for (int i = 0; i < counts[layer]; ++i)
            cable(QPointF(14 + r + i * step, shelf - r - 1), r);
    }
}

} // namespace velmo::dialogs
