#include "print/ui/vqmprinterlogo_form.h"

#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "ui_vqmprinterlogo_form.h"

#include "platform/ui/busy_cursor.h"
#include "platform/user_interaction.h"
#include "print/report_logo.h"
#include "print/text_printer.h"
#include "print/ui/report_print.h"
#include "services/date_time.h"
#include "services/file_helpers.h"
#include "services/string_helpers.h"
#include "services/startup_state.h"
#include "services/words.h"
#include "services/boodschap.h"
#include "services/program_state.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/settings_access.h"

#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QPointer>

namespace velmo::print {

namespace {

QString logo_value(const char *name)
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
}

void store_logo_value(const char *name, const QString &value)
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name), value);
}

// The stored text, or the default in the decimal separator of the interface language.
QString factor_text(const char *name, double fallback)
{
    const QString stored = logo_value(name);
    return stored.isEmpty() ? services::punt_naar_komma(QString::number(fallback)) : stored;
}

} // namespace

Tvqmprinterlogo_form::Tvqmprinterlogo_form(QWidget *parent)
    : Form(QStringLiteral("vqmprinterlogo_form"), parent), ui(std::make_unique<Ui::vqmprinterlogo_form>())
{
    setup_ui(*ui);
    connect(ui->E_logofilename, &QLineEdit::textChanged, this, [this] { show_preview(); });
    connect(ui->B_logofilename, &QPushButton::clicked, this, [this] { choose_logo_file(); });
    connect(ui->B_reset, &QPushButton::clicked, this, [this] {
        default_logo_gegevens_inregistry();
        uitleze_logo_gegevens_inregistry();
    });
    connect(ui->B_test, &QPushButton::clicked, this, [this] { B_testClick(); });
    connect(ui->B_close, &QPushButton::clicked, this, [this] {
        services::toon_bericht(QStringLiteral("print.logo.settings_reset_by_new_version"));
        set_modal_result(platform::modal_ok);
    });
}

Tvqmprinterlogo_form::~Tvqmprinterlogo_form() = default;

void Tvqmprinterlogo_form::uitleze_logo_gegevens_inregistry()
{
    const LogoSettings defaults;
    ui->E_hor_pos->setText(factor_text("logo_hor_pos", defaults.hor_pos));
    ui->E_ver_pos->setText(factor_text("logo_ver_pos", defaults.ver_pos));
    ui->E_hor_scale->setText(factor_text("logo_hor_scale", defaults.hor_scale));
    ui->E_ver_scale->setText(factor_text("logo_ver_scale", defaults.ver_scale));
    ui->E_hor_land_pos->setText(factor_text("logo_hor_pos_land", defaults.hor_pos_land));
    ui->CB_repeatlogo->setChecked(logo_value("logo_repeatlogo") == QLatin1String("TRUE"));
    ui->CB_emptylines->setChecked(logo_value("logo_emptylines") == QLatin1String("TRUE"));
    ui->E_logofilename->setText(uitlezen_logo_filenaam_uitregistry());
    show_preview();
}

void Tvqmprinterlogo_form::opslaan_logo_gegevens_inregistry()
{
    const platform::BusyCursor busy;
    store_logo_value("logo_hor_pos", ui->E_hor_pos->text());
    store_logo_value("logo_ver_pos", ui->E_ver_pos->text());
    store_logo_value("logo_hor_scale", ui->E_hor_scale->text());
    store_logo_value("logo_ver_scale", ui->E_ver_scale->text());
    store_logo_value("logo_hor_pos_land", ui->E_hor_land_pos->text());
    store_logo_value("logo_repeatlogo", ui->CB_repeatlogo->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    store_logo_value("logo_emptylines", ui->CB_emptylines->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    store_logo_value("logo_filename", ui->E_logofilename->text());
    // What is stored stays: Cancel has nothing left to undo.
    ui->B_cancel->hide();
}

void Tvqmprinterlogo_form::show_preview()
{
    const QString file = ui->E_logofilename->text();
    const bool found = QFileInfo(file).isFile();
    if (found) {
        const platform::BusyCursor busy;
        ui->IMG_logo->setPixmap(QPixmap(file));
    }
    ui->IMG_logo->setVisible(found);
    ui->L_logo_exist->setVisible(!found);
}

void Tvqmprinterlogo_form::choose_logo_file()
{
    const QFileInfo current(ui->E_logofilename->text());
    platform::FileChoice choice = services::file_dialog(services::FileDialog::print_logo);
    choice.folder = current.dir().exists() && current.path().size() > 2 ? current.path() : services::dir_mijndocs;
    choice.file_name = current.fileName();
    if (const std::optional<QString> chosen = platform::interaction().choose_file(choice))
        ui->E_logofilename->setText(*chosen);
}

void Tvqmprinterlogo_form::B_testClick()
{
    const QString file = ui->E_logofilename->text();
    if (!QFileInfo(file).isFile()) {
        services::toon_bericht(QStringLiteral("print.vqmprinterlogo_form.not_present"), {file});
        return;
    }
    // The page shows the settings as they print; printing them keeps them (Cancel no longer
    // undoes them).
    const ReportPdf pdf = write_report_pdf(0, [this] {
        opslaan_logo_gegevens_inregistry();
        print_test_page();
    });
    finish_report_pdf(pdf);
}

void Tvqmprinterlogo_form::print_test_page()
{
    TextPrinter *printer = current_text_printer();
    const int language = services::taal;
    const bool known = language >= 0 && language <= 2;
    const auto line = [printer](const QString &text) { printer->writetxtprn(1, true, text); };
    const auto row = [&line](const QString &caption, const QString &value) {
        line(services::stringRechtsAanvullen(caption, 67) + QStringLiteral(": ") + value);
    };
    const auto word = [language](const char16_t *key) { return services::catalogue_text(key, language); };
    for (int i = 0; i < 8; ++i)
        line(QString());
    line(QStringLiteral("Velmo++"));
    if (known) {
        row(word(u"print.vqmprinterlogo_form.date"), services::huidige_datum(1, false, false));
        row(word(u"print.vqmprinterlogo_form.version"), services::versie_string);
    }
    line(QString());
    line(QString());
    if (known)
        line(word(u"print.vqmprinterlogo_form.settings"));
    const std::pair<QLabel *, QLineEdit *> factors[] = {
        {ui->L_hor_pos1, ui->E_hor_pos}, {ui->L_ver_pos1, ui->E_ver_pos}, {ui->L_hor_scale1, ui->E_hor_scale},
        {ui->L_ver_scale1, ui->E_ver_scale}, {ui->L_hor_land_pos1, ui->E_hor_land_pos}};
    for (const auto &[caption, edit] : factors)
        row(caption->text(), edit->text());
    for (QCheckBox *box : {ui->CB_repeatlogo, ui->CB_emptylines})
        row(box->text(), services::ja_nee_naar_tekst(box->isChecked(), 0));
    line(QString());
    line(QString());
    const QString file = ui->E_logofilename->text();
    if (known) {
        if (QFileInfo(file).isFile())
            row(word(u"print.vqmprinterlogo_form.file_size"),
                QString::number(services::GetfileSize(file)) + QStringLiteral(" kByte"));
        else
            line(word(u"print.vqmprinterlogo_form.file_missing"));
    }
    line(QString());
    line(ui->L_logofilename->text());
    line(QLatin1Char(' ') + file);
    line(QString());
    printer->print_logo(true, true);
}

void Tvqmprinterlogo_form::edit()
{
    services::toon_bericht(QStringLiteral("print.logo.size_limit"));
    uitleze_logo_gegevens_inregistry();
    if (services::taal >= 0 && services::taal <= 2)
        ui->E_logofilename->setToolTip(services::catalogue_text(u"print.vqmprinterlogo_form.file_hint", services::taal));
    ui->B_cancel->show();
    if (show_modal() == platform::modal_ok)
        opslaan_logo_gegevens_inregistry();
}

Tvqmprinterlogo_form &vqmprinterlogo_form()
{
    static QPointer<Tvqmprinterlogo_form> form;
    if (!form)
        form = new Tvqmprinterlogo_form;
    return *form;
}

void do_edit_logo_properties() { vqmprinterlogo_form().edit(); }

} // namespace velmo::print
