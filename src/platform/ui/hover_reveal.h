#pragma once
// Auxiliary buttons that show only while the user is at their panel: the mouse is over one of
// the panels, or the keyboard focus is inside one. A condition switches the reveal on; while it
// is off the buttons are always shown. A veiled button is drawn transparent but keeps its place
// in the layout, its place in the Tab order and its own visibility (which the window still sets,
// e.g. by display level), so nothing moves when it appears and Tab still reaches it, which shows
// it at once. The mouse reaches a veiled button only through its panel, which shows it first.
#include <QList>
#include <QObject>
#include <functional>

class QWidget;

namespace velmo::platform {

class HoverReveal : public QObject {
    Q_OBJECT

public:
    // `panels` are the areas that reveal `buttons`; `applies` is asked at every change and says
    // whether the buttons hide at all. The reveal is a child of the first panel.
    HoverReveal(QList<QWidget *> panels, QList<QWidget *> buttons, std::function<bool()> applies);

    // The buttons are shown now.
    bool revealed() const { return revealed_; }
    // Shows or veils the buttons as the mouse, the focus and the condition say; for a change of
    // the condition that no event announces.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool focus_inside() const;

    QList<QWidget *> panels_;
    QList<QWidget *> buttons_;
    std::function<bool()> applies_;
    QWidget *hovered_ = nullptr;
    bool revealed_ = true;
};

// Whether `button` is veiled by a hover reveal (drawn transparent) just now.
bool veiled(const QWidget *button);

// Refreshes every hover reveal under `window`.
void refresh_hover_reveals(QWidget &window);

} // namespace velmo::platform
