#pragma once
// Where a graph picture stands on a printed page: as large as the printable area allows with
// a margin of 5 % on every side, keeping the picture's proportions, so that it never runs off
// the page whatever the printer's resolution.
#include <QRect>
#include <QSize>

namespace velmo::print {

// The target rectangle in printer pixels of a picture of `picture` pixels on a printable area
// of `page` pixels; empty when either has no area.
QRect graph_page_rect(QSize picture, QSize page);

} // namespace velmo::print
