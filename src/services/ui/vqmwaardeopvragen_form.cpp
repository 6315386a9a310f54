#include "services/ui/vqmwaardeopvragen_form.h"

#include "platform/ui/controls.h"
#include "platform/ui/panel.h"
#include "platform/ui/qt_user_interaction.h"
#include "platform/windows_colour.h"
#include "services/button_texts.h"
#include "services/help_reference.h"
#include "services/value_query.h"
#include "ui_vqmwaardeopvragen_form.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace velmo::services {
namespace {

constexpr int query_white = 0x00FDFDFD;
constexpr int max_drop_down_lines = 15;

} // namespace

Tvqmwaardeopvragen_form::Tvqmwaardeopvragen_form(QWidget *parent)
    : Form(QStringLiteral("vqmwaardeopvragen_form"), parent), ui_(std::make_unique<Ui::vqmwaardeopvragen_form>())
{
    Ui::vqmwaardeopvragen_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        load_help_text(event.key());
        return false;
    });
    L_links = {ui.L_links1, ui.L_links2, ui.L_links3, ui.L_links4};
    CbB_edit = {ui.CbB_edit1, ui.CbB_edit2, ui.CbB_edit3, ui.CbB_edit4};
    L_rechts = {ui.L_rechts1, ui.L_rechts2, ui.L_rechts3, ui.L_rechts4};
    for (QComboBox *box : CbB_edit)
        platform::use_fixed_width_font(box);
    for (QWidget *w : std::initializer_list<QWidget *>{this, ui_->Panel1, ui_->Panel2})
        platform::set_colour(w, platform::colours::clCream);
}

Tvqmwaardeopvragen_form::~Tvqmwaardeopvragen_form() = default;

void Tvqmwaardeopvragen_form::fill(const platform::ValueQuery &query)
{
    setWindowTitle(query.title);
    for (int i = 0; i < 4; ++i) {
        const platform::ValueRow &row = query.rows[i];
        QComboBox *box = CbB_edit[i];
        box->clear();
        box->setEditable(!row.pick_only);
        box->addItems(row.items);
        if (row.pick_only)
            box->setCurrentIndex(int(row.items.indexOf(row.text)));
        else
            box->setEditText(row.text);
        box->setMaxVisibleItems(std::min(int(row.items.size()), max_drop_down_lines));
        platform::set_hint(box, row.hint.isEmpty() ? QLatin1Char(' ') + row.left_label + QLatin1Char(' ') : row.hint);
        // The help of a row belongs to the question asked, so its key comes with the query.
        set_help_key(box, QStringLiteral("vqmwaardeopvragen.") + vqmwaardeopvragen_helpvolgstring + QLatin1Char('.')
                              + QString::number(i + 1));
        L_links[i]->setText(row.left_label);
        L_rechts[i]->setText(row.right_label);
        for (QWidget *w : {static_cast<QWidget *>(L_links[i]), static_cast<QWidget *>(box), static_cast<QWidget *>(L_rechts[i])})
            w->setVisible(row.shown);
    }
    ui_->B_cancel->setVisible(query.cancel_shown);
    platform::set_caption(ui_->B_close, B_close_caption);
    platform::set_hint(ui_->B_close, B_close_hint);
    platform::set_caption(ui_->B_cancel, B_cancel_caption);
    platform::set_hint(ui_->B_cancel, B_cancel_hint);

    const int colour = query.colour > 0 ? query.colour : query_white;
    for (QWidget *w : std::initializer_list<QWidget *>{this, ui_->Panel1, ui_->Panel2})
        platform::set_colour(w, colour);

    adjustSize();

    // When no row qualifies, the OK button takes the focus rather than any combo box.
    QWidget *focus = ui_->B_close;
    for (int i = 0; i < 4; ++i) {
        const bool wanted = query.focus_row == 0 || query.focus_row == i + 1;
        if (query.rows[i].shown && wanted) {
            focus = CbB_edit[i];
            break;
        }
    }
    focus->setFocus();
}

std::optional<QStringList> Tvqmwaardeopvragen_form::ask(const platform::ValueQuery &query)
{
    fill(query);
    const int result = show_modal();
    QStringList texts;
    for (QComboBox *box : CbB_edit) {
        texts.append(box->currentText());
        box->setVisible(true);
    }
    if (result != platform::modal_ok)
        return std::nullopt;
    return texts;
}

Tvqmwaardeopvragen_form &vqmwaardeopvragen_form()
{
    static QPointer<Tvqmwaardeopvragen_form> form;   // made again when something deleted it
    if (!form)
        form = new Tvqmwaardeopvragen_form;
    return *form;
}

void install_value_query_window(platform::QtUserInteraction &interaction)
{
    interaction.set_value_presenter([](const platform::ValueQuery &query) { return vqmwaardeopvragen_form().ask(query); });
}

} // namespace velmo::services
