#include "print/graph_page.h"

#include <algorithm>
#include <cmath>

namespace velmo::print {

QRect graph_page_rect(QSize picture, QSize page)
{
    if (picture.isEmpty() || page.isEmpty())
        return {};
    const double margin_x = 0.05 * page.width();
    const double margin_y = 0.05 * page.height();
    const double room_w = page.width() - 2 * margin_x;
    const double room_h = page.height() - 2 * margin_y;
    const double scale = std::min(room_w / picture.width(), room_h / picture.height());
    const int w = static_cast<int>(std::floor(picture.width() * scale));
    const int h = static_cast<int>(std::floor(picture.height() * scale));
    const int left = static_cast<int>(std::lround(margin_x + (room_w - w) / 2));
    const int top = static_cast<int>(std::lround(margin_y + (room_h - h) / 2));
    return {left, top, w, h};
}

} // namespace velmo::print
