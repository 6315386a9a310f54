#pragma once
// Small helpers that give Qt widgets the properties the windows set the Windows way:
// captions with "&" accelerators, hints with "\r" line breaks, colours as Windows colour
// values, fonts by name, size and style, and geometry in design pixels.
#include <QColor>
#include <QRect>
#include <QString>
#include <functional>

class QFont;
class QMenu;
class QObject;
class QWidget;

namespace velmo::platform {

// Caption (or text) of a window, label, button, check box, radio button, group box, panel,
// radio group, tab page, menu item, edit or combo box. "&" marks the accelerator letter
// ("&&" is one "&"); a label without a buddy shows the caption without its marks.
// Returns false for an object that has no caption.
bool set_caption(QObject *control, const QString &caption);
QString caption(const QObject *control);

// The caption without accelerator marks, as it is shown.
QString strip_accelerators(const QString &caption);

// Hint, shown as the tool tip; "\r" (and "\r\n") become line breaks. hint() gives the text
// as it was set.
void set_hint(QObject *control, const QString &hint);
QString hint(const QObject *control);

// Windows colour values as Qt colours; clNone gives a transparent colour, clDefault an
// invalid one.
QColor to_qcolor(int windows_colour);
int from_qcolor(const QColor &colour);

// Background colour of a control or form; clDefault restores the style's colour.
void set_colour(QWidget *control, int windows_colour);
// The colour last set, or the shown background as a colour value.
int colour(const QWidget *control);
// Text colour of a control.
void set_font_colour(QWidget *control, int windows_colour);
// Both at once, as set_colour and set_font_colour would leave them, with one palette change
// where those make two (each sends the change down to the control and all it holds).
void set_colours(QWidget *control, int background, int font_colour);

// Font styles, combined as flags.
enum FontStyle { font_bold = 1, font_italic = 2, font_underline = 4, font_strikeout = 8 };
int font_style(const QFont &font);
void set_font(QWidget *control, const QString &name, double point_size, int styles);
// Keeps the control's font family but falls back to a fixed-width font where that family is
// missing, so that columns of type names and values stay straight.
void use_fixed_width_font(QWidget *control);

// Geometry in design pixels, scaled by the screen factor and the zoom of the control's form.
// For a form, left and top place its frame on the screen and width and height size its
// client area.
void set_design_geometry(QWidget *control, int left, int top, int width, int height);
QRect design_geometry(const QWidget *control);
void set_design_left(QWidget *control, int left);
void set_design_top(QWidget *control, int top);
void set_design_width(QWidget *control, int width);
void set_design_height(QWidget *control, int height);

// A right click on the control opens the popup menu at the mouse (nullptr: no popup menu).
void set_popup_menu(QWidget *control, QMenu *menu);

// Runs `refill` and gives every choice box of `window` back the position it showed, and an
// editable one its text: lists filled again in another language keep meaning what they chose.
void keeping_choices(QWidget &window, const std::function<void()> &refill);

} // namespace velmo::platform
