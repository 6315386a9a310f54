#pragma once
// The trunk windows set themselves up anew when they become active from elsewhere; a message or
// dialog of their own command (a notice during Calculate) hands them back as they were.
#include <functional>

class QWidget;

namespace velmo::trunk {

// Runs `activeer` each time `venster` becomes active from elsewhere; lives as long as the window.
void bij_activering_van_elders(QWidget &venster, std::function<void()> activeer);

} // namespace velmo::trunk
