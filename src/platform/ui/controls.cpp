#include "platform/ui/controls.h"

#include "platform/design_scale.h"
#include "platform/ui/form.h"
#include "platform/ui/panel.h"
#include "platform/windows_colour.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>

namespace velmo::platform {
namespace {

const char *const hint_property = "velmo_hint";
const char *const caption_property = "velmo_caption";
const char *const colour_property = "velmo_colour";

// The tab widget whose page `w` is, with the page's index.
QTabWidget *tab_widget_of(const QWidget *w, int *index)
{
    for (QObject *o = w ? w->parent() : nullptr; o; o = o->parent()) {
        if (auto *tabs = qobject_cast<QTabWidget *>(o)) {
            *index = tabs->indexOf(const_cast<QWidget *>(w));
            return *index >= 0 ? tabs : nullptr;
        }
    }
    return nullptr;
}

double zoom_of(const QWidget *w)
{
    const Form *form = form_of(w);
    return form ? form->zoom() : 1.0;
}

QList<QPalette::ColorRole> background_roles(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractItemView *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w))
        return {QPalette::Base};
    if (qobject_cast<const QComboBox *>(w))
        return {QPalette::Base, QPalette::Button};
    if (qobject_cast<const QAbstractButton *>(w))
        return {QPalette::Button, QPalette::Window};
    return {QPalette::Window};
}

} // namespace

QString strip_accelerators(const QString &caption)
{
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        shown.append(caption[i]);
    }
    return shown;
}

bool set_caption(QObject *control, const QString &text)
{
    auto *widget = qobject_cast<QWidget *>(control);
    int tab_index = -1;
    if (auto *action = qobject_cast<QAction *>(control)) {
        action->setText(text);
    } else if (auto *menu = qobject_cast<QMenu *>(control)) {
        menu->setTitle(text);
    } else if (!widget) {
        return false;
    } else if (QTabWidget *tabs = tab_widget_of(widget, &tab_index)) {
        tabs->setTabText(tab_index, text);
    } else if (widget->isWindow()) {
        widget->setWindowTitle(text);
    } else if (auto *panel = qobject_cast<Panel *>(widget)) {
        panel->set_caption(text);
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setTitle(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        button->setText(text);
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setProperty(caption_property, text);
        label->setText(label->buddy() ? text : strip_accelerators(text));
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->setText(text);
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        if (combo->isEditable()) {
            combo->setEditText(text);
        } else {
            const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            combo->setCurrentIndex(item);
            // A text that is no item is the prompt the box shows while nothing is chosen.
            if (item < 0 && !text.isEmpty())
                combo->setPlaceholderText(text);
        }
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        memo->setPlainText(text);
    } else if (auto *status = qobject_cast<QStatusBar *>(widget)) {
        status->showMessage(text);
    } else {
        return false;
    }
    return true;
}

QString caption(const QObject *control)
{
    auto *widget = qobject_cast<const QWidget *>(control);
    int tab_index = -1;
    if (auto *action = qobject_cast<const QAction *>(control))
        return action->text();
    if (auto *menu = qobject_cast<const QMenu *>(control))
        return menu->title();
    if (!widget)
        return {};
    if (QTabWidget *tabs = tab_widget_of(widget, &tab_index))
        return tabs->tabText(tab_index);
    if (widget->isWindow())
        return widget->windowTitle();
    if (auto *panel = qobject_cast<const Panel *>(widget))
        return panel->caption();
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(widget)) {
        const QVariant raw = label->property(caption_property);
        return raw.isValid() && strip_accelerators(raw.toString()) == strip_accelerators(label->text())
            ? raw.toString() : label->text();
    }
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(widget))
        return memo->toPlainText();
    if (auto *status = qobject_cast<const QStatusBar *>(widget))
        return status->currentMessage();
    return {};
}

void set_hint(QObject *control, const QString &text)
{
    control->setProperty(hint_property, text);
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (auto *action = qobject_cast<QAction *>(control)) {
        action->setToolTip(shown);
        action->setStatusTip(shown);
    } else if (auto *widget = qobject_cast<QWidget *>(control)) {
        widget->setToolTip(shown);
    }
}

QString hint(const QObject *control)
{
    const QVariant raw = control->property(hint_property);
    if (raw.isValid())
        return raw.toString();
    if (auto *widget = qobject_cast<const QWidget *>(control))
        return widget->toolTip();
    if (auto *action = qobject_cast<const QAction *>(control))
        return action->toolTip();
    return {};
}

QColor to_qcolor(int value)
{
    if (value == colours::clNone)
        return QColor(Qt::transparent);
    const std::optional<Rgb> rgb = colour_rgb(value);
    return rgb ? QColor(rgb->red, rgb->green, rgb->blue) : QColor();
}

int from_qcolor(const QColor &colour)
{
    if (!colour.isValid())
        return colours::clDefault;
    if (colour.alpha() == 0)
        return colours::clNone;
    return windows_colour(colour.red(), colour.green(), colour.blue());
}

namespace {

// A palette equal to the control's own, with the same roles set, changes nothing; setting it
// would still resolve it against the parent's and send the change down to every child. Windows
// colour all their inputs again on each refill, so most of those calls set what is there.
void set_palette(QWidget *control, const QPalette &palette)
{
    const QPalette &current = control->palette();
    if (control->testAttribute(Qt::WA_SetPalette) == (palette.resolveMask() != 0)
        && palette.resolveMask() == current.resolveMask() && palette == current)
        return;
    control->setPalette(palette);
}

} // namespace

namespace {

void background_into(QPalette &palette, const QWidget *control, int value)
{
    const QPalette style_palette = QApplication::palette(control);
    const QColor shade = to_qcolor(value);
    for (QPalette::ColorRole role : background_roles(control))
        palette.setColor(role, shade.isValid() ? shade : style_palette.color(role));
}

void font_colour_into(QPalette &palette, const QWidget *control, int value)
{
    const QColor shade = to_qcolor(value);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, shade.isValid() ? shade : QApplication::palette(control).color(role));
}

// What the background colour keeps beside the palette: the value set, and the filled background
// of a control whose background is the window's.
void keep_colour(QWidget *control, int value)
{
    if (value == colours::clDefault) {
        control->setProperty(colour_property, QVariant());
        return;
    }
    control->setProperty(colour_property, value);
    if (!qobject_cast<QAbstractButton *>(control) && background_roles(control).first() == QPalette::Window)
        control->setAutoFillBackground(value != colours::clNone);
}

} // namespace

void set_colour(QWidget *control, int value)
{
    QPalette palette = control->palette();
    background_into(palette, control, value);
    set_palette(control, palette);
    keep_colour(control, value);
}

void set_colours(QWidget *control, int background, int font_colour)
{
    QPalette palette = control->palette();
    background_into(palette, control, background);
    font_colour_into(palette, control, font_colour);
    set_palette(control, palette);
    keep_colour(control, background);
}

int colour(const QWidget *control)
{
    const QVariant stored = control->property(colour_property);
    if (stored.isValid())
        return stored.toInt();
    return from_qcolor(control->palette().color(background_roles(control).first()));
}

void set_font_colour(QWidget *control, int value)
{
    QPalette palette = control->palette();
    font_colour_into(palette, control, value);
    set_palette(control, palette);
}

int font_style(const QFont &font)
{
    return (font.bold() ? font_bold : 0) | (font.italic() ? font_italic : 0)
        | (font.underline() ? font_underline : 0) | (font.strikeOut() ? font_strikeout : 0);
}

void set_font(QWidget *control, const QString &name, double point_size, int styles)
{
    QFont font = control->font();
    if (!name.isEmpty())
        font.setFamily(name);
    if (point_size > 0)
        font.setPointSizeF(point_size);
    font.setBold(styles & font_bold);
    font.setItalic(styles & font_italic);
    font.setUnderline(styles & font_underline);
    font.setStrikeOut(styles & font_strikeout);
    control->setFont(font);
}

void use_fixed_width_font(QWidget *control)
{
    QFont font = control->font();
    font.setStyleHint(QFont::TypeWriter);
    control->setFont(font);
}

void set_design_geometry(QWidget *control, int left, int top, int width, int height)
{
    const double zoom = zoom_of(control);
    if (control->isWindow()) {
        control->move(design_to_pixels(left, zoom), design_to_pixels(top, zoom));
        control->resize(design_to_pixels(width, zoom), design_to_pixels(height, zoom));
    } else {
        control->setGeometry(design_to_pixels(left, zoom), design_to_pixels(top, zoom),
                             design_to_pixels(width, zoom), design_to_pixels(height, zoom));
    }
}

QRect design_geometry(const QWidget *control)
{
    const double zoom = zoom_of(control);
    const QPoint at = control->pos();
    return QRect(pixels_to_design(at.x(), zoom), pixels_to_design(at.y(), zoom),
                 pixels_to_design(control->width(), zoom), pixels_to_design(control->height(), zoom));
}

// One side at a time, so the other sides keep their exact pixels.
void set_design_left(QWidget *control, int left)
{
    const int x = design_to_pixels(left, zoom_of(control));
    control->move(x, control->y());
}

void set_design_top(QWidget *control, int top)
{
    const int y = design_to_pixels(top, zoom_of(control));
    control->move(control->x(), y);
}

void set_design_width(QWidget *control, int width)
{
    control->resize(design_to_pixels(width, zoom_of(control)), control->height());
}

void set_design_height(QWidget *control, int height)
{
    control->resize(control->width(), design_to_pixels(height, zoom_of(control)));
}

void set_popup_menu(QWidget *control, QMenu *menu)
{
    const QVariant old = control->property("velmo_popup_connection");
    if (old.isValid())
        QObject::disconnect(old.value<QMetaObject::Connection>());
    control->setProperty("velmo_popup_connection", QVariant());
    control->setContextMenuPolicy(menu ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    if (!menu)
        return;
    const QMetaObject::Connection c = QObject::connect(
        control, &QWidget::customContextMenuRequested, menu,
        [control, menu](const QPoint &at) { menu->popup(control->mapToGlobal(at)); });
    control->setProperty("velmo_popup_connection", QVariant::fromValue(c));
}

void keeping_choices(QWidget &window, const std::function<void()> &refill)
{
    struct Shown {
        QPointer<QComboBox> box;
        int index;
        QString text;
    };
    QList<Shown> shown;
    for (QComboBox *box : window.findChildren<QComboBox *>())
        shown.append({box, box->currentIndex(), box->currentText()});
    refill();
    for (const Shown &before : std::as_const(shown)) {
        if (!before.box)
            continue;
        if (before.index < before.box->count())
            before.box->setCurrentIndex(before.index);
        if (before.box->isEditable())
            before.box->setEditText(before.text);
    }
}

} // namespace velmo::platform
