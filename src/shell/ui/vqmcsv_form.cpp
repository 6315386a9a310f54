/*
 * Moves the CSV settings between the shared record from files::csv_settings() and the controls of
 * one modal window. The controls are filled from the record before the window shows, and closing
 * it writes them back and stores them. The notices can open the same window and wait for it.
 */
#include "shell/ui/vqmcsv_form.h"

#include "files/csv_fields.h"
#include "platform/ui/radio_group.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/language.h"

#include "ui_vqmcsv_form.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>

namespace velmo::shell {

Tvqmcsv_form::Tvqmcsv_form(QWidget *parent)
    : Form(QStringLiteral("vqmcsv_form"), parent), ui_(std::make_unique<Ui::vqmcsv_form>())
{
    Ui::vqmcsv_form &ui = *ui_;
    setup_ui(ui);
    ui.RG_decimalepuntkomma->set_items({QStringLiteral("comma"), QStringLiteral("point")});
    ui.RG_decimalepuntkomma->set_item_index(0);
    // Enter would close the window while the separator is being typed.
    set_key_preview(true);
    on_key([](QKeyEvent &event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; });
    on_close([this] { take_settings(); });
}

Tvqmcsv_form::~Tvqmcsv_form() = default;

void Tvqmcsv_form::show_settings()
{
    const files::CsvSettings &s = files::csv_settings();
    ui_->CB_surroundwithquotes->setChecked(s.quotes);
    ui_->RG_decimalepuntkomma->set_item_index(s.decimal_index);
    ui_->CbB_seperator->setCurrentText(s.separator_text);
    show_modal();
}

void Tvqmcsv_form::take_settings()
{
    files::CsvSettings &s = files::csv_settings();
    s.quotes = ui_->CB_surroundwithquotes->isChecked();
    // Anything but the second item counts as comma, so an index for no selection also becomes 0.
    s.decimal_index = ui_->RG_decimalepuntkomma->item_index() == 1 ? 1 : 0;
    // A refused separator leaves the stored one in force and returns it to the box; the other two
    // settings are still taken.
    if (files::csv_separator_allowed(ui_->CbB_seperator->currentText())) {
        s.separator_text = ui_->CbB_seperator->currentText();
    } else {
        services::toon_bericht(QStringLiteral("shell.vqmcsv_form.quote_separator"));
        ui_->CbB_seperator->setCurrentText(s.separator_text);
    }
    files::opslaan_cvs_instellingen();
}

Tvqmcsv_form &vqmcsv_form()
{
    static QPointer<Tvqmcsv_form> form;   // made again when something deleted it
    if (!form) {
        form = new Tvqmcsv_form;
        // The static pointer does not own the window, so it is deleted here while the application
        // object still exists.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] { delete form; form = nullptr; });
    }
    return *form;
}

bool do_tonen_info_CSV_format(bool import)
{
    using namespace services;
    // Answer 7 stops this notice for later calls, 2 opens the settings before going on, and any
    // other answer just goes on.
    if (files::getoond_letop_CSV_instellingen == 0) {
        Boodschap question;
        question.kind = soort_info;
        question.set_texts(QStringLiteral("shell.csv.format_correct"));
        question.focus = 2;
        const int answer = boodschap(question);
        if (answer == 7)
            files::getoond_letop_CSV_instellingen = 1;
        else if (answer == 2)
            vqmcsv_form().show_settings();
    }
    // Here 2 cancels and leaves the flag at 0, so the next import asks again. An export never gets
    // false.
    if (import && files::getoond_legeregels_csv_niettoegestaan == 0) {
        Boodschap reminder;
        reminder.kind = soort_info;
        reminder.set_texts(QStringLiteral("shell.csv.no_empty_lines"));
        reminder.focus = 2;
        const int answer = boodschap(reminder);
        if (answer == 7)
            files::getoond_legeregels_csv_niettoegestaan = 1;
        else if (answer == 2)
            return false;
    }
    return true;
}

} // namespace velmo::shell
