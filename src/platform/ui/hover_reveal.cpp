#include "platform/ui/hover_reveal.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QWidget>

namespace velmo::platform {

namespace {

const char veil_name[] = "hover_reveal_veil";

QGraphicsOpacityEffect *veil_of(const QWidget *button)
{
    auto *veil = qobject_cast<QGraphicsOpacityEffect *>(button->graphicsEffect());
    return veil && veil->objectName() == QLatin1String(veil_name) ? veil : nullptr;
}

} // namespace

HoverReveal::HoverReveal(QList<QWidget *> panels, QList<QWidget *> buttons, std::function<bool()> applies)
    : QObject(panels.value(0)), panels_(std::move(panels)), buttons_(std::move(buttons)), applies_(std::move(applies))
{
    for (QWidget *panel : panels_)
        panel->installEventFilter(this);
    for (QWidget *button : buttons_) {
        auto *veil = new QGraphicsOpacityEffect(button);
        veil->setObjectName(QLatin1String(veil_name));
        veil->setOpacity(0.0);
        veil->setEnabled(false);
        button->setGraphicsEffect(veil);
    }
    connect(qApp, &QApplication::focusChanged, this, [this] { refresh(); });
    refresh();
}

bool HoverReveal::focus_inside() const
{
    const QWidget *focus = QApplication::focusWidget();
    for (const QWidget *panel : panels_)
        if (focus && (focus == panel || panel->isAncestorOf(focus)))
            return true;
    return false;
}

void HoverReveal::refresh()
{
    revealed_ = !applies_() || hovered_ != nullptr || focus_inside();
    for (QWidget *button : buttons_)
        if (QGraphicsOpacityEffect *veil = veil_of(button))
            veil->setEnabled(!revealed_);
}

bool HoverReveal::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (event->type() == QEvent::Enter)
            hovered_ = static_cast<QWidget *>(watched);
        else if (hovered_ == watched)
            hovered_ = nullptr;
        refresh();
    }
    return QObject::eventFilter(watched, event);
}

bool veiled(const QWidget *button)
{
    const QGraphicsOpacityEffect *veil = veil_of(button);
    return veil && veil->isEnabled();
}

void refresh_hover_reveals(QWidget &window)
{
    for (HoverReveal *reveal : window.findChildren<HoverReveal *>())
        reveal->refresh();
}

} // namespace velmo::platform
