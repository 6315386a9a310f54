#include "platform/ui/control_properties.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/string_grid.h"
#include "platform/windows_colour.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <algorithm>

namespace velmo::platform {
namespace {

// A property name split into its lower-case word and its bracketed numbers: "Cells[2,0]".
// A cell of a table view as a grid with a fixed title row: row 0 the horizontal titles, row r
// the model's row r - 1.
bool set_view_cell(QAbstractItemModel &model, int column, int row, const QString &text)
{
    if (column < 0 || row < 0 || column >= model.columnCount() || row > model.rowCount())
        return false;
    if (row == 0)
        return model.setHeaderData(column, Qt::Horizontal, text, Qt::EditRole);
    return model.setData(model.index(row - 1, column), text, Qt::EditRole);
}

struct PropertyName {
    QString word;
    QList<int> indexes;
    bool valid = true;
};

PropertyName parse(const QString &property)
{
    // Nearly every name is a plain word ("Caption", "Items"): the pattern below takes it whole.
    const auto plain = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'.'; };
    if (!property.isEmpty() && std::all_of(property.cbegin(), property.cend(), plain)) {
        PropertyName name;
        name.word = property.toLower();
        return name;
    }
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*([A-Za-z.]+)\s*(?:\[\s*([-0-9,\s]*)\])?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(property);
    PropertyName name;
    if (!m.hasMatch()) {
        name.valid = false;
        return name;
    }
    name.word = m.captured(1).toLower();
    if (m.capturedLength(2) > 0) {
        for (const QString &part : m.captured(2).split(QLatin1Char(','))) {
            bool ok = false;
            name.indexes.append(part.trimmed().toInt(&ok));
            name.valid = name.valid && ok;
        }
    }
    return name;
}

QString describe(const QObject *control, const QString &property)
{
    const Form *form = form_of(control);
    return QStringLiteral("%1.%2.%3").arg(form ? form->objectName() : QString(), control->objectName(), property);
}

PropertyResult failure(PropertyError error, const QString &message) { return {error, message, {}}; }

PropertyResult unknown_property(const QObject *control, const QString &property)
{
    return failure(PropertyError::UnknownProperty, QStringLiteral("no property %1").arg(describe(control, property)));
}

PropertyResult bad_value(const QObject *control, const QString &property, const QVariant &value)
{
    return failure(PropertyError::BadValue,
                   QStringLiteral("bad value \"%1\" for %2").arg(value.toString(), describe(control, property)));
}

std::optional<int> to_int(const QVariant &value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// A colour as a number (also unsigned, for the system colours $FF0000xx) or as text.
std::optional<int> to_colour(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return static_cast<int>(static_cast<unsigned>(value.toLongLong() & 0xFFFFFFFFLL));
    default:
        return colour_from_text(value.toString());
    }
}

std::optional<bool> to_bool(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return std::nullopt;
}

// The number of items and the chosen index of a control with a list, or -2 when it has none.
int item_count(const QObject *control)
{
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->count();
    if (auto *list = qobject_cast<const QListWidget *>(control))
        return list->count();
    if (auto *group = qobject_cast<const RadioGroup *>(control))
        return int(group->items().size());
    if (auto *tabs = qobject_cast<const QTabWidget *>(control))
        return tabs->count();
    if (auto *bar = qobject_cast<const QTabBar *>(control))
        return bar->count();
    return -2;
}

bool set_item_index(QObject *control, int index)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentIndex(index);
    else if (auto *list = qobject_cast<QListWidget *>(control))
        list->setCurrentRow(index);
    else if (auto *group = qobject_cast<RadioGroup *>(control))
        group->set_item_index(index);
    else if (auto *tabs = qobject_cast<QTabWidget *>(control))
        tabs->setCurrentIndex(index);
    else if (auto *bar = qobject_cast<QTabBar *>(control))
        bar->setCurrentIndex(index);
    else
        return false;
    return true;
}

int item_index(const QObject *control)
{
    if (auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex();
    if (auto *list = qobject_cast<const QListWidget *>(control))
        return list->currentRow();
    if (auto *group = qobject_cast<const RadioGroup *>(control))
        return group->item_index();
    if (auto *tabs = qobject_cast<const QTabWidget *>(control))
        return tabs->currentIndex();
    if (auto *bar = qobject_cast<const QTabBar *>(control))
        return bar->currentIndex();
    return -1;
}

// A list given as one text: one item per line, lines ending in CR LF, LF or CR; a break at the
// very end starts no further item, and an empty text has none.
QStringList text_lines(const QString &text)
{
    static const QRegularExpression line_break(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(line_break);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool set_items(QObject *control, const QStringList &items)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(-1);
    } else if (auto *list = qobject_cast<QListWidget *>(control)) {
        list->clear();
        list->addItems(items);
    } else if (auto *group = qobject_cast<RadioGroup *>(control)) {
        group->set_items(items);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(control)) {
        memo->setPlainText(items.join(QLatin1Char('\n')));
    } else {
        return false;
    }
    return true;
}

std::optional<QStringList> items(const QObject *control)
{
    QStringList list;
    if (auto *combo = qobject_cast<const QComboBox *>(control)) {
        for (int i = 0; i < combo->count(); ++i)
            list.append(combo->itemText(i));
    } else if (auto *box = qobject_cast<const QListWidget *>(control)) {
        for (int i = 0; i < box->count(); ++i)
            list.append(box->item(i)->text());
    } else if (auto *group = qobject_cast<const RadioGroup *>(control)) {
        list = group->items();
    } else if (auto *memo = qobject_cast<const QPlainTextEdit *>(control)) {
        list = memo->toPlainText().split(QLatin1Char('\n'));
    } else {
        return std::nullopt;
    }
    return list;
}

// Tab texts live on a tab widget or a bare tab bar.
bool set_tab_text(QObject *control, int index, const QString &text)
{
    if (auto *tabs = qobject_cast<QTabWidget *>(control); tabs && index >= 0 && index < tabs->count())
        tabs->setTabText(index, text);
    else if (auto *bar = qobject_cast<QTabBar *>(control); bar && index >= 0 && index < bar->count())
        bar->setTabText(index, text);
    else
        return false;
    return true;
}

std::optional<QString> tab_text(const QObject *control, int index)
{
    if (auto *tabs = qobject_cast<const QTabWidget *>(control); tabs && index >= 0 && index < tabs->count())
        return tabs->tabText(index);
    if (auto *bar = qobject_cast<const QTabBar *>(control); bar && index >= 0 && index < bar->count())
        return bar->tabText(index);
    return std::nullopt;
}

QObject *resolve(const QString &form_name, const QString &control_name, PropertyResult &error)
{
    Form *form = Form::find_form(form_name);
    if (!form) {
        error = failure(PropertyError::UnknownForm, QStringLiteral("no form %1").arg(form_name));
        return nullptr;
    }
    if (control_name.isEmpty() || control_name == form_name)
        return form;
    QObject *control = form->findChild<QObject *>(control_name);
    if (!control)
        error = failure(PropertyError::UnknownControl, QStringLiteral("no control %1.%2").arg(form_name, control_name));
    return control;
}

} // namespace

PropertyResult set_property(QObject *control, const QString &property, const QVariant &value)
{
    const PropertyName name = parse(property);
    auto *widget = qobject_cast<QWidget *>(control);
    auto *action = qobject_cast<QAction *>(control);
    if (!name.valid)
        return unknown_property(control, property);
    const QString &w = name.word;

    if (w == QLatin1String("caption") || w == QLatin1String("text")) {
        return set_caption(control, value.toString()) ? PropertyResult{} : unknown_property(control, property);
    }
    if (w == QLatin1String("hint")) {
        set_hint(control, value.toString());
        return {};
    }
    if (w == QLatin1String("accessiblename")) {
        if (!widget)
            return unknown_property(control, property);
        widget->setAccessibleName(value.toString());
        return {};
    }
    if (w == QLatin1String("items") || w == QLatin1String("lines")) {
        const QStringList list = value.typeId() == QMetaType::QString ? text_lines(value.toString())
                                                                      : value.toStringList();
        return set_items(control, list) ? PropertyResult{} : unknown_property(control, property);
    }
    if (w == QLatin1String("itemindex")) {
        const int count = item_count(control);
        if (count == -2)
            return unknown_property(control, property);
        const std::optional<int> index = to_int(value);
        if (!index || *index < -1 || *index >= count)
            return bad_value(control, property, value);
        set_item_index(control, *index);
        return {};
    }
    if (w == QLatin1String("dropdowncount")) {
        auto *combo = qobject_cast<QComboBox *>(control);
        if (!combo)
            return unknown_property(control, property);
        const std::optional<int> n = to_int(value);
        if (!n || *n < 1)
            return bad_value(control, property, value);
        combo->setMaxVisibleItems(*n);
        return {};
    }
    if (w == QLatin1String("enabled") || w == QLatin1String("visible") || w == QLatin1String("checked")) {
        const std::optional<bool> on = to_bool(value);
        if (!on)
            return bad_value(control, property, value);
        if (w == QLatin1String("checked")) {
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                button->setChecked(*on);
            else if (action)
                action->setChecked(*on);
            else
                return unknown_property(control, property);
        } else if (w == QLatin1String("enabled")) {
            widget ? widget->setEnabled(*on) : action ? action->setEnabled(*on) : void();
        } else {
            widget ? widget->setVisible(*on) : action ? action->setVisible(*on) : void();
        }
        return widget || action ? PropertyResult{} : unknown_property(control, property);
    }
    if (w == QLatin1String("cells")) {
        auto *grid = qobject_cast<QTableWidget *>(control);
        if (!grid && name.indexes.size() == 2)
            if (auto *view = qobject_cast<QTableView *>(control); view && view->model())
                return set_view_cell(*view->model(), name.indexes[0], name.indexes[1], value.toString())
                           ? PropertyResult{}
                           : bad_value(control, property, value);
        if (!grid || name.indexes.size() != 2)
            return unknown_property(control, property);
        return set_cell(grid, name.indexes[0], name.indexes[1], value.toString()) ? PropertyResult{}
                                                                                : bad_value(control, property, value);
    }
    if (w == QLatin1String("tabs")) {
        if (name.indexes.size() != 1 || item_count(control) == -2)
            return unknown_property(control, property);
        return set_tab_text(control, name.indexes[0], value.toString()) ? PropertyResult{}
                                                                       : bad_value(control, property, value);
    }
    if (!widget)
        return unknown_property(control, property);

    if (w == QLatin1String("color") || w == QLatin1String("font.color")) {
        const std::optional<int> colour = to_colour(value);
        if (!colour)
            return bad_value(control, property, value);
        w == QLatin1String("color") ? set_colour(widget, *colour) : set_font_colour(widget, *colour);
        return {};
    }
    if (w == QLatin1String("font")) {
        if (value.typeId() != QMetaType::QFont)
            return bad_value(control, property, value);
        widget->setFont(value.value<QFont>());
        return {};
    }
    if (w == QLatin1String("font.name")) {
        const QFont font = widget->font();
        set_font(widget, value.toString(), font.pointSizeF(), font_style(font));
        return {};
    }
    if (w == QLatin1String("font.size") || w == QLatin1String("font.style")) {
        const std::optional<int> n = to_int(value);
        if (!n || (w == QLatin1String("font.size") ? *n < 1 : (*n < 0 || *n > 15)))
            return bad_value(control, property, value);
        const QFont font = widget->font();
        if (w == QLatin1String("font.size"))
            set_font(widget, {}, *n, font_style(font));
        else
            set_font(widget, {}, font.pointSizeF(), *n);
        return {};
    }
    if (w == QLatin1String("left") || w == QLatin1String("top") || w == QLatin1String("width")
        || w == QLatin1String("height")) {
        const std::optional<int> n = to_int(value);
        if (!n || ((w == QLatin1String("width") || w == QLatin1String("height")) && *n < 0))
            return bad_value(control, property, value);
        if (w == QLatin1String("left"))
            set_design_left(widget, *n);
        else if (w == QLatin1String("top"))
            set_design_top(widget, *n);
        else if (w == QLatin1String("width"))
            set_design_width(widget, *n);
        else
            set_design_height(widget, *n);
        return {};
    }
    if (w == QLatin1String("picture")) {
        auto *image = qobject_cast<QLabel *>(control);
        if (!image)
            return unknown_property(control, property);
        QPixmap picture;
        if (!picture.load(value.toString()))
            return bad_value(control, property, value);
        image->setPixmap(picture);
        return {};
    }
    return unknown_property(control, property);
}

PropertyResult get_property(const QObject *control, const QString &property)
{
    const PropertyName name = parse(property);
    auto *widget = qobject_cast<const QWidget *>(control);
    auto *action = qobject_cast<const QAction *>(control);
    if (!name.valid)
        return unknown_property(control, property);
    const QString &w = name.word;
    auto value = [](QVariant v) { return PropertyResult{PropertyError::None, {}, std::move(v)}; };

    if (w == QLatin1String("caption") || w == QLatin1String("text"))
        return value(caption(control));
    if (w == QLatin1String("hint"))
        return value(hint(control));
    if (w == QLatin1String("accessiblename"))
        return widget ? value(widget->accessibleName()) : unknown_property(control, property);
    if (w == QLatin1String("items") || w == QLatin1String("lines")) {
        const std::optional<QStringList> list = items(control);
        return list ? value(*list) : unknown_property(control, property);
    }
    if (w == QLatin1String("itemindex"))
        return item_count(control) == -2 ? unknown_property(control, property) : value(item_index(control));
    if (w == QLatin1String("dropdowncount")) {
        auto *combo = qobject_cast<const QComboBox *>(control);
        return combo ? value(combo->maxVisibleItems()) : unknown_property(control, property);
    }
    if (w == QLatin1String("enabled"))
        return widget ? value(widget->isEnabled()) : action ? value(action->isEnabled()) : unknown_property(control, property);
    if (w == QLatin1String("visible"))
        return widget ? value(!widget->isHidden()) : action ? value(action->isVisible()) : unknown_property(control, property);
    if (w == QLatin1String("checked")) {
        if (auto *button = qobject_cast<const QAbstractButton *>(control))
            return value(button->isChecked());
        return action ? value(action->isChecked()) : unknown_property(control, property);
    }
    if (w == QLatin1String("cells")) {
        auto *grid = qobject_cast<const QTableWidget *>(control);
        if (!grid || name.indexes.size() != 2)
            return unknown_property(control, property);
        const int c = name.indexes[0], r = name.indexes[1];
        if (c < 0 || r < 0 || c >= grid->columnCount() || r >= grid->rowCount())
            return bad_value(control, property, {});
        return value(cell(grid, c, r));
    }
    if (w == QLatin1String("tabs")) {
        if (name.indexes.size() != 1 || item_count(control) == -2)
            return unknown_property(control, property);
        const std::optional<QString> text = tab_text(control, name.indexes[0]);
        return text ? value(*text) : bad_value(control, property, {});
    }
    if (!widget)
        return unknown_property(control, property);
    if (w == QLatin1String("color"))
        return value(colour(widget));
    if (w == QLatin1String("font"))
        return value(widget->font());
    if (w == QLatin1String("font.name"))
        return value(widget->font().family());
    if (w == QLatin1String("font.size"))
        return value(widget->font().pointSize());
    if (w == QLatin1String("font.style"))
        return value(font_style(widget->font()));
    if (w == QLatin1String("font.color"))
        return value(from_qcolor(widget->palette().color(QPalette::WindowText)));
    const QRect g = design_geometry(widget);
    if (w == QLatin1String("left"))
        return value(g.x());
    if (w == QLatin1String("top"))
        return value(g.y());
    if (w == QLatin1String("width"))
        return value(g.width());
    if (w == QLatin1String("height"))
        return value(g.height());
    return unknown_property(control, property);
}

PropertyResult set_property(const QString &form, const QString &control, const QString &property,
                            const QVariant &value)
{
    PropertyResult error;
    QObject *target = resolve(form, control, error);
    return target ? set_property(target, property, value) : error;
}

PropertyResult get_property(const QString &form, const QString &control, const QString &property)
{
    PropertyResult error;
    const QObject *target = resolve(form, control, error);
    return target ? get_property(target, property) : error;
}

} // namespace velmo::platform
