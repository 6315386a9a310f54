#include "services/ui/infostructuur_form.h"

#include "platform/ui/controls.h"
#include "platform/windows_colour.h"
#include "services/infostructuur.h"
#include "ui_infostructuur_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace velmo::services {
TInfostructuur_form::TInfostructuur_form(QWidget *parent)
    : Form(QStringLiteral("Infostructuuradvanced_form"), parent), ui_(std::make_unique<Ui::Infostructuuradvanced_form>())
{
    Ui::Infostructuuradvanced_form &ui = *ui_;
    setup_ui(ui);
    platform::set_colour(ui_->Listbox1, platform::colours::clSkyBlue);
    ui_->Listbox1->addItems(infostructuur_tekst());
    // The window closes whatever the answer.
    on_click(ui_->B_Nietmeertonen, [] { infostructuur_nooit_meer_tonen(); });
}

TInfostructuur_form::~TInfostructuur_form() = default;

TInfostructuur_form &Infostructuur_form()
{
    static QPointer<TInfostructuur_form> form;   // made again when something deleted it
    if (!form) {
        form = new TInfostructuur_form;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] { delete form; form = nullptr; });
    }
    return *form;
}

void do_infostructuur(bool aboutform_tonen_bijstart)
{
    if (!infostructuur_tonen(aboutform_tonen_bijstart))
        return;
    TInfostructuur_form &form = Infostructuur_form();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show_modal();
}

} // namespace velmo::services
