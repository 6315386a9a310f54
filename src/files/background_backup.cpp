#include "files/background_backup.h"

#include "files/project_writer.h"
#include "model/notice_flags.h"
#include "platform/background_task.h"
#include "platform/file_paths.h"
#include "platform/text_writer.h"
#include "platform/thread_interaction.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/settings_access.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "services/text_file_helpers.h"

#include <QCoreApplication>
#include <QThread>

namespace velmo::files {

namespace {

// What the task hands back: 0, or the error code of the write.
struct BackupOutcome {
    int error = 0;
};

void tell_about_backup(const QString& file)
{
    services::Boodschap m;
    m.kind = services::soort_info;
    m.set_texts(QStringLiteral("files.backup.made_before_calculation"), {file});
    m.focus = 2;
    while (model::toon_melding(model::NoticeFlag::getoond_bijelkeberekeningwordteenbackupgemaakt, m) ==
           platform::ResultThird) {
        services::info_help_reset();
        services::infoHelp = QStringLiteral("Instellingen_algemeen.CB_backupmakenbyberekenen");
        services::load_help_text(Qt::Key_F1);
    }
}

}  // namespace

QString backup_file_name()
{
    return platform::join_path(services::projekt_filepath, services::projekt_filenaam + QStringLiteral(".bk"));
}

void do_backup_inbackgroud_while_calculate()
{
    // A calculation going on on a worker waits while the text is taken and the task started
    // here: the task's outcome and the file-busy flag belong to the user-interface thread.
    if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
        platform::run_on_ui_thread([] { do_backup_inbackgroud_while_calculate(); });
        return;
    }
    if (services::projekt_filenaam.compare(QStringLiteral("NONAME"), Qt::CaseInsensitive) == 0)
        return;
    if (services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                     QStringLiteral("backupmakenbyberekenen"))
            .toUpper() != u"TRUE")
        return;
    const QString file = backup_file_name();
    tell_about_backup(file);
    services::wacht_op_file_opslaan_inladen_is_actief();
    platform::interaction().set_busy(false);
    // The calculation changes the records while the task writes: the task gets the finished
    // text and nothing else.
    QString text = backup_text();
    platform::run_in_background(
        QCoreApplication::instance(),
        [file, text = std::move(text)]() {
            platform::TextWriter writer;
            if (writer.open(file)) {
                writer.write(text);
                if (writer.commit())
                    return BackupOutcome{};
            }
            return BackupOutcome{writer.error().code != 0 ? writer.error().code : 5};
        },
        [file](const platform::TaskResult<BackupOutcome>& result) {
            services::einde_file_opslaan_inladen_is_actief();
            const int error = result.ok() ? result.value->error : 5;
            if (error != 0)
                services::report_file_write_error(file, error);
        });
}

}  // namespace velmo::files
