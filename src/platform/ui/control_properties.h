#pragma once
// One generic setter and getter of a control's property, named by form, control and property,
// for the screen-text tables and the help references. Property names are matched without
// regard to case:
//   Caption, Text        text of the window, label, button, edit, combo box, memo, tab page, menu item
//   Hint                 tool tip ("\r" line breaks)
//   AccessibleName       the name a control is known by where no label names it (a refused
//                        entry's message, screen readers)
//   Items, Lines         list of a combo box, list box or radio group; lines of a memo (QStringList,
//                        or one text with a line per item)
//   ItemIndex            chosen item (-1 none) of a combo box, list box, radio group, page control
//   DropDownCount        lines a combo box shows when opened
//   Enabled, Visible, Checked
//   Color                background as a Windows colour value (integer or cl* name)
//   Font                 a QFont; Font.Name, Font.Size, Font.Style (flags of FontStyle), Font.Color
//   Left, Top, Width, Height   design pixels
//   Cells[c,r]           text of a string grid cell
//   Tabs[n]              text of tab n of a tab bar or page control
//   Picture              an image file shown by an image (a label)
// An empty control name, or the form's own name, means the form itself.
#include <QString>
#include <QVariant>

namespace velmo::platform {

enum class PropertyError { None, UnknownForm, UnknownControl, UnknownProperty, BadValue };

struct PropertyResult {
    PropertyError error = PropertyError::None;
    QString message;   // what went wrong, naming form, control and property
    QVariant value;    // the value read (get_property only)
    bool ok() const { return error == PropertyError::None; }
};

PropertyResult set_property(const QString &form, const QString &control, const QString &property,
                            const QVariant &value);
PropertyResult get_property(const QString &form, const QString &control, const QString &property);

// The same on an object already found.
PropertyResult set_property(QObject *control, const QString &property, const QVariant &value);
PropertyResult get_property(const QObject *control, const QString &property);

} // namespace velmo::platform
