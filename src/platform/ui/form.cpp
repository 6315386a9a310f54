#include "platform/ui/form.h"

#include "platform/design_scale.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/wheel_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcutEvent>
#include <algorithm>
#include <memory>

namespace velmo::platform {
namespace {

// Never destroyed: a form owned by a static that was set up before the first form was made
// (a holder filled later) is deleted at exit after every static made since, this one included,
// and its destructor still looks itself up here.
QHash<QString, Form *> &registry()
{
    static auto *forms = new QHash<QString, Form *>;
    return *forms;
}

// Gives a form with key preview every key pressed in it before the control with the focus.
// A key that a control ignores travels on to its parents; that same press is not previewed twice.
// An accelerator presses its button at once (Qt animates the press and clicks only later).
class KeyPreviewFilter final : public QObject {
public:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut)
            return press_accelerator(receiver, static_cast<QShortcutEvent *>(event));
        if (event->type() == QEvent::KeyRelease) {
            last_event_ = nullptr;
            return false;
        }
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(receiver);
        auto *form = qobject_cast<Form *>(widget->window());
        if (!form || !form->key_preview())
            return false;
        if (event == last_event_ && last_receiver_ && widget->isAncestorOf(last_receiver_)) {
            last_receiver_ = widget;
            return false;
        }
        last_event_ = event;
        last_receiver_ = widget;
        return form->preview_key(*static_cast<QKeyEvent *>(event));
    }

private:
    static bool press_accelerator(QObject *receiver, QShortcutEvent *event)
    {
        auto *button = qobject_cast<QAbstractButton *>(receiver);
        if (!button || event->isAmbiguous() || !form_of(button) || !button->isEnabled())
            return false;
        if (button->focusPolicy() & Qt::TabFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        return true;
    }

    const QEvent *last_event_ = nullptr;
    QPointer<QWidget> last_receiver_;
};

std::function<void(const QString &)> &help_handler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

const char *const help_key_property = "helpKey";

std::function<int(const QString &)> &zoom_of_new_forms()
{
    static std::function<int(const QString &)> percent;
    return percent;
}

// The modal runs under way, nested ones counted.
int modal_runs = 0;

void install_key_preview_filter()
{
    static KeyPreviewFilter *filter = nullptr;
    if (!filter && qApp) {
        filter = new KeyPreviewFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

Form::Form(const QString &name, QWidget *parent) : QDialog(parent)
{
    setObjectName(name);
    Form *&slot = registry()[name];
    if (slot)
        qWarning().noquote() << "form" << name << "created twice; the newer one is kept";
    slot = this;
    install_key_preview_filter();
    install_wheel_guard();
}

Form::~Form()
{
    // The controls outlive this part of the form; they must not reach the hooks any more.
    for (auto it = hooks_.keyBegin(); it != hooks_.keyEnd(); ++it) {
        (*it)->removeEventFilter(this);
        disconnect(*it, &QObject::destroyed, this, nullptr);
    }
    auto it = registry().find(objectName());
    if (it != registry().end() && it.value() == this)
        registry().erase(it);
}

Form *Form::find_form(const QString &name) { return registry().value(name); }

QList<Form *> Form::all_forms() { return registry().values(); }

QObject *Form::control(const QString &name) const
{
    QObject *found = name.isEmpty() ? nullptr : findChild<QObject *>(name);
    if (!found)
        qWarning().noquote() << "form" << objectName() << "has no control" << name;
    return found;
}

QObject *Form::require_object(const QString &name, const QMetaObject &kind) const
{
    QObject *found = name.isEmpty() ? nullptr : findChild<QObject *>(name);
    if (found && found->metaObject()->inherits(&kind))
        return found;
    const QString what = found ? QStringLiteral("is no %1").arg(QLatin1String(kind.className()))
                               : QStringLiteral("is missing");
    throw MissingControl(QStringLiteral("form %1: control %2 %3").arg(objectName(), name, what).toStdString());
}

void Form::adopt_description()
{
    const QList<QWidget *> controls = findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            const QVariant result = declared_property(*button, "modalResult");
            if (result.isValid())
                set_button_result(button, result.toInt());
            if (declared_property(*button, "cancel").toBool())
                set_cancel_button(button);
            if (auto *push = qobject_cast<QPushButton *>(button); push && push->isDefault())
                set_default_button(push);
        }
        const QVariant key = declared_property(*control, help_key_property);
        if (key.isValid())
            set_help_key(control, key.toString());
    }
    const QVariant own_key = declared_property(*this, help_key_property);
    if (own_key.isValid())
        set_help_key(this, own_key.toString());
    keep_result_values_whole(*this);
    if (zoom_ == 1.0 && zoom_of_new_forms())
        scale_by(zoom_of_new_forms()(objectName()));
}

void Form::set_zoom_of_new_forms(std::function<int(const QString &)> percent)
{
    zoom_of_new_forms() = std::move(percent);
}

void Form::set_help_key(QWidget *control, const QString &key)
{
    control->setProperty(help_key_property, key);
    set_help_action(control, [control] {
        if (help_handler())
            help_handler()(control->property(help_key_property).toString());
    });
}

void Form::set_help_action(QWidget *control, std::function<void()> action)
{
    hooks_of(control).help = std::move(action);
}

bool Form::give_help(QWidget *control, bool up_to_form)
{
    for (QWidget *w = control; w && (up_to_form || w != this); w = w == this ? nullptr : w->parentWidget()) {
        if (const auto it = hooks_.constFind(w); it != hooks_.constEnd() && it.value().help) {
            // A copy: the action may change the form's hooks.
            const std::function<void()> help = it.value().help;
            help();
            return true;
        }
        if (w->window() != this)
            return false;
    }
    return false;
}

void Form::set_help_handler(std::function<void(const QString &key)> handler) { help_handler() = std::move(handler); }

bool Form::any_modal_run() { return modal_runs > 0; }

int Form::show_modal()
{
    ++modal_runs;
    const std::unique_ptr<int, void (*)(int *)> counted(&modal_runs, [](int *runs) { --*runs; });
    modal_result_ = modal_none;
    modal_run_ = true;
    closed_without_choice_ = false;
    if (ModalDriver *driver = ModalDriver::current()) {
        show();
        // Active as a real modal form would be, so its accelerators and focus work.
        QApplication::setActiveWindow(this);
        driver->answer(*this);
        modal_run_ = false;
        const int result = modal_result_;
        if (isVisible())
            hide();
        return result;
    }
    const int code = exec();
    modal_run_ = false;
    if (modal_result_ != modal_none)
        return modal_result_;
    return code == QDialog::Accepted ? modal_ok : modal_cancel;
}

void Form::set_modal_result(int result)
{
    modal_result_ = result;
    // In a real modal run the form closes after the click's handlers ran (they may still take
    // the result back); a driven run reads the result when the driver is done.
    if (modal_run_ && result != modal_none && !ModalDriver::current())
        QMetaObject::invokeMethod(this, &Form::end_modal_if_set, Qt::QueuedConnection);
}

void Form::end_modal_if_set()
{
    if (modal_run_ && modal_result_ != modal_none)
        QDialog::done(modal_result_);
}

void Form::done(int result)
{
    modal_result_ = result == QDialog::Rejected ? modal_cancel : result;
    QDialog::done(modal_result_);
}

void Form::reject()
{
    // Closing a form by its close box or Close() gives Cancel unless a result was set.
    closed_without_choice_ = modal_result_ == modal_none;
    done(modal_result_ != modal_none ? modal_result_ : modal_cancel);
}

void Form::set_button_result(QAbstractButton *button, int result)
{
    button->setProperty("modalResult", result);
    // Connected once, when the button is made; later handlers run after it.
    if (!button->property("velmo_result_connected").toBool()) {
        button->setProperty("velmo_result_connected", true);
        connect(button, &QAbstractButton::clicked, this, [this, button] {
            const int r = button->property("modalResult").toInt();
            if (r != modal_none)
                set_modal_result(r);
        });
    }
}

void Form::set_default_button(QPushButton *button)
{
    if (default_button_)
        default_button_->setDefault(false);
    default_button_ = button;
    if (button)
        button->setDefault(true);
}

void Form::set_cancel_button(QAbstractButton *button) { cancel_button_ = button; }

bool Form::preview_key(QKeyEvent &event)
{
    if (key_handler_ && key_handler_(event)) {
        event.accept();
        return true;
    }
    return false;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    if (!key_preview_ && preview_key(*event))
        return;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto usable = [](QAbstractButton *b) { return b && b->isVisible() && b->isEnabled(); };
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        if (auto *focused = qobject_cast<QAbstractButton *>(focusWidget()); usable(focused)) {
            focused->click();
            return;
        }
        if (usable(default_button_)) {
            default_button_->click();
            return;
        }
    } else if (plain && event->key() == Qt::Key_Escape) {
        if (usable(cancel_button_))
            cancel_button_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

Form::Hooks &Form::hooks_of(QWidget *control)
{
    if (!hooks_.contains(control)) {
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this, [this, control] { hooks_.remove(control); });
    }
    return hooks_[control];
}

void Form::on_mouse_enter(QWidget *control, std::function<void()> handler)
{
    hooks_of(control).enter = std::move(handler);
}

void Form::on_click(QWidget *control, std::function<void()> handler)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        connect(button, &QAbstractButton::clicked, this, [handler = std::move(handler)] { handler(); });
        return;
    }
    hooks_of(control).click = std::move(handler);
}

void Form::on_double_click(QWidget *control, std::function<void()> handler)
{
    hooks_of(control).double_click = std::move(handler);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    auto it = hooks_.find(watched);
    if (it == hooks_.end())
        return QDialog::eventFilter(watched, event);
    const Hooks &hooks = it.value();
    switch (event->type()) {
    case QEvent::Enter:
        hovered_ = static_cast<QWidget *>(watched);
        if (hooks.enter)
            hooks.enter();
        else if (hooks.help)
            hooks.help();
        break;
    case QEvent::Leave:
        if (hovered_ == watched)
            hovered_ = nullptr;
        break;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        auto *widget = static_cast<QWidget *>(watched);
        if (hooks.click && mouse->button() == Qt::LeftButton
            && widget->rect().contains(mouse->position().toPoint()))
            hooks.click();
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (hooks.double_click && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            hooks.double_click();
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

bool Form::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // Qt grows a shown window to what its layout takes at least when its content grows (rows
    // shown, a longer text): past the screen a window manager moves it, its title bar off the
    // top. A window pushed so past its room fits its screen again and scrolls inside.
    if (event->type() == QEvent::Resize && isVisible() && layout()) {
        const QSize room = screen_room();
        const QSize least = layout()->totalMinimumSize();
        if ((height() > room.height() && height() == least.height()) || (width() > room.width() && width() == least.width()))
            request_fit();
    }
    return handled;
}

void Form::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (show_handler_)
        show_handler_();
    fit_to_screen();
}

void Form::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (close_handler_ && !event->spontaneous())
        close_handler_();
}

int Form::pixels(double design) const { return design_to_pixels(design, zoom_); }

int Form::design(int pixels) const { return pixels_to_design(pixels, zoom_); }

void Form::set_design_client_size(int width, int height) { resize(pixels(width), pixels(height)); }

void Form::scale_by(int percent)
{
    if (percent <= 0 || percent == 100)
        return;
    // The zoom stays within a tenth and ten times the design size, and no length passes Qt's
    // largest widget size: beyond that the pixel arithmetic would overflow.
    const double new_zoom = std::clamp(zoom_ * percent / 100.0, 0.1, 10.0);
    const double f = new_zoom / zoom_;
    if (f == 1.0)
        return;
    auto scaled = [f](int v) { return std::clamp(round_half_even(v * f), -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); };
    auto scale_font = [f](QWidget *w) {
        QFont font = w->font();
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * f);
        else if (font.pixelSize() > 0)
            font.setPixelSize(round_half_even(font.pixelSize() * f));
        w->setFont(font);
    };
    zoom_ = new_zoom;
    const QList<QWidget *> children = findChildren<QWidget *>();
    // A control under a style sheet took its font from its parent once, when the sheet was
    // applied, and follows no later change of it: it is given its scaled font of its own.
    QList<std::pair<QWidget *, QFont>> sheet_fonts;
    for (QWidget *child : children)
        if (!child->isWindow() && child->testAttribute(Qt::WA_StyleSheet) && !child->testAttribute(Qt::WA_SetFont))
            sheet_fonts.append({child, child->font()});
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        const QRect g = child->geometry();
        child->setGeometry(scaled(g.x()), scaled(g.y()), scaled(g.width()), scaled(g.height()));
        if (child->testAttribute(Qt::WA_SetFont))
            scale_font(child);
    }
    scale_font(this);
    for (auto &[child, font] : sheet_fonts) {
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * f);
        else if (font.pixelSize() > 0)
            font.setPixelSize(round_half_even(font.pixelSize() * f));
        child->setFont(font);
    }
    resize(scaled(width()), scaled(height()));
    if (isVisible())
        fit_to_screen();
}

Form *form_of(const QObject *object)
{
    for (const QObject *o = object; o; o = o->parent()) {
        if (auto *form = qobject_cast<const Form *>(o))
            return const_cast<Form *>(form);
    }
    return nullptr;
}

} // namespace velmo::platform
