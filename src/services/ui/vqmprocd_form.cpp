#include "services/ui/vqmprocd_form.h"

#include "platform/design_scale.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_user_interaction.h"
#include "platform/windows_colour.h"
#include "ui_vqmprocd_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace velmo::services {
namespace {

constexpr int design_width = 615;
constexpr int design_height = 201;

// The given value, or the fallback where the caller left it 0.
int or_default(int value, int fallback) { return value != 0 ? value : fallback; }

} // namespace

Tvqmprocd_form::Tvqmprocd_form(QWidget *parent)
    : Form(QStringLiteral("vqmprocd_form"), parent), ui_(std::make_unique<Ui::vqmprocd_form>())
{
    Ui::vqmprocd_form &ui = *ui_;
    setup_ui(ui);
    // A tool window without a close box: the user answers with a button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    platform::set_colour(this, platform::colours::clWhite);
    buttons = {ui.OKButton, ui.NoButton, ui.Cbutton};
    platform::set_colour(ui_->L_berichttype_symbool, platform::colours::clSilver);
    for (QLabel *day : {ui_->L_vd_dag1, ui_->L_vd_dag2})
        platform::set_font_colour(day, platform::colours::clBlue);
}

Tvqmprocd_form::~Tvqmprocd_form() = default;

void Tvqmprocd_form::fill(const platform::MessageRequest &r)
{
    setWindowTitle(r.title);
    platform::set_caption(ui_->L_welkevelmo, r.context);
    platform::set_font(ui_->L_welkevelmo, QString(), 0, r.context_bold ? platform::font_bold : 0);

    ui_->L_berichttype_symbool->setText(r.symbol);
    ui_->L_berichttype_symbool->setVisible(true);
    platform::set_font(ui_->L_berichttype_symbool, QStringLiteral("Times New Roman"),
                       or_default(r.symbol_point_size, 40), platform::font_bold);
    platform::set_font_colour(ui_->L_berichttype_symbool, r.symbol_colour != 0 ? r.symbol_colour : platform::colours::clBlue);
    platform::set_hint(ui_->L_berichttype_symbool, r.symbol_hint);

    ui_->L_vraag1->setText(r.line1);
    ui_->L_vraag2->setText(r.line2);
    ui_->L_vd_dag1->setText(r.day_word1);
    ui_->L_vd_dag2->setText(r.day_word2);

    for (int i = 0; i < 3; ++i) {
        const QString caption = r.buttons.value(i);
        platform::set_caption(buttons[i], caption);
        const bool visible = i < r.button_visible.size() ? r.button_visible[i] : !caption.isEmpty();
        buttons[i]->setVisible(visible);
    }
}

void Tvqmprocd_form::fill_plain(const platform::MessageRequest &r)
{
    setWindowTitle(r.title.isEmpty() ? QApplication::applicationName() : r.title);
    platform::set_caption(ui_->L_welkevelmo, QString());
    ui_->L_berichttype_symbool->setVisible(false);
    ui_->L_vraag1->setText(r.line1);
    ui_->L_vraag2->setText(r.line2);
    ui_->L_vd_dag1->clear();
    ui_->L_vd_dag2->clear();
    platform::set_caption(buttons[0], r.buttons.value(0, QStringLiteral("OK")));
    buttons[0]->setVisible(true);
    buttons[1]->setVisible(false);
    buttons[2]->setVisible(false);
}

void Tvqmprocd_form::place(const platform::MessageRequest &r)
{
    // The caller's width, text width and button width size the window; the layout places the
    // parts, and the window grows in height where the texts need more than the caller's height.
    const platform::MessageLayout &g = r.layout;
    const int width = or_default(g.width, design_width);
    const int height = or_default(g.height, design_height);
    const int text_width = or_default(g.text_width, 500);
    const int symbol_size = std::max(10, width - text_width - 30);
    ui_->L_berichttype_symbool->setFixedSize(symbol_size, symbol_size);
    const int button_width = or_default(g.button_width, 90);
    for (QPushButton *button : buttons)
        button->setMinimumWidth(button_width);

    layout()->activate();
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                      : layout()->totalMinimumSize().height();
    setFixedSize(width, std::max(height, needed));

    // Position: the caller's, or four tenths into the screen.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int left = r.left != 0 ? r.left : platform::round_half_even(0.4 * area.width());
    const int top = r.top != 0 ? r.top : platform::round_half_even(0.4 * area.height());
    move(left, top);
}

int Tvqmprocd_form::show_message(const platform::MessageRequest &r)
{
    if (r.kind == 0)
        fill_plain(r);
    else
        fill(r);
    place(r);

    const int focus = r.kind == 0 ? 1 : r.focused_button;
    QPushButton *focused = focus >= 1 && focus <= 3 && buttons[focus - 1]->isVisibleTo(this) ? buttons[focus - 1] : nullptr;
    set_default_button(focused);
    // Without a default no button keeps the focus an earlier message gave it: Enter answers
    // nothing then.
    if (focused)
        focused->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);

    // The normal cursor while the user reads, whatever the caller was showing.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = show_modal();
    QGuiApplication::restoreOverrideCursor();
    // Closing the box answers as its third button would, unless that button opens the help:
    // closing says no to the help too.
    if (closed_without_choice() && r.again_button == 3)
        return 0;
    return result;
}

Tvqmprocd_form &vqmprocd_form()
{
    static QPointer<Tvqmprocd_form> form;   // made again when something deleted it
    if (!form) {
        form = new Tvqmprocd_form;
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        // Lives until the program ends; Qt tears it down with the application.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] { delete form; form = nullptr; });
    }
    return *form;
}

void install_message_window(platform::QtUserInteraction &interaction)
{
    interaction.set_message_presenter(
        [](const platform::MessageRequest &request) { return vqmprocd_form().show_message(request); });
}

} // namespace velmo::services
