#include "services/ui/infotekst_al_form.h"

#include "platform/ui/controls.h"
#include "platform/ui/qt_user_interaction.h"
#include "platform/windows_colour.h"
#include "ui_infotekst_al_form.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <array>
#include <utility>

namespace velmo::services {
namespace {

constexpr int grey_239 = 0x00EFEFEF;

} // namespace

Tinfotekst_al_form::Tinfotekst_al_form(QWidget *parent)
    : Form(QStringLiteral("infotekst_al_form"), parent), ui_(std::make_unique<Ui::infotekst_al_form>())
{
    setup_ui(*ui_);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::set_colour(this, platform::colours::clWhite);
    on_show([this] { ui_->B_close->setFocus(Qt::OtherFocusReason); });
}

Tinfotekst_al_form::~Tinfotekst_al_form() = default;

Tinfotekst_al_form &infotekst_al_form()
{
    static QPointer<Tinfotekst_al_form> form;   // made again when something deleted it
    if (!form) {
        form = new Tinfotekst_al_form;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] { delete form; form = nullptr; });
    }
    return *form;
}

void achtergrondkleur_infotekst_al_form() { platform::set_colour(&infotekst_al_form(), grey_239); }

int toon_infotekst(const QString &caption, const QString &header, const QStringList &row_texts,
                   const QString &button_caption)
{
    Tinfotekst_al_form &form = infotekst_al_form();
    Ui::infotekst_al_form &ui = form.ui();
    // Each row's dash and text, first row first.
    const std::array<std::pair<QLabel *, QLabel *>, Tinfotekst_al_form::rows> lines{
        {{ui.L_streepje1, ui.L_r1}, {ui.L_streepje2, ui.L_r2}, {ui.L_streepje3, ui.L_r3},
         {ui.L_streepje4, ui.L_r4}, {ui.L_streepje5, ui.L_r5}, {ui.L_streepje6, ui.L_r6}}};
    platform::set_caption(&form, caption);
    ui.L_koptekst->setText(header);
    for (int i = 0; i < Tinfotekst_al_form::rows; ++i) {
        const bool used = i < row_texts.size();
        lines[i].second->setText(used ? row_texts[i] : QString());
        lines[i].first->setVisible(used);
    }
    platform::set_caption(ui.B_close, button_caption);
    form.adjustSize();
    return form.show_modal();
}

void install_info_text_window(platform::QtUserInteraction &interaction)
{
    interaction.set_info_presenter([](const platform::InfoText &text) {
        if (text.keep_texts)
            return infotekst_al_form().show_modal();
        return toon_infotekst(text.caption, text.header, text.rows, text.button);
    });
}

} // namespace velmo::services
