#include "services/initialize_install.h"

#include "platform/design_scale.h"
#include "platform/settings_store.h"
#include "services/boodschap.h"
#include "services/button_texts.h"
#include "services/catalogue.h"
#include "services/data_table.h"
#include "services/date_time.h"
#include "services/delay.h"
#include "services/file_helpers.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/recent_files.h"
#include "services/settings_access.h"
#include "services/start_checks.h"
#include "services/startup_state.h"
#include "services/taskbar_progress.h"

#include <QCoreApplication>
#include <cmath>
#include <optional>

namespace velmo::services {
namespace {

constexpr int run_once_marker = 2789233;
constexpr int reminder_every = 30;
constexpr int months_before_reminder = 24;

const QString noname = QStringLiteral("noname");

// The decision to end goes back to start-up, which returns before it enters the event loop.
// Asking the application to quit here, before any loop runs, would make every later modal
// box return at once and still not end the program.
bool ask_to_end()
{
    programma_afsluiten_gevraagd = true;
    return false;
}

// A key path of the form "Software\Name": longer than one character, "S" first, "t" fourth,
// "\" ninth.
bool plausible_key(const QString &key)
{
    return key.size() > 1 && key[0] == QLatin1Char('S') && key.size() >= 9 && key[3] == QLatin1Char('t')
           && key[8] == QLatin1Char('\\');
}

void write_first_run_defaults(const QString &key, const QString &program_folder)
{
    const SettingsOperation operation;   // one write, and one message should it fail
    for (int slot = 1; slot <= recent_files_slots; ++slot)
        write_to_registry(key, menu_path_name(slot), noname);
    for (int slot = 1; slot <= recent_files_slots; ++slot)
        write_to_registry(key, menu_file_name(slot), noname);
    for (int slot = 1; slot <= recent_files_slots; ++slot)
        write_to_registry(key, menu_ext_name(slot), noname);
    land = 0;
    for (const QStringList &row : data_table(QStringLiteral("first_run_defaults.tsv"), 2)) {
        QString value = row[1];
        value.replace(QLatin1String("{dir_program}"), program_folder);
        write_to_registry(key, row[0], value);
    }
}

QString today_text(const QDate &today) { return huidige_datum(2, false, false, today); }

// Year x 12 + month of a "yyyymmdd" text; nothing when it holds no such date.
std::optional<int> month_count(const QString &date)
{
    if (date.size() < 6)
        return std::nullopt;
    bool year_ok = false, month_ok = false;
    const int year = date.left(4).toInt(&year_ok);
    const int month = date.mid(4, 2).toInt(&month_ok);
    if (!year_ok || !month_ok)
        return std::nullopt;
    return year * 12 + month;
}

} // namespace

QString map_van_programmabestand(const QString &program_file)
{
    QString path = program_file;
    if (path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const qsizetype separator = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const qsizetype colon = path.lastIndexOf(QLatin1Char(':'));
    if (colon > separator)
        return path.left(colon + 1);
    return separator >= 0 ? path.left(separator) : QString();
}

bool initialize_install(const QString &key, const InstallEnvironment &environment)
{
    const auto splash_step = [&] {
        if (environment.splash_step)
            environment.splash_step();
    };

    icontaskbar_init(0, 0, 0);
    proxy = false;

    if (initialize_install_aantal == run_once_marker) {
        toon_bericht(u"services.initialize_install.run_twice");
        return ask_to_end();
    }
    initialize_install_aantal = run_once_marker;

    splash_step();
    getoond_logo_niet_juist = 0;

    keyname_registry_tbv_generalsettings = key;
    if (!plausible_key(key)) {
        toon_bericht(u"services.initialize_install.no_settings_key");
        keyname_registry_tbv_generalsettings = QStringLiteral("software\\test");
        return ask_to_end();
    }

    const QString program_file =
        environment.program_file.isEmpty() ? QCoreApplication::applicationFilePath() : environment.program_file;
    dir_program = map_van_programmabestand(program_file);
    if (!platform::SettingsStore::exists())
        write_first_run_defaults(key, dir_program);

    dir_mijndocs = GetMydocsDir();
    dir_pictures = dir_program + QStringLiteral("/Pictures");
    dir_help = dir_program + QStringLiteral("/Help");
    projekt_filepath = dir_mijndocs;
    while (projekt_filepath.size() > 1 && (projekt_filepath.endsWith(QLatin1Char('/')) || projekt_filepath.endsWith(QLatin1Char('\\'))))
        projekt_filepath.chop(1);
    projekt_filenaam = noname;

    file_opslaan_inladen_is_actief = false;
    geedit = false;
    taal = 1;
    set_button_texts(taal);
    gezoomed_aantalkeren = 0;
    schermfaktor = environment.screen_factor > 0 ? environment.screen_factor : 1.0;
    platform::set_screen_factor(schermfaktor);
    escape_vqm = 0;
    zet_inde_windows_system_tray_actief = false;
    font_printer_default = QStringLiteral("Courier New");

    Get_dezeapplicatie_versie(versie_string, versie_nummer, versie_subnummer);
    if (versie_string.isEmpty()) {
        services::toon_bericht(QStringLiteral("services.program_error.version_not_set"));
        return ask_to_end();
    }

    splash_step();
    return true;
}

void versienummer_opslaan_inregistry() { versienummer_opslaan_inregistry(QDate::currentDate()); }

void versienummer_opslaan_inregistry(const QDate &today)
{
    const SettingsOperation operation;
    const QString &key = keyname_registry_tbv_generalsettings;
    write_to_registry(key, QStringLiteral("version"), QString::number(versie_nummer));
    write_to_registry(key, QStringLiteral("version_sub"), QString::number(versie_subnummer));
    write_to_registry(key, QStringLiteral("version_datum"), today_text(today));
}

void Check_tweejaar_oud(const QString &key) { Check_tweejaar_oud(key, QDate::currentDate()); }

void Check_tweejaar_oud(const QString &key, const QDate &today)
{
    const SettingsOperation operation;
    const QString counter = QStringLiteral("version_check2jaaroud");
    const auto write_if_missing = [&](const QString &name, const QString &value) {
        if (!exist_value_in_key_from_registry(key, name))
            write_to_registry(key, name, value);
    };
    if (!exist_value_in_key_from_registry(key, counter)) {
        write_to_registry(key, counter, QStringLiteral("1"));
        write_if_missing(QStringLiteral("version"), QString::number(versie_nummer));
        write_if_missing(QStringLiteral("version_sub"), QString::number(versie_subnummer));
        write_if_missing(QStringLiteral("version_datum"), today_text(today));
        return;
    }

    if (read_from_registry(key, QStringLiteral("version")).toInt() != versie_nummer
        || read_from_registry(key, QStringLiteral("version_sub")).toInt() != versie_subnummer) {
        versienummer_opslaan_inregistry(today);
        write_to_registry(key, counter, QStringLiteral("1"));
        return;
    }

    const std::optional<int> first_seen = month_count(read_from_registry(key, QStringLiteral("version_datum")));
    const std::optional<int> now = month_count(today_text(today));
    if (!first_seen || !now || *now - *first_seen <= months_before_reminder)
        return;
    const int starts = read_from_registry(key, counter).toInt();
    if (starts < reminder_every) {
        write_to_registry(key, counter, QString::number(starts + 1));
        return;
    }
    write_to_registry(key, counter, QStringLiteral("1"));
    services::toon_bericht(QStringLiteral("services.version.two_years_old"));
}

void melding_F1_toets_bestaat()
{
    const QString &key = keyname_registry_tbv_generalsettings;
    const QString name = QStringLiteral("getoond_infoF1toets");
    const int shown = read_from_registry(key, name).toInt();   // not a number: 0
    if (shown == 99)
        return;
    // From the third time on the tip offers not to show it again.
    Boodschap tip = catalogue_message(shown + 1 >= 3 ? QStringLiteral("services.help.f1_on_every_field_tip")
                                                     : QStringLiteral("services.help.f1_on_every_field"));
    tip.kind = soort_tip;
    const int pressed = boodschap(tip);
    write_to_registry(key, name, QString::number(pressed == 7 ? 99 : shown + 1));
}

double gezoomed_faktor()
{
    const int n = gezoomed_aantalkeren;
    if (n > 0)
        return std::pow(1.15, n);
    if (n < 0)
        return std::pow(0.85, -n);
    return 1.0;
}

int gezoomed_faktor_fontsize(int size) { return size + 3 * gezoomed_aantalkeren; }

} // namespace velmo::services
