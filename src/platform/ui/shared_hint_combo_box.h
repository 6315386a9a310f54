#pragma once
// A list box for the rows of one description: the boxes of a window's rows hold the same items in
// the same font and style, and each QComboBox measures every item's text for its own size hints
// (twice at a window's opening: for the window's fit, and again at its first show). This box
// keeps its hints as QComboBox keeps its own under its default policy, `AdjustToContentsOnFirstShow`:
// worked out when first asked, the size hint again at the first show and after a change of font,
// both after a change of style or of a setting the hints depend on, and not after a change of its
// items. A hint worked out once is taken by every box whose items, font, style and settings are the
// same as when it was worked out. For boxes that keep that policy: under another, a box works
// its hints out through QComboBox, which may then hold newer ones than a box that never shared.
#include <QComboBox>

namespace velmo::platform {

class SharedHintComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The settings a hint is worked out with; changing one makes QComboBox work its hints out anew.
    struct Settings {
        SizeAdjustPolicy policy = AdjustToContentsOnFirstShow;
        int minimum_contents_length = 0;
        QSize icon_size;
        bool editable = false;
        bool frame = true;
        QString placeholder;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        bool operator==(const Settings &) const = default;
    };

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Kept {
        bool valid = false;
        Settings settings;
        QSize hint;
    };

    Settings settings() const;
    QSize hint(Kept &kept, bool minimum) const;

    mutable Kept size_hint_, minimum_hint_;
    bool shown_ = false;
};

}  // namespace velmo::platform
