#include "shell/ui/kiesmodule_form.h"

#include "services/catalogue.h"
#include "services/language.h"
#include "shell/ui/velmomnu_form.h"

#include "ui_kiesmodule_form.h"
#include "ui_velmomnu_form.h"

#include <QPointer>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QToolButton>

namespace velmo::shell {

namespace {

// A row of the chooser and the main menu item that opens its module.
using Chooser = Ui::Kiesmodule_form;
using MainMenu = Ui::velmomnu_form;

struct ChooserRow {
    QToolButton *Chooser::*picture;
    QToolButton *Chooser::*label;
    QAction *MainMenu::*menu_item;
};

constexpr ChooserRow chooser_rows[] = {
    {&Chooser::IMG_velmoberekening, &Chooser::L_velmoberekening, &MainMenu::MNU_velmo_berekening},
    {&Chooser::IMG_transformator, &Chooser::L_transformator, &MainMenu::MNU_Trafo_berekening},
    {&Chooser::IMG_netwerk, &Chooser::L_netwerk, &MainMenu::MNU_netwerk},
    {&Chooser::IMG_stamvelmo1, &Chooser::L_stamvelmo, &MainMenu::MNU_trunk_berekening},
    {&Chooser::IMG_pv_array, &Chooser::L_PV_array, &MainMenu::MNU_PVarray},
    {&Chooser::IMG_ventilatie, &Chooser::L_ventilatie, &MainMenu::MNU_Chestcooling1},
    {&Chooser::IMG_utilities, &Chooser::L_utilities, &MainMenu::MNU_diverse_berekening},
};

// The main window's menu item, asked for when it is needed (the chooser may come first).
QAction *chooser_menu_item(QAction *MainMenu::*item) { return velmomnu_form().controls().*item; }

} // namespace

TKiesmodule_form::TKiesmodule_form(QWidget *parent)
    : Form(QStringLiteral("Kiesmodule_form"), parent), ui(std::make_unique<Ui::Kiesmodule_form>())
{
    setup_ui(*ui);
    for (const ChooserRow &row : chooser_rows)
        add_row((*ui).*row.picture, (*ui).*row.label, row.menu_item);
    // The small button at the end of the bar starts the single zuded, like the first row.
    connect(ui->B_geenkeuze, &QToolButton::clicked, this, [this] {
        chooser_menu_item(&MainMenu::MNU_velmo_berekening)->trigger();
        set_modal_result(platform::modal_ok);
    });
    for (QToolButton *no_choice : {ui->Image3, ui->L_geenkeuze})
        connect(no_choice, &QToolButton::clicked, this, [this] { set_modal_result(platform::modal_ok); });
    for (QToolButton *browse : {ui->Image2, ui->L_inladenbestaand})
        connect(browse, &QToolButton::clicked, this, [this] {
            after_close = [] { chooser_menu_item(&MainMenu::MNU_Open1)->trigger(); };
            set_modal_result(platform::modal_ok);
        });
    connect(ui->Image1, &QToolButton::clicked, this, [this] { ui->CbB_bestaandeberekening->setFocus(); });
    connect(ui->CbB_bestaandeberekening, &QComboBox::activated, this, [this](int index) { choose_recent(index); });
    for (QToolButton *button : findChildren<QToolButton *>())
        button->setCursor(Qt::PointingHandCursor);
    watch_hover(ui->B_geenkeuze, ui->B_geenkeuze);
    watch_hover(ui->Image3, ui->L_geenkeuze);
    watch_hover(ui->L_geenkeuze, ui->L_geenkeuze);
    watch_hover(ui->Image2, ui->L_inladenbestaand);
    watch_hover(ui->L_inladenbestaand, ui->L_inladenbestaand);
}

void TKiesmodule_form::watch_hover(QWidget *control, QWidget *caption)
{
    hover_captions.insert(control, caption);
    control->installEventFilter(this);
}

bool TKiesmodule_form::eventFilter(QObject *watched, QEvent *event)
{
    const auto caption = hover_captions.constFind(watched);
    if (caption != hover_captions.constEnd() && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
        for (QWidget *each : std::as_const(hover_captions)) {
            QFont font = each->font();
            font.setBold(event->type() == QEvent::Enter && each == caption.value());
            each->setFont(font);
        }
    }
    return Form::eventFilter(watched, event);
}

TKiesmodule_form::~TKiesmodule_form() = default;

void TKiesmodule_form::add_row(QToolButton *picture, QToolButton *label, QAction *MainMenu::*menu_item)
{
    for (QToolButton *button : {picture, label}) {
        watch_hover(button, label);
        connect(button, &QToolButton::clicked, this, [this, menu_item] {
            // The module's window opens while the chooser is still on the screen.
            chooser_menu_item(menu_item)->trigger();
            set_modal_result(platform::modal_ok);
        });
    }
}

void TKiesmodule_form::choose_recent(int index)
{
    // Against a second choice while the chooser closes.
    ui->CbB_bestaandeberekening->setEnabled(false);
    if (index >= 0 && index < recent_items.size()) {
        const QPointer<QAction> item = recent_items[index];
        after_close = [item] {
            if (item)
                item->trigger();
        };
    }
    set_modal_result(platform::modal_ok);
}

void TKiesmodule_form::Wizard_kiezen()
{
    if (services::taal >= 0 && services::taal <= 2)
        setWindowTitle(services::catalogue_text(u"shell.kiesmodule_form.title", services::taal));

    QComboBox *list = ui->CbB_bestaandeberekening;
    list->clear();
    list->setEnabled(true);
    recent_items.clear();
    // Each entry remembers its own recent-file item, so that a hidden earlier item does not
    // shift the calculation a position opens.
    for (QAction *item : velmomnu_form().recent_file_items()) {
        QString caption = item->text();
        if (!item->isVisible() || caption.size() <= 1)
            continue;
        caption[0] = QLatin1Char(' ');
        caption[1] = QLatin1Char(' ');
        list->addItem(caption);
        recent_items.append(item);
    }
    list->setMaxVisibleItems(std::max(list->count(), 1));
    list->setCurrentIndex(-1);
    list->setVisible(list->count() > 0);
    ui->Label2->setVisible(list->count() > 0);

    // Rows of the modules this build does not have yet stay off, like their menu items.
    for (const ChooserRow &row : chooser_rows) {
        const bool enabled = chooser_menu_item(row.menu_item)->isEnabled();
        for (QToolButton *button : {(*ui).*row.picture, (*ui).*row.label})
            button->setEnabled(enabled);
    }
    ui->B_geenkeuze->setEnabled(chooser_menu_item(&MainMenu::MNU_velmo_berekening)->isEnabled());
    for (QWidget *hidden : {static_cast<QWidget *>(ui->IMG_utilities), static_cast<QWidget *>(ui->L_utilities)})
        hidden->hide();

    after_close = nullptr;
    adjustSize();
    show_modal();
    if (const std::function<void()> next = std::exchange(after_close, nullptr))
        next();
}

TKiesmodule_form &Kiesmodule_form()
{
    static QPointer<TKiesmodule_form> form;   // made again when something deleted it
    if (!form)
        form = new TKiesmodule_form;
    return *form;
}

void Wizard_kiezen() { Kiesmodule_form().Wizard_kiezen(); }

} // namespace velmo::shell
