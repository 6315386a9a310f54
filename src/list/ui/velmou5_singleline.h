#pragma once
// The single-line command of the list window and of the list result window: the questions,
// the title-block data, the drawings and the final message with the offer to open them.
#include <QList>

class QWidget;

namespace velmo::platform {
class Form;
}

namespace velmo::list {

class Tvelmou5_form;

// Wires `BB_singleline` of the list window and the busbar text of the A4 pages.
void verbind_singleline_u5(Tvelmou5_form &window);
// The result window's own `button` runs the list window's command, with `meanwhile` (its
// print buttons) disabled until it ends.
void verbind_singleline_u53(platform::Form &window, QWidget *button, QList<QWidget *> meanwhile);
// The whole run, as both windows' buttons start it.
void BB_singlelineClick(Tvelmou5_form &window);

}  // namespace velmo::list
