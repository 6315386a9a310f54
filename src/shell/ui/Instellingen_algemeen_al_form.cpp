#include "shell/ui/Instellingen_algemeen_al_form.h"

#include "engineering/default_voltage.h"
#include "engineering/rating_series.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "platform/user_interaction.h"
#include "print/ui/vqmprinterlogo_form.h"
#include "services/catalogue.h"
#include "services/file_dialogs.h"
#include "services/unit_conversion.h"
#include "services/boodschap.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/words.h"
#include "shell/settings_backup.h"
#include "shell/ui/vqmcsv_form.h"
#include "texts/ui/screen_texts.h"

#include "ui_Instellingen_algemeen_al_form.h"

#include <QApplication>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace velmo::shell {

namespace {

QString general_setting(const char *name)
{
    return services::read_from_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name));
}

void general_store(const char *name, const QString &value)
{
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QString::fromLatin1(name), value);
}

// The information message that the stored setting differs from the running program's.
void general_difference_notice(const QString &stored, const QString &current, bool country)
{
    const QString s = QStringLiteral(" (") + stored + QStringLiteral(")");
    const QString c = QStringLiteral(" (") + current + QStringLiteral(").");
    if (country)
        services::toon_bericht(QStringLiteral("shell.settings.country_differs_from_calculation"), {s, c});
    else
        services::toon_bericht(QStringLiteral("shell.settings.language_differs_from_calculation"), {s, c});
}

} // namespace

TInstellingen_algemeen_al_form::TInstellingen_algemeen_al_form(QWidget *parent)
    : Form(QStringLiteral("Instellingen_algemeen_al_form"), parent),
      ui_(std::make_unique<Ui::Instellingen_algemeen_al_form>())
{
    Ui::Instellingen_algemeen_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    set_key_preview(true);
    platform::set_colour(this, 0xEFEFEF);
    // The logo editor, from its button or a click on the logo; the preview follows its choice.
    connect(ui.B_logo, &QPushButton::clicked, this, [this] {
        print::do_edit_logo_properties();
        zet_IMG_logo();
    });
    on_click(ui_->IMG_logo, [this] {
        print::do_edit_logo_properties();
        zet_IMG_logo();
    });

    connect(ui_->CbB_printer_letterfont, &QComboBox::activated, this, [this] {
        general_store("printerletterfont", ui_->CbB_printer_letterfont->currentText());
        ui_->L_printer_letterfont->setFont(QFont(ui_->CbB_printer_letterfont->currentText()));
    });
    connect(ui_->CbB_degrees, &QComboBox::activated, this, [this](int index) {
        services::GradenCF_is_C = index == 0;
        general_store("gradenCF", index == 0 ? QStringLiteral("true") : QStringLiteral("false"));
        taalopnieuwinladenisnodig = true;
    });
    connect(ui_->CbB_alwayssinglecablemoduleadvanced, &QComboBox::activated, this, [](int index) {
        engineering::advanced_version_advancedmode_naar_registry_en_instellen(
            index == 1 ? 2 : 0, model::program_state().advanced_version_tochgrijs);
    });
    connect(ui_->CB_backupmakenbyberekenen, &QCheckBox::clicked, this, [](bool checked) {
        general_store("backupmakenbyberekenen", checked ? QStringLiteral("true") : QStringLiteral("false"));
    });
    connect(ui_->CbB_land, &QComboBox::activated, this, [](int index) {
        if (index < 0)
            return;
        services::land = services::Omzetten_CbBoxitemnr_land_naar_land(index);
        general_store("country", QString::number(services::land));
    });
    connect(ui.B_taal, &QPushButton::clicked, this, [this] { change_language(); });
    connect(ui.B_default_netspanning, &QPushButton::clicked, this, [this] { change_grid(); });
    connect(ui.B_mydocs_alternatief, &QPushButton::clicked, this, [this] { choose_folder(); });
    connect(ui.B_CSV, &QPushButton::clicked, this, [] { vqmcsv_form().show_settings(); });
    connect(ui.B_backup_registry, &QPushButton::clicked, this, [this] { backup_settings(); });
    connect(ui.B_restore_registry, &QPushButton::clicked, this, [this] { restore_settings(); });
}

TInstellingen_algemeen_al_form::~TInstellingen_algemeen_al_form() = default;

void TInstellingen_algemeen_al_form::fill()
{
    taalopnieuwinladenisnodig = false;
    const QString font = general_setting("printerletterfont");
    ui_->CbB_printer_letterfont->setCurrentText(font);
    ui_->L_printer_letterfont->setFont(QFont(font));
    const QString degrees = general_setting("gradenCF");
    services::GradenCF_is_C = degrees.isEmpty() || degrees.toUpper() == QLatin1String("TRUE");
    ui_->CbB_degrees->setCurrentIndex(services::GradenCF_is_C ? 0 : 1);
    const QString level = general_setting("advanced_version_advancedmode");
    ui_->CbB_alwayssinglecablemoduleadvanced->setCurrentIndex(level == QLatin1String("1") || level == QLatin1String("2") ? 1 : 0);
    ui_->E_mydocs_alternatief->setText(services::dir_mijndocs);
    ui_->CB_backupmakenbyberekenen->setChecked(general_setting("backupmakenbyberekenen").toUpper() == QLatin1String("TRUE"));
    int stored = 99;
    services::read_language_from_registry(stored);
    ui_->L_changedefaultlanguage2->setText(QStringLiteral("(") + services::ingesteld(false) + QStringLiteral(": ")
                                      + services::taalnr_naar_tekst(stored) + QStringLiteral(")"));
    ui_->CbB_land->clear();
    ui_->CbB_land->addItems(services::land_keuzelijst());
    zet_L_default_netspanning2();
    zet_IMG_logo();
    tonen_taal_en_land_actueel();
    const int colour = engineering::bepaal_velmoform_kleur(0, 0);
    if (colour != 999)
        platform::set_colour(findChild<QWidget *>(QStringLiteral("P_algemeen")), colour);
}

void TInstellingen_algemeen_al_form::zet_L_default_netspanning2()
{
    const model::DataModel &m = model::data_model();
    const QString text = QStringLiteral("(") + services::ingesteld(false) + QStringLiteral(": ")
        + services::int_to_label(int(std::nearbyint(m.basis_geg_MS.Unet / 1000.0)), 0, 0) + QStringLiteral("kV / ")
        + services::int_to_label(int(m.basis_geg_trafo.Unet), 0, 0) + QStringLiteral("V / ")
        + services::int_to_label(int(m.basis_geg_trafo.freq), 0, 0) + QStringLiteral("Hz")
        + (m.basis_geg_trafo.acdc_is_ac ? QStringLiteral(" / AC") : QStringLiteral(" / DC")) + QStringLiteral(")");
    ui_->L_default_netspanning2->setText(text);
}

void TInstellingen_algemeen_al_form::zet_IMG_logo()
{
    // A logo that cannot be loaded leaves the preview empty.
    const QPixmap logo(services::read_path_from_registry(services::keyname_registry_tbv_generalsettings,
                                                         QStringLiteral("logo_filename")));
    ui_->IMG_logo->setPixmap(logo.isNull() ? QPixmap()
                                      : logo.scaled(ui_->IMG_logo->maximumSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TInstellingen_algemeen_al_form::tonen_taal_en_land_actueel()
{
    int stored = 99;
    services::read_language_from_registry(stored);
    if (stored != services::taal)
        general_difference_notice(services::taalnr_naar_tekst(stored), services::taalnr_naar_tekst(services::taal), false);
    bool number = false;
    const int country = general_setting("country").toInt(&number);
    ui_->CbB_land->setCurrentIndex(services::Omzetten_land_naar_CbBoxitemnr_land(number ? country : 0));
    if (number && country != services::land)
        general_difference_notice(services::omzetten_land_naar_omschrijving(country, services::taal, true),
                                  services::omzetten_land_naar_omschrijving(services::land, services::taal, true), true);
}

void TInstellingen_algemeen_al_form::change_language()
{
    ui_->B_close->setEnabled(false);
    const int before = services::taal;
    services::change_taal();
    // The program speaks the chosen language at once: every window's texts follow, so that the
    // language menu's tick is what the screen shows.
    if (services::taal != before) {
        const platform::BusyCursor busy;
        model::project_globals().taal_van_de_file = services::taal;
        texts::teksten_per_taal_inladen(-1);
    }
    int stored = 99;
    services::read_language_from_registry(stored);
    ui_->L_changedefaultlanguage2->setText(QStringLiteral("(") + services::ingesteld(false) + QStringLiteral(": ")
                                      + services::taalnr_naar_tekst(stored) + QStringLiteral(")"));
    ui_->B_close->setEnabled(true);
}

void TInstellingen_algemeen_al_form::change_grid()
{
    engineering::do_opvragen_default_spanning_en_zet_in_registry(model::data_model(), general_setting("Voltage_MS"),
                                                                 general_setting("Voltage_LS"), general_setting("Hz"));
    zet_L_default_netspanning2();
}

void TInstellingen_algemeen_al_form::choose_folder()
{
    platform::FileChoice choice = services::file_dialog(services::FileDialog::calculations_folder);
    choice.folder = services::dir_mijndocs;
    choice.file_name = services::interface_text(u"shell.caption.click_any_file_in_location");
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen)
        return;
    QString folder = QDir::toNativeSeparators(QFileInfo(*chosen).absolutePath());
    while (folder.size() > 1 && (folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))))
        folder.chop(1);
    general_store("mydocs_alternatief_path", folder);
    general_store("mydocs_alternatief_janee", QStringLiteral("ja"));
    services::dir_mijndocs = folder;
    ui_->E_mydocs_alternatief->setText(folder);
    if (services::projekt_filenaam.toUpper() == QLatin1String("NONAME"))
        services::projekt_filepath = folder;
}

void TInstellingen_algemeen_al_form::backup_settings()
{
    platform::FileChoice choice = services::file_dialog(services::FileDialog::settings_backup);
    choice.folder = services::projekt_filepath;
    choice.file_name = settings_backup_file_name();
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen)
        return;
    ui_->AI_berekeningisbezig->show();
    write_settings_backup(settings_backup_target(*chosen));
    ui_->AI_berekeningisbezig->hide();
}

void TInstellingen_algemeen_al_form::restore_settings()
{
    platform::FileChoice choice = services::file_dialog(services::FileDialog::settings_restore);
    choice.folder = services::projekt_filepath;
    const std::optional<QString> chosen = platform::interaction().choose_file(choice);
    if (!chosen)
        return;
    ui_->AI_berekeningisbezig->show();
    const SettingsRestore restored = restore_settings_backup(settings_backup_target(*chosen));
    ui_->AI_berekeningisbezig->hide();
    // What the program does not know or would refuse is left out, and the user is told which.
    if (restored.unknown_names.isEmpty() && restored.bad_values.isEmpty())
        return;
    const QString skipped = (restored.unknown_names + restored.bad_values).join(QStringLiteral(", "));
    services::toon_bericht(QStringLiteral("shell.settings.not_all_restored"), {skipped});
}

bool TInstellingen_algemeen_al_form::open_modal()
{
    fill();
    show_modal();
    return taalopnieuwinladenisnodig;
}

TInstellingen_algemeen_al_form &Instellingen_algemeen_al_form()
{
    static QPointer<TInstellingen_algemeen_al_form> form;   // made again when something deleted it
    if (!form) {
        form = new TInstellingen_algemeen_al_form;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, form, [] { delete form; form = nullptr; });
    }
    return *form;
}

bool do_mnu_instellingen_algemeen() { return Instellingen_algemeen_al_form().open_modal(); }

} // namespace velmo::shell
