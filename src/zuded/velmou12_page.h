#pragma once
// Which page of the result detail window the user has open, for the calculation driver: the
// window registers its answer when it is made, and without a window the answer is -1.
#include <functional>

namespace velmo::zuded {

// The page index of the open detail window, or -1 while it is hidden or not made.
int velmou12_open_page();
void set_velmou12_page_hook(std::function<int()> hook);

// The number of the last active module window for the detail window on `page`: 12 plus the page.
inline int velmou12_module_window(int page) { return 12 + page; }

} // namespace velmo::zuded
