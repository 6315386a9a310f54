#include "services/ui/vqmlistbox_form.h"

#include "platform/ui/controls.h"
#include "platform/ui/panel.h"
#include "platform/windows_colour.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "ui_vqmlistbox_form.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace velmo::services {
namespace {

constexpr int colour_pale_yellow = 0x00E1FFFF;
// Captions of OK, Cancel, Find and Find next (text rows of the catalogue).
constexpr const char16_t *picker_captions[4] = {u"services.vqmlistbox_form.select", u"services.vqmlistbox_form.cancel",
                                                u"services.vqmlistbox_form.find", u"services.vqmlistbox_form.next"};

QStringList item_texts(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

} // namespace

Tvqmlistbox_form::Tvqmlistbox_form(QWidget *parent)
    : Form(QStringLiteral("vqmlistbox_form"), parent), ui_(std::make_unique<Ui::vqmlistbox_form>())
{
    Ui::vqmlistbox_form &ui = *ui_;
    setup_ui(ui);

    platform::set_colour(this, platform::colours::clWhite);
    platform::use_fixed_width_font(ui_->ListBox1);
    set_key_preview(true);
    on_key([this](QKeyEvent &event) { return key(event); });

    on_click(ui_->B_cancel, [this] { ui_->ListBox1->setCurrentRow(-1); });
    on_click(ui_->B_zoek, [this] { find_clicked(); });
    on_click(ui_->B_zoeknext, [this] { find_next_clicked(); });
    connect(ui_->ListBox1, &QListWidget::itemSelectionChanged, this, [this] { show_description(selected_index()); });
    connect(ui_->ListBox1, &QListWidget::itemDoubleClicked, this, [this] { set_modal_result(platform::modal_ok); });
}

Tvqmlistbox_form::~Tvqmlistbox_form() = default;

QListWidget *Tvqmlistbox_form::list() const { return ui_->ListBox1; }

void Tvqmlistbox_form::do_vqmlistbox_settings(const VqmListboxSettings &settings)
{
    const auto &[width, height, left, top, colour, description_none, descriptions, title_nl, title_en, title_de,
                 initial, picker, cancel_shown, find_shown, use_position] = settings;
    resize(width, height);
    if (use_position) {
        move(left, top);
    } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(int(std::nearbyint(area.width() / 2.0 - width / 2.0)), int(std::nearbyint(area.height() / 2.0 - height / 2.0)));
    }
    listbox_omschrijving_geen = description_none;
    listbox_omschrijving_item = descriptions;

    for (QWidget *panel : {ui_->P_left, ui_->P_top, ui_->P_right, ui_->P_bottom, ui_->P_bottombottom})
        platform::set_colour(panel, colour);

    const QString titles[3] = {title_nl, title_en, title_de};
    if (taal >= 0 && taal <= 2)
        setWindowTitle(QStringLiteral("  ") + titles[taal]);

    ui_->ListBox1->setCurrentRow(initial);
    show_description(initial);
    ui_->B_zoeknext->hide();
    ui_->CbB_zoek->hide();
    type_ahead.reset();
    zoekteller_finddialog_memo = 1;

    if (picker) {
        if (taal >= 0 && taal <= 2) {
            QPushButton *buttons[4] = {ui_->B_close, ui_->B_cancel, ui_->B_zoek, ui_->B_zoeknext};
            for (int i = 0; i < 4; ++i)
                platform::set_caption(buttons[i], catalogue_text(picker_captions[i], taal));
            platform::set_hint(ui_->ListBox1, catalogue_text(u"services.vqmlistbox_form.hint", taal));
        }
        ui_->ListBox1->setFocus();
    } else {
        platform::set_caption(ui_->B_close, QStringLiteral("OK"));
        ui_->B_close->setFocus();
    }
    ui_->B_cancel->setVisible(cancel_shown);
    ui_->B_zoek->setVisible(find_shown);
}

int Tvqmlistbox_form::selected_index() const
{
    const QListWidgetItem *item = ui_->ListBox1->currentItem();
    return item && item->isSelected() ? ui_->ListBox1->currentRow() : -1;
}

void Tvqmlistbox_form::invullen_label1(const QString &text)
{
    ui_->Label1->setText(text == QLatin1String("-") ? QString() : text);
}

QString Tvqmlistbox_form::description(int index) const
{
    if (index == -1)
        return listbox_omschrijving_geen;
    return index >= 0 && index < listbox_omschrijving_item.size() ? listbox_omschrijving_item[index] : QString();
}

void Tvqmlistbox_form::show_description(int index) { invullen_label1(description(index)); }

void Tvqmlistbox_form::select(int index)
{
    ui_->ListBox1->setCurrentRow(index);
    show_description(index);
}

bool Tvqmlistbox_form::focus_in_search_row() const
{
    const QWidget *focused = focusWidget();
    return focused
           && (focused == ui_->CbB_zoek || ui_->CbB_zoek->isAncestorOf(focused) || focused == ui_->B_zoek
               || focused == ui_->B_zoeknext);
}

bool Tvqmlistbox_form::key(QKeyEvent &event)
{
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    switch (event.key()) {
    case Qt::Key_F1:
        load_help_text(event.key());
        return true;
    case Qt::Key_F4:
        if (ctrl) {
            set_modal_result(platform::modal_ok);
            return true;
        }
        break;
    case Qt::Key_F3:
        if (!ctrl) {
            find_next_clicked();
            return true;
        }
        break;
    case Qt::Key_F:
        if (ctrl) {
            find_clicked();
            return true;
        }
        break;
    case Qt::Key_A:
        if (ctrl) {
            if (ui_->ListBox1->selectionMode() == QAbstractItemView::MultiSelection
                || ui_->ListBox1->selectionMode() == QAbstractItemView::ExtendedSelection)
                ui_->ListBox1->selectAll();
            return true;
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focus_in_search_row() && (focusWidget() == ui_->CbB_zoek || ui_->CbB_zoek->isAncestorOf(focusWidget())))
            find_clicked();
        else
            set_modal_result(platform::modal_ok);
        return true;
    default:
        break;
    }

    // Type-ahead: typed characters only, never while the search row has the focus.
    const QString text = event.text();
    if (text.size() != 1 || !text[0].isPrint() || (mods & ~Qt::ShiftModifier))
        return false;
    if (focus_in_search_row()) {
        type_ahead.reset();
        return false;
    }
    const int found = type_ahead.type(text[0], item_texts(ui_->ListBox1));
    const bool letter = TypeAhead::takes_part(text[0]);
    if (found >= 0) {
        select(found);
        ui_->ListBox1->setFocus();
    }
    return letter;
}

bool Tvqmlistbox_form::find()
{
    const int found = find_in_items(item_texts(ui_->ListBox1), ui_->CbB_zoek->currentText(), zoekteller_finddialog_memo);
    if (found >= 0) {
        ui_->ListBox1->setCurrentRow(found);
        return true;
    }
    platform::set_colour(ui_->CbB_zoek, platform::colours::clRed);
    Boodschap m;
    m.kind = soort_waarschuwing;
    m.set_texts(QStringLiteral("services.list_search.nothing_more_found"));
    boodschap(m);
    platform::set_colour(ui_->CbB_zoek, colour_pale_yellow);
    return false;
}

void Tvqmlistbox_form::find_clicked()
{
    type_ahead.reset();
    if (ui_->CbB_zoek->isHidden()) {
        ui_->CbB_zoek->show();
        ui_->CbB_zoek->setFocus();
        return;
    }
    ui_->CbB_zoek->setFocus();
    zoekteller_finddialog_memo = 1;
    if (find()) {
        ui_->B_zoeknext->show();
        show_description(ui_->ListBox1->currentRow());
    }
    const QString text = ui_->CbB_zoek->currentText();
    if (!text.isEmpty() && ui_->CbB_zoek->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) {
        if (ui_->CbB_zoek->count() >= 2)
            ui_->CbB_zoek->insertItem(0, text);
        else
            ui_->CbB_zoek->addItem(text);
        ui_->CbB_zoek->setEditText(text);
    }
    ui_->ListBox1->setFocus();
}

void Tvqmlistbox_form::find_next_clicked()
{
    type_ahead.reset();
    if (find()) {
        show_description(ui_->ListBox1->currentRow());
        ui_->ListBox1->setFocus();
        return;
    }
    ui_->B_zoeknext->hide();
    if (!ui_->CbB_zoek->isHidden())
        ui_->CbB_zoek->setFocus();
}

Tvqmlistbox_form &vqmlistbox_form()
{
    static QPointer<Tvqmlistbox_form> form;   // made again when something deleted it
    if (!form)
        form = new Tvqmlistbox_form;
    return *form;
}

} // namespace velmo::services
