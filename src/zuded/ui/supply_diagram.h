#pragma once
// The single-line diagram at the top left of the zuded window: what feeds the zuded, drawn in
// design pixels on its panel, with the panel's named captions placed beside the symbols.
class QFrame;

namespace velmo::zuded {

// Draws the diagram on `panel` and places its captions; the refill decides what is visible.
void install_supply_diagram(QFrame &panel);
// Places the captions again after the refill showed or hid parts that open a band of the
// diagram (extra supply cables, step-up transformer, UPS).
void plaats_supply_diagram(QFrame &panel);

} // namespace velmo::zuded
