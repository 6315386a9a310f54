#pragma once
// The two button panels at the top corners of a trunk window: with the setting "Animatie" on,
// the upper part of a corner (`P_knoppenlinksboven_boven`, `P_knoppen_rechtsboven_boven`) shows
// only while the mouse is over its corner (`P_knoppenlinksboven_onder`,
// `P_knoppen_rechtsboven_onder`) or the focus is inside it; moving on to the rows, the feed or
// the middle panel puts it away again. With the setting off both always show. Both trunk windows
// name these panels alike, so either can place them.
class QWidget;

namespace velmo::trunk {

// Watches the corners of `venster` that it has; a corner without its upper part is skipped.
void installeer_schuivende_knoppenpanelen(QWidget &venster);

} // namespace velmo::trunk
