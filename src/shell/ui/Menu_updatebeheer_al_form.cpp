#include "shell/ui/Menu_updatebeheer_al_form.h"

#include "platform/ui/busy_cursor.h"
#include "services/catalogue.h"
#include "services/internet_download.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "shell/ui/setup_download.h"
#include "shell/update_check.h"

#include "ui_Menu_updatebeheer_al_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QPointer>

namespace velmo::shell {

namespace {

void update_window_store(const char *name, const QString &value)
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name), value);
}

} // namespace

TMenu_updatebeheer_al_form::TMenu_updatebeheer_al_form(QWidget *parent)
    : Form(QStringLiteral("Menu_updatebeheer_al_form"), parent), ui_(std::make_unique<Ui::Menu_updatebeheer_al_form>())
{
    Ui::Menu_updatebeheer_al_form &ui = *ui_;
    setup_ui(ui);
    set_key_preview(true);
    connect(ui_->B_update, &QPushButton::clicked, this, [this] {
        // Once clicked the button waits for the window to be filled again.
        ui_->B_update->setEnabled(false);
        ui_->B_update->repaint();
        const SetupDownload result = download_new_setup(ui_->L_huidigeversie2->text());
        ui_->B_close->setEnabled(true);
        if (result == SetupDownload::quit) {
            // Ending goes through the main window, which asks about an unsaved project first.
            set_modal_result(platform::modal_ok);
            if (QWidget *main = platform::Form::find_form(QStringLiteral("velmomnu_form")))
                QMetaObject::invokeMethod(main, &QWidget::close, Qt::QueuedConnection);
            else
                QCoreApplication::quit();
        }
    });
    connect(ui_->CB_updatemelden, &QCheckBox::clicked, this, [](bool checked) {
        update_window_store("updatemelden", checked ? QStringLiteral("ja") : QStringLiteral("nee"));
    });
    connect(ui_->CB_viaproxy, &QCheckBox::clicked, this, [this](bool checked) {
        services::proxy = checked;
        update_window_store("proxy", checked ? QStringLiteral("true") : QStringLiteral("false"));
        zet_controls_in_form();
    });
}

TMenu_updatebeheer_al_form::~TMenu_updatebeheer_al_form() = default;

void TMenu_updatebeheer_al_form::zet_controls_in_form()
{
    const platform::BusyCursor busy;
    const QString address = update_version_file_address();
    QStringList lines;
    const bool came = !address.isEmpty()
        && services::DownloadFile_from_internet_to_strings(address, QString(), false, true, false, lines) && lines.size() >= 2;
    ui_->L_huidigeversie2->setText(came ? lines.at(1).trimmed()
                                   : services::interface_text(u"shell.caption.no_internet_connection"));
    ui_->L_uwversie2->setText(services::versie_string);
    ui_->L_nieuwindezeupdate2->clear();
    const int what_new = 6 + (services::taal >= 0 && services::taal <= 2 ? services::taal : 1);
    if (came && lines.size() > what_new)
        ui_->L_nieuwindezeupdate2->setText(lines.at(what_new));
    const bool newer = came && check_cloud_hogerdan_oud(services::versie_string, lines.at(1).trimmed());
    ui_->L_nieuwindezeupdate2->setEnabled(newer);
    ui_->B_update->setEnabled(newer);
    // The program is installed from its package: the window says where the newer version is
    // and leaves the installing to the system's package manager.
    const QString where = address.left(address.lastIndexOf(QLatin1Char('/')) + 1);
    ui_->L_update2->setText(newer ? services::interface_text(u"shell.caption.newer_version_at", {where})
                             : QString());
    ui_->L_update2->setVisible(newer);

    const QString key = services::keyname_registry_tbv_generalsettings;
    QString report = services::read_from_registry(key, QStringLiteral("updatemelden"));
    if (report != QLatin1String("ja") && report != QLatin1String("nee")) {
        report = QStringLiteral("ja");
        update_window_store("updatemelden", report);
    }
    ui_->CB_updatemelden->setChecked(report == QLatin1String("ja"));
    services::proxy = services::read_from_registry(key, QStringLiteral("proxy")).toUpper() == QLatin1String("TRUE");
    ui_->CB_viaproxy->setChecked(services::proxy);
    adjustSize();
}

TMenu_updatebeheer_al_form &Menu_updatebeheer_al_form()
{
    static QPointer<TMenu_updatebeheer_al_form> form;   // made again when something deleted it
    if (!form) {
        form = new TMenu_updatebeheer_al_form;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] { delete form; form = nullptr; });
    }
    return *form;
}

void doe_updatbeheer()
{
    TMenu_updatebeheer_al_form &form = Menu_updatebeheer_al_form();
    form.zet_controls_in_form();
    form.move(100, 100);
    form.show_modal();
}

} // namespace velmo::shell
