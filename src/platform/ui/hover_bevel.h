#pragma once
// Input panels that stand out under the mouse: while a condition holds (the setting "Animatie"),
// the panel the mouse enters gets a raised outer bevel, which goes again when the mouse leaves
// it or the window redraws its panel colours. The bevel is drawn over the panel's edge by a
// child that takes no mouse events and no room, so it works on any panel (frame, group box or
// plain widget) and moves nothing.
#include <QList>
#include <QObject>
#include <functional>

class QWidget;

namespace velmo::platform {

class HoverBevel : public QObject {
    Q_OBJECT

public:
    // `panels` get the bevel; `applies` is asked at each entry. The bevel is a child of the
    // first panel.
    HoverBevel(QList<QWidget *> panels, std::function<bool()> applies);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QWidget *> panels_;
    std::function<bool()> applies_;
};

// Whether `panel` shows a raised bevel just now.
bool bevel_raised(const QWidget *panel);

// Every bevel under `window` flat again.
void flatten_bevels(QWidget &window);

} // namespace velmo::platform
